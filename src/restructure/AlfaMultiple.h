#pragma once
// "Conversión Alfanumérica-Múltiple" without its window: alphanumeric
// variables that hold a multiple answer become multiple variables named "$"
// + the source, read as a row of fixed-width numbers (length L) or as a row
// of positions marked by one character (value C); the settings text, the
// check and the conversions.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloAlfaMultiple = "Conversión Alfanumérica-Múltiple";
inline constexpr const char* kCabeceraAlfaMultiple = "Convertir AlfaMultiple";

const TDescriptorDialogo& DescriptorAlfaMultiple();

// One row of the grid: the variable, its length and its value as typed.
struct TFilaAlfaMultiple {
    std::string nombre{};
    std::string longitud{};
    std::string valor{};
};

// The length of a row when it is a whole number of 0 or more.
std::optional<int> LongitudFila(const TFilaAlfaMultiple& fila);
// The study has an alphanumeric variable; otherwise says so under "Conversión a Múltiples".
bool HayVariablesAlfanumericas();

// Each creates the multiple variable and answers its index (-1 when none could be made).
int ConvertirPorLongitud(int fuente, int longitud);
int ConvertirPorCaracter(int fuente, const std::string& caracter);

class TAlfaMultiple : public TDialogoMarco {
public:
    TAlfaMultiple() : TDialogoMarco(DescriptorAlfaMultiple()) {}

    std::vector<TFilaAlfaMultiple> Filas{};
    bool Conservar = true;

    // A row for each variable not yet in the grid.
    void AnadirVariables(const std::vector<std::string>& nombres);

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    // The rows without a usable length or value are listed in a question;
    // "No" refuses without a message.
    std::optional<TRechazoDialogo> Validar() override;

protected:
    // ConvertirAlfaMultiples: the rows in order, a row without a usable
    // length or value passed over, the converted sources deleted unless kept.
    bool Trabajar() override;
};
