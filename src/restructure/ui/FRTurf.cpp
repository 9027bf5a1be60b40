/*
 * Collects the variables to combine and the largest combination size, and passes them to the
 * engine object turf_. Mostrar writes turf_ to the controls and Tomar reads them back; the
 * handlers call Tomar before the engine resets, loads, saves or accepts. The arrows work through
 * elector_, and Acotar then fits the size limit to the new choice.
 */
#include "restructure/ui/FRTurf.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ui/ImageListBox.h"
#include "variables/ui/BarraInformacion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaTurf = 1000;

}  // namespace

TformTurf::TformTurf(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorTurf(), QStringLiteral("TformTurf"), kAyudaTurf, {.bloquear = true}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      spinEdit1_(new QSpinBox(this)),
      elector_(this, *listboxVar_, *listboxCol_, FormaElector::Copiar) {
    // turf_ needs its starting values before Mostrar copies them, and Montar must have set the
    // spin box minimum by then.
    turf_.Restablecer();
    controles::LlenarListaVariables(listboxVar_, CandidatasTurf());
    Montar();
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TformTurf::Montar() {
    spinEdit1_->setObjectName(QStringLiteral("SpinEdit1"));
    spinEdit1_->setMinimum(kMinimoTurf);
    QPushButton* derecha = controles::Boton("btnVarCol", ">", this);
    QPushButton* izquierda = controles::Boton("btnColVar", "<", this);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(derecha, izquierda));
    listas->addWidget(EnmarcarControl("grpCombinar", "Variables a Combinar", listboxCol_, this), 1);
    auto* maximo = new QHBoxLayout;
    auto* etiquetas = new QVBoxLayout;
    etiquetas->addWidget(controles::Etiqueta("Nº máximo de elementos", this));
    etiquetas->addWidget(controles::Etiqueta("a combinar:", this));
    maximo->addLayout(etiquetas);
    maximo->addWidget(spinEdit1_);
    maximo->addStretch();
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(maximo);
    columna->addLayout(BarraInformacion(this, listboxVar_));
    connect(derecha, &QPushButton::clicked, this, &TformTurf::btnVarColClick);
    connect(izquierda, &QPushButton::clicked, this, &TformTurf::btnColVarClick);
    resize(560, 420);
}

void TformTurf::Mostrar() {
    std::vector<int> elegidas;
    // Names unknown to the study give a negative index and are skipped.
    for (const std::string& n : turf_.Variables)
        if (const int i = IndiceVariable(n); i >= 0) elegidas.push_back(i);
    controles::LlenarListaVariables(listboxCol_, elegidas);
    // QSpinBox clamps a value to its limit, so the limit goes first. With a limit of 3 and a
    // Maximo of 5 it rises to 5; a higher limit is kept.
    spinEdit1_->setMaximum(std::max(spinEdit1_->maximum(), turf_.Maximo));
    spinEdit1_->setValue(turf_.Maximo);
}

void TformTurf::Tomar() {
    turf_.Variables.clear();
    for (const int i : elector_.Elegidas()) turf_.Variables.push_back(VariablePorIndice(i)->Objeto->Nombre());
    turf_.Maximo = spinEdit1_->value();
}

void TformTurf::Acotar() {
    Tomar();
    // MaximoTurf needs the names that Tomar has just stored. The floor keeps the limit from
    // dropping under the minimum. Lowering it can also cut the shown value, and turf_.Maximo
    // follows only at the next Tomar.
    spinEdit1_->setMaximum(std::max(MaximoTurf(turf_.Variables), kMinimoTurf));
}

void TformTurf::btnVarColClick() {
    elector_.Elegir();
    Acotar();
}

void TformTurf::btnColVarClick() {
    elector_.Devolver();
    Acotar();
}

void TformTurf::btnRestClick() {
    elector_.DevolverTodas();
    Tomar();
    turf_.Restablecer();
    Mostrar();
}

bool TformTurf::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = turf_.AbrirInformacion(fichero);
    // The controls are refreshed whether or not the file was read, so they show what turf_ now
    // holds.
    Mostrar();
    return leida;
}

std::string TformTurf::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return turf_.GuardarInformacion(fichero);
}

void TformTurf::btnAceptarClick() {
    Tomar();
    turf_.Aceptar(AccionesInterfaz());
}
