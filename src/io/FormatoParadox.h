#pragma once
// What the Paradox reader and writer share of the .db layout: the field type
// bytes, the sizes of the header parts, and the numbers stored big-endian
// with their sign bit turned so that bytes sort as values (all zero is null).
#include <cstdint>
#include <string>
#include <string_view>

namespace paradox {

inline constexpr unsigned char kAlfa = 0x01;
inline constexpr unsigned char kFecha = 0x02;
inline constexpr unsigned char kCorto = 0x03;
inline constexpr unsigned char kLargo = 0x04;
inline constexpr unsigned char kMoneda = 0x05;
inline constexpr unsigned char kNumero = 0x06;
inline constexpr unsigned char kLogico = 0x09;
inline constexpr unsigned char kHora = 0x14;
inline constexpr unsigned char kMomento = 0x15;
inline constexpr unsigned char kAutoIncremento = 0x16;

// The fixed header, and the data header that versions 4 and later add.
inline constexpr std::size_t kCabeceraFija = 0x58;
inline constexpr std::size_t kCabeceraDatos = 0x78;
inline constexpr std::uint8_t kVersion7 = 0x0C;
inline constexpr std::size_t kBloqueCabecera = 6;
// Dates count days from 1 January of year 1 (day 1); OLE dates from 30 December 1899.
inline constexpr double kDiasHastaOle = 693594.0;
inline constexpr double kMsDia = 86400000.0;

// The length of the table name kept in the header.
inline std::size_t LongitudNombreTabla(std::uint8_t version) { return version >= kVersion7 ? 261 : 79; }

// Integers of n bytes (2 or 4).
std::int64_t LeerEntero(std::string_view b);
std::string EscribirEntero(std::int64_t v, std::size_t n);
double LeerReal(std::string_view b);
std::string EscribirReal(double v);
bool EsNulo(std::string_view b);

}  // namespace paradox
