/*
 * Lets the user split a table's row variables between two lists and saves a table as a study,
 * either from that split or as plain frequencies. Each list widget mirrors a vector of variable
 * indexes line by line: the arrow buttons move entries between the vectors and then both lists are
 * filled again. Accepting gathers the choices into one options object. Both ways of saving meet in
 * a single helper that asks for the file, builds the study and writes it. The table is held by
 * reference, so it must outlive the dialog and the buttons.
 */
#include "tables/ui/FRSelTotalFicTabla.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/ui/Botones.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "tabulation/Tabulacion.h"

namespace {

// Extended selection lets several lines be marked at once; Mover then takes them all in one pass.
QListWidget* Lista(QWidget* padre, const char* nombre) {
    auto* l = new QListWidget(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setMinimumSize(150, 200);
    return l;
}

QPushButton* BotonPequeno(QWidget* padre, const char* nombre, const char* texto) {
    auto* b = new QPushButton(QString::fromLatin1(texto), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setFixedWidth(32);
    return b;
}

// A null opciones asks for the frequencies study; otherwise the study is built from the table and
// those choices. The pointer is only read during the call, so the caller may pass a local.
void GuardarComoEstudio(QWidget* padre, TTabulacion& tabla, const TOpcionesFicheroTabla* opciones) {
    const std::string fichero = PedirFicheroEstudioTabla(padre);
    // The file is asked for first, so a cancelled request ends here before any study is built.
    if (fichero.empty()) return;
    const TEstudioTabla datos = opciones ? EstudioFicheroTabla(tabla, *opciones) : EstudioFrecuenciasTabla(tabla);
    GuardarEstudioTabla(datos, fichero);
}

}  // namespace

// Every row variable starts in the first list, and variables1_ starts empty. The lists are filled
// at the end because ActualizaListBoxes writes to both widgets.
TFormSelTotalFicTabla::TFormSelTotalFicTabla(TTabulacion& tabla, QWidget* parent)
    : QDialog(parent), tabla_(tabla), variables0_(VariablesFilasTabla(tabla)) {
    setObjectName(QStringLiteral("TFormSelTotalFicTabla"));
    setWindowTitle(Tr(QString::fromUtf8(kTituloDefinicionVariables)));
    fila0_ = Lista(this, "ilbFila0");
    fila1_ = Lista(this, "ilbFila1");
    QPushButton* der = BotonPequeno(this, "btnDer", ">");
    QPushButton* izq = BotonPequeno(this, "btnIzq", "<");
    connect(der, &QPushButton::clicked, this, &TFormSelTotalFicTabla::btnDerClick);
    connect(izq, &QPushButton::clicked, this, &TFormSelTotalFicTabla::btnIzqClick);
    total_ = new QCheckBox(Tr(QStringLiteral("Mantener la fila de totales")), this);
    total_->setObjectName(QStringLiteral("cbTotal"));
    auto* grupo = new QGroupBox(Tr(QStringLiteral("Total")), this);
    rb0_ = new QRadioButton(Tr(QStringLiteral("Fila 0")), grupo);
    rb0_->setObjectName(QStringLiteral("rb0"));
    // The two radio buttons share the group box as parent, so Qt keeps them exclusive. One is
    // checked from the start, which is why Opciones needs to read only rb1_.
    rb0_->setChecked(true);
    rb1_ = new QRadioButton(Tr(QStringLiteral("Fila 1")), grupo);
    rb1_->setObjectName(QStringLiteral("rb1"));
    auto* capaGrupo = new QHBoxLayout(grupo);
    capaGrupo->addWidget(rb0_);
    capaGrupo->addWidget(rb1_);

    auto* botones = new QDialogButtonBox(this);
    AnadirAceptarCancelar(botones, this);
    connect(botones, &QDialogButtonBox::accepted, this, &TFormSelTotalFicTabla::btnAceptarClick);

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(new QLabel(Tr(QStringLiteral("Fila 0")), this), 0, 0);
    rejilla->addWidget(new QLabel(Tr(QStringLiteral("Fila 1")), this), 0, 2);
    rejilla->addWidget(fila0_, 1, 0);
    auto* medio = new QVBoxLayout;
    medio->addStretch();
    medio->addWidget(der);
    medio->addWidget(izq);
    medio->addStretch();
    rejilla->addLayout(medio, 1, 1);
    rejilla->addWidget(fila1_, 1, 2);
    auto* capas = new QVBoxLayout(this);
    capas->addLayout(rejilla);
    capas->addWidget(total_);
    capas->addWidget(grupo);
    capas->addWidget(botones);
    ActualizaListBoxes();
}

// Restores the rule that Mover depends on: line i of a list stands for element i of its vector.
// Both vectors are sorted by variable index before the lists are filled, so a variable moved away
// and back returns to its old place. Refilling also drops the selection.
void TFormSelTotalFicTabla::ActualizaListBoxes() {
    std::sort(variables0_.begin(), variables0_.end());
    std::sort(variables1_.begin(), variables1_.end());
    auto llenar = [](QListWidget* lista, const std::vector<int>& variables) {
        lista->clear();
        for (const int v : variables) {
            // An index past the end of the current study, or one without a variable, is shown as
            // its number: with 10 variables, index 12 appears as "12". The line is still added,
            // since skipping it would shift the lines after it against the vector.
            const TVariable* variable = v < EstudioActual().NumVariables() ? EstudioActual().Variable(v) : nullptr;
            lista->addItem(variable ? QString::fromStdString(variable->Nombre()) : QString::number(v));
        }
    };
    llenar(fila0_, variables0_);
    llenar(fila1_, variables1_);
}

void TFormSelTotalFicTabla::Mover(QListWidget* desde, std::vector<int>& origen, std::vector<int>& destino) {
    for (int i = desde->count() - 1; i >= 0; --i) {
        if (!desde->item(i)->isSelected()) continue;
        destino.push_back(origen[static_cast<std::size_t>(i)]);
        origen.erase(origen.begin() + i);
    }
}

void TFormSelTotalFicTabla::btnDerClick() {
    Mover(fila0_, variables0_, variables1_);
    ActualizaListBoxes();
}

void TFormSelTotalFicTabla::btnIzqClick() {
    Mover(fila1_, variables1_, variables0_);
    ActualizaListBoxes();
}

// TotalFila1 is filled in whether or not the totals row is kept. The variables are copied in
// ascending order, as the last ActualizaListBoxes left them.
TOpcionesFicheroTabla TFormSelTotalFicTabla::Opciones() const {
    TOpcionesFicheroTabla o;
    o.MantenerTotales = total_->isChecked();
    o.TotalFila1 = rb1_->isChecked();
    o.VariablesFila1 = variables1_;
    return o;
}

void TFormSelTotalFicTabla::btnAceptarClick() {
    const TOpcionesFicheroTabla o = Opciones();
    GuardarComoEstudio(this, tabla_, &o);
    accept();
}

std::string PedirFicheroEstudioTabla(QWidget* padre) {
    return PedirFichero(padre, ModoFichero::Guardar, Tr(QStringLiteral("Guardar como...")), QString(),
                        Tr(QStringLiteral("Estudios")) + QStringLiteral(" (*.kcx)"), QStringLiteral("kcx"))
        .toStdString();
}

// The returned row belongs to ventana through Qt's parent link. Both click handlers keep ventana
// and a reference to tabla, and are tied to the row, so they are disconnected when it is
// destroyed.
QWidget* CrearBotonesEstudioTabla(QWidget* ventana, TTabulacion& tabla) {
    auto* fila = new QWidget(ventana);
    auto* capa = new QHBoxLayout(fila);
    capa->setContentsMargins(0, 0, 0, 0);
    auto* graEst = new QPushButton(Tr(QStringLiteral("Guardar como estudio")), fila);
    graEst->setObjectName(QStringLiteral("btnGraEst"));
    graEst->setToolTip(Tr(QStringLiteral("Guardar tabla frecuencias como estudio")));
    auto* ficTabla = new QPushButton(Tr(QStringLiteral("Fichero tabla")), fila);
    ficTabla->setObjectName(QStringLiteral("sbFicTabla"));
    ficTabla->setToolTip(Tr(QStringLiteral("Seleccionar datos fichero tabla")));
    QObject::connect(graEst, &QPushButton::clicked, fila, [ventana, &tabla] { GuardarComoEstudio(ventana, tabla, nullptr); });
    // The dialog is created anew for each click, so an earlier split is not remembered. Its result
    // is not needed, because accepting has already done the saving.
    QObject::connect(ficTabla, &QPushButton::clicked, fila, [ventana, &tabla] {
        TFormSelTotalFicTabla dialogo(tabla, ventana);
        dialogo.exec();
    });
    capa->addWidget(graEst);
    capa->addWidget(ficTabla);
    // The mode is read once, here; a later change of ModoInterno does not show or hide an existing
    // row.
    fila->setVisible(CurrentWorkspace().ModoInterno);
    return fila;
}
