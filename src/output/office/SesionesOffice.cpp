/*
 * Holds at most one open document for each of Word, Excel and PowerPoint, and sends grid
 * selections and pictures to them. The work is written once as templates over the writer class,
 * with Aplicacion<W> giving the calls that differ, and the public functions pick the class.
 * Iniciar fills the session slot and Cerrar empties it. In between, copies go into the open
 * document and stay unsaved; with no session, each copy makes a document of its own, saves it and
 * shows it.
 */
#include "output/office/SesionesOffice.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "macros/FicherosUnicos.h"
#include "model/CeldaTabla.h"
#include "output/TextoHtml.h"
#include "output/office/MsExcel.h"
#include "output/office/MsPPT.h"
#include "output/office/MsWord.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"
#include "shell/GestionEstudios.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

// Base name for documents saved when the caller's nombre gives none.
constexpr const char* kBaseDocumento = "Celvane";
constexpr const char* kSinCarpeta = "No se puede crear un fichero en la carpeta ";

// What differs between the three applications' writers.
template <class W>
struct Aplicacion;

// Opening also starts a new page, and a failure of either step counts as a failed opening. Word is
// the one application that writes the caption, as a paragraph before the picture; an empty caption
// adds no paragraph.
template <>
struct Aplicacion<TMsWord> {
    static constexpr AplicacionOffice kCual = AplicacionOffice::Word;
    static bool Crear(TMsWord& w) { return w.CrearDocumento(); }
    static bool Abrir(TMsWord& w, const std::string& f) { return w.AbrirFichero(f) && w.NuevaPagina(); }
    static bool Guardar(TMsWord& w, const std::string& f) { return w.GuardarDocumento(f); }
    static bool Rejilla(TMsWord& w, const RejillaTexto& r) { return w.EscribirRejilla(r); }
    static bool Imagen(TMsWord& w, std::string png, const std::string& rotulo) {
        return (rotulo.empty() || w.EscribirParrafo(rotulo)) && w.AnadirImagenPng(std::move(png));
    }
};

// An opened workbook gets a new sheet, so what follows does not land on the sheets it had. The
// caption is dropped.
template <>
struct Aplicacion<TMsExcel> {
    static constexpr AplicacionOffice kCual = AplicacionOffice::Excel;
    static bool Crear(TMsExcel& w) { return w.CrearLibro(); }
    static bool Abrir(TMsExcel& w, const std::string& f) {
        if (!w.AbrirFichero(f)) return false;
        w.NuevaHoja();
        return true;
    }
    static bool Guardar(TMsExcel& w, const std::string& f) { return w.GuardarLibro(f); }
    static bool Rejilla(TMsExcel& w, const RejillaTexto& r) { return w.AnadirRejilla(r); }
    static bool Imagen(TMsExcel& w, std::string png, const std::string&) { return w.AnadirImagenPng(std::move(png)); }
};

// An opened presentation gets a new slide for what follows, and the caption is dropped as in
// Excel.
template <>
struct Aplicacion<TMSPPT> {
    static constexpr AplicacionOffice kCual = AplicacionOffice::PowerPoint;
    static bool Crear(TMSPPT& w) { return w.CrearPresentacion(); }
    static bool Abrir(TMSPPT& w, const std::string& f) { return w.AbrirPresentacion(f) && w.NuevaDiapositiva(); }
    static bool Guardar(TMSPPT& w, const std::string& f) { return w.GuardarPresentacion(f); }
    static bool Rejilla(TMSPPT& w, const RejillaTexto& r) { return w.EscribirRejilla(r); }
    static bool Imagen(TMSPPT& w, std::string png, const std::string&) { return w.AnadirImagenPng(std::move(png)); }
};

// One static slot for each writer class, made on first use. It is returned by reference so that
// Iniciar can fill it and Cerrar can move the document out.
template <class W>
std::unique_ptr<W>& Sesion() {
    static std::unique_ptr<W> sesion;
    return sesion;
}

// Holds the function that asks for a file name on closing; it may be unset, so Cerrar tests it
// before the call.
PeticionFicheroOffice& Peticion() {
    static PeticionFicheroOffice peticion;
    return peticion;
}

// Sets estado before each step that can fail, so an early return already carries the right code.
// An empty fichero asks for a new document.
template <class W>
bool Iniciar(const std::string& fichero, int& estado) {
    estado = kSesionYaAbierta;
    if (Sesion<W>()) return false;
    auto w = std::make_unique<W>();
    estado = kSesionArchivoIncorrecto;
    if (!(fichero.empty() ? Aplicacion<W>::Crear(*w) : Aplicacion<W>::Abrir(*w, fichero))) return false;
    // The document reaches the slot only once it is created or opened, so a failure leaves no
    // half-made session.
    Sesion<W>() = std::move(w);
    estado = kSesionIniciada;
    return true;
}

// Saves the document under ruta or, when it is empty, under a unique name
// made from nombre in the documents' folder, and opens it; false with the
// reason shown (a file of ours that could not be written goes).
template <class W>
bool GuardarYMostrar(W& w, std::string ruta, const std::string& nombre) {
    const AplicacionOffice cual = Aplicacion<W>::kCual;
    const bool unico = ruta.empty();
    // Remembers that the file is one made here, because ruta is filled in below and no longer
    // tells.
    if (unico) {
        const std::string carpeta = CarpetaDocumentosOffice();
        ruta = CrearFicheroUnico(carpeta, NombreFicheroOffice(nombre, kBaseDocumento), ExtensionOffice(cual), "_",
                                 kPermisosDocumentoOffice);
        if (ruta.empty()) {
            MostrarError(kSinCarpeta + carpeta + ": " + files::MotivoError(errno), TituloOffice(cual));
            return false;
        }
    }
    if (!Aplicacion<W>::Guardar(w, ruta)) {
        // Just the file created above is removed; one named by the caller may be an earlier
        // document of the user's and must stay.
        if (unico) std::remove(ruta.c_str());
        MostrarError(w.Motivo(), TituloOffice(cual));
        return false;
    }
    w.Mostrar();
    return true;
}

// Ends the session; with salir false the document is dropped without saving.
template <class W>
void Cerrar(bool salir) {
    // The slot is emptied before anything is asked or saved, so the application already counts as
    // closed during the dialogs, and the document is freed on every way out.
    std::unique_ptr<W> w = std::move(Sesion<W>());
    if (!w || !salir) return;
    std::string ruta = w->Nombre();
    // A document that already has a name is saved there without asking.
    if (ruta.empty() && Peticion()) ruta = Peticion()(Aplicacion<W>::kCual);
    // If the named file cannot be written, the document is saved under a unique name instead, so
    // the work is not lost. An empty ruta has already tried that, so it is not repeated.
    if (!GuardarYMostrar(*w, ruta, {}) && !ruta.empty()) GuardarYMostrar(*w, std::string(), {});
}

// The open document, or a new one in nueva; null with the reason shown when
// none could be made.
template <class W>
W* Destino(std::unique_ptr<W>& nueva) {
    // With a session open nueva stays null; callers use that to tell whether the document is
    // theirs to save.
    if (W* abierta = Sesion<W>().get()) return abierta;
    nueva = std::make_unique<W>();
    if (Aplicacion<W>::Crear(*nueva)) return nueva.get();
    MostrarError(nueva->Motivo(), TituloOffice(Aplicacion<W>::kCual));
    return nullptr;
}

// Writes the selection's working grid to the open document or to a new one. A selection of one
// cell is refused before any document is made.
template <class W>
bool CopiarSeleccion(const RejillaTexto& rejilla, const SeleccionRejilla& s, bool prefijos, const std::string& nombre) {
    const AplicacionOffice cual = Aplicacion<W>::kCual;
    if (s.izquierda == s.derecha && s.arriba == s.abajo) {
        MostrarError(kMensajeSeleccionCelda, TituloOffice(cual));
        return false;
    }
    const RejillaTexto trabajo = RejillaSeleccionOffice(rejilla, s, prefijos, cual);
    std::unique_ptr<W> nueva;
    W* w = Destino(nueva);
    if (!w) return false;
    if (!Aplicacion<W>::Rejilla(*w, trabajo)) {
        MostrarError(w->Motivo(), TituloOffice(cual));
        return false;
    }
    // A session's document is left open and unsaved; a new one is saved and shown now, since it is
    // destroyed on return.
    return !nueva || GuardarYMostrar(*w, std::string(), nombre);
}

// Each picture is read before anything of it is written, so a picture that
// does not read leaves neither its caption nor an empty document.
template <class W>
bool EnviarImagenes(const std::vector<std::string>& imagenes, const std::vector<std::string>& rotulos,
                    const std::string& nombre) {
    // No pictures means false without a message.
    if (imagenes.empty()) return false;
    std::unique_ptr<W> nueva;
    W* w = Destino(nueva);
    if (!w) return false;
    std::string fallos;
    int escritas = 0;
    for (std::size_t i = 0; i < imagenes.size(); ++i) {
        ImagenPng png;
        std::string motivo;
        // The reading comes first and stops the writing when it fails. There may be fewer captions
        // than pictures; the rest go without one. motivo stays empty unless the reading failed, so
        // an empty one means the reason is with the writer.
        if (LeerFicheroPng(imagenes[i], png, motivo) &&
            Aplicacion<W>::Imagen(*w, std::move(png.bytes), i < rotulos.size() ? rotulos[i] : std::string()))
            ++escritas;
        else
            fallos += (fallos.empty() ? "" : "\r") + (motivo.empty() ? w->Motivo() : motivo);
    }
    // The reasons of all failed pictures are shown in one message, after the others have been
    // tried.
    if (!fallos.empty()) MostrarError(fallos, TituloOffice(Aplicacion<W>::kCual));
    // A new document is saved if at least one picture went in, even when others failed; with none
    // it is discarded. The result is still false after any failure.
    if (nueva && escritas > 0 && !GuardarYMostrar(*w, std::string(), nombre)) return false;
    return fallos.empty();
}

// Turns each "\r" into what the application is given for a line break: "a\rb" becomes "a\nb" for
// Excel and "a b" for PowerPoint, while Word gets the two bytes \xC2\xAC. Other characters pass
// unchanged. With prefijos, ContenidoCelda first takes the cell's content from the text.
std::string TextoTrabajo(const std::string& texto, bool prefijos, AplicacionOffice aplicacion) {
    std::string t(prefijos ? ContenidoCelda(texto) : std::string_view(texto));
    std::string salida;
    salida.reserve(t.size());
    for (char c : t) {
        if (c != '\r')
            salida += c;
        else if (aplicacion == AplicacionOffice::Excel)
            salida += '\n';
        else if (aplicacion == AplicacionOffice::Word)
            salida += "\xC2\xAC";
        else
            salida += ' ';
    }
    return salida;
}

}  // namespace

bool IniciarSesionWord(const std::string& fichero, int& estado) { return Iniciar<TMsWord>(fichero, estado); }
bool IniciarSesionExcel(const std::string& fichero, int& estado) { return Iniciar<TMsExcel>(fichero, estado); }
bool IniciarSesionPowerPoint(const std::string& fichero, int& estado) { return Iniciar<TMSPPT>(fichero, estado); }
void CerrarSesionWord(bool salir) { Cerrar<TMsWord>(salir); }
void CerrarSesionExcel(bool salir) { Cerrar<TMsExcel>(salir); }
void CerrarSesionPowerPoint(bool salir) { Cerrar<TMSPPT>(salir); }
bool WordDisponible() { return SesionWord() != nullptr; }
bool ExcelDisponible() { return SesionExcel() != nullptr; }
bool PowerPointDisponible() { return SesionPowerPoint() != nullptr; }
// The slot keeps ownership: the pointer is null without a session and must not be kept past the
// closing of it.
TMsWord* SesionWord() { return Sesion<TMsWord>().get(); }
TMsExcel* SesionExcel() { return Sesion<TMsExcel>().get(); }
TMSPPT* SesionPowerPoint() { return Sesion<TMSPPT>().get(); }

bool SesionAbierta(AplicacionOffice aplicacion) {
    switch (aplicacion) {
        case AplicacionOffice::Word: return WordDisponible();
        case AplicacionOffice::Excel: return ExcelDisponible();
        case AplicacionOffice::PowerPoint: return PowerPointDisponible();
    }
    // Reached just by a value outside the enumeration.
    return false;
}

std::string MensajeSesionOffice(AplicacionOffice aplicacion, int estado) {
    switch (estado) {
        case kSesionYaAbierta: return "Ya existe una sesión abierta";
        case kSesionSinAplicacion:
            // Skips the three characters "MS ", so "MS Word" gives "Word"; each title in
            // TituloOffice has to keep that prefix.
            return std::string("No se puede conectar con el objeto ") + (TituloOffice(aplicacion) + 3);
        case kSesionArchivoIncorrecto: return "Archivo incorrecto";
        // A session that started well has no message.
        default: return {};
    }
}

// Returns the function installed before, so a caller can put it back later.
PeticionFicheroOffice InstalarPeticionFicheroOffice(PeticionFicheroOffice peticion) {
    return std::exchange(Peticion(), std::move(peticion));
}

const char* TituloOffice(AplicacionOffice aplicacion) {
    switch (aplicacion) {
        case AplicacionOffice::Word: return "MS Word";
        case AplicacionOffice::Excel: return "MS Excel";
        case AplicacionOffice::PowerPoint: return "MS PowerPoint";
    }
    return "MS Office";
}

const char* ExtensionOffice(AplicacionOffice aplicacion) {
    switch (aplicacion) {
        case AplicacionOffice::Word: return ".docx";
        case AplicacionOffice::Excel: return ".xlsx";
        case AplicacionOffice::PowerPoint: return ".pptx";
    }
    return "";
}

// Builds a smaller grid from the fixed rows and columns plus the selected ones, so the block keeps
// its headings wherever the selection starts. It first lists the source columns and rows to keep,
// then copies each crossing through TextoTrabajo.
RejillaTexto RejillaSeleccionOffice(const RejillaTexto& origen, const SeleccionRejilla& s, bool prefijos,
                                    AplicacionOffice aplicacion) {
    const int fijasC = std::min(origen.columnasFijas, origen.Columnas());
    const int fijasF = std::min(origen.filasFijas, origen.Filas());
    std::vector<int> columnas, filas;
    for (int c = 0; c < fijasC; ++c) columnas.push_back(c);
    // Starting past the fixed columns keeps them from appearing twice: with 1 fixed column, a
    // selection of 0 to 2 gives 0, 1, 2 and one of 3 to 4 gives 0, 3, 4. The end is held to the
    // grid's size.
    for (int c = std::max(s.izquierda, fijasC); c <= s.derecha && c < origen.Columnas(); ++c) columnas.push_back(c);
    for (int f = 0; f < fijasF; ++f) filas.push_back(f);
    for (int f = std::max(s.arriba, fijasF); f <= s.abajo && f < origen.Filas(); ++f) filas.push_back(f);
    // The fixed columns and rows were listed first, so the same counts hold in the new grid.
    RejillaTexto trabajo(static_cast<int>(columnas.size()), static_cast<int>(filas.size()), fijasC, fijasF);
    for (std::size_t c = 0; c < columnas.size(); ++c)
        for (std::size_t f = 0; f < filas.size(); ++f)
            trabajo.PonerCelda(static_cast<int>(c), static_cast<int>(f),
                               TextoTrabajo(origen.Celda(columnas[c], filas[f]), prefijos, aplicacion));
    return trabajo;
}

// Tries the Office folder, then the folder of the current study if it has a title, then the
// working folder.
std::string CarpetaDocumentosOffice() {
    std::string carpeta = CarpetaOffice();
    // EstudioActual is asked for its file only after EntradaEstudioActual has confirmed there is a
    // study. A file name without a folder gives an empty path and falls through to the working
    // folder.
    if (carpeta.empty() && EntradaEstudioActual() && !EstudioSinTitulo(EstudioActual()))
        carpeta = std::filesystem::path(EstudioActual().NombreFichero).parent_path().string();
    if (carpeta.empty()) {
        // With an error_code, current_path reports a failure without throwing.
        std::error_code ec;
        carpeta = std::filesystem::current_path(ec).string();
    }
    // Callers join a file name directly to the result, so it has to end in "/".
    if (carpeta.empty() || carpeta.back() != '/') carpeta += '/';
    return carpeta;
}

bool CopiarSeleccionAExcel(const RejillaTexto& rejilla, const SeleccionRejilla& s, bool prefijos,
                           const std::string& nombre) {
    return CopiarSeleccion<TMsExcel>(rejilla, s, prefijos, nombre);
}
bool CopiarSeleccionAWord(const RejillaTexto& rejilla, const SeleccionRejilla& s, bool prefijos,
                          const std::string& nombre) {
    return CopiarSeleccion<TMsWord>(rejilla, s, prefijos, nombre);
}
bool CopiarSeleccionAPowerPoint(const RejillaTexto& rejilla, const SeleccionRejilla& s, bool prefijos,
                                const std::string& nombre) {
    return CopiarSeleccion<TMSPPT>(rejilla, s, prefijos, nombre);
}

// Picks the application at run time for callers that hold it as a value.
bool CopiarSeleccionAOffice(AplicacionOffice aplicacion, const RejillaTexto& rejilla, const SeleccionRejilla& s,
                            bool prefijos, const std::string& nombre) {
    switch (aplicacion) {
        case AplicacionOffice::Word: return CopiarSeleccionAWord(rejilla, s, prefijos, nombre);
        case AplicacionOffice::Excel: return CopiarSeleccionAExcel(rejilla, s, prefijos, nombre);
        case AplicacionOffice::PowerPoint: return CopiarSeleccionAPowerPoint(rejilla, s, prefijos, nombre);
    }
    return false;
}

bool EnviarImagenesAWord(const std::vector<std::string>& imagenes, const std::vector<std::string>& rotulos,
                         const std::string& nombre) {
    return EnviarImagenes<TMsWord>(imagenes, rotulos, nombre);
}
bool EnviarImagenesAExcel(const std::vector<std::string>& imagenes, const std::vector<std::string>& rotulos,
                          const std::string& nombre) {
    return EnviarImagenes<TMsExcel>(imagenes, rotulos, nombre);
}
bool EnviarImagenesAPowerPoint(const std::vector<std::string>& imagenes, const std::vector<std::string>& rotulos,
                               const std::string& nombre) {
    return EnviarImagenes<TMSPPT>(imagenes, rotulos, nombre);
}

bool EnviarImagenesAOffice(AplicacionOffice aplicacion, const std::vector<std::string>& imagenes,
                           const std::vector<std::string>& rotulos, const std::string& nombre) {
    switch (aplicacion) {
        case AplicacionOffice::Word: return EnviarImagenesAWord(imagenes, rotulos, nombre);
        case AplicacionOffice::Excel: return EnviarImagenesAExcel(imagenes, rotulos, nombre);
        case AplicacionOffice::PowerPoint: return EnviarImagenesAPowerPoint(imagenes, rotulos, nombre);
    }
    return false;
}

// Goes through temporary files because the sending functions read pictures by file name. It is all
// or nothing: if one picture cannot be stored, none is sent.
bool EnviarPngAOffice(AplicacionOffice aplicacion, const std::vector<std::string>& pngs,
                      const std::vector<std::string>& rotulos, const std::string& nombre) {
    std::vector<std::string> ficheros;
    std::string motivo;
    for (const std::string& png : pngs) {
        std::string fichero = GuardarImagenTemporal(png, motivo);
        if (fichero.empty()) break;
        ficheros.push_back(std::move(fichero));
    }
    // The counts differ exactly when the loop broke off, and motivo then holds the reason.
    const bool escritas = ficheros.size() == pngs.size();
    if (!escritas) MostrarError(motivo, TituloOffice(aplicacion));
    const bool enviadas = escritas && EnviarImagenesAOffice(aplicacion, ficheros, rotulos, nombre);
    // Runs on success and on failure alike; the pictures are already in memory by then, as
    // EnviarImagenes reads each file whole into bytes it hands to the writer.
    for (const std::string& f : ficheros) std::remove(f.c_str());
    return enviadas;
}

// The file is created along with its name, so whoever calls this has to remove it.
std::string CrearImagenTemporal() { return CrearFicheroUnico(CarpetaTemporal(), "~temp", ".png", "_"); }

// Returns the file's name, which the caller must remove, or an empty string with the reason in
// motivo.
std::string GuardarImagenTemporal(const std::string& png, std::string& motivo) {
    const std::string fichero = CrearImagenTemporal();
    if (fichero.empty()) {
        motivo = Traducir(kSinCarpeta) + CarpetaTemporal() + ": " + files::MotivoError(errno);
        return {};
    }
    if (ReescribirFichero(fichero, png)) return fichero;
    // The reason is put together before the removal, since std::remove may change errno.
    motivo = Traducir("No se puede escribir la imagen") + " " + fichero + ": " + files::MotivoError(errno);
    std::remove(fichero.c_str());
    return {};
}
