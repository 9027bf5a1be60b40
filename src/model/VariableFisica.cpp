/*
 * Saves and loads the entry rules shared by variables that hold data, and implements the logical
 * variable as a vector with one byte per record. The streams are positional, so each reader takes
 * its fields in exactly the order the matching writer put them. Single-record writes in the
 * logical variable go through Poner, while bulk operations work on datos_ directly, and both set
 * modificado_. Text is checked by TextoValido before ByteDeTexto turns it into a byte. Growth
 * fills the gap with a byte that depends on the operation: false for SetValor and EscribirBytes,
 * blank for the text and record operations.
 */
#include "model/VariableFisica.h"

#include <algorithm>

#include "model/SpecialValues.h"
#include "platform/Cp1252.h"
#include "study/Propietats.h"

TVariableFisica::TVariableFisica(const std::string& nombre, std::uint8_t tipoCodigo,
                                 const TPropietats& opciones)
    : TVariable(nombre, tipoCodigo, opciones), Saltos(tipoCodigo), Filtros(tipoCodigo), Controles(tipoCodigo) {}

TVariableFisica::TVariableFisica(const std::string& nombre, std::uint8_t tipoCodigo)
    : TVariableFisica(nombre, tipoCodigo, TPropietats()) {}

// The base result is kept while the rest is still written, so the record has its full layout even
// when the base part reports failure.
bool TVariableFisica::GuardarEnStream(ByteWriter& w, bool conDatos) {
    const bool bien = TVariable::GuardarEnStream(w, conDatos);
    w.WriteText(ComentarioGrabacion);
    w.WriteU8(CodigosNoExistentes);
    Saltos.GuardarEnStream(w);
    Filtros.GuardarEnStream(w);
    Controles.GuardarEnStream(w);
    return bien;
}

// The && chain fixes the read order and stops at the first failure; members read before that point
// keep their new values.
bool TVariableFisica::LeerDeStream(ByteReader& r, bool conDatos) {
    return TVariable::LeerDeStream(r, conDatos) && r.ReadText(ComentarioGrabacion) &&
           r.ReadU8(CodigosNoExistentes) && Saltos.LeerDeStream(r) && Filtros.LeerDeStream(r) &&
           Controles.LeerDeStream(r);
}

namespace {

void GuardarExtras(ByteWriter& w, TCodigoCompiladoConModList& lista) {
    const std::size_t marca = w.BeginBlock();
    lista.GuardarExtras(w);
    w.EndBlock(marca);
}

// An empty block counts as success and leaves the list untouched. Extras are read from the block's
// own reader, so r already stands after the block whatever LeerExtrasDeStream consumes.
bool LeerExtras(ByteReader& r, TCodigoCompiladoConModList& lista) {
    ByteReader bloque;
    if (!r.ReadBlock(bloque)) {
        return false;
    }
    return bloque.Size() == 0 || lista.LeerExtrasDeStream(bloque);
}

}  // namespace

bool TVariableFisica::GuardarDatosEnStream(ByteWriter& w, bool conDatos) {
    const bool bien = TVariable::GuardarDatosEnStream(w, conDatos);
    GuardarExtras(w, Saltos);
    GuardarExtras(w, Filtros);
    GuardarExtras(w, Controles);
    return bien;
}

bool TVariableFisica::LeerDatosDeStream(ByteReader& r, bool conDatos) {
    return TVariable::LeerDatosDeStream(r, conDatos) && LeerExtras(r, Saltos) && LeerExtras(r, Filtros) &&
           LeerExtras(r, Controles);
}

TVariableBooleana::TVariableBooleana(const std::string& nombre, std::uint8_t tipoCodigo)
    : TVariableFisica(nombre, tipoCodigo) {}

TVariableBooleana::TVariableBooleana(const std::string& nombre, std::uint8_t tipoCodigo,
                                     const TPropietats& opciones)
    : TVariableFisica(nombre, tipoCodigo, opciones) {}

void TVariableBooleana::Ampliar(std::size_t n, std::uint8_t relleno) {
    datos_.resize(n, relleno);
}

void TVariableBooleana::LlenarTodos(int n, bool valor) {
    datos_.assign(static_cast<std::size_t>(std::max(n, 0)), valor ? kVerdadero : kFalso);
    modificado_ = true;
}

// With 2 records, desde 4 and 3 bytes, the column grows to 7: records 2 and 3 become false and 4
// to 6 take the bytes. An empty span returns early and grows nothing, even when desde lies past
// the end.
void TVariableBooleana::EscribirBytes(int desde, std::span<const std::uint8_t> bytes) {
    if (desde < 0 || bytes.empty()) return;
    const auto r = static_cast<std::size_t>(desde);
    if (datos_.size() < r + bytes.size()) Ampliar(r + bytes.size(), kFalso);
    std::copy(bytes.begin(), bytes.end(), datos_.begin() + static_cast<std::ptrdiff_t>(r));
    modificado_ = true;
}

// With 2 records, desde 5 and cuenta 3, records 2 to 4 are filled with blank and the size then
// becomes 8. The zeros that the second resize adds lie inside desde..fin, so the final fill
// overwrites them all.
void TVariableBooleana::RellenarBlancos(int desde, int cuenta) {
    if (desde < 0 || cuenta <= 0) return;
    const auto r = static_cast<std::size_t>(desde);
    const std::size_t fin = r + static_cast<std::size_t>(cuenta);
    if (datos_.size() < r) Ampliar(r, kLogicoVacio);
    if (datos_.size() < fin) datos_.resize(fin);
    std::fill(datos_.begin() + static_cast<std::ptrdiff_t>(r), datos_.begin() + static_cast<std::ptrdiff_t>(fin), kLogicoVacio);
    modificado_ = true;
}

// Stretches of bytes counted into a narrow sum, which the compiler runs many
// bytes at a time.
int TVariableBooleana::CuentaVerdaderos() const {
    // 255 is the largest count a uint8_t holds, so the narrow sum cannot wrap within one stretch;
    // 256 true bytes would wrap it to 0. For 600 records the stretches are 255, 255 and 90.
    constexpr std::size_t kTramo = 255;
    const std::uint8_t* d = datos_.data();
    const std::size_t n = datos_.size();
    std::size_t total = 0;
    for (std::size_t inicio = 0; inicio < n; inicio += kTramo) {
        const std::size_t fin = std::min(n, inicio + kTramo);
        std::uint8_t cuenta = 0;
        for (std::size_t k = inicio; k < fin; ++k) cuenta = static_cast<std::uint8_t>(cuenta + (d[k] == kVerdadero));
        total += cuenta;
    }
    return static_cast<int>(total);
}


bool TVariableBooleana::TextoValido(const std::string& texto) {
    return texto.empty() || texto == "+" || texto == "&" || texto == "-" || texto == "1" || texto == "0" ||
           cp1252::EqualNoCase(texto, "TRUE") || cp1252::EqualNoCase(texto, "FALSE");
}

std::string TVariableBooleana::TextoValor(int registro) const {
    switch (Byte(registro)) {
        case kVerdadero: return "True";
        case kFalso: return "False";
        case kLogicoNS: return "+";
        case kLogicoNC: return "&";
        case kLogicoGuion: return "-";
        default: return {};
    }
}

// texto has passed TextoValido.
std::uint8_t TVariableBooleana::ByteDeTexto(const std::string& texto) {
    if (texto.empty()) {
        return kLogicoVacio;
    }
    if (texto == "+") {
        return kLogicoNS;
    }
    if (texto == "&") {
        return kLogicoNC;
    }
    if (texto == "-") {
        return kLogicoGuion;
    }
    // Once the marks are ruled out, TextoValido leaves just "1", "0", TRUE and FALSE, so whatever
    // is not true here is false.
    return texto == "1" || cp1252::EqualNoCase(texto, "TRUE") ? kVerdadero : kFalso;
}

void TVariableBooleana::SetValorTexto(int registro, const std::string& texto) {
    if (TextoValido(texto)) {
        Poner(registro, ByteDeTexto(texto), kLogicoVacio);
    }
}

std::string TVariableBooleana::TextosCodigos(int) const {
    return {};
}

std::unique_ptr<TIntegerList> TVariableBooleana::CodigosDeRegistro(int) const {
    return std::make_unique<TIntegerList>();
}

// Writing at index NumRegistros() makes Poner grow the column by exactly one. The text is checked
// first because SetValorTexto ignores a refused text without telling the caller.
int TVariableBooleana::AnadirValorTexto(const std::string& texto) {
    if (!TextoValido(texto)) {
        return -1;
    }
    SetValorTexto(NumRegistros(), texto);
    return NumRegistros();
}

// The gap is opened before the text is checked, so a refused text below the count leaves a blank
// record there. At or past the end nothing is inserted and SetValorTexto does the growing.
void TVariableBooleana::InsertarValorTexto(int registro, const std::string& texto) {
    if (registro < 0) {
        return;
    }
    if (registro < NumRegistros()) {
        datos_.insert(datos_.begin() + registro, kLogicoVacio);
        modificado_ = true;
    }
    SetValorTexto(registro, texto);
}

void TVariableBooleana::BorrarRegistro(int registro) {
    BorrarRegistros(registro, registro);
}

void TVariableBooleana::IntercambiarRegistros(int a, int b) {
    if (a < 0 || b < 0 || a >= NumRegistros() || b >= NumRegistros()) {
        return;
    }
    std::swap(datos_[static_cast<std::size_t>(a)], datos_[static_cast<std::size_t>(b)]);
    modificado_ = true;
}

void TVariableBooleana::BorrarRegistros(int a, int b) {
    if (a < 0 || a > b || b >= NumRegistros()) {
        return;
    }
    // erase takes an exclusive end, hence the + 1: a = 1 and b = 3 remove three records.
    datos_.erase(datos_.begin() + a, datos_.begin() + b + 1);
    modificado_ = true;
}

void TVariableBooleana::Compactar(const std::vector<std::uint8_t>& borrar) {
    CompactarVector(datos_, borrar);
    modificado_ = true;
}

void TVariableBooleana::Permutar(const std::vector<int>& orden) {
    // PermutarVector reads one element for each entry of orden without a bounds check, so the
    // column must reach that length first.
    if (datos_.size() < orden.size()) datos_.resize(orden.size(), kLogicoVacio);
    PermutarVector(datos_, orden);
    modificado_ = true;
}

void TVariableBooleana::IntercambiarBytes(std::vector<std::uint8_t>& bytes) {
    // The caller receives the previous bytes in its own vector, and no byte is copied.
    datos_.swap(bytes);
    modificado_ = true;
}

void TVariableBooleana::VaciarDatos() {
    datos_.clear();
    modificado_ = true;
}

void TVariableBooleana::SetNumRegistros(int n) {
    if (n >= 0) {
        datos_.resize(static_cast<std::size_t>(n), kLogicoVacio);
        modificado_ = true;
    }
}

bool TVariableBooleana::GuardarEnStream(ByteWriter& w, bool conDatos) {
    const bool bien = TVariableFisica::GuardarEnStream(w, conDatos);
    // Without data the count is written as 0 and no bytes follow, which keeps the layout the
    // reader expects.
    const std::int32_t n = conDatos ? NumRegistros() : 0;
    w.WriteI32(n);
    w.WriteBytes(std::string_view(reinterpret_cast<const char*>(datos_.data()), static_cast<std::size_t>(n)));
    return bien;
}

bool TVariableBooleana::LeerDeStream(ByteReader& r, bool conDatos) {
    std::int32_t n = 0;
    if (!TVariableFisica::LeerDeStream(r, conDatos) || !r.ReadCount(n, 1)) {
        return false;
    }
    if (!conDatos) {
        // The stored bytes are stepped over so that the reader ends after this record; the bytes
        // already in memory stay.
        return r.Skip(static_cast<std::size_t>(n));
    }
    // Reading into a local vector leaves datos_ as it was when the stream runs short, although the
    // definition part has been replaced by then.
    std::vector<std::uint8_t> bytes;
    if (!r.ReadBytes(bytes, static_cast<std::size_t>(n))) {
        return false;
    }
    datos_ = std::move(bytes);
    return true;
}
