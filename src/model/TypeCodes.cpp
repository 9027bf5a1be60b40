/*
 * Translates type codes between their stored and internal numbering, compares and checks real
 * values, and finds statistics and file kinds by name. Each name table is indexed by the code
 * itself, so the order of its entries is part of the meaning. The regional functions read the
 * current workspace on each call and fall back to fixed separators where the profile has none.
 */
#include "model/TypeCodes.h"

#include <cmath>

#include "platform/Cp1252.h"
#include "study/Workspace.h"

std::uint8_t TipoVarDeFichero(std::uint8_t almacenado) {
    const int t = almacenado & 127;
    if (t >= 1 && t <= 7) return static_cast<std::uint8_t>(t);
    switch (t) {
        case 8: return 13;
        case 9: return 14;
        case 10: return 8;
        // Three stored codes share one internal type, so writing it back gives 3, not the code
        // that was read.
        case 11: case 12: case 13: return 3;
        case 14: return 16;
        default: return 0;
    }
}

std::uint8_t TipoVarAFichero(std::uint8_t interno) {
    const int t = interno & 127;
    if (t >= 1 && t <= 7) return static_cast<std::uint8_t>(t);
    switch (t) {
        case 8: return 10;
        // Internal types 9, 10, 11 and 15 are stored as a related code and return from the file as
        // 4, 3, 6 and 7. Type 12 has no stored form and gives 0.
        case 9: return 4;
        case 10: return 3;
        case 11: return 6;
        case 13: return 8;
        case 14: return 9;
        case 15: return 7;
        case 16: return 14;
        default: return 0;
    }
}

bool RealesIguales(double a, double b) {
    // The tolerance is absolute, so 0 and 1e-7 are equal. A NaN equals nothing, and neither do two
    // infinities, whose difference is NaN.
    return std::fabs(static_cast<long double>(a) - static_cast<long double>(b)) < 1e-6L;
}

// NaN fails both comparisons and is not valid.
bool EsValorValido(double x) { return x > -1.0E300 && x < 1.0E300; }

// PosicionEstadisticoCelda returns the index in this table, so reordering it changes the numbers.
// A text longer than the shortened name here is not found.
const std::array<const char*, kNumEstadisticosCelda> NombresEstadisticosCelda = {
    "Base", "Suma", "Media", "Máximo", "Mínimo", "Desviación", "Varianza", "Coef. var.",
    "Int. de co", "T de Stude", "Coef. corr", "Ratio", "Frecuen.", "Base Calc.", "Suma cua.",
    "Suma dob.", "% base res", "base NP", "Base esp.", "Suma esp.", "SumaC esp.", "SumaD esp.",
    "Nada"};

int PosicionEstadisticoCelda(std::string_view texto) {
    for (int i = 0; i < kNumEstadisticosCelda; ++i)
        if (cp1252::EqualNoCase(NombresEstadisticosCelda[static_cast<std::size_t>(i)], texto)) return i;
    return -1;
}

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

namespace {

constexpr int kUltimoTipoFichero = 18;
// Goes past the last named kind, so an empty text matches 19, the first number with an empty name.
constexpr int kTiposProbados = 22;

constexpr std::array<const char*, kUltimoTipoFichero + 1> kNombresTipoFichero = {
    "Tipo de archivo no definido", "Quorva Tolmire", "Quorva Tolmire 4.0", "Quorva 3.0",
    "Quorva 1.0", "Librería de tablas", "Gráficas", "Pelmar", "Suvaro", "Paradox/DBase",
    "Estructura", "Texto", "Binario de IBM", "MS Access", "Estructura QUE (Quorva ZELK)",
    "Datos consolidado (Quorva ZELK)", "vía ODBC", "Estructura SPSS", "Hoja de cálculo Excel"};

std::string Separador(char c, char porDefecto) { return std::string(1, c != '\0' ? c : porDefecto); }

// "D" or "M" for those letters, "A" for anything else.
char LetraOrden(char c) { return c == 'D' || c == 'M' ? c : 'A'; }

}  // namespace

std::string NombreTipoFichero(int tipo) {
    if (tipo < 0 || tipo > kUltimoTipoFichero) return {};
    return kNombresTipoFichero[static_cast<std::size_t>(tipo)];
}

int TipoFicheroDeNombre(std::string_view texto) {
    for (int t = 0; t < kTiposProbados; ++t)
        if (cp1252::EqualNoCase(NombreTipoFichero(t), texto)) return t;
    return kTiposProbados;
}

std::string TInfo::SeparadorFecha() { return Separador(CurrentWorkspace().Regional.date, '/'); }
std::string TInfo::SeparadorHora() { return Separador(CurrentWorkspace().Regional.time, ':'); }
std::string TInfo::SeparadorDecimal() { return Separador(CurrentWorkspace().Regional.decimal, ','); }
std::string TInfo::SeparadorLista() { return Separador(CurrentWorkspace().Regional.list, ';'); }

std::string TInfo::OrdenFecha() {
    std::string formato = cp1252::Upper(CurrentWorkspace().Regional.shortDate);
    if (formato.empty()) formato = "D/M/Y";
    const std::size_t sep = formato.find(SeparadorFecha()[0]);
    // The letter after the first separator stands for the second part. With "/" as separator,
    // "dd/mm/yyyy" gives D, M and the final Y, returned as "DMA". A format without the separator
    // repeats its first letter.
    const char segunda = sep != std::string::npos && sep + 1 < formato.size() ? formato[sep + 1] : formato[0];
    return {LetraOrden(formato[0]), LetraOrden(segunda), LetraOrden(formato.back())};
}
