#include "stats/CalculoUnivariado.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <memory>
#include <numeric>
#include <span>

#include "model/Lists.h"
#include "model/Misc.h"
#include "model/OrdenRadix.h"
#include "model/StringUtils.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "model/VariableMultiple.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/RegistrosAnalisis.h"
#include "study/EstudioActual.h"
#include "tables/FormatoTabla.h"

namespace {

constexpr const char* kTextoCalculando = "Calculando análisis";
constexpr double kPerdido = -1.0E300;

// Whether every weight is 1 (none at all included).
bool PesosUnitarios(const std::vector<double>& pesos) {
    return std::all_of(pesos.begin(), pesos.end(), [](double w) { return w == 1.0; });
}

// The pass's records with their weights: 1 without weighting or where the
// weight is not a valid number; zero and negative weights as they are.
RegistrosAnalisis RegistrosPonderados(const PasadaGrupo& pasada) {
    RegistrosAnalisis r;
    const int ponderacion = VariablePonderacion();
    pasada.RecorrerRegistros([&](int registro) {
        double peso = 1.0;
        if (ponderacion >= 0) {
            peso = ValorNumericoActual(ponderacion);
            if (!EsValorValido(peso)) peso = 1.0;
        }
        r.registros.push_back(registro);
        r.pesos.push_back(peso);
        return true;
    });
    return r;
}

// The progress display over a number of work units, moved at most every
// tenth of a second.
class ProgresoUnivariado {
public:
    explicit ProgresoUnivariado(long long unidades) : unidades_(std::max(1LL, unidades)), total_(NumRegistrosSeleccionados()) {
        TformBarPro::Iniciar(kTextoCalculando, total_);
    }
    ~ProgresoUnivariado() { TformBarPro::Terminar(); }
    void Hechas(long long unidades) {
        hechas_ += unidades;
        const auto ahora = std::chrono::steady_clock::now();
        if (ahora - ultimo_ < std::chrono::milliseconds(100) && hechas_ < unidades_) return;
        ultimo_ = ahora;
        const int posicion = static_cast<int>(static_cast<long double>(total_) * hechas_ / unidades_);
        if (posicion > posicion_) TformBarPro::Avanzar(posicion - posicion_);
        posicion_ = std::max(posicion_, posicion);
    }

private:
    long long unidades_;
    long long hechas_ = 0;
    int total_;
    int posicion_ = 0;
    std::chrono::steady_clock::time_point ultimo_{};
};

// The valid values of a variable as order keys (-0 as 0 when no weight is
// kept, else as it is), with their weights unless every weight is 1; the
// space is the sort's. Kept from one variable to the next.
struct ValoresValidos {
    std::vector<std::uint64_t> claves;
    std::vector<double> pesos;
    std::vector<std::uint64_t> espacio;
};

ListaValores ListaDeClaves(ValoresValidos& validos);

// Σw and Σw·x over a stretch's usable values, added in record order to the
// sums so far. Kept out of line: inlined into the record loop, the long
// double sums go through memory at every value.
struct SumasTramo {
    long double n, s1;
};
[[gnu::noinline]] SumasTramo SumarTramo(SumasTramo sumas, const double* w, const double* x,
                                        const std::uint8_t* usables, std::size_t cuenta) {
    for (std::size_t k = 0; k < cuenta; ++k) {
        if (!usables[k]) continue;
        sumas.n += w[k];
        sumas.s1 += static_cast<long double>(w[k]) * x[k];
    }
    return sumas;
}

// The sums in record order, and the valid values kept for the value list.
TVariableUnivariada DescriptivosDeVariable(int variable, const RegistrosAnalisis& registros, bool unitarios,
                                           ValoresValidos& validos, ProgresoUnivariado& progreso) {
    TVariableUnivariada r;
    constexpr std::size_t kTramo = 65536;
    const std::size_t total = registros.registros.size();
    validos.claves.resize(total);
    validos.pesos.resize(unitarios ? 0 : total);
    std::uint64_t* claves = validos.claves.data();
    double* pesos = validos.pesos.data();
    std::size_t m = 0;
    std::vector<double> tramo(std::min(kTramo, total));
    std::vector<std::uint8_t> usables(tramo.size());
    SumasTramo sumas{0, 0};
    double menor = 1.0E300, mayor = kPerdido;
    for (std::size_t a = 0; a < total; a += kTramo) {
        const std::size_t cuenta = std::min(kTramo, total - a);
        LeerValoresRegistros(variable, std::span<const int>(registros.registros).subspan(a, cuenta), tramo.data(),
                             usables.data());
        const double* w = registros.pesos.data() + a;
        sumas = SumarTramo(sumas, w, tramo.data(), usables.data(), cuenta);
        for (std::size_t k = 0; k < cuenta; ++k) {
            if (!usables[k]) continue;
            const double valor = tramo[k];
            // The first of equal minima and the last of equal maxima, as std::minmax_element.
            if (m == 0 || valor < menor) menor = valor;
            if (m == 0 || !(valor < mayor)) mayor = valor;
            // -0 counts as 0 where no weight is kept; the weighted sort keeps it as it is.
            claves[m] = ClaveOrdenReal(unitarios && valor == 0.0 ? 0.0 : valor);
            if (!unitarios) pesos[m] = w[k];
            ++m;
        }
        progreso.Hechas(static_cast<long long>(cuenta));
    }
    validos.claves.resize(m);
    validos.pesos.resize(unitarios ? 0 : m);
    r.sumas = {static_cast<double>(sumas.n), static_cast<double>(sumas.s1), mayor, menor};
    r.valores = ListaDeClaves(validos);
    return r;
}

// How a variable's answers become keys: the codes of a multiple answer, the
// value text in text order (texts, dates and times), else in numeric order.
enum class FormaClave { Codigos, Texto, Numero };

FormaClave FormaClaveDe(int variable) {
    const int tipo = VariablePorIndice(variable)->Objeto->TipoDato();
    if (tipo == 2) return FormaClave::Codigos;
    if (tipo >= 5 && tipo <= 8) return FormaClave::Texto;
    return FormaClave::Numero;
}

// The number a key reads as; a key that reads as none orders after every number.
struct NumeroClave {
    bool numero;
    double valor;
};
NumeroClave LeerNumeroClave(const std::string& clave) {
    double x = 0.0;
    const bool leido = numfmt::ParseNumber(clave, TMisc::SeparadorDecimal().front(), x);
    return {leido, leido ? x : 0.0};
}

}  // namespace

namespace {

// The distinct values and their summed weights by hashing, while there are
// at most kMaxDistintos of them; false when there are more.
constexpr std::size_t kMaxDistintos = 4096;

bool ListaPorHash(const ValoresValidos& validos, ListaValores& lista) {
    constexpr std::size_t kHuecos = 2 * kMaxDistintos;
    std::vector<std::uint64_t> claves(kHuecos);
    std::vector<long double> sumas(kHuecos, 0);
    std::vector<std::uint8_t> usados(kHuecos, 0);
    std::size_t distintos = 0;
    for (std::size_t i = 0; i < validos.claves.size(); ++i) {
        const double valor = RealDeClaveOrden(validos.claves[i]);
        const double x = valor == 0.0 ? 0.0 : valor;
        std::uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        std::size_t h = static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> 51);
        while (usados[h] && claves[h] != bits) h = (h + 1) & (kHuecos - 1);
        if (!usados[h]) {
            if (++distintos > kMaxDistintos) return false;
            usados[h] = 1;
            claves[h] = bits;
        }
        sumas[h] += validos.pesos.empty() ? 1.0 : validos.pesos[i];
    }
    for (std::size_t h = 0; h < kHuecos; ++h) {
        if (!usados[h]) continue;
        double x;
        std::memcpy(&x, &claves[h], sizeof x);
        lista.push_back({x, static_cast<double>(sumas[h])});
    }
    std::sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) { return a.valor < b.valor; });
    return true;
}

// Unit weights by radix: the order std::sort gives, in linear time; -0 counts as 0.
ListaValores ListaPorRadix(ValoresValidos& validos) {
    std::vector<std::uint64_t>& claves = validos.claves;
    if (!validos.pesos.empty()) {
        const std::uint64_t menosCero = ClaveOrdenReal(-0.0);
        for (std::uint64_t& k : claves) k = k == menosCero ? ClaveOrdenReal(0.0) : k;
    }
    OrdenarPorRadix<char>(claves, nullptr, &validos.espacio);
    // At most one entry a key: the room not taken is never touched.
    ListaValores lista;
    lista.reserve(claves.size());
    for (std::size_t i = 0; i < claves.size();) {
        std::size_t j = i + 1;
        while (j < claves.size() && claves[j] == claves[i]) ++j;
        lista.push_back({RealDeClaveOrden(claves[i]), static_cast<double>(j - i)});
        i = j;
    }
    return lista;
}

// The value list of the valid values; the keys are left in any order.
ListaValores ListaDeClaves(ValoresValidos& validos) {
    ListaValores lista;
    if (validos.claves.empty()) return lista;
    if (ListaPorHash(validos, lista)) return lista;
    lista.clear();
    const std::vector<double>& pesos = validos.pesos;
    if (PesosUnitarios(pesos)) return ListaPorRadix(validos);
    std::vector<std::pair<double, double>> pares(pesos.size());
    for (std::size_t i = 0; i < pares.size(); ++i) pares[i] = {RealDeClaveOrden(validos.claves[i]), pesos[i]};
    std::sort(pares.begin(), pares.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < pares.size();) {
        long double f = 0;
        std::size_t j = i;
        for (; j < pares.size() && pares[j].first == pares[i].first; ++j) f += pares[j].second;
        lista.push_back({pares[i].first, static_cast<double>(f)});
        i = j;
    }
    return lista;
}

}  // namespace

ListaValores ListaDeValores(const std::vector<double>& valores, const std::vector<double>& pesos) {
    const bool unitarios = PesosUnitarios(pesos);
    ValoresValidos validos{.claves = std::vector<std::uint64_t>(valores.size()),
                           .pesos = unitarios ? std::vector<double>{} : pesos,
                           .espacio = {}};
    for (std::size_t i = 0; i < valores.size(); ++i)
        validos.claves[i] = ClaveOrdenReal(unitarios && valores[i] == 0.0 ? 0.0 : valores[i]);
    return ListaDeClaves(validos);
}

void TAcumuladorClaves::Anadir(const std::string& clave, double peso) {
    std::string corta = cp1252::Left(clave, kLongitudClaveUnivariado);
    const auto i = std::lower_bound(indice_.begin(), indice_.end(), corta,
                                    [](const auto& e, const std::string& c) { return e.first < c; });
    if (i != indice_.end() && i->first == corta) {
        entradas_[static_cast<std::size_t>(i->second)].frecuencia += peso;
        return;
    }
    indice_.insert(i, {corta, static_cast<int>(entradas_.size())});
    entradas_.push_back({std::move(corta), peso});
}

ListaClaves TAcumuladorClaves::Ordenar(bool numerico) const {
    ListaClaves lista = entradas_;
    if (numerico) {
        std::vector<NumeroClave> numeros(lista.size());
        for (std::size_t i = 0; i < lista.size(); ++i) numeros[i] = LeerNumeroClave(lista[i].clave);
        std::vector<std::size_t> orden(lista.size());
        std::iota(orden.begin(), orden.end(), 0);
        std::stable_sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) {
            const NumeroClave& x = numeros[a];
            const NumeroClave& y = numeros[b];
            if (x.numero != y.numero) return x.numero;
            if (x.numero) return x.valor < y.valor;
            return cp1252::Compare(lista[a].clave, lista[b].clave) < 0;
        });
        ListaClaves r;
        r.reserve(lista.size());
        for (const std::size_t i : orden) r.push_back(lista[i]);
        return r;
    }
    std::stable_sort(lista.begin(), lista.end(),
                     [](const auto& a, const auto& b) { return cp1252::Compare(a.clave, b.clave) < 0; });
    return lista;
}

void AcumularDescriptivos(const std::vector<int>& variables, const PasadaGrupo& pasada,
                          const RecibirUnivariada& recibir) {
    const RegistrosAnalisis registros = RegistrosPonderados(pasada);
    ProgresoUnivariado progreso(static_cast<long long>(registros.registros.size()) *
                                static_cast<long long>(variables.size()));
    const bool unitarios = PesosUnitarios(registros.pesos);
    ValoresValidos validos;
    for (std::size_t j = 0; j < variables.size(); ++j)
        recibir(j, DescriptivosDeVariable(variables[j], registros, unitarios, validos, progreso));
}

std::vector<TVariableUnivariada> AcumularDescriptivos(const std::vector<int>& variables, const PasadaGrupo& pasada) {
    std::vector<TVariableUnivariada> r(variables.size());
    AcumularDescriptivos(variables, pasada, [&](std::size_t j, TVariableUnivariada v) { r[j] = std::move(v); });
    return r;
}

std::vector<TVariableUnivariada> AcumularRecuentos(const std::vector<int>& variables, const PasadaGrupo& pasada) {
    const RegistrosAnalisis registros = RegistrosPonderados(pasada);
    ProgresoUnivariado progreso(static_cast<long long>(registros.registros.size()));
    std::vector<TVariableUnivariada> r(variables.size());
    std::vector<TAcumuladorClaves> claves(variables.size());
    std::vector<FormaClave> formas;
    for (const int v : variables) formas.push_back(FormaClaveDe(v));
    for (std::size_t k = 0; k < registros.registros.size(); ++k) {
        const int registro = registros.registros[k];
        const double w = registros.pesos[k];
        for (std::size_t j = 0; j < variables.size(); ++j) {
            const int v = variables[j];
            if (VariablePorIndice(v)->Objeto->EsEspecial(registro)) continue;
            r[j].sumas.n += w;
            if (formas[j] != FormaClave::Codigos) {
                claves[j].Anadir(LeerValor(registro, v), w);
                continue;
            }
            // Keyed by the codes answered, as the special counts key them, not by their positions.
            if (const auto* multiple = dynamic_cast<const TVariableMultiple*>(VariablePorIndice(v)->Objeto.get()))
                for (const std::int32_t c : multiple->Numeros(registro))
                    if (c >= 0) claves[j].Anadir(numfmt::IntToStr(c), w);
        }
        progreso.Hechas(1);
    }
    for (std::size_t j = 0; j < variables.size(); ++j) r[j].claves = claves[j].Ordenar(formas[j] != FormaClave::Texto);
    return r;
}

const char* EtiquetaFilaDescriptivo(int fila) {
    static const char* const kEtiquetas[kFilasDescriptivos] = {
        "", "Base casos", "Media aritmética", "Error estimado", "Intervalo confianza", "Mediana", "Primer cuartil",
        "Tercer cuartil", "Moda", "Suma de casos", "Máximo", "Mínimo", "Rango", "Desviación típica",
        "% Varianza explicada", "Coef. de variación", "Coef. de asimetría", "Coef. aplanamiento"};
    return fila >= 0 && fila < kFilasDescriptivos ? kEtiquetas[fila] : "";
}

std::string TCuartilesUnivariados::Marcas(std::size_t entrada) const {
    std::string marcas;
    const std::pair<std::size_t, const char*> pruebas[] = {
        {entradaPrimero, "1er cuartil"}, {entradaMediana, "Mediana"}, {entradaTercero, "3er cuartil"}};
    for (const auto& [paso, marca] : pruebas) {
        if (paso != entrada) continue;
        if (!marcas.empty()) marcas += ",";
        marcas += Traducir(marca);
    }
    return marcas;
}

namespace {

// The figure where a test passes: its text and its number.
struct FiguraCuartil {
    std::string texto;
    double numero;
};

// The tests that passed on the entry at a list position, and whether the
// rules average there, each for Q1, the median and Q3.
struct PasoCuartiles {
    std::array<bool, 3> pasa;
    std::array<bool, 3> promedia;
};

template <typename Entrada, typename Figura>
void Cumplir(TCuartilesUnivariados& q, const Entrada& e, const Entrada* previa, std::size_t i, PasoCuartiles paso,
             Figura& figura) {
    const std::array<std::string*, 3> textos = {&q.primero, &q.mediana, &q.tercero};
    const std::array<double*, 3> numeros = {&q.q1, &q.me, &q.q3};
    const std::array<std::size_t*, 3> entradas = {&q.entradaPrimero, &q.entradaMediana, &q.entradaTercero};
    for (std::size_t t = 0; t < 3; ++t) {
        if (!paso.pasa[t]) continue;
        FiguraCuartil f = figura(e, previa, paso.promedia[t]);
        *textos[t] = std::move(f.texto);
        *numeros[t] = f.numero;
        *entradas[t] = i;
    }
}

// W/4, W/2 and 3W/4, and the tests of an entry walked from C to C + f.
struct UmbralesCuartiles {
    double cuarto, mitad, tresCuartos;
    bool Primero(double C, double hasta) const { return C < cuarto && cuarto <= hasta; }
    bool Mediana(double C, double hasta) const { return C <= mitad && mitad < hasta; }
    bool Tercero(double C, double hasta) const { return C <= tresCuartos && tresCuartos < hasta; }
};

// What a walk gathers from every entry beside the quartiles: nothing (keys).
struct SinAcumular {
    void operator()(const TClaveFrecuencia&) {}
};

// From walked entry k on, the first where a test passes (the list's size
// when none does), with C and what the walk gathers carried up to it. Kept
// out of line with its own copies, so that the sums stay in registers.
template <typename Lista, typename Acumulador>
[[gnu::noinline]] std::size_t HastaPaso(const Lista& lista, bool ascendente, std::size_t k, double& C,
                                        const UmbralesCuartiles u, Acumulador& acumulado) {
    const std::size_t total = lista.size();
    double c = C;
    Acumulador a = acumulado;
    for (; k < total; ++k) {
        const auto& e = lista[ascendente ? k : total - 1 - k];
        const double hasta = c + e.frecuencia;
        if (u.Primero(c, hasta) || u.Mediana(c, hasta) || u.Tercero(c, hasta)) break;
        a(e);
        c = hasta;
    }
    C = c;
    acumulado = a;
    return k;
}

// C is the weight walked before a row and f the row's own, both unrounded,
// against the total W: Q1 where C < W/4 <= C + f, the median where
// C <= W/2 < C + f, Q3 where C <= 3W/4 < C + f, so each passes one row.
// figura(entry, previous entry or null, whether the rules average there)
// gives the figure: the median averages with the previous value where C
// reaches W/2 exactly; Q1 and Q3 average only when W is an odd whole number.
// Every entry walked is handed to the accumulator too.
template <typename Lista, typename Figura, typename Acumulador>
TCuartilesUnivariados RecorrerCuartiles(const Lista& lista, bool ascendente, double W, Figura figura,
                                        Acumulador& acumulado) {
    TCuartilesUnivariados q;
    const bool imparEntero = std::floor(W) == W && std::fmod(W, 2.0) != 0.0;
    const UmbralesCuartiles u{W / 4, W / 2, 3 * W / 4};
    const std::size_t total = lista.size();
    double C = 0.0;
    for (std::size_t k = HastaPaso(lista, ascendente, 0, C, u, acumulado); k < total;
         k = HastaPaso(lista, ascendente, k + 1, C, u, acumulado)) {
        const std::size_t i = ascendente ? k : total - 1 - k;
        const double hasta = C + lista[i].frecuencia;
        const PasoCuartiles paso{{u.Primero(C, hasta), u.Mediana(C, hasta), u.Tercero(C, hasta)},
                                 {imparEntero && C >= u.cuarto - 0.5, C == u.mitad,
                                  imparEntero && C >= u.tresCuartos - 0.5}};
        Cumplir(q, lista[i], k == 0 ? nullptr : &lista[ascendente ? i - 1 : i + 1], i, paso, figura);
        acumulado(lista[i]);
        C = hasta;
    }
    if (W != 0.0 && q.q3 != q.q1) q.asimetria = (q.q3 + q.q1 - 2 * q.me) / (q.q3 - q.q1);
    return q;
}

// Σf·x in long double, and the largest frequency with how many entries have
// it, over a value list in ascending order.
struct SumaYFrecuencias {
    long double suma = 0;
    double F = 0.0;
    std::size_t veces = 0;
    void operator()(const TValorFrecuencia& e) {
        suma += static_cast<long double>(e.frecuencia) * e.valor;
        if (e.frecuencia > F) {
            F = e.frecuencia;
            veces = 0;
        }
        veces += e.frecuencia == F;
    }
};

// The values of the largest frequency, ascending; none when every value has it.
std::vector<double> Modas(const ListaValores& lista, const SumaYFrecuencias& s) {
    std::vector<double> modas;
    if (s.veces == lista.size()) return modas;
    for (const TValorFrecuencia& e : lista)
        if (e.frecuencia == s.F) modas.push_back(e.valor);
    return modas;
}

}  // namespace

// One walk up the distinct values gives Σf·x, the quartiles and the modes;
// a second the variance and the fourth central moment about the mean, in
// long double (the same figures as the raw-moment formulas, exactly).
TDescriptivosUnivariados CalcularDescriptivos(const TVariableUnivariada& v, int decimalesEstadisticos) {
    TDescriptivosUnivariados d;
    const TSumasUnivariadas& s = v.sumas;
    d.n = s.n;
    d.suma = s.s1;
    d.maximo = s.maximo;
    d.minimo = s.minimo;
    d.rango = EsValorValido(s.maximo) && EsValorValido(s.minimo) ? s.maximo - s.minimo : kPerdido;
    d.media = d.error = d.intervalo = d.desviacion = d.varianza = d.coefVariacion = d.curtosis = kPerdido;
    SumaYFrecuencias sumas;
    if (!v.valores.empty()) sumas.F = v.valores.front().frecuencia;
    d.cuartiles = RecorrerCuartiles(
        v.valores, true, s.n,
        [&](const TValorFrecuencia& e, const TValorFrecuencia* previa, bool promediar) {
            if (!promediar || !previa) return FiguraCuartil{TextoGeneral(e.valor), e.valor};
            const double m = (e.valor + previa->valor) / 2.0;
            return FiguraCuartil{FormatearReal(decimalesEstadisticos, true, m), m};
        },
        sumas);
    d.modas = Modas(v.valores, sumas);
    if (s.n == 0.0) return d;
    const long double n = s.n;
    const long double m = sumas.suma / n;
    d.media = static_cast<double>(m);
    if (!std::isfinite(d.media)) {
        d.media = kPerdido;
        return d;
    }
    if (s.n <= 1.0) return d;
    long double m2 = 0, m4 = 0;
    for (const TValorFrecuencia& e : v.valores) {
        const long double c = static_cast<long double>(e.valor) - m;
        const long double c2 = c * c;
        m2 += e.frecuencia * c2;
        m4 += e.frecuencia * c2 * c2;
    }
    const long double var = m2 / (n - 1);
    d.varianza = static_cast<double>(var);
    if (var < 0) return d;
    const long double sd = std::sqrt(var);
    d.desviacion = static_cast<double>(sd);
    d.error = static_cast<double>(sd / std::sqrt(n));
    d.intervalo = static_cast<double>(1.96L * sd / std::sqrt(n > 30 ? n : n - 1));
    if (m != 0) d.coefVariacion = static_cast<double>(sd * 100 / m);
    if (var != 0) d.curtosis = static_cast<double>((m4 / n) / (var * var) - 3);
    return d;
}

TCuartilesUnivariados CalcularCuartiles(const ListaClaves& lista, bool ascendente, double base) {
    SinAcumular nada;
    return RecorrerCuartiles(
        lista, ascendente, base,
        [](const TClaveFrecuencia& e, const TClaveFrecuencia*, bool) {
            return FiguraCuartil{e.clave, LeerRealTexto(e.clave)};
        },
        nada);
}
