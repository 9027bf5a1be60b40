/*
 * Shows a segmentation as tabs: the profiles' text at 0, the code table at 1 and tree pages from 2
 * on. paginas_ keeps the layout of the tree pages and paginasQt_ one widget for each, in the same
 * order, so page numbers serve directly as tab indexes. The window opens either on a bare tree, to
 * be filled later by Completar, or on a finished result, which its constructor passes to
 * Completar. Zoom, resizing and page splitting change paginas_ first and then call Colocar on the
 * widgets. Node signals from the widgets drive the menu and the jumps between pages.
 */
#include "multivariate/ui/FRArbolSeg.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "model/ui/RejillaVirtual.h"
#include "multivariate/ui/FRSegInfo.h"
#include "multivariate/ui/ImpresionSegmentacion.h"
#include "multivariate/ui/PaginaArbolSegQt.h"
#include "output/DocumentoResultados.h"
#include "output/ui/ImpresoraQt.h"
#include "output/ui/LienzoQt.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Traductor.h"
#include "shell/ui/VentanasResultado.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"
#include "tables/ui/PanelRejillaTabla.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaArbol = 55;
// Tree page k, counted from 0, sits at tab k + 2. Adding another fixed tab before the trees means
// changing this value and the tests for 0 and 1 below.
constexpr int kPrimeraPaginaArbol = 2;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string T(const char* texto) { return Traducir(texto); }

// Built on first use, so the registrations below can rely on it whatever the order of static
// initialisation; it reads as null once the main window is gone.
QPointer<TFormPrinc>& Principal() {
    static QPointer<TFormPrinc> principal;
    return principal;
}

// Refuses a result of another type, or any result while there is no main window, before a window
// is created.
bool AbrirResultado(TResultadoVentana& resultado) {
    auto* r = dynamic_cast<TResultadoArbolSeg*>(&resultado);
    if (!r || !Principal()) return false;
    auto* ventana = new TFormArbolSeg(*r);
    Principal()->AgregarVentanaResultado(ventana, ventana->TituloVentana());
    return true;
}

const RegistroExtensionPrincipal kPrincipal({.creada = [](TFormPrinc& p) { Principal() = &p; }});
const RegistroVentanaResultado kVentana(kClaseVentanaArbolSeg, AbrirResultado);

std::string FuenteArbol() {
    const std::string& f = EstudioActual().Opciones.FontNom;
    return f.empty() ? std::string("Arial") : f;
}

}  // namespace

// Gives null when there is no main window. datos.raiz must already point to a node, since it is
// dereferenced. The dependent variable's name is looked up only for the Aid type with an index of
// 0 or more; otherwise the title gets an empty name.
TFormArbolSeg* AbrirArbolSegmentacion(DatosSegmentacion& datos) {
    if (!Principal()) return nullptr;
    const int dependiente = datos.ajustes.dependiente;
    auto* ventana = new TFormArbolSeg(*datos.raiz, datos.ajustes.tipo, datos.totalSeleccionados,
                                      datos.ajustes.tipo == TipoSegmentacion::Aid && dependiente >= 0
                                          ? EstudioActual().Variable(dependiente)->Nombre()
                                          : std::string());
    Principal()->AgregarVentanaResultado(ventana, ventana->TituloVentana());
    ventana->Pantalla()->setCurrentIndex(kPrimeraPaginaArbol);
    return ventana;
}

TFormArbolSeg::TFormArbolSeg(Nodo& raiz, TipoSegmentacion tipo, int total, const std::string& dependiente,
                             QWidget* parent)
    : QWidget(parent), raiz_(raiz), tipo_(tipo), total_(total), dependiente_(dependiente), paginas_(raiz, tipo, total) {
    setObjectName(QStringLiteral("TFormArbolSeg"));
    setWindowTitle(QStringLiteral("Resultado segmentación"));
    Montar();
    TraducirFormulario(this);
}

// Delegating first guarantees that the tabs, the buttons and the first tree page exist when
// Completar fills them.
TFormArbolSeg::TFormArbolSeg(TResultadoArbolSeg& r, QWidget* parent)
    : TFormArbolSeg(*r.raiz, r.tipo, r.total, r.dependiente, parent) {
    Completar(r);
}

TFormArbolSeg::~TFormArbolSeg() {
    // A window that never went through Completar retained nothing, so it has nothing to release.
    if (resultado_) resultado_->Soltar();
}

void TFormArbolSeg::Montar() {
    pantalla_ = new QTabWidget(this);
    pantalla_->setObjectName(QStringLiteral("pantalla"));
    memoRes_ = new QPlainTextEdit(pantalla_);
    memoRes_->setObjectName(QStringLiteral("MemoRes"));
    memoRes_->setReadOnly(true);
    memoRes_->setLineWrapMode(QPlainTextEdit::NoWrap);
    pantalla_->addTab(memoRes_, QStringLiteral("Resultados"));
    auto* tabla = new QWidget(pantalla_);
    tablaCod_ = new PanelRejillaTabla(tabla, "TablaCod");
    (new QVBoxLayout(tabla))->addWidget(tablaCod_->Grid());
    pantalla_->addTab(tabla, QStringLiteral("Tabla de códigos"));
    // This is the third tab and so gets index 2, the value of kPrimeraPaginaArbol. The order of
    // the three additions fixes the page numbers used everywhere else.
    AnadirPaginaQt(paginas_.Primera(), QStringLiteral("Segmento 1"));
    // Connected only after the tabs are added: the first addTab already changes the current tab,
    // and ActualizarBotones would then look for zoom buttons that do not exist yet.
    connect(pantalla_, &QTabWidget::currentChanged, this, [this] { ActualizarBotones(); });

    auto* barra = new QHBoxLayout;
    const auto boton = [&](const char* texto, const char* nombre, void (TFormArbolSeg::*accion)()) {
        QPushButton* b = BotonDialogo(texto, nombre, this);
        barra->addWidget(b);
        connect(b, &QPushButton::clicked, this, accion);
        return b;
    };
    boton("Aumentar tamaño", "btnZoom", &TFormArbolSeg::btnZoomClick);
    boton("Disminuir tamaño", "btnZoomMenos", &TFormArbolSeg::btnZoomMenosClick);
    boton("Enviar a la página de resultados", "btnInfo", &TFormArbolSeg::btnInfoClick);
    boton("Imprimir", "btnImp", &TFormArbolSeg::btnImpClick)->setEnabled(HayImpresoras());
    QPushButton* ayuda = BotonDialogo("Ayuda", "btnAyuda", this);
    connect(ayuda, &QPushButton::clicked, this, [] { MostrarAyuda(kAyudaArbol); });
    barra->addWidget(ayuda);
    barra->addStretch(1);
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(pantalla_, 1);
    columna->addLayout(barra);

    menuNodo_ = new QMenu(this);
    menuNodo_->setObjectName(QStringLiteral("menuNodo"));
    const auto opcion = [this](const char* texto, const char* nombre, void (TFormArbolSeg::*accion)()) {
        QAction* a = menuNodo_->addAction(QString::fromUtf8(texto));
        // MenuDeNodo finds the actions by these names to enable or disable them.
        a->setObjectName(QString::fromLatin1(nombre));
        connect(a, &QAction::triggered, this, accion);
    };
    opcion("&Visualizar información del segmento", "Visualizar1", &TFormArbolSeg::Visualizar1Click);
    menuNodo_->addSeparator();
    opcion("&Mostrar segmento en otra página", "MosOtraPag", &TFormArbolSeg::MosOtraPagClick);
    opcion("&Ir a la página del segmento anterior", "IrAtras", &TFormArbolSeg::IrAtrasClick);
    resize(900, 600);
    // No tab change has been signalled since the connection, so the first state is set by hand:
    // the text tab is current and both zoom buttons are disabled.
    ActualizarBotones();
}

// Makes the widget and tab for a page that paginas_ already holds. Pages must arrive in the order
// of their numbers, because the tab goes to the end and pagina.numero is later used as its index.
void TFormArbolSeg::AnadirPaginaQt(::PaginaArbol& pagina, const QString& titulo) {
    auto* p = new TPaginaArbolSegQt(paginas_, pagina, EstudioActual().Opciones.ColorFon, FuenteArbol(), pantalla_);
    // count() is read before the new tab is added: with three tabs present, the next tree page is
    // named "Segmento2".
    p->setObjectName(pagina.numero == kPrimeraPaginaArbol ? QStringLiteral("ArbolComp")
                                                          : QStringLiteral("Segmento%1").arg(pantalla_->count() - 1));
    connect(p, &TPaginaArbolSegQt::MenuNodo, this, &TFormArbolSeg::MenuDeNodo);
    connect(p, &TPaginaArbolSegQt::DobleClicNodo, this, &TFormArbolSeg::DobleClic);
    paginasQt_.push_back(p);
    pantalla_->addTab(p, titulo);
    p->FijarControl(pantalla_->width(), pantalla_->height());
    // The page is fitted to the size of the tab control before Colocar, so that the widget is
    // placed with the new measures.
    paginas_.Ajustar(pagina, pantalla_->width(), pantalla_->height(), true);
    p->Colocar();
}

QString TFormArbolSeg::TituloVentana() const { return Q(TituloArbolSegmentacion(tipo_, dependiente_)); }

QPushButton* TFormArbolSeg::Boton(const char* nombre) const {
    return findChild<QPushButton*>(QString::fromLatin1(nombre));
}

// Gives null on the text and code table tabs, and also when there is no current tab: -1 becomes
// -3. Tab 3 gives paginasQt_[1].
TPaginaArbolSegQt* TFormArbolSeg::PaginaActiva() const {
    const int i = pantalla_->currentIndex() - kPrimeraPaginaArbol;
    return i >= 0 && i < NumPaginasArbol() ? paginasQt_[static_cast<std::size_t>(i)] : nullptr;
}

void TFormArbolSeg::ActualizarBotones() {
    const bool arbol = PaginaActiva() != nullptr;
    Boton("btnZoom")->setEnabled(arbol);
    Boton("btnZoomMenos")->setEnabled(arbol);
}

// Attaches the finished result, fills the first two tabs and splits the tree into its pages. It
// should run once per window, since each call retains the result while the destructor releases it
// a single time.
void TFormArbolSeg::Completar(TResultadoArbolSeg& r) {
    resultado_ = &r;
    r.Retener();
    QString texto;
    for (const std::string& l : r.perfiles) texto += Q(l) + QLatin1Char('\n');
    memoRes_->setPlainText(texto);
    tablaCod_->Mostrar(r.tablaCodigos);
    AjustarPagina();
    // The pages from this position on are the ones the split adds. With 1 page before and 4 after,
    // the loop makes widgets for 1 to 3, which become tabs 3 to 5.
    const std::size_t antes = paginas_.Paginas().size();
    paginas_.DividirEnPaginas(r.nivelesPagina, pantalla_->width(), pantalla_->height());
    for (std::size_t i = antes; i < paginas_.Paginas().size(); ++i) {
        ::PaginaArbol& p = *paginas_.Paginas()[i];
        AnadirPaginaQt(p, Q(T("Segmento") + " " + p.raiz->etiqueta));
    }
    // The first page was placed before the split, so it is placed again along with the new ones.
    for (TPaginaArbolSegQt* p : paginasQt_) p->Colocar();
    pantalla_->setCurrentIndex(kPrimeraPaginaArbol);
}

void TFormArbolSeg::AjustarPagina() {
    paginas_.AjustarPrimera(pantalla_->width(), pantalla_->height());
    paginasQt_.front()->Colocar();
    // repaint draws at once instead of waiting for the event loop, so the new layout shows even if
    // the caller goes on working.
    paginasQt_.front()->Esquema()->repaint();
}

void TFormArbolSeg::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    // The layout of all the pages is updated first; the loop then brings each widget into line
    // with it, hidden tabs included.
    paginas_.Redimensionar(pantalla_->width(), pantalla_->height());
    for (TPaginaArbolSegQt* p : paginasQt_) {
        p->FijarControl(pantalla_->width(), pantalla_->height());
        p->Colocar();
    }
}

void TFormArbolSeg::btnZoomClick() {
    TPaginaArbolSegQt* p = PaginaActiva();
    // A false result means the zoom did not change, so there is nothing to place again.
    if (!p || !paginas_.Ampliar(p->Pagina())) return;
    p->Colocar();
}

void TFormArbolSeg::btnZoomMenosClick() {
    TPaginaArbolSegQt* p = PaginaActiva();
    if (!p || !paginas_.Reducir(p->Pagina())) return;
    p->Colocar();
}

void TFormArbolSeg::MenuDeNodo(Nodo* nodo, const QPoint& donde) {
    TPaginaArbolSegQt* p = PaginaActiva();
    if (!p || !nodo) return;
    // The menu actions carry no argument, so the node is remembered here for their handlers. This
    // must come before popup, which returns without waiting for a choice.
    actual_ = nodo;
    menuNodo_->findChild<QAction*>(QStringLiteral("MosOtraPag"))
        ->setEnabled(paginas_.PuedeMostrarEnOtraPagina(p->Pagina(), *nodo));
    menuNodo_->findChild<QAction*>(QStringLiteral("IrAtras"))->setEnabled(paginas_.PuedeIrAtras(p->Pagina(), *nodo));
    menuNodo_->popup(donde);
}

void TFormArbolSeg::DobleClic(Nodo* nodo) {
    TPaginaArbolSegQt* p = PaginaActiva();
    if (!p || !nodo) return;
    // A node may be drawn on one page while it belongs to another. Double-clicking a node whose
    // pagina is 4 from page 2 opens tab 4; on its own page it opens the segment's information.
    if (nodo->pagina != p->Pagina().numero) {
        pantalla_->setCurrentIndex(nodo->pagina);
        return;
    }
    TFormSegInfo(this, true, tipo_, *nodo, total_).exec();
}

void TFormArbolSeg::Visualizar1Click() {
    if (actual_) TFormSegInfo(this, true, tipo_, *actual_, total_).exec();
}

void TFormArbolSeg::MosOtraPagClick() {
    TPaginaArbolSegQt* p = PaginaActiva();
    // The same test that enables the menu option, repeated because the slot can also be called
    // without the menu.
    if (!actual_ || !p || !paginas_.PuedeMostrarEnOtraPagina(p->Pagina(), *actual_)) return;
    ::PaginaArbol& nueva = paginas_.MostrarEnOtraPagina(*actual_, pantalla_->width(), pantalla_->height());
    // The tab has to be added before it can be made current through nueva.numero. The page the
    // node came from is placed again as well, since paginas_ has just changed.
    AnadirPaginaQt(nueva, Q(T("Segmento") + " " + actual_->etiqueta));
    p->Colocar();
    pantalla_->setCurrentIndex(nueva.numero);
}

void TFormArbolSeg::IrAtrasClick() {
    // The root has no parent, so nothing happens for it.
    if (actual_ && actual_->padre) pantalla_->setCurrentIndex(actual_->padre->pagina);
}

// Sends just the current tab to the results: text, table or picture. Before Completar the text tab
// sends an empty list.
void TFormArbolSeg::btnInfoClick() {
    const int activa = pantalla_->currentIndex();
    if (activa == 0) {
        SalidaResultados salida;
        EnviarPaginaResultados(salida, resultado_ ? resultado_->perfiles : std::vector<std::string>{});
    } else if (activa == 1) {
        EnviarTablaCodigos(tablaCod_->Rejilla());
    } else if (TPaginaArbolSegQt* p = PaginaActiva()) {
        // The picture is encoded as PNG in memory, and toStdString keeps its full length, zero
        // bytes included.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        p->Imagen().save(&buffer, "PNG");
        DocumentoResultados& d = Resultados();
        d.AbrirBloque(0);
        d.AgregarTitulo(T("Arbol segmentación"));
        d.AgregarImagen(bytes.toStdString(), 0, true);
        d.NuevaPagina();
        d.CerrarBloque();
    }
}

// Prints one tree page fitted to the paper. Cancelling the printer choice returns before the page
// or the progress bar is touched.
void TFormArbolSeg::ImprimirArbol(TPaginaArbolSegQt& qt) {
    if (!ElegirImpresora(this)) return;
    std::unique_ptr<QPrinter> impresora = CrearImpresora();
    if (!impresora) {
        MostrarError(T("No hay impresoras instaladas"), T("Impresora"));
        return;
    }
    DispositivoQt dispositivo(std::move(impresora));
    ::PaginaArbol& p = qt.Pagina();
    // AjustarAPapel changes the very page shown on screen, so its offsets, size and zoom are noted
    // first and put back after drawing.
    const ::PaginaArbol guardada{.numero = p.numero, .profundidad = p.profundidad, .raiz = p.raiz,
                                 .desplazamientoX = p.desplazamientoX, .desplazamientoY = p.desplazamientoY,
                                 .ancho = p.ancho, .alto = p.alto, .zoom = p.zoom, .zoomAjuste = p.zoomAjuste};
    TformBarPro::Iniciar(T("Imprimiendo árbol segmentación"), 1);
    paginas_.AjustarAPapel(p, dispositivo.PageWidth(), dispositivo.PageHeight());
    // When the print job cannot start, only the drawing is skipped: the code below still restores
    // the page and closes the progress bar.
    if (dispositivo.Comenzar(TituloVentana().toStdString())) {
        paginas_.Dibujar(dispositivo.Lienzo(), p, {.pantalla = false, .fuente = FuenteArbol(),
                                                    .anchoPapel = dispositivo.PageWidth()});
        dispositivo.Terminar();
    }
    p.desplazamientoX = guardada.desplazamientoX;
    p.desplazamientoY = guardada.desplazamientoY;
    p.ancho = guardada.ancho;
    p.alto = guardada.alto;
    p.zoom = guardada.zoom;
    TformBarPro::Terminar();
}

// Takes a tab index: 0 prints the text, 1 the table and 2 the first tree page. An index past the
// last tree page prints nothing.
void TFormArbolSeg::ImprimirPagina(int indice) {
    if (indice == 0) {
        TformBarPro::Iniciar(T("Imprimiendo resultados"), 1);
        ImprimirTextoSegmentacion(this, resultado_ ? resultado_->perfiles : std::vector<std::string>{},
                                  T("Resultados de la segmentación"));
        TformBarPro::Terminar();
    } else if (indice == 1) {
        ImprimirTablaCodigos(this, tablaCod_->Rejilla());
    } else if (indice - kPrimeraPaginaArbol < NumPaginasArbol()) {
        ImprimirArbol(*paginasQt_[static_cast<std::size_t>(indice - kPrimeraPaginaArbol)]);
    }
}

void TFormArbolSeg::btnImpClick() { ImprimirPagina(pantalla_->currentIndex()); }

void TFormArbolSeg::ImprimirTodo() {
    const int activa = pantalla_->currentIndex();
    for (int i = 0; i < pantalla_->count(); ++i) {
        pantalla_->setCurrentIndex(i);
        // The printer is chosen again for each tree page, and cancelling one choice skips that
        // page alone while the loop goes on.
        ImprimirPagina(i);
    }
    pantalla_->setCurrentIndex(activa);
}

void TFormArbolSeg::Copiar() {
    const int activa = pantalla_->currentIndex();
    if (activa == 0) {
        // copy takes only the selection, so everything is selected first; the text stays selected
        // afterwards.
        memoRes_->selectAll();
        memoRes_->copy();
    } else if (activa == 1) {
        QApplication::clipboard()->setText(Q(tablaCod_->Grid()->TextoSeleccion(1, 1)));
    } else if (TPaginaArbolSegQt* p = PaginaActiva()) {
        QApplication::clipboard()->setImage(p->Imagen());
    }
}

// Has no effect on tree pages, which Copiar takes whole as an image.
void TFormArbolSeg::SeleccionarTodo() {
    const int activa = pantalla_->currentIndex();
    if (activa == 0) memoRes_->selectAll();
    else if (activa == 1) tablaCod_->SeleccionarTodo();
}

void TFormArbolSeg::Imprimir(bool&) { ImprimirTodo(); }

// These four commands are the ones EjecutarComando handles; keep both lists in step.
ComandosVentana TFormArbolSeg::ComandosResultado() const {
    return Comandos({ComandoVentana::Imprimir, ComandoVentana::Copiar, ComandoVentana::SeleccionarTodo,
                     ComandoVentana::EnviarResultados});
}

void TFormArbolSeg::EjecutarComando(ComandoVentana comando, const std::string&) {
    switch (comando) {
        case ComandoVentana::Imprimir: ImprimirTodo(); break;
        case ComandoVentana::Copiar: Copiar(); break;
        case ComandoVentana::SeleccionarTodo: SeleccionarTodo(); break;
        // Shares the button's handler, so it sends the current tab only, whereas printing goes
        // through all of them.
        case ComandoVentana::EnviarResultados: btnInfoClick(); break;
        default: break;
    }
}
