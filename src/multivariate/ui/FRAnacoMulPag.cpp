/*
 * Presents one pass of a multiple correspondence analysis as four table tabs followed by map tabs.
 * The constructor builds pages and bars and ends in Mostrar, which fills the tables and may draw a
 * first map. Later actions ask mapas_ for an active map or PaginaTabla for a table index, and -1
 * or a null panel means that no table is shown. The tables, print requests and export text are
 * read from pasada_, which is retained for the life of the window.
 */
#include "multivariate/ui/FRAnacoMulPag.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>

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
#include "tables/ui/PanelRejillaTabla.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaAnacoMultiple = 1000;

constexpr TextosMapas kTextosMapas{"Gráfico de correspondencias múltiple", kTituloAnacoMultiple,
                                   " - ", 2, 3, "No hay puntos fuera del mapa.", "Puntos superpuestos en el mapa"};

// The enumerator value is itself the panel index, so the values must run from 0 to 3 to stay
// inside paneles_.
std::size_t Indice(PaginaAnacoMultiple p) { return static_cast<std::size_t>(p); }

}  // namespace

TFormAnacoMulPag::TFormAnacoMulPag(TPaginasAnacoMultiple& pasada, QWidget* parent)
    : TVentanaMapas("TFormAnacoMulPag", QString::fromStdString(pasada.TituloResultado()), kAyudaAnacoMultiple, parent),
      pasada_(pasada) {
    // Balanced by Soltar in the destructor; the window has only a reference to the pass.
    pasada_.Retener();
    static const char* const kNombres[] = {"GridDatos", "GridFactores", "GridContri", "GridCoor"};
    // Tabs are added in the order of kPaginasAnacoMultiple, and other methods cast a tab index
    // straight to the enumeration, so that list must follow the enumerator values.
    for (PaginaAnacoMultiple p : kPaginasAnacoMultiple)
        paneles_[Indice(p)] = AnadirPaginaRejilla(paginas_, kNombres[Indice(p)], TPaginasAnacoMultiple::NombrePagina(p));
    const ResultadoAnacoMultiple& r = pasada_.Resultado();
    CrearMapas(std::make_unique<TMapasFactoriales>(PuntosAnacoMultiple(pasada_.Rejillas().coordenadas, r.D)), kTextosMapas);
    QHBoxLayout* barra = BarraTablasMapas(this, {.copiarEspecial = [this] { btnCopEspClick(); },
                                                 .imprimir = [this] { ImprimirPagina(false); },
                                                 .vistaPrevia = [this] { ImprimirPagina(true); },
                                                 .informe = [this] { btnInformeClick(); },
                                                 .office = [this](AplicacionOffice a) { mapas_->EnviarOffice(a, PanelActivo()); },
                                                 .ayuda = kAyudaAnacoMultiple});
    // Can be done only once BarraTablasMapas has built the bar.
    Boton("btnAyuda")->hide();
    QHBoxLayout* filaMapas = mapas_->FilaMapas([this] { NuevoGrafico(true); },
                                               {"btnTexto", "btnCotas", "btnFuera", "btnVerFuera", "btnFuera2",
                                                "btnGrafGrid", "btnZoom", "btnLeyenda", "btnEscalas"});
    Disponer(barra, filaMapas, [this] { PageControl1Change(); });
    // Comes last because it uses the panels, the buttons and the maps made above.
    Mostrar(pasada_.Representacion());
}

TFormAnacoMulPag::~TFormAnacoMulPag() { pasada_.Soltar(); }

PanelRejillaTabla* TFormAnacoMulPag::Panel(PaginaAnacoMultiple pagina) const { return paneles_[Indice(pagina)]; }

QString TFormAnacoMulPag::TituloVentana() const { return QString::fromStdString(pasada_.TituloResultado()); }

// With four panels, tabs 0 to 3 return their own index; tab 4, the first map, and the -1 of an
// empty tab widget both return -1.
int TFormAnacoMulPag::PaginaTabla() const {
    const int i = paginas_->currentIndex();
    return i >= 0 && i < static_cast<int>(paneles_.size()) ? i : -1;
}

// The first display: the grids, the Burt page, "Gráficos" while two
// dimensions were kept and, when asked, the map of D1 by D2.
void TFormAnacoMulPag::Mostrar(bool dibujarMapa) {
    AplicarAspecto();
    paginas_->setCurrentIndex(0);
    // Two axes need at least two dimensions: with D equal to 1 the button is disabled and
    // dibujarMapa has no effect.
    const bool mapas = pasada_.Resultado().D > 1;
    Boton("btnGraficos")->setEnabled(mapas);
    if (dibujarMapa && mapas) NuevoGrafico(false);
    // Needed for the case without a map, as NuevoGrafico makes the same call itself.
    PaginaCambiada();
}

// On a map the preview button disappears while special copy is only disabled. Printing a map also
// requires a printer, a condition not applied to tables.
void TFormAnacoMulPag::PageControl1Change() {
    const bool tabla = PaginaTabla() >= 0;
    Boton("btnVisPre")->setVisible(tabla);
    Boton("btnCopEsp")->setEnabled(tabla);
    Boton("btnImprimir")->setEnabled(tabla || HayImpresoras());
}

void TFormAnacoMulPag::NuevoGrafico(bool preguntar) {
    mapas_->NuevoMapaDimensiones(preguntar);
    PaginaCambiada();
}

// Null on a map page, so callers must test it before use.
PanelRejillaTabla* TFormAnacoMulPag::PanelActivo() const {
    return PaginaTabla() >= 0 ? paneles_[static_cast<std::size_t>(PaginaTabla())] : nullptr;
}

// Hands every panel its table again, both at the first display and when the Fuente command
// arrives.
void TFormAnacoMulPag::AplicarAspecto() {
    for (PaginaAnacoMultiple p : kPaginasAnacoMultiple) Panel(p)->Mostrar(pasada_.Rejilla(p));
}

void TFormAnacoMulPag::CopiarSeleccion() {
    const PanelRejillaTabla* p = PanelActivo();
    // Leaves before the progress bar is started, so Iniciar is always matched by Terminar.
    if (!p) return;
    TformBarPro::Iniciar(Traducir("Copiando al portapapeles..."), 1);
    // Zeros copy the selection without headers; btnCopEspClick passes the counts of fixed rows and
    // columns instead.
    CopiarTexto(p->Grid()->TextoSeleccion(0, 0));
    TformBarPro::Avanzar();
    TformBarPro::Terminar();
}

void TFormAnacoMulPag::Copiar() {
    if (const TPaginaMapa* m = mapas_->PaginaActiva())
        mapas_->Copiar(*m);
    else
        CopiarSeleccion();
}

void TFormAnacoMulPag::SeleccionarTodo() {
    if (PanelRejillaTabla* p = PanelActivo()) p->SeleccionarTodo();
}

void TFormAnacoMulPag::btnCopEspClick() {
    // Guards the cast below: -1 is not a page and would index outside paneles_.
    if (PaginaTabla() < 0) return;
    const auto p = static_cast<PaginaAnacoMultiple>(PaginaTabla());
    const RejillaTexto& g = pasada_.Rejilla(p);
    CopiarTexto(Panel(p)->Grid()->TextoSeleccion(g.filasFijas, g.columnasFijas));
}

void TFormAnacoMulPag::ImprimirTabla(PaginaAnacoMultiple pagina, bool vistaPrevia) {
    // The second argument is true for printing and false for the preview; CopiarAResultados also
    // passes false.
    const PeticionImpresion peticion = pasada_.PeticionPagina(pagina, !vistaPrevia);
    if (!vistaPrevia) {
        ImprimirGrid(this, pasada_.Rejilla(pagina), peticion);
        return;
    }
    TformVisPreGrid vista(this, pasada_.Rejilla(pagina), peticion);
    vista.exec();
}

// Shared by the bar's print and preview buttons and by VistaPrevia. A map is tried first, then a
// table; with neither shown nothing happens.
void TFormAnacoMulPag::ImprimirPagina(bool vistaPrevia) {
    if (const TPaginaMapa* m = mapas_->PaginaActiva()) {
        if (vistaPrevia)
            mapas_->VistaPrevia(*m);
        else
            mapas_->Imprimir(*m);
    } else if (PaginaTabla() >= 0) {
        ImprimirTabla(static_cast<PaginaAnacoMultiple>(PaginaTabla()), vistaPrevia);
    }
}

// Maps go first, each made the current tab before it is printed, then the four tables. The tab
// open at the start is selected again at the end.
void TFormAnacoMulPag::ImprimirTodo() {
    const int activa = paginas_->currentIndex();
    for (TPaginaMapa* m : mapas_->Paginas()) {
        paginas_->setCurrentWidget(m);
        mapas_->Imprimir(*m);
    }
    for (PaginaAnacoMultiple p : kPaginasAnacoMultiple) ImprimirTabla(p, false);
    paginas_->setCurrentIndex(activa);
}

void TFormAnacoMulPag::btnInformeClick() {
    if (const TPaginaMapa* m = mapas_->PaginaActiva()) {
        mapas_->AResultados(*m);
    } else if (PaginaTabla() >= 0) {
        SalidaResultados salida;
        pasada_.InformePagina(static_cast<PaginaAnacoMultiple>(PaginaTabla()), salida);
    }
}

void TFormAnacoMulPag::CopiarAResultados() {
    for (PaginaAnacoMultiple p : kPaginasAnacoMultiple) {
        // Held by value, so the page name can replace the title for this sending only.
        PeticionImpresion peticion = pasada_.PeticionPagina(p, false);
        peticion.titulo = TPaginasAnacoMultiple::NombrePagina(p);
        EnviarGridAResultados(pasada_.Rejilla(p), peticion);
    }
    for (TPaginaMapa* m : mapas_->Paginas()) mapas_->AResultados(*m);
}

void TFormAnacoMulPag::EncolarOffice(DestinoOffice destino) {
    // Read once so that the tables and maps of this window are queued under the same number.
    const int numero = NumeroVentanaResultado(this);
    for (PaginaAnacoMultiple p : kPaginasAnacoMultiple)
        ColaTablasOffice()(pasada_.Rejilla(p), destino, pasada_.TituloResultado(), numero);
    // Ends at the first map Encolar refuses; the tables have been handed over by then, but the
    // remaining maps are skipped.
    for (TPaginaMapa* m : mapas_->Paginas())
        if (!mapas_->Encolar(*m, numero)) break;
}

void TFormAnacoMulPag::ExportarTexto(const std::string& base, int modo) {
    const ResultadoExportacion r = EscribirExportacion(FicheroExportacionOtros(base, modo), pasada_.TextoExportacion(), true);
    // Success is silent; only a failed write brings up a message.
    if (!r.correcto) MostrarError(r.error, Traducir("Exportar a Ascii"));
}

ComandosVentana TFormAnacoMulPag::ComandosResultado() const {
    return ComandosRejillaResultado() | Comandos({ComandoVentana::Fuente});
}

// Copy is handled here because it may concern a map, and Fuente because it refills the panels.
// Every other command goes to the shared grid handler, which receives EncolarOffice as a member
// pointer for the Office exports.
void TFormAnacoMulPag::EjecutarComando(ComandoVentana comando, const std::string& fichero) {
    if (comando == ComandoVentana::Copiar)
        Copiar();
    else if (comando == ComandoVentana::Fuente)
        AplicarAspecto();
    else
        EjecutarComandoRejilla(*this, comando, fichero, &TFormAnacoMulPag::EncolarOffice);
}
