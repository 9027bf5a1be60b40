/*
 * Collects two lists of variables taken from one source list, together with two counts, for the
 * engine object turf_. Each chosen list has its own elector and pair of arrows, and every arrow
 * ends in Acotar, which stores the controls and fits the size limit. Mostrar and Tomar carry the
 * state between turf_ and the controls; loading, saving and accepting start with Tomar so that the
 * engine works on what is on screen.
 */
#include "restructure/ui/FRTurfAmpliado.h"

#include <QGridLayout>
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
#include "restructure/Turf.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaTurfAmpliado = 1000;

std::vector<std::string> Nombres(const TElectorDosListas& elector) {
    std::vector<std::string> r;
    // The names keep the elector's order, which matters because the two lists are paired by
    // position.
    for (const int i : elector.Elegidas()) r.push_back(VariablePorIndice(i)->Objeto->Nombre());
    return r;
}

}  // namespace

Tformturf2::Tformturf2(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorTurfAmpliado(), QStringLiteral("Tformturf2"), kAyudaTurfAmpliado,
                             {.bloquear = true}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      listboxSal_(ListaVariablesMarco("Listboxsal", this, true)),
      spinEdit1_(new QSpinBox(this)),
      spinEdit2_(new QSpinBox(this)),
      electorCol_(this, *listboxVar_, *listboxCol_, FormaElector::Copiar),
      electorSal_(this, *listboxVar_, *listboxSal_, FormaElector::Copiar) {
    // The engine is reset first so that Mostrar has starting values to copy; Montar must also have
    // run by then, as it sets the spin box ranges that limit those values.
    turf_.Restablecer();
    controles::LlenarListaVariables(listboxVar_, CandidatasTurf());
    Montar();
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void Tformturf2::Montar() {
    spinEdit1_->setObjectName(QStringLiteral("SpinEdit1"));
    spinEdit1_->setMinimum(1);
    spinEdit2_->setObjectName(QStringLiteral("SpinEdit2"));
    spinEdit2_->setRange(0, kMaxCombinadosTurf);
    QPushButton* aCol = controles::Boton("btnVarCol", ">", this);
    QPushButton* deCol = controles::Boton("btnColVar", "<", this);
    QPushButton* aSal = controles::Boton("btnVarSal", ">", this);
    QPushButton* deSal = controles::Boton("btnSalVar", "<", this);
    auto* elegidas = new QGridLayout;
    elegidas->addLayout(ColumnaFlechas(aCol, deCol), 0, 0);
    elegidas->addWidget(EnmarcarControl("grpCombinar", "Variables a combinar (limpia)", listboxCol_, this), 0, 1);
    elegidas->addLayout(ColumnaFlechas(aSal, deSal), 1, 0);
    elegidas->addWidget(EnmarcarControl("grpSalida", "Variable de salida", listboxSal_, this), 1, 1);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(elegidas, 1);
    auto* cuentas = new QGridLayout;
    cuentas->addWidget(controles::Etiqueta("Nº de combinaciones de los códigos de la varible a combinar", this), 0, 0);
    cuentas->addWidget(spinEdit2_, 0, 1);
    auto* etiquetas = new QVBoxLayout;
    etiquetas->addWidget(controles::Etiqueta("Nº máximo de elementos", this));
    etiquetas->addWidget(controles::Etiqueta("a combinar:", this));
    cuentas->addLayout(etiquetas, 1, 0);
    cuentas->addWidget(spinEdit1_, 1, 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(cuentas);
    columna->addLayout(BarraInformacion(this, listboxVar_));
    connect(aCol, &QPushButton::clicked, this, &Tformturf2::btnVarColClick);
    connect(deCol, &QPushButton::clicked, this, &Tformturf2::btnColVarClick);
    connect(aSal, &QPushButton::clicked, this, &Tformturf2::btnVarSalClick);
    connect(deSal, &QPushButton::clicked, this, &Tformturf2::btnSalVarClick);
    resize(640, 520);
}

void Tformturf2::Mostrar() {
    // Turns names into study indices and skips those the study does not know, so a shown list can
    // be shorter than the one in turf_.
    const auto indices = [](const std::vector<std::string>& nombres) {
        std::vector<int> r;
        for (const std::string& n : nombres)
            if (const int i = IndiceVariable(n); i >= 0) r.push_back(i);
        return r;
    };
    controles::LlenarListaVariables(listboxCol_, indices(turf_.Variables));
    controles::LlenarListaVariables(listboxSal_, indices(turf_.Salidas));
    spinEdit2_->setValue(turf_.Combinados);
    // The limit can only rise here, and it does so before the value is set, because QSpinBox would
    // cut a value above it. With a limit of 4 and a Maximo of 6 it becomes 6; with a Maximo of 2
    // it stays 4.
    spinEdit1_->setMaximum(std::max(spinEdit1_->maximum(), turf_.Maximo));
    spinEdit1_->setValue(turf_.Maximo);
}

void Tformturf2::Tomar() {
    turf_.Variables = Nombres(electorCol_);
    turf_.Salidas = Nombres(electorSal_);
    turf_.Combinados = spinEdit2_->value();
    turf_.Maximo = spinEdit1_->value();
}

void Tformturf2::Acotar() {
    Tomar();
    // The limit is 1 while both lists are empty, and an empty list is not passed to MaximoTurf.
    // Otherwise the larger result counts: 3 for one list and 5 for the other give 5, and a result
    // under 1 still gives 1.
    int limite = 1;
    for (const auto* lista : {&turf_.Variables, &turf_.Salidas})
        if (!lista->empty()) limite = std::max(limite, MaximoTurf(*lista));
    // A lower limit also cuts the value in the box; turf_.Maximo was stored before that and
    // catches up at the next Tomar.
    spinEdit1_->setMaximum(limite);
}

void Tformturf2::btnVarColClick() {
    electorCol_.Elegir();
    Acotar();
}

void Tformturf2::btnColVarClick() {
    electorCol_.Devolver();
    Acotar();
}

void Tformturf2::btnVarSalClick() {
    electorSal_.Elegir();
    Acotar();
}

void Tformturf2::btnSalVarClick() {
    electorSal_.Devolver();
    Acotar();
}

void Tformturf2::btnRestClick() {
    electorCol_.DevolverTodas();
    Tomar();
    turf_.Restablecer();
    Mostrar();
}

bool Tformturf2::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = turf_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string Tformturf2::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return turf_.GuardarInformacion(fichero);
}

void Tformturf2::btnAceptarClick() {
    // Reads the controls once more, since a number typed in the spin boxes does not reach turf_ by
    // itself.
    Tomar();
    turf_.Aceptar(AccionesInterfaz());
}
