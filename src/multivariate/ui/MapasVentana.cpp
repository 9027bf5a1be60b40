/*
 * Runs the map and chart pages of a result window and the button rows that act on them. Each added
 * page goes into paginas_ and its drawing function into dibujos_ at the same index, so one
 * function serves the screen, called with true, and paper, called with false. Switches such as
 * Cotas and Rejilla flip a field of the view the maps share and then redraw the pages. The pages'
 * mouse signals feed the zoom kept in that same view. Copies, results and Office take the page's
 * finished image, while print and preview draw afresh through DibujoPapel.
 */
#include "multivariate/ui/MapasVentana.h"

#include <QApplication>
#include <QBoxLayout>
#include <QBuffer>
#include <QClipboard>
#include <QPushButton>
#include <QVBoxLayout>
#include <QTabWidget>
#include <cmath>
#include <cstdio>

#include "charts/ui/FRGrafXY.h"
#include "model/ui/RejillaVirtual.h"
#include "multivariate/ui/FRAnacoFac.h"
#include "multivariate/ui/FRInputTexto.h"
#include "multivariate/ui/FRListaPuntos.h"
#include "multivariate/ui/PaginaMapa.h"
#include "multivariate/ui/VistaPreviaMapa.h"
#include "output/DocumentoResultados.h"
#include "output/TextoHtml.h"
#include "output/ui/ImpresoraQt.h"
#include "output/office/ColaOffice.h"
#include "platform/TempFolder.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Botones.h"
#include "stats/ui/ComandosRejillaResultado.h"
#include "tables/ui/PanelRejillaTabla.h"

namespace {

// Slider positions per unit of scale: a scale of 1.0 is position 25, and position 30 reads back as
// 1.2.
constexpr double kPasosEscala = 25.0;

std::string T(const char* texto) { return Traducir(texto); }

// One view button as data. FilaMapas matches nombre against the names asked for, and accion is the
// member function its click runs on the TMapasVentana.
struct BotonMapa {
    const char* nombre;
    const char* texto;
    const char* ayuda;
    void (TMapasVentana::*accion)();
};

// The order here does not set the order on screen, which follows the names given to FilaMapas. A
// name that is not in this table yields no button there.
constexpr BotonMapa kBotones[] = {
    {"btnTexto", "Textos", "Mostrar textos", &TMapasVentana::btnTextoClick},
    {"btnCotas", "Cotas", "Mostrar Cotas", &TMapasVentana::btnCotasClick},
    {"btnFuera", "Fuera", "Puntos Fuera", &TMapasVentana::btnFueraClick},
    {"btnVerFuera", "Ver fuera", "Mostrar/ocultar puntos fuera", &TMapasVentana::btnVerFueraClick},
    {"btnFuera2", "Múltiples", "Puntos Múltiples", &TMapasVentana::btnFuera2Click},
    {"btnGrafGrid", "Rejilla", "Ver rejilla", &TMapasVentana::btnGrafGridClick},
    {"btnVerColFil", "Filas/Columnas", "Ver filas y/o columnas", &TMapasVentana::btnVerColFilClick},
    {"btnZoom", "Zoom", "Zoom de área", &TMapasVentana::btnZoomClick},
    {"btnLeyenda", "Leyendas", "Leyendas", &TMapasVentana::btnLeyendaClick},
    {"btnEscalas", "Escala", "Escala", &TMapasVentana::btnEscalasClick},
};

}  // namespace

// The layout comes back without a parent, so the caller has to install it. Connections use ventana
// as context and end when the window is destroyed.
QHBoxLayout* BarraTablasMapas(QWidget* ventana, const AccionesBarra& a) {
    auto* barra = new QHBoxLayout;
    const auto boton = [&](const char* nombre, const char* texto, const char* ayuda, const std::function<void()>& accion) {
        // An empty function means the window does not offer the action. Calling one on a click
        // would throw std::bad_function_call.
        if (!accion) return;
        QPushButton* b = BotonTabla(ventana, nombre, texto, ayuda);
        barra->addWidget(b);
        QObject::connect(b, &QPushButton::clicked, ventana, accion);
    };
    boton("btnCopEsp", "Copiar especial", "Copiar especial", a.copiarEspecial);
    boton("btnImprimir", "Imprimir", "Imprimir", a.imprimir);
    boton("btnVisPre", "Vista previa", "Vista previa", a.vistaPrevia);
    boton("btnInforme", "Resultados", "Pasar a la página de resultados", a.informe);
    struct Office {
        const char* nombre;
        const char* texto;
        const char* ayuda;
        AplicacionOffice aplicacion;
    };
    static constexpr Office kOffice[] = {
        {"btnExcel", "Excel", "Pasar a Excel", AplicacionOffice::Excel},
        {"btnWord", "Word", "Pasar a Word", AplicacionOffice::Word},
        {"btnPPT", "PowerPoint", "Pasar a PowerPoint", AplicacionOffice::PowerPoint},
    };
    const bool office = OfrecerOfficeResultado();
    for (const Office& o : kOffice) {
        // Tested here because the lambda below is never empty: boton would accept it, and the
        // click would then call an empty office action.
        if (!a.office) break;
        // Both values are captured by copy, as the reference a need not be alive any more when the
        // click comes.
        boton(o.nombre, o.texto, o.ayuda, [accion = a.office, aplicacion = o.aplicacion] { accion(aplicacion); });
        // The button just made is the layout's last item. Without Office it exists but is hidden,
        // so it can still be found by name.
        barra->itemAt(barra->count() - 1)->widget()->setVisible(office);
    }
    boton("btnAyuda", "Ayuda", "Ayuda", [contexto = a.ayuda] { MostrarAyuda(contexto); });
    barra->addStretch();
    return barra;
}

PanelRejillaTabla* AnadirPaginaRejilla(QTabWidget* paginas, const char* nombre, const std::string& texto) {
    auto* hoja = new QWidget(paginas);
    auto* panel = new PanelRejillaTabla(hoja, nombre);
    auto* capa = new QVBoxLayout(hoja);
    capa->setContentsMargins(0, 0, 0, 0);
    // The layout takes the panel's grid, not the panel object, and with zero margins the grid
    // covers the whole page.
    capa->addWidget(panel->Grid());
    paginas->addTab(hoja, QString::fromStdString(texto));
    return panel;
}

std::string PngDeImagen(const QImage& imagen) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, "PNG");
    // The string holds binary data with zero bytes in it, so its length must come from size(),
    // never from a C string. A null image gives an empty string.
    return bytes.toStdString();
}

// Takes over the maps and becomes a child of ventana, which deletes it. textos_ copies only the
// pointers, so the strings behind them must outlive this object, as literals do.
TMapasVentana::TMapasVentana(QWidget* ventana, QTabWidget* paginas, std::unique_ptr<TMapasFactoriales> mapas,
                             TextosMapas textos)
    : QObject(ventana), ventana_(ventana), pestanas_(paginas), mapas_(std::move(mapas)), textos_(textos) {}

TMapasVentana::~TMapasVentana() = default;

TPaginaMapa* TMapasVentana::PaginaMapa(int k) const {
    // A search is needed because charts share paginas_ with the maps, so a page's position is not
    // its map number.
    for (TPaginaMapa* p : paginas_)
        if (p->Mapa() == k) return p;
    return nullptr;
}

TPaginaMapa* TMapasVentana::PaginaActiva() const {
    // The cast gives null for a page of another class and also when there is no current page.
    return qobject_cast<TPaginaMapa*>(pestanas_->currentWidget());
}

const MapaFactorial* TMapasVentana::MapaActivo() const {
    const TPaginaMapa* p = PaginaActiva();
    // A chart page carries -1, which is no index into the maps, hence the test before Mapa is
    // asked.
    return p && p->Mapa() >= 0 ? &mapas_->Mapa(p->Mapa()) : nullptr;
}

// Callers push the drawing into dibujos_ first, which keeps the two vectors in step for
// DibujoPapel. The page is recorded and connected before its tab becomes current, so code reacting
// to the tab change already finds it in paginas_.
void TMapasVentana::Agregar(TPaginaMapa* pagina, const QString& pestana) {
    paginas_.push_back(pagina);
    connect(pagina, &TPaginaMapa::Pulsado, this, &TMapasVentana::Pulsado);
    connect(pagina, &TPaginaMapa::Movido, this, &TMapasVentana::Movido);
    pestanas_->setCurrentIndex(pestanas_->addTab(pagina, pestana));
}

bool TMapasVentana::Anadir(const std::string& x, const std::string& y, bool invX, bool invY) {
    const MapaFactorial* m = mapas_->Nuevo(x, y, invX, invY);
    if (!m) return false;
    // The new map is the last one. The first map gets k = 0 and page number 1, so its page is
    // named Grafico1.
    const int k = mapas_->NumMapas() - 1;
    // Captures the map's number and looks it up at each drawing, so every redraw lays the map out
    // with the view as it is then.
    dibujos_.push_back([this, k](LienzoGrafico& l, const RectanguloLienzo& r, bool pantalla) {
        PintarFactorial(l, DisponerFactorial(*mapas_, k, r, EstiloFactorialEstudio(pantalla)), FuenteFactorialEstudio());
    });
    // The page gets its own copy of the function, so later growth of dibujos_ cannot leave it with
    // a dangling reference.
    auto* pagina = new TPaginaMapa(k + 1, k, QString::fromStdString(m->titulo),
                                   [f = dibujos_.back()](LienzoGrafico& l, const RectanguloLienzo& r) { f(l, r, true); },
                                   pestanas_);
    Agregar(pagina, QString::fromStdString(m->pestana));
    return true;
}

// The page constructor draws at once, so dibujo must be ready to run when this is called. Map
// number -1 keeps the page out of the zoom and the point lists.
TPaginaMapa* TMapasVentana::AnadirGrafico(const QString& pestana, const QString& titulo,
                                          std::function<void(LienzoGrafico&, const RectanguloLienzo&, bool)> dibujo) {
    dibujos_.push_back(std::move(dibujo));
    auto* pagina = new TPaginaMapa(0, -1, titulo,
                                   [f = dibujos_.back()](LienzoGrafico& l, const RectanguloLienzo& r) { f(l, r, true); },
                                   pestanas_);
    Agregar(pagina, pestana);
    return pagina;
}

void TMapasVentana::Redibujar() {
    for (TPaginaMapa* p : paginas_) p->Redibujar();
}

QHBoxLayout* TMapasVentana::FilaMapas(const std::function<void()>& graficos, std::initializer_list<const char*> nombres) {
    auto* fila = new QHBoxLayout;
    QPushButton* boton = BotonTabla(ventana_, "btnGraficos", "Gráficos", "Gráficos");
    fila->addWidget(boton);
    connect(boton, &QPushButton::clicked, this, graficos);
    // The outer loop runs over the requested names, which gives the buttons the caller's order.
    for (const char* nombre : nombres)
        for (const BotonMapa& b : kBotones) {
            // Wrapped in a string_view to compare the text, since comparing two const char* would
            // compare addresses.
            if (std::string_view(b.nombre) != nombre) continue;
            QPushButton* vista = BotonTabla(ventana_, b.nombre, b.texto, b.ayuda);
            fila->addWidget(vista);
            connect(vista, &QPushButton::clicked, this, b.accion);
            // Only view buttons are kept here. btnGraficos stays out, so ActualizarBotones never
            // disables it on a table page.
            botones_.push_back(vista);
        }
    fila->addStretch();
    return fila;
}

void TMapasVentana::NuevoMapaDimensiones(bool preguntar) {
    if (mapas_->Lleno()) {
        // Found by object name because it is not in botones_. FilaMapas must have made the button
        // on this window before.
        ventana_->findChild<QPushButton*>(QStringLiteral("btnGraficos"))->setEnabled(false);
        return;
    }
    if (!preguntar) {
        Anadir("D1", "D2", false, false);
        return;
    }
    // The dialog exchanges data through static members: the number of dimensions is set before it
    // is built, and the chosen axes are read after it is accepted.
    TFormListaFactores::NumeroDimensiones = mapas_->Puntos().dimensiones;
    TFormListaFactores ejes(ventana_);
    if (ejes.exec() == QDialog::Accepted)
        Anadir(TFormListaFactores::Ejes.x.toStdString(), TFormListaFactores::Ejes.y.toStdString(),
               TFormListaFactores::Ejes.invertirX, TFormListaFactores::Ejes.invertirY);
}

// Finds only the view buttons FilaMapas made. A window may have asked for fewer than the table
// holds, so callers test for null.
QPushButton* TMapasVentana::Boton(const char* nombre) const {
    for (QPushButton* b : botones_)
        if (b->objectName() == QLatin1String(nombre)) return b;
    return nullptr;
}

void TMapasVentana::ActualizarBotones() {
    const MapaFactorial* m = MapaActivo();
    // First the rule for all buttons, then the narrower one for the lists. With a map whose fuera
    // is empty, btnFuera and btnVerFuera go off again while the others stay on.
    for (QPushButton* b : botones_) b->setEnabled(m != nullptr);
    if (!m) return;
    for (const char* lista : {"btnFuera", "btnVerFuera"})
        if (QPushButton* b = Boton(lista)) b->setEnabled(!m->fuera.empty());
    if (QPushButton* b = Boton("btnFuera2")) b->setEnabled(!m->multiples.empty());
}

void TMapasVentana::btnTextoClick() {
    mapas_->CambiarEtiquetas();
    Redibujar();
}

// The pointer to member lets one method flip any bool of the view. The view belongs to all the
// maps, so every page is redrawn and not just the active one.
void TMapasVentana::Alternar(bool VistaFactorial::*interruptor) {
    VistaFactorial& v = mapas_->Vista();
    v.*interruptor = !(v.*interruptor);
    Redibujar();
}

void TMapasVentana::btnVerColFilClick() {
    // Cycles 0, 1, 2 and back to 0, so the third click returns to the first setting.
    mapas_->Vista().puntosVistos = (mapas_->Vista().puntosVistos + 1) % 3;
    Redibujar();
}

void TMapasVentana::btnEscalasClick() {
    VistaFactorial& v = mapas_->Vista();
    // Rounded, not truncated, so that a product just below a whole number does not slip one
    // position down. A scale of 1.2 opens at 30, and moving to 31 gives 1.24, a step of 0.04.
    TFormSetEsc escala(static_cast<int>(std::lround(kPasosEscala * v.escalaX)),
                       static_cast<int>(std::lround(kPasosEscala * v.escalaY)), ventana_);
    // Cancelling leaves both scales as they were, since the view is written only after this test.
    if (escala.exec() != QDialog::Accepted) return;
    v.escalaX = escala.TrackBarX()->value() / kPasosEscala;
    v.escalaY = escala.TrackBarY()->value() / kPasosEscala;
    Redibujar();
}

void TMapasVentana::btnZoomClick() {
    if (mapas_->Vista().zoom.Boton()) Redibujar();
    // Bands are cleared on every page whether or not Boton called for a redraw.
    for (TPaginaMapa* p : paginas_) p->Banda({});
}

void TMapasVentana::CambioPagina() {
    // Movido follows the mouse only in state 2, so state 0 keeps a band begun on one page from
    // going on in the next.
    mapas_->Vista().zoom.estado = 0;
    for (TPaginaMapa* p : paginas_) p->Banda({});
}

void TMapasVentana::Pulsado(TPaginaMapa* pagina, QPoint punto) {
    if (pagina->Mapa() < 0) return;
    ZoomFactorial& z = mapas_->Vista().zoom;
    const QSize tam = pagina->Imagen()->size();
    // The image's size goes along with the point, as positions are in pixels of that widget. Only
    // when Pulsar returns true is the band removed and this page redrawn.
    if (!z.Pulsar(punto.x(), punto.y(), tam.width(), tam.height())) return;
    pagina->Banda({});
    pagina->Redibujar();
}

void TMapasVentana::Movido(TPaginaMapa* pagina, QPoint punto) {
    ZoomFactorial& z = mapas_->Vista().zoom;
    // The picture has mouse tracking on, so moves arrive even with no button held. All but those
    // of a selection in progress on a map are dropped here.
    if (z.estado != 2 || pagina->Mapa() < 0) return;
    const QSize tam = pagina->Imagen()->size();
    z.Mover(punto.x(), punto.y(), tam.width(), tam.height());
    const RectanguloLienzo b = z.Banda();
    // A QRect built from two points includes both corners: left 10 and right 50 give a width of
    // 41.
    pagina->Banda(QRect(QPoint(b.izquierda, b.arriba), QPoint(b.derecha, b.abajo)));
}

void TMapasVentana::Listar(const std::vector<std::string>& lista, const std::string& titulo) {
    TListaPuntos ventana(ventana_, lista);
    ventana.setWindowTitle(QString::fromStdString(titulo));
    // Runs modally, so the method returns only once the user closes the list.
    ventana.exec();
}

void TMapasVentana::btnFueraClick() {
    if (const MapaFactorial* m = MapaActivo()) Listar(m->fuera, T("Puntos fuera del mapa (+2.5 desviaciones del centro):"));
}

void TMapasVentana::btnFuera2Click() {
    if (const MapaFactorial* m = MapaActivo()) Listar(m->multiples, T(textos_.tituloMultiples));
}

void TMapasVentana::Copiar(const TPaginaMapa& pagina) {
    TformBarPro::Iniciar(T("Copiando al portapapeles..."), 1);
    // Takes the stored image, which never contains the rubber band because the page paints that on
    // the widget alone.
    QApplication::clipboard()->setImage(pagina.Dibujo());
    TformBarPro::Avanzar();
    TformBarPro::Terminar();
}

void TMapasVentana::AResultados(const TPaginaMapa& pagina) {
    Resultados().AgregarImagenTitulada(pagina.Titulo().toStdString(), PngDeImagen(pagina.Dibujo()));
}

void TMapasVentana::AOffice(AplicacionOffice aplicacion, const TPaginaMapa& pagina) {
    // The Office calls take several pictures, so the one page goes as a list of one, with its
    // title at the same index.
    const std::vector<std::string> imagenes{PngDeImagen(pagina.Dibujo())};
    const std::vector<std::string> titulos{pagina.Titulo().toStdString()};
    switch (aplicacion) {
        case AplicacionOffice::Word: EnviarImagenesAWord(imagenes, titulos); break;
        case AplicacionOffice::Excel: EnviarImagenesAExcel(imagenes, titulos); break;
        case AplicacionOffice::PowerPoint: EnviarImagenesAPowerPoint(imagenes, titulos); break;
    }
}

void TMapasVentana::EnviarOffice(AplicacionOffice aplicacion, const PanelRejillaTabla* tabla) {
    // Asks for any picture page, not just a map, so charts are sent as pictures too. On a table
    // page with a null tabla nothing happens.
    if (const TPaginaMapa* p = PaginaActiva())
        AOffice(aplicacion, *p);
    else if (tabla)
        CopiarSeleccionAOffice(aplicacion, tabla->Rejilla(), tabla->Grid()->Seleccion(), true);
}

bool TMapasVentana::Encolar(const TPaginaMapa& pagina, int numeroVentana) {
    const std::string fichero = CrearImagenTemporal();
    // The queue gets a path and not the picture, so the PNG must be on disk first. An empty name
    // means no file was made.
    if (fichero.empty() || !ReescribirFichero(fichero, PngDeImagen(pagina.Dibujo()))) {
        // A file that was created but could not be filled is removed, so no partial picture stays
        // behind.
        if (!fichero.empty()) std::remove(fichero.c_str());
        MostrarError(T("No se puede crear un fichero en la carpeta ") + CarpetaTemporal(), T("Pasar a Office"));
        return false;
    }
    const std::string titulo = pagina.Titulo().toStdString();
    // From here the file has to remain on disk, since the queued entry refers to it by name.
    EncolarGraficoOffice(titulo, fichero, titulo, true, numeroVentana);
    return true;
}

HojaFactorial TMapasVentana::Hoja(const TPaginaMapa& pagina, const std::string& titulo) const {
    HojaFactorial h;
    h.trabajo = T(textos_.trabajo);
    // The separator goes in only with a title: an empty one leaves the heading alone, with nothing
    // trailing.
    h.cabecera = T(textos_.cabecera) + (titulo.empty() ? "" : textos_.separador + titulo);
    h.titulo = pagina.Titulo().toStdString();
    h.aumentoCabecera = textos_.aumentoCabecera;
    h.aumentoTitulo = textos_.aumentoTitulo;
    // A chart has no point lists, so its sheet ends with the headings and the lists' fields keep
    // their defaults.
    if (pagina.Mapa() < 0) return h;
    const MapaFactorial& m = mapas_->Mapa(pagina.Mapa());
    h.listas = true;
    h.fuera = m.fuera;
    h.multiples = m.multiples;
    // Both wordings are filled in for each list, the one for points present and the one for none,
    // whatever the lists hold.
    h.conFuera = T("Puntos fuera del mapa (+2.5 desviaciones del centro):");
    h.sinFuera = T(textos_.sinFuera);
    h.conMultiples = T("Puntos superpuestos en el mapa");
    h.sinMultiples = T("No hay puntos superpuestos en el mapa");
    return h;
}

DibujoFactorial TMapasVentana::DibujoPapel(const TPaginaMapa& pagina) const {
    // The page's position in paginas_ is the index of its drawing. The function is returned as a
    // copy, so it does not depend on dibujos_ afterwards.
    for (std::size_t i = 0; i < paginas_.size(); ++i)
        if (paginas_[i] == &pagina) return [f = dibujos_[i]](LienzoGrafico& l, const RectanguloLienzo& r) { f(l, r, false); };
    // A page this object does not hold gets a function that draws nothing, which can be called,
    // unlike an empty one.
    return [](LienzoGrafico&, const RectanguloLienzo&) {};
}

void TMapasVentana::Imprimir(const TPaginaMapa& pagina) {
    // Checked before the title is asked, so the user does not type one in vain.
    if (!HayImpresoras()) {
        MostrarError(T("No hay impresoras instaladas"), T("Impresora"));
        return;
    }
    TFormInputTexto titulo(ventana_);
    if (titulo.exec() != QDialog::Accepted) return;
    // The title is read from the dialog's static member after acceptance. It may be empty, which
    // Hoja handles.
    ImprimirHojaEnImpresora(ventana_, Hoja(pagina, TFormInputTexto::TituloGrafico.toStdString()), DibujoPapel(pagina));
}

void TMapasVentana::VistaPrevia(const TPaginaMapa& pagina) {
    TFormInputTexto titulo(ventana_);
    if (titulo.exec() != QDialog::Accepted) return;
    // Uses the same sheet and paper drawing as Imprimir, so the preview follows what would be
    // printed. No printer is asked for here.
    TVistaPreviaMapa vista(ventana_, Hoja(pagina, TFormInputTexto::TituloGrafico.toStdString()), DibujoPapel(pagina));
    vista.exec();
}
