/*
 * Lets the user choose variables, a number of positions and a direction for a shift, and passes
 * them to the engine object desplazar_. Tomar reads the controls into the engine and Mostrar
 * writes the engine to the controls. Saving, loading and accepting begin with Tomar; loading also
 * ends with Mostrar, so that the new settings appear. The arrow and reset buttons change the
 * controls alone, and the engine catches up at the next Tomar.
 */
#include "transform/ui/FRDesplazar.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaDesplazar = 16;

}  // namespace

// The elector keeps working with the two lists, which therefore come before it. Montar sets the
// spin box range before Mostrar gives it a value, because a QSpinBox clamps to the range in force
// at that moment.
TformDesplazar::TformDesplazar(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorDesplazar(), QStringLiteral("TformDesplazar"), kAyudaDesplazar, {}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxDes_(ListaVariablesMarco("listboxDes", this, true)),
      editDes_(new QSpinBox(this)),
      radioAde_(new QRadioButton(QStringLiteral("A&delante"), this)),
      radioAtr_(new QRadioButton(QStringLiteral("A&tras"), this)),
      elector_(this, *listboxVar_, *listboxDes_) {
    Montar();
    Mostrar();
    RestaurarGeometria(this, QStringLiteral("TformDesplazar"));
    TraducirFormulario(this);
}

void TformDesplazar::Montar() {
    editDes_->setObjectName(QStringLiteral("editDes"));
    // The shift is at least 1 and has no sign; the direction is carried by the two radio buttons.
    editDes_->setRange(1, kMaxDesplazamiento);
    radioAde_->setObjectName(QStringLiteral("radioAde"));
    radioAtr_->setObjectName(QStringLiteral("radioAtr"));
    QPushButton* derecha = controles::Boton("btnDer", ">", this);
    QPushButton* izquierda = controles::Boton("btnIzq", "<", this);
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuardar", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    QVBoxLayout* flechas = ColumnaFlechas(derecha, izquierda);
    QGroupBox* desplazar = controles::Grupo("grpDesplazar", "Desplazar", this);
    (new QVBoxLayout(desplazar))->addWidget(listboxDes_);
    auto* listas = new QHBoxLayout;
    listas->addWidget(listboxVar_, 1);
    listas->addLayout(flechas);
    listas->addWidget(desplazar, 1);
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(controles::Etiqueta("Desplazamientos:", this));
    opciones->addWidget(editDes_);
    opciones->addWidget(radioAde_);
    opciones->addWidget(radioAtr_);
    opciones->addStretch();
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(opciones);
    columna->addLayout(BarraAceptar(this, {restablecer, propiedades, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    connect(guardar, &QPushButton::clicked, this, [this] {
        btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); });
    });
    connect(abrir, &QPushButton::clicked, this, [this] {
        btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); });
    });
    connect(propiedades, &QPushButton::clicked, this, [this] {
        // Collects the selected rows from top to bottom, whatever the order they were clicked in;
        // with nothing selected the vector passed on is empty.
        std::vector<int> variables;
        for (int i = 0; i < listboxVar_->count(); ++i)
            if (listboxVar_->item(i)->isSelected()) variables.push_back(listboxVar_->item(i)->data(Qt::UserRole).toInt());
        btnEnsProClick(variables);
    });
    connect(derecha, &QPushButton::clicked, this, &TformDesplazar::btnDerClick);
    connect(izquierda, &QPushButton::clicked, this, &TformDesplazar::btnIzqClick);
    connect(restablecer, &QPushButton::clicked, this, &TformDesplazar::btnRestClick);
    resize(640, 440);
}

void TformDesplazar::Mostrar() {
    LlenarListasElegidas(*listboxVar_, *listboxDes_, CandidatasDesplazar(), desplazar_.Variables);
    // The spin box clamps, so an engine value of 0 would show as 1 and the next Tomar would store
    // that 1.
    editDes_->setValue(desplazar_.Desplazamiento);
    (desplazar_.Atras ? radioAtr_ : radioAde_)->setChecked(true);
}

// Rebuilds the names from nothing in the order the elector gives them, so names left from an
// earlier call cannot remain or repeat.
void TformDesplazar::Tomar() {
    desplazar_.Variables.clear();
    for (const int i : elector_.Elegidas()) desplazar_.Variables.push_back(VariablePorIndice(i)->Objeto->Nombre());
    desplazar_.Desplazamiento = editDes_->value();
    // One button is enough to know the direction: radio buttons with the same parent exclude each
    // other, so backward unchecked means forward.
    desplazar_.Atras = radioAtr_->isChecked();
}

// The move is all or nothing. With the limit of 100, 98 chosen and 3 selected make 101, so a
// message is shown and no row moves; 98 and 2 make 100 and go through.
void TformDesplazar::btnDerClick() {
    const int seleccionadas = static_cast<int>(listboxVar_->selectedItems().size());
    if (seleccionadas + listboxDes_->count() > kMaxVariablesDesplazar) {
        MostrarMensaje(MensajeMaximoDesplazar(), Traducir(kTituloDesplazar));
        return;
    }
    elector_.Elegir();
}

void TformDesplazar::btnIzqClick() { elector_.Devolver(); }

// Returns the form to a shift of 1, forward, with nothing chosen. desplazar_ keeps its former
// values until Tomar runs.
void TformDesplazar::btnRestClick() {
    elector_.DevolverTodas();
    editDes_->setValue(1);
    radioAde_->setChecked(true);
}

// The screen is redrawn whether or not the read succeeds, so it shows what the engine holds after
// the attempt; the caller gets the result.
bool TformDesplazar::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = desplazar_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TformDesplazar::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return desplazar_.GuardarInformacion(fichero);
}

void TformDesplazar::btnAceptarClick() {
    Tomar();
    // The focus goes to the list of variables only when the accept fails and nothing was chosen.
    // After any other failure it is left where it is.
    if (!desplazar_.Aceptar(AccionesInterfaz()) && desplazar_.Variables.empty()) listboxVar_->setFocus();
}
