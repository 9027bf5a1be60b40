/*
 * Moves study variables between a list of candidates and a list of those to duplicate, and hands
 * the result to copia_, which does the loading, saving and copying. Mostrar fills both lists from
 * copia_.Variables, and Tomar rebuilds that vector from the lists. The actions that pass the
 * user's choice on therefore call Tomar first, and whatever changes copia_ calls Mostrar
 * afterwards. Between those calls the lists hold the current choice and copia_ may lag behind.
 */
#include "restructure/ui/FRCopVarDat.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "variables/ui/BarraInformacion.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaCopVarDat = 1000;

}  // namespace

// elector_ receives both lists dereferenced, so the two pointers must stay declared ahead of it in
// the class: members are initialised in declaration order, not in the order written here.
TformCopVarDat::TformCopVarDat(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorCopVarDat(), QStringLiteral("TformCopVarDat"), kAyudaCopVarDat,
                             {.bloquear = true}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxVarDat_(ListaVariablesMarco("listboxVarDat", this, true)),
      elector_(this, *listboxVar_, *listboxVarDat_, FormaElector::Mover) {
    Montar();
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TformCopVarDat::Montar() {
    QPushButton* derecha = controles::Boton("btnDer", ">", this);
    QPushButton* izquierda = controles::Boton("btnIzq", "<", this);
    QPushButton* seleccionar = BotonDialogo("Seleccionar datos", "btnSelDat", this, true);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(derecha, izquierda));
    listas->addWidget(EnmarcarControl("grpDuplicar", "Variables a duplicar", listboxVarDat_, this), 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    auto* datos = new QHBoxLayout;
    datos->addWidget(seleccionar);
    datos->addStretch();
    columna->addLayout(datos);
    columna->addLayout(BarraInformacion(this, listboxVar_));
    connect(derecha, &QPushButton::clicked, this, &TformCopVarDat::btnDerClick);
    connect(izquierda, &QPushButton::clicked, this, &TformCopVarDat::btnIzqClick);
    connect(seleccionar, &QPushButton::clicked, this, [this] {
        btnSelDatClick(Traducir("No se pueden sustituir datos ya que") + " " + Traducir("No hay registros de datos activos"));
    });
    resize(560, 420);
}

void TformCopVarDat::Mostrar() {
    LlenarListasElegidas(*listboxVar_, *listboxVarDat_, CandidatasCopVarDat(EstudioActual()), copia_.Variables);
}

// The elector gives indices into the study, but the request keeps names. Clearing first stops
// repeated calls from adding the same variables twice.
void TformCopVarDat::Tomar() {
    copia_.Variables.clear();
    for (const int i : elector_.Elegidas()) copia_.Variables.push_back(EstudioActual().NombreVariable(i));
}

void TformCopVarDat::btnRestClick() {
    copia_.Variables.clear();
    Mostrar();
    // Focus moves only once the dialog is on screen, so a reset before that leaves it alone.
    if (isVisible()) listboxVar_->setFocus();
}

// The lists are redrawn whether or not the load succeeded, so they match copia_ in both cases.
bool TformCopVarDat::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = copia_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TformCopVarDat::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return copia_.GuardarInformacion(fichero);
}

void TformCopVarDat::btnAceptarClick() {
    Tomar();
    copia_.Aceptar(AccionesInterfaz());
}
