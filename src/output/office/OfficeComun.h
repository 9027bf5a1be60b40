#pragma once
// What the Word, Excel and PowerPoint writers share: the cleaning of names
// taken from titles, the Office folder put in front of bare file names, the
// template workbook, the opener of saved documents, XML text and PNG pictures.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// A title made fit for a sheet or file name: ".", ":", "/" and "Tab" removed,
// "=" as a blank; trimmed and cut to 200 characters; blanks as "_" and "__"
// as "_"; the double quote removed, "[" and "]" as "(" and ")". What is still
// unfit for a file name ("\", NUL and other control characters) becomes "_".
std::string LimpiarNombreOffice(std::string_view titulo);
// The one safe file-name component of a title: LimpiarNombreOffice without
// commas and without "_" at either end; defecto for one that leaves nothing
// (or only "." or "..").
std::string NombreFicheroOffice(const std::string& nombre, const char* defecto);

// The folder put in front of Office file names that hold none; empty at start.
const std::string& CarpetaOffice();
void AsignarCarpetaOffice(const std::string& carpeta);
// The name with CarpetaOffice in front when it is set and the name holds no folder.
std::string RutaOffice(const std::string& nombre);
// The path saved under: the legacy extension (".xls") becomes the package's
// (".xlsx"), and a name without extension gets it.
std::string RutaConExtension(const std::string& ruta, std::string_view extension);

// The template workbook of new workbooks: "Office" "Plantilla", read once.
const std::string& PlantillaExcel();
// Sets it again (tests; the program reads it at start).
void AsignarPlantillaExcel(const std::string& ruta);

// Opens a saved document with the desktop's opener, which the interface installs;
// false when none is installed or it failed.
using AbridorDocumentos = std::function<bool(const std::string& ruta)>;
AbridorDocumentos InstalarAbridorDocumentos(AbridorDocumentos abridor);
bool AbrirDocumento(const std::string& ruta);

// Text for XML content and attributes: "&", "<", ">" and '"' as entities;
// control characters that XML cannot hold are left out.
void AnadirXml(std::string& salida, std::string_view texto);
std::string TextoXml(std::string_view texto);

// A PNG picture: its bytes and its size in pixels.
struct ImagenPng {
    std::string bytes;
    std::uint32_t ancho = 0;
    std::uint32_t alto = 0;
};
// False with the reason when the bytes are not a PNG picture.
bool LeerImagenPng(std::string bytes, ImagenPng& imagen, std::string& motivo);
// The picture in a file; false with the reason (naming it) when it is missing or no PNG.
bool LeerFicheroPng(const std::string& fichero, ImagenPng& imagen, std::string& motivo);

// The picture to write from a file or from bytes; false with the reason, and
// counted in omitidas, when it is missing or no PNG.
bool TomarFicheroPng(const std::string& fichero, ImagenPng& imagen, std::string& motivo, int& omitidas);
bool TomarBytesPng(std::string bytes, ImagenPng& imagen, std::string& motivo, int& omitidas);

// Screen pixels (96 per inch) as points and as the packages' English Metric Units.
inline double PuntosDePixeles(std::uint32_t pixeles) { return pixeles * 0.75; }
inline std::int64_t EmuDePixeles(std::uint32_t pixeles) { return std::int64_t{pixeles} * 9525; }
inline std::int64_t EmuDePuntos(double puntos) { return static_cast<std::int64_t>(puntos * 12700.0 + 0.5); }

// The study's default font (Tahoma 7 when no study is open), as the
// documents name it: the installed font that stands in for it when the
// study's is not installed.
struct FuenteOffice {
    std::string nombre;
    int tam = 7;
};
FuenteOffice FuenteDefectoOffice();
// The study's font name or size cannot be used (an empty name, no size).
bool FuenteEstudioIlegible();

// What the three writers share: always reached (the writer is the program's
// own), the reason of the last failure, the saved file and the pictures skipped.
class EscritorOffice {
public:
    bool Iniciado() const { return true; }
    bool EsVisible() const { return true; }
    // Opens the saved file with the desktop's opener.
    bool Mostrar();
    // The saved file's name, or the one opened.
    const std::string& Nombre() const { return nombre_; }
    const std::string& Motivo() const { return motivo_; }
    int ImagenesOmitidas() const { return imagenesOmitidas_; }

protected:
    bool Falla(std::string motivo);
    void Guardado(const std::string& ruta);

    std::string nombre_;
    std::string motivo_;
    int imagenesOmitidas_ = 0;

private:
    std::string guardado_;
};
