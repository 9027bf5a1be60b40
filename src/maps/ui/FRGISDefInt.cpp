/*
 * Lets the user type class bounds in a grid with one row per class, beside a spin box that sets
 * how many classes there are. A change in the spin box goes through Disponer, which resizes and
 * relabels the grid. Accepting hands the typed column to LeerLimitesUsuario together with the
 * caller's own list, held by reference, so that list must outlive the dialog.
 */
#include "maps/ui/FRGISDefInt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "maps/ClasesMapa.h"
#include "model/ui/StringGrid.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/ui/Botones.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/Workspace.h"

namespace {

const char kNombre[] = "TFormGISDefInt";
constexpr int kAyuda = 60;

}  // namespace

TFormGISDefInt::TFormGISDefInt(QWidget* owner, std::vector<double>& limites, int intervalos)
    : TDialogo(owner, kNombre, kAyuda), limites_(limites) {
    tablaInt_ = new TStringGrid(this);
    tablaInt_->setObjectName(QStringLiteral("TablaInt"));
    tablaInt_->setProperty("sinTraducir", true);
    tablaInt_->SetColCount(2);
    tablaInt_->SetFixedCols(1);
    tablaInt_->SetFixedRows(1);
    tablaInt_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    tablaInt_->SetColWidths(0, 40);
    tablaInt_->SetColWidths(1, 140);
    spinInt_ = new QSpinBox(this);
    spinInt_->setObjectName(QStringLiteral("SpinInt"));
    spinInt_->setRange(2, 20);
    auto* btnAceptar = BotonTabla(QStringLiteral("&Aceptar"), "btnAceptar", this);
    btnAceptar->setDefault(true);
    auto* lado = new QVBoxLayout;
    lado->addWidget(new QLabel(QStringLiteral("Intervalos"), this));
    lado->addWidget(spinInt_);
    lado->addStretch();
    lado->addWidget(btnAceptar);
    auto* fila = new QHBoxLayout(this);
    fila->addWidget(tablaInt_, 1);
    fila->addLayout(lado);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormGISDefInt::btnAceptarClick);
    connect(spinInt_, &QSpinBox::valueChanged, this, &TFormGISDefInt::Disponer);
    resize(300, 420);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
    setWindowTitle(Tr(QStringLiteral("Definir intervalos manualmente")));
    tablaInt_->SetCells(1, 0, Tr(QStringLiteral("Valor")).toStdString());
    const char decimal = CurrentWorkspace().Regional.decimal;
    spinInt_->setValue(std::clamp(intervalos, 2, 20));
    // setRange has already put the box at 2, so asking for 2 changes nothing and sends no signal;
    // this direct call lays out the grid in that case too.
    Disponer(spinInt_->value());
    // Bound 0 goes to row 1, under the heading; bounds beyond the last row are not shown.
    for (std::size_t i = 0; i < limites_.size() && static_cast<int>(i) + 1 < tablaInt_->RowCount(); ++i)
        tablaInt_->SetCells(1, static_cast<int>(i) + 1, numfmt::FloatToStr(limites_[i], decimal));
}

int TFormGISDefInt::Intervalos() const { return spinInt_->value(); }

void TFormGISDefInt::Disponer(int n) {
    tablaInt_->SetRowCount(n + 1);
    for (int r = 1; r <= n; ++r) {
        // For n = 4 the labels are "<", "1", "2" and ">".
        tablaInt_->SetCells(0, r, r == 1 ? "<" : r == n ? ">" : numfmt::IntToStr(r - 1));
        // The grid starts editing on every trigger, so the label item itself has to refuse it.
        if (QTableWidgetItem* rotulo = tablaInt_->item(r, 0)) rotulo->setFlags(rotulo->flags() & ~Qt::ItemIsEditable);
    }
}

void TFormGISDefInt::btnAceptarClick() {
    std::vector<std::string> celdas;
    // Row 0 is the heading; starting at 1 makes celdas[0] the "<" row.
    for (int r = 1; r < tablaInt_->RowCount(); ++r) celdas.push_back(tablaInt_->Cells(1, r));
    if (const std::optional<std::string> error = LeerLimitesUsuario(celdas, limites_)) {
        MostrarError(*error, "Error");
        return;
    }
    accept();
}
