/*
 * Runs the dialog that sets up several joins at once, one per grid column, and the small pop-up
 * list that picks a column's kind. The data lives in bloques_; the grid is a picture of it that
 * Pintar redraws after each change. Destinations are typed in memoDades_, a line edit laid over
 * the current destination cell, and kinds come from TformLisTip, opened by btnListip_ or a double
 * click. Moving the current cell drives the editor: currentCellChanged leads to CeldaElegida,
 * which shows or hides it.
 */
#include "restructure/ui/FRUnirVarVar.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaUnirVarVar = 15;
constexpr int kAnchoColumna = 70;
constexpr int kAnchoPrimera = 90;
// Lowest row height; Pintar uses more when the font needs it.
constexpr int kAltoFila = 16;

// Tells whether the variable's name contains PONDER in upper or lower case, so "Ponderado" counts.
// The constructor preselects the variables that match.
bool Ponderacion(int indice) {
    return QString::fromStdString(VariablePorIndice(indice)->Objeto->Nombre()).toUpper().contains(QStringLiteral("PONDER"));
}

}  // namespace

TformLisTip::TformLisTip(QWidget* owner) : QDialog(owner), listboxtip_(new QListWidget(this)) {
    setObjectName(QStringLiteral("TformLisTip"));
    setWindowTitle(QStringLiteral("Tipos unión"));
    listboxtip_->setObjectName(QStringLiteral("listboxtip"));
    for (const std::string& etiqueta : EtiquetasTipoUnirVarVar()) listboxtip_->addItem(QString::fromStdString(etiqueta));
    // A current row from the start lets Enter pick the first kind at once.
    listboxtip_->setCurrentRow(0);
    (new QVBoxLayout(this))->addWidget(listboxtip_);
    connect(listboxtip_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Elegir(listboxtip_->row(item)); });
    // Both objects are watched because key presses reach the list itself while mouse presses reach
    // its viewport.
    listboxtip_->installEventFilter(this);
    listboxtip_->viewport()->installEventFilter(this);
    TraducirFormulario(this);
    // The size is set here, before the list is shown, because AbrirListaTipos needs its height to
    // place it.
    resize(220, 120);
}

// QRect::bottom is the last row inside the cell, hence the + 1 to start just under it. On a screen
// 1080 high with a list 120 high, a cell from 100 to 119 puts the list at 120, while one from 600
// to 619 puts it at 480, ending right above the cell.
QPoint TformLisTip::Posicion(const QRect& celda, int altoPantalla, int altoLista) {
    if (celda.bottom() >= altoPantalla / 2) return {celda.left(), celda.top() - altoLista};
    return {celda.left(), celda.bottom() + 1};
}

// A row outside the labels, such as the -1 of a list with no current row, is ignored and the list
// stays open. The text kept is the one from EtiquetasTipoUnirVarVar, not the item's, so it does
// not depend on how the item is displayed.
void TformLisTip::Elegir(int fila) {
    const auto& etiquetas = EtiquetasTipoUnirVarVar();
    if (fila < 0 || fila >= static_cast<int>(etiquetas.size())) return;
    eleccion_ = etiquetas[static_cast<std::size_t>(fila)];
    accept();
}

// Enter picks the current row and a right click closes the list without a choice, leaving
// eleccion_ empty. Returning true stops the list from handling the event as well.
bool TformLisTip::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            Elegir(listboxtip_->currentRow());
            return true;
        }
    }
    if (evento->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
        reject();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

// The editor and the pick button are children of the grid's viewport, so the cell rectangles from
// visualRect can be used as their geometry unchanged. This also requires gridBlocs_ to be declared
// before them.
TFormUnirVarVar::TFormUnirVarVar(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorUnirVarVar(), QStringLiteral("TFormUnirVarVar"), kAyudaUnirVarVar,
                             {.bloquear = false}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      gridBlocs_(new TStringGrid(this)),
      memoDades_(new QLineEdit(gridBlocs_->viewport())),
      btnListip_(new QToolButton(gridBlocs_->viewport())),
      ordenSeleccion_(*listboxVar_) {
    controles::LlenarListaVariables(listboxVar_, CandidatasUnirVarVar());
    for (int i = 0; i < listboxVar_->count(); ++i)
        if (Ponderacion(listboxVar_->item(i)->data(Qt::UserRole).toInt())) listboxVar_->item(i)->setSelected(true);
    Montar();
    Pintar();
    // The cell can be made current only after Pintar has given the grid its rows and columns.
    gridBlocs_->setCurrentCell(kPrimeraFuente, 0);
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TFormUnirVarVar::Montar() {
    gridBlocs_->setObjectName(QStringLiteral("GridBlocs"));
    gridBlocs_->SetFixedCols(0);
    gridBlocs_->SetFixedRows(kPrimeraFuente);
    gridBlocs_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    memoDades_->setObjectName(QStringLiteral("memoDades"));
    memoDades_->hide();
    memoDades_->installEventFilter(this);
    MayusculasAlTeclear(*memoDades_);
    btnListip_->setObjectName(QStringLiteral("btnListip"));
    btnListip_->setText(QStringLiteral("..."));
    btnListip_->hide();
    // columnaLista_ is read at the moment of the click, so the button serves the column it was
    // last placed on.
    connect(btnListip_, &QToolButton::clicked, this, [this] { AbrirListaTipos(columnaLista_); });
    connect(gridBlocs_, &QTableWidget::currentCellChanged, this,
            [this](int fila, int columna, int, int) { CeldaElegida(fila, columna); });
    connect(gridBlocs_, &QTableWidget::cellDoubleClicked, this, [this](int fila, int columna) {
        // A column without use has no kind to choose, so a double click there is ignored.
        if (fila == kFilaTipo && bloques_.Usada(columna)) AbrirListaTipos(columna);
    });
    QPushButton* anadir = BotonDialogo("Añadir al bloque", "BotoAfegirBloc", this, true);
    QPushButton* limpiar = BotonDialogo("Limpiar celdas", "botoEliminarBloc", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    QPushButton* guardar = BotonDialogo("Guardar información", "btnGuardar", this, true);
    QGroupBox* grupo = controles::Grupo("grpBloques", "Variables a añadir", this);
    (new QVBoxLayout(grupo))->addWidget(gridBlocs_);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    cuerpo->addWidget(grupo, 3);
    QLabel* destino = controles::Etiqueta("La variable destino será múltiple.", this);
    destino->setObjectName(QStringLiteral("labelVarDes"));
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(cuerpo, 1);
    columna->addWidget(destino);
    columna->addLayout(BarraAceptar(this, {anadir, limpiar, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    connect(anadir, &QPushButton::clicked, this, &TFormUnirVarVar::BotoAfegirBlocClick);
    connect(limpiar, &QPushButton::clicked, this, &TFormUnirVarVar::botoEliminarBlocClick);
    // Shared by the button and the Ctrl+G shortcut; the opening action below likewise serves its
    // button and Ctrl with 0, O or A.
    const auto guardarInformacion = [this] {
        btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); });
    };
    const auto abrirInformacion = [this] {
        btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); });
    };
    connect(guardar, &QPushButton::clicked, this, guardarInformacion);
    connect(abrir, &QPushButton::clicked, this, abrirInformacion);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this), &QShortcut::activated, this, guardarInformacion);
    for (const Qt::Key tecla : {Qt::Key_0, Qt::Key_O, Qt::Key_A})
        connect(new QShortcut(QKeySequence(Qt::CTRL | tecla), this), &QShortcut::activated, this, abrirInformacion);
    resize(760, 480);
}

// Sizes the grid before writing the cells, and places the pick button last because its position
// depends on the widths and heights just set.
void TFormUnirVarVar::Pintar() {
    gridBlocs_->SetColCount(bloques_.Columnas());
    gridBlocs_->SetRowCount(bloques_.Filas());
    // A font 15 high gives rows of 19, while one 10 high would give 14 and is raised to 16.
    const int alto = std::max(kAltoFila, AltoFuente(gridBlocs_->font()) + 4);
    for (int c = 0; c < bloques_.Columnas(); ++c) {
        gridBlocs_->SetColWidths(c, c == 0 ? kAnchoPrimera : kAnchoColumna);
        for (int f = 0; f < bloques_.Filas(); ++f) gridBlocs_->SetCells(c, f, bloques_.Celda(c, f));
    }
    for (int f = 0; f < bloques_.Filas(); ++f) gridBlocs_->SetRowHeights(f, alto);
    ColocarBotonLista();
}

// The column is negative when the grid has no current cell; the editor is then hidden, as it is on
// the other rows.
void TFormUnirVarVar::CeldaElegida(int fila, int columna) {
    if (fila == kFilaDestino && columna >= 0) {
        ColocarEditor();
    } else {
        memoDades_->hide();
    }
}

// The text comes from bloques_, so whatever the editor held before is replaced. Selecting it all
// lets typing overwrite the old name.
void TFormUnirVarVar::ColocarEditor() {
    const int columna = gridBlocs_->currentColumn();
    memoDades_->setGeometry(gridBlocs_->visualRect(gridBlocs_->model()->index(kFilaDestino, columna)));
    memoDades_->setText(QString::fromStdString(bloques_.Celda(columna, kFilaDestino)));
    memoDades_->selectAll();
    memoDades_->show();
    memoDades_->setFocus();
}

// Finds the first used column that still has no kind. With columns 0 to 2 in use and a kind only
// in column 0, the button goes to column 1; once that is picked, Pintar calls this again and it
// moves to column 2. With none left, columnaLista_ stays -1 and the button is hidden.
void TFormUnirVarVar::ColocarBotonLista() {
    columnaLista_ = -1;
    for (int c = 0; c < bloques_.Columnas() && columnaLista_ < 0; ++c)
        if (bloques_.Usada(c) && bloques_.Celda(c, kFilaTipo).empty()) columnaLista_ = c;
    if (columnaLista_ < 0) {
        btnListip_->hide();
        return;
    }
    const QRect celda = gridBlocs_->visualRect(gridBlocs_->model()->index(kFilaTipo, columnaLista_));
    // A square as high as the cell against its right edge: a cell from x 0 to 69 with height 16
    // gets a button from 54 to 69.
    btnListip_->setGeometry(celda.right() - celda.height() + 1, celda.top(), celda.height(), celda.height());
    btnListip_->show();
}

// The name is stored in capitals and the grid redrawn before the current cell moves. From column 0
// it goes down to the first source; from another column it goes to the next destination, where the
// cell change opens the editor again. In the last column the editor just closes.
void TFormUnirVarVar::GuardarEditor() {
    const int columna = gridBlocs_->currentColumn();
    bloques_.FijarCelda(columna, kFilaDestino, memoDades_->text().toUpper().toStdString());
    memoDades_->hide();
    Pintar();
    if (columna == 0) {
        gridBlocs_->setCurrentCell(kPrimeraFuente, 0);
    } else if (columna + 1 < bloques_.Columnas()) {
        gridBlocs_->setCurrentCell(kFilaDestino, columna + 1);
    }
}

// Returns true when the key was used up and false to let the line edit have it. Of these keys only
// Enter stores the text; Escape drops it. Ctrl+Right in the last column and Ctrl+Left in the first
// fall through to false, as does Down outside column 0.
bool TFormUnirVarVar::TeclaEditor(int tecla, Qt::KeyboardModifiers modificadores) {
    const int columna = gridBlocs_->currentColumn();
    const bool control = modificadores & Qt::ControlModifier;
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        GuardarEditor();
    } else if (tecla == Qt::Key_Escape) {
        memoDades_->hide();
        gridBlocs_->setFocus();
    } else if (control && tecla == Qt::Key_Right && columna + 1 < bloques_.Columnas()) {
        gridBlocs_->setCurrentCell(kFilaDestino, columna + 1);
    } else if (control && tecla == Qt::Key_Left && columna > 0) {
        gridBlocs_->setCurrentCell(kFilaDestino, columna - 1);
    } else if (tecla == Qt::Key_Home) {
        gridBlocs_->setCurrentCell(kFilaDestino, 0);
    } else if (tecla == Qt::Key_End) {
        gridBlocs_->setCurrentCell(kFilaDestino, bloques_.UltimaColumna());
    } else if (tecla == Qt::Key_Down && columna == 0) {
        gridBlocs_->setCurrentCell(kPrimeraFuente, 0);
    } else {
        return false;
    }
    return true;
}

bool TFormUnirVarVar::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == memoDades_ && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (TeclaEditor(tecla->key(), tecla->modifiers())) return true;
    }
    return TDialogoTransformacion::eventFilter(objeto, evento);
}

void TFormUnirVarVar::AbrirListaTipos(int columna) {
    // Covers the -1 that columnaLista_ holds when no column awaits a kind.
    if (columna < 0 || columna >= bloques_.Columnas()) return;
    TformLisTip lista(this);
    const QRect local = gridBlocs_->visualRect(gridBlocs_->model()->index(kFilaTipo, columna));
    // The list is a window of its own, so the cell must be turned from viewport to screen
    // coordinates before Posicion compares it with the screen's height.
    const QRect celda(gridBlocs_->viewport()->mapToGlobal(local.topLeft()), local.size());
    const int altoPantalla = screen() ? screen()->geometry().height() : 0;
    lista.move(TformLisTip::Posicion(celda, altoPantalla, lista.height()));
    if (lista.exec() != QDialog::Accepted || lista.Eleccion().empty()) return;
    bloques_.FijarCelda(columna, kFilaTipo, lista.Eleccion());
    Pintar();
}

// Places the selected variables at the current cell. If AnadirBloque refuses them, the selection
// stays as it was. On success the current cell moves one column right in the same row, ready for
// the next block; Columnas is asked after the addition so that a column added by it counts.
void TFormUnirVarVar::BotoAfegirBlocClick() {
    const int columna = gridBlocs_->currentColumn();
    const int fila = gridBlocs_->currentRow();
    if (!bloques_.AnadirBloque(columna, fila, ordenSeleccion_.Indices())) return;
    ordenSeleccion_.Limpiar();
    Pintar();
    if (columna + 1 < bloques_.Columnas()) gridBlocs_->setCurrentCell(fila, columna + 1);
    gridBlocs_->setFocus();
}

// The selection is copied first because it is needed after the redraw to return to its top left
// cell. Limpiar takes the column before the row, while setCurrentCell takes the row first.
void TFormUnirVarVar::botoEliminarBlocClick() {
    const SeleccionRejilla s = gridBlocs_->Selection();
    bloques_.Limpiar(s.izquierda, s.arriba, s.derecha, s.abajo);
    Pintar();
    gridBlocs_->clearSelection();
    gridBlocs_->setCurrentCell(s.arriba, s.izquierda);
    gridBlocs_->setFocus();
}

// The grid is redrawn even when reading fails, so it shows whatever bloques_ then holds.
bool TFormUnirVarVar::AbrirInformacion(const std::string& fichero) {
    const bool leida = bloques_.AbrirInformacion(fichero);
    Pintar();
    return leida;
}

std::string TFormUnirVarVar::GuardarInformacion(const std::string& fichero) {
    return bloques_.GuardarInformacion(fichero);
}

// Nothing is read back from the grid, since edits, picks and blocks are written to bloques_ when
// made; text in an open editor counts only once GuardarEditor has stored it.
void TFormUnirVarVar::btnAceptarClick() { bloques_.Aceptar(AccionesInterfaz()); }
