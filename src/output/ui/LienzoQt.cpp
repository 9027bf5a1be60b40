/*
 * Draws print and chart output through a QPainter and presents a QPrinter as a paged device. Text
 * calls use the font and pen that Fuente last set, while shape calls use the pen and brush stored
 * by Pluma and Relleno. Shape drawing is wrapped in save and restore, because Fuente skips
 * repeated requests and relies on the painter still holding its settings. A device job runs from
 * Comenzar through NuevaPagina to Terminar or Abortar. MetricasPagina only measures a page, and
 * its canvas draws nothing.
 */
#include "output/ui/LienzoQt.h"

#include <QImage>
#include <QPaintDevice>
#include <QPolygon>
#include <QPrinter>
#include <cmath>

#include "output/RejillaEspecial.h"
#include "output/ui/ImpresoraQt.h"

namespace {

QColor Color(std::int32_t c) { return QColor::fromRgb(ColorRgb(c)); }

// Right and bottom are exclusive in RectanguloLienzo but inclusive in a QRect built from two
// points, hence the -1: izquierda 10 and derecha 20 give pixels 10 to 19, a width of 10.
QRect Rect(const RectanguloLienzo& r) { return QRect(QPoint(r.izquierda, r.arriba), QPoint(r.derecha - 1, r.abajo - 1)); }

// Line ends become plain \n, which Qt breaks lines on. The \r\n pairs go first; otherwise each
// would turn into two line breaks.
QString Q(std::string_view t) {
    QString s = QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// Swallows all drawing so that layout code can run without a page. A text's width is its number of
// UTF-8 bytes, not a measure in pixels.
class LienzoNulo : public LienzoImpresion {
public:
    void Fuente(const std::string&, double, std::uint8_t, std::int32_t) override {}
    void Rellenar(const RectanguloLienzo&, std::int32_t) override {}
    void Contorno(const RectanguloLienzo&, std::int32_t) override {}
    void Linea(int, int, int, int, int, std::int32_t) override {}
    void Texto(const RectanguloLienzo&, std::string_view, int, bool) override {}
    void TextoEn(int, int, std::string_view) override {}
    int AnchoTexto(std::string_view t) override { return static_cast<int>(t.size()); }
    void Imagen(const RectanguloLienzo&, const std::string&) override {}
};

}  // namespace

void LienzoQt::Fuente(const std::string& nombre, double puntos, std::uint8_t estilo, std::int32_t color) {
    // Setting a font is skipped when nothing changed. The comparison uses the values as requested,
    // so any method that alters the painter's font or pen must put them back, or the next
    // identical request would leave the wrong ones in force.
    if (hayFuente_ && nombre == nombre_ && puntos == puntos_ && estilo == estilo_ && color == colorValor_) return;
    hayFuente_ = true;
    nombre_ = nombre;
    puntos_ = puntos;
    estilo_ = estilo;
    colorValor_ = color;
    QFont f(nombre.empty() ? QStringLiteral("Sans Serif") : QString::fromStdString(nombre));
    // Qt rejects point sizes of zero or less, so the size is held at 1 or more.
    f.setPointSizeF(std::max(1.0, puntos));
    f.setBold(estilo & kEstiloNegrita);
    f.setItalic(estilo & kEstiloCursiva);
    f.setUnderline(estilo & kEstiloSubrayado);
    f.setStrikeOut(estilo & kEstiloTachado);
    pintor_->setFont(f);
    color_ = Color(color);
    pintor_->setPen(color_);
}

void LienzoQt::Rellenar(const RectanguloLienzo& r, std::int32_t color) {
    // The far corner is used without the -1 of Rect, so the fill includes the derecha column and
    // the abajo row: 10 to 20 paints 11 pixels. That matches Contorno, whose one-pixel outline
    // also ends on 20.
    pintor_->fillRect(QRect(QPoint(r.izquierda, r.arriba), QPoint(r.derecha, r.abajo)), Color(color));
}

void LienzoQt::Contorno(const RectanguloLienzo& r, std::int32_t color) {
    pintor_->save();
    pintor_->setPen(QPen(Color(color), 1));
    pintor_->setBrush(Qt::NoBrush);
    pintor_->drawRect(Rect(r));
    pintor_->restore();
}

void LienzoQt::Linea(int x1, int y1, int x2, int y2, int grosor, std::int32_t color) {
    pintor_->setPen(QPen(Color(color), grosor, Qt::SolidLine, Qt::FlatCap));
    pintor_->drawLine(x1, y1, x2, y2);
    // Puts back the text colour from the last Fuente, since later text is drawn with the painter's
    // current pen.
    pintor_->setPen(color_);
}

void LienzoQt::Texto(const RectanguloLienzo& r, std::string_view texto, int alineacion, bool centrado) {
    // 1 centres, 2 aligns right, and any other value aligns left.
    Qt::Alignment a = alineacion == 1 ? Qt::AlignHCenter : alineacion == 2 ? Qt::AlignRight : Qt::AlignLeft;
    a |= centrado ? Qt::AlignVCenter : Qt::AlignTop;
    pintor_->drawText(Rect(r), static_cast<int>(a), Q(texto));
}

void LienzoQt::TextoEn(int x, int y, std::string_view texto) {
    // Qt places text by its baseline, while y here is the top of the text, so the font's ascent is
    // added.
    pintor_->drawText(QPoint(x, y + pintor_->fontMetrics().ascent()), Q(texto));
}

int LienzoQt::AnchoTexto(std::string_view texto) { return pintor_->fontMetrics().horizontalAdvance(Q(texto)); }

void LienzoQt::Imagen(const RectanguloLienzo& r, const std::string& datos) {
    const QImage imagen = QImage::fromData(QByteArray::fromStdString(datos));
    // Data that Qt can't decode as an image draws nothing; a decoded image is stretched to the
    // rectangle.
    if (!imagen.isNull()) pintor_->drawImage(Rect(r), imagen);
}

int LienzoQt::Resolucion() const { return pintor_->device() ? pintor_->device()->logicalDpiY() : 96; }

int LienzoQt::AltoTexto() { return pintor_->fontMetrics().height(); }

void LienzoQt::Pluma(const PlumaLienzo& pluma) {
    // A QPen of width 0 would still draw a one-pixel line, so a thickness of zero or less is
    // turned into no pen.
    if (pluma.grosor <= 0) {
        pluma_ = QPen(Qt::NoPen);
        return;
    }
    static constexpr Qt::PenStyle kTrazos[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    // The mask keeps the index within the four styles whatever the value: 5 becomes 1, a dashed
    // line.
    pluma_ = QPen(Color(pluma.color), pluma.grosor, kTrazos[static_cast<int>(pluma.trazo) & 3], Qt::FlatCap, Qt::MiterJoin);
}

void LienzoQt::Relleno(const RellenoLienzo& relleno) {
    static constexpr Qt::BrushStyle kTramas[] = {Qt::SolidPattern,  Qt::HorPattern,      Qt::VerPattern,
                                                 Qt::BDiagPattern,  Qt::FDiagPattern,    Qt::CrossPattern,
                                                 Qt::DiagCrossPattern, Qt::Dense5Pattern, Qt::Dense7Pattern};
    if (relleno.vacio) {
        relleno_ = QBrush(Qt::NoBrush);
        fondo_ = QColor();
        return;
    }
    // A pattern number out of range falls back to 0, the solid fill.
    const int t = relleno.trama >= 0 && relleno.trama <= kTramasLienzo ? relleno.trama : 0;
    QColor color = Color(relleno.color);
    color.setAlpha(relleno.opacidad);
    relleno_ = QBrush(color, kTramas[t]);
    // Only a hatched fill has a background colour. An invalid fondo_ tells ConFormas to leave the
    // background mode alone. The opacity applies to the pattern's colour, not to this one.
    fondo_ = t == 0 ? QColor() : Color(relleno.fondo);
}

// Every closed shape is drawn through here. Settings that the callback makes, such as
// antialiasing, also end with the restore.
void LienzoQt::ConFormas(const std::function<void()>& dibujar) {
    pintor_->save();
    pintor_->setPen(pluma_);
    pintor_->setBrush(relleno_);
    if (fondo_.isValid()) {
        // In opaque mode Qt paints the gaps of a hatch with the background colour; otherwise what
        // lies beneath would show through.
        pintor_->setBackgroundMode(Qt::OpaqueMode);
        pintor_->setBackground(fondo_);
    }
    dibujar();
    pintor_->restore();
}

namespace {

QPolygon PoligonoQt(const std::vector<PuntoLienzo>& puntos) {
    QPolygon p(static_cast<int>(puntos.size()));
    for (std::size_t i = 0; i < puntos.size(); ++i) p.setPoint(static_cast<int>(i), puntos[i].x, puntos[i].y);
    return p;
}

}  // namespace

// An open line has no interior, so it takes the stored pen without going through ConFormas. Fewer
// than two points draw nothing.
void LienzoQt::Polilinea(const std::vector<PuntoLienzo>& puntos) {
    if (puntos.size() < 2) return;
    pintor_->save();
    pintor_->setPen(pluma_);
    pintor_->setRenderHint(QPainter::Antialiasing, true);
    pintor_->drawPolyline(PoligonoQt(puntos));
    pintor_->restore();
}

void LienzoQt::Poligono(const std::vector<PuntoLienzo>& puntos) {
    if (puntos.size() < 3) return;
    ConFormas([&] { pintor_->drawPolygon(PoligonoQt(puntos)); });
}

void LienzoQt::Caja(const RectanguloLienzo& r) {
    ConFormas([&] { pintor_->drawRect(Rect(r)); });
}

void LienzoQt::Elipse(const RectanguloLienzo& r) {
    ConFormas([&] {
        pintor_->setRenderHint(QPainter::Antialiasing, true);
        pintor_->drawEllipse(Rect(r));
    });
}

void LienzoQt::Sector(const RectanguloLienzo& r, double inicio, double barrido) {
    ConFormas([&] {
        pintor_->setRenderHint(QPainter::Antialiasing, true);
        // Qt counts angles in sixteenths of a degree, from three o'clock and counterclockwise when
        // positive: 90 degrees becomes 1440. Rounding, rather than truncating, keeps the error to
        // half a sixteenth.
        pintor_->drawPie(Rect(r), static_cast<int>(std::lround(inicio * 16)), static_cast<int>(std::lround(barrido * 16)));
    });
}

void LienzoQt::Recortar(const RectanguloLienzo& r) {
    // The new clip replaces the earlier one instead of intersecting it, and stays in force until
    // QuitarRecorte.
    pintor_->setClipRect(QRect(QPoint(r.izquierda, r.arriba), QPoint(r.derecha - 1, r.abajo - 1)));
}

void LienzoQt::QuitarRecorte() { pintor_->setClipping(false); }

void LienzoQt::TextoGirado(int x, int y, std::string_view texto, double grados) {
    pintor_->save();
    pintor_->translate(x, y);
    // Qt turns clockwise for positive angles, so the sign is inverted: 90 makes the text read
    // upwards. The origin was moved to (x, y) first, so the text turns about its own top left
    // corner.
    pintor_->rotate(-grados);
    pintor_->drawText(QPoint(0, pintor_->fontMetrics().ascent()), Q(texto));
    pintor_->restore();
}

void LienzoQt::Pixeles(const RectanguloLienzo& r, const std::vector<std::uint8_t>& mascara, std::int32_t color) {
    const int ancho = r.derecha - r.izquierda;
    const int alto = r.abajo - r.arriba;
    // The mask holds one byte per pixel, row after row without padding. The product is computed in
    // size_t so that large sides don't overflow int. An empty rectangle or a short mask draws
    // nothing.
    if (ancho <= 0 || alto <= 0 || mascara.size() < static_cast<std::size_t>(ancho) * static_cast<std::size_t>(alto)) return;
    QImage imagen(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(0);
    // Full alpha makes the premultiplied value equal to the plain colour. Pixels whose mask byte
    // is zero stay transparent from the fill above.
    const QRgb rgb = 0xFF000000u | ColorRgb(color);
    for (int y = 0; y < alto; ++y) {
        auto* fila = reinterpret_cast<QRgb*>(imagen.scanLine(y));
        // With ancho 3, the pixel at x 1, y 2 reads mask byte 2 * 3 + 1 = 7.
        const std::uint8_t* m = mascara.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(ancho);
        for (int x = 0; x < ancho; ++x)
            if (m[x]) fila[x] = rgb;
    }
    pintor_->drawImage(QPoint(r.izquierda, r.arriba), imagen);
}

DispositivoQt::DispositivoQt(std::unique_ptr<QPrinter> impresora) : impresora_(std::move(impresora)) {}

DispositivoQt::~DispositivoQt() {
    // A job left open is ended while the printer still exists, since the painter draws on it.
    if (pintor_.isActive()) pintor_.end();
}

// Page sizes are those of the printable area inside the margins, in pixels at the printer's
// resolution; AnchoPapel and AltoPapel give the whole sheet, and the Desplazamiento methods the
// printable area's offset on it.
int DispositivoQt::PageWidth() const { return impresora_->pageLayout().paintRectPixels(impresora_->resolution()).width(); }
int DispositivoQt::PageHeight() const { return impresora_->pageLayout().paintRectPixels(impresora_->resolution()).height(); }
int DispositivoQt::PixelesPorPulgadaY() const { return impresora_->resolution(); }
int DispositivoQt::PixelesPorPulgadaX() const { return impresora_->resolution(); }
int DispositivoQt::AnchoPapel() const { return impresora_->pageLayout().fullRectPixels(impresora_->resolution()).width(); }
int DispositivoQt::AltoPapel() const { return impresora_->pageLayout().fullRectPixels(impresora_->resolution()).height(); }
int DispositivoQt::DesplazamientoIzquierdo() const {
    return impresora_->pageLayout().paintRectPixels(impresora_->resolution()).left();
}
int DispositivoQt::DesplazamientoSuperior() const {
    return impresora_->pageLayout().paintRectPixels(impresora_->resolution()).top();
}

bool DispositivoQt::Comenzar(const std::string& tituloTrabajo) {
    // The name has to be set before begin, which starts the print job.
    impresora_->setDocName(QString::fromStdString(tituloTrabajo));
    if (!pintor_.begin(impresora_.get())) return false;
    pagina_ = 1;
    return true;
}

bool DispositivoQt::NuevaPagina() {
    // The page number rises only when the printer did start a new page, so it stays right after a
    // failure.
    if (!impresora_->newPage()) return false;
    ++pagina_;
    return true;
}

bool DispositivoQt::Terminar() { return pintor_.end(); }

void DispositivoQt::Abortar() {
    // The abort comes before the painter's end, because ending first would complete the job
    // normally.
    impresora_->abort();
    if (pintor_.isActive()) pintor_.end();
}

// The measures are replaced together or not at all. With no printer, or an empty printable area,
// the defaults remain and HayImpresora answers false.
MetricasPagina::MetricasPagina() {
    const std::unique_ptr<QPrinter> impresora = CrearImpresoraMedidas();
    if (!impresora) return;
    const QRect pagina = impresora->pageLayout().paintRectPixels(impresora->resolution());
    if (pagina.width() <= 0 || pagina.height() <= 0) return;
    hay_ = true;
    ancho_ = pagina.width();
    alto_ = pagina.height();
    ppp_ = impresora->resolution();
}

LienzoImpresion& MetricasPagina::Lienzo() {
    // The null canvas has no state, so a single one serves all instances.
    static LienzoNulo nulo;
    return nulo;
}
