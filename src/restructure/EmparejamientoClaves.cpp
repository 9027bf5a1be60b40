#include "restructure/EmparejamientoClaves.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "model/VariableSinonimo.h"
#include "model/VariableValores.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"

namespace {

enum class Clase { Numero, Fecha, FechaHora, Hora, Texto };

const TVariable* Leida(const TEstudi& e, int indice) {
    const TVariable* v = e.Variable(indice);
    if (const auto* s = dynamic_cast<const TVariableSinonimo*>(v)) return s->VariableDestino();
    return v;
}

bool Almacenado(const TVariable& v) {
    return dynamic_cast<const TVariableValores<double>*>(&v) || dynamic_cast<const TVariableValores<std::int32_t>*>(&v);
}

Clase ClaseClave(const TVariable& v) {
    if (!Almacenado(v)) return Clase::Texto;
    switch (v.TipoDato()) {
        case 6:
        case 11: return Clase::Fecha;
        case 8: return Clase::FechaHora;
        case 7:
        case 15: return Clase::Hora;
        default: return Clase::Numero;
    }
}

// The normalised keys of one study: a row of doubles per record (texts as
// their rank among all texts of the pair), and which records are special.
struct TFilas {
    int ancho = 0;
    std::vector<double> valores{};
    std::vector<std::uint8_t> especial{};
    double Valor(int r, int k) const {
        return valores[static_cast<std::size_t>(r) * static_cast<std::size_t>(ancho) + static_cast<std::size_t>(k)];
    }
};

// A negative answer when row a of x orders before row b of y.
int CompararFilas(const TFilas& x, int a, const TFilas& y, int b) {
    for (int k = 0; k < x.ancho; ++k) {
        const double u = x.Valor(a, k);
        const double v = y.Valor(b, k);
        if (u < v) return -1;
        if (u > v) return 1;
    }
    return 0;
}

template <typename T>
void LeerNumeros(const TVariableValores<T>& v, int n, int k, TFilas& f) {
    for (int r = 0; r < n; ++r) {
        const auto pos = static_cast<std::size_t>(r) * static_cast<std::size_t>(f.ancho) + static_cast<std::size_t>(k);
        if (v.EsEspecial(r))
            f.especial[static_cast<std::size_t>(r)] = 1;
        else
            f.valores[pos] = static_cast<double>(v.Valor(r)) + 0.0;
    }
}

// The texts of one pair as ids into a shared dictionary; ranks replace them
// once both studies are read.
class TDiccionario {
public:
    void Leer(const TEstudi& e, const TVariable& v, int variable, int n, int k, TFilas& f) {
        for (int r = 0; r < n; ++r) {
            const auto pos = static_cast<std::size_t>(r) * static_cast<std::size_t>(f.ancho) + static_cast<std::size_t>(k);
            if (v.EsEspecial(r)) {
                f.especial[static_cast<std::size_t>(r)] = 1;
                continue;
            }
            const auto [it, nuevo] = ids_.try_emplace(e.LeerValor(r, variable), static_cast<int>(ids_.size()));
            f.valores[pos] = it->second;
        }
    }
    // Nothing for a pair of numbers, which has no texts.
    void Ordenar(int k, TFilas& f) const {
        if (ids_.empty()) return;
        std::vector<std::pair<const std::string*, int>> textos;
        textos.reserve(ids_.size());
        for (const auto& [texto, id] : ids_) textos.emplace_back(&texto, id);
        std::sort(textos.begin(), textos.end(), [](const auto& a, const auto& b) { return *a.first < *b.first; });
        std::vector<double> rango(textos.size());
        for (std::size_t p = 0; p < textos.size(); ++p) rango[static_cast<std::size_t>(textos[p].second)] = static_cast<double>(p);
        const int n = static_cast<int>(f.especial.size());
        for (int r = 0; r < n; ++r) {
            if (f.especial[static_cast<std::size_t>(r)]) continue;
            double& v = f.valores[static_cast<std::size_t>(r) * static_cast<std::size_t>(f.ancho) + static_cast<std::size_t>(k)];
            v = rango[static_cast<std::size_t>(v)];
        }
    }

private:
    std::unordered_map<std::string, int> ids_;
};

TFilas NuevasFilas(const TEstudi& e, int ancho) {
    const auto n = static_cast<std::size_t>(e.NumRegistros());
    return TFilas{.ancho = ancho,
                  .valores = std::vector<double>(n * static_cast<std::size_t>(ancho), 0.0),
                  .especial = std::vector<std::uint8_t>(n, 0)};
}

void LeerPar(const TEstudi& e, int variable, int k, TFilas& f, TDiccionario& textos) {
    const TVariable* v = Leida(e, variable);
    const int n = static_cast<int>(f.especial.size());
    if (ClaseClave(*v) == Clase::Texto)
        textos.Leer(e, *v, variable, n, k, f);
    else if (const auto* d = dynamic_cast<const TVariableValores<double>*>(v))
        LeerNumeros(*d, n, k, f);
    else
        LeerNumeros(*dynamic_cast<const TVariableValores<std::int32_t>*>(v), n, k, f);
}

// The records without special keys in key order, equal keys in record order.
std::vector<int> Ordenados(const TFilas& f) {
    const int n = static_cast<int>(f.especial.size());
    if (f.ancho == 1) {
        std::vector<std::pair<double, int>> pares;
        pares.reserve(static_cast<std::size_t>(n));
        for (int r = 0; r < n; ++r)
            if (!f.especial[static_cast<std::size_t>(r)]) pares.emplace_back(f.valores[static_cast<std::size_t>(r)], r);
        std::sort(pares.begin(), pares.end());
        std::vector<int> orden(pares.size());
        for (std::size_t p = 0; p < pares.size(); ++p) orden[p] = pares[p].second;
        return orden;
    }
    std::vector<int> orden;
    orden.reserve(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r)
        if (!f.especial[static_cast<std::size_t>(r)]) orden.push_back(r);
    std::sort(orden.begin(), orden.end(), [&f](int a, int b) {
        const int c = CompararFilas(f, a, f, b);
        return c != 0 ? c < 0 : a < b;
    });
    return orden;
}

}  // namespace

std::optional<std::string> ComprobarParesClave(const TEstudi& actual, const TEstudi& fusion, const TParesClave& pares) {
    if (pares.actual.empty() || pares.actual.size() != pares.fusion.size())
        return Traducir("El emparejamiento de variables no es correcto");
    for (std::size_t k = 0; k < pares.actual.size(); ++k) {
        const TVariable* a = Leida(actual, pares.actual[k]);
        const TVariable* f = Leida(fusion, pares.fusion[k]);
        if (!a || !f) return Traducir("Debe introducir variable de fusión");
        if (ClaseClave(*a) != ClaseClave(*f))
            return Traducir("No se pueden emparejar variables de distinto tipo:") + " " +
                   actual.NombreVariable(pares.actual[k]) + " - " + fusion.NombreVariable(pares.fusion[k]);
    }
    return std::nullopt;
}

TEmparejamiento::TEmparejamiento(const TEstudi& actual, const TEstudi& fusion, const TParesClave& pares) {
    const int ancho = static_cast<int>(pares.actual.size());
    TFilas filasActual = NuevasFilas(actual, ancho);
    TFilas filasFusion = NuevasFilas(fusion, ancho);
    for (int k = 0; k < ancho; ++k) {
        TDiccionario textos;
        LeerPar(actual, pares.actual[static_cast<std::size_t>(k)], k, filasActual, textos);
        LeerPar(fusion, pares.fusion[static_cast<std::size_t>(k)], k, filasFusion, textos);
        textos.Ordenar(k, filasActual);
        textos.Ordenar(k, filasFusion);
    }
    orden_ = Ordenados(filasFusion);
    for (int r = 0; r < static_cast<int>(filasFusion.especial.size()); ++r)
        if (filasFusion.especial[static_cast<std::size_t>(r)]) especiales_.push_back(r);
    finGrupo_.assign(orden_.size(), 0);
    for (std::size_t p = 0; p < orden_.size();) {
        std::size_t fin = p + 1;
        while (fin < orden_.size() && CompararFilas(filasFusion, orden_[p], filasFusion, orden_[fin]) == 0) ++fin;
        std::fill(finGrupo_.begin() + static_cast<std::ptrdiff_t>(p), finGrupo_.begin() + static_cast<std::ptrdiff_t>(fin),
                  static_cast<int>(fin));
        p = fin;
    }
    primero_.assign(filasActual.especial.size(), -1);
    for (std::size_t i = 0; i < primero_.size(); ++i)
        if (filasActual.especial[i]) primero_[i] = kClaveEspecial;
    // Both sides in key order, walked together.
    const std::vector<int> actuales = Ordenados(filasActual);
    std::size_t p = 0;
    for (const int i : actuales) {
        int c = 1;
        while (p < orden_.size() && (c = CompararFilas(filasFusion, orden_[p], filasActual, i)) < 0)
            p = static_cast<std::size_t>(finGrupo_[p]);
        if (p >= orden_.size()) break;
        if (c == 0) {
            primero_[static_cast<std::size_t>(i)] = static_cast<int>(p);
            ++coincidentes_;
        }
    }
}

int BuscarRegistroFusion(const TEmparejamiento& emparejamiento, int i) {
    if (i < 0 || i >= emparejamiento.NumActuales()) return -1;
    const int p = emparejamiento.Primero(i);
    return p >= 0 ? emparejamiento.Orden()[static_cast<std::size_t>(p)] : -1;
}
