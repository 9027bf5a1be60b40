#include "output/office/SesionesOffice.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "macros/FicherosUnicos.h"
#include "model/CeldaTabla.h"
#include "output/office/MsExcel.h"
#include "output/office/MsPPT.h"
#include "output/office/MsWord.h"
#include "platform/TempFolder.h"
#include "shell/ShellServices.h"

namespace {

constexpr const char* kBaseTemporal = "Celvane";

// What differs between the three applications' writers.
template <class W>
struct Aplicacion;

template <>
struct Aplicacion<TMsWord> {
    static constexpr AplicacionOffice kCual = AplicacionOffice::Word;
    static bool Crear(TMsWord& w) { return w.CrearDocumento(); }
    static bool Abrir(TMsWord& w, const std::string& f) { return w.AbrirFichero(f) && w.NuevaPagina(); }
    static bool Guardar(TMsWord& w, const std::string& f) { return w.GuardarDocumento(f); }
    static bool Rejilla(TMsWord& w, const RejillaTexto& r) { return w.EscribirRejilla(r); }
    static bool Imagen(TMsWord& w, const std::string& f, const std::string& rotulo) {
        return (rotulo.empty() || w.EscribirParrafo(rotulo)) && w.AnadirImagen(f);
    }
};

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
    static bool Rejilla(TMsExcel& w, const RejillaTexto& r) { return w.EscribirRejilla(r, 0); }
    static bool Imagen(TMsExcel& w, const std::string& f, const std::string&) { return w.AnadirImagen(f); }
};

template <>
struct Aplicacion<TMSPPT> {
    static constexpr AplicacionOffice kCual = AplicacionOffice::PowerPoint;
    static bool Crear(TMSPPT& w) { return w.CrearPresentacion(); }
    static bool Abrir(TMSPPT& w, const std::string& f) { return w.AbrirPresentacion(f) && w.NuevaDiapositiva(); }
    static bool Guardar(TMSPPT& w, const std::string& f) { return w.GuardarPresentacion(f); }
    static bool Rejilla(TMSPPT& w, const RejillaTexto& r) { return w.EscribirRejilla(r); }
    static bool Imagen(TMSPPT& w, const std::string& f, const std::string&) { return w.AnadirImagen(f); }
};

template <class W>
std::unique_ptr<W>& Sesion() {
    static std::unique_ptr<W> sesion;
    return sesion;
}

PeticionFicheroOffice& Peticion() {
    static PeticionFicheroOffice peticion;
    return peticion;
}

template <class W>
bool Iniciar(const std::string& fichero, int& estado) {
    estado = kSesionYaAbierta;
    if (Sesion<W>()) return false;
    auto w = std::make_unique<W>();
    estado = kSesionArchivoIncorrecto;
    if (!(fichero.empty() ? Aplicacion<W>::Crear(*w) : Aplicacion<W>::Abrir(*w, fichero))) return false;
    Sesion<W>() = std::move(w);
    estado = kSesionIniciada;
    return true;
}

// Saves the document (under a unique temporary name when ruta is empty) and
// opens it; false with the reason shown.
template <class W>
bool GuardarYMostrar(W& w, std::string ruta) {
    const AplicacionOffice cual = Aplicacion<W>::kCual;
    if (ruta.empty()) ruta = CrearFicheroUnico(CarpetaTemporal(), kBaseTemporal, ExtensionOffice(cual), "_");
    if (ruta.empty()) {
        MostrarError("No se puede crear un fichero en la carpeta " + CarpetaTemporal(), TituloOffice(cual));
        return false;
    }
    if (!Aplicacion<W>::Guardar(w, ruta)) {
        MostrarError(w.Motivo(), TituloOffice(cual));
        return false;
    }
    w.Mostrar();
    return true;
}

template <class W>
void Cerrar(bool salir) {
    std::unique_ptr<W> w = std::move(Sesion<W>());
    if (!w || !salir) return;
    std::string ruta = w->Nombre();
    if (ruta.empty() && Peticion()) ruta = Peticion()(Aplicacion<W>::kCual);
    if (!GuardarYMostrar(*w, ruta) && !ruta.empty()) GuardarYMostrar(*w, std::string());
}

// The open document, or a new one in nueva; null with the reason shown when
// none could be made.
template <class W>
W* Destino(std::unique_ptr<W>& nueva) {
    if (W* abierta = Sesion<W>().get()) return abierta;
    nueva = std::make_unique<W>();
    if (Aplicacion<W>::Crear(*nueva)) return nueva.get();
    MostrarError(nueva->Motivo(), TituloOffice(Aplicacion<W>::kCual));
    return nullptr;
}

// A new document is saved and opened for the user; the open one stays open.
template <class W>
bool Terminar(W& w, bool escrito, const std::unique_ptr<W>& nueva) {
    if (!escrito) MostrarError(w.Motivo(), TituloOffice(Aplicacion<W>::kCual));
    if (!nueva) return escrito;
    return GuardarYMostrar(w, std::string()) && escrito;
}

template <class W>
bool CopiarSeleccion(const RejillaTexto& rejilla, const SeleccionRejilla& s, bool prefijos) {
    const AplicacionOffice cual = Aplicacion<W>::kCual;
    if (s.izquierda == s.derecha && s.arriba == s.abajo) {
        MostrarError(kMensajeSeleccionCelda, TituloOffice(cual));
        return false;
    }
    const RejillaTexto trabajo = RejillaSeleccionOffice(rejilla, s, prefijos, cual);
    std::unique_ptr<W> nueva;
    W* w = Destino(nueva);
    return w && Terminar(*w, Aplicacion<W>::Rejilla(*w, trabajo), nueva);
}

template <class W>
bool EnviarImagenes(const std::vector<std::string>& imagenes, const std::vector<std::string>& rotulos) {
    if (imagenes.empty()) return false;
    std::unique_ptr<W> nueva;
    W* w = Destino(nueva);
    if (!w) return false;
    bool escrito = true;
    for (std::size_t i = 0; i < imagenes.size() && escrito; ++i)
        escrito = Aplicacion<W>::Imagen(*w, imagenes[i], i < rotulos.size() ? rotulos[i] : std::string());
    return Terminar(*w, escrito, nueva);
}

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
TMsWord* SesionWord() { return Sesion<TMsWord>().get(); }
TMsExcel* SesionExcel() { return Sesion<TMsExcel>().get(); }
TMSPPT* SesionPowerPoint() { return Sesion<TMSPPT>().get(); }

bool SesionAbierta(AplicacionOffice aplicacion) {
    switch (aplicacion) {
        case AplicacionOffice::Word: return WordDisponible();
        case AplicacionOffice::Excel: return ExcelDisponible();
        case AplicacionOffice::PowerPoint: return PowerPointDisponible();
    }
    return false;
}

std::string MensajeSesionOffice(AplicacionOffice aplicacion, int estado) {
    switch (estado) {
        case kSesionYaAbierta: return "Ya existe una sesión abierta";
        case kSesionSinAplicacion:
            return std::string("No se puede conectar con el objeto ") + (TituloOffice(aplicacion) + 3);
        case kSesionArchivoIncorrecto: return "Archivo incorrecto";
        default: return {};
    }
}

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

RejillaTexto RejillaSeleccionOffice(const RejillaTexto& origen, const SeleccionRejilla& s, bool prefijos,
                                    AplicacionOffice aplicacion) {
    const int fijasC = std::min(origen.columnasFijas, origen.Columnas());
    const int fijasF = std::min(origen.filasFijas, origen.Filas());
    std::vector<int> columnas, filas;
    for (int c = 0; c < fijasC; ++c) columnas.push_back(c);
    for (int c = std::max(s.izquierda, fijasC); c <= s.derecha && c < origen.Columnas(); ++c) columnas.push_back(c);
    for (int f = 0; f < fijasF; ++f) filas.push_back(f);
    for (int f = std::max(s.arriba, fijasF); f <= s.abajo && f < origen.Filas(); ++f) filas.push_back(f);
    RejillaTexto trabajo(static_cast<int>(columnas.size()), static_cast<int>(filas.size()), fijasC, fijasF);
    for (std::size_t c = 0; c < columnas.size(); ++c)
        for (std::size_t f = 0; f < filas.size(); ++f)
            trabajo.PonerCelda(static_cast<int>(c), static_cast<int>(f),
                               TextoTrabajo(origen.Celda(columnas[c], filas[f]), prefijos, aplicacion));
    return trabajo;
}

bool CopiarSeleccionAExcel(const RejillaTexto& rejilla, const SeleccionRejilla& s, bool prefijos) {
    return CopiarSeleccion<TMsExcel>(rejilla, s, prefijos);
}
bool CopiarSeleccionAWord(const RejillaTexto& rejilla, const SeleccionRejilla& s, bool prefijos) {
    return CopiarSeleccion<TMsWord>(rejilla, s, prefijos);
}
bool CopiarSeleccionAPowerPoint(const RejillaTexto& rejilla, const SeleccionRejilla& s, bool prefijos) {
    return CopiarSeleccion<TMSPPT>(rejilla, s, prefijos);
}

bool CopiarSeleccionAOffice(AplicacionOffice aplicacion, const RejillaTexto& rejilla, const SeleccionRejilla& s,
                            bool prefijos) {
    switch (aplicacion) {
        case AplicacionOffice::Word: return CopiarSeleccionAWord(rejilla, s, prefijos);
        case AplicacionOffice::Excel: return CopiarSeleccionAExcel(rejilla, s, prefijos);
        case AplicacionOffice::PowerPoint: return CopiarSeleccionAPowerPoint(rejilla, s, prefijos);
    }
    return false;
}

bool EnviarImagenesAWord(const std::vector<std::string>& imagenes, const std::vector<std::string>& rotulos) {
    return EnviarImagenes<TMsWord>(imagenes, rotulos);
}
bool EnviarImagenesAExcel(const std::vector<std::string>& imagenes, const std::vector<std::string>& rotulos) {
    return EnviarImagenes<TMsExcel>(imagenes, rotulos);
}
bool EnviarImagenesAPowerPoint(const std::vector<std::string>& imagenes, const std::vector<std::string>& rotulos) {
    return EnviarImagenes<TMSPPT>(imagenes, rotulos);
}

std::string CrearImagenTemporal() { return CrearFicheroUnico(CarpetaTemporal(), "~temp", ".png", "_"); }
