/*
 * Keeps a code as a label plus a compiled byte list, and answers its definition text, bounds and
 * range tests straight from those bytes. New text is compiled into a local string first and
 * replaces the held bytes only when that succeeds. A saved record starts with a kind byte that the
 * reading side here does not consume, and then both sides follow the same field order. A list read
 * from a stream is checked in full before range codes address its elements by fixed offsets.
 */
#include "model/Codigo.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "formula/Compilador.h"
#include "model/SpecialValues.h"
#include "platform/Cp1252.h"
#include "study/Workspace.h"

namespace {

// The count and the doubles are copied out with memcpy and no byte swapping, so a big-endian build
// has to stop here.
static_assert(std::endian::native == std::endian::little, "compiled forms are read in place");

constexpr std::size_t kCabeceraLista = 5;  // kind byte and int32 count
// 1 + 2 * (1 + 8) = 19.
constexpr std::size_t kElementoFijo = 19;  // kind byte and two tagged doubles
// 1 + 2 * (1 + 4) = 11: an element whose two texts are both empty.
constexpr std::size_t kElementoTextoMinimo = 11;
constexpr std::size_t kMaxEtiqueta = 255;

// A value record of the class's kind; false when it is cut or of another kind.
bool SaltarValor(ByteReader& r, bool texto) {
    std::uint8_t tipo = 0;
    if (!r.ReadU8(tipo)) return false;
    if (texto) {
        std::int32_t n = 0;
        // The kind is tested before the length, so a record of another kind never has its bytes
        // taken as a count.
        return (tipo == kValorTexto || r.Fail()) && r.ReadCount(n, 1) && r.Skip(static_cast<std::size_t>(n));
    }
    // The four kinds share one eight-byte layout, so a date is accepted here where a number is
    // expected; only text and double are told apart.
    const bool doble = tipo == kValorNumero || tipo == kValorFecha || tipo == kValorHora || tipo == kValorFechaHora;
    return (doble || r.Fail()) && r.Skip(sizeof(double));
}

// The whole blob is one value list of the kind wanted (or empty).
bool ListaValida(std::string_view bytes, bool texto) {
    if (bytes.empty()) return true;
    ByteReader r(bytes);
    std::uint8_t tipo = 0;
    std::int32_t n = 0;
    if (!r.ReadU8(tipo) || tipo != kCompiladoLista) return false;
    if (!r.ReadCount(n, texto ? kElementoTextoMinimo : kElementoFijo)) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        std::uint8_t elemento = 0;
        if (!r.ReadU8(elemento) || elemento != kCompiladoElemento) return false;
        if (!SaltarValor(r, texto) || !SaltarValor(r, texto)) return false;
    }
    // Bytes left over after the last element also make the list invalid.
    return r.AtEnd();
}

// The count sits at offset 1, unaligned for an int32, hence the memcpy. Bytes shorter than the
// header and a negative count both answer 0.
std::int32_t CuentaDeLista(const std::string& bytes) {
    if (bytes.size() < kCabeceraLista) return 0;
    std::int32_t n = 0;
    std::memcpy(&n, bytes.data() + 1, sizeof n);
    return n < 0 ? 0 : n;
}

char SeparadorLista() { return CurrentWorkspace().Regional.list; }

}  // namespace

// An empty label, as used when a code is about to be read from a stream, is turned down by
// SetEtiqueta and leaves the label empty and unmodified.
TCodigo::TCodigo(const std::string& etiqueta) {
    SetEtiqueta(etiqueta);
}

void TCodigo::SetEtiqueta(const std::string& etiqueta) {
    const std::size_t largo = cp1252::Length(etiqueta);
    if (largo < 1 || largo > kMaxEtiqueta) return;
    etiqueta_ = etiqueta;
    etiquetaModificada_ = true;
}

void TCodigo::GuardarEnStream(ByteWriter& w) {
    w.WriteU8(TipoCodigo());
    std::string etiqueta = w.EncodeChars(etiqueta_);
    // The mark goes on before the size is taken, so the stored length includes it: a hidden label
    // of 3 encoded bytes is written with length 4.
    if (!visible_) etiqueta.push_back(kMarcaOculto);
    w.WriteI32(static_cast<std::int32_t>(etiqueta.size()));
    w.WriteBytes(etiqueta);
    GuardarCodigo(w);
    w.WriteI32(grupo_);
    etiquetaModificada_ = false;
}

bool TCodigo::LeerDeStream(ByteReader& r) {
    std::int32_t largo = 0;
    std::string etiqueta;
    if (!r.ReadCount(largo, 1) || !r.ReadBytes(static_cast<std::size_t>(largo), etiqueta)) return false;
    visible_ = true;
    while (!etiqueta.empty() && etiqueta.back() == kMarcaOculto) {
        etiqueta.pop_back();
        visible_ = false;
    }
    // Assigned directly, not through SetEtiqueta: its length limits do not apply to a stored
    // label, and the modified flag is not raised.
    etiqueta_ = cp1252::Decode(etiqueta);
    std::int32_t grupo = -1;
    if (!LeerCodigo(r) || !r.ReadI32(grupo)) return false;
    etiquetaModificada_ = false;
    grupo_ = grupo;
    return true;
}

void TCodigo::GuardarExtra(ByteWriter&) {}

bool TCodigo::LeerExtra(ByteReader&) { return true; }

int TCodigo::NumeroElementos() const { return CuentaDeLista(bytes_); }

std::string TCodigo::TextoElemento(int, bool) const { return {}; }

bool TCodigo::ContieneNumero(double) const { return false; }

bool TCodigo::ContieneTexto(std::string_view) const { return false; }

TCodigoValores::TCodigoValores(const std::string& etiqueta, double valorInicial)
    : TCodigo(etiqueta), valor_(valorInicial) {}

std::string TCodigoValores::GetDefinicion() const {
    return NumeroElementos() == 0 ? rechazada_ : DefinicionCompilada();
}

bool TCodigoValores::SetDefinicion(const std::string& texto) {
    std::string compilado;
    if (!Compilar(texto, compilado)) {
        // A code that still has elements keeps them and forgets the refused text, because
        // GetDefinicion would not show it anyway.
        if (NumeroElementos() == 0) rechazada_ = texto;
        return false;
    }
    SetBytes(std::move(compilado));
    rechazada_.clear();
    SetModificado(true);
    return true;
}

bool TCodigoValores::ProbarDefinicion(const std::string& texto) {
    std::string compilado;
    return Compilar(texto, compilado);
}

void TCodigoValores::GuardarEnStream(ByteWriter& w) {
    TCodigo::GuardarEnStream(w);
    w.WriteDouble(valor_);
}

bool TCodigoValores::LeerDeStream(ByteReader& r) {
    rechazada_.clear();
    if (!TCodigo::LeerDeStream(r)) return false;
    // Must come before the bytes are used: LimiteFijo relies on the fixed element layout this
    // check establishes.
    if (!ListaValida(bytes_, ValoresDeTexto())) {
        Clear();
        return r.Fail();
    }
    return r.ReadDouble(valor_);
}

int TCodigoRangos::ElementosFijos() const {
    const std::int32_t n = CuentaDeLista(bytes_);
    if (n == 0) return 0;
    // A nonzero count implies the five header bytes, so the subtraction cannot wrap. With 43 bytes
    // and a stored count of 3, (43 - 5) / 19 = 2 elements are answered.
    const std::size_t caben = (bytes_.size() - kCabeceraLista) / kElementoFijo;
    return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(n), caben));
}

// Does not check the element; callers keep it below ElementosFijos(). The high bound of element 1
// is at 5 + 19 + 11 = 35 and ends with byte 42, the last of a two-element list.
double TCodigoRangos::LimiteFijo(int elemento, bool bajo) const {
    const std::size_t at = kCabeceraLista + kElementoFijo * static_cast<std::size_t>(elemento) + (bajo ? 2 : 11);
    double v = 0.0;
    std::memcpy(&v, bytes_.data() + at, sizeof v);
    return v;
}

double TCodigoRangos::Limite(int elemento, bool bajo) const {
    if (elemento < 0 || elemento >= ElementosFijos()) return kValorAusente;
    return LimiteFijo(elemento, bajo);
}

bool TCodigoRangos::Contiene(double valor) const {
    const int n = ElementosFijos();
    for (int i = 0; i < n; ++i) {
        // Both ends belong to the range. A NaN fails both comparisons and so falls in no element.
        if (LimiteFijo(i, true) <= valor && valor <= LimiteFijo(i, false)) return true;
    }
    return false;
}

std::string TCodigoRangos::DefinicionCompilada() const {
    std::string texto;
    const int n = ElementosFijos();
    for (int i = 0; i < n; ++i) {
        if (i > 0) texto += SeparadorLista();
        const double bajo = LimiteFijo(i, true);
        const double alto = LimiteFijo(i, false);
        // Equal bounds are written once, so 3 to 3 and 5 to 9 with ";" as separator give "3;5_9".
        if (bajo == alto) {
            texto += TextoValor(bajo);
            continue;
        }
        if (!BajoAbierto(bajo)) texto += TextoValor(bajo);
        texto += TCompilador::kCaracterRango;
        if (!AltoAbierto(alto)) texto += TextoValor(alto);
    }
    return texto;
}

std::string TCodigoRangos::TextoElemento(int elemento, bool bajo) const {
    if (elemento < 0 || elemento >= ElementosFijos()) return {};
    const double v = LimiteFijo(elemento, bajo);
    // The absolute value covers the low and the high open end with one test.
    if (std::fabs(v) >= kAbiertoAlto) return {};
    return TextoLimite(v);
}
