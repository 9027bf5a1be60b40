#pragma once
// Special values shared by every subsystem: the missing value, the open ends
// of ranges and the marks "blank", "+", "&" and "-" in their stored and their
// compiled forms.
#include <cstdint>

// The missing number; also the open low end of a numeric range.
inline constexpr double kValorAusente = -1.0E300;
inline constexpr double kAbiertoBajo = -1.0E300;
inline constexpr double kAbiertoAlto = 1.0E300;

// Open ends of date ranges (1 January 0001 and 1 January 3000 as OLE dates)
// and of time ranges (0:00:00.000 and 23:59:59.999).
inline constexpr double kFechaAbiertaBaja = -693593.0;
inline constexpr double kFechaAbiertaAlta = 401769.0;
inline constexpr double kHoraAbiertaBaja = 0.0;
inline constexpr double kHoraAbiertaAlta = 86399.999 / 86400.0;

// Open high end of text ranges in files: the one character 255.
inline constexpr unsigned char kByteTextoAbiertoAlto = 255;

// Marks as stored in numeric data; any double at or below kUmbralMarca is a mark.
inline constexpr double kMarcaVacio = -1.67E308;
inline constexpr double kMarcaNS = -1.68E308;     // "+"
inline constexpr double kMarcaNC = -1.69E308;     // "&"
inline constexpr double kMarcaGuion = -1.7E308;   // "-"
inline constexpr double kUmbralMarca = -1.65E308;

// Marks in integer-coded storage and in code lists; -1 (no value) also counts as blank.
inline constexpr std::int32_t kEnteroSinValor = -1;
inline constexpr std::int32_t kEnteroVacio = -2;
inline constexpr std::int32_t kEnteroNS = -3;     // "+"
inline constexpr std::int32_t kEnteroNC = -4;     // "&"
inline constexpr std::int32_t kEnteroGuion = -5;  // "-"

// Marks of logical variables, one byte per record.
inline constexpr std::uint8_t kLogicoVacio = 252;
inline constexpr std::uint8_t kLogicoNS = 253;     // "+"
inline constexpr std::uint8_t kLogicoNC = 254;     // "&"
inline constexpr std::uint8_t kLogicoGuion = 255;  // "-"

// Marks inside compiled formulas: "+" and "&" are swapped against the stored doubles.
inline constexpr double kFormulaVacio = -1.67E308;
inline constexpr double kFormulaNC = -1.68E308;     // "&"
inline constexpr double kFormulaNS = -1.69E308;     // "+"
inline constexpr double kFormulaGuion = -1.7E308;   // "-"

// Special codes of virtual variables.
inline constexpr std::int32_t CodigoGuion = -2147483647;
inline constexpr std::int32_t CodigoNC = -2147483646;
inline constexpr std::int32_t CodigoNS = -2147483645;
inline constexpr std::int32_t CodigoVacio = -2147483644;
