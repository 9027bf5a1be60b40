#pragma once
// Type codes of older files, value equality, the cell-statistic and file-kind
// names, and the regional separators read from the workspace's profile.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Stored type code (high bit ignored) to internal type code, and back.
std::uint8_t TipoVarDeFichero(std::uint8_t almacenado);
std::uint8_t TipoVarAFichero(std::uint8_t interno);

// |a - b| < 1e-6, taken in extended precision.
bool RealesIguales(double a, double b);
// Strictly between -1.0E300 and +1.0E300: not missing, not an open end, not a mark.
bool EsValorValido(double x);

inline constexpr int kNumEstadisticosCelda = 23;
// Names of at most 10 characters, as they are stored.
extern const std::array<const char*, kNumEstadisticosCelda> NombresEstadisticosCelda;
// First name equal to the text without regard to case; -1 when none.
int PosicionEstadisticoCelda(std::string_view texto);

bool EsDigito(char c);

// Name of a file kind 0..18; empty for any other number.
std::string NombreTipoFichero(int tipo);
// First kind 0..21 whose name equals the text without regard to case (19..21
// have empty names); 22 when none.
int TipoFicheroDeNombre(std::string_view texto);

// Regional separators and short-date order of the current workspace; every call
// reads the profile again.
class TInfo {
public:
    TInfo() = delete;
    static std::string SeparadorFecha();
    static std::string SeparadorHora();
    static std::string SeparadorDecimal();
    static std::string SeparadorLista();
    // Three of "D", "M", "A" (year) in the order of the short date format.
    static std::string OrdenFecha();
};
