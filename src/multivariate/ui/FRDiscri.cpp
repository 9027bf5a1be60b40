/*
 * Collects the settings of a discriminant analysis in a non-modal dialog and passes them to
 * discri_, which does the checking and the work. Mostrar copies the settings to the controls and
 * Tomar copies them back; opening, saving and accepting start with Tomar so that discri_ matches
 * the screen. Two helpers follow the selection: elector_ moves variables between the lists, while
 * ordenVariables_ remembers the order in which candidates were selected, for choosing the group
 * variable.
 */
#include "multivariate/ui/FRDiscri.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ui/ImageListBox.h"
#include "multivariate/ui/ControlesMultivariante.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "variables/ui/BarraInformacion.h"
#include "variables/ui/ControlesDialogo.h"

namespace {

constexpr int kAyudaDiscri = 56;

QLineEdit* Campo(const char* nombre, QWidget* padre) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(nombre));
    return e;
}

}  // namespace

// elector_ and ordenVariables_ take the lists by reference, so the lists must stay declared before
// them. Montar has to precede Mostrar, which writes to the fields and radios that Montar creates.
TFormDiscri::TFormDiscri(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorDiscri(), QStringLiteral("TFormDiscri"), kAyudaDiscri,
                             {.bloquear = true, .ocupado = true}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      elector_(this, *listboxVar_, *listboxCol_, FormaElector::Copiar),
      ordenVariables_(*listboxVar_) {
    setWindowTitle(QString::fromUtf8(kTituloDiscri));
    setModal(false);
    Montar();
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TFormDiscri::Montar() {
    // Shortens the creation of buttons tied to a method of this form; the pointer type admits only
    // methods without parameters that return nothing.
    const auto boton = [this](const char* nombre, const char* texto, void (TFormDiscri::*accion)()) {
        return BotonAccion(this, nombre, texto, accion);
    };
    editVarGrp_ = Campo("EditVarGrp", this);
    varID_ = Campo("VarID", this);
    QGroupBox* grupo = controles::Grupo("grpGrupo", "Variable identificación del grupo", this);
    auto* rejilla = new QGridLayout(grupo);
    rejilla->addWidget(boton("btnVarGrp", ">", &TFormDiscri::btnVarGrpClick), 0, 0);
    rejilla->addWidget(boton("btnGrpVar", "<", &TFormDiscri::btnGrpVarClick), 0, 1);
    rejilla->addWidget(controles::Etiqueta("Variable", grupo), 0, 2);
    rejilla->addWidget(editVarGrp_, 0, 3);
    rejilla->addWidget(controles::Etiqueta("Nombre", grupo), 1, 2);
    rejilla->addWidget(varID_, 1, 3);
    rejilla->addWidget(boton("BtnBusVar", "Seleccionar variable", &TFormDiscri::BtnBusVarClick), 1, 4);
    auto* analisis = new QHBoxLayout;
    analisis->addLayout(ColumnaFlechas(boton("btnVarCol", ">", &TFormDiscri::btnVarColClick),
                                       boton("btnColVar", "<", &TFormDiscri::btnColVarClick)));
    analisis->addWidget(EnmarcarControl("grpAnalizar", "Variables a analizar", listboxCol_, this), 1);
    // Fills eliminar_ and sustituir_, which are null until this call. Their order as arguments
    // matters, as Mostrar and Tomar treat the second as the value 1.
    QGroupBox* valores = GrupoValoresPerdidos(this, eliminar_, sustituir_);
    auto* derecha = new QVBoxLayout;
    derecha->addLayout(analisis, 1);
    derecha->addWidget(grupo);
    derecha->addWidget(valores);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(derecha, 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(BarraInformacion(this, listboxVar_, "btnGuaTab"));
    findChild<QPushButton*>(QStringLiteral("btnEnsPro"))->setEnabled(listboxVar_->count() > 0);
    resize(700, 520);
}

// The candidates are asked for again on each call, and the analysis list is rebuilt from discri_.
// Choices not yet taken by Tomar are lost here.
void TFormDiscri::Mostrar() {
    controles::LlenarListaVariables(listboxVar_, CandidatasDiscri());
    controles::LlenarListaVariables(listboxCol_, discri_.Variables);
    editVarGrp_->setText(QString::fromStdString(discri_.EditVarGrp));
    varID_->setText(QString::fromStdString(discri_.VarID));
    (discri_.Valores == 1 ? sustituir_ : eliminar_)->setChecked(true);
}

// The group and name variables travel as the text of their fields, unchanged. The missing-value
// choice is 1 for substitution and 0 for elimination.
void TFormDiscri::Tomar() {
    discri_.Variables = elector_.Elegidas();
    discri_.EditVarGrp = editVarGrp_->text().toStdString();
    discri_.VarID = varID_->text().toStdString();
    discri_.Valores = sustituir_->isChecked() ? 1 : 0;
}

void TFormDiscri::btnVarColClick() { elector_.Elegir(); }

void TFormDiscri::btnColVarClick() { elector_.Devolver(); }

// Takes as group variable the earliest selected candidate that is still selected. If the
// remembered order is 5, 2, 7 and only 2 and 7 remain marked, 5 is skipped and the name of
// variable 2 goes into the field. With nothing marked the field keeps its text.
void TFormDiscri::btnVarGrpClick() {
    const std::vector<int> marcadas = controles::IndicesSeleccionados(listboxVar_);
    for (int v : ordenVariables_.Indices()) {
        if (std::find(marcadas.begin(), marcadas.end(), v) == marcadas.end()) continue;
        editVarGrp_->setText(QString::fromStdString(EstudioActual().NombreVariable(v)));
        break;
    }
    // The remembered order is forgotten whether or not a variable was found, so it does not
    // influence the next choice.
    ordenVariables_.Limpiar();
}

void TFormDiscri::btnGrpVarClick() { editVarGrp_->clear(); }

void TFormDiscri::BtnBusVarClick() { ElegirVariableCampo(this, varID_); }

// Gives back only the analysis variables; the group field, the name field and the missing-value
// choice stay as they are.
void TFormDiscri::btnRestClick() { elector_.DevolverTodas(); }

bool TFormDiscri::AbrirInformacion(const std::string& fichero) {
    // Storing the screen first means that settings the reading does not change come back unaltered
    // when Mostrar runs, which it does on failure too.
    Tomar();
    const bool leida = discri_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TFormDiscri::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return discri_.GuardarInformacion(fichero);
}

void TFormDiscri::btnAceptarClick() {
    Tomar();
    // Aceptar works on discri_ and not on the controls, so Tomar has to come before it.
    discri_.Aceptar(AccionesInterfaz());
}
