#pragma once
// "Combinar bases y variables" without its window: (variable, base) pairs
// built from the chosen variables and bases by a relation of one base per
// variable, several variables per base or several bases per variable, and
// written into the variables' bases.
#include <string>
#include <vector>

class TCombinacionBases {
public:
    static constexpr int kContextoAyuda = 39;
    static constexpr int kMaxRelacion = 100;

    // The pairs, one line each: the variable's name, a TAB, the base's name.
    const std::vector<std::string>& Lineas() const { return lineas_; }

    // ">>": the checks of the relation variables : bases against the chosen
    // names (in list order), then the pairs; false (reported) when refused.
    bool Combinar(int porVariable, int porBase, const std::vector<std::string>& variables,
                  const std::vector<std::string>& bases);
    // The lines at those positions, and all of them.
    void BorrarSeleccionadas(std::vector<int> posiciones);
    void BorrarTodas() { lineas_.clear(); }

    // Adds each pair's base to its variable unless it has it, and marks the
    // study modified; false (reported) without pairs.
    bool Aceptar();

private:
    void Anadir(const std::string& variable, const std::string& base);

    std::vector<std::string> lineas_;
};
