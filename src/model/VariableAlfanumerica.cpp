/*
 * Keeps one text per record in a vector and tells which records hold one of the special marks,
 * either as its literal character or as the equivalent text set for the variable. Writes either
 * overwrite records in place, growing the vector with empty texts where needed, or insert, remove
 * and reorder them; those that change something set the modified flag. Saving turns the vector
 * into a block of CR LF lines behind a count, and loading splits that block again and accepts it
 * only if the two agree. Reading a record goes through one accessor that answers an empty text for
 * a missing index, so the classifiers need no range checks.
 */
#include "model/VariableAlfanumerica.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "model/CodigoList.h"
#include "model/Lists.h"
#include "model/TypeCodes.h"
#include "platform/Cp1252.h"
#include "study/Propietats.h"

namespace {

constexpr std::string_view kFinLinea = "\r\n";

bool EsUnoDe(const std::string& texto, std::initializer_list<std::string_view> textos) {
    return std::find(textos.begin(), textos.end(), texto) != textos.end();
}

}  // namespace

// The lines are views into bloque, so its buffer must outlive them. A final CR LF opens no further
// line: "a\r\n\r\n" with cuenta 2 gives "a" and "", while "a\r\nb" also gives two.
bool LineasDeBloque(std::string_view bloque, std::int32_t cuenta, std::vector<std::string_view>& lineas) {
    lineas.clear();
    while (!bloque.empty()) {
        // Checked before adding, so a block with too many lines stops at cuenta instead of being
        // split to its end.
        if (static_cast<std::int64_t>(lineas.size()) >= cuenta) return false;
        const std::size_t fin = bloque.find(kFinLinea);
        lineas.push_back(bloque.substr(0, fin));
        bloque = fin == std::string_view::npos ? std::string_view() : bloque.substr(fin + kFinLinea.size());
    }
    return static_cast<std::int64_t>(lineas.size()) == cuenta;
}

// "a\r\nb" becomes "a b", so a saved and reloaded value comes back with the blank. A lone CR or LF
// is kept, since only the pair separates lines.
std::string LineaDeBloque(std::string_view valor) {
    std::string linea;
    linea.reserve(valor.size());
    for (std::size_t p = valor.find(kFinLinea); p != std::string_view::npos; p = valor.find(kFinLinea)) {
        linea.append(valor.substr(0, p)).push_back(' ');
        valor.remove_prefix(p + kFinLinea.size());
    }
    linea.append(valor);
    return linea;
}

TVariableAlfanumerica::TVariableAlfanumerica(const std::string& nombre, std::uint8_t tipoCodigo,
                                             const TPropietats& opciones)
    : TVariableFisica(nombre, tipoCodigo, opciones), valorIntro_(opciones.IntGra) {
    Longitud = kLongitudInicial;
}

TVariableAlfanumerica::TVariableAlfanumerica(const std::string& nombre, std::uint8_t tipoCodigo)
    : TVariableAlfanumerica(nombre, tipoCodigo, TPropietats()) {}

// A refused text is dropped silently: the old equivalent and the modified flag stay as they were.
void TVariableAlfanumerica::SetValorGuion(const std::string& texto) {
    if (EsUnoDe(texto, {"&", "+"})) return;
    guion_ = texto;
    modificado_ = true;
}

void TVariableAlfanumerica::SetValorVacio(const std::string& texto) {
    if (EsUnoDe(texto, {"&", "-"})) return;
    vacio_ = texto;
    modificado_ = true;
}

void TVariableAlfanumerica::SetValorMas(const std::string& texto) {
    if (EsUnoDe(texto, {"&", "-"})) return;
    mas_ = texto;
    modificado_ = true;
}

void TVariableAlfanumerica::SetValorAmp(const std::string& texto) {
    if (EsUnoDe(texto, {"+", "-"})) return;
    amp_ = texto;
    modificado_ = true;
}

// The static empty text lets a missing record be answered by reference. A reference to a real
// record lasts only until the vector is next resized or reordered.
const std::string& TVariableAlfanumerica::Valor(int registro) const {
    static const std::string vacio;
    return registro >= 0 && registro < NumRegistros() ? valores_[static_cast<std::size_t>(registro)] : vacio;
}

void TVariableAlfanumerica::SetValor(int registro, const std::string& texto) {
    if (registro < 0) LanzarErrorIndice(registro);
    // Writing record 5 when there are 3 makes 6, with records 3 and 4 empty.
    if (registro >= NumRegistros()) valores_.resize(static_cast<std::size_t>(registro) + 1);
    valores_[static_cast<std::size_t>(registro)] = texto;
    AjustarAnchoColumna(static_cast<int>(cp1252::Length(texto)));
    modificado_ = true;
}

void TVariableAlfanumerica::SetValores(int desde, std::span<const std::string> textos) {
    if (desde < 0) LanzarErrorIndice(desde);
    if (textos.empty()) return;
    const std::size_t fin = static_cast<std::size_t>(desde) + textos.size();
    if (valores_.size() < fin) valores_.resize(fin);
    int largo = 0;
    for (std::size_t k = 0; k < textos.size(); ++k) {
        valores_[static_cast<std::size_t>(desde) + k] = textos[k];
        // The largest adjustable length is kept, not the largest length. With texts of 200 and 100
        // characters, 200 x 7 = 1400 pixels is over the limit and counts as 0, so the column still
        // widens to 700 for the other.
        largo = std::max(largo, CaracteresAjustables(static_cast<int>(cp1252::Length(textos[k]))));
    }
    AjustarAnchoColumna(largo);
    modificado_ = true;
}

void TVariableAlfanumerica::RellenarBlancos(int desde, int cuenta) {
    if (desde < 0) LanzarErrorIndice(desde);
    if (cuenta <= 0) return;
    // Added as size_t, so a large start plus a large count cannot overflow int.
    const std::size_t fin = static_cast<std::size_t>(desde) + static_cast<std::size_t>(cuenta);
    if (valores_.size() < fin) valores_.resize(fin);
    for (std::size_t r = static_cast<std::size_t>(desde); r < fin; ++r) valores_[r].clear();
    modificado_ = true;
}

// The literal "-" keeps counting as the mark after another equivalent is set: with "NA" as
// equivalent, both "-" and "NA" match.
bool TVariableAlfanumerica::EsGuion(int registro) const {
    const std::string& v = Valor(registro);
    return v == "-" || v == guion_;
}

bool TVariableAlfanumerica::EsMas(int registro) const {
    const std::string& v = Valor(registro);
    return v == "+" || v == mas_;
}

bool TVariableAlfanumerica::EsAmp(int registro) const {
    const std::string& v = Valor(registro);
    return v == "&" || v == amp_;
}

bool TVariableAlfanumerica::EsVacio(int registro) const {
    const std::string& v = Valor(registro);
    return v.empty() || v == vacio_;
}

// A missing record reads as empty and is therefore special too.
bool TVariableAlfanumerica::EsEspecial(int registro) const {
    return EsVacio(registro) || EsMas(registro) || EsAmp(registro) || EsGuion(registro);
}

std::unique_ptr<TIntegerList> TVariableAlfanumerica::CodigosDeRegistro(int registro) const {
    auto codigos = std::make_unique<TIntegerList>();
    Codigos().CodigosDeTexto(Valor(registro), *codigos);
    return codigos;
}

std::string TVariableAlfanumerica::TextosCodigos(int registro) const {
    return EtiquetasCodigos(*CodigosDeRegistro(registro), Valor(registro));
}

void TVariableAlfanumerica::SetTextoActual(const std::string& texto) {
    valorIntro_ = texto == " " ? std::string() : texto;
    modificado_ = true;
}

int TVariableAlfanumerica::AnadirValorTexto(const std::string& texto) {
    valores_.push_back(texto);
    modificado_ = true;
    return NumRegistros() - 1;
}

void TVariableAlfanumerica::InsertarValorTexto(int registro, const std::string& texto) {
    // An index equal to the count is allowed and appends.
    if (registro < 0 || registro > NumRegistros()) LanzarErrorIndice(registro);
    valores_.insert(valores_.begin() + registro, texto);
    modificado_ = true;
}

void TVariableAlfanumerica::BorrarRegistro(int registro) {
    if (registro < 0 || registro >= NumRegistros()) LanzarErrorIndice(registro);
    valores_.erase(valores_.begin() + registro);
    modificado_ = true;
}

void TVariableAlfanumerica::IntercambiarRegistros(int a, int b) {
    // Negative indices are ignored here, whereas inserting or deleting a single record raises an
    // error.
    if (a < 0 || b < 0) return;
    const auto necesarios = static_cast<std::size_t>(std::max(a, b)) + 1;
    if (valores_.size() < necesarios) valores_.resize(necesarios);
    std::swap(valores_[static_cast<std::size_t>(a)], valores_[static_cast<std::size_t>(b)]);
    modificado_ = true;
}

void TVariableAlfanumerica::BorrarRegistros(int a, int b) {
    if (a < 0 || a > b || b >= NumRegistros()) return;
    // Both ends are included, hence the + 1: a = 1 and b = 3 remove three records.
    valores_.erase(valores_.begin() + a, valores_.begin() + b + 1);
    modificado_ = true;
}

void TVariableAlfanumerica::Compactar(const std::vector<std::uint8_t>& borrar) {
    CompactarVector(valores_, borrar);
    modificado_ = true;
}

void TVariableAlfanumerica::Permutar(const std::vector<int>& orden) {
    // Padding first gives every position of the order a record to work on.
    if (valores_.size() < orden.size()) valores_.resize(orden.size());
    PermutarVector(valores_, orden);
    modificado_ = true;
}

void TVariableAlfanumerica::VaciarDatos() {
    valores_.clear();
    modificado_ = true;
}

void TVariableAlfanumerica::SetNumRegistros(int n) {
    // Only a smaller count has an effect; the records from n on are dropped.
    if (n < 0 || n >= NumRegistros()) return;
    valores_.resize(static_cast<std::size_t>(n));
    modificado_ = true;
}

bool TVariableAlfanumerica::GuardarEnStream(ByteWriter& w, bool conDatos) {
    const bool bien = TVariableFisica::GuardarEnStream(w, conDatos);
    // This order is the stored layout, and LeerDeStream assigns its five texts by the same
    // positions.
    for (const std::string* t : {&valorIntro_, &vacio_, &mas_, &amp_, &guion_}) w.WriteText(*t);
    // Without data the count is 0 and the block is empty, but both are still written so the record
    // keeps its shape.
    w.WriteI32(conDatos ? NumRegistros() : 0);
    const std::size_t marca = w.BeginBlock();
    if (conDatos) {
        for (const std::string& v : valores_) {
            w.WriteBytes(w.EncodeChars(LineaDeBloque(v)));
            // Every line is ended, even the last: a final empty record would otherwise leave no
            // trace in the block.
            w.WriteBytes(kFinLinea);
        }
    }
    w.EndBlock(marca);
    return bien;
}

bool TVariableAlfanumerica::LeerDeStream(ByteReader& r, bool conDatos) {
    if (!TVariableFisica::LeerDeStream(r, conDatos)) return false;
    // This class's fields are read into locals and assigned only at the end, so a failure part way
    // leaves them unchanged.
    std::string textos[5];
    for (std::string& t : textos)
        if (!r.ReadText(t)) return false;
    std::int32_t registros = 0;
    ByteReader bloque;
    if (!r.ReadI32(registros) || !r.ReadBlock(bloque)) return false;
    if (registros < 0) return r.Fail();
    std::vector<std::string> valores;
    // An empty block is not split and gives no records; even one empty record takes two bytes.
    if (conDatos && bloque.Size() > 0) {
        std::string bytes;
        std::vector<std::string_view> lineas;
        if (!bloque.ReadBytes(bloque.Size(), bytes) || !LineasDeBloque(bytes, registros, lineas)) return r.Fail();
        valores.reserve(lineas.size());
        // Decoding copies each line while bytes, which the views point into, is still alive.
        for (std::string_view l : lineas) valores.push_back(cp1252::Decode(l));
    }
    valorIntro_ = std::move(textos[0]);
    vacio_ = std::move(textos[1]);
    mas_ = std::move(textos[2]);
    amp_ = std::move(textos[3]);
    guion_ = std::move(textos[4]);
    // Loading without data keeps the records already held.
    if (conDatos) valores_ = std::move(valores);
    return true;
}
