/*
 * Shows a set of points as an X / Y chart in a window and sends it to the clipboard, the results
 * document, Office, a printer or a print preview. The window owns the chart object, which holds
 * the titles, points, scales and shifts. The buttons change that object and then ask the paint box
 * to repaint. The screen, the image and the preview all use the same Dibujar with a different
 * canvas, box and scale factor. The image outputs share one picture, made by Imagen at the current
 * size of the paint box. The two slider dialogs at the end edit the scales and the shifts, and
 * their values reach the chart only when accepted.
 */
#include "charts/ui/FRGrafXY.h"

#include <QBuffer>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "model/Misc.h"
#include "model/TypeCodes.h"
#include "output/DocumentoResultados.h"
#include "output/office/SesionesOffice.h"
#include "output/ui/ImpresoraQt.h"
#include "output/ui/LienzoQt.h"
#include "shell/Traduccion.h"
#include "shell/ui/Botones.h"
#include "shell/ui/Traductor.h"
#include "shell/ShellServices.h"

namespace {

// Width and height given to the window when it is built.
constexpr int kAncho = 521;
constexpr int kAlto = 344;
// Limits of the scale slider in positions, not in factors. The label shows the position divided by
// 25, so the range 1 to 100 reads as 0.04 to 4.
constexpr int kEscalaMinima = 1;
constexpr int kEscalaMaxima = 100;
constexpr int kMarcasEscala = 10;

QString TituloXY() { return Tr(QStringLiteral("Gráfico X / Y")); }

}  // namespace

PaintBoxXY::PaintBoxXY(const GraficoXY& grafico, QWidget* parent) : QWidget(parent), grafico_(grafico) {
    setObjectName(QStringLiteral("PaintBox"));
}

void PaintBoxXY::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    LienzoQt lienzo(&pintor);
    // The whole chart is drawn again into the widget's present size, whatever part needed
    // painting, so a resized window gets a chart that fits it.
    grafico_.Dibujar(lienzo, {0, 0, width(), height()}, 1.0, EstiloGraficoXYEstudio());
}

TFormGrafXY::TFormGrafXY(const std::string& titulo, const std::string& tituloX, const std::string& tituloY,
                         PuntosGraficoXY puntos, QWidget* parent)
    : QWidget(parent), grafico_(titulo, tituloX, tituloY, std::move(puntos)) {
    setObjectName(QStringLiteral("TFormGrafXY"));
    groupImagen_ = new QGroupBox(QString::fromStdString(titulo), this);
    groupImagen_->setObjectName(QStringLiteral("GroupImagen"));
    groupImagen_->setProperty("sinTraducir", true);
    paintBox_ = new PaintBoxXY(grafico_, groupImagen_);
    auto* imagen = new QVBoxLayout(groupImagen_);
    imagen->addWidget(paintBox_);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelBotones"));
    // Must exist before the first call to Boton, which adds each new button to this row.
    fila_ = new QHBoxLayout(panel);
    fila_->setContentsMargins(2, 2, 2, 2);
    bool antigua = false;
    const bool office = HayOfficeInstalado(antigua);
    // The numbers are those PasarAOffice accepts and casts to AplicacionOffice: 0 Word, 1 Excel, 2
    // PowerPoint. The buttons appear in the order of the rows, not of the numbers.
    const struct {
        const char* nombre;
        const char* hint;
        const char* caption;
        int destino;
    } kOffice[] = {{"btnExcel", "Pasar a Excel", "Excel", 1},
                   {"btnWord", "Pasar a Word", "Word", 0},
                   {"btnPPT", "Pasar a PowerPoint", "PowerPoint", 2}};
    for (const auto& o : kOffice) {
        QPushButton* b = Boton(o.nombre, o.hint, o.caption);
        // The buttons are created in any case and only hidden without Office, so they can still be
        // found by name.
        b->setVisible(office);
        // Copied so that the lambda holds the number itself, because kOffice is local to the
        // constructor and gone when the button is clicked.
        const int destino = o.destino;
        connect(b, &QPushButton::clicked, this, [this, destino] { PasarAOffice(destino); });
    }
    connect(Boton("btnInforme", "Pasar a la página de resultados", "Resultados"), &QPushButton::clicked, this,
            &TFormGrafXY::btnInformeClick);
    btnTextos_ = Boton("btnTextos", "Mostrar textos", "Textos");
    btnCotas_ = Boton("btnCotas", "Mostrar Cotas", "Cotas");
    btnGrafGrid_ = Boton("btnGrafGrid", "Ver rejilla", "Rejilla");
    btnDesplazar_ = Boton("btnDesplazar", "Desplazar", "Desplazar");
    btnEscalas_ = Boton("btnEscalas", "Escala", "Escala");
    connect(Boton("btnAyuda", "Ayuda", "Ayuda"), &QPushButton::clicked, this, [] { MostrarAyuda(ContextoAyuda()); });
    // Added after the last button, it takes the spare width and keeps the buttons together on the
    // left.
    fila_->addStretch();
    connect(btnTextos_, &QPushButton::clicked, this, &TFormGrafXY::btnTextosClick);
    connect(btnCotas_, &QPushButton::clicked, this, &TFormGrafXY::btnCotasClick);
    connect(btnGrafGrid_, &QPushButton::clicked, this, &TFormGrafXY::btnGrafGridClick);
    connect(btnDesplazar_, &QPushButton::clicked, this, &TFormGrafXY::btnDesplazarClick);
    connect(btnEscalas_, &QPushButton::clicked, this, &TFormGrafXY::btnEscalasClick);
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    // The stretch factor of 1 gives extra height to the chart; the button panel keeps the height
    // it needs.
    capas->addWidget(groupImagen_, 1);
    capas->addWidget(panel);
    // The limits are worked out from the points here, before the window can be painted or a dialog
    // can ask for positions.
    grafico_.CalcularLimites();
    resize(kAncho, kAlto);
}

// Makes a button with translated caption and hint and appends it to the row, so the order of the
// calls is the order on screen. The object name stays untranslated. The caller connects the
// returned button, which belongs to its parent widget.
QPushButton* TFormGrafXY::Boton(const char* nombre, const char* hint, const char* caption) {
    auto* b = new QPushButton(Tr(QString::fromUtf8(caption)), this);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setToolTip(Tr(QString::fromUtf8(hint)));
    fila_->addWidget(b);
    return b;
}

QString TFormGrafXY::TituloVentana() const {
    return TituloXY() + QLatin1Char(' ') + QString::fromStdString(grafico_.Titulo());
}

void TFormGrafXY::btnTextosClick() {
    // Moves through the label modes one step per click. The object holds the mode, and update()
    // only schedules the repaint, so the drawing happens once control is back in the event loop.
    grafico_.SiguienteModoEtiquetas();
    paintBox_->update();
}

void TFormGrafXY::btnCotasClick() {
    grafico_.AlternarCotas();
    paintBox_->update();
}

void TFormGrafXY::btnGrafGridClick() {
    grafico_.AlternarRejilla();
    paintBox_->update();
}

void TFormGrafXY::btnEscalasClick() {
    // The dialog opens at the chart's present slider positions. Nothing is written until it is
    // accepted, so cancelling needs no undoing.
    TFormSetEsc dialogo(grafico_.PosicionEscalaX(), grafico_.PosicionEscalaY(), this);
    if (dialogo.exec() != QDialog::Accepted) return;
    grafico_.FijarEscalas(dialogo.TrackBarX()->value(), dialogo.TrackBarY()->value());
    paintBox_->update();
}

void TFormGrafXY::btnDesplazarClick() {
    // The bars carry their limits as well as the position, since the range of a shift comes from
    // the chart and is not a constant here.
    TFormSetDesp dialogo(grafico_.BarraX(), grafico_.BarraY(), this);
    if (dialogo.exec() != QDialog::Accepted) return;
    grafico_.FijarDesplazamientos(dialogo.TrackBarX()->value(), dialogo.TrackBarY()->value());
    paintBox_->update();
}

QPixmap TFormGrafXY::Imagen() const {
    // At least 1 by 1 pixel: a paint box with no width or height would otherwise give a null
    // pixmap, which QPainter cannot draw on.
    QPixmap imagen(paintBox_->size().expandedTo(QSize(1, 1)));
    // A new pixmap has undefined contents, so it is filled before drawing.
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    LienzoQt lienzo(&pintor);
    // Same box, factor and style as paintEvent, so the picture matches the screen, including
    // scales, shifts and labels in force.
    grafico_.Dibujar(lienzo, {0, 0, paintBox_->width(), paintBox_->height()}, 1.0, EstiloGraficoXYEstudio());
    return imagen;
}

std::string TFormGrafXY::ImagenPng() const {
    const QPixmap imagen = Imagen();
    // The PNG is encoded straight into this byte array through the buffer, with no temporary file.
    // The string returned holds binary data and may contain zero bytes.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, "PNG");
    return bytes.toStdString();
}

void TFormGrafXY::CopiarPortapapeles() {
    if (QClipboard* c = QGuiApplication::clipboard()) c->setPixmap(Imagen());
}

void TFormGrafXY::btnInformeClick() {
    Resultados().AgregarImagenTitulada(Traducir("Gráfico X / Y") + " " + grafico_.Titulo(), ImagenPng());
}

void TFormGrafXY::PasarAOffice(int destino) {
    // Checked before the cast, because the cast itself would accept a number that names no
    // application.
    if (destino < 0 || destino > 2) return;
    EnviarPngAOffice(static_cast<AplicacionOffice>(destino), {ImagenPng()}, {grafico_.Titulo()},
                     "Grafico XY " + grafico_.Titulo());
}

void TFormGrafXY::Imprimir(bool&) {
    const std::string titulo = Traducir("Gráfico X / Y") + " " + grafico_.Titulo();
    // Two points where printing ends with nothing sent: the user does not choose a printer, or
    // none can be created for the choice.
    if (!ElegirImpresora(this, QString::fromStdString(titulo))) return;
    std::unique_ptr<QPrinter> impresora = CrearImpresora();
    if (!impresora) return;
    // The device takes over the printer; the local pointer is empty after this line.
    DispositivoQt dispositivo(std::move(impresora));
    // The size of the paint box goes along so that the printed chart can follow the proportions
    // seen on screen.
    ImprimirGraficoXY(grafico_, dispositivo, paintBox_->width(), paintBox_->height(), EstiloGraficoXYEstudio(), titulo);
}

void TFormGrafXY::VistaPrevia() {
    std::unique_ptr<QPrinter> impresora = CrearImpresora();
    // A preview can do without a configured printer, so a default high resolution one takes its
    // place. It is declared before the dialog and therefore outlives it, as the dialog keeps using
    // the pointer.
    if (!impresora) impresora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintPreviewDialog dialogo(impresora.get(), this);
    // Runs each time the preview needs its page, for instance after the page setup changes, so the
    // box is computed anew from the size of p.
    connect(&dialogo, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
        QPainter pintor(p);
        LienzoQt lienzo(&pintor);
        RectanguloLienzo r;
        double m = 1.0;
        // Fills r with the box on the page and m with the factor for drawing. When no box can be
        // had the page is left blank.
        if (!CajaImpresionXY(p->width(), p->height(), paintBox_->width(), paintBox_->height(), r, m)) return;
        grafico_.Dibujar(lienzo, r, m, EstiloGraficoXYEstudio());
    });
    dialogo.exec();
}

ComandosVentana TFormGrafXY::ComandosResultado() const {
    // The same six commands that EjecutarComando handles; one added here needs its case there.
    return Comandos({ComandoVentana::Imprimir, ComandoVentana::Copiar, ComandoVentana::GraficoResultados,
                     ComandoVentana::GraficoWord, ComandoVentana::GraficoExcel, ComandoVentana::GraficoPowerPoint});
}

void TFormGrafXY::EjecutarComando(ComandoVentana comando, const std::string&) {
    // Exists only because Imprimir takes a reference; its value is not used afterwards.
    bool preguntar = false;
    switch (comando) {
        case ComandoVentana::Imprimir: Imprimir(preguntar); break;
        case ComandoVentana::Copiar: CopiarPortapapeles(); break;
        case ComandoVentana::GraficoResultados: btnInformeClick(); break;
        case ComandoVentana::GraficoWord: PasarAOffice(0); break;
        case ComandoVentana::GraficoExcel: PasarAOffice(1); break;
        case ComandoVentana::GraficoPowerPoint: PasarAOffice(2); break;
        // Commands this window does not offer are ignored without a message.
        default: break;
    }
}

// Lays out two rows of text, slider and value label, X in row 0 and Y in row 1. Ranges, positions
// and the first label texts are left to the derived constructors, because TextoPosicion is virtual
// and its overrides cannot be reached from here.
DialogoBarrasXY::DialogoBarrasXY(const char* nombre, const char* textoX, const char* textoY, const char* etiquetaX,
                                 const char* etiquetaY, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QString::fromLatin1(nombre));
    setWindowTitle(Tr(QStringLiteral("Establecer escala")));
    auto* rejilla = new QGridLayout;
    const char* const textos[] = {textoX, textoY};
    const char* const barras[] = {"TrackBarX", "TrackBarY"};
    const char* const etiquetas[] = {etiquetaX, etiquetaY};
    for (int i = 0; i < 2; ++i) {
        rejilla->addWidget(new QLabel(Tr(QString::fromUtf8(textos[i])), this), i, 0);
        barras_[i] = new QSlider(Qt::Horizontal, this);
        barras_[i]->setObjectName(QString::fromLatin1(barras[i]));
        barras_[i]->setTickPosition(QSlider::TicksBelow);
        barras_[i]->setMinimumWidth(220);
        rejilla->addWidget(barras_[i], i, 1);
        etiquetas_[i] = new QLabel(this);
        etiquetas_[i]->setObjectName(QString::fromLatin1(etiquetas[i]));
        etiquetas_[i]->setProperty("sinTraducir", true);
        etiquetas_[i]->setMinimumWidth(48);
        rejilla->addWidget(etiquetas_[i], i, 2);
        // Either slider refreshes both labels, which is harmless as each text depends only on its
        // own slider's position.
        connect(barras_[i], &QSlider::valueChanged, this, &DialogoBarrasXY::ActualizarEtiquetas);
    }
    auto* botones = new QDialogButtonBox(this);
    AnadirAceptarCancelar(botones, this);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* capas = new QVBoxLayout(this);
    capas->addLayout(rejilla);
    capas->addWidget(botones);
}

void DialogoBarrasXY::ActualizarEtiquetas() {
    for (int i = 0; i < 2; ++i) etiquetas_[i]->setText(TextoPosicion(barras_[i]->value()));
}

TFormSetEsc::TFormSetEsc(int posicionX, int posicionY, QWidget* parent)
    : DialogoBarrasXY("TFormSetEsc", "Escala en X", "Escala en Y", "LabelEscX", "LabelEscY", parent) {
    const int posiciones[] = {posicionX, posicionY};
    QSlider* barras[] = {TrackBarX(), TrackBarY()};
    for (int i = 0; i < 2; ++i) {
        // The range goes before the value, since a slider clamps to the range it has. With the
        // default of 0 to 99, a position of 100 would be cut to 99.
        barras[i]->setRange(kEscalaMinima, kEscalaMaxima);
        barras[i]->setTickInterval(kMarcasEscala);
        barras[i]->setValue(posiciones[i]);
    }
    ActualizarEtiquetas();
}

QString TFormSetEsc::TextoPosicion(int posicion) const {
    // Position 25 reads as 1, 30 as 1.2 and 100 as 4. QString::number writes a point whatever the
    // locale, so the point is then replaced by the program's decimal separator.
    QString texto = QString::number(posicion / 25.0);
    return texto.replace(QLatin1Char('.'), QString::fromStdString(TInfo::SeparadorDecimal()));
}

TFormSetDesp::TFormSetDesp(const BarraDesplazamientoXY& x, const BarraDesplazamientoXY& y, QWidget* parent)
    : DialogoBarrasXY("TFormSetDesp", "Desplazamiento en X", "Desplazamiento en Y", "LabelDespX", "LabelDespY",
                      parent) {
    const BarraDesplazamientoXY* datos[] = {&x, &y};
    QSlider* barras[] = {TrackBarX(), TrackBarY()};
    for (int i = 0; i < 2; ++i) {
        // Range first here too, so that a position outside 0 to 99, such as a negative one, is not
        // clamped by the slider's default limits.
        barras[i]->setRange(datos[i]->minimo, datos[i]->maximo);
        barras[i]->setTickInterval(datos[i]->marcas);
        barras[i]->setValue(datos[i]->posicion);
    }
    // Needed even though the sliders are connected: valueChanged is not emitted when the value
    // stays the same. A range that includes 0 with position 0 would leave the labels empty without
    // this call.
    ActualizarEtiquetas();
}

// Shifts are shown as the plain slider position, with no conversion like the one for scales.
QString TFormSetDesp::TextoPosicion(int posicion) const { return QString::number(posicion); }
