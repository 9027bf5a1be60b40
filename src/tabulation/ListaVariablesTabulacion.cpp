/*
 * Turns the current study's variables, groups and bases into picker items, and picked items back
 * into base indices. A variable becomes an item when its list type is in the caller's bit set; the
 * mode then decides between study order, text order and groups first. Base items are numbered one
 * above the base index, and ItemsDeBases and BasesDeItems apply that shift in opposite directions.
 */
#include "tabulation/ListaVariablesTabulacion.h"

#include <algorithm>

#include "model/Variable.h"
#include "study/EstudioActual.h"

namespace {

constexpr int kDesplazamientoImagenTipo = 7;

// Bit 7 of the visual type is dropped, so 130 and 2 count as the same list type.
int TipoLista(const TVariable& v) { return v.TipoVisual() & 127; }

// The range is tested first because bitset::test throws for a position of 32 or more, and a
// negative type would convert to a huge one.
bool EnTipos(const TTiposTabulacion& tipos, int tipo) { return tipo >= 0 && tipo < 32 && tipos.test(static_cast<std::size_t>(tipo)); }

ElementoListaVariables ElementoVariable(int indice) {
    const TVariable& v = *VariablePorIndice(indice)->Objeto;
    return {v.Nombre(), TipoLista(v) + kDesplazamientoImagenTipo, indice, -1, v.Texto()};
}

}  // namespace

TTiposTabulacion TiposTabulacion(int desde, int hasta) {
    TTiposTabulacion t;
    // Both ends are included and cut to 0..31: (-3, 2) sets bits 0, 1 and 2, and a desde above
    // hasta gives the empty set.
    for (int n = std::max(desde, 0); n <= hasta && n < 32; ++n) t.set(static_cast<std::size_t>(n));
    return t;
}

std::vector<ElementoListaVariables> ElementosListaVariables(const TTiposTabulacion& tipos, int modo) {
    std::vector<ElementoListaVariables> elementos;
    const TGruposVar& grupos = EstudioActual().Grupos;
    auto tipoDe = [](int v) { return TipoLista(*VariablePorIndice(v)->Objeto); };
    if (modo == kListaGrupos) {
        for (int g = 0; g < grupos.NumGrupos(); ++g) {
            bool alguna = false;
            // One variable of a wanted type is enough to show the group, so the scan stops there;
            // a group without one is left out.
            for (int v = 0; v < NumVariables() && !alguna; ++v)
                alguna = grupos.GrupoDeVariable(v) == g && EnTipos(tipos, tipoDe(v));
            if (alguna) elementos.push_back({grupos.NombreGrupo(g), kImagenGrupo, -1, g, grupos.NombreGrupo(g)});
        }
        for (int v = 0; v < NumVariables(); ++v)
            if (grupos.GrupoDeVariable(v) < 0 && EnTipos(tipos, tipoDe(v))) elementos.push_back(ElementoVariable(v));
        return elementos;
    }
    for (int v = 0; v < NumVariables(); ++v)
        if (EnTipos(tipos, tipoDe(v))) elementos.push_back(ElementoVariable(v));
    // The sort is stable so that variables with the same text stay in study order.
    if (modo == kListaOrdenada)
        std::stable_sort(elementos.begin(), elementos.end(),
                         [](const ElementoListaVariables& a, const ElementoListaVariables& b) { return a.Texto < b.Texto; });
    return elementos;
}

std::vector<int> VariablesDeGrupo(int grupo) {
    std::vector<int> variables;
    for (int v = 0; v < NumVariables(); ++v)
        if (EstudioActual().Grupos.GrupoDeVariable(v) == grupo) variables.push_back(v);
    return variables;
}

std::vector<std::string> ElementosSelectorBases() {
    std::vector<std::string> elementos{kElementoBaseTotal};
    for (int b = 0; b < NumBases(); ++b) elementos.push_back(NombreBase(b));
    return elementos;
}

std::vector<int> ItemsDeBases(const TIntegerList& bases) {
    std::vector<int> items;
    // Item 0 is the total, base -1, hence one item more than there are bases. The result ascends
    // whatever the order of the list: bases 2 and -1 give items 0 and 3.
    for (int item = 0; item <= NumBases(); ++item)
        if (bases.Posicion(item - 1) >= 0) items.push_back(item);
    return items;
}

TIntegerList BasesDeItems(const std::vector<int>& items) {
    TIntegerList bases;
    for (int item : items) bases.Anadir(item - 1);
    return bases;
}

std::vector<std::string> ElementosSelectorEstadisticos(bool centroCalculo) {
    std::vector<std::string> elementos = {"Base",
                                          "Suma",
                                          "Media ",
                                          "Máximo",
                                          "Mínimo",
                                          "Desviación típica",
                                          "Varianza",
                                          "Coef. de variación",
                                          "Inter. confianza media",
                                          "T de Student",
                                          "Coef. de Correlación",
                                          "Ratios",
                                          "Frecuencias"};
    // Added last so that items 0 to 12 keep their numbers in both modes.
    if (centroCalculo) elementos.emplace_back("% Suma");
    return elementos;
}
