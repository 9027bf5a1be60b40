/*
 * Lays one line edit or one combo box over the current cell of a text grid and passes what is
 * typed to a ModeloRejilla, which decides what is editable, stored and shown. AbrirEditor loads
 * the control from the model and sets pendiente_; the edit then ends by a key (TeclaEditor), by
 * loss of focus (Salir) or by a command (GuardarPendiente, Descartar). pendiente_ says that an
 * edit is still owed to the model, which is separate from the control being visible: it may be
 * hidden by scrolling or by another window and still hold its text. After a store the grid is
 * refilled from the model, so the model's version of the text is what appears.
 */
#include "variables/ui/RejillaEdicion.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>

#include "model/ui/DelegadoCeldasFijas.h"
#include "model/ui/MiscUi.h"
#include "shell/ui/Traductor.h"
#include "variables/RejillaDefinicion.h"

QColor ColorCabeceraRejilla() { return QColor(108, 145, 189); }

void EstiloDefinicion(TStringGrid& grid) {
    grid.setItemDelegate(new TDelegadoCeldasFijas(&grid));
    grid.SetFixedColor(ColorCabeceraRejilla());
}

// Row 0 is the header and the fixed columns hold row numbers, so neither is ever editable by
// default.
bool ModeloRejilla::Editable(int columna, int fila) const {
    return columna >= ColumnasFijas() && fila >= 1 && fila < Celdas().Filas() && columna < Celdas().Columnas();
}

std::string ModeloRejilla::TextoEditor(int columna, int fila) const { return Celdas().Celda(columna, fila); }

// With 4 columns, 1 of them fixed, and 5 rows, a step right from column 3 of row 2 gives column 1
// of row 3. A step left from column 1 of row 1 gives column 3 of row 0, which becomes row 1, or
// row 4 when rows are circular.
std::pair<int, int> ModeloRejilla::Mover(int columna, int fila, int pasoColumna, int pasoFila) const {
    const CeldasRejilla celdas = Celdas();
    int c = columna + pasoColumna;
    int f = fila + pasoFila;
    if (c >= celdas.Columnas()) {
        c = ColumnasFijas();
        ++f;
    } else if (c < ColumnasFijas()) {
        c = celdas.Columnas() - 1;
        --f;
    }
    // At least 1 even when there is only the header, because std::clamp needs its upper bound not
    // to be below the lower one.
    const int ultima = std::max(1, celdas.Filas() - 1);
    if (filasCirculares_) return {c, f < 1 ? ultima : f > ultima ? 1 : f};
    return {c, std::clamp(f, 1, ultima)};
}

// Only a reference to the engine grid is kept, so that grid must outlive the model.
ModeloDefinicion::ModeloDefinicion(TRejillaDefinicion& rejilla, Guardado guardar)
    : rejilla_(rejilla), guardar_(std::move(guardar)) {}

CeldasRejilla ModeloDefinicion::Celdas() const { return rejilla_.Celdas(); }
int ModeloDefinicion::ColumnasFijas() const { return rejilla_.PrimeraColumna(); }
int ModeloDefinicion::Limite(int columna) const { return rejilla_.Limite(columna); }

bool ModeloDefinicion::Guardar(int columna, int fila, const std::string& texto, bool comprobar) {
    // A given guardar_ replaces the engine's own store completely and its answer is final. Without
    // it every text is accepted and comprobar has no effect.
    if (guardar_) return guardar_(columna, fila, texto, comprobar);
    rejilla_.Guardar(columna, fila, texto);
    return true;
}

// Always names the engine grid's current cell, so after a refusal the editor opens there, which
// may not be the cell that was edited.
std::optional<std::pair<int, int>> ModeloDefinicion::CeldaFallo() const {
    return std::pair{rejilla_.Columna(), rejilla_.Fila()};
}

// Both controls are children of the viewport, so the rectangles of visualRect, which are in
// viewport coordinates, can be used as their geometry directly. The event filter gives this class
// their keys and focus changes first.
TRejillaEdicion::TRejillaEdicion(QWidget* padre)
    : TStringGrid(padre), editor_(new QLineEdit(viewport())), lista_(new QComboBox(viewport())) {
    EstiloDefinicion(*this);
    SetFixedRows(1);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    editor_->setObjectName(QStringLiteral("edit"));
    editor_->setProperty("sinTraducir", true);
    editor_->setFrame(false);
    editor_->hide();
    editor_->installEventFilter(this);
    lista_->setObjectName(QStringLiteral("lista"));
    lista_->setProperty("sinTraducir", true);
    lista_->hide();
    lista_->installEventFilter(this);
}

// The grid does not own the model, which must outlive its use here. A pending edit is not settled
// by this call: GuardarPendiente or Descartar must come first, or the text would go to the new
// model.
void TRejillaEdicion::FijarModelo(ModeloRejilla* modelo) {
    modelo_ = modelo;
    Refrescar();
}

void TRejillaEdicion::Refrescar() {
    if (!modelo_) return;
    const CeldasRejilla celdas = modelo_->Celdas();
    // The current cell is read before the counts change, since resizing can move it. With no
    // current cell Qt gives -1, which becomes the first editable column and row 1.
    const int columna = std::max(currentColumn(), modelo_->ColumnasFijas());
    const int fila = std::max(currentRow(), 1);
    SetColCount(celdas.Columnas());
    SetFixedCols(modelo_->ColumnasFijas());
    PonerCeldas(celdas);
    SetFixedRows(std::min(1, RowCount()));
    // Header texts are translated on display only; the model keeps them untranslated.
    for (int c = 0; c < ColCount(); ++c) SetCells(c, 0, Tr(QString::fromStdString(celdas.Celda(c, 0))).toStdString());
    for (int f = 0; f < RowCount(); ++f) setRowHeight(f, 18);
    AjustarColumnasFijas(*this);
    if (RowCount() > 1 && ColCount() > modelo_->ColumnasFijas())
        setCurrentCell(std::min(fila, RowCount() - 1), std::min(columna, ColCount() - 1));
}

// Qt takes row before column, the reverse of the order used here. Scrolling comes before opening
// because the editor takes its place from where the cell is at that moment.
void TRejillaEdicion::IrA(int columna, int fila, bool editar) {
    if (fila < 0 || fila >= RowCount() || columna < 0 || columna >= ColCount()) return;
    setCurrentCell(fila, columna);
    scrollTo(model()->index(fila, columna));
    if (editar) AbrirEditor();
}

// isHidden tells whether the control itself was hidden, so the answer does not depend on the
// dialog being on screen. It is false while a pending edit is scrolled out of view.
bool TRejillaEdicion::EditorAbierto() const { return !editor_->isHidden() || !lista_->isHidden(); }

std::string TRejillaEdicion::TextoEditado() const {
    return (enLista_ ? lista_->currentText() : editor_->text()).toStdString();
}

void TRejillaEdicion::AbrirEditor() {
    // What another cell's editor still holds is stored before this one opens.
    GuardarPendiente();
    // Read only now, as storing the earlier edit refreshes the grid and can shift the current
    // cell.
    const int columna = currentColumn();
    const int fila = currentRow();
    if (!modelo_ || !modelo_->Editable(columna, fila)) return;
    columnaEditor_ = columna;
    filaEditor_ = fila;
    const std::vector<std::string> opciones = modelo_->Opciones(columna, fila);
    enLista_ = !opciones.empty();
    if (enLista_) {
        lista_->clear();
        for (const std::string& o : opciones) lista_->addItem(QString::fromStdString(o));
        const QString actual = QString::fromStdString(modelo_->TextoEditor(columna, fila));
        // findText gives -1 for a text that is not among the choices; the first choice is then
        // preset, and leaving the list stores it.
        lista_->setCurrentIndex(std::max(0, lista_->findText(actual)));
        lista_->setGeometry(visualRect(model()->index(fila, columna)));
        lista_->show();
        lista_->setFocus();
        pendiente_ = true;
        emit editorAbierto(columna);
        return;
    }
    const int limite = modelo_->Limite(columna);
    // The limit is set before the text, which would otherwise be cut to the limit of the cell
    // edited before. 32767 is QLineEdit's own default, used when the model sets none.
    editor_->setMaxLength(limite > 0 ? limite : 32767);
    const std::string texto = modelo_->TextoEditor(columna, fila);
    editor_->setText(QString::fromStdString(texto));
    // A text the model proposes for an empty cell is selected: typing replaces it.
    if (texto != modelo_->Celdas().Celda(columna, fila)) editor_->selectAll();
    editor_->setGeometry(visualRect(model()->index(fila, columna)));
    editor_->show();
    editor_->setFocus();
    // Set even though nothing was typed yet, so leaving the cell passes an unchanged text to the
    // model too.
    pendiente_ = true;
    emit editorAbierto(columna);
}

void TRejillaEdicion::Ocultar(QWidget& control) {
    // A focused widget that hides hands the focus on as Tab does, which in
    // a grid moves the current cell: the grid takes it first.
    retirandoFoco_ = true;
    // This makes the control lose the focus. The raised flag tells eventFilter to ignore it;
    // otherwise Salir would treat the hiding as a leaving and store the edit.
    if (control.hasFocus()) setFocus();
    control.hide();
    retirandoFoco_ = false;
}

// Leaves pendiente_ alone: callers clear it first when the edit is finished, or keep it when the
// control is only put away. Clearing fueraDeVista_ stops SeguirCelda from showing the control
// again on the next scroll.
void TRejillaEdicion::Cerrar() {
    fueraDeVista_ = false;
    Ocultar(*editor_);
    Ocultar(*lista_);
    emit editorCerrado();
}

bool TRejillaEdicion::GuardarPendiente() {
    if (!pendiente_ || !modelo_) return true;
    // Cleared before the model is called, so a focus change during Guardar, such as one caused by
    // a message, cannot store the same edit twice.
    pendiente_ = false;
    const bool hecho = modelo_->Guardar(columnaEditor_, filaEditor_, TextoEditado(), false);
    Cerrar();
    Refrescar();
    return hecho;
}

void TRejillaEdicion::Descartar() {
    pendiente_ = false;
    Cerrar();
}

void TRejillaEdicion::FijarTextoEditor(const std::string& texto) {
    // Works only on a pending typed edit, which may have been hidden when another window took the
    // focus; it is then shown again.
    if (!pendiente_ || enLista_) return;
    if (editor_->isHidden()) {
        editor_->show();
        emit editorAbierto(columnaEditor_);
    }
    editor_->setText(QString::fromStdString(texto));
    editor_->setCursorPosition(editor_->text().size());
    editor_->setFocus();
}

// Stores first and asks Mover only after the refresh, so rows that the store added or removed
// count in finding the next cell.
bool TRejillaEdicion::GuardarYMover(int pasoColumna, int pasoFila, bool comprobar) {
    if (!modelo_) return false;
    pendiente_ = false;
    const bool hecho = modelo_->Guardar(columnaEditor_, filaEditor_, TextoEditado(), comprobar);
    Cerrar();
    Refrescar();
    if (!hecho) {
        const auto fallo = modelo_->CeldaFallo();
        // The editor is loaded afresh from the model's TextoEditor, on the cell the model names or
        // else on the same one.
        IrA(fallo ? fallo->first : columnaEditor_, fallo ? fallo->second : filaEditor_, true);
        return false;
    }
    const auto [columna, fila] = modelo_->Mover(columnaEditor_, filaEditor_, pasoColumna, pasoFila);
    IrA(columna, fila, true);
    return true;
}

// When the model declines, pendiente_ stays set and the caller decides: Salir goes on to store the
// text, Esc drops it.
bool TRejillaEdicion::SalirAlModelo() {
    if (!pendiente_ || !modelo_ || !modelo_->Salir(columnaEditor_, filaEditor_, TextoEditado()))
        return false;
    pendiente_ = false;
    Cerrar();
    Refrescar();
    return true;
}

void TRejillaEdicion::Salir(const QFocusEvent& evento) {
    // A message box or another window taking the focus does not leave the
    // editor; another cell or control does, and stores what was typed.
    const bool otraVentana =
        evento.reason() == Qt::ActiveWindowFocusReason || evento.reason() == Qt::PopupFocusReason;
    if (otraVentana) {
        // The control is only hidden: its text and pendiente_ remain, so the edit can still be
        // resumed by FijarTextoEditor or stored by GuardarPendiente.
        Cerrar();
        return;
    }
    if (!SalirAlModelo()) GuardarPendiente();
}

// False hands the key on to the control. With "abc" and the caret after the c, Right stores and
// moves on; with the caret after the a it returns false and just moves the caret.
bool TRejillaEdicion::TeclaEditor(int tecla, Qt::KeyboardModifiers) {
    // In the list Left and Right are moves; Up and Down change the choice.
    const bool sinSeleccion = enLista_ || !editor_->hasSelectedText();
    const bool alFinal = enLista_ || editor_->cursorPosition() >= editor_->text().size();
    const bool alPrincipio = enLista_ || editor_->cursorPosition() <= 0;
    switch (tecla) {
    case Qt::Key_Escape: {
        const bool lista = enLista_;
        if (!SalirAlModelo()) {
            pendiente_ = false;
            Cerrar();
        }
        if (lista && modelo_) {
            // A model may send Esc from a list to another cell; that cell becomes current without
            // opening its editor.
            const auto [columna, fila] = modelo_->TrasEscapeLista(columnaEditor_, filaEditor_);
            IrA(columna, fila, false);
        }
        setFocus();
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        GuardarYMover(1, 0, true);
        return true;
    case Qt::Key_Backtab:
        GuardarYMover(-1, 0, false);
        return true;
    case Qt::Key_Right:
        if (!sinSeleccion || !alFinal) return false;
        GuardarYMover(1, 0, true);
        return true;
    case Qt::Key_Left:
        if (!sinSeleccion || !alPrincipio) return false;
        GuardarYMover(-1, 0, false);
        return true;
    case Qt::Key_Up:
        if (enLista_) return false;
        GuardarYMover(0, -1, false);
        return true;
    case Qt::Key_Down:
        if (enLista_) return false;
        GuardarYMover(0, 1, false);
        return true;
    default:
        return false;
    }
}

bool TRejillaEdicion::eventFilter(QObject* objeto, QEvent* evento) {
    // Only the control in use counts, so events of the other one pass through untouched.
    const bool propio = (objeto == editor_ && !enLista_) || (objeto == lista_ && enLista_);
    if (propio && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Caught before the control sees it, so Tab moves between cells instead of to the next
        // widget.
        if (TeclaEditor(tecla->key(), tecla->modifiers())) return true;
    }
    if (propio && evento->type() == QEvent::FocusOut && !retirandoFoco_ &&
        !static_cast<QWidget*>(objeto)->isHidden()) {
        const auto& foco = *static_cast<QFocusEvent*>(evento);
        // The list's own drop-down taking the focus leaves it open.
        if (!(enLista_ && foco.reason() == Qt::PopupFocusReason)) Salir(foco);
    }
    return TStringGrid::eventFilter(objeto, evento);
}

// Handles keys while the grid itself has the focus. Keys it does not know, such as the arrows, go
// to the base grid; Backspace does too, since its text is not printable.
void TRejillaEdicion::keyPressEvent(QKeyEvent* evento) {
    const bool control = evento->modifiers() & Qt::ControlModifier;
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        AbrirEditor();
    } else if (control && evento->key() == Qt::Key_C) {
        emit copiar();
    } else if (control && evento->key() == Qt::Key_V) {
        emit pegar();
    } else if (evento->key() == Qt::Key_F2) {
        emit duplicar();
    } else if (evento->key() == Qt::Key_Escape) {
        emit escape();
    } else if (const QString texto = evento->text();
               !control && !(evento->modifiers() & Qt::AltModifier) && !texto.isEmpty() && texto.at(0).isPrint()) {
        // A typed character opens the editor with it in place of the cell's text.
        AbrirEditor();
        // On a cell that is not editable AbrirEditor returns early and enLista_ may date from an
        // earlier cell, so EditorAbierto is asked as well; the character is then dropped.
        if (enLista_ && EditorAbierto()) {
            // In a list the character picks the first choice it starts.
            if (const int i = lista_->findText(texto, Qt::MatchStartsWith); i >= 0) lista_->setCurrentIndex(i);
        } else if (EditorAbierto()) {
            editor_->setText(texto);
        }
    } else {
        TStringGrid::keyPressEvent(evento);
        return;
    }
    evento->accept();
}

void TRejillaEdicion::scrollContentsBy(int dx, int dy) {
    TStringGrid::scrollContentsBy(dx, dy);
    SeguirCelda();
}

void TRejillaEdicion::SeguirCelda() {
    QWidget* abierto = enLista_ ? static_cast<QWidget*>(lista_) : editor_;
    // A control hidden for any reason but scrolling must stay hidden.
    if (!pendiente_ || (abierto->isHidden() && !fueraDeVista_)) return;
    const QRect celda = visualRect(model()->index(filaEditor_, columnaEditor_));
    abierto->setGeometry(celda);
    const bool enVista = celda.intersects(viewport()->rect());
    if (enVista && fueraDeVista_) {
        fueraDeVista_ = false;
        abierto->show();
        // The focus returns to the control only if the grid still has it, so scrolling does not
        // take it from another widget.
        if (hasFocus()) abierto->setFocus();
    } else if (!enVista && !fueraDeVista_) {
        // The grid keeps the keys meanwhile; the edit stays pending.
        fueraDeVista_ = true;
        Ocultar(*abierto);
    }
}

// A double click outside the cells opens the editor on the current cell.
void TRejillaEdicion::mouseDoubleClickEvent(QMouseEvent* evento) {
    const QModelIndex i = indexAt(evento->position().toPoint());
    if (i.isValid()) setCurrentCell(i.row(), i.column());
    AbrirEditor();
}

void TRejillaEdicion::mousePressEvent(QMouseEvent* evento) {
    const QModelIndex i = indexAt(evento->position().toPoint());
    // A drag starts only on a row number, so column 0 must be the single fixed column and the
    // header does not count; -1 means no drag.
    filaArrastrada_ = i.isValid() && i.column() == 0 && FixedCols() == 1 && i.row() >= 1 ? i.row() : -1;
    TStringGrid::mousePressEvent(evento);
}

void TRejillaEdicion::mouseReleaseEvent(QMouseEvent* evento) {
    const QModelIndex i = indexAt(evento->position().toPoint());
    const int desde = filaArrastrada_;
    // Reset before the signal goes out, so whatever its receivers do starts with no drag pending.
    filaArrastrada_ = -1;
    TStringGrid::mouseReleaseEvent(evento);
    // Pressing on the number of row 3 and releasing over any cell of row 5 emits filaMovida(3, 5).
    // A release on the same row, on the header or outside the cells moves nothing.
    if (desde >= 1 && i.isValid() && i.row() >= 1 && i.row() != desde) emit filaMovida(desde, i.row());
}
