/*
 * Lets the user type, copy and paste the starting centres in a grid whose first row and column are
 * fixed. One line edit, created hidden on the grid's viewport, serves every cell: gridValDblClick
 * lays it over the current cell, AceptarCelda writes its text back and MoverCelda goes to the next
 * cell and opens it again. The event filter routes the keys of both the grid and the editor to
 * these methods. The grid holds the only committed values, and Centros reads them from there.
 */
#include "multivariate/ui/FRClustKIni.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ui/DelegadoCeldasFijas.h"
#include "model/ui/MiscUi.h"
#include "model/ui/StringGrid.h"
#include "multivariate/ClustKIni.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Traductor.h"
#include "stats/GridFrequencies.h"
#include "variables/ui/ControlesDialogo.h"

namespace {

constexpr const char* kTituloClustKIni = "Valores iniciales del cluster";
const QColor kColorFijo(108, 144, 189);
constexpr int kAnchoColumna = 100;
constexpr int kAltoFila = 16;

std::string Titulo() { return Traducir(kTituloClustKIni); }

}  // namespace

TFormClustKIni::TFormClustKIni(QWidget* owner, const std::vector<std::string>& columnas, int K)
    : TDialogo(owner, QStringLiteral("TFormClustKIni")), grid_(new TStringGrid(this)), k_(K) {
    setWindowTitle(QString::fromUtf8(kTituloClustKIni));
    grid_->setObjectName(QStringLiteral("gridVal"));
    grid_->setItemDelegate(new TDelegadoCeldasFijas(grid_));
    grid_->SetFixedColor(kColorFijo);
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    const CeldasRejilla celdas = RejillaCentros(columnas, K);
    grid_->SetColCount(celdas.Columnas());
    grid_->PonerCeldas(celdas);
    grid_->SetFixedCols(1);
    grid_->SetFixedRows(1);
    // The row height grows with the font but never falls below 16: a font 15 high gives 19, one 11
    // high gives 16. Column widths follow the same idea, so a header 120 wide gets 128 and a short
    // one 100.
    const int alto = std::max(kAltoFila, grid_->fontMetrics().height() + 4);
    for (int c = 0; c < grid_->ColCount(); ++c)
        grid_->SetColWidths(c, std::max(kAnchoColumna, grid_->fontMetrics().horizontalAdvance(
                                                           QString::fromStdString(celdas.Celda(c, 0))) + 8));
    for (int f = 0; f < grid_->RowCount(); ++f) grid_->SetRowHeights(f, alto);
    // Row 0 and column 0 are fixed, so this is the first cell that can be edited.
    grid_->setCurrentCell(1, 1);
    // The viewport is the parent because visualRect gives viewport coordinates, which can then be
    // used unchanged as the editor's geometry.
    auto* editor = new QLineEdit(grid_->viewport());
    editor->setObjectName(QStringLiteral("edit"));
    editor->setFrame(false);
    editor->hide();
    editor->installEventFilter(this);
    grid_->installEventFilter(this);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { gridValDblClick(); });
    auto* barra = new QHBoxLayout;
    for (const auto& [nombre, texto, accion] :
         {std::tuple{"btnCopiar", "Copiar", &TFormClustKIni::btnCopiarClick},
          std::tuple{"btnPegar", "Pegar", &TFormClustKIni::btnPegarClick}}) {
        QPushButton* b = controles::Boton(nombre, texto, this);
        connect(b, &QPushButton::clicked, this, accion);
        barra->addWidget(b);
    }
    QPushButton* aceptar = controles::Boton("btnAceptar", "&Aceptar", this);
    // Enter reaches this default button only from outside the grid and the editor, since the event
    // filter consumes it in both.
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    barra->addWidget(aceptar);
    barra->addStretch(1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(barra);
    columna->addWidget(grid_, 1);
    resize(640, 420);
    TraducirFormulario(this);
}

// The line edit exists for the whole life of the dialog, so being open means being visible. Code
// that needs it while hidden, as gridValDblClick does, has to look it up itself.
QLineEdit* TFormClustKIni::Editor() const {
    auto* e = grid_->viewport()->findChild<QLineEdit*>(QStringLiteral("edit"));
    return e && e->isVisible() ? e : nullptr;
}

std::vector<std::vector<std::string>> TFormClustKIni::Centros() const { return TextosCentros(grid_->Celdas()); }

void TFormClustKIni::gridValDblClick() {
    const int columna = grid_->currentColumn();
    const int fila = grid_->currentRow();
    // Turns away the fixed cells and also the -1 that Qt reports when there is no current cell.
    if (columna < 1 || fila < 1) return;
    auto* e = grid_->viewport()->findChild<QLineEdit*>(QStringLiteral("edit"));
    e->setGeometry(grid_->visualRect(grid_->model()->index(fila, columna)));
    // setText leaves the cursor at the end with nothing selected, so a Right key pressed at once
    // already moves on to the next cell.
    e->setText(QString::fromStdString(grid_->Cells(columna, fila)));
    e->show();
    e->setFocus();
}

// Writes to the grid's current cell, so it must run before that cell changes. It does nothing when
// no editor is open. A refused text leaves the cell's old value, and callers are not told, so they
// carry on either way.
void TFormClustKIni::AceptarCelda() {
    QLineEdit* e = Editor();
    if (!e) return;
    const std::string texto = e->text().toStdString();
    if (!NumeroCelda(texto)) {
        MostrarError(Traducir("Valor incorrecto"), Titulo());
        return;
    }
    grid_->SetCells(grid_->currentColumn(), grid_->currentRow(), texto);
    // Taking the focus back is what closes the editor: it loses the focus and the event filter
    // hides it.
    grid_->setFocus();
}

void TFormClustKIni::MoverCelda(int dx, int dy) {
    // The limits are the last column and the last row. Since row 0 holds the headers, k_ itself is
    // the last row: with K = 3 the values stand in rows 1 to 3.
    const CeldaCentros c =
        MoverCeldaCentros({grid_->currentColumn(), grid_->currentRow()}, dx, dy, grid_->ColCount() - 1, k_);
    // CeldaCentros is built column first, but setCurrentCell takes the row first, hence the
    // swapped order.
    grid_->setCurrentCell(c.fila, c.columna);
    gridValDblClick();
}

void TFormClustKIni::btnCopiarClick() {
    AceptarCelda();
    const SeleccionRejilla s = grid_->Selection();
    QGuiApplication::clipboard()->setText(QString::fromStdString(CopiarCentros(grid_->Celdas(), s.arriba, s.abajo)));
}

void TFormClustKIni::btnPegarClick() {
    AceptarCelda();
    const SeleccionRejilla s = grid_->Selection();
    const std::optional<PegadoCentros> pegado =
        PegarCentros(grid_->Celdas(), TMiscUi::TextoPortapapeles(), grid_->currentRow(), s.arriba, s.abajo);
    // With no usable paste the grid stays as it was. A cut paste is different: the warning is
    // shown and the cells are still put in afterwards.
    if (!pegado) return;
    if (pegado->recortado)
        MostrarError(Traducir("El número de columnas en el portapapeles excede") +
                         Traducir(" el número de columnas de la ") + "\r" +
                         Traducir("rejilla, por lo que será recortado."),
                     Titulo());
    grid_->PonerCeldas(pegado->celdas);
}

// Returning false hands the key to the line edit. Left and Right leave the cell only without a
// selection and from the matching end: in "12.5" Right moves on with the cursor at 4, but at 2 it
// just advances within the text. Escape hides the editor without a commit and is consumed, so it
// does not close the dialog too.
bool TFormClustKIni::TeclaEditor(QLineEdit& editor, int tecla) {
    const bool sinSeleccion = !editor.hasSelectedText();
    int dx = 0;
    int dy = 0;
    switch (tecla) {
        case Qt::Key_Escape:
            editor.hide();
            grid_->setFocus();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: dx = 1; break;
        case Qt::Key_Right:
            if (!sinSeleccion || editor.cursorPosition() != editor.text().size()) return false;
            dx = 1;
            break;
        case Qt::Key_Left:
            if (!sinSeleccion || editor.cursorPosition() != 0) return false;
            dx = -1;
            break;
        case Qt::Key_Up: dy = -1; break;
        case Qt::Key_Down: dy = 1; break;
        default: return false;
    }
    // The order matters: after the move the current cell is another one, and the text would be
    // written there.
    AceptarCelda();
    MoverCelda(dx, dy);
    return true;
}

bool TFormClustKIni::eventFilter(QObject* objeto, QEvent* evento) {
    if (auto* editor = qobject_cast<QLineEdit*>(objeto)) {
        if (evento->type() == QEvent::FocusOut) editor->hide();
        if (evento->type() == QEvent::KeyPress) return TeclaEditor(*editor, static_cast<QKeyEvent*>(evento)->key());
        return TDialogo::eventFilter(objeto, evento);
    }
    // These keys are caught before the table sees them, and returning true keeps Enter from going
    // on to the dialog's default button.
    if (objeto == grid_ && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            gridValDblClick();
            return true;
        }
        if (tecla->modifiers() & Qt::ControlModifier) {
            if (tecla->key() == Qt::Key_C) {
                btnCopiarClick();
                return true;
            }
            if (tecla->key() == Qt::Key_V) {
                btnPegarClick();
                return true;
            }
        }
    }
    return TDialogo::eventFilter(objeto, evento);
}
