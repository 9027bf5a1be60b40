/*
 * Shows the three tables of one simple correspondence analysis as tab pages and adds map pages
 * behind them. The constructor builds the tabs, the button bars and, when asked, a first map;
 * after that, handlers test mapas_->PaginaActiva() to act on a map, and otherwise work on the page
 * PaginaActiva() returns. Table contents, print requests and export text come from analisis_,
 * while the selection comes from the panels. The analysis is held by reference, retained in the
 * constructor and let go in the destructor.
 */
#include "multivariate/ui/FRAnaco.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>

#include "model/Misc.h"
#include "model/ui/RejillaVirtual.h"
#include "multivariate/ui/MapasVentana.h"
#include "multivariate/ui/PaginaMapa.h"
#include "output/ui/FRVisPreGrid.h"
#include "output/ui/ImpresoraQt.h"
#include "output/ui/ImprimirRejilla.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/SalidaEstadisticos.h"
#include "stats/ui/ComandosRejillaResultado.h"
#include "tables/ExportarTexto.h"
#include "tables/ui/ExportadorDescripcionExcel.h"
#include "tables/ui/PanelRejillaTabla.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaAnaco = 1006;
// Must equal the number of entries in kPaginas, because PaginaActiva checks a tab index against it
// before indexing that array.
constexpr int kPaginasTabla = 3;
// Order of the table tabs: the constructor adds them in this sequence and PaginaActiva turns a tab
// index back into a page through it, so tab 1 is Contribuciones.
constexpr PaginaAnaco kPaginas[] = {PaginaAnaco::Dimensiones, PaginaAnaco::Contribuciones, PaginaAnaco::Coordenadas};

constexpr TextosMapas kTextosMapas{"Gráfico del análisis de correspondencias", "Análisis de correspondencia",
                                   " ", 3, 3, "No hay puntos fuera del gráfico.", "Puntos superpuestos en el mapa"};

// Maps a page to its place in paneles_ and kNombres. The enumerator with value 1 gives 0; a value
// of 0 would wrap to the largest size_t, which is why Panel filters out Datos before calling this.
std::size_t Indice(PaginaAnaco p) { return static_cast<std::size_t>(p) - 1; }

}  // namespace

// The order matters: the table pages go in first so that they take tabs 0 to 2, and the maps
// follow them. The first map is made only when the bars, the page handler and the tables are in
// place.
TFormAnacoPag::TFormAnacoPag(TAnalisisAnaco& analisis, QWidget* parent)
    : TVentanaMapas("TFormAnacoPag", QString::fromStdString(analisis.Titulo()), kAyudaAnaco, parent), analisis_(analisis) {
    // Paired with Soltar in the destructor, since the window keeps only a reference to the
    // analysis.
    analisis_.Retener();
    // Object names in the order of Indice; a change of page order must be made here too.
    static const char* const kNombres[] = {"GridFactores", "GridContri", "GridCoor"};
    for (PaginaAnaco p : kPaginas)
        paneles_[Indice(p)] = AnadirPaginaRejilla(paginas_, kNombres[Indice(p)], TAnalisisAnaco::NombrePagina(p));
    CrearMapas(std::make_unique<TMapasFactoriales>(analisis_.PuntosMapas()), kTextosMapas);
    QHBoxLayout* barra = BarraTablasMapas(this, {.copiarEspecial = [this] { btnCopEspClick(); },
                                                 .imprimir = [this] { btnImprimirClick(); },
                                                 .vistaPrevia = [this] { btnVisPreClick(); },
                                                 .informe = [this] { btnInformeClick(); },
                                                 .office = [this](AplicacionOffice a) { mapas_->EnviarOffice(a, Panel(PaginaActiva())); },
                                                 .ayuda = kAyudaAnaco});
    // The callback looks up the active page at each call, so the grid it returns follows the tab
    // shown; on a map page it is the Dimensiones grid.
    new ExportadorDescripcionExcel(this, [this]() -> const RejillaTexto& { return Panel(PaginaActiva())->Rejilla(); });
    QHBoxLayout* filaMapas = mapas_->FilaMapas([this] { Button1Click(true); },
                                               {"btnTexto", "btnCotas", "btnFuera", "btnFuera2", "btnVerFuera",
                                                "btnGrafGrid", "btnVerColFil", "btnZoom", "btnEscalas", "btnLeyenda"});
    // A map needs two different axes: with one dimension the button stays off and the test below
    // makes no first map, even if the representation was requested.
    Boton("btnGraficos")->setEnabled(analisis_.Dimensiones() > 1);
    Disponer(barra, filaMapas, [this] { PageControl1Change(); });
    AspectoRejillas();
    if (analisis_.Representacion() && analisis_.Dimensiones() > 1) Button1Click(false);
    // Button1Click already ends with this call, but it does not run when no map is made, so the
    // page state is brought up to date here as well.
    PaginaCambiada();
}

TFormAnacoPag::~TFormAnacoPag() { analisis_.Soltar(); }

// Gives nullptr for Datos, which has no panel in this window.
PanelRejillaTabla* TFormAnacoPag::Panel(PaginaAnaco pagina) const {
    return pagina == PaginaAnaco::Datos ? nullptr : paneles_[Indice(pagina)];
}

QString TFormAnacoPag::TituloVentana() const { return QString::fromStdString(analisis_.Titulo()); }

std::string TFormAnacoPag::Caption() const { return CaptionResultado(this, analisis_.Titulo()); }

// Falls back to Dimensiones for a map tab (index 3 or more) and for no tab at all (-1). The result
// alone therefore cannot tell a map from a table, and callers that treat maps differently must ask
// mapas_ first.
PaginaAnaco TFormAnacoPag::PaginaActiva() const {
    const int i = paginas_->currentIndex();
    return i >= 0 && i < kPaginasTabla ? kPaginas[i] : PaginaAnaco::Dimensiones;
}

bool TFormAnacoPag::EnMapa() const { return mapas_->PaginaActiva() != nullptr; }

// Preview and special copy work on table pages only, so they are off on a map. Printing stays on
// for a table in any case, but for a map it needs an installed printer.
void TFormAnacoPag::PageControl1Change() {
    const bool mapa = EnMapa();
    Boton("btnVisPre")->setEnabled(!mapa);
    Boton("btnCopEsp")->setEnabled(!mapa);
    Boton("btnImprimir")->setEnabled(!mapa || HayImpresoras());
}

void TFormAnacoPag::Button1Click(bool preguntar) {
    mapas_->NuevoMapaDimensiones(preguntar);
    PaginaCambiada();
}

// Gives each panel its table again; it serves both the first filling and the Fuente command.
void TFormAnacoPag::AspectoRejillas() {
    for (PaginaAnaco p : kPaginas) paneles_[Indice(p)]->Mostrar(analisis_.Rejilla(p));
}

void TFormAnacoPag::Copiar() {
    // The zeros ask for the bare selection, whereas btnCopEspClick passes the table's fixed row
    // and column counts.
    if (const TPaginaMapa* m = mapas_->PaginaActiva())
        mapas_->Copiar(*m);
    else
        CopiarTexto(Panel(PaginaActiva())->Grid()->TextoSeleccion(0, 0));
}

void TFormAnacoPag::SeleccionarTodo() {
    if (!EnMapa()) Panel(PaginaActiva())->SeleccionarTodo();
}

// Has no map test of its own: it relies on PageControl1Change having disabled the button there,
// otherwise it would act on the Dimensiones panel.
void TFormAnacoPag::btnCopEspClick() {
    const RejillaTexto& g = analisis_.Rejilla(PaginaActiva());
    CopiarTexto(Panel(PaginaActiva())->Grid()->TextoSeleccion(g.filasFijas, g.columnasFijas));
}

void TFormAnacoPag::btnVisPreClick() {
    const PaginaAnaco p = PaginaActiva();
    TformVisPreGrid vista(this, analisis_.Rejilla(p), analisis_.PeticionPagina(p));
    vista.exec();
}

void TFormAnacoPag::VistaPrevia() {
    if (const TPaginaMapa* m = mapas_->PaginaActiva())
        mapas_->VistaPrevia(*m);
    else
        btnVisPreClick();
}

void TFormAnacoPag::btnImprimirClick() {
    // The map has to be handled first, because PaginaActiva would name Dimensiones and the wrong
    // page would be printed.
    if (const TPaginaMapa* m = mapas_->PaginaActiva()) {
        mapas_->Imprimir(*m);
        return;
    }
    const PaginaAnaco p = PaginaActiva();
    ImprimirGrid(this, analisis_.Rejilla(p), analisis_.PeticionPagina(p));
}

// Prints the maps first and then the three tables, without using the flag. Each map becomes the
// current tab before it is printed, so the tab the user had open is remembered and restored at the
// end.
void TFormAnacoPag::Imprimir(bool&) {
    const int activa = paginas_->currentIndex();
    for (TPaginaMapa* m : mapas_->Paginas()) {
        paginas_->setCurrentWidget(m);
        mapas_->Imprimir(*m);
    }
    for (PaginaAnaco p : kPaginas) ImprimirGrid(this, analisis_.Rejilla(p), analisis_.PeticionPagina(p));
    paginas_->setCurrentIndex(activa);
}

void TFormAnacoPag::btnInformeClick() {
    if (const TPaginaMapa* m = mapas_->PaginaActiva()) {
        mapas_->AResultados(*m);
        return;
    }
    SalidaResultados salida;
    analisis_.InformePagina(PaginaActiva(), salida);
}

void TFormAnacoPag::EnviarAResultados() {
    for (PaginaAnaco p : kPaginas) {
        // A copy, so that replacing its title with the page name touches this request alone.
        PeticionImpresion peticion = analisis_.PeticionPagina(p);
        peticion.titulo = TAnalisisAnaco::NombrePagina(p);
        EnviarGridAResultados(analisis_.Rejilla(p), peticion);
    }
    for (TPaginaMapa* m : mapas_->Paginas()) mapas_->AResultados(*m);
}

void TFormAnacoPag::ExportarOffice(DestinoOffice destino) {
    const std::string titulo = Traducir(kTituloAnalisisAnaco) + " " + analisis_.TextoFuente();
    // The tables go to the queue before the maps; the loop below gives up at the first map that
    // Encolar turns down, leaving later maps out.
    for (PaginaAnaco p : kPaginas) ColaTablasOffice()(analisis_.Rejilla(p), destino, titulo, NumeroVentanaResultado(this));
    for (TPaginaMapa* m : mapas_->Paginas())
        if (!mapas_->Encolar(*m, NumeroVentanaResultado(this))) break;
}

void TFormAnacoPag::GuardarTexto(const std::string& base, int modo) {
    const ResultadoExportacion r = EscribirExportacion(FicheroExportacionOtros(base, modo), analisis_.TextoExportacion(), true);
    if (!r.correcto) MostrarError(r.error, Traducir("Exportar a Ascii"));
}

ComandosVentana TFormAnacoPag::ComandosResultado() const {
    return ComandosRejillaResultado() | Comandos({ComandoVentana::Fuente});
}

void TFormAnacoPag::EjecutarComando(ComandoVentana comando, const std::string& fichero) {
    // Imprimir takes its flag by reference, so a named variable is needed; the value is not read.
    bool preguntar = true;
    switch (comando) {
    case ComandoVentana::Imprimir: Imprimir(preguntar); break;
    case ComandoVentana::Copiar: Copiar(); break;
    case ComandoVentana::SeleccionarTodo: SeleccionarTodo(); break;
    case ComandoVentana::Fuente: AspectoRejillas(); break;
    case ComandoVentana::EnviarResultados: EnviarAResultados(); break;
    case ComandoVentana::ExportarTexto: GuardarTexto(fichero, ModoExportacionVentanas()); break;
    case ComandoVentana::ExportarExcel: ExportarOffice(DestinoOffice::Excel); break;
    case ComandoVentana::ExportarWord: ExportarOffice(DestinoOffice::Word); break;
    case ComandoVentana::ExportarPowerPoint: ExportarOffice(DestinoOffice::PowerPoint); break;
    default: break;
    }
}
