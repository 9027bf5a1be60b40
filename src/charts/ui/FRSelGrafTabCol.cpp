/*
 * Turns two columns of a tabulation into an XY chart. Both axes choose from the same column
 * blocks, and changing a block refills the item list beside it. On accept, the list positions and
 * the checked row kind become an EleccionXY, PuntosXY extracts the points from the tabulation, and
 * a new chart window goes to the callback. The tabulation is held by reference and must outlive
 * the dialog.
 */
#include "charts/ui/FRSelGrafTabCol.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "charts/SeleccionGraficoXY.h"
#include "charts/ui/FRGrafXY.h"
#include "shell/ui/Botones.h"
#include "shell/ui/Traductor.h"
#include "tabulation/Tabulacion.h"

namespace {

QComboBox* Lista(QWidget* padre, const char* nombre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setProperty("sinTraducir", true);
    c->setMinimumWidth(220);
    return c;
}

QLineEdit* Edicion(QWidget* padre, const char* nombre) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(nombre));
    return e;
}

// The edit and the lists arrive as children of the dialog; adding them to the form layout makes
// the group box their parent.
QGroupBox* Eje(QWidget* padre, const char* titulo, QLineEdit* edit, QComboBox* bloques, QComboBox* items) {
    auto* g = new QGroupBox(Tr(QString::fromUtf8(titulo)), padre);
    auto* f = new QFormLayout(g);
    f->addRow(Tr(QStringLiteral("Título")), edit);
    f->addRow(Tr(QStringLiteral("Variable columna")), bloques);
    f->addRow(Tr(QStringLiteral("Item variable columna")), items);
    return g;
}

struct DatosRadio {
    const char* nombre;
    const char* caption;
    FilasXY filas;
};

// The order is a contract: radios_ is filled from this table, RadioAbs() to RadioEst() read
// positions 0 to 4, and accepting maps a checked position back to its filas. Statistics must stay
// last, because the constructor enables every button before the last one by HayFrecuencias.
constexpr DatosRadio kRadios[] = {
    {"RadioAbs", "Absolutos", FilasXY::Absolutos},
    {"RadioPorVer", "% verticales", FilasXY::Verticales},
    {"RadioPorHor", "% horizontales", FilasXY::Horizontales},
    {"RadioPorTot", "% totales", FilasXY::Totales},
    {"RadioEst", "Estadísticos", FilasXY::Estadisticos},
};

}  // namespace

TFormSelGrafTabCol::TFormSelGrafTabCol(QWidget* owner, TTabulacion& tabla, std::function<void(TFormGrafXY*)> mostrar)
    : TDialogo(owner, QStringLiteral("TFormSelGrafTabCol")), tabla_(tabla), mostrar_(std::move(mostrar)) {
    setWindowTitle(Tr(QStringLiteral("Seleccionar columnas para gráfico")));
    editTit_ = Edicion(this, "EditTit");
    editTitX_ = Edicion(this, "EditTitX");
    editTitY_ = Edicion(this, "EditTitY");
    comboVarCol_ = Lista(this, "ComboVarCol");
    comboItemVarCol_ = Lista(this, "ComboItemVarCol");
    comboVarFil_ = Lista(this, "ComboVarFil");
    comboItemVarFil_ = Lista(this, "ComboItemVarFil");
    comboEstY_ = Lista(this, "ComboEstY");
    auto* titulo = new QFormLayout;
    titulo->addRow(Tr(QStringLiteral("Título del gráfico")), editTit_);
    auto* filas = new QGroupBox(Tr(QStringLiteral("Filas")), this);
    auto* capaFilas = new QVBoxLayout(filas);
    for (const DatosRadio& r : kRadios) {
        // The shared parent makes these buttons mutually exclusive without a button group.
        auto* b = new QRadioButton(Tr(QString::fromUtf8(r.caption)), filas);
        b->setObjectName(QString::fromLatin1(r.nombre));
        capaFilas->addWidget(b);
        radios_.push_back(b);
    }
    capaFilas->addWidget(comboEstY_);
    auto* botones = new QDialogButtonBox(this);
    AnadirAceptarCancelar(botones, this);
    connect(botones, &QDialogButtonBox::accepted, this, &TFormSelGrafTabCol::btnAceptarClick);
    auto* capas = new QVBoxLayout(this);
    capas->addLayout(titulo);
    capas->addWidget(Eje(this, "Eje X", editTitX_, comboVarCol_, comboItemVarCol_));
    capas->addWidget(Eje(this, "Eje Y", editTitY_, comboVarFil_, comboItemVarFil_));
    capas->addWidget(filas);
    capas->addWidget(botones);

    editTit_->setText(QString::fromStdString(tabla_.Titulo));
    // Blocks are added in order, so a list position is also the block number that LlenarItems and
    // btnAceptarClick use.
    for (int b = 0; b < tabla_.NumBloquesCol(); ++b) {
        const QString texto = QString::fromStdString(TituloBloqueColXY(tabla_, b));
        comboVarCol_->addItem(texto);
        comboVarFil_->addItem(texto);
    }
    // Connected after the lists are filled, since adding the first entry to an empty list already
    // changes its index. The two direct LlenarItems calls below then do the first fill once.
    connect(comboVarCol_, &QComboBox::currentIndexChanged, this,
            [this] { LlenarItems(comboVarCol_, comboItemVarCol_); });
    connect(comboVarFil_, &QComboBox::currentIndexChanged, this,
            [this] { LlenarItems(comboVarFil_, comboItemVarFil_); });
    LlenarItems(comboVarCol_, comboItemVarCol_);
    LlenarItems(comboVarFil_, comboItemVarFil_);
    if (tabla_.HayEstadisticos) {
        for (const std::string& e : EstadisticosFilasXY(tabla_)) comboEstY_->addItem(QString::fromStdString(e));
        comboEstY_->setCurrentIndex(comboEstY_->count() > 0 ? 0 : -1);
    }
    // Stops one short of the end, so positions 0 to 3 follow HayFrecuencias and RadioEst follows
    // HayEstadisticos. The default check goes to RadioAbs if it is enabled, otherwise to RadioEst.
    for (std::size_t i = 0; i + 1 < radios_.size(); ++i) radios_[i]->setEnabled(tabla_.HayFrecuencias);
    RadioEst()->setEnabled(tabla_.HayEstadisticos);
    comboEstY_->setEnabled(tabla_.HayEstadisticos);
    (RadioAbs()->isEnabled() ? RadioAbs() : RadioEst())->setChecked(true);
}

// Replaces the items of one axis with those of its current block and selects the first. A previous
// item choice is not kept, as the same position would mean another cell in the new block. An empty
// block leaves the index at -1.
void TFormSelGrafTabCol::LlenarItems(QComboBox* bloques, QComboBox* items) {
    items->clear();
    for (const std::string& item : ItemsBloqueXY(tabla_, bloques->currentIndex()))
        items->addItem(QString::fromStdString(item));
    items->setCurrentIndex(items->count() > 0 ? 0 : -1);
}

void TFormSelGrafTabCol::btnAceptarClick() {
    EleccionXY e;
    e.bloqueX = comboVarCol_->currentIndex();
    e.itemX = comboItemVarCol_->currentIndex();
    e.bloqueY = comboVarFil_->currentIndex();
    e.itemY = comboItemVarFil_->currentIndex();
    // A list without a selection gives -1; an incomplete choice returns before anything is read or
    // created, so the dialog stays open.
    if (!e.Completa()) return;
    for (std::size_t i = 0; i < radios_.size(); ++i)
        if (radios_[i]->isChecked()) e.filas = kRadios[i].filas;
    // Filled in whichever row kind is checked; it is an empty text when the tabulation has no
    // statistics.
    e.estadistico = comboEstY_->currentText().toStdString();
    PuntosGraficoXY puntos = PuntosXY(tabla_, e);
    const std::string tituloX = TituloEjeXY(editTitX_->text().toStdString(), comboVarCol_->currentText().toStdString(),
                                            comboItemVarCol_->currentText().toStdString());
    const std::string tituloY = TituloEjeXY(editTitY_->text().toStdString(), comboVarFil_->currentText().toStdString(),
                                            comboItemVarFil_->currentText().toStdString());
    // The titles are written back so the edits show exactly what the chart received.
    editTitX_->setText(QString::fromStdString(tituloX));
    editTitY_->setText(QString::fromStdString(tituloY));
    // Created without a parent, so the callback is what takes charge of the window. The points are
    // moved into it and must not be used afterwards.
    auto* ventana = new TFormGrafXY(editTit_->text().toStdString(), tituloX, tituloY, std::move(puntos));
    if (mostrar_) mostrar_(ventana);
    accept();
}
