/*
 * Lets the user pick an initial and a last variable from the study's RLQ variables and passes them
 * to the ranks engine held in rangos_. The arrow buttons store a name in rangos_ and show it in a
 * one-entry list, while Mostrar works the other way and fills the lists from rangos_. The engine
 * keeps names, so each display looks the index up again in the current study. Saving the library
 * and accepting read rangos_ and not the lists.
 */
#include "centre/ui/FRRLQRang.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "centre/NombresRLQ.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyuda = 1000;

// Changes the ASCII letters a to z only; other bytes, such as those of an accented letter, pass
// unchanged, so "año1" gives "AñO1".
std::string Mayusculas(std::string t) {
    for (char& c : t)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return t;
}

}  // namespace

// orden_ is built on *listboxVar_, so that list must be initialised before it. Montar ends with a
// resize, so the stored geometry has to be restored after it, and the translation runs last, when
// the controls exist.
TformRLQRang::TformRLQRang(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorRangosRLQ(), QStringLiteral("TformRLQRang"), kAyuda, {}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listVarIni_(ListaVariablesMarco("listVarIni", this, false)),
      listVarFin_(ListaVariablesMarco("listVarFin", this, false)),
      orden_(*listboxVar_) {
    Montar();
    Mostrar();
    RestaurarGeometria(this, QStringLiteral("TformRLQRang"));
    TraducirFormulario(this);
}

void TformRLQRang::Montar() {
    QPushButton* ini = controles::Boton("btnVarCol", ">", this);
    QPushButton* iniQuitar = controles::Boton("btnColVar", "<", this);
    QPushButton* fin = controles::Boton("btnVarFin", ">", this);
    QPushButton* finQuitar = controles::Boton("btnFinVar", "<", this);
    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuaTab", this, true);
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    listVarIni_->setMaximumHeight(48);
    listVarFin_->setMaximumHeight(48);
    auto* elegidas = new QVBoxLayout;
    auto* filaIni = new QHBoxLayout;
    filaIni->addLayout(ColumnaFlechas(ini, iniQuitar));
    filaIni->addWidget(EnmarcarControl("panelVarIni", "Variable Inicial", listVarIni_, this), 1);
    auto* filaFin = new QHBoxLayout;
    filaFin->addLayout(ColumnaFlechas(fin, finQuitar));
    filaFin->addWidget(EnmarcarControl("panelVarFin", "Última Variable", listVarFin_, this), 1);
    elegidas->addLayout(filaIni);
    elegidas->addLayout(filaFin);
    elegidas->addStretch();
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("panelVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(elegidas, 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(BarraAceptar(this, {propiedades, abrir, guardar, restablecer}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); });
    // The button is found by its object name, so this has to follow BarraAceptar, which builds the
    // bar.
    if (auto* ayuda = findChild<QPushButton*>(QStringLiteral("btnAyuda"))) ayuda->setVisible(false);
    PeticionInformacion peticion{};
    peticion.filtro = QString::fromUtf8(kFiltroInformacion) + QStringLiteral("|Macros(*.mac)|*.mac");
    // The lambda holds its own copy of peticion, because the local one is gone by the time the
    // button is clicked.
    connect(abrir, &QPushButton::clicked, this,
            [this, peticion] { btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }, peticion); });
    connect(guardar, &QPushButton::clicked, this, &TformRLQRang::btnGuaTabClick);
    connect(propiedades, &QPushButton::clicked, this, [this] {
        // Uses the row with the focus, not the selection; the item's user data carries the
        // variable's index.
        if (QListWidgetItem* foco = listboxVar_->currentItem()) btnEnsProClick({foco->data(Qt::UserRole).toInt()});
    });
    connect(ini, &QPushButton::clicked, this, &TformRLQRang::btnVarColClick);
    connect(iniQuitar, &QPushButton::clicked, this, &TformRLQRang::btnColVarClick);
    connect(fin, &QPushButton::clicked, this, &TformRLQRang::btnVarFinClick);
    connect(finQuitar, &QPushButton::clicked, this, &TformRLQRang::btnFinVarClick);
    connect(restablecer, &QPushButton::clicked, this, &TformRLQRang::btnRestClick);
    resize(640, 440);
}

void TformRLQRang::Mostrar() {
    controles::LlenarListaVariables(listboxVar_, VariablesRLQ());
    const auto Una = [](TImageListBox& lista, const std::string& nombre) {
        // A name that the study does not have gives a negative index and an empty list, but
        // rangos_ still keeps the name.
        const int i = IndiceVariable(nombre);
        controles::LlenarListaVariables(&lista, i >= 0 ? std::vector<int>{i} : std::vector<int>{});
    };
    Una(*listVarIni_, rangos_.VariableInicial);
    Una(*listVarFin_, rangos_.VariableFinal);
}

// With indices 4 and 9 taken in that order, 9 is kept. An empty selection returns early, so the
// earlier choice stays both in the engine and on screen.
void TformRLQRang::Elegir(TImageListBox& lista, std::string& nombre) {
    const std::vector<int> elegidas = orden_.Tomar();
    if (elegidas.empty()) return;
    nombre = Mayusculas(VariablePorIndice(elegidas.back())->Objeto->Nombre());
    controles::LlenarListaVariables(&lista, {elegidas.back()});
}

void TformRLQRang::btnVarColClick() { Elegir(*listVarIni_, rangos_.VariableInicial); }

void TformRLQRang::btnVarFinClick() { Elegir(*listVarFin_, rangos_.VariableFinal); }

void TformRLQRang::btnColVarClick() {
    // The name and the list are cleared together: a name left in rangos_ would come back at the
    // next Mostrar.
    rangos_.VariableInicial.clear();
    listVarIni_->clear();
}

void TformRLQRang::btnFinVarClick() {
    rangos_.VariableFinal.clear();
    listVarFin_->clear();
}

void TformRLQRang::btnGuaTabClick() {
    // Only the initial variable is required here; a missing last variable does not stop the save.
    if (!rangos_.Inicial()) {
        MostrarError(Traducir("Debe elegir la variable inicial"), Traducir(kTituloRangosRLQ));
        return;
    }
    rangos_.GuardarLibreria();
}

void TformRLQRang::btnRestClick() { rangos_.Restablecer(); }

bool TformRLQRang::AbrirInformacion(const std::string& fichero) {
    const bool leida = rangos_.AbrirInformacion(fichero);
    // Runs after a failed read too, so the lists show whatever rangos_ holds by then.
    Mostrar();
    return leida;
}

std::string TformRLQRang::GuardarInformacion(const std::string& fichero) { return rangos_.GuardarInformacion(fichero); }

void TformRLQRang::Aceptar(bool conLibreria) {
    // Set on every call and before the engine runs, so a replay does not inherit the true left by
    // an earlier click on the button.
    rangos_.EscribirLibreria = conLibreria;
    rangos_.Aceptar(AccionesInterfaz());
}
