#pragma once
// "Crear subfichero RLQ" without its window: the brand-by-item grid of the
// RLQ score and rank variables stacked into one sub-file record per
// respondent and item, on the sub-file copy (restructure/CopRegVar.h): the
// automatic layout of a generation, the template of the brand rows (rank
// rows keep only "Top"), the target's identification codes, the named bases
// of the base variables and the summary tabulation "MacroRes_" beside the
// target. Column filters are edited and saved but never applied.
#include <optional>
#include <string>
#include <vector>

#include "restructure/CopRegVar.h"

inline constexpr const char* kTituloRLQSubFich = "Crear subfichero RLQ";
inline constexpr const char* kPrefijoMacroResumen = "MacroRes_";

const TDescriptorDialogo& DescriptorRLQSubFich();

// The two characters before the first "_" of every variable name (its first
// two when the "_" is missing or among them), each once, in study order.
std::vector<std::string> GeneracionesPresentes();

// "MacroRes_" + the target's file name with its last three characters
// replaced by "txt", in the target's folder.
std::string FicheroMacroResumen(const std::string& destino);

class TRLQSubFich : public TCopRegVar {
public:
    TRLQSubFich();

    std::vector<std::string> Bases{};
    // The item labels by item number (item 1 first); "" for an item the
    // layout found no label for.
    std::vector<std::string> EtiquetasItems{};

    void Restablecer() override;
    // The chosen fixed variables (and those their formulas name) into the base list.
    void AnadirBases(const std::vector<int>& elegidas);
    // The named base variables back to the fixed list.
    void QuitarBases(const std::vector<std::string>& nombres);
    // The automatic layout of a generation ("5" reads "05"): false, with
    // "No existe el RLQ", leaving the matrix as it was when none is present.
    bool GenerarMatriz(std::string generacion);

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;
    bool CrearPlantilla() override;

protected:
    // The copy, then the summary tabulation beside the saved target.
    bool Trabajar() override;
    bool CrearVariablesNuevas() override;
    bool Completar() override;
    bool FiltraBloques() const override { return false; }

private:
    // The named bases and the ITEMS table bases; the labels of the bases' codes.
    std::vector<std::string> CrearBases();
    // The summary tabulation of the target's variables and bases.
    EscritorParametros MacroResumen(const std::vector<std::string>& etiquetasBase) const;

    std::optional<EscritorParametros> resumenTabla_{};
};
