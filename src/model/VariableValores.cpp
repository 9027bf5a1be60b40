/*
 * Holds the numeric variable's values as double or int32, with "+", "&", "-" and blank kept as
 * reserved values in the same column. Text entry passes through TextoValido and ValorDeTexto and
 * ends in EscribirValor, while bulk writes go straight to columna_. Each mark also has an
 * equivalent, an ordinary number that may count as that mark; sinEquivalentes_ remembers that none
 * is set, so the tests can skip them. The equivalents and the start value intro_ are saved
 * together with GuardarMarcas and restored with LeerMarcas.
 */
#include "model/VariableValores.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "model/CodigoList.h"
#include "model/TypeCodes.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "study/Propietats.h"
#include "study/Workspace.h"

bool TMarcas<double>::Leer(std::string_view texto, double& valor) {
    double v = 0.0;
    // Infinity and NaN are refused even if they parse. On false valor is untouched, which
    // ValorDeTexto relies on.
    if (!numfmt::ParseNumber(texto, CurrentWorkspace().Regional.decimal, v) || !std::isfinite(v)) {
        return false;
    }
    valor = v;
    return true;
}

std::string TMarcas<double>::Texto(double valor) {
    return numfmt::FloatToStr(valor, CurrentWorkspace().Regional.decimal);
}

bool TMarcas<double>::EsVacioPropio(double v) {
    return RealesIguales(v, kVacio);
}

// Accepts leading blanks, one "+" and then digits up to the end: "  +12" gives 12, while "12 " and
// "1.5" are refused.
bool TMarcas<std::int32_t>::Leer(std::string_view texto, std::int32_t& valor) {
    while (!texto.empty() && texto.front() == ' ') {
        texto.remove_prefix(1);
    }
    if (!texto.empty() && texto.front() == '+') {
        texto.remove_prefix(1);
    }
    // from_chars would take a minus sign by itself, so this test is what keeps out "-5" and "+-5".
    if (texto.empty() || texto.front() < '0' || texto.front() > '9') {
        return false;
    }
    std::int32_t v = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    // Also catches numbers beyond int32: "3000000000" gives an error and leaves valor as it was.
    if (error != std::errc() || fin != texto.data() + texto.size()) {
        return false;
    }
    valor = v;
    return true;
}

std::string TMarcas<std::int32_t>::Texto(std::int32_t valor) {
    // The longest text, "-2147483648", has 11 characters.
    char buffer[16];
    const auto [fin, error] = std::to_chars(buffer, buffer + sizeof buffer, valor);
    return error == std::errc() ? std::string(buffer, fin) : std::string();
}

namespace {

bool EsUnoDe(std::string_view texto, std::initializer_list<std::string_view> textos) {
    for (std::string_view t : textos) {
        if (texto == t) {
            return true;
        }
    }
    return false;
}

}  // namespace

template <typename T>
TVariableValores<T>::TVariableValores(const std::string& nombre, std::uint8_t tipoCodigo,
                                      const TPropietats& opciones)
    : TVariableFisica(nombre, tipoCodigo, opciones) {
    T intro{};
    // An empty or unreadable option leaves intro_ at its default.
    if (!opciones.IntGra.empty() && Marcas::Leer(opciones.IntGra, intro)) {
        intro_ = intro;
    }
}

// Blank and ordinary numbers both give an empty text, so a caller must know beforehand that the
// value is a mark.
template <typename T>
std::string TVariableValores<T>::TextoMarca(T valor) {
    if (TRasgosValor<T>::Iguales(valor, Marcas::kMas)) {
        return "+";
    }
    if (TRasgosValor<T>::Iguales(valor, Marcas::kAmp)) {
        return "&";
    }
    if (TRasgosValor<T>::Iguales(valor, Marcas::kGuion)) {
        return "-";
    }
    return {};
}

// The texts listed here are those ValorDeTexto turns into marks; the two lists have to change
// together.
template <typename T>
bool TVariableValores<T>::TextoValido(const std::string& texto) {
    if (EsUnoDe(texto, {"", "&", "-", " ", "+", ",", "."})) {
        return true;
    }
    T valor{};
    return Marcas::Leer(texto, valor);
}

// Mark texts are tested before numbers, so a lone "," or "." becomes "&" and is never parsed.
// Unreadable text gives blank, because Leer leaves valor at its starting value; callers who must
// tell the two apart ask TextoValido first.
template <typename T>
T TVariableValores<T>::ValorDeTexto(const std::string& texto) {
    if (texto.empty() || texto == " ") {
        return Marcas::kVacio;
    }
    if (texto == "+") {
        return Marcas::kMas;
    }
    if (texto == "&" || texto == "," || texto == ".") {
        return Marcas::kAmp;
    }
    if (texto == "-") {
        return Marcas::kGuion;
    }
    T valor = Marcas::kVacio;
    Marcas::Leer(texto, valor);
    return valor;
}

// There is no upper limit here: AnadirValorTexto appends by writing at the index just past the
// last record.
template <typename T>
void TVariableValores<T>::EscribirValor(int registro, T valor) {
    if (registro < 0) {
        return;
    }
    columna_.Escribir(registro, valor);
    modificado_ = true;
}

template <typename T>
void TVariableValores<T>::EscribirValores(int desde, std::span<const T> valores) {
    if (desde < 0 || valores.empty()) {
        return;
    }
    columna_.EscribirBloque(desde, valores);
    modificado_ = true;
}

// An empty vector does not empty the column; VaciarDatos does that. Otherwise the caller's vector
// is handed over and should not be used for its values afterwards.
template <typename T>
void TVariableValores<T>::TomarValores(std::vector<T>&& valores) {
    if (valores.empty()) return;
    columna_.Tomar(std::move(valores));
    modificado_ = true;
}

template <typename T>
void TVariableValores<T>::EscribirPorClaves(int desde, int cuenta, const ClavesEntradas& claves,
                                             std::span<const T> valores) {
    if (desde < 0 || cuenta <= 0) {
        return;
    }
    columna_.EscribirPorClaves(desde, cuenta, claves, valores);
    modificado_ = true;
}

template <typename T>
void TVariableValores<T>::EscribirPorTabla(std::span<const T> tabla, std::span<const std::int32_t> indices) {
    if (indices.empty()) return;
    columna_.EscribirPorTabla(tabla, indices);
    modificado_ = true;
}

template <typename T>
void TVariableValores<T>::EscribirDispersos(std::span<const int> registros, std::span<const T> valores) {
    columna_.EscribirDispersos(registros, valores);
    // Negative record numbers do not count as a change: {-1, -1} leaves the flag alone, {-1, 3}
    // sets it. A flag already set is kept without scanning the list.
    modificado_ = modificado_ || std::any_of(registros.begin(), registros.end(), [](int r) { return r >= 0; });
}

template <typename T>
void TVariableValores<T>::LlenarRegistros(std::span<const int> registros, T valor) {
    columna_.LlenarRegistros(registros, valor);
    modificado_ = modificado_ || std::any_of(registros.begin(), registros.end(), [](int r) { return r >= 0; });
}

template <typename T>
void TVariableValores<T>::LlenarValores(int desde, int cuenta, T valor) {
    if (desde < 0 || cuenta <= 0) {
        return;
    }
    columna_.Llenar(desde, cuenta, valor);
    modificado_ = true;
}

template <typename T>
void TVariableValores<T>::PonerValor(int registro, T valor) {
    EscribirValor(registro, valor);
}

template <typename T>
void TVariableValores<T>::PonerValores(int desde, std::span<const T> valores) {
    EscribirValores(desde, valores);
}

template <typename T>
void TVariableValores<T>::RellenarBlancos(int desde, int cuenta) {
    LlenarValores(desde, cuenta, Marcas::kVacio);
}

template <typename T>
void TVariableValores<T>::PonerValorTexto2(int registro, const std::string& texto) {
    // Checked before anything is written, since ValorDeTexto would turn unreadable text into a
    // blank and overwrite the record.
    if (registro < 0 || !TextoValido(texto)) {
        return;
    }
    PonerValor(registro, ValorDeTexto(texto));
    // The width follows the text as entered, not the form in which the value is later shown.
    AjustarAnchoColumna(static_cast<int>(cp1252::Length(texto)));
}

// The mark itself counts in either case, its equivalent only while equivalents are in use. With 99
// as the "+" equivalent, both the reserved value and 99 are taken as "+".
template <typename T>
bool TVariableValores<T>::EsMarca(T v, T marca, T equivalente) const {
    return TRasgosValor<T>::Iguales(v, marca) || (!sinEquivalentes_ && TRasgosValor<T>::Iguales(v, equivalente));
}

template <typename T>
bool TVariableValores<T>::EsVacio(int registro) const {
    const T v = Valor(registro);
    return Marcas::EsVacioPropio(v) || EsMarca(v, Marcas::kVacio, eqVacio_);
}

// The reserved values are tested first and need no equivalents. After that the value is special if
// it matches one of the four equivalents, whichever it is.
template <typename T>
bool TVariableValores<T>::EsEspecial(int registro) const {
    const T v = Valor(registro);
    if (Marcas::BajoMarcas(v)) {
        return true;
    }
    if (sinEquivalentes_) {
        return false;
    }
    for (const T eq : {eqVacio_, eqMas_, eqAmp_, eqGuion_}) {
        if (TRasgosValor<T>::Iguales(v, eq)) {
            return true;
        }
    }
    return false;
}

// Exact comparison is enough, because marca is expected to be one of the constants and not a
// stored value. Anything other than the three named marks gets the blank equivalent.
template <typename T>
T TVariableValores<T>::EquivalenteDe(T marca) const {
    if (marca == Marcas::kMas) {
        return eqMas_;
    }
    if (marca == Marcas::kAmp) {
        return eqAmp_;
    }
    return marca == Marcas::kGuion ? eqGuion_ : eqVacio_;
}

// The order decides when two marks share an equivalent: with 99 for both "+" and "&", and "+"
// first in orden, 99 shows "+". Without a match the ready-made text in numero is returned.
template <typename T>
std::string TVariableValores<T>::TextoEquivalente(T valor, std::initializer_list<T> orden,
                                                  std::string numero) const {
    for (const T marca : orden) {
        if (TRasgosValor<T>::Iguales(valor, EquivalenteDe(marca))) {
            return TextoMarca(marca);
        }
    }
    return numero;
}

// The value is looked up as a double, which holds each int32 exactly. A value without codes shows
// its own text instead of labels.
template <typename T>
std::string TVariableValores<T>::TextosCodigos(int registro) const {
    TIntegerList codigos;
    Codigos().CodigosDeNumero(static_cast<double>(Valor(registro)), codigos);
    return codigos.Count() == 0 ? TextoValor(registro) : EtiquetasCodigos(codigos, {});
}

template <typename T>
std::unique_ptr<TIntegerList> TVariableValores<T>::CodigosDeRegistro(int registro) const {
    auto codigos = std::make_unique<TIntegerList>();
    Codigos().CodigosDeNumero(static_cast<double>(Valor(registro)), *codigos);
    return codigos;
}

// Reverse of SetValorGuion: the mark's own reserved value shows as "-", so it can be handed back
// to the setter. The other three getters follow the same pattern.
template <typename T>
std::string TVariableValores<T>::GetValorGuion() const {
    return TRasgosValor<T>::Iguales(eqGuion_, Marcas::kGuion) ? "-" : Marcas::Texto(eqGuion_);
}

template <typename T>
std::string TVariableValores<T>::GetValorVacio() const {
    return TRasgosValor<T>::Iguales(eqVacio_, Marcas::kVacio) ? "" : Marcas::Texto(eqVacio_);
}

template <typename T>
std::string TVariableValores<T>::GetValorMas() const {
    return TRasgosValor<T>::Iguales(eqMas_, Marcas::kMas) ? "+" : Marcas::Texto(eqMas_);
}

template <typename T>
std::string TVariableValores<T>::GetValorAmp() const {
    return TRasgosValor<T>::Iguales(eqAmp_, Marcas::kAmp) ? "&" : Marcas::Texto(eqAmp_);
}

// Shared by the four setters. An empty text or the mark's own symbol removes the equivalent by
// storing the mark itself; symbols in ignorados and unreadable texts change nothing. For "+", the
// text "99" stores 99, "" stores kMas and "&" is ignored.
template <typename T>
void TVariableValores<T>::FijarEquivalente(T& destino, T marca, const std::string& texto, std::string_view propia,
                                           std::initializer_list<std::string_view> ignorados) {
    if (EsUnoDe(texto, ignorados)) {
        return;
    }
    T valor = marca;
    // Leer is reached only by a text that is neither empty nor the own symbol, so in those two
    // cases valor keeps the mark.
    if (!texto.empty() && texto != propia && !Marcas::Leer(texto, valor)) {
        return;
    }
    destino = valor;
    // Has to follow the assignment, or the tests would go on skipping the new equivalent.
    ActualizarSinEquivalentes();
    modificado_ = true;
}

template <typename T>
void TVariableValores<T>::SetValorGuion(const std::string& texto) {
    FijarEquivalente(eqGuion_, Marcas::kGuion, texto, "-", {"&", "+"});
}

template <typename T>
void TVariableValores<T>::SetValorVacio(const std::string& texto) {
    FijarEquivalente(eqVacio_, Marcas::kVacio, texto, " ", {"&", "-"});
}

template <typename T>
void TVariableValores<T>::SetValorMas(const std::string& texto) {
    FijarEquivalente(eqMas_, Marcas::kMas, texto, "+", {"&", "-"});
}

template <typename T>
void TVariableValores<T>::SetValorAmp(const std::string& texto) {
    FijarEquivalente(eqAmp_, Marcas::kAmp, texto, "&", {"+", "-"});
}

// True when each equivalent equals its own mark. EsMarca and EsEspecial trust this flag, so code
// that changes an equivalent must call this afterwards.
template <typename T>
void TVariableValores<T>::ActualizarSinEquivalentes() {
    sinEquivalentes_ = TRasgosValor<T>::Iguales(eqVacio_, Marcas::kVacio) &&
                       TRasgosValor<T>::Iguales(eqMas_, Marcas::kMas) &&
                       TRasgosValor<T>::Iguales(eqAmp_, Marcas::kAmp) &&
                       TRasgosValor<T>::Iguales(eqGuion_, Marcas::kGuion);
}

template <typename T>
std::string TVariableValores<T>::GetTextoActual() const {
    // The two cases need different conversions, as Texto would print a mark as its reserved
    // number.
    return Marcas::EsNumero(intro_) ? Marcas::Texto(intro_) : TextoMarca(intro_);
}

template <typename T>
void TVariableValores<T>::SetTextoActual(const std::string& texto) {
    T valor{};
    // Shorter than the list in ValorDeTexto: "," and "." are passed to Leer here and do not stand
    // for "&".
    if (EsUnoDe(texto, {"", " ", "+", "&", "-"})) {
        valor = ValorDeTexto(texto);
    } else if (!Marcas::Leer(texto, valor)) {
        return;
    }
    intro_ = valor;
    modificado_ = true;
}

// Returns the new number of records, or -1 if the text was refused. With 4 records, "7" goes to
// index 4 and the result is 5. Success is judged by the growth of the column, because
// PonerValorTexto2 reports nothing.
template <typename T>
int TVariableValores<T>::AnadirValorTexto(const std::string& texto) {
    const int antes = NumRegistros();
    PonerValorTexto2(antes, texto);
    return NumRegistros() > antes ? NumRegistros() : -1;
}

template <typename T>
void TVariableValores<T>::InsertarValorTexto(int registro, const std::string& texto) {
    if (registro < 0) {
        return;
    }
    // Inside the column, the record is duplicated to make room and the text is then written at
    // registro. At or past the end there is nothing to shift and the write alone is enough.
    if (registro < NumRegistros()) {
        columna_.Duplicar(registro);
        modificado_ = true;
    }
    PonerValorTexto2(registro, texto);
}

template <typename T>
void TVariableValores<T>::BorrarRegistro(int registro) {
    // Both ends of the range are included, so equal bounds remove one record.
    BorrarRegistros(registro, registro);
}

template <typename T>
void TVariableValores<T>::IntercambiarRegistros(int a, int b) {
    columna_.Intercambiar(a, b);
    modificado_ = true;
}

template <typename T>
void TVariableValores<T>::BorrarRegistros(int a, int b) {
    columna_.BorrarRango(a, b);
    modificado_ = true;
}

template <typename T>
void TVariableValores<T>::Compactar(const std::vector<std::uint8_t>& borrar) {
    columna_.Compactar(borrar);
    modificado_ = true;
}

template <typename T>
void TVariableValores<T>::Permutar(const std::vector<int>& orden) {
    columna_.Permutar(orden);
    modificado_ = true;
}

template <typename T>
void TVariableValores<T>::VaciarDatos() {
    columna_.Vaciar();
    modificado_ = true;
}

template <typename T>
void TVariableValores<T>::SetNumRegistros(int n) {
    columna_.Redimensionar(n);
    modificado_ = true;
}

template <typename T>
void TVariableValores<T>::GuardarMarcas(ByteWriter& w) const {
    // This order is part of the stored record and must match the indices used in LeerMarcas.
    for (const T v : {intro_, eqVacio_, eqMas_, eqAmp_, eqGuion_}) {
        TRasgosValor<T>::Escribir(w, v);
    }
}

template <typename T>
bool TVariableValores<T>::LeerMarcas(ByteReader& r) {
    // The five values are read before one is assigned, so a failed read leaves the start value and
    // the equivalents as a consistent set.
    T leidos[5] = {};
    for (T& v : leidos) {
        if (!TRasgosValor<T>::Leer(r, v)) {
            return false;
        }
    }
    intro_ = leidos[0];
    eqVacio_ = leidos[1];
    eqMas_ = leidos[2];
    eqAmp_ = leidos[3];
    eqGuion_ = leidos[4];
    // The flag is not stored and is worked out again from the equivalents just read.
    ActualizarSinEquivalentes();
    return true;
}

template <typename T>
bool TVariableValores<T>::LeerCompacta(ByteReader& r, bool& compacta) {
    std::uint8_t byte = 0;
    if (!r.ReadU8(byte)) {
        return false;
    }
    // Read as a plain byte so that values above 1 can be seen and treated as damage; compacta is
    // then left unchanged.
    if (byte > 1) {
        return r.Fail();
    }
    compacta = byte == 1;
    return true;
}

template <typename T>
void TVariableValores<T>::GuardarNombreEstadisticos(ByteWriter& w) const {
    // Length of the block, one byte, followed by the flag: five bytes in total.
    w.WriteI32(1);
    w.WriteBool(NombreEstadisticos);
}

template <typename T>
bool TVariableValores<T>::LeerNombreEstadisticos(ByteReader& r) {
    ByteReader bloque;
    if (!r.ReadBlock(bloque)) {
        return false;
    }
    // An empty block is accepted and keeps the current flag. From a longer block just the first
    // byte is used, and r has already moved past the rest.
    return bloque.Size() == 0 || bloque.ReadBool(NombreEstadisticos);
}

// The method bodies live in this source and not in the header, so the two value types are
// instantiated here. A variable with another value type would compile against the header but fail
// to link without its own line.
template class TVariableValores<double>;
template class TVariableValores<std::int32_t>;
