/*
 * Makes a print copy of a text grid and sends it either to the results document, cut into
 * page-sized tables, or to a queue of print jobs. PrepararCopia serves both ways, applying the
 * request and then the user's options. In the queue the front job is the one that prints, on a
 * thread of its own; when done it passes a closure to interfaz_, and Terminado removes the job and
 * starts the next. Anadir just stores a job, so Reanudar has to be called to set an idle queue
 * going.
 */
#include "output/ImpresionRejillas.h"

#include <cmath>
#include <sys/resource.h>
#include <unistd.h>

#include "output/DocumentoResultados.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/Arranque.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Propietats.h"

namespace {

constexpr int kTamanoFuenteOrigen = 9;
constexpr int kCaracteresDefecto = 10;
constexpr double kEscalaLogotipo = 4.0;
constexpr std::size_t kMaxTituloEstado = 50;
constexpr int kPrioridadBaja = 10;

// An alignment outside 0 to 2 keeps the position the grid already has.
TTextPos Posicion(int alineacion, TTextPos actual) {
    switch (alineacion) {
        case 0: return TTextPos::tpLeft;
        case 1: return TTextPos::tpCenter;
        case 2: return TTextPos::tpRight;
        default: return actual;
    }
}

int Margen(float cm) { return static_cast<int>(std::lrint(cm / 0.7 * 100)); }

// Turns a list of group starts into closed ranges: each group ends just before the next start and
// the last one at the final row or column. Starts 2 and 5 in a grid of 9 give 2 to 4 and 5 to 8.
// The starts must be in ascending order.
void AgruparInicios(TPrintStringGridSpecial& g, const std::vector<int>& inicios, const std::vector<int>& tags,
                    bool columnas) {
    const int total = columnas ? g.ColCount() : g.RowCount();
    for (std::size_t i = 0; i < inicios.size(); ++i) {
        const int ultima = i + 1 < inicios.size() ? inicios[i + 1] - 1 : total - 1;
        // With fewer tags than groups the last tag serves for the rest: tags 7 and 8 over three
        // groups give 7, 8, 8. Without tags the value is -1, the one column groups are given in
        // any case.
        const int tag = tags.empty() ? -1 : tags[std::min(i, tags.size() - 1)];
        if (columnas)
            g.AgruparColumnas(inicios[i], ultima, -1);
        else
            g.AgruparFilas(inicios[i], ultima, tag);
    }
}

// The text as the window shows it: the doubled "&" of the print copy undone.
std::string TextoVisible(std::string texto) {
    const std::size_t p = texto.find("&&");
    if (p != std::string::npos) texto.erase(p, 1);
    return texto;
}

}  // namespace

void AplicarOpcionesImpresion(TPrintStringGridSpecial& g, const TPropietats& o) {
    g.fHorLin = o.LinHor;
    g.fVerLin = o.LinVer;
    g.fGrpHorLin = o.LinHorGrp;
    g.fGrpVerLin = o.LinVerGrp;
    g.fMargHorLin = o.LinHorMarg;
    g.fMargVerLin = o.LinVerMarg;
    g.FixedColor = o.ColorFondoCap;
    g.Color = o.ColorFondoDades;
    g.nPagina = o.PriPag;
    g.sNomFuente = o.FontNom;
    g.SetnTamFuente(o.FontTam);
    g.CabPag = o.CapTex;
    g.PosCabPag = Posicion(o.CapAli, g.PosCabPag);
    g.PiePag = o.PeuTex;
    g.PosPiePag = Posicion(o.PeuAli, g.PosPiePag);
    g.nMargY1 = Margen(o.MarSup);
    g.nMargY2 = Margen(o.MarInf);
    g.nMargX1 = Margen(o.MarEsq);
    g.nMargX2 = Margen(o.MarDre);
    // The options hold percentages and the grid takes fractions: 25 becomes 0.25.
    g.SetdPorGrpCol(o.PerMinCol / 100.0);
    g.SetdPorGrpFil(o.PerMinFil / 100.0);
    g.fEliminaPor = o.EliSimPercen;
    g.fElimina0 = o.EliCelZero;
    g.fPrintColor = true;
    g.fRellenarCeldas = true;
    int ancho = 0;
    int alto = 0;
    // The logo is set only when its dimensions can be obtained. The two sizes serve just for this
    // test.
    if (DimensionesImagen(o.Logo, ancho, alto)) {
        g.Logotipo = o.Logo;
        g.LogotipoActivo = true;
        g.EscalaLogotipo = kEscalaLogotipo;
    }
}

// Builds a separate grid, so the source stays unchanged. The order counts near the end: the
// options are applied first, and the settings of this particular request are then written over
// them.
std::unique_ptr<TPrintStringGridSpecial> PrepararCopia(const RejillaTexto& r, const PeticionImpresion& p,
                                                      const TPropietats& opciones) {
    auto g = std::make_unique<TPrintStringGridSpecial>();
    if (p.esTabla)
        g->CopiarDeTabla(r);
    else
        g->CopiarDe(r, true);
    g->Titulo = p.titulo;
    g->SubTitulo = p.subtitulo;
    g->sTitImp = p.tituloTrabajo;
    g->DefaultAlt = p.altoFila;
    g->DefaultCar = kCaracteresDefecto;
    g->fRepTextGrp = true;
    g->fMultiple = p.multiple;
    g->CentrarPrim = p.centrarPrimera;
    if (p.ajustarAnchos) g->AjustarAnchos(true);
    g->fAjustarTab = true;
    if (g->FixedCols() > 0) g->AgruparColumnas(0, g->FixedCols() - 1, -1);
    if (g->FixedRows() > 0) g->AgruparFilas(0, g->FixedRows() - 1, -1);
    // Scales row heights from the source's font size to size 9: a height of 24 at size 12 becomes
    // 24 * 9 / 12 = 18. The test for a positive size also keeps the division from meeting a zero.
    if (r.tamFuente != kTamanoFuenteOrigen && r.tamFuente > 0)
        for (int f = 0; f < g->RowCount(); ++f) g->SetRowHeights(f, g->RowHeights(f) * kTamanoFuenteOrigen / r.tamFuente);
    const ListasImpresion& l = p.listas;
    AgruparInicios(*g, l.iniciosGruposColumna, {}, true);
    AgruparInicios(*g, l.iniciosGruposFila, l.tagsGruposFila, false);
    for (int c : l.saltosColumna) g->AnadirSaltoColumna(c);
    for (int f : l.saltosFila) g->AnadirSaltoFila(f);
    // Without any title rows in the request, row 0 takes that part.
    if (l.filasTitulo.empty()) g->AnadirFilaTitulo(0);
    for (int f : l.filasTitulo) g->AnadirFilaTitulo(f);
    for (int f : l.filasOcultas) g->AnadirFilaOculta(f);
    for (int f : l.filasExpandidas) g->AnadirFilaExpandida(f);
    AplicarOpcionesImpresion(*g, opciones);
    // A table window's cells already follow the percent-sign option, and
    // some kinds always show theirs: the page keeps them as the window does.
    if (p.esTabla) g->fEliminaPor = false;
    // Has to follow AplicarOpcionesImpresion, which sets the same four fields; in the reverse
    // order the general options would win.
    if (p.pagina) {
        g->CabPag = p.pagina->cabecera;
        g->PosCabPag = Posicion(p.pagina->alineacionCabecera, g->PosCabPag);
        g->PiePag = p.pagina->pie;
        g->PosPiePag = Posicion(p.pagina->alineacionPie, g->PosPiePag);
    }
    return g;
}

bool EnviarGridAResultados(DocumentoResultados& documento, const RejillaTexto& rejilla, const PeticionImpresion& p,
                           const TPropietats& opciones, const DispositivoImpresion& pagina) {
    const std::unique_ptr<TPrintStringGridSpecial> copia = PrepararCopia(rejilla, p, opciones);
    copia->PuedeImprimir = false;
    // Pagination comes before AbrirBloque, so a failure shows its message and adds nothing to the
    // document.
    const EstadoPaginacion estado = copia->Paginar(pagina);
    if (estado != EstadoPaginacion::Bien) {
        MostrarMensaje(MensajePaginacion(estado), copia->sTitImp);
        return false;
    }
    const TPrintStringGridSpecial& g = *copia;
    const std::string titulo = g.Titulo.empty() ? g.sTitImp : g.Titulo;
    const int limite = g.ColCount();
    const int total = g.TotalPaginas();
    const TextosPagina textos = p.pagina.value_or(TextosPagina{});
    documento.AbrirBloque(0);
    int i = 0;
    // The limits are boundaries, one more than the bands: 3 column limits and 4 row limits make 2
    // * 3 = 6 pieces. All row bands of one column band come before the next column band.
    for (int cb = 0; cb + 1 < g.NumLimitesColumnas(); ++cb)
        for (int rb = 0; rb + 1 < g.NumLimitesFilas(); ++rb) {
            const int c0 = g.InicioBandaColumnas(cb), c1 = g.InicioBandaColumnas(cb + 1);
            const int r0 = g.InicioBandaFilas(rb), r1 = g.InicioBandaFilas(rb + 1);
            std::vector<int> columnas, filas;
            // The fixed columns and rows are repeated at the front of each piece. With one fixed
            // column and a band from 5 up to but not including 8, the piece has columns 0, 5, 6
            // and 7.
            for (int c = 0; c < g.FixedCols(); ++c) columnas.push_back(c);
            for (int c = c0; c < c1; ++c) columnas.push_back(c);
            for (int f = 0; f < g.FixedRows(); ++f) filas.push_back(f);
            for (int f = r0; f < r1; ++f) filas.push_back(f);
            RejillaTexto pieza(static_cast<int>(columnas.size()), static_cast<int>(filas.size()), g.FixedCols(),
                               g.FixedRows());
            for (std::size_t y = 0; y < filas.size(); ++y)
                for (std::size_t x = 0; x < columnas.size(); ++x)
                    pieza.PonerCelda(static_cast<int>(x), static_cast<int>(y),
                                     TextoVisible(g.Cells(columnas[x], filas[y])));
            ++i;
            documento.AgregarTabla(pieza, titulo + " (" + numfmt::IntToStr(i) + "/" + numfmt::IntToStr(total) + ")",
                                   i == total, "", limite, textos);
        }
    documento.CerrarBloque();
    return true;
}

// ---- the queue

TImpThread::TImpThread(const TPrintStringGridSpecial& rejilla, Fabrica fabrica)
    : rejilla_(std::make_unique<TPrintStringGridSpecial>()), fabrica_(std::move(fabrica)) {
    // The job prints its own copy, since the caller's grid may be gone before its turn comes, as
    // happens when ImprimirGrid returns.
    rejilla_->CopiarDe(rejilla);
}

// Cancels each job before waiting for it. The join is required: the threads use this queue, and
// destroying a std::thread that is still joinable ends the program.
ColaImpresion::~ColaImpresion() {
    for (auto& t : trabajos_) {
        t->rejilla_->Cancelar();
        if (t->hilo_.joinable()) t->hilo_.join();
    }
}

void ColaImpresion::Instalar(FuenteDispositivos dispositivos, Interfaz interfaz) {
    dispositivos_ = std::move(dispositivos);
    interfaz_ = std::move(interfaz);
}

// Returns false until Instalar has supplied both functions. The device factory is obtained here,
// but the device itself is created later on the print thread.
bool ColaImpresion::Anadir(const TPrintStringGridSpecial& rejilla) {
    if (!interfaz_ || !dispositivos_) return false;
    trabajos_.push_back(std::make_unique<TImpThread>(rejilla, dispositivos_()));
    // Balanced by the -1 in Terminado.
    CambiarProcesosEnCurso(1);
    return true;
}

void ColaImpresion::Reanudar() {
    // A job already started is left alone, so repeated calls do not start a second thread for it.
    if (trabajos_.empty() || trabajos_.front()->iniciado_) return;
    TImpThread& t = *trabajos_.front();
    t.iniciado_ = true;
    // The reference stays valid while jobs are added, because the queue holds pointers and the job
    // itself does not move. On Linux, setpriority with a thread id affects just that thread, so
    // the rest of the program keeps its priority.
    t.hilo_ = std::thread([this, &t] {
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kPrioridadBaja);
        const std::unique_ptr<DispositivoImpresion> dispositivo = t.fabrica_ ? t.fabrica_() : nullptr;
        std::string mensaje;
        if (!dispositivo) {
            mensaje = Traducir("No hay impresoras instaladas");
        } else {
            const EstadoPaginacion estado = t.rejilla_->Imprimir(*dispositivo, nullptr, true, 1.0, 0);
            mensaje = MensajePaginacion(estado);
        }
        const std::string titulo = t.rejilla_->sTitImp;
        // Must be run on a thread other than this one, because Terminado joins the print thread.
        // The message and title are captured by value, as the job they come from is destroyed
        // before they are shown.
        interfaz_([this, mensaje, titulo] {
            Terminado();
            if (!mensaje.empty()) MostrarMensaje(mensaje, titulo);
        });
    });
}

void ColaImpresion::Terminado() {
    if (trabajos_.empty()) return;
    // Taken out of the queue before Reanudar looks at the front; the local pointer keeps the job
    // alive until its thread has been joined.
    std::unique_ptr<TImpThread> t = std::move(trabajos_.front());
    trabajos_.pop_front();
    if (t->hilo_.joinable()) t->hilo_.join();
    CambiarProcesosEnCurso(-1);
    Reanudar();
}

// Asks the front job to stop but does not remove it: that is left to Terminado, after which the
// next job starts. Jobs further back are not affected.
void ColaImpresion::Cancelar() {
    if (!trabajos_.empty()) trabajos_.front()->rejilla_->Cancelar();
}

std::string ColaImpresion::TextoEstado() const {
    if (trabajos_.empty()) return {};
    const TPrintStringGridSpecial& g = *trabajos_.front()->rejilla_;
    // A title of 60 characters is shown as its first 50 followed by three dots.
    std::string titulo = cp1252::Left(g.sTitImp, kMaxTituloEstado);
    if (cp1252::Length(g.sTitImp) > kMaxTituloEstado) titulo += "...";
    return Traducir("Imprimiendo") + " " + titulo + " " + numfmt::IntToStr(g.nPagImp()) + "/" +
           numfmt::IntToStr(g.TotalPaginas());
}

// Created on first use and destroyed at program exit, when its destructor cancels and waits for
// the jobs left.
ColaImpresion& ColaImpresionPrograma() {
    static ColaImpresion cola;
    return cola;
}

bool LanzarImpresion(TPrintStringGridSpecial& copia) {
    // Set before Anadir, which makes the copy that will be printed.
    copia.fImpTotPag = true;
    return ColaImpresionPrograma().Anadir(copia);
}

// True means that the job was queued, not that it has been printed.
bool ImprimirGrid(const RejillaTexto& rejilla, const PeticionImpresion& p, const TPropietats& opciones) {
    const std::unique_ptr<TPrintStringGridSpecial> copia = PrepararCopia(rejilla, p, opciones);
    return LanzarImpresion(*copia);
}

void ReanudarColaImpresion() { ColaImpresionPrograma().Reanudar(); }
