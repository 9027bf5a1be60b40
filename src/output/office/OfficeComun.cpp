/*
 * Makes file names and paths out of titles, escapes text for XML, checks PNG pictures and chooses
 * the default font for the Office writers. The folder, the template path and the opener are shared
 * by the whole program and held in function statics that are created on first use. A picture
 * passes through up to three layers: LeerImagenPng checks the bytes, LeerFicheroPng reads the file
 * and adds its name to the reason, and the Tomar functions count what was skipped. In
 * EscritorOffice, Mostrar needs a path that Guardado has recorded, and failures go through Falla.
 */
#include "output/office/OfficeComun.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "model/StringUtils.h"
#include "output/TextoHtml.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "platform/Fuentes.h"
#include "platform/FuncionInstalada.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"

namespace {

constexpr std::size_t kLargoNombre = 200;

bool EsControl(unsigned char c) { return c < 32 || c == 127; }

// Blanks and control characters at both ends.
void RecortarControles(std::string& t) {
    std::size_t a = 0;
    while (a < t.size() && (t[a] == ' ' || EsControl(static_cast<unsigned char>(t[a])))) ++a;
    std::size_t b = t.size();
    while (b > a && (t[b - 1] == ' ' || EsControl(static_cast<unsigned char>(t[b - 1])))) --b;
    t = t.substr(a, b - a);
}

std::string& Carpeta() {
    static std::string carpeta;
    return carpeta;
}

std::string& Plantilla() {
    // The setting is read on the first call, even when that call comes from AsignarPlantillaExcel,
    // so an assigned path is not overwritten later.
    static std::string plantilla = LeerIniCadena("Office", "Plantilla");
    return plantilla;
}

FuncionInstalada<bool(const std::string&)>& Abridor() {
    static FuncionInstalada<bool(const std::string&)> abridor;
    return abridor;
}

// Four bytes, highest first, as PNG stores its numbers: 00 00 01 2C gives 300.
std::uint32_t Grande(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

std::string LimpiarNombreOffice(std::string_view titulo) {
    std::string t(titulo);
    ReemplazarTexto(t, ".", "");
    ReemplazarTexto(t, "=", " ");
    ReemplazarTexto(t, ":", "");
    ReemplazarTexto(t, "/", "");
    // "Tab" goes wherever it stands, also inside a word: "Tabla 1" ends as "la_1".
    ReemplazarTexto(t, "Tab", "");
    RecortarControles(t);
    t = cp1252::Left(t, kLargoNombre);
    ReemplazarTexto(t, " ", "_");
    ReemplazarTexto(t, "__", "_");
    ReemplazarTexto(t, "\"", "");
    ReemplazarTexto(t, "[", "(");
    ReemplazarTexto(t, "]", ")");
    // RecortarControles only cleared the ends; control characters in the middle are replaced here.
    for (char& c : t)
        if (c == '\\' || EsControl(static_cast<unsigned char>(c))) c = '_';
    return t;
}

std::string NombreFicheroOffice(const std::string& nombre, const char* defecto) {
    std::string limpio = LimpiarNombreOffice(nombre);
    ReemplazarTexto(limpio, ",", "");
    // Taking out a comma can bring two underscores together: "a_,_b" becomes "a__b" and then
    // "a_b".
    ReemplazarTexto(limpio, "__", "_");
    const std::size_t a = limpio.find_first_not_of('_');
    // "_a_b_" becomes "a_b"; a name of nothing but underscores becomes empty and so gets defecto.
    limpio = a == std::string::npos ? std::string() : limpio.substr(a, limpio.find_last_not_of('_') - a + 1);
    if (limpio.empty() || limpio == "." || limpio == "..") limpio = defecto;
    return limpio;
}

const std::string& CarpetaOffice() { return Carpeta(); }
void AsignarCarpetaOffice(const std::string& carpeta) { Carpeta() = carpeta; }

std::string RutaOffice(const std::string& nombre) {
    const std::string& carpeta = Carpeta();
    // A name with any "/" is taken as a path of its own. Otherwise the folders "/docs" and
    // "/docs/" both give "/docs/a.docx".
    if (carpeta.empty() || nombre.find('/') != std::string::npos) return nombre;
    return carpeta.back() == '/' ? carpeta + nombre : carpeta + "/" + nombre;
}

std::string RutaConExtension(const std::string& ruta, std::string_view extension) {
    const std::size_t barra = ruta.rfind('/');
    const std::size_t punto = ruta.rfind('.');
    // A dot before the last "/" belongs to a folder, so "/v1.2/informe" still gets the extension.
    if (punto == std::string::npos || (barra != std::string::npos && punto < barra))
        return ruta + std::string(extension);
    const std::string propia = cp1252::Lower(ruta.substr(punto));
    // With ".xlsx", "libro.XLS" becomes "libro.XLSx", its own letters kept. Any other extension
    // stays as it is.
    if (propia + "x" == extension) return ruta + "x";
    return ruta;
}

const std::string& PlantillaExcel() { return Plantilla(); }
void AsignarPlantillaExcel(const std::string& ruta) { Plantilla() = ruta; }

AbridorDocumentos InstalarAbridorDocumentos(AbridorDocumentos abridor) {
    return Abridor().Instalar(std::move(abridor));
}

bool AbrirDocumento(const std::string& ruta) { return Abridor()(ruta); }

void AnadirXml(std::string& salida, std::string_view texto) {
    for (const char c : texto) {
        switch (c) {
            case '&': salida += "&amp;"; break;
            case '<': salida += "&lt;"; break;
            case '>': salida += "&gt;"; break;
            // Single quotes are not escaped, so attributes built with this text must stand in
            // double quotes.
            case '"': salida += "&quot;"; break;
            default:
                // Tab, LF and CR are the only characters below 32 that XML 1.0 allows. Bytes from
                // 128 up pass unchanged, so the text must already be in the document's encoding.
                if (static_cast<unsigned char>(c) >= 32 || c == '\t' || c == '\n' || c == '\r') salida += c;
        }
    }
}

std::string TextoXml(std::string_view texto) {
    std::string s;
    s.reserve(texto.size());
    AnadirXml(s, texto);
    return s;
}

bool LeerImagenPng(std::string bytes, ImagenPng& imagen, std::string& motivo) {
    static constexpr unsigned char kFirma[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    // 24 bytes reach just past the height: signature 8, chunk length 4, "IHDR" 4, width 4, height
    // 4.
    if (bytes.size() < 24 || !std::equal(kFirma, kFirma + 8, p) || bytes.compare(12, 4, "IHDR") != 0) {
        motivo = "La imagen no es un PNG";
        return false;
    }
    // The sizes are stored before they are checked, so imagen is only to be used after a true
    // result.
    imagen.ancho = Grande(p + 16);
    imagen.alto = Grande(p + 20);
    if (imagen.ancho == 0 || imagen.alto == 0 || imagen.ancho > 100000 || imagen.alto > 100000) {
        motivo = "La imagen no es un PNG";
        return false;
    }
    // p points into bytes, so the move has to come after the sizes are read.
    imagen.bytes = std::move(bytes);
    return true;
}

bool LeerFicheroPng(const std::string& fichero, ImagenPng& imagen, std::string& motivo) {
    std::string bytes;
    if (!files::ReadWholeFile(fichero, bytes)) {
        motivo = "No se puede leer la imagen " + fichero + ": " + files::MotivoError(errno);
        return false;
    }
    if (LeerImagenPng(std::move(bytes), imagen, motivo)) return true;
    motivo += ": " + fichero;
    return false;
}

bool TomarFicheroPng(const std::string& fichero, ImagenPng& imagen, std::string& motivo, int& omitidas) {
    if (LeerFicheroPng(fichero, imagen, motivo)) return true;
    ++omitidas;
    return false;
}

bool TomarBytesPng(std::string bytes, ImagenPng& imagen, std::string& motivo, int& omitidas) {
    if (LeerImagenPng(std::move(bytes), imagen, motivo)) return true;
    ++omitidas;
    return false;
}

FuenteOffice FuenteDefectoOffice() {
    FuenteOffice f{"Tahoma", 7};
    if (EntradaEstudioActual()) {
        const TPropietats& o = EstudioActual().Opciones;
        // Name and size fall back separately: a study with no name and size 9 gives Tahoma 9. The
        // installed family is looked up last, so the fallback name goes through it too.
        if (!o.FontNom.empty()) f.nombre = o.FontNom;
        if (o.FontTam > 0) f.tam = o.FontTam;
    }
    f.nombre = fuentes::FamiliaInstalada(f.nombre);
    return f;
}

bool FuenteEstudioIlegible() {
    // With no study open the default font is expected, so that does not count as unreadable.
    if (!EntradaEstudioActual()) return false;
    const TPropietats& o = EstudioActual().Opciones;
    return o.FontNom.empty() || o.FontTam <= 0;
}

bool EscritorOffice::Mostrar() {
    if (guardado_.empty()) return Falla("El documento no se ha guardado");
    return AbrirDocumento(guardado_) || Falla("No se puede abrir " + guardado_);
}

// Returns false in every case, so a caller can record the reason and fail in one expression.
bool EscritorOffice::Falla(std::string motivo) {
    motivo_ = std::move(motivo);
    return false;
}

void EscritorOffice::Guardado(const std::string& ruta) {
    guardado_ = ruta;
    nombre_ = NombreBase(ruta);
}
