/*
 * Runs the dialog that defines a summary table, from choosing variables to opening the computed
 * result. definicion_ holds the real state, and the grid is a view redrawn from it after each
 * change of blocks; typed titles and cursor moves flow back into it through the grid's signals.
 * The llenando_ flag silences those handlers while code, not the user, changes the widgets. The
 * same settings text serves for saved files, macro steps and the action record. A count of living
 * dialogs keeps the menu command from opening a second one.
 */
#include "tables/ui/FRTabRes.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>

#include "macros/FicheroParametrosDialogo.h"
#include "macros/PasosDialogo.h"
#include "macros/ui/DialogoReproducibleQt.h"
#include "macros/ui/DialogosInformacion.h"
#include "model/Variable.h"
#include "platform/Files.h"
#include "shell/ui/Botones.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "tables/RejillaResumen.h"

namespace {

// Reiniciar leaves variables with this data type out of the list.
constexpr int kTipoExcluido = 12;
// Each list item carries two values: Qt::UserRole holds the variable's index in the study, and
// this role its place in the choosing order, with 0 for not numbered.
constexpr int kRolOrden = Qt::UserRole + 1;
constexpr const char* kFicheroRepeticion = "~macroCopRegVar.txt";

// Counts the TFormTabRes objects alive: the constructor adds one and the destructor takes one
// away, so dialogs created for macro playback count as well as those from the menu.
int& Abiertos() {
    static int n = 0;
    return n;
}

QPushButton* Boton(QWidget* padre, const char* nombre, const char* texto) {
    auto* b = new QPushButton(Tr(QString::fromUtf8(texto)), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

// Matches the text anywhere in the name and in any case, so "Ponderacion" and "var_ponder" both
// qualify. The name is taken by value because it is converted in place, and the unsigned char
// parameter keeps accented bytes from reaching toupper as negative values, which is undefined.
bool EsPonderacion(std::string nombre) {
    std::transform(nombre.begin(), nombre.end(), nombre.begin(), [](unsigned char c) { return std::toupper(c); });
    return nombre.find("PONDER") != std::string::npos;
}

}  // namespace

bool DialogoDefinicionAbierto() { return Abiertos() > 0; }

TFormTabRes::TFormTabRes(QWidget* parent) : QDialog(parent) {
    ++Abiertos();
    setObjectName(QStringLiteral("TFormTabRes"));
    setWindowTitle(Tr(QString::fromUtf8(kTituloCuadroResumen)));
    QGroupBox* panelVar = CrearPanelVariables();
    QGroupBox* grupo = CrearPanelBloques();
    auto* botones = new QDialogButtonBox(this);
    QPushButton* guardar = Boton(this, "botoGuardar", "Guardar información");
    QPushButton* abrir = Boton(this, "botoObrir", "Abrir información");
    QPushButton* restablecer = Boton(this, "btnRest", "Restablecer");
    botones->addButton(guardar, QDialogButtonBox::ActionRole);
    botones->addButton(abrir, QDialogButtonBox::ActionRole);
    botones->addButton(restablecer, QDialogButtonBox::ResetRole);
    AnadirAceptarCancelar(botones, this, "botoCancellar");
    connect(guardar, &QPushButton::clicked, this, &TFormTabRes::botoGuardarClick);
    connect(abrir, &QPushButton::clicked, this, &TFormTabRes::botoObrirClick);
    connect(restablecer, &QPushButton::clicked, this, &TFormTabRes::Reiniciar);
    connect(botones, &QDialogButtonBox::accepted, this, &TFormTabRes::btnAceptarClick);

    auto* centro = new QHBoxLayout;
    centro->addWidget(panelVar);
    centro->addWidget(grupo, 1);
    auto* capas = new QVBoxLayout(this);
    capas->addLayout(centro);
    capas->addWidget(botones);
    // Must come after both panels are built, since it fills the list and the grid they create.
    Reiniciar();
}

TFormTabRes::~TFormTabRes() { --Abiertos(); }

QGroupBox* TFormTabRes::CrearPanelVariables() {
    auto* panelVar = new QGroupBox(Tr(QStringLiteral("Variables")), this);
    panelVar->setObjectName(QStringLiteral("panelVar"));
    listaVar_ = new QListWidget(panelVar);
    listaVar_->setObjectName(QStringLiteral("listboxVar"));
    // In this mode each click toggles one line and leaves the others alone, so the variables can
    // be picked one by one in the order wanted.
    listaVar_->setSelectionMode(QAbstractItemView::MultiSelection);
    listaVar_->setProperty("textosLargos", true);
    connect(listaVar_, &QListWidget::itemSelectionChanged, this, &TFormTabRes::listboxVarClick);
    agrupar_ = new QCheckBox(Tr(QStringLiteral("Factor de agrupación")), panelVar);
    agrupar_->setObjectName(QStringLiteral("cbAgrupar"));
    factor_ = new QSpinBox(panelVar);
    factor_->setObjectName(QStringLiteral("seAgrupar"));
    // The range starts at 1, which leaves 0 free to mean "no grouping" wherever the factor is
    // passed on.
    factor_->setRange(1, 9999);
    factor_->setEnabled(false);
    connect(agrupar_, &QCheckBox::toggled, factor_, &QSpinBox::setEnabled);
    auto* capaVar = new QVBoxLayout(panelVar);
    capaVar->addWidget(listaVar_);
    auto* filaFactor = new QHBoxLayout;
    filaFactor->addWidget(agrupar_);
    filaFactor->addWidget(factor_);
    capaVar->addLayout(filaFactor);

    return panelVar;
}

QGroupBox* TFormTabRes::CrearPanelBloques() {
    auto* grupo = new QGroupBox(Tr(QStringLiteral("Variables a añadir")), this);
    grupo->setObjectName(QStringLiteral("GroupBox1"));
    grid_ = new QTableWidget(grupo);
    grid_->setObjectName(QStringLiteral("GridBlocs"));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(16);
    grid_->horizontalHeader()->setDefaultSectionSize(70);
    grid_->setMinimumSize(420, 200);
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    connect(grid_, &QTableWidget::cellChanged, this, &TFormTabRes::CeldaEditada);
    // Keeps the definition's cursor on the user's current cell, which is where the next block
    // goes. Qt gives row then column, while X is the column and Y the row. Without the guard,
    // rebuilding the grid could overwrite the cursor that IrACelda is about to restore.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int fila, int columna) {
        if (llenando_) return;
        definicion_.X = columna;
        definicion_.Y = fila;
    });
    QPushButton* anadir = Boton(grupo, "BotoAfegirBloc", "Añadir bloque");
    QPushButton* eliminar = Boton(grupo, "botoEliminarBloc", "Eliminar celdas");
    connect(anadir, &QPushButton::clicked, this, &TFormTabRes::BotoAfegirBlocClick);
    connect(eliminar, &QPushButton::clicked, this, &TFormTabRes::botoEliminarBlocClick);
    auto* capaGrupo = new QVBoxLayout(grupo);
    auto* botonesBloque = new QHBoxLayout;
    botonesBloque->addWidget(anadir);
    botonesBloque->addWidget(eliminar);
    botonesBloque->addStretch();
    capaGrupo->addLayout(botonesBloque);
    capaGrupo->addWidget(grid_);

    return grupo;
}

// Empties the definition and lists the current study's variables again. Gaps and the excluded type
// are skipped, so a line's position can differ from its variable index; that is why the index is
// stored in the item.
void TFormTabRes::Reiniciar() {
    definicion_.Reiniciar();
    llenando_ = true;
    listaVar_->clear();
    TEstudi& e = EstudioActual();
    for (int v = 0; v < e.NumVariables(); ++v) {
        const TVariable* variable = e.Variable(v);
        if (!variable || variable->TipoDato() == kTipoExcluido) continue;
        auto* item = new QListWidgetItem(QString::fromStdString(variable->Nombre()), listaVar_);
        item->setData(Qt::UserRole, v);
        item->setData(kRolOrden, 0);
        item->setToolTip(QString::fromStdString(variable->Texto()));
        // Weighting variables come preselected. llenando_ is set, so listboxVarClick does not
        // number them yet: they keep order 0 until the next selection change, which numbers them
        // from top to bottom together with the line clicked.
        item->setSelected(EsPonderacion(variable->Nombre()));
    }
    llenando_ = false;
    siguienteOrden_ = 1;
    MostrarRejilla();
}

// Compares each line's selection with its stored order to find what changed. Choosing B, A, C
// gives 1, 2, 3; dropping A sets it to 0, and choosing it again gives 4, so the order becomes B,
// C, A. Numbers are not reused before a reset, and gaps do no harm because only their relative
// order counts.
void TFormTabRes::listboxVarClick() {
    if (llenando_) return;
    for (int i = 0; i < listaVar_->count(); ++i) {
        QListWidgetItem* item = listaVar_->item(i);
        const int orden = item->data(kRolOrden).toInt();
        if (orden != 0 && !item->isSelected()) item->setData(kRolOrden, 0);
        if (orden == 0 && item->isSelected()) item->setData(kRolOrden, siguienteOrden_++);
    }
}

std::vector<int> TFormTabRes::RecollirSelVars() {
    std::vector<QListWidgetItem*> elegidos;
    for (int i = 0; i < listaVar_->count(); ++i)
        if (listaVar_->item(i)->isSelected()) elegidos.push_back(listaVar_->item(i));
    // The stable sort keeps list order among equal numbers, which matters when preselected lines
    // still have order 0.
    std::stable_sort(elegidos.begin(), elegidos.end(), [](QListWidgetItem* a, QListWidgetItem* b) {
        return a->data(kRolOrden).toInt() < b->data(kRolOrden).toInt();
    });
    std::vector<int> variables;
    // Deselecting would call listboxVarClick for each item, so the handler is silenced and the
    // order is cleared by hand below.
    llenando_ = true;
    for (QListWidgetItem* item : elegidos) {
        variables.push_back(item->data(Qt::UserRole).toInt());
        item->setSelected(false);
        item->setData(kRolOrden, 0);
    }
    llenando_ = false;
    return variables;
}

void TFormTabRes::BotoAfegirBlocClick() {
    // Row 0 and column 0 hold the titles and names, so no block can start there. The test comes
    // before RecollirSelVars, which uses up the choice; a refused click therefore leaves the
    // selected variables as they were.
    if (definicion_.X == 0 || definicion_.Y == 0) return;
    definicion_.AnadirBloque(RecollirSelVars(), agrupar_->isChecked() ? factor_->value() : 0);
    MostrarRejilla();
}

// Clears the first selected range, or the current cell when nothing is selected. EliminarCeldas
// takes column before row: rows 2 to 3 of columns 1 to 4 are passed as 1, 2, 4, 3.
void TFormTabRes::botoEliminarBlocClick() {
    const QList<QTableWidgetSelectionRange> rangos = grid_->selectedRanges();
    const int x = definicion_.X, y = definicion_.Y;
    if (rangos.isEmpty()) {
        definicion_.EliminarCeldas(x, y, x, y);
    } else {
        const QTableWidgetSelectionRange& r = rangos.front();
        definicion_.EliminarCeldas(r.leftColumn(), r.topRow(), r.rightColumn(), r.bottomRow());
    }
    MostrarRejilla();
}

// Rebuilds the whole grid from definicion_. The flag must be set before the first change, because
// setItem emits cellChanged and resizing can move the current cell.
void TFormTabRes::MostrarRejilla() {
    llenando_ = true;
    grid_->clear();
    grid_->setColumnCount(definicion_.NumColumnas());
    grid_->setRowCount(definicion_.NumFilas());
    grid_->setColumnWidth(0, 90);
    const QColor fijo = palette().color(QPalette::Button);
    for (int r = 0; r < definicion_.NumFilas(); ++r) {
        for (int c = 0; c < definicion_.NumColumnas(); ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(definicion_.Celda(c, r)));
            // True for the first row or the first column but not for the corner where they meet:
            // (0, 3) and (2, 0) can be edited, while (0, 0) and (2, 3) cannot.
            const bool rotulo = (r == 0) != (c == 0);
            if (!rotulo) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (r == 0 || c == 0) item->setBackground(fijo);
            grid_->setItem(r, c, item);
        }
    }
    llenando_ = false;
    // Called once the flag is down, because IrACelda raises and clears it itself; calling it
    // earlier would end the protection too soon.
    IrACelda();
}

// Moves the grid to the definition's cursor, the reverse of the currentCellChanged handler. The
// flag stops that handler from answering.
void TFormTabRes::IrACelda() {
    llenando_ = true;
    grid_->setCurrentCell(definicion_.Y, definicion_.X);
    llenando_ = false;
}

// Stores what the user typed and then has the definition work out its limits again, since a title
// can be added or removed in any column or row. The arguments change places: Qt gives the row
// first, PonerCelda takes the column first.
void TFormTabRes::CeldaEditada(int fila, int columna) {
    if (llenando_) return;
    definicion_.PonerCelda(columna, fila, grid_->item(fila, columna)->text().toStdString());
    definicion_.RecalcularLimites();
}

std::string TFormTabRes::Texto() const {
    return definicion_.Texto(agrupar_->isChecked() ? factor_->value() : 0);
}

// A file that cannot be opened under this dialog's title changes nothing. Once it is open, the
// grid is redrawn even if the text is not accepted, so it shows whatever definicion_ then holds.
bool TFormTabRes::AbrirInformacion(const std::string& fichero) {
    LectorParametros lector;
    if (!lector.Abrir(fichero, kTituloCuadroResumen)) return false;
    int factor = 0;
    const bool ok = definicion_.LeerTexto(lector.Lineas(), factor);
    if (ok) {
        // The list is filled afresh, as a reset does; the grid is the text's.
        const TDefinicionResumen leida = definicion_;
        // Reiniciar also empties definicion_ and draws the empty grid, hence the copy put back
        // afterwards and the second drawing at the end.
        Reiniciar();
        definicion_ = leida;
        agrupar_->setChecked(factor >= 1);
        // A factor of 0 means no grouping: the box is unticked and the spin box keeps its value,
        // since 0 is outside its range.
        if (factor >= 1) factor_->setValue(factor);
    }
    MostrarRejilla();
    return ok;
}

// Saves the definition as it stands, without validating or trimming it, so unfinished work can be
// kept and opened again.
void TFormTabRes::botoGuardarClick() {
    const QString fichero = PedirGuardarInformacion(this);
    if (fichero.isEmpty()) return;
    definicion_.Escritor(agrupar_->isChecked() ? factor_->value() : 0)
        .Guardar(fichero.toStdString(), kTituloCuadroResumen);
}

void TFormTabRes::botoObrirClick() {
    const QString fichero = PedirAbrirInformacion(this);
    if (!fichero.isEmpty()) AbrirInformacion(fichero.toStdString());
}

// The dialog stays open if the definition is invalid, empty or yields no table; nothing is shown
// or recorded in those cases. On an invalid one the focus goes to the cell under the definition's
// cursor.
void TFormTabRes::btnAceptarClick() {
    if (!definicion_.Validar()) {
        IrACelda();
        grid_->setFocus();
        return;
    }
    if (definicion_.Vacia()) return;
    std::unique_ptr<TTabulacion> tabla = definicion_.Definir();
    if (!tabla) return;
    // The window, the macro step, the repetition file and the action record all use this one
    // trimmed copy, so they agree with each other. definicion_ itself is left untrimmed.
    const TDefinicionResumen cortada = definicion_.Recortada();
    MostrarCuadroResumen(std::move(tabla), cortada);
    const std::string texto = cortada.Texto(agrupar_->isChecked() ? factor_->value() : 0);
    GrabarPasoDialogo(texto, kPalabraCuadroResumen);
    if (CurrentWorkspace().ModoCentroCalculo) EscribirFicheroRepeticion(kFicheroRepeticion, texto);
    AgregarAccionDialogo(kCodigoCuadroResumen, kAccionCuadroResumen, texto);
    accept();
}

namespace {

// Ties the dialog to its macro heading, word and code, so that a recorded step can create it again
// without the menu. Saving from there writes Texto(), the untrimmed definition with the current
// factor.
const RegistroDialogoMacro kMacro({.cabecera = kCabeceraCuadroResumen, .palabra = kPalabraCuadroResumen,
                                   .codigo = kCodigoCuadroResumen,
                                   .crear = Reproducible<TFormTabRes>({.crear = [](const ContextoDialogo&) {
                                       return std::make_unique<TFormTabRes>(PropietarioReproduccion());
                                   },
                                   .guardar = [](TFormTabRes& d, const std::string& f) {
                                       files::WriteFileAtomically(f, d.Texto());
                                   }})});

const RegistroComandoMenu kCuadroResumen1({.menu = QStringLiteral("C.C."),
                                          .submenu = QStringLiteral("Novedades"),
                                          .posicion = 200,
                                          .texto = QStringLiteral("Cuadro Resumen Tipo 1"),
                                          .nombre = QStringLiteral("Cuadroresumen1"),
                                          .accion =
                                              [](TFormPrinc& p) {
                                                  // Checks the records and the open dialog again at
                                                  // the moment of running, not relying only on the
                                                  // enabled state below.
                                                  if (NumRegistrosSeleccionados() <= 0 || DialogoDefinicionAbierto())
                                                      return;
                                                  // The dialog lives on the stack for as long as exec
                                                  // runs, so DialogoDefinicionAbierto stays true until
                                                  // it closes, and the destructor then frees the
                                                  // command.
                                                  TFormTabRes dialogo(&p);
                                                  dialogo.exec();
                                              },
                                          .habilitado = [](const TFormPrinc&) {
                                              return CurrentWorkspace().ModoInterno && EntradaEstudioActual() &&
                                                     NumRegistrosSeleccionados() > 0 && !DialogoDefinicionAbierto();
                                          }});

}  // namespace
