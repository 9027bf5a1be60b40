/*
 * Edits the settings of a subfile copy: fixed variables, base variables, a grid of blocks and a
 * destination, all kept in copia_. The list buttons call Tomar to save the typed destination,
 * change copia_ and then call Mostrar to redraw from it. The grid is a view of copia_.Matriz, and
 * memo_ floats over the current cell as its editor; typed text enters the matrix on Enter.
 * llenando_ silences the grid's cell signal during a redraw. The editor is placed through queued
 * calls, so it appears after the grid has finished with its own event.
 */
#include "centre/ui/FRRLQSubFich.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "formula/Evaluador.h"
#include "formula/ui/FRCalLog.h"
#include "macros/PasosDialogo.h"
#include "model/StringUtils.h"
#include "model/ui/ImageListBox.h"
#include "platform/Cp1252.h"
#include "restructure/CopiaSubfichero.h"
#include "restructure/ui/FRCopRegVar.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "tabulation/ui/ArrastreListas.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyuda = 1000;
constexpr int kMaxDestino = 260;
constexpr int kAnchoNombres = 90;
constexpr int kAnchoColumnas = 70;
// This and the next value are the TipoVisual results that btnPopsClick leaves out of the
// properties view.
constexpr int kTipoExpresion = 13;
constexpr int kTipoVirtual = 14;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The keypad flag is masked out, so Ctrl with the keypad 0 counts as Ctrl alone, while
// Ctrl+Shift+G does not.
bool SoloControl(Qt::KeyboardModifiers m) { return (m & ~Qt::KeypadModifier) == Qt::ControlModifier; }

// Column 0 from row 1 down and row 1 from column 1 on: column 0 row 3 and column 4 row 1 can be
// edited, column 2 row 3 and the whole of row 0 cannot. The column comes first here, the reverse
// of QTableWidget's order.
bool Editable(int columna, int fila) { return (columna == 0 && fila >= 1) || (fila == 1 && columna >= 1); }

std::vector<std::string> Nombres(const TImageListBox& lista, bool seleccionados) {
    std::vector<std::string> r;
    for (int k = 0; k < lista.count(); ++k)
        if (!seleccionados || lista.item(k)->isSelected()) r.push_back(lista.item(k)->text().toStdString());
    return r;
}

}  // namespace

// memo_ is a child of the grid's viewport, so grid_ must be created before it, and each order
// object needs its list. copia_ is reset before Mostrar reads it.
TFormRLQSubFich::TFormRLQSubFich(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorRLQSubFich(), QStringLiteral("TFormRLQSubFich"), kAyuda, {}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      lbVarFixes_(ListaVariablesMarco("lbVarFixes", this, true)),
      lbVarBase_(ListaVariablesMarco("lbVarBase", this, true)),
      eSelecciona_(new QLineEdit(this)),
      grid_(new QTableWidget(this)),
      memo_(new QLineEdit(grid_->viewport())),
      editArc_(new QLineEdit(this)),
      btnRep_(BotonDialogo("Repetir anterior", "btnRep", this, true)),
      orden_(*listboxVar_),
      ordenFijas_(*lbVarFixes_) {
    copia_.Restablecer();
    Montar();
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

// The child widgets are destroyed by the base class, after this class's own members are gone. A
// late signal from the edit or the grid would then reach handlers that use copia_, so both are
// disconnected first.
TFormRLQSubFich::~TFormRLQSubFich() {
    editArc_->disconnect(this);
    grid_->disconnect(this);
}

void TFormRLQSubFich::Montar() {
    for (TImageListBox* l : {listboxVar_, lbVarFixes_, lbVarBase_}) l->setProperty("textosLargos", true);
    eSelecciona_->setObjectName(QStringLiteral("eSelecciona"));
    eSelecciona_->setMaximumWidth(60);
    editArc_->setObjectName(QStringLiteral("editArc"));
    editArc_->setMaxLength(kMaxDestino);
    memo_->setObjectName(QStringLiteral("memoDades"));
    memo_->setVisible(false);
    MayusculasAlTeclear(*memo_);
    memo_->installEventFilter(this);

    grid_->setObjectName(QStringLiteral("GridBlocs"));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(20);
    grid_->horizontalHeader()->setDefaultSectionSize(kAnchoColumnas);
    grid_->setMinimumSize(520, 190);
    // Qt's own cell editor is turned off because memo_ does the editing.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->installEventFilter(this);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, &TFormRLQSubFich::GridBlocsDblClick);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int fila, int columna) {
        // A redraw clears the grid and moves its current cell. Without this test those passing
        // positions would overwrite X and Y, which MostrarRejilla needs at its end to put the
        // cursor back.
        if (llenando_) return;
        copia_.Matriz.X = columna;
        copia_.Matriz.Y = fila;
        // Queued so that the grid finishes its mouse or key handling first; placed at once, the
        // editor could lose the focus to the grid again.
        QMetaObject::invokeMethod(this, &TFormRLQSubFich::ColocarEditor, Qt::QueuedConnection);
    });

    QPushButton* derecha = controles::Boton("botoDreta", ">", this);
    QPushButton* izquierda = controles::Boton("btnIzq", "<", this);
    QPushButton* aBase = controles::Boton("BotoAfegirBloc", ">", this);
    QPushButton* deBase = controles::Boton("botoEliminarBloc", "<", this);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("panelVar", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(derecha, izquierda));
    listas->addWidget(EnmarcarControl("panelCop", "Variables fijas", lbVarFixes_, this), 1);
    listas->addLayout(ColumnaFlechas(aBase, deBase));
    listas->addWidget(EnmarcarControl("GroupBox2", "Variables Base", lbVarBase_, this), 1);

    QPushButton* borrarFilas = BotonDialogo("Borrar filas", "btnBorReg", this, true);
    QPushButton* borrarColumnas = BotonDialogo("Borrar columnas", "btnBorVar", this, true);
    QPushButton* numerar = BotonDialogo("Numerar", "sbNumerar", this, true);
    numerar->setToolTip(Tr(QStringLiteral("Numerar cabeceras de columna")));
    QGroupBox* bloques = controles::Grupo("GroupBox1", "Variables a añadir", this);
    auto* capaBloques = new QVBoxLayout(bloques);
    auto* barraBloques = new QHBoxLayout;
    barraBloques->addWidget(controles::Etiqueta("Selecciona RLQ:", this));
    barraBloques->addWidget(eSelecciona_);
    barraBloques->addStretch();
    for (QPushButton* b : {borrarFilas, borrarColumnas, numerar}) barraBloques->addWidget(b);
    capaBloques->addLayout(barraBloques);
    capaBloques->addWidget(grid_, 1);

    QPushButton* examinar = BotonDialogo("Examinar", "btnExa", this, true);
    QHBoxLayout* destino = FilaDestinoSubfichero(editArc_, examinar, this);
    const auto [propiedades, seleccionar, restablecer, abrir, guardar, barra] = BarraAjustesSubfichero(btnRep_, this);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addWidget(bloques, 2);
    columna->addLayout(destino);
    columna->addLayout(barra);
    columna->addLayout(BarraAceptar(this));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    connect(derecha, &QPushButton::clicked, this, &TFormRLQSubFich::botoDretaClick);
    connect(izquierda, &QPushButton::clicked, this, &TFormRLQSubFich::btnIzqClick);
    connect(aBase, &QPushButton::clicked, this, &TFormRLQSubFich::BotoAfegirBlocClick);
    connect(deBase, &QPushButton::clicked, this, &TFormRLQSubFich::botoEliminarBlocClick);
    connect(borrarFilas, &QPushButton::clicked, this, &TFormRLQSubFich::btnBorRegClick);
    connect(borrarColumnas, &QPushButton::clicked, this, &TFormRLQSubFich::btnBorVarClick);
    connect(numerar, &QPushButton::clicked, this, &TFormRLQSubFich::sbNumerarClick);
    connect(examinar, &QPushButton::clicked, this, &TFormRLQSubFich::btnExaClick);
    connect(restablecer, &QPushButton::clicked, this, &TFormRLQSubFich::btnRestClick);
    connect(btnRep_, &QPushButton::clicked, this, &TFormRLQSubFich::btnRepClick);
    connect(propiedades, &QPushButton::clicked, this, &TFormRLQSubFich::btnPopsClick);
    connect(seleccionar, &QPushButton::clicked, this,
            [this] { btnSelDatClick(Traducir("No hay registros de datos activos")); });
    connect(guardar, &QPushButton::clicked, this,
            [this] { btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); }); });
    connect(abrir, &QPushButton::clicked, this,
            [this] { btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); }); });
    // The fixed list dragged back to the variables gives its selection back.
    new ArrastreListas(
        this, {listboxVar_, lbVarFixes_, lbVarBase_},
        [this](const QListWidget* origen, const QListWidget* destino) {
            // The base list is handed over with the others, but this test admits only the path
            // from the fixed list to the variables.
            return origen == lbVarFixes_ && destino == listboxVar_;
        },
        [this](QListWidget*, QListWidget*) { btnIzqClick(); });
    connect(eSelecciona_, &QLineEdit::returnPressed, this, &TFormRLQSubFich::eSeleccionaEnter);
    connect(editArc_, &QLineEdit::editingFinished, this, &TFormRLQSubFich::editArcExit);
    // The form sees the keys first, whichever control has the focus.
    for (QWidget* w : findChildren<QWidget*>())
        if (w != grid_ && w != memo_) w->installEventFilter(this);
    resize(820, 700);
}

// Overwrites the destination edit with copia_.Destino, so callers that want to keep typed text run
// Tomar first. The remembered selection orders are cleared because the refilled lists no longer
// have the rows they refer to.
void TFormRLQSubFich::Mostrar() {
    llenando_ = true;
    LlenarListaVariablesMarco(*listboxVar_, {});
    orden_.Limpiar();
    controles::LlenarListaVariables(lbVarFixes_, IndicesVariablesActuales(copia_.Fijas));
    ordenFijas_.Limpiar();
    controles::LlenarListaVariables(lbVarBase_, IndicesVariablesActuales(copia_.Bases));
    editArc_->setText(Q(copia_.Destino));
    // MostrarRejilla sets and clears the same flag itself; it is a plain bool and does not nest.
    llenando_ = false;
    MostrarRejilla();
}

// Only the destination has to be fetched, since the lists and the grid already write their changes
// to copia_ as they happen.
void TFormRLQSubFich::Tomar() { copia_.Destino = editArc_->text().toStdString(); }

void TFormRLQSubFich::MostrarRejilla() {
    llenando_ = true;
    memo_->setVisible(false);
    const TMatrizBloques& m = copia_.Matriz;
    grid_->clear();
    grid_->setColumnCount(m.NumColumnas());
    grid_->setRowCount(m.NumFilas());
    grid_->setColumnWidth(0, kAnchoNombres);
    const QColor fijo = palette().color(QPalette::Button);
    for (int r = 0; r < m.NumFilas(); ++r)
        for (int c = 0; c < m.NumColumnas(); ++c) {
            // A column in use shows its condition in its header and as its hint.
            const bool condicion = r == 0 && c >= 1 && m.Marca(c);
            auto* item = new QTableWidgetItem(condicion ? Q(m.Filtro(c)) : Q(m.Celda(c, r)));
            if (r == 0 || c == 0) item->setBackground(fijo);
            if (c >= 1 && m.Marca(c)) item->setToolTip(Q(m.Filtro(c)));
            // Every cell gets an item, which the table then owns. ColocarEditor and TeclaEditor
            // rely on this and use grid_->item() without a null test.
            grid_->setItem(r, c, item);
        }
    // QTableWidget takes the row first, hence Y before X. The flag is still set, so this move does
    // not place the editor.
    grid_->setCurrentCell(m.Y, m.X);
    llenando_ = false;
}

// Runs from the event queue, so it reads the current cell afresh: the cell may have changed since
// the call was queued, or be -1 in an empty grid.
void TFormRLQSubFich::ColocarEditor() {
    const int columna = grid_->currentColumn();
    const int fila = grid_->currentRow();
    if (columna < 0 || fila < 0 || !Editable(columna, fila)) {
        OcultarEditor();
        return;
    }
    // visualItemRect gives viewport coordinates, which fit memo_ directly because the viewport is
    // its parent.
    memo_->setGeometry(grid_->visualItemRect(grid_->item(fila, columna)));
    memo_->setStyleSheet(QStringLiteral("background-color: %1").arg(palette().color(QPalette::Button).name()));
    memo_->setText(grid_->item(fila, columna)->text());
    memo_->selectAll();
    memo_->setVisible(true);
    memo_->setFocus();
}

// Drops the typed text without storing it. Giving the grid the focus can make eventFilter queue
// ColocarEditor again, which reloads the cell's text or, on a cell that cannot be edited, comes
// back here; the early return then ends the round.
void TFormRLQSubFich::OcultarEditor() {
    if (!memo_->isVisible()) return;
    memo_->setVisible(false);
    copia_.Matriz.RecalcularLimites();
    grid_->setFocus();
}

// Hides the editor without recomputing the matrix limits, and text not confirmed with Enter is
// lost. When the cell changes, the grid's signal stores the new X and Y and queues the editor for
// it.
void TFormRLQSubFich::IrA(int columna, int fila) {
    memo_->setVisible(false);
    grid_->setCurrentCell(fila, columna);
}

// Returns true for the keys it takes, even when no move is possible, as with Down on the last row;
// false leaves the key to the edit. Plain Left and Right are left alone so they still move the
// caret, and cells are crossed with Ctrl.
bool TFormRLQSubFich::TeclaEditor(int tecla, Qt::KeyboardModifiers modificadores) {
    TMatrizBloques& m = copia_.Matriz;
    const int x = grid_->currentColumn();
    const int y = grid_->currentRow();
    const bool control = SoloControl(modificadores);
    if (tecla == Qt::Key_Escape) {
        OcultarEditor();
    } else if (tecla == Qt::Key_Home && !control) {
        IrA(0, y);
    } else if (tecla == Qt::Key_End && !control) {
        IrA(m.UltimaColumna(), y);
    } else if (tecla == Qt::Key_Down && !control) {
        if (x == 0 && y + 1 < m.NumFilas()) IrA(x, y + 1);
    } else if (tecla == Qt::Key_Up && !control) {
        // From row 2 it goes to row 1 and from row 1 it stays, so Up does not reach the header
        // row.
        if (y >= 2) IrA(x, y - 1);
    } else if (control && tecla == Qt::Key_Right) {
        if (y == 1 && x + 1 < m.NumColumnas()) IrA(x + 1, y);
    } else if (control && tecla == Qt::Key_Left) {
        if (y == 1 && x > 0) IrA(x - 1, y);
    } else if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        const std::string texto = cp1252::Upper(memo_->text().toStdString());
        // The matrix and the visible item are both updated here because no redraw follows.
        m.PonerCelda(x, y, texto);
        grid_->item(y, x)->setText(Q(texto));
        // Column 0 is tested first: from column 0 row 1 Enter goes down to row 2 if there is one,
        // while from column 3 row 1 it goes right to column 4. OcultarEditor comes before IrA
        // because it recomputes the limits, which IrA does not. At the end of the line the editor
        // stays open.
        if (x == 0 && y + 1 < m.NumFilas()) {
            OcultarEditor();
            IrA(x, y + 1);
        } else if (y == 1 && x + 1 < m.NumColumnas()) {
            OcultarEditor();
            IrA(x + 1, y);
        }
    } else {
        return false;
    }
    return true;
}

bool TFormRLQSubFich::TeclaFormulario(int tecla, Qt::KeyboardModifiers modificadores) {
    if (!SoloControl(modificadores)) return false;
    if (tecla == Qt::Key_G) {
        btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); });
        return true;
    }
    // Ctrl+A is taken here before the edits see it, so it opens a settings text instead of
    // selecting all.
    if (tecla == Qt::Key_A || tecla == Qt::Key_O || tecla == Qt::Key_0) {
        btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); });
        return true;
    }
    return false;
}

// Watches the child widgets that exist at the end of Montar. The form's shortcuts are tried before
// the editor's keys, and a true result keeps the key from the control.
bool TFormRLQSubFich::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (TeclaFormulario(tecla->key(), tecla->modifiers())) return true;
        if (objeto == memo_ && TeclaEditor(tecla->key(), tecla->modifiers())) return true;
    }
    // Skipped while the editor is visible, since placing it again would reload the cell's text
    // over what is being typed.
    if (objeto == grid_ && evento->type() == QEvent::FocusIn && !memo_->isVisible())
        QMetaObject::invokeMethod(this, &TFormRLQSubFich::ColocarEditor, Qt::QueuedConnection);
    return TDialogoTransformacion::eventFilter(objeto, evento);
}

void TFormRLQSubFich::botoDretaClick() {
    Tomar();
    // Variables are added by index, in the order object's sequence, but removed by name.
    copia_.AnadirFijas(orden_.Tomar());
    Mostrar();
}

void TFormRLQSubFich::btnIzqClick() {
    Tomar();
    // The selected names are read before Mostrar, which refills the list and loses the selection.
    copia_.QuitarFijas(Nombres(*lbVarFixes_, true));
    Mostrar();
}

void TFormRLQSubFich::BotoAfegirBlocClick() {
    Tomar();
    // Base variables are taken from the selection in the fixed list, not from the study's
    // variables.
    copia_.AnadirBases(ordenFijas_.Tomar());
    Mostrar();
}

void TFormRLQSubFich::botoEliminarBlocClick() {
    Tomar();
    copia_.QuitarBases(Nombres(*lbVarBase_, true));
    Mostrar();
}

void TFormRLQSubFich::eSeleccionaEnter() {
    // When nothing is generated the grid and the focus stay as they are; otherwise the focus moves
    // to the accept button.
    if (!copia_.GenerarMatriz(eSelecciona_->text().trimmed().toStdString())) return;
    MostrarRejilla();
    if (auto* aceptar = findChild<QPushButton*>(QStringLiteral("btnAceptar"))) aceptar->setFocus();
}

void TFormRLQSubFich::btnBorRegClick() {
    if (Preguntar(Traducir("¿ Está seguro que desea borrar los registros ?"), Traducir("Borrar registro")) !=
        kRespuestaSi)
        return;
    const QList<QTableWidgetSelectionRange> rangos = grid_->selectedRanges();
    const int y = copia_.Matriz.Y;
    // Only the first selected range counts: with rows 2 to 4 in it and row 7 in a second range,
    // rows 2 to 4 are passed on. With no selection the current row is both ends.
    copia_.Matriz.BorrarFilas(rangos.isEmpty() ? y : rangos.front().topRow(),
                              rangos.isEmpty() ? y : rangos.front().bottomRow());
    MostrarRejilla();
}

void TFormRLQSubFich::btnBorVarClick() {
    if (Preguntar(Traducir("¿ Está seguro que desea borrar los registros ?"), Traducir("Borrar registro")) !=
        kRespuestaSi)
        return;
    const QList<QTableWidgetSelectionRange> rangos = grid_->selectedRanges();
    const int x = copia_.Matriz.X;
    // Columns follow the same rule as the rows: the first range, or the current column X when
    // nothing is selected.
    copia_.Matriz.BorrarColumnas(rangos.isEmpty() ? x : rangos.front().leftColumn(),
                                 rangos.isEmpty() ? x : rangos.front().rightColumn());
    MostrarRejilla();
}

void TFormRLQSubFich::sbNumerarClick() {
    copia_.Matriz.Numerar();
    MostrarRejilla();
}

void TFormRLQSubFich::btnRestClick() {
    // Tomar is not called here, because the typed destination is to be replaced along with the
    // rest.
    copia_.Restablecer();
    Mostrar();
}

void TFormRLQSubFich::btnRepClick() {
    // An empty name means there is nothing to repeat, and the present settings stay.
    if (const std::string fichero = FicheroRepeticion(kRepeticionCopRegVar, kCabeceraCopRegVar); !fichero.empty())
        AbrirInformacion(fichero);
}

void TFormRLQSubFich::btnExaClick() {
    const QString elegido = PedirFichero(this, ModoFichero::Guardar, Tr(QStringLiteral("Fichero destino")),
                                         editArc_->text(), QStringLiteral("Estudios Quorva Tolmire (*.qtv)"),
                                         QStringLiteral("qtv"));
    if (!elegido.isEmpty()) editArc_->setText(elegido);
}

void TFormRLQSubFich::editArcExit() {
    std::string nombre = editArc_->text().toStdString();
    RecortarBlancos(nombre);
    if (nombre.empty()) return;
    // Replaces any extension or adds the missing one: "datos" and "datos.txt" both become
    // "datos.qtv". The result reaches copia_ at the next Tomar.
    editArc_->setText(Q(std::filesystem::path(nombre).replace_extension(".qtv").string()));
}

void TFormRLQSubFich::btnPopsClick() {
    std::vector<int> variables;
    for (const int i : orden_.Tomar())
        if (const int tipo = VariablePorIndice(i)->Objeto->TipoVisual(); tipo != kTipoExpresion && tipo != kTipoVirtual)
            variables.push_back(i);
    btnEnsProClick(variables);
}

void TFormRLQSubFich::GridBlocsDblClick(int fila, int columna) {
    // Only the header of a column in use opens the condition editor. enCondicion_ stops a second
    // double click from opening another while the first is still running.
    if (enCondicion_ || fila != 0 || columna < 1 || !copia_.Matriz.Marca(columna)) return;
    enCondicion_ = true;
    std::string condicion = copia_.Matriz.Filtro(columna);
    if (TformCalLog::Editar(this, condicion)) {
        RecortarBlancos(condicion);
        // The edit is made on a copy. An empty text is accepted and stored as the column's
        // condition; one that is not valid is dropped, and the redraw shows the old one again.
        if (condicion.empty() || EsCondicionValida(condicion)) copia_.Matriz.PonerFiltro(columna, condicion);
    }
    enCondicion_ = false;
    MostrarRejilla();
}

bool TFormRLQSubFich::AbrirInformacion(const std::string& fichero) {
    // Saves the typed destination first, since Mostrar rewrites the edit whether or not the read
    // succeeds.
    Tomar();
    const bool leida = copia_.AbrirInformacion(fichero);
    Mostrar();
    return leida;
}

std::string TFormRLQSubFich::GuardarInformacion(const std::string& fichero) {
    Tomar();
    return copia_.GuardarInformacion(fichero);
}

void TFormRLQSubFich::btnAceptarClick() {
    Tomar();
    // When the engine returns false the grid is redrawn, which also puts the cursor on the cell
    // held in Matriz.X and Matriz.Y.
    if (!copia_.Aceptar(AccionesInterfaz())) MostrarRejilla();
}
