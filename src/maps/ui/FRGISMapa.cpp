/*
 * Builds the vector-map window, draws its page picture and answers mouse, keyboard and zoom. The
 * constructor loads the layer, pairs each object's key with its label and measures the paper; the
 * first resize then makes the picture. Disponer sizes the image and calls Redibujar, which paints
 * through DibujarPagina, the same routine that printing uses. Each painting leaves the map's area
 * in members that MoverRaton and DobleClic read to turn a pixel into a map position, so they must
 * describe the picture on screen. AbrirMapaVectorial owns a new window until the main window takes
 * it.
 */
#include "maps/ui/FRGISMapa.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <filesystem>

#include "maps/CargaCapa.h"
#include "maps/CargaMapaVectorial.h"
#include "maps/CodigosObjetos.h"
#include "maps/MapaTematico.h"
#include "maps/ui/DecoracionPagina.h"
#include "maps/ui/DibujoMapaVectorial.h"
#include "maps/ui/PanelBotonesMapa.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "output/ui/ImpresoraQt.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Botones.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

// The page picture in its scroll box, with its two black shadow strips; the
// mouse reaches the window.
class PaginaMapaVectorial : public QWidget {
public:
    explicit PaginaMapaVectorial(TformGISMapa* ventana) : QWidget(ventana), ventana_(ventana) {
        setObjectName(QStringLiteral("paintboxPagina"));
        // Without tracking, Qt sends moves only while a button is held down.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QImage& imagen = ventana_->ImagenPagina();
        // The strips lie outside the picture, in the 5 extra pixels Disponer gives the widget. An
        // 800 x 1000 image has its lower strip at x 5 to 804 and y 1000 to 1004, in a widget of
        // 805 x 1005.
        p.fillRect(QRect(5, imagen.height(), imagen.width(), 5), Qt::black);
        p.fillRect(QRect(imagen.width(), 5, 5, imagen.height()), Qt::black);
        p.drawImage(0, 0, imagen);
    }
    // The picture is drawn at 0,0, so widget coordinates are also image coordinates.
    void mouseMoveEvent(QMouseEvent* e) override { ventana_->MoverRaton(e->position().toPoint()); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { ventana_->DobleClic(e->position().toPoint()); }

private:
    TformGISMapa* ventana_;
};

namespace {

constexpr int kAyuda = 60;
constexpr int kZoomMaximo = 8;

QFont FuentePagina(int pixeles) {
    QFont f(QString::fromStdString(EstudioActual().Opciones.FontNom));
    // Qt refuses a pixel size of 0 or less, which a very small map scale could round to.
    f.setPixelSize(std::max(1, pixeles));
    return f;
}

}  // namespace

TformGISMapa::TformGISMapa(QWidget* owner, const std::string& variable, const std::string& fichero,
                           std::optional<MapaTablaPedido> tabla)
    : QWidget(owner), fichero_(fichero), variable_(variable) {
    // Kept for the window's life: btnSelClick looks the name up again and compares, to notice that
    // the study's variables have changed.
    indiceVariable_ = IndiceVariable(variable);
    const CargaCapa carga = CargarCapa(fichero);
    // A layer that failed to load is not converted. The window is still built, and the caller has
    // to ask Cargado().
    cargado_ = carga.Correcta() && CargarMapaVectorial(carga.capa, mapa_);
    const int objetos = static_cast<int>(carga.capa.objetos.size());
    const std::vector<int> codigos = CodigosDeObjetos(indiceVariable_, objetos);
    const TVariable* v = indiceVariable_ >= 0 ? EstudioActual().Variable(indiceVariable_) : nullptr;
    // Objects are numbered from 1 and codigos is read by that number, while claves_ and etiquetas_
    // start at 0: object 1 is entry 0 in both. The two lists grow together, so one index serves
    // both.
    for (int n = 1; n <= objetos; ++n) {
        claves_.push_back(ClaveMapa(numfmt::IntToStr(n)));
        const int c = codigos[static_cast<std::size_t>(n)];
        // No variable or a negative code gives an empty label, never a missing entry.
        etiquetas_.push_back(v && c >= 0 ? v->EtiquetaCodigo(c) : std::string());
    }
    if (tabla) {
        tabla_ = std::move(tabla->tabla);
        modoClases_ = tabla->clases.tipo;
        limitesUsuario_ = tabla->clases.limitesUsuario;
        const int columnas = std::max(0, tabla_->Columnas() - kFijasTablaMapa);
        // One set of parameters per data column: parametros_[c] belongs to table column
        // kFijasTablaMapa + c. All start equal and then change separately in btnSelColTabClick.
        parametros_.assign(static_cast<std::size_t>(columnas),
                           {tabla->clases.minimo, tabla->clases.maximo, tabla->clases.intervalos, 0x00FF00, true});
    }
    // With no printer to measure, or an empty page rectangle, the sizes set in the class
    // declaration stay. They are also a divisor in DibujarPagina, so they must not become 0.
    if (const auto medidas = CrearImpresoraMedidas()) {
        const QRect pagina = medidas->pageLayout().paintRectPixels(medidas->resolution());
        if (pagina.width() > 0 && pagina.height() > 0) {
            anchoPapel_ = pagina.width();
            altoPapel_ = pagina.height();
        }
    }
    fuente_ = EstudioActual().Opciones.FontNom;
    Montar();
    // Has to follow Montar, because Colorear reaches the page indicator, the buttons and the page
    // widget. No image exists yet, so its Redibujar returns without painting.
    if (tabla_ && cargado_) sinSelecciones_ = !Colorear(0);
    // Colorear does this itself when a column gives classes; these calls cover a window without a
    // table and the other ways out.
    EscribirIndicador();
    ActualizarBotones();
}

QString TformGISMapa::TituloVentana() const {
    return Tr(QStringLiteral("G.I.S.")) + QLatin1Char(' ') + Tr(QStringLiteral("mapa")) + QLatin1Char(' ') +
           QString::fromStdString(std::filesystem::path(fichero_).filename().string());
}

// findChild gives null for an unknown name and the callers use the result directly, so a name
// passed here must be one that Montar created.
QPushButton* TformGISMapa::Boton(const char* nombre) const { return findChild<QPushButton*>(QString::fromLatin1(nombre)); }

void TformGISMapa::Montar() {
    setObjectName(QStringLiteral("TformGISMapa"));
    // Lets the window take the keyboard focus by click or tab, which keyPressEvent depends on.
    setFocusPolicy(Qt::StrongFocus);
    pantalla_ = new QScrollArea(this);
    pantalla_->setObjectName(QStringLiteral("Pantalla"));
    pantalla_->setAlignment(Qt::AlignCenter);
    pagina_ = new PaginaMapaVectorial(this);
    pantalla_->setWidget(pagina_);
    // The page keeps the size Disponer gives it and the area scrolls; a resizable widget would be
    // stretched to the viewport instead.
    pantalla_->setWidgetResizable(false);
    panelBotones_ = new PanelBotonesMapa(this);
    connect(panelBotones_->Boton("btnPriPag", "|<", "Primera página"), &QPushButton::clicked, this, &TformGISMapa::btnPriPagClick);
    connect(panelBotones_->Boton("btnPagAnt", "<", "Página anterior"), &QPushButton::clicked, this, &TformGISMapa::btnPagAntClick);
    panelNumPag_ = panelBotones_->Indicador();
    connect(panelBotones_->Boton("btnPagSig", ">", "Página siguiente"), &QPushButton::clicked, this, &TformGISMapa::btnPagSigClick);
    connect(panelBotones_->Boton("btnUltPag", ">|", "Última página"), &QPushButton::clicked, this, &TformGISMapa::btnUltPagClick);
    connect(panelBotones_->Boton("btnRedTam", "-", "Reducir tamaño"), &QPushButton::clicked, this, &TformGISMapa::btnRedTamClick);
    connect(panelBotones_->Boton("btnAmpTam", "+", "Ampliar tamaño"), &QPushButton::clicked, this, &TformGISMapa::btnAmpTamClick);
    connect(panelBotones_->Boton("btnSel", "S", "Seleccionar"), &QPushButton::clicked, this, &TformGISMapa::btnSelClick);
    connect(panelBotones_->Boton("btnBorSel", "X", "borrar selecciones"), &QPushButton::clicked, this, &TformGISMapa::btnBorSelClick);
    connect(panelBotones_->Boton("btnOpera", "Op", "Gestión de selecciones"), &QPushButton::clicked, this, &TformGISMapa::btnOperaClick);
    connect(panelBotones_->Boton("btnMultPag", "M", "múltiples/una página/s"), &QPushButton::clicked, this, &TformGISMapa::btnMultPagClick);
    connect(panelBotones_->Boton("btnImp1Graf", "1", "1 gráfico/página"), &QPushButton::clicked, this, [this] { MapasPorPagina(1); });
    connect(panelBotones_->Boton("btnImp2Graf", "2", "2 gráficos/página"), &QPushButton::clicked, this, [this] { MapasPorPagina(2); });
    connect(panelBotones_->Boton("btnImp4Graf", "4", "4 gráficos/página"), &QPushButton::clicked, this, [this] { MapasPorPagina(4); });
    connect(panelBotones_->Boton("btnEtiq", "A", "mostrar etiquetas"), &QPushButton::clicked, this, &TformGISMapa::btnEtiqClick);
    connect(panelBotones_->Boton("btnMosSel", "L", "mostrar texto selecciones"), &QPushButton::clicked, this, &TformGISMapa::btnMosSelClick);
    connect(panelBotones_->Boton("btnSelColTab", "T", "Seleccionar columna de tabla"), &QPushButton::clicked, this,
            &TformGISMapa::btnSelColTabClick);
    connect(panelBotones_->Boton("btnMosVal", "9", "mostrar valores"), &QPushButton::clicked, this, &TformGISMapa::btnMosValClick);
    connect(panelBotones_->Boton("btnPref", "...", "Opciones"), &QPushButton::clicked, this, &TformGISMapa::btnPrefClick);
    connect(panelBotones_->Boton("btnImprimir", "P", "Imprimir"), &QPushButton::clicked, this, &TformGISMapa::btnImprimirClick);
    connect(panelBotones_->Boton("btnCopiar", "C", "Copiar al portapapeles"), &QPushButton::clicked, this, &TformGISMapa::btnCopiarClick);
    panelBotones_->Terminar();
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(pantalla_, 1);
    columna->addWidget(panelBotones_);
    setMinimumSize(700, 400);
}

void TformGISMapa::ActualizarBotones() {
    Boton("btnImp1Graf")->setEnabled(multiPagina_);
    // Two maps a page need at least 2 selections, four need at least 4.
    Boton("btnImp2Graf")->setEnabled(multiPagina_ && SeleccionesEnUso().size() > 1);
    Boton("btnImp4Graf")->setEnabled(multiPagina_ && SeleccionesEnUso().size() > 3);
    Boton("btnMosVal")->setEnabled(tabla_.has_value());
    // The button's own state takes part, so once DeshabilitarColumnaTabla has turned it off no
    // later update turns it on again.
    Boton("btnSelColTab")->setEnabled(tabla_.has_value() && Boton("btnSelColTab")->isEnabled());
}

void TformGISMapa::DeshabilitarColumnaTabla() { Boton("btnSelColTab")->setEnabled(false); }

void TformGISMapa::EscribirIndicador() {
    panelNumPag_->setText(QString::number(paginaActual_) + QLatin1Char('/') + QString::number(numPaginas_));
}

// ---- the page picture

void TformGISMapa::Disponer() {
    // The scroll position is kept as a fraction, since a new picture size changes the bars'
    // ranges: 50 of 200 is 0.25, which becomes 150 when the maximum grows to 600. A bar with no
    // range counts as 0, which avoids dividing by zero.
    const QPoint antes(pantalla_->horizontalScrollBar()->value(), pantalla_->verticalScrollBar()->value());
    const double fx = pantalla_->horizontalScrollBar()->maximum() > 0 ? static_cast<double>(antes.x()) / pantalla_->horizontalScrollBar()->maximum() : 0.0;
    const double fy = pantalla_->verticalScrollBar()->maximum() > 0 ? static_cast<double>(antes.y()) / pantalla_->verticalScrollBar()->maximum() : 0.0;
    // Measured from the window and not from the viewport, so scroll bars that come or go do not
    // alter the page size.
    const int areaAncho = std::max(1, width() - 15);
    const int areaAlto = std::max(1, height() - panelBotones_->sizeHint().height() - 15);
    const TamanoPagina t = TamanoImagenPagina(zoom_, areaAncho, areaAlto, anchoPapel_, altoPapel_);
    // At least 1 x 1, because a QImage with an empty side is null and Redibujar would skip it.
    imagen_ = QImage(std::max(1, t.ancho), std::max(1, t.alto), QImage::Format_RGB32);
    pagina_->resize(imagen_.width() + 5, imagen_.height() + 5);
    zoomAnterior_ = zoom_;
    Redibujar();
    pantalla_->horizontalScrollBar()->setValue(static_cast<int>(fx * pantalla_->horizontalScrollBar()->maximum()));
    pantalla_->verticalScrollBar()->setValue(static_cast<int>(fy * pantalla_->verticalScrollBar()->maximum()));
}

void TformGISMapa::Redibujar() {
    // True until the first Disponer, for instance while the constructor colours the map.
    if (imagen_.isNull()) return;
    {
        // The inner block ends the painter before the widget is asked to show the image.
        QPainter p(&imagen_);
        DibujarPagina(p, imagen_.width(), imagen_.height(), false, paginaActual_, mostrado_);
    }
    pagina_->update();
}

void TformGISMapa::DibujarMapaEn(QPainter& p, int izquierda, int arriba, int derecha, int abajo, bool imprimir) {
    // Fits the map to this rectangle first; the drawing calls below take their geometry from
    // mapa_, so in a page of several maps this runs again for each cell.
    mapa_.VentanaDeRectangulo(izquierda, arriba, derecha, abajo);
    DibujarMapaVectorial(p, mapa_);
    const QString fuente = QString::fromStdString(EstudioActual().Opciones.FontNom);
    if (mostrarEtiquetas_ || mostrarValores_)
        for (std::size_t k = 0; k < claves_.size(); ++k)
            DibujarEtiquetas(p, mapa_, claves_[k], TextoEtiqueta(k), imprimir, fuente);
    if (mostrarLeyenda_) DibujarLeyendaMapa(p, mapa_, imprimir, imprimir, tituloLeyenda_, fuente);
}

void TformGISMapa::DibujarPagina(QPainter& p, int ancho, int alto, bool imprimir, int pagina, int primera) {
    p.fillRect(QRect(0, 0, ancho, alto), Qt::white);
    const TPropietats& o = EstudioActual().Opciones;
    const double dpiPapel = imprimir ? p.device()->logicalDpiX() : 300.0;
    // On screen the paper is taken at 300 dots per inch and reduced by the picture's share of its
    // width. With a paper 2100 wide and a picture 1050 wide, 300 / 2.54 * 0.5 gives about 59
    // pixels per cm. On a printer the device's own resolution is used unreduced.
    const double pixelesPorCm = dpiPapel / 2.54 * (imprimir ? 1.0 : static_cast<double>(ancho) / anchoPapel_);
    const QFont fuente = imprimir ? QFont(QString::fromStdString(o.FontNom), o.FontTam > 0 ? o.FontTam : 10)
                                  : FuentePagina(RedondeoParEntero(8 * mapa_.escala));
    MarcoHojaMapa marco{ancho, alto, 0, alto, 0, 0};
    DecorarHoja(p, marco, pagina, pixelesPorCm, imprimir ? 2.0 : mapa_.escala / 2.0, fuente);
    // Kept for the mouse, like areaMapa_ at the end. A printed page overwrites them with printer
    // sizes, which is why ImprimirPaginas finishes with Disponer.
    areaArriba_ = marco.T;
    areaAbajo_ = marco.B;
    const int izquierda = imprimir ? marco.L : 0;
    const int derecha = imprimir ? ancho - marco.R : ancho;
    if (!multiPagina_) {
        DibujarMapaEn(p, izquierda, marco.T, derecha, marco.B, imprimir);
    } else {
        const std::vector<CeldaPagina> celdas = CeldasPagina(mapasPorPagina_, derecha - izquierda, marco.T, marco.B);
        for (std::size_t c = 0; c < celdas.size(); ++c) {
            // primera is the place in paginas_ of the page's first map. With two maps a page, page
            // 3 starts at 4 and shows entries 4 and 5; if the list has only 5 entries, the second
            // cell stays blank.
            const std::size_t i = static_cast<std::size_t>(primera) + c;
            if (i >= paginas_.size()) break;
            // paginas_ holds selection numbers, which start at 1, and not positions in a list.
            SeleccionMapa& sel = mapa_.selecciones[static_cast<std::size_t>(paginas_[i])];
            // Each selection is visible only while its own cell is painted. This relies on the
            // others being hidden beforehand; one left visible would appear in every cell.
            sel.visible = true;
            DibujarMapaEn(p, izquierda + celdas[c].izquierda, celdas[c].arriba, izquierda + celdas[c].derecha, celdas[c].abajo,
                          imprimir);
            sel.visible = false;
        }
        // The loop leaves the page's selections hidden. On screen the shown one is put back at
        // once; a print run does it after its last page, so that nothing is left visible between
        // pages.
        if (!imprimir) MostrarSeleccionesDePagina();
    }
    areaMapa_ = AreaMostrada(mapa_.anchoMapa, mapa_.altoMapa, ancho, areaAbajo_ - areaArriba_);
}

std::string TformGISMapa::TextoEtiqueta(std::size_t indice) const {
    std::string texto = mostrarEtiquetas_ ? etiquetas_[indice] : std::string();
    // The value goes on a line of its own after "\r"; columnaTabla_ counts data columns, so the
    // fixed ones are added to reach the table's column.
    if (mostrarValores_ && tabla_)
        texto += "\r" + ValorDeClave(*tabla_, kFijasTablaMapa + columnaTabla_, claves_[indice], etiquetas_[indice]);
    RecortarBlancos(texto);
    return texto;
}

// ---- mouse and keys

void TformGISMapa::MoverRaton(QPoint punto) {
    // Uses the areas and base line left by the last painting, and the results stay in mouseX_ and
    // mouseY_ for DobleClic.
    PuntoDeRaton(areaMapa_, imagen_.width(), mapa_.lineaBase, areaAbajo_ - areaArriba_, punto.x(), punto.y(), mouseX_, mouseY_);
}

void TformGISMapa::DobleClic(QPoint punto) {
    // Only one map area is kept per page, so a pixel can be traced to an object only when the page
    // holds a single map.
    if (multiPagina_ && mapasPorPagina_ != 1) return;
    MoverRaton(punto);
    const std::string clave = mapa_.ObjetoEnPunto(mouseX_, mouseY_);
    // This key ends the click without a message; any other key gets an answer, even one missing
    // from claves_.
    if (clave == "$") return;
    const auto it = std::find(claves_.begin(), claves_.end(), clave);
    if (it == claves_.end()) {
        MostrarMensaje(Traducir("Código de superfície") + " " + clave, "G.I.S.");
        return;
    }
    const std::size_t k = static_cast<std::size_t>(it - claves_.begin());
    std::string texto = etiquetas_[k];
    // The value is given whenever there is a table, whether or not values are being shown on the
    // map.
    if (tabla_) texto += "\r" + ValorDeClave(*tabla_, kFijasTablaMapa + columnaTabla_, clave, etiquetas_[k]);
    MostrarMensaje(texto, "G.I.S.");
}

// Positions are in ninths of the bar's range: with a maximum of 900, step 3 scrolls to 300. A
// negative step leaves that axis alone, and steps above 9 stop at the end.
void TformGISMapa::DesplazarA(int horizontal, int vertical) {
    QScrollBar* h = pantalla_->horizontalScrollBar();
    QScrollBar* v = pantalla_->verticalScrollBar();
    if (horizontal >= 0) h->setValue(h->maximum() * std::clamp(horizontal, 0, 9) / 9);
    if (vertical >= 0) v->setValue(v->maximum() * std::clamp(vertical, 0, 9) / 9);
}

void TformGISMapa::keyPressEvent(QKeyEvent* evento) {
    const auto posicion = [](const QScrollBar* b) { return b->maximum() > 0 ? b->value() * 9 / b->maximum() : 0; };
    const int h = posicion(pantalla_->horizontalScrollBar());
    const int v = posicion(pantalla_->verticalScrollBar());
    const bool ctrl = evento->modifiers().testFlag(Qt::ControlModifier);
    switch (evento->key()) {
    case Qt::Key_Home: btnPriPagClick(); return;
    case Qt::Key_End: btnUltPagClick(); return;
    case Qt::Key_PageDown: btnPagSigClick(); return;
    case Qt::Key_PageUp: btnPagAntClick(); return;
    // The -1 keeps the other axis where it is. With Ctrl the arrow goes straight to the edge.
    case Qt::Key_Up: DesplazarA(-1, ctrl ? 0 : v - 1); return;
    case Qt::Key_Down: DesplazarA(-1, ctrl ? 9 : v + 1); return;
    case Qt::Key_Left: DesplazarA(ctrl ? 0 : h - 1, -1); return;
    case Qt::Key_Right: DesplazarA(ctrl ? 9 : h + 1, -1); return;
    // Keys not handled here go to QWidget, which leaves them for the parent.
    default: QWidget::keyPressEvent(evento);
    }
}

void TformGISMapa::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    // Also makes the first picture, since nothing is drawn before the window has a size.
    Disponer();
}

bool TformGISMapa::event(QEvent* evento) {
    if (evento->type() == QEvent::WindowActivate) FijarContextoAyuda(kAyuda);
    return QWidget::event(evento);
}

// ---- zoom, copy and the main window's commands

void TformGISMapa::btnAmpTamClick() {
    if (zoom_ >= kZoomMaximo) return;
    ++zoom_;
    Disponer();
}

void TformGISMapa::btnRedTamClick() {
    if (zoom_ <= 0) return;
    --zoom_;
    Disponer();
}

// Copies the picture as it is on screen, at the current zoom and page.
void TformGISMapa::btnCopiarClick() { QApplication::clipboard()->setImage(imagen_); }

ComandosVentana TformGISMapa::ComandosResultado() const {
    return Comandos({ComandoVentana::Imprimir, ComandoVentana::Copiar, ComandoVentana::Fuente});
}

void TformGISMapa::EjecutarComando(ComandoVentana comando, const std::string&) {
    switch (comando) {
    case ComandoVentana::Imprimir: btnImprimirClick(); return;
    case ComandoVentana::Copiar: btnCopiarClick(); return;
    case ComandoVentana::Fuente:
        // fuente_ only remembers the font of the last drawing; the painting itself reads the
        // study's options. Comparing the two avoids redrawing when the font name is the same.
        if (EstudioActual().Opciones.FontNom != fuente_) {
            fuente_ = EstudioActual().Opciones.FontNom;
            Redibujar();
        }
        return;
    default: return;
    }
}

void AbrirMapaVectorial(QWidget* owner, const std::string& variable, const std::string& fichero,
                        std::optional<MapaTablaPedido> tabla) {
    // Created without a parent and held by the pointer, so every early return below destroys it.
    auto ventana = std::make_unique<TformGISMapa>(nullptr, variable, fichero, std::move(tabla));
    // No message here, as Colorear has already given its own. The flag is set only on a loaded
    // map, so this test cannot hide a load failure.
    if (ventana->SinSelecciones()) return;
    if (!ventana->Cargado()) {
        MostrarError(kErrorCargaMapa, "G.I.S.");
        return;
    }
    TFormPrinc* principal = PrincipalDeMapa(owner);
    if (!principal) return;
    // From here the main window owns it; release comes only after every check has passed.
    TformGISMapa* mapa = ventana.release();
    principal->AgregarVentanaResultado(mapa, mapa->TituloVentana());
}
