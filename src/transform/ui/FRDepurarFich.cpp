/*
 * Lets the user pick variables to check and a check mode, then hands both to the engine object
 * depuracion_. The controls and the engine hold separate copies of the settings: Tomar copies the
 * screen into the engine and Mostrar copies the engine back to the screen. Loading, saving and
 * accepting start with Tomar, so the engine works on what is visible, and loading ends with
 * Mostrar. The arrow buttons move rows through elector_ alone, so depuracion_ learns of a move at
 * the next Tomar.
 */
#include "transform/ui/FRDepurarFich.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "transform/ui/FRInfoDep.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaDepurarFich = 18;

}  // namespace

// The elector works on the two lists, so both have to be created before it. Montar has to run
// before Mostrar, which looks up a radio button by its id, and before RestaurarGeometria, because
// its resize would override a geometry set earlier.
TformDepurarFich::TformDepurarFich(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorDepurarFich(), QStringLiteral("TformDepurarFich"), kAyudaDepurarFich,
                             {}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      radioControl_(new QButtonGroup(this)),
      elector_(this, *listboxVar_, *listboxCol_, FormaElector::Copiar, Qt::RightButton) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    Montar();
    LlenarListaVariablesMarco(*listboxVar_, {});
    Mostrar();
    RestaurarGeometria(this, QStringLiteral("TformDepurarFich"));
    TraducirFormulario(this);
}

void TformDepurarFich::Montar() {
    QPushButton* elegir = controles::Boton("btnVarCol", ">", this);
    QPushButton* quitar = controles::Boton("btnColVar", "<", this);
    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuaTab", this, true);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(elegir, quitar));
    listas->addWidget(EnmarcarControl("grpDepurar", "Variables a depurar", listboxCol_, this), 1);
    QGroupBox* modos = controles::Grupo("RadioControl", "Tipo de depuración", this);
    auto* capaModos = new QVBoxLayout(modos);
    for (std::size_t i = 0; i < ModosDepuracion().size(); ++i) {
        auto* boton = new QRadioButton(QString::fromStdString(ModosDepuracion()[i]), modos);
        boton->setObjectName(QStringLiteral("RadioControl%1").arg(i));
        // The button id is the position in ModosDepuracion, so Modo serves as an id in both
        // directions: the third mode gets id 2, and checking it makes Tomar store 2.
        radioControl_->addButton(boton, static_cast<int>(i));
        capaModos->addWidget(boton);
    }
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addWidget(modos);
    columna->addLayout(BarraAceptar(this, {propiedades, restablecer, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    connect(guardar, &QPushButton::clicked, this,
            [this] { btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }); });
    connect(abrir, &QPushButton::clicked, this,
            [this] { btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }); });
    connect(propiedades, &QPushButton::clicked, this, [this] {
        // Acts on the row with the focus, not on the selection, and does nothing when no row is
        // current. The row's UserRole data is the variable's index.
        if (QListWidgetItem* foco = listboxVar_->currentItem()) btnEnsProClick({foco->data(Qt::UserRole).toInt()});
    });
    connect(elegir, &QPushButton::clicked, this, &TformDepurarFich::btnVarColClick);
    connect(quitar, &QPushButton::clicked, this, &TformDepurarFich::btnColVarClick);
    connect(restablecer, &QPushButton::clicked, this, &TformDepurarFich::btnRestClick);
    resize(900, 560);
}

void TformDepurarFich::Mostrar() {
    std::vector<int> elegidas;
    // A name with a negative index is left out of the list, and the next Tomar then drops it from
    // the engine as well, since Tomar rebuilds the names from the list.
    for (const std::string& nombre : depuracion_.Variables)
        if (const int i = IndiceVariable(nombre); i >= 0) elegidas.push_back(i);
    controles::LlenarListaVariables(listboxCol_, elegidas);
    radioControl_->button(depuracion_.Modo)->setChecked(true);
}

void TformDepurarFich::Tomar() {
    depuracion_.Variables.clear();
    for (const int i : elector_.Elegidas()) depuracion_.Anadir(VariablePorIndice(i)->Objeto->Nombre());
    // checkedId gives -1 when no button is checked; max turns that into 0, the first mode.
    depuracion_.Modo = std::max(0, radioControl_->checkedId());
}

void TformDepurarFich::btnVarColClick() { elector_.Elegir(); }

void TformDepurarFich::btnColVarClick() { elector_.Devolver(); }

// Touches the two lists only; the mode stays as it is.
void TformDepurarFich::btnRestClick() { elector_.DevolverTodas(); }

bool TformDepurarFich::AbrirInformacion(const std::string& fichero) {
    // Taking the screen first means that a setting the load leaves alone comes back from Mostrar
    // with its visible value, not an older one.
    Tomar();
    const bool leida = depuracion_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TformDepurarFich::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return depuracion_.GuardarInformacion(fichero);
}

void TformDepurarFich::btnAceptarClick() {
    Tomar();
    // Set before Aceptar so that the engine has it when there is a report to show. exec blocks
    // until the window is closed, so informe is used only during the call.
    depuracion_.MostrarInforme = [this](TInformeDepuracion& informe) {
        TFormInfoDep ventana(this, informe);
        ventana.exec();
    };
    depuracion_.Aceptar(AccionesInterfaz());
}
