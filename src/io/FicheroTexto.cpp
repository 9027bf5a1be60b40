/*
 * Turns the bytes of a text file into UTF-8 and cuts the text into records that are views, not
 * copies. Abrir reads, decodes and cuts in that order; Cortar can run again on the same text when
 * the quote or separator changes. The views in lineas_ and those LineasFisicas gives point into
 * texto_, so they last only until the next Abrir changes it. Cortar also notes the line breaks
 * inside quotes, from which LineaEnFichero gets from a record back to its line of the file.
 */
#include "io/FicheroTexto.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/Cp1252.h"
#include "platform/Cp850.h"
#include "platform/Files.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"

namespace {

constexpr std::size_t kNinguna = std::string_view::npos;

bool Continuacion(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the UTF-8 sequence at i, 0 when the bytes there are none
// (overlong forms, surrogates and code points past U+10FFFF included).
std::size_t SecuenciaUtf8(std::string_view b, std::size_t i) {
    const auto c = static_cast<unsigned char>(b[i]);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    unsigned char min = 0x80;
    unsigned char max = 0xBF;
    // C0 and C1 could only begin overlong forms, so two-byte sequences start at C2. The range of
    // the second byte shuts out the rest: after E0 it starts at A0 and after F0 at 90 (overlong),
    // after ED it stops at 9F (surrogates), after F4 at 8F (past U+10FFFF).
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, min = c == 0xE0 ? 0xA0 : 0x80, max = c == 0xED ? 0x9F : 0xBF;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, min = c == 0xF0 ? 0x90 : 0x80, max = c == 0xF4 ? 0x8F : 0xBF;
    else return 0;
    // A sequence cut off by the end of the text counts as none, which also keeps the reads below
    // inside b.
    if (i + n > b.size()) return 0;
    const auto segundo = static_cast<unsigned char>(b[i + 1]);
    if (segundo < min || segundo > max) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (!Continuacion(static_cast<unsigned char>(b[i + k]))) return 0;
    return n;
}

std::size_t PrimerByteNoUtf8(std::string_view b) {
    for (std::size_t i = 0; i < b.size();) {
        i += cp1252::AsciiPrefix(b.substr(i));
        if (i >= b.size()) break;
        const std::size_t n = SecuenciaUtf8(b, i);
        if (n == 0) return i;
        i += n;
    }
    return kNinguna;
}

// UTF-8 sequences kept, every other byte read as Windows-1252 and counted.
std::string Utf8Forzado(std::string_view b, std::size_t& malos) {
    std::string r;
    r.reserve(b.size());
    malos = 0;
    for (std::size_t i = 0; i < b.size();) {
        const std::size_t n = SecuenciaUtf8(b, i);
        if (n > 0) {
            r.append(b.substr(i, n));
            i += n;
            continue;
        }
        cp1252::AppendUtf8(r, cp1252::CodePointOf(static_cast<unsigned char>(b[i])));
        ++malos;
        // Only one byte is passed, so a good sequence right after a bad byte is still found: in 61
        // E9 C3 B1 the E9 is read as é and the ñ is kept.
        ++i;
    }
    return r;
}

int LineaDe(std::string_view t, std::size_t pos) {
    return 1 + static_cast<int>(std::count(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

// The column (in characters, from 1) of a position of its line.
int ColumnaDe(std::string_view t, std::size_t pos) {
    // At pos 0 there is nothing before to search, and pos - 1 would wrap round.
    const std::size_t salto = pos == 0 ? kNinguna : t.rfind('\n', pos - 1);
    const std::size_t inicio = salto == kNinguna ? 0 : salto + 1;
    int columna = 1;
    for (std::size_t i = inicio; i < pos; ++i) columna += !Continuacion(static_cast<unsigned char>(t[i]));
    return columna;
}

// The end of a record that holds the quote character (its LF, or the end of
// the text): a field that opens with the quote runs to the quote that closes
// it, a doubled quote standing for one. abierta: where a quote left open at
// the end opened, kNinguna when none.
struct FinRegistro {
    std::size_t fin;
    std::size_t abierta;
    int saltos;  // line breaks inside quotes
};

// The scan must begin at the start of a record. Inicio is the start of a field, where a quote can
// open; Campo is the rest of it, where a quote is plain text; in Comillas neither the separator
// nor LF ends anything.
FinRegistro BuscarFin(std::string_view t, std::size_t i, char comilla, std::string_view sep) {
    enum class Estado { Inicio, Campo, Comillas };
    Estado estado = Estado::Inicio;
    std::size_t apertura = kNinguna;
    int saltos = 0;
    while (i < t.size()) {
        const char c = t[i];
        if (estado == Estado::Comillas) {
            if (c == comilla) {
                // A doubled quote is passed as a pair and the state stays inside the quotes.
                if (i + 1 < t.size() && t[i + 1] == comilla) {
                    i += 2;
                    continue;
                }
                estado = Estado::Campo;
            } else if (c == '\n') {
                ++saltos;
            }
            ++i;
            continue;
        }
        if (c == '\n') return {i, kNinguna, saltos};
        // An empty separator is never matched, so then only the first field of a record can open a
        // quote.
        if (!sep.empty() && t.compare(i, sep.size(), sep) == 0) {
            estado = Estado::Inicio;
            i += sep.size();
            continue;
        }
        // Blanks and control characters leave the state at Inicio, so a quote after leading blanks
        // still opens the field.
        if (estado == Estado::Inicio && c == comilla) {
            estado = Estado::Comillas;
            apertura = i;
        } else if (estado == Estado::Inicio && static_cast<unsigned char>(c) >= 33) {
            estado = Estado::Campo;
        }
        ++i;
    }
    return {t.size(), estado == Estado::Comillas ? apertura : kNinguna, saltos};
}

}  // namespace

bool FicheroTexto::Abrir(const std::string& nombre, const OpcionesTexto& o, std::string& mensaje) {
    nombre_ = nombre;
    // The records are views of the old text, so both go together; a failed read leaves no records.
    texto_.clear();
    lineas_.clear();
    saltos_.clear();
    std::string bytes;
    errno = 0;
    if (!files::ReadWholeFile(nombre, bytes)) {
        // Kept at once, since the calls that build the message may change errno.
        const int error = errno;
        mensaje = Traducir("No se puede abrir el fichero") + " " + nombre;
        if (error != 0) mensaje += "\r" + Traducir(files::MotivoError(error));
        return false;
    }
    Decodificar(std::move(bytes), o);
    return Cortar(o, mensaje);
}

void FicheroTexto::Decodificar(std::string&& leidos, const OpcionesTexto& o) {
    std::string_view bytes = leidos;
    noUtf8_ = 0;
    lineaNoUtf8_ = 0;
    tomada_ = o.msdos ? Codificacion::Dos : o.codificacion;
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    const bool utf8 = tomada_ == Codificacion::Automatica || tomada_ == Codificacion::Utf8;
    // The whole text is checked first: one bad byte anywhere turns an automatic reading into
    // Windows-1252.
    const std::size_t malo = utf8 ? PrimerByteNoUtf8(bytes) : kNinguna;
    if (tomada_ == Codificacion::Automatica) {
        tomada_ = malo == kNinguna ? Codificacion::Utf8 : Codificacion::Windows1252;
        if (malo != kNinguna) lineaNoUtf8_ = LineaDe(bytes, malo);
    }
    if (tomada_ != Codificacion::Dos && tomada_ != Codificacion::Windows1252 && bytes.substr(0, kBom.size()) == kBom)
        bytes.remove_prefix(kBom.size());
    switch (tomada_) {
        case Codificacion::Dos: texto_ = cp850::Decode(bytes); break;
        case Codificacion::Windows1252: texto_ = cp1252::Decode(bytes); break;
        default:
            if (malo != kNinguna) {
                texto_ = Utf8Forzado(bytes, noUtf8_);
            } else {
                // Valid UTF-8 is the text itself: no copy of a large file.
                leidos.erase(0, leidos.size() - bytes.size());
                // bytes looks into leidos and must not be read after this.
                texto_ = std::move(leidos);
            }
            break;
    }
    // This must come before Cortar, since moving characters would put its views out of place.
    const auto nulos = std::remove(texto_.begin(), texto_.end(), '\0');
    nulos_ = static_cast<std::size_t>(texto_.end() - nulos);
    texto_.erase(nulos, texto_.end());
}

bool FicheroTexto::Cortar(const OpcionesTexto& o, std::string& mensaje) {
    lineas_.clear();
    saltos_.clear();
    const std::string_view t = texto_;
    const char comilla = o.tamanoFijo ? '\0' : o.comillas;
    int linea = 1;
    for (std::size_t inicio = 0; inicio < t.size();) {
        const void* salto = std::memchr(t.data() + inicio, '\n', t.size() - inicio);
        std::size_t fin = salto ? static_cast<std::size_t>(static_cast<const char*>(salto) - t.data()) : t.size();
        int dentro = 0;
        // Only a line that holds the quote needs the slower scan; without one its LF is the end of
        // the record.
        if (comilla != '\0' && std::memchr(t.data() + inicio, comilla, fin - inicio)) {
            const FinRegistro f = BuscarFin(t, inicio, comilla, o.separador);
            if (f.abierta != kNinguna) {
                mensaje = Traducir("Las comillas abiertas no se cierran") + "\r" +
                          UbicacionEnFichero(nombre_, LineaDe(t, f.abierta), ColumnaDe(t, f.abierta));
                return false;
            }
            fin = f.fin;
            dentro = f.saltos;
        }
        std::string_view registro = t.substr(inicio, fin - inicio);
        if (!registro.empty() && registro.back() == '\r') registro.remove_suffix(1);
        // The limit is in bytes of UTF-8, and for a quoted record it takes in all its lines.
        if (registro.size() > kMaxLongitudLinea) {
            mensaje = Traducir("La línea es demasiado larga") + "\r" + UbicacionEnFichero(nombre_, linea, 0);
            lineas_.clear();
            saltos_.clear();
            return false;
        }
        // Entered before the record is added, so NumLineas() is its index from 0. The second
        // number is a running total: two breaks in record 0 and one in record 3 give (0,2) and
        // (3,3).
        if (dentro > 0) saltos_.emplace_back(NumLineas(), (saltos_.empty() ? 0 : saltos_.back().second) + dentro);
        lineas_.push_back(registro);
        linea += 1 + dentro;
        // A final LF gives no empty record after it, while a blank line in between gives one.
        inicio = fin + 1;
    }
    return true;
}

std::string_view FicheroTexto::Linea(int n) const {
    return n >= 1 && n <= NumLineas() ? lineas_[static_cast<std::size_t>(n - 1)] : std::string_view();
}

int FicheroTexto::LineaEnFichero(int n) const {
    const auto antes = std::partition_point(saltos_.begin(), saltos_.end(),
                                            [n](const std::pair<int, int>& s) { return s.first < n - 1; });
    return n + (antes == saltos_.begin() ? 0 : std::prev(antes)->second);
}

std::vector<std::string_view> FicheroTexto::LineasFisicas(int maximo) const {
    std::vector<std::string_view> lineas;
    const std::string_view t = texto_;
    for (std::size_t inicio = 0; inicio < t.size() && static_cast<int>(lineas.size()) < maximo;) {
        std::size_t fin = t.find('\n', inicio);
        if (fin == kNinguna) fin = t.size();
        std::string_view linea = t.substr(inicio, fin - inicio);
        if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
        lineas.push_back(linea);
        inicio = fin + 1;
    }
    return lineas;
}

std::string UbicacionEnFichero(const std::string& fichero, int linea, int columna) {
    std::string texto = Traducir("Fichero") + ": " + fichero + ", " + Traducir("línea") + " " + numfmt::IntToStr(linea);
    if (columna > 0) texto += ", " + Traducir("columna") + " " + numfmt::IntToStr(columna);
    return texto;
}
