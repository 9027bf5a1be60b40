/*
 * Calculates a weighted point-biserial correlation or a one-sample t test for each variable and
 * fills the result grid. Calcular gathers the usable values with their weights, passes them to the
 * numeric function and appends its entry to info; LlenarRejillas later reads the entries by
 * position. One entry must therefore be added per variable, in order, even when nothing could be
 * calculated. Undefined results travel as empty optionals and become an error cell or blank cells.
 */
#include "stats/PruebasUnaVariable.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/Misc.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

using Largo = long double;

constexpr int kFilas = 7;

std::string Entero(int n) { return numfmt::IntToStr(n); }

// Lets the formulas below divide by zero freely: an infinity or NaN becomes an empty result here
// instead of a test before each division.
std::optional<double> Finito(Largo x) {
    if (!std::isfinite(x)) return std::nullopt;
    return static_cast<double>(x);
}

// A pass's progress: a step a hundred records in each of the two passes.
class ProgresoVariable {
public:
    ProgresoVariable(const char* titulo, int registros) : pasos_(registros / 100) {
        // The total matches two steps: 1000 records give a length of 20 and two advances of 10.
        // Below 100 records the step is 0 and Pasada does nothing.
        TformBarPro::Iniciar(Traducir(titulo), registros / 50);
    }
    ~ProgresoVariable() { TformBarPro::Terminar(); }
    void Pasada() {
        if (pasos_ > 0) TformBarPro::Avanzar(pasos_);
    }

private:
    int pasos_;
};

// The grid of 7 rows, a column per variable after the frame's labels.
void Columnas(TFormCoInfo& info) {
    RejillaTexto& g = info.Rejilla();
    RejillaTexto nueva(info.NumItems() + 1, kFilas);
    // The labels are copied out before the assignment, because g refers to the very grid being
    // replaced.
    for (int f = 0; f < kFilas; ++f) nueva.PonerCelda(0, f, g.Celda(0, f));
    g = nueva;
}

// A column: the label, then the coefficient (or "Error"), its degrees, t
// with its significance when t is defined, and the cases (the weight total rounded).
void Columna(TFormCoInfo& info, int v) {
    RejillaTexto& g = info.Rejilla();
    const TEntradaCoInfo& e = info.Entradas()[static_cast<std::size_t>(v)];
    // Column 0 holds the labels, so variable 0 goes to column 1.
    const int c = v + 1;
    g.PonerCelda(c, 0, info.Etiquetas()[static_cast<std::size_t>(v)]);
    if (!e.coeficiente) {
        g.PonerCelda(c, 1, Traducir(kTextoErrorCelda));
        return;
    }
    g.PonerCelda(c, 1, info.FormatoCoeficiente(*e.coeficiente));
    // Dereferenced without a test because both numeric functions set the degrees whenever they
    // return a coefficient.
    g.PonerCelda(c, 2, Entero(*e.grados));
    g.PonerCelda(c, 5, Entero(e.casos));
    // The cases are written before this return, so a column without t still shows them.
    if (!e.estadistico) return;
    g.PonerCelda(c, 3, info.FormatoCoeficiente(*e.estadistico));
    g.PonerCelda(c, 4, info.Significacion(Distribucion::T, *e.estadistico, *e.grados));
}

}  // namespace

// Computes r = sqrt(p / (1 - p)) * (m1 - m) / s, with p the selected share of the weight, m1 the
// selected mean, and m and s the mean and deviation of all values. For 1, 2, 3, 4 with unit
// weights and the last two selected, m1 - m = 1, s = 1.118 and p = 0.5, so r = 0.894, with 2
// degrees and t = 2.828. The three spans must run in parallel.
TEntradaCoInfo BiserialPuntual(std::span<const double> y, std::span<const double> w,
                               std::span<const std::uint8_t> seleccionado) {
    TEntradaCoInfo e;
    if (y.empty()) return e;
    // Working with distances from the first value keeps the sums small and precise when large
    // values differ little. The shift cancels out in m1 - m and in s.
    const double ref = y.front();
    Largo suma = 0.0L, peso = 0.0L, sumaSel = 0.0L, pesoSel = 0.0L;
    for (std::size_t k = 0; k < y.size(); ++k) {
        const Largo wy = static_cast<Largo>(w[k]) * (y[k] - ref);
        suma += wy;
        peso += w[k];
        if (seleccionado[k]) {
            sumaSel += wy;
            pesoSel += w[k];
        }
    }
    // No weight at all, or none selected, would leave a mean undefined.
    if (peso == 0.0L || pesoSel == 0.0L) return e;
    const Largo m = suma / peso, m1 = sumaSel / pesoSel;
    Largo ss = 0.0L;
    for (std::size_t k = 0; k < y.size(); ++k) {
        const Largo d = static_cast<Largo>(y[k] - ref) - m;
        ss += w[k] * d * d;
    }
    const Largo s = std::sqrt(ss / peso), p = pesoSel / peso;
    // Equal values give 0 / 0, and selecting every case gives infinity times 0; both are NaN, so
    // the entry stays without a coefficient.
    const auto r = Finito(std::sqrt(p / (1.0L - p)) * (m1 - m) / s);
    if (!r) return e;
    e.coeficiente = r;
    e.peso = static_cast<double>(peso);
    e.casos = EnteroPar(e.peso);
    e.grados = EnteroPar(static_cast<double>(peso - 2.0L));
    // A perfect correlation divides by zero and a weight under 2 takes the root of a negative
    // number; then r is kept and t stays empty.
    e.estadistico = Finito(*r * std::sqrt((peso - 2.0L) / (1.0L - static_cast<Largo>(*r) * *r)));
    return e;
}

// Tests the weighted mean against control. For 4, 5, 6 with unit weights and control 4, the mean
// is 5, sd is 1, the degrees are 2 and t = 1 / (1 / sqrt(3)) = 1.732.
TEntradaCoInfo TUnaMuestra(std::span<const double> y, std::span<const double> w, double control) {
    TEntradaCoInfo e;
    if (y.empty()) return e;
    const double ref = y.front();
    Largo suma = 0.0L, peso = 0.0L;
    for (std::size_t k = 0; k < y.size(); ++k) {
        suma += static_cast<Largo>(w[k]) * (y[k] - ref);
        peso += w[k];
    }
    // The variance divides by the weight less one, so a total of exactly 1 has no deviation.
    if (peso == 0.0L || peso == 1.0L) return e;
    const Largo media = suma / peso;
    Largo ss = 0.0L;
    for (std::size_t k = 0; k < y.size(); ++k) {
        const Largo d = static_cast<Largo>(y[k] - ref) - media;
        ss += w[k] * d * d;
    }
    const int n = EnteroPar(static_cast<double>(peso));
    const Largo sd = std::sqrt(ss / (peso - 1.0L));
    e.coeficiente = Finito(ref + media);
    if (!e.coeficiente) return e;
    e.peso = static_cast<double>(peso);
    e.casos = n;
    e.grados = n - 1;
    // The two large numbers are subtracted first, so the small mean distance is not rounded away.
    // The standard error uses the rounded case count, while sd uses the exact weight. Equal values
    // make sd zero and leave t empty.
    e.estadistico = Finito((media + (static_cast<Largo>(ref) - control)) / (sd / std::sqrt(static_cast<Largo>(n))));
    return e;
}

namespace {

// The usable values of a variable at the given records, with their weights.
struct Muestra {
    std::vector<double> y{}, w{};
    // Filled only for the biserial; the t test leaves it empty.
    std::vector<std::uint8_t> seleccionado{};
};

class CalculoBiserial : public CalculoCoInfo {
public:
    void Calcular(TFormCoInfo& info) override {
        const int registros = NumRegistros();
        // Takes every record instead of info's own list, because here the selection forms the two
        // groups compared and must not filter them.
        std::vector<int> todos(static_cast<std::size_t>(registros));
        for (int r = 0; r < registros; ++r) todos[static_cast<std::size_t>(r)] = r;
        RegistrosAnalisis pasada{.registros = todos, .pesos = std::vector<double>(todos.size(), 1.0)};
        if (const int ponderacion = VariablePonderacion(); ponderacion >= 0) {
            const ColumnaAnalisis p = LeerColumnaAnalisis(ponderacion, pasada);
            // A record whose weight is not usable keeps the weight 1 set above.
            for (std::size_t k = 0; k < todos.size(); ++k)
                if (p.usables[k]) pasada.pesos[k] = p.valores[k];
        }
        for (int v : info.Variables()) {
            ProgresoVariable progreso("Calcular valores biserial puntual", registros);
            const ColumnaAnalisis c = LeerColumnaAnalisis(v, pasada);
            Muestra m;
            for (std::size_t k = 0; k < todos.size(); ++k) {
                if (!c.usables[k]) continue;
                m.y.push_back(c.valores[k]);
                m.w.push_back(pasada.pesos[k]);
                // Pushed together with the value and weight, so skipping an unusable record keeps
                // the three lists aligned.
                m.seleccionado.push_back(RegistroSeleccionado(todos[k]) ? 1 : 0);
            }
            progreso.Pasada();
            info.Entradas().push_back(BiserialPuntual(m.y, m.w, m.seleccionado));
            progreso.Pasada();
        }
    }

    void LlenarRejillas(TFormCoInfo& info) override {
        Columnas(info);
        for (int v = 0; v < info.NumItems(); ++v) Columna(info, v);
    }
};

class CalculoTUnaMuestra : public CalculoCoInfo {
public:
    // The last item is the control value, not a variable: 4 items mean 3 variables to analyse.
    int ItemsAnalizados(int items) const override { return items - 1; }

    void Calcular(TFormCoInfo& info) override {
        const std::string s = TMisc::SeparadorDecimal();
        double control = 0.0;
        // The count is tested first, since back() on an empty list is undefined. An empty
        // separator setting falls back to a point.
        if (info.NumItems() < 1 || !numfmt::ParseNumber(info.Nombres().back(), s.empty() ? '.' : s.front(), control)) {
            info.Fallar();
            return;
        }
        const RegistrosAnalisis& registros = info.Registros();
        for (int v : info.Variables()) {
            ProgresoVariable progreso("Calculando prueba T", registros.Cuenta());
            const ColumnaAnalisis c = LeerColumnaAnalisis(v, registros);
            Muestra m;
            for (std::size_t k = 0; k < c.valores.size(); ++k) {
                if (!c.usables[k]) continue;
                m.y.push_back(c.valores[k]);
                m.w.push_back(registros.pesos[k]);
            }
            progreso.Pasada();
            info.Entradas().push_back(TUnaMuestra(m.y, m.w, control));
            progreso.Pasada();
        }
    }

    void LlenarRejillas(TFormCoInfo& info) override {
        Columnas(info);
        RejillaTexto& g = info.Rejilla();
        // Replaces two of the frame's labels, as the coefficient row holds a mean in this test.
        g.PonerCelda(0, 0, Traducir("Variable"));
        g.PonerCelda(0, 1, Traducir("Media"));
        for (int v = 0; v < info.NumItems(); ++v) Columna(info, v);
    }
};

}  // namespace

// The concrete classes are local to this unit, so callers work through the base interface and own
// the object they receive.
std::unique_ptr<CalculoCoInfo> CrearCalculoBiserial() { return std::make_unique<CalculoBiserial>(); }
std::unique_ptr<CalculoCoInfo> CrearCalculoTUnaMuestra() { return std::make_unique<CalculoTUnaMuestra>(); }
