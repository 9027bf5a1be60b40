/*
 * Runs a group tabulation with the shared steps of the plain one, adding a grouping variable, an
 * optional group condition and the group engines. Comprobar settles every refusal before anything
 * is coded, and stores the study's name of the grouping variable for the tables. Aceptar then
 * converts kind 4, adds the temporary codes and lets Tabular build a table for each
 * calculation-group call. The codes remain until Cerrar or the destructor.
 */
#include "tabulation/AceptarTabulacionGrp.h"

#include "formula/Evaluador.h"
#include "macros/PasosDialogo.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "tabulation/GruposCalculo.h"
#include "tabulation/VariableTabla.h"
#include "tabulation/TabGrpEstCel.h"
#include "tabulation/TabulacionGrp.h"

namespace {

// The memory message of a table the engine could not build.
void AvisarSinMemoria(bool repetida) {
    MostrarError(repetida ? Traducir("No hay suficiente memoria para realizar") + " " + Traducir("toda la tabulación")
                          : Traducir("No hay suficiente memoria para realizar la") + " " + Traducir("tabulación"),
                 kTituloTabulacionGeneral);
}

// Same layout as EntradasCeldasClasica, variable first, but read from table entries; Item.Tipo is
// not carried over.
TListaCeldasTabula EntradasCeldas(const TListaTabula& celdas) {
    TListaCeldasTabula r;
    for (const TEntradaTabula& c : celdas) {
        TIntegerList entrada;
        entrada.Anadir(c.Item.Variable);
        for (int codigo : c.Item.Estadisticos.Items()) entrada.Anadir(codigo);
        r.push_back(std::move(entrada));
    }
    return r;
}

}  // namespace

std::string TAceptacionTabulaGrp::TituloHistorico() const {
    return definicion_.Titulo() + " " + Traducir("por grupos");
}

// Not const, because it fills variableGrupo_, which both table builders read, and
// condicionIncorrecta_, which tells the dialog where to put the focus.
bool TAceptacionTabulaGrp::Comprobar() {
    const TDefinicionTabulacionGrp& d = definicion_;
    const int grupo = IndiceVariable(d.VariableGrupo);
    if (grupo < 0) {
        MostrarError(Traducir("Debe definir variables de grupos correctas"), kTituloTabulacionGeneral);
        return false;
    }
    variableGrupo_ = NombreVariableEstudio(grupo);
    if (!ComprobarListasTabula(tipoAceptar_, d.Columnas, d.Filas)) return false;
    bool cumple = false;
    // Only whether the condition can be evaluated matters; the value left in cumple is not used.
    // An empty condition skips the test.
    if (!d.SeleccionGrupo.empty() && !EvaluarCondicionActual(d.SeleccionGrupo, cumple)) {
        MostrarError(Traducir("La expresión lógica no es correcta"), "Expresión lógica");
        condicionIncorrecta_ = true;
        return false;
    }
    if (!ComprobarSeleccionTabula() || !ComprobarCodificadasTabula(d.Columnas, d.Filas, d.Titulo())) return false;
    // Cells are demanded for kind 4 only, while the pair check below covers every kind and passes
    // when there are no cells.
    if (tipoAceptar_ == kTabulaEstadisticosCeldas && !ComprobarCeldasTabula(CeldasDeEntradas(d.Celdas), d.Titulo()))
        return false;
    return ComprobarParesTabula(CeldasDeEntradas(d.Celdas), d.Titulo());
}

bool TAceptacionTabulaGrp::UnaTablaCeldas(const TListaTabula& columnas, const TListaTabula& filas,
                                          int seleccionVariable, int seleccionCodigo, bool repetida) {
    const TDefinicionTabulacionGrp& d = definicion_;
    auto tabla = std::make_unique<TTabGrpEstCel>();
    if (!tabla->CalcularGrupos(columnas, filas, EntradasCeldas(d.Celdas), seleccionVariable, seleccionCodigo, true,
                               variableGrupo_, d.SeleccionGrupo, d.Intra)) {
        // A failure with Resultado set stays silent. Either way true is returned, so the remaining
        // repetitions are not reported as cancelled.
        if (!tabla->Resultado) AvisarSinMemoria(repetida);
        return true;
    }
    ++tablas_;
    EntregarTabla(std::move(tabla), DestinoCeldas);
    return true;
}

bool TAceptacionTabulaGrp::UnaTabla(const TListaTabula& columnas, const TListaTabula& filas,
                                    const std::vector<TBaseDada>& dadas, int seleccionVariable, int seleccionCodigo,
                                    bool repetida) {
    const TDefinicionTabulacionGrp& d = definicion_;
    // Kind 4 does not go this way although it has cells: Aceptar has already turned them into
    // columns with given bases.
    if (tipoAceptar_ != kTabulaEstadisticosCeldas && !d.Celdas.empty())
        return UnaTablaCeldas(columnas, filas, seleccionVariable, seleccionCodigo, repetida);
    auto tabla = std::make_unique<TTabulacionGrp>();
    tabla->ModoTabulacion = static_cast<std::uint8_t>(tipoAceptar_);
    tabla->BasesDadas = dadas;
    // Method 0 sets the flag and any other value clears it; statistics and frequencies are chosen
    // independently.
    const TMetodosGrupo metodos{.Estadisticos1 = d.MetodoEstadisticos == 0, .Frecuencias1 = d.MetodoFrecuencias == 0};
    if (tabla->DefinirGrupos(columnas, filas, metodos, d.SeleccionGrupo, variableGrupo_, d.OrdenVariableBase,
                             seleccionVariable, seleccionCodigo)) {
        ++tablas_;
        EntregarTabla(std::move(tabla), Destino);
        return true;
    }
    if (tabla->Cancelada) return false;
    if (!tabla->Resultado) AvisarSinMemoria(repetida);
    return true;
}

void TAceptacionTabulaGrp::Tabular(const TListaTabula& columnas, const std::vector<TBaseDada>& dadas) {
    const TDefinicionTabulacionGrp& d = definicion_;
    if (tipoAceptar_ != kTabulaEstadisticosCeldas) d.Recordar();
    // In kind 4 the cell variables already arrive in columnas, so an empty list is enough. The
    // conditional yields a temporary, whose life the const reference extends to the end of the
    // method.
    const TListaTabula& celdas = tipoAceptar_ == kTabulaEstadisticosCeldas ? TListaTabula{} : d.Celdas;
    const TIntegerList expresiones = ExpresionesTabula(columnas, d.Filas, CeldasDeEntradas(celdas));
    if (expresiones.Count() > 0) CalcularExpresiones(expresiones, true);
    RepetirPorGruposCalculo([&](int variable, int codigo, bool repetida) {
        // Repeated tables get rows without page breaks; the last argument only selects the wording
        // of the memory message.
        return repetida ? UnaTabla(columnas, CopiarFilasTabula(d.Filas), dadas, variable, codigo, true)
                        : UnaTabla(columnas, d.Filas, dadas, variable, codigo, false);
    });
    if (expresiones.Count() > 0) CalcularExpresiones(expresiones, false);
}

// Members are reset first so that CondicionIncorrecta and TablasDefinidas speak of this accept
// alone.
bool TAceptacionTabulaGrp::Aceptar() {
    TDefinicionTabulacionGrp& d = definicion_;
    tipoAceptar_ = d.Tipo;
    tablas_ = 0;
    condicionIncorrecta_ = false;
    const std::string texto = d.Texto();
    if (!Comprobar()) return false;
    TListaTabula columnas = d.Columnas;
    std::vector<TBaseDada> dadas;
    if (tipoAceptar_ == kTabulaEstadisticosCeldas) {
        TablaCeldasNueva nueva = ConvertirCeldasNueva(d.Columnas, CeldasDeEntradas(d.Celdas));
        // ConvertirCeldasNueva makes one column per cell entry, in order, so index i must mean the
        // same cell in both lists. It does not set Item.Tipo, and without this line the
        // within-group statistic would be lost.
        for (std::size_t i = 0; i < nueva.Columnas.size(); ++i) nueva.Columnas[i].Item.Tipo = d.Celdas[i].Item.Tipo;
        columnas = std::move(nueva.Columnas);
        dadas = std::move(nueva.Bases);
    }
    // Only type 3 may get the valid-cases code here, fewer types than in the plain tabulation.
    codificacion_.Codificar(columnas, d.Filas, [](int tipo) { return tipo == 3; });
    d.FijarTextosEstudio();
    Tabular(columnas, dadas);
    // Tabular reports no cancellation, so the count decides: tables finished before a cancel are
    // still recorded. Kind 4 gives the history code 43 + 4 = 47.
    if (tablas_ > 0) {
        GrabarPasoDialogo(texto, kPalabraMacroTabulaGrp);
        AgregarAccionDialogo(kCodigoHistoricoTabulaGrp + tipoAceptar_, TituloHistorico(), texto);
    }
    return true;
}
