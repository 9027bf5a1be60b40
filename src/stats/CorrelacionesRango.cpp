/*
 * Computes rank correlations over the records of a TFormCoInfo and writes them into its text grid.
 * The pair kinds share one loop that gathers the records usable in both columns and passes them to
 * CalcularPar; concordance ranks across the variables inside each record. Results go to the form
 * as TEntradaCoInfo entries, whose empty optionals and overflow flag later decide what the grid
 * shows. Calcular must therefore run before LlenarRejillas, which reads the entries in the order
 * they were added.
 */
#include "stats/CorrelacionesRango.h"

#include <cmath>
#include <numeric>
#include <span>

#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/Rangos.h"
#include "stats/SumasCruzadas.h"

namespace {

// A cell's first index is the grid column and its second the row, so these are the rows under one
// pair: label, coefficient, degrees, statistic, significance, cases and a last one that gets no
// value here.
constexpr int kFilasColumnas = 7;
constexpr const char* kCalculandoValores = "Calculando valores";

std::string Entero(int n) { return numfmt::IntToStr(n); }

// The values of a pair at the records where both are usable, with their weights.
struct DatosPar {
    std::vector<double> x{}, y{}, pesos{};
    double Peso() const { return std::accumulate(pesos.begin(), pesos.end(), 0.0); }
};

// Drops a record for this pair only, so two pairs of one run can rest on different records. The
// three vectors stay parallel.
DatosPar Par(const ColumnaAnalisis& a, const ColumnaAnalisis& b, const std::vector<double>& pesos) {
    DatosPar d;
    for (std::size_t r = 0; r < pesos.size(); ++r)
        if (a.usables[r] && b.usables[r]) {
            d.x.push_back(a.valores[r]);
            d.y.push_back(b.valores[r]);
            d.pesos.push_back(pesos[r]);
        }
    return d;
}

// A rank coefficient: outside [-1, 1] it is an overflow.
void PonerCoeficiente(TEntradaCoInfo& e, double c) {
    // NaN or infinity leaves the coefficient empty, which the grid shows as the error text; a
    // finite value out of range is kept but flagged, and no statistic is derived from it.
    if (!std::isfinite(c)) return;
    e.coeficiente = c;
    e.desbordado = c > 1.0 || c < -1.0;
}

// The column grid of kinds 8 and 9: a column a pair.
void LlenarColumnasRango(TFormCoInfo& info, Distribucion d, int masCasos) {
    const int k = info.NumItems();
    RejillaTexto& g = info.Rejilla();
    RejillaTexto nueva(static_cast<int>(info.Entradas().size()) + 1, kFilasColumnas);
    // The row titles sit in column 0 and must be copied before the assignment below replaces the
    // grid they are read from.
    for (int f = 0; f < kFilasColumnas; ++f) nueva.PonerCelda(0, f, g.Celda(0, f));
    g = nueva;
    int c = 0;
    for (int i = 0; i + 1 < k; ++i)
        for (int j = i + 1; j < k; ++j) {
            // A failed computation leaves fewer entries than pairs, so filling stops where they
            // end.
            if (c >= static_cast<int>(info.Entradas().size())) return;
            const TEntradaCoInfo& e = info.Entradas()[static_cast<std::size_t>(c++)];
            g.PonerCelda(c, 0, info.Etiquetas()[static_cast<std::size_t>(i)] + "-" +
                                   info.Etiquetas()[static_cast<std::size_t>(j)]);
            if (!e.coeficiente) {
                g.PonerCelda(c, 1, Traducir(kTextoErrorCelda));
                continue;
            }
            if (e.desbordado) {
                g.PonerCelda(c, 1, Traducir(kTextoDesbordamiento));
                g.PonerCelda(c, 2, Entero(*e.grados));
                continue;
            }
            g.PonerCelda(c, 1, info.FormatoCoeficiente(*e.coeficiente));
            g.PonerCelda(c, 2, Entero(*e.grados));
            if (e.estadistico) {
                g.PonerCelda(c, 3, info.FormatoCoeficiente(*e.estadistico));
                g.PonerCelda(c, 4, info.Significacion(d, *e.estadistico, *e.grados));
            }
            // Degrees plus masCasos gives back the case count: for 20 cases Spearman stores 18 and
            // adds 2, Kendall stores 19 and adds 1.
            g.PonerCelda(c, 5, Entero(*e.grados + masCasos));
        }
}

// Kinds 8 and 9: the pairs in pair order, each from its two columns.
class CalculoParesRango : public CalculoCoInfo {
public:
    void Calcular(TFormCoInfo& info) override {
        const std::vector<int>& v = info.Variables();
        const std::vector<double>& pesos = info.Registros().pesos;
        for (std::size_t i = 0; i + 1 < v.size(); ++i) {
            const ColumnaAnalisis a = LeerColumnaAnalisis(v[i], info.Registros());
            for (std::size_t j = i + 1; j < v.size(); ++j) {
                const DatosPar d = Par(a, LeerColumnaAnalisis(v[j], info.Registros()), pesos);
                if (!CalcularPar(info, d)) return;
            }
        }
    }

protected:
    // False when the pair fails the whole computation.
    virtual bool CalcularPar(TFormCoInfo& info, const DatosPar& d) = 0;
};

class CalculoSpearman : public CalculoParesRango {
public:
    void LlenarRejillas(TFormCoInfo& info) override { LlenarColumnasRango(info, Distribucion::T, 2); }

protected:
    // Uses the tie-corrected formula (Tx + Ty - D) / (2·sqrt(Tx·Ty)), D being the weighted sum of
    // squared rank differences. Four records of weight 1 ranked 1 2 3 4 and 2 1 3 4 give D = 2 and
    // both T = 5, so the coefficient is (10 - 2) / 10 = 0.8.
    bool CalcularPar(TFormCoInfo& info, const DatosPar& d) override {
        TformBarPro::Iniciar(Traducir(kCalculandoValores), 4);
        const double w = d.Peso();
        info.PonerPesoTotal(w);
        const RangosPonderados rx = Rangos(d.x, d.pesos);
        const RangosPonderados ry = Rangos(d.y, d.pesos);
        TformBarPro::Avanzar();
        // This return skips the Terminar at the end, so the bar has to be closed here; returning
        // false also stops the pairs that follow.
        if (w < 3.0) {
            info.Fallar();
            TformBarPro::Terminar();
            return false;
        }
        double dif = 0.0;
        for (std::size_t r = 0; r < d.pesos.size(); ++r) {
            const double e = rx.rangos[r] - ry.rangos[r];
            dif += d.pesos[r] * e * e;
        }
        TformBarPro::Avanzar();
        const double tx = T(w, rx.grupos), ty = T(w, ry.grupos);
        TformBarPro::Avanzar();
        TEntradaCoInfo e;
        const int n = EnteroPar(w);
        e.grados = n - 2;
        // T is 0 when all values of a variable are tied, as with one group of 4 among 4 cases: 15
        // - 60 / 4 = 0. The coefficient then stays empty.
        if (tx * ty > 0.0) PonerCoeficiente(e, (tx + ty - dif) / (2.0 * std::sqrt(tx * ty)));
        if (e.coeficiente && !e.desbordado) e.estadistico = TDeCorrelacion(*e.coeficiente, n - 2);
        info.Entradas().push_back(e);
        TformBarPro::Avanzar();
        TformBarPro::Terminar();
        return true;
    }

private:
    // (W³ - W - Σ m(m² - 1)) / 12.
    static double T(double w, const std::vector<double>& grupos) {
        double empates = 0.0;
        for (double m : grupos) empates += m * (m * m - 1.0);
        return w * ((w * w - 1.0) - empates / w) / 12.0;
    }
};

class CalculoKendall : public CalculoParesRango {
public:
    void LlenarRejillas(TFormCoInfo& info) override { LlenarColumnasRango(info, Distribucion::Normal, 1); }

protected:
    // Divides the score from SKendall by sqrt((H - Tx)(H - Ty)), where H = W(W - 1) / 2 counts the
    // pairs and each T those tied in one variable. No minimum weight is asked for: with a weight
    // of 1, H is 0 and the entry is added without a coefficient.
    bool CalcularPar(TFormCoInfo& info, const DatosPar& d) override {
        TformBarPro::Iniciar(Traducir(kCalculandoValores), 5);
        const double w = d.Peso();
        info.PonerPesoTotal(w);
        const RangosPonderados rx = Rangos(d.x, d.pesos);
        const RangosPonderados ry = Rangos(d.y, d.pesos);
        TformBarPro::Avanzar();
        TformBarPro::Avanzar();
        const double s = SKendall(d.x, d.y, d.pesos);
        TformBarPro::Avanzar();
        const double h = w * (w - 1.0) / 2.0;
        const double tx = Empates(rx.grupos), ty = Empates(ry.grupos);
        TformBarPro::Avanzar();
        TEntradaCoInfo e;
        const double n = EnteroPar(w);
        e.grados = static_cast<int>(n) - 1;
        const double denominador = (h - tx) * (h - ty);
        if (denominador > 0.0) PonerCoeficiente(e, s / std::sqrt(denominador));
        // Variance of tau without ties: for n = 10 it is 50 / 810 = 0.0617, so a tau of 0.5 gives
        // about 2.01. As n is a double, n = 1 yields an infinity, which the test below rejects.
        const double varianza = (4.0 * n + 10.0) / (9.0 * n * (n - 1.0));
        if (e.coeficiente && !e.desbordado && varianza > 0.0 && std::isfinite(varianza))
            e.estadistico = *e.coeficiente / std::sqrt(varianza);
        info.Entradas().push_back(e);
        TformBarPro::Avanzar();
        TformBarPro::Terminar();
        return true;
    }

private:
    static double Empates(const std::vector<double>& grupos) {
        double t = 0.0;
        for (double m : grupos) t += m * (m - 1.0) / 2.0;
        return t;
    }
};

// Kind 10: the records rank the variables; a record of weight w counts w
// times, its ranks taken among its own values.
class CalculoConcordancia : public CalculoCoInfo {
public:
    // Compares the spread of the variables' rank sums with the largest one possible. Two records
    // that both rank three variables 1 2 3 give sums 2 4 6 and s = 8; the denominator is 4·3·8 /
    // 12 = 8, so W is 1 and the chi-square 2·2·1 = 4 with 2 degrees.
    void Calcular(TFormCoInfo& info) override {
        const std::vector<int>& v = info.Variables();
        const std::size_t k = v.size();
        const RegistrosAnalisis& reg = info.Registros();
        TformBarPro::Iniciar(Traducir(kCalculandoValores), reg.Cuenta());
        std::vector<ColumnaAnalisis> columnas;
        for (int variable : v) columnas.push_back(LeerColumnaAnalisis(variable, reg));
        std::vector<double> sumas(k, 0.0), valores(k), rangos(k);
        double n = 0.0, empates = 0.0;
        for (std::size_t r = 0; r < reg.registros.size(); ++r) {
            bool completo = true;
            // Stops at the first unusable value; valores is then only partly renewed, but the
            // record is skipped whole.
            for (std::size_t j = 0; j < k && completo; ++j) {
                completo = columnas[j].usables[r] != 0;
                valores[j] = columnas[j].valores[r];
            }
            TformBarPro::Avanzar();
            if (!completo) continue;
            const double w = reg.pesos[r];
            // The call fills the ranks and returns the record's tie term, which later lowers the
            // denominator.
            empates += w * RangosSimples(valores.data(), static_cast<int>(k), rangos.data());
            for (std::size_t j = 0; j < k; ++j) sumas[j] += w * rangos[j];
            n += w;
        }
        TformBarPro::Terminar();
        info.PonerPesoTotal(n);
        const double kd = static_cast<double>(k);
        const double media = std::accumulate(sumas.begin(), sumas.end(), 0.0) / kd;
        double s = 0.0;
        for (double rj : sumas) s += (rj - media) * (rj - media);
        TEntradaCoInfo e;
        e.grados = static_cast<int>(k) - 1;
        // The degrees come from the number of variables here, so the cases cannot be derived from
        // them and are stored apart.
        e.casos = EnteroPar(n);
        const double denominador = n * n * kd * (kd * kd - 1.0) / 12.0 - n * empates;
        if (denominador > 0.0) PonerCoeficiente(e, s / denominador);
        if (e.coeficiente && !e.desbordado) e.estadistico = n * (kd - 1.0) * *e.coeficiente;
        info.Entradas().push_back(e);
    }

    void LlenarRejillas(TFormCoInfo& info) override {
        RejillaTexto& g = info.Rejilla();
        RejillaTexto nueva(2, kFilasColumnas);
        for (int f = 0; f < kFilasColumnas; ++f) nueva.PonerCelda(0, f, g.Celda(0, f));
        g = nueva;
        g.PonerCelda(0, 3, Traducir("Prueba Jhi²"));
        const TEntradaCoInfo& e = info.Entradas().front();
        if (!e.coeficiente) {
            g.PonerCelda(1, 1, Traducir(kTextoErrorCelda));
            return;
        }
        g.PonerCelda(1, 2, Entero(*e.grados));
        if (e.desbordado) {
            g.PonerCelda(1, 1, Traducir(kTextoDesbordamiento));
            return;
        }
        g.PonerCelda(1, 1, info.FormatoCoeficiente(*e.coeficiente));
        if (e.estadistico) {
            g.PonerCelda(1, 3, info.FormatoCoeficiente(*e.estadistico));
            g.PonerCelda(1, 4, info.Significacion(Distribucion::ChiCuadrado, *e.estadistico, *e.grados));
        }
        g.PonerCelda(1, 5, Entero(e.casos));
    }
};

}  // namespace

std::unique_ptr<CalculoCoInfo> CrearCalculoSpearman() { return std::make_unique<CalculoSpearman>(); }
std::unique_ptr<CalculoCoInfo> CrearCalculoKendall() { return std::make_unique<CalculoKendall>(); }
std::unique_ptr<CalculoCoInfo> CrearCalculoConcordancia() { return std::make_unique<CalculoConcordancia>(); }
