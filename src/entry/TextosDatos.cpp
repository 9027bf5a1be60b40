#include "entry/TextosDatos.h"

#include "model/CodigoList.h"
#include "model/Misc.h"
#include "model/Variable.h"
#include "model/VariableSinonimo.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/Workspace.h"

namespace {

constexpr const char* kTextoSeleccionados = "Registros seleccionados:";

}  // namespace

std::vector<std::string> PartirCampos(std::string_view texto, char separador) {
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t fin = texto.find(separador, inicio);
        partes.emplace_back(texto.substr(inicio, fin == std::string_view::npos ? std::string_view::npos : fin - inicio));
        if (fin == std::string_view::npos) return partes;
        inicio = fin + 1;
    }
}

std::string EtiquetasVisibles(const TVariable& variable, int registro) {
    const TVariable* v = &variable;
    if (const auto* sinonimo = dynamic_cast<const TVariableSinonimo*>(v)) v = sinonimo->VariableDestino();
    if (!v || v->NumCodigos() == 0) return {};
    const std::unique_ptr<TIntegerList> codigos = v->CodigosDeRegistro(registro);
    if (!codigos) return {};
    std::string texto;
    for (std::int32_t c : codigos->Items()) {
        if (!v->CodigoVisible(c)) continue;
        if (!texto.empty()) texto += CurrentWorkspace().Regional.list;
        texto += TMisc::QuitarCircunflejos(v->EtiquetaCodigo(c));
    }
    return texto;
}

TCeldaDatos CeldaDatos(const TEstudi& e, int registro, int variable, bool etiquetas) {
    TCeldaDatos celda{e.LeerValor(registro, variable), ClaseTextoCelda::Valor};
    const std::string& valor = celda.texto;
    if (valor == "&" || valor == "+" || valor == "-") {
        celda.clase = valor == "&" ? ClaseTextoCelda::NoContesta
                                   : valor == "+" ? ClaseTextoCelda::NoSabe : ClaseTextoCelda::Filtrado;
        if (etiquetas) celda.texto = valor == "&" ? "NC" : valor == "+" ? "NS" : "Filtrado";
        return celda;
    }
    const TVariable* v = etiquetas && !valor.empty() ? e.Variable(variable) : nullptr;
    std::string texto = v ? EtiquetasVisibles(*v, registro) : std::string();
    if (!texto.empty()) celda = {std::move(texto), ClaseTextoCelda::Etiqueta};
    return celda;
}

std::string TextoCeldaDatos(const TEstudi& e, int registro, int variable, bool etiquetas) {
    return CeldaDatos(e, registro, variable, etiquetas).texto;
}

std::string TextoNumeroRegistro(int registro) { return numfmt::IntToStr(static_cast<std::int64_t>(registro) + 1); }

std::string TextoEstadoSeleccion(const TEstudi& e) {
    std::string texto = Traducir(kTextoSeleccionados) + " " + numfmt::IntToStr(e.NumRegistrosSeleccionados()) +
                        " / " + numfmt::IntToStr(e.NumRegistros());
    const std::string& descripcion = e.DescripcionSeleccion.empty() ? e.CondicionSeleccion : e.DescripcionSeleccion;
    if (!e.CondicionSeleccion.empty()) texto += " - " + descripcion;
    return texto;
}

std::vector<int> RegistrosSeleccionados(const TEstudi& e) {
    std::vector<int> registros;
    registros.reserve(static_cast<std::size_t>(e.NumRegistrosSeleccionados()));
    for (int r = 0; r < e.NumRegistros(); ++r)
        if (e.RegistroSeleccionado(r)) registros.push_back(r);
    return registros;
}
