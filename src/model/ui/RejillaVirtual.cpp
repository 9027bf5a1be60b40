/*
 * Shows a Qt item model as a scrolling grid with fixed leading rows and columns, asking the model
 * only for the cells in view. Scroll bars count rows and columns, not pixels, and AjustarBarras
 * derives the first visible row and column from them. FilasEnVista and ColumnasEnVista turn these
 * into pixel spans, which painting, hit testing and editor placement share. Keyboard and mouse
 * moves go through MoverActual, which keeps current cell, anchor and selection together. One line
 * editor, a child of the viewport, is reused for editing and follows the current cell as the view
 * changes.
 */
#include "model/ui/RejillaVirtual.h"

#include <QAbstractItemModel>
#include <QBrush>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "model/ui/MiscUi.h"

namespace {

// A brush counts first, unless its style is NoBrush; then a valid colour; failing both, the
// caller's default is used.
QColor ColorDe(const QVariant& valor, const QColor& otro) {
    if (valor.canConvert<QBrush>()) {
        const QBrush brocha = valor.value<QBrush>();
        if (brocha.style() != Qt::NoBrush) return brocha.color();
    }
    if (valor.canConvert<QColor>()) {
        const QColor color = valor.value<QColor>();
        if (color.isValid()) return color;
    }
    return otro;
}

// 0 left, 1 centred, 2 right, as the text drawing takes them.
int Alineacion(const QVariant& valor) {
    if (!valor.isValid()) return 0;
    const int a = valor.toInt();
    // Right is tested before centred, so it wins if both flags are set. Vertical flags are
    // ignored: AlignHCenter with AlignVCenter gives 1.
    if (a & Qt::AlignRight) return 2;
    if (a & Qt::AlignHCenter) return 1;
    return 0;
}

bool EsEnter(int tecla) { return tecla == Qt::Key_Return || tecla == Qt::Key_Enter; }

}  // namespace

// The editor's parent is the viewport, so Qt deletes it with the widget and its geometry uses the
// same coordinates as the cell rectangles. The event filter lets the grid see its keys first.
TRejillaVirtual::TRejillaVirtual(QWidget* parent)
    : QAbstractScrollArea(parent), colorFijo_(Qt::lightGray), colorCelda_(Qt::white), editor_(new QLineEdit(viewport())) {
    setFocusPolicy(Qt::StrongFocus);
    editor_->setObjectName(QStringLiteral("editorCelda"));
    editor_->setFrame(false);
    editor_->hide();
    editor_->installEventFilter(this);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(1);
}

TRejillaVirtual::~TRejillaVirtual() { Desconectar(); }

// The connections are kept so that changing models drops just these, leaving alone others made
// between the two objects.
void TRejillaVirtual::Desconectar() {
    for (const QMetaObject::Connection& c : conexiones_) disconnect(c);
    conexiones_.clear();
}

void TRejillaVirtual::SetModelo(QAbstractItemModel* modelo) {
    // Editing ends while the old model and current cell are still in place.
    CancelarEdicion();
    Desconectar();
    modelo_ = modelo;
    // -1 means no current cell; ModeloCambiado then picks the first one outside the fixed area, if
    // there is one.
    filaActual_ = columnaActual_ = -1;
    primeraFila_ = filasFijas_;
    primeraColumna_ = columnasFijas_;
    // Widths and heights set for single columns and rows are tied to the old model's indexes, so
    // they go with it.
    anchos_.clear();
    altos_.clear();
    if (modelo) {
        const auto cambio = [this] { ModeloCambiado(); };
        // Signals that can change the shape run ModeloCambiado, which corrects cell, selection and
        // scroll bars. Changed data keeps the shape, so repainting is enough.
        conexiones_ = {
            connect(modelo, &QAbstractItemModel::modelReset, this, cambio),
            connect(modelo, &QAbstractItemModel::layoutChanged, this, cambio),
            connect(modelo, &QAbstractItemModel::rowsInserted, this, cambio),
            connect(modelo, &QAbstractItemModel::rowsRemoved, this, cambio),
            connect(modelo, &QAbstractItemModel::columnsInserted, this, cambio),
            connect(modelo, &QAbstractItemModel::columnsRemoved, this, cambio),
            connect(modelo, &QAbstractItemModel::dataChanged, viewport(), [this] { viewport()->update(); }),
        };
    }
    ModeloCambiado();
}

// Without a model the counts are 0, which lets the geometry and movement code treat it as an empty
// grid.
int TRejillaVirtual::Filas() const { return modelo_ ? modelo_->rowCount() : 0; }

int TRejillaVirtual::Columnas() const { return modelo_ ? modelo_->columnCount() : 0; }

void TRejillaVirtual::SetFilasFijas(int n) {
    // The new count can swallow the current cell; ModeloCambiado moves it, and the selection, back
    // to the free rows.
    filasFijas_ = std::max(0, n);
    ModeloCambiado();
}

void TRejillaVirtual::SetColumnasFijas(int n) {
    columnasFijas_ = std::max(0, n);
    ModeloCambiado();
}

void TRejillaVirtual::SetAnchoPorDefecto(int ancho) {
    anchoPorDefecto_ = std::max(0, ancho);
    AjustarBarras();
    viewport()->update();
}

int TRejillaVirtual::AnchoColumna(int columna) const {
    // A stored -1 stands for the default width, while 0 is a real width that leaves the column
    // without pixels.
    if (columna >= 0 && static_cast<std::size_t>(columna) < anchos_.size() && anchos_[static_cast<std::size_t>(columna)] >= 0)
        return anchos_[static_cast<std::size_t>(columna)];
    return anchoPorDefecto_;
}

void TRejillaVirtual::SetAnchoColumna(int columna, int ancho) {
    if (columna < 0 || columna >= Columnas()) return;
    // The vector grows on the first width set, with -1 in the new places so that untouched columns
    // still follow later changes of the default.
    if (anchos_.size() < static_cast<std::size_t>(Columnas())) anchos_.resize(static_cast<std::size_t>(Columnas()), -1);
    anchos_[static_cast<std::size_t>(columna)] = std::max(0, ancho);
    AjustarBarras();
    ColocarEditor();
    viewport()->update();
}

void TRejillaVirtual::SetAltoPorDefecto(int alto) {
    altoPorDefecto_ = std::max(1, alto);
    AjustarBarras();
    viewport()->update();
}

int TRejillaVirtual::AltoFila(int fila) const {
    // Only rows with a height of their own are in the map, so its size does not depend on the
    // number of rows in the model.
    const auto it = altos_.find(fila);
    return it == altos_.end() ? altoPorDefecto_ : it->second;
}

void TRejillaVirtual::SetAltoFila(int fila, int alto) {
    if (fila < 0 || fila >= Filas()) return;
    // At least one pixel, so that each such row moves the loop in FilasEnVista towards the bottom
    // of the viewport.
    altos_[fila] = std::max(1, alto);
    AjustarBarras();
    ColocarEditor();
    viewport()->update();
}

void TRejillaVirtual::QuitarAltosFilas() {
    altos_.clear();
    AjustarBarras();
    viewport()->update();
}

void TRejillaVirtual::SetColorFijo(const QColor& color) {
    colorFijo_ = color;
    viewport()->update();
}

void TRejillaVirtual::SetColorCelda(const QColor& color) {
    colorCelda_ = color;
    viewport()->update();
}

void TRejillaVirtual::SetLineas(const LineasRejilla& lineas) {
    lineas_ = lineas;
    viewport()->update();
}

QModelIndex TRejillaVirtual::Indice(int fila, int columna) const {
    return modelo_ ? modelo_->index(fila, columna) : QModelIndex();
}

// ---- geometry

std::vector<TRejillaVirtual::Tramo> TRejillaVirtual::FilasEnVista() const {
    std::vector<Tramo> filas;
    const int alto = viewport()->height();
    const int n = Filas();
    // Fixed rows come first, then the rows from primeraFila_ on, stacked without gaps. With one
    // fixed row, heights of 20, primeraFila_ 5 and a viewport of 70, the spans are row 0 at 0, 5
    // at 20, 6 at 40 and 7 at 60. The last may be cut by the edge.
    int y = 0;
    for (int f = 0; f < std::min(filasFijas_, n) && y < alto; ++f) {
        filas.push_back({f, y, AltoFila(f)});
        y += AltoFila(f);
    }
    for (int f = primeraFila_; f < n && y < alto; ++f) {
        filas.push_back({f, y, AltoFila(f)});
        y += AltoFila(f);
    }
    return filas;
}

std::vector<TRejillaVirtual::Tramo> TRejillaVirtual::ColumnasEnVista() const {
    std::vector<Tramo> columnas;
    const int ancho = viewport()->width();
    const int n = Columnas();
    int x = 0;
    for (int c = 0; c < std::min(columnasFijas_, n) && x < ancho; ++c) {
        columnas.push_back({c, x, AnchoColumna(c)});
        x += AnchoColumna(c);
    }
    for (int c = primeraColumna_; c < n && x < ancho; ++c) {
        // A column of width 0 gets a span too, but does not move x.
        columnas.push_back({c, x, AnchoColumna(c)});
        x += AnchoColumna(c);
    }
    return columnas;
}

namespace {

// How many of the last items fit whole in the space (at least one).
template <class Tam>
int CabenAlFinal(int n, int primera, int espacio, Tam tam) {
    // Adds sizes backwards from item n - 1. With n 10, primera 1, items of 20 and a space of 50,
    // two fit (40) and the third would reach 60, so the result is 2. An item larger than the space
    // still counts as one, which keeps it reachable by scrolling.
    int usados = 0;
    int caben = 0;
    for (int i = n - 1; i >= primera; --i) {
        usados += tam(i);
        if (usados > espacio) break;
        ++caben;
    }
    return std::max(caben, 1);
}

// How many items from the first fit whole in the space (at least one).
template <class Tam>
int CabenDesde(int n, int primera, int espacio, Tam tam) {
    // The forward counterpart: it starts at the first item shown, so with uneven sizes the result
    // depends on the scroll position.
    int usados = 0;
    int caben = 0;
    for (int i = primera; i < n; ++i) {
        usados += tam(i);
        if (usados > espacio) break;
        ++caben;
    }
    return std::max(caben, 1);
}

}  // namespace

int TRejillaVirtual::FilasVisibles() const {
    // The fixed rows take their height from the viewport first; what is left is for the scrolling
    // ones.
    int fijo = 0;
    for (int f = 0; f < std::min(filasFijas_, Filas()); ++f) fijo += AltoFila(f);
    return CabenDesde(Filas(), primeraFila_, viewport()->height() - fijo, [this](int f) { return AltoFila(f); });
}

int TRejillaVirtual::ColumnasVisibles() const {
    int fijo = 0;
    for (int c = 0; c < std::min(columnasFijas_, Columnas()); ++c) fijo += AnchoColumna(c);
    return CabenDesde(Columnas(), primeraColumna_, viewport()->width() - fijo,
                      [this](int c) { return AnchoColumna(c); });
}

// Recomputes ranges and page steps from the current counts, sizes and viewport, then takes the
// first visible row and column from the bars. It has to run after a change in any of these.
void TRejillaVirtual::AjustarBarras() {
    int fijoAlto = 0;
    for (int f = 0; f < std::min(filasFijas_, Filas()); ++f) fijoAlto += AltoFila(f);
    int fijoAncho = 0;
    for (int c = 0; c < std::min(columnasFijas_, Columnas()); ++c) fijoAncho += AnchoColumna(c);
    const int filas = std::max(0, Filas() - filasFijas_);
    const int columnas = std::max(0, Columnas() - columnasFijas_);
    // The range ends where the last rows just fill the space. With 10 rows, one fixed, and two
    // fitting at the end, the maximum is 9 - 2 = 7, so the first visible row can reach 1 + 7 = 8
    // and rows 8 and 9 are shown.
    const int maxFila = filas == 0 ? 0
        : filas - CabenAlFinal(Filas(), filasFijas_, viewport()->height() - fijoAlto, [this](int f) { return AltoFila(f); });
    const int maxColumna = columnas == 0 ? 0
        : columnas - CabenAlFinal(Columnas(), columnasFijas_, viewport()->width() - fijoAncho,
                                  [this](int c) { return AnchoColumna(c); });
    // A new range can alter a bar's value and make Qt call scrollContentsBy. The flag silences
    // that call until both bars are set, so no half-updated position is used.
    moviendoBarras_ = true;
    verticalScrollBar()->setRange(0, std::max(0, maxFila));
    verticalScrollBar()->setPageStep(FilasVisibles());
    horizontalScrollBar()->setRange(0, std::max(0, maxColumna));
    horizontalScrollBar()->setPageStep(ColumnasVisibles());
    moviendoBarras_ = false;
    // Bar value 0 means the first row after the fixed ones, hence the offset. The value is read
    // back because the new range may have limited it.
    primeraFila_ = filasFijas_ + verticalScrollBar()->value();
    primeraColumna_ = columnasFijas_ + horizontalScrollBar()->value();
}

void TRejillaVirtual::SetPrimeraFila(int fila) {
    // The range is brought up to date first, or setValue could limit the row by old counts or
    // sizes.
    AjustarBarras();
    verticalScrollBar()->setValue(fila - filasFijas_);
    // Read back rather than taken from the argument: the bar holds the row within its range.
    primeraFila_ = filasFijas_ + verticalScrollBar()->value();
    ColocarEditor();
    viewport()->update();
}

void TRejillaVirtual::SetPrimeraColumna(int columna) {
    AjustarBarras();
    horizontalScrollBar()->setValue(columna - columnasFijas_);
    primeraColumna_ = columnasFijas_ + horizontalScrollBar()->value();
    ColocarEditor();
    viewport()->update();
}

void TRejillaVirtual::HacerVisible(int fila, int columna) {
    // Fixed rows need no scrolling, and rows outside the model are ignored.
    if (fila >= filasFijas_ && fila < Filas()) {
        if (fila < primeraFila_) {
            SetPrimeraFila(fila);
        } else if (fila >= primeraFila_ + FilasVisibles()) {
            int fijo = 0;
            for (int f = 0; f < std::min(filasFijas_, Filas()); ++f) fijo += AltoFila(f);
            // Scrolls just far enough to make the row the last whole one. For row 12 with rows of
            // 20, one fixed, and 50 pixels free, CabenAlFinal(13, 1, 50) gives 2, so row 13 - 2 =
            // 11 becomes the first and 11 and 12 are seen.
            SetPrimeraFila(fila + 1 - CabenAlFinal(fila + 1, filasFijas_, viewport()->height() - fijo,
                                                  [this](int f) { return AltoFila(f); }));
        }
    }
    if (columna >= columnasFijas_ && columna < Columnas()) {
        if (columna < primeraColumna_) {
            SetPrimeraColumna(columna);
        } else if (columna >= primeraColumna_ + ColumnasVisibles()) {
            int fijo = 0;
            for (int c = 0; c < std::min(columnasFijas_, Columnas()); ++c) fijo += AnchoColumna(c);
            SetPrimeraColumna(columna + 1 - CabenAlFinal(columna + 1, columnasFijas_, viewport()->width() - fijo,
                                                        [this](int c) { return AnchoColumna(c); }));
        }
    }
}

bool TRejillaVirtual::CeldaEn(const QPoint& punto, int& fila, int& columna) const {
    // Both results are -1 unless a span holds the point. Fixed cells are found as well, so callers
    // that want only free cells must test for them.
    fila = columna = -1;
    for (const Tramo& f : FilasEnVista())
        if (punto.y() >= f.inicio && punto.y() < f.inicio + f.ancho) fila = f.indice;
    for (const Tramo& c : ColumnasEnVista())
        if (punto.x() >= c.inicio && punto.x() < c.inicio + c.ancho) columna = c.indice;
    return fila >= 0 && columna >= 0;
}

QRect TRejillaVirtual::RectanguloDeCelda(int fila, int columna) const {
    QRect r;
    for (const Tramo& f : FilasEnVista())
        if (f.indice == fila) {
            // The order matters: setTop moves only the upper edge and so alters the height, which
            // setHeight then sets from the new top. The same goes for left and width below.
            r.setTop(f.inicio);
            r.setHeight(f.ancho);
        }
    for (const Tramo& c : ColumnasEnVista())
        if (c.indice == columna) {
            r.setLeft(c.inicio);
            r.setWidth(c.ancho);
        }
    // If the row or the column is out of view, that dimension stays 0 and an empty rectangle is
    // returned. A cell cut by the viewport's edge gives its full size.
    return r.isValid() ? r : QRect();
}

// ---- model changes

void TRejillaVirtual::ModeloCambiado() {
    // Sizes beyond the new end are forgotten, so rows or columns added there later start at the
    // default.
    if (anchos_.size() > static_cast<std::size_t>(Columnas())) anchos_.resize(static_cast<std::size_t>(Columnas()));
    std::erase_if(altos_, [this](const auto& par) { return par.first >= Filas(); });
    const bool hayCeldas = Filas() > filasFijas_ && Columnas() > columnasFijas_;
    // With nothing outside the fixed area there can be no current cell, so any editing stops too.
    if (!hayCeldas) {
        CancelarEdicion();
        filaActual_ = columnaActual_ = -1;
    } else if (filaActual_ < 0) {
        filaActual_ = filasFijas_;
        columnaActual_ = columnasFijas_;
        seleccion_ = {columnaActual_, filaActual_, columnaActual_, filaActual_};
    } else {
        // Existing positions are pulled back inside the free area: with one fixed row, if 10 rows
        // become 7, current row 9 becomes 6. The clamps are valid because hayCeldas guarantees at
        // least one free row and column.
        filaActual_ = std::clamp(filaActual_, filasFijas_, Filas() - 1);
        columnaActual_ = std::clamp(columnaActual_, columnasFijas_, Columnas() - 1);
        seleccion_.izquierda = std::clamp(seleccion_.izquierda, columnasFijas_, Columnas() - 1);
        seleccion_.derecha = std::clamp(seleccion_.derecha, columnasFijas_, Columnas() - 1);
        seleccion_.arriba = std::clamp(seleccion_.arriba, filasFijas_, Filas() - 1);
        seleccion_.abajo = std::clamp(seleccion_.abajo, filasFijas_, Filas() - 1);
    }
    // The bars go first, since the editor's place depends on the first visible row and column they
    // set.
    AjustarBarras();
    ColocarEditor();
    viewport()->update();
}

// ---- current cell and selection

void TRejillaVirtual::SetCeldaActual(int fila, int columna) { MoverActual(fila, columna, false); }

// The target may lie outside the grid; it is clamped to the free cells, so callers can pass f - 1
// or a whole page without checking. With extender the anchor stays and the selection spans from it
// to the new cell; otherwise the anchor moves too.
void TRejillaVirtual::MoverActual(int fila, int columna, bool extender) {
    if (Filas() <= filasFijas_ || Columnas() <= columnasFijas_) return;
    fila = std::clamp(fila, filasFijas_, Filas() - 1);
    columna = std::clamp(columna, columnasFijas_, Columnas() - 1);
    const bool cambia = fila != filaActual_ || columna != columnaActual_;
    // The editor belongs to the current cell, so leaving that cell drops the text not yet
    // accepted.
    if (cambia) CancelarEdicion();
    if (!extender || filaAncla_ < 0) {
        filaAncla_ = fila;
        columnaAncla_ = columna;
    }
    filaActual_ = fila;
    columnaActual_ = columna;
    // Minimum and maximum keep the edges in order whichever way the selection grows: anchor row 5
    // extended to row 3 gives arriba 3 and abajo 5.
    seleccion_ = {std::min(columna, columnaAncla_), std::min(fila, filaAncla_), std::max(columna, columnaAncla_),
                  std::max(fila, filaAncla_)};
    // Runs after the current cell is stored, because scrolling places the editor and that reads
    // it.
    HacerVisible(fila, columna);
    viewport()->update();
    // Emitted last, so that receivers find the cell and the selection already updated, and only if
    // the cell really changed.
    if (cambia) emit CeldaActualCambiada(fila, columna);
}

SeleccionRejilla TRejillaVirtual::Seleccion() const {
    if (filaActual_ < 0) return {};
    return seleccion_;
}

void TRejillaVirtual::SetSeleccion(const SeleccionRejilla& s) {
    if (Filas() <= filasFijas_ || Columnas() <= columnasFijas_) return;
    // The top left cell becomes the current one and the anchor then goes to the opposite corner.
    // The lower limits of the clamps keep it from ending above or left of the current cell.
    MoverActual(s.arriba, s.izquierda, false);
    filaAncla_ = std::clamp(s.abajo, filaActual_, Filas() - 1);
    columnaAncla_ = std::clamp(s.derecha, columnaActual_, Columnas() - 1);
    seleccion_ = {columnaActual_, filaActual_, columnaAncla_, filaAncla_};
    viewport()->update();
}

void TRejillaVirtual::SeleccionarTodo() { SetSeleccion({columnasFijas_, filasFijas_, Columnas() - 1, Filas() - 1}); }

// ---- texts

std::string TRejillaVirtual::TextoCelda(int fila, int columna) const {
    // Indexes outside the model give an empty text instead of reaching its data.
    if (!modelo_ || fila < 0 || columna < 0 || fila >= Filas() || columna >= Columnas()) return {};
    return modelo_->data(Indice(fila, columna), Qt::DisplayRole).toString().toStdString();
}

std::string TRejillaVirtual::TextoSeleccion(int filasCabecera, int columnasFijas) const {
    const SeleccionRejilla s = Seleccion();
    // A right edge before the left one marks a selection without cells.
    if (s.derecha < s.izquierda) return {};
    // TextoSeleccionRejilla asks for column then row, while TextoCelda takes row then column, so
    // the lambda swaps them.
    return TextoSeleccionRejilla([this](int c, int f) { return TextoCeldaCopiada(TextoCelda(f, c)); }, s,
                                 columnasFijas, filasCabecera, {});
}

// ---- drawing

void TRejillaVirtual::paintEvent(QPaintEvent*) {
    QPainter lienzo(viewport());
    lienzo.fillRect(viewport()->rect(), palette().base());
    // Counts the cells of this paint alone; DibujarCelda adds one for each.
    celdasDibujadas_ = 0;
    if (!modelo_) return;
    const std::vector<Tramo> filas = FilasEnVista();
    const std::vector<Tramo> columnas = ColumnasEnVista();
    for (const Tramo& f : filas)
        for (const Tramo& c : columnas) DibujarCelda(lienzo, f, c);
    // The frame is drawn after the cells, whose backgrounds would cover it. With no current cell,
    // or one out of view, the rectangle is empty and no frame appears.
    const QRect actual = RectanguloDeCelda(filaActual_, columnaActual_);
    if (!actual.isEmpty()) {
        lienzo.setPen(QPen(palette().text().color(), 1, hasFocus() ? Qt::SolidLine : Qt::DotLine));
        lienzo.setBrush(Qt::NoBrush);
        // An outline one pixel wide reaches one pixel past the rectangle's size, so it is shrunk
        // by one to stay within the cell.
        lienzo.drawRect(actual.adjusted(0, 0, -1, -1));
    }
}

void TRejillaVirtual::DibujarCelda(QPainter& lienzo, const Tramo& fila, const Tramo& columna) {
    ++celdasDibujadas_;
    const QModelIndex i = Indice(fila.indice, columna.indice);
    const QRect r(columna.inicio, fila.inicio, columna.ancho, fila.ancho);
    const bool fija = EsFija(fila.indice, columna.indice);
    const SeleccionRejilla s = Seleccion();
    // Fixed cells are never shown as selected.
    const bool seleccionada = !fija && fila.indice >= s.arriba && fila.indice <= s.abajo &&
                              columna.indice >= s.izquierda && columna.indice <= s.derecha;
    const QPalette& paleta = palette();
    QColor fondo = ColorDe(modelo_->data(i, Qt::BackgroundRole), fija ? colorFijo_ : colorCelda_);
    QColor texto = ColorDe(modelo_->data(i, Qt::ForegroundRole), paleta.text().color());
    // Selection colours replace those given by the model.
    if (seleccionada) {
        fondo = paleta.highlight().color();
        texto = paleta.highlightedText().color();
    }
    const QVariant fuente = modelo_->data(i, Qt::FontRole);
    lienzo.setFont(fuente.canConvert<QFont>() ? fuente.value<QFont>() : font());
    // DibujarTexto fills the cell with this brush and writes in this pen, and leaves the brush
    // clear, so both are set again for each cell.
    lienzo.setBrush(fondo);
    lienzo.setPen(texto);
    TMiscUi::DibujarTexto(modelo_->data(i, Qt::DisplayRole).toString().toStdString(), lienzo, false,
                          Alineacion(modelo_->data(i, Qt::TextAlignmentRole)), r);
    // The lines come after the fill, which would otherwise hide them. They run along the cell's
    // own bottom and right edges, so neighbouring cells do not draw the same line twice.
    lienzo.setPen(paleta.mid().color());
    if (fija ? lineas_.horizontalesFijas : lineas_.horizontales) lienzo.drawLine(r.bottomLeft(), r.bottomRight());
    if (fija ? lineas_.verticalesFijas : lineas_.verticales) lienzo.drawLine(r.topRight(), r.bottomRight());
}

void TRejillaVirtual::resizeEvent(QResizeEvent* evento) {
    QAbstractScrollArea::resizeEvent(evento);
    // The viewport's size decides how many rows and columns fit, so the ranges are worked out
    // again before the editor is placed.
    AjustarBarras();
    ColocarEditor();
}

void TRejillaVirtual::scrollContentsBy(int, int) {
    // AjustarBarras reads the values itself once both bars are set.
    if (moviendoBarras_) return;
    primeraFila_ = filasFijas_ + verticalScrollBar()->value();
    primeraColumna_ = columnasFijas_ + horizontalScrollBar()->value();
    ColocarEditor();
    viewport()->update();
}

// ---- keyboard and mouse

void TRejillaVirtual::keyPressEvent(QKeyEvent* evento) {
    const bool extender = evento->modifiers() & Qt::ShiftModifier;
    const bool ctrl = evento->modifiers() & Qt::ControlModifier;
    // With no current cell these are -1; MoverActual returns at once if the grid has no free
    // cells.
    const int f = filaActual_;
    const int c = columnaActual_;
    switch (evento->key()) {
        case Qt::Key_Up: MoverActual(f - 1, c, extender); return;
        case Qt::Key_Down: MoverActual(f + 1, c, extender); return;
        case Qt::Key_Left: MoverActual(f, c - 1, extender); return;
        case Qt::Key_Right: MoverActual(f, c + 1, extender); return;
        case Qt::Key_PageUp: MoverActual(f - FilasVisibles(), c, extender); return;
        case Qt::Key_PageDown: MoverActual(f + FilasVisibles(), c, extender); return;
        // Ctrl adds the jump to the first row here, and to the last one with End; without it the
        // row stays.
        case Qt::Key_Home: MoverActual(ctrl ? filasFijas_ : f, columnasFijas_, extender); return;
        case Qt::Key_End: MoverActual(ctrl ? Filas() - 1 : f, Columnas() - 1, extender); return;
        case Qt::Key_F2: EditarCelda(); return;
        default: break;
    }
    // On a cell that cannot be edited, Enter goes on to the base class. Its text is a control
    // character, so it does not pass as typed input below.
    if (EsEnter(evento->key()) && EditarCelda()) return;
    const QString texto = evento->text();
    // Only a printable character without Ctrl or Alt starts editing, and it replaces the cell's
    // old text: typing 7 over 125 opens the editor with 7.
    const bool caracter = !texto.isEmpty() && texto.at(0).isPrint() && !ctrl &&
                          !(evento->modifiers() & Qt::AltModifier);
    if (caracter && EditarCelda(texto)) return;
    QAbstractScrollArea::keyPressEvent(evento);
}

void TRejillaVirtual::mousePressEvent(QMouseEvent* evento) {
    setFocus(Qt::MouseFocusReason);
    int f = 0;
    int c = 0;
    if (evento->button() != Qt::LeftButton || !CeldaEn(evento->position().toPoint(), f, c)) return;
    const bool extender = evento->modifiers() & Qt::ShiftModifier;
    // The fixed corner selects everything, a column heading its whole column and a row title its
    // whole row.
    if (f < filasFijas_ && c < columnasFijas_) {
        SeleccionarTodo();
    } else if (f < filasFijas_) {
        // The current row is kept, so a click on a heading does not scroll the rows away. The
        // maximum turns the -1 of no current row into the first free one.
        MoverActual(std::max(filaActual_, filasFijas_), c, extender);
        // The selection is stretched after MoverActual, which would otherwise overwrite it.
        seleccion_.arriba = filasFijas_;
        seleccion_.abajo = Filas() - 1;
    } else if (c < columnasFijas_) {
        MoverActual(f, std::max(columnaActual_, columnasFijas_), extender);
        seleccion_.izquierda = columnasFijas_;
        seleccion_.derecha = Columnas() - 1;
    } else {
        MoverActual(f, c, extender);
    }
    viewport()->update();
}

void TRejillaVirtual::mouseMoveEvent(QMouseEvent* evento) {
    int f = 0;
    int c = 0;
    if (!(evento->buttons() & Qt::LeftButton) || !CeldaEn(evento->position().toPoint(), f, c)) return;
    // Dragging extends from the anchor left by the press. Fixed cells are passed over, so the last
    // free cell reached stays current.
    if (!EsFija(f, c)) MoverActual(f, c, true);
}

void TRejillaVirtual::mouseDoubleClickEvent(QMouseEvent* evento) {
    int f = 0;
    int c = 0;
    if (evento->button() != Qt::LeftButton || !CeldaEn(evento->position().toPoint(), f, c)) return;
    // The signal is also sent for fixed cells. They are never current, so the test below keeps
    // them from opening the editor.
    emit DobleClic(f, c);
    if (f == filaActual_ && c == columnaActual_) EditarCelda();
}

// ---- editing

bool TRejillaVirtual::Editable(int fila, int columna) const {
    // The cell must be outside the fixed area and the model must also flag it as editable.
    return modelo_ && fila >= filasFijas_ && columna >= columnasFijas_ && fila < Filas() && columna < Columnas() &&
           (modelo_->flags(Indice(fila, columna)) & Qt::ItemIsEditable);
}



// A non-empty inicial takes the place of the stored text; an empty one loads the model's edit
// value. Returns false, with nothing changed, when the current cell is not editable.
bool TRejillaVirtual::EditarCelda(const QString& inicial) {
    if (!Editable(filaActual_, columnaActual_)) return false;
    // Set before ColocarEditor, which does nothing while no edit is open.
    editando_ = true;
    editor_->setText(inicial.isEmpty() ? modelo_->data(Indice(filaActual_, columnaActual_), Qt::EditRole).toString()
                                       : inicial);
    editor_->setFont(font());
    ColocarEditor();
    editor_->show();
    editor_->setFocus(Qt::OtherFocusReason);
    // Loaded text is selected so that typing replaces it; a character just typed is left
    // unselected, or the next key would erase it.
    if (inicial.isEmpty()) editor_->selectAll();
    return true;
}

void TRejillaVirtual::ColocarEditor() {
    if (!editando_) return;
    const QRect r = RectanguloDeCelda(filaActual_, columnaActual_);
    // Scrolling the cell out of view only hides the editor. The edit stays open with its text, and
    // the editor returns when the cell does.
    if (r.isEmpty()) {
        editor_->hide();
        return;
    }
    editor_->setGeometry(r.adjusted(1, 1, -1, -1));
    editor_->show();
}

bool TRejillaVirtual::AceptarEdicion() {
    if (!Editando() || !modelo_) return false;
    // The cell is noted before setData, since the model's signals may move the current one, and
    // EdicionAceptada must name the cell that was written.
    const int f = filaActual_;
    const int c = columnaActual_;
    // If the model refuses the value, the editor stays open with the text and gets the focus back,
    // so it can be corrected. The flag is tested because the edit may have been closed during
    // setData.
    if (!modelo_->setData(Indice(f, c), editor_->text(), Qt::EditRole)) {
        if (editando_) editor_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    CancelarEdicion();
    emit EdicionAceptada(f, c);
    return true;
}

void TRejillaVirtual::CancelarEdicion() {
    if (!editando_) return;
    // Cleared first, so that ColocarEditor cannot show the editor again.
    editando_ = false;
    // The focus is checked before hiding, because a hidden widget loses it. The grid takes it over
    // only if the editor had it, so another widget's focus is not stolen.
    const bool conFoco = editor_->hasFocus();
    editor_->hide();
    if (conFoco) setFocus(Qt::OtherFocusReason);
    viewport()->update();
}

bool TRejillaVirtual::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == editor_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (EsEnter(tecla) || tecla == Qt::Key_Tab) {
            AceptarEdicion();
            // Returning true consumes the key even when the value was refused, so Tab does not
            // move the focus to another widget. Keys not handled here reach the editor as usual.
            return true;
        }
        if (tecla == Qt::Key_Escape) {
            CancelarEdicion();
            return true;
        }
    }
    return QAbstractScrollArea::eventFilter(objeto, evento);
}
