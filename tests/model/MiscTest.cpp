/*
 * Checks the text, rounding, combinatorics, date, time and system helpers against tables of
 * expected results. Tests that depend on regional settings use the MiscTest fixture: they edit the
 * profile of its workspace first and call the helper afterwards, and the helper has to pick up the
 * change. Dates are day numbers stored in doubles, with the time of day as the fraction, so
 * several tests encode a value, decode it and compare both ends. The program probes run on a
 * second fixture that replaces PATH and puts it back.
 */
#include "model/Misc.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <sys/stat.h>

#include "platform/Files.h"
#include "study/Workspace.h"

namespace {

// One millisecond as a fraction of a day, since a day has 24 * 60 * 60 * 1000 = 86400000 of them.
constexpr double kMs = 1.0 / 86400000.0;

// GoogleTest builds a new fixture object for each test, so each one starts with its own
// ScopedWorkspace and may change the profile freely.
class MiscTest : public ::testing::Test {
protected:
    ScopedWorkspace ws;
    RegionalProfile& regional() { return ws.Get().Regional; }
    // Sets the pattern and the separator together, because the order is read by splitting one with
    // the other. The profile's dateOrder is left alone, and tests that fall back on it set it
    // themselves.
    void UseDateFormat(const char* format, char separator) {
        regional().shortDate = format;
        regional().date = separator;
    }
};

// The first four checks run on an untouched workspace and pin the defaults that other tests lean
// on when they write decimals with a comma.
TEST_F(MiscTest, SeparatorsComeFromTheRegionalProfile) {
    EXPECT_EQ(TMisc::SeparadorDecimal(), ",");
    EXPECT_EQ(TMisc::SeparadorLista(), ";");
    EXPECT_EQ(TMisc::SeparadorFecha(), "/");
    EXPECT_EQ(TMisc::SeparadorHora(), ":");
    regional() = RegionalProfile::ForLanguage("en");
    regional().date = '-';
    // The date separator follows the profile, but the time separator is expected to remain a colon
    // even after this assignment.
    regional().time = '.';
    EXPECT_EQ(TMisc::SeparadorDecimal(), ".");
    EXPECT_EQ(TMisc::SeparadorFecha(), "-");
    EXPECT_EQ(TMisc::SeparadorHora(), ":");
}

TEST_F(MiscTest, DateOrderFollowsTheShortDateFormat) {
    struct Case {
        const char* format;
        char separator;
        int profileOrder;
        const char* order;
    };
    // D, M and A stand for day, month and year. The rows with profileOrder 1 and a result other
    // than DMA show that a readable format wins over the profile. The last two rows have no usable
    // split, one for lack of a separator and one for its empty first part, so the profile number
    // decides: 2 gives AMD and 0 gives MDA.
    const Case cases[] = {
        {"dd/MM/yyyy", '/', 1, "DMA"},
        {"d/M/yyyy", '/', 1, "DMA"},
        {"yyyy-MM-dd", '-', 1, "AMD"},
        {"M/d/yy", '/', 1, "MDA"},
        {"yyyy/dd/MM", '/', 1, "ADM"},
        {"yyyyMMdd", '/', 2, "AMD"},
        {"/MM/yyyy", '/', 0, "MDA"},
    };
    for (const auto& c : cases) {
        UseDateFormat(c.format, c.separator);
        regional().dateOrder = c.profileOrder;
        EXPECT_EQ(TMisc::OrdenFecha(), c.order) << c.format;
    }
}

TEST_F(MiscTest, TextHelpers) {
    EXPECT_TRUE(TMisc::EsDigito('0'));
    EXPECT_TRUE(TMisc::EsDigito('9'));
    EXPECT_FALSE(TMisc::EsDigito('a'));
    // The slash is the character just before '0' in ASCII, so this checks the lower edge of the
    // range.
    EXPECT_FALSE(TMisc::EsDigito('/'));
    EXPECT_EQ(TMisc::QuitarCircunflejos("a^b^^c^"), "abc");
    EXPECT_EQ(ContarApariciones(';', "1;2;;3"), 3);
    EXPECT_EQ(ContarApariciones(';', ""), 0);

    // Only the last dot and what follows it are cut: "a.b.c" keeps "a.b", and a name that starts
    // with its only dot becomes empty.
    const std::pair<const char*, const char*> extensions[] = {
        {"a.b.c", "a.b"}, {".txt", ""}, {"abc", "abc"}, {"file.", "file"}, {"", ""},
    };
    for (const auto& [in, out] : extensions) EXPECT_EQ(QuitarExtension(in), out) << in;

    // Short texts are filled with zeros on the left and longer ones are not cut. The last row
    // holds one character that takes two bytes in UTF-8 and still gets a zero, so the width counts
    // characters, not bytes.
    const std::pair<const char*, const char*> twoDigits[] = {
        {"", "00"}, {"5", "05"}, {"12", "12"}, {"123", "123"}, {"é", "0é"},
    };
    for (const auto& [in, out] : twoDigits) EXPECT_EQ(DosDigitos(in), out) << in;
}

TEST_F(MiscTest, ValidDatesUseTheGregorianRule) {
    struct Case {
        int day, month, year;
        bool valid;
    };
    // A year divisible by 100 is a leap year only when 400 divides it too: 2000 and 1600 pass,
    // 1900 and 2100 do not. Year 1 is the first one accepted.
    const Case cases[] = {
        {29, 2, 2000, true},  {29, 2, 2004, true},  {29, 2, 1600, true},  {29, 2, 2400, true},
        {29, 2, 1900, false}, {29, 2, 2100, false}, {29, 2, 2001, false}, {28, 2, 2001, true},
        {0, 1, 2000, false},  {-1, 1, 2000, false}, {31, 4, 2000, false}, {30, 4, 2000, true},
        {31, 12, 2000, true}, {32, 1, 2000, false}, {1, 13, 2000, false}, {1, 0, 2000, false},
        {1, 1, 0, false},     {1, 1, 1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TMisc::FechaValida(c.day, c.month, c.year), c.valid) << c.day << "/" << c.month << "/" << c.year;
}

// The upper limits are exclusive: hour 24 and second 60 are refused, so neither an end-of-day
// 24:00:00 nor a leap second is valid.
TEST_F(MiscTest, ValidTimes) {
    EXPECT_TRUE(TMisc::HoraValida(0, 0, 0));
    EXPECT_TRUE(TMisc::HoraValida(23, 59, 59));
    EXPECT_FALSE(TMisc::HoraValida(24, 0, 0));
    EXPECT_FALSE(TMisc::HoraValida(0, 60, 0));
    EXPECT_FALSE(TMisc::HoraValida(0, 0, 60));
    EXPECT_FALSE(TMisc::HoraValida(-1, 0, 0));
}

TEST_F(MiscTest, DigitsOfTheGeneralText) {
    struct Case {
        double value;
        int whole, decimals;
    };
    // The counts come from the written form of the number, without its sign: -123.45 has 3 and 2.
    // A value written with an exponent counts its characters, so 1e20, written 1E20, gives 4 whole
    // digits and no decimals.
    const Case cases[] = {{-123.45, 3, 2}, {7.0, 1, 0}, {0.5, 1, 1}, {1e20, 4, 0}, {0.0, 1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(TMisc::DigitosEnteros(c.value), c.whole) << c.value;
        EXPECT_EQ(TMisc::DigitosDecimales(c.value), c.decimals) << c.value;
    }
}

// The result is filled with spaces on the left up to five characters: "3,14" has four and gets one
// space, while "12345,7" is already longer and stays whole. Text that does not parse comes back
// unchanged, which includes "1.5" while the decimal separator is a comma.
TEST_F(MiscTest, FormatearDecimalesPadsToFiveAndKeepsNonNumbers) {
    EXPECT_EQ(TMisc::FormatearDecimales("3,14159", 2), " 3,14");
    EXPECT_EQ(TMisc::FormatearDecimales("2,345", 2), " 2,35");
    EXPECT_EQ(TMisc::FormatearDecimales("12345,678", 1), "12345,7");
    EXPECT_EQ(TMisc::FormatearDecimales("abc", 2), "abc");
    EXPECT_EQ(TMisc::FormatearDecimales("", 2), "");
    EXPECT_EQ(TMisc::FormatearDecimales("1.5", 2), "1.5");
    regional() = RegionalProfile::ForLanguage("en");
    EXPECT_EQ(TMisc::FormatearDecimales("1.5", 0), "    2");
}

TEST(MiscRounding, Redondear) {
    const std::pair<double, std::int64_t> cases[] = {
        {2.5, 3},   {2.4999, 2}, {-2.7, -2}, {-2.5, -2}, {0.5, 1}, {0.0, 0}, {3e9, 3000000000LL},
        {2500000000.5, 2500000001LL}, {1e30, std::numeric_limits<std::int64_t>::max()},
        {-1e30, std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Redondear(in), out) << in;
    EXPECT_EQ(Redondear(std::nan("")), 0);
}

// Ten to the 19th exceeds the largest 64-bit value, about 9.22e18, so the result stops at the
// limit on the side of its sign; an odd power of -10 ends at the minimum.
TEST(MiscRounding, Potencia) {
    EXPECT_EQ(Potencia(10, 2), 100);
    EXPECT_EQ(Potencia(2, 10), 1024);
    EXPECT_EQ(Potencia(7, 1), 7);
    EXPECT_EQ(Potencia(-2, 3), -8);
    EXPECT_EQ(Potencia(5, 0), 1);
    EXPECT_EQ(Potencia(10, 19), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Potencia(-10, 19), std::numeric_limits<std::int64_t>::min());
}

TEST(MiscRounding, RedondearDecimalesDoesNotOverflow) {
    struct Case {
        int decimals;
        double value, expected;
    };
    // The value is scaled, rounded as in Redondear and scaled back: -2.567 becomes -256.7, then
    // -256, then -2.56. With two decimals 25000000 scales to 2.5e9, past 32 bits, and 1e300 scales
    // past 64 bits and has to come back as it was. Negative decimals count as none.
    const Case cases[] = {
        {1, 2.25, 2.3},
        {0, 7.5, 8.0},
        {-1, 7.5, 8.0},
        {2, 25000000.0, 25000000.0},
        {2, 25000000.125, 25000000.13},
        {2, -2.567, -2.56},
        {2, 1e300, 1e300},
        {3, 1.0, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RedondearDecimales(c.decimals, c.value), c.expected) << c.decimals << " " << c.value;
}

TEST(MiscCombinations, Combinaciones) {
    EXPECT_EQ(Combinaciones(5, 2), 10.0L);
    EXPECT_EQ(Combinaciones(10, 0), 1.0L);
    EXPECT_EQ(Combinaciones(10, 10), 1.0L);
    EXPECT_NEAR(static_cast<double>(Combinaciones(52, 5)), 2598960.0, 1e-6);
    // A choice that cannot be made, with more items than there are or with a negative count, gives
    // zero combinations instead of an error.
    EXPECT_EQ(Combinaciones(3, 5), 0.0L);
    EXPECT_EQ(Combinaciones(3, -1), 0.0L);
    EXPECT_EQ(Combinaciones(-3, 1), 0.0L);
}

TEST(MiscCombinations, CumulativeBinomial) {
    EXPECT_EQ(ProbabilidadBinomialAcumulada(-1, 5, 0.5), 0.0L);
    // The arguments are successes, trials and the chance of one success. Up to 2 successes in 4
    // even trials gives (1 + 4 + 6) / 16.
    EXPECT_NEAR(static_cast<double>(ProbabilidadBinomialAcumulada(2, 4, 0.5)), 11.0 / 16.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(ProbabilidadBinomialAcumulada(5, 5, 0.3)), 1.0, 1e-15);
    // Beyond the number of trials the probability stays 1.
    EXPECT_NEAR(static_cast<double>(ProbabilidadBinomialAcumulada(10, 4, 0.5)), 1.0, 1e-15);
    // With a chance of zero, the term for no successes must come out as 1, although it raises zero
    // to the power zero.
    EXPECT_NEAR(static_cast<double>(ProbabilidadBinomialAcumulada(0, 3, 0.0)), 1.0, 1e-15);
    // No success has probability 0.8^3 = 0.512 and exactly one has 3 * 0.2 * 0.8^2 = 0.384.
    EXPECT_NEAR(static_cast<double>(ProbabilidadBinomialAcumulada(1, 3, 0.2)), 0.512 + 0.384, 1e-15);
}

TEST(MiscColumns, IndiceColumnaExcel) {
    // The index counts from zero and ignores case. With two letters the first one weighs 26: AE is
    // 1 * 26 + 4 = 30 and IV is 9 * 26 + 21 = 255, the last column accepted. Anything else gives
    // -1.
    const std::pair<const char*, int> cases[] = {
        {"A", 0}, {"z", 25}, {"AA", 26}, {"AE", 30}, {"af", 31}, {"IV", 255}, {"IW", -1},
        {"ZZ", -1}, {"", -1}, {"A1", -1}, {"ABC", -1}, {"1", -1}, {"é", -1},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(IndiceColumnaExcel(in), out) << in;
}

TEST(MiscOleDates, EncodeAndDecode) {
    struct Case {
        int year, month, day;
        double ole;
    };
    // Day 0 is 30 December 1899 and earlier dates are negative. The last two rows are the first
    // and last dates that can be encoded.
    const Case cases[] = {
        {1899, 12, 30, 0.0},  {1899, 12, 31, 1.0},     {1900, 1, 1, 2.0},       {2000, 1, 1, 36526.0},
        {1899, 12, 29, -1.0}, {1800, 1, 1, -36522.0},  {1600, 2, 29, -109512.0}, {2024, 2, 29, 45351.0},
        {1, 1, 1, -693593.0}, {9999, 12, 31, 2958465.0},
    };
    for (const auto& c : cases) {
        double ole = 0.0;
        ASSERT_TRUE(CodificarFecha(c.year, c.month, c.day, ole)) << c.year;
        EXPECT_EQ(ole, c.ole) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(CodificarFecha(c.year, c.month, c.day), c.ole);
        int y = 0, m = 0, d = 0;
        ASSERT_TRUE(DecodificarFecha(c.ole, y, m, d));
        // Packing the parts as yyyymmdd compares all three at once.
        EXPECT_EQ(y * 10000 + m * 100 + d, c.year * 10000 + c.month * 100 + c.day);
    }
}

TEST(MiscOleDates, RefusesInvalidDates) {
    // The starting value lets the check further down prove that a refused date leaves the output
    // untouched. The overload that returns the date has no flag and signals the refusal with
    // -1.0E300.
    double ole = 123.0;
    EXPECT_FALSE(CodificarFecha(1900, 2, 29, ole));
    EXPECT_FALSE(CodificarFecha(2005, 2, 31, ole));
    EXPECT_FALSE(CodificarFecha(10000, 1, 1, ole));
    EXPECT_FALSE(CodificarFecha(0, 1, 1, ole));
    EXPECT_EQ(ole, 123.0);
    EXPECT_EQ(CodificarFecha(1900, 2, 29), -1.0E300);
    int y = 0, m = 0, d = 0;
    EXPECT_FALSE(DecodificarFecha(std::nan(""), y, m, d));
    EXPECT_FALSE(DecodificarFecha(1e7, y, m, d));
    // One day before 1 January of year 1, the lowest value that decodes.
    EXPECT_FALSE(DecodificarFecha(-693594.0, y, m, d));
}

// The whole part picks the day and the size of the fraction is the time. So -1.25 is day -1, 29
// December 1899, at 06:00, and not 18:00 of the day before, as plain arithmetic on the number line
// would give.
TEST(MiscOleDates, TimeFractionCountsForwardForNegativeDays) {
    int y = 0, m = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    ASSERT_TRUE(DecodificarFecha(-1.25, y, m, d));
    EXPECT_EQ(y * 10000 + m * 100 + d, 18991229);
    DecodificarHora(-1.25, h, mi, s, ms);
    EXPECT_EQ(h, 6);
    EXPECT_EQ(mi, 0);
    ASSERT_TRUE(DecodificarFecha(2.75, y, m, d));
    EXPECT_EQ(y * 10000 + m * 100 + d, 19000101);
    DecodificarHora(2.75, h, mi, s, ms);
    EXPECT_EQ(h, 18);
    // A value a hair below midnight rounds to the next day.
    ASSERT_TRUE(DecodificarFecha(0.9999999999, y, m, d));
    EXPECT_EQ(d, 31);
}

TEST(MiscOleDates, Times) {
    double t = 0.0;
    ASSERT_TRUE(CodificarHora(12, 0, 0, 0, t));
    EXPECT_EQ(t, 0.5);
    ASSERT_TRUE(CodificarHora(23, 59, 59, 999, t));
    int h = 0, mi = 0, s = 0, ms = 0;
    // Adding a day number costs the fraction some of its low bits, and the decoder still has to
    // return the exact millisecond.
    DecodificarHora(36526.0 + t, h, mi, s, ms);
    EXPECT_EQ(h * 10000000 + mi * 100000 + s * 1000 + ms, 235959999);
    EXPECT_FALSE(CodificarHora(24, 0, 0, 0, t));
    EXPECT_FALSE(CodificarHora(0, 0, 0, 1000, t));
    EXPECT_FALSE(CodificarHora(0, -1, 0, 0, t));
    // The variables still hold 23:59:59.999 from the call above, so a sum of zero shows that NaN
    // clears them.
    DecodificarHora(std::nan(""), h, mi, s, ms);
    EXPECT_EQ(h + mi + s + ms, 0);
}

TEST_F(MiscTest, DateTextsFollowTheShortDateFormat) {
    EXPECT_EQ(FechaATexto(36526.0), "01/01/2000");
    EXPECT_EQ(FechaATexto(36526.75), "01/01/2000");
    EXPECT_EQ(FechaATexto(-1.25), "29/12/1899");
    EXPECT_EQ(FechaATexto(std::nan("")), "");
    UseDateFormat("yyyy-MM-dd", '-');
    EXPECT_EQ(FechaATexto(36526.0), "2000-01-01");
    // The slashes in the pattern are replaced by the profile's separator, hence the dots in the
    // result.
    UseDateFormat("d/M/yy", '.');
    EXPECT_EQ(FechaATexto(36891.0), "31.12.00");
}

TEST_F(MiscTest, TextoAFecha) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // One or two digits are accepted for the day and month, and spaces around the text are
    // ignored. A two-digit 05 is read as 2005. A wrong separator, a sign, a third digit, an empty
    // part or a fourth part refuses the whole text.
    const Case cases[] = {
        {"01/01/2000", true, 36526.0},  {"1/1/2000", true, 36526.0}, {" 31/12/1899 ", true, 1.0},
        {"29/02/1600", true, -109512.0}, {"01/01/05", true, 38353.0},
        {"31/02/2005", false, 0},        {"29/02/1900", false, 0},   {"2000/01/01", false, 0},
        {"01-01-2000", false, 0},        {"aa/bb/cccc", false, 0},   {"1/1/2000/5", false, 0},
        {"", false, 0},                   {"1//2000", false, 0},      {"001/01/2000", false, 0},
        {"+1/01/2000", false, 0},
    };
    for (const auto& c : cases) {
        // A value that no row expects, so a failed read that wrote to the output would show.
        double out = -5.0;
        EXPECT_EQ(TextoAFecha(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.value : -5.0) << c.text;
    }
}

TEST_F(MiscTest, TextoAFechaWithoutYearTakesTheCurrentOne) {
    // Only the year is taken from the clock; "5/3" is then 5 March of that year in the default
    // order.
    std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    double expected = CodificarFecha(static_cast<int>(today.year()), 3, 5);
    double out = 0.0;
    ASSERT_TRUE(TextoAFecha("5/3", out));
    EXPECT_EQ(out, expected);
}

TEST_F(MiscTest, TextoAFechaInOtherOrders) {
    double out = 0.0;
    UseDateFormat("MM/dd/yyyy", '/');
    ASSERT_TRUE(TextoAFecha("12/31/2000", out));
    EXPECT_EQ(out, 36891.0);
    // The parts are not swapped to rescue a date: under month first, 31 is no month and the text
    // is refused.
    EXPECT_FALSE(TextoAFecha("31/12/2000", out));
    UseDateFormat("yyyy-MM-dd", '-');
    ASSERT_TRUE(TextoAFecha("2000-01-01", out));
    EXPECT_EQ(out, 36526.0);
    // A format that shows no order leaves it to the profile's, read anew
    // when only that changes.
    UseDateFormat("ddMMyyyy", '/');
    regional().dateOrder = 0;
    ASSERT_TRUE(TextoAFecha("12/31/2000", out));
    EXPECT_EQ(out, 36891.0);
    regional().dateOrder = 1;
    EXPECT_FALSE(TextoAFecha("12/31/2000", out));
    ASSERT_TRUE(TextoAFecha("31/12/2000", out));
    EXPECT_EQ(out, 36891.0);
}

TEST_F(MiscTest, TextoAFechaHora) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // A time alone gives just the fraction, and before day zero the time moves the number down:
    // 29/12/1899 06:00 is -1 - 0.25. Seconds may be left out, but their decimals need them, so
    // "12:00.5" is refused, as is an hour without minutes. Both comma and dot work as the decimal
    // sign.
    const Case cases[] = {
        {"01/01/2000 12:00", true, 36526.5},
        {"01/01/2000 06:00:00", true, 36526.25},
        {"29/12/1899 06:00", true, -1.25},
        {"01/01/2000", true, 36526.0},
        {"12:00", true, 0.5},
        {"12:00:30,5", true, (12 * 3600 + 30.5) / 86400.0},
        {"12:00:30.5", true, (12 * 3600 + 30.5) / 86400.0},
        {"01/01/2000 25:00", false, 0},
        {"31/02/2005 10:00", false, 0},
        {"01/01/2000 12", false, 0},
        {"12:00.5", false, 0},
        {"1:2:3:4", false, 0},
        {"junk", false, 0},
    };
    for (const auto& c : cases) {
        double out = -5.0;
        EXPECT_EQ(TextoAFechaHora(c.text, out), c.ok) << c.text;
        if (c.ok) EXPECT_NEAR(out, c.value, kMs / 2) << c.text;
        else EXPECT_EQ(out, -5.0) << c.text;
    }
}

// The day is dropped and only the time is shown. The value just below 1 rounds up to midnight and
// wraps to 00:00:00.
TEST(MiscTimeTexts, HoraATexto) {
    EXPECT_EQ(HoraATexto(0.25), "06:00:00");
    EXPECT_EQ(HoraATexto(36526.75), "18:00:00");
    EXPECT_EQ(HoraATexto(-1.25), "06:00:00");
    EXPECT_EQ(HoraATexto(0.5 + 59 * 1000 * kMs), "12:00:59");
    EXPECT_EQ(HoraATexto(0.9999999999), "00:00:00");
    EXPECT_EQ(HoraATexto(std::nan("")), "");
}

// Unlike a time of day, hours run past 24: 1.5 days are 36 hours, and ten days and a minute are
// 240:01:00. A negative duration keeps its sign in front.
TEST(MiscTimeTexts, DuracionATexto) {
    const std::pair<double, const char*> cases[] = {
        {0.25, "06:00:00"},
        {1.5, "36:00:00"},
        {0.0, "00:00:00"},
        {10.0 + 1.0 / 1440.0, "240:01:00"},
        {1.0 / 86400.0, "00:00:01"},
        {-1.5, "-36:00:00"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(DuracionATexto(in), out) << in;
    EXPECT_EQ(DuracionATexto(std::nan("")), "");
}

// Points PATH at a directory of its own, so the result does not depend on what the machine has
// installed.
class MiscProbeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        // An unset PATH is told apart from an empty one, so that TearDown can remove the variable
        // again instead of leaving it empty.
        hadPath_ = path != nullptr;
        if (path) oldPath_ = path;
        // The process number keeps test processes that run at the same time out of each other's
        // directory.
        dir_ = std::filesystem::temp_directory_path() / ("celvane-probe-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        ::setenv("PATH", ("/nonexistent-dir::" + dir_.string()).c_str(), 1);
    }
    void TearDown() override {
        if (hadPath_) ::setenv("PATH", oldPath_.c_str(), 1);
        else ::unsetenv("PATH");
        // With an error code, a failed removal does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Writing the same name again replaces the file, so a test can first add a program without the
    // execute permission and then with it.
    void AddProgram(const std::string& name, bool executable) {
        std::string path = (dir_ / name).string();
        ASSERT_TRUE(files::WriteFileAtomically(path, "#!/bin/sh\n"));
        ::chmod(path.c_str(), executable ? 0755 : 0644);
    }
    std::filesystem::path dir_;

private:
    bool hadPath_ = false;
    std::string oldPath_;
};

// The same question is asked three times in one process with different answers, so the probe must
// look again on each call. A file with the right name is not enough without the execute
// permission.
TEST_F(MiscProbeTest, SpssIsAnExecutableOnThePath) {
    EXPECT_FALSE(HaySPSSInstalado());
    AddProgram("spss", false);
    EXPECT_FALSE(HaySPSSInstalado());
    AddProgram("spss", true);
    EXPECT_TRUE(HaySPSSInstalado());
}

TEST_F(MiscProbeTest, OfficeIsAlwaysThereWithoutAnyProgram) {
    // Starts as true, so the check below proves that the call sets it to false.
    bool flag = true;
    EXPECT_TRUE(HayOfficeInstalado(flag));
    EXPECT_FALSE(flag);
}

TEST(MiscSystem, VersionNameKeepsItsShape) {
    std::string name = NombreVersionWindows();
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    EXPECT_EQ(name.rfind("Linux ", 0), 0u) << name;
    EXPECT_NE(name.find(" (Build "), std::string::npos) << name;
    EXPECT_EQ(name.substr(name.size() - 2), ") ") << name;
}

TEST(MiscSystem, RunningProcessByExactName) {
    std::string self = std::filesystem::read_symlink("/proc/self/exe").filename().string();
    EXPECT_TRUE(ProcesoEnEjecucion(self));
    // The running program's name without its last letter must not match, so a prefix is not
    // enough.
    EXPECT_FALSE(ProcesoEnEjecucion(self.substr(0, self.size() - 1)));
    EXPECT_FALSE(ProcesoEnEjecucion("no-such-process-here"));
    EXPECT_FALSE(ProcesoEnEjecucion(""));
}

}  // namespace
