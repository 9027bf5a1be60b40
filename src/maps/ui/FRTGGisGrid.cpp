/*
 * Shows the cells of a map's information table in a grid, and lets the user copy a block or group
 * the rows. celdas_ holds the cells with their header names as given, while Llenar fills the
 * widget from a copy with translated headers. Grouping therefore looks fields up by their own
 * names, replaces celdas_ with the result and calls Llenar again, so a second grouping works on
 * the outcome of the first.
 */
#include "maps/ui/FRTGGisGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "maps/ui/DibujoMapa.h"
#include "maps/ui/FRTGGisAgrupa.h"
#include "model/ui/MiscUi.h"
#include "model/ui/StringGrid.h"
#include "shell/ShellServices.h"
#include "shell/ui/Botones.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

const char kNombre[] = "TFormTGGISGrid";
constexpr int kAyuda = 60;
constexpr std::int32_t kColorFijo = 12423532;

// The header row and the number column in white bold on the fixed colour, left-aligned.
class DelegadoRejillaMapa : public TStringGridDelegate {
public:
    explicit DelegadoRejillaMapa(TStringGrid* grid) : TStringGridDelegate(grid), grid_(grid) {}
    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        // Ordinary cells go to the base delegate; the fixed ones are drawn wholly here.
        if (!grid_->EsFija(indice.column(), indice.row())) {
            TStringGridDelegate::paint(p, opcion, indice);
            return;
        }
        p->save();
        QFont fuente = opcion.font;
        fuente.setBold(true);
        p->setFont(fuente);
        p->setBrush(grid_->FixedColor());
        p->setPen(Qt::white);
        TMiscUi::DibujarTexto(grid_->Cells(indice.column(), indice.row()), *p, false, 0, opcion.rect);
        p->restore();
    }

private:
    TStringGrid* grid_;
};

}  // namespace

// The size set by resize comes before RestaurarGeometria, so whatever geometry that call applies
// wins. The title is set after TraducirFormulario and translated by its own call to Tr.
TFormTGGISGrid::TFormTGGISGrid(QWidget* owner, CeldasRejilla celdas)
    : TDialogo(owner, kNombre, kAyuda), celdas_(std::move(celdas)) {
    gridMap_ = new TStringGrid(this);
    gridMap_->setObjectName(QStringLiteral("gridMap"));
    gridMap_->setProperty("sinTraducir", true);
    gridMap_->setItemDelegate(new DelegadoRejillaMapa(gridMap_));
    gridMap_->SetFixedColor(ColorWindows(kColorFijo));
    gridMap_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    gridMap_->horizontalHeader()->setSectionsMovable(true);
    auto* btnCopiar = BotonTabla(QStringLiteral("Copiar"), "btnCopiar", this);
    auto* btnAgrupar = BotonTabla(QStringLiteral("Agrupar por columna"), "btnAgrupar", this);
    auto* btnAyuda = BotonTabla(QStringLiteral("A&yuda"), "btnAyuda", this, "Ayuda");
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {btnCopiar, btnAgrupar, btnAyuda}) botones->addWidget(b);
    botones->addStretch();
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(gridMap_, 1);
    columna->addLayout(botones);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormTGGISGrid::btnCopiarClick);
    connect(btnAgrupar, &QPushButton::clicked, this, &TFormTGGISGrid::btnAgruparClick);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(kAyuda); });
    Llenar();
    resize(640, 480);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
    setWindowTitle(Tr(QStringLiteral("Grid de información del mapa")));
    gridMap_->setFocus();
}

// Also runs after each grouping, so it sets the column count, fixed cells, heights and widths
// afresh from celdas_. Only the copy gets translated headers: writing them into celdas_ would
// change the names that btnAgruparClick matches, and would translate them twice on the next call.
void TFormTGGISGrid::Llenar() {
    CeldasRejilla mostradas = celdas_;
    for (int c = 0; c < mostradas.Columnas(); ++c)
        mostradas.PonerCelda(c, 0, Tr(QString::fromStdString(celdas_.Celda(c, 0))).toStdString());
    gridMap_->SetColCount(mostradas.Columnas());
    gridMap_->PonerCeldas(mostradas);
    gridMap_->SetFixedRows(1);
    gridMap_->SetFixedCols(1);
    // At least 16 pixels, or the font height plus 2: a height of 12 gives 16, one of 20 gives 22.
    const int alto = std::max(16, gridMap_->fontMetrics().height() + 2);
    for (int f = 0; f < gridMap_->RowCount(); ++f) gridMap_->SetRowHeights(f, alto);
    for (int c = 0; c < gridMap_->ColCount(); ++c) {
        int ancho = c == 0 ? 40 : 150;
        if (c > 0) {
            QFont negrita = gridMap_->font();
            // The delegate paints headers in bold, so the width is measured in bold too. A header
            // 170 pixels wide gives a column of 178; a short one keeps the 150.
            negrita.setBold(true);
            ancho = std::max(ancho, QFontMetrics(negrita).horizontalAdvance(QString::fromStdString(mostradas.Celda(c, 0))) + 8);
        }
        gridMap_->SetColWidths(c, ancho);
    }
}

void TFormTGGISGrid::btnCopiarClick() {
    const SeleccionRejilla s = gridMap_->Selection();
    // The text comes from the grid's cells and not from celdas_, so a header inside the block is
    // copied as shown.
    QApplication::clipboard()->setText(
        QString::fromStdString(TextoCopiaRejilla(gridMap_->Celdas(), s.izquierda, s.arriba, s.derecha, s.abajo)));
}

void TFormTGGISGrid::btnAgruparClick() {
    const std::vector<std::string> campos = CamposAgrupables(celdas_);
    TFormTGGisAgrupa dialogo(this, campos);
    // An accepted dialog with no field chosen gives a negative index and leaves the grid as it
    // was. Any other index refers to campos, the same list the dialog was given.
    if (dialogo.exec() != QDialog::Accepted || dialogo.Elegido() < 0) return;
    CursorEsperaScoped espera;
    celdas_ = AgruparRejilla(celdas_, campos[static_cast<std::size_t>(dialogo.Elegido())]);
    Llenar();
}
