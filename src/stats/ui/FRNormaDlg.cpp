/*
 * Lets the user copy variables from one list to another and hands their names to normalizar_,
 * which reads, stores and runs the request. While the dialog is open the choice lives in the
 * right-hand list, managed by elector_; Tomar carries it into normalizar_ and Mostrar carries it
 * back to the widgets. Opening, saving and accepting therefore start with Tomar.
 */
#include "stats/ui/FRNormaDlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/BarraInformacion.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaNormalizar = 59;

}  // namespace

TformNormaDlg::TformNormaDlg(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorNormalizar(), QStringLiteral("TformNormaDlg"), kAyudaNormalizar,
                             {.bloquear = true}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      elector_(this, *listboxVar_, *listboxCol_, FormaElector::Copiar) {
    setWindowTitle(QString::fromUtf8(kTituloNormalizar));
    Montar();
    Mostrar();
    RestaurarGeometria(this, objectName());
    // Translation follows Montar because it needs the texts set there to exist already.
    TraducirFormulario(this);
}

void TformNormaDlg::Montar() {
    QPushButton* aCol = controles::Boton("btnVarCol", ">", this);
    QPushButton* deCol = controles::Boton("btnColVar", "<", this);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(aCol, deCol));
    listas->addWidget(EnmarcarControl("grpNormalizar", "Variables a normalizar", listboxCol_, this), 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(BarraInformacion(this, listboxVar_, "btnGuaTab"));
    findChild<QPushButton*>(QStringLiteral("btnEnsPro"))->setEnabled(listboxVar_->count() > 0);
    connect(aCol, &QPushButton::clicked, this, &TformNormaDlg::btnVarColClick);
    connect(deCol, &QPushButton::clicked, this, &TformNormaDlg::btnColVarClick);
    resize(560, 440);
}

// Names become study indexes here, and a name for which IndiceVariable gives a negative number is
// dropped: a request naming three variables, one of them unknown to the study, lists two.
void TformNormaDlg::Mostrar() {
    std::vector<int> elegidas;
    for (const std::string& nombre : normalizar_.Variables)
        if (const int i = IndiceVariable(nombre); i >= 0) elegidas.push_back(i);
    controles::LlenarListaVariables(listboxVar_, CandidatasNormalizar());
    controles::LlenarListaVariables(listboxCol_, elegidas);
}

// The names are rebuilt from nothing in the order elector_ gives them; without the clear, each
// call would append the same choice again.
void TformNormaDlg::Tomar() {
    normalizar_.Variables.clear();
    for (const int i : elector_.Elegidas()) normalizar_.Variables.push_back(VariablePorIndice(i)->Objeto->Nombre());
}

void TformNormaDlg::btnVarColClick() { elector_.Elegir(); }

void TformNormaDlg::btnColVarClick() { elector_.Devolver(); }

void TformNormaDlg::btnRestClick() { elector_.DevolverTodas(); }

// Mostrar runs whether or not the reading succeeded, so the lists agree with normalizar_ in both
// cases.
bool TformNormaDlg::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = normalizar_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TformNormaDlg::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return normalizar_.GuardarInformacion(fichero);
}

void TformNormaDlg::btnAceptarClick() {
    Tomar();
    normalizar_.Aceptar(AccionesInterfaz());
}
