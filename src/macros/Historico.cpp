/*
 * Keeps the list of actions in memory, each entry pointing to a settings file, and carries it
 * between runs through a list file in the storage. NombreFicheroAccion creates the file that
 * AgregarAccion later records by its path. Additions and deletions end in Cambiado, which marks
 * the history modified until a successful Guardar or a Cargar clears the mark. IniciarPrograma
 * empties the work folder before it loads the list, so a settings file that still waits there for
 * Guardar does not outlast the next start.
 */
#include "macros/Historico.h"

#include <cstdio>
#include <filesystem>

#include "macros/FicheroParametrosDialogo.h"
#include "macros/FicherosUnicos.h"
#include "model/StringUtils.h"
#include "platform/Files.h"
#include "platform/NumberFormat.h"
#include "platform/SettingsStore.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"

namespace {

namespace fs = std::filesystem;

inline constexpr const char* kTituloHistorico = "Histórico de acciones";
inline constexpr const char* kTextoNoSeGuardaHistorico = "No se puede guardar el histórico en";
inline constexpr const char* kTextoFicherosAjenos =
    "Estos ficheros del histórico están fuera de su carpeta; no se moverán ni se borrarán:";

THistorico*& Instalado() {
    static THistorico* historico = nullptr;
    return historico;
}

std::string EstudioActualNombre() { return EntradaEstudioActual() ? EstudioActual().NombreFichero : std::string(); }

// Dropped and replaced characters can leave blanks side by side: "A. = B" turns into "A___B", and
// the last loop, which searches again after each erase, ends at "A_B".
std::string LimpiarTitulo(const std::string& titulo) {
    std::string t;
    for (const char c : titulo) {
        if (c == '.' || c == ':' || c == '/') continue;
        t += c == '=' || c == '[' || c == ']' ? ' ' : c;
    }
    RecortarBlancos(t);
    for (char& c : t)
        if (c == ' ') c = '_';
    for (std::size_t p; (p = t.find("__")) != std::string::npos;) t.erase(p, 1);
    return t;
}

bool LineasRecortadas(const std::string& fichero, std::vector<std::string>& lineas) {
    std::string bytes;
    if (!files::FileExists(fichero) || !files::ReadWholeFile(fichero, bytes)) return false;
    lineas = LineasDeTexto(bytes);
    for (std::string& l : lineas) RecortarBlancos(l);
    return true;
}

bool MismoFichero(const std::string& a, const std::string& b) {
    std::error_code ec;
    return a == b || fs::equivalent(a, b, ec);
}

// Both name one existing folder; a trailing "/" does not count.
bool MismaCarpeta(const std::string& a, const std::string& b) {
    std::error_code ec;
    return !a.empty() && !b.empty() && fs::equivalent(a, b, ec);
}

// Copies then deletes, so the move also works between file systems.
bool Mover(const std::string& origen, const std::string& destino) {
    std::error_code ec;
    // The rename replaces the empty file with which CrearFicheroUnico reserved destino; when it
    // fails, for instance across file systems, the copy follows.
    fs::rename(origen, destino, ec);
    if (!ec) return true;
    if (!fs::copy_file(origen, destino, fs::copy_options::overwrite_existing, ec)) return false;
    fs::remove(origen, ec);
    return true;
}

}  // namespace

std::string TextoEntradaDe(const std::string& fichero) { return std::string(kPrefijoEntrada) + "#" + fichero; }

std::string FicheroDeEntrada(const std::string& texto) {
    // The first "#" ends the prefix, so the path may hold others: "11#C:\a#1.txt" gives
    // "C:/a#1.txt".
    const std::size_t almohadilla = texto.find('#');
    if (almohadilla == std::string::npos) return {};
    std::string ruta = texto.substr(almohadilla + 1);
    for (char& c : ruta)
        if (c == '\\') c = '/';
    return ruta;
}

bool EsEntradaEstudio(int codigo) { return codigo == kCodigoEstudioAbierto || codigo == 94; }

THistorico::THistorico(std::string carpeta, std::string almacen)
    : carpeta_(std::move(carpeta)), almacen_(std::move(almacen)) {}

void THistorico::LeerConfiguracion() {
    activo_ = LeerIniCadena(kSeccionHistorial, kClaveConsultar) != "0";
    int maximo = kMaximoPorDefecto;
    // Text that is no integer, or a number below 1, falls back to 100.
    if (!LeerEnteroDeLinea(LeerIniCadena(kSeccionHistorial, kClaveMaximo), maximo) || maximo < 1)
        maximo = kMaximoPorDefecto;
    maximo_ = maximo;
}

void THistorico::GuardarConfiguracion() const {
    EscribirIniCadena(kSeccionHistorial, kClaveConsultar, activo_ ? "1" : "0");
    EscribirIniCadena(kSeccionHistorial, kClaveMaximo, numfmt::IntToStr(maximo_));
}

std::string THistorico::NombreFicheroAccion(const std::string& titulo) const {
    if (carpeta_.empty() || !files::MakeDirectories(carpeta_)) return {};
    return CrearFicheroUnico(carpeta_, LimpiarTitulo(titulo), ".txt", "_");
}

bool THistorico::ExisteAccionIgual(const std::string& fichero) const {
    std::vector<std::string> nuevas;
    if (!LineasRecortadas(fichero, nuevas)) return false;
    const std::string estudio = EstudioActualNombre();
    for (const AccionHistorico& a : acciones_) {
        // The entry that already has this very file is passed over, or it would count as its own
        // duplicate. Entries of other studies and the study entries do not count either.
        if (a.estudio != estudio || EsEntradaEstudio(a.codigo) || MismoFichero(a.fichero, fichero)) continue;
        std::vector<std::string> suyas;
        if (LineasRecortadas(a.fichero, suyas) && suyas == nuevas) return true;
    }
    return false;
}

bool THistorico::AgregarAccion(int codigo, const TextoEntrada& texto, const TituloAccion& titulo,
                               const FicheroAccion& fichero) {
    if (static_cast<int>(acciones_.size()) >= maximo_) return false;
    auto ocupado = [this](const std::string& t) {
        for (const AccionHistorico& a : acciones_)
            if (a.titulo == t) return true;
        return false;
    };
    std::string unico = titulo.texto;
    // The number follows the caption as given: with "Tabla" and "Tabla[1]" taken, the result is
    // "Tabla[2]", not "Tabla[1][1]". Captions are compared across all studies.
    for (int n = 1; !EsEntradaEstudio(codigo) && ocupado(unico); ++n)
        unico = titulo.texto + "[" + numfmt::IntToStr(n) + "]";
    acciones_.push_back({codigo, texto.texto, unico, fichero.ruta, EstudioActualNombre()});
    Cambiado();
    return true;
}

// Only the file's direct parent is compared, so a file in a subfolder of either place is not the
// history's own.
bool THistorico::FicheroPropio(const AccionHistorico& accion) const {
    if (EsEntradaEstudio(accion.codigo) || accion.fichero.empty()) return false;
    const std::string carpeta = fs::path(accion.fichero).parent_path().string();
    return MismaCarpeta(carpeta, almacen_) || MismaCarpeta(carpeta, carpeta_);
}

void THistorico::EliminarAccion(int indice) {
    if (indice < 0 || indice >= static_cast<int>(acciones_.size())) return;
    // A copy, because erase destroys the entry while its path is still needed below.
    const AccionHistorico accion = acciones_[static_cast<std::size_t>(indice)];
    acciones_.erase(acciones_.begin() + indice);
    if (FicheroPropio(accion)) std::remove(accion.fichero.c_str());
    Cambiado();
}

void THistorico::Cambiado() {
    modificado_ = true;
    if (alCambiar_) alCambiar_();
}

// True also means that nothing had to move: the file is not the history's own, is missing, or is
// in the storage already.
bool THistorico::MoverAlAlmacen(AccionHistorico& accion) {
    if (!FicheroPropio(accion) || !files::FileExists(accion.fichero)) return true;
    const fs::path origen(accion.fichero);
    if (MismaCarpeta(origen.parent_path().string(), almacen_)) return true;
    const std::string destino =
        CrearFicheroUnico(almacen_ + "/", origen.stem().string(), origen.extension().string(), "_");
    if (destino.empty() || !Mover(accion.fichero, destino)) {
        // Gives up the reserved name; the source is still in place, since Mover deletes it only
        // after a full copy.
        if (!destino.empty()) std::remove(destino.c_str());
        return false;
    }
    accion.fichero = destino;
    // Path and text change together, because the list stores only the text and Cargar takes the
    // path from it.
    accion.texto = accion.texto.substr(0, accion.texto.find('#')) + "#" + destino;
    return true;
}

bool THistorico::Guardar() {
    auto fallo = [this] {
        MostrarError(Traducir(kTextoNoSeGuardaHistorico) + " " + almacen_, kTituloHistorico);
        return false;
    };
    if (!files::MakeDirectories(almacen_)) return fallo();
    EscritorParametros lista(kCabeceraListaHistorico);
    for (AccionHistorico& a : acciones_) {
        // Moving comes before writing, so the list holds the new paths. After a failure the
        // entries already moved keep theirs, and another call finds those files in the storage and
        // goes on.
        if (!MoverAlAlmacen(a)) return fallo();
        lista.LineaVacia();
        lista.Linea(numfmt::IntToStr(a.codigo));
        lista.Linea(a.titulo);
        lista.Linea(a.estudio);
        lista.Linea(a.texto);
    }
    if (lista.Guardar(almacen_ + "/" + kNombreListaHistorico, kTituloHistorico).empty()) return false;
    modificado_ = false;
    return true;
}

bool THistorico::Cargar() {
    const std::string ruta = almacen_ + "/" + kNombreListaHistorico;
    // Cleared before reading, so a list that cannot be read leaves an empty history.
    acciones_.clear();
    modificado_ = false;
    if (!files::FileExists(ruta)) return true;
    LectorParametros l;
    if (!l.Abrir(ruta, kTituloHistorico) ||
        !l.LeerCabecera(kCabeceraListaHistorico, MensajeNoContiene(ruta, Traducir(kTituloHistorico)),
                        kTituloHistorico))
        return false;
    std::string codigo;
    while (l.LeerLineaNoVacia(codigo)) {
        AccionHistorico a;
        // These three lines are read with LeerLinea because a study name may be empty, and
        // skipping it would shift the fields. A bad code or a record cut short ends the reading;
        // the entries before it stay.
        if (!LeerEnteroDeLinea(codigo, a.codigo) || !l.LeerLinea(a.titulo) || !l.LeerLinea(a.estudio) ||
            !l.LeerLinea(a.texto))
            break;
        a.fichero = FicheroDeEntrada(a.texto);
        acciones_.push_back(std::move(a));
    }
    AvisarFicherosAjenos();
    if (alCambiar_) alCambiar_();
    return true;
}

void THistorico::AvisarFicherosAjenos() const {
    std::string texto;
    for (const AccionHistorico& a : acciones_)
        if (!EsEntradaEstudio(a.codigo) && !FicheroPropio(a)) texto += "\r" + a.fichero;
    if (!texto.empty()) MostrarMensaje(Traducir(kTextoFicherosAjenos) + texto, kTituloHistorico);
}

void THistorico::LimpiarCarpeta() const {
    std::error_code ec;
    for (fs::directory_iterator it(carpeta_, ec), fin; !ec && it != fin; it.increment(ec)) {
        // Errors on one file go to their own variable, so that a file that cannot be deleted does
        // not end the loop; ec ends it when the folder itself cannot be read.
        std::error_code ignorado;
        if (it->is_regular_file(ignorado) && it->path().extension() == ".txt") fs::remove(it->path(), ignorado);
    }
}

void THistorico::IniciarPrograma() {
    LeerConfiguracion();
    if (!carpeta_.empty()) LimpiarCarpeta();
    Cargar();
}

std::string CarpetaAlmacenHistorico() {
    settings::KeyLocation donde;
    if (!settings::LocateKey(settings::UserConfigFolder(), ClaveConfiguracion(), donde)) return {};
    std::string carpeta = donde.file;
    if (carpeta.ends_with(".ini")) carpeta.resize(carpeta.size() - 4);
    return carpeta + "/" + kSeccionHistorial;
}

THistorico* HistoricoActual() { return Instalado(); }

// Returns the previous history so that HistoricoInstalado can put it back; the pointer is not
// owned.
THistorico* InstalarHistorico(THistorico* historico) { return std::exchange(Instalado(), historico); }
