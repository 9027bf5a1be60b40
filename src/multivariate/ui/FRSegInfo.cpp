/*
 * Shows the figures of one tree segment and the table of its groups, and returns the user's
 * decision as the dialog's result code. The constructor computes contenido_ once; Montar creates
 * the controls and Llenar then fills them from it and hides what it rules out. A double click
 * changes only the chosen row in contenido_, which the cell painter and the continue button use.
 * The three buttons end through done(), after a question unless the window is just for viewing or,
 * when continuing, no row is chosen.
 */
#include "multivariate/ui/FRSegInfo.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ui/MiscUi.h"
#include "multivariate/ArbolSegmentacion.h"
#include "model/ui/StringGrid.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

// Least widths in pixels, by column; Llenar widens a column when a text needs more.
constexpr int kAnchos[kColumnasSegInfo] = {64, 265, 64, 64, 64, 64};
constexpr int kAltoFila = 16;
const QColor kColorFijo(108, 146, 189);
const QColor kColorElegida(192, 220, 192);
constexpr const char* kNombresEtiquetas[6] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"};
// In the order of the label names, not of their places on screen. Llenar overwrites these texts.
constexpr const char* kTextosEtiquetas[6] = {"Media ",      "Nivel de segmentación", "Nº de casos",
                                             "Variables dependientes", "Probabilidad", "% casos"};

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Draws the whole cell itself, using only the font and rectangle of the option. The fixed test
// comes before the chosen one: with row 3 chosen, its first cell keeps the fixed colour with white
// text, while the others turn green with black text, all in bold.
void TDibujoSegInfo::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int fila = index.row(), columna = index.column();
    const std::string texto = ventana_.Resultados()->Cells(columna, fila);
    const bool fija = fila == 0 || columna == 0;
    const bool elegida = fila == ventana_.FilaElegida();
    // Saved and restored because the view uses the same painter for the cells that follow.
    painter->save();
    QFont fuente = option.font;
    fuente.setBold(fija || elegida);
    painter->setFont(fuente);
    painter->setBrush(fija ? kColorFijo : elegida ? kColorElegida : QColor(Qt::white));
    painter->setPen(fija ? QColor(Qt::white) : QColor(Qt::black));
    TMiscUi::DibujarTexto(texto, *painter, false, 2, option.rect);
    painter->restore();
}

TFormSegInfo::TFormSegInfo(QWidget* owner, bool soloVer, TipoSegmentacion tipo, const Nodo& nodo, int total)
    : TDialogo(owner, QStringLiteral("TFormSegInfo")),
      soloVer_(soloVer),
      contenido_(ContenidoInformacion(tipo, nodo, total, soloVer)) {
    setWindowTitle(QStringLiteral("Información sobre la segmentación"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Montar();
    Llenar();
    TraducirFormulario(this);
}

void TFormSegInfo::Montar() {
    grupoDatos_ = controles::Grupo("GrupoDatos", "Datos de la segmentación ", this);
    auto* datos = new QGridLayout(grupoDatos_);
    for (int i = 0; i < 6; ++i) {
        etiquetas_[i] = new QLabel(QString::fromUtf8(kTextosEtiquetas[i]), grupoDatos_);
        etiquetas_[i]->setObjectName(QString::fromLatin1(kNombresEtiquetas[i]));
        // Their texts come translated, with the segment's numbers.
        etiquetas_[i]->setProperty("sinTraducir", true);
    }
    // Level, cases, mean or share, share meeting, variables, significance.
    const int orden[6] = {1, 2, 0, 5, 3, 4};
    // Fills three rows downwards, then the second column: k = 4 takes label index 3, the dependent
    // variables, and puts it at row 1, column 1.
    for (int k = 0; k < 6; ++k) datos->addWidget(etiquetas_[orden[k]], k % 3, k / 3);
    sel_ = new QPlainTextEdit(grupoDatos_);
    sel_->setObjectName(QStringLiteral("Sel"));
    sel_->setReadOnly(true);
    sel_->setFixedHeight(70);
    datos->addWidget(sel_, 3, 0, 1, 2);

    grupoResultados_ = controles::Grupo("GrupoResultados", "Resultados de los grupos de la segmentación", this);
    resultados_ = new TStringGrid(grupoResultados_);
    resultados_->setObjectName(QStringLiteral("Resultados"));
    resultados_->SetColCount(kColumnasSegInfo);
    resultados_->SetFixedRows(1);
    resultados_->SetFixedCols(1);
    resultados_->SetFixedColor(kColorFijo);
    resultados_->setItemDelegate(new TDibujoSegInfo(*this, resultados_));
    // The grid's own selection is off because the chosen row is kept in contenido_ and drawn by
    // the delegate.
    resultados_->setSelectionMode(QAbstractItemView::NoSelection);
    resultados_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultados_->verticalHeader()->setDefaultSectionSize(kAltoFila);
    auto* columnaResultados = new QVBoxLayout(grupoResultados_);
    columnaResultados->addWidget(resultados_);
    connect(resultados_, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) { ResultadosDblClick(fila); });

    QPushButton* continuar = BotonDialogo("&Continuar", "btnAceptar", this);
    QPushButton* detener = BotonDialogo("&Detener", "btnCancelar", this);
    QPushButton* atras = BotonDialogo("&Volver atrás", "btnAtras", this);
    connect(continuar, &QPushButton::clicked, this, &TFormSegInfo::btnAceptarClick);
    connect(detener, &QPushButton::clicked, this, &TFormSegInfo::btnCancelarClick);
    connect(atras, &QPushButton::clicked, this, &TFormSegInfo::btnAtrasClick);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    for (QPushButton* b : {continuar, detener, atras}) botones->addWidget(b);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(grupoDatos_);
    columna->addWidget(grupoResultados_, 1);
    columna->addLayout(botones);
}

void TFormSegInfo::Llenar() {
    // Must follow the order of kNombresEtiquetas: the fifth text is the significance and the sixth
    // the share of cases that meet the condition.
    const std::string* textos[6] = {&contenido_.media,     &contenido_.nivel,         &contenido_.casos,
                                    &contenido_.variables, &contenido_.significacion, &contenido_.cumplen};
    for (int i = 0; i < 6; ++i) etiquetas_[i]->setText(Q(*textos[i]));
    QString perfil;
    for (const std::string& p : contenido_.perfil) perfil += Q(p) + QLatin1Char('\n');
    sel_->setPlainText(perfil);
    sel_->setVisible(!contenido_.perfil.empty());
    Boton("btnCancelar")->setVisible(contenido_.detener);
    Boton("btnAtras")->setVisible(contenido_.volver);
    grupoResultados_->setVisible(contenido_.resultados);
    // The count includes the heading, which is row 0 of filas, so grid rows and indices of filas
    // coincide.
    resultados_->SetRowCount(static_cast<int>(contenido_.filas.size()));
    const QFontMetrics metricas(font());
    for (int c = 0; c < kColumnasSegInfo; ++c) {
        int ancho = kAnchos[c];
        // Measured in bold even for plain rows, since any of them may be drawn bold once chosen. A
        // column that starts at 64 grows to 98 for a text 90 pixels wide, and stays at 64 for one
        // of 50.
        for (std::size_t f = 0; f < contenido_.filas.size(); ++f) {
            const std::string& texto = contenido_.filas[f][static_cast<std::size_t>(c)];
            resultados_->SetCells(c, static_cast<int>(f), texto);
            // Bold texts, with room for the margins.
            QFont negrita = font();
            negrita.setBold(true);
            ancho = std::max(ancho, QFontMetrics(negrita).horizontalAdvance(Q(texto)) + 8);
        }
        resultados_->SetColWidths(c, ancho);
    }
    // The least widths add up to 585, so with the 40 extra the grid asks for at least 625 pixels;
    // the limit of 1200 stops long texts from forcing a wider window.
    int ancho = 40;
    for (int c = 0; c < kColumnasSegInfo; ++c) ancho += resultados_->ColWidths(c);
    resultados_->setMinimumWidth(std::min(ancho, 1200));
    if (contenido_.filaElegida >= 0) resultados_->setCurrentCell(contenido_.filaElegida, 1);
    // Without the table the dialog shrinks to the segment's data and the buttons.
    if (!contenido_.resultados) adjustSize();
}

// Finds a button by its object name and gives null if there is none; Llenar uses the result
// unchecked, so its names must match those given in Montar.
QPushButton* TFormSegInfo::Boton(const char* nombre) const {
    return findChild<QPushButton*>(QString::fromLatin1(nombre));
}

void TFormSegInfo::ResultadosDblClick(int fila) {
    // The heading cannot be chosen, nor can anything in a window just for viewing.
    if (soloVer_ || fila < 1 || fila >= static_cast<int>(contenido_.filas.size())) return;
    // A row with an empty fifth column cannot be chosen, and the earlier choice stays.
    if (contenido_.filas[static_cast<std::size_t>(fila)][4].empty()) return;
    contenido_.filaElegida = fila;
    // No cell text has changed, so the repaint must be requested for the highlight to move.
    resultados_->viewport()->update();
}

// The test of soloVer_ comes first, so no question appears when just viewing. Otherwise only an
// answer of No keeps the dialog open.
void TFormSegInfo::Terminar(int resultado, const std::string& pregunta, const char* titulo) {
    if (soloVer_ || Preguntar(pregunta, Traducir(titulo)) != kRespuestaNo) done(resultado);
}

void TFormSegInfo::btnAceptarClick() {
    // A negative filaElegida means that no row is chosen. Leaving here also keeps it from being
    // used below as an index into filas.
    if (soloVer_ || contenido_.filaElegida < 0) {
        done(kContinuarSegmento);
        return;
    }
    // The question is built from the second column of the chosen row.
    Terminar(kContinuarSegmento, PreguntaContinuar(contenido_.filas[static_cast<std::size_t>(contenido_.filaElegida)][1]),
             "Continuar");
}

void TFormSegInfo::btnCancelarClick() {
    Terminar(kDetenerSegmento, Traducir("¿ Desea detener la segmentación en este segmento ?"), "Detener");
}

// Like the stop button, it asks even when no row is chosen.
void TFormSegInfo::btnAtrasClick() {
    Terminar(kVolverSegmento, Traducir("¿ Desea volver al segmento anterior ?"), "Volver atrás");
}
