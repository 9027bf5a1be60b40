/*
 * Drives the segmentation dialog and keeps its widgets in step with segmen_, the engine object
 * that holds the settings. The arrow and drag handlers change the variable lists and the dependent
 * in segmen_ at once, and MostrarListas then redraws them. The condition, numbers and checks stay
 * in their widgets until Tomar copies them, so opening, saving and accepting call Tomar first.
 * During an interactive run the engine calls back through interaccion_, which holds the tree
 * window from Iniciar until Entregar and asks the person about a node in Informar.
 */
#include "multivariate/ui/FRSegmen.h"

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

#include "entry/ui/FRSelDat.h"
#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "multivariate/ui/ControlesSegmentacion.h"
#include "multivariate/ui/FRSegInfo.h"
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
using segmentacion::Fila;

namespace {

constexpr int kAyudaSegmentacion = 55;

// fromStdString reads UTF-8 and toStdString in Tomar writes it, so accented text survives the trip
// to segmen_ and back.
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The window is held in a QPointer, which turns null if the window is destroyed, so the later
// calls test arbol_ before using it.
void TInteraccionVentanasSeg::Iniciar(DatosSegmentacion& datos) { arbol_ = AbrirArbolSegmentacion(datos); }

void TInteraccionVentanasSeg::Actualizar(const DatosSegmentacion&) {
    if (arbol_) arbol_->AjustarPagina();
}

// False means there is no tree window left to take the result. Otherwise the window is completed
// and the reference dropped, so another Entregar before the next Iniciar returns false instead of
// filling the same window twice.
bool TInteraccionVentanasSeg::Entregar(TResultadoArbolSeg& resultado) {
    if (!arbol_) return false;
    arbol_->Completar(resultado);
    arbol_ = nullptr;
    return true;
}

// exec blocks the run until the person answers. The chosen row is read after it, while the window
// still exists, because a double-click may have changed it. The false argument turns view-only
// off, so the window asks its questions.
DecisionSegmento TInteraccionVentanasSeg::Informar(const DatosSegmentacion& datos, const Nodo& nodo) {
    TFormSegInfo ventana(dueno_, false, datos.ajustes.tipo, nodo, datos.totalSeleccionados);
    const int resultado = ventana.exec();
    return {resultado, ventana.FilaElegida()};
}

// orden_ is built from *listboxVar_, and members are initialised in the order the class declares
// them, so the list must stay declared before orden_.
TformSegmen::TformSegmen(QWidget* owner, TipoSegmentacion tipo)
    : TDialogoTransformacion(owner, DescriptorSegmen(tipo), QStringLiteral("TformSegmen"), kAyudaSegmentacion,
                             {.bloquear = true, .ocupado = tipo == TipoSegmentacion::Jhi}),
      segmen_(tipo),
      interaccion_(this),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxCol_(ListaVariablesMarco("listboxCol", this, true)),
      listBoxPar_(ListaVariablesMarco("ListBoxPar", this, true)),
      listBoxCon_(ListaVariablesMarco("ListBoxCon", this, true)),
      orden_(std::make_unique<TOrdenSeleccion>(*listboxVar_)) {
    setWindowTitle(Q(Traducir(kTituloSegmentacion)));
    setModal(tipo == TipoSegmentacion::Aid);
    // Changing a window flag hides a window that is already visible, so this belongs here, before
    // the dialog is shown.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    segmen_.Interaccion = &interaccion_;
    // Montar creates the option widgets and varDep_, which are null until then, so MostrarAjustes
    // can only follow it. The translation comes last, when the whole form exists.
    Montar();
    MostrarAjustes();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

// Defaulted here because deleting through unique_ptr needs the complete TOrdenSeleccion, which the
// header itself only forward-declares.
TformSegmen::~TformSegmen() = default;

// Searches the whole widget tree by object name and gives null when nothing matches, so callers
// must use a name that has already been created.
QWidget* TformSegmen::Boton(const char* nombre) const { return findChild<QWidget*>(QString::fromLatin1(nombre)); }

QWidget* TformSegmen::PanelListas() {
    auto* panel = new QWidget(this);
    // Makes one pair of arrows: the first name and handler belong to the ">" button, the second to
    // "<". The names are what Boton later searches for.
    const auto flechas = [this](const char* derecha, const char* izquierda, void (TformSegmen::*a)(),
                                void (TformSegmen::*b)()) {
        QPushButton* d = controles::Boton(derecha, ">", this);
        QPushButton* i = controles::Boton(izquierda, "<", this);
        connect(d, &QPushButton::clicked, this, a);
        connect(i, &QPushButton::clicked, this, b);
        return ColumnaFlechas(d, i);
    };
    auto* rejilla = new QGridLayout(panel);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, panel), 0, 0, 3, 1);
    rejilla->addLayout(flechas("btnVarCol", "btnColVar", &TformSegmen::btnVarColClick, &TformSegmen::btnColVarClick),
                       0, 1);
    rejilla->addWidget(EnmarcarControl("grpIndependientes", "Variables independientes", listboxCol_, panel), 0, 2);
    rejilla->addLayout(flechas("BotonColPar", "BotonParCol", &TformSegmen::BotonColParClick,
                               &TformSegmen::BotonParColClick),
                       0, 3);
    rejilla->addWidget(EnmarcarControl("grpPar", "Variables con un código/partición", listBoxPar_, panel), 0, 4);
    rejilla->addLayout(flechas("btnVarDepCon", "btnVarDepCon2", &TformSegmen::btnVarDepConClick,
                               &TformSegmen::btnVarDepCon2Click),
                       1, 3);
    rejilla->addWidget(EnmarcarControl("grpCon", "Variables con códigos consecutivos ", listBoxCon_, panel), 1, 4);
    auto* dependiente = new QVBoxLayout;
    dependiente->addWidget(controles::Etiqueta("Variable dependiente", panel));
    varDep_ = Campo("VarDep", panel, true);
    dependiente->addWidget(varDep_);
    rejilla->addLayout(flechas("BotonColDep", "BotonDepCol", &TformSegmen::BotonColDepClick,
                               &TformSegmen::BotonDepColClick),
                       1, 1);
    rejilla->addLayout(dependiente, 1, 2);
    rejilla->setColumnStretch(0, 1);
    rejilla->setColumnStretch(2, 1);
    rejilla->setColumnStretch(4, 1);
    return panel;
}

QWidget* TformSegmen::PanelOpciones() {
    auto* panel = new QWidget(this);
    grupoFiltro_ = controles::Grupo("GrupoFiltro", "Condición de la dicotomía", panel);
    editFiltro_ = Campo("EditFiltro", grupoFiltro_);
    QPushButton* calc = controles::Boton("btnCalc", "...", grupoFiltro_);
    calc->setToolTip(Q(Traducir("Definir selección")));
    connect(calc, &QPushButton::clicked, this, &TformSegmen::btnCalcClick);
    auto* filtro = new QHBoxLayout(grupoFiltro_);
    filtro->addWidget(editFiltro_, 1);
    filtro->addWidget(calc);
    casosCheck_ = Casilla("CasosCheck", "Nº de casos mínimo", panel);
    editCasos_ = Campo("EditCasos", panel);
    sigCheck_ = Casilla("SigCheck", "Significación máxima", panel);
    editSig_ = Campo("EditSig", panel);
    mostrar_ = Casilla("Mostrar", "Mostrar árbol de segmentación", panel);
    divCheck_ = Casilla("DivCheck", "Dividir árbol en subárboles de ", panel);
    nodDiv_ = segmentacion::NodosPorPagina(panel);
    creaVar_ = Casilla("CreaVar", "Crear variable con los segmentos", panel);
    checkAut_ = Casilla("CheckAut", "Segmentación automática", panel);
    // clicked fires for the person's clicks but not for setChecked, so loading settings in
    // MostrarAjustes does not set off these handlers.
    connect(divCheck_, &QCheckBox::clicked, this, &TformSegmen::DivCheckClick);
    connect(mostrar_, &QCheckBox::clicked, this, &TformSegmen::MostrarClick);
    connect(checkAut_, &QCheckBox::clicked, this, &TformSegmen::CheckAutClick);
    auto* columna = new QVBoxLayout(panel);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(grupoFiltro_);
    auto* numeros = new QGridLayout;
    numeros->addWidget(casosCheck_, 0, 0);
    numeros->addWidget(editCasos_, 0, 1);
    numeros->addWidget(sigCheck_, 1, 0);
    numeros->addWidget(editSig_, 1, 1);
    numeros->setColumnStretch(2, 1);
    columna->addLayout(numeros);
    columna->addLayout(Fila({mostrar_, checkAut_, creaVar_}));
    columna->addLayout(Fila({divCheck_, nodDiv_, controles::Etiqueta("nodos", panel)}));
    return panel;
}

void TformSegmen::Montar() {
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(PanelListas(), 1);
    columna->addWidget(PanelOpciones());
    columna->addLayout(BarraInformacion(this, listboxVar_, "btnGuaTab"));
    const bool aid = segmen_.Tipo() == TipoSegmentacion::Aid;
    // The two types differ in how the target is given: Aid shows the arrows that set a dependent
    // variable and hides the condition, the other type does the reverse.
    grupoFiltro_->setVisible(!aid);
    Boton("BotonColDep")->setVisible(aid);
    Boton("BotonDepCol")->setVisible(aid);
    // This list is filled only here; MostrarListas redraws the other three.
    controles::LlenarListaVariables(listboxVar_, segmentacion::VariablesDeTipos({1, 3, 4}));
    // Must stay after the calls that create buttons, since the result of Boton is used without a
    // null test.
    Boton("btnEnsPro")->setEnabled(listboxVar_->count() > 0);
    // Drags are accepted only between the available and the independent lists, in either
    // direction. That leaves two possible moves, so the origin alone tells which arrow handler to
    // run, and the selection decides what moves.
    new ArrastreListas(
        this, {listboxVar_, listboxCol_, listBoxPar_, listBoxCon_},
        [this](const QListWidget* origen, const QListWidget* destino) {
            return (origen == listboxVar_ && destino == listboxCol_) || (origen == listboxCol_ && destino == listboxVar_);
        },
        [this](QListWidget* origen, QListWidget*) {
            if (origen == listboxVar_) btnVarColClick();
            else btnColVarClick();
        });
    resize(900, 600);
}

// A negative Dependiente means none is chosen. The name is also left blank when the study returns
// no variable for the index.
void TformSegmen::MostrarListas() {
    controles::LlenarListaVariables(listboxCol_, segmen_.Independientes);
    controles::LlenarListaVariables(listBoxPar_, segmen_.Unicos);
    controles::LlenarListaVariables(listBoxCon_, segmen_.Consecutivos);
    const TVariable* dependiente = segmen_.Dependiente >= 0 ? EstudioActual().Variable(segmen_.Dependiente) : nullptr;
    varDep_->setText(dependiente ? Q(dependiente->Nombre()) : QString());
}

void TformSegmen::MostrarAjustes() {
    MostrarListas();
    editFiltro_->setText(Q(segmen_.Condicion));
    casosCheck_->setChecked(segmen_.CasosCheck);
    editCasos_->setText(Q(segmen_.EditCasos));
    sigCheck_->setChecked(segmen_.SigCheck);
    editSig_->setText(Q(segmen_.EditSig));
    mostrar_->setChecked(segmen_.Mostrar);
    divCheck_->setChecked(segmen_.DivCheck);
    nodDiv_->setValue(segmen_.NodDiv);
    // DivCheckClick does not run when the box is set from code, so the spin box is enabled or
    // disabled here by hand.
    nodDiv_->setEnabled(segmen_.DivCheck);
    creaVar_->setChecked(segmen_.CreaVar);
    checkAut_->setChecked(segmen_.CheckAut);
}

// The reverse of MostrarAjustes, except for the lists, the dependent and Descripcion, which the
// handlers have already written to segmen_. The two numeric fields travel as raw text, with no
// conversion here.
void TformSegmen::Tomar() {
    segmen_.Condicion = editFiltro_->text().toStdString();
    segmen_.CasosCheck = casosCheck_->isChecked();
    segmen_.EditCasos = editCasos_->text().toStdString();
    segmen_.SigCheck = sigCheck_->isChecked();
    segmen_.EditSig = editSig_->text().toStdString();
    segmen_.Mostrar = mostrar_->isChecked();
    segmen_.DivCheck = divCheck_->isChecked();
    segmen_.NodDiv = nodDiv_->value();
    segmen_.CreaVar = creaVar_->isChecked();
    segmen_.CheckAut = checkAut_->isChecked();
}

// Variables are added in the order they were picked, not in list order: picking 7 and then 3 adds
// 7 first.
void TformSegmen::btnVarColClick() {
    for (int v : orden_->Tomar()) segmen_.AnadirIndependiente(v);
    MostrarListas();
}

// The widget is redrawn only after the loop, so the selection being read is not disturbed by the
// removals.
void TformSegmen::btnColVarClick() {
    for (int v : controles::IndicesSeleccionados(listboxCol_)) segmen_.QuitarIndependiente(v);
    MostrarListas();
}

// The source is the independents list, so a variable has to be independent before it can be marked
// here.
void TformSegmen::BotonColParClick() {
    for (int v : controles::IndicesSeleccionados(listboxCol_)) segmen_.AnadirUnico(v);
    MostrarListas();
}

void TformSegmen::BotonParColClick() {
    // remove closes the gap and erase cuts the leftover tail: with {4, 9, 2} and 9 selected, {4,
    // 2} remains. Independientes is not touched, so the variable goes on being an independent.
    for (int v : controles::IndicesSeleccionados(listBoxPar_))
        segmen_.Unicos.erase(std::remove(segmen_.Unicos.begin(), segmen_.Unicos.end(), v), segmen_.Unicos.end());
    MostrarListas();
}

void TformSegmen::btnVarDepConClick() {
    for (int v : controles::IndicesSeleccionados(listboxCol_)) segmen_.AnadirConsecutivo(v);
    MostrarListas();
}

// Takes the variable out of the consecutive list alone, as BotonParColClick does for the
// single-code list.
void TformSegmen::btnVarDepCon2Click() {
    std::vector<int>& c = segmen_.Consecutivos;
    for (int v : controles::IndicesSeleccionados(listBoxCon_)) c.erase(std::remove(c.begin(), c.end(), v), c.end());
    MostrarListas();
}

void TformSegmen::BotonColDepClick() {
    const int v = segmentacion::ElegirDependiente(*listboxVar_, orden_->Indices(), segmen_.Independientes);
    // A negative answer means no variable was chosen, and the earlier dependent is kept: with 5
    // set and -1 returned, 5 stays.
    if (v >= 0) segmen_.Dependiente = v;
    MostrarListas();
}

void TformSegmen::BotonDepColClick() {
    segmen_.Dependiente = -1;
    MostrarListas();
}

// Starts from the text in the field, because segmen_.Condicion may be older until the next Tomar.
// Cancelling changes nothing. On acceptance the condition goes to the field, but Descripcion has
// no widget and is stored directly.
void TformSegmen::btnCalcClick() {
    TformSelDat seleccion(this, segmen_.Descripcion, editFiltro_->text().toStdString());
    if (seleccion.exec() != QDialog::Accepted) return;
    editFiltro_->setText(Q(seleccion.Condicion()));
    segmen_.Descripcion = seleccion.Descripcion();
}

// Only the lists and the dependent are redrawn; the option widgets keep what they show.
void TformSegmen::btnRestClick() {
    segmen_.Restablecer();
    MostrarListas();
}

void TformSegmen::DivCheckClick() { segmentacion::DividirPulsado(mostrar_, divCheck_, nodDiv_); }

void TformSegmen::MostrarClick() { segmentacion::MostrarPulsado(mostrar_, divCheck_, nodDiv_); }

// Turning the automatic run off also clears the division into subtrees and so disables the node
// count. Turning it on again does not restore the division.
void TformSegmen::CheckAutClick() {
    if (!checkAut_->isChecked()) divCheck_->setChecked(false);
    nodDiv_->setEnabled(divCheck_->isChecked());
}

// Taking the screen first means that settings the read leaves alone come back as the person had
// them, not as older values. The widgets are redrawn even when the read fails.
bool TformSegmen::AbrirInformacion(const std::string& fichero) {
    Tomar();
    const bool leida = segmen_.AbrirInformacion(fichero);
    MostrarAjustes();
    return leida;
}

std::string TformSegmen::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return segmen_.GuardarInformacion(fichero);
}

// The engine works from segmen_, not from the widgets, so without Tomar the latest edits to the
// options would be ignored.
void TformSegmen::btnAceptarClick() {
    Tomar();
    segmen_.Aceptar(AccionesInterfaz());
}
