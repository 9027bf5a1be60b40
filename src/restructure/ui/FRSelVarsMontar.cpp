/*
 * Shows groups of binary variables as grid columns and returns the groups that stay checked. Entry
 * c of grupos_, column c and casillas_[c] belong together, so their order must not change between
 * Llenar and btnAceptarClick. The check boxes float over header row 0 of the grid, which is why
 * ColocarCasillas runs again on show, resize and scrolling.
 */
#include "restructure/ui/FRSelVarsMontar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ui/StringGrid.h"
#include "restructure/MultiplesBinarias.h"
#include "shell/ShellServices.h"
#include "study/MultiplesDicotomicas.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaSelVarsMontar = 25;
constexpr int kColumnasIniciales = 7;
constexpr int kFilasIniciales = 10;
constexpr int kAltoFila = 16;
// The grid's fixed colour, blue-grey.
const QColor kColorFijo(108, 145, 189);

}  // namespace

TFormSelVarsMontar::TFormSelVarsMontar(QWidget* owner, std::vector<std::string> grupos)
    : TDialogo(owner, QStringLiteral("TFormSelVarsMontar"), kAyudaSelVarsMontar),
      grupos_(grupos.empty() ? DetectarMultiplesBinarias() : std::move(grupos)),
      gridSel_(new TStringGrid(this)) {
    setWindowTitle(QStringLiteral("Selección de variables para construir múltiples"));
    Montar();
    Llenar();
    TraducirFormulario(this);
}

void TFormSelVarsMontar::Montar() {
    gridSel_->setObjectName(QStringLiteral("gridSel"));
    gridSel_->SetFixedCols(0);
    gridSel_->SetFixedRows(1);
    gridSel_->SetFixedColor(kColorFijo);
    gridSel_->setSelectionMode(QAbstractItemView::NoSelection);
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(gridSel_, 1);
    columna->addLayout(BarraAceptar(this, {restablecer}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [] { MostrarAyuda(kAyudaSelVarsMontar); });
    connect(restablecer, &QPushButton::clicked, this, &TFormSelVarsMontar::btnRestClick);
    connect(gridSel_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { ColocarCasillas(); });
    connect(gridSel_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { ColocarCasillas(); });
    resize(640, 300);
}

void TFormSelVarsMontar::Llenar() {
    int filas = kFilasIniciales;
    // PartesGrupo gives the stem first and then the members, so its size is already the rows
    // needed, header included: a stem with 12 members gives 13 parts and 13 rows, while smaller
    // groups keep the starting 10.
    for (const std::string& g : grupos_) filas = std::max(filas, static_cast<int>(PartesGrupo(g).size()));
    gridSel_->SetColCount(std::max(kColumnasIniciales, static_cast<int>(grupos_.size())));
    gridSel_->SetRowCount(filas);
    for (int f = 0; f < filas; ++f) gridSel_->SetRowHeights(f, std::max(kAltoFila, gridSel_->fontMetrics().height() + 2));
    QFont negrita = font();
    negrita.setBold(true);
    const QFontMetrics medidas(negrita);
    for (std::size_t c = 0; c < grupos_.size(); ++c) {
        const std::vector<std::string> partes = PartesGrupo(grupos_[c]);
        // The box is a child of the viewport, not a cell widget, so its coordinates are the same
        // as those of visualRect.
        auto* casilla = new QCheckBox(QString::fromStdString(partes[0]), gridSel_->viewport());
        casilla->setObjectName(QStringLiteral("casilla%1").arg(c));
        // The stem is the study's own text.
        casilla->setProperty("sinTraducir", true);
        casilla->setFont(negrita);
        casilla->setStyleSheet(QStringLiteral("QCheckBox { color: white; background-color: %1; }").arg(kColorFijo.name()));
        casilla->setChecked(true);
        casilla->resize(medidas.horizontalAdvance(casilla->text()) + 30, kAltoFila);
        casillas_.push_back(casilla);
        // The column must hold its widest text and the box. A box of 80 asks for 84 and a member
        // text of 90 for 102, so the column gets 102; a column narrower than its box would make
        // ColocarCasillas hide it.
        int ancho = casilla->width() + 4;
        for (std::size_t k = 1; k < partes.size(); ++k) {
            // Stem P1 and part 3 give the text P1_3; part k lands in row k, below the header.
            const std::string miembro = partes[0] + "_" + partes[k];
            gridSel_->SetCells(static_cast<int>(c), static_cast<int>(k), miembro);
            ancho = std::max(ancho, gridSel_->fontMetrics().horizontalAdvance(QString::fromStdString(miembro)) + 4 + 8);
        }
        gridSel_->SetColWidths(static_cast<int>(c), ancho);
    }
}

void TFormSelVarsMontar::ColocarCasillas() {
    const int visible = gridSel_->viewport()->width();
    for (std::size_t c = 0; c < casillas_.size(); ++c) {
        QCheckBox* casilla = casillas_[c];
        const QRect celda = gridSel_->visualRect(gridSel_->model()->index(0, static_cast<int>(c)));
        // A box shows only if its header cell is in view from edge to edge. In a viewport 400
        // wide, a cell of 100 starting at 350 ends at 449, so its box is hidden rather than cut; a
        // box wider than its cell is hidden too.
        const bool cabe = celda.isValid() && celda.left() >= 0 && celda.top() >= 0 && celda.right() < visible &&
                          casilla->width() <= celda.width();
        casilla->setVisible(cabe);
        if (cabe) casilla->move(celda.left() + 2, celda.top());
    }
}

void TFormSelVarsMontar::showEvent(QShowEvent* evento) {
    TDialogo::showEvent(evento);
    gridSel_->setCurrentCell(1, 0);
    gridSel_->clearSelection();
    ColocarCasillas();
}

void TFormSelVarsMontar::resizeEvent(QResizeEvent* evento) {
    TDialogo::resizeEvent(evento);
    ColocarCasillas();
}

void TFormSelVarsMontar::btnRestClick() {
    for (QCheckBox* casilla : casillas_) casilla->setChecked(true);
}

void TFormSelVarsMontar::btnAceptarClick() {
    resultado_.clear();
    for (std::size_t c = 0; c < casillas_.size(); ++c)
        if (casillas_[c]->isChecked()) resultado_.push_back(grupos_[c]);
    // Nothing checked counts as a cancel, so a dialog accepted here has at least one entry in
    // Resultado.
    if (resultado_.empty()) {
        reject();
        return;
    }
    accept();
}

void TFormSelVarsMontar::done(int resultado) {
    // Accepting and rejecting both pass through done. The base closes the dialog first, and then
    // the parent is repainted.
    TDialogo::done(resultado);
    if (parentWidget()) parentWidget()->update();
}
