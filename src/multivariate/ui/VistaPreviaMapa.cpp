/*
 * Draws a factorial sheet through one routine, ImprimirHojaFactorial, onto two kinds of device: a
 * real printer, or images for the preview dialog. The dialog renders all its pages once in the
 * constructor and afterwards only swaps the image shown. It keeps the sheet and the drawing as
 * members because its print button draws them again on the printer instead of sending the images.
 */
#include "multivariate/ui/VistaPreviaMapa.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "output/ui/ImpresoraQt.h"
#include "output/ui/LienzoQt.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Botones.h"
#include "shell/ui/Traductor.h"

namespace {

constexpr int kReduccion = 3;
constexpr double kPulgadasPorMetro = 39.37007874;

std::string T(const char* texto) { return Traducir(texto); }

// Pages drawn into images at a third of the page's pixels, the font sizes
// as the printer's resolution gives them. A new page keeps the painter's
// font and pens, as a printer's would.
class DispositivoImagenes : public DispositivoGrafico {
public:
    DispositivoImagenes(int ancho, int alto, int ppp) : ancho_(ancho), alto_(alto), ppp_(ppp) {}
    int PageWidth() const override { return ancho_; }
    int PageHeight() const override { return alto_; }
    int PixelesPorPulgadaY() const override { return ppp_; }
    bool Comenzar(const std::string&) override {
        Empezar();
        return true;
    }
    // The font and pen are read before end(), because begin() on the next image starts the painter
    // from its defaults. The old image must also be released first: Empezar grows paginas_, which
    // may move the images while a painter still points at one.
    bool NuevaPagina() override {
        const QFont fuente = pintor_.font();
        const QPen pluma = pintor_.pen();
        pintor_.end();
        Empezar();
        pintor_.setFont(fuente);
        pintor_.setPen(pluma);
        return true;
    }
    bool Terminar() override {
        pintor_.end();
        return true;
    }
    void Abortar() override { pintor_.end(); }
    // Counts the pages begun, so it is 0 before Comenzar and 1 while the first page is drawn.
    int NumeroPagina() const override { return static_cast<int>(paginas_.size()); }
    LienzoQt& Lienzo() override { return lienzo_; }
    // Moves the images out, so it serves once, after the drawing has ended.
    std::vector<QImage> Paginas() { return std::move(paginas_); }

private:
    void Empezar() {
        QImage pagina(ancho_ / kReduccion, alto_ / kReduccion, QImage::Format_RGB32);
        pagina.fill(Qt::white);
        // The image declares the full page resolution although it has a third of the pixels. At
        // 600 dots per inch a 12 point font is then 100 page pixels high, and the painter's scale
        // draws it about 33 pixels high, in proportion with the rest. 600 gives 23622 dots per
        // metre.
        const int puntosMetro = static_cast<int>(ppp_ * kPulgadasPorMetro);
        pagina.setDotsPerMeterX(puntosMetro);
        pagina.setDotsPerMeterY(puntosMetro);
        paginas_.push_back(std::move(pagina));
        pintor_.begin(&paginas_.back());
        pintor_.scale(1.0 / kReduccion, 1.0 / kReduccion);
    }

    // Declaration order matters: paginas_ comes before pintor_, so the painter is destroyed before
    // the images it draws on, and lienzo_ comes last because it takes the painter's address.
    int ancho_, alto_, ppp_;
    std::vector<QImage> paginas_;
    QPainter pintor_;
    LienzoQt lienzo_{&pintor_};
};

}  // namespace

bool ImprimirHojaEnImpresora(QWidget* owner, const HojaFactorial& hoja, const DibujoFactorial& dibujo) {
    // A cancelled choice returns without a message; the other failures below show their own.
    if (!ElegirImpresora(owner)) return false;
    std::unique_ptr<QPrinter> impresora = CrearImpresora();
    if (!impresora) {
        MostrarError(T("No hay impresoras instaladas"), T("Impresora"));
        return false;
    }
    DispositivoQt dispositivo(std::move(impresora));
    TformBarPro::Iniciar(T("Imprimiendo Gráfico..."), 1);
    const bool hecho = ImprimirHojaFactorial(dispositivo, hoja, FuenteFactorialEstudio(), dibujo);
    TformBarPro::Avanzar();
    // The progress bar is closed before any error message appears.
    TformBarPro::Terminar();
    if (!hecho) MostrarError(T("No se ha podido imprimir el mapa en") + " " + NombreImpresora().toStdString(), T("Impresora"));
    return hecho;
}

std::vector<QImage> PaginasHojaFactorial(const HojaFactorial& hoja, const DibujoFactorial& dibujo, int ancho, int alto, int ppp) {
    DispositivoImagenes d(ancho, alto, ppp);
    ImprimirHojaFactorial(d, hoja, FuenteFactorialEstudio(), dibujo);
    return d.Paginas();
}

TVistaPreviaMapa::TVistaPreviaMapa(QWidget* owner, HojaFactorial hoja, DibujoFactorial dibujo)
    : QDialog(owner), hoja_(std::move(hoja)), dibujo_(std::move(dibujo)), pagina_(new QLabel(this)),
      numero_(new QLabel(this)) {
    setObjectName(QStringLiteral("TVistaPreviaMapa"));
    setWindowTitle(QStringLiteral("Vista previa"));
    // Default metrics give the size and resolution that the pages are laid out for.
    const MetricasPagina medidas;
    paginas_ = PaginasHojaFactorial(hoja_, dibujo_, medidas.PageWidth(), medidas.PageHeight(), medidas.PixelesPorPulgadaY());
    auto* area = new QScrollArea(this);
    area->setWidget(pagina_);
    area->setAlignment(Qt::AlignCenter);
    numero_->setObjectName(QStringLiteral("panelNumPag"));
    numero_->setProperty("sinTraducir", true);
    auto* barra = new QHBoxLayout;
    QPushButton* anterior = BotonTabla(QStringLiteral("<"), "btnPagAnt", this);
    QPushButton* siguiente = BotonTabla(QStringLiteral(">"), "btnPagSig", this);
    imprimir_ = BotonTabla(QStringLiteral("Imprimir"), "btnImprimir", this);
    imprimir_->setEnabled(HayImpresoras());
    QPushButton* cerrar = BotonTabla(QStringLiteral("Cerrar"), "btnCerrar", this);
    // The casts give the braced list a single element type; QPushButton and QLabel pointers mixed
    // would not compile.
    for (QWidget* w : {static_cast<QWidget*>(anterior), static_cast<QWidget*>(numero_), static_cast<QWidget*>(siguiente),
                       static_cast<QWidget*>(imprimir_)})
        barra->addWidget(w);
    barra->addStretch();
    barra->addWidget(cerrar);
    connect(anterior, &QPushButton::clicked, this, &TVistaPreviaMapa::btnPagAntClick);
    connect(siguiente, &QPushButton::clicked, this, &TVistaPreviaMapa::btnPagSigClick);
    connect(imprimir_, &QPushButton::clicked, this, &TVistaPreviaMapa::btnImprimirClick);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
    auto* capas = new QVBoxLayout(this);
    capas->addLayout(barra);
    capas->addWidget(area, 1);
    resize(900, 680);
    TraducirFormulario(this);
    IrA(0);
}

// Out of range requests are ignored, which lets the arrow buttons ask without checking: with 3
// pages, the next button on the last one asks for 3 and nothing changes. Pages count from 0 here
// and from 1 in the label, so page 0 reads "1 / 3".
void TVistaPreviaMapa::IrA(int pagina) {
    if (paginas_.empty() || pagina < 0 || pagina >= NumPaginas()) return;
    actual_ = pagina;
    pagina_->setPixmap(QPixmap::fromImage(paginas_[static_cast<std::size_t>(pagina)]));
    // The scroll area does not resize its widget by default, so the label has to take the image's
    // size for the scroll bars to fit.
    pagina_->adjustSize();
    numero_->setText(QStringLiteral("%1 / %2").arg(pagina + 1).arg(NumPaginas()));
}

void TVistaPreviaMapa::btnImprimirClick() {
    // Asked again because the button's state dates from when the dialog was built.
    if (!HayImpresoras()) {
        MostrarError(T("No hay impresoras instaladas"), T("Impresora"));
        return;
    }
    ImprimirHojaEnImpresora(this, hoja_, dibujo_);
}
