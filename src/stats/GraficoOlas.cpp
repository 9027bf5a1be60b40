/*
 * Titles the chart entries of a wave comparison and draws the difference between two waves for one
 * of them. EntradasGraficoOlas takes the general entry list and has Titular rewrite its texts.
 * DibujarGraficoOlas then takes one such entry, fills a RellenoGrafico and pours it into the
 * control. The value axis is set after that, because Escala reads the values back from the
 * control. Block numbers, labels and cell positions come from the first wave, so an entry must be
 * drawn with the tabulation it was made from.
 */
#include "stats/GraficoOlas.h"

#include <algorithm>

#include "charts/RellenoGrafico.h"
#include "charts/TChartFXCS.h"
#include "model/Misc.h"
#include "model/TypeCodes.h"
#include "shell/Traduccion.h"
#include "stats/TablaOlas.h"
#include "tabulation/Tabulacion.h"

namespace {

std::string BaseFil(TTabulacion& t, int bloque) {
    return t.BloqueFil(bloque)->Base == -1 ? Traducir("base total") : t.TextoBaseBloqueFil(bloque);
}

std::string BaseCol(TTabulacion& t, int bloque) {
    return t.BloqueCol(bloque)->Base == -1 ? Traducir("base total") : t.TextoBaseBloqueCol(bloque);
}

std::string TituloCol(TTabulacion& t, int bloque) {
    std::string q = t.TextoPreguntaBloqueCol(bloque);
    return q.empty() ? t.NombreBloqueCol(bloque) : q;
}

std::string TituloFil(TTabulacion& t, int bloque) {
    std::string q = t.TextoPreguntaBloqueFil(bloque);
    return q.empty() ? t.TituloBloqueFil(bloque) : q;
}

// An invalid count is written as 0 instead of being rounded. Untranslated, a base "base total"
// with 250 cases gives "base total (Casos=250)".
std::string Casos(const std::string& base, double n) {
    const std::int64_t entero = EsValorValido(n) ? Redondear(n) : 0;
    return base + " (" + Traducir("Casos") + "=" + std::to_string(entero) + ")";
}

// The statistic's label, the compared block's title after a blank.
std::string Estadistico(TTabulacion& t, const EntradaGraficoTabla& e) {
    std::string otro;
    // The compared block lies on the same side as the entry: a column block in orientation 1,
    // otherwise a row block.
    if (EsEstadisticoComparado(e.tipo) && e.otroBloque >= 0)
        otro = e.orientacion == 1 ? t.NombreBloqueCol(e.otroBloque) : t.TituloBloqueFil(e.otroBloque);
    return NombreEstadisticoGrafico(e.tipo, otro, " ");
}

void Titular(TTabulacion& t, EntradaGraficoTabla& e) {
    const bool frecuencias = e.tipo == kEntradaGraficoFrecuencias;
    const int bf = e.bloqueFil;
    const int bc = e.bloqueCol;
    e.tituloAbajo.clear();
    // In orientation 1 the base is the column block's, so its cases are read in the block's first
    // column at row 0. Otherwise the row block's base is read in column 0 at its first row.
    if (e.orientacion == 1) {
        e.texto = TituloFil(t, bf) + " - " + Estadistico(t, e) + " (" + BaseCol(t, bc) + ")";
        e.tituloDerecho = Casos(BaseCol(t, bc), t.Valor(t.BloqueCol(bc)->PrimeraCelda, 0));
        return;
    }
    const std::string cabeza = frecuencias ? TituloFil(t, bf) : Estadistico(t, e);
    e.texto = (bc >= 0 ? TituloCol(t, bc) + " - " : std::string()) + cabeza + " (" + BaseFil(t, bf) + ")";
    e.tituloDerecho = Casos(BaseFil(t, bf), t.Valor(0, t.BloqueFil(bf)->PrimeraCelda));
}

// The pointers lead into the block's own cells, so they hold only while that block is left
// unchanged.
std::vector<const TDefCabTab*> Mostradas(const TDefCabTabVar& bloque) {
    std::vector<const TDefCabTab*> celdas;
    for (const TDefCabTab& c : bloque.Celdas)
        if (CeldaCodigoMostrada(c)) celdas.push_back(&c);
    return celdas;
}

// Labels keep the order of celdas, so one index serves both the label and its cell.
std::vector<std::string> Leyendas(TTabulacion& t, const TDefCabTabVar& bloque,
                                  const std::vector<const TDefCabTab*>& celdas) {
    std::vector<std::string> leyendas;
    for (const TDefCabTab* c : celdas) leyendas.push_back(SinMarcasGrafico(t.EtiquetaCodigo(bloque.Variable, c->Codigo)));
    return leyendas;
}

// The value axis from min(0, smallest) to max(0, largest); 1 when that is 0.
void Escala(TChartFXCS& g) {
    // Both limits start at 0, which keeps zero on the axis: values from 3 to 20 give 0 to 20.
    double minimo = 0.0;
    double maximo = 0.0;
    for (int s = 0; s < g.NSeries(); ++s)
        for (int p = 0; p < g.NValues(); ++p) {
            const double v = g.Valor(s, p);
            if (!ValorDibujable(v)) continue;
            minimo = std::min(minimo, v);
            maximo = std::max(maximo, v);
        }
    g.SetScale(0, minimo);
    // With only negative values the maximum stays 0 as well, so -5 and -2 give an axis from -5 to
    // 1.
    g.SetScale(4, maximo == 0.0 ? 1.0 : maximo);
}

}  // namespace

std::vector<EntradaGraficoTabla> EntradasGraficoOlas(TTabulacion& primera) {
    std::vector<EntradaGraficoTabla> entradas = EntradasGraficoTabla(primera);
    for (EntradaGraficoTabla& e : entradas) Titular(primera, e);
    return entradas;
}

std::string TituloArribaOlas(const EntradaGraficoTabla& entrada) {
    const std::size_t corte = entrada.texto.find(" (");
    return corte == std::string::npos ? entrada.texto : entrada.texto.substr(0, corte);
}

void DibujarGraficoOlas(TTabulacion& primera, const TTabulacion& segunda, const EntradaGraficoTabla& e,
                        TChartFXCS& g) {
    if (e.tipo != kEntradaGraficoFrecuencias) return;
    const TDefCabTabVar* bf = primera.BloqueFil(e.bloqueFil);
    const TDefCabTabVar* bc = e.bloqueCol >= 0 ? primera.BloqueCol(e.bloqueCol) : nullptr;
    if (!bf) return;
    const bool cruzado = bc && !primera.SinColumnas;
    const std::vector<const TDefCabTab*> filas = Mostradas(*bf);
    const std::vector<const TDefCabTab*> columnas = cruzado ? Mostradas(*bc) : std::vector<const TDefCabTab*>{};
    RellenoGrafico r;
    r.decimales = primera.DecPor;
    // In a crossed chart each shown row code is a series and each shown column code a point.
    // Without columns the row codes become the points of a single series.
    if (cruzado) {
        r.series = Leyendas(primera, *bf, filas);
        r.puntos = Leyendas(primera, *bc, columnas);
    } else {
        r.series = {Traducir("Marginal")};
        r.puntos = Leyendas(primera, *bf, filas);
    }
    r.Dimensionar();
    for (std::size_t s = 0; s < r.series.size(); ++s)
        for (std::size_t p = 0; p < r.puntos.size(); ++p) {
            // Without columns the row follows the point and column 0 is read, since columnas is
            // empty then.
            const TDefCabTab* fila = cruzado ? filas[s] : filas[p];
            const int columna = cruzado ? columnas[p]->Indice : 0;
            const std::optional<double> d = DiferenciaOlas(primera, segunda, columna, *bf, fila->Indice);
            r.En(s, p) = d && EsValorValido(*d) ? *d : 0.0;
        }
    VolcarRelleno(r, g);
    Escala(g);
    g.SetTitle(2, TituloArribaOlas(e));
    // A chart without columns sets only title 2; titles 0 and 1 are not touched here.
    if (!cruzado) return;
    g.SetTitle(1, e.tituloDerecho);
    g.SetTitle(0, "% " + Traducir("Verticales"));
}
