/*
 * Cuts a text held whole in memory into lines, and turns the values written in it into numbers and
 * bytes. Every read goes through Linea, which moves the position and the line counter together, so
 * token and key lines can be mixed freely and a failure can name its line. Failures funnel into
 * Fallar, which keeps the first reason and answers false for the caller to pass on. The value
 * functions at the end hold no reader state and leave the report to their caller.
 */
#include "io/LectorQue.h"

#include <array>
#include <charconv>

#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "study/Workspace.h"

namespace {

// The order must follow TokenQue, because Token answers the index plus one: "END" at index 0 gives
// kTokEnd, 1.
constexpr std::array<std::string_view, kTokListcad> kPalabras = {
    "END",     "DEFINE", "QUESTIONS", "{",      "}",       "(",       ")",       "TEXT",     "BUTTON",   "IMAGE",
    "VAR",     "PAGE",   "QUEST",     "STUDI",  "CODE",    "JUMP",    "FILTER",  "CONTROL",  "VALDEF",   "REFTAB",
    "OPECOND", "VISCOMP", "LISTPREG", "TABLE",  "CUOTA",   "BATERY",  "SOUND",   "VIDEO",    "LISTCAD"};
// The length of "QUESTIONS", the longest word; Token's buffer has this size, so a longer word
// added above needs a larger value.
constexpr std::size_t kLargoPalabra = 9;
// A bad value is quoted in the reason up to this many bytes.
constexpr std::size_t kLargoCita = 60;

bool Blanco(char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7F'; }

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

TLectorQue::TLectorQue(std::string_view texto, TEstudioQue& cuestionario, ListaQue<TVariableQue>& variables,
                       std::string carpeta)
    : texto_(texto), cuestionario_(cuestionario), variables_(variables), carpeta_(std::move(carpeta)) {}

bool TLectorQue::Linea(std::string_view& linea) {
    // After a last line without a line end, pos_ stands one past the size, hence >= and not ==.
    if (pos_ >= texto_.size()) {
        return Fallar(Traducir("El fichero termina dentro de un bloque") + " (" + Traducir("línea") + " " +
                      numfmt::IntToStr(linea_) + ")");
    }
    std::size_t fin = texto_.find('\n', pos_);
    if (fin == std::string_view::npos) fin = texto_.size();
    linea = texto_.substr(pos_, fin - pos_);
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    pos_ = fin + 1;
    ++linea_;
    return true;
}

bool TLectorQue::SaltarLinea() {
    std::string_view linea;
    return Linea(linea);
}

void TLectorQue::SaltarLineaSiHay() {
    std::string_view linea;
    if (pos_ < texto_.size()) Linea(linea);
}

int TLectorQue::Token() {
    std::string_view linea;
    if (!Linea(linea)) return kTokFinFichero;
    while (!linea.empty() && Blanco(linea.front())) linea.remove_prefix(1);
    while (!linea.empty() && Blanco(linea.back())) linea.remove_suffix(1);
    if (linea.empty() || linea.size() > kLargoPalabra) return kTokNinguno;
    char mayus[kLargoPalabra];
    for (std::size_t i = 0; i < linea.size(); ++i)
        mayus[i] = linea[i] >= 'a' && linea[i] <= 'z' ? static_cast<char>(linea[i] - 'a' + 'A') : linea[i];
    const std::string_view palabra(mayus, linea.size());
    for (std::size_t k = 0; k < kPalabras.size(); ++k)
        if (kPalabras[k] == palabra) return static_cast<int>(k) + 1;
    return kTokNinguno;
}

bool TLectorQue::Fallar(const std::string& razon) {
    // Later failures come from callers unwinding and would hide the cause.
    if (razon_.empty()) razon_ = razon;
    return false;
}

bool TLectorQue::ValorIncorrecto(std::string_view clave, std::string_view valor) {
    const std::string_view cita = valor.substr(0, kLargoCita);
    return Fallar(Traducir("Valor incorrecto en la línea") + " " + numfmt::IntToStr(linea_) + ": " +
                  std::string(clave) + "=" + std::string(cita) + (cita.size() < valor.size() ? "..." : ""));
}

TVariableQue* TLectorQue::VariablePorNombre(std::string_view nombre) {
    // Indexes just the variables added since the last call; try_emplace keeps the earlier one when
    // a name repeats.
    for (; indexadas_ < variables_.size(); ++indexadas_)
        nombres_.try_emplace(cp1252::Upper(variables_[indexadas_]->NomVar), variables_[indexadas_].get());
    const auto it = nombres_.find(cp1252::Upper(nombre));
    return it == nombres_.end() ? nullptr : it->second;
}

bool EnteroQue(std::string_view texto, std::int32_t& n) {
    // from_chars takes "-" but not "+", so one "+" is dropped here: "+5" reads as 5, "++5" is
    // refused.
    if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
    if (texto.empty() || texto.front() == '+') return false;
    std::int32_t valor = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    // Text left over after the digits, as in "12a", refuses the value, and n stays as it was.
    if (error != std::errc() || fin != texto.data() + texto.size()) return false;
    n = valor;
    return true;
}

bool DecimalQue(std::string_view texto, double& x) {
    double valor = 0;
    if (!numfmt::ParseNumber(texto, CurrentWorkspace().Regional.decimal, valor)) return false;
    x = valor;
    return true;
}

bool BytesHexQue(std::string_view hex, std::vector<std::uint8_t>& bytes) {
    bytes.reserve(bytes.size() + hex.size() / 2);
    // "4A4" appends 74 and ignores the last 4. On a bad pair, the bytes already appended stay.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int alto = Hex(hex[i]);
        const int bajo = Hex(hex[i + 1]);
        if (alto < 0 || bajo < 0) return false;
        bytes.push_back(static_cast<std::uint8_t>(alto * 16 + bajo));
    }
    return true;
}
