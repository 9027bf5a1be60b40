#include "model/Misc.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "platform/NumberFormat.h"
#include "study/Workspace.h"

namespace {

namespace chr = std::chrono;

constexpr std::int64_t kMsPerDay = 86400000;
// Beyond any date of years 1..9999 on either side of the epoch.
constexpr double kMaxOleDays = 3.0e6;
constexpr double kMissingNumber = -1.0E300;

const chr::sys_days kEpoch = chr::sys_days{chr::year{1899} / chr::December / 30};

std::string Padded(std::int64_t n, std::size_t width) {
    std::string s = numfmt::IntToStr(n);
    if (s.size() < width) s.insert(0, width - s.size(), '0');
    return s;
}

std::string_view TrimBlanks(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// The fields of a date or time text: at most three are kept, and a count
// of four says there are more.
struct Fields {
    std::array<std::string_view, 3> field;
    std::size_t count = 0;
};

Fields SplitFields(std::string_view text, char sep) {
    Fields f;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != sep) continue;
        if (f.count == f.field.size()) {
            ++f.count;
            return f;
        }
        f.field[f.count++] = text.substr(start, i - start);
        start = i + 1;
    }
    return f;
}

std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t pos; (pos = text.find(sep, start)) != std::string_view::npos; start = pos + 1)
        parts.push_back(text.substr(start, pos - start));
    parts.push_back(text.substr(start));
    return parts;
}

// A field of 1 to maxDigits decimal digits.
bool ReadField(std::string_view text, std::size_t maxDigits, int& value) {
    if (text.empty() || text.size() > maxDigits) return false;
    int n = 0;
    for (const char c : text) {
        if (!TMisc::EsDigito(c)) return false;
        n = n * 10 + (c - '0');
    }
    value = n;
    return true;
}

// Whole days (toward zero) and milliseconds of the day, rounded to the millisecond.
struct DayAndTime {
    std::int64_t day = 0;
    std::int64_t ms = 0;
};

bool SplitOle(double value, DayAndTime& out) {
    if (!std::isfinite(value) || std::fabs(value) > kMaxOleDays) return false;
    std::int64_t total = std::llround(value * static_cast<double>(kMsPerDay));
    out.day = total / kMsPerDay;
    out.ms = std::abs(total % kMsPerDay);
    return true;
}

double ComposeDateTime(double date, double time) { return date < 0 ? date - time : date + time; }

int CurrentYear() {
    chr::year_month_day today{chr::floor<chr::days>(chr::system_clock::now())};
    return static_cast<int>(today.year());
}

// Two-digit years fall within the fifty years before and after the current one.
int ExpandYear(int year) {
    int base = CurrentYear() - 50;
    year += base / 100 * 100;
    if (year < base) year += 100;
    return year;
}

// Day, month and year positions (0..2) in the date texts, from the date order.
struct FieldOrder {
    int day;
    int month;
    int year;
};

// The order of the profile, for formats that do not show one.
std::string ProfileOrder() {
    static const char* const kOrders[] = {"MDA", "DMA", "AMD"};
    return kOrders[std::clamp(CurrentWorkspace().Regional.dateOrder, 0, 2)];
}

FieldOrder OrderOfFields() {
    // Worked out again only when the profile's date format, separator or order changes.
    struct Calculado {
        std::string format;
        char date = '\0';
        int dateOrder = -1;
        FieldOrder order{};
    };
    thread_local Calculado calculado;
    const RegionalProfile& r = CurrentWorkspace().Regional;
    if (calculado.dateOrder == r.dateOrder && calculado.date == r.date && calculado.format == r.shortDate)
        return calculado.order;
    std::string order = TMisc::OrdenFecha();
    const std::string_view all = "DMA";
    if (!std::is_permutation(order.begin(), order.end(), all.begin(), all.end())) order = ProfileOrder();
    auto at = [&](char c) { return static_cast<int>(order.find(c)); };
    calculado = {r.shortDate, r.date, r.dateOrder, {at('D'), at('M'), at('A')}};
    return calculado.order;
}

bool ParseDate(std::string_view text, double& fecha) {
    const Fields f = SplitFields(TrimBlanks(text), CurrentWorkspace().Regional.date);
    if (f.count != 2 && f.count != 3) return false;
    const auto& fields = f.field;
    FieldOrder order = OrderOfFields();
    int year = 0;
    if (f.count == 2) {
        // Day and month alone keep their order; the year is the current one.
        order = order.day < order.month ? FieldOrder{0, 1, -1} : FieldOrder{1, 0, -1};
        year = CurrentYear();
    } else {
        std::string_view y = fields[static_cast<std::size_t>(order.year)];
        if (!ReadField(y, 4, year)) return false;
        if (y.size() <= 2) year = ExpandYear(year);
    }
    int day = 0;
    int month = 0;
    if (!ReadField(fields[static_cast<std::size_t>(order.day)], 2, day) ||
        !ReadField(fields[static_cast<std::size_t>(order.month)], 2, month))
        return false;
    return CodificarFecha(year, month, day, fecha);
}

// "h:n", "h:n:s" or "h:n:s.zzz" (the decimal separator or ".").
bool ParseTime(std::string_view text, double& hora) {
    Fields f = SplitFields(TrimBlanks(text), ':');
    if (f.count != 2 && f.count != 3) return false;
    auto& fields = f.field;
    int ms = 0;
    std::string_view& last = fields[f.count - 1];
    std::size_t dot = last.find_first_of(std::string{'.', CurrentWorkspace().Regional.decimal});
    if (f.count == 3 && dot != std::string_view::npos) {
        std::string_view frac = last.substr(dot + 1);
        if (!ReadField(frac, 3, ms)) return false;
        for (std::size_t i = frac.size(); i < 3; ++i) ms *= 10;
        last = last.substr(0, dot);
    }
    int h = 0;
    int mi = 0;
    int s = 0;
    if (!ReadField(fields[0], 2, h) || !ReadField(fields[1], 2, mi)) return false;
    if (f.count == 3 && !ReadField(fields[2], 2, s)) return false;
    return CodificarHora(h, mi, s, ms, hora);
}

// The short date format: d, dd, M, MM, yy, yyyy (letters in any case), "/" for
// the date separator, anything else as it stands.
std::string FormatShortDate(int year, int month, int day) {
    const RegionalProfile& r = CurrentWorkspace().Regional;
    const std::string& format = r.shortDate;
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(format[i])));
        std::size_t run = 1;
        while (i + run < format.size() &&
               std::toupper(static_cast<unsigned char>(format[i + run])) == static_cast<unsigned char>(c))
            ++run;
        if (c == 'D') out += Padded(day, std::min<std::size_t>(run, 2));
        else if (c == 'M') out += Padded(month, std::min<std::size_t>(run, 2));
        else if (c == 'Y') out += run <= 2 ? Padded(year % 100, 2) : Padded(year, 4);
        else if (c == '/') out.append(run, r.date);
        else out.append(format, i, run);
        i += run;
    }
    return out;
}

double RedondearReal(double x) {
    double whole = std::trunc(x);
    double frac = x - whole;
    return frac != 0.0 && frac >= 0.5 ? whole + 1.0 : whole;
}

bool IsExecutableFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

bool ExecutableOnPath(std::string_view name) {
    const char* path = std::getenv("PATH");
    if (!path || name.empty()) return false;
    for (std::string_view dir : Split(path, ':')) {
        std::string full = dir.empty() ? std::string(".") : std::string(dir);
        if (IsExecutableFile(full + "/" + std::string(name))) return true;
    }
    return false;
}

bool ProcessHasName(const std::filesystem::path& dir, std::string_view name) {
    std::string comm;
    if (files::ReadWholeFile((dir / "comm").string(), comm)) {
        if (!comm.empty() && comm.back() == '\n') comm.pop_back();
        if (comm == name) return true;
    }
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink(dir / "exe", ec);
    return !ec && exe.filename().string() == name;
}

}  // namespace

std::string TMisc::SeparadorFecha() { return std::string(1, CurrentWorkspace().Regional.date); }
std::string TMisc::SeparadorHora() { return ":"; }
std::string TMisc::SeparadorDecimal() { return std::string(1, CurrentWorkspace().Regional.decimal); }
std::string TMisc::SeparadorLista() { return std::string(1, CurrentWorkspace().Regional.list); }

std::string TMisc::OrdenFecha() {
    const RegionalProfile& r = CurrentWorkspace().Regional;
    std::string format = cp1252::Upper(r.shortDate);
    std::size_t first = format.find(r.date);
    std::size_t second = first == std::string::npos ? first : format.find(r.date, first + 1);
    if (first == 0 || second == std::string::npos || second + 1 >= format.size()) {
        return ProfileOrder();
    }
    auto letter = [](char c) { return c == 'M' ? 'M' : c == 'D' ? 'D' : 'A'; };
    return {letter(format[first - 1]), letter(format[second - 1]), letter(format[second + 1])};
}

bool TMisc::EsDigito(char c) { return c >= '0' && c <= '9'; }

std::string TMisc::QuitarCircunflejos(std::string_view texto) {
    std::string out;
    std::copy_if(texto.begin(), texto.end(), std::back_inserter(out), [](char c) { return c != '^'; });
    return out;
}

bool TMisc::FechaValida(int dia, int mes, int anyo) {
    if (anyo < 1 || anyo > static_cast<int>(chr::year::max()) || mes < 1 || mes > 12 || dia < 1) return false;
    chr::year_month_day_last last{chr::year{anyo} / chr::month{static_cast<unsigned>(mes)} / chr::last};
    return static_cast<unsigned>(dia) <= static_cast<unsigned>(last.day());
}

bool TMisc::HoraValida(int hora, int minuto, int segundo) {
    return hora >= 0 && hora <= 23 && minuto >= 0 && minuto <= 59 && segundo >= 0 && segundo <= 59;
}

int TMisc::DigitosEnteros(double x) {
    std::string text = numfmt::FloatToStr(std::fabs(x));
    return static_cast<int>(std::min(text.find('.'), text.size()));
}

int TMisc::DigitosDecimales(double x) {
    std::string text = numfmt::FloatToStr(std::fabs(x));
    std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

std::string TMisc::FormatearDecimales(std::string_view texto, int n) {
    char decimal = CurrentWorkspace().Regional.decimal;
    double value = 0.0;
    if (!numfmt::ParseNumber(texto, decimal, value)) return std::string(texto);
    std::string out = numfmt::FormatFixed(value, std::max(n, 0), decimal);
    if (out.size() < 5) out.insert(0, 5 - out.size(), ' ');
    return out;
}

int ContarApariciones(char c, std::string_view texto) {
    return static_cast<int>(std::count(texto.begin(), texto.end(), c));
}

std::string QuitarExtension(std::string_view texto) {
    return std::string(texto.substr(0, std::min(texto.rfind('.'), texto.size())));
}

std::string DosDigitos(std::string_view texto) {
    std::size_t length = cp1252::Length(texto);
    if (length >= 2) return std::string(texto);
    return std::string(2 - length, '0') + std::string(texto);
}

bool CodificarFecha(int anyo, int mes, int dia, double& fecha) {
    if (anyo > 9999 || !TMisc::FechaValida(dia, mes, anyo)) return false;
    chr::year_month_day ymd{chr::year{anyo}, chr::month{static_cast<unsigned>(mes)},
                            chr::day{static_cast<unsigned>(dia)}};
    fecha = static_cast<double>((chr::sys_days{ymd} - kEpoch).count());
    return true;
}

double CodificarFecha(int anyo, int mes, int dia) {
    double fecha = kMissingNumber;
    return CodificarFecha(anyo, mes, dia, fecha) ? fecha : kMissingNumber;
}

bool DecodificarFecha(double fecha, int& anyo, int& mes, int& dia) {
    DayAndTime split;
    if (!SplitOle(fecha, split)) return false;
    chr::year_month_day ymd{kEpoch + chr::days{split.day}};
    int year = static_cast<int>(ymd.year());
    if (!ymd.ok() || year < 1 || year > 9999) return false;
    anyo = year;
    mes = static_cast<int>(static_cast<unsigned>(ymd.month()));
    dia = static_cast<int>(static_cast<unsigned>(ymd.day()));
    return true;
}

bool CodificarHora(int hora, int minuto, int segundo, int milisegundo, double& hora24) {
    if (!TMisc::HoraValida(hora, minuto, segundo) || milisegundo < 0 || milisegundo > 999) return false;
    std::int64_t ms = ((static_cast<std::int64_t>(hora) * 60 + minuto) * 60 + segundo) * 1000 + milisegundo;
    hora24 = static_cast<double>(ms) / static_cast<double>(kMsPerDay);
    return true;
}

void DecodificarHora(double fecha, int& hora, int& minuto, int& segundo, int& milisegundo) {
    DayAndTime split;
    if (!SplitOle(fecha, split)) split = {};
    std::int64_t ms = split.ms;
    milisegundo = static_cast<int>(ms % 1000);
    segundo = static_cast<int>(ms / 1000 % 60);
    minuto = static_cast<int>(ms / 60000 % 60);
    hora = static_cast<int>(ms / 3600000);
}

std::string FechaATexto(double fecha) {
    int y = 0;
    int m = 0;
    int d = 0;
    if (!DecodificarFecha(fecha, y, m, d)) return {};
    return FormatShortDate(y, m, d);
}

bool TextoAFecha(std::string_view texto, double& fecha) { return ParseDate(texto, fecha); }

bool TextoAFechaHora(std::string_view texto, double& fechaHora) {
    std::string_view t = TrimBlanks(texto);
    std::size_t blank = t.find(' ');
    if (blank == std::string_view::npos) return ParseDate(t, fechaHora) || ParseTime(t, fechaHora);
    double date = 0.0;
    double time = 0.0;
    if (!ParseDate(t.substr(0, blank), date) || !ParseTime(t.substr(blank + 1), time)) return false;
    fechaHora = ComposeDateTime(date, time);
    return true;
}

std::string HoraATexto(double fechaHora) {
    if (!std::isfinite(fechaHora)) return {};
    int h = 0;
    int mi = 0;
    int s = 0;
    int ms = 0;
    DecodificarHora(fechaHora, h, mi, s, ms);
    return Padded(h, 2) + ":" + Padded(mi, 2) + ":" + Padded(s, 2);
}

std::string DuracionATexto(double dias) {
    DayAndTime split;
    if (!SplitOle(std::fabs(dias), split)) return HoraATexto(dias);
    std::string sep = TMisc::SeparadorHora();
    std::int64_t hours = split.ms / 3600000 + 24 * split.day;
    std::string text = DosDigitos(numfmt::IntToStr(hours)) + sep + DosDigitos(numfmt::IntToStr(split.ms / 60000 % 60)) + sep +
                       DosDigitos(numfmt::IntToStr(split.ms / 1000 % 60));
    return (dias < 0 && (split.day != 0 || split.ms != 0) ? "-" : "") + text;
}

std::int64_t Redondear(double x) {
    if (std::isnan(x)) return 0;
    double r = RedondearReal(x);
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (r >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (r < -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

std::int64_t Potencia(std::int64_t base, int exponente) {
    std::int64_t result = 1;
    for (int i = 0; i < exponente; ++i) {
        if (__builtin_mul_overflow(result, base, &result)) {
            bool negative = base < 0 && (exponente % 2 == 1);
            return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
        }
    }
    return result;
}

double RedondearDecimales(int decimales, double x) {
    // 10^decimales is exact in a double up to 10^22.
    double factor = decimales <= 0 ? 1.0 : std::pow(10.0, decimales);
    double scaled = x * factor;
    if (!std::isfinite(scaled)) return x;
    return RedondearReal(scaled) / factor;
}

long double Combinaciones(int a, int k) {
    if (a < 0 || k < 0 || k > a) return 0.0L;
    int low = std::min(k, a - k);
    int high = std::max(k, a - k);
    long double result = 1.0L;
    for (int i = 1; i <= low; ++i) result = result * static_cast<long double>(high + i) / static_cast<long double>(i);
    return result;
}

long double ProbabilidadBinomialAcumulada(int n, int a, double p) {
    long double sum = 0.0L;
    long double lp = p;
    for (int i = 0; i <= std::min(n, a); ++i)
        sum += std::pow(lp, static_cast<long double>(i)) * Combinaciones(a, i) *
               std::pow(1.0L - lp, static_cast<long double>(a - i));
    return sum;
}

int IndiceColumnaExcel(std::string_view texto) {
    auto letter = [](char c) {
        char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return u >= 'A' && u <= 'Z' ? u - 'A' : -1;
    };
    if (texto.size() == 1) return letter(texto[0]);
    if (texto.size() != 2) return -1;
    int first = letter(texto[0]);
    int second = letter(texto[1]);
    if (first < 0 || second < 0) return -1;
    int index = (first + 1) * 26 + second;
    return index <= 255 ? index : -1;
}

bool HayOfficeInstalado(bool& versionAntigua) {
    versionAntigua = false;
    return true;
}

bool HaySPSSInstalado() { return ExecutableOnPath("spss"); }

std::string NombreVersionWindows() {
    struct utsname info {};
    if (::uname(&info) != 0) return "(sistema no reconocido) (Build ) ";
    return std::string(info.sysname) + " " + info.release + " (Build " + info.machine + ") ";
}

bool ProcesoEnEjecucion(std::string_view ejecutable) {
    if (ejecutable.empty()) return false;
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (std::all_of(name.begin(), name.end(), [](char c) { return TMisc::EsDigito(c); }) &&
            ProcessHasName(it->path(), ejecutable))
            return true;
    }
    return false;
}
