#include "tabulation/TabulacionGrpGrupos.h"

#include <algorithm>
#include <unordered_map>

#include "formula/Evaluador.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/PasadaTabulacion.h"

namespace {

bool SinGrupo(const std::string& t) { return t.empty() || t == "+" || t == "&" || t == "-"; }

bool MenorCp1252(const std::string& a, const std::string& b) { return cp1252::Compare(a, b) < 0; }

}  // namespace

namespace {

// The distinct group texts in order of first appearance; a record's group is
// its text's number, -1 for none. The value of a real variable stands for
// its text, so each distinct value is formatted once.
class TextosGrupo {
public:
    TextosGrupo(const TEstudi& estudio, int variable) : estudio_(estudio), variable_(variable) {
        const TVariable* v = estudio.Variable(variable);
        const int tipo = v ? v->TipoDato() : 0;
        real_ = tipo == 3 || tipo == 4 || tipo == 6 || tipo == 7 || tipo == 8;
        const auto registros = static_cast<std::size_t>(std::min(estudio.NumRegistrosSeleccionados(), 1 << 20));
        if (real_) porValor_.reserve(registros);
        porTexto_.reserve(registros);
    }
    int Numero(int registro) {
        const double x = real_ ? estudio_.ValorNumerico(registro, variable_) : kValorAusente;
        if (!Valido(x)) return DeTexto(estudio_.LeerValor(registro, variable_));
        const auto it = porValor_.find(x);
        if (it != porValor_.end()) return it->second;
        const int n = DeTexto(estudio_.LeerValor(registro, variable_));
        porValor_.emplace(x, n);
        return n;
    }
    std::vector<std::string>& Textos() { return textos_; }

private:
    int DeTexto(std::string t) {
        RecortarBlancos(t);
        if (SinGrupo(t)) return -1;
        const auto [it, nuevo] = porTexto_.emplace(t, static_cast<int>(textos_.size()));
        if (nuevo) textos_.push_back(std::move(t));
        return it->second;
    }

    const TEstudi& estudio_;
    int variable_;
    bool real_ = false;
    std::unordered_map<double, int> porValor_;
    std::unordered_map<std::string, int> porTexto_;
    std::vector<std::string> textos_;
};

// The place of each text in Windows-1252 character order, by its bytes in
// that code page (texts alike in it fall back to the full comparison).
std::vector<int> Rangos(const std::vector<std::string>& textos) {
    std::vector<std::string> claves;
    claves.reserve(textos.size());
    for (const std::string& t : textos) claves.push_back(cp1252::Encode(t));
    std::vector<int> orden(textos.size());
    for (std::size_t i = 0; i < orden.size(); ++i) orden[i] = static_cast<int>(i);
    std::sort(orden.begin(), orden.end(), [&](int a, int b) {
        const int c = claves[static_cast<std::size_t>(a)].compare(claves[static_cast<std::size_t>(b)]);
        return c != 0 ? c < 0 : MenorCp1252(textos[static_cast<std::size_t>(a)], textos[static_cast<std::size_t>(b)]);
    });
    std::vector<int> rango(textos.size());
    for (std::size_t k = 0; k < orden.size(); ++k) rango[static_cast<std::size_t>(orden[k])] = static_cast<int>(k);
    return rango;
}

}  // namespace

BusquedaGrupos BuscarGrupos(TEstudi& estudio, int variable, TGruposRegistros& grupos, const std::string& titulo) {
    grupos = {};
    TextosGrupo textos(estudio, variable);
    std::vector<std::pair<int, int>> registros;
    TformBarPro::Iniciar("Buscando grupos", estudio.NumRegistrosSeleccionados() / 100);
    int visitados = 0;
    for (int r = 0; r < estudio.NumRegistros(); ++r) {
        if (!estudio.RegistroSeleccionado(r)) continue;
        if (visitados++ % 200 == 0) TformBarPro::Avanzar();
        const int n = textos.Numero(r);
        if (n >= 0) registros.emplace_back(r, n);
    }
    grupos.NumSeleccionados = visitados;
    const std::vector<int> rango = Rangos(textos.Textos());
    grupos.Textos.resize(rango.size());
    for (std::size_t i = 0; i < rango.size(); ++i)
        grupos.Textos[static_cast<std::size_t>(rango[i])] = std::move(textos.Textos()[i]);
    grupos.Inicio.assign(grupos.Textos.size() + 1, 0);
    for (auto& [r, n] : registros) {
        n = rango[static_cast<std::size_t>(n)];
        ++grupos.Inicio[static_cast<std::size_t>(n) + 1];
    }
    for (std::size_t g = 1; g < grupos.Inicio.size(); ++g) grupos.Inicio[g] += grupos.Inicio[g - 1];
    grupos.Orden.assign(registros.size(), 0);
    std::vector<int> siguiente(grupos.Inicio.begin(), grupos.Inicio.end() - 1);
    for (const auto& [r, n] : registros) grupos.Orden[static_cast<std::size_t>(siguiente[static_cast<std::size_t>(n)]++)] = r;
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
