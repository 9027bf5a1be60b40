#include "tabulation/TabulacionGrpGrupos.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "formula/Evaluador.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "model/VariableReal.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/PasadaTabulacion.h"

namespace {

bool SinGrupo(const std::string& t) { return t.empty() || t == "+" || t == "&" || t == "-"; }

bool EnterosEnDigitos(const std::string& formato) {
    return formato == "0" || (formato.size() > 2 && formato.compare(0, 2, "0.") == 0 &&
                              formato.find_first_not_of('#', 2) == std::string::npos);
}

// Distinct stored values to their numbers: open addressing over the value's
// bits, sized to the doubling.
class NumerosPorValor {
public:
    // The number of the value, or nuevo when it is met for the first time.
    int Numero(std::uint64_t clave, int nuevo) {
        if (2 * (usados_ + 1) > claves_.size()) Crecer();
        std::size_t i = Posicion(clave);
        while (numeros_[i] >= 0) {
            if (claves_[i] == clave) return numeros_[i];
            i = (i + 1) & (claves_.size() - 1);
        }
        claves_[i] = clave;
        numeros_[i] = nuevo;
        ++usados_;
        return nuevo;
    }

private:
    std::size_t Posicion(std::uint64_t clave) const {
        return static_cast<std::size_t>((clave * 0x9E3779B97F4A7C15ULL) >> desplazamiento_);
    }
    void Crecer() {
        std::vector<std::uint64_t> claves = std::move(claves_);
        std::vector<int> numeros = std::move(numeros_);
        const std::size_t capacidad = std::max<std::size_t>(1024, 2 * claves.size());
        desplazamiento_ = 64 - std::countr_zero(capacidad);
        claves_.assign(capacidad, 0);
        numeros_.assign(capacidad, -1);
        for (std::size_t k = 0; k < claves.size(); ++k) {
            if (numeros[k] < 0) continue;
            std::size_t i = Posicion(claves[k]);
            while (numeros_[i] >= 0) i = (i + 1) & (capacidad - 1);
            claves_[i] = claves[k];
            numeros_[i] = numeros[k];
        }
    }

    std::vector<std::uint64_t> claves_;
    std::vector<int> numeros_;
    std::size_t usados_ = 0;
    int desplazamiento_ = 64;
};

// The text of each selected record's group, numbered: a slot per distinct
// stored value of a stored integer or real variable (its text is a function
// of that value alone, made once), a slot per distinct text otherwise. Two
// slots may hold the same text; Agrupar joins them.
class RanurasGrupo {
public:
    RanurasGrupo(const TEstudi& estudio, int variable) : estudio_(estudio), variable_(variable) {
        const TVariable* v = estudio.Variable(variable);
        const int tipo = v ? v->TipoDato() : 0;
        if (tipo == 3 || tipo == 4 || tipo == 6 || tipo == 7 || tipo == 8)
            reales_ = dynamic_cast<const TVariableValores<double>*>(v);
        else
            enteros_ = dynamic_cast<const TVariableValores<std::int32_t>*>(v);
        if (reales_ && reales_->SinEquivalentes()) {
            if (const auto* r = dynamic_cast<const TVariableReal*>(reales_)) digitos_ = EnterosEnDigitos(r->FormatoVisual());
        }
    }
    int Ranura(int registro) {
        if (reales_) {
            const double x = reales_->Valor(registro);
            const double clave = Valido(x) && x == 0.0 ? 0.0 : x;
            return DeValor(std::bit_cast<std::uint64_t>(clave), registro, x);
        }
        if (enteros_) {
            const std::int32_t x = enteros_->Valor(registro);
            return DeValor(static_cast<std::uint32_t>(x), registro, kValorAusente);
        }
        return DeTexto(estudio_.LeerValor(registro, variable_));
    }
    std::vector<std::string>& Textos() { return textos_; }

private:
    int DeValor(std::uint64_t clave, int registro, double x) {
        const int n = porValor_.Numero(clave, static_cast<int>(textos_.size()));
        if (n == static_cast<int>(textos_.size())) textos_.push_back(Texto(registro, x));
        return n;
    }
    // What TextoValor gives for the record, trimmed: plain digits for a whole
    // number under the format "0" or "0.#...", which shows no fraction of 0.
    std::string Texto(int registro, double x) const {
        std::string t;
        if (digitos_ && Valido(x) && std::abs(x) < 1.0E15 && std::trunc(x) == x)
            t = numfmt::IntToStr(static_cast<std::int64_t>(x));
        else
            t = reales_ ? reales_->TextoValor(registro) : enteros_->TextoValor(registro);
        RecortarBlancos(t);
        return t;
    }
    int DeTexto(std::string t) {
        RecortarBlancos(t);
        const auto [it, nuevo] = porTexto_.emplace(t, static_cast<int>(textos_.size()));
        if (nuevo) textos_.push_back(std::move(t));
        return it->second;
    }

    const TEstudi& estudio_;
    int variable_;
    const TVariableValores<double>* reales_ = nullptr;
    const TVariableValores<std::int32_t>* enteros_ = nullptr;
    bool digitos_ = false;
    NumerosPorValor porValor_;
    std::unordered_map<std::string, int> porTexto_;
    std::vector<std::string> textos_;
};

// The group of each slot (-1 for none) and the distinct group texts in
// Windows-1252 character order, by their bytes in that code page (texts
// alike in it fall back to the full comparison, then to their own bytes).
// The first 16 bytes of each text, big-endian, decide most comparisons.
std::vector<int> Agrupar(std::vector<std::string>& textos, std::vector<std::string>& grupos) {
    struct Clave {
        std::uint64_t alta = 0;
        std::uint64_t baja = 0;
        std::string bytes;
    };
    std::vector<Clave> claves(textos.size());
    std::vector<int> orden;
    orden.reserve(textos.size());
    for (std::size_t i = 0; i < textos.size(); ++i) {
        if (SinGrupo(textos[i])) continue;
        Clave& c = claves[i];
        const bool ascii = std::all_of(textos[i].begin(), textos[i].end(),
                                       [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
        if (!ascii) c.bytes = cp1252::Encode(textos[i]);
        const std::string& b = ascii ? textos[i] : c.bytes;
        unsigned char prefijo[16] = {};
        std::memcpy(prefijo, b.data(), std::min<std::size_t>(16, b.size()));
        for (int k = 0; k < 8; ++k) {
            c.alta = c.alta << 8 | prefijo[k];
            c.baja = c.baja << 8 | prefijo[8 + k];
        }
        orden.push_back(static_cast<int>(i));
    }
    const auto bytes = [&](int i) -> const std::string& {
        const Clave& c = claves[static_cast<std::size_t>(i)];
        return c.bytes.empty() ? textos[static_cast<std::size_t>(i)] : c.bytes;
    };
    std::sort(orden.begin(), orden.end(), [&](int a, int b) {
        const Clave& x = claves[static_cast<std::size_t>(a)];
        const Clave& y = claves[static_cast<std::size_t>(b)];
        if (x.alta != y.alta) return x.alta < y.alta;
        if (x.baja != y.baja) return x.baja < y.baja;
        const int c = bytes(a).compare(bytes(b));
        if (c != 0) return c < 0;
        const std::string& ta = textos[static_cast<std::size_t>(a)];
        const std::string& tb = textos[static_cast<std::size_t>(b)];
        const int t = cp1252::Compare(ta, tb);
        return t != 0 ? t < 0 : ta < tb;
    });
    std::vector<int> grupo(textos.size(), -1);
    grupos.clear();
    for (std::size_t k = 0; k < orden.size(); ++k) {
        const auto i = static_cast<std::size_t>(orden[k]);
        if (k == 0 || textos[i] != grupos.back()) grupos.push_back(std::move(textos[i]));
        grupo[i] = static_cast<int>(grupos.size()) - 1;
    }
    return grupo;
}

}  // namespace

BusquedaGrupos BuscarGrupos(TEstudi& estudio, int variable, TGruposRegistros& grupos, const std::string& titulo) {
    grupos = {};
    RanurasGrupo ranuras(estudio, variable);
    std::vector<std::pair<int, int>> registros;
    registros.reserve(static_cast<std::size_t>(estudio.NumRegistrosSeleccionados()));
    TformBarPro::Iniciar("Buscando grupos", estudio.NumRegistrosSeleccionados() / 100);
    int visitados = 0;
    for (int r = 0; r < estudio.NumRegistros(); ++r) {
        if (!estudio.RegistroSeleccionado(r)) continue;
        if (visitados++ % 200 == 0) TformBarPro::Avanzar();
        registros.emplace_back(r, ranuras.Ranura(r));
    }
    grupos.NumSeleccionados = visitados;
    const std::vector<int> grupo = Agrupar(ranuras.Textos(), grupos.Textos);
    grupos.Inicio.assign(grupos.Textos.size() + 1, 0);
    for (auto& [r, n] : registros) {
        n = grupo[static_cast<std::size_t>(n)];
        if (n >= 0) ++grupos.Inicio[static_cast<std::size_t>(n) + 1];
    }
    for (std::size_t g = 1; g < grupos.Inicio.size(); ++g) grupos.Inicio[g] += grupos.Inicio[g - 1];
    grupos.Orden.assign(static_cast<std::size_t>(grupos.Inicio.back()), 0);
    std::vector<int> siguiente(grupos.Inicio.begin(), grupos.Inicio.end() - 1);
    for (const auto& [r, n] : registros)
        if (n >= 0) grupos.Orden[static_cast<std::size_t>(siguiente[static_cast<std::size_t>(n)]++)] = r;
    TformBarPro::Terminar();
    if (grupos.NumGrupos() == 0) {
        MostrarMensaje(kSinGruposConElementos, titulo);
        return BusquedaGrupos::SinGrupos;
    }
    if (grupos.NumGrupos() > 0.8 * grupos.NumSeleccionados &&
        Preguntar("Pueden haber muchos grupos con un solo elemento.\r¿ Desea continuar ?", "Atención") !=
            kRespuestaSi)
        return BusquedaGrupos::Rechazada;
    return BusquedaGrupos::Hallados;
}

double PesoGrupo(const TEstudi& estudio, const TGruposRegistros& grupos, int g) {
    const int ponderacion = VariablePonderacion();
    if (ponderacion == -1 || grupos.NumRegistrosGrupo(g) == 0) return 1.0;
    const double w = estudio.ValorNumerico(grupos.PrimerRegistro(g), ponderacion);
    return w > -1.0E300 && w < 1.0E300 ? w : 1.0;
}

void RegistrosDeGrupo(const TGruposRegistros& grupos, int g, std::vector<int>& registros) {
    const auto desde = grupos.Orden.begin() + grupos.Inicio[static_cast<std::size_t>(g)];
    registros.assign(desde, desde + grupos.NumRegistrosGrupo(g));
}

void TCondicionGrupo::Preparar(const std::string& condicion) {
    conCondicion_ = !condicion.empty();
    cumple_.clear();
    if (!conCondicion_) return;
    TEstudi& e = EstudioActual();
    TIntegerList calculadas;
    CalcularNombradas(e, condicion, calculadas);
    TEvaluador evaluador(&e);
    if (!evaluador.EvaluarCondicionRegistros(condicion, 0, e.NumRegistros(), cumple_)) cumple_.clear();
    if (calculadas.Count() > 0) e.CalcularExpresiones(calculadas, false);
}

bool TCondicionGrupo::Cumple(const std::vector<int>& registros) const {
    if (!conCondicion_) return true;
    for (int r : registros)
        if (static_cast<std::size_t>(r) < cumple_.size() && cumple_[static_cast<std::size_t>(r)]) return true;
    return false;
}
