/*
 * Asks how to split an ASCII export and then writes the chosen result windows to the current
 * folder. Dialog and export communicate through the shared mode behind ModoExportacionVentanas,
 * not through the result of exec, so the buttons set it before closing. Elegidas picks the windows
 * both for the menu entry's enabled state and for the export itself, which keeps the two in
 * agreement.
 */
#include "tables/ui/FRExpVent.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "shell/ui/ComandosMenu.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Traductor.h"
#include "tables/ExportarTexto.h"

TFormExpVent::TFormExpVent(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFormExpVent"));
    setWindowTitle(Tr(QStringLiteral("Guardar tablas ....")));
    checkVentanas_ = new QCheckBox(Tr(QStringLiteral("Separar por ventanas")), this);
    checkVentanas_->setObjectName(QStringLiteral("CheckBox1"));
    checkFiguras_ =
        new QCheckBox(Tr(QStringLiteral("Separar en fichero de absolutos, verticales, horizonates, totales y otros")), this);
    checkFiguras_->setObjectName(QStringLiteral("CheckBox2"));
    auto* aceptar = new QPushButton(Tr(QStringLiteral("&Aceptar")), this);
    aceptar->setObjectName(QStringLiteral("btnAceptar"));
    aceptar->setDefault(true);
    auto* cancelar = new QPushButton(Tr(QStringLiteral("&Cancelar")), this);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    connect(aceptar, &QPushButton::clicked, this, &TFormExpVent::btnAceptarClick);
    connect(cancelar, &QPushButton::clicked, this, &TFormExpVent::btnCancelarClick);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(checkVentanas_);
    capas->addWidget(checkFiguras_);
    capas->addLayout(botones);
}

void TFormExpVent::btnAceptarClick() {
    // Neither box gives 0 and both give the sum of the two constants, stored through the reference
    // the function returns.
    ModoExportacionVentanas() = (checkVentanas_->isChecked() ? kExportarPorVentanas : 0) +
                                (checkFiguras_->isChecked() ? kExportarPorFiguras : 0);
    accept();
}

void TFormExpVent::btnCancelarClick() {
    // ExportarVentanasAscii stops on this value; it does not look at the result of exec.
    ModoExportacionVentanas() = kExportacionCancelada;
    reject();
}

namespace {

bool ExportaTexto(QWidget* ventana) {
    const VentanaResultado* r = ResultadoDeVentana(ventana);
    // False for a window without results as well as for one whose results lack the text export
    // command.
    return r && r->ComandosResultado().test(static_cast<std::size_t>(ComandoVentana::ExportarTexto));
}

QList<QMdiSubWindow*> Elegidas(const TFormPrinc& p) {
    QList<QMdiSubWindow*> ventanas;
    for (QTreeWidgetItem* item : p.TreeViewVentanas()->selectedItems()) {
        // An item that carries no window gives null here and is skipped; a window found twice is
        // taken once.
        auto* v = qobject_cast<QMdiSubWindow*>(item->data(0, Qt::UserRole).value<QObject*>());
        if (v && ExportaTexto(v) && !ventanas.contains(v)) ventanas.append(v);
    }
    QMdiSubWindow* activa = p.AreaDocumentos()->activeSubWindow();
    // The active window stands in when the selection yields nothing exportable, even if items are
    // selected.
    if (ventanas.isEmpty() && ExportaTexto(activa)) ventanas.append(activa);
    return ventanas;
}

bool HayVentanaTexto(const TFormPrinc& p) { return !Elegidas(p).isEmpty(); }

const RegistroComandoMenu kExportarAscii({.menu = QStringLiteral("&Archivo"),
                                          .posicion = 63,
                                          .texto = QStringLiteral("Exportar a Ascii"),
                                          .nombre = QStringLiteral("ExportaraAscii1"),
                                          .accion = ExportarVentanasAscii,
                                          .habilitado = HayVentanaTexto});

}  // namespace

void ExportarVentanasAscii(TFormPrinc& principal) {
    const QList<QMdiSubWindow*> ventanas = Elegidas(principal);
    if (ventanas.isEmpty()) return;
    TFormExpVent dialogo(&principal);
    // Counts selected items, not exportable windows: with a single item or none there is nothing
    // to separate by window.
    dialogo.CheckBox1()->setEnabled(principal.TreeViewVentanas()->selectedItems().size() > 1);
    dialogo.exec();
    const int modo = ModoExportacionVentanas();
    if (modo == kExportacionCancelada) return;
    std::vector<std::string> titulos;
    for (QMdiSubWindow* v : ventanas) titulos.push_back(v->windowTitle().toStdString());
    const std::string carpeta = QDir::currentPath().toStdString();
    // There must be one base name per title, in the same order, because the loop pairs names and
    // windows by index.
    const std::vector<std::string> bases = BasesExportacionVentanas(carpeta, titulos, modo);
    for (qsizetype i = 0; i < ventanas.size(); ++i)
        ExportarVentanaTexto(ventanas[i], carpeta + "/" + bases[static_cast<std::size_t>(i)]);
}
