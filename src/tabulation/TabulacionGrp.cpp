/*
 * Builds a table over groups by running one ordinary tabulation per group and merging the results.
 * The first group that qualifies is tabulated into this object itself, which gives the result its
 * blocks and cells; later ones go through a single reused work table, and a template defined on no
 * records serves as reference for the merges. After one group has been merged by elements, the
 * remaining groups may be handed over at once to the merge by combinations. Totals statistics,
 * hiding, ordering and the title come only after the last merge.
 */
#include "tabulation/TabulacionGrp.h"

#include <memory>

#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kTituloGrupos = "Tab. grupos";

}  // namespace

// The caller must still set RegistrosDados before Definir; the pointer is not owned, so the vector
// has to outlive the table's passes.
std::unique_ptr<TTabulacion> TTabulacionGrp::TablaGrupo(bool tipoForzado) const {
    auto t = std::make_unique<TTabulacion>();
    t->ModoTabulacion = ModoTabulacion;
    t->TipoEstadistico = kSinTipoForzado;
    t->ModoGrupos = true;
    t->MostrarProgreso = false;
    t->TipoForzado = tipoForzado;
    t->BasesDadas = BasesDadas;
    return t;
}

// The leading :: is needed because the field PesoGrupo hides the free function of that name, which
// reads the weight from the group's first record.
double TTabulacionGrp::PesoDeGrupo(int g) const { return ::PesoGrupo(EstudioActual(), grupos_, g); }

// The first entry says which side is summarised inside groups (1 rows, 2 columns, 0 neither),
// followed by that side's Tipo values. Rows win when both qualify: rows with Tipo -1 and 1 give 1,
// -1, 1. With neither, the columns' values follow the 0, all of them -1.
void TTabulacionGrp::FijarTiposIntra(const TListaTabula& columnas, const TListaTabula& filas) {
    const auto conIntra = [](const TListaTabula& l) {
        for (const TEntradaTabula& e : l)
            if (e.Item.Tipo != -1) return true;
        return false;
    };
    TiposIntra.Clear();
    const bool deFilas = conIntra(filas);
    TiposIntra.Anadir(deFilas ? 1 : (conIntra(columnas) ? 2 : 0));
    for (const TEntradaTabula& e : deFilas ? filas : columnas) TiposIntra.Anadir(e.Item.Tipo);
}

bool TTabulacionGrp::DefinirGrupos(const TListaTabula& columnas, const TListaTabula& filas, TMetodosGrupo metodos,
                                   const std::string& condicionGrupo, const std::string& variableGrupo,
                                   bool ordenVariableBase, int seleccionVariable, int seleccionCodigo) {
    Resultado = false;
    TEstudi& estudio = EstudioActual();
    VarGrupo = IndiceVariable(variableGrupo);
    if (VarGrupo < 0) {
        MostrarMensaje(kSinGruposConElementos, kTituloGrupos);
        Resultado = true;
        return false;
    }
    if (BuscarGrupos(estudio, VarGrupo, grupos_) != BusquedaGrupos::Hallados) {
        Resultado = true;
        return false;
    }
    TipoEstadistico = kSinTipoForzado;
    ModoGrupos = true;
    MostrarProgreso = false;
    ponderada_ = VariablePonderacion() != -1;
    condicion_.Preparar(condicionGrupo);
    // The plans describe one table's matrix elements, so those of an earlier call must not survive
    // into this one.
    planTransformacion_ = {};
    planFusion_ = {};
    const std::vector<int> ninguno;
    std::unique_ptr<TTabulacion> plantilla = TablaGrupo(false);
    plantilla->RegistrosDados = &ninguno;
    if (!plantilla->Definir(columnas, filas, seleccionVariable, seleccionCodigo, ordenVariableBase)) return false;
    const int g = grupos_.NumGrupos();
    TformBarPro::Iniciar(Traducir("Tabulación de") + " " + std::to_string(g) + " " + Traducir("grupos"), g);
    bool primero = true;
    bool fallo = false;
    // The work table's matrix was left all zeros by the last group.
    bool enCeros = false;
    std::unique_ptr<TTabulacion> trabajo;
    bool combinacionesProbadas = false;
    porCombinaciones_ = false;
    for (int k = 0; k < g && !fallo; ++k) {
        PesoGrupo = 1.0;
        SeleccionarGrupo(k);
        TformBarPro::Avanzar();
        // Skipped groups leave primero alone, so the result is defined by the first group that
        // qualifies, not necessarily group 0.
        if (NumRegistrosGrupo == 0 || PesoGrupo == 0.0 || !GrupoCumpleSeleccion()) continue;
        RegistrosDeGrupo(grupos_, k, registrosGrupo_);
        if (primero) {
            TipoForzado = true;
            RegistrosDados = &registrosGrupo_;
            fallo = !Definir(columnas, filas, seleccionVariable, seleccionCodigo, ordenVariableBase);
            SoltarPasada();
            TipoEstadistico = kSinTipoForzado;
            if (fallo) break;
            MoverCeldasBasesCodigos(*this, true);
            TransformarGrupo(*this, metodos);
            primero = false;
            continue;
        }
        if (!trabajo) {
            trabajo = TablaGrupo(true);
            // The pointer stays valid for later groups because registrosGrupo_ is a member
            // refilled in place.
            trabajo->RegistrosDados = &registrosGrupo_;
            fallo = !trabajo->Definir(columnas, filas, seleccionVariable, seleccionCodigo, ordenVariableBase);
            if (!fallo) MoverCeldasBasesCodigos(*trabajo, true);
        } else {
            fallo = !trabajo->RepetirPasada(registrosGrupo_, enCeros);
        }
        if (fallo) break;
        enCeros = TransformarYAcumular(*this, *trabajo, *plantilla, metodos);
        if (enCeros) {
            // The combinations' passes leave the matrix other than zero.
            if (!combinacionesProbadas) {
                combinacionesProbadas = true;
                porCombinaciones_ = PrepararCombinaciones(*trabajo, *plantilla, k + 1, metodos);
                enCeros = false;
                if (porCombinaciones_) {
                    AcumularCombinaciones(k + 1);
                    break;
                }
            }
            continue;
        }
        TransformarGrupo(*trabajo, metodos);
        AcumularGrupo(*this, *trabajo, *plantilla);
    }
    trabajo.reset();
    // Both steps read combinaciones_, so they come before it is released.
    if (porCombinaciones_) {
        CopiarIguales();
        MarcarCombinaciones();
    }
    combinaciones_ = {};
    FijarTiposIntra(columnas, filas);
    // Tested before primero, which is still true when the first group's own Definir fails;
    // otherwise that failure would be reported as having no groups. Resultado stays false here.
    if (fallo) {
        TformBarPro::Terminar();
        Matriz.reset();
        return false;
    }
    if (primero) {
        TformBarPro::Terminar();
        Matriz.reset();
        Resultado = true;
        MostrarMensaje(kSinGruposConElementos, kTituloGrupos);
        return false;
    }
    MoverCeldasBasesCodigos(*this, false);
    RestaurarTipos(*this, *plantilla);
    if (HayEstadisticos) CalcularEstadisticosTotales();
    plantilla.reset();
    Cerrar(variableGrupo);
    TformBarPro::Terminar();
    Resultado = true;
    return true;
}

// The closing steps of a plain table that group mode left out, and the title.
void TTabulacionGrp::Cerrar(const std::string& variableGrupo) {
    if (HayFrecuencias) OcultarVacias();
    if (HayFrecuencias && HayOrden) OrdenarCodigos();
    if (SinColumnas && HayFrecuencias) {
        PorcentajesMarginales();
        if (!BloquesCol.empty() && BloquesCol[0].Celdas.size() > 1) BloquesCol[0].Celdas[1].Visible = false;
    }
    Titulo += " (" + Traducir("Grupos de") + " " + variableGrupo + ")";
}
