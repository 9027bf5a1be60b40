/*
 * Turns data text, colours and picture bytes into pieces of a results page, and creates or
 * rewrites the files that hold them. Cell text goes through the general escaping first and then
 * has its own line marks replaced. Both file writers share one loop that finishes partial writes,
 * and count a failed close as a failed write.
 */
#include "output/TextoHtml.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "platform/NumberFormat.h"
#include "platform/TempFolder.h"

namespace {

constexpr std::string_view kSalto = "<BR>";
constexpr int kIntentosFichero = 10000;

// Needs i within texto. A tag with a slash, "<br/>", does not match at its fourth character and so
// ends up escaped.
bool EsSalto(std::string_view texto, std::size_t i) {
    if (texto.size() - i < kSalto.size()) return false;
    for (std::size_t k = 0; k < kSalto.size(); ++k) {
        char c = texto[i + k];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != kSalto[k]) return false;
    }
    return true;
}

char Hex(int v) { return static_cast<char>(v < 10 ? '0' + v : 'A' + v - 10); }

// A write may take only part of the bytes, so the rest is sent again. A result of 0 counts as
// failure, or the loop could spin for ever.
bool EscribirTodo(int fd, std::string_view datos) {
    while (!datos.empty()) {
        const ssize_t n = ::write(fd, datos.data(), datos.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        datos.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::string EscaparHtml(std::string_view texto) {
    std::string out;
    out.reserve(texto.size() + texto.size() / 8);
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '<' && EsSalto(texto, i)) {
            out += kSalto;
            // Three here and one from the loop pass the four characters of the token.
            i += kSalto.size() - 1;
            continue;
        }
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string EscaparCelda(std::string_view texto) {
    const std::string escapado = EscaparHtml(texto);
    std::string out;
    out.reserve(escapado.size());
    for (const char c : escapado) {
        if (c == '^' || c == '\r')
            out += kSalto;
        else
            out += c;
    }
    return out;
}

std::string ColorHtml(std::int32_t color) {
    const auto valor = static_cast<std::uint32_t>(color);
    if ((valor & 0xFF000000u) != 0) return "#FFFFFF";
    std::string out = "#";
    // Red sits in the low byte, so it is taken first: 0x000000FF gives "#FF0000" and 0x00FF0000
    // gives "#0000FF".
    for (int desplazamiento : {0, 8, 16}) {
        const int byte = static_cast<int>((valor >> desplazamiento) & 0xFFu);
        out += Hex(byte >> 4);
        out += Hex(byte & 0xF);
    }
    return out;
}

std::string ExtensionImagen(std::string_view datos) {
    if (datos.substr(0, 8) == "\x89PNG\r\n\x1a\n") return ".png";
    if (datos.substr(0, 4) == "GIF8") return ".gif";
    if (datos.substr(0, 3) == "\xFF\xD8\xFF") return ".jpg";
    return ".bmp";
}

std::string CrearFicheroTemporal(const std::string& prefijo, int* numero, const std::string& extension,
                                 std::string_view datos) {
    const std::string& carpeta = CarpetaTemporal();
    if (carpeta.empty()) return {};
    for (int intento = 0; intento < kIntentosFichero; ++intento) {
        // The number is spent before the attempt. With 7 and 8 taken, the file gets 9 and *numero
        // ends at 10.
        const int n = (*numero)++;
        const std::string ruta = carpeta + prefijo + numfmt::IntToStr(n) + extension;
        const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return {};
        }
        const bool escrito = EscribirTodo(fd, datos);
        // close comes first in the test so that the descriptor is released even after a failed
        // write.
        if (::close(fd) != 0 || !escrito) {
            ::unlink(ruta.c_str());
            return {};
        }
        return ruta;
    }
    return {};
}

bool ReescribirFichero(const std::string& ruta, std::string_view datos) {
    // Without O_CREAT a missing file is a failure. The old content is gone once this succeeds,
    // even if the write then fails.
    const int fd = ::open(ruta.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool escrito = EscribirTodo(fd, datos);
    return ::close(fd) == 0 && escrito;
}

std::string NombreBase(std::string_view ruta) {
    const std::size_t barra = ruta.rfind('/');
    return std::string(barra == std::string_view::npos ? ruta : ruta.substr(barra + 1));
}
