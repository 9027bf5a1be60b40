/*
 * Collects the settings of a table segmentation and hands them to segmen_, the engine object that
 * checks and runs them. The independents and the dependent live in segmen_ and are redrawn by
 * MostrarListas after each change. The options live in their widgets until Tomar copies them,
 * which opening, saving and accepting do before anything else. There is a single list of
 * independents, and no interaction object is given to the engine.
 */
#include "multivariate/ui/FRSegmenTabla.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "multivariate/ui/ControlesSegmentacion.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/ui/ArrastreListas.h"
#include "variables/ui/BarraInformacion.h"
#include "variables/ui/ControlesDialogo.h"

using segmentacion::Campo;
using segmentacion::Casilla;

namespace {

constexpr int kAyudaSegmentacionTabla = 55;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The lists are created in the initialiser list because orden_ needs listboxVar_, and the class
// declares them in that order. Montar has to run before MostrarAjustes, which writes to widgets
// that Montar and PanelOpciones create.
TformSegmenTabla::TformSegmenTabla(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorSegmenTabla(), QStringLiteral("TformSegmenTabla"),
                             kAyudaSegmentacionTabla, {.bloquear = true, .ocupado = true}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      orden_(std::make_unique<TOrdenSeleccion>(*listboxVar_)) {
    setWindowTitle(Q(Traducir(kTituloSegmentacionTabla)));
    setModal(false);
    Montar();
    MostrarAjustes();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

TformSegmenTabla::~TformSegmenTabla() = default;

// Creates the widgets that MostrarAjustes and Tomar read and write, in two groups of equal
// stretch: the cutting limits and the tree options.
QWidget* TformSegmenTabla::PanelOpciones() {
    auto* panel = new QWidget(this);
    QGroupBox* corte = controles::Grupo("GrupoCorte", "Opciones de corte en el árbol de segmentación", panel);
    casosCheck_ = Casilla("CasosCheck", "Número de casos mínimo en el grupo", corte);
    editCasos_ = Campo("EditCasos", corte);
    sigCheck_ = Casilla("SigCheck", "Significación máxima", corte);
    editSig_ = Campo("EditSig", corte);
    auto* numeros = new QGridLayout(corte);
    numeros->addWidget(casosCheck_, 0, 0);
    numeros->addWidget(editCasos_, 0, 1);
    numeros->addWidget(sigCheck_, 1, 0);
    numeros->addWidget(editSig_, 1, 1);
    QGroupBox* arbol = controles::Grupo("GrupoArbol", "Arbol de segmentación", panel);
    mostrar_ = Casilla("Mostrar", "Mostrar árbol de segmentación", arbol);
    divCheck_ = Casilla("DivCheck", "Dividir árbol en subárboles de ", arbol);
    nodDiv_ = segmentacion::NodosPorPagina(arbol);
    creaVar_ = Casilla("CreaVar", "Crear variable con los segmentos", arbol);
    auto* columnaArbol = new QVBoxLayout(arbol);
    columnaArbol->addWidget(mostrar_);
    columnaArbol->addLayout(segmentacion::Fila({divCheck_, nodDiv_, controles::Etiqueta("nodos", arbol)}));
    columnaArbol->addWidget(creaVar_);
    // Connected to clicked, which setChecked does not emit, so showing stored settings leaves
    // these handlers idle.
    connect(divCheck_, &QCheckBox::clicked, this, &TformSegmenTabla::DivCheckClick);
    connect(mostrar_, &QCheckBox::clicked, this, &TformSegmenTabla::MostrarClick);
    auto* fila = new QHBoxLayout(panel);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(corte, 1);
    fila->addWidget(arbol, 1);
    return panel;
}

void TformSegmenTabla::Montar() {
    // Pairs a ">" button with a "<" button under the given names and ties each to its own handler,
    // so both arrow columns are built alike.
    const auto flechas = [this](const char* derecha, const char* izquierda, void (TformSegmenTabla::*a)(),
                                void (TformSegmenTabla::*b)()) {
        QPushButton* d = controles::Boton(derecha, ">", this);
        QPushButton* i = controles::Boton(izquierda, "<", this);
        connect(d, &QPushButton::clicked, this, a);
        connect(i, &QPushButton::clicked, this, b);
        return ColumnaFlechas(d, i);
    };
    auto* listas = new QGridLayout;
    // The available variables span both rows, so they stand beside the independents above and the
    // dependent below, with an arrow column for each.
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 0, 0, 2, 1);
    listas->addLayout(flechas("btnVarCol", "btnColVar", &TformSegmenTabla::btnVarColClick,
                              &TformSegmenTabla::btnColVarClick),
                      0, 1);
    listas->addWidget(EnmarcarControl("grpIndependientes", "Variables independientes", listboxCol_, this), 0, 2);
    listas->addLayout(flechas("BotonColDep", "BotonDepCol", &TformSegmenTabla::BotonColDepClick,
                              &TformSegmenTabla::BotonDepColClick),
                      1, 1);
    auto* dependiente = new QVBoxLayout;
    dependiente->addWidget(controles::Etiqueta("Variable dependiente", this));
    varDep_ = Campo("VarDep", this, true);
    dependiente->addWidget(varDep_);
    dependiente->addStretch(1);
    listas->addLayout(dependiente, 1, 2);
    listas->setColumnStretch(0, 1);
    listas->setColumnStretch(2, 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addWidget(PanelOpciones());
    columna->addLayout(BarraInformacion(this, listboxVar_, "btnGuaTab"));
    // The available list is filled once, here; later redraws cover only the independents and the
    // dependent.
    controles::LlenarListaVariables(listboxVar_, segmentacion::VariablesDeTipos({1, 2, 3, 4, 5, 6, 7, 8}));
    // The button is used without a null test, so this line must come after the code that creates
    // it. An empty list leaves it disabled.
    findChild<QPushButton*>(QStringLiteral("btnEnsPro"))->setEnabled(listboxVar_->count() > 0);
    // With only two lists, asking that origin and destination differ leaves exactly the two moves
    // the upper arrows make, so a drop reuses their handlers and acts on the selection.
    new ArrastreListas(
        this, {listboxVar_, listboxCol_}, [](const QListWidget* origen, const QListWidget* destino) { return origen != destino; },
        [this](QListWidget* origen, QListWidget*) {
            if (origen == listboxVar_) btnVarColClick();
            else btnColVarClick();
        },
        Qt::LeftButton);
    resize(760, 560);
}

// Index 0 is a valid dependent, and only negative values mean none. A null variable from the study
// also leaves the field blank.
void TformSegmenTabla::MostrarListas() {
    controles::LlenarListaVariables(listboxCol_, segmen_.Independientes);
    const TVariable* d = segmen_.Dependiente >= 0 ? EstudioActual().Variable(segmen_.Dependiente) : nullptr;
    varDep_->setText(d ? Q(d->Nombre()) : QString());
}

void TformSegmenTabla::MostrarAjustes() {
    MostrarListas();
    casosCheck_->setChecked(segmen_.CasosCheck);
    editCasos_->setText(Q(segmen_.EditCasos));
    sigCheck_->setChecked(segmen_.SigCheck);
    editSig_->setText(Q(segmen_.EditSig));
    mostrar_->setChecked(segmen_.Mostrar);
    divCheck_->setChecked(segmen_.DivCheck);
    nodDiv_->setValue(segmen_.NodDiv);
    // Set by hand because loading the check from code does not go through DivCheckClick.
    nodDiv_->setEnabled(segmen_.DivCheck);
    creaVar_->setChecked(segmen_.CreaVar);
}

// Copies the options only, since the lists and the dependent are already in segmen_. A new option
// needs a line here and one in MostrarAjustes, or it will be lost or not shown.
void TformSegmenTabla::Tomar() {
    segmen_.CasosCheck = casosCheck_->isChecked();
    segmen_.EditCasos = editCasos_->text().toStdString();
    segmen_.SigCheck = sigCheck_->isChecked();
    segmen_.EditSig = editSig_->text().toStdString();
    segmen_.Mostrar = mostrar_->isChecked();
    segmen_.DivCheck = divCheck_->isChecked();
    segmen_.NodDiv = nodDiv_->value();
    segmen_.CreaVar = creaVar_->isChecked();
}

// Keeps the order of picking: choosing 8, then 2, then 5 adds them as 8, 2, 5, whatever their
// places in the list.
void TformSegmenTabla::btnVarColClick() {
    for (int v : orden_->Tomar()) segmen_.AnadirIndependiente(v);
    MostrarListas();
}

// All removals are done on segmen_ first, and the list is redrawn once at the end.
void TformSegmenTabla::btnColVarClick() {
    for (int v : controles::IndicesSeleccionados(listboxCol_)) segmen_.QuitarIndependiente(v);
    MostrarListas();
}

// The choice is made from the picked variables together with the current independents. A negative
// result leaves the dependent as it was, so a click without a usable choice does not clear it.
void TformSegmenTabla::BotonColDepClick() {
    const int v = segmentacion::ElegirDependiente(*listboxVar_, orden_->Indices(), segmen_.Independientes);
    if (v >= 0) segmen_.Dependiente = v;
    MostrarListas();
}

// -1 is the value that MostrarListas shows as an empty field.
void TformSegmenTabla::BotonDepColClick() {
    segmen_.Dependiente = -1;
    MostrarListas();
}

// Redraws the lists and the dependent but not the options, which stay as they are on screen.
void TformSegmenTabla::btnRestClick() {
    segmen_.Restablecer();
    MostrarListas();
}

void TformSegmenTabla::DivCheckClick() { segmentacion::DividirPulsado(mostrar_, divCheck_, nodDiv_); }

void TformSegmenTabla::MostrarClick() { segmentacion::MostrarPulsado(mostrar_, divCheck_, nodDiv_); }

// Tomar comes first so that a read that sets only part of the settings, or none, does not bring
// back option values older than those on screen. The outcome is returned after the redraw, which
// happens in either case.
bool TformSegmenTabla::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = segmen_.AbrirInformacion(fichero);
    MostrarAjustes();
    return leida;
}

// The options on screen are taken first, so the file gets what the person sees.
std::string TformSegmenTabla::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return segmen_.GuardarInformacion(fichero);
}

// Accepting runs on the values in segmen_, so the widgets must be copied before the call.
void TformSegmenTabla::btnAceptarClick() {
    Tomar();
    segmen_.Aceptar(AccionesInterfaz());
}
