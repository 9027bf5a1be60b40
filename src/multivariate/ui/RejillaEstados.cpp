/*
 * Offers a grid in which one column holds a state per row, edited through a combo box laid over
 * the clicked cell. Llenar writes the headers and rows and gives each row the first state. A click
 * on the state column opens the combo, Enter stores its text in the cell, and losing focus closes
 * it without storing. Aceptar turns the column's texts into numbers and closes the dialog only if
 * the caller's check accepts them.
 */
#include "multivariate/ui/RejillaEstados.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "model/ui/MiscUi.h"
#include "multivariate/EstadosAnaco.h"
#include "shell/ShellServices.h"
#include "shell/ui/Botones.h"
#include "shell/ui/Traductor.h"

namespace {

// Fixed cells bold, the others regular; empty cells left as they are.
class DibujoEstados : public QStyledItemDelegate {
public:
    // The grid is the delegate's parent and deletes it. It is also kept as grid_, because the
    // cells' texts and colours are read from it while painting.
    DibujoEstados(TStringGrid* grid, int alineacion) : QStyledItemDelegate(grid), grid_(grid), alineacion_(alineacion) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const std::string texto = grid_->Cells(index.column(), index.row());
        const bool fija = grid_->EsFija(index.column(), index.row());
        painter->save();
        // The background is painted for empty cells too; only the text is skipped for them.
        painter->setBrush(fija ? grid_->FixedColor() : grid_->Color());
        painter->setPen(Qt::NoPen);
        painter->drawRect(option.rect);
        if (!texto.empty()) {
            QFont fuente = option.font;
            fuente.setBold(fija);
            painter->setFont(fuente);
            painter->setPen(option.palette.text().color());
            TMiscUi::DibujarTexto(texto, *painter, false, alineacion_, option.rect);
        }
        painter->setPen(option.palette.mid().color());
        // Each cell draws just its bottom and right edges. Its neighbours supply the other two, so
        // no line is doubled.
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }

private:
    TStringGrid* grid_;
    int alineacion_;
};

}  // namespace

// estados.value(0) gives an empty string for an empty list, where indexing would be out of range.
RejillaEstados::RejillaEstados(QWidget* padre, int columnas, int columnaEstado, int alineacion,
                               const QStringList& estados)
    : QObject(padre), grid_(new TStringGrid(padre)), combo_(new QComboBox(padre)), columnaEstado_(columnaEstado),
      inicial_(Tr(estados.value(0))) {
    grid_->setObjectName(QStringLiteral("GridInfo"));
    grid_->SetColCount(columnas);
    grid_->SetFixedRows(1);
    grid_->setItemDelegate(new DibujoEstados(grid_, alineacion));
    // Typing straight into a cell is off, so the user changes states only through the combo.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->setDefaultSectionSize(16);
    combo_->setObjectName(QStringLiteral("EditCombo"));
    combo_->setEditable(true);
    for (const QString& e : estados) combo_->addItem(e);
    combo_->setCurrentIndex(0);
    combo_->hide();
    // In an editable combo the line edit receives the keys and the focus, so the filter goes on
    // both widgets.
    combo_->lineEdit()->installEventFilter(this);
    combo_->installEventFilter(this);
    connect(grid_, &QTableWidget::cellClicked, this, &RejillaEstados::GridInfoClick);
}

void RejillaEstados::Llenar(const QStringList& cabeceras, const std::vector<QStringList>& lineas) {
    grid_->SetRowCount(static_cast<int>(lineas.size()) + 1);
    for (int c = 0; c < cabeceras.size(); ++c) grid_->SetCells(c, 0, Tr(cabeceras[c]).toStdString());
    for (std::size_t f = 0; f < lineas.size(); ++f) {
        const int fila = static_cast<int>(f) + 1;
        for (int c = 0; c < lineas[f].size(); ++c) grid_->SetCells(c, fila, lineas[f][c].toStdString());
        // Written last, so it replaces whatever the line carried in the state column.
        grid_->SetCells(columnaEstado_, fila, inicial_.toStdString());
    }
}

std::vector<int> RejillaEstados::Estados() const {
    std::vector<int> e;
    // Starts at 1 to skip the header, so element 0 of the result belongs to row 1.
    for (int f = 1; f < grid_->RowCount(); ++f) e.push_back(EstadoDeTexto(grid_->Cells(columnaEstado_, f)));
    return e;
}

void RejillaEstados::Montar(QDialog* dialogo, const std::function<void()>& aceptar) {
    auto* botones = new QDialogButtonBox(dialogo);
    AnadirAceptarCancelar(botones, dialogo);
    // Relies on AnadirAceptarCancelar having made a button named btnAceptar in this box.
    connect(botones->findChild<QPushButton*>(QStringLiteral("btnAceptar")), &QPushButton::clicked, dialogo, aceptar);
    auto* capas = new QVBoxLayout(dialogo);
    capas->addWidget(grid_, 1);
    capas->addWidget(botones);
}

void RejillaEstados::Aceptar(QDialog* dialogo, const Comprobacion& comprobar, std::vector<int>& estados) const {
    estados = Estados();
    // A message from comprobar means refusal: it is shown, the output is emptied so no rejected
    // states remain in it, and the dialog stays open.
    if (const std::optional<std::string> mensaje = comprobar(estados)) {
        MostrarError(*mensaje, dialogo->windowTitle().toStdString());
        estados.clear();
        return;
    }
    dialogo->accept();
}

void RejillaEstados::GridInfoClick(int fila, int columna) {
    // Row 0 is the header and has no state to edit.
    if (columna != columnaEstado_ || fila < 1) return;
    fila_ = fila;
    const QRect celda = grid_->visualRect(grid_->model()->index(fila, columna));
    // The combo lies beside the grid, not inside its viewport, so the cell's corner is converted
    // to the combo's parent. mapTo requires that parent to be an ancestor of the viewport.
    const QPoint arriba = grid_->viewport()->mapTo(combo_->parentWidget(), celda.topLeft());
    // Rows are 16 pixels high by default, which may be less than the combo needs, so the larger
    // height is used.
    combo_->setGeometry(arriba.x(), arriba.y(), celda.width(), std::max(celda.height(), combo_->sizeHint().height()));
    combo_->setCurrentText(QString::fromStdString(grid_->Cells(columna, fila)));
    combo_->show();
    // Brought to the front, or the grid could cover it.
    combo_->raise();
    combo_->setFocus();
}

void RejillaEstados::EditComboKeyPress() {
    // fila_ is the row of the last click. The text is stored as shown, including one typed by
    // hand.
    if (fila_ >= 1) grid_->SetCells(columnaEstado_, fila_, combo_->currentText().toStdString());
    combo_->hide();
    grid_->setFocus();
}

void RejillaEstados::EditComboExit() {
    combo_->hide();
    grid_->setFocus();
}

bool RejillaEstados::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            EditComboKeyPress();
            // Consumes the Enter key, so it does not go on to press the dialog's default button.
            return true;
        }
    } else if (evento->type() == QEvent::FocusOut && combo_->isVisible() && !combo_->view()->isVisible()) {
        // Reached only while the combo's drop-down list is closed. Opening the list also takes the
        // focus, and closing then would make choosing from it impossible.
        EditComboExit();
    }
    return QObject::eventFilter(objeto, evento);
}
