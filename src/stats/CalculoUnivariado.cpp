#include "stats/CalculoUnivariado.h"

#include <algorithm>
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

TVariableUnivariada DescriptivosDeVariable(int variable, const RegistrosAnalisis& registros,
                                           ProgresoUnivariado& progreso) {
    TVariableUnivariada r;
    constexpr std::size_t kTramo = 65536;
    const std::size_t total = registros.registros.size();
    std::vector<double> valores;
    std::vector<double> pesos;
    valores.reserve(total);
    pesos.reserve(total);
    std::vector<double> tramo(std::min(kTramo, total));
    std::vector<std::uint8_t> usables(tramo.size());
    long double n = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    for (std::size_t a = 0; a < total; a += kTramo) {
        const std::size_t cuenta = std::min(kTramo, total - a);
        LeerValoresRegistros(variable, std::span<const int>(registros.registros).subspan(a, cuenta), tramo.data(),
                             usables.data());
        for (std::size_t k = 0; k < cuenta; ++k) {
            if (!usables[k]) continue;
            const long double x = tramo[k];
            const long double w = registros.pesos[a + k];
            const long double wx = w * x;
            n += w;
            s1 += wx;
            s2 += wx * x;
            s3 += wx * x * x;
            s4 += wx * x * x * x;
            valores.push_back(tramo[k]);
            pesos.push_back(registros.pesos[a + k]);
        }
        progreso.Hechas(static_cast<long long>(cuenta));
    }
    r.sumas = {static_cast<double>(n), static_cast<double>(s1), static_cast<double>(s2), static_cast<double>(s3),
               static_cast<double>(s4), kPerdido, 1.0E300};
    if (!valores.empty()) {
        const auto [menor, mayor] = std::minmax_element(valores.begin(), valores.end());
        r.sumas.minimo = *menor;
        r.sumas.maximo = *mayor;
    }
    r.lista = ListaDeValores(std::move(valores), pesos);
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

bool ListaPorHash(const std::vector<double>& valores, const std::vector<double>& pesos, ListaFrecuencias& lista) {
    constexpr std::size_t kHuecos = 2 * kMaxDistintos;
    std::vector<std::uint64_t> claves(kHuecos);
    std::vector<long double> sumas(kHuecos, 0);
    std::vector<std::uint8_t> usados(kHuecos, 0);
    std::size_t distintos = 0;
    for (std::size_t i = 0; i < valores.size(); ++i) {
        const double x = valores[i] == 0.0 ? 0.0 : valores[i];
        std::uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        std::size_t h = static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> 51);
        while (usados[h] && claves[h] != bits) h = (h + 1) & (kHuecos - 1);
        if (!usados[h]) {
            if (++distintos > kMaxDistintos) return false;
            usados[h] = 1;
            claves[h] = bits;
        }
        sumas[h] += pesos[i];
    }
    for (std::size_t h = 0; h < kHuecos; ++h) {
        if (!usados[h]) continue;
        double x;
        std::memcpy(&x, &claves[h], sizeof x);
        lista.push_back({x, {}, static_cast<double>(sumas[h])});
    }
    std::sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) { return a.valor < b.valor; });
    return true;
}

}  // namespace

ListaFrecuencias ListaDeValores(std::vector<double> valores, const std::vector<double>& pesos) {
    ListaFrecuencias lista;
    if (valores.empty()) return lista;
    if (ListaPorHash(valores, pesos, lista)) return lista;
    lista.clear();
    const bool unitarios = std::all_of(pesos.begin(), pesos.end(), [](double w) { return w == 1.0; });
    if (unitarios) {
        // By radix: the order std::sort gives, in linear time; -0 counts as 0.
        std::vector<std::uint64_t> claves(valores.size());
        for (std::size_t i = 0; i < valores.size(); ++i) claves[i] = ClaveOrdenReal(valores[i] == 0.0 ? 0.0 : valores[i]);
        OrdenarPorRadix<char>(claves, nullptr);
        for (std::size_t i = 0; i < valores.size(); ++i) valores[i] = RealDeClaveOrden(claves[i]);
        for (std::size_t i = 0; i < valores.size();) {
            std::size_t j = i + 1;
            while (j < valores.size() && valores[j] == valores[i]) ++j;
            lista.push_back({valores[i], {}, static_cast<double>(j - i)});
            i = j;
        }
        return lista;
    }
    std::vector<std::pair<double, double>> pares(valores.size());
    for (std::size_t i = 0; i < valores.size(); ++i) pares[i] = {valores[i], pesos[i]};
    std::sort(pares.begin(), pares.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < pares.size();) {
        long double f = 0;
        std::size_t j = i;
        for (; j < pares.size() && pares[j].first == pares[i].first; ++j) f += pares[j].second;
        lista.push_back({pares[i].first, {}, static_cast<double>(f)});
        i = j;
    }
    return lista;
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
    entradas_.push_back({0.0, std::move(corta), peso});
}

ListaFrecuencias TAcumuladorClaves::Ordenar(bool numerico) const {
    ListaFrecuencias lista = entradas_;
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
        ListaFrecuencias r;
        r.reserve(lista.size());
        for (const std::size_t i : orden) r.push_back(lista[i]);
        return r;
    }
    std::stable_sort(lista.begin(), lista.end(),
                     [](const auto& a, const auto& b) { return cp1252::Compare(a.clave, b.clave) < 0; });
    return lista;
}

std::vector<TVariableUnivariada> AcumularDescriptivos(const std::vector<int>& variables, const PasadaGrupo& pasada) {
    const RegistrosAnalisis registros = RegistrosPonderados(pasada);
    ProgresoUnivariado progreso(static_cast<long long>(registros.registros.size()) *
                                static_cast<long long>(variables.size()));
    std::vector<TVariableUnivariada> r;
    r.reserve(variables.size());
    for (const int v : variables) r.push_back(DescriptivosDeVariable(v, registros, progreso));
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
    for (std::size_t j = 0; j < variables.size(); ++j) r[j].lista = claves[j].Ordenar(formas[j] != FormaClave::Texto);
    return r;
}

const char* EtiquetaFilaDescriptivo(int fila) {
    static const char* const kEtiquetas[kFilasDescriptivos] = {
        "", "Base casos", "Media aritmética", "Error estimado", "Intervalo confianza", "Mediana", "Primer cuartil",
        "Tercer cuartil", "Moda", "Suma de casos", "Máximo", "Mínimo", "Rango", "Desviación típica",
        "% Varianza explicada", "Coef. de variación", "Coef. de asimetría", "Coef. aplanamiento"};
    return fila >= 0 && fila < kFilasDescriptivos ? kEtiquetas[fila] : "";
}

// Mean, sample variance (n - 1) and the population fourth central moment over
// the sample variance squared less 3, each over the distinct values in long
// double (two passes; the same figures as the raw-moment formulas, exactly).
TDescriptivosUnivariados CalcularDescriptivos(const TVariableUnivariada& v) {
    TDescriptivosUnivariados d;
    const TSumasUnivariadas& s = v.sumas;
    d.n = s.n;
    d.suma = s.s1;
    d.maximo = s.maximo;
    d.minimo = s.minimo;
    d.rango = EsValorValido(s.maximo) && EsValorValido(s.minimo) ? s.maximo - s.minimo : kPerdido;
    d.media = d.error = d.intervalo = d.desviacion = d.varianza = d.coefVariacion = d.curtosis = kPerdido;
    if (s.n == 0.0) return d;
    long double suma = 0;
    for (const TEntradaFrecuencia& e : v.lista) suma += static_cast<long double>(e.frecuencia) * e.valor;
    const long double n = s.n;
    const long double m = suma / n;
    d.media = static_cast<double>(m);
    if (!std::isfinite(d.media)) {
        d.media = kPerdido;
        return d;
    }
    if (s.n <= 1.0) return d;
    long double m2 = 0, m4 = 0;
    for (const TEntradaFrecuencia& e : v.lista) {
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

namespace {

void Marcar(std::string& marcas, const char* marca) {
    if (!marcas.empty()) marcas += ",";
    marcas += Traducir(marca);
}

struct PruebaCuartil {
    std::string& texto;
    double& numero;
};

void Cumplida(PruebaCuartil prueba, const std::string& texto, double numero) {
    prueba.texto = texto;
    prueba.numero = numero;
}

}  // namespace

// C is the weight walked before a row and f the row's own, both unrounded,
// against the total W: Q1 where C < W/4 <= C + f, the median where
// C <= W/2 < C + f, Q3 where C <= 3W/4 < C + f, so each passes one row. The
// median averages with the previous value where C reaches W/2 exactly; Q1 and
// Q3 average only when W is an odd whole number.
TCuartilesUnivariados CalcularCuartiles(const ListaFrecuencias& lista, bool ascendente, double base, int tipo,
                                        int decimalesEstadisticos) {
    TCuartilesUnivariados q;
    q.marcas.resize(lista.size());
    const double W = base;
    const bool imparEntero = std::floor(W) == W && std::fmod(W, 2.0) != 0.0;
    double C = 0.0;
    const auto media = [&](double a, double b) {
        const double m = (a + b) / 2.0;
        return std::pair<std::string, double>(FormatearReal(decimalesEstadisticos, true, m), m);
    };
    for (std::size_t k = 0; k < lista.size(); ++k) {
        const std::size_t i = ascendente ? k : lista.size() - 1 - k;
        const TEntradaFrecuencia& e = lista[i];
        const TEntradaFrecuencia* previa = k == 0 ? nullptr : &lista[ascendente ? i - 1 : i + 1];
        const double hasta = C + e.frecuencia;
        const auto cumplir = [&](PruebaCuartil prueba, bool promediar, const char* marca) {
            if (tipo == 1 && promediar && previa) {
                const auto [texto, numero] = media(e.valor, previa->valor);
                Cumplida(prueba, texto, numero);
            } else if (tipo == 1) {
                Cumplida(prueba, TextoGeneral(e.valor), e.valor);
            } else {
                Cumplida(prueba, e.clave, LeerRealTexto(e.clave));
            }
            Marcar(q.marcas[i], marca);
        };
        if (C < W / 4 && W / 4 <= hasta) cumplir({q.primero, q.q1}, imparEntero && C >= W / 4 - 0.5, "1er cuartil");
        if (C <= W / 2 && W / 2 < hasta) cumplir({q.mediana, q.me}, C == W / 2, "Mediana");
        if (C <= 3 * W / 4 && 3 * W / 4 < hasta)
            cumplir({q.tercero, q.q3}, imparEntero && C >= 3 * W / 4 - 0.5, "3er cuartil");
        C = hasta;
    }
    if (base != 0.0 && q.q3 != q.q1) q.asimetria = (q.q3 + q.q1 - 2 * q.me) / (q.q3 - q.q1);
    return q;
}

std::vector<double> CalcularModas(const ListaFrecuencias& lista) {
    std::vector<double> modas;
    if (lista.empty()) return modas;
    double F = lista.front().frecuencia;
    for (const TEntradaFrecuencia& e : lista) F = std::max(F, e.frecuencia);
    for (const TEntradaFrecuencia& e : lista)
        if (e.frecuencia == F) modas.push_back(e.valor);
    if (modas.size() == lista.size()) modas.clear();
    return modas;
}
