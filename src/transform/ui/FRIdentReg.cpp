/*
 * Collects the variables to identify, a name template, a start value, a replace choice and one of
 * three numbering forms, and hands them to the engine through identificacion_. Tomar moves the
 * editable widgets into that object and Mostrar moves it back to them; the handlers that change
 * the variables work between the two so that typed text isn't lost. The chosen variables live only
 * in identificacion_, and their list box is rebuilt from it. The numbering form decides whether
 * the start value can be edited.
 */
#include "transform/ui/FRIdentReg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaIdentReg = 32;

// The position of each caption is its button id and also the value cast to FormaIdentificar, so
// the order must follow that enumeration.
constexpr const char* kFormas[] = {"Identificar consecutivamente", "Identificar inicializando grupos",
                                   "Identificar con código inizializando grupos"};

}  // namespace

// ordenSeleccion_ follows the selection of listboxVar_, which must therefore stay declared before
// it. Montar comes before Mostrar because Mostrar checks one of the radio buttons that Montar
// creates.
TFormIdentReg::TFormIdentReg(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorIdentReg(), QStringLiteral("TFormIdentReg"), kAyudaIdentReg, {}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      editNomVar_(new QLineEdit(this)),
      labelEdit1_(new QLineEdit(this)),
      checksus_(new QCheckBox(QStringLiteral("Sustituir la Variable existente"), this)),
      panelcod_(new QButtonGroup(this)),
      ordenSeleccion_(*listboxVar_) {
    Montar();
    LlenarListaVariablesMarco(*listboxVar_, {});
    Mostrar();
    RestaurarGeometria(this, QStringLiteral("TFormIdentReg"));
    TraducirFormulario(this);
}

void TFormIdentReg::Montar() {
    editNomVar_->setObjectName(QStringLiteral("EditnomVar"));
    labelEdit1_->setObjectName(QStringLiteral("LabelEdit1"));
    checksus_->setObjectName(QStringLiteral("Checksus"));
    QPushButton* elegir = controles::Boton("btnSelVarCal", ">", this);
    QPushButton* quitar = controles::Boton("btnDesVarCal", "<", this);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuaTab", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    QVBoxLayout* flechas = ColumnaFlechas(elegir, quitar);
    QGroupBox* calcular = controles::Grupo("grpCalcular", "Variable para calcular", this);
    (new QVBoxLayout(calcular))->addWidget(listboxCol_);
    auto* listas = new QHBoxLayout;
    listas->addWidget(listboxVar_, 1);
    listas->addLayout(flechas);
    listas->addWidget(calcular, 1);
    QGroupBox* panel = controles::Grupo("Panelcod", "Trasformación de códigos", this);
    auto* capaPanel = new QVBoxLayout(panel);
    for (int i = 0; i < 3; ++i) {
        auto* boton = new QRadioButton(QString::fromUtf8(kFormas[i]), panel);
        boton->setObjectName(QStringLiteral("Panelcod%1").arg(i));
        // The id is given explicitly because Mostrar finds the button by it and Tomar reads it
        // back: the third button is id 2, form 2.
        panelcod_->addButton(boton, i);
        capaPanel->addWidget(boton);
    }
    auto* campos = new QFormLayout;
    campos->addRow(controles::Etiqueta("Nombre variable destino: ", this), editNomVar_);
    campos->addRow(QString(), controles::Etiqueta("No modificarla implica mismo nombre prececido de $", this));
    campos->addRow(controles::Etiqueta("Codigos multiples a partir de ", this), labelEdit1_);
    campos->addRow(QString(), checksus_);
    auto* abajo = new QHBoxLayout;
    abajo->addLayout(campos, 1);
    abajo->addWidget(panel);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(abajo);
    columna->addLayout(BarraAceptar(this, {abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); });
    // No help handler is connected in this dialog, so the button is hidden. It is looked up by
    // name and has to come after BarraAceptar, which puts it in the dialog.
    findChild<QPushButton*>(QStringLiteral("btnAyuda"))->hide();
    // Shared by saving and opening so that both ask for the file in the same way. The lambdas copy
    // it because they run after Montar has returned.
    const PeticionInformacion peticion{.hastaPrimerPunto = true};
    connect(guardar, &QPushButton::clicked, this, [this, peticion] {
        btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }, peticion);
    });
    connect(abrir, &QPushButton::clicked, this, [this, peticion] {
        btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }, peticion);
    });
    connect(elegir, &QPushButton::clicked, this, &TFormIdentReg::btnSelVarCalClick);
    connect(quitar, &QPushButton::clicked, this, &TFormIdentReg::btnDesVarCalClick);
    // idClicked answers to the user's clicks and not to setChecked, which is why Mostrar calls
    // PanelcodClick itself.
    connect(panelcod_, &QButtonGroup::idClicked, this, [this](int) { PanelcodClick(); });
}

// Writes every field from identificacion_ and drops any edit not yet taken. Names with a negative
// index are left out of the list, though they remain in identificacion_.Variables.
void TFormIdentReg::Mostrar() {
    std::vector<int> elegidas;
    for (const std::string& nombre : identificacion_.Variables)
        if (const int i = IndiceVariable(nombre); i >= 0) elegidas.push_back(i);
    controles::LlenarListaVariables(listboxCol_, elegidas);
    editNomVar_->setText(QString::fromStdString(identificacion_.Plantilla));
    labelEdit1_->setText(QString::fromStdString(identificacion_.Inicio));
    checksus_->setChecked(identificacion_.Sustituir);
    panelcod_->button(static_cast<int>(identificacion_.Forma))->setChecked(true);
    PanelcodClick();
}

void TFormIdentReg::Tomar() {
    identificacion_.Plantilla = editNomVar_->text().trimmed().toStdString();
    identificacion_.Inicio = labelEdit1_->text().trimmed().toStdString();
    identificacion_.Sustituir = checksus_->isChecked();
    // checkedId() is -1 when no button is checked; max turns that into 0, the consecutive form, so
    // -1 is never cast to the enumeration.
    identificacion_.Forma = static_cast<FormaIdentificar>(std::max(0, panelcod_->checkedId()));
}

// The start value can be edited only with forms 1 and 2; id 0, or -1 with nothing checked,
// disables it. Its text is kept, and Tomar reads it even while disabled.
void TFormIdentReg::PanelcodClick() { labelEdit1_->setEnabled(panelcod_->checkedId() > 0); }

void TFormIdentReg::btnSelVarCalClick() {
    Tomar();
    // Follows the order of selection, which becomes the order in which the engine receives the
    // names. Limpiar waits until the loop has finished with it.
    for (const int indice : ordenSeleccion_.Indices())
        identificacion_.Anadir(VariablePorIndice(indice)->Objeto->Nombre());
    ordenSeleccion_.Limpiar();
    Mostrar();
}

void TFormIdentReg::btnDesVarCalClick() {
    Tomar();
    // Matches by name, so the row texts must be the plain variable names.
    for (const std::string& nombre : controles::TextosSeleccionados(listboxCol_))
        std::erase(identificacion_.Variables, nombre);
    Mostrar();
}

// Takes the fields first and shows the settings again whether or not the reading worked, so the
// screen agrees with identificacion_ in both cases.
bool TFormIdentReg::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = identificacion_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TFormIdentReg::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return identificacion_.GuardarInformacion(fichero);
}

void TFormIdentReg::btnAceptarClick() {
    // Picks up what was typed since the last button, which identificacion_ doesn't hold yet.
    Tomar();
    identificacion_.Aceptar(AccionesInterfaz());
}
