#pragma once
// What the two segmentation dialogs (AID and chi-square, and the
// chi-square segmentation of a table) check and read alike: the number of
// independents, their codes (some, at most 255, disjoint), the active
// records and the cutting options (the minimum cases, an integer from 2 to
// half the active records; the maximum significance, a number in (0, 0.5]),
// and the lists of variable names of their settings texts.
#include <optional>
#include <string>
#include <vector>

#include "macros/FicheroParametrosDialogo.h"
#include "transform/MarcoDialogo.h"

inline constexpr const char* kLineaIndependientesSegmentacion = "Variables independientes";
inline constexpr const char* kVerdaderoSegmentacion = "True";
inline constexpr const char* kFalsoSegmentacion = "False";

// None, or more than 50.
std::optional<TRechazoDialogo> RechazoNumeroIndependientes(const std::vector<int>& independientes,
                                                           const std::string& titulo);
std::optional<TRechazoDialogo> RechazoCodigosIndependientes(const std::vector<int>& independientes,
                                                            const std::string& titulo);

struct OpcionesCorte {
    bool casosCheck = true;
    std::string casos{};
    bool sigCheck = true;
    std::string significacion{};
    // What the checks read: the minimum cases (10 unchecked) and the maximum
    // significance (0.05 unchecked).
    int minimos = 10;
    double maxima = 0.05;
};
// No active record, then the minimum cases, then the significance.
std::optional<TRechazoDialogo> RechazoOpcionesCorte(OpcionesCorte& o, const std::string& titulo);

// The tree options' lines of the settings texts: "True"/"False" for
// showing the tree, the levels per page or "False", "True"/"False" for the
// segment variable. The first is read and not used: the tree is shown.
struct OpcionesArbol {
    bool& mostrar;
    bool& dividir;
    int& niveles;
    bool& crearVariable;
};
void EscribirOpcionesArbol(EscritorParametros& e, bool mostrar, bool dividir, int niveles, bool crearVariable);
void LeerOpcionesArbol(LectorParametros& l, const OpcionesArbol& o);

// The names up to an empty line: the old misspelt title is passed over, a
// name the study lacks said with noEncontrada and skipped, each kept once.
void LeerListaVariables(LectorParametros& l, std::vector<int>& lista, const std::string& noEncontrada,
                        const std::string& titulo);
// The dependent's line: its index, -1 for an empty line or (said) an unknown name.
int LeerVariableDependiente(const std::string& linea, const std::string& titulo);
