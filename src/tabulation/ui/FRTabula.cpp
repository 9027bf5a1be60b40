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
#include "tabulation/ui/ArrastreListas.h"
#include "tabulation/ui/ControlesTabla.h"
#include "tabulation/ui/LlenarListaVariables.h"
#include "variables/ui/FRProVar.h"
#include "variables/ui/ImagenesTipos.h"

namespace {

const char kNombre[] = "TformTabula";
constexpr int kAyudaPrimerTipo = 33;

QGroupBox* Panel(const char* titulo, const char* nombre, QWidget* padre) {
    auto* g = new QGroupBox(QString::fromUtf8(titulo), padre);
    g->setObjectName(QString::fromUtf8(nombre));
    return g;
}

std::vector<std::string> LineasMemo(const QPlainTextEdit* memo) {
    std::vector<std::string> lineas;
    if (memo->toPlainText().isEmpty()) return lineas;
    for (const QString& l : memo->toPlainText().split(QLatin1Char('\n'))) lineas.push_back(l.toStdString());
    return lineas;
}

void LlenarMemo(QPlainTextEdit* memo, const std::vector<std::string>& lineas) {
    QStringList texto;
    for (const std::string& l : lineas) texto << QString::fromStdString(l);
    memo->setPlainText(texto.join(QLatin1Char('\n')));
}

void AlinearMemo(QPlainTextEdit* memo, int alineacion) {
    const Qt::Alignment a = alineacion == 0 ? Qt::AlignLeft : alineacion == 1 ? Qt::AlignHCenter : Qt::AlignRight;
    QTextOption opcion = memo->document()->defaultTextOption();
    opcion.setAlignment(a);
    memo->document()->setDefaultTextOption(opcion);
}

int Alineacion(QRadioButton* const radios[3]) {
    for (int i = 0; i < 3; ++i)
        if (radios[i]->isChecked()) return i;
    return 2;
}

}  // namespace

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

TformTabula::~TformTabula() {
    aceptacion_.Cerrar();
    DesbloquearEstructura();
    FijarProgramaOcupado(false);
}

void TformTabula::Montar() {
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(MontarListas(), 1);
    columna->addWidget(MontarTextos());
    auto* botones = new QHBoxLayout;
    btnAyuda_ = BotonTabla(QStringLiteral("Ayuda"), "btnAyuda", this, "Ayuda");
    btnEnsPro_ = BotonTabla(QStringLiteral("Enseña propiedades"), "btnEnsPro", this, "Enseña propiedades");
    btnRest_ = BotonTabla(QStringLiteral("Restablecer"), "btnRest", this, "Restablecer");
    btnAbrir_ = BotonTabla(QStringLiteral("Abrir información"), "btnAbrir", this, "Abrir información");
    btnGuaTab_ = BotonTabla(QStringLiteral("Guardar definición de tabla"), "btnGuaTab", this, "Guardar definición de tabla");
    btnAceptar = BotonTabla(QStringLiteral("&Aceptar"), "btnAceptar", this);
    btnCancelar = BotonTabla(QStringLiteral("&Cancelar"), "btnCancelar", this);
    btnAceptar->setDefault(true);
    for (QPushButton* b : {btnAyuda_, btnEnsPro_, btnRest_, btnAbrir_, btnGuaTab_}) botones->addWidget(b);
    botones->addStretch();
    botones->addWidget(btnAceptar);
    botones->addWidget(btnCancelar);
    columna->addLayout(botones);
}

QWidget* TformTabula::MontarListas() {
    auto* zona = new QWidget(this);
    auto* rejilla = new QGridLayout(zona);
    rejilla->setContentsMargins(0, 0, 0, 0);
    panelVar = Panel("Variables", "panelVar", zona);
    ListBoxVar = ListaVariablesTabla("ListBoxVar", panelVar);
    btnBolas = BotonTabla(QStringLiteral("V"), "btnBolas", panelVar, "Variables (oden de estudio)");
    btnBolasOrden = BotonTabla(QStringLiteral("O"), "btnBolasOrden", panelVar, "Variables (orden alfabético)");
    btnGrupos = BotonTabla(QStringLiteral("G"), "btnGrupos", panelVar, "Variables y grupos");
    for (QPushButton* b : {btnBolas, btnBolasOrden, btnGrupos}) b->setProperty("sinTraducir", true);
    auto* vars = new QVBoxLayout(panelVar);
    auto* modos = new QHBoxLayout;
    for (QPushButton* b : {btnBolas, btnBolasOrden, btnGrupos}) modos->addWidget(b);
    vars->addLayout(modos);
    vars->addWidget(ListBoxVar, 1);
    rejilla->addWidget(panelVar, 0, 0, 3, 1);

    struct Lado {
        const char* titulo;
        const char* panel;
        const char* lista;
        const char* entrar;
        const char* salir;
    };
    const Lado lados[3] = {{"Columnas", "panelCol", "listboxCol", "btnVarCol", "btnColVar"},
                           {"Filas", "panelFil", "listboxFil", "btnVarFil", "btnFilVar"},
                           {"Celdas", "panelCel", "ListBoxCel", "btnVarCel", "btnCelVar"}};
    QGroupBox** paneles[3] = {&panelCol, &panelFil, &panelCel};
    TImageListBox** listas[3] = {&listboxCol, &listboxFil, &ListBoxCel};
    QPushButton** entradas[3] = {&btnVarCol, &btnVarFil, &btnVarCel};
    QPushButton** salidas[3] = {&btnColVar, &btnFilVar, &btnCelVar};
    for (int i = 0; i < 3; ++i) {
        *entradas[i] = BotonTabla(QStringLiteral(">"), lados[i].entrar, zona);
        *salidas[i] = BotonTabla(QStringLiteral("<"), lados[i].salir, zona);
        (*entradas[i])->setProperty("sinTraducir", true);
        (*salidas[i])->setProperty("sinTraducir", true);
        auto* flechas = new QVBoxLayout;
        flechas->addStretch();
        flechas->addWidget(*entradas[i]);
        flechas->addWidget(*salidas[i]);
        flechas->addStretch();
        rejilla->addLayout(flechas, i, 1);
        *paneles[i] = Panel(lados[i].titulo, lados[i].panel, zona);
        *listas[i] = ListaVariablesTabla(lados[i].lista, *paneles[i]);
        rejilla->addWidget(*paneles[i], i, 2);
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
    const std::vector<QPushButton*> botones[3] = {{btnBasCol, btnEstCol, btnRepCol, btnSalPagCol},
                                                  {btnBasFil, btnEstFil, btnRepFil, btnSalPagFil},
                                                  {btnEstCel, btnRepCel}};
    for (int i = 0; i < 3; ++i) {
        auto* fila = new QHBoxLayout(*paneles[i]);
        fila->addWidget(*listas[i], 1);
        auto* columna = new QVBoxLayout;
        for (QPushButton* b : botones[i]) columna->addWidget(b);
        columna->addStretch();
        fila->addLayout(columna);
    }
    btnRepCol->setEnabled(RepeticionTablas().HayColumnasTabulacion());
    btnRepFil->setEnabled(RepeticionTablas().HayFilasTabulacion());
    btnRepCel->setEnabled(RepeticionTablas().HayCeldas());
    return zona;
}

QWidget* TformTabula::MontarTextos() {
    auto* zona = new QWidget(this);
    auto* fila = new QHBoxLayout(zona);
    fila->setContentsMargins(0, 0, 0, 0);
    const char* nombres[2][3] = {{"RadioCabIzq", "RadioCabCen", "RadioCabDer"},
                                 {"RadioPieIzq", "RadioPieCen", "RadioPieDer"}};
    const char* titulos[3] = {"Izquierda", "Centro", "Derecha"};
    QPlainTextEdit** memos[2] = {&MemoCabTab, &MemoPieTab};
    QRadioButton** radios[2] = {RadioCab, RadioPie};
    const char* grupos[2] = {"Texto cabecera tabla", "Texto pie tabla"};
    for (int g = 0; g < 2; ++g) {
        auto* grupo = new QGroupBox(QString::fromUtf8(grupos[g]), zona);
        auto* interior = new QHBoxLayout(grupo);
        *memos[g] = new QPlainTextEdit(grupo);
        (*memos[g])->setObjectName(QString::fromUtf8(g == 0 ? "MemoCabTab" : "MemoPieTab"));
        (*memos[g])->setProperty("sinTraducir", true);
        (*memos[g])->setMaximumHeight(70);
        interior->addWidget(*memos[g], 1);
        auto* alineaciones = new QVBoxLayout;
        for (int i = 0; i < 3; ++i) {
            radios[g][i] = new QRadioButton(QString::fromUtf8(titulos[i]), grupo);
            radios[g][i]->setObjectName(QString::fromUtf8(nombres[g][i]));
            alineaciones->addWidget(radios[g][i]);
        }
        interior->addLayout(alineaciones);
        fila->addWidget(grupo, 1);
    }
    RadioVarBas = Panel("Orden de filas", "RadioVarBas", zona);
    RadioVariableBase = new QRadioButton(QStringLiteral("Variable-base"), RadioVarBas);
    RadioBaseVariable = new QRadioButton(QStringLiteral("Base-variable"), RadioVarBas);
    auto* orden = new QVBoxLayout(RadioVarBas);
    orden->addWidget(RadioVariableBase);
    orden->addWidget(RadioBaseVariable);
    fila->addWidget(RadioVarBas);
    RadioEsc = Panel("Tipo de Tabulación de Celdas", "RadioEsc", zona);
    RadioNueva = new QRadioButton(QStringLiteral("Nueva"), RadioEsc);
    RadioClasica = new QRadioButton(QStringLiteral("Clásica"), RadioEsc);
    auto* escala = new QVBoxLayout(RadioEsc);
    escala->addWidget(RadioNueva);
    escala->addWidget(RadioClasica);
    fila->addWidget(RadioEsc);
    return zona;
}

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
    if (tipo == kTabulaEstadisticosCeldas) ocultar({btnBasCol, btnEstCol, btnEstFil, RadioVarBas});
}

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
    for (int g = 0; g < 2; ++g) {
        QPlainTextEdit* memo = g == 0 ? MemoCabTab : MemoPieTab;
        QRadioButton** radios = g == 0 ? RadioCab : RadioPie;
        for (int i = 0; i < 3; ++i)
            connect(radios[i], &QRadioButton::toggled, this, [memo, i](bool marcado) {
                if (marcado) AlinearMemo(memo, i);
            });
    }
    new ArrastreListas(
        this, {ListBoxVar, listboxCol, listboxFil, ListBoxCel},
        [this](const QListWidget* origen, const QListWidget* destino) {
            return destino == ListBoxVar ? origen != ListBoxVar : origen == ListBoxVar;
        },
        [this](QListWidget* origen, QListWidget* destino) { SoltarEn(origen, destino); });
}

void TformTabula::DesdeDefinicion() {
    LlenarMemo(MemoCabTab, definicion_.Cabecera);
    LlenarMemo(MemoPieTab, definicion_.Pie);
    RadioCab[definicion_.AlinCabecera]->setChecked(true);
    RadioPie[definicion_.AlinPie]->setChecked(true);
    AlinearMemo(MemoCabTab, definicion_.AlinCabecera);
    AlinearMemo(MemoPieTab, definicion_.AlinPie);
    (definicion_.OrdenVariableBase ? RadioVariableBase : RadioBaseVariable)->setChecked(true);
    (definicion_.CeldasClasica ? RadioClasica : RadioNueva)->setChecked(true);
    for (TImageListBox* l : {listboxCol, listboxFil, ListBoxCel}) MostrarEntradas(l);
    ActualizarBotonesEstadisticos();
}

void TformTabula::HaciaDefinicion() {
    definicion_.Cabecera = LineasMemo(MemoCabTab);
    definicion_.Pie = LineasMemo(MemoPieTab);
    definicion_.AlinCabecera = Alineacion(RadioCab);
    definicion_.AlinPie = Alineacion(RadioPie);
    definicion_.OrdenVariableBase = RadioVariableBase->isChecked();
    definicion_.CeldasClasica = RadioClasica->isChecked();
}

bool TformTabula::LeerDefinicion(const std::string& fichero) {
    HaciaDefinicion();
    const bool leido = definicion_.LeerDefinicion(fichero);
    definicion_.ActualizarTextos();
    DesdeDefinicion();
    return leido;
}

bool TformTabula::LeerDefiniciones(const std::vector<std::string>& ficheros) {
    HaciaDefinicion();
    const bool leidos = definicion_.LeerDefiniciones(ficheros);
    definicion_.ActualizarTextos();
    DesdeDefinicion();
    return leidos;
}

bool TformTabula::GuardarDefinicion(const std::string& fichero) {
    HaciaDefinicion();
    return definicion_.GuardarDefinicion(fichero);
}

void TformTabula::btnAbrirClick() {
    if (!CurrentWorkspace().ModoCentroCalculo) {
        const QString fichero = PedirAbrirInformacion(this);
        if (!fichero.isEmpty()) LeerDefinicion(fichero.toStdString());
        return;
    }
    std::vector<std::string> ficheros;
    for (const QString& f : PedirAbrirVariasInformaciones(this)) ficheros.push_back(f.toStdString());
    if (ficheros.size() == 1)
        LeerDefinicion(ficheros.front());
    else if (!ficheros.empty())
        LeerDefiniciones(ficheros);
}

void TformTabula::btnGuaTabClick() {
    const QString fichero = PedirGuardarInformacion(this, {.hastaPrimerPunto = true});
    if (!fichero.isEmpty()) GuardarDefinicion(fichero.toStdString());
}

void TformTabula::btnEnsProClick() {
    TformProVar::Mostrar(this, EstudioActual(), VariablesSeleccionadas(*ListBoxVar));
}

void TformTabula::btnAyudaClick() { MostrarAyuda(kAyudaPrimerTipo + definicion_.Tipo); }

void TformTabula::btnAceptarClick() {
    HaciaDefinicion();
    if (!aceptacion_.Aceptar()) return;
    accept();
}
