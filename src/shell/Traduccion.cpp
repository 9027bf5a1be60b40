/*
 * Translates Spanish interface texts through a dictionary read from gettext PO catalogues, with
 * the Spanish text itself as the key. CargarIdiomaInterfaz checks the language code, reads that
 * language's folder into a new Diccionario and makes it the program-wide one; the free Traducir
 * and TraducirMensaje then look texts up there. A text without an entry comes back unchanged, so
 * Spanish needs no catalogue and a partial catalogue still works.
 */
#include "shell/Traduccion.h"

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "shell/TraduccionesFijas.h"

namespace {

// Strips '\r' too, so catalogues with Windows line ends read the same as others.
std::string_view SinBlancos(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

char Escape(char c) {
    switch (c) {
        case 'n': return '\n';
        case 't': return '\t';
        case 'r': return '\r';
        default: return c;  // \" \\ and anything else stand for themselves
    }
}

// The contents of a quoted string; false when s is not one.
bool Cadena(std::string_view s, std::string& out) {
    s = SinBlancos(s);
    // The length test keeps a lone quote from serving as both the opening and the closing one.
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return false;
    out.clear();
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        if (s[i] != '\\') {
            // A bare quote inside means the line holds more than one string, as in "a" "b".
            if (s[i] == '"') return false;
            out += s[i];
        } else if (i + 2 < s.size()) {
            // The bound keeps the escaped character before the closing quote. In "a\" the
            // backslash would take the closing quote itself, so the string is refused.
            out += Escape(s[++i]);
        } else {
            return false;
        }
    }
    return true;
}

bool Utf8Valido(std::string_view s) {
    for (std::size_t pos = 0; pos < s.size();) {
        const std::size_t antes = pos;
        // A replacement character marks a decoding failure unless the text really contains U+FFFD,
        // which is the three bytes compared here.
        if (cp1252::NextCodePoint(s, pos) == 0xFFFD && s.substr(antes, 3) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

// Says where a continuation line belongs. Contexto, IdPlural and OtraForma are recognised so that
// their lines do not count as bad, but their text is dropped.
enum class Campo { Ninguno, Contexto, Id, IdPlural, Traduccion, OtraForma };

// The entry being read from a catalogue.
struct Entrada {
    std::string id;
    std::string traduccion;
    // Tells an entry whose msgid is empty, such as the catalogue header, from one whose msgid has
    // not been read yet.
    bool tieneId = false;
    bool difusa = false;
};

Campo CampoDe(std::string_view palabra) {
    if (palabra == "msgctxt") return Campo::Contexto;
    if (palabra == "msgid") return Campo::Id;
    if (palabra == "msgid_plural") return Campo::IdPlural;
    // For an entry with plural forms, form 0 serves as the translation.
    if (palabra == "msgstr" || palabra == "msgstr[0]") return Campo::Traduccion;
    if (palabra.starts_with("msgstr[")) return Campo::OtraForma;
    return Campo::Ninguno;
}

}  // namespace

// Reads the catalogue line by line, gathering one entry in e while campo remembers which field a
// continuation line extends. Bad lines are counted and skipped, and reading goes on. Entries are
// added to those already loaded.
void Diccionario::CargarTexto(std::string_view po, std::size_t* lineasMalas) {
    if (po.starts_with("\xEF\xBB\xBF")) po.remove_prefix(3);
    // Decided for the text as a whole: one invalid sequence makes all of it be read as code page
    // 1252.
    const std::string texto = Utf8Valido(po) ? std::string(po) : cp1252::Decode(po);
    std::size_t malas = 0;
    Entrada e;
    Campo campo = Campo::Ninguno;
    auto cerrar = [&] {
        // Header, untranslated and fuzzy entries are left out. A later entry with the same msgid
        // replaces the earlier one, even if their contexts differ.
        if (e.tieneId && !e.id.empty() && !e.traduccion.empty() && !e.difusa) entradas_[e.id] = e.traduccion;
        e = Entrada{};
        campo = Campo::Ninguno;
    };
    std::size_t inicio = 0;
    // The <= allows a last pass at the end of the text, where the line found is empty if the text
    // ends in '\n'.
    while (inicio <= texto.size()) {
        std::size_t fin = texto.find('\n', inicio);
        if (fin == std::string::npos) fin = texto.size();
        std::string_view linea = SinBlancos(std::string_view(texto).substr(inicio, fin - inicio));
        inicio = fin + 1;
        std::string valor;
        if (linea.empty()) {
            cerrar();
        } else if (linea.front() == '#') {
            // A comment after a msgid belongs to the next entry. One before it does not close
            // anything, so a fuzzy mark is kept until its msgid arrives.
            if (e.tieneId) cerrar();
            if (linea.starts_with("#,") && linea.find("fuzzy") != std::string_view::npos) e.difusa = true;
        } else if (linea.front() == '"') {
            if (!Cadena(linea, valor) || campo == Campo::Ninguno) { ++malas; continue; }
            if (campo == Campo::Id) e.id += valor;
            if (campo == Campo::Traduccion) e.traduccion += valor;
        } else {
            const std::size_t espacio = linea.find_first_of(" \t");
            const Campo nuevo = CampoDe(linea.substr(0, espacio));
            if (nuevo == Campo::Ninguno || espacio == std::string_view::npos ||
                !Cadena(linea.substr(espacio), valor)) {
                ++malas;
                continue;
            }
            // Lets entries follow one another without a blank line between them.
            if ((nuevo == Campo::Contexto || nuevo == Campo::Id) && e.tieneId) cerrar();
            campo = nuevo;
            if (nuevo == Campo::Id) { e.id = valor; e.tieneId = true; }
            if (nuevo == Campo::Traduccion) e.traduccion = valor;
        }
    }
    // Stores the last entry when no blank line follows it.
    cerrar();
    if (lineasMalas) *lineasMalas = malas;
}

bool Diccionario::CargarFichero(const std::string& ruta) {
    std::string bytes;
    if (!files::ReadWholeFile(ruta, bytes)) return false;
    CargarTexto(bytes);
    return true;
}

bool Diccionario::CargarCarpeta(const std::string& carpeta) {
    const std::filesystem::path raiz(carpeta);
    // The main catalogue is required and loaded first, so the other files can override its
    // entries.
    if (!CargarFichero((raiz / kNombreCatalogo).string())) return false;
    std::vector<std::filesystem::path> otros;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(raiz, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".po" && it->path().filename() != kNombreCatalogo) otros.push_back(it->path());
    // Directory order is unspecified. Sorting fixes which file wins: if a.po and b.po translate
    // the same text, b.po does.
    std::sort(otros.begin(), otros.end());
    // The result is ignored: an extra file that cannot be read does not make the folder fail.
    for (const auto& ruta : otros) CargarFichero(ruta.string());
    return true;
}

std::string Diccionario::Traducir(const std::string& espanol) const {
    const auto it = entradas_.find(espanol);
    return it != entradas_.end() ? it->second : espanol;
}

std::string Diccionario::TraducirMensaje(const std::string& espanol) const {
    // A catalogue entry for the whole message goes before a translation line by line.
    if (Contiene(espanol)) return Traducir(espanol);
    std::string traducido;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t fin = std::min(espanol.find_first_of("\r\n", inicio), espanol.size());
        traducido += Traducir(espanol.substr(inicio, fin - inicio));
        if (fin == espanol.size()) return traducido;
        // Keeps each line break as it was: "A\r\nB" is translated as "A" and "B" with "\r\n"
        // between them, while a single '\r' or '\n' counts as one break.
        const std::size_t separador = espanol.compare(fin, 2, "\r\n") == 0 ? 2 : 1;
        traducido.append(espanol, fin, separador);
        inicio = fin + separador;
    }
}

// Accepts two or three lower-case letters, optionally followed by '_' and two capitals: "ca" and
// "pt_BR" pass, "es_" and "PT" do not. The code becomes a folder name, so separators and dots must
// not get through.
bool CodigoIdiomaValido(std::string_view codigo) {
    auto minusculas = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    };
    auto mayusculas = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    };
    const std::string_view lengua = codigo.substr(0, codigo.find('_'));
    if (lengua.size() < 2 || lengua.size() > 3 || !minusculas(lengua)) return false;
    if (lengua.size() == codigo.size()) return true;
    const std::string_view region = codigo.substr(lengua.size() + 1);
    return region.size() == 2 && mayusculas(region);
}

std::vector<std::string> IdiomasDisponibles(const std::string& carpetaIdiomas) {
    std::vector<std::string> codigos{"es"};
    std::error_code ec;
    for (std::filesystem::directory_iterator it(carpetaIdiomas, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string codigo = it->path().filename().string();
        // Separate from ec, so that a failed check of one folder does not end the loop.
        std::error_code ignorado;
        if (CodigoIdiomaValido(codigo) && std::filesystem::is_regular_file(it->path() / kNombreCatalogo, ignorado))
            codigos.push_back(codigo);
    }
    std::sort(codigos.begin(), codigos.end());
    // Needed when there is also an "es" folder with a catalogue; unique removes only neighbours,
    // hence the sort before it.
    codigos.erase(std::unique(codigos.begin(), codigos.end()), codigos.end());
    return codigos;
}

namespace {

struct EstadoIdioma {
    std::string codigo = "es";
    Diccionario diccionario;
};

// Goes up with each load, so code that keeps translated texts can compare numbers to see whether
// they are stale.
std::atomic<std::uint64_t> generacionIdioma{1};

EstadoIdioma& Estado() {
    static EstadoIdioma estado;
    return estado;
}

}  // namespace

const std::string& IdiomaInterfaz() { return Estado().codigo; }

std::uint64_t GeneracionIdioma() { return generacionIdioma.load(std::memory_order_relaxed); }

bool CargarIdiomaInterfaz(const std::string& carpetaIdiomas, const std::string& codigo) {
    EstadoIdioma& estado = Estado();
    // Back to Spanish before anything can fail: an invalid code or an unreadable catalogue leaves
    // the interface in Spanish, not in the previous language.
    estado = EstadoIdioma{};
    ++generacionIdioma;
    if (codigo == "es") return true;
    if (!CodigoIdiomaValido(codigo)) return false;
    // Filled apart from the shared state, which takes the code and the dictionary together only
    // after the load has succeeded.
    Diccionario d;
    if (!d.CargarCarpeta((std::filesystem::path(carpetaIdiomas) / codigo).string())) return false;
    estado.codigo = codigo;
    estado.diccionario = std::move(d);
    return true;
}

std::string Traducir(const std::string& espanol) { return Estado().diccionario.Traducir(espanol); }

std::string TraducirMensaje(const std::string& espanol) { return Estado().diccionario.TraducirMensaje(espanol); }
