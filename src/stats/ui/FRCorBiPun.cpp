/*
 * Keeps a set of dialog controls and the engine object biserial_ in step. Mostrar writes the
 * engine's values into the controls and Tomar reads them back, so a method that hands work to the
 * engine calls Tomar first, or edits still in the controls would not take part. Typing or building
 * a filter changes only the text; it reaches the study's records through btnAplicarClick, which
 * btnCalcClick also runs once its condition dialog is accepted.
 */
#include "stats/ui/FRCorBiPun.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "entry/ui/FRSelDat.h"
#include "model/ui/ImageListBox.h"
#include "variables/ui/BarraInformacion.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "stats/ui/ControlesAnalisis.h"
#include "study/EstudioActual.h"
#include "study/ServiciosRejilla.h"
#include "variables/ui/ControlesDialogo.h"

namespace {

constexpr int kAyudaBiserial = 1057;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Montar comes first because its resize would override the size brought back by
// RestaurarGeometria. Mostrar runs after TraducirFormulario, so the filter and variable texts it
// writes come after the translation pass over the form.
TformCorBiPunDlg::TformCorBiPunDlg(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorCorBiPun(), QStringLiteral("TformCorBiPunDlg"), kAyudaBiserial,
                             {.bloquear = true}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, false)),
      editVarDes_(new QLineEdit(this)),
      editFiltro_(new QLineEdit(this)),
      labelCasos_(new QLabel(this)),
      unilateral_(new QRadioButton(QStringLiteral("Unilateral"), this)),
      bilateral_(new QRadioButton(QStringLiteral("Bilateral"), this)) {
    Montar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
    Mostrar();
    setWindowTitle(Q(Traducir(kTituloBiserial)));
}

// The selection is put back before the grid is refreshed, so the refresh works on the restored
// records. biserial_ is still usable here, as members are destroyed after this body ends.
TformCorBiPunDlg::~TformCorBiPunDlg() {
    biserial_.RestaurarSeleccion();
    ActualizarRejilla(true);
}

void TformCorBiPunDlg::Montar() {
    editVarDes_->setObjectName(QStringLiteral("EditVarDes"));
    // Read-only, so the variable changes through btnDerClick or Mostrar and not by typing.
    editVarDes_->setReadOnly(true);
    editFiltro_->setObjectName(QStringLiteral("EditFiltro"));
    labelCasos_->setObjectName(QStringLiteral("LabelCasos"));
    QPushButton* der = controles::Boton("btnDer", ">", this);
    QPushButton* calc = controles::Boton("btnCalc", "Definir selección", this);
    QPushButton* aplicar = controles::Boton("btnAplicar", "Aplicar", this);
    QGroupBox* panelVarDes = controles::Grupo("panelVarDes", "Variable a calcular ", this);
    (new QHBoxLayout(panelVarDes))->addWidget(editVarDes_);
    auto* destino = new QHBoxLayout;
    destino->addWidget(der);
    destino->addWidget(panelVarDes, 1);
    auto* botonesFiltro = new QHBoxLayout;
    botonesFiltro->addWidget(calc);
    botonesFiltro->addWidget(aplicar);
    QGroupBox* tipoProb = GrupoTipoProb(this, unilateral_, bilateral_);
    auto* derecha = new QVBoxLayout;
    derecha->addLayout(destino);
    derecha->addWidget(controles::Etiqueta("Filtro", this));
    derecha->addWidget(editFiltro_);
    derecha->addLayout(botonesFiltro);
    derecha->addWidget(labelCasos_);
    derecha->addStretch(1);
    derecha->addWidget(tipoProb);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(derecha, 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(BarraInformacion(this, listboxVar_));
    // Looked up by object name once the information bar has been built; it stays null if no such
    // button exists, which is why Mostrar tests it.
    btnEnsPro_ = findChild<QPushButton*>(QStringLiteral("btnEnsPro"));
    connect(der, &QPushButton::clicked, this, &TformCorBiPunDlg::btnDerClick);
    connect(calc, &QPushButton::clicked, this, &TformCorBiPunDlg::btnCalcClick);
    connect(aplicar, &QPushButton::clicked, this, &TformCorBiPunDlg::btnAplicarClick);
    resize(600, 420);
}

// Overwrites every control from biserial_, so edits that Tomar has not yet taken are lost.
void TformCorBiPunDlg::Mostrar() {
    controles::LlenarListaVariables(listboxVar_, CandidatasCorBiPun());
    if (btnEnsPro_) btnEnsPro_->setEnabled(listboxVar_->count() > 0);
    editVarDes_->setText(Q(biserial_.VarDes));
    editFiltro_->setText(Q(biserial_.Filtro));
    labelCasos_->setText(Q(TextoCasosSeleccionados()));
    (biserial_.Bilateral ? bilateral_ : unilateral_)->setChecked(true);
}

void TformCorBiPunDlg::Tomar() {
    biserial_.VarDes = editVarDes_->text().toStdString();
    biserial_.Filtro = editFiltro_->text().toStdString();
    biserial_.Bilateral = bilateral_->isChecked();
}

// Takes the topmost selected row: with rows 2 and 5 selected, row 2 wins. With none selected the
// edit keeps its text. biserial_ does not change until the next Tomar.
void TformCorBiPunDlg::btnDerClick() {
    for (int i = 0; i < listboxVar_->count(); ++i)
        if (listboxVar_->item(i)->isSelected()) {
            editVarDes_->setText(listboxVar_->item(i)->text());
            return;
        }
}

void TformCorBiPunDlg::btnCalcClick() {
    // Starts from the filter text now in the edit, even if it was never applied; cancelling leaves
    // both that text and the active selection as they were.
    TformSelDat seleccion(this, {}, editFiltro_->text().toStdString());
    if (seleccion.exec() != QDialog::Accepted) return;
    editFiltro_->setText(Q(seleccion.Condicion()));
    btnAplicarClick();
}

void TformCorBiPunDlg::btnAplicarClick() {
    Tomar();
    // On failure the grid and the count label are left alone, so the label still shows the last
    // count written. Focus moves to the filter only when the dialog is on screen.
    if (!biserial_.Aplicar()) {
        if (isVisible()) editFiltro_->setFocus();
        return;
    }
    ActualizarRejilla(true);
    labelCasos_->setText(Q(TextoCasosSeleccionados()));
}

void TformCorBiPunDlg::btnRestClick() {
    Tomar();
    biserial_.Restablecer();
    ActualizarRejilla(true);
    Mostrar();
}

// Mostrar runs even when the read fails; since Tomar stored the controls beforehand, values the
// engine leaves alone reappear unchanged.
bool TformCorBiPunDlg::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = biserial_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TformCorBiPunDlg::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return biserial_.GuardarInformacion(fichero);
}

void TformCorBiPunDlg::btnAceptarClick() {
    Tomar();
    biserial_.Aceptar(AccionesInterfaz());
    // The count is read again so that the label matches the selection the run leaves.
    labelCasos_->setText(Q(TextoCasosSeleccionados()));
}
