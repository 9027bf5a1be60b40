/*
 * Implements the value codes of each type: numbers, texts, dates, times, and date with time. Each
 * Compilar picks the value-list compiler of its type and puts the result in the caller's string,
 * leaving the code itself as it is. Text codes work straight on their stored bytes: writing a
 * definition, fetching a limit and testing a value all go through RecorrerTextos. The other types
 * supply how a value is written and which values mark an open end of a range. Decimal, thousand
 * and list signs come from the current workspace's regional settings, so the same code can read
 * differently under another profile.
 */
#include <cmath>

#include "model/Codigo.h"
#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "model/TypeCodes.h"
#include "model/VariableFecha.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "study/Workspace.h"

namespace {

// Walks the elements of a text list; visita(low, high) answers true to stop
// the walk, and that answer is returned. A cut list just ends the walk.
template <class Visita>
bool RecorrerTextos(std::string_view bytes, Visita visita) {
    ByteReader r(bytes);
    std::int32_t n = 0;
    // The layout is one byte, an int32 element count, then per element one byte and two limits;
    // each limit is one byte, an int32 length and its characters.
    if (!r.Skip(1) || !r.ReadI32(n)) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        std::string_view limites[2];
        if (!r.Skip(1)) return false;
        for (std::string_view& limite : limites) {
            std::int32_t largo = 0;
            if (!r.Skip(1) || !r.ReadCount(largo, 1)) return false;
            // The limits are views into the caller's bytes, not copies, so they hold only while
            // those bytes stay unchanged. ReadCount has already checked the length against what is
            // left.
            limite = bytes.substr(r.Position(), static_cast<std::size_t>(largo));
            r.Skip(static_cast<std::size_t>(largo));
        }
        if (visita(i, limites[0], limites[1])) return true;
    }
    return false;
}

// Byte order of a UTF-8 text against Windows-1252 bytes, without encoding it.
int CompararConBytes(std::string_view utf8, std::string_view bytes) {
    std::size_t p = 0;
    std::size_t i = 0;
    while (p < utf8.size() && i < bytes.size()) {
        int b = cp1252::ByteOf(cp1252::NextCodePoint(utf8, p));
        // A character without a Windows-1252 byte compares as a question mark.
        if (b < 0) b = '?';
        const int c = static_cast<unsigned char>(bytes[i++]);
        if (b != c) return b < c ? -1 : 1;
    }
    // When one text is the start of the other, the shorter sorts first: "ab" against "abc" gives
    // -1, and "abc" against "ab" gives 1.
    if (p < utf8.size()) return 1;
    return i < bytes.size() ? -1 : 0;
}

// A quote inside the text is written twice.
std::string Entrecomillado(std::string_view bytes) {
    std::string texto(1, TCompilador::kComillas);
    for (char c : cp1252::Decode(bytes)) {
        texto += c;
        if (c == TCompilador::kComillas) texto += c;
    }
    return texto + TCompilador::kComillas;
}

bool FechaAbiertaBaja(double valor) { return std::fabs(valor - kFechaAbiertaBaja) < 1e-6; }

bool FechaAbiertaAlta(double valor) { return std::fabs(valor - kFechaAbiertaAlta) < 1e-6; }

}  // namespace

// Keeps at most six decimals, so 0.12345678 is written as 0.123457 with a point as decimal sign.
// TextoLimite uses the general form instead, without a thousand sign.
std::string TCodigoNum::TextoValor(double valor) const {
    const RegionalProfile& regional = CurrentWorkspace().Regional;
    return numfmt::FormatFloat("0.######", valor, regional.decimal, regional.thousand);
}

std::string TCodigoNum::TextoLimite(double valor) const {
    return numfmt::FloatToStr(valor, CurrentWorkspace().Regional.decimal);
}

// Open ends are recognised by distance from the marker, not by equality; whatever lies within
// 1e299 of it counts as open.
bool TCodigoNum::BajoAbierto(double valor) const { return std::fabs(valor - kAbiertoBajo) < 1e299; }

bool TCodigoNum::AltoAbierto(double valor) const { return std::fabs(valor - kAbiertoAlto) < 1e299; }

TCodigoNat::TCodigoNat(const std::string& etiqueta) : TCodigoNum(etiqueta, kMarcaNC) {}

bool TCodigoNat::Compilar(std::string_view texto, std::string& compilado) const {
    return CompilarListaValores<TCompilaNatural>(texto, compilado);
}

// The marker kMarcaNC stands for no attached value and gives an empty text. Otherwise at most two
// decimals are shown: 1.256 reads 1.26, while valor_ keeps the full number.
std::string TCodigoNat::ValorNumerico() const {
    if (RealesIguales(valor_, kMarcaNC)) return {};
    const RegionalProfile& regional = CurrentWorkspace().Regional;
    return numfmt::FormatFloat("#0.##", valor_, regional.decimal, regional.thousand);
}

// The counterpart of ValorNumerico: a blank text stores the marker and counts as success. A text
// that is not a number answers false and leaves the earlier value in place.
bool TCodigoNat::SetValorNumerico(const std::string& texto) {
    const bool blanco = texto.find_first_not_of(" \t\r\n") == std::string::npos;
    if (blanco) {
        valor_ = kMarcaNC;
        return true;
    }
    double valor = 0.0;
    if (!numfmt::ParseNumber(texto, CurrentWorkspace().Regional.decimal, valor)) return false;
    valor_ = valor;
    return true;
}

TCodigoReal::TCodigoReal(const std::string& etiqueta) : TCodigoNum(etiqueta, kValorAusente) {}

bool TCodigoReal::Compilar(std::string_view texto, std::string& compilado) const {
    return CompilarListaValores<TCompilaReal>(texto, compilado);
}

TCodigoAlf::TCodigoAlf(const std::string& etiqueta) : TCodigoValores(etiqueta, kValorAusente) {}

bool TCodigoAlf::Compilar(std::string_view texto, std::string& compilado) const {
    return CompilarListaValores<TCompilaCadCar>(texto, compilado);
}

std::string TCodigoAlf::DefinicionCompilada() const {
    std::string texto;
    RecorrerTextos(bytes_, [&texto](int i, std::string_view bajo, std::string_view alto) {
        if (i > 0) texto += CurrentWorkspace().Regional.list;
        texto += Entrecomillado(bajo);
        // An element with equal limits is written once; the others as low, range sign, high. The
        // visitor always answers false, so the walk reaches the last element.
        if (bajo != alto) texto += TCompilador::kCaracterRango + Entrecomillado(alto);
        return false;
    });
    return texto;
}

// Stops at the wanted element and answers false when there is none, which TextoLimite turns into
// an empty text. The view points into bytes_ and must not outlive a change to them.
bool TCodigoAlf::BytesLimite(int elemento, bool bajo, std::string_view& bytes) const {
    return RecorrerTextos(bytes_, [&](int i, std::string_view b, std::string_view a) {
        if (i != elemento) return false;
        bytes = bajo ? b : a;
        return true;
    });
}

std::string TCodigoAlf::TextoLimite(int elemento, bool bajo) const {
    std::string_view bytes;
    if (!BytesLimite(elemento, bajo, bytes)) return {};
    return Entrecomillado(bytes);
}

std::string TCodigoAlf::TextoElemento(int elemento, bool bajo) const { return TextoLimite(elemento, bajo); }

// Both limits belong to the range and the order is by byte, so case matters. For the element "B"
// to "D", the text "D" is held but "Da" is not: its first byte equals the limit and the extra one
// makes it greater.
bool TCodigoAlf::Contiene(std::string_view texto) const {
    return RecorrerTextos(bytes_, [texto](int, std::string_view bajo, std::string_view alto) {
        return CompararConBytes(texto, bajo) >= 0 && CompararConBytes(texto, alto) <= 0;
    });
}

TCodigoFecha::TCodigoFecha(const std::string& etiqueta) : TCodigoTie(etiqueta, kValorAusente) {}

bool TCodigoFecha::Compilar(std::string_view texto, std::string& compilado) const {
    return CompilarListaValores<TCompilaFecha>(texto, compilado);
}

std::string TCodigoFecha::TextoValor(double valor) const { return FechaATexto(valor); }

bool TCodigoFecha::BajoAbierto(double valor) const { return FechaAbiertaBaja(valor); }

bool TCodigoFecha::AltoAbierto(double valor) const { return FechaAbiertaAlta(valor); }

TCodigoHora::TCodigoHora(const std::string& etiqueta) : TCodigoTie(etiqueta, kValorAusente) {}

bool TCodigoHora::Compilar(std::string_view texto, std::string& compilado) const {
    return CompilarListaValores<TCompilaHora>(texto, compilado);
}

std::string TCodigoHora::TextoValor(double valor) const { return HoraATexto(valor); }

// 0:00:00 is a time like any other and is written out.
bool TCodigoHora::BajoAbierto(double) const { return false; }

// Written out, 23:59:59.999 would come back as 23:59:59 and lose the last second.
bool TCodigoHora::AltoAbierto(double valor) const { return std::fabs(valor - kHoraAbiertaAlta) < 1e-9; }

TCodigoFechaHora::TCodigoFechaHora(const std::string& etiqueta) : TCodigoTie(etiqueta, kValorAusente) {}

bool TCodigoFechaHora::Compilar(std::string_view texto, std::string& compilado) const {
    return CompilarListaValores<TCompilaFechaHora>(texto, compilado);
}

std::string TCodigoFechaHora::TextoValor(double valor) const {
    // Date and time are both taken from the one converted value. The list sign joins them, so the
    // text of a single value already contains that sign.
    const double ole = OleDeFechaHoraContinua(valor);
    return FechaATexto(ole) + CurrentWorkspace().Regional.list + HoraATexto(ole);
}

// Written out, the year 0001 would read back as 2001.
bool TCodigoFechaHora::BajoAbierto(double valor) const { return FechaAbiertaBaja(valor); }

bool TCodigoFechaHora::AltoAbierto(double valor) const { return FechaAbiertaAlta(valor); }
