#pragma once
// The group tabulation with statistics in cells: the records that share a
// value of the grouping variable form a group; each group is tabulated by
// itself, unweighted, with statistics in cells, every cell variable reduced
// in every cell to one value of the group (its sum, mean, maximum or
// minimum), and the group enters the result as one observation of that
// value and of the group's weight. The statistics shown are over groups.
// The groups' records go to the pass directly: the study's selection is
// never changed.
#include <cstdint>
#include <string>
#include <vector>

#include "tabulation/TabulacionEstCeldas.h"
#include "tabulation/TabulacionGrpGrupos.h"

// The statistic each cell variable takes within a group.
enum EstadisticoIntraGrupo : std::int32_t {
    kIntraSuma = 1,
    kIntraMedia = 2,
    kIntraMaximo = 3,
    kIntraMinimo = 4,
};

// The items of the group dialog's statistic picker: "E.E." (statistics
// between groups: "Base" ... "Varianza", "Frecuencias") or "E.I." (the
// intra-group statistic: "Suma" ... "Mínimo").
std::vector<std::string> ElementosSelectorGrupos(bool intra);
// The list the picker hands back for the chosen items (ascending):
// "Frecuencias" stands for 12.
TIntegerList CodigosSelectorGrupos(const std::vector<int>& elegidos, bool intra);
// The items a list preselects.
std::vector<int> ItemsSelectorGrupos(const TIntegerList& codigos, bool intra);

class TTabGrpEstCel : public TTabulaEstCel {
public:
    // intra: 0 "Suma" to 3 "Mínimo". True: the result is complete. False
    // with Resultado set: the outcome was reported or the user declined;
    // without it: memory ran out (the caller reports it). The study, its
    // selection included, is unchanged either way.
    bool CalcularGrupos(const TListaTabula& columnas, const TListaTabula& filas, const TListaCeldasTabula& celdas,
                        int seleccionVariable, int seleccionCodigo, bool conPorcentajes,
                        const std::string& variableGrupo, const std::string& condicionGrupo, int intra);

    // Group g's records, count and weight.
    void SeleccionarGrupo(int g);
    bool GrupoCumpleSeleccion() const;
    // The group's table as one observation per cell.
    void TransformarGrupo(TTabulaEstCel& t) const;
    static void AcumularGrupo(TTabulaEstCel& r, const TTabulaEstCel& t);

    std::int32_t NumRegistrosGrupo = 0;
    std::int32_t VarGrupo = -1;
    double PesoGrupo = 1.0;

private:
    void TransformarCelda(TTabulaEstCel& t, int columna, int fila, bool sinCeros) const;

    TGruposRegistros grupos_;
    TCondicionGrupo condicion_;
    std::vector<int> registrosGrupo_;
    mutable std::vector<double> valores_;
};
