/*
 * Draws a chart model on screen and lets the user change it through a tool bar, font and data
 * dialogs, and swatches dragged onto a series. The model in control_ is the single state: an edit
 * writes to it, calls Actualizar to bring the buttons and drawing into line, then emits Cambiado.
 * Each repaint also records where the series lie, and the drop methods look up the target series
 * in those zones. Pictures for files, clipboard and PNG bytes are drawn afresh from the same model
 * without touching the zones. The functions at the end convert between chart fonts and Qt fonts
 * and name the galleries.
 */
#include "charts/ui/ChartWidget.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "charts/ConfiguracionGrafico.h"
#include "charts/FicheroGrafico.h"
#include "charts/ui/EditorValoresGrafico.h"
#include "output/ui/ImpresoraQt.h"
#include "output/ui/LienzoQt.h"
#include "shell/ShellServices.h"
#include "shell/ui/Traductor.h"

namespace {

// Private drag formats: a palette writes its value as decimal text under one of these, and the
// drawing area accepts no other, so text or files dragged from elsewhere are refused.
const QString kMimeColor = QStringLiteral("application/x-celvane-color");
const QString kMimeTrama = QStringLiteral("application/x-celvane-trama");

QColor ColorQt(std::int32_t c) { return QColor::fromRgb(ColorRgb(c)); }

// Supplies the chart printing code with Qt's printer dialog and device. The result tells two cases
// without a device apart: cancelada is true when the user closed the dialog, and false when no
// printer could be created.
void InstalarImpresoraGraficos() {
    ImpresoraGraficos().Instalar([](const std::string& nombre) -> ImpresoraElegida {
        if (!ElegirImpresora(QApplication::activeWindow(), QString::fromStdString(nombre)))
            return {.dispositivo = nullptr, .cancelada = true};
        std::unique_ptr<QPrinter> impresora = CrearImpresora();
        if (!impresora) return {};
        // The device takes over the QPrinter, which therefore lives as long as the printing code
        // keeps the device.
        return {.dispositivo = std::make_unique<DispositivoQt>(std::move(impresora))};
    });
    NombreImpresoraGraficos().Instalar([] { return HayImpresoras() ? NombreImpresora().toStdString() : std::string(); });
}

struct Galeria {
    int codigo;
    const char* nombre;
};

// One table for both the gallery menu and NombreGaleria, so a gallery added here appears in both.
// The names are kept untranslated and pass through Tr only when the menu is built.
constexpr Galeria kGalerias[] = {
    {kGalLineas, "Líneas"},       {kGalBarras, "Barras verticales"}, {kGalBarrasHorizontales, "Barras horizontales"},
    {kGalCurva, "Curvas de aprox."}, {kGalPuntos, "Mapa de puntos"}, {kGalTarta, "Tarta"},
    {kGalArea, "Áreas"},          {kGalPareto, "Pareto"},            {kGalEscalera, "Escalera"},
    {kGalBursatil, "Bursátil"},   {kGalSuperficie, "Superfícies"},  {kGalPolar, "Polar"},
    {kGalCubos, "Cubos"},         {kGalDonut, "Donut"},              {kGalPiramide, "Piramidal"},
    {kGalBurbujas, "Burbujas"},   {kGalCandelabro, "Candelabro"},    {kGalContorno, "Contorno/espectral"},
    {kGalAreaCurva, "Área curva"}};

}  // namespace

// The chart's drawing; it takes the palettes' drops.
class AreaGrafico : public QWidget {
public:
    explicit AreaGrafico(ChartWidget* grafico) : QWidget(grafico), grafico_(grafico) {
        setAcceptDrops(true);
        setMinimumSize(120, 90);
        setObjectName(QStringLiteral("areaGrafico"));
    }

    const std::vector<ZonaSerie>& Zonas() const { return zonas_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        LienzoQt lienzo(&p);
        // The zones belong to the drawing about to be made; clearing them first keeps series of an
        // earlier one from still catching drops.
        zonas_.clear();
        DibujarGrafico(grafico_->Control(), lienzo, {0, 0, width(), height()}, &zonas_);
    }
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (e->mimeData()->hasFormat(kMimeColor) || e->mimeData()->hasFormat(kMimeTrama)) e->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        // The cursor shows a drop as possible only over a series; elsewhere the move is ignored,
        // so Qt delivers no drop there.
        if (SerieEn(zonas_, e->position().toPoint().x(), e->position().toPoint().y()) >= 0) e->acceptProposedAction();
        else e->ignore();
    }
    void dropEvent(QDropEvent* e) override {
        const QPoint punto = e->position().toPoint();
        bool hecho = false;
        if (e->mimeData()->hasFormat(kMimeColor))
            hecho = grafico_->SoltarColor(punto, e->mimeData()->data(kMimeColor).toInt());
        else if (e->mimeData()->hasFormat(kMimeTrama))
            hecho = grafico_->SoltarTrama(punto, e->mimeData()->data(kMimeTrama).toInt());
        // Accepted only if the model really changed; a drop that finds no series or carries a
        // pattern out of range stays unaccepted.
        if (hecho) e->acceptProposedAction();
    }

private:
    ChartWidget* grafico_;
    std::vector<ZonaSerie> zonas_;
};

// A row of swatches that start a drag of their value.
class BarraMuestras : public QWidget {
public:
    // Swatches are kLado wide with a gap of 2 and a margin of 2, so they repeat every 20 pixels;
    // 16 of them ask for at least 16 * 20 + 4 = 324. Painting and MuestraEn rely on the same
    // spacing and must change together.
    BarraMuestras(QWidget* padre, QString mime, int cuantas) : QWidget(padre), mime_(std::move(mime)), cuantas_(cuantas) {
        setFixedHeight(kLado + 4);
        setMinimumWidth(cuantas * (kLado + 2) + 4);
    }
    // The swatch under x, -1 for none.
    int MuestraEn(int x) const {
        // The gap counts as part of the swatch on its left: swatch 3 covers x 62 to 79, and x 81
        // still gives 79 / 20 = 3. The test for x >= 2 is needed because integer division rounds
        // towards zero, so x = 1 would otherwise give swatch 0.
        const int i = (x - 2) / (kLado + 2);
        return x >= 2 && i < cuantas_ ? i : -1;
    }
    virtual int Valor(int muestra) const = 0;

protected:
    static constexpr int kLado = 18;
    virtual void Muestra(QPainter& p, const QRect& r, int i) const = 0;
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (int i = 0; i < cuantas_; ++i) {
            const QRect r(2 + i * (kLado + 2), 2, kLado, kLado);
            Muestra(p, r, i);
            p.setPen(Qt::black);
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        const int i = MuestraEn(e->position().toPoint().x());
        if (i < 0) return;
        // The drag object takes ownership of the data, and exec returns only once the drag has
        // ended.
        auto* datos = new QMimeData;
        datos->setData(mime_, QByteArray::number(Valor(i)));
        auto* arrastre = new QDrag(this);
        arrastre->setMimeData(datos);
        arrastre->exec(Qt::CopyAction);
    }

private:
    QString mime_;
    int cuantas_;
};

class PaletteBar : public BarraMuestras {
public:
    explicit PaletteBar(QWidget* padre) : BarraMuestras(padre, kMimeColor, 16) { setObjectName(QStringLiteral("PaletteBar")); }
    int Valor(int i) const override {
        static constexpr std::int32_t kColores[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                                      0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                                      0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
        return kColores[i];
    }

protected:
    void Muestra(QPainter& p, const QRect& r, int i) const override { p.fillRect(r, ColorQt(Valor(i))); }
};

class PatternBar : public BarraMuestras {
public:
    // One swatch more than kTramasLienzo, because pattern 0 is offered too; the swatch index is
    // itself the pattern number that SoltarTrama checks against 0 to kTramasLienzo.
    explicit PatternBar(QWidget* padre) : BarraMuestras(padre, kMimeTrama, kTramasLienzo + 1) {
        setObjectName(QStringLiteral("PatternBar"));
    }
    int Valor(int i) const override { return i; }

protected:
    void Muestra(QPainter& p, const QRect& r, int i) const override {
        p.fillRect(r, Qt::white);
        LienzoQt lienzo(&p);
        lienzo.Pluma({0, 0, TrazoLinea::Continuo});
        lienzo.Relleno({0, i, 0xFFFFFF, false});
        // QRect's right and bottom are the last pixel inside, while the box takes the edge beyond:
        // a swatch at 2 with width 18 has right() 19 and is drawn from 2 to 20.
        lienzo.Caja({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    }
};

ChartWidget::ChartWidget(QWidget* padre) : QWidget(padre) {
    InstalarImpresoraGraficos();
    setObjectName(QStringLiteral("grafico"));
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(0);
    CrearBarra();
    capas->addWidget(barra_);
    area_ = new AreaGrafico(this);
    capas->addWidget(area_, 1);
    auto* palas = new QHBoxLayout;
    paleta_ = new PaletteBar(this);
    tramas_ = new PatternBar(this);
    palas->addWidget(paleta_);
    palas->addWidget(tramas_);
    palas->addStretch(1);
    capas->addLayout(palas);
    paleta_->hide();
    tramas_->hide();
    // Has to come last, since it asks both palettes whether they are hidden and they must exist by
    // then.
    MostrarEstadoBarra();
}

ChartWidget::~ChartWidget() = default;

// Adds a button and remembers it under its item number, by which MostrarEstadoBarra later finds
// its visibility and check mark. It listens to triggered, which a click emits but setChecked does
// not, so refreshing the marks never runs a command.
void ChartWidget::AccionBarra(int item, const QString& texto, const std::function<void()>& hacer, bool conmutable) {
    QAction* a = barra_->addAction(texto);
    a->setToolTip(texto);
    a->setCheckable(conmutable);
    connect(a, &QAction::triggered, this, [hacer] { hacer(); });
    acciones_.emplace_back(item, a);
}

void ChartWidget::CrearBarra() {
    barra_ = new QToolBar(this);
    barra_->setObjectName(QStringLiteral("barraGrafico"));
    barra_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* galerias = new QMenu(this);
    for (const Galeria& g : kGalerias) {
        QAction* a = galerias->addAction(Tr(QString::fromUtf8(g.nombre)));
        const int codigo = g.codigo;
        connect(a, &QAction::triggered, this, [this, codigo] { CambiarGaleria(codigo); });
    }
    auto* boton = new QToolButton(barra_);
    boton->setText(Tr(QStringLiteral("Galería")));
    boton->setToolTip(Tr(QStringLiteral("Galería")));
    boton->setMenu(galerias);
    boton->setPopupMode(QToolButton::InstantPopup);
    // addWidget returns the action that stands for the button in the bar; storing that one lets
    // the gallery button be hidden like the other items.
    acciones_.emplace_back(kBarraGaleria, barra_->addWidget(boton));
    // Wraps a small change of the model into a full command: change, refresh, announce. The
    // palette buttons below don't use it, because showing a palette alters the widget and not the
    // chart.
    auto conmutar = [this](auto campo) {
        return [this, campo] {
            campo(control_);
            Actualizar();
            emit Cambiado();
        };
    };
    AccionBarra(kBarra3D, Tr(QStringLiteral("3D")), conmutar([](TChartFXCS& g) { g.Chart3D = !g.Chart3D; }), true);
    AccionBarra(kBarraLeyendaSeries, Tr(QStringLiteral("Leyenda de series")), conmutar([](TChartFXCS& g) {
                    // A legend shows only when both its flag and its box are on. If just one is
                    // on, the click turns both on; if both are on, it turns both off. The button
                    // therefore never needs a second click to bring up a hidden legend.
                    g.SerLegBox = !(g.SerLegBox && g.Leyendas[0].visible);
                    g.Leyendas[0].visible = g.SerLegBox;
                }), true);
    AccionBarra(kBarraLeyendaPuntos, Tr(QStringLiteral("Leyenda de valores")), conmutar([](TChartFXCS& g) {
                    g.LegendBox = !(g.LegendBox && g.Leyendas[1].visible);
                    g.Leyendas[1].visible = g.LegendBox;
                }), true);
    // Grid holds one bit per direction, 1 horizontal and 2 vertical, so each button flips its own:
    // with 3, this one leaves 2 and the vertical grid stays.
    AccionBarra(kBarraRejillaHor, Tr(QStringLiteral("Rejilla horizontal")), conmutar([](TChartFXCS& g) { g.Grid ^= 1; }), true);
    AccionBarra(kBarraRejillaVer, Tr(QStringLiteral("Rejilla vertical")), conmutar([](TChartFXCS& g) { g.Grid ^= 2; }), true);
    AccionBarra(kBarraPaleta, Tr(QStringLiteral("Paleta de colores")), [this] { SetPaletteBar(!GetPaletteBar()); }, true);
    AccionBarra(kBarraTramas, Tr(QStringLiteral("Paleta de patrones")), [this] { SetPatternBar(!GetPatternBar()); }, true);
    AccionBarra(kBarraFuentes, Tr(QStringLiteral("Fuentes")), [this] { SendCommand(kComandoFuente, 2); });
    AccionBarra(kBarraCopiar, Tr(QStringLiteral("Copiar")), [this] { Export(1, ""); });
    AccionBarra(kBarraEditor, Tr(QStringLiteral("Editor de datos")), [this] { EditarValores(); });
}

// Sets the bar from the model and not from the clicks. Qt flips a checkable button by itself when
// pressed, and this overwrites that with the real state, so the marks also hold after a change
// made by code or a loaded file.
void ChartWidget::MostrarEstadoBarra() {
    const CfxToolBar& b = control_.ToolBars[0];
    barra_->setVisible(b.Visible);
    for (const auto& [item, accion] : acciones_) {
        accion->setVisible(b.ItemVisible(item));
        if (!accion->isCheckable()) continue;
        const QSignalBlocker bloqueo(accion);
        switch (item) {
            case kBarra3D: accion->setChecked(control_.Chart3D); break;
            case kBarraLeyendaSeries: accion->setChecked(control_.SerLegBox && control_.Leyendas[0].visible); break;
            case kBarraLeyendaPuntos: accion->setChecked(control_.LegendBox && control_.Leyendas[1].visible); break;
            case kBarraRejillaHor: accion->setChecked(control_.Grid & 1); break;
            case kBarraRejillaVer: accion->setChecked(control_.Grid & 2); break;
            case kBarraPaleta: accion->setChecked(GetPaletteBar()); break;
            case kBarraTramas: accion->setChecked(GetPatternBar()); break;
            default: break;
        }
    }
}

void ChartWidget::Actualizar() {
    MostrarEstadoBarra();
    area_->update();
}

void ChartWidget::CambiarGaleria(int galeria) {
    control_.Gallery = galeria;
    Actualizar();
    emit Cambiado();
}

// isHidden tells whether the palette itself was hidden; isVisible would also be false while the
// window around it is not yet shown, and the button's mark would then be wrong.
bool ChartWidget::GetPaletteBar() const { return !paleta_->isHidden(); }
void ChartWidget::SetPaletteBar(bool visible) {
    paleta_->setVisible(visible);
    MostrarEstadoBarra();
}
bool ChartWidget::GetPatternBar() const { return !tramas_->isHidden(); }
void ChartWidget::SetPatternBar(bool visible) {
    tramas_->setVisible(visible);
    MostrarEstadoBarra();
}

// Each side is raised separately: an area of 200 x 400 gives 320 x 400.
QSize ChartWidget::TamanoGrafico() const { return area_->size().expandedTo(QSize(320, 240)); }

QImage ChartWidget::Imagen(int ancho, int alto) const {
    // A size of zero or less would make a null image that can't be painted on, so each side is at
    // least 1. A new QImage holds arbitrary pixels, hence the white fill before drawing.
    QImage imagen(std::max(ancho, 1), std::max(alto, 1), QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    LienzoQt lienzo(&p);
    // No zone list is passed, so the series zones stay those of the drawing on screen even when
    // the picture has another size.
    DibujarGrafico(control_, lienzo, {0, 0, ancho, alto});
    return imagen;
}

std::string ChartWidget::ImagenPng(int ancho, int alto) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Imagen(ancho, alto).save(&buffer, "PNG");
    return bytes.toStdString();
}

bool ChartWidget::Export(int formato, const std::string& destino) {
    const QSize tam = TamanoGrafico();
    if (formato == 1 && destino.empty()) {
        QApplication::clipboard()->setImage(Imagen(tam.width(), tam.height()));
        return true;
    }
    std::string error;
    if (formato == 1) {
        const QString fichero = QString::fromStdString(destino);
        // The ending picks the type regardless of case: "a.BMP" is written as BMP, and any other
        // ending, or none, as PNG.
        const QByteArray tipo = QFileInfo(fichero).suffix().compare(QStringLiteral("bmp"), Qt::CaseInsensitive) == 0 ? "BMP" : "PNG";
        if (Imagen(tam.width(), tam.height()).save(fichero, tipo.constData())) return true;
        error = "No se puede escribir el fichero " + destino;
    } else if (formato == 3) {
        if (GuardarFicheroGrafico(control_, destino, error)) return true;
    } else {
        // An unknown format is refused without a message; only failed writes reach the error box
        // below.
        return false;
    }
    MostrarError(error, "Gráfico");
    return false;
}

bool ChartWidget::Import(int formato, const std::string& fichero) {
    if (formato != 8) return false;
    std::string error;
    if (!AbrirFicheroGrafico(fichero, control_, error)) {
        MostrarError(error, "Gráfico");
        return false;
    }
    // Loading refreshes the view but does not emit Cambiado; a caller that needs to react to a new
    // file has to do so itself.
    Actualizar();
    return true;
}

void ChartWidget::SendCommand(int comando, int elemento) {
    // The element indexes Fuentes directly below, so the range check has to stay in front of it.
    if (comando != kComandoFuente || elemento < 0 || elemento > 8) return;
    FuenteGrafico& f = control_.Fuentes[static_cast<std::size_t>(elemento)];
    bool aceptado = false;
    // The dialog starts from the element's present font; where that has no size, elements 0 to 3
    // start at 10 points and the rest at 8.
    const QFont elegida = QFontDialog::getFont(&aceptado, FuenteQt(f, elemento <= 3 ? 10 : 8), this, Tr(QStringLiteral("Fuente")));
    if (!aceptado) return;
    f = FuenteDeQt(elegida);
    Actualizar();
    emit Cambiado();
}

bool ChartWidget::SoltarColor(const QPoint& punto, std::int32_t color) {
    // The point is in the drawing area's coordinates and is looked up in the zones of the last
    // repaint.
    const int s = SerieEn(area_->Zonas(), punto.x(), punto.y());
    if (s < 0) return false;
    control_.FijarColor(s, color);
    Actualizar();
    emit Cambiado();
    return true;
}

bool ChartWidget::SoltarTrama(const QPoint& punto, int trama) {
    const int s = SerieEn(area_->Zonas(), punto.x(), punto.y());
    if (s < 0 || trama < 0 || trama > kTramasLienzo) return false;
    // Patterns are stored in kNumColoresGrafico places, so series beyond that number wrap round
    // and share the pattern of an earlier one.
    control_.Tramas[static_cast<std::size_t>(s) % kNumColoresGrafico] = trama;
    Actualizar();
    emit Cambiado();
    return true;
}

void ChartWidget::EditarValores() {
    // The editor works on its own grid, so cancelling leaves the model as it was; only Guardar
    // writes back.
    EditorValoresGrafico editor(control_, this);
    if (editor.exec() != QDialog::Accepted) return;
    editor.Guardar(control_);
    Actualizar();
    emit Cambiado();
}

// The attribute packs the size in its low byte, along with style flags and a family code. An
// explicit family name wins over the code, "Sans Serif" stands in when neither gives one, and a
// low byte of 0 takes tamano.
QFont FuenteQt(const FuenteGrafico& f, int tamano) {
    const std::string familia = f.familia.empty() ? NombreFamiliaFuente(f.atributo & kMascaraFamilia) : f.familia;
    QFont q(familia.empty() ? QStringLiteral("Sans Serif") : QString::fromStdString(familia));
    q.setPointSize((f.atributo & 0xFF) ? (f.atributo & 0xFF) : tamano);
    q.setBold(f.atributo & kFuenteNegrita);
    q.setItalic(f.atributo & kFuenteCursiva);
    q.setUnderline(f.atributo & kFuenteSubrayada);
    return q;
}

FuenteGrafico FuenteDeQt(const QFont& q) {
    FuenteGrafico f;
    const std::string familia = q.family().toStdString();
    const std::int32_t codigo = CodigoFamiliaFuente(familia);
    // The size must fit the low byte without being 0, which would mean no size. A Qt font set in
    // pixels reports -1 points and so becomes 1.
    f.atributo = std::clamp(q.pointSize(), 1, 255) | codigo;
    if (q.bold()) f.atributo |= kFuenteNegrita;
    if (q.italic()) f.atributo |= kFuenteCursiva;
    if (q.underline()) f.atributo |= kFuenteSubrayada;
    // The name is kept only for families without a code, and FuenteQt reads it back first.
    if (codigo == 0) f.familia = familia;
    return f;
}

QString NombreGaleria(int galeria) {
    for (const Galeria& g : kGalerias)
        if (g.codigo == galeria) return QString::fromUtf8(g.nombre);
    return {};
}
