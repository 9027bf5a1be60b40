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
#include "tabulation/ui/ArrastreListas.h"
#include "tabulation/ui/ControlesTabla.h"
#include "tabulation/ui/FRAsoBas.h"
#include "tabulation/ui/LlenarListaVariables.h"
#include "variables/ui/FRProVar.h"
#include "variables/ui/ImagenesTipos.h"

namespace {

const char kNombre[] = "TformTabGen";
constexpr int kAyuda = 1000;
constexpr int kArribaSelectorCeldas = 44;
constexpr int kMargenSuperior = 8;

int Imagen(int v) {
    const TVariable* var = VariableDelEstudio(v);
    return var ? ImagenTipoVariable(var->TipoVisual()) : -1;
}

TFormPrinc* Principal(QWidget* desde) {
    for (QWidget* w = desde; w; w = w->parentWidget())
        if (auto* p = qobject_cast<TFormPrinc*>(w)) return p;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<TFormPrinc*>(w)) return p;
    return nullptr;
}

const ComandoMenu* Comando(const char* nombre) {
    for (const ComandoMenu& c : ComandosMenu())
        if (c.nombre == QLatin1String(nombre)) return &c;
    return nullptr;
}

// Runs a row of the main window's menus by its handler's name; the dialog
// lends the command the program's busy mark for the while.
void EjecutarComando(QWidget* desde, const char* nombre) {
    const ComandoMenu* c = Comando(nombre);
    TFormPrinc* principal = Principal(desde);
    if (!c || !c->accion || !principal) return;
    const bool ocupado = ProgramaOcupado();
    FijarProgramaOcupado(false);
    c->accion(*principal);
    FijarProgramaOcupado(ocupado);
}

}  // namespace

TformTabGen::TformTabGen(QWidget* owner) : TDialogo(owner, QString::fromUtf8(kNombre), kAyuda) {
    BloquearEstructura();
    setWindowTitle(QString::fromUtf8(kTituloTablaGeneral));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    Montar();
    Conectar();
    LlenarListaVariablesTabulacion(*listboxVar, TiposTabulacion(0, 31), kListaOrdenEstudio);
    for (int lado = 0; lado < 3; ++lado)
        BotonesRepetir[lado]->setEnabled(definicion_.HayRepeticion(static_cast<LadoTablaGeneral>(lado)));
    btnActPon->setEnabled(Comando("omPonderar") != nullptr);
    Mostrar();
    TraducirFormulario(this);
    Colocar();
}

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
    auto* botones = new QHBoxLayout;
    btnAceptar = BotonTabla(QStringLiteral("&Aceptar"), "btnAceptar", this);
    btnCancelar = BotonTabla(QStringLiteral("&Cancelar"), "btnCancelar", this);
    btnAceptar->setDefault(true);
    for (QPushButton* b : {btnAyuda, btnGuaTab, btnAbrir, btnRest}) botones->addWidget(b);
    botones->addStretch();
    botones->addWidget(btnAceptar);
    botones->addWidget(btnCancelar);
    columna->addLayout(botones);
}

QWidget* TformTabGen::MontarListas() {
    auto* zona = new QWidget(this);
    auto* rejilla = new QGridLayout(zona);
    rejilla->setContentsMargins(0, 0, 0, 0);
    auto* panelVar = new QGroupBox(QStringLiteral("Variables"), zona);
    panelVar->setObjectName(QStringLiteral("panelVar"));
    listboxVar = ListaVariablesTabla("listboxVar", panelVar);
    (new QVBoxLayout(panelVar))->addWidget(listboxVar);
    rejilla->addWidget(panelVar, 0, 0, 3, 1);
    struct Lado {
        const char* titulo;
        const char* panel;
        const char* lista;
        const char* entrar;
        const char* salir;
        const char* estadisticos;
        const char* nombreEstadisticos;
        const char* repetir;
        const char* pistaRepetir;
    };
    static constexpr Lado kLados[3] = {
        {"Columnas", "panelCol", "listboxCol", "btnVarCol", "btnColVar", "Estadísticos en columnas ", "btnEstCol",
         "btnRepCol", "Repite las columnas anteriores"},
        {"Filas", "panelFil", "listboxFil", "btnVarFil", "btnFilVar", "Estadísticos en filas", "btnEstFil",
         "btnRepFil", "Repite las filas anteriores"},
        {"Celdas", "panelCel", "listboxCel", "btnVarCel", "btnCelVar", "Estadísticos en celdas", "btnEstCel",
         "btnRepCel", "Repite las celdas anteriores"}};
    for (int i = 0; i < 3; ++i) {
        const Lado& l = kLados[i];
        BotonesEntrar[i] = BotonTabla(QStringLiteral(">"), l.entrar, zona);
        BotonesSalir[i] = BotonTabla(QStringLiteral("<"), l.salir, zona);
        auto* flechas = new QVBoxLayout;
        flechas->addStretch();
        for (QPushButton* b : {BotonesEntrar[i], BotonesSalir[i]}) {
            b->setProperty("sinTraducir", true);
            flechas->addWidget(b);
        }
        flechas->addStretch();
        rejilla->addLayout(flechas, i, 1);
        Paneles[i] = new QGroupBox(QString::fromUtf8(l.titulo), zona);
        Paneles[i]->setObjectName(QString::fromUtf8(l.panel));
        Listas[i] = ListaVariablesTabla(l.lista, Paneles[i]);
        BotonesEstadisticos[i] = BotonTabla(QString::fromUtf8(l.estadisticos), l.nombreEstadisticos, Paneles[i]);
        BotonesRepetir[i] = BotonTabla(QStringLiteral("Repetir"), l.repetir, Paneles[i], l.pistaRepetir);
        auto* fila = new QHBoxLayout(Paneles[i]);
        fila->addWidget(Listas[i], 1);
        auto* acciones = new QVBoxLayout;
        acciones->addWidget(BotonesEstadisticos[i]);
        if (i == kLadoFilas) {
            btnBasFil = BotonTabla(QStringLiteral("Asociar bases a variables"), "btnBasFil", Paneles[i]);
            acciones->addWidget(btnBasFil);
        }
        acciones->addWidget(BotonesRepetir[i]);
        acciones->addStretch();
        fila->addLayout(acciones);
        rejilla->addWidget(Paneles[i], i, 2);
    }
    return zona;
}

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
    connect(checkCalPor, &QCheckBox::toggled, this, [this](bool marcado) { definicion_.CalPor = marcado; });
    new ArrastreListas(
        this, {listboxVar, Listas[0], Listas[1], Listas[2]},
        [this](const QListWidget* origen, const QListWidget* destino) {
            return destino == listboxVar ? origen != listboxVar : origen == listboxVar;
        },
        [this](QListWidget* origen, QListWidget* destino) { SoltarEn(origen, destino); });
}

// Centred across the screen, near its top.
void TformTabGen::Colocar() {
    adjustSize();
    const QScreen* pantalla = screen() ? screen() : QApplication::primaryScreen();
    if (!pantalla) return;
    const QRect zona = pantalla->availableGeometry();
    move(zona.left() + (zona.width() - width()) / 2, zona.top() + kMargenSuperior);
}

void TformTabGen::Mostrar() {
    for (int lado = 0; lado < 3; ++lado) {
        MostrarLista(static_cast<LadoTablaGeneral>(lado));
        BotonesEstadisticos[lado]->setEnabled(definicion_.EstadisticosActivos[lado]);
    }
    const QSignalBlocker bloqueo(checkCalPor);
    checkCalPor->setChecked(definicion_.CalPor);
}

void TformTabGen::MostrarLista(LadoTablaGeneral lado) {
    TImageListBox* lista = Listas[lado];
    lista->clear();
    lista->BorrarImagenes();
    for (const TEntradaTabula& e : definicion_.Lista(lado)) {
        lista->addItem(QString::fromStdString(e.Texto));
        lista->AsignarImagen(lista->count() - 1, Imagen(e.Item.Variable));
    }
}

std::vector<int> TformTabGen::Seleccionadas(LadoTablaGeneral lado) const {
    std::vector<int> filas;
    for (int i = 0; i < Listas[lado]->count(); ++i)
        if (Listas[lado]->item(i)->isSelected()) filas.push_back(i);
    return filas;
}

QPoint TformTabGen::JuntoA(QWidget* panel, int arriba) const {
    return panel->mapToGlobal(QPoint(panel->width(), -arriba));
}

void TformTabGen::listboxVarClick() { NumerarSeleccion(*listboxVar, contadorSeleccion_); }

void TformTabGen::Anadir(LadoTablaGeneral lado) {
    if (lado == kLadoCeldas && !definicion_.Activo(kLadoCeldas)) return;
    std::vector<int> nuevas;
    while (QListWidgetItem* elegido = TomarPrimeraSeleccion(*listboxVar))
        if (definicion_.AnadirVariable(lado, VariableDeItem(*elegido)))
            nuevas.push_back(static_cast<int>(definicion_.Lista(lado).size()) - 1);
    MostrarLista(lado);
    for (int f : nuevas) Listas[lado]->item(f)->setSelected(true);
}

void TformTabGen::Quitar(LadoTablaGeneral lado) {
    const std::vector<int> filas = Seleccionadas(lado);
    if (filas.empty()) return;
    definicion_.Quitar(lado, filas);
    Mostrar();
}

void TformTabGen::Estadisticos(LadoTablaGeneral lado) {
    const std::vector<int> filas = Seleccionadas(lado);
    if (filas.empty()) return;
    TIntegerList codigos;
    if (!definicion_.EstadisticosDe(lado, filas, codigos)) return;
    TformAsoEst selector(this, codigos);
    selector.move(JuntoA(Paneles[lado], lado == kLadoCeldas ? kArribaSelectorCeldas : 0));
    if (selector.exec() != 1) return;
    definicion_.AsignarEstadisticos(lado, filas, codigos);
    Mostrar();
}

void TformTabGen::btnBasFilClick() {
    const std::vector<int> filas = Seleccionadas(kLadoFilas);
    if (filas.empty()) return;
    TIntegerList bases = definicion_.BasesDe(filas);
    TformAsoBas selector(this, bases);
    selector.move(JuntoA(Paneles[kLadoFilas], 0));
    if (selector.exec() != 1) return;
    definicion_.AsignarBases(filas, bases);
    MostrarLista(kLadoFilas);
    for (int f : filas) Listas[kLadoFilas]->item(f)->setSelected(true);
}

void TformTabGen::Repetir(LadoTablaGeneral lado) {
    if (definicion_.Repetir(lado)) Mostrar();
}

void TformTabGen::SoltarEn(QListWidget* origen, QListWidget* destino) {
    for (int lado = 0; lado < 3; ++lado) {
        const auto l = static_cast<LadoTablaGeneral>(lado);
        if (destino == Listas[lado]) Anadir(l);
        if (destino == listboxVar && origen == Listas[lado]) Quitar(l);
    }
}

void TformTabGen::btnSelDatClick() {
    EjecutarComando(this, "omSelDat");
    if (NumRegistrosSeleccionados() == 0)
        MostrarMensaje(Traducir("No se puede tabular debido a que no quedan registros de datos activos.") + "\r" +
                           Traducir("Debe aplicar una nueva selección de datos"),
                       kTituloTablaGeneral);
}

void TformTabGen::btnGrpCalClick() { EjecutarComando(this, "omGruCal"); }
void TformTabGen::btnActPonClick() { EjecutarComando(this, "omPonderar"); }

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
    if (!fichero.isEmpty()) definicion_.GuardarDefinicion(fichero.toStdString());
}

bool TformTabGen::LeerDefinicion(const std::string& fichero) {
    const bool leido = definicion_.LeerDefinicion(fichero);
    Mostrar();
    return leido;
}

void TformTabGen::btnAbrirClick() {
    const QString fichero = PedirAbrirInformacion(this);
    if (!fichero.isEmpty()) LeerDefinicion(fichero.toStdString());
}

void TformTabGen::btnRestClick() {
    definicion_.Restablecer();
    Mostrar();
}

void TformTabGen::btnAceptarClick() {
    if (!aceptacion_.Aceptar()) return;
    accept();
}

namespace {

void AbrirTablaGeneral(TFormPrinc& principal) {
    if (!EntradaEstudioActual() || ProgramaOcupado()) return;
    FijarProgramaOcupado(true);
    TformTabGen dialogo(&principal);
    dialogo.exec();
}

const RegistroComandoMenu kMenuTablaGeneral({.menu = QStringLiteral("Ta&bulación"), .posicion = 95,
                                             .texto = QStringLiteral("&General..."),
                                             .nombre = QStringLiteral("omTabGen"), .accion = AbrirTablaGeneral,
                                             .habilitado = [](const TFormPrinc&) {
                                                 return EntradaEstudioActual() && !ProgramaOcupado();
                                             },
                                             .botonHerramientas = true});

}  // namespace
