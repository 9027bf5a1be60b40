/*
 * Loads an XML document by bringing its text to UTF-8 and parsing it in place with pugixml. Cargar
 * reads the file and hands its bytes to CargarTexto, which picks the encoding, parses, and on
 * failure has Situar turn the parser's offset into a line and column. The nodes point into texto_,
 * so that string must stay untouched while the document is in use. The free functions at the end
 * read elements in the shape that the parse options give them.
 */
#include "platform/DocumentoXml.h"

#include <algorithm>
#include <array>

#include "platform/Cp1252.h"
#include "platform/Files.h"

namespace {

// Spelled in lower case, because the declared name is lowered before it is looked up here.
constexpr std::array<std::string_view, 7> kUnByte = {"windows-1252", "cp1252",     "iso-8859-1", "iso_8859-1",
                                                     "latin1",       "latin-1",    "iso-8859-15"};

// An element's first text is kept as its value rather than as a node of
// its own: half the nodes for documents of many short values.
constexpr unsigned int kOpcionesXml = pugi::parse_default | pugi::parse_embed_pcdata;

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string Minusculas(std::string_view t) {
    std::string r(t);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// The encoding the declaration names, in lower case; empty without one.
std::string Codificacion(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && EsBlanco(t[i])) ++i;
    if (t.substr(i, 5) != "<?xml") return {};
    // Without a closing "?>" the length is larger than the text, and substr cuts it at the end.
    const std::string_view decl = t.substr(i, t.find("?>", i) - i);
    std::size_t e = decl.find("encoding");
    if (e == std::string_view::npos) return {};
    e += 8;
    while (e < decl.size() && EsBlanco(decl[e])) ++e;
    if (e >= decl.size() || decl[e] != '=') return {};
    ++e;
    while (e < decl.size() && EsBlanco(decl[e])) ++e;
    if (e >= decl.size() || (decl[e] != '"' && decl[e] != '\'')) return {};
    // The value must close with the same quote that opened it. A declaration with
    // encoding='ISO-8859-1' gives "iso-8859-1".
    const std::size_t cierre = decl.find(decl[e], e + 1);
    if (cierre == std::string_view::npos) return {};
    return Minusculas(decl.substr(e + 1, cierre - e - 1));
}

bool Utf16(std::string_view t) {
    return t.size() >= 2 && ((t[0] == '\xFF' && t[1] == '\xFE') || (t[0] == '\xFE' && t[1] == '\xFF'));
}

}  // namespace

// After a false result, FicheroLeido tells a file that could not be read from a text that did not
// parse.
bool DocumentoXml::Cargar(const std::string& fichero) {
    std::string bytes;
    leido_ = files::ReadWholeFile(fichero, bytes);
    if (!leido_) return false;
    return CargarTexto(std::move(bytes));
}

bool DocumentoXml::CargarTexto(std::string bytes) {
    leido_ = true;
    descripcion_.clear();
    linea_ = columna_ = 0;
    // Stated outright so that the parser does not go by the declaration, which may still name
    // Windows-1252 after the text has been converted.
    pugi::xml_encoding codificacion = pugi::encoding_utf8;
    if (Utf16(bytes)) {
        codificacion = pugi::encoding_auto;
        texto_ = std::move(bytes);
    } else {
        // The mark has to go before Codificacion runs, since that expects "<?xml" after nothing
        // but white space.
        if (bytes.compare(0, cp1252::kByteOrderMark.size(), cp1252::kByteOrderMark) == 0)
            bytes.erase(0, cp1252::kByteOrderMark.size());
        const std::string declarada = Codificacion(bytes);
        const bool unByte = std::find(kUnByte.begin(), kUnByte.end(), declarada) != kUnByte.end();
        // A single-byte declaration wins even when the bytes are also valid UTF-8. Invalid UTF-8
        // is decoded as Windows-1252 whatever the declaration says.
        if (unByte || !cp1252::IsValidUtf8(bytes)) {
            texto_ = cp1252::Decode(bytes);
            // Swapping with an empty string releases the memory, so the original bytes are not
            // held beside the converted text during the parse.
            std::string().swap(bytes);
        } else {
            texto_ = std::move(bytes);
        }
    }
    const pugi::xml_parse_result r =
        doc_.load_buffer_inplace(texto_.data(), texto_.size(), kOpcionesXml, codificacion);
    if (r) return true;
    descripcion_ = r.description();
    Situar(r.offset);
    return false;
}

// The offset is first clamped to the text. For "ab", a line break and "cé" with offset 6, the
// second line starts at byte 3 and the column is 3, because the continuation byte of "é" is not
// counted.
void DocumentoXml::Situar(std::ptrdiff_t desplazamiento) {
    const std::string_view t(texto_);
    const std::size_t fin = std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(desplazamiento, 0)), t.size());
    linea_ = 1;
    std::size_t inicioLinea = 0;
    for (std::size_t i = 0; i < fin; ++i)
        if (t[i] == '\n') {
            ++linea_;
            inicioLinea = i + 1;
        }
    columna_ = 1;
    for (std::size_t i = inicioLinea; i < fin; ++i)
        if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) ++columna_;
}

// For <a>uno<b/>dos</a> the value is "uno" and the loop adds "dos", giving "unodos". Text inside
// child elements is not included, and a null node gives an empty string.
std::string TextoElementoXml(const pugi::xml_node& elemento) {
    std::string texto = elemento.type() == pugi::node_element ? elemento.value() : "";
    for (pugi::xml_node n = elemento.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) texto += n.value();
    return texto;
}

// Walks the direct children on each call, skipping text, CDATA and other nodes; a null node gives
// 0.
int NumHijosXml(const pugi::xml_node& elemento) {
    int n = 0;
    for (pugi::xml_node h = elemento.first_child(); h; h = h.next_sibling())
        if (h.type() == pugi::node_element) ++n;
    return n;
}
