/*
 * Builds the common part of a dialog that moves variables from a list of candidates to a list of
 * chosen ones, and that saves and reopens its settings. The constructor only creates the lists and
 * the elector that works on both; a derived dialog then calls Montar with its own options to lay
 * out and connect everything. The chosen list holds variable indices, while callers exchange
 * names, so two methods convert between them. Settings files pass through Motor(), with Tomar
 * before it and Mostrar after a load.
 */
#include "restructure/ui/DialogoDivision.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

// The elector receives references to both lists, so they must exist before it. Members are
// initialized in the order the class declares them, whatever the order written here.
TDialogoDivision::TDialogoDivision(QWidget* owner, const TDescriptorDialogo& descriptor, const QString& nombre,
                                   int ayuda, const char* tituloElegidas)
    : TDialogoTransformacion(owner, descriptor, nombre, ayuda, {}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      tituloElegidas_(tituloElegidas),
      elector_(this, *listboxVar_, *listboxCol_, FormaElector::Copiar) {}

// Call it once, before the dialog is shown: a widget accepts only one top-level layout. The
// options layout must have no parent yet, since the column takes ownership of it.
void TDialogoDivision::Montar(QLayout* opciones, const std::vector<int>& candidatas) {
    QPushButton* elegir = controles::Boton("btnVarCol", ">", this);
    QPushButton* quitar = controles::Boton("btnColVar", "<", this);
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuardar", this, true);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(elegir, quitar));
    listas->addWidget(EnmarcarControl("grpElegidas", tituloElegidas_, listboxCol_, this), 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(opciones);
    columna->addLayout(BarraAceptar(this, {restablecer, propiedades, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    connect(guardar, &QPushButton::clicked, this,
            [this] { btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }); });
    connect(abrir, &QPushButton::clicked, this,
            [this] { btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }); });
    connect(propiedades, &QPushButton::clicked, this, [this] {
        // With no current row, as in an empty list, currentItem() is null and the click does
        // nothing.
        if (QListWidgetItem* foco = listboxVar_->currentItem()) btnEnsProClick({foco->data(Qt::UserRole).toInt()});
    });
    connect(elegir, &QPushButton::clicked, this, &TDialogoDivision::btnVarColClick);
    connect(quitar, &QPushButton::clicked, this, &TDialogoDivision::btnColVarClick);
    connect(restablecer, &QPushButton::clicked, this, [this] { btnRestClick(); });
    controles::LlenarListaVariables(listboxVar_, candidatas);
    // Changing a window flag hides a widget that is already visible, another reason to do this
    // before showing it.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(720, 500);
}

void TDialogoDivision::btnVarColClick() { elector_.Elegir(); }

void TDialogoDivision::btnColVarClick() { elector_.Devolver(); }

void TDialogoDivision::MostrarElegidas(const std::vector<std::string>& nombres) {
    std::vector<int> elegidas;
    // Names not found in the study are dropped and the order of the rest is kept: indices 4, -1
    // and 0 leave 4 and 0, as zero is a valid index.
    for (const std::string& nombre : nombres)
        if (const int i = IndiceVariable(nombre); i >= 0) elegidas.push_back(i);
    controles::LlenarListaVariables(listboxCol_, elegidas);
}

std::vector<std::string> TDialogoDivision::Elegidas() const {
    std::vector<std::string> nombres;
    // Each index must still belong to a variable of the current study, because the result is
    // dereferenced directly.
    for (const int i : elector_.Elegidas()) nombres.push_back(VariablePorIndice(i)->Objeto->Nombre());
    return nombres;
}

bool TDialogoDivision::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = Motor().AbrirInformacion(fichero);
    // Runs even when the load fails, so the controls are refreshed in both cases and the caller
    // learns the outcome from the returned value.
    Mostrar();
    return leida;
}

std::string TDialogoDivision::GuardarInformacion(const std::string& fichero) {
    // Has to precede the save, so that the engine writes the dialog's present state.
    Tomar();
    return Motor().GuardarInformacion(fichero);
}
