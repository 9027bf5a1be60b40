/*
 * Builds two dialogs that replace values in chosen variables, on a shared base that runs the two
 * variable lists, the condition field and the settings files. The engine object holds the state
 * and the controls are a view of it: Tomar copies the fields into the engine, Mostrar writes the
 * engine back over the controls. Handlers that move variables therefore run Tomar, change the
 * engine, then run Mostrar. Both methods are virtual, and each derived dialog calls the base
 * version before handling its own fields. The engine is a member of the derived dialog, so the
 * first Mostrar is left to the derived constructor.
 */
#include "transform/ui/FRReemEsp.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "formula/ui/FRCalLog.h"
#include "model/ui/ImageListBox.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaReemEsp = 9;
constexpr int kAyudaReemFiltro = 29;

// The object name is more than a label: TformReemEsp::Campo finds the field again by it.
QLineEdit* Campo(const char* nombre, QWidget* padre) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromUtf8(nombre));
    return e;
}

std::string Texto(const QLineEdit* e) { return e->text().toStdString(); }

}  // namespace

// motor is bound here while still unbuilt, because a base class is constructed before the derived
// dialog's members. This constructor must not read or write it, so it fills the list straight from
// the candidates instead of calling Mostrar.
TDialogoVariablesReemplazo::TDialogoVariablesReemplazo(QWidget* owner, const TDescriptorDialogo& descriptor,
                                                 TVariablesReemplazo& motor, const QString& nombre, int ayuda,
                                                 Opciones opciones, std::vector<int> candidatas,
                                                 const char* rotuloCondicion)
    : TDialogoTransformacion(owner, descriptor, nombre, ayuda, opciones),
      motor_(motor),
      candidatas_(std::move(candidatas)),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxVarUnir_(ListaVariablesMarco("listboxVarUnir", this, true)),
      editFiltro_(Campo("editFiltro", this)),
      campos_(new QVBoxLayout) {
    QPushButton* der = controles::Boton("btnDer", ">", this);
    QPushButton* izq = controles::Boton("btnIzq", "<", this);
    QPushButton* calc = BotonDialogo("Definir selección", "btnCalc", this);
    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuardar", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    QVBoxLayout* flechas = ColumnaFlechas(der, izq);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(flechas);
    listas->addWidget(EnmarcarControl("grpReemplazar", "Variables a reemplazar", listboxVarUnir_, this), 1);
    auto* condicion = new QHBoxLayout;
    condicion->addWidget(editFiltro_, 1);
    condicion->addWidget(calc);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    // Added while still empty; the derived constructors fill it later through Campos() and it
    // keeps this place in the column.
    columna->addLayout(campos_);
    columna->addWidget(controles::Etiqueta(rotuloCondicion, this));
    columna->addLayout(condicion);
    columna->addLayout(BarraAceptar(this, {propiedades, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    connect(der, &QPushButton::clicked, this, &TDialogoVariablesReemplazo::btnDerClick);
    connect(izq, &QPushButton::clicked, this, &TDialogoVariablesReemplazo::btnIzqClick);
    connect(calc, &QPushButton::clicked, this, &TDialogoVariablesReemplazo::btnCalcClick);
    connect(guardar, &QPushButton::clicked, this,
            [this] { btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }); });
    connect(abrir, &QPushButton::clicked, this,
            [this] { btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }); });
    connect(propiedades, &QPushButton::clicked, this,
            [this] { btnEnsProClick(controles::IndicesSeleccionados(listboxVar_)); });
    // Must be the member: the parameter candidatas was moved from in the initializer list.
    controles::LlenarListaVariables(listboxVar_, candidatas_);
    resize(640, 520);
}

// Rebuilds both lists from the candidates and the engine's chosen names, so moving a variable
// needs a change in motor_.Variables and nothing else. The condition field is overwritten as well:
// text typed since the last Tomar is lost.
void TDialogoVariablesReemplazo::Mostrar() {
    LlenarListasElegidas(*listboxVar_, *listboxVarUnir_, candidatas_, motor_.Variables);
    editFiltro_->setText(QString::fromStdString(motor_.Condicion));
}

void TDialogoVariablesReemplazo::Tomar() { motor_.Condicion = Texto(editFiltro_); }

// Clears the choice and shows the texts the engine holds at that moment. The Mostrar called is the
// derived dialog's, which rewrites its fields too, so callers run Tomar first to keep what was
// typed.
void TDialogoVariablesReemplazo::RestablecerListas() {
    motor_.Variables.clear();
    Mostrar();
    listboxVar_->setFocus();
}

void TDialogoVariablesReemplazo::btnDerClick() {
    // Without this, the Mostrar below would put the engine's older texts over what the user has
    // typed.
    Tomar();
    for (const std::string& nombre : controles::TextosSeleccionados(listboxVar_)) motor_.Anadir(nombre);
    Mostrar();
}

void TDialogoVariablesReemplazo::btnIzqClick() {
    Tomar();
    // Removes entries by name, not by position: with Variables = {A, B, C} and B and C selected,
    // {A} is left. A name that is not in the vector is passed over.
    for (const std::string& nombre : controles::TextosSeleccionados(listboxVarUnir_))
        std::erase(motor_.Variables, nombre);
    Mostrar();
}

// The calculator works on a copy of the field's text, and the field changes only when Editar
// returns true. The engine gets the new condition at the next Tomar.
void TDialogoVariablesReemplazo::btnCalcClick() {
    std::string condicion = Texto(editFiltro_);
    if (TformCalLog::Editar(this, condicion)) editFiltro_->setText(QString::fromStdString(condicion));
}

bool TDialogoVariablesReemplazo::AbrirInformacion(const std::string& fichero) {
    // Any value the read leaves alone in the engine is then shown as typed, not as it stood before
    // the last edits. Mostrar runs whether or not the read succeeds.
    Tomar();
    const bool leida = motor_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TDialogoVariablesReemplazo::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return motor_.GuardarInformacion(fichero);
}

void TDialogoVariablesReemplazo::btnAceptarClick() {
    // The engine works from its own copy of the texts, so the fields must be stored before it
    // runs.
    Tomar();
    motor_.Aceptar(AccionesInterfaz());
}

// ---- "Sustituir"

namespace {

// Ties a field's object name and label to the engine string it edits, through a pointer to member.
// One row of kCampos serves the constructor, Mostrar and Tomar: text typed in "EditCero" reaches
// motor_.Cero because that row names both. A new text of this kind needs just a new row.
struct CampoSustitucion {
    const char* nombre;
    const char* rotulo;
    std::string TReemEsp::*texto;
};
const CampoSustitucion kCampos[] = {
    {"EditGuion", "[ - ] Guión", &TReemEsp::Guion},
    {"EditNs", "[ + ] NS ", &TReemEsp::Ns},
    {"EditNsNc", "[ & ] NC ", &TReemEsp::NsNc},
    {"EditEspacio", "[   ] Espacio en blanco", &TReemEsp::Espacio},
    {"EditCero", "[ 0 ] Cero", &TReemEsp::Cero},
};

}  // namespace

// The base receives motor_ before it is constructed, which is valid because it just keeps the
// reference. Mostrar comes after all the fields are built, since it looks each one up by name, and
// the translation runs last, over the finished form.
TformReemEsp::TformReemEsp(QWidget* owner)
    : TDialogoVariablesReemplazo(owner, DescriptorReemEsp(), motor_, QStringLiteral("TformReemEsp"), kAyudaReemEsp, {}, CandidatasReemEsp(),
                              "Condición que debe cumplirse para sustituir ") {
    QGroupBox* grupo = controles::Grupo("grpSustituir", "Sustituir Valores Especiales", this);
    auto* formulario = new QFormLayout(grupo);
    // The leading :: selects the file's function that creates a field; a plain Campo would mean
    // the member that looks up an existing one.
    for (const CampoSustitucion& c : kCampos)
        formulario->addRow(controles::Etiqueta(c.rotulo, grupo), ::Campo(c.nombre, grupo));
    auto* valor = new QHBoxLayout;
    valor->addWidget(::Campo("EditValor", grupo));
    valor->addWidget(controles::Etiqueta("por", grupo));
    valor->addWidget(::Campo("EditNuevo", grupo));
    formulario->addRow(valor);
    Campos()->addWidget(grupo);
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this);
    QPushButton* selDat = BotonDialogo("Seleccionar datos", "btnSelDat", this);
    auto* botones = new QHBoxLayout;
    botones->addWidget(restablecer);
    botones->addWidget(selDat);
    botones->addStretch();
    Campos()->addLayout(botones);
    connect(restablecer, &QPushButton::clicked, this, &TformReemEsp::btnRestClick);
    connect(selDat, &QPushButton::clicked, this, &TformReemEsp::btnSelDatClick);
    Mostrar();
    RestaurarGeometria(this, QStringLiteral("TformReemEsp"));
    TraducirFormulario(this);
}

// Gives null for a name no field has. Mostrar and Tomar use the result unchecked, so the names in
// kCampos, "EditValor" and "EditNuevo" must match those given in the constructor.
QLineEdit* TformReemEsp::Campo(const char* nombre) const { return findChild<QLineEdit*>(QString::fromUtf8(nombre)); }

void TformReemEsp::Mostrar() {
    TDialogoVariablesReemplazo::Mostrar();
    for (const CampoSustitucion& c : kCampos) Campo(c.nombre)->setText(QString::fromStdString(motor_.*c.texto));
    Campo("EditValor")->setText(QString::fromStdString(motor_.Valor));
    Campo("EditNuevo")->setText(QString::fromStdString(motor_.Nuevo));
}

void TformReemEsp::Tomar() {
    TDialogoVariablesReemplazo::Tomar();
    for (const CampoSustitucion& c : kCampos) motor_.*c.texto = Texto(Campo(c.nombre));
    motor_.Valor = Texto(Campo("EditValor"));
    motor_.Nuevo = Texto(Campo("EditNuevo"));
}

// Tomar brings the engine up to date before Restablecer acts on it; RestablecerListas then empties
// the choice and shows the result in all the controls.
void TformReemEsp::btnRestClick() {
    Tomar();
    motor_.Restablecer();
    RestablecerListas();
}

void TformReemEsp::btnSelDatClick() {
    // Qualified because this method hides the base one of the same name, which does the work; what
    // is added here is the message, joined from two separately translated parts.
    TDialogoTransformacion::btnSelDatClick(Traducir("No se pueden sustituir datos ya que") + " " +
                                           Traducir("No hay registros de datos activos"));
}

// ---- "Filtrar"

TformReemFiltro::TformReemFiltro(QWidget* owner)
    : TDialogoVariablesReemplazo(owner, DescriptorReemFiltro(), motor_, QStringLiteral("TformReemFiltro"), kAyudaReemFiltro,
                              {.ocupado = true}, CandidatasReemFiltro(), "Condición que debe cumplirse para filtrar "),
      editGuion_(::Campo("EditGuion", this)) {
    auto* fila = new QHBoxLayout;
    fila->addWidget(controles::Etiqueta("Valor por el que reemplazar", this));
    fila->addWidget(editGuion_, 1);
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this);
    fila->addWidget(restablecer);
    Campos()->addLayout(fila);
    connect(restablecer, &QPushButton::clicked, this, &TformReemFiltro::btnRestClick);
    // Called here rather than in the base constructor: motor_ and editGuion_ now exist, and the
    // virtual call reaches this class's version.
    Mostrar();
    RestaurarGeometria(this, QStringLiteral("TformReemFiltro"));
    TraducirFormulario(this);
}

void TformReemFiltro::Mostrar() {
    TDialogoVariablesReemplazo::Mostrar();
    editGuion_->setText(QString::fromStdString(motor_.Reemplazo));
}

void TformReemFiltro::Tomar() {
    TDialogoVariablesReemplazo::Tomar();
    motor_.Reemplazo = Texto(editGuion_);
}

// The engine itself is not reset: Tomar stores the replacement text and the condition, so both
// survive and the variable lists alone go back to their initial state.
void TformReemFiltro::btnRestClick() {
    Tomar();
    RestablecerListas();
}
