#include "variables/ui/FRInfEst.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Variable.h"
#include "model/ui/MiscUi.h"
#include "model/ui/StringGrid.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/TablaVariables.h"

namespace {

constexpr int kColumnas = 4;
constexpr int kAltoFila = 16;
constexpr int kAltoDescripcion = 65;
constexpr int kTipoCategorica = 1;
constexpr std::array<int, kColumnas> kAnchosDiseno = {64, 234, 101, 406};
// Colours of the window as 0x00BBGGRR.
constexpr QRgb kColorFijo = qRgb(0xEF, 0x9A, 0x5A);
constexpr QRgb kColorMemo = qRgb(0xFF, 0xD5, 0xAA);
const char* const kCabeceras[kColumnas] = {"", "Nombre", "Tipo", "Texto extra"};

TFormInfEst* ventanaActual = nullptr;

bool HayEstudio() { return !EstudiosLiberados() && EntradaEstudioActual() != nullptr; }

bool EsEnter(const QKeyEvent& tecla) { return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter; }

// Draws each cell as the grid's own (colour, lines; the focused cell as
// selected), then the window's text over it.
class DelegadoInfEst : public TStringGridDelegate {
public:
    DelegadoInfEst(TStringGrid* grid, TFormInfEst* form) : TStringGridDelegate(grid), form_(form) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opcion(option);
        if (opcion.state & QStyle::State_HasFocus) opcion.state |= QStyle::State_Selected;
        TStringGridDelegate::paint(painter, opcion, index);
        painter->save();
        form_->gridLisVarDrawCell(*painter, index.column(), index.row(), opcion.rect,
                                  (opcion.state & QStyle::State_Selected) != 0);
        painter->restore();
    }

private:
    TFormInfEst* form_;
};

}  // namespace

TFormInfEst::TFormInfEst(QWidget* parent)
    : TVentanaTablaVariables(parent),
      panelDes_(new QGroupBox(QStringLiteral("Descripción"), this)),
      memoDes_(new QPlainTextEdit(panelDes_)),
      panelLisVar_(new QGroupBox(QStringLiteral("Lista de variables"), this)),
      gridLisVar_(new TStringGrid(panelLisVar_)) {
    setObjectName(QStringLiteral("FormInfEst"));
    setWindowTitle(QStringLiteral("Tabla de variables"));
    for (QGroupBox* panel : {panelDes_, panelLisVar_})
        panel->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    panelDes_->setFixedHeight(kAltoDescripcion);

    memoDes_->setObjectName(QStringLiteral("memoDes"));
    memoDes_->setReadOnly(true);
    memoDes_->setProperty("sinTraducir", true);
    QFont fuenteMemo(QStringLiteral("MS Sans Serif"), 8);
    fuenteMemo.setBold(true);
    memoDes_->setFont(fuenteMemo);
    QPalette paleta = memoDes_->palette();
    paleta.setColor(QPalette::Base, QColor(kColorMemo));
    memoDes_->setPalette(paleta);
    auto* capaDes = new QVBoxLayout(panelDes_);
    capaDes->setContentsMargins(2, 2, 2, 2);
    capaDes->addWidget(memoDes_);

    gridLisVar_->setObjectName(QStringLiteral("gridLisVar"));
    gridLisVar_->SetColCount(kColumnas);
    gridLisVar_->SetRowCount(FilasTablaVariables(0));
    gridLisVar_->SetFixedCols(1);
    gridLisVar_->SetFixedRows(1);
    gridLisVar_->SetFixedColor(QColor(kColorFijo));
    gridLisVar_->setSelectionMode(QAbstractItemView::SingleSelection);
    gridLisVar_->verticalHeader()->setDefaultSectionSize(kAltoFila);
    for (int c = 0; c < kColumnas; ++c) gridLisVar_->SetColWidths(c, kAnchosDiseno[static_cast<std::size_t>(c)]);
    gridLisVar_->setItemDelegate(new DelegadoInfEst(gridLisVar_, this));
    gridLisVar_->setCurrentCell(1, 1);
    auto* capaLista = new QVBoxLayout(panelLisVar_);
    capaLista->setContentsMargins(2, 2, 2, 2);
    capaLista->addWidget(gridLisVar_);

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(panelDes_);
    capa->addWidget(panelLisVar_, 1);

    connect(gridLisVar_, &QTableWidget::cellDoubleClicked, this, [this] { gridLisVarDblClick(); });
    gridLisVar_->installEventFilter(this);
    memoDes_->installEventFilter(this);
    memoDes_->viewport()->installEventFilter(this);
    FormCreate();
    ventanaActual = this;
}

TFormInfEst::~TFormInfEst() {
    if (ventanaActual == this) ventanaActual = nullptr;
}

TFormInfEst* FormInfEstActual() { return ventanaActual; }

void TFormInfEst::FormCreate() {
    TraducirFormulario(this);
    letras_.clear();
    AplicarFuenteEstudio();
}

void TFormInfEst::AplicarFuenteEstudio() {
    if (!HayEstudio()) return;
    QFont fuente = gridLisVar_->font();
    fuente.setFamily(QString::fromStdString(EstudioActual().Opciones.FontNom));
    gridLisVar_->setFont(fuente);
}

void TFormInfEst::ActualizarTabla() {
    MostrarDescripcion();
    AjustarFilas();
    AjustarColumnas();
}

void TFormInfEst::MostrarDescripcion() {
    if (HayEstudio()) memoDes_->setPlainText(QString::fromStdString(DescripcionEstudio()));
}

void TFormInfEst::AjustarFilas() {
    if (!HayEstudio()) return;
    gridLisVar_->SetRowCount(FilasTablaVariables(NumVariables()));
    gridLisVar_->viewport()->update();
}

void TFormInfEst::AjustarColumnas() {
    if (!HayEstudio()) return;
    AplicarFuenteEstudio();
    const QFontMetrics metricas(gridLisVar_->font());
    const std::array<int, 3> anchos = AnchosColumnasVariables(
        EstudioActual(), [&metricas](const std::string& texto) { return TMiscUi::AnchoTexto(texto, metricas); });
    for (std::size_t c = 0; c < anchos.size(); ++c) gridLisVar_->SetColWidths(static_cast<int>(c) + 1, anchos[c]);
}

void TFormInfEst::SituarEnVariable(int indice) {
    const int fila = indice + 1;
    if (indice < 0 || fila >= gridLisVar_->RowCount()) return;
    gridLisVar_->scrollTo(gridLisVar_->model()->index(fila, 0), QAbstractItemView::PositionAtTop);
}

std::string TFormInfEst::TextoCelda(int columna, int fila) const {
    if (!HayEstudio() || columna < 0 || columna >= kColumnas || fila < 0) return {};
    if (fila == 0) return columna == 0 ? std::string() : Tr(QString::fromUtf8(kCabeceras[columna])).toStdString();
    if (columna == 0) return numfmt::FloatToStr(fila);
    const TVariable* variable = EstudioActual().Variable(fila - 1);
    return variable != nullptr ? TextoColumnaVariable(*variable, columna) : std::string();
}

void TFormInfEst::gridLisVarDrawCell(QPainter& lienzo, int columna, int fila, const QRect& rectangulo,
                                     bool seleccionada) {
    if (!HayEstudio()) return;
    const bool fija = gridLisVar_->EsFija(columna, fila);
    QFont fuente = gridLisVar_->font();
    fuente.setBold(fija);
    lienzo.setFont(fuente);
    const QPalette& paleta = gridLisVar_->palette();
    lienzo.setPen(fija ? QColor(Qt::white) : seleccionada ? paleta.highlightedText().color() : paleta.text().color());
    // The grid's own drawing already gave the background.
    lienzo.setBrush(QBrush(Qt::transparent));
    TMiscUi::DibujarTexto(TextoCelda(columna, fila), lienzo, false, 0, rectangulo);
}

void TFormInfEst::FijarAutoguardado(std::function<void()> detener, std::function<void()> reanudar) {
    detenerAutoguardado_ = std::move(detener);
    reanudarAutoguardado_ = std::move(reanudar);
}

void TFormInfEst::gridLisVarDblClick() {
    if (!HayEstudio() || EstructuraBloqueada()) return;
    if (NumVariables() > 0) {
        const int indice = gridLisVar_->currentRow() - 1;
        if (editorPropiedades_ && indice >= 0 && indice < NumVariables()) editorPropiedades_({indice}, 0);
        return;
    }
    if (!creadorVariable_) return;
    if (detenerAutoguardado_) detenerAutoguardado_();
    creadorVariable_(this, kTipoCategorica, -1);
    if (reanudarAutoguardado_) reanudarAutoguardado_();
}

bool TFormInfEst::gridLisVarKeyDown(const QKeyEvent& tecla) {
    if (EsEnter(tecla)) {
        gridLisVarDblClick();
        return true;
    }
    AnotarTecla(tecla);
    return false;
}

void TFormInfEst::memoDesKeyDown(const QKeyEvent& tecla) { AnotarTecla(tecla); }

// Only keys with a character count; the modifier keys themselves do not.
void TFormInfEst::AnotarTecla(const QKeyEvent& tecla) {
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    if ((tecla.modifiers() & ctrlShift) != ctrlShift || tecla.key() <= 0 || tecla.key() > 0xFF) return;
    const QString caracter = QChar(static_cast<char16_t>(tecla.key())).toUpper();
    AnadirLetraAcceso(letras_, caracter.toStdString());
    if (letras_ == kPalabraAcceso && formularioOculto_) formularioOculto_(this);
}

void TFormInfEst::memoDesDblClick() {
    if (!editorDescripcion_) return;
    editorDescripcion_();
    MostrarDescripcion();
}

void TFormInfEst::memoDesEnter() { gridLisVar_->setFocus(Qt::OtherFocusReason); }

void TFormInfEst::FormShow() {
    contextoAyuda_ = kContextoAyuda;
    FijarContextoAyuda(kContextoAyuda);
}

void TFormInfEst::FormActivate() { FijarContextoAyuda(contextoAyuda_); }

void TFormInfEst::FormDeactivate() { FijarContextoAyuda(0); }

void TFormInfEst::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    FormShow();
}

bool TFormInfEst::eventFilter(QObject* objeto, QEvent* evento) {
    const bool memo = objeto == memoDes_ || objeto == memoDes_->viewport();
    if (objeto == gridLisVar_ && evento->type() == QEvent::KeyPress)
        return gridLisVarKeyDown(*static_cast<QKeyEvent*>(evento));
    if (memo && evento->type() == QEvent::KeyPress) memoDesKeyDown(*static_cast<QKeyEvent*>(evento));
    if (memo && evento->type() == QEvent::MouseButtonDblClick) {
        memoDesDblClick();
        return true;
    }
    if (objeto == memoDes_ && evento->type() == QEvent::FocusIn) memoDesEnter();
    return QWidget::eventFilter(objeto, evento);
}

TFormInfEst* VentanaVariablesDe(const TFormPrinc& principal) {
    return dynamic_cast<TFormInfEst*>(principal.FormInfEst());
}
