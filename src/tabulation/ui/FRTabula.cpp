/*
 * Runs one dialog for several kinds of tabulation, told apart by the type number given to the
 * constructor. Every control is built whatever the type, and those that the type does not use are
 * then hidden. DesdeDefinicion copies definicion_ to the controls and HaciaDefinicion takes the
 * texts and radio choices back, so the latter has to run before the definition is accepted.
 * Reading and saving definitions go through DefinicionEnDialogo, and accepting goes through
 * aceptacion_.
 */
#include "tabulation/ui/FRTabula.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "macros/ui/DialogosInformacion.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "tabulation/RepeticionTablas.h"
#include "tabulation/ui/ControlesTabla.h"
#include "tabulation/ui/LlenarListaVariables.h"
#include "variables/ui/FRProVar.h"
#include "variables/ui/ImagenesTipos.h"

namespace {

// Given both to TDialogo and to RestaurarGeometria, so the two keep using one name.
const char kNombre[] = "TformTabula";
// Help page of type 0; the others follow in order, so type 2 opens page 33 + 2 = 35. A new type
// needs its page at the matching number.
constexpr int kAyudaPrimerTipo = 33;

}  // namespace

// The steps depend on each other: hiding and connecting need the controls from Montar, and
// TextosDelEstudio must fill the definition's texts before DesdeDefinicion shows them.
// btnBolasClick is called as if the button had been pressed, so the dialog opens in that list
// mode.
TformTabula::TformTabula(QWidget* owner, int tipo)
    : TDialogo(owner, QString::fromUtf8(kNombre), kAyudaPrimerTipo + tipo), definicion_(tipo) {
    BloquearEstructura();
    Montar();
    OcultarPorTipo();
    Conectar();
    setWindowTitle(QString::fromStdString(definicion_.Titulo()));
    definicion_.TextosDelEstudio();
    DesdeDefinicion();
    btnBolasClick();
    RestaurarGeometria(this, QString::fromUtf8(kNombre));
    TraducirFormulario(this);
}

// Closes the acceptance, then pairs the constructor's BloquearEstructura. It also lowers the busy
// flag, which the constructor does not raise: whoever opens the dialog has to do that, and must
// not expect the flag to be still up once the dialog is destroyed.
TformTabula::~TformTabula() {
    aceptacion_.Cerrar();
    DesbloquearEstructura();
    FijarProgramaOcupado(false);
}

void TformTabula::Montar() {
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(MontarListas(), 1);
    columna->addWidget(MontarTextos());
    btnAyuda_ = BotonTabla(QStringLiteral("Ayuda"), "btnAyuda", this, "Ayuda");
    btnEnsPro_ = BotonTabla(QStringLiteral("Enseña propiedades"), "btnEnsPro", this, "Enseña propiedades");
    btnRest_ = BotonTabla(QStringLiteral("Restablecer"), "btnRest", this, "Restablecer");
    btnAbrir_ = BotonTabla(QStringLiteral("Abrir información"), "btnAbrir", this, "Abrir información");
    btnGuaTab_ = BotonTabla(QStringLiteral("Guardar definición de tabla"), "btnGuaTab", this, "Guardar definición de tabla");
    columna->addLayout(
        FilaAceptarTabla(this, {btnAyuda_, btnEnsPro_, btnRest_, btnAbrir_, btnGuaTab_}, btnAceptar, btnCancelar));
}

// Builds the lists, the arrow buttons, the list mode buttons and the row of buttons of each panel,
// and returns the widget that holds them. Index 0 is columns, 1 rows and 2 cells in all the arrays
// here.
QWidget* TformTabula::MontarListas() {
    static constexpr LadoPanelTabla kLados[3] = {{"Columnas", "panelCol", "listboxCol", "btnVarCol", "btnColVar"},
                                                 {"Filas", "panelFil", "listboxFil", "btnVarFil", "btnFilVar"},
                                                 {"Celdas", "panelCel", "ListBoxCel", "btnVarCel", "btnCelVar"}};
    paneles_ = MontarPanelesTabla(this, "ListBoxVar", kLados);
    ListBoxVar = paneles_.ListaVar;
    panelVar = paneles_.PanelVar;
    modos_ = MontarModosLista(paneles_);
    btnBolas = modos_.Bolas;
    btnBolasOrden = modos_.Orden;
    btnGrupos = modos_.Grupos;
    // Addresses of the named members, so that one loop can fill them from the arrays in paneles_.
    // The loop has to come before the BotonTabla calls below, which use panelCol, panelFil and
    // panelCel as parents.
    QGroupBox** paneles[3] = {&panelCol, &panelFil, &panelCel};
    TImageListBox** listas[3] = {&listboxCol, &listboxFil, &ListBoxCel};
    QPushButton** entradas[3] = {&btnVarCol, &btnVarFil, &btnVarCel};
    QPushButton** salidas[3] = {&btnColVar, &btnFilVar, &btnCelVar};
    for (int i = 0; i < 3; ++i) {
        *paneles[i] = paneles_.Paneles[i];
        *listas[i] = paneles_.Listas[i];
        *entradas[i] = paneles_.Entrar[i];
        *salidas[i] = paneles_.Salir[i];
    }
    btnBasCol = BotonTabla(QStringLiteral("Filtros"), "btnBasCol", panelCol);
    btnEstCol = BotonTabla(QStringLiteral("Estadísticos"), "btnEstCol", panelCol);
    btnRepCol = BotonTabla(QStringLiteral("Repetir"), "btnRepCol", panelCol);
    btnSalPagCol = BotonTabla(QStringLiteral("Salto página"), "btnSalPagCol", panelCol);
    btnBasFil = BotonTabla(QStringLiteral("Bases"), "btnBasFil", panelFil);
    btnEstFil = BotonTabla(QStringLiteral("Estadísticos"), "btnEstFil", panelFil);
    btnRepFil = BotonTabla(QStringLiteral("Repetir"), "btnRepFil", panelFil);
    btnSalPagFil = BotonTabla(QStringLiteral("Salto página"), "btnSalPagFil", panelFil);
    btnEstCel = BotonTabla(QStringLiteral("Estadísticos"), "btnEstCel", panelCel);
    btnRepCel = BotonTabla(QStringLiteral("Repetir"), "btnRepCel", panelCel);
    // The order inside each list is the order in which the buttons enter the panel's layout. Cells
    // have no filter, base or page break button.
    const std::vector<QPushButton*> botones[3] = {{btnBasCol, btnEstCol, btnRepCol, btnSalPagCol},
                                                  {btnBasFil, btnEstFil, btnRepFil, btnSalPagFil},
                                                  {btnEstCel, btnRepCel}};
    for (int i = 0; i < 3; ++i)
        for (QPushButton* b : botones[i]) paneles_.Botones[i]->addWidget(b);
    TerminarPaneles(paneles_);
    // The repeat buttons are enabled by what RepeticionTablas holds at opening. Columns and rows
    // ask the functions for tabulation, while cells have a single one.
    btnRepCol->setEnabled(RepeticionTablas().HayColumnasTabulacion());
    btnRepFil->setEnabled(RepeticionTablas().HayFilasTabulacion());
    btnRepCel->setEnabled(RepeticionTablas().HayCeldas());
    return paneles_.Zona;
}

// Copies the pointers of the shared header and footer controls into members, then adds the two
// radio groups to the same row. GrupoRadiosTabla fills the radio members through the addresses it
// is given, in the order of the captions.
QWidget* TformTabula::MontarTextos() {
    textos_ = MontarTextosTabla(this);
    QWidget* zona = textos_.Zona;
    QHBoxLayout* fila = textos_.Fila;
    MemoCabTab = textos_.MemoCab;
    MemoPieTab = textos_.MemoPie;
    for (int i = 0; i < 3; ++i) {
        RadioCab[i] = textos_.RadioCab[i];
        RadioPie[i] = textos_.RadioPie[i];
    }
    RadioVarBas = GrupoRadiosTabla("Orden de filas", "RadioVarBas", zona, {&RadioVariableBase, &RadioBaseVariable},
                                   {"Variable-base", "Base-variable"});
    RadioEsc = GrupoRadiosTabla("Tipo de Tabulación de Celdas", "RadioEsc", zona, {&RadioNueva, &RadioClasica},
                                {"Nueva", "Clásica"});
    fila->addWidget(RadioVarBas);
    fila->addWidget(RadioEsc);
    return zona;
}

// The tests add up, so a type can match several. Marginal frequencies lose the columns, the cells
// and RadioEsc in the first test and the row statistics button in the second. A type that matches
// none keeps every control. Qt keeps a widget hidden explicitly when its parent is shown later, so
// this can run in the constructor.
void TformTabula::OcultarPorTipo() {
    const int tipo = definicion_.Tipo;
    auto ocultar = [](std::initializer_list<QWidget*> ws) {
        for (QWidget* w : ws) w->hide();
    };
    if (tipo == kTabulaMarginalFrecuencias || tipo == kTabulaMarginalEstadisticos)
        ocultar({panelCol, btnVarCol, btnColVar, panelCel, btnVarCel, btnCelVar, RadioEsc});
    if (tipo == kTabulaMarginalFrecuencias) ocultar({btnEstFil});
    if (tipo == kTabulaFrecuencias || tipo == kTabulaEstadisticos)
        ocultar({panelCel, btnVarCel, btnCelVar, RadioEsc});
    if (tipo == kTabulaFrecuencias) ocultar({btnEstCol, btnEstFil});
    // This type keeps the cell panel and RadioEsc; statistics are then chosen on the cells alone,
    // and the order of rows is not offered.
    if (tipo == kTabulaEstadisticosCeldas) ocultar({btnBasCol, btnEstCol, btnEstFil, RadioVarBas});
}

// Connects the hidden buttons too, since they exist for every type; a hidden button simply gets no
// clicks. ListBoxVar and the three side lists also exchange entries by dragging, which ends in
// SoltarEn.
void TformTabula::Conectar() {
    const std::vector<std::pair<QPushButton*, void (TformTabula::*)()>> acciones = {
        {btnBolas, &TformTabula::btnBolasClick},         {btnBolasOrden, &TformTabula::btnBolasOrdenClick},
        {btnGrupos, &TformTabula::btnGruposClick},       {btnVarCol, &TformTabula::btnVarColClick},
        {btnVarFil, &TformTabula::btnVarFilClick},       {btnVarCel, &TformTabula::btnVarCelClick},
        {btnColVar, &TformTabula::btnColVarClick},       {btnFilVar, &TformTabula::btnFilVarClick},
        {btnCelVar, &TformTabula::btnCelVarClick},       {btnBasCol, &TformTabula::btnBasColClick},
        {btnBasFil, &TformTabula::btnBasFilClick},       {btnEstCol, &TformTabula::btnEstColClick},
        {btnEstFil, &TformTabula::btnEstFilClick},       {btnEstCel, &TformTabula::btnEstCelClick},
        {btnSalPagCol, &TformTabula::btnSalPagColClick}, {btnSalPagFil, &TformTabula::btnSalPagFilClick},
        {btnRepCol, &TformTabula::btnRepColClick},       {btnRepFil, &TformTabula::btnRepFilClick},
        {btnRepCel, &TformTabula::btnRepCelClick},
        {btnRest_, &TformTabula::btnRestClick},          {btnAbrir_, &TformTabula::btnAbrirClick},
        {btnGuaTab_, &TformTabula::btnGuaTabClick},      {btnEnsPro_, &TformTabula::btnEnsProClick},
        {btnAyuda_, &TformTabula::btnAyudaClick},        {btnAceptar, &TformTabula::btnAceptarClick}};
    for (const auto& [boton, accion] : acciones) connect(boton, &QPushButton::clicked, this, accion);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBoxVar, &QListWidget::itemSelectionChanged, this, &TformTabula::listboxVarClick);
    ArrastrarEntreListas(this, paneles_, [this](QListWidget* origen, QListWidget* destino) { SoltarEn(origen, destino); });
}

// Sets the radios of hidden groups as well, because HaciaDefinicion reads them whatever the type.
// One button of each pair is checked, and the group's exclusion clears the other.
void TformTabula::DesdeDefinicion() {
    MostrarTextosTabla(textos_, definicion_);
    (definicion_.OrdenVariableBase ? RadioVariableBase : RadioBaseVariable)->setChecked(true);
    (definicion_.CeldasClasica ? RadioClasica : RadioNueva)->setChecked(true);
    for (TImageListBox* l : {listboxCol, listboxFil, ListBoxCel}) MostrarEntradas(l);
    ActualizarBotonesEstadisticos();
}

// Takes back only the texts and the two radio choices. List entries are not copied, so whatever
// changes a list has to change definicion_ itself. Testing one button of each pair is enough:
// RadioBaseVariable checked gives OrdenVariableBase false.
void TformTabula::HaciaDefinicion() {
    TomarTextosTabla(textos_, definicion_);
    definicion_.OrdenVariableBase = RadioVariableBase->isChecked();
    definicion_.CeldasClasica = RadioClasica->isChecked();
}

// Leer gets the dialog and the reading step as a function. The lambda holds fichero by reference,
// so it has to run before Leer returns.
bool TformTabula::LeerDefinicion(const std::string& fichero) {
    return DefinicionEnDialogo::Leer(*this, [&](TDefinicionTabulacion& d) { return d.LeerDefinicion(fichero); });
}

// Differs from LeerDefinicion only in the step handed over, which gives the whole list of files to
// the definition in one call.
bool TformTabula::LeerDefiniciones(const std::vector<std::string>& ficheros) {
    return DefinicionEnDialogo::Leer(*this, [&](TDefinicionTabulacion& d) { return d.LeerDefiniciones(ficheros); });
}

bool TformTabula::GuardarDefinicion(const std::string& fichero) { return DefinicionEnDialogo::Guardar(*this, fichero); }

void TformTabula::btnAbrirClick() {
    // Outside this mode one definition is opened through the shared helper; in it the user may
    // pick several files at once.
    if (!CurrentWorkspace().ModoCentroCalculo) {
        AbrirDefinicionEn(*this);
        return;
    }
    std::vector<std::string> ficheros;
    for (const QString& f : PedirAbrirVariasInformaciones(this)) ficheros.push_back(f.toStdString());
    // One file takes the plain reading; three files go together to LeerDefiniciones, in the order
    // the file dialog gave them. With none chosen, the current definition stays as it is.
    if (ficheros.size() == 1)
        LeerDefinicion(ficheros.front());
    else if (!ficheros.empty())
        LeerDefiniciones(ficheros);
}

void TformTabula::btnGuaTabClick() { GuardarDefinicionDe(*this); }

void TformTabula::btnEnsProClick() {
    TformProVar::Mostrar(this, EstudioActual(), VariablesSeleccionadas(*ListBoxVar));
}

// Uses the type held in the definition, with the same sum as the constructor.
void TformTabula::btnAyudaClick() { MostrarAyuda(kAyudaPrimerTipo + definicion_.Tipo); }

void TformTabula::btnAceptarClick() {
    // Has to come first: until it runs, edited texts and radio choices exist only in the controls.
    // If the acceptance then refuses, the dialog stays open and the definition keeps the values
    // just taken.
    HaciaDefinicion();
    if (!aceptacion_.Aceptar()) return;
    accept();
}
