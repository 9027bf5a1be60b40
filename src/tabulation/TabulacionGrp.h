#pragma once
// The group tabulation: a general table whose unit is a group of records
// (a household, an order) rather than a record. The records that share a
// value of the grouping variable form a group; each group is tabulated on
// its own, turned into a table of one observation of its weight and added
// into the result. Numeric entries may first be summarised inside each group
// (their Tipo: 0 sum, 1 mean, 2 maximum, 3 minimum), and the table's
// statistics are then computed over the groups.
//
// The records are ordered by group once and every group's records are given
// to the pass directly: the study's selection is never changed. The blocks
// and cells are built once for the later groups, whose matrix is zeroed and
// filled again by the same pass.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tabulation/Tabulacion.h"
#include "tabulation/TabulacionGrpGrupos.h"

// How the group's table becomes one observation.
struct TMetodosGrupo {
    // "Estadísticos": true for "Método 1" (each crossing keeps its own
    // group value), false for "Método 2" (the group's value in the margin).
    bool Estadisticos1 = true;
    // "Frecuencias": true for "Método 1" (a group counts where some record
    // does), false for "Método 2" (where some record has the column and some
    // record the row).
    bool Frecuencias1 = true;
};

// What the transform (frequencies by the first method and margins) or the
// merge does to each matrix element of a table, worked out once from its
// blocks and cells and used for every group.
struct TPlanGrupo {
    const TTabulacion* Tabla = nullptr;
    // Per matrix element. The transform: 1 when it becomes the group's
    // weight where not 0, 2 when it becomes 1, 0 when it stays. The merge:
    // its rule.
    std::vector<std::uint8_t> Unidad;
    std::vector<std::uint8_t> Reglas;
    // The merge: the elements whose rule acts on a 0 too.
    std::vector<int> AunEnCero;
};

// The transform and merge of a group go over the elements that are not 0
// where that applies (the default) or always over every element; the tests
// hold the two ways to the same table.
void FijarFusionDispersa(bool dispersa);

class TTabulacionGrp : public TTabulacion {
public:
    // The caller sets ModoTabulacion first. True: the result is complete.
    // False with Resultado set: the outcome was reported or the user
    // declined. False without it: memory ran out (the caller reports it).
    // The study, its selection included, is unchanged either way.
    bool DefinirGrupos(const TListaTabula& columnas, const TListaTabula& filas, TMetodosGrupo metodos,
                       const std::string& condicionGrupo, const std::string& variableGrupo, bool ordenVariableBase,
                       int seleccionVariable, int seleccionCodigo);

    // ---- the steps, on a group's table T, the result R and the template P
    // Group g's count and weight (a pass copies its records).
    void SeleccionarGrupo(int g) {
        grupo_ = g;
        NumRegistrosGrupo = grupos_.NumRegistrosGrupo(g);
        PesoGrupo = ponderada_ ? PesoDeGrupo(g) : 1.0;
    }
    // The group condition holds on some record of the group.
    bool GrupoCumpleSeleccion() const { return condicion_.Cumple(grupos_.Registros(grupo_)); }
    void TransformarGrupo(TTabulacion& t, TMetodosGrupo metodos) const;
    void AcumularGrupo(TTabulacion& r, const TTabulacion& t, const TTabulacion& p) const;
    // The transform and the merge in one step over the elements of T that
    // are not 0, which are then set to 0: T's matrix is left all zeros. True
    // when that applies (frequencies by the first method, no statistics);
    // false with nothing done.
    bool TransformarYAcumular(TTabulacion& r, TTabulacion& t, const TTabulacion& p, TMetodosGrupo metodos) const;
    // The later groups, from group desde on, merged by the combinations of
    // values of their records (TTabulacion::CombinacionesDeValores): the
    // elements each combination adds to are found once, by the pass of T
    // over one of its records, and a group counts where one of its records'
    // combinations adds. True when that applies (frequencies by the first
    // method, no statistics, counts that only grow, no more combinations
    // than twice the groups); false with T's matrix to be zeroed again.
    bool PrepararCombinaciones(TTabulacion& t, const TTabulacion& p, int desde, TMetodosGrupo metodos);
    // The groups from desde on into the result, the progress display
    // advanced by many groups at a time. The elements that only ever add 1
    // to an integer are counted and given their counts at the end.
    void AcumularCombinaciones(int desde);
    // The cells' marks of the combinations some group used, into the result.
    void MarcarCombinaciones();
    // The elements left out of the combinations' lists take their values.
    void CopiarIguales();
    // Before the transform a code-base cell addresses its own slot; after
    // the merge it addresses its code cell again.
    static void MoverCeldasBasesCodigos(TTabulacion& t, bool antes);
    static void RestaurarTipos(TTabulacion& r, const TTabulacion& p);
    void CalcularEstadisticosTotales();

    // The last DefinirGrupos merged its later groups by combinations.
    bool PorCombinaciones() const { return porCombinaciones_; }

    std::int32_t VarGrupo = -1;
    std::int32_t NumRegistrosGrupo = 0;
    double PesoGrupo = 1.0;

private:
    double PesoDeGrupo(int g) const;
    // A new table of the result's kind for one group.
    std::unique_ptr<TTabulacion> TablaGrupo(bool tipoForzado) const;
    void UnirIguales(std::size_t n, std::vector<std::uint32_t>& inicio);
    void FijarTiposIntra(const TListaTabula& columnas, const TListaTabula& filas);
    void Cerrar(const std::string& variableGrupo);

    TGruposRegistros grupos_;
    TCondicionGrupo condicion_;
    int grupo_ = 0;
    // The study is weighted; else every group weighs 1.
    bool ponderada_ = false;
    std::vector<int> registrosGrupo_;
    // The group's table before the frequencies' second method changes it.
    mutable std::vector<double> copia_;
    mutable TPlanGrupo planTransformacion_;
    mutable TPlanGrupo planFusion_;
    // The indices of T's elements that are not 0.
    mutable std::vector<int> noCeros_;
    struct TCombinaciones {
        // The position in the records by group of the first record merged so.
        int desde = 0;
        // Per record from desde on, its combination.
        std::vector<int> deRegistro;
        // Combination u adds to elementos[tramos[3u]] .. elementos[tramos[3u + 3] - 1]:
        // first the counted elements other combinations add to as well, then
        // the counted ones only it adds to, then the others (each an
        // element's index and how it merges).
        std::vector<std::uint32_t> tramos;
        std::vector<std::uint32_t> elementos;
        // The elements every combination adds to and that are not counted.
        std::vector<std::uint32_t> comunes;
        // The counted elements every combination adds to.
        std::vector<std::uint32_t> comunesContados;
        // The elements whose rule acts on a 0, outside the common ones.
        std::vector<int> ceros;
        // Per combination, the marks of T's cells (banner, then stub) after its pass.
        std::vector<std::uint8_t> marcas;
        // Per combination, the groups that took it.
        std::vector<std::uint32_t> veces;
        // Per combination and per element, the last group that took it.
        std::vector<std::uint32_t> vista;
        std::vector<std::uint32_t> tocado;
        // Per counted element, the groups that added 1 to it.
        std::vector<std::uint32_t> cuenta;
        // Elements left out of the lists, each with the element it ends like.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> iguales;
    };
    TCombinaciones combinaciones_;
    bool porCombinaciones_ = false;
};
