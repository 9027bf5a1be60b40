/*
 * Shows the result of a components analysis in a window with two table pages, the eigenvalues and
 * the rotated solution, followed by chart pages. The window registers itself under its class name
 * and is opened from a stored result, which it retains for as long as it lives. Most commands
 * first ask mapas_ for the active chart page and act on it; otherwise they act on the table given
 * by Activa. Commands for the whole result use the rotated solution and then go through the chart
 * pages.
 */
#include "multivariate/ui/FRFactores.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "model/ui/RejillaVirtual.h"
#include "multivariate/ui/FRFactorFac.h"
#include "multivariate/ui/MapasVentana.h"
#include "multivariate/ui/PaginaMapa.h"
#include "output/ui/FRVisPreGrid.h"
#include "output/ui/ImpresoraQt.h"
#include "output/ui/ImprimirRejilla.h"
#include "shell/Traduccion.h"
#include "shell/ui/Botones.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "stats/ui/ComandosRejillaResultado.h"
#include "tables/ui/PanelRejillaTabla.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaFactorial = 53;
constexpr int kPaginasTabla = 2;

constexpr TextosMapas kTextosGraficos{"Gráfico de componentes principales", "Componentes principales",
                                      " - ", 3, 3, "No hay puntos fuera del mapa.", "Puntos múltiples"};

// The colour of a cell as the style prefix "T" + red, green and blue in hex.
std::string PrefijoColor(std::int32_t color) {
    // Six hex digits and the closing null fill the seven characters exactly. Red is the lowest
    // byte, so the bytes are printed from low to high: 0x0000FF gives "DTFF0000F".
    char hex[7];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    return std::string("DT") + hex + "F";
}

RejillaTexto SolucionColoreada(const TAnalisisFactorial& a) {
    // A copy is coloured, because the stored grid is also the source of the chart points and must
    // keep its plain numbers. A colour of 0 leaves the cell without a prefix.
    RejillaTexto g = a.Tablas().GridSolRot;
    for (int f = 0; f < g.Filas(); ++f)
        for (int c = 0; c < g.Columnas(); ++c)
            if (const std::int32_t color = a.ColorSolucionRotada(c, f)) g.PonerCelda(c, f, PrefijoColor(color) + g.Celda(c, f));
    return g;
}

// The header rows and columns with the selected block.
RejillaTexto BloqueSeleccionado(const RejillaTexto& r, const SeleccionRejilla& s) {
    // Gathers the source indices of the rows and columns to keep, headers first. The selection is
    // cut to start after the headers, so none is taken twice, and to end inside the grid. With one
    // header row and rows 0 to 2 selected, the result is rows 0, 1 and 2; with rows 3 to 4
    // selected it is 0, 3 and 4.
    std::vector<int> filas, columnas;
    for (int f = 0; f < r.filasFijas; ++f) filas.push_back(f);
    for (int c = 0; c < r.columnasFijas; ++c) columnas.push_back(c);
    for (int f = std::max(s.arriba, r.filasFijas); f <= s.abajo && f < r.Filas(); ++f) filas.push_back(f);
    for (int c = std::max(s.izquierda, r.columnasFijas); c <= s.derecha && c < r.Columnas(); ++c) columnas.push_back(c);
    RejillaTexto bloque(static_cast<int>(columnas.size()), static_cast<int>(filas.size()), r.columnasFijas, r.filasFijas);
    for (std::size_t f = 0; f < filas.size(); ++f)
        for (std::size_t c = 0; c < columnas.size(); ++c)
            bloque.PonerCelda(static_cast<int>(c), static_cast<int>(f), r.Celda(columnas[c], filas[f]));
    return bloque;
}

// The static sits inside a function so that it exists at its first use, whatever the order in
// which static objects are initialised. QPointer turns null by itself when the main window is
// destroyed.
QPointer<TFormPrinc>& Principal() {
    static QPointer<TFormPrinc> principal;
    return principal;
}

bool AbrirFactorialPag(TResultadoVentana& resultado) {
    auto* r = dynamic_cast<TResultadoFactorial*>(&resultado);
    // False means that nothing was opened, either because the result is of another kind or because
    // there is no main window to hold it.
    if (!r || !Principal()) return false;
    auto* ventana = new TFormFactorialPag(*r);
    Principal()->AgregarVentanaResultado(ventana, QString::fromStdString(ventana->Titulo()));
    return true;
}

// These two objects act through their constructors at start-up. The first notes the main window
// when it is created, and AbrirFactorialPag depends on that; the second ties the class name to the
// function that opens the window.
const RegistroExtensionPrincipal kPrincipal({.creada = [](TFormPrinc& p) { Principal() = &p; }});
const RegistroVentanaResultado kVentana("TFormFactorialPag", AbrirFactorialPag);

}  // namespace

TFormFactorialPag::TFormFactorialPag(TResultadoFactorial& resultado, QWidget* parent)
    : TVentanaMapas("TFormFactorialPag", QString::fromStdString(resultado.Analisis().Titulo()), kAyudaFactorial, parent),
      resultado_(resultado), titulo_(resultado.Analisis().Titulo()) {
    // Paired with Soltar in the destructor. The window keeps a reference to the result and reads
    // its tables long after construction.
    resultado_.Retener();
    // The order of the pages is a rule: Activa takes index 0 for the eigenvalues, and
    // kPaginasTabla counts these two as the pages before the charts.
    factor_ = AnadirPaginaRejilla(paginas_, "GridFactor", Traducir("Valores Propios"));
    solRot_ = AnadirPaginaRejilla(paginas_, "GridSolRot", Traducir("Solución Rotada"));
    const TAnalisisFactorial& a = resultado_.Analisis();
    factor_->Mostrar(a.Tablas().GridFactor);
    solRot_->Mostrar(SolucionColoreada(a));
    // The points come from the plain rotated grid, not from the coloured copy shown on the page.
    // This call must also come before any use of mapas_.
    CrearMapas(std::make_unique<TMapasFactoriales>(PuntosFactorial(a.Tablas().GridSolRot, a.Q())), kTextosGraficos);
    QHBoxLayout* barra = BarraTablasMapas(this, {.copiarEspecial = [this] { btnCopEspClick(); },
                                                 .imprimir = [this] { btnImprimirClick(); },
                                                 .vistaPrevia = {},
                                                 .informe = [this] { btnInformeClick(); },
                                                 .office = [this](AplicacionOffice o) { EnviarOffice(o); },
                                                 .ayuda = kAyudaFactorial});
    QHBoxLayout* fila = mapas_->FilaMapas([this] { Button1Click(true); }, {"btnTexto", "btnCotas", "btnFuera", "btnFuera2",
                                                                           "btnGrafGrid", "btnZoom", "btnEscalas"});
    Boton("btnGraficos")->setEnabled(a.Q() > 1);
    Disponer(barra, fila, [this] { PageControl1Change(); });
    paginas_->setCurrentIndex(1);
    // A chart needs two axes, so with a single component no chart is made and the button for new
    // ones stays disabled. Otherwise the window opens with the eigenvalue chart and a first map,
    // made without asking.
    if (a.Q() > 1) {
        NuevoGraficoValores();
        Button1Click(false);
    }
    PaginaCambiada();
}

TFormFactorialPag::~TFormFactorialPag() { resultado_.Soltar(); }

// Any page other than the first yields the rotated solution, chart pages included, so callers that
// must tell them apart ask PaginaActiva first.
PanelRejillaTabla* TFormFactorialPag::Activa() const { return paginas_->currentIndex() == 0 ? factor_ : solRot_; }

void TFormFactorialPag::PageControl1Change() {
    const bool tabla = paginas_->currentIndex() < kPaginasTabla;
    // Special copy works on a table selection, so it is disabled on chart pages. Printing stays
    // enabled for tables in every case, but a chart also requires an installed printer.
    Boton("btnCopEsp")->setEnabled(tabla);
    Boton("btnImprimir")->setEnabled(tabla || HayImpresoras());
}

// The eigenvalues as GridFactor shows them, on the page "Saturaciones".
void TFormFactorialPag::NuevoGraficoValores() {
    const RejillaTexto& g = resultado_.Analisis().Tablas().GridFactor;
    std::vector<double> valores;
    // Row 0 is the header, and column 1 holds the values as text, which is turned back into
    // numbers.
    for (int f = 1; f < g.Filas(); ++f) valores.push_back(NumeroFactorial(g.Celda(1, f)));
    TMapasFactoriales& m = mapas_->Mapas();
    mapas_->AnadirGrafico(QString::fromStdString(Traducir("Saturaciones")),
                             QString::fromStdString(Traducir("Gráfico de saturaciones")),
                             [&m, valores](LienzoGrafico& l, const RectanguloLienzo& r, bool pantalla) {
                                 const VistaFactorial& v = m.Vista();
                                 PintarFactorial(l,
                                                 DisponerValoresPropios(valores, v.escalaX, v.escalaY, r,
                                                                        EstiloFactorialEstudio(pantalla)),
                                                 FuenteFactorialEstudio());
                             });
}

void TFormFactorialPag::Button1Click(bool preguntar) {
    // When no more maps fit, it returns before the dialog is shown. With preguntar false the first
    // two components are used, neither axis inverted.
    if (mapas_->Mapas().Lleno()) return;
    std::string x = "C1", y = "C2";
    bool invX = false, invY = false;
    if (preguntar) {
        // The dialog communicates through static members: the count must be set before it is
        // constructed, and the axes are read only after acceptance. Cancelling adds no chart.
        TFormListaFacFac::NumeroComponentes = resultado_.Analisis().Q();
        TFormListaFacFac ejes(this);
        if (ejes.exec() != QDialog::Accepted) return;
        x = TFormListaFacFac::Ejes.x.toStdString();
        y = TFormListaFacFac::Ejes.y.toStdString();
        invX = TFormListaFacFac::Ejes.invertirX;
        invY = TFormListaFacFac::Ejes.invertirY;
    }
    if (mapas_->Anadir(x, y, invX, invY)) PaginaCambiada();
}

void TFormFactorialPag::btnImprimirClick() {
    if (const TPaginaMapa* p = mapas_->PaginaActiva()) {
        mapas_->Imprimir(*p);
        return;
    }
    // Imprimir takes its argument by reference, so a variable is needed although this class does
    // not use its value.
    bool preguntar = true;
    Imprimir(preguntar);
}

void TFormFactorialPag::btnInformeClick() {
    if (const TPaginaMapa* p = mapas_->PaginaActiva())
        mapas_->AResultados(*p);
    else
        EnviarGridAResultados(solRot_->Rejilla(), PeticionTablaResultado(Traducir(kTituloSolucionRotada)));
}

void TFormFactorialPag::EnviarOffice(AplicacionOffice aplicacion) {
    if (const TPaginaMapa* p = mapas_->PaginaActiva()) {
        mapas_->AOffice(aplicacion, *p);
        return;
    }
    // Indexed by the numeric value of AplicacionOffice, so the order here must match that of its
    // enumerators.
    static constexpr DestinoOffice kDestinos[] = {DestinoOffice::Word, DestinoOffice::Excel, DestinoOffice::PowerPoint};
    EnviarSeleccionOffice(kDestinos[static_cast<int>(aplicacion)]);
}

std::string TFormFactorialPag::TituloPagina() const {
    return (paginas_->currentIndex() == 0 ? Traducir("Valores propios") : Traducir(kTituloSolucionRotada)) + " - " +
           titulo_;
}

std::string TFormFactorialPag::Caption() const { return CaptionResultado(this, titulo_); }

void TFormFactorialPag::CopiarSeleccion() {
    if (const TPaginaMapa* p = mapas_->PaginaActiva())
        mapas_->Copiar(*p);
    else
        Activa()->CopiarSeleccion();
}

void TFormFactorialPag::SeleccionarTodo() {
    if (!mapas_->PaginaActiva()) Activa()->SeleccionarTodo();
}

// Has no test for a chart page; it relies on PageControl1Change disabling its button there.
void TFormFactorialPag::btnCopEspClick() { CopiarTexto(Activa()->Grid()->TextoSeleccion(1, 1)); }

void TFormFactorialPag::EnviarSeleccionOffice(DestinoOffice destino) {
    PanelRejillaTabla* p = Activa();
    // Headers are added to the selected block, so the pasted cells keep their row and column
    // names.
    ColaTablasOffice()(BloqueSeleccionado(p->Rejilla(), p->Grid()->Seleccion()), destino, Caption(),
                       NumeroVentanaResultado(this));
}

void TFormFactorialPag::ExportarOffice(DestinoOffice destino) {
    ColaTablasOffice()(solRot_->Rejilla(), destino, Caption(), NumeroVentanaResultado(this));
    // Pages with a negative map number are passed over, and the first one that cannot be queued
    // ends the loop.
    for (TPaginaMapa* p : mapas_->Paginas())
        if (p->Mapa() >= 0 && !mapas_->Encolar(*p, NumeroVentanaResultado(this))) break;
}

void TFormFactorialPag::ExportarTexto(const std::string& base, int modo) {
    ExportarTextoResultado(base, modo, Traducir(kTituloSolucionRotada), solRot_->Rejilla());
    ExportarTextoResultado(base, modo, Traducir("Valores propios"), factor_->Rejilla());
}

void TFormFactorialPag::Imprimir(bool&) { ImprimirGrid(this, Activa()->Rejilla(), PeticionTablaResultado(TituloPagina())); }

void TFormFactorialPag::ImprimirTodo() {
    const int activa = paginas_->currentIndex();
    // Imprimir prints whatever Activa returns, so the rotated solution is brought forward first.
    // Each chart page is likewise made current before printing, and the user's page is restored at
    // the end.
    paginas_->setCurrentIndex(1);
    bool preguntar = true;
    Imprimir(preguntar);
    for (TPaginaMapa* p : mapas_->Paginas()) {
        paginas_->setCurrentWidget(p);
        mapas_->Imprimir(*p);
    }
    paginas_->setCurrentIndex(activa);
}

void TFormFactorialPag::VistaPrevia() {
    if (const TPaginaMapa* p = mapas_->PaginaActiva()) {
        mapas_->VistaPrevia(*p);
        return;
    }
    TformVisPreGrid vista(this, Activa()->Rejilla(), PeticionTablaResultado(TituloPagina()));
    vista.exec();
}

void TFormFactorialPag::EnviarAResultados() {
    EnviarGridAResultados(solRot_->Rejilla(), PeticionTablaResultado(Traducir(kTituloSolucionRotada)));
    for (TPaginaMapa* p : mapas_->Paginas())
        if (p->Mapa() >= 0) mapas_->AResultados(*p);
}

ComandosVentana TFormFactorialPag::ComandosResultado() const { return ComandosRejillaResultado(); }

void TFormFactorialPag::EjecutarComando(ComandoVentana comando, const std::string& fichero) {
    switch (comando) {
        // Printing as a window command covers the rotated solution and all the chart pages, unlike
        // the toolbar button, which prints only the page on screen. The other commands go to the
        // shared handler, which receives ExportarOffice for its Office exports.
        case ComandoVentana::Imprimir: ImprimirTodo(); break;
        default: EjecutarComandoRejilla(*this, comando, fichero, &TFormFactorialPag::ExportarOffice); break;
    }
}
