/*
 * Collects alphanumeric variables in a grid and lets the user give each one a length or a
 * single-character value. alfa_.Filas holds the data and Pintar redraws the grid from it, with
 * grid row n showing element n - 1 below a header. Cells are not edited by the grid itself:
 * AbrirEditor lays one shared line edit over the cell, and GuardarEditor checks its text, stores
 * it and repaints. The keys that drive this arrive through eventFilter. The check box is copied to
 * alfa_ just before loading, saving or accepting.
 */
#include "restructure/ui/FRAlfaMultiple.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaAlfaMultiple = 1000;
constexpr int kTipoAlfanumerico = 5;
constexpr int kAnchoColumna = 80;
constexpr int kAltoFila = 16;
constexpr int kColumnaLongitud = 1;
constexpr int kColumnaValor = 2;
const QColor kPlata(192, 192, 192);

// Every cell in bold: the header row and the names in white, lengths and values in silver.
class TDelegadoAlfa : public TStringGridDelegate {
public:
    explicit TDelegadoAlfa(TStringGrid* grid) : TStringGridDelegate(grid), grid_(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The option received is const, so the bold font and the colour go into a copy, and the
        // base class does the actual painting.
        QStyleOptionViewItem o(option);
        o.font.setBold(true);
        const bool fija = grid_->EsFija(index.column(), index.row());
        o.palette.setColor(QPalette::Text, fija ? QColor(Qt::white) : kPlata);
        TStringGridDelegate::paint(painter, o, index);
    }

private:
    TStringGrid* grid_;
};

}  // namespace

// memoDatos_ is a child of the grid's viewport, so the rectangle AbrirEditor gets from visualRect
// serves directly as its geometry. It needs dgMult_ already built, just as orden_ needs
// listBoxAlfa_, and members are initialised in the order of their declaration.
TformAlfaMultiple::TformAlfaMultiple(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorAlfaMultiple(), QStringLiteral("TformAlfaMultiple"), kAyudaAlfaMultiple,
                             {}),
      listBoxAlfa_(ListaVariablesMarco("ListBoxAlfa", this, true)),
      dgMult_(new TStringGrid(this)),
      memoDatos_(new QLineEdit(dgMult_->viewport())),
      cbConservar_(new QCheckBox(QStringLiteral("Conservar las variables alfanuméricas"), this)),
      orden_(*listBoxAlfa_) {
    LlenarListaVariablesMarco(*listBoxAlfa_, {kTipoAlfanumerico});
    Montar();
    Pintar();
    TraducirFormulario(this);
}

void TformAlfaMultiple::Montar() {
    dgMult_->setObjectName(QStringLiteral("dgMult"));
    dgMult_->setItemDelegate(new TDelegadoAlfa(dgMult_));
    // The grid's own editing is switched off so that changes pass through the checks of
    // GuardarEditor.
    dgMult_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dgMult_->installEventFilter(this);
    memoDatos_->setObjectName(QStringLiteral("memoDatos"));
    memoDatos_->hide();
    memoDatos_->installEventFilter(this);
    cbConservar_->setObjectName(QStringLiteral("cbConservar"));
    cbConservar_->setChecked(alfa_.Conservar);
    QPushButton* anadir = controles::Boton("btnVarAlfa", ">", this);
    QPushButton* quitar = controles::Boton("btnVarMult", "<", this);
    auto* flechas = ColumnaFlechas(anadir, quitar);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpAlfa", "Elige variables...", listBoxAlfa_, this), 1);
    listas->addLayout(flechas);
    listas->addWidget(EnmarcarControl("grpMult", "Múltiples", dgMult_, this), 1);
    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", this, true);
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", this, true);
    QPushButton* guardar = BotonDialogo("Guardar definición de tabla", "btnGuardar", this, true);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addWidget(cbConservar_);
    columna->addLayout(BarraAceptar(this, {propiedades, restablecer, abrir, guardar}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    connect(anadir, &QPushButton::clicked, this, &TformAlfaMultiple::btnVarAlfaClick);
    connect(quitar, &QPushButton::clicked, this, &TformAlfaMultiple::btnVarMultClick);
    connect(restablecer, &QPushButton::clicked, this, &TformAlfaMultiple::btnRestClick);
    connect(propiedades, &QPushButton::clicked, this, [this] {
        std::vector<int> elegidas;
        for (QListWidgetItem* item : listBoxAlfa_->selectedItems()) elegidas.push_back(item->data(Qt::UserRole).toInt());
        btnEnsProClick(elegidas);
    });
    connect(guardar, &QPushButton::clicked, this, [this] {
        btnGuardarClick([this](const std::string& f) { GuardarInformacion(f); });
    });
    connect(abrir, &QPushButton::clicked, this, [this] {
        btnAbrirClick([this](const std::string& f) { AbrirInformacion(f); });
    });
    connect(dgMult_, &QTableWidget::cellDoubleClicked, this, &TformAlfaMultiple::AbrirEditor);
    // Moving to another cell hides the editor without storing its text; pressing Enter in it is
    // what saves.
    connect(dgMult_, &QTableWidget::currentCellChanged, this, [this] { memoDatos_->hide(); });
    resize(620, 440);
}

// btnVarMultClick and AbrirEditor ask this first and do nothing in mode 1.
bool TformAlfaMultiple::Editable() const { return CurrentWorkspace().ModoPrograma != 1; }

void TformAlfaMultiple::Pintar() {
    const int filas = static_cast<int>(alfa_.Filas.size());
    // With no rows the grid shrinks to one blank cell. The fixed counts are dropped before
    // shrinking here, and set after growing below, so they never exceed the size of the grid.
    if (filas == 0) {
        dgMult_->SetFixedRows(0);
        dgMult_->SetFixedCols(0);
        dgMult_->SetRowCount(1);
        dgMult_->SetColCount(1);
        dgMult_->SetCells(0, 0, "");
        return;
    }
    dgMult_->SetRowCount(filas + 1);
    dgMult_->SetColCount(3);
    dgMult_->SetFixedRows(1);
    dgMult_->SetFixedCols(1);
    // Rows are at least kAltoFila high and grow with the font: a font height of 10 gives 16, one
    // of 20 gives 24.
    const int alto = std::max(kAltoFila, dgMult_->fontMetrics().height() + 4);
    for (int c = 0; c < 3; ++c) dgMult_->SetColWidths(c, kAnchoColumna);
    dgMult_->SetCells(0, 0, "");
    dgMult_->SetCells(kColumnaLongitud, 0, Traducir("Longitud"));
    dgMult_->SetCells(kColumnaValor, 0, Traducir("Valor"));
    dgMult_->SetRowHeights(0, alto);
    for (int f = 0; f < filas; ++f) {
        const TFilaAlfaMultiple& fila = alfa_.Filas[static_cast<std::size_t>(f)];
        dgMult_->SetCells(0, f + 1, fila.nombre);
        dgMult_->SetCells(kColumnaLongitud, f + 1, fila.longitud);
        dgMult_->SetCells(kColumnaValor, f + 1, fila.valor);
        dgMult_->SetRowHeights(f + 1, alto);
    }
}

void TformAlfaMultiple::btnVarAlfaClick() {
    std::vector<std::string> nombres;
    for (const int i : orden_.Tomar()) nombres.push_back(VariablePorIndice(i)->Objeto->Nombre());
    alfa_.AnadirVariables(nombres);
    Pintar();
    // With the focus on the grid, Enter and Delete reach eventFilter straight away.
    dgMult_->setFocus();
}

void TformAlfaMultiple::btnVarMultClick() {
    if (!Editable() || alfa_.Filas.empty()) return;
    // The set reduces several selected cells of one row to a single entry and keeps the rows
    // sorted; the header is left out.
    std::set<int> filas;
    for (const QModelIndex& i : dgMult_->selectionModel()->selectedIndexes())
        if (i.row() > 0) filas.insert(i.row() - 1);
    // Without a selected body cell, the current row is the one removed.
    if (filas.empty() && dgMult_->currentRow() > 0) filas.insert(dgMult_->currentRow() - 1);
    // Erasing runs from the highest index down, so the positions still to be erased do not shift.
    // For grid rows 2 and 4 the indexes are 1 and 3: erasing 3 first leaves 1 where it was.
    for (auto f = filas.rbegin(); f != filas.rend(); ++f)
        if (*f < static_cast<int>(alfa_.Filas.size())) alfa_.Filas.erase(alfa_.Filas.begin() + *f);
    Pintar();
}

void TformAlfaMultiple::btnRestClick() {
    alfa_.Filas.clear();
    Pintar();
}

void TformAlfaMultiple::AbrirEditor(int fila, int columna) {
    // The range check also covers a grid without a current cell, whose row is -1, and the header,
    // row 0.
    if (!Editable() || fila < 1 || fila > static_cast<int>(alfa_.Filas.size())) return;
    const TFilaAlfaMultiple& f = alfa_.Filas[static_cast<std::size_t>(fila - 1)];
    // A value can be edited only while the row's length reads as 0. An unreadable length is an
    // empty optional, which does not equal 0, so it keeps the value closed too.
    const bool valor = columna == kColumnaValor && LongitudFila(f) == 0;
    if (columna != kColumnaLongitud && !valor) return;
    filaEditor_ = fila;
    columnaEditor_ = columna;
    // The editor takes one character for a value and up to three for a length.
    memoDatos_->setMaxLength(valor ? 1 : 3);
    memoDatos_->setText(QString::fromStdString(valor ? f.valor : f.longitud));
    memoDatos_->setGeometry(dgMult_->visualRect(dgMult_->model()->index(fila, columna)));
    memoDatos_->show();
    memoDatos_->setFocus();
}

void TformAlfaMultiple::GuardarEditor() {
    // The row noted when the editor opened may have been removed since, so it is checked again.
    if (filaEditor_ < 1 || filaEditor_ > static_cast<int>(alfa_.Filas.size())) return;
    TFilaAlfaMultiple& f = alfa_.Filas[static_cast<std::size_t>(filaEditor_ - 1)];
    const std::string texto = memoDatos_->text().toStdString();
    if (columnaEditor_ == kColumnaLongitud) {
        // The text is parsed through a temporary row, so the real one stays untouched if it is not
        // a number. The return below also leaves the editor open with the text, ready to be
        // corrected.
        const std::optional<int> longitud = LongitudFila({.longitud = texto});
        if (!longitud) {
            MostrarError(Traducir("Para la longitud es necesario un valor numérico."), Traducir("Error de Longitud"));
            return;
        }
        f.longitud = texto;
        // Keeps the rule that a value goes only with length 0: storing "12" empties the value,
        // storing "0" leaves it.
        if (*longitud > 0) f.valor.clear();
    } else {
        if (texto.empty()) {
            MostrarError(Traducir("Es necesario introducir el carácter."), Traducir("Error de Valor"));
            return;
        }
        // The size of the string would not serve here, because toStdString gives UTF-8, where a
        // single "ñ" takes two bytes.
        if (cp1252::Length(texto) != 1) {
            MostrarError(Traducir("Escribir un carácter para el Valor."), Traducir("Error de Valor"));
            return;
        }
        f.valor = texto;
    }
    memoDatos_->hide();
    Pintar();
    // The current cell moves to the value of the same row. After a length of "0", pressing Enter
    // again therefore opens the editor for the value.
    dgMult_->setCurrentCell(filaEditor_, kColumnaValor);
    dgMult_->setFocus();
}

// Returning true ends the handling of the key, so Enter does not travel on to the widgets behind.
// Delete is caught for the grid only; in the editor it still deletes text.
bool TformAlfaMultiple::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        const bool intro = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        if (objeto == memoDatos_ && intro) {
            GuardarEditor();
            return true;
        }
        if (objeto == dgMult_ && intro) {
            AbrirEditor(dgMult_->currentRow(), dgMult_->currentColumn());
            return true;
        }
        if (objeto == dgMult_ && tecla == Qt::Key_Delete) {
            btnVarMultClick();
            return true;
        }
    }
    return TDialogoTransformacion::eventFilter(objeto, evento);
}

bool TformAlfaMultiple::AbrirInformacion(const std::string& fichero) {
    // The check box is taken before reading, so if the engine leaves Conservar alone, the user's
    // choice survives the write back below.
    alfa_.Conservar = cbConservar_->isChecked();
    const bool leida = alfa_.AbrirInformacion(fichero);
    cbConservar_->setChecked(alfa_.Conservar);
    Pintar();
    return leida;
}

std::string TformAlfaMultiple::GuardarInformacion(const std::string& fichero) {
    alfa_.Conservar = cbConservar_->isChecked();
    return alfa_.GuardarInformacion(fichero);
}

void TformAlfaMultiple::btnAceptarClick() {
    // No signal keeps Conservar in step with the check box, so it has to be read before the engine
    // runs.
    alfa_.Conservar = cbConservar_->isChecked();
    alfa_.Aceptar(AccionesInterfaz());
}
