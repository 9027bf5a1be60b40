/*
 * Builds and runs the modal dialog in which a general table is defined, and registers the menu
 * command that opens it. The constructor makes the controls, connects them, fills the variable
 * list and draws the rest from definicion_, which holds the state of the table. The handlers for
 * columns, rows and cells share methods that take a side: they read a selection, change
 * definicion_ and redraw from it. Accepting goes through aceptacion_, which is bound to that same
 * definition. The busy flag is raised by the menu action before the dialog exists and lowered by
 * the dialog's destructor.
 */
#include "tabulation/ui/FRTabGen.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "macros/ui/DialogosInformacion.h"
#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/FRPropsSis.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "tabulation/VariableTabla.h"
#include "tabulation/ui/ControlesTabla.h"
#include "tabulation/ui/FRAsoBas.h"
#include "tabulation/ui/LlenarListaVariables.h"
#include "variables/ui/FRProVar.h"
#include "variables/ui/ImagenesTipos.h"

namespace {

const char kNombre[] = "TformTabGen";
constexpr int kAyuda = 1000;
// Second argument given to EsquinaPanel when the statistics selector opens for the cells; columns
// and rows give 0.
constexpr int kArribaSelectorCeldas = 44;
// Pixels left between the top of the available screen area and the dialog.
constexpr int kMargenSuperior = 8;

}  // namespace

// The order matters: Montar creates the controls that Conectar, the filling of the list and
// Mostrar dereference, and Colocar comes last because translated texts can change the size it
// measures. The BloquearEstructura call is paired with the one in the destructor, so it holds for
// the life of the object, not just while the window is visible.
TformTabGen::TformTabGen(QWidget* owner) : TDialogo(owner, QString::fromUtf8(kNombre), kAyuda) {
    BloquearEstructura();
    setWindowTitle(QString::fromUtf8(kTituloTablaGeneral));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    Montar();
    Conectar();
    LlenarListaVariablesTabulacion(*listboxVar, TiposTabulacion(0, 31), kListaOrdenEstudio);
    // Mostrar does not touch the repeat buttons, so they keep the state that HayRepeticion gives
    // them here at opening.
    for (int lado = 0; lado < 3; ++lado)
        BotonesRepetir[lado]->setEnabled(definicion_.HayRepeticion(static_cast<LadoTablaGeneral>(lado)));
    btnActPon->setEnabled(HayMandatoPrincipal("omPonderar"));
    Mostrar();
    TraducirFormulario(this);
    Colocar();
}

// Undoes the constructor's BloquearEstructura and also lowers the busy flag, which
// AbrirTablaGeneral raised. Doing it here covers accepting, cancelling and closing the window
// alike. The acceptance is closed first, while definicion_, which it refers to, and the controls
// still exist.
TformTabGen::~TformTabGen() {
    aceptacion_.Cerrar();
    DesbloquearEstructura();
    FijarProgramaOcupado(false);
}

void TformTabGen::Montar() {
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(MontarListas(), 1);
    checkCalPor = new QCheckBox(QStringLiteral("Calcular porcentajes"), this);
    checkCalPor->setObjectName(QStringLiteral("checkCalPor"));
    columna->addWidget(checkCalPor);
    auto* herramientas = new QHBoxLayout;
    btnSelDat = BotonTabla(QStringLiteral("Seleccionar datos"), "btnSelDat", this, "Seleccionar datos");
    btnGrpCal = BotonTabla(QStringLiteral("Grupos de cálculo"), "btnGrpCal", this, "Grupos de cálculo");
    btnActPon = BotonTabla(QStringLiteral("Activar ponderación"), "btnActPon", this, "Activar ponderación");
    btnTipo = BotonTabla(QStringLiteral("Opciones"), "btnTipo", this, "Opciones");
    btnEnsPro = BotonTabla(QStringLiteral("Enseña propiedades"), "btnEnsPro", this, "Enseña propiedades");
    btnAyuda = BotonTabla(QStringLiteral("Ayuda"), "btnAyuda", this, "Ayuda");
    btnGuaTab = BotonTabla(QStringLiteral("Guardar definición de tabla"), "btnGuaTab", this, "Guardar definición de tabla");
    btnAbrir = BotonTabla(QStringLiteral("Abrir información"), "btnAbrir", this, "Abrir información");
    btnRest = BotonTabla(QStringLiteral("Restablecer"), "btnRest", this, "Restablecer");
    for (QPushButton* b : {btnSelDat, btnGrpCal, btnActPon, btnTipo, btnEnsPro}) herramientas->addWidget(b);
    herramientas->addStretch();
    columna->addLayout(herramientas);
    columna->addLayout(FilaAceptarTabla(this, {btnAyuda, btnGuaTab, btnAbrir, btnRest}, btnAceptar, btnCancelar));
}

// MontarPanelesTabla makes the lists and arrow buttons; their pointers are then copied into the
// public arrays. Index 0 is columns, 1 rows and 2 cells throughout, the same values as
// LadoTablaGeneral, so a side can index an array directly.
QWidget* TformTabGen::MontarListas() {
    static constexpr LadoPanelTabla kPaneles[3] = {{"Columnas", "panelCol", "listboxCol", "btnVarCol", "btnColVar"},
                                                   {"Filas", "panelFil", "listboxFil", "btnVarFil", "btnFilVar"},
                                                   {"Celdas", "panelCel", "listboxCel", "btnVarCel", "btnCelVar"}};
    struct Lado {
        const char* estadisticos;
        const char* nombreEstadisticos;
        const char* repetir;
        const char* pistaRepetir;
    };
    // Row i belongs to row i of kPaneles; reordering one table alone would put the buttons of one
    // side in the panel of another.
    static constexpr Lado kLados[3] = {
        {"Estadísticos en columnas ", "btnEstCol", "btnRepCol", "Repite las columnas anteriores"},
        {"Estadísticos en filas", "btnEstFil", "btnRepFil", "Repite las filas anteriores"},
        {"Estadísticos en celdas", "btnEstCel", "btnRepCel", "Repite las celdas anteriores"}};
    paneles_ = MontarPanelesTabla(this, "listboxVar", kPaneles);
    listboxVar = paneles_.ListaVar;
    for (int i = 0; i < 3; ++i) {
        const Lado& l = kLados[i];
        BotonesEntrar[i] = paneles_.Entrar[i];
        BotonesSalir[i] = paneles_.Salir[i];
        Paneles[i] = paneles_.Paneles[i];
        Listas[i] = paneles_.Listas[i];
        BotonesEstadisticos[i] = BotonTabla(QString::fromUtf8(l.estadisticos), l.nombreEstadisticos, Paneles[i]);
        BotonesRepetir[i] = BotonTabla(QStringLiteral("Repetir"), l.repetir, Paneles[i], l.pistaRepetir);
        paneles_.Botones[i]->addWidget(BotonesEstadisticos[i]);
        // Only rows can carry bases, so this button exists once, between the statistics and repeat
        // buttons of its panel.
        if (i == kLadoFilas) {
            btnBasFil = BotonTabla(QStringLiteral("Asociar bases a variables"), "btnBasFil", Paneles[i]);
            paneles_.Botones[i]->addWidget(btnBasFil);
        }
        paneles_.Botones[i]->addWidget(BotonesRepetir[i]);
    }
    TerminarPaneles(paneles_);
    return paneles_.Zona;
}

// Needs all the controls in place, since it reads their pointers. The indices in the table must
// agree with the side that each handler passes on: BotonesEntrar[1] goes to btnVarFilClick, which
// calls Anadir(kLadoFilas).
void TformTabGen::Conectar() {
    using Manejador = void (TformTabGen::*)();
    const std::pair<QPushButton*, Manejador> acciones[] = {
        {BotonesEntrar[0], &TformTabGen::btnVarColClick},       {BotonesEntrar[1], &TformTabGen::btnVarFilClick},
        {BotonesEntrar[2], &TformTabGen::btnVarCelClick},       {BotonesSalir[0], &TformTabGen::btnColVarClick},
        {BotonesSalir[1], &TformTabGen::btnFilVarClick},        {BotonesSalir[2], &TformTabGen::btnCelVarClick},
        {BotonesEstadisticos[0], &TformTabGen::btnEstColClick}, {BotonesEstadisticos[1], &TformTabGen::btnEstFilClick},
        {BotonesEstadisticos[2], &TformTabGen::btnEstCelClick}, {btnBasFil, &TformTabGen::btnBasFilClick},
        {BotonesRepetir[0], &TformTabGen::btnRepColClick},      {BotonesRepetir[1], &TformTabGen::btnRepFilClick},
        {BotonesRepetir[2], &TformTabGen::btnRepCelClick},      {btnSelDat, &TformTabGen::btnSelDatClick},
        {btnGrpCal, &TformTabGen::btnGrpCalClick},              {btnActPon, &TformTabGen::btnActPonClick},
        {btnTipo, &TformTabGen::btnTipoClick},                  {btnEnsPro, &TformTabGen::btnEnsProClick},
        {btnAyuda, &TformTabGen::btnAyudaClick},                {btnGuaTab, &TformTabGen::btnGuaTabClick},
        {btnAbrir, &TformTabGen::btnAbrirClick},                {btnRest, &TformTabGen::btnRestClick},
        {btnAceptar, &TformTabGen::btnAceptarClick}};
    for (const auto& [boton, accion] : acciones) connect(boton, &QPushButton::clicked, this, accion);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(listboxVar, &QListWidget::itemSelectionChanged, this, &TformTabGen::listboxVarClick);
    // The percentages flag goes into the definition at each toggle, so btnAceptarClick has nothing
    // left to collect from the controls.
    connect(checkCalPor, &QCheckBox::toggled, this, [this](bool marcado) { definicion_.CalPor = marcado; });
    ArrastrarEntreListas(this, paneles_, [this](QListWidget* origen, QListWidget* destino) { SoltarEn(origen, destino); });
}

// Centred across the screen, near its top.
void TformTabGen::Colocar() {
    // Gives the dialog its final size first, because the centring below uses width(). With an
    // available area 1920 wide starting at 0 and a dialog 800 wide, x is (1920 - 800) / 2 = 560.
    adjustSize();
    const QScreen* pantalla = screen() ? screen() : QApplication::primaryScreen();
    // With no screen to measure, the dialog stays where the window system puts it.
    if (!pantalla) return;
    const QRect zona = pantalla->availableGeometry();
    move(zona.left() + (zona.width() - width()) / 2, zona.top() + kMargenSuperior);
}

// Redraws the three lists, the enabling of the statistics buttons and the percentages box from
// definicion_. Call it after any change that can affect more than one list or the side that may
// hold statistics.
void TformTabGen::Mostrar() {
    for (int lado = 0; lado < 3; ++lado) {
        MostrarLista(static_cast<LadoTablaGeneral>(lado));
        BotonesEstadisticos[lado]->setEnabled(definicion_.EstadisticosActivos[lado]);
    }
    // setChecked would emit toggled and run the handler that writes CalPor; blocking the signal
    // keeps this a one-way copy from the definition to the box.
    const QSignalBlocker bloqueo(checkCalPor);
    checkCalPor->setChecked(definicion_.CalPor);
}

void TformTabGen::MostrarLista(LadoTablaGeneral lado) { MostrarEntradasTabla(*Listas[lado], definicion_.Lista(lado)); }

// Runs at every itemSelectionChanged, which Qt emits for selections made by code as well as by the
// user.
void TformTabGen::listboxVarClick() { NumerarSeleccion(*listboxVar, contadorSeleccion_); }

// Moves the selected variables into the list of one side and leaves the new rows selected, ready
// for the statistics or bases buttons. The cells take nothing while the definition says that side
// is not active.
void TformTabGen::Anadir(LadoTablaGeneral lado) {
    if (lado == kLadoCeldas && !definicion_.Activo(kLadoCeldas)) return;
    std::vector<int> nuevas;
    // The loop ends when TomarPrimeraSeleccion returns null, so each call has to use up one
    // selected item. A variable that AnadirVariable refuses is passed over without a message. An
    // accepted one is the last entry: if the list grows from 4 to 5, row 4 is noted.
    while (QListWidgetItem* elegido = TomarPrimeraSeleccion(*listboxVar))
        if (definicion_.AnadirVariable(lado, VariableDeItem(*elegido)))
            nuevas.push_back(static_cast<int>(definicion_.Lista(lado).size()) - 1);
    MostrarLista(lado);
    // Selecting has to wait until MostrarLista has drawn the list, since the new rows have no
    // items before that.
    for (int f : nuevas) Listas[lado]->item(f)->setSelected(true);
}

// Redraws everything through Mostrar, not just this list, so that the statistics buttons also
// follow the definition after a removal.
void TformTabGen::Quitar(LadoTablaGeneral lado) {
    const std::vector<int> filas = FilasSeleccionadas(*Listas[lado]);
    if (filas.empty()) return;
    definicion_.Quitar(lado, filas);
    Mostrar();
}

// Edits the statistics of the selected rows of one side. EstadisticosDe fills codigos with the
// starting codes, and a false answer ends the action before a selector appears. The selector works
// on codigos, so the definition stays untouched unless it closes with 1, the value of
// QDialog::Accepted.
void TformTabGen::Estadisticos(LadoTablaGeneral lado) {
    const std::vector<int> filas = FilasSeleccionadas(*Listas[lado]);
    if (filas.empty()) return;
    TIntegerList codigos;
    if (!definicion_.EstadisticosDe(lado, filas, codigos)) return;
    TformAsoEst selector(this, codigos);
    selector.move(EsquinaPanel(*Paneles[lado], lado == kLadoCeldas ? kArribaSelectorCeldas : 0));
    if (selector.exec() != 1) return;
    definicion_.AsignarEstadisticos(lado, filas, codigos);
    Mostrar();
}

// Same course as Estadisticos, but for the rows' bases. Only the row list is redrawn, as the
// statistics buttons do not depend on bases, and the rows are selected again afterwards so that
// the user can go on working with them.
void TformTabGen::btnBasFilClick() {
    const std::vector<int> filas = FilasSeleccionadas(*Listas[kLadoFilas]);
    if (filas.empty()) return;
    TIntegerList bases = definicion_.BasesDe(filas);
    TformAsoBas selector(this, bases);
    selector.move(EsquinaPanel(*Paneles[kLadoFilas]));
    if (selector.exec() != 1) return;
    definicion_.AsignarBases(filas, bases);
    MostrarLista(kLadoFilas);
    for (int f : filas) Listas[kLadoFilas]->item(f)->setSelected(true);
}

void TformTabGen::Repetir(LadoTablaGeneral lado) {
    if (definicion_.Repetir(lado)) Mostrar();
}

// The dragged items are not passed on: Anadir takes the selection of listboxVar, and Quitar the
// selection of the list where the drag began. A drop on a side list adds to that side; a drop on
// listboxVar removes from the side it came from.
void TformTabGen::SoltarEn(QListWidget* origen, QListWidget* destino) {
    for (int lado = 0; lado < 3; ++lado) {
        const auto l = static_cast<LadoTablaGeneral>(lado);
        if (destino == Listas[lado]) Anadir(l);
        if (destino == listboxVar && origen == Listas[lado]) Quitar(l);
    }
}

void TformTabGen::btnSelDatClick() {
    EjecutarMandatoPrincipal(this, "omSelDat");
    // Only a warning: the dialog stays open, so the user can choose another selection of data.
    if (NumRegistrosSeleccionados() == 0)
        MostrarMensaje(Traducir("No se puede tabular debido a que no quedan registros de datos activos.") + "\r" +
                           Traducir("Debe aplicar una nueva selección de datos"),
                       kTituloTablaGeneral);
}

void TformTabGen::btnGrpCalClick() { EjecutarMandatoPrincipal(this, "omGruCal"); }
void TformTabGen::btnActPonClick() { EjecutarMandatoPrincipal(this, "omPonderar"); }

void TformTabGen::btnTipoClick() {
    TFormPropsSis opciones(this);
    opciones.exec();
}

void TformTabGen::btnEnsProClick() {
    TformProVar::Mostrar(this, EstudioActual(), VariablesSeleccionadas(*listboxVar));
}

void TformTabGen::btnAyudaClick() { MostrarAyuda(kAyuda); }

void TformTabGen::btnGuaTabClick() {
    const QString fichero = PedirGuardarInformacion(this);
    // An empty name means that no file was chosen, and nothing is written.
    if (!fichero.isEmpty()) definicion_.GuardarDefinicion(fichero.toStdString());
}

// Redraws even when the reading fails, so the controls match whatever definicion_ holds by then;
// the caller learns the outcome from the result.
bool TformTabGen::LeerDefinicion(const std::string& fichero) {
    const bool leido = definicion_.LeerDefinicion(fichero);
    Mostrar();
    return leido;
}

void TformTabGen::btnAbrirClick() { AbrirDefinicionEn(*this); }

void TformTabGen::btnRestClick() {
    definicion_.Restablecer();
    Mostrar();
}

void TformTabGen::btnAceptarClick() {
    // When the acceptance refuses, the dialog stays open with the definition as it was edited.
    if (!aceptacion_.Aceptar()) return;
    accept();
}

namespace {

// Tests the same conditions as the menu entry's habilitado, so a call by another route is also
// stopped. The flag goes up before the dialog is constructed; its destructor lowers it when this
// function returns.
void AbrirTablaGeneral(TFormPrinc& principal) {
    if (!EntradaEstudioActual() || ProgramaOcupado()) return;
    FijarProgramaOcupado(true);
    TformTabGen dialogo(&principal);
    dialogo.exec();
}

// Constructed during static initialization, so the command needs no explicit call to register it.
// habilitado is a function, which lets the entry follow the current study and the busy flag
// instead of a value fixed at start.
const RegistroComandoMenu kMenuTablaGeneral({.menu = QStringLiteral("Ta&bulación"), .posicion = 95,
                                             .texto = QStringLiteral("&General..."),
                                             .nombre = QStringLiteral("omTabGen"), .accion = AbrirTablaGeneral,
                                             .habilitado = [](const TFormPrinc&) {
                                                 return EntradaEstudioActual() && !ProgramaOcupado();
                                             },
                                             .botonHerramientas = true});

}  // namespace
