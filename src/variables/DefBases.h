#pragma once
// "Asistente para la creacion de condiciones" without its window: it writes
// many logical conditions at once from the codes of chosen variables, one per
// code, per combination of codes or per code position, into a grid of names
// and conditions. In base mode Aceptar makes the rows the study's tabulation
// bases; in virtual-code mode they become the codes of the code dialog's
// working copy. Works on the current study.
#include <cstdint>
#include <string>
#include <vector>

#include "variables/RejillaDefinicion.h"

class TCodigosEditados;

class TDefBases {
public:
    static constexpr const char* kTitulo = "Asistente para la creacion de condiciones";
    static constexpr int kContextoAyuda = 3;
    static constexpr int kLimite = 255;
    // More rows than this ask first; more combinations than kMaxCombinaciones are refused.
    static constexpr std::int64_t kAvisoFilas = 100;
    static constexpr std::int64_t kMaxCombinaciones = 10000;

    enum Seleccion { Unitarias = 0, CombinadasTodos = 1, CombinadasCodigo = 2 };

    // Base mode over the study's bases.
    TDefBases();
    // Virtual-code mode over the codes of a working copy, which Aceptar replaces.
    explicit TDefBases(TCodigosEditados& destino);

    bool ModoCodigos() const { return destino_ != nullptr; }
    TRejillaDefinicion& Rejilla() { return rejilla_; }
    const TRejillaDefinicion& Rejilla() const { return rejilla_; }
    // The variables offered: all but synonyms and virtual variables, in study order.
    const std::vector<int>& Variables() const { return variables_; }

    int RadioSel = Unitarias;
    int RadioOpe = 0;  // 0 " Y ", 1 " O "
    bool CheckNombre = false;
    bool CheckCodigo = false;

    // The rows that the choice makes of the variables (saturated above the limit).
    std::int64_t ContarFilas(const std::vector<int>& variables) const;
    // Appends the generated rows; false when nothing was made (no codes, too
    // many combinations, or the user stopped at the question).
    bool Generar(const std::vector<int>& variables);
    // The rows the choice makes, as name and condition, skipping the
    // conditions already in the grid where the choice skips them.
    std::vector<std::pair<std::string, std::string>> Filas(const std::vector<int>& variables) const;

    // Every row with a condition must compile as a logical one (reported,
    // the row made current); then the rows replace the bases or the codes.
    bool Aceptar();

private:
    bool Comprobar();

    TCodigosEditados* destino_ = nullptr;
    TRejillaDefinicion rejilla_;
    std::vector<int> variables_;
};

// A variable's name as conditions write it: in double quotes when it holds a blank.
std::string NombreEnCondicion(const std::string& nombre);
