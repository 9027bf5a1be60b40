/*
 * Fills a dialog with the rows that FilasContador makes out of a counter, under two radio buttons
 * that choose between all the variables and those whose count differs. Both buttons lead through
 * RadioGroup1Click to Llenar, which rewrites the whole grid on each call. The counter is held by
 * reference and shared with the caller, so a recount made here is also seen outside. The
 * correction button runs the caller's function, recounts, and then refreshes the reference label,
 * the button captions and the grid.
 */
#include "study/ui/FRDadesVars.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "model/ui/StringGrid.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

const char kNombre[] = "TFormDadesVars";
constexpr int kAnchos[] = {35, 122, 139, 69};
constexpr int kAltoFila = 16;
// Pixels added to a title's measured width, so the text does not touch the column's edges.
constexpr int kMargenTitulo = 8;
// The fixed cells' colour, stored blue-green-red as 12423532.
const QColor kColorFijo(108, 144, 189);

// Header row and number column in white bold; the other cells as the grid draws them.
class DelegadoDadesVars : public TStringGridDelegate {
public:
    explicit DelegadoDadesVars(TStringGrid* grid) : TStringGridDelegate(grid), grid_(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!grid_->EsFija(index.column(), index.row())) {
            TStringGridDelegate::paint(painter, option, index);
            return;
        }
        // The option arrives const, so the bold font and white text go on a copy, which the base
        // delegate then draws as usual.
        QStyleOptionViewItem fija(option);
        fija.font.setBold(true);
        fija.palette.setColor(QPalette::Text, Qt::white);
        TStringGridDelegate::paint(painter, fija, index);
    }

private:
    TStringGrid* grid_;
};

// Only the caption goes through Tr; the count is added afterwards, so the text looked up stays the
// same whatever the number. "Total variables" with 12 gives "Total variables (12)" when
// untranslated.
QString Contado(const char* texto, int n) {
    return Tr(QString::fromUtf8(texto)) + QStringLiteral(" (") + QString::number(n) + QStringLiteral(")");
}

}  // namespace

TFormDadesVars::TFormDadesVars(QWidget* owner, TContador& contador, std::function<bool()> corregir)
    : TDialogo(owner, QString::fromUtf8(kNombre)),
      contador_(contador),
      corregir_(std::move(corregir)),
      label2_(new QLabel(this)),
      grid_(nullptr),
      radioGroup1_(new QButtonGroup(this)),
      botoCorregir_(new QPushButton(QStringLiteral("Corregir"), this)) {
    setWindowTitle(QStringLiteral("Datos de las variables"));
    label2_->setProperty("sinTraducir", true);
    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::StyledPanel);
    auto* dentro = new QVBoxLayout(marco);
    dentro->addWidget(label2_);
    // CrearRejilla sets grid_, which is null until here, so it has to run before anything that
    // fills the grid.
    dentro->addWidget(CrearRejilla(), 1);
    auto* pie = new QHBoxLayout;
    pie->addWidget(CrearOpciones(), 1);
    pie->addWidget(botoCorregir_, 0, Qt::AlignBottom);
    dentro->addLayout(pie);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(marco);
    connect(botoCorregir_, &QPushButton::clicked, this, &TFormDadesVars::botoCorregirClick);
    connect(radioGroup1_, &QButtonGroup::idClicked, this, &TFormDadesVars::RadioGroup1Click);
    FormCreate();
    RestaurarGeometria(this, kNombre);
    setFixedSize(640, 532);
    MostrarReferencia();
    // setChecked does not emit idClicked, which answers user clicks only, so the first fill needs
    // the direct call that follows.
    Opcion(0)->setChecked(true);
    RadioGroup1Click();
}

QWidget* TFormDadesVars::CrearRejilla() {
    grid_ = new TStringGrid(this);
    grid_->setItemDelegate(new DelegadoDadesVars(grid_));
    grid_->SetColCount(4);
    grid_->SetRowCount(2);
    grid_->SetFixedCols(1);
    grid_->SetFixedRows(1);
    grid_->SetFixedColor(kColorFijo);
    // These are starting widths; AjustarColumnas sets columns 1 to 3 again on each fill, while
    // column 0 keeps its 35.
    for (int c = 0; c < 4; ++c) grid_->SetColWidths(c, kAnchos[c]);
    grid_->verticalHeader()->setDefaultSectionSize(kAltoFila);
    return grid_;
}

QWidget* TFormDadesVars::CrearOpciones() {
    auto* grupo = new QGroupBox(QStringLiteral("Valores mostrados"), this);
    auto* dentro = new QVBoxLayout(grupo);
    // The ids follow the order of the texts: 0 for all the values, 1 for those that do not match.
    // Opcion and RadioGroup1Click depend on these numbers.
    int id = 0;
    for (const char* texto : {"Todos los valores", "Valores que no casan"}) {
        auto* opcion = new QRadioButton(Tr(QString::fromUtf8(texto)), grupo);
        // Their captions carry counts from the first fill on.
        opcion->setProperty("sinTraducir", true);
        radioGroup1_->addButton(opcion, id++);
        dentro->addWidget(opcion);
    }
    return grupo;
}

// Errors of the translation leave the Spanish texts.
void TFormDadesVars::FormCreate() { TraducirFormulario(this); }

// Answers null for an index other than 0 or 1, as the group has no button with that id.
QRadioButton* TFormDadesVars::Opcion(int indice) const {
    return qobject_cast<QRadioButton*>(radioGroup1_->button(indice));
}

// With no button checked this is -1, which RadioGroup1Click treats like 0 and shows everything.
int TFormDadesVars::OpcionElegida() const { return radioGroup1_->checkedId(); }

void TFormDadesVars::MostrarReferencia() {
    label2_->setText(Tr(QStringLiteral("Valor:")) + u' ' + QString::fromStdString(contador_.TextoReferencia()));
}

void TFormDadesVars::RadioGroup1Click() {
    if (OpcionElegida() == 1)
        MostrarDiferentes();
    else
        MostrarTodos();
}

void TFormDadesVars::MostrarTodos() {
    Llenar(false);
    MostrarTotales();
}

// Both numbers come from the counter and not from the grid, so the captions hold the same totals
// whichever list is on view.
void TFormDadesVars::MostrarTotales() {
    Opcion(0)->setText(Contado("Total variables", static_cast<int>(contador_.Nombres().size())));
    Opcion(1)->setText(Contado("Variables con nº valores diferente", contador_.NumDiferentes()));
}

// Leaves the captions alone; code that changes the counter must call MostrarTotales itself, as
// botoCorregirClick does.
void TFormDadesVars::MostrarDiferentes() { Llenar(true); }

// With no names, the header row and one empty row.
void TFormDadesVars::Llenar(bool soloDiferentes) {
    const std::vector<FilaContador> filas = FilasContador(contador_, soloDiferentes);
    // One row more than the names, for the header: 5 names give 6 rows. The minimum of 2 keeps a
    // row below the fixed one.
    grid_->SetRowCount(filas.empty() ? 2 : static_cast<int>(filas.size()) + 1);
    grid_->SetFixedRows(1);
    grid_->SetCells(1, 0, Tr(QStringLiteral("Tipo")).toStdString());
    grid_->SetCells(2, 0, Tr(QStringLiteral("Nombre")).toStdString());
    grid_->SetCells(3, 0, Tr(QStringLiteral("Número de datos ")).toStdString());
    // Must follow the three titles above, because it reads them back from the grid to measure
    // them.
    AjustarColumnas();
    // The remaining row may still hold a variable from an earlier fill, so its four cells are
    // emptied.
    if (filas.empty())
        for (int c = 0; c < 4; ++c) grid_->SetCells(c, 1, {});
    for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
        const FilaContador& f = filas[static_cast<std::size_t>(i)];
        int c = 0;
        // The order of the pointers is the column order, 0 to 3; i + 1 steps over the header row.
        for (const std::string* texto : {&f.numero, &f.tipo, &f.nombre, &f.cuenta}) grid_->SetCells(c++, i + 1, *texto);
    }
}

// A column is at least as wide as its title in the interface language, drawn bold.
void TFormDadesVars::AjustarColumnas() {
    QFont negrita = grid_->font();
    negrita.setBold(true);
    const QFontMetrics metricas(negrita);
    for (int c = 1; c < 4; ++c) {
        const int titulo = metricas.horizontalAdvance(QString::fromStdString(grid_->Cells(c, 0))) + kMargenTitulo;
        // Starts from kAnchos and not from the current width, so repeated fills do not make the
        // column grow. In column 2, a title of 150 pixels gives max(139, 158) = 158, while one of
        // 60 leaves 139.
        grid_->SetColWidths(c, std::max(kAnchos[c], titulo));
    }
}

void TFormDadesVars::botoCorregirClick() {
    // The recount below runs whatever corregir_ answers, and also when none was given.
    if (corregir_) corregir_();
    contador_.Contar();
    MostrarReferencia();
    MostrarTotales();
    RadioGroup1Click();
    // Nothing in the dialog enables the button again, so it works once per opening.
    botoCorregir_->setEnabled(false);
}

// Returns when the dialog is closed. The counter must live until then, and keeps any recount made
// meanwhile.
void MostrarContador(TContador& contador, QWidget* owner, std::function<bool()> corregir) {
    TFormDadesVars dialogo(owner, contador, std::move(corregir));
    dialogo.exec();
}
