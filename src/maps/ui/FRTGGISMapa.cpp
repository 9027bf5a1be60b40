/*
 * Shows one map layer with its legend, titles and button bar, for a query map or a table map. The
 * open functions build the window, and Mostrar either hands it to the main window or drops it if
 * the layer did not load. Montar creates the widgets first, then CargarMapa loads the layer and
 * builds modelo_, which holds the classes, selections, pages and legend. The button handlers
 * change the model and then refresh the widgets from it: TrasCambioLeyenda for legend and page
 * changes, RefrescarTitulos when only titles or zoom change.
 */
#include "maps/ui/FRTGGISMapa.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <filesystem>

#include "maps/CargaCapa.h"
#include "maps/EnlaceMapa.h"
#include "maps/EstiloTitulos.h"
#include "maps/ui/DibujoMapa.h"
#include "maps/ui/FRGISColTab.h"
#include "maps/ui/FRTGGISIntParam.h"
#include "maps/ui/FRTGGISSel.h"
#include "maps/ui/GloboMapa.h"
#include "maps/ui/PanelBotonesMapa.h"
#include "maps/ui/MuestraColor.h"
#include "shell/Traduccion.h"
#include "shell/PropsEstudio.h"
#include "shell/ShellServices.h"
#include "shell/ui/Botones.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/FRPropsEst.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "platform/NumberFormat.h"

namespace {

constexpr int kAyuda = 60;
constexpr double kMargen = 1.5;
constexpr double kPasoZoom = 1.2;
constexpr int kAltoFranja = 18;
constexpr int kSombra = 5;
constexpr int kAnchoLeyenda = 160;

// A legend entry: its swatch from x 2 to 30 shrunk by one pixel, its text from x 32.
class DelegadoLeyenda : public QStyledItemDelegate {
public:
    // Keeps a reference to the model, not a copy, so each repaint uses the colours the model has
    // at that moment.
    DelegadoLeyenda(const MapaTematico& modelo, QObject* padre) : QStyledItemDelegate(padre), modelo_(modelo) {}
    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        const QString texto = indice.data().toString();
        const QRect r = opcion.rect;
        p->save();
        p->fillRect(r, Qt::white);
        p->setPen(Qt::black);
        // The entry's text is the key to its colour, so two entries with the same text are painted
        // alike.
        p->setBrush(ColorWindows(modelo_.ColorEntrada(texto.toStdString())));
        // QRect's corners are inclusive, so this one is 26 pixels wide, from x 3 to 28 in a row
        // that starts at 0. The one-pixel outline adds a pixel to the right and below, which puts
        // the right edge at x 29, clear of the text at 32.
        p->drawRect(QRect(QPoint(r.left() + 3, r.top() + 1), QPoint(r.left() + 28, r.bottom() - 1)));
        p->drawText(QRect(r.left() + 32, r.top(), r.width() - 32, r.height()), Qt::AlignVCenter | Qt::AlignLeft, texto);
        p->restore();
    }

private:
    const MapaTematico& modelo_;
};

QFont FuenteEstudio() {
    const TPropietats& o = EstudioActual().Opciones;
    QFont f(QString::fromStdString(o.FontNom));
    // Qt rejects point sizes of zero or less, so in that case the font keeps its default size.
    if (o.FontTam > 0) f.setPointSize(o.FontTam);
    return f;
}

// Owns the window until it is released to the main window. On both early returns the unique_ptr
// destroys it, and its destructor lowers MapaAbierto again, so a failed opening does not leave the
// map marked as open.
void Mostrar(QWidget* owner, std::unique_ptr<TformTGGISMapa> ventana) {
    TFormPrinc* principal = PrincipalDeMapa(owner);
    if (!ventana->Cargado()) {
        MostrarError(kErrorCargaMapa, Traducir("G.I.S."));
        return;
    }
    if (!principal) return;
    TformTGGISMapa* mapa = ventana.release();
    QMdiSubWindow* marco = principal->AgregarVentanaResultado(mapa, mapa->TituloVentana());
    FijarSeparadorNumero(mapa, QStringLiteral(" "));
    // The number is asked for once the window has been added to the main window, and is kept in
    // the model.
    mapa->Modelo().NumVentana = NumeroVentanaResultado(mapa);
    // Kept inside the main window's client area.
    const QRect area = principal->AreaDocumentos()->viewport()->rect();
    QRect g = marco->geometry();
    // In an area 800 wide, a frame whose right edge is at 796 gives 801 with the shadow and is
    // moved to the left border; the same test is made for the height. Only the position changes,
    // so a frame larger than the area still sticks out.
    if (g.right() + kSombra > area.width()) g.moveLeft(0);
    if (g.bottom() + kSombra > area.height()) g.moveTop(0);
    marco->setGeometry(g);
}

}  // namespace

TformTGGISMapa::TformTGGISMapa(QWidget* owner, const std::string& variable, const std::string& fichero)
    : QWidget(owner) {
    // Montar has to come first, because CargarMapa works on globe_ and lbxBreaks_. The buttons are
    // then set up for a query map: no table column to choose and no values to show.
    Montar();
    cargado_ = CargarMapa(variable, fichero);
    Boton("btnSelColTab")->hide();
    Boton("btnMosVal")->setEnabled(false);
    EscribirIndicador();
}

TformTGGISMapa::TformTGGISMapa(QWidget* owner, MapaTablaPedido pedido) : QWidget(owner) {
    Montar();
    cargado_ = CargarMapa(pedido.variable, pedido.fichero);
    EscribirIndicador();
    // Without a layer no classes are made; Mostrar sees Cargado() false and discards the window.
    if (!cargado_) return;
    // A reference into pedido.clases, still readable after the next statement moves pedido.tabla,
    // which is a separate member. In that call the final colour goes before the initial one and
    // the maximum before the minimum, the reverse of the order in which the dialog shows them.
    const AjustesClases& c = pedido.clases;
    const bool hechas = modelo_->IniciarTabla(std::move(pedido.tabla), c.colorFinal, c.colorInicial, c.limitesUsuario,
                                              c.intervalos, c.maximo, c.minimo, c.tipo);
    Boton("btnSel")->hide();
    // Having no classes is not a load failure: cargado_ stays true, so after the message the
    // window is still opened, with an empty legend list.
    if (!hechas) {
        MostrarError(kSinDatosMapa, TituloVentana().toStdString());
        return;
    }
    // Fills the list and lays it out provisionally, as the map has not yet been given its place;
    // Disponer repeats the layout when the window is shown.
    LlenarListaLeyenda();
}

// Runs both for a window that is closed and for one Mostrar discards, so the flag raised in
// CargarMapa is lowered in either case.
TformTGGISMapa::~TformTGGISMapa() { EnlaceActual().MapaAbierto = false; }

// Builds the model even when the load fails, over the layer left by Vaciar, so that modelo_ is not
// null for the calls that follow. The result only says whether the file was loaded.
bool TformTGGISMapa::CargarMapa(const std::string& variable, const std::string& fichero) {
    EnlaceActual().MapaAbierto = true;
    globe_->Vaciar();
    CargaCapa carga = CargarCapa(fichero);
    if (carga.Correcta()) globe_->FijarCapa(std::move(carga.capa));
    // The model is created from the map's layer, so the loaded layer must already be in place.
    modelo_ = std::make_unique<MapaTematico>(globe_->Capa());
    modelo_->IniciarConsulta(fichero, variable);
    // The delegate refers to the model just created. A view does not take ownership of its
    // delegate, so the list is made its parent in order to free it.
    lbxBreaks_->setItemDelegate(new DelegadoLeyenda(*modelo_, lbxBreaks_));
    // Hands over the address of a field of the model, which stays valid only while this same model
    // lives; replacing modelo_ would mean setting it again.
    globe_->FijarPresentador(&modelo_->PresentadorMapa);
    globe_->Vista().ProyeccionDeFichero(fichero);
    // The fit comes last, once the layer and its projection are set.
    globe_->AjustarConMargen(kMargen);
    return carga.Correcta();
}

QString TformTGGISMapa::TituloVentana() const {
    // Only the last component of the path is used: for a FicheroMapa of "/datos/zona.shp" the
    // untranslated title is "G.I.S. mapa zona.shp". With no model yet, the name part is empty.
    return Tr(QStringLiteral("G.I.S.")) + QLatin1Char(' ') + Tr(QStringLiteral("mapa")) + QLatin1Char(' ') +
           QString::fromStdString(std::filesystem::path(modelo_ ? modelo_->FicheroMapa : "").filename().string());
}

QPushButton* TformTGGISMapa::Boton(const char* nombre) const {
    // Searches the child widgets by object name and gives null when none matches. The callers here
    // use the result directly, so their names must be the ones Montar passes to the button panel.
    return findChild<QPushButton*>(QString::fromLatin1(nombre));
}

void TformTGGISMapa::Montar() {
    setObjectName(QStringLiteral("TformTGGISMapa"));
    // Closing the window does not by itself delete it; its lifetime is left to whoever holds it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMinimumSize(700, 400);
    globe_ = new GloboMapa(this);
    panelGlobe_ = new QWidget(this);
    panelGlobe_->setAutoFillBackground(true);
    shapeHori_ = new QWidget(this);
    shapeVert_ = new QWidget(this);
    for (QWidget* s : {shapeHori_, shapeVert_}) {
        s->setAutoFillBackground(true);
        QPalette negro = s->palette();
        negro.setColor(QPalette::Window, Qt::black);
        s->setPalette(negro);
    }
    // A child of the map, not of the window: its position is in the map's coordinates, and it
    // moves with the map and is included when the map is grabbed as a picture.
    panelBreaks_ = new QFrame(globe_);
    panelBreaks_->setObjectName(QStringLiteral("PanelBreaks"));
    panelBreaks_->setFrameShape(QFrame::Box);
    panelBreaks_->setAutoFillBackground(true);
    QPalette blanco = panelBreaks_->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    panelBreaks_->setPalette(blanco);
    labBreaks_ = new QLabel(QStringLiteral("G.I.S."), panelBreaks_);
    labBreaks_->setObjectName(QStringLiteral("labBreaks"));
    labBreaks_->setProperty("sinTraducir", true);
    lbxBreaks_ = new QListWidget(panelBreaks_);
    lbxBreaks_->setObjectName(QStringLiteral("lbxBreaks"));
    lbxBreaks_->setProperty("sinTraducir", true);
    lbxBreaks_->setProperty("textosLargos", true);
    // The list is only for display, so it takes no clicks or keyboard input.
    lbxBreaks_->setEnabled(false);
    lbxBreaks_->setFrameShape(QFrame::NoFrame);
    lbxBreaks_->setPalette(blanco);

    panelBotones_ = new PanelBotonesMapa(this);
    connect(panelBotones_->Boton("btnPriPag", "|<", "Primera página"), &QPushButton::clicked, this, &TformTGGISMapa::btnPriPagClick);
    connect(panelBotones_->Boton("btnPagAnt", "<", "Página anterior"), &QPushButton::clicked, this, &TformTGGISMapa::btnPagAntClick);
    connect(panelBotones_->Boton("btnPagSig", ">", "Página siguiente"), &QPushButton::clicked, this, &TformTGGISMapa::btnPagSigClick);
    connect(panelBotones_->Boton("btnUltPag", ">|", "Última página"), &QPushButton::clicked, this, &TformTGGISMapa::btnUltPagClick);
    connect(panelBotones_->Boton("btnRedTam", "-", "Reducir tamaño"), &QPushButton::clicked, this, &TformTGGISMapa::btnRedTamClick);
    connect(panelBotones_->Boton("btnAmpTam", "+", "Ampliar tamaño"), &QPushButton::clicked, this, &TformTGGISMapa::btnAmpTamClick);
    connect(panelBotones_->Boton("btnTamOri", "=", "Tamaño original"), &QPushButton::clicked, this, &TformTGGISMapa::btnTamOriClick);
    panelNumPag_ = panelBotones_->Indicador();
    connect(panelBotones_->Boton("btnSel", "S", "Seleccionar"), &QPushButton::clicked, this, &TformTGGISMapa::btnSelClick);
    connect(panelBotones_->Boton("btnSelColTab", "T", "Seleccionar columna de tabla"), &QPushButton::clicked, this,
            &TformTGGISMapa::btnSelColTabClick);
    connect(panelBotones_->Boton("btnOpera", "Op", "Gestión de selecciones"), &QPushButton::clicked, this,
            &TformTGGISMapa::btnOperaClick);
    connect(panelBotones_->Boton("btnBorSel", "X", "borrar selecciones"), &QPushButton::clicked, this,
            &TformTGGISMapa::btnBorSelClick);
    connect(panelBotones_->Boton("btnMultPag", "M", "múltiples/una página/s"), &QPushButton::clicked, this,
            &TformTGGISMapa::btnMultPagClick);
    connect(panelBotones_->Boton("btnEtiq", "A", "mostrar etiquetas"), &QPushButton::clicked, this, &TformTGGISMapa::btnEtiqClick);
    connect(panelBotones_->Boton("btnMosVal", "9", "mostrar valores"), &QPushButton::clicked, this, &TformTGGISMapa::btnMosValClick);
    connect(panelBotones_->Boton("btnMosSel", "L", "mostrar texto selecciones"), &QPushButton::clicked, this,
            &TformTGGISMapa::btnMosSelClick);
    connect(panelBotones_->Boton("btnPref", "...", "Opciones"), &QPushButton::clicked, this, &TformTGGISMapa::btnPrefClick);
    connect(panelBotones_->Boton("btnCopiar", "C", "Copiar al portapapeles"), &QPushButton::clicked, this,
            &TformTGGISMapa::btnCopiarClick);
    connect(panelBotones_->Boton("btnImprimir", "P", "Imprimir"), &QPushButton::clicked, this, &TformTGGISMapa::btnImprimirClick);
    panelBotones_->Terminar();
}

// ---- layout

void TformTGGISMapa::Disponer() {
    // For a 700 by 400 window with a bar 30 high, the map takes 660 by 350 at x 20. The horizontal
    // shadow lies at y 350 and the vertical one at x 680, running from y 23 to 355, so they meet
    // in the corner. The lower limits of 1 and 0 keep the sizes from going negative in a tiny
    // window.
    const int bajo = panelBotones_->sizeHint().height();
    panelBotones_->setGeometry(0, height() - bajo, width(), bajo);
    const int ancho = std::max(1, width() - 40);
    const int alto = std::max(1, height() - bajo - 20);
    globe_->setGeometry(20, 0, ancho, alto);
    panelGlobe_->setGeometry(20, 0, ancho, kAltoFranja);
    // The strip shares the map's top left corner and has to be raised to lie over its first 18
    // pixels.
    panelGlobe_->raise();
    shapeHori_->setGeometry(20 + kSombra, alto, ancho, kSombra);
    shapeVert_->setGeometry(20 + ancho, kAltoFranja + kSombra, kSombra, std::max(0, alto - kAltoFranja));
    // Must follow the map's setGeometry, since the legend is placed from the map's width and
    // height. This call and the next also read modelo_, so CargarMapa must have run before the
    // first layout.
    DisponerLeyenda();
    RefrescarTitulos();
}

void TformTGGISMapa::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Disponer();
}

void TformTGGISMapa::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    Disponer();
}

bool TformTGGISMapa::event(QEvent* evento) {
    // Help is pointed at this window's topic each time it becomes the active one.
    if (evento->type() == QEvent::WindowActivate) FijarContextoAyuda(kAyuda);
    return QWidget::event(evento);
}

void TformTGGISMapa::LlenarListaLeyenda() {
    lbxBreaks_->clear();
    for (const std::string& e : modelo_->Leyenda) lbxBreaks_->addItem(QString::fromStdString(e));
    DisponerLeyenda();
}

// The list 160 wide and one item taller than its entries, in the study's
// font; the panel 10 pixels inside the map's right and bottom edges.
void TformTGGISMapa::DisponerLeyenda() {
    const QFont fuente = FuenteEstudio();
    labBreaks_->setFont(fuente);
    lbxBreaks_->setFont(fuente);
    const int entradas = lbxBreaks_->count();
    int alto = 0;
    if (entradas > 0) {
        // Takes the larger of the font's height plus 2 and the hint of the first row, and uses it
        // for all rows. Four entries of 18 pixels give a list of 5 * 18 = 90.
        const int item = std::max(QFontMetrics(fuente).height() + 2, lbxBreaks_->sizeHintForRow(0));
        alto = (entradas + 1) * item;
    }
    // A query map keeps the title "G.I.S." over its selections.
    const bool conTitulo = entradas > 0 && !modelo_->TituloLeyenda.empty();
    labBreaks_->setText(conTitulo ? QString::fromStdString(modelo_->TituloLeyenda) : QStringLiteral("G.I.S."));
    // With no entries the list is hidden and its height is 0, which leaves a panel 40 high with
    // just the title.
    lbxBreaks_->setVisible(entradas > 0);
    const int anchoTitulo = QFontMetrics(fuente).horizontalAdvance(labBreaks_->text()) + 8;
    const int anchoLista = std::max(kAnchoLeyenda, anchoTitulo - 20);
    labBreaks_->setGeometry(10, 8, anchoLista, QFontMetrics(fuente).height() + 4);
    lbxBreaks_->setGeometry(10, 32, anchoLista, alto);
    const int w = anchoLista + 20;
    const int h = alto + 40;
    // With a list of 160 by 90 the panel is 180 by 130, and on a 660 by 350 map it goes to x 470,
    // y 210.
    panelBreaks_->setGeometry(globe_->width() - 10 - w, globe_->height() - 10 - h, w, h);
    panelBreaks_->setVisible(leyendaVisible_);
    panelBreaks_->raise();
}

void TformTGGISMapa::RefrescarTitulos() {
    // One switch is enough to show titles. They are rebuilt even when both are off, and the style
    // carries whether they are visible.
    const bool visibles = modelo_->MostrarEtiquetas || modelo_->MostrarValores;
    modelo_->ReconstruirTitulos();
    globe_->FijarTitulos(EstiloTitulosEstudio(modelo_->TamanoLetra, visibles));
    globe_->CapaCambiada();
}

void TformTGGISMapa::EscribirIndicador() {
    panelNumPag_->setText(modelo_ ? QString::fromStdString(modelo_->IndicadorPagina()) : QStringLiteral("1/1"));
}

// ---- buttons

void TformTGGISMapa::btnAmpTamClick() {
    // The letter size changes only if the map accepted the zoom, so the two stay in step: three
    // accepted steps from 8 give size 11 at 1.2 * 1.2 * 1.2 = 1.728 times the scale.
    if (globe_->Zoom(kPasoZoom)) ++modelo_->TamanoLetra;
    RefrescarTitulos();
}

void TformTGGISMapa::btnRedTamClick() {
    // Uses the reciprocal of the enlarging step, so one step each way brings back the same scale
    // and letter size.
    if (globe_->Zoom(1.0 / kPasoZoom)) --modelo_->TamanoLetra;
    RefrescarTitulos();
}

void TformTGGISMapa::btnTamOriClick() {
    // The letter size and the fit are reset together, because the zoom buttons move them together.
    modelo_->TamanoLetra = 8;
    globe_->AjustarConMargen(kMargen);
    RefrescarTitulos();
}

void TformTGGISMapa::btnEtiqClick() {
    modelo_->MostrarEtiquetas = !modelo_->MostrarEtiquetas;
    RefrescarTitulos();
}

void TformTGGISMapa::btnMosValClick() {
    modelo_->MostrarValores = !modelo_->MostrarValores;
    RefrescarTitulos();
}

void TformTGGISMapa::btnMosSelClick() {
    // The choice is kept in a field because DisponerLeyenda runs again on every resize and would
    // otherwise show a hidden legend.
    leyendaVisible_ = !leyendaVisible_;
    panelBreaks_->setVisible(leyendaVisible_);
}

void TformTGGISMapa::btnSelColTabClick() {
    const std::string titulo = TituloVentana().toStdString();
    if (modelo_->VistaMultiple) {
        MostrarError(kVistaMultipleNoPosible, titulo);
        return;
    }
    const std::vector<std::string> columnas = modelo_->EntradasColumnas();
    // The model counts table columns including the fixed ones, while the dialog counts positions
    // in columnas, hence the subtraction.
    TFormGISColTab eleccion(this, modelo_->ColumnaTabla - kFijasTablaMapa, columnas);
    if (eleccion.exec() != QDialog::Accepted) return;
    const int columna = eleccion.Elegida();
    // A negative choice means no column; it must not index the vector, and gives an empty legend
    // title.
    const std::string tituloLeyenda = columna >= 0 ? columnas[static_cast<std::size_t>(columna)] : std::string();
    // A reference to the model's own settings, so what is read below is stored there directly,
    // before CambiarColumna is called.
    AjustesClases& c = modelo_->Clases;
    TFormTGGISIntParam parametros(this, c.tipo, c.limitesUsuario);
    const char decimal = CurrentWorkspace().Regional.decimal;
    parametros.EditMin()->setText(QString::fromStdString(numfmt::FloatToStr(c.minimo, decimal)));
    parametros.EditMax()->setText(QString::fromStdString(numfmt::FloatToStr(c.maximo, decimal)));
    parametros.SpinInt()->setValue(c.intervalos);
    parametros.ShapeColorIni()->FijarColor(c.colorInicial);
    parametros.ShapeColorFin()->FijarColor(c.colorFinal);
    // Cancelling this second dialog keeps the previous range, count and colours, but the column
    // chosen in the first one is still applied.
    if (parametros.exec() == QDialog::Accepted) {
        const bool leidos = LeerNumeroMapa(parametros.EditMin()->text().toStdString(), c.minimo) &&
                            LeerNumeroMapa(parametros.EditMax()->text().toStdString(), c.maximo);
        c.intervalos = parametros.SpinInt()->value();
        // If either limit cannot be read, both are replaced by 1 and 2 and the count by 10,
        // whatever the spin box held; a single good limit is not kept. The colours are taken in
        // either case.
        if (!leidos) {
            c.minimo = 1.0;
            c.maximo = 2.0;
            c.intervalos = 10;
        }
        c.colorInicial = parametros.ShapeColorIni()->Color();
        c.colorFinal = parametros.ShapeColorFin()->Color();
    }
    const std::optional<std::string> aviso = modelo_->CambiarColumna(columna, tituloLeyenda);
    // The notice of no selection is only informative, and the legend and titles are still
    // refreshed. Any other notice is an error: the map is redrawn and the legend list is left as
    // it was.
    if (aviso && *aviso == kSinSeleccionMapa) {
        MostrarMensaje(*aviso, titulo);
    } else if (aviso) {
        MostrarError(*aviso, titulo);
        globe_->Redibujar();
        return;
    }
    LlenarListaLeyenda();
    RefrescarTitulos();
}

void TformTGGISMapa::btnPrefClick() {
    TFormPropsEst opciones(this, EstudioActual().Opciones, kPagPagina);
    if (opciones.exec() != QDialog::Accepted) return;
    modelo_->PaginaActual = 1;
    // The options dialog works on the same study options FuenteEstudio reads, so the legend has to
    // be measured again with what may be a new font.
    DisponerLeyenda();
    EscribirIndicador();
    RefrescarTitulos();
}

QImage TformTGGISMapa::ImagenMapa() {
    // The area is in window coordinates and starts below the strip: a 660 by 350 map gives a 660
    // by 332 picture. Grabbing the window also takes its children, so a visible legend is
    // included.
    const QRect zona(20, kAltoFranja, globe_->width(), std::max(1, globe_->height() - kAltoFranja));
    return grab(zona).toImage();
}

void TformTGGISMapa::btnCopiarClick() { QApplication::clipboard()->setImage(ImagenMapa()); }

// ---- the main window's commands

ComandosVentana TformTGGISMapa::ComandosResultado() const {
    return Comandos({ComandoVentana::Imprimir, ComandoVentana::Copiar, ComandoVentana::Fuente});
}

void TformTGGISMapa::EjecutarComando(ComandoVentana comando, const std::string&) {
    switch (comando) {
    case ComandoVentana::Imprimir: btnImprimirClick(); return;
    case ComandoVentana::Copiar: btnCopiarClick(); return;
    case ComandoVentana::Fuente:
        // Chooses no font here; the layout simply reads the study's current one again.
        DisponerLeyenda();
        RefrescarTitulos();
        return;
    default: return;
    }
}

// ---- selections and pages

void TformTGGISMapa::TrasCambioLeyenda() {
    // The model's legend must be filled first, as the list is copied from it.
    modelo_->LlenarLeyenda();
    LlenarListaLeyenda();
    EscribirIndicador();
    RefrescarTitulos();
}

void TformTGGISMapa::btnSelClick() {
    const std::string titulo = TituloVentana().toStdString();
    if (modelo_->EstudioCambiado()) {
        // Once the study has changed, the button is disabled as well, so the query dialog cannot
        // be reached again from it.
        Boton("btnSel")->setEnabled(false);
        MostrarError(kEstudioCambiado, titulo);
        return;
    }
    TFormTGGISSel dialogo(this, modelo_->NombreNuevaSeleccion());
    if (dialogo.exec() != QDialog::Accepted) return;
    if (modelo_->SeleccionDeConsulta(dialogo.Condicion(), dialogo.NombreSeleccion(), dialogo.ShapeCol()->Color()))
        TrasCambioLeyenda();
}

void TformTGGISMapa::btnOperaClick() {
    if (modelo_->VistaMultiple) {
        MostrarError(kVistaMultipleNoPosible, TituloVentana().toStdString());
        return;
    }
    if (modelo_->SeleccionesMapa.empty()) return;
    TFormTGGISSelOpe dialogo(this, *modelo_);
    // The dialog has already made the combination in the model when it accepts; only the refresh
    // is left to do here.
    if (dialogo.exec() == QDialog::Accepted) TrasCambioLeyenda();
}

void TformTGGISMapa::btnBorSelClick() {
    if (modelo_->VistaMultiple) {
        MostrarError(kVistaMultipleNoPosible, TituloVentana().toStdString());
        return;
    }
    if (modelo_->SeleccionesMapa.empty()) return;
    TFormTGGISBor dialogo(this, modelo_->SeleccionesMapa);
    const bool aceptado = dialogo.exec() == QDialog::Accepted;
    // Cancelling still recolours the map from the legend, and the refresh below runs on both
    // paths.
    if (aceptado)
        modelo_->BorrarSelecciones(dialogo.Elegidas());
    else
        modelo_->RecolorearDesdeLeyenda();
    TrasCambioLeyenda();
}

void TformTGGISMapa::btnMultPagClick() {
    if (modelo_->CambiarVistaMultiple()) TrasCambioLeyenda();
}

void TformTGGISMapa::IrAPagina(int pagina) {
    // A refused page leaves everything as it is, with no refresh.
    if (modelo_->IrAPagina(pagina)) TrasCambioLeyenda();
}

void TformTGGISMapa::btnPriPagClick() { IrAPagina(1); }
// The limits are not checked here: from page 1 this asks for page 0, and the model's answer
// decides whether anything is refreshed.
void TformTGGISMapa::btnPagAntClick() { IrAPagina(modelo_->PaginaActual - 1); }
void TformTGGISMapa::btnPagSigClick() { IrAPagina(modelo_->PaginaActual + 1); }
void TformTGGISMapa::btnUltPagClick() { IrAPagina(modelo_->NumPaginas); }

void AbrirMapaConsulta(QWidget* owner, const std::string& variable, const std::string& fichero) {
    // The window is created without a parent because Mostrar passes it to the main window; owner
    // serves only to find that window.
    Mostrar(owner, std::make_unique<TformTGGISMapa>(nullptr, variable, fichero));
}

void AbrirMapaTabla(QWidget* owner, MapaTablaPedido pedido) {
    Mostrar(owner, std::make_unique<TformTGGISMapa>(nullptr, std::move(pedido)));
}
