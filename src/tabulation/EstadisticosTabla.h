#pragma once
// The statistic codes of the general tables with their long and short
// captions, the kind names of the table library and the names of the
// tabulation modes. Each answers in the interface language and leaves the
// output text as it was for a code it does not know.
#include <cstdint>
#include <string>

// Statistic codes of the general tables; 9 to 11 compare two variables and are
// stored as code + 256 x partner by the kinds that compute them.
enum CodigoEstadisticoTabla : std::int32_t {
    kEstTablaBase = 0,
    kEstTablaSuma = 1,
    kEstTablaMedia = 2,
    kEstTablaMaximo = 3,
    kEstTablaMinimo = 4,
    kEstTablaDesviacion = 5,
    kEstTablaVarianzaExplicada = 6,
    kEstTablaCoefVariacion = 7,
    kEstTablaIntervalo = 8,
    kEstTablaTStudent = 9,
    kEstTablaCorrelacion = 10,
    kEstTablaRatio = 11,
};
inline constexpr int kNumCodigosEstadisticoTabla = 12;

// Codes 0..11.
void NombreEstadisticoTabla(int codigo, std::string& texto);
void NombreEstadisticoTablaCorto(int codigo, std::string& texto);

// The kind name of a library record, by the kind's low seven bits; "Desconocido"
// for 10 to 127.
std::string NombreTipoTabla(int tipo);

// Tabulation modes of the table dialogs.
inline constexpr int kNumModosTabulacion = 5;
// The mode's name, by its low seven bits; 0..4 only, other modes leave the text
// unchanged. interfaz: in the interface language, else the fixed Spanish name
// that definition texts carry.
void TextoTipoTabulacion(int modo, bool interfaz, std::string& texto);
