#pragma once
// The hole count: for each chosen variable the card columns it takes (one per
// decimal digit of its values, one per ten answer codes of a multiple
// variable) and, in each, how often every punch position is used: "0".."9",
// "&", "+", "-" and undefined. A variable starts one column wide and widens
// as its values need. Records of the active selection only; numbers are
// rounded half to even and negative ones are not counted.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "output/RejillaTexto.h"
#include "shell/ShellServices.h"
#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloHoleCount = "Holecount";
inline constexpr const char* kTituloVentanaHoleCount = "HoleCount";
inline constexpr const char* kCabeceraHoleCount = "Holecount";
inline constexpr const char* kVariablesColumnasHoleCount = "Variables de columnas";

// Positions of a card column: 0..9 the digits, then the marks and undefined.
enum PosicionHoleCount { kHoleAmpersand = 10, kHoleMas = 11, kHoleGuion = 12, kHoleNoDefinido = 13 };
inline constexpr int kPosicionesHoleCount = 14;

struct VariableHoleCount {
    int variable = -1;
    std::string nombre;
    bool multiple = false;
    // One row per card column.
    std::vector<std::array<std::int64_t, kPosicionesHoleCount>> filas;
};

struct RecuentoHoleCount {
    std::vector<VariableHoleCount> variables;
    int NumColumnasTarjeta() const;
};

// The variables a hole count takes: categorical, multiple and numeric.
bool TipoHoleCount(int tipo);

// Counts the variables (study indices, in order) over the active selection.
RecuentoHoleCount CalcularHoleCount(const std::vector<int>& variables);

// The window's grid ("Variables", "Columna", "0".."9", "&", "+", "-",
// "NDef."; zero counts empty) and the first grid row of each variable.
struct RejillaHoleCount {
    RejillaTexto rejilla;
    std::vector<int> iniciosBloques;
};
RejillaHoleCount RejillaDeHoleCount(const RecuentoHoleCount& recuento);

// What the dialog hands to the window: the finished grid under its class
// "TFormHoleCount".
class TResultadoHoleCount : public TResultadoVentana {
public:
    explicit TResultadoHoleCount(RejillaHoleCount rejilla) : rejilla_(std::move(rejilla)) {}
    std::string ClaseVentana() const override { return "TFormHoleCount"; }
    std::string TituloResultado() const override { return kTituloVentanaHoleCount; }
    void Retener() override { ++usos_; }
    void Soltar() override {
        if (--usos_ <= 0) delete this;
    }
    const RejillaHoleCount& Rejilla() const { return rejilla_; }

private:
    RejillaHoleCount rejilla_;
    int usos_ = 0;
};

const TDescriptorDialogo& DescriptorHoleCount();

// The dialog's engine: the variables to count, the settings text, the checks
// and the run, which opens the window with the count.
class THoleCount : public TDialogoMarco {
public:
    THoleCount() : TDialogoMarco(DescriptorHoleCount()) {}

    std::vector<int> Variables;

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;
};
