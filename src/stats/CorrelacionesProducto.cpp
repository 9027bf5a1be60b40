/*
 * Computes product-moment correlations and lays them out in the result grids. One calculation
 * handles pairs, shown as columns for kind 1 and as a matrix with a ranked list for kind 4; the
 * other handles triples, from which partial and multiple coefficients are derived. In both,
 * Calcular stores entries that LlenarRejillas later finds by position, so the order of the entries
 * is part of the contract. The ranked list is built from the matrix's displayed texts and
 * therefore has to be filled after it.
 */
#include "stats/CorrelacionesProducto.h"

#include <algorithm>
#include <cmath>

#include "model/Misc.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/SumasCruzadas.h"

namespace {

constexpr int kFilasColumnas = 7;
constexpr int kMaxFilasLista = 50;

std::string Entero(int n) { return numfmt::IntToStr(n); }

// The record pass's progress: "Calculando coeficiente", its steps spread
// over the records.
class ProgresoPares {
public:
    ProgresoPares(int registros, int total) : total_(total), registros_(registros) {
        TformBarPro::Iniciar(Traducir("Calculando coeficiente"), total_);
    }
    // Ending the bar in the destructor closes it on every way out of the scope, exceptions
    // included.
    ~ProgresoPares() { TformBarPro::Terminar(); }
    void operator()(int hechos) {
        // Turns records done into steps due: with 90 steps and 1000 records, record 500 gives 45.
        // The long long product avoids overflow, and zero records give no steps instead of a
        // division by zero.
        const int ahora = registros_ > 0 ? static_cast<int>(static_cast<long long>(total_) * hechos / registros_) : 0;
        // Only the difference from the steps already given is sent, so many calls may pass without
        // moving the bar.
        if (ahora > dados_) TformBarPro::Avanzar(ahora - dados_);
        dados_ = ahora;
    }

private:
    int total_;
    int registros_;
    int dados_ = 0;
};

// A pair with too little weight returns an entry with everything empty. Otherwise the degrees are
// set before the coefficient is tested, so an entry with a coefficient has degrees too, and the
// grids rely on that. The t uses the unrounded weight less 2, while the stored degrees are
// rounded: a weight of 10.5 gives 8.5 for t and 8 stored.
TEntradaCoInfo EntradaPar(const SumasPar& s, double minimo, int restar) {
    TEntradaCoInfo e;
    if (!(s.peso > minimo)) return e;
    e.coeficiente = CorrelacionPar(s);
    e.grados = EnteroPar(s.peso - restar);
    if (e.coeficiente) e.estadistico = TDeCorrelacion(*e.coeficiente, s.peso - 2.0);
    return e;
}

class CalculoPearson : public CalculoCoInfo {
public:
    explicit CalculoPearson(int tipo) : tipo_(tipo) {}

    void Calcular(TFormCoInfo& info) override {
        const int k = info.NumItems();
        const int n = info.Registros().Cuenta();
        // The steps grow with records and pairs: 1000 records and 3 variables give 20 * 9 / 2 =
        // 90. Fewer than 50 records give 0 steps.
        ProgresoPares progreso(n, (n / 50) * k * k / 2);
        const std::vector<SumasPar> sumas =
            SumasPorPares(info.Variables(), info.Registros(), false, [&](int h) { progreso(h); });
        bool alguno = false;
        for (const SumasPar& s : sumas) {
            TEntradaCoInfo e = EntradaPar(s, 3.0, 2);
            // The cases come from the rounded degrees, so the two figures shown agree: a weight of
            // 10.5 shows 8 and 10.
            if (e.grados) e.casos = *e.grados + 2;
            alguno = alguno || e.coeficiente.has_value();
            // A failed pair is stored too; leaving it out would shift the later entries away from
            // their IndicePar position.
            info.Entradas().push_back(e);
            // Overwritten for each pair, so the weight of the last one remains.
            info.PonerPesoTotal(s.peso);
        }
        // One pair with a coefficient is enough for a result; the failed ones are marked in their
        // own columns.
        if (!alguno) info.Fallar();
    }

    void LlenarRejillas(TFormCoInfo& info) override {
        if (tipo_ == 1)
            LlenarColumnas(info);
        else
            LlenarMatriz(info);
    }

private:
    static void LlenarColumnas(TFormCoInfo& info) {
        const int k = info.NumItems();
        RejillaTexto& g = info.Rejilla();
        // Makes sure all seven rows exist before the frame's labels are read from column 0. They
        // are copied because the new grid, one column per pair plus the labels, replaces the old
        // one.
        g.celdas.PonerFilas(kFilasColumnas);
        const int pares = static_cast<int>(info.Entradas().size());
        RejillaTexto nueva(pares + 1, kFilasColumnas);
        for (int f = 0; f < kFilasColumnas; ++f) nueva.PonerCelda(0, f, g.Celda(0, f));
        g = nueva;
        for (int i = 0; i + 1 < k; ++i)
            for (int j = i + 1; j < k; ++j) {
                const int c = IndicePar(i, j, k) + 1;
                const TEntradaCoInfo& e = info.Entradas()[static_cast<std::size_t>(c - 1)];
                g.PonerCelda(c, 0, info.Etiquetas()[static_cast<std::size_t>(i)] + "-" +
                                       info.Etiquetas()[static_cast<std::size_t>(j)]);
                if (!e.coeficiente) {
                    g.PonerCelda(c, 1, Traducir(kTextoErrorCelda));
                    // The rows below the error text stay blank for this pair.
                    continue;
                }
                g.PonerCelda(c, 1, info.FormatoCoeficiente(*e.coeficiente));
                g.PonerCelda(c, 2, Entero(*e.grados));
                g.PonerCelda(c, 5, Entero(e.casos));
                if (e.estadistico) {
                    g.PonerCelda(c, 3, info.FormatoCoeficiente(*e.estadistico));
                    g.PonerCelda(c, 4, info.Significacion(Distribucion::T, *e.estadistico, *e.grados));
                }
            }
    }

    static void LlenarMatriz(TFormCoInfo& info) {
        const int k = info.NumItems();
        RejillaTexto& g = info.Rejilla();
        // One row more than the labels and variables need; it stays blank below the matrix.
        g = RejillaTexto(k + 1, k + 2);
        for (int i = 0; i < k; ++i) {
            const std::string& etiqueta = info.Etiquetas()[static_cast<std::size_t>(i)];
            g.PonerCelda(i + 1, 0, etiqueta);
            g.PonerCelda(0, i + 1, etiqueta);
            g.PonerCelda(i + 1, i + 1, "1");
        }
        for (int i = 0; i + 1 < k; ++i)
            for (int j = i + 1; j < k; ++j) {
                const TEntradaCoInfo& e = info.Entradas()[static_cast<std::size_t>(IndicePar(i, j, k))];
                // Both mirrored cells of a failed pair stay blank.
                if (!e.coeficiente) continue;
                const std::string texto = info.FormatoCoeficiente(*e.coeficiente);
                g.PonerCelda(i + 1, j + 1, texto);
                g.PonerCelda(j + 1, i + 1, texto);
            }
        info.MostrarAuxiliar();
        // Has to come last, since it reads the pairs back from the matrix cells just written.
        LlenarCorrelacionesMaximas(info, k);
    }

    int tipo_;
};

// One row of the list: the cell's text, its pair, the pair's degrees and t.
void FilaLista(TFormCoInfo& info, int fila, int columna, int filaMatriz, int k) {
    RejillaTexto& lista = info.Auxiliar();
    const RejillaTexto& m = info.Rejilla();
    // Ties can carry the row number past the end of the list; those pairs are dropped here.
    if (fila >= lista.Filas()) return;
    // The grid coordinates count from 1 because of the labels, the entries from 0. The column must
    // be the smaller of the two.
    const TEntradaCoInfo& e = info.Entradas()[static_cast<std::size_t>(IndicePar(columna - 1, filaMatriz - 1, k))];
    lista.PonerCelda(1, fila, m.Celda(columna, filaMatriz));
    lista.PonerCelda(2, fila, m.Celda(columna, 0) + "-" + m.Celda(0, filaMatriz));
    lista.PonerCelda(3, fila, e.grados ? info.FormatoCoeficiente(static_cast<double>(*e.grados)) : std::string());
    // Cleared first because the search for a maximum writes the same row several times; without
    // this, a pair lacking a t would show that of the previous candidate.
    lista.PonerCelda(4, fila, std::string());
    lista.PonerCelda(5, fila, std::string());
    if (e.estadistico && e.grados) {
        lista.PonerCelda(4, fila, info.FormatoCoeficiente(*e.estadistico));
        lista.PonerCelda(5, fila, info.Significacion(Distribucion::T, *e.estadistico, *e.grados));
    }
}

std::optional<double> ValorCelda(const std::string& texto) {
    double x = 0.0;
    const std::string s = TMisc::SeparadorDecimal();
    if (!numfmt::ParseNumber(texto, s.empty() ? '.' : s.front(), x)) return std::nullopt;
    // The sign is dropped so that a strong negative correlation ranks with an equally strong
    // positive one.
    return std::fabs(x);
}

}  // namespace

// Ranks the pairs by absolute value without sorting: each round finds the largest value below the
// last one, then adds its ties. With cells 0.80, -0.80 and 0.35, the first round fills rows 1 and
// 2, the second fills row 3, and the row counter reaches 4, the size of the list for three
// variables. Values are compared as displayed, so coefficients that differ only beyond the shown
// decimals count as ties. k must be the number of variables in the matrix.
void LlenarCorrelacionesMaximas(TFormCoInfo& info, int k) {
    RejillaTexto& lista = info.Auxiliar();
    // One row per pair plus the headings: 5 variables give 11 rows. 11 variables would give 56, so
    // the list is cut to 50, that is, 49 pairs.
    const int filas = std::min(k * (k - 1) / 2 + 1, kMaxFilasLista);
    lista = RejillaTexto(6, filas);
    lista.anchos.assign(6, lista.anchoDefecto);
    lista.anchos[0] = 30;
    const char* cabeceras[] = {"Valor", "Variables", "GL", "Prueba t", "Significación"};
    for (int c = 1; c <= 5; ++c) lista.PonerCelda(c, 0, Traducir(cabeceras[c - 1]));
    for (int f = 1; f < filas; ++f) lista.PonerCelda(0, f, numfmt::IntToStr(f));
    TformBarPro::Iniciar(Traducir("Calculando correlaciones máximas"), filas);
    const RejillaTexto& m = info.Rejilla();
    // Visits only one of each two mirrored cells, with s below p, and skips cells that do not read
    // as a number. Both walks of a round use it, so they meet the pairs in the same order.
    const auto recorrer = [&](const auto& visita) {
        for (int p = 2; p <= k; ++p)
            for (int s = 1; s < p; ++s)
                if (const auto v = ValorCelda(m.Celda(s, p))) visita(*v, s, p);
    };
    // Starts above 1 so that a perfect correlation passes the strict comparison in the first
    // round.
    double umbral = 1.01;
    int fila = 1;
    while (fila < filas) {
        double actual = 0.0;
        // Each better candidate overwrites the row, which ends up holding the first pair that has
        // the maximum.
        recorrer([&](double v, int s, int p) {
            if (v > actual && v < umbral) {
                actual = v;
                FilaLista(info, fila, s, p, k);
            }
        });
        const int primera = fila;
        recorrer([&](double v, int s, int p) {
            if (v != actual) return;
            // The pair already written in this round is recognised by its name, so only its ties
            // get new rows.
            if (m.Celda(s, 0) + "-" + m.Celda(0, p) == lista.Celda(2, primera)) return;
            ++fila;
            FilaLista(info, fila, s, p, k);
            TformBarPro::Avanzar();
        });
        // The strict upper bound keeps the values just listed out of the next round. The row
        // counter rises at least once per round, so the loop ends.
        umbral = actual;
        ++fila;
        TformBarPro::Avanzar();
    }
    lista.anchos[1] = 60;
    TformBarPro::Terminar();
}

namespace {

// A triple: q and s correlated, x the third variable whose records count.
struct Triple {
    int q, s, x;
};

// Takes each pair once, with q below s, and joins it to each remaining variable. Three variables
// give (0,1,2), (0,2,1) and (1,2,0).
std::vector<Triple> Triples(int k) {
    std::vector<Triple> t;
    for (int q = 0; q < k; ++q)
        for (int s = q + 1; s < k; ++s)
            for (int x = 0; x < k; ++x)
                if (x != q && x != s) t.push_back({q, s, x});
    return t;
}

// Works in two stages: first the Pearson coefficient of each triple's pair, then the partial or
// multiple one, which combines three of those. The second stage cannot join the first loop,
// because a triple needs coefficients that come from later triples.
class CalculoTriples : public CalculoCoInfo {
public:
    explicit CalculoTriples(int tipo) : tipo_(tipo) {}

    void Calcular(TFormCoInfo& info) override {
        const std::vector<int>& v = info.Variables();
        const std::vector<Triple> triples = Triples(info.NumItems());
        bool ultimaFallida = true;
        for (const Triple& t : triples) {
            ProgresoPares progreso(info.Registros().Cuenta(), info.Registros().Cuenta() / 50);
            // Only the first sums are used, those of q and s. They are copied, since the vector
            // they come from is a temporary.
            const SumasPar s = SumasPorPares({v[static_cast<std::size_t>(t.q)], v[static_cast<std::size_t>(t.s)],
                                              v[static_cast<std::size_t>(t.x)]},
                                             info.Registros(), true, [&](int h) { progreso(h); })
                                   .front();
            info.PonerPesoTotal(s.peso);
            ultimaFallida = !(s.peso > 2.0);
            if (ultimaFallida) continue;
            TEntradaCoInfo e;
            e.coeficiente = CorrelacionPar(s);
            // These are the degrees of the partial or multiple coefficient, one fewer than the
            // pair's own, which the t below uses.
            e.grados = EnteroPar(s.peso - 3.0);
            if (e.coeficiente) e.estadistico = TDeCorrelacion(*e.coeficiente, s.peso - 2.0);
            // Goes together with the entry added next: a skipped triple enters neither list, so
            // position n means the same triple in both.
            hechos_.push_back(t);
            info.Entradas().push_back(e);
        }
        if (ultimaFallida) {
            info.Fallar();
            return;
        }
        for (std::size_t n = 0; n < hechos_.size(); ++n) {
            const Triple& t = hechos_[n];
            TEntradaCoInfo e;
            e.grados = info.Entradas()[n].grados;
            e.coeficiente = tipo_ == 2 ? Parcial(info, t) : Multiple(info, t);
            // Here the t takes the rounded degrees, unlike the t of the simple pair.
            if (e.coeficiente) e.estadistico = TDeCorrelacion(*e.coeficiente, *e.grados);
            info.Parciales().push_back(e);
        }
    }

    void LlenarRejillas(TFormCoInfo& info) override {
        info.MostrarAuxiliar();
        RejillaTexto& a = info.Auxiliar();
        a = RejillaTexto(5, static_cast<int>(hechos_.size()) + 1);
        const char* cabeceras[] = {"Coeficiente Pearson", "GL", "Valor t", "Signi."};
        for (int c = 1; c <= 4; ++c) a.PonerCelda(c, 0, Traducir(cabeceras[c - 1]));
        const std::vector<std::string>& et = info.Etiquetas();
        for (std::size_t n = 0; n < hechos_.size(); ++n) {
            const int f = static_cast<int>(n) + 1;
            const TEntradaCoInfo& e = info.Entradas()[n];
            a.PonerCelda(0, f, et[static_cast<std::size_t>(hechos_[n].q)] + "-" + et[static_cast<std::size_t>(hechos_[n].s)]);
            if (e.coeficiente) a.PonerCelda(1, f, info.FormatoCoeficiente(*e.coeficiente));
            // Adds back the degree taken off in Calcular: a weight of 20 is stored as 17 and shown
            // here as 18, the degrees of a simple correlation. The significance below uses the
            // same figure.
            a.PonerCelda(2, f, Entero(*e.grados + 1));
            if (e.estadistico) {
                a.PonerCelda(3, f, info.FormatoCoeficiente(*e.estadistico));
                a.PonerCelda(4, f, info.Significacion(Distribucion::T, *e.estadistico, *e.grados + 1));
            }
        }
        RejillaTexto& g = info.Rejilla();
        RejillaTexto nueva(2, kFilasColumnas);
        for (int f = 0; f < kFilasColumnas; ++f) nueva.PonerCelda(0, f, g.Celda(0, f));
        g = nueva;
        if (et.size() < 3) return;
        g.PonerCelda(1, 0, et[0] + "," + et[1] + "-" + et[2]);
        // The main grid shows a single triple. For kind 2 it is the correlation of the second and
        // third items with the first held constant; for kind 3, that of the first item with the
        // other two together. If it was skipped, only the heading appears.
        const auto principal = std::find_if(hechos_.begin(), hechos_.end(),
                                            [](const Triple& t) { return t.q == 1 && t.s == 2 && t.x == 0; });
        if (principal == hechos_.end()) return;
        const TEntradaCoInfo& e = info.Parciales()[static_cast<std::size_t>(principal - hechos_.begin())];
        if (!e.coeficiente) return;
        g.PonerCelda(1, 1, info.FormatoCoeficiente(*e.coeficiente));
        g.PonerCelda(1, 2, Entero(*e.grados));
        // Recovers the rounded weight from the degrees: 17 shows 20 cases.
        g.PonerCelda(1, 5, Entero(*e.grados + 3));
        if (e.estadistico) {
            g.PonerCelda(1, 3, info.FormatoCoeficiente(*e.estadistico));
            g.PonerCelda(1, 4, info.Significacion(Distribucion::T, *e.estadistico, *e.grados));
        }
    }

private:
    // The coefficient of the pair {a, b} over the records of a, b and c.
    std::optional<double> R(const TFormCoInfo& info, int a, int b, int c) const {
        for (std::size_t n = 0; n < hechos_.size(); ++n) {
            const Triple& t = hechos_[n];
            // Triples are stored with q below s, but callers ask for pairs in either order, so
            // both are compared. A skipped triple gives no coefficient.
            if (t.x == c && ((t.q == a && t.s == b) || (t.q == b && t.s == a))) return info.Entradas()[n].coeficiente;
        }
        return std::nullopt;
    }

    // Removes from the pair's correlation what both share with x. With qs 0.5, qx 0.6 and sx 0.4
    // the numerator is 0.26 and d is 0.84 * 0.64 = 0.5376, which gives about 0.355.
    std::optional<double> Parcial(const TFormCoInfo& info, const Triple& t) const {
        const auto qs = R(info, t.q, t.s, t.x), qx = R(info, t.q, t.x, t.s), sx = R(info, t.s, t.x, t.q);
        if (!qs || !qx || !sx) return std::nullopt;
        const double d = (1.0 - *sx * *sx) * (1.0 - *qx * *qx);
        // d is zero when q or s correlates perfectly with x. The negated comparison also stops a
        // NaN.
        if (!(d > 0.0)) return std::nullopt;
        return (*qs - *qx * *sx) / std::sqrt(d);
    }

    // Correlates x with q and s together. With xq 0.6, xs 0.5 and sq 0.3, n is 0.43 and d is 0.91,
    // which gives about 0.687. Being a square root, the result carries no sign.
    std::optional<double> Multiple(const TFormCoInfo& info, const Triple& t) const {
        const auto xq = R(info, t.x, t.q, t.s), xs = R(info, t.x, t.s, t.q), sq = R(info, t.s, t.q, t.x);
        if (!xq || !xs || !sq) return std::nullopt;
        const double d = 1.0 - *sq * *sq;
        const double n = *xq * *xq + *xs * *xs - 2.0 * *xs * *xq * *sq;
        // A perfect correlation between q and s makes d zero, and rounding can push n slightly
        // below zero; both give an empty result before the division and the root.
        if (!(d > 0.0) || n < 0.0) return std::nullopt;
        const double r = std::sqrt(n / d);
        if (!std::isfinite(r)) return std::nullopt;
        return r;
    }

    int tipo_;
    // Written by Calcular and read by LlenarRejillas, so both must run on the same object, in that
    // order.
    std::vector<Triple> hechos_;
};

}  // namespace

// Kind 1 gets the layout in columns; any other number gets the matrix and its list.
std::unique_ptr<CalculoCoInfo> CrearCalculoPearson(int tipo) { return std::make_unique<CalculoPearson>(tipo); }
// Kind 2 gives partial coefficients; any other number gives multiple ones.
std::unique_ptr<CalculoCoInfo> CrearCalculoTriples(int tipo) { return std::make_unique<CalculoTriples>(tipo); }
