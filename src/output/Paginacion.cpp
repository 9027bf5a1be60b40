// Cutting the printable grid into column and row bands, and the print run.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "output/PaginaImpresion.h"
#include "output/PrintStringGridSpecial.h"

namespace {

// The printable page's long side is this many layout units in either orientation, so margins and
// logo keep their proportion to the paper.
constexpr double kUnidadesLadoLargo = 3983.0;

int Redondear(double x) { return static_cast<int>(std::lrint(x)); }

int Retornos(const std::string& t) { return static_cast<int>(std::count(t.begin(), t.end(), '\r')); }

// The range is half open: hasta is not added, and it must not lie before desde.
int Suma(const std::vector<int>& v, int desde, int hasta) {
    return std::accumulate(v.begin() + desde, v.begin() + hasta, 0);
}

// Per index: the first index of its run of equal group numbers and the run's size.
struct Grupos {
    std::vector<int> primero;
    std::vector<int> tamano;
};

// Equal numbers count as one group only while adjacent, and numeros must be at least as long as
// medidas. Numbers {0,1,1,2} with sizes {50,30,40,20} give primero {0,1,1,3} and tamano
// {50,70,70,20}.
Grupos MedirGrupos(const std::vector<int>& numeros, const std::vector<int>& medidas) {
    const std::size_t n = medidas.size();
    Grupos g{std::vector<int>(n, 0), std::vector<int>(n, 0)};
    for (std::size_t i = 0; i < n;) {
        std::size_t fin = i;
        while (fin < n && numeros[fin] == numeros[i]) ++fin;
        const int suma = Suma(medidas, static_cast<int>(i), static_cast<int>(fin));
        for (std::size_t k = i; k < fin; ++k) {
            g.primero[k] = static_cast<int>(i);
            g.tamano[k] = suma;
        }
        i = fin;
    }
    return g;
}

// One walk across the columns or down the rows. A band breaks at k when its
// end passes the limit (or at a break mark); a group that does not fit moves
// whole to the next band unless enough of it is already placed, or it is wider
// than a page, or it was broken before.
struct Recorrido {
    const std::vector<int>& medidas;
    const Grupos& grupos;
    int primeraLibre;
    int fijo;         // where the band's free part starts
    int cabida;       // what a page offers after the fixed part
    double porcion;   // share of a group that may stay
    // Start index of each band so far. It is never empty, because Cortar reads back().
    std::vector<int> bandas;
    // First index of the group met at the last cut, whether it was split or moved; -1 matches no
    // index.
    int grupoRoto = -1;
    int x = 0;

    void Cortar(int k, int inicioGrupoMovido) {
        const int f = grupos.primero[static_cast<std::size_t>(k)];
        const double G = grupos.tamano[static_cast<std::size_t>(k)];
        // Only the part of the group inside the current band counts, so the sum starts at the
        // later of the group's start and the band's start.
        const int colocado = Suma(medidas, std::max(f, bandas.back()), k);
        // With four columns of 25 and a share of 0.5, an overflow at the third finds 50 placed,
        // which reaches 100 * 0.5, and the group is split there; with a share of 1 it would move
        // whole. The last test keeps the band starts rising: a moved start at or before the
        // current band's start would give an empty or backward band.
        const bool partir = colocado >= G * porcion || grupoRoto == f || f == primeraLibre ||
                            (cabida < G && colocado >= G * 0.25) || inicioGrupoMovido <= bandas.back();
        const int inicio = partir ? k : inicioGrupoMovido;
        bandas.push_back(inicio);
        // The walk has already reached k, so the new band's end covers the fixed part, the members
        // carried over and k itself.
        x = fijo + Suma(medidas, inicio, k + 1);
        grupoRoto = f;
    }
};

}  // namespace

void TPrintStringGridSpecial::CalcularMedidas(const DispositivoImpresion& d) {
    escala_ = std::max(d.PageWidth(), d.PageHeight()) / kUnidadesLadoLargo;
    // A point is 1/72 inch. At 600 pixels per inch and 8 points the height is 66, the 16 percent
    // of leading adds 10, and the character width becomes 76 / 2 + 1 = 39.
    altoLinea_ = d.PixelesPorPulgadaY() * tamFuente_ / 72;
    altoLinea_ += altoLinea_ * 16 / 100;
    anchoCar_ = altoLinea_ / 2 + 1;
    unidadFila_ = 6 * escala_ + altoLinea_;
    anchosImp_.assign(static_cast<std::size_t>(ColCount()), 0);
    for (int c = 0; c < ColCount(); ++c) {
        const int w = ColWidths(c);
        // Only the text part is scaled, not the two characters of padding. With DefaultCar 10 and
        // a 39-pixel character, the default width gives 468 and half of it 195 + 78 = 273. A
        // default width of zero or less takes the first branch, which avoids dividing by it.
        anchosImp_[static_cast<std::size_t>(c)] =
            w == DefaultColWidth || DefaultColWidth <= 0
                ? (DefaultCar + 2) * anchoCar_
                : Redondear(static_cast<double>(DefaultCar) * anchoCar_ * w / DefaultColWidth + 2.0 * anchoCar_);
    }
    const int base = Redondear(DefaultAlt * unidadFila_);
    altosImp_.assign(static_cast<std::size_t>(RowCount()), 0);
    for (int f = 0; f < RowCount(); ++f) {
        // The order of the tests matters: a hidden row has no height whatever else it is, and a
        // one-line title row keeps the base height even if its own height differs.
        int h = base;
        if (EsFilaOculta(f))
            h = 0;
        else if (!fGrpVerLin && EsFilaTitulo(f) && f >= FixedRows() && Cells(0, f).find('\n') == std::string::npos)
            h = base;
        else if (RowHeights(f) != DefaultRowHeight && DefaultRowHeight > 0)
            h = Redondear(static_cast<double>(base) * RowHeights(f) / DefaultRowHeight);
        altosImp_[static_cast<std::size_t>(f)] = h;
    }
    lineasCabecera_ = 0;
    // The page heading takes one line more than its text; the other texts take just their lines. A
    // one-line CabPag and a one-line Titulo reserve 3 lines.
    if (!CabPag.empty()) lineasCabecera_ += Retornos(CabPag) + 2;
    for (const std::string* t : {&Titulo, &SubTitulo, &CabTab})
        if (!t->empty()) lineasCabecera_ += Retornos(*t) + 1;
    lineasPie_ = PieTab.empty() ? 0 : Retornos(PieTab) + 1;
}

void TPrintStringGridSpecial::BandasColumnas(int anchoPagina) {
    const int n = ColCount();
    const int libre = std::min(FixedCols(), n);
    const Grupos g = MedirGrupos(grupoCol_, anchosImp_);
    const int fijo = Redondear(nMargX1 * escala_) + Suma(anchosImp_, 0, libre);
    const int limite = anchoPagina - Redondear(nMargX2 * escala_);
    // The last initialiser is a list holding the one value libre: the first band starts at the
    // first free column.
    Recorrido r{anchosImp_, g, libre, fijo, limite - fijo, porGrpCol_, {libre}};
    r.x = fijo;
    for (int k = libre; k < n; ++k) {
        r.x += anchosImp_[static_cast<std::size_t>(k)];
        const bool desborda = r.x > limite && k < n - 2 && grupoCol_[k + 1] == grupoCol_[k];
        // A cut at the band's own first column would leave an empty band, so a column wider than
        // the page stays where it is.
        if ((desborda || saltoCol_[static_cast<std::size_t>(k)]) && k > r.bandas.back())
            r.Cortar(k, g.primero[static_cast<std::size_t>(k)]);
    }
    bandasCol_ = std::move(r.bandas);
    // The closing limit makes band i run from limit i up to, but not including, limit i + 1: {2,
    // 6, 9} means columns 2-5 and 6-8.
    bandasCol_.push_back(n);
}

int TPrintStringGridSpecial::AltoLogotipo(double zoom) const {
    int ancho = 0;
    int alto = 0;
    // A picture whose dimensions cannot be read takes no room, like a logo that is switched off.
    if (!LogotipoActivo || !DimensionesImagen(Logotipo, ancho, alto)) return 0;
    return Redondear(alto * zoom * EscalaLogotipo * escala_);
}

void TPrintStringGridSpecial::BandasFilas(int altoPagina) {
    const int n = RowCount();
    const int libre = std::min(FixedRows(), n);
    const Grupos g = MedirGrupos(grupoFil_, altosImp_);
    const int inicio = AltoLogotipo(1.0) + Redondear(nMargY1 * escala_ + lineasCabecera_ * unidadFila_);
    const int fijo = inicio + Suma(altosImp_, 0, libre);
    const int limite = altoPagina - Redondear(nMargY2 * escala_ + lineasPie_ * unidadFila_);
    // One line unit less than the limit allows. Cortar uses this figure only to tell whether a
    // group is larger than a page.
    const int cabida = altoPagina - Redondear(nMargY2 * escala_ + (lineasPie_ + 1) * unidadFila_) - fijo;
    Recorrido r{altosImp_, g, libre, fijo, cabida, porGrpFil_, {libre}};
    r.x = fijo;
    for (int l = libre; l < n; ++l) {
        r.x += altosImp_[static_cast<std::size_t>(l)];
        if (!(r.x > limite || saltoFil_[static_cast<std::size_t>(l)]) || l <= r.bandas.back()) continue;
        // A group that moves takes the group above along unless both stand under the same heading.
        const int f = g.primero[static_cast<std::size_t>(l)];
        const int arriba = f > 0 ? f - 1 : f;
        // With groups at rows 4-5 and 6-9, a cut at row 8 proposes row 6 when row 8 and row 5
        // share a tag, and row 4 when they do not. Cortar may still split at row 8.
        const int movido = f == 0 || TagFila(l) == TagFila(arriba) ? f : g.primero[static_cast<std::size_t>(arriba)];
        r.Cortar(l, movido);
    }
    bandasFil_ = std::move(r.bandas);
    bandasFil_.push_back(n);
}

EstadoPaginacion TPrintStringGridSpecial::Paginar(const DispositivoImpresion& d) {
    // Old bands go first, so an early return leaves no limits and a total of 0 instead of those of
    // an earlier run.
    bandasCol_.clear();
    bandasFil_.clear();
    pagImp_ = nPagina;
    totalPaginas_ = 0;
    CalcularMedidas(d);
    if (ColCount() <= FixedCols() || RowCount() <= FixedRows()) return EstadoPaginacion::Vacia;
    // The widest pair of neighbouring columns must fit beside the fixed ones. Widths 100, 200 and
    // 150 give 350.
    int pares = 0;
    for (int k = FixedCols(); k < ColCount(); ++k)
        pares = std::max(pares, anchosImp_[static_cast<std::size_t>(k)] +
                                    (k + 1 < ColCount() ? anchosImp_[static_cast<std::size_t>(k + 1)] : 0));
    if (Redondear(nMargX1 * escala_) + Suma(anchosImp_, 0, FixedCols()) + pares >
        d.PageWidth() - Redondear(nMargX2 * escala_))
        return EstadoPaginacion::PaginaPequena;
    BandasColumnas(d.PageWidth());
    BandasFilas(d.PageHeight());
    // Limits outnumber bands by one: 3 column limits and 4 row limits make 2 * 3 = 6 pages.
    totalPaginas_ = (NumLimitesColumnas() - 1) * (NumLimitesFilas() - 1);
    return EstadoPaginacion::Bien;
}

EstadoPaginacion TPrintStringGridSpecial::Imprimir(DispositivoImpresion& d, LienzoImpresion* lienzo, bool imprimir,
                                                   double zoom, int pagina) {
    const EstadoPaginacion estado = Paginar(d);
    if (estado != EstadoPaginacion::Bien || !PuedeImprimir) return estado;
    const int bandasCol = NumLimitesColumnas() - 1;
    const int bandasFil = NumLimitesFilas() - 1;
    std::vector<std::pair<int, int>> orden;  // (column band, row band) in print order
    // With 2 column bands and 3 row bands, Prioridad gives (0,0), (0,1), (0,2), (1,0) and so on,
    // going down the rows first; without it the order is (0,0), (1,0), (0,1).
    for (int a = 0; a < (Prioridad ? bandasCol : bandasFil); ++a)
        for (int b = 0; b < (Prioridad ? bandasFil : bandasCol); ++b) orden.emplace_back(Prioridad ? a : b, Prioridad ? b : a);
    cortTexto_ = false;
    if (!imprimir) {
        // A position outside the run draws nothing, yet the result is still Bien: the return value
        // tells of the pagination, not of the drawing or printing.
        if (!lienzo || pagina < 0 || pagina >= static_cast<int>(orden.size())) return estado;
        int contador = nPagina + pagina;
        ImprimirPagina(d, *lienzo, false, zoom, orden[pagina].first, orden[pagina].second, contador);
        return estado;
    }
    if (!d.Comenzar(sTitImp)) return estado;
    // A run of a single page counts as a full print. The flag is a public option, so the caller's
    // value is put back after the loop.
    const bool todas = fImpTotPag || orden.size() == 1;
    const bool guardado = fImpTotPag;
    fImpTotPag = todas;
    int contador = nPagina;
    bool bien = true;
    for (const auto& [c, f] : orden) {
        // The cancel flag is read before each page. When it stops the loop, bien is still true,
        // which is why the end of the job tests both.
        if (cancelado_ || !(bien = ImprimirPagina(d, d.Lienzo(), true, 1.0, c, f, contador))) break;
    }
    fImpTotPag = guardado;
    if (bien && !cancelado_)
        d.Terminar();
    else
        d.Abortar();
    return estado;
}
