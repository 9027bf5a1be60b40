/*
 * Runs a dialog in which each analysed variable has its own table of codes and frequencies, edited
 * in one shared grid. The records live in lista_; the grid holds the rows of the one variable
 * being shown, and changing the selection hands them to lista_ before the next variable's rows are
 * loaded. The grid has one more row than the data, the last being for new entries. A cell edit
 * goes from the delegate through itemChanged to AceptarCelda, which may rewrite the whole grid.
 * The ajustando_ flag mutes that path while the code itself writes cells.
 */
#include "stats/ui/DialogoFrecuencias.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ui/ImageListBox.h"
#include "shell/ui/Botones.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"

namespace {

// White bold on the fixed colour 12423532 (red 108, green 145, blue 189).
constexpr const char* kEstiloCabecera =
    "QHeaderView::section { background-color: rgb(108, 145, 189); color: white; font-weight: bold; }";

// The cell editor "editCod": Escape stores and leaves, Enter stores and goes
// one row down, the arrows store and move (left and right from the ends of
// the text only).
class EditorCelda : public QStyledItemDelegate {
public:
    explicit EditorCelda(TDialogoFrecuencias& dialogo) : QStyledItemDelegate(&dialogo), dialogo_(dialogo) {}

    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* editor = new QLineEdit(padre);
        editor->setObjectName(QStringLiteral("editCod"));
        editor->setFrame(false);
        return editor;
    }

protected:
    // Handles the keys that end an edit; the others go to the base delegate. The target cell is
    // worked out before the commit, because committing can refill the grid and move the current
    // cell. Enter in row 2 asks for row 3 of the same column.
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        auto* editor = qobject_cast<QLineEdit*>(objeto);
        if (!editor || evento->type() != QEvent::KeyPress) return QStyledItemDelegate::eventFilter(objeto, evento);
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const QModelIndex actual = dialogo_.gridCod()->currentIndex();
        int fila = actual.row();
        int columna = actual.column();
        const bool sinSeleccion = !editor->hasSelectedText();
        switch (tecla->key()) {
            case Qt::Key_Escape: break;
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Down: ++fila; break;
            case Qt::Key_Up: --fila; break;
            case Qt::Key_Left:
                // Returning false leaves the key to the line edit, which moves the cursor or drops
                // the text selection. The edit leaves the cell only with the cursor at the start
                // and nothing selected.
                if (editor->cursorPosition() != 0 || !sinSeleccion) return false;
                --columna;
                break;
            case Qt::Key_Right:
                if (editor->cursorPosition() != editor->text().size() || !sinSeleccion) return false;
                ++columna;
                break;
            default: return QStyledItemDelegate::eventFilter(objeto, evento);
        }
        // The commit must come first, as it reads the text from the editor that the next signal
        // closes.
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
        if (tecla->key() == Qt::Key_Escape) return true;
        TDialogoFrecuencias* d = &dialogo_;
        // The move waits for the event loop, so the editor has finished closing before another
        // opens. With the dialog as context, the call is dropped if the dialog is destroyed in
        // between.
        QTimer::singleShot(0, d, [d, fila, columna] { d->MoverCelda(fila, columna); });
        return true;
    }

private:
    TDialogoFrecuencias& dialogo_;
};

QGroupBox* Grupo(const char* nombre, const char* titulo, QWidget* contenido, QWidget* padre) {
    QGroupBox* g = controles::Grupo(nombre, titulo, padre);
    (new QVBoxLayout(g))->addWidget(contenido);
    return g;
}

}  // namespace

TDialogoFrecuencias::TDialogoFrecuencias(QWidget* owner, const QString& nombre, const char* titulo, int columnas,
                                         const std::vector<int>& tipos)
    : TDialogo(owner, nombre), guardia_(true, false, false), columnas_(columnas) {
    setWindowTitle(QString::fromUtf8(titulo));
    listboxVar_ = controles::ListaVariables("listboxVar", this, true);
    listboxCol_ = controles::ListaVariables("listboxCol", this, false);
    std::vector<int> indices;
    // An empty list of types admits every variable; otherwise only those whose data type is in it
    // are offered.
    for (int i = 0; i < NumVariables(); ++i)
        if (tipos.empty() || std::count(tipos.begin(), tipos.end(), VariablePorIndice(i)->Objeto->TipoDato()))
            indices.push_back(i);
    controles::LlenarListaVariables(listboxVar_, indices);
    auto* btnVarCol = controles::Boton("btnVarCol", ">", this);
    auto* btnColVar = controles::Boton("btnColVar", "<", this);
    connect(btnVarCol, &QPushButton::clicked, this, &TDialogoFrecuencias::btnVarColClick);
    connect(btnColVar, &QPushButton::clicked, this, &TDialogoFrecuencias::btnColVarClick);
    connect(listboxCol_, &QListWidget::itemClicked, this, [this] { listboxColClick(); });

    gridCod_ = new QTableWidget(1, columnas, this);
    gridCod_->setObjectName(QStringLiteral("gridCod"));
    QStringList cabeceras{QString::fromUtf8(kTextoCodigo), QString::fromUtf8(kTextoFrecObservada),
                          QString::fromUtf8(kTextoFrecTeorica), QString::fromUtf8(kTextoFrecEsperada)};
    // The titles are cut to the number of columns: 3 keeps the code, observed and theoretical ones
    // and drops the expected one. There are four titles in all.
    gridCod_->setHorizontalHeaderLabels(cabeceras.mid(0, columnas));
    gridCod_->horizontalHeader()->setStyleSheet(QString::fromUtf8(kEstiloCabecera));
    gridCod_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    gridCod_->verticalHeader()->hide();
    gridCod_->setEditTriggers(QAbstractItemView::DoubleClicked);
    gridCod_->setItemDelegate(new EditorCelda(*this));
    // Lets the dialog see Enter on the grid while no cell is being edited; during an edit the keys
    // go to the delegate's filter.
    gridCod_->installEventFilter(this);
    // itemChanged also fires when code sets an item, so without the flag filling the grid would
    // call AceptarCelda again for each cell.
    connect(gridCod_, &QTableWidget::itemChanged, this, [this] {
        if (!ajustando_) AceptarCelda();
    });

    auto* listas = new QHBoxLayout;
    listas->addWidget(Grupo("GroupBoxVar", "Variables", listboxVar_, this));
    auto* flechas = new QVBoxLayout;
    flechas->addStretch();
    flechas->addWidget(btnVarCol);
    flechas->addWidget(btnColVar);
    flechas->addStretch();
    listas->addLayout(flechas);
    listas->addWidget(Grupo("GroupBoxCol", "Variables a analizar", listboxCol_, this));
    auto* caja = new QDialogButtonBox(this);
    AnadirAceptarCancelar(caja, this);
    // The button is found by its object name, so the name given by AnadirAceptarCancelar has to
    // stay "btnAceptar" for this connection to work.
    btnAceptar_ = caja->findChild<QPushButton*>(QStringLiteral("btnAceptar"));
    connect(btnAceptar_, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(listas);
    cuerpo_ = new QVBoxLayout;
    principal->addLayout(cuerpo_);
    principal->addWidget(gridCod_, 1);
    principal->addWidget(caja);
    resize(620, 560);
}

void TDialogoFrecuencias::btnVarColClick() {
    const std::vector<int> elegidas = controles::IndicesSeleccionados(listboxVar_);
    listboxVar_->clearSelection();
    for (int v : elegidas) lista_.Anadir(VariablePorIndice(v)->Objeto->Nombre());
    // The list is refilled from the records, so the row that was current is passed in to be
    // selected again.
    MostrarAnalizadas(listboxCol_->currentRow());
}

// Removes the selected variable and selects a neighbour: the one that moves into its place, or the
// one before if it was last. Of three variables, removing row 0 selects row 0 and removing row 2
// selects row 1; removing the only one gives -1, no selection.
void TDialogoFrecuencias::btnColVarClick() {
    const int posicion = listboxCol_->currentRow();
    if (posicion < 0 || !listboxCol_->currentItem()->isSelected()) return;
    lista_.Quitar(posicion);
    // Emptied first because listboxColClick passes the grid's rows to lista_, and by then these
    // would belong to a variable that is gone.
    PonerFilas({});
    int seleccion = -1;
    if (posicion < static_cast<int>(lista_.Registros().size()))
        seleccion = posicion;
    else if (posicion != 0)
        seleccion = posicion - 1;
    MostrarAnalizadas(seleccion);
    listboxColClick();
}

// Switches the grid to the selected variable, or to none with -1. When lista_ returns no rows, the
// selection goes back to the variable still shown, the grid keeps its contents and the result is
// false.
bool TDialogoFrecuencias::listboxColClick() {
    const QListWidgetItem* item = listboxCol_->currentItem();
    const int seleccion = item && item->isSelected() ? listboxCol_->currentRow() : -1;
    const auto filas = lista_.Mostrar(FilasRejilla(), seleccion);
    if (!filas) {
        MostrarAnalizadas(lista_.Mostrada());
        return false;
    }
    if (seleccion >= 0) PonerFilas(*filas);
    return true;
}

void TDialogoFrecuencias::MostrarAnalizadas(int seleccion) {
    std::vector<int> indices;
    // Records identify their variable by name, so the index is looked up again each time the list
    // is filled.
    for (const TGridFrequencies& r : lista_.Registros()) indices.push_back(IndiceVariable(r.nombre));
    controles::LlenarListaVariables(listboxCol_, indices);
    if (seleccion >= 0 && seleccion < listboxCol_->count()) {
        // Selecting from code does not emit itemClicked, so this does not run listboxColClick;
        // callers that need the grid changed call it themselves.
        listboxCol_->setCurrentRow(seleccion);
        listboxCol_->item(seleccion)->setSelected(true);
    }
    if (!RejillaEditable()) gridCod_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    else gridCod_->setEditTriggers(QAbstractItemView::DoubleClicked);
}

// Cells without an item read as empty text, as do the columns this dialog does not show.
FilaFrecuencias TDialogoFrecuencias::Fila(int fila) const {
    FilaFrecuencias f{};
    for (int c = 0; c < columnas_; ++c)
        if (const QTableWidgetItem* item = gridCod_->item(fila, c)) f[static_cast<std::size_t>(c)] = item->text().toStdString();
    return f;
}

// Leaves out the last row, the one for new entries: with 4 grid rows it returns rows 0 to 2, and
// with 1 it returns nothing.
std::vector<FilaFrecuencias> TDialogoFrecuencias::FilasRejilla() const {
    std::vector<FilaFrecuencias> filas;
    for (int f = 0; f + 1 < gridCod_->rowCount(); ++f) filas.push_back(Fila(f));
    return filas;
}

// Replaces the grid's contents and adds the entry row: 3 rows of data give 4 grid rows, which
// FilasRejilla reads back as 3. The added row gets no items.
void TDialogoFrecuencias::PonerFilas(const std::vector<FilaFrecuencias>& filas) {
    ajustando_ = true;
    gridCod_->clearContents();
    gridCod_->setRowCount(static_cast<int>(filas.size()) + 1);
    for (std::size_t f = 0; f < filas.size(); ++f)
        for (int c = 0; c < columnas_; ++c)
            gridCod_->setItem(static_cast<int>(f), c,
                              new QTableWidgetItem(QString::fromStdString(filas[f][static_cast<std::size_t>(c)])));
    ajustando_ = false;
}

void TDialogoFrecuencias::AceptarCelda() {
    const int fila = gridCod_->currentRow();
    const int columna = gridCod_->currentColumn();
    std::vector<FilaFrecuencias> filas = FilasRejilla();
    // The entry row is included here, since the edited cell may be in it.
    filas.push_back(Fila(gridCod_->rowCount() - 1));
    const std::vector<FilaFrecuencias> antes = filas;
    ::AceptarCelda(filas, fila, columna);
    // Nothing was changed by the rules, so the grid is left as typed and the current cell does not
    // move.
    if (filas == antes) return;
    // The last row is dropped because PonerFilas appends an entry row of its own.
    filas.pop_back();
    PonerFilas(filas);
    gridCod_->setCurrentCell(std::min(fila, gridCod_->rowCount() - 1), columna);
}

// Makes a cell current and, if the grid can be edited, opens its editor. Positions outside the
// grid are pulled to the nearest edge, so moving up from row 0 stays there, and -1 with no current
// cell becomes 0.
void TDialogoFrecuencias::MoverCelda(int fila, int columna) {
    fila = std::clamp(fila, 0, gridCod_->rowCount() - 1);
    columna = std::clamp(columna, 0, columnas_ - 1);
    gridCod_->setCurrentCell(fila, columna);
    if (RejillaEditable()) gridCod_->editItem(gridCod_->item(fila, columna) ? gridCod_->item(fila, columna) : [&] {
        auto* item = new QTableWidgetItem;
        // editItem needs an existing item and the entry row has none, so an empty one is made,
        // muted so as not to count as an edit.
        ajustando_ = true;
        gridCod_->setItem(fila, columna, item);
        ajustando_ = false;
        return item;
    }());
}

void TDialogoFrecuencias::gridCodKeyPress() { MoverCelda(gridCod_->currentRow(), gridCod_->currentColumn()); }

bool TDialogoFrecuencias::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == gridCod_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            gridCodKeyPress();
            // Consumes the key, so Enter opens the cell and does not go on to press the dialog's
            // default button.
            return true;
        }
    }
    return TDialogo::eventFilter(objeto, evento);
}
