/*
 * Computes the point-biserial correlation of one variable against a dichotomy formed by a filter.
 * The filter is not handed to the engine: Aplicar makes it the study's active selection, and
 * Validar calls Aplicar, so the selection is in place when Trabajar runs. The study's selection is
 * therefore shared state that this dialog changes. The constructor saves the earlier selection,
 * and RestaurarSeleccion puts it back.
 */
#include "stats/CorBiPun.h"

#include "formula/Evaluador.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/CoInfo.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kFiltro = "Filtro";
constexpr const char* kVariablesDesarrollar = "Variables a desarrollar";
constexpr const char* kVariableDestino = "Variable destino";

std::string Titulo() { return Traducir(kTituloBiserial); }

}  // namespace

const TDescriptorDialogo& DescriptorCorBiPun() {
    static const TDescriptorDialogo d{
        .titulo = kTituloBiserial,
        .cabecera = kCabeceraBiserial,
        .palabra = "corbis",
        .interprete = true,
        .codigo = 56,
        .nuncaSobrescribir = true,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                  PasoAceptacion::PasoMacro, PasoAceptacion::Modal, PasoAceptacion::Historico,
                  PasoAceptacion::Cerrar}};
    return d;
}

std::vector<int> CandidatasCorBiPun() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i) {
        const int tipo = VariablePorIndice(i)->Objeto->TipoVisual();
        if (tipo == 3 || tipo == 4) r.push_back(i);
    }
    return r;
}

// The product is taken in long long because 30 million selected records times 100 would overflow
// an int. The division truncates: 2 of 3 gives 66%, and 999 of 1000 gives 99%.
std::string TextoCasosSeleccionados() {
    const long long n = NumRegistros(), s = NumRegistrosSeleccionados();
    const long long porcentaje = n > 0 ? s * 100 / n : 0;
    return Traducir("seleccionados") + " " + numfmt::IntToStr(s) + " " + Traducir("de") + " " + numfmt::IntToStr(n) +
           ", " + numfmt::IntToStr(porcentaje) + "%";
}

TCorBiPun::TCorBiPun()
    : TDialogoMarco(DescriptorCorBiPun()), condicion_(CondicionSeleccion()), descripcion_(DescripcionSeleccion()) {}

// The condition is evaluated only to learn whether it is valid; the value in cumple is not used.
// An invalid one returns before Seleccionar, leaving the active selection as it was.
bool TCorBiPun::Aplicar() {
    bool cumple = false;
    if (!Filtro.empty() && !EvaluarCondicionActual(Filtro, cumple)) {
        MostrarError(Traducir("La condición de filtro no es correcta"), Titulo());
        return false;
    }
    Seleccionar(Filtro, Filtro);
    return true;
}

void TCorBiPun::Restablecer() {
    VarDes.clear();
    // With no filter typed the active selection is left alone; otherwise the emptied filter is
    // applied at once.
    if (Filtro.empty()) return;
    Filtro.clear();
    Aplicar();
}

// No method of the class calls this, so the owner of the dialog has to.
void TCorBiPun::RestaurarSeleccion() const { Seleccionar(condicion_, descripcion_); }

EscritorParametros TCorBiPun::Escritor() const {
    EscritorParametros e(kCabeceraBiserial);
    e.LineaVacia();
    e.Linea(TextoColas(Bilateral));
    e.Linea(kFiltro);
    // The mark keeps an empty filter from becoming a blank line, which the reader's non-blank
    // reads would skip. An empty destination variable gets a lone mark for the same reason.
    e.Linea("#" + Filtro);
    e.Linea(kVariablesDesarrollar);
    e.LineaVacia();
    e.Linea(kVariableDestino);
    e.Linea(VarDes.empty() ? "#" : VarDes);
    return e;
}

bool TCorBiPun::Leer(LectorParametros& l) {
    const std::string titulo = Titulo();
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kCabeceraBiserial) {
        MostrarError(Traducir(kTextoElArchivo) + " " + l.Fichero() + " " + Traducir(kTextoNoContiene) + " " +
                         Traducir("información de desarrollar variables"),
                     titulo);
        return false;
    }
    // A missing line counts as one-tailed.
    Bilateral = l.LeerLineaNoVacia(linea) && EsBilateral(linea);
    if (!l.LeerLineaNoVacia(linea) || linea != kFiltro) {
        MostrarError(Traducir("No se encontró el filtro a aplicar"), titulo);
        return false;
    }
    if (!l.LeerTextoTrasAlmohadilla(Filtro, titulo)) return false;
    if (!l.LeerLineaNoVacia(linea) || linea != kVariablesDesarrollar) {
        MostrarError(Traducir("No se encuentran las variables a desarrollar"), titulo);
        return false;
    }
    // Names listed before the destination are read past and not stored; an unknown one only brings
    // a message. Reaching the end of the text before the destination heading is an error.
    while (true) {
        if (!l.LeerLineaNoVacia(linea)) {
            MostrarError(Traducir("No se encuentra la variable destino"), titulo);
            return false;
        }
        if (linea == kVariableDestino) break;
        if (IndiceVariable(linea) < 0)
            MostrarMensaje(Traducir("La variable") + " " + linea + " " + Traducir("no existe"), titulo);
    }
    // A lone mark or a missing line leaves the variable empty, and Validar then rejects it.
    VarDes = l.LeerLineaNoVacia(linea) && linea != "#" ? linea : std::string();
    return true;
}

std::optional<TRechazoDialogo> TCorBiPun::Validar() {
    const std::string titulo = Titulo();
    if (VarDes.empty()) return Rechazar(Traducir("Debe definir la variable a calcular"), titulo);
    // Must come before Aplicar, which accepts an empty filter.
    if (Filtro.empty()) return Rechazar(Traducir("Debe difinir el filtro"), titulo);
    // Aplicar has already shown its message, so the rejection is built directly.
    if (!Aplicar()) return TRechazoDialogo{Traducir("La condición de filtro no es correcta"), titulo};
    // If the filter selects every record, nobody is left for the second group of the dichotomy.
    // The new selection stays active even after this rejection.
    if (NumRegistrosSeleccionados() == NumRegistros()) {
        const std::string mensaje = Traducir("El número de casos que no se cumple el filtro es 0");
        MostrarMensaje(mensaje, titulo);
        return TRechazoDialogo{mensaje, titulo};
    }
    return std::nullopt;
}

bool TCorBiPun::Trabajar() {
    std::optional<SalidaResultados> resultados;
    if (!Salida) resultados.emplace();
    SalidaEstadisticos& salida = Salida ? *Salida : *resultados;
    // The engine keeps a reference to the pass, so it needs a named object declared before info; a
    // temporary would be gone by the time Calcular runs.
    const PasadaGrupo pasada;
    TFormCoInfo info({VarDes}, 7, !Bilateral, pasada);
    info.Calcular(salida);
    return true;
}
