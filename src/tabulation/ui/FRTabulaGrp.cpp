/*
 * Builds and runs the group tabulation dialog, with definicion_ as the shared state between its
 * controls, its button handlers and aceptacion_. The entry lists are only views: a handler takes
 * the selected rows, changes definicion_ and calls MostrarListas to draw the lists again. The
 * texts, row order, group variable, condition and methods work the other way, living in their
 * controls until HaciaDefinicion copies them over. Construction has a fixed order: Montar creates
 * the controls, OcultarPorTipo and Conectar use them, and DesdeDefinicion fills them once the
 * definition has its starting values.
 */
#include "tabulation/ui/FRTabulaGrp.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "macros/ui/DialogosInformacion.h"
#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/ui/EditorSeleccion.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "tabulation/VariableTabla.h"
#include "tabulation/ui/ControlesTabla.h"
#include "tabulation/ui/FRAsoBas.h"
#include "tabulation/ui/FRAsoEstGrp.h"
#include "tabulation/ui/LlenarListaVariables.h"
#include "variables/ui/FRProVar.h"

namespace {

const char kNombre[] = "TformTabulaGrp";
// Help number of type 0; the others follow in type order, so type 2 opens 35. The constructor and
// btnAyudaClick both add the type to it, so the two must stay in step.
constexpr int kAyudaPrimerTipo = 33;
// Extra offset given to EsquinaPanel when the between-groups selector opens for the cells; the
// other two sides pass 0.
constexpr int kArribaSelectorCeldas = 44;

// The order is the index used throughout the dialog: position 0 is columns, 1 rows and 2 cells.
// Conectar casts the same index to LadoTabulaGrp and OcultarPorTipo mixes literal indices with the
// kGrp names, so reordering these rows would attach buttons to the wrong side.
constexpr LadoPanelTabla kLados[3] = {{"Columnas", "panelCol", "listboxCol", "btnVarCol", "btnColVar"},
                                      {"Filas", "panelFil", "listboxFil", "btnVarFil", "btnFilVar"},
                                      {"Celdas", "panelCel", "ListBoxCel", "btnVarCel", "btnCelVar"}};

}  // namespace

// BloquearEstructura is paired with DesbloquearEstructura in the destructor, so the lock lasts as
// long as the dialog object, not just while it is on screen.
TformTabulaGrp::TformTabulaGrp(QWidget* owner, int tipo)
    : TDialogo(owner, QString::fromUtf8(kNombre), kAyudaPrimerTipo + tipo), definicion_(tipo) {
    BloquearEstructura();
    Montar();
    OcultarPorTipo();
    Conectar();
    setWindowTitle(QString::fromStdString(definicion_.Titulo()));
    // The study's texts and the default group variable go into the definition before
    // DesdeDefinicion, which is what carries them to the controls.
    definicion_.TextosDelEstudio();
    for (int v = 0; v < NumVariables(); ++v) ComboVarGrp->addItem(QString::fromStdString(NombreVariableEstudio(v)));
    // The first variable of the study is the default group. A study without variables leaves
    // VariableGrupo as the definition set it.
    if (NumVariables() > 0) definicion_.VariableGrupo = NombreVariableEstudio(0);
    DesdeDefinicion();
    ListarVariablesTabla(*ListBoxVar, Modos, kListaOrdenEstudio, false);
    RestaurarGeometria(this, QString::fromUtf8(kNombre));
    TraducirFormulario(this);
}

// Cerrar runs first, while definicion_ and the controls' owner still exist; the structure is
// released and the busy state cleared only afterwards.
TformTabulaGrp::~TformTabulaGrp() {
    aceptacion_.Cerrar();
    DesbloquearEstructura();
    FijarProgramaOcupado(false);
}

// Creates the controls from top to bottom: lists, group zone, texts and the bottom row of buttons.
// The pointers filled here have no initial value in the class, so nothing may use them before this
// method has run.
void TformTabulaGrp::Montar() {
    auto* columna = new QVBoxLayout(this);
    Paneles = MontarPanelesTabla(this, "ListBoxVar", kLados);
    ListBoxVar = Paneles.ListaVar;
    Modos = MontarModosLista(Paneles);
    // Needs the panels and button layouts that MontarPanelesTabla has put in Paneles, and adds its
    // buttons before TerminarPaneles finishes them.
    MontarBotones();
    TerminarPaneles(Paneles);
    columna->addWidget(Paneles.Zona, 1);
    columna->addWidget(MontarGrupo());
    Textos = MontarTextosTabla(this);
    RadioVarBas = GrupoRadiosTabla("Orden de filas", "RadioVarBas", Textos.Zona, {&RadioVariableBase, &RadioBaseVariable},
                         {"Variable-base", "Base-variable"});
    Textos.Fila->addWidget(RadioVarBas);
    columna->addWidget(Textos.Zona);
    btnAyuda = BotonTabla(QStringLiteral("Ayuda"), "btnAyuda", this, "Ayuda");
    btnEnsPro = BotonTabla(QStringLiteral("Enseña propiedades"), "btnEnsPro", this, "Enseña propiedades");
    btnRest = BotonTabla(QStringLiteral("Restablecer"), "btnRest", this, "Restablecer");
    btnAbrir = BotonTabla(QStringLiteral("Abrir información"), "btnAbrir", this, "Abrir información");
    btnGuaTab = BotonTabla(QStringLiteral("Guardar definición de tabla"), "btnGuaTab", this,
                           "Guardar definición de tabla");
    columna->addLayout(FilaAceptarTabla(this, {btnAyuda, btnEnsPro, btnRest, btnAbrir, btnGuaTab}, btnAceptar,
                                        btnCancelar));
}

// Adds to each panel its column of buttons. Cells get neither a bases nor a page break button,
// which is why those two arrays have two elements and the others three.
void TformTabulaGrp::MontarBotones() {
    const char* entre[3] = {"btnEstCol", "btnEstFil", "btnEstCel"};
    const char* intra[3] = {"btnEstIntCol", "btnEstIntFil", "btnEstIntCel"};
    const char* repetir[3] = {"btnRepCol", "btnRepFil", "btnRepCel"};
    // The columns button reads "Filtros" and the rows one "Bases", but both lead to the same Bases
    // handler.
    const char* bases[2][2] = {{"Filtros", "btnBasCol"}, {"Bases", "btnBasFil"}};
    const char* saltos[2] = {"btnSalPagCol", "btnSalPagFil"};
    for (int i = 0; i < 3; ++i) {
        QWidget* panel = Paneles.Paneles[i];
        if (i < 2) {
            BotonesBases[i] = BotonTabla(QString::fromUtf8(bases[i][0]), bases[i][1], panel);
            Paneles.Botones[i]->addWidget(BotonesBases[i]);
        }
        BotonesEntre[i] = BotonTabla(QStringLiteral("E.E."), entre[i], panel, "Estadísticos Entre");
        BotonesIntra[i] = BotonTabla(QStringLiteral("E.I."), intra[i], panel, "Estadísticos Intra");
        auto* estadisticos = new QHBoxLayout;
        estadisticos->addWidget(BotonesEntre[i]);
        estadisticos->addWidget(BotonesIntra[i]);
        Paneles.Botones[i]->addLayout(estadisticos);
        BotonesRepetir[i] = BotonTabla(QStringLiteral("Repetir"), repetir[i], panel);
        Paneles.Botones[i]->addWidget(BotonesRepetir[i]);
        if (i < 2) {
            BotonesSalto[i] = BotonTabla(QStringLiteral("Salto página"), saltos[i], panel);
            Paneles.Botones[i]->addWidget(BotonesSalto[i]);
        }
    }
}

QWidget* TformTabulaGrp::MontarGrupo() {
    auto* zona = new QWidget(this);
    auto* fila = new QHBoxLayout(zona);
    fila->setContentsMargins(0, 0, 0, 0);
    auto* datos = new QVBoxLayout;
    auto* etiquetaVar = new QLabel(QStringLiteral("Variable de grupo"), zona);
    ComboVarGrp = new QComboBox(zona);
    ComboVarGrp->setObjectName(QStringLiteral("ComboVarGrp"));
    // Editable, so the group variable may be a name that is not in the list; HaciaDefinicion takes
    // the text as it stands.
    ComboVarGrp->setEditable(true);
    ComboVarGrp->setProperty("sinTraducir", true);
    auto* etiquetaSel = new QLabel(QStringLiteral("Selección de grupo"), zona);
    EditSelGrp = new QLineEdit(zona);
    EditSelGrp->setObjectName(QStringLiteral("EditSelGrp"));
    EditSelGrp->setProperty("sinTraducir", true);
    btnCalc = BotonTabla(QStringLiteral("..."), "btnCalc", zona, "Selección de datos");
    // Asked once, while the dialog is built.
    btnCalc->setEnabled(HayEditorSeleccion());
    auto* seleccion = new QHBoxLayout;
    seleccion->addWidget(EditSelGrp, 1);
    seleccion->addWidget(btnCalc);
    for (QWidget* w : std::initializer_list<QWidget*>{etiquetaVar, ComboVarGrp, etiquetaSel}) datos->addWidget(w);
    datos->addLayout(seleccion);
    fila->addLayout(datos, 1);
    RadioMetEst = GrupoRadiosTabla("Estadísticos", "RadioMetEst", zona, {&Metodo1Est, &Metodo2Est}, {"Método 1", "Método 2"});
    RadioMetFrec = GrupoRadiosTabla("Frecuencias", "RadioMetFrec", zona, {&Metodo1Frec, &Metodo2Frec}, {"Método 1", "Método 2"});
    RadioIntra = GrupoRadiosTabla("Estadístico intra", "RadioIntra", zona, {&Intras[0], &Intras[1], &Intras[2], &Intras[3]},
                        {"Suma", "Media", "Máximo", "Mínimo"});
    // The group stays hidden but its buttons still hold a value: DesdeDefinicion checks one of
    // them and HaciaDefinicion reads it back, so Intra survives the trip through the dialog.
    RadioIntra->hide();
    for (QGroupBox* g : {RadioMetEst, RadioMetFrec, RadioIntra}) fila->addWidget(g);
    return zona;
}

// The tests are cumulative, not exclusive: marginal frequencies first loses the columns and cells
// panels with their arrows, then also the rows' "E.E." button, leaving the rows with "E.I.".
// Statistics of cells keeps the three panels but offers statistics only on the cells, and hides
// both method groups. Hidden controls still exist, so the code that reads or fills them needs no
// test of the type.
void TformTabulaGrp::OcultarPorTipo() {
    auto ocultar = [](std::initializer_list<QWidget*> ws) {
        for (QWidget* w : ws) w->hide();
    };
    const PanelesTabla& p = Paneles;
    const int tipo = definicion_.Tipo;
    if (tipo == kTabulaMarginalFrecuencias || tipo == kTabulaMarginalEstadisticos)
        ocultar({p.Paneles[0], p.Entrar[0], p.Salir[0], p.Paneles[2], p.Entrar[2], p.Salir[2]});
    if (tipo == kTabulaMarginalFrecuencias) ocultar({BotonesEntre[kGrpFilas]});
    if (tipo == kTabulaFrecuencias || tipo == kTabulaEstadisticos) ocultar({p.Paneles[2], p.Entrar[2], p.Salir[2]});
    if (tipo == kTabulaFrecuencias) ocultar({BotonesEntre[kGrpColumnas], BotonesEntre[kGrpFilas]});
    if (tipo == kTabulaEstadisticosCeldas)
        ocultar({BotonesEntre[kGrpColumnas], BotonesIntra[kGrpColumnas], BotonesEntre[kGrpFilas],
                 BotonesIntra[kGrpFilas], RadioMetFrec, RadioMetEst});
}

// Must run after Montar, since it connects the buttons created there. The lambdas capture the side
// by value because the loop variable is gone when a click arrives.
void TformTabulaGrp::Conectar() {
    for (int i = 0; i < 3; ++i) {
        const auto lado = static_cast<LadoTabulaGrp>(i);
        connect(Paneles.Entrar[i], &QPushButton::clicked, this, [this, lado] { Anadir(lado); });
        connect(Paneles.Salir[i], &QPushButton::clicked, this, [this, lado] { Quitar(lado); });
        connect(BotonesEntre[i], &QPushButton::clicked, this, [this, lado] { EstadisticosEntre(lado); });
        connect(BotonesIntra[i], &QPushButton::clicked, this, [this, lado] { EstadisticosIntra(lado); });
        connect(BotonesRepetir[i], &QPushButton::clicked, this, [this, lado] { Repetir(lado); });
        // BotonesBases and BotonesSalto have no element for the cells; going on with index 2 would
        // read past their end.
        if (i == kGrpCeldas) continue;
        connect(BotonesBases[i], &QPushButton::clicked, this, [this, lado] { Bases(lado); });
        connect(BotonesSalto[i], &QPushButton::clicked, this, [this, lado] { Saltos(lado); });
    }
    const std::pair<QPushButton*, int> modos[] = {
        {Modos.Bolas, kListaOrdenEstudio}, {Modos.Orden, kListaOrdenada}, {Modos.Grupos, kListaGrupos}};
    for (const auto& [boton, modo] : modos)
        connect(boton, &QPushButton::clicked, this, [this, modo] {
            // Anadir reads this mode to tell a group line from a variable, so it has to change
            // together with the list's contents.
            modoLista_ = modo;
            ListarVariablesTabla(*ListBoxVar, Modos, modo, false);
        });
    const std::pair<QPushButton*, void (TformTabulaGrp::*)()> acciones[] = {
        {btnRest, &TformTabulaGrp::btnRestClick},     {btnAbrir, &TformTabulaGrp::btnAbrirClick},
        {btnGuaTab, &TformTabulaGrp::btnGuaTabClick}, {btnEnsPro, &TformTabulaGrp::btnEnsProClick},
        {btnAyuda, &TformTabulaGrp::btnAyudaClick},   {btnAceptar, &TformTabulaGrp::btnAceptarClick},
        {btnCalc, &TformTabulaGrp::btnCalcClick}};
    for (const auto& [boton, accion] : acciones) connect(boton, &QPushButton::clicked, this, accion);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBoxVar, &QListWidget::itemSelectionChanged, this, &TformTabulaGrp::listboxVarClick);
    ArrastrarEntreListas(this, Paneles, [this](QListWidget* origen, QListWidget* destino) { SoltarEn(origen, destino); });
}

// Copies the definition to the controls, the reverse of HaciaDefinicion. Call it after the
// definition has been replaced as a whole; changes to entries alone need only MostrarListas.
void TformTabulaGrp::DesdeDefinicion() {
    const TDefinicionTabulacionGrp& d = definicion_;
    MostrarTextosTabla(Textos, d);
    (d.OrdenVariableBase ? RadioVariableBase : RadioBaseVariable)->setChecked(true);
    ComboVarGrp->setCurrentText(QString::fromStdString(d.VariableGrupo));
    EditSelGrp->setText(QString::fromStdString(d.SeleccionGrupo));
    // The clamp keeps the index inside the four buttons: a value of 7 checks the last one, and
    // HaciaDefinicion then writes back 3.
    Intras[std::clamp(d.Intra, 0, 3)]->setChecked(true);
    (d.MetodoEstadisticos == 0 ? Metodo1Est : Metodo2Est)->setChecked(true);
    (d.MetodoFrecuencias == 0 ? Metodo1Frec : Metodo2Frec)->setChecked(true);
    MostrarListas();
}

// Brings the definition up to date with what the user typed or checked. The entries are not
// copied, because the handlers change them directly in the definition.
void TformTabulaGrp::HaciaDefinicion() {
    TDefinicionTabulacionGrp& d = definicion_;
    TomarTextosTabla(Textos, d);
    d.OrdenVariableBase = RadioVariableBase->isChecked();
    d.VariableGrupo = ComboVarGrp->currentText().toStdString();
    d.SeleccionGrupo = EditSelGrp->text().toStdString();
    for (int i = 0; i < 4; ++i)
        if (Intras[i]->isChecked()) d.Intra = i;
    // Two buttons give two values: a stored method other than 0 is shown as method 2 and comes
    // back as 1.
    d.MetodoEstadisticos = Metodo1Est->isChecked() ? 0 : 1;
    d.MetodoFrecuencias = Metodo1Frec->isChecked() ? 0 : 1;
}

// Redraws the three lists from the definition and recomputes their buttons. The statistics buttons
// follow Activo and "Repetir" follows HayRepeticion, so a handler that changes entries without
// calling this would leave both out of date.
void TformTabulaGrp::MostrarListas() {
    for (int i = 0; i < 3; ++i) {
        const auto lado = static_cast<LadoTabulaGrp>(i);
        MostrarEntradasTabla(*Paneles.Listas[i], definicion_.Lista(lado));
        BotonesEntre[i]->setEnabled(definicion_.Activo[i]);
        BotonesIntra[i]->setEnabled(definicion_.Activo[i]);
        BotonesRepetir[i]->setEnabled(definicion_.HayRepeticion(lado));
    }
}

void TformTabulaGrp::listboxVarClick() { NumerarSeleccion(*ListBoxVar, contadorSeleccion_); }

// Moves the selected variables into a side's list. The loop ends when TomarPrimeraSeleccion finds
// nothing more, so it depends on that call clearing each selection it returns.
void TformTabulaGrp::Anadir(LadoTabulaGrp lado) {
    std::vector<int> nuevas;
    while (QListWidgetItem* elegido = TomarPrimeraSeleccion(*ListBoxVar)) {
        // In the groups list a negative variable number marks a group line, which is expanded to
        // its variables and added as a group. A variable line in that same list is added alone, as
        // in the other modes.
        const bool grupo = modoLista_ == kListaGrupos && VariableDeItem(*elegido) < 0;
        const std::vector<int> variables =
            grupo ? VariablesDeGrupo(GrupoDeItem(*elegido)) : std::vector<int>{VariableDeItem(*elegido)};
        for (int f : definicion_.AnadirVariables(lado, variables, grupo)) nuevas.push_back(f);
    }
    // The lists are refilled before selecting, because the collected row numbers refer to the
    // entries just added.
    MostrarListas();
    SeleccionarFilas(*Paneles.Listas[lado], nuevas);
}

void TformTabulaGrp::Quitar(LadoTabulaGrp lado) {
    const std::vector<int> filas = FilasSeleccionadas(*Paneles.Listas[lado]);
    if (filas.empty()) return;
    definicion_.Quitar(lado, filas);
    MostrarListas();
}

// Edits the bases of several entries at once. The selector starts from the union of their bases
// without repeats: entries with 3, 5 and 5, 7 give 3, 5 and 7. It works on the local list, so
// leaving it without accepting changes nothing in the definition.
void TformTabulaGrp::Bases(LadoTabulaGrp lado) {
    const std::vector<int> filas = FilasSeleccionadas(*Paneles.Listas[lado]);
    if (filas.empty()) return;
    TIntegerList bases;
    for (int f : filas)
        for (int b : definicion_.Lista(lado)[static_cast<std::size_t>(f)].Item.Bases.Items())
            if (bases.Posicion(b) < 0) bases.Anadir(b);
    TformAsoBas selector(this, bases);
    selector.move(EsquinaPanel(*Paneles.Paneles[lado]));
    // 1 is QDialog::Accepted.
    if (selector.exec() != 1) return;
    definicion_.AsignarBases(lado, filas, bases);
    MostrarListas();
}

// Opens only if there is a selection and the definition admits between-groups statistics for those
// rows; the last argument, false here and true in EstadisticosIntra, tells the two kinds apart.
void TformTabulaGrp::EstadisticosEntre(LadoTabulaGrp lado) {
    const std::vector<int> filas = FilasSeleccionadas(*Paneles.Listas[lado]);
    if (filas.empty() || !definicion_.AdmitenEstadisticos(lado, filas, false)) return;
    TIntegerList codigos = definicion_.EstadisticosDe(lado, filas);
    TformAsoEstGrp selector(this, codigos);
    selector.move(EsquinaPanel(*Paneles.Paneles[lado], lado == kGrpCeldas ? kArribaSelectorCeldas : 0));
    if (selector.exec() != 1) return;
    definicion_.AsignarEstadisticos(lado, filas, codigos);
    MostrarListas();
}

void TformTabulaGrp::EstadisticosIntra(LadoTabulaGrp lado) {
    const std::vector<int> filas = FilasSeleccionadas(*Paneles.Listas[lado]);
    if (filas.empty() || !definicion_.AdmitenEstadisticos(lado, filas, true)) return;
    TIntegerList tipos = definicion_.IntrasDe(lado, filas);
    TformAsoEstGrp selector(this, tipos, true);
    selector.move(EsquinaPanel(*Paneles.Paneles[kGrpColumnas]));
    if (selector.exec() != 1) return;
    // An entry takes a single within-group statistic: the first of the returned list, or -1 when
    // the list comes back empty. A result holding just 2 assigns 2.
    definicion_.AsignarIntra(lado, filas, tipos.Count() > 0 ? tipos.Elemento(0) : -1);
    MostrarListas();
}

void TformTabulaGrp::Saltos(LadoTabulaGrp lado) {
    const std::vector<int> filas = FilasSeleccionadas(*Paneles.Listas[lado]);
    definicion_.AlternarSaltos(lado, filas);
    MostrarListas();
    // Selects the same rows again after the refill, so another click on the button acts on the
    // same entries.
    SeleccionarFilas(*Paneles.Listas[lado], filas);
}

void TformTabulaGrp::Repetir(LadoTabulaGrp lado) {
    if (definicion_.Repetir(lado)) MostrarListas();
}

void TformTabulaGrp::btnRestClick() {
    definicion_.Restablecer();
    MostrarListas();
}

// DefinicionEnDialogo is a friend of the class because the definition and its two copying methods
// are private. The lambda supplies the one step that depends on the source, reading the file.
bool TformTabulaGrp::LeerDefinicion(const std::string& fichero) {
    return DefinicionEnDialogo::Leer(*this, [&](TDefinicionTabulacionGrp& d) { return d.LeerDefinicion(fichero); });
}

bool TformTabulaGrp::GuardarDefinicion(const std::string& fichero) { return DefinicionEnDialogo::Guardar(*this, fichero); }

void TformTabulaGrp::btnAbrirClick() { AbrirDefinicionEn(*this); }

void TformTabulaGrp::btnGuaTabClick() { GuardarDefinicionDe(*this); }

void TformTabulaGrp::btnEnsProClick() {
    TformProVar::Mostrar(this, EstudioActual(), VariablesSeleccionadas(*ListBoxVar));
}

void TformTabulaGrp::btnAyudaClick() { MostrarAyuda(kAyudaPrimerTipo + definicion_.Tipo); }

// Edits a copy of the condition and puts it back only if the editor returns true. The definition
// receives it later, through HaciaDefinicion.
void TformTabulaGrp::btnCalcClick() {
    std::string condicion = EditSelGrp->text().toStdString();
    if (EditarSeleccion(this, condicion)) EditSelGrp->setText(QString::fromStdString(condicion));
}

// The controls must be copied first, since Aceptar takes no arguments and works from the
// definition. If it fails the dialog stays open, with the focus on the condition when that was the
// cause; accept closes it only on success.
void TformTabulaGrp::btnAceptarClick() {
    HaciaDefinicion();
    if (!aceptacion_.Aceptar()) {
        if (aceptacion_.CondicionIncorrecta()) EditSelGrp->setFocus();
        return;
    }
    accept();
}

// One of the two ends must be the variables list. A drag between two entry lists matches neither
// test and does nothing.
void TformTabulaGrp::SoltarEn(QListWidget* origen, QListWidget* destino) {
    for (int i = 0; i < 3; ++i) {
        const auto lado = static_cast<LadoTabulaGrp>(i);
        if (origen == ListBoxVar && destino == Paneles.Listas[i]) Anadir(lado);
        if (destino == ListBoxVar && origen == Paneles.Listas[i]) Quitar(lado);
    }
}
