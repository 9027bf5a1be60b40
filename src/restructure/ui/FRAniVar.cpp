#include "restructure/ui/FRAniVar.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "variables/ui/BarraInformacion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaAniVar = 1059;
constexpr int kMaxNombre = 20;

}  // namespace

TFormAniVar::TFormAniVar(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorAniVar(), QStringLiteral("TFormAniVar"), kAyudaAniVar,
                             {.bloquear = true}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      editDesti_(new QLineEdit(this)),
      elector_(this, *listboxVar_, *listboxCol_, FormaElector::Copiar) {
    anidar_.Destino = TAniVar::NombrePropuesto();
    controles::LlenarListaVariables(listboxVar_, CandidatasAniVar());
    Montar();
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TFormAniVar::Montar() {
    editDesti_->setObjectName(QStringLiteral("editDesti"));
    editDesti_->setMaxLength(kMaxNombre);
    QPushButton* derecha = controles::Boton("btnVarCol", ">", this);
    QPushButton* izquierda = controles::Boton("btnColVar", "<", this);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(derecha, izquierda));
    listas->addWidget(EnmarcarControl("grpAnidar", "Variables a anidar", listboxCol_, this), 1);
    auto* destino = new QHBoxLayout;
    destino->addWidget(controles::Etiqueta("Variable destino:", this));
    destino->addWidget(editDesti_, 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(destino);
    columna->addLayout(BarraInformacion(this, listboxVar_));
    connect(derecha, &QPushButton::clicked, this, &TFormAniVar::btnVarColClick);
    connect(izquierda, &QPushButton::clicked, this, &TFormAniVar::btnColVarClick);
    resize(560, 420);
}

void TFormAniVar::Mostrar() {
    std::vector<int> elegidas;
    for (const std::string& n : anidar_.Variables)
        if (const int i = IndiceVariable(n); i >= 0) elegidas.push_back(i);
    controles::LlenarListaVariables(listboxCol_, elegidas);
    editDesti_->setText(QString::fromStdString(anidar_.Destino));
}

void TFormAniVar::Tomar() {
    anidar_.Variables.clear();
    for (const int i : elector_.Elegidas()) anidar_.Variables.push_back(VariablePorIndice(i)->Objeto->Nombre());
    anidar_.Destino = editDesti_->text().toStdString();
}

void TFormAniVar::btnVarColClick() { elector_.Elegir(); }

void TFormAniVar::btnColVarClick() { elector_.Devolver(); }

void TFormAniVar::btnRestClick() {
    elector_.DevolverTodas();
    Tomar();
}

bool TFormAniVar::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = anidar_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TFormAniVar::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return anidar_.GuardarInformacion(fichero);
}

void TFormAniVar::btnAceptarClick() {
    Tomar();
    anidar_.Aceptar(AccionesInterfaz());
}
