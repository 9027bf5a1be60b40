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
    TraducirFormulario(this);
}

void TformNormaDlg::Montar() {
    QPushButton* aCol = controles::Boton("btnVarCol", ">", this);
    QPushButton* deCol = controles::Boton("btnColVar", "<", this);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(aCol, deCol));
    listas->addWidget(EnmarcarControl("grpNormalizar", "Variables a normalizar", listboxCol_, this), 1);
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuaTab", this, true);
    propiedades->setEnabled(listboxVar_->count() > 0);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(BarraAceptar(this, {restablecer, propiedades, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    connect(aCol, &QPushButton::clicked, this, &TformNormaDlg::btnVarColClick);
    connect(deCol, &QPushButton::clicked, this, &TformNormaDlg::btnColVarClick);
    connect(restablecer, &QPushButton::clicked, this, &TformNormaDlg::btnRestClick);
    connect(propiedades, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = listboxVar_->currentItem()) btnEnsProClick({item->data(Qt::UserRole).toInt()});
    });
    connect(guardar, &QPushButton::clicked, this,
            [this] { btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }); });
    connect(abrir, &QPushButton::clicked, this,
            [this] { btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }); });
    resize(560, 440);
}

void TformNormaDlg::Mostrar() {
    std::vector<int> elegidas;
    for (const std::string& nombre : normalizar_.Variables)
        if (const int i = IndiceVariable(nombre); i >= 0) elegidas.push_back(i);
    controles::LlenarListaVariables(listboxVar_, CandidatasNormalizar());
    controles::LlenarListaVariables(listboxCol_, elegidas);
}

void TformNormaDlg::Tomar() {
    normalizar_.Variables.clear();
    for (const int i : elector_.Elegidas()) normalizar_.Variables.push_back(VariablePorIndice(i)->Objeto->Nombre());
}

void TformNormaDlg::btnVarColClick() { elector_.Elegir(); }

void TformNormaDlg::btnColVarClick() { elector_.Devolver(); }

void TformNormaDlg::btnRestClick() { elector_.DevolverTodas(); }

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
