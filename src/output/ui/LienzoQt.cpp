#include "output/ui/LienzoQt.h"

#include <QImage>
#include <QPrinter>

#include "output/RejillaEspecial.h"
#include "output/ui/ImpresoraQt.h"

namespace {

QColor Color(std::int32_t c) { return QColor::fromRgb(ColorRgb(c)); }

QRect Rect(const RectanguloLienzo& r) { return QRect(QPoint(r.izquierda, r.arriba), QPoint(r.derecha - 1, r.abajo - 1)); }

QString Q(std::string_view t) {
    QString s = QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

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
    if (hayFuente_ && nombre == nombre_ && puntos == puntos_ && estilo == estilo_ && color == colorValor_) return;
    hayFuente_ = true;
    nombre_ = nombre;
    puntos_ = puntos;
    estilo_ = estilo;
    colorValor_ = color;
    QFont f(nombre.empty() ? QStringLiteral("Sans Serif") : QString::fromStdString(nombre));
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
    pintor_->setPen(color_);
}

void LienzoQt::Texto(const RectanguloLienzo& r, std::string_view texto, int alineacion, bool centrado) {
    Qt::Alignment a = alineacion == 1 ? Qt::AlignHCenter : alineacion == 2 ? Qt::AlignRight : Qt::AlignLeft;
    a |= centrado ? Qt::AlignVCenter : Qt::AlignTop;
    pintor_->drawText(Rect(r), static_cast<int>(a), Q(texto));
}

void LienzoQt::TextoEn(int x, int y, std::string_view texto) {
    pintor_->drawText(QPoint(x, y + pintor_->fontMetrics().ascent()), Q(texto));
}

int LienzoQt::AnchoTexto(std::string_view texto) { return pintor_->fontMetrics().horizontalAdvance(Q(texto)); }

void LienzoQt::Imagen(const RectanguloLienzo& r, const std::string& datos) {
    const QImage imagen = QImage::fromData(QByteArray::fromStdString(datos));
    if (!imagen.isNull()) pintor_->drawImage(Rect(r), imagen);
}

DispositivoQt::DispositivoQt(std::unique_ptr<QPrinter> impresora) : impresora_(std::move(impresora)) {}

DispositivoQt::~DispositivoQt() {
    if (pintor_.isActive()) pintor_.end();
}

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
    impresora_->setDocName(QString::fromStdString(tituloTrabajo));
    if (!pintor_.begin(impresora_.get())) return false;
    pagina_ = 1;
    return true;
}

bool DispositivoQt::NuevaPagina() {
    if (!impresora_->newPage()) return false;
    ++pagina_;
    return true;
}

bool DispositivoQt::Terminar() { return pintor_.end(); }

void DispositivoQt::Abortar() {
    impresora_->abort();
    if (pintor_.isActive()) pintor_.end();
}

MetricasPagina::MetricasPagina() {
    const std::unique_ptr<QPrinter> impresora = CrearImpresora();
    if (!impresora) return;
    const QRect pagina = impresora->pageLayout().paintRectPixels(impresora->resolution());
    if (pagina.width() <= 0 || pagina.height() <= 0) return;
    hay_ = true;
    ancho_ = pagina.width();
    alto_ = pagina.height();
    ppp_ = impresora->resolution();
}

LienzoImpresion& MetricasPagina::Lienzo() {
    static LienzoNulo nulo;
    return nulo;
}
