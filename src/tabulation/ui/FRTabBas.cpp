/*
 * Defines a basic table by choosing column and row variables, gives the rows their bases and hands
 * the definition over for tabulation. definicion_ holds the choice, and the column and row lists
 * mirror it position by position, so each change touches both sides or rebuilds the lists. The
 * study structure is locked from the constructor to the destructor, while the dialog works with
 * variable indices. The definition can also be repeated from earlier tables, read from a file or
 * saved to one. At start-up the dialog registers itself for macros and in the main menu.
 */
#include "tabulation/ui/FRTabBas.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "macros/FicheroParametrosDialogo.h"
#include "macros/ui/DialogoReproducibleQt.h"
#include "macros/ui/DialogosInformacion.h"
#include "model/Variable.h"
#include "platform/Files.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/FRPropsEst.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "tabulation/EstadisticosCelda.h"
#include "tabulation/TablaBasica.h"
#include "tabulation/Tabulacion.h"
#include "tabulation/ui/ControlesTabla.h"
#include "tabulation/ui/FREstCel.h"
#include "tabulation/ui/LlenarListaVariables.h"
#include "variables/ui/FRProVar.h"

namespace {

constexpr const char kNombre[] = "TformTabBas";
constexpr int kAyuda = 1000;
constexpr const char* kTextoSinRegistrosActivos = "No se puede tabular debido a que no quedan registros de datos activos.";

QString Q(const std::string& s) { return QString::fromStdString(s); }

QListWidget* Lista(QWidget* padre, const char* nombre) {
    auto* l = new QListWidget(padre);
    l->setObjectName(QString::fromUtf8(nombre));
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setProperty("textosLargos", true);
    return l;
}

QPushButton* Flecha(QWidget* padre, const char* nombre, const char* texto) {
    auto* b = new QPushButton(QString::fromUtf8(texto), padre);
    b->setObjectName(QString::fromUtf8(nombre));
    b->setProperty("sinTraducir", true);
    b->setFixedWidth(32);
    return b;
}

}  // namespace

// Builds the widgets first, then locks the structure and fills the variables list, and ends with
// FormShow, which needs the labels and buttons to exist. principal is kept as the window on which
// the tool buttons run menu commands.
TformTabBas::TformTabBas(QWidget* owner, TFormPrinc* principal)
    : TDialogo(owner, QString::fromUtf8(kNombre), kAyuda),
      principal_(principal),
      listBoxVar_(Lista(this, "ListBoxVar")),
      listboxCol_(Lista(this, "listboxCol")),
      listboxFil_(Lista(this, "listboxFil")),
      panelEst_(new QLabel(this)),
      btnRepCol_(new QPushButton(QStringLiteral("Repetir"), this)),
      btnRepFil_(new QPushButton(QStringLiteral("Repetir"), this)) {
    setWindowTitle(QString::fromUtf8(kTituloTabulacionBasica));
    auto* herramientas = new QHBoxLayout;
    herramientas->addWidget(Herramienta("btnEnsPro", "Enseña propiedades", &TformTabBas::btnEnsProClick));
    herramientas->addWidget(Herramienta("btnSelDat", "Seleccionar datos", &TformTabBas::btnSelDatClick));
    herramientas->addWidget(Herramienta("btnGrpCal", "Grupos de cálculo", &TformTabBas::btnGrpCalClick));
    QToolButton* actPon = Herramienta("btnActPon", "Activar ponderación", &TformTabBas::btnActPonClick);
    // The button works only if the command is registered; otherwise its click would do nothing.
    actPon->setEnabled(HayMandatoPrincipal("omPonderar"));
    herramientas->addWidget(actPon);
    herramientas->addWidget(Herramienta("btnEstCel", "Estadísticos de celda", &TformTabBas::btnEstCelClick));
    herramientas->addWidget(Herramienta("btnTipo", "Opciones", &TformTabBas::btnTipoClick));
    herramientas->addWidget(Herramienta("btnAbrir", "Abrir información", &TformTabBas::btnAbrirClick));
    herramientas->addWidget(Herramienta("btnGuaTab", "Guardar información", &TformTabBas::btnGuaTabClick));
    herramientas->addWidget(Herramienta("btnRest", "Restablecer", &TformTabBas::btnRestClick));
    herramientas->addWidget(Herramienta("btnAyuda", "Ayuda", &TformTabBas::btnAyudaClick));
    herramientas->addStretch();

    auto* grupoVar = new QGroupBox(QStringLiteral("Variables"), this);
    (new QVBoxLayout(grupoVar))->addWidget(listBoxVar_);
    auto* grupoCol = new QGroupBox(QStringLiteral("Columnas"), this);
    (new QVBoxLayout(grupoCol))->addWidget(listboxCol_);
    auto* grupoFil = new QGroupBox(QStringLiteral("Filas"), this);
    (new QVBoxLayout(grupoFil))->addWidget(listboxFil_);
    btnRepCol_->setObjectName(QStringLiteral("btnRepCol"));
    btnRepCol_->setToolTip(QStringLiteral("Repite las columnas anteriores"));
    grupoCol->layout()->addWidget(btnRepCol_);
    connect(btnRepCol_, &QPushButton::clicked, this, &TformTabBas::btnRepColClick);
    btnRepFil_->setObjectName(QStringLiteral("btnRepFil"));
    btnRepFil_->setToolTip(QStringLiteral("Repite las filas anteriores"));
    grupoFil->layout()->addWidget(btnRepFil_);
    connect(btnRepFil_, &QPushButton::clicked, this, &TformTabBas::btnRepFilClick);
    auto* btnBases = new QPushButton(QStringLiteral("Bases..."), this);
    btnBases->setObjectName(QStringLiteral("btnBases"));
    btnBases->setToolTip(QStringLiteral("Asociar bases a variables"));
    grupoFil->layout()->addWidget(btnBases);
    connect(btnBases, &QPushButton::clicked, this, &TformTabBas::btnBasesClick);

    auto* flechas = new QVBoxLayout;
    // Creates an arrow, connects it and appends it to the column, so the order of the calls below
    // is the order on screen: first the pair for columns, then the pair for rows.
    const auto flecha = [&](const char* nombre, const char* texto, void (TformTabBas::*accion)()) {
        QPushButton* b = Flecha(this, nombre, texto);
        connect(b, &QPushButton::clicked, this, accion);
        flechas->addWidget(b);
    };
    flechas->addStretch();
    flecha("btnVarCol", ">", &TformTabBas::btnVarColClick);
    flecha("btnColVar", "<", &TformTabBas::btnColVarClick);
    flechas->addSpacing(24);
    flecha("btnVarFil", ">", &TformTabBas::btnVarFilClick);
    flecha("btnFilVar", "<", &TformTabBas::btnFilVarClick);
    flechas->addStretch();
    auto* destino = new QVBoxLayout;
    destino->addWidget(grupoCol);
    destino->addWidget(grupoFil);
    auto* centro = new QHBoxLayout;
    centro->addWidget(grupoVar, 1);
    centro->addLayout(flechas);
    centro->addLayout(destino, 1);

    auto* botones = new QDialogButtonBox(this);
    QPushButton* aceptar = botones->addButton(QStringLiteral("&Aceptar"), QDialogButtonBox::AcceptRole);
    QPushButton* cancelar = botones->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    aceptar->setObjectName(QStringLiteral("btnAceptar"));
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &TformTabBas::btnAceptarClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    panelEst_->setObjectName(QStringLiteral("panelEst"));
    panelEst_->setProperty("sinTraducir", true);
    panelEst_->hide();

    auto* columna = new QVBoxLayout(this);
    columna->addLayout(herramientas);
    columna->addLayout(centro, 1);
    columna->addWidget(panelEst_);
    columna->addWidget(botones);
    connect(listBoxVar_, &QListWidget::itemSelectionChanged, this, &TformTabBas::listboxVarClick);

    // Taken before the variables are read and held until the destructor, since both the rows of
    // the list and definicion_ refer to variables by index.
    BloquearEstructura();
    // Every variable gets a row, coded or not, so that the row number equals the variable index.
    // Leaving one out here would shift the indices the other methods take from the list.
    for (int v = 0; v < NumVariables(); ++v) listBoxVar_->addItem(Q(EstudioActual().Variable(v)->Nombre()));
    // Read once on opening; Admitida uses this copy for as long as the dialog lives.
    modoNoCodificadas_ = ModoNoCodificadas();
    resize(620, 460);
    RestaurarGeometria(this, QString::fromUtf8(kNombre));
    TraducirFormulario(this);
    FormShow();
}

// Pairs with BloquearEstructura in the constructor, so the lock ends however the dialog is closed.
TformTabBas::~TformTabBas() { DesbloquearEstructura(); }

// The same text serves as caption and hint, and the click runs a member function of this dialog.
QToolButton* TformTabBas::Herramienta(const char* nombre, const char* pista, void (TformTabBas::*accion)()) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromUtf8(nombre));
    b->setText(QString::fromUtf8(pista));
    b->setToolTip(QString::fromUtf8(pista));
    connect(b, &QToolButton::clicked, this, accion);
    return b;
}

// Refreshes what depends on settings outside the dialog. It runs at the end of the constructor and
// again after the cell statistics dialog, and offers a repeat button only when there are columns
// or rows to repeat.
void TformTabBas::FormShow() {
    panelEst_->setText(Q(ResumenEstadisticosCelda()));
    btnRepCol_->setEnabled(RepeticionTablas().HayColumnas());
    btnRepFil_->setEnabled(RepeticionTablas().HayFilas());
}

// Rebuilds both lists from definicion_, for the cases where the definition was replaced as a
// whole. The selection in both is lost.
void TformTabBas::MostrarListas() {
    listboxCol_->clear();
    listboxFil_->clear();
    for (int v : definicion_.Columnas) listboxCol_->addItem(Q(EstudioActual().Variable(v)->Nombre()));
    for (const TFilaBasica& f : definicion_.Filas) listboxFil_->addItem(Q(RotuloFilaBasica(f)));
}

void TformTabBas::btnRepColClick() {
    // The repetition works on the box form of the columns, not on definicion_. DeCajas then
    // rebuilds the definition from both boxes, so the rows are passed along in their present state
    // to be kept.
    TListaVariablesTabla columnas = CajaColumnas(definicion_);
    RepeticionTablas().RepetirColumnas(columnas);
    DeCajas(columnas, CajaFilas(definicion_), definicion_);
    MostrarListas();
}

void TformTabBas::btnRepFilClick() {
    TListaEnterosTabla filas = CajaFilas(definicion_);
    RepeticionTablas().RepetirFilas(filas);
    // The mirror image of the columns: the rows carry the repetition and the columns go through
    // unchanged.
    DeCajas(CajaColumnas(definicion_), filas, definicion_);
    MostrarListas();
}

// Numbers the selected variables in the order the user selected them.
void TformTabBas::listboxVarClick() { NumerarSeleccion(*listBoxVar_, contadorSeleccion_); }

// Only in mode 2 is a variable without codes refused, with a message; in any other mode it passes.
// In mode 2 a variable with 3 codes passes as well, and one with 0 gives false.
bool TformTabBas::Admitida(int variable) {
    const TVariable* v = EstudioActual().Variable(variable);
    if (modoNoCodificadas_ != 2 || v->NumCodigos() > 0) return true;
    MostrarMensaje(TextoVariableNoCodificada(v->Nombre()), kTituloTabulacionBasica);
    return false;
}

void TformTabBas::btnVarColClick() {
    // The variables come in the order the user selected them, not in list order, and that becomes
    // the column order.
    for (int v : TomarSeleccionEnOrden(*listBoxVar_, contadorSeleccion_)) {
        // A refused variable is skipped and the rest of the selection goes on.
        if (!Admitida(v)) continue;
        // A variable already among the columns is not added twice: with columns {2, 5} and a
        // selection of 5, 3 the result is {2, 5, 3}.
        if (std::find(definicion_.Columnas.begin(), definicion_.Columnas.end(), v) != definicion_.Columnas.end()) continue;
        definicion_.Columnas.push_back(v);
        listboxCol_->addItem(Q(EstudioActual().Variable(v)->Nombre()));
    }
}

// List and vector go in together so that the same positions leave both and the two stay aligned.
void TformTabBas::btnColVarClick() { QuitarFilasSeleccionadas(*listboxCol_, definicion_.Columnas); }

void TformTabBas::btnVarFilClick() {
    // The old selection is cleared and each added row selected, so the bases button right
    // afterwards applies to exactly the new rows.
    listboxFil_->clearSelection();
    for (int v : TomarSeleccionEnOrden(*listBoxVar_, contadorSeleccion_)) {
        if (!Admitida(v)) continue;
        const QString nombre = Q(EstudioActual().Variable(v)->Nombre());
        // The comparison is with the labels the rows show, not with variable indices as for the
        // columns.
        if (!listboxFil_->findItems(nombre, Qt::MatchExactly).isEmpty()) continue;
        // A new row starts with the total base alone, whose number is -1.
        definicion_.Filas.push_back({v, {-1}});
        listboxFil_->addItem(nombre);
        listboxFil_->item(listboxFil_->count() - 1)->setSelected(true);
    }
}

void TformTabBas::btnFilVarClick() { QuitarFilasSeleccionadas(*listboxFil_, definicion_.Filas); }

// Rewrites the labels in place, which keeps the selection. The list must already have one item for
// each entry of Filas.
void TformTabBas::RotularFilas() {
    for (std::size_t i = 0; i < definicion_.Filas.size(); ++i)
        listboxFil_->item(static_cast<int>(i))->setText(Q(RotuloFilaBasica(definicion_.Filas[i])));
}

void TformTabBas::FijarBasesSeleccionadas(const std::vector<int>& bases) {
    // The chosen bases replace those each selected row had; they are not added to them.
    for (int i : FilasSeleccionadas(*listboxFil_)) definicion_.Filas[static_cast<std::size_t>(i)].Bases = bases;
    RotularFilas();
}

void TformTabBas::btnBasesClick() {
    const std::vector<int> filas = FilasSeleccionadas(*listboxFil_);
    if (filas.empty()) return;
    // The picker starts with the ticks BasesDeFilas works out for the selected rows. Cancelling
    // leaves their bases alone, and without selected rows the picker is not opened at all.
    TformBasesTabBas picker(this, BasesDeFilas(definicion_, filas));
    if (picker.exec() == QDialog::Accepted) FijarBasesSeleccionadas(picker.Bases());
}

void TformTabBas::btnEstCelClick() {
    TformEstCel d(this);
    d.exec();
    // The summary is refreshed whatever the dialog answered; after a cancel it simply reads the
    // same settings again.
    FormShow();
}

void TformTabBas::btnEstTabClick() {
    TformEstTab d(this);
    d.exec();
}

void TformTabBas::btnEnsProClick() {
    // Row numbers are passed as variable indices, which holds because the constructor lists every
    // variable in order.
    TformProVar::Mostrar(this, EstudioActual(), FilasSeleccionadas(*listBoxVar_));
}

void TformTabBas::btnGrpCalClick() { EjecutarMandatoPrincipal(principal_, "omGruCal"); }

void TformTabBas::btnActPonClick() { EjecutarMandatoPrincipal(principal_, "omPonderar"); }

void TformTabBas::btnSelDatClick() {
    EjecutarMandatoPrincipal(principal_, "omSelDat");
    // Checked after the command returns, whether or not the user changed anything there: with no
    // records left to tabulate the message asks for a new selection.
    if (NumRegistrosSeleccionados() == 0)
        MostrarMensaje(TraducirMensaje(kTextoSinRegistrosActivos) + Traducir(kTextoNuevaSeleccion), kTituloTabulacionBasica);
}

void TformTabBas::btnTipoClick() {
    TFormPropsEst d(this, EstudioActual().Opciones, 0);
    d.exec();
}

// The file is opened before anything is cleared, so one that cannot be opened leaves the present
// table intact. After that the table is reset and filled from a local definition. What that
// definition holds is shown even when the reading reports failure, and the caller learns of it
// only through the result.
bool TformTabBas::AbrirInformacion(const std::string& fichero) {
    LectorParametros lector;
    const std::string titulo = windowTitle().toStdString();
    if (!lector.Abrir(fichero, titulo)) return false;
    btnRestClick();
    TDefinicionTablaBasica d;
    const bool leida = LeerDefinicionTablaBasica(lector, titulo, d);
    for (int v : d.Columnas) {
        // Vector and list are extended together, keeping position i the same in both.
        definicion_.Columnas.push_back(v);
        listboxCol_->addItem(Q(EstudioActual().Variable(v)->Nombre()));
    }
    for (const TFilaBasica& f : d.Filas) {
        definicion_.Filas.push_back(f);
        listboxFil_->addItem(Q(RotuloFilaBasica(f)));
    }
    return leida;
}

void TformTabBas::btnAbrirClick() {
    const QString fichero = PedirAbrirInformacion(this);
    // An empty name means no file was chosen, and the present table stays.
    if (!fichero.isEmpty()) AbrirInformacion(fichero.toStdString());
}

void TformTabBas::btnGuaTabClick() {
    const QString fichero = PedirGuardarInformacion(this);
    if (fichero.isEmpty()) return;
    EscritorDefinicionTablaBasica(definicion_).Guardar(fichero.toStdString(), windowTitle().toStdString());
}

// Empties the definition and the two lists that mirror it in one go; the variables list and its
// selection are not touched. AbrirInformacion relies on this to start from nothing.
void TformTabBas::btnRestClick() {
    definicion_ = {};
    listboxCol_->clear();
    listboxFil_->clear();
}

void TformTabBas::btnAyudaClick() { MostrarAyuda(kAyuda); }

void TformTabBas::btnAceptarClick() {
    // Has to be read before hide(), after which it would be false. On failure the window is shown
    // again only if it was visible before, so a dialog run without being shown does not appear.
    const bool visible = isVisible();
    hide();
    if (!AceptarTablaBasica(definicion_, SalidaTablasBasicasPorDefecto())) {
        if (visible) show();
        return;
    }
    // Reached only when the definition was accepted, so an accepted result means
    // AceptarTablaBasica returned true.
    accept();
}

// ---- the bases of the selected rows

TformBasesTabBas::TformBasesTabBas(QWidget* owner, const std::vector<int>& bases)
    : TDialogo(owner, QStringLiteral("TformBasesTabBas")), lista_(new QListWidget(this)) {
    setWindowTitle(QStringLiteral("Asociar bases a variables"));
    lista_->setObjectName(QStringLiteral("listaBases"));
    lista_->setProperty("textosLargos", true);
    const auto anadir = [&](const QString& texto, int base) {
        // Building the item with the list as its parent also appends it, and the list owns it.
        auto* item = new QListWidgetItem(texto, lista_);
        // The base number travels with the item, because rows and bases differ by one: the total,
        // -1, is row 0 and base 0 is row 1.
        item->setData(Qt::UserRole, base);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // For bases {-1, 2} in a study with three bases, rows 0 and 3 start ticked.
        item->setCheckState(std::find(bases.begin(), bases.end(), base) != bases.end() ? Qt::Checked : Qt::Unchecked);
    };
    anadir(QString::fromUtf8(kNombreBaseTotal), -1);
    for (int b = 0; b < NumBases(); ++b) anadir(Q(NombreBase(b)), b);
    auto* botones = new QDialogButtonBox(this);
    QPushButton* aceptar = botones->addButton(QStringLiteral("&Aceptar"), QDialogButtonBox::AcceptRole);
    botones->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    aceptar->setDefault(true);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(lista_);
    columna->addWidget(botones);
    resize(280, 300);
    TraducirFormulario(this);
}

// Returns the ticked bases in list order, so -1 comes first when it is there. Ticks on rows 0 and
// 3 give {-1, 2}, and no ticks give an empty vector.
std::vector<int> TformBasesTabBas::Bases() const {
    std::vector<int> bases;
    for (int i = 0; i < lista_->count(); ++i)
        if (lista_->item(i)->checkState() == Qt::Checked) bases.push_back(lista_->item(i)->data(Qt::UserRole).toInt());
    return bases;
}

namespace {

// Constructing this object at start-up registers the dialog under its title so that macros can
// create it. Saving writes the text of the current definition to the file the macro names.
const RegistroDialogoMacro kMacro({.cabecera = kTituloTabulacionBasica,
                                   .crear = Reproducible<TformTabBas>({.guardar = [](TformTabBas& d, const std::string& f) {
                                       files::WriteFileAtomically(f, TextoDefinicionTablaBasica(d.Definicion()));
                                   }})});

const RegistroComandoMenu kMenu({.menu = QStringLiteral("Ta&bulación"), .posicion = 90, .texto = QStringLiteral("&Básica..."),
                                 .nombre = QStringLiteral("omTabBas"),
                                 .accion = [](TFormPrinc& p) {
                                     // The main window is both the parent and the window that runs
                                     // the tool buttons' commands. The dialog lives on the stack,
                                     // so its destructor releases the structure lock as soon as
                                     // the action ends.
                                     TformTabBas d(&p, &p);
                                     d.exec();
                                 },
                                 .separadorAntes = true});

}  // namespace
