/*
 * Keeps the state of one recording in static members and appends blocks to its library file.
 * Starting a recording collects the block names already in the file. Each appended block rereads
 * the whole file, adds its lines and rewrites it. GrabarPasoMacro joins the halves: it takes a
 * name from NombreLibre and passes it to AgregarBloque, which does not itself look for duplicates.
 */
#include "macros/Macro.h"

#include "macros/FicheroParametrosDialogo.h"
#include "macros/LibreriaMacros.h"
#include "platform/Files.h"
#include "platform/NumberFormat.h"

namespace {

bool LeerLineas(const std::string& fichero, std::vector<std::string>& lineas) {
    std::string bytes;
    if (!files::FileExists(fichero) || !files::ReadWholeFile(fichero, bytes)) return false;
    lineas = LineasDeTexto(bytes);
    return true;
}

}  // namespace

bool TMacro::IniciarGrabacion(const std::string& libreria) {
    // Ends the recording in progress even if the new library then fails to open, and empties the
    // name set so that the old names do not carry over.
    DetenerGrabacion();
    std::vector<std::string> lineas;
    if (files::FileExists(libreria)) {
        if (!LeerLineas(libreria, lineas)) return false;
    } else if (!files::WriteFileAtomically(libreria, {})) {
        return false;
    }
    for (const std::string& l : lineas)
        if (EsAperturaBloque(l)) nombres_.insert(NombreBloque(l));
    // Set last because Grabando tests this path: a failed read or creation above leaves recording
    // off.
    libreria_ = libreria;
    return true;
}

void TMacro::DetenerGrabacion() {
    libreria_.clear();
    pausada_ = false;
    nombres_.clear();
}

void TMacro::PausarGrabacion(bool pausada) { pausada_ = Grabando() && pausada; }

std::string TMacro::NombreLibre(const std::string& palabra) {
    if (!nombres_.count(palabra)) return palabra;
    // With "normal" and "normal1" taken, n = 1 is refused and "normal2" is returned.
    for (int n = 1;; ++n) {
        std::string nombre = palabra + numfmt::IntToStr(n);
        if (!nombres_.count(nombre)) return nombre;
    }
}

bool TMacro::AgregarBloque(const std::string& nombre, const std::vector<std::string>& bloque) {
    std::vector<std::string> lineas;
    if (!Grabando() || !LeerLineas(libreria_, lineas)) return false;
    lineas.emplace_back();
    lineas.push_back(std::string(kAbreMacro) + " " + nombre + ">");
    lineas.insert(lineas.end(), bloque.begin(), bloque.end());
    lineas.push_back(std::string(kCierraMacro) + ">");
    if (!files::WriteFileAtomically(libreria_, TextoDeLineas(lineas))) return false;
    // The name counts as taken only once its block is in the file.
    nombres_.insert(nombre);
    return true;
}

bool GrabandoMacro() { return TMacro::Grabando() && !TMacro::Pausada(); }

void GrabarPasoMacro(const std::string& fichero, const std::string& palabra) {
    std::vector<std::string> lineas;
    if (!GrabandoMacro() || !LeerLineas(fichero, lineas)) return;
    TMacro::AgregarBloque(TMacro::NombreLibre(palabra), lineas);
}

bool EjecutandoMacros() { return MarcaEjecucionMacros::Activa(); }

bool ReproduciendoHistorico() { return MarcaReproduccionHistorico::Activa(); }
