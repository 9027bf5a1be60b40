/*
 * Offers the variables of a study whose codes can be repeated, with a second grid that follows the
 * current row and shows the codes of that variable. The constructor fills the variable grid from
 * variables_, and selecting a row runs Elegida, which both refills the code grid and records the
 * choice in resultado_. Elegir wraps construction, the modal run and the translation of the
 * outcome into an index, -1 or -2. Row 0 of both grids holds headings, so grid rows run one ahead
 * of the vectors behind them.
 */
#include "variables/ui/FRRepCod.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Variable.h"
#include "model/ui/StringGrid.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/ui/Traductor.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "variables/GesCod.h"
#include "variables/ui/ControlesVariables.h"

namespace {

TStringGrid* Rejilla(const char* nombre, std::initializer_list<int> anchos, QWidget* padre) {
    auto* g = new TStringGrid(padre);
    g->setObjectName(QString::fromUtf8(nombre));
    g->SetColCount(static_cast<int>(anchos.size()));
    int c = 0;
    for (int a : anchos) g->SetColWidths(c++, a);
    g->SetRowCount(2);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

QGroupBox* Marco(const char* titulo, QWidget* dentro, QWidget* padre) {
    auto* g = new QGroupBox(QString::fromUtf8(titulo), padre);
    (new QVBoxLayout(g))->addWidget(dentro);
    return g;
}

}  // namespace

// resultado_ is initialised from variables_, which works because variables_ is declared first in
// the class. With an empty list it starts at -2; otherwise it starts at the first variable, so
// accepting at once already gives a valid index.
TformRepCod::TformRepCod(QWidget* owner, int excluida, int tipoDato)
    : TDialogo(owner, QStringLiteral("TformRepCod"), TGesCod::kContextoAyuda),
      variables_(TGesCod::VariablesRepetibles(tipoDato, excluida)),
      resultado_(variables_.empty() ? -2 : variables_.front()),
      gridLisVar_(Rejilla("gridLisVar", {48, 214}, this)),
      gridCodigos_(Rejilla("gridCodigos", {48, 87, 126}, this)) {
    setWindowTitle(QStringLiteral("Repetir códigos"));
    const TEstudi& e = EstudioActual();
    gridLisVar_->SetRowCount(static_cast<int>(variables_.size()) + 1);
    gridLisVar_->SetCells(1, 0, Tr(QStringLiteral("Nombre")).toStdString());
    for (std::size_t k = 0; k < variables_.size(); ++k) {
        // The number shown is the study index plus one, not the position in this list: a variable
        // with index 4 reads 5 even when it is listed first.
        gridLisVar_->SetCells(0, static_cast<int>(k) + 1, numfmt::IntToStr(variables_[k] + 1));
        gridLisVar_->SetCells(1, static_cast<int>(k) + 1, e.NombreVariable(variables_[k]));
    }
    auto* listas = new QHBoxLayout;
    listas->addWidget(Marco("Variables", gridLisVar_, this));
    listas->addWidget(Marco("Códigos", gridCodigos_, this));
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas);
    columna->addLayout(BarraAceptar(this));
    connect(gridLisVar_, &QTableWidget::currentCellChanged, this, [this](int fila) { Elegida(fila); });
    for (TStringGrid* g : {gridLisVar_, gridCodigos_})
        connect(g, &QTableWidget::cellDoubleClicked, this, &TformRepCod::btnAceptarClick);
    // The buttons are looked up by object name, so these connections must come after BarraAceptar
    // has built the bar.
    connect(findChild<QPushButton*>(QStringLiteral("btnAceptar")), &QPushButton::clicked, this,
            &TformRepCod::btnAceptarClick);
    connect(findChild<QPushButton*>(QStringLiteral("btnCancelar")), &QPushButton::clicked, this, [this] {
        resultado_ = -1;
        reject();
    });
    connect(findChild<QPushButton*>(QStringLiteral("btnAyuda")), &QPushButton::clicked, this,
            [] { MostrarAyuda(TGesCod::kContextoAyuda); });
    resize(640, 360);
    TraducirFormulario(this);
    // Done last because currentCellChanged must already be connected: this call is what fills the
    // code grid for the first variable.
    if (!variables_.empty()) gridLisVar_->setCurrentCell(1, 1);
}

// The range check drops the heading row 0 and the -1 that Qt reports when no cell is current; row
// 3 gives variables_[2]. A variable without codes leaves just the heading row.
void TformRepCod::Elegida(int fila) {
    if (fila < 1 || fila > static_cast<int>(variables_.size())) return;
    resultado_ = variables_[static_cast<std::size_t>(fila - 1)];
    const TVariable* v = EstudioActual().Variable(resultado_);
    gridCodigos_->clearContents();
    gridCodigos_->SetRowCount(v->NumCodigos() + 1);
    gridCodigos_->SetCells(1, 0, Tr(QStringLiteral("Nombre")).toStdString());
    gridCodigos_->SetCells(2, 0, Tr(QStringLiteral("Código")).toStdString());
    for (int c = 0; c < v->NumCodigos(); ++c) {
        gridCodigos_->SetCells(0, c + 1, numfmt::IntToStr(c + 1));
        gridCodigos_->SetCells(1, c + 1, v->EtiquetaCodigo(c));
        gridCodigos_->SetCells(2, c + 1, v->DefinicionCodigo(c));
    }
}

int TformRepCod::Elegir(QWidget* owner, int excluida, int tipoDato) {
    TformRepCod dialogo(owner, excluida, tipoDato);
    // Read before exec, since Cancelar overwrites resultado_ with -1 and would hide the -2 of an
    // empty list. Closing by Escape does not touch resultado_, which is why the return value also
    // depends on aceptado.
    const bool ninguna = dialogo.Resultado() == -2;
    const bool aceptado = dialogo.exec() == QDialog::Accepted;
    return ninguna ? -2 : aceptado ? dialogo.Resultado() : -1;
}

void TformRepCod::btnAceptarClick() { accept(); }
