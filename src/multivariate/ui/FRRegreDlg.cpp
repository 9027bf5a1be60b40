/*
 * Keeps the dialog's controls and the settings in regre_ in step through two opposite copies:
 * Tomar reads the controls into regre_ and Mostrar writes regre_ back to them. Most handlers call
 * Tomar, change regre_ and call Mostrar, so choices made on screen since the last action are not
 * lost when the controls are filled again. The dependent variable is the exception: its field is
 * read-only, and the handlers set it in regre_ directly.
 */
#include "multivariate/ui/FRRegreDlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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

constexpr int kAyudaRegresion = 1007;

// The selected entries of a list, in the order they were selected, that are still selected.
std::vector<int> Seleccionadas(const TOrdenSeleccion& orden, const QListWidget& lista) {
    // The list tells what is selected now, the order object in what sequence it was picked. With
    // the order 7, 3, 5 and only 3 and 7 still selected, the result is 7, 3.
    const std::vector<int> marcadas = controles::IndicesSeleccionados(&lista);
    std::vector<int> r;
    for (int v : orden.Indices())
        if (std::find(marcadas.begin(), marcadas.end(), v) != marcadas.end()) r.push_back(v);
    return r;
}

}  // namespace

// The elector and the two order trackers take references to the lists, so the lists must be
// created before them, which the order of the members ensures. Montar comes before Mostrar because
// Mostrar writes to the field, the radio buttons and the check box that Montar creates.
TformRegreDlg::TformRegreDlg(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorRegreDlg(), QStringLiteral("TformRegreDlg"), kAyudaRegresion,
                             {.bloquear = true, .ocupado = true}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      listBoxPar_(ListaVariablesMarco("ListBoxPar", this, true)),
      elector_(this, *listboxVar_, *listboxCol_, FormaElector::Copiar),
      ordenVariables_(*listboxVar_),
      ordenIndependientes_(*listboxCol_) {
    setWindowTitle(QString::fromUtf8(kTituloRegreDlg));
    setModal(false);
    Montar();
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TformRegreDlg::Montar() {
    const auto boton = [this](const char* nombre, const char* texto, void (TformRegreDlg::*accion)()) {
        return BotonAccion(this, nombre, texto, accion);
    };
    varDep_ = new QLineEdit(this);
    varDep_->setObjectName(QStringLiteral("VarDep"));
    varDep_->setReadOnly(true);
    auto* dependiente = new QHBoxLayout;
    dependiente->addWidget(boton("BotonColDep", ">", &TformRegreDlg::BotonColDepClick));
    dependiente->addWidget(boton("BotonDepCol", "<", &TformRegreDlg::BotonDepColClick));
    dependiente->addWidget(varDep_, 1);
    QGroupBox* grupoDep = controles::Grupo("grpDependiente", "Variable dependiente", this);
    grupoDep->setLayout(dependiente);
    auto* independientes = new QHBoxLayout;
    independientes->addLayout(ColumnaFlechas(boton("btnVarCol", ">", &TformRegreDlg::btnVarColClick),
                                             boton("btnColVar", "<", &TformRegreDlg::btnColVarClick)));
    independientes->addWidget(EnmarcarControl("grpIndependientes", "Variables independientes", listboxCol_, this), 1);
    auto* forzadas = new QHBoxLayout;
    forzadas->addLayout(ColumnaFlechas(boton("BotonColPar", ">", &TformRegreDlg::BotonColParClick),
                                       boton("BotonParCol", "<", &TformRegreDlg::BotonParColClick)));
    forzadas->addWidget(EnmarcarControl("grpForzadas", "Variable a forzar participación", listBoxPar_, this), 1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(grupoDep);
    derecha->addLayout(independientes, 1);
    derecha->addLayout(forzadas, 1);
    QGroupBox* valores = GrupoValoresPerdidos(this, eliminar_, sustituir_);
    guardarPun_ = new QCheckBox(QStringLiteral("Guardar puntuaciones regresión"), this);
    guardarPun_->setObjectName(QStringLiteral("GuardarPun"));
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(valores);
    opciones->addWidget(guardarPun_);
    opciones->addStretch(1);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(derecha, 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(opciones);
    columna->addLayout(BarraInformacion(this, listboxVar_, "btnGuaTab"));
    // The button is looked up by name, so this must come after BarraInformacion has added its
    // buttons.
    findChild<QPushButton*>(QStringLiteral("btnEnsPro"))->setEnabled(listboxVar_->count() > 0);
    resize(700, 560);
}

void TformRegreDlg::Mostrar() {
    controles::LlenarListaVariables(listboxVar_, CandidatasRegresion());
    controles::LlenarListaVariables(listboxCol_, regre_.Variables);
    controles::LlenarListaVariables(listBoxPar_, regre_.Forzadas);
    // A negative Dependiente means that none is chosen, and the field is left empty.
    varDep_->setText(regre_.Dependiente >= 0 ? QString::fromStdString(EstudioActual().NombreVariable(regre_.Dependiente))
                                             : QString());
    (regre_.Valores == 1 ? sustituir_ : eliminar_)->setChecked(true);
    guardarPun_->setChecked(regre_.GuardarPun);
}

// Does not read the dependent variable, which regre_ already holds.
void TformRegreDlg::Tomar() {
    regre_.Variables = elector_.Elegidas();
    // Keeps the forced variables a subset of the independents: with independents 2 and 5 and
    // forced 5 and 8, only 5 stays forced.
    std::erase_if(regre_.Forzadas, [this](int v) {
        return std::find(regre_.Variables.begin(), regre_.Variables.end(), v) == regre_.Variables.end();
    });
    // 1 replaces missing values and 0 eliminates them; Mostrar treats a value other than 1 as
    // elimination.
    regre_.Valores = sustituir_->isChecked() ? 1 : 0;
    regre_.GuardarPun = guardarPun_->isChecked();
}

// Here the elector changes the list itself, so Tomar comes after it, to bring the new choice into
// regre_.
void TformRegreDlg::btnVarColClick() {
    elector_.Elegir();
    Tomar();
}

void TformRegreDlg::btnColVarClick() {
    Tomar();
    // The selection is read before Mostrar fills the list again. The same holds for the other
    // handlers that act on selected entries.
    for (int v : controles::IndicesSeleccionados(listboxCol_)) regre_.QuitarIndependiente(v);
    Mostrar();
}

void TformRegreDlg::BotonColParClick() {
    Tomar();
    // Forced in the order of selection, not in that of the list.
    for (int v : Seleccionadas(ordenIndependientes_, *listboxCol_)) regre_.Forzar(v);
    // Cleared so that the picks just used do not count in the next selection.
    ordenIndependientes_.Limpiar();
    Mostrar();
}

void TformRegreDlg::BotonParColClick() {
    Tomar();
    for (int v : controles::IndicesSeleccionados(listBoxPar_)) std::erase(regre_.Forzadas, v);
    Mostrar();
}

// Takes the first selected variable that is not an independent and ignores the rest. If 4, 9 and 6
// were selected in that order and 4 is an independent, 9 becomes the dependent and 6 is not looked
// at. When all of them are independents, or nothing is selected, the previous dependent stays.
void TformRegreDlg::BotonColDepClick() {
    Tomar();
    for (int v : Seleccionadas(ordenVariables_, *listboxVar_)) {
        if (std::find(regre_.Variables.begin(), regre_.Variables.end(), v) != regre_.Variables.end()) continue;
        regre_.Dependiente = v;
        std::erase(regre_.Forzadas, v);
        break;
    }
    ordenVariables_.Limpiar();
    Mostrar();
}

void TformRegreDlg::BotonDepColClick() {
    Tomar();
    regre_.Dependiente = -1;
    Mostrar();
}

void TformRegreDlg::btnRestClick() {
    Tomar();
    regre_.Restablecer();
    Mostrar();
}

bool TformRegreDlg::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = regre_.AbrirInformacion(fichero);
    // Runs whether or not the reading succeeded, so the controls show what regre_ holds
    // afterwards.
    Mostrar();
    return leida;
}

std::string TformRegreDlg::GuardarInformacion(const std::string& fichero) {
    // Brings in the choices on screen, so that the saved settings match what the user sees.
    Tomar();
    return regre_.GuardarInformacion(fichero);
}

void TformRegreDlg::btnAceptarClick() {
    Tomar();
    AccionesAceptacion acciones = AccionesInterfaz();
    // The views change only when the predictions were kept as variables.
    acciones.refrescar = [this, refrescar = acciones.refrescar](PasoAceptacion paso) {
        // The captured refrescar is a copy of the former action, taken before this lambda replaces
        // it; calling acciones.refrescar here instead would lead back to this lambda. Creadas is
        // read when the step is reported, not when the lambda is made, and an empty action is
        // skipped.
        if (!regre_.Creadas().empty() && refrescar) refrescar(paso);
    };
    regre_.Aceptar(acciones);
    // Shows the settings and the candidate variables as they stand after the run.
    Mostrar();
}
