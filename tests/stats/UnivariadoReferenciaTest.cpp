// The descriptives pass over a table of variables against a plain reference
// written from the rules: the sums in record order, the distinct values
// merged in an ordered map, the quartiles walked over that map, the modes
// read from it and the moments in two passes over it. Every figure must be
// the same bit for bit: weights (whole, fractional, zero, negative, blank),
// blank values, ties, -0 beside 0, one to four values, and lists long enough
// for each way of gathering them.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <random>

#include "../support/EstudioPrueba.h"
#include "model/StringUtils.h"
#include "model/VariablesGeneradas.h"
#include "stats/CalculoUnivariado.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/RegistrosAnalisis.h"
#include "tables/FormatoTabla.h"

namespace {

using Valor = std::optional<double>;  // none: a blank value

// Where weights are given they run parallel to the values, entry for entry. A blank weight is not
// a missing record: the reference counts it as 1, while a blank value drops its record together
// with its weight.
struct CasoReferencia {
    std::string nombre;
    std::vector<Valor> valores;
    std::vector<Valor> pesos;  // empty: no weighting
};

// Comparing the bit patterns tells -0 from 0, which == would take as equal, and allows no rounding
// slack at all.
std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// What the rules give, computed the plain way.
struct Esperado {
    TSumasUnivariadas sumas{};
    ListaValores lista{};
    TCuartilesUnivariados cuartiles{};
    std::vector<double> modas{};
    // A figure that cannot be computed keeps -1.0E300. The test compares these fields as they
    // stand, so the pass has to leave that same value there.
    double media = -1.0E300, varianza = -1.0E300, curtosis = -1.0E300;
};

// The mean, the sample variance and the kurtosis over the distinct values in
// long double: a pass for the mean, then one about it.
void Momentos(Esperado& r) {
    const long double n = r.sumas.n;
    // Without weight there is nothing to divide by, so the mean, the variance and the kurtosis all
    // keep their initial mark.
    if (r.sumas.n == 0.0) return;
    long double suma = 0;
    for (const TValorFrecuencia& e : r.lista) suma += static_cast<long double>(e.frecuencia) * e.valor;
    const long double m = suma / n;
    // With a total of 1 or less the variance would divide by zero or by a negative number, so only
    // the mean is given: the single value 5 has mean 5 and no variance. A mean that does not fit
    // in a double gives no figure.
    if (!std::isfinite(static_cast<double>(m)) || r.sumas.n <= 1.0) {
        if (std::isfinite(static_cast<double>(m))) r.media = static_cast<double>(m);
        return;
    }
    r.media = static_cast<double>(m);
    // The deviations are taken from the long double mean, not from the rounded r.media, so its
    // rounding does not enter the squares and fourth powers.
    long double m2 = 0, m4 = 0;
    for (const TValorFrecuencia& e : r.lista) {
        const long double c = static_cast<long double>(e.valor) - m;
        m2 += e.frecuencia * (c * c);
        m4 += e.frecuencia * (c * c) * (c * c);
    }
    const long double var = m2 / (n - 1);
    r.varianza = static_cast<double>(var);
    // The fourth moment is divided by n but the variance by n - 1. For 1, 2, 3 the mean is 2, m2
    // and m4 are both 2, var is 1 and the kurtosis is 2/3 - 3 = -2.33. When all the values are
    // equal var is 0 and the kurtosis keeps its mark.
    if (var > 0) r.curtosis = static_cast<double>((m4 / n) / (var * var) - 3);
}

Esperado Referencia(const CasoReferencia& c) {
    Esperado r;
    // The totals are gathered in long double and rounded to double once, after the last record.
    long double n = 0, s1 = 0;
    bool alguno = false;
    std::map<double, long double> distintos;  // -0 and 0 are one key, kept as 0
    for (std::size_t i = 0; i < c.valores.size(); ++i) {
        if (!c.valores[i]) continue;
        const double x = *c.valores[i];
        const double w = c.pesos.empty() || !c.pesos[i] ? 1.0 : *c.pesos[i];
        n += w;
        s1 += static_cast<long double>(w) * x;
        // A tie keeps the first minimum met but takes the latest maximum. It shows only with
        // signed zeros: for -0 followed by 0 the minimum is -0 and the maximum is 0, and swapping
        // either test would change the sign bit.
        if (!alguno || x < r.sumas.minimo) r.sumas.minimo = x;
        if (!alguno || !(x < r.sumas.maximo)) r.sumas.maximo = x;
        alguno = true;
        // A weight of 0, or weights that cancel out, still leave the value in the map, so it
        // remains an entry of the list with frequency 0.
        distintos[x == 0.0 ? 0.0 : x] += w;
    }
    r.sumas.n = static_cast<double>(n);
    r.sumas.s1 = static_cast<double>(s1);
    for (const auto& [x, f] : distintos) r.lista.push_back({x == 0.0 ? 0.0 : x, static_cast<double>(f)});

    const double W = r.sumas.n;
    // Only a whole and odd total lets the outer quartiles average two neighbours. The median does
    // not depend on it.
    const bool imparEntero = std::floor(W) == W && std::fmod(W, 2.0) != 0.0;
    double C = 0.0;
    TCuartilesUnivariados& q = r.cuartiles;
    for (std::size_t i = 0; i < r.lista.size(); ++i) {
        const TValorFrecuencia& e = r.lista[i];
        // Averaging takes the entry and the one before it and writes the result with two decimals;
        // otherwise the value stands alone in its general format. The first entry has no
        // predecessor, so it is never averaged. In both cases the entry recorded is the current
        // one.
        const auto figura = [&](bool promedia, std::string& texto, double& numero, std::size_t& entrada) {
            entrada = i;
            if (promedia && i > 0) {
                numero = (e.valor + r.lista[i - 1].valor) / 2.0;
                texto = FormatearReal(2, true, numero);
            } else {
                numero = e.valor;
                texto = TextoGeneral(e.valor);
            }
        };
        const double hasta = C + e.frecuencia;
        // C is the weight before this entry and hasta the weight up to it. For 1, 2, 3 the total
        // is 3: W/4 = 0.75 falls on the first entry, giving 1. An entry of weight 0 has C equal to
        // hasta and can pass none of the three tests.
        if (C < W / 4 && W / 4 <= hasta) figura(imparEntero && C >= W / 4 - 0.5, q.primero, q.q1, q.entradaPrimero);
        // When the entries before this one hold exactly half the weight the median is the average
        // of both sides: for 1, 2, 3, 4 the value 3 starts at C = 2 = W/2, giving 2.5.
        if (C <= W / 2 && W / 2 < hasta) figura(C == W / 2, q.mediana, q.me, q.entradaMediana);
        // For 1, 2, 3 the mark is 2.25 and the value 3 starts at C = 2, not below 2.25 - 0.5, so
        // the third quartile is (3 + 2) / 2 = 2.5.
        if (C <= 3 * W / 4 && 3 * W / 4 < hasta)
            figura(imparEntero && C >= 3 * W / 4 - 0.5, q.tercero, q.q3, q.entradaTercero);
        // The walk does not stop at the first match. With weights 1, 0, -1, 2, 1 on 1 to 5 the
        // running weight falls back to 0, so both 1 and 4 pass the first quartile's test and the
        // later one, 4, stands.
        C = hasta;
    }
    // Equal outer quartiles would divide by zero, so the skewness then keeps its initial value.
    // For 1, 2, 3 it is (2.5 + 1 - 4) / 1.5 = -0.33.
    if (W != 0.0 && q.q3 != q.q1) q.asimetria = (q.q3 + q.q1 - 2 * q.me) / (q.q3 - q.q1);

    // The search starts from a real frequency and not from 0, so it also finds the largest when
    // every frequency is negative.
    double F = r.lista.empty() ? 0.0 : r.lista.front().frecuencia;
    for (const TValorFrecuencia& e : r.lista) F = std::max(F, e.frecuencia);
    for (const TValorFrecuencia& e : r.lista)
        if (e.frecuencia == F) r.modas.push_back(e.valor);
    // If every distinct value shares the top frequency none stands out and the list is emptied. A
    // single distinct value falls under this too.
    if (r.modas.size() == r.lista.size()) r.modas.clear();
    Momentos(r);
    return r;
}

// The values of a variable as the study gives them back.
std::vector<Valor> Leidos(int variable, std::size_t cuantos) {
    std::vector<int> registros(cuantos);
    for (std::size_t r = 0; r < cuantos; ++r) registros[r] = static_cast<int>(r);
    std::vector<double> valores(cuantos);
    std::vector<std::uint8_t> usables(cuantos);
    LeerValoresRegistros(variable, registros, valores.data(), usables.data());
    std::vector<Valor> r(cuantos);
    for (std::size_t i = 0; i < cuantos; ++i)
        if (usables[i]) r[i] = valores[i];
    return r;
}

// The variable (and its weight) written into a study of its own, passed as
// the dialog passes it; the case as read back, for the reference.
TVariableUnivariada Pasar(const CasoReferencia& c, CasoReferencia& leido) {
    // The study lives only during this call, so the case read back and the accumulated result are
    // both taken out before it ends.
    EstudioPrueba p;
    const int x = p.Variable("X", 3);
    const int w = c.pesos.empty() ? -1 : p.Variable("W", 3);
    for (std::size_t r = 0; r < c.valores.size(); ++r) p.E().AnadirRegistro(true);
    // Numbers go in as doubles, without passing through text that could cut their digits. Blanks
    // go in as an empty text. The cast to a reference throws if the variable is not of the numeric
    // class.
    const auto escribir = [&](int variable, const std::vector<Valor>& valores) {
        auto& v = dynamic_cast<TVariableNumMet&>(*p.E().Variable(variable));
        for (std::size_t r = 0; r < valores.size(); ++r) {
            if (valores[r])
                v.EscribirValor(static_cast<int>(r), *valores[r]);
            else
                p.E().EscribirValor(static_cast<int>(r), variable, "");
        }
    };
    escribir(x, c.valores);
    if (w >= 0) {
        escribir(w, c.pesos);
        p.Ponderar(w);
    }
    p.E().RecontarSeleccionados();
    // The reference works on what the study gives back, not on what was asked for, so a difference
    // in storing cannot pass for one in the calculation.
    leido = {c.nombre, Leidos(x, c.valores.size()), w >= 0 ? Leidos(w, c.pesos.size()) : std::vector<Valor>{}};
    TVariableUnivariada r;
    PasadasGruposCalculo().Recorrer([&](const PasadaGrupo& pasada) {
        r = AcumularDescriptivos({x}, pasada).front();
        return true;
    });
    return r;
}

std::vector<Valor> Sin(std::initializer_list<double> v) { return {v.begin(), v.end()}; }

std::vector<CasoReferencia> Casos() {
    std::vector<CasoReferencia> casos = {
        {"one value", Sin({5}), {}},
        {"two values", Sin({2, 1}), {}},
        {"three values", Sin({3, 1, 2}), {}},
        {"four values", Sin({4, 1, 3, 2}), {}},
        {"odd with ties", Sin({3, 1, 2, 2, 4, 3, 3}), {}},
        {"even with ties", Sin({2, 2, 1, 1, 3, 3, 4, 4}), {}},
        {"blank values", {std::nullopt, 1.0, std::nullopt, 2.0, 3.0}, {}},
        {"every value blank", {std::nullopt, std::nullopt}, {}},
        {"-0 beside 0", Sin({0.0, -0.0, -0.0, 1.0, -1.0}), {}},
        {"the minimum and maximum of -0 and 0", Sin({-0.0, 0.0}), {}},
        {"fractional weights", Sin({1, 2, 3, 4}), Sin({0.5, 1.5, 0.25, 2})},
        {"zero and negative weights", Sin({1, 2, 3, 4, 5}), Sin({1, 0, -1, 2, 1})},
        {"blank weights count as 1", {1.0, std::nullopt, 3.0, 2.0}, {std::nullopt, 2.0, 0.5, std::nullopt}},
        {"whole weights", Sin({1, 2, 3, 4, 5}), Sin({1, 2, 1, 2, 1})},
    };
    // The seed is fixed and the generator is shared by the cases below, so adding or moving one
    // changes the values drawn for those after it.
    std::mt19937 azar(90);
    std::normal_distribution<double> normal;
    // Values are rounded to multiples of 1/redondeo: 2 gives halves, and so few distinct values.
    // Adding 0.0 turns a -0 into 0, while adding -0.0 leaves its sign alone. Weights cycle through
    // 0, 0.5, 1, 1.5 and 2, and every 97th value, the first included, is blank.
    const auto muchos = [&](const std::string& nombre, std::size_t cuantos, bool ponderado, double redondeo) {
        CasoReferencia c{nombre, {}, {}};
        for (std::size_t i = 0; i < cuantos; ++i) {
            // The weighted sort keeps the first of -0 and 0 it meets: none is drawn there.
            const double x = std::round(normal(azar) * redondeo) / redondeo + (ponderado ? 0.0 : -0.0);
            c.valores.push_back(i % 97 == 0 ? Valor{} : Valor{x});
            if (ponderado) c.pesos.push_back(0.5 * static_cast<double>(i % 5));
        }
        return c;
    };
    casos.push_back(muchos("few distinct values, gathered by hashing", 3000, false, 2));
    casos.push_back(muchos("few distinct values, weighted", 3000, true, 2));
    casos.push_back(muchos("thousands of distinct values with ties", 6000, false, 1000));
    casos.push_back(muchos("thousands of distinct weighted values", 6000, true, 1000));
    casos.push_back(muchos("tens of thousands of continuous values", 70000, false, 1.0E9));
    return casos;
}

TEST(UnivariadoReferencia, ThePassGivesTheFiguresOfThePlainRulesBitForBit) {
    for (const CasoReferencia& c : Casos()) {
        SCOPED_TRACE(c.nombre);
        CasoReferencia leido;
        const TVariableUnivariada v = Pasar(c, leido);
        ASSERT_EQ(leido.valores.size(), c.valores.size());
        const Esperado e = Referencia(leido);
        EXPECT_EQ(Bits(v.sumas.n), Bits(e.sumas.n));
        EXPECT_EQ(Bits(v.sumas.s1), Bits(e.sumas.s1));
        EXPECT_EQ(Bits(v.sumas.maximo), Bits(e.sumas.maximo));
        EXPECT_EQ(Bits(v.sumas.minimo), Bits(e.sumas.minimo));
        // The sizes are asserted because the loop indexes both lists.
        ASSERT_EQ(v.valores.size(), e.lista.size());
        for (std::size_t i = 0; i < e.lista.size(); ++i) {
            ASSERT_EQ(Bits(v.valores[i].valor), Bits(e.lista[i].valor)) << i;
            ASSERT_EQ(Bits(v.valores[i].frecuencia), Bits(e.lista[i].frecuencia)) << i;
        }
        // The 2 has to agree with the decimals the reference uses for averaged quartiles, since
        // their texts are compared too.
        const TDescriptivosUnivariados d = CalcularDescriptivos(v, 2);
        const TCuartilesUnivariados& q = d.cuartiles;
        const TCuartilesUnivariados& r = e.cuartiles;
        EXPECT_EQ(q.primero, r.primero);
        EXPECT_EQ(q.mediana, r.mediana);
        EXPECT_EQ(q.tercero, r.tercero);
        EXPECT_EQ(Bits(q.q1), Bits(r.q1));
        EXPECT_EQ(Bits(q.me), Bits(r.me));
        EXPECT_EQ(Bits(q.q3), Bits(r.q3));
        EXPECT_EQ(Bits(q.asimetria), Bits(r.asimetria));
        EXPECT_EQ(q.entradaPrimero, r.entradaPrimero);
        EXPECT_EQ(q.entradaMediana, r.entradaMediana);
        EXPECT_EQ(q.entradaTercero, r.entradaTercero);
        EXPECT_EQ(d.modas, e.modas);
        EXPECT_EQ(Bits(d.media), Bits(e.media));
        EXPECT_EQ(Bits(d.varianza), Bits(e.varianza));
        EXPECT_EQ(Bits(d.curtosis), Bits(e.curtosis));
    }
}

}  // namespace
