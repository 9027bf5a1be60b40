/*
 * Reads SPSS formats such as F8.2 or DATE11 to choose a variable type and to write dates and times
 * as text. TipoVariableSPSS sorts the format into a class and joins it with the measurement level.
 * TextoFechaSPSS splits a count of seconds from 14 October 1582 into days and the rest of the day,
 * and turns the days into a civil date through a day number counted from 1970. The letters of the
 * format then choose the layout, and its width decides how much of it is shown.
 */
#include "io/FormatosSPSS.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"

namespace {

constexpr int kCategorico = 1;
constexpr int kNumerico = 3;
constexpr int kOrdinal = 4;
constexpr int kAlfanumerico = 5;
constexpr double kSegundosDia = 86400.0;

enum class Clase { Texto, Numero, Fecha, Otro };

bool Digito19(const std::string& f, std::size_t i) { return i < f.size() && f[i] >= '1' && f[i] <= '9'; }

bool Empieza(const std::string& f, std::string_view prefijo) { return f.compare(0, prefijo.size(), prefijo) == 0; }

// The format's letters, upper case.
std::string Nombre(const std::string& formato) {
    std::string n;
    for (char c : formato) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        n += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return n;
}

Clase ClaseFormato(const std::string& formato) {
    const std::string f = cp1252::Upper(formato);
    // The width must follow the letter at once, so AHEX16 is not taken as text here and ends as
    // Otro.
    if (f.size() > 1 && f[0] == 'A' && Digito19(f, 1)) return Clase::Texto;
    if (f.size() > 1 && f[0] == 'F' && Digito19(f, 1)) return Clase::Numero;
    if (EsFormatoFecha(f)) return Clase::Fecha;
    const std::string n = Nombre(f);
    const bool numerica = n == "COMMA" || n == "DOT" || n == "DOLLAR" || n == "PCT" || n == "E" || n == "N" ||
                          (n.size() == 3 && Empieza(n, "CC") && n[2] >= 'A' && n[2] <= 'E');
    // COMMA8.2 is a number; COMMA without a width is not.
    return numerica && Digito19(f, n.size()) ? Clase::Numero : Clase::Otro;
}

// Days since 1 January 1970 of a civil date and back (proleptic Gregorian).
std::int64_t DiasDesdeCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, so that the leap day comes last and one formula gives the
    // start of each month; January and February belong to the year before.
    y -= m <= 2;
    // Division truncates toward zero, so a negative year is shifted first to round down.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
}

void Civil(std::int64_t z, int& anyo, int& mes, int& dia) {
    // Undoes DiasDesdeCivil: back to a day count from 1 March of year 0, then the era of 400 years
    // (146097 days), the year in it and the month from March.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    dia = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    mes = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    anyo = static_cast<int>(yoe + era * 400 + (mes <= 2 ? 1 : 0));
}

std::string Dos(int n) { return (n < 10 ? "0" : "") + numfmt::IntToStr(n); }

std::string Anyo(int anyo, bool corto) { return corto ? Dos(anyo % 100) : numfmt::IntToStr(anyo); }

constexpr const char* kMeses[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr const char* kMesesLargos[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                        "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
constexpr const char* kDias[] = {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};

// hh:mm[:ss[.d]] of a time of day or a duration, with the format's decimals.
std::string Hora(double segundos, int ancho, int decimales, bool conHoras) {
    const double escala = std::pow(10.0, decimales);
    // Rounded before it is split, so that the carry reaches the minutes and hours: 3599.996 with
    // two decimals gives 01:00:00.00, not 60 seconds.
    const double total = std::round(segundos * escala) / escala;
    const auto s = static_cast<std::int64_t>(std::floor(total));
    // The leading part is not wrapped, as a duration may be long: 90000 seconds give 25 hours, and
    // without hours 3725 seconds give 62:05.
    std::string t = conHoras ? Dos(static_cast<int>(s / 3600)) + ":" + Dos(static_cast<int>(s / 60 % 60))
                             : Dos(static_cast<int>(s / 60));
    const int minimo = conHoras ? 5 : 2;
    if (ancho > minimo) t += ":" + Dos(static_cast<int>(s % 60));
    if (decimales > 0) {
        const std::string fr = numfmt::FormatFixed(total - std::floor(total), decimales);
        t += fr.substr(fr.find('.'));
    }
    return t;
}

}  // namespace

int TipoVariableSPSS(const std::string& formato, const std::string& medida) {
    // A missing or one-character format or level says too little, and the variable is categorical.
    if (cp1252::Length(formato) <= 1 || cp1252::Length(medida) <= 1) return kCategorico;
    const std::string nivel = cp1252::Upper(medida);
    const Clase clase = ClaseFormato(formato);
    const bool escala = nivel == "SCALE" || nivel == "ESCALA";
    if (!escala && nivel != "NOMINAL" && nivel != "ORDINAL") return kCategorico;
    switch (clase) {
        case Clase::Texto:
        case Clase::Fecha: return kAlfanumerico;
        // F8.2 gives numeric with SCALE, ordinal with ORDINAL and categorical with NOMINAL.
        case Clase::Numero: return escala ? kNumerico : nivel == "ORDINAL" ? kOrdinal : kCategorico;
        case Clase::Otro: break;
    }
    return kCategorico;
}

bool EsFormatoFecha(const std::string& formato) {
    const std::string f = cp1252::Upper(formato);
    for (std::string_view clave : {"TIME", "DATE", "YR", "DAY", "MONTH"})
        if (f.find(clave) != std::string::npos) return true;
    // YMDHMS holds none of the keys above, so it needs its own test.
    return Empieza(f, "YMDHMS");
}

void AnchoYDecimales(const std::string& formato, int& ancho, int& decimales) {
    std::size_t i = 0;
    while (i < formato.size() && std::isalpha(static_cast<unsigned char>(formato[i]))) ++i;
    const std::size_t punto = formato.find('.', i);
    double a = 0.0;
    double d = 0.0;
    if (!numfmt::ParseNumber(formato.substr(i, punto == std::string::npos ? std::string::npos : punto - i), '.', a))
        a = 0.0;
    if (punto == std::string::npos || !numfmt::ParseNumber(formato.substr(punto + 1), '.', d)) d = 0.0;
    // The range is checked before the cast, since a double that does not fit an int has no defined
    // conversion; out of range counts as 0.
    ancho = a >= 0 && a < 100000 ? static_cast<int>(a) : 0;
    decimales = d >= 0 && d < 100 ? static_cast<int>(d) : 0;
}

std::string TextoFechaSPSS(double segundos, const std::string& formato) {
    // From 14 October 1582 to the end of year 9999.
    constexpr double kMaximo = 8.0e11;
    // NaN and infinity must go before the cast to whole days below.
    if (!std::isfinite(segundos) || segundos < 0 || segundos > kMaximo) return {};
    int ancho = 0;
    int decimales = 0;
    AnchoYDecimales(formato, ancho, decimales);
    const std::string n = Nombre(formato);
    const auto dias = static_cast<std::int64_t>(std::floor(segundos / kSegundosDia));
    const double delDia = segundos - static_cast<double>(dias) * kSegundosDia;
    const std::int64_t z = DiasDesdeCivil(1582, 10, 14) + dias;
    int anyo = 0;
    int mes = 0;
    int dia = 0;
    Civil(z, anyo, mes, dia);
    // kMaximo is about 9.26 million days, far past this year, so the exact end is set here. It
    // holds for durations too.
    if (anyo > 9999) return {};
    // No width counts as wide enough. DATE11 gives 14-OCT-1582 and DATE9 gives 14-OCT-82.
    const auto largo = [ancho](int minimo) { return ancho <= 0 || ancho >= minimo; };
    const std::int64_t diaAnyo = z - DiasDesdeCivil(anyo, 1, 1) + 1;
    const std::string mmm = kMeses[mes - 1];
    if (n == "DATE") return Dos(dia) + "-" + mmm + "-" + Anyo(anyo, !largo(11));
    if (n == "ADATE") return Dos(mes) + "/" + Dos(dia) + "/" + Anyo(anyo, !largo(10));
    if (n == "EDATE") return Dos(dia) + "." + Dos(mes) + "." + Anyo(anyo, !largo(10));
    if (n == "SDATE") return Anyo(anyo, !largo(10)) + "/" + Dos(mes) + "/" + Dos(dia);
    // The day of the year takes three digits: 5 is written 005 and 45 is 045.
    if (n == "JDATE") return Anyo(anyo, !largo(7)) + (diaAnyo < 100 ? "0" : "") + Dos(static_cast<int>(diaAnyo));
    if (n == "MOYR") return mmm + " " + Anyo(anyo, !largo(8));
    if (n == "QYR") return numfmt::IntToStr((mes - 1) / 3 + 1) + " Q " + Anyo(anyo, !largo(8));
    // Weeks are counted from 1 January whatever its weekday: day 7 is in week 1 and day 8 in week
    // 2.
    if (n == "WKYR") return Dos(static_cast<int>((diaAnyo - 1) / 7 + 1)) + " WK " + Anyo(anyo, !largo(10));
    // The second modulo keeps the index from 0 to 6 for days before 1970, where z is negative.
    const std::int64_t semana = ((z + 4) % 7 + 7) % 7;  // 1 January 1970 was a Thursday
    if (n == "WKDAY") return cp1252::Left(kDias[semana], ancho > 1 ? static_cast<std::size_t>(ancho) : 3);
    if (n == "MONTH") return cp1252::Left(kMesesLargos[mes - 1], ancho > 2 ? static_cast<std::size_t>(ancho) : 3);
    // The date and its blank take 12 characters, and Hora gets the width that is left: DATETIME17
    // leaves 5, hours and minutes only, and DATETIME20 leaves 8, which adds the seconds.
    if (n == "DATETIME")
        return Dos(dia) + "-" + mmm + "-" + numfmt::IntToStr(anyo) + " " + Hora(delDia, ancho - 12, decimales, true);
    if (n == "YMDHMS")
        return numfmt::IntToStr(anyo) + "-" + Dos(mes) + "-" + Dos(dia) + " " + Hora(delDia, ancho - 11, decimales, true);
    // TIME and MTIME take the whole count as a duration, while DTIME sets the days apart: 90000
    // seconds are 25:00:00 as TIME8 and 01 01:00:00 as DTIME11.
    if (n == "TIME") return Hora(segundos, ancho, decimales, true);
    if (n == "MTIME") return Hora(segundos, ancho, decimales, false);
    if (n == "DTIME") return Dos(static_cast<int>(dias)) + " " + Hora(delDia, ancho - 3, decimales, true);
    return {};
}
