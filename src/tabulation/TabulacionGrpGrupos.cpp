#include "tabulation/TabulacionGrpGrupos.h"

#include <algorithm>

#include "model/StringUtils.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

bool SinGrupo(const std::string& t) { return t.empty() || t == "+" || t == "&" || t == "-"; }

bool MenorCp1252(const std::string& a, const std::string& b) { return cp1252::Compare(a, b) < 0; }

}  // namespace

BusquedaGrupos BuscarGrupos(TEstudi& estudio, int variable, TGruposRegistros& grupos) {
    grupos = {};
    std::vector<std::pair<int, std::string>> registros;
    TformBarPro::Iniciar("Buscando grupos", estudio.NumRegistrosSeleccionados() / 100);
    int visitados = 0;
    for (int r = 0; r < estudio.NumRegistros(); ++r) {
        if (!estudio.RegistroSeleccionado(r)) continue;
        if (visitados++ % 200 == 0) TformBarPro::Avanzar();
        std::string t = estudio.LeerValor(r, variable);
        RecortarBlancos(t);
        if (!SinGrupo(t)) registros.emplace_back(r, std::move(t));
    }
    grupos.NumSeleccionados = visitados;
    for (const auto& [r, t] : registros) grupos.Textos.push_back(t);
    std::sort(grupos.Textos.begin(), grupos.Textos.end(), MenorCp1252);
    grupos.Textos.erase(std::unique(grupos.Textos.begin(), grupos.Textos.end()), grupos.Textos.end());
    std::vector<int> numero;
    numero.reserve(registros.size());
    grupos.Inicio.assign(grupos.Textos.size() + 1, 0);
    for (const auto& [r, t] : registros) {
        const auto p = std::lower_bound(grupos.Textos.begin(), grupos.Textos.end(), t, MenorCp1252);
        numero.push_back(static_cast<int>(p - grupos.Textos.begin()));
        ++grupos.Inicio[static_cast<std::size_t>(numero.back()) + 1];
    }
    for (std::size_t g = 1; g < grupos.Inicio.size(); ++g) grupos.Inicio[g] += grupos.Inicio[g - 1];
    grupos.Orden.assign(registros.size(), 0);
    std::vector<int> siguiente(grupos.Inicio.begin(), grupos.Inicio.end() - 1);
    for (std::size_t k = 0; k < registros.size(); ++k)
        grupos.Orden[static_cast<std::size_t>(siguiente[static_cast<std::size_t>(numero[k])]++)] = registros[k].first;
    TformBarPro::Terminar();
    if (grupos.NumGrupos() == 0) {
        MostrarMensaje("No hay grupos con elementos", "Tab. grupos");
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

TInstantaneaSeleccion::TInstantaneaSeleccion(TEstudi& estudio)
    : estudio_(estudio),
      condicion_(estudio.CondicionSeleccion),
      descripcion_(estudio.DescripcionSeleccion),
      actual_(estudio.RegistroActual()) {
    marcas_.resize(static_cast<std::size_t>(estudio.NumRegistros()));
    for (int r = 0; r < estudio.NumRegistros(); ++r) marcas_[static_cast<std::size_t>(r)] = estudio.RegistroSeleccionado(r);
}

TInstantaneaSeleccion::~TInstantaneaSeleccion() {
    for (std::size_t r = 0; r < marcas_.size(); ++r) estudio_.MarcarSeleccionado(static_cast<int>(r), marcas_[r]);
    estudio_.RecontarSeleccionados();
    estudio_.CondicionSeleccion = condicion_;
    estudio_.DescripcionSeleccion = descripcion_;
    estudio_.FijarRegistroActual(actual_);
}
