/*
 * Turns doubles into text and back, and rounds them as a reader of their decimal form would
 * expect. A finite value to be written is first split into at most 15 significant decimal digits
 * and the place of the point; rounding then works on those digits, and the writers lay them out in
 * plain, exponent or pattern form. Patterns are parsed into tokens and counts before any digit is
 * chosen, since the counts decide the rounding. Parsing goes the other way: it checks the text by
 * hand, rewrites it with a dot and leaves the conversion to the standard library.
 */
#include "platform/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/RoundColumn.h"

namespace numfmt {
namespace {

constexpr int kPrecision = 15;
// No double has a significant digit beyond this many decimals.
constexpr int kMaxDecimals = 400;

// A finite value as decimal digits: |value| = 0.digits x 10^point.
// digits carries no trailing zeros and is empty for zero.
struct Decimal {
    // Set for -0.0 too, so writers look at digits before they show a sign.
    bool negative = false;
    std::string digits;
    int point = 0;
};

void TrimTrailingZeros(std::string& s) {
    while (!s.empty() && s.back() == '0') s.pop_back();
}

// The value rounded to `precision` significant digits (round-to-nearest on the
// binary value, which is what the decimal form of a double means).
Decimal Decompose(double x, int precision = kPrecision) {
    Decimal d;
    d.negative = std::signbit(x);
    if (x == 0.0) return d;
    std::array<char, 64> buf{};
    // The value must be finite, as the code below looks for an exponent. 1234.5 comes out as
    // 1.23450000000000e+03, which leaves digits 12345 and point 4, that is 0.12345 x 10^4.
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x),
                             std::chars_format::scientific, precision - 1);
    std::string_view text(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') d.digits += text[i];
    std::string_view exp = text.substr(e + 1);
    // from_chars takes no leading plus sign.
    if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    d.point = exponent + 1;
    TrimTrailingZeros(d.digits);
    return d;
}

// Keeps the first k digits, rounding half away from zero on the decimal digits.
void RoundAtDigit(Decimal& d, int k) {
    // Nothing to cut: the digits missing up to k are zeros.
    if (k >= static_cast<int>(d.digits.size())) return;
    // The first digit lies at least one place below the rounding digit, so the value is under a
    // tenth of the unit and goes to zero: 0.05 to 0 decimals has k = -1.
    if (k < 0) {
        d.digits.clear();
        return;
    }
    bool up = d.digits[static_cast<std::size_t>(k)] >= '5';
    d.digits.resize(static_cast<std::size_t>(k));
    // Nines carry to the left. 9.996 to 2 decimals keeps 999, which empties and becomes 1 with the
    // point moved from 1 to 2: 10. The same path takes 0.7 to 1 when k is 0.
    if (up) {
        while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
        if (d.digits.empty()) {
            d.digits = "1";
            ++d.point;
        } else {
            ++d.digits.back();
        }
    }
    TrimTrailingZeros(d.digits);
}

void RoundToDecimals(Decimal& d, int decimals) {
    if (d.digits.empty()) return;
    // The point counts the digits before the decimal mark, so 12.345 to 2 decimals keeps 2 + 2
    // digits and gives 12.35. A negative count rounds to tens, hundreds and so on.
    RoundAtDigit(d, d.point + decimals);
}

// Digits before the decimal point; empty when the value is below 1.
std::string IntegerPart(const Decimal& d) {
    if (d.digits.empty() || d.point <= 0) return {};
    std::string s = d.digits.substr(0, static_cast<std::size_t>(std::min<int>(d.point, static_cast<int>(d.digits.size()))));
    // Restores the zeros trimmed from the digits: 12 with point 4 reads 1200.
    s.append(static_cast<std::size_t>(std::max<int>(0, d.point - static_cast<int>(d.digits.size()))), '0');
    return s;
}

// Exactly `count` digits after the decimal point.
std::string FractionPart(const Decimal& d, int count) {
    std::string s;
    s.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Negative while still in the zeros after the mark: 0.005 has digit 5 and point -2, so
        // three places read 005.
        int index = d.point + i;
        bool inside = index >= 0 && index < static_cast<int>(d.digits.size());
        s += inside ? d.digits[static_cast<std::size_t>(index)] : '0';
    }
    return s;
}

// The texts of the values that have no digits.
bool NonFiniteText(double x, std::string& out) {
    if (std::isnan(x)) out = "NAN";
    else if (std::isinf(x)) out = x < 0 ? "-INF" : "INF";
    else return false;
    return true;
}

// The digits as d.ddd, the exponent left to the caller.
void AppendMantissa(std::string& out, const Decimal& d, char decimal) {
    // Needs at least one digit; callers deal with zero before.
    out += d.digits[0];
    if (d.digits.size() > 1) {
        out += decimal;
        out.append(d.digits, 1);
    }
}

// Every digit in plain notation, "0" before the point of a value below 1.
void AppendAllDigits(std::string& out, const Decimal& d, char decimal) {
    std::string whole = IntegerPart(d);
    out += whole.empty() ? "0" : whole;
    // For 0.001 this is 1 - (-2) = 3 places; for 1200 it is 2 - 4, so no decimal mark is written.
    const int decimals = static_cast<int>(d.digits.size()) - d.point;
    if (decimals > 0) {
        out += decimal;
        out += FractionPart(d, decimals);
    }
}

// Pattern form: a section parsed into tokens, then written with the digits it shows.

struct Token {
    enum Kind { Zero, Hash, Point, Literal, Exponent } kind;
    std::string text;     // Literal: the text; Exponent: "E" or "e"
    bool plus = false;    // Exponent: sign shown for positive exponents
    int minDigits = 0;    // Exponent: least number of exponent digits
};

// The minimum counts run from the outermost 0 inwards to the point: "#,##0.0#" has 4 integer
// places of which 1 is forced, and 2 decimals of which 1 is forced.
struct Section {
    std::vector<Token> tokens;
    int intPlaces = 0;
    int minInt = 0;
    int fracPlaces = 0;
    int minFrac = 0;
    bool thousands = false;
    bool scientific = false;
};

// The sections of a pattern, split at ";" outside quoted literals (three at most).
std::vector<std::string_view> SplitSections(std::string_view pattern) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            parts.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last section has no ";" after it. Empty sections are kept so that the others hold their
    // positions; the caller decides what an empty one means.
    parts.push_back(pattern.substr(start));
    if (parts.size() > 3) parts.resize(3);
    return parts;
}

void AddLiteral(Section& s, std::string_view text) {
    if (!s.tokens.empty() && s.tokens.back().kind == Token::Literal) s.tokens.back().text += text;
    else s.tokens.push_back({Token::Literal, std::string(text)});
}

// Reads "E+00"-style exponent at i; false when the letter does not start one.
bool ParseExponent(std::string_view text, std::size_t& i, Section& s) {
    // Without a sign after it the letter is plain text, as is a second exponent in the same
    // section. On false, i has not moved.
    if (s.scientific || i + 1 >= text.size() || (text[i + 1] != '+' && text[i + 1] != '-')) return false;
    Token t{Token::Exponent, std::string(1, text[i])};
    t.plus = text[i + 1] == '+';
    i += 2;
    while (i < text.size() && (text[i] == '0' || text[i] == '#')) {
        if (text[i] == '0') ++t.minDigits;
        ++i;
    }
    s.tokens.push_back(std::move(t));
    s.scientific = true;
    return true;
}

void CountPlaceholder(Section& s, char c, bool afterPoint) {
    if (afterPoint) {
        ++s.fracPlaces;
        // The last 0 sets the minimum, so a # before it is forced as well: "0.0#0#" always shows 3
        // decimals.
        if (c == '0') s.minFrac = s.fracPlaces;
    } else {
        ++s.intPlaces;
        // From the first 0 on, each integer place is forced: "0##" shows at least 3 digits.
        if (c == '0' || s.minInt > 0) ++s.minInt;
    }
}

Section ParseSection(std::string_view text) {
    Section s;
    bool afterPoint = false;
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '"' || c == '\'') {
            std::size_t end = text.find(c, i + 1);
            // A quote left open takes the rest of the section as literal.
            if (end == std::string_view::npos) end = text.size();
            AddLiteral(s, text.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        if ((c == 'E' || c == 'e') && ParseExponent(text, i, s)) continue;
        if (c == '0' || c == '#') {
            if (!s.scientific) {
                s.tokens.push_back({c == '0' ? Token::Zero : Token::Hash, {}});
                CountPlaceholder(s, c, afterPoint);
            } else {
                AddLiteral(s, text.substr(i, 1));
            }
        } else if (c == '.') {
            if (!afterPoint && !s.scientific) s.tokens.push_back({Token::Point, {}});
            afterPoint = true;
        } else if (c == ',') {
            // A comma anywhere in the section turns grouping on; it leaves no token, so its
            // position has no effect.
            s.thousands = true;
        } else {
            AddLiteral(s, text.substr(i, 1));
        }
        ++i;
    }
    if (s.scientific) s.thousands = false;
    return s;
}

// The digits a section shows for |x|.
struct Shown {
    std::string intDigits;
    std::string fracDigits;
    int exponent = 0;
    bool zero = true;
};

// Works on the magnitude alone; the sign is left to the caller.
Shown DigitsFor(const Section& s, double x) {
    Shown r;
    Decimal d = Decompose(x);
    if (s.scientific) {
        int places = std::max(1, s.intPlaces + s.fracPlaces);
        RoundAtDigit(d, std::min(places, kPrecision));
        // Read after rounding, so that a carry counts: 9.996 under "0.00E+00" becomes digit 1 with
        // point 2, and the exponent is 2 - 1 = 1, giving 1.00E+01. Moving the point then puts as
        // many digits before the mark as the pattern has integer places.
        r.exponent = d.digits.empty() ? 0 : d.point - s.intPlaces;
        d.point = s.intPlaces;
    } else {
        RoundToDecimals(d, s.fracPlaces);
    }
    r.zero = d.digits.empty();
    r.intDigits = IntegerPart(d);
    // Padded to every decimal place first, then zeros beyond the forced ones drop off: 2.5 under
    // "0.0##" goes from 500 to 5.
    r.fracDigits = FractionPart(d, s.fracPlaces);
    while (static_cast<int>(r.fracDigits.size()) > s.minFrac && r.fracDigits.back() == '0') r.fracDigits.pop_back();
    if (static_cast<int>(r.intDigits.size()) < s.minInt)
        r.intDigits.insert(0, static_cast<std::size_t>(s.minInt) - r.intDigits.size(), '0');
    return r;
}

// Walks the tokens once and fills the placeholders from the left. It holds references to the
// section and the digits, which must outlive it, and its counters are never reset, so an object
// serves for one Write.
class SectionWriter {
public:
    SectionWriter(const Section& s, const Shown& digits, char decimal, char thousand)
        : s_(s), d_(digits), decimal_(decimal), thousand_(thousand) {}

    std::string Write() {
        for (const Token& t : s_.tokens) {
            switch (t.kind) {
            case Token::Zero:
            case Token::Hash: WritePlaceholder(); break;
            case Token::Point: WritePoint(); break;
            case Token::Literal: out_ += t.text; break;
            case Token::Exponent: WriteExponent(t); break;
            }
        }
        return out_;
    }

private:
    void WriteIntDigit(std::size_t index) {
        out_ += d_.intDigits[index];
        // In 1234567 the first digit has 6 to its right and the fourth has 3, so a separator
        // follows each; the last digit has 0 and gets none.
        std::size_t fromRight = d_.intDigits.size() - 1 - index;
        if (s_.thousands && fromRight > 0 && fromRight % 3 == 0) out_ += thousand_;
    }

    // Integer digits beyond the placeholders go out with the first one.
    void WriteLeadingDigits() {
        std::size_t places = static_cast<std::size_t>(s_.intPlaces);
        std::size_t size = d_.intDigits.size();
        // With 1234 and a single place, 1, 2 and 3 go out here and the placeholder itself writes
        // the 4.
        for (std::size_t i = 0; i + places < size; ++i) WriteIntDigit(i);
        leadingDone_ = true;
    }

    void WritePlaceholder() {
        if (intSeen_ < s_.intPlaces) {
            if (!leadingDone_) WriteLeadingDigits();
            // Places line up with the digits from the right, so spare ones on the left write
            // nothing: 12 under "####" starts at the third place.
            std::size_t fromRight = static_cast<std::size_t>(s_.intPlaces - 1 - intSeen_);
            ++intSeen_;
            if (fromRight < d_.intDigits.size()) WriteIntDigit(d_.intDigits.size() - 1 - fromRight);
            return;
        }
        if (static_cast<std::size_t>(fracSeen_) < d_.fracDigits.size())
            out_ += d_.fracDigits[static_cast<std::size_t>(fracSeen_)];
        ++fracSeen_;
    }

    void WritePoint() {
        // A pattern such as ".00" has no integer place to trigger the leading digits, so 12.5 gets
        // its 12 here.
        if (!leadingDone_) WriteLeadingDigits();
        // With no decimals left to show the mark goes too: 3 under "0.##" reads 3.
        if (!d_.fracDigits.empty()) out_ += decimal_;
    }

    void WriteExponent(const Token& t) {
        out_ += t.text;
        if (d_.exponent < 0) out_ += '-';
        else if (t.plus) out_ += '+';
        std::string digits;
        AppendInt(digits, std::abs(d_.exponent));
        if (static_cast<int>(digits.size()) < t.minDigits)
            out_.append(static_cast<std::size_t>(t.minDigits) - digits.size(), '0');
        out_ += digits;
    }

    const Section& s_;
    const Shown& d_;
    char decimal_;
    char thousand_;
    std::string out_;
    int intSeen_ = 0;
    int fracSeen_ = 0;
    bool leadingDone_ = false;
};

// Number texts for ParseNumber: [sign] digits [decimal digits] [e [sign] digits].
bool ScanDigits(std::string_view t, std::size_t& i, std::string& to) {
    std::size_t start = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') to += t[i++];
    return i > start;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view t) {
    while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
    return t;
}

// The decimal exponent of the leading significant digit of "[int].[frac]e[exp]".
long LeadingExponent(std::string_view mantissa, std::string_view exponent) {
    long exp = 0;
    // The cap keeps a very long exponent from overflowing while staying far outside the range of a
    // double.
    for (char c : exponent.substr(exponent.empty() || exponent[0] != '-' ? 0 : 1)) exp = std::min(exp * 10 + (c - '0'), 100000L);
    if (!exponent.empty() && exponent[0] == '-') exp = -exp;
    std::size_t dot = mantissa.find('.');
    if (dot == std::string_view::npos) dot = mantissa.size();
    std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos) return 0;
    // The units digit has exponent 0: 123.4 gives 3 - 0 - 1 = 2, and 0.00123 gives -(4 - 1) = -3.
    long position = first < dot ? static_cast<long>(dot - first) - 1 : -static_cast<long>(first - dot);
    return position + exp;
}

}  // namespace

std::string FloatToStr(double x, char decimal) {
    std::string out;
    if (NonFiniteText(x, out)) return out;
    Decimal d = Decompose(x);
    if (d.digits.empty()) return "0";
    if (d.negative) out += '-';
    int exponent = d.point - 1;
    // 0.0001 and 14-zero numbers stay plain, while 0.00001 reads 1E-5 and 10^15 reads 1E15.
    if (exponent < -4 || exponent >= kPrecision) {
        AppendMantissa(out, d, decimal);
        out += 'E';
        AppendInt(out, exponent);
        return out;
    }
    AppendAllDigits(out, d, decimal);
    return out;
}

std::string FormatFixed(double x, int decimals, char decimal) {
    std::string out;
    if (NonFiniteText(x, out)) return out;
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    Decimal d = Decompose(x);
    RoundToDecimals(d, decimals);
    // Tested after rounding, so -0.004 to 2 decimals reads 0.00 with no sign.
    if (d.negative && !d.digits.empty()) out += '-';
    std::string whole = IntegerPart(d);
    out += whole.empty() ? "0" : whole;
    if (decimals > 0) {
        out += decimal;
        out += FractionPart(d, decimals);
    }
    return out;
}

std::string FormatSignificant(double x, int digits, char decimal) {
    std::string out;
    if (NonFiniteText(x, out)) return out;
    digits = std::clamp(digits, 1, kPrecision);
    Decimal d = Decompose(x);
    RoundAtDigit(d, digits);
    if (d.negative && !d.digits.empty()) out += '-';
    if (d.digits.empty()) return out + "0";
    // Taken after rounding, which can lengthen the number: 999.6 to 3 digits becomes 1 with point
    // 4, so its exponent 3 reaches the limit and it reads 1e+03.
    const int exponent = d.point - 1;
    if (exponent < -4 || exponent >= digits) {
        AppendMantissa(out, d, decimal);
        out += exponent < 0 ? "e-" : "e+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out += '0';
        AppendInt(out, magnitude);
        return out;
    }
    AppendAllDigits(out, d, decimal);
    return out;
}

std::string FormatFloat(std::string_view pattern, double x, char decimal, char thousand) {
    std::string out;
    if (NonFiniteText(x, out)) return out;
    if (pattern.empty()) return FloatToStr(x, decimal);
    std::vector<std::string_view> parts = SplitSections(pattern);
    auto usable = [&](std::size_t i) { return i < parts.size() && !parts[i].empty(); };
    // A negative section brings its own marks, so no sign is added: -2.5 under "0.0;(0.0)" reads
    // (2.5). An empty section counts as absent.
    bool ownNegative = x < 0 && usable(1);
    Section section = ParseSection(parts[ownNegative ? 1 : 0]);
    Shown digits = DigitsFor(section, x);
    // A value that rounds to zero takes the zero section, or the first without a sign.
    if (digits.zero) {
        section = ParseSection(parts[usable(2) ? 2 : 0]);
        // The digits are worked out again because the new section may have other places. Under
        // "0.0;(0.0);none", -0.04 rounds to zero in the second section and is then written with
        // the third.
        digits = DigitsFor(section, 0.0);
    } else if (x < 0 && !ownNegative) {
        out += '-';
    }
    return out + SectionWriter(section, digits, decimal, thousand).Write();
}

double RoundHalfAway(double x, int decimals) {
    if (!std::isfinite(x)) return x;
    // Adding 0.0 turns -0.0 into 0.0, in keeping with the zero returned below.
    if (double scale = 0.0; DecimalScale(decimals, scale) && AlreadyRounded(x, scale)) return x + 0.0;
    Decimal d = Decompose(x);
    RoundToDecimals(d, std::clamp(decimals, -kMaxDecimals, kMaxDecimals));
    if (d.digits.empty()) return 0.0;
    // Goes back through text to get the double nearest to the rounded decimal. 1250 to -2 decimals
    // has digits 125 and point 4, keeps 13 and is read from 0.13e4 as 1300.
    std::string text = "0." + d.digits + "e";
    AppendInt(text, d.point);
    double value = 0.0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rounding up can pass the largest double; the value then stays as it was.
    if (res.ec != std::errc()) return x;
    return d.negative ? -value : value;
}

// The whole text apart from blanks at its ends must be one number, and out is written only on
// success.
bool ParseNumber(std::string_view text, char decimal, double& out) {
    std::string_view t = TrimBlanks(text);
    std::size_t i = 0;
    bool negative = false;
    // The sign is kept apart because from_chars refuses a leading plus.
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    std::string mantissa;
    bool intDigits = ScanDigits(t, i, mantissa);
    bool fracDigits = false;
    if (i < t.size() && t[i] == decimal) {
        ++i;
        mantissa += '.';
        fracDigits = ScanDigits(t, i, mantissa);
    }
    // Digits on one side of the mark are enough: "5." and ".5" pass, a lone mark does not.
    if (!intDigits && !fracDigits) return false;
    std::string exponent;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            if (t[i] == '-') exponent += '-';
            ++i;
        }
        if (!ScanDigits(t, i, exponent)) return false;
    }
    if (i != t.size()) return false;
    std::string number = mantissa + (exponent.empty() ? "" : "e" + exponent);
    double value = 0.0;
    auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large is no number.
        if (LeadingExponent(mantissa, exponent) >= 0) return false;
        value = 0.0;
    } else if (res.ec != std::errc() || res.ptr != number.data() + number.size()) {
        return false;
    }
    out = negative ? -value : value;
    return true;
}

void AppendInt(std::string& out, std::int64_t value) {
    // The longest 64-bit value takes 20 characters with its sign, so the conversion has room.
    std::array<char, 24> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    out.append(buf.data(), res.ptr);
}

std::string IntToStr(std::int64_t value) {
    std::string out;
    AppendInt(out, value);
    return out;
}

}  // namespace numfmt
