/*
 * Converts a results document to files and back, either as a page with copies of its pictures
 * beside it or as one report holding text and picture bytes together. The report depends on the
 * order of the picture references in the text: pictures are stored in that order, and on opening
 * each goes to a temporary file whose path replaces the reference at the same position.
 * LeerInforme fills a separate result, which AbrirInforme checks before it touches the document.
 * Failures of reading or saving are shown to the user here, and the caller gets false.
 */
#include "output/FicherosResultados.h"

#include <algorithm>
#include <cstdint>

#include "output/TextoHtml.h"
#include "platform/ByteStream.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"

namespace {

constexpr std::string_view kMagia = "QTVIN1";
constexpr std::string_view kMagiaAntigua = "QTVINF";
constexpr std::size_t kBytesTitulo = 30;
constexpr std::size_t kBytesNombre = 20;
constexpr std::size_t kAnchoNumero = 10;
constexpr std::string_view kImagen = "<img src=\"";
constexpr const char* kTituloResultados = "Resultados";

struct Anchos {
    std::size_t imagenes;
    std::size_t texto;
    std::size_t datos;
};

// Pads on the left with blanks: 345 becomes seven blanks and the three digits. LeerNumero strips
// them again.
std::string Numero(std::size_t n) {
    std::string t = numfmt::IntToStr(static_cast<std::int64_t>(n));
    if (t.size() < kAnchoNumero) t.insert(0, kAnchoNumero - t.size(), ' ');
    return t;
}

// Cuts or pads to exactly n bytes. A 25-byte name in a 20-byte field loses its last five bytes,
// and one that fills the field has no zero byte after it.
std::string Fijo(std::string bytes, std::size_t n) {
    bytes.resize(n, '\0');
    return bytes;
}

// Windows-1252, with what it cannot hold as numeric character references.
std::string CodificarTexto(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // NextCodePoint moves i forward itself, which is why the loop header has no increment.
        const char32_t c = cp1252::NextCodePoint(utf8, i);
        const int b = cp1252::ByteOf(c);
        // A negative value means the code page has no such character. Greek alpha, code point 945,
        // becomes the six characters &#945; and so the encoded length can differ from the length
        // of the input.
        if (b >= 0)
            out += static_cast<char>(b);
        else
            out += "&#" + numfmt::IntToStr(static_cast<std::int64_t>(c)) + ";";
    }
    return out;
}

// Reads a fixed-width decimal field, ignoring blanks and zero bytes at both ends but not between
// digits. In a field of four, two blanks and "12" give 12. A sign, a letter or an inner blank
// fails, and n is then not to be used.
bool LeerNumero(ByteReader& r, std::size_t ancho, std::size_t& n) {
    std::string campo;
    if (!r.ReadBytes(ancho, campo)) return false;
    std::size_t i = 0;
    while (i < campo.size() && (campo[i] == ' ' || campo[i] == '\0')) ++i;
    std::size_t fin = campo.size();
    while (fin > i && (campo[fin - 1] == ' ' || campo[fin - 1] == '\0')) --fin;
    // A field of nothing but padding is an error, not a zero.
    if (i == fin) return r.Fail();
    n = 0;
    for (; i < fin; ++i) {
        if (campo[i] < '0' || campo[i] > '9') return r.Fail();
        n = n * 10 + static_cast<std::size_t>(campo[i] - '0');
    }
    return true;
}

// The comparison runs after the number's own field has been consumed, so Remaining() counts just
// the bytes that can belong to the data it announces.
bool LeerLongitud(ByteReader& r, std::size_t ancho, std::size_t& n) {
    return LeerNumero(r, ancho, n) && (n <= r.Remaining() || r.Fail());
}

// Undoes the padding of Fijo. The cut comes before decoding, and a name that fills its field has
// no zero byte and is kept whole.
std::string SinCeros(std::string bytes) {
    const std::size_t cero = bytes.find('\0');
    if (cero != std::string::npos) bytes.resize(cero);
    return cp1252::Decode(bytes);
}

struct Referencia {
    std::size_t inicio;
    std::size_t largo;
};

// Returns offsets into texto, not copies, so they hold as long as that text is unchanged. For a
// tag at the very start with the path a.png and one blank before the closing quote, inicio is 10,
// the quote is at 16 and largo is 5. The match is literal: src must directly follow the tag name
// after one blank, in lower case.
std::vector<Referencia> Referencias(std::string_view texto) {
    std::vector<Referencia> refs;
    for (std::size_t p = texto.find(kImagen); p != std::string_view::npos; p = texto.find(kImagen, p)) {
        p += kImagen.size();
        const std::size_t cierre = texto.find('"', p);
        // An unclosed quote ends the search, and the references found so far are kept.
        if (cierre == std::string_view::npos) break;
        std::size_t fin = cierre;
        while (fin > p && texto[fin - 1] == ' ') --fin;
        refs.push_back({p, fin - p});
        // The search resumes at the closing quote, so text inside a path is not taken for another
        // picture.
        p = cierre;
    }
    return refs;
}

void FalloGrabar(const std::string& fichero) {
    MostrarError(Traducir("No se ha podido grabar el fichero") + " " + fichero, Traducir(kTituloResultados));
}

// Keeps the final slash so that a file name can be appended directly: "/tmp/a.html" gives "/tmp/".
// A name without a slash gives an empty string, which leaves the copies relative to the current
// directory.
std::string Carpeta(const std::string& fichero) {
    const std::size_t barra = fichero.rfind('/');
    return barra == std::string::npos ? std::string() : fichero.substr(0, barra + 1);
}

void ReemplazarTodo(std::string& texto, const std::string& buscado, const std::string& nuevo) {
    // An empty string is found at every position, so the loop below would not end.
    if (buscado.empty()) return;
    // Continues after the inserted text, so a replacement that contains the searched text is not
    // replaced again.
    for (std::size_t p = texto.find(buscado); p != std::string::npos; p = texto.find(buscado, p + nuevo.size()))
        texto.replace(p, buscado.size(), nuevo);
}

}  // namespace

std::vector<std::string> ReferenciasImagenes(std::string_view texto) {
    std::vector<std::string> rutas;
    for (const Referencia& r : Referencias(texto)) rutas.emplace_back(texto.substr(r.inicio, r.largo));
    return rutas;
}

// Builds a new string from the stretches between references, so the offsets into the original stay
// valid throughout. When the counts differ the shorter one decides: with three references and two
// paths the third reference stays as it was.
std::string ReemplazarReferencias(std::string_view texto, const std::vector<std::string>& rutas) {
    std::string out;
    std::size_t copiado = 0;
    const std::vector<Referencia> refs = Referencias(texto);
    for (std::size_t k = 0; k < refs.size() && k < rutas.size(); ++k) {
        out.append(texto.substr(copiado, refs[k].inicio - copiado));
        out += rutas[k];
        copiado = refs[k].inicio + refs[k].largo;
    }
    out.append(texto.substr(copiado));
    return out;
}

std::string BytesInforme(const DocumentoResultados& documento, std::string_view titulo) {
    std::vector<const ImagenResultado*> imagenes;
    for (const std::string& ref : ReferenciasImagenes(documento.Texto())) {
        // The text holds paths in escaped form, so the picture's name is escaped before comparing.
        // A picture shown twice is listed twice, one entry for each appearance.
        const auto it = std::find_if(documento.Imagenes().begin(), documento.Imagenes().end(),
                                     [&](const ImagenResultado& i) { return EscaparHtml(i.fichero) == ref; });
        if (it != documento.Imagenes().end()) imagenes.push_back(&*it);
    }
    // Encoded before the header is written, because the length stored there counts encoded bytes.
    const std::string texto = CodificarTexto(documento.Texto());
    std::string out(kMagia);
    out += Fijo(cp1252::Encode(titulo), kBytesTitulo);
    out += Numero(imagenes.size());
    out += Numero(texto.size());
    out += texto;
    for (const ImagenResultado* i : imagenes) {
        out += Fijo(cp1252::Encode(NombreBase(i->fichero)), kBytesNombre);
        out += Numero(i->datos.size());
        out += i->datos;
    }
    return out;
}

// The error field has to be looked at first: with Danado the text and the lists may be partly
// filled.
InformeLeido LeerInforme(std::string_view bytes) {
    InformeLeido leido;
    ByteReader r(bytes);
    std::string magia;
    // Both marks are six bytes long, so one read serves for either.
    if (!r.ReadBytes(kMagia.size(), magia) || (magia != kMagia && magia != kMagiaAntigua)) {
        leido.error = ErrorInforme::NoEsInforme;
        return leido;
    }
    const Anchos a = magia == kMagia ? Anchos{10, 10, 10} : Anchos{4, 5, 4};
    std::size_t imagenes = 0;
    std::size_t largo = 0;
    std::string texto;
    // The chain stops at the first failure. The picture count is tested against the smallest size
    // of an entry, 20 + 10 = 30 bytes in the current layout and 20 + 4 = 24 in the older one,
    // before the loop below relies on it.
    bool bien = r.Skip(kBytesTitulo) && LeerNumero(r, a.imagenes, imagenes) &&
                (r.FitsItems(static_cast<std::int64_t>(imagenes), kBytesNombre + a.datos) || r.Fail()) &&
                LeerLongitud(r, a.texto, largo) && r.ReadBytes(largo, texto);
    leido.texto = cp1252::Decode(texto);
    for (std::size_t k = 0; bien && k < imagenes; ++k) {
        std::string nombre;
        std::string datos;
        bien = r.ReadBytes(kBytesNombre, nombre) && LeerLongitud(r, a.datos, largo) && r.ReadBytes(largo, datos);
        // Both lists grow even in the round that fails, so they keep equal lengths.
        leido.nombres.push_back(SinCeros(std::move(nombre)));
        leido.datos.push_back(std::move(datos));
    }
    if (!bien) leido.error = ErrorInforme::Danado;
    return leido;
}

// Writes the pictures first and the page last, so a page is written only when its copies exist. A
// failure stops at once and leaves the copies already made. The document keeps its own paths,
// since the changes go to a local text.
bool GuardarPagina(const DocumentoResultados& documento, const std::string& fichero) {
    const std::string carpeta = Carpeta(fichero);
    std::string texto = documento.Texto();
    for (std::size_t k = 0; k < documento.Imagenes().size(); ++k) {
        const ImagenResultado& i = documento.Imagenes()[k];
        // For the page "/tmp/lista.html" the second picture becomes "/tmp/~image1" plus an
        // extension chosen from its bytes.
        const std::string copia = carpeta + "~image" + numfmt::IntToStr(static_cast<std::int64_t>(k)) +
                                  ExtensionImagen(i.datos);
        if (!files::WriteFileAtomically(copia, i.datos)) {
            FalloGrabar(copia);
            return false;
        }
        ReemplazarTodo(texto, EscaparHtml(i.fichero), EscaparHtml(copia));
    }
    if (!files::WriteFileAtomically(fichero, texto + "\r\n")) {
        FalloGrabar(fichero);
        return false;
    }
    return true;
}

bool GuardarInforme(const DocumentoResultados& documento, const std::string& fichero, std::string_view titulo) {
    if (files::WriteFileAtomically(fichero, BytesInforme(documento, titulo))) return true;
    FalloGrabar(fichero);
    return false;
}

bool AbrirInforme(DocumentoResultados& documento, const std::string& fichero) {
    std::string bytes;
    if (!files::ReadWholeFile(fichero, bytes)) {
        MostrarError(Traducir("No se ha podido leer el fichero") + " " + fichero, Traducir(kTituloResultados));
        return false;
    }
    InformeLeido leido = LeerInforme(bytes);
    if (leido.error != ErrorInforme::Ninguno) {
        MostrarError(Traducir(leido.error == ErrorInforme::NoEsInforme ? "No es un informe"
                                                                       : "El informe está dañado"),
                     Traducir(kTituloResultados));
        return false;
    }
    // One step for the reading already done and one for each picture: three pictures make four
    // steps.
    TformBarPro::Iniciar(Traducir("Cargando informe"), static_cast<int>(leido.datos.size()) + 1);
    TformBarPro::Avanzar();
    std::vector<ImagenResultado> imagenes;
    std::vector<std::string> rutas;
    int numero = 0;
    for (std::string& datos : leido.datos) {
        const std::string ruta = CrearFicheroTemporal("~imagen", &numero, ExtensionImagen(datos), datos);
        // The text needs the escaped path while the picture list keeps the plain one; BytesInforme
        // escapes the latter again to match the two.
        rutas.push_back(EscaparHtml(ruta));
        imagenes.push_back({ruta, std::move(datos)});
        TformBarPro::Avanzar();
    }
    // The document is first changed here, after the checks and the writing of the temporary files.
    documento.Reiniciar(false);
    documento.CargarTexto(ReemplazarReferencias(leido.texto, rutas));
    documento.CargarImagenes(std::move(imagenes));
    documento.Refrescar();
    TformBarPro::Terminar();
    return true;
}

// Hands over just the text. No picture list is loaded, and the paths in the page stay as written.
bool AbrirPagina(DocumentoResultados& documento, const std::string& fichero) {
    std::string bytes;
    if (!files::ReadWholeFile(fichero, bytes)) {
        MostrarError(Traducir("No se ha podido encontrar la página"), Traducir(kTituloResultados));
        return false;
    }
    documento.Reiniciar(false);
    documento.CargarTexto(cp1252::DecodeTextFile(bytes));
    documento.Refrescar();
    return true;
}

// Unlike AbrirPagina it calls neither Reiniciar nor Refrescar, so a caller that wants them has to
// make those calls.
bool CargarDocumento(DocumentoResultados& documento, const std::string& fichero) {
    std::string bytes;
    if (!files::ReadWholeFile(fichero, bytes)) {
        MostrarError(Traducir("No se ha podido encontrar la página"), Traducir(kTituloResultados));
        return false;
    }
    documento.CargarTexto(cp1252::DecodeTextFile(bytes));
    return true;
}
