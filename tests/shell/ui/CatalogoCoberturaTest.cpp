// Every text that the sources hand to the shell's message, question, progress
// and translation calls has an entry in each shipped catalogue. The texts of
// the windows are checked by the all-windows test (support/VentanasPrueba.h).
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/Files.h"
#include "shell/Traduccion.h"
#include "shell/ui/Recursos.h"
#include "RutasPrueba.h"

namespace {

namespace fs = std::filesystem;

// ---- a small reader of C++ sources: names, literals (decoded, adjacent ones
// joined) and signs; comments, character literals and preprocessor lines skipped.

struct Pieza {
    // Keywords count as Nombre. Numbers and character literals give no piece at all, so {1, "Uno"}
    // is read as brace, comma, text, brace.
    enum class Tipo { Nombre, Cadena, Signo };
    Tipo tipo;
    // For a Cadena, the text as the program would hold it: escapes resolved, quotes and prefix
    // gone.
    std::string texto;
};

// The cast is needed because isalnum is undefined for negative values, which the bytes of accented
// letters can be.
bool EsLetra(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Stops on the line break itself, or at the end of the text when there is none.
std::size_t FinDeLinea(std::string_view s, std::size_t i) {
    const std::size_t fin = s.find('\n', i);
    return fin == std::string_view::npos ? s.size() : fin;
}

// Appends a code point as one to four UTF-8 bytes, the encoding in which the texts are compared
// with the catalogues. U+00A0 gives C2 (C0 | 2) and A0 (80 | 20).
void Utf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The escape after a backslash; s[i] is the character after it.
void Escape(std::string_view s, std::size_t& i, std::string& out) {
    // Leaves i on the first character after the whole escape.
    const char e = s[i++];
    // Reads up to maximo digits of the base and stops before the first character that is not one.
    auto digitos = [&](unsigned base, std::size_t maximo) {
        char32_t valor = 0;
        for (std::size_t n = 0; n < maximo && i < s.size(); ++n, ++i) {
            const char d = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
            // A character that is no digit gets the value base, so the one test below rejects it
            // as well as an 8 in an octal number.
            const unsigned v = d >= '0' && d <= '9' ? d - '0' : (d >= 'a' && d <= 'f' ? d - 'a' + 10 : base);
            if (v >= base) break;
            valor = valor * base + v;
        }
        return valor;
    };
    switch (e) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        // x appends one raw byte, whereas u and U name a code point that has to be encoded.
        case 'x': out += static_cast<char>(digitos(16, 2)); break;
        case 'u': Utf8(digitos(16, 4), out); break;
        case 'U': Utf8(digitos(16, 8), out); break;
        default:
            if (e >= '0' && e <= '7') {
                // The first octal digit was already consumed as e; stepping back lets it count
                // among the three.
                --i;
                out += static_cast<char>(digitos(8, 3));
            } else {
                out += e;
            }
    }
}

// s[i] is the opening quote.
std::string LeerCadena(std::string_view s, std::size_t& i, bool cruda) {
    std::string out;
    // A raw text ends at a parenthesis, the same delimiter and a quote. For R"cpp( that is )cpp",
    // and a plain )" inside it is content. Backslashes stay as they are.
    if (cruda) {
        const std::size_t abre = s.find('(', i);
        const std::string cierre = ")" + std::string(s.substr(i + 1, abre - i - 1)) + "\"";
        const std::size_t fin = s.find(cierre, abre);
        const std::size_t hasta = fin == std::string_view::npos ? s.size() : fin;
        out = s.substr(abre + 1, hasta - abre - 1);
        // When the closing mark is absent the text runs to the end, and min keeps i from passing
        // it.
        i = std::min(s.size(), hasta + cierre.size());
        return out;
    }
    // A line break also ends the text, so an unpaired quote cannot swallow the rest of the source.
    for (++i; i < s.size() && s[i] != '"' && s[i] != '\n';) {
        // The backslash and what follows are taken together, so an escaped quote does not end the
        // text.
        if (s[i] == '\\' && i + 1 < s.size()) {
            ++i;
            Escape(s, i, out);
        } else {
            out += s[i++];
        }
    }
    ++i;
    return out;
}

// Passes over a character literal so that a quote, comma or bracket inside it is not taken for
// code.
void SaltarCaracter(std::string_view s, std::size_t& i) {
    for (++i; i < s.size() && s[i] != '\'' && s[i] != '\n'; ++i)
        if (s[i] == '\\') ++i;
    ++i;
}

// Joins adjacent literals as the language does: "Gestión " "de variables" becomes one piece.
// Blanks and comments between them produce no piece and so do not prevent it.
void Anadir(std::vector<Pieza>& piezas, Pieza::Tipo tipo, std::string texto) {
    if (tipo == Pieza::Tipo::Cadena && !piezas.empty() && piezas.back().tipo == Pieza::Tipo::Cadena)
        piezas.back().texto += texto;
    else
        piezas.push_back({tipo, std::move(texto)});
}

// Splits a source into pieces. Comments are recognised before signs, and names before quotes, so
// that a prefix such as u8 or R can decide how the literal after it is read. Every branch moves i
// forward, as the loop itself does not.
std::vector<Pieza> Piezas(std::string_view s) {
    std::vector<Pieza> piezas;
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (s.substr(i, 2) == "//" || c == '#') {
            i = FinDeLinea(s, i);
        } else if (s.substr(i, 2) == "/*") {
            const std::size_t fin = s.find("*/", i + 2);
            i = fin == std::string_view::npos ? s.size() : fin + 2;
        } else if (EsLetra(c)) {
            // An apostrophe continues the word only if it began with a digit: 1'000 is one number,
            // while in L'x' the literal starts after the L.
            const std::size_t inicio = i;
            while (i < s.size() &&
                   (EsLetra(s[i]) || (std::isdigit(static_cast<unsigned char>(s[inicio])) && s[i] == '\'')))
                ++i;
            const std::string nombre(s.substr(inicio, i - inicio));
            // These count as prefixes only when a quote follows at once; elsewhere a variable
            // named L is an ordinary name.
            const bool prefijo = nombre == "u8" || nombre == "u" || nombre == "U" || nombre == "L";
            const bool crudo = nombre == "R" || nombre == "u8R" || nombre == "uR" || nombre == "UR" || nombre == "LR";
            if (i < s.size() && s[i] == '"' && (prefijo || crudo))
                Anadir(piezas, Pieza::Tipo::Cadena, LeerCadena(s, i, crudo));
            else if (!std::isdigit(static_cast<unsigned char>(nombre[0])))
                Anadir(piezas, Pieza::Tipo::Nombre, nombre);
        } else if (c == '"') {
            Anadir(piezas, Pieza::Tipo::Cadena, LeerCadena(s, i, false));
        } else if (c == '\'') {
            SaltarCaracter(s, i);
        } else {
            // Only :: and -> are kept whole, because the call rules look for them. Other signs go
            // one character at a time.
            const std::size_t largo = s.substr(i, 2) == "::" || s.substr(i, 2) == "->" ? 2 : 1;
            Anadir(piezas, Pieza::Tipo::Signo, std::string(s.substr(i, largo)));
            i += largo;
        }
    }
    return piezas;
}

// ---- the texts that sources hand to the shell

using Textos = std::set<std::string>;
using Constantes = std::map<std::string, Textos>;

// False beyond the end, so callers may look ahead without testing the range.
bool Es(const std::vector<Pieza>& p, std::size_t k, std::string_view signo) {
    return k < p.size() && p[k].tipo == Pieza::Tipo::Signo && p[k].texto == signo;
}

// The naming rule for constants is a k followed by a capital: kTitulo counts, key does not.
bool EsConstante(const Pieza& p) {
    return p.tipo == Pieza::Tipo::Nombre && p.texto.size() > 1 && p.texto[0] == 'k' &&
           std::isupper(static_cast<unsigned char>(p.texto[1]));
}

// The index of the sign that closes the one at k.
std::size_t Cierre(const std::vector<Pieza>& p, std::size_t k) {
    // Counts the three kinds of bracket together, starting with the one at k. An unclosed one
    // gives p.size(), which the lookups through Es tolerate.
    int nivel = 0;
    for (std::size_t j = k; j < p.size(); ++j) {
        if (Es(p, j, "(") || Es(p, j, "[") || Es(p, j, "{")) ++nivel;
        if ((Es(p, j, ")") || Es(p, j, "]") || Es(p, j, "}")) && --nivel == 0) return j;
    }
    return p.size();
}

// Literals that stand alone as elements of the braces from k to fin.
Textos ElementosCadena(const std::vector<Pieza>& p, std::size_t k, std::size_t fin) {
    // Both neighbours must be a brace or a comma, so a literal that is part of an expression, such
    // as "a" + x, is left out. Inner braces are searched too, which finds the texts in {{1,
    // "Uno"}, {2, "Dos"}}.
    Textos t;
    for (std::size_t j = k + 1; j < fin; ++j)
        if (p[j].tipo == Pieza::Tipo::Cadena && (Es(p, j - 1, "{") || Es(p, j - 1, ",")) &&
            (Es(p, j + 1, ",") || Es(p, j + 1, "}")))
            t.insert(p[j].texto);
    return t;
}

// Named texts: kNombre = "texto"; and kNombre[] = {"uno", "dos"} (or { ... } without "=").
Constantes ConstantesDe(const std::vector<Pieza>& p) {
    Constantes c;
    for (std::size_t k = 0; k + 1 < p.size(); ++k) {
        if (!EsConstante(p[k])) continue;
        std::size_t j = k + 1;
        // Steps over the array size, so both forms of declaration continue at the = or the brace.
        if (Es(p, j, "[")) j = Cierre(p, j) + 1;
        if (Es(p, j, "=")) ++j;
        // The literal has to be the whole value; one followed by an operator is only part of a
        // text and is not recorded.
        if (j < p.size() && p[j].tipo == Pieza::Tipo::Cadena && (Es(p, j + 1, ";") || Es(p, j + 1, ",")))
            c[p[k].texto].insert(p[j].texto);
        else if (Es(p, j, "{"))
            c[p[k].texto].merge(ElementosCadena(p, j, Cierre(p, j)));
    }
    return c;
}

// Collects the texts passed to the shell in two phases: Agregar takes in the sources, then Recoger
// resolves the calls. All sources must be added first, because a call may use a constant defined
// in a later one.
class Recolector {
public:
    void Agregar(const std::string& fuente) {
        ficheros_.push_back(Piezas(fuente));
        constantesFichero_.push_back(ConstantesDe(ficheros_.back()));
        // The same name can be defined in several sources, so the common table keeps the union of
        // their texts.
        for (const auto& [nombre, textos] : constantesFichero_.back())
            todas_[nombre].insert(textos.begin(), textos.end());
    }

    Textos Recoger() const {
        Textos t;
        for (std::size_t f = 0; f < ficheros_.size(); ++f) RecogerFichero(f, t);
        return t;
    }

private:
    // Looks for a name with a parenthesis after it that counts as a shell call, and takes the
    // texts of all its arguments, titles included.
    void RecogerFichero(std::size_t f, Textos& t) const {
        const std::vector<Pieza>& p = ficheros_[f];
        for (std::size_t k = 0; k + 1 < p.size(); ++k) {
            if (p[k].tipo != Pieza::Tipo::Nombre || !Es(p, k + 1, "(") || !Llamada(p, k)) continue;
            const std::vector<std::pair<std::size_t, std::size_t>> args = Argumentos(p, k + 1);
            // Traducir and its relatives count only with one argument; a call with more is a
            // different function of the same name.
            if (kUnArgumento.count(p[k].texto) && args.size() != 1) continue;
            for (const auto& [desde, hasta] : args) t.merge(TextosArgumento(f, desde, hasta));
        }
    }

    // A call of the shell: a free routine, or one of the progress display.
    static bool Llamada(const std::vector<Pieza>& p, std::size_t k) {
        // A call through an object belongs to that object, not to the shell.
        if (k > 0 && (Es(p, k - 1, ".") || Es(p, k - 1, "->"))) return false;
        // After TformBarPro:: only the progress names count, and after any other qualifier none
        // do. MostrarMensaje is in both lists, so the qualifier decides which rule applies.
        const bool calificada = k > 0 && Es(p, k - 1, "::") && k > 1 && p[k - 2].tipo == Pieza::Tipo::Nombre;
        if (calificada && p[k - 2].texto == "TformBarPro") return kProgreso.count(p[k].texto) != 0;
        return !calificada && kRutinas.count(p[k].texto) != 0;
    }

    // The argument ranges [desde, hasta) of the parentheses at abre.
    static std::vector<std::pair<std::size_t, std::size_t>> Argumentos(const std::vector<Pieza>& p, std::size_t abre) {
        std::vector<std::pair<std::size_t, std::size_t>> args;
        const std::size_t cierre = Cierre(p, abre);
        std::size_t desde = abre + 1;
        for (std::size_t j = desde; j <= cierre && j < p.size(); ++j) {
            // Jumps over nested brackets so their commas do not split the argument: F(g(a, b),
            // "c") has two ranges, not three.
            if (Es(p, j, "(") || Es(p, j, "[") || Es(p, j, "{")) {
                j = Cierre(p, j);
            } else if (j == cierre || Es(p, j, ",")) {
                // Drops empty ranges, so F() has no arguments. A plain number leaves no pieces
                // either and is not counted.
                if (j > desde) args.emplace_back(desde, j);
                desde = j + 1;
            }
        }
        return args;
    }

    // A literal, a named text, an element of a named list, or one of those in a string conversion.
    Textos TextosArgumento(std::size_t f, std::size_t desde, std::size_t hasta) const {
        const std::vector<Pieza>& p = ficheros_[f];
        // The literal must be the whole argument; in "Sí, " + nombre the final text is unknown, so
        // nothing is taken.
        if (hasta == desde + 1 && p[desde].tipo == Pieza::Tipo::Cadena) return {p[desde].texto};
        // For an indexed list the index is not known here, so all its texts are taken as possible.
        if (EsConstante(p[desde]) &&
            (hasta == desde + 1 || (Es(p, desde + 1, "[") && Cierre(p, desde + 1) + 1 == hasta)))
            return Constante(f, p[desde].texto);
        std::size_t j = desde;
        // Passes over qualifiers such as std:: or QString:: to reach the name of the conversion
        // itself.
        while (j + 1 < hasta && p[j].tipo == Pieza::Tipo::Nombre && kConversiones.count(p[j].texto) &&
               Es(p, j + 1, "::"))
            j += 2;
        // The conversion must span the rest of the argument. Then its content is examined by the
        // same rules, so QString::fromUtf8(kTitulo) gives the texts of kTitulo.
        if (j < hasta && p[j].tipo == Pieza::Tipo::Nombre && kConversiones.count(p[j].texto) && Es(p, j + 1, "(") &&
            Cierre(p, j + 1) + 1 == hasta)
            return TextosArgumento(f, j + 2, hasta - 1);
        return {};
    }

    Textos Constante(std::size_t f, const std::string& nombre) const {
        // The definition in the calling source wins, since different sources may use one name for
        // different texts. Otherwise all known definitions are taken, and an undefined name gives
        // no text.
        if (const auto it = constantesFichero_[f].find(nombre); it != constantesFichero_[f].end()) return it->second;
        const auto it = todas_.find(nombre);
        return it != todas_.end() ? it->second : Textos{};
    }

    inline static const std::set<std::string> kRutinas = {
        "MostrarError", "MostrarMensaje", "MostrarInformacion", "Preguntar", "PreguntarNo", "PreguntarCancelar",
        "Traducir",     "TraducirMensaje", "Tr",                "TrMensaje"};
    inline static const std::set<std::string> kUnArgumento = {"Traducir", "TraducirMensaje", "Tr", "TrMensaje"};
    inline static const std::set<std::string> kProgreso = {"Iniciar", "MostrarMensaje", "MostrarSubmensaje"};
    inline static const std::set<std::string> kConversiones = {"QStringLiteral", "QString", "fromUtf8",
                                                               "fromStdString", "std", "string"};

    // ficheros_ and constantesFichero_ grow together in Agregar: the same index refers to the same
    // source in both.
    std::vector<std::vector<Pieza>> ficheros_;
    std::vector<Constantes> constantesFichero_;
    Constantes todas_;
};

fs::path CarpetaFuentes() { return fs::path(RutaDatosFuente()).parent_path() / "src"; }

Textos TextosDeLasFuentes() {
    Recolector r;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(CarpetaFuentes())) {
        const std::string ext = e.path().extension().string();
        std::string fuente;
        if (e.is_regular_file() && (ext == ".cpp" || ext == ".h") && files::ReadWholeFile(e.path().string(), fuente))
            r.Agregar(fuente);
    }
    return r.Recoger();
}

// ---- the catalogues

std::string EntradaPo(const std::string& texto) {
    // Writes the characters back as escapes, so the entry printed in a failure can be pasted into
    // a catalogue and filled in.
    std::string out = "msgid \"";
    for (const char c : texto) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out + "\"\nmsgstr \"\"\n\n";
}

// Fails once per catalogue, listing the missing texts as entries to fill.
void ComprobarCatalogos(const Textos& textos, const std::string& origen) {
    for (const char* codigo : {"en", "ca", "pt"}) {
        Diccionario d;
        // A failed ASSERT leaves this function, so the languages after it are not checked.
        ASSERT_TRUE(d.CargarCarpeta((CarpetaIdiomas() + "/" + codigo).toStdString()));
        std::string faltan;
        // The empty text is passed over because an empty msgid is the header of a catalogue.
        for (const std::string& t : textos)
            if (!t.empty() && !d.Contiene(t)) faltan += EntradaPo(t);
        EXPECT_TRUE(faltan.empty()) << "Texts of " << origen << " missing in " << codigo << "/" << kNombreCatalogo
                                    << ":\n\n" << faltan;
    }
}

TEST(SourceTextScanner, FindsTheTextsGivenToTheShell) {
    Recolector r;
    // The delimiter cpp lets the sample contain a raw text of its own, whose )" would otherwise
    // end it.
    r.Agregar(R"cpp(
        #include "no/es/un/texto.h"
        constexpr const char* kTitulo = "Gestión " "de variables";
        constexpr std::array<const char*, 2> kTipos = {"Numérica", "Alfanumérica"};
        constexpr Par kTabla[] = {{1, "Uno"}, {2, "Dos"}};
        void F(int n) {
            MostrarError("Línea 1\rLínea \"2\"", kTitulo);  // MostrarError("comentario", "")
            Preguntar("Sí, " + nombre, "Con ( paréntesis )");
            std::string t = Traducir(kTipos[n]);
            TformBarPro::Iniciar(this, QStringLiteral("Cargando"), ','  + 3);
            TformBarPro::Avanzar("no");
            otro.MostrarMensaje("de otro objeto", "");
            Traducir(kTabla, "dos argumentos");
            Tr(QString::fromUtf8(kSinDefinir));
            MostrarMensaje(R"(crudo\n)", "Aviso\u00A0\x41");
        }
    )cpp");
    // Absent on purpose: the include, the comment, the literal joined to a variable, Avanzar, the
    // call on another object, the call with two arguments and the undefined constant. In the raw
    // text the backslash and n stay two characters, and \x41 is read as A.
    const Textos esperados = {"Línea 1\rLínea \"2\"", "Gestión de variables", "Con ( paréntesis )", "Numérica",
                              "Alfanumérica", "Cargando", "crudo\\n", "Aviso\u00A0\x41"};
    EXPECT_EQ(r.Recoger(), esperados);
}

TEST(SourceTextScanner, ReadsTheNumberedMessageTable) {
    Recolector r;
    // The table and its use come in separate sources, so the texts can only be found through the
    // common table of constants.
    r.Agregar("constexpr std::array<Mensaje, 2> kMensajes = {{\n {1, \"Uno\"},\n {2, \"Dos\"}}};\n");
    r.Agregar("std::string M(int n) { return Traducir(kMensajes); }\n");
    EXPECT_EQ(r.Recoger(), (Textos{"Uno", "Dos"}));
}

using CatalogueCoverage = ShellUiTest;

TEST_F(CatalogueCoverage, EveryTextGivenToTheShellHasAnEntry) {
    std::string fuente;
    ASSERT_TRUE(files::ReadWholeFile((CarpetaFuentes() / "formula" / "MensajesError.cpp").string(), fuente));
    Recolector tabla;
    // Texts are collected only from calls, so a call that takes the whole table is added after the
    // source that defines kMensajes.
    tabla.Agregar(fuente + "\nvoid F() { Traducir(kMensajes); }\n");
    Textos textos = tabla.Recoger();
    // Shows that the table was really read; with no texts found, the catalogue check would pass
    // without testing it.
    EXPECT_GT(textos.size(), 100u);
    textos.merge(TextosDeLasFuentes());
    ComprobarCatalogos(textos, "the sources");
}

}  // namespace
