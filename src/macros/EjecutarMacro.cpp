/*
 * Runs macro files by recursion. EjecutarMacro gives a path to a new Interprete, which takes the
 * file either as a list of further files or as a library of blocks; a block is a series of
 * commands or one dialog step, passed to its dialog through a temporary file. All levels share the
 * result r_, and the first stop noted there ends the loops through Sigue(). Code inside a dialog
 * stops the run indirectly: DetenerMacro leaves a reason that Pedida collects after the step. That
 * reason and the current file are unlocked statics, so calls belong on one thread.
 */
#include "macros/EjecutarMacro.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>

#include "macros/FicheroParametrosDialogo.h"
#include "macros/FicherosUnicos.h"
#include "macros/LibreriaMacros.h"
#include "macros/Macro.h"
#include "macros/RegistroDialogos.h"
#include "model/StringUtils.h"
#include "platform/Files.h"
#include "platform/NumberFormat.h"
#include "platform/TempFolder.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

namespace fs = std::filesystem;

inline constexpr const char* kTextoMacroDetenida = "La macro se ha detenido.";
inline constexpr const char* kTextoFichero = "Fichero:";
inline constexpr const char* kTextoLinea = "Línea:";
inline constexpr const char* kTextoPaso = "Paso:";
inline constexpr const char* kTextoSinDialogo = "Ningún diálogo escribe la primera línea";
inline constexpr const char* kTextoOrdenDesconocida = "Orden de macro desconocida:";
inline constexpr const char* kTextoNoSeEncuentraMacro = "No se encuentra la macro";
inline constexpr const char* kTextoLlamadaRecursiva = "Llamada recursiva a la macro";
inline constexpr const char* kTextoFicheroRecursivo = "Un fichero de macros se ejecuta a sí mismo:";
inline constexpr const char* kTextoNoSeCreaDialogo = "No se puede crear el diálogo del paso";
inline constexpr const char* kTextoTextoRechazado = "El diálogo no acepta el texto del paso";
inline constexpr const char* kTextoPasoNoCompletado = "El diálogo no ha completado el paso";
inline constexpr const char* kTextoSinVariables = "No se han elegido variables";
inline constexpr const char* kTextoNoSeAbreInforme = "No se puede abrir el informe";
inline constexpr const char* kTextoErrorInterno = "Error interno:";
inline constexpr const char* kTextoAccionSinServicio = "Ninguna ventana puede realizar la acción";

std::string Recortado(std::string l) {
    RecortarBlancos(l);
    return l;
}

// Gives the first line that is not blank, trimmed, or "" when there is none. Blank lines above a
// block's header therefore do not change how the block is classified.
std::string PrimeraLinea(const std::vector<std::string>& lineas) {
    for (const std::string& l : lineas)
        if (!Recortado(l).empty()) return Recortado(l);
    return {};
}

// A path of a macro file relative to the file that names it; Windows
// separators turned to "/".
std::string RutaRelativa(const std::string& base, std::string ruta) {
    // Outside Windows a backslash is an ordinary character of a name, so without this "sub\b.txt"
    // would be one name. Named from "/m/a.eje", it gives "/m/sub/b.txt".
    for (char& c : ruta)
        if (c == '\\') c = '/';
    const fs::path p(ruta);
    return p.is_absolute() ? ruta : (fs::path(base).parent_path() / p).string();
}

// Brings different spellings of a path, with dots or links, to one form so that ficheros_ can
// compare them. If that fails, the path as written is the key.
std::string RutaNormal(const std::string& ruta) {
    std::error_code ec;
    const fs::path p = fs::weakly_canonical(ruta, ec);
    return ec ? ruta : p.string();
}

// A step file of its own in the temporary folder, deleted with the object.
class FicheroPaso {
public:
    // Does not report a failure itself: Ruta() stays empty, and the callers test it before using
    // the file.
    explicit FicheroPaso(const std::string& texto) {
        if (CarpetaTemporal().empty()) return;
        ruta_ = CrearFicheroUnico(CarpetaTemporal(), "~macroPaso", ".txt", "_");
        // The file already exists at this point, so a failed write has to remove it as well as
        // clear the name.
        if (!ruta_.empty() && !files::WriteFileAtomically(ruta_, texto)) Borrar();
    }
    ~FicheroPaso() { Borrar(); }
    // Two copies would hold the same path, and the first one destroyed would delete the file under
    // the other.
    FicheroPaso(const FicheroPaso&) = delete;
    FicheroPaso& operator=(const FicheroPaso&) = delete;
    const std::string& Ruta() const { return ruta_; }

private:
    void Borrar() {
        if (!ruta_.empty()) std::remove(ruta_.c_str());
        ruta_.clear();
    }
    std::string ruta_;
};

// The reason for a stop asked by DetenerMacro and not yet collected; empty means that none is
// pending.
std::string& ParadaPedida() {
    static std::string motivo;
    return motivo;
}

// The state of one run. ficheros_ and pila_ hold only what is in progress, the chain of open files
// and that of command blocks, and not what has already run.
class Interprete {
public:
    ResultadoMacro Ejecutar(const std::string& fichero) {
        // Lives until Ejecutar returns, so the mark covers the handling of an exception too.
        MarcaEjecucionMacros marca;
        try {
            EjecutarFichero(fichero, fichero, 0);
        } catch (const std::exception& e) {
            Parar(fichero, 0, {}, Traducir(kTextoErrorInterno) + " " + e.what());
        }
        return r_;
    }

private:
    // Only the first stop is kept, since it names the innermost place and outer levels may report
    // again while unwinding. The result is always false, so that a caller can stop and return in
    // one statement.
    bool Parar(const std::string& fichero, int linea, const std::string& paso, const std::string& motivo) {
        if (!r_.completa) return false;
        r_.completa = false;
        r_.fichero = fichero;
        r_.linea = linea;
        r_.paso = paso;
        r_.motivo = motivo;
        return false;
    }
    // "SALIR" ends the loops as a failure does but leaves r_.completa true, so the run still
    // counts as completed.
    bool Sigue() const { return r_.completa && !r_.salir; }
    // A stop that the work of the step or post-action asked for.
    bool Pedida(const std::string& fichero, int linea, const std::string& paso, const std::string& sufijo) {
        if (ParadaPedida().empty()) return true;
        // The exchange empties the request while reading it; otherwise the same reason would stop
        // a later step too.
        return Parar(fichero, linea, paso, std::exchange(ParadaPedida(), {}) + sufijo);
    }

    // quien and linea say where the file was named, so one that cannot be opened is reported at
    // the line that lists it. For the outermost file they are the file itself and 0.
    bool EjecutarFichero(const std::string& fichero, const std::string& quien, int linea) {
        const std::string normal = RutaNormal(fichero);
        // Only files still running count, as the name is erased at the end. An execution file may
        // list b.txt twice and run it twice, but a file that leads back to itself stops here.
        if (ficheros_.count(normal))
            return Parar(quien, linea, {}, Traducir(kTextoFicheroRecursivo) + " " + fichero);
        std::string bytes;
        if (!files::FileExists(fichero) || !files::ReadWholeFile(fichero, bytes))
            return Parar(quien, linea, {}, Traducir(kTextoNoSePuedeAbrirArchivo) + " " + fichero);
        ficheros_.insert(normal);
        const std::vector<std::string> lineas = LineasDeTexto(bytes);
        const bool ok = fs::path(fichero).extension() == kExtensionEjecucion ? EjecutarEjecucion(fichero, lineas)
                                                                             : EjecutarLibreria(fichero, lineas);
        ficheros_.erase(normal);
        return ok;
    }

    bool EjecutarEjecucion(const std::string& fichero, const std::vector<std::string>& lineas) {
        for (std::size_t i = 0; i < lineas.size() && Sigue(); ++i) {
            const std::string l = Recortado(lineas[i]);
            // Blank lines are skipped but still counted, so the number is the one an editor shows.
            const int numero = static_cast<int>(i) + 1;
            if (l.empty()) continue;
            // "SALIR" is the only command recognised in an execution file; any other text is taken
            // as a path. The result of EjecutarFichero can be ignored because Sigue() reads the
            // stop from r_.
            if (LeerOrdenMacro(l).orden == OrdenMacro::Salir)
                r_.salir = true;
            else
                EjecutarFichero(RutaRelativa(fichero, l), fichero, numero);
        }
        return r_.completa;
    }

    bool EjecutarLibreria(const std::string& fichero, const std::vector<std::string>& lineas) {
        const LibreriaMacros m = LeerLibreriaMacros(lineas);
        if (!m.error.empty()) return Parar(fichero, m.lineaError, m.bloqueError, m.error);
        // The called names are gathered before anything runs, because a block usually stands above
        // the call that names it. With blocks A, B and C, where C calls A and B, the loop below
        // skips A and B and runs only C, which runs them in turn.
        std::set<std::string> llamados;
        auto anotar = [&](const std::string& l) {
            const OrdenLeida o = LeerOrdenMacro(l);
            if (o.orden == OrdenMacro::Llamar) llamados.insert(o.argumento);
        };
        for (const ElementoMacro& e : m.elementos) anotar(e.orden);
        for (const BloqueMacro& b : m.bloques)
            for (const std::string& l : b.lineas) anotar(l);
        for (const ElementoMacro& e : m.elementos) {
            if (!Sigue()) break;
            // A negative index marks a command line outside the blocks, which has no step name to
            // report.
            if (e.bloque < 0)
                EjecutarOrden(m, fichero, e.orden, e.linea, {});
            else if (!llamados.count(m.bloques[static_cast<std::size_t>(e.bloque)].nombre))
                EjecutarBloque(m, fichero, e.bloque);
        }
        return r_.completa;
    }

    bool EjecutarBloque(const LibreriaMacros& m, const std::string& fichero, int indice) {
        const BloqueMacro& b = m.bloques[static_cast<std::size_t>(indice)];
        const std::string primera = PrimeraLinea(b.lineas);
        // The first line that is not blank decides for the whole block: a command makes all its
        // lines commands, anything else makes it one dialog step.
        if (LeerOrdenMacro(primera).orden == OrdenMacro::Ninguna) return EjecutarPaso(b, fichero);
        // Only command blocks go on the stack, since a dialog step cannot call another block.
        pila_.push_back(b.nombre);
        // b.linea is taken as the line just above the block's text: with b.linea 10, the line at
        // index 2 is reported as 13.
        for (std::size_t i = 0; i < b.lineas.size() && Sigue(); ++i)
            if (!Recortado(b.lineas[i]).empty())
                EjecutarOrden(m, fichero, b.lineas[i], b.linea + static_cast<int>(i) + 1, b.nombre);
        pila_.pop_back();
        return r_.completa;
    }

    bool EjecutarOrden(const LibreriaMacros& m, const std::string& fichero, const std::string& linea, int numero,
                       const std::string& paso) {
        const OrdenLeida o = LeerOrdenMacro(linea);
        ServiciosMacro& s = ServiciosMacroActuales();
        switch (o.orden) {
            case OrdenMacro::Llamar: {
                const int bloque = m.Bloque(o.argumento);
                if (bloque < 0) return Parar(fichero, numero, paso, Traducir(kTextoNoSeEncuentraMacro) + " " + o.argumento);
                // Compares with the calls in progress only, so calling the same block twice in a
                // row is allowed, while A calling B calling A stops at the second A.
                for (const std::string& activo : pila_)
                    if (activo == o.argumento)
                        return Parar(fichero, numero, paso, Traducir(kTextoLlamadaRecursiva) + " " + o.argumento);
                return EjecutarBloque(m, fichero, bloque);
            }
            case OrdenMacro::AccionVentana: {
                // An empty text means that the action was done. Without an installed service the
                // reason is filled in here, so both cases stop in the same way.
                const std::string fallo = s.accionVentana ? s.accionVentana(o.argumento) : kTextoAccionSinServicio;
                if (!fallo.empty()) return Parar(fichero, numero, paso, Traducir(fallo) + ": " + o.argumento);
                return Pedida(fichero, numero, paso, ": " + o.argumento);
            }
            case OrdenMacro::AbrirInforme: {
                const std::string informe = RutaRelativa(fichero, o.argumento);
                if (!files::FileExists(informe) || !s.abrirInforme || !s.abrirInforme(informe))
                    return Parar(fichero, numero, paso, Traducir(kTextoNoSeAbreInforme) + " " + informe);
                return true;
            }
            case OrdenMacro::Salir:
                r_.salir = true;
                return true;
            // Leaves the switch for the common stop below, which quotes the line that was not
            // understood.
            case OrdenMacro::Ninguna:
                break;
        }
        return Parar(fichero, numero, paso, Traducir(kTextoOrdenDesconocida) + " " + Recortado(linea));
    }

    bool EjecutarPaso(const BloqueMacro& b, const std::string& fichero) {
        const std::string cabecera = PrimeraLinea(b.lineas);
        const std::string paso = b.nombre.empty() ? cabecera : b.nombre;
        // Tested before the registry is asked, because this block goes to a window service and not
        // to a dialog.
        if (CabeceraInterprete(cabecera) == kCabeceraExportarExcel) return ExportarExcel(b, fichero, paso);
        const DestinoDialogo destino = DialogoDePaso(b.lineas);
        // A step to be omitted counts as a success but is not added to r_.pasos.
        if (destino.despacho == Despacho::Omitir) return true;
        if (destino.despacho == Despacho::Desconocido)
            return Parar(fichero, b.linea, paso, Traducir(kTextoSinDialogo) + " " + cabecera);
        std::vector<std::string> lineas;
        if (!Responder(b.lineas, lineas)) return Parar(fichero, b.linea, paso, Traducir(kTextoSinVariables));
        // f has to outlive Correr, because the dialog gets only the path and the destructor
        // deletes the file.
        FicheroPaso f(TextoDeLineas(lineas));
        if (f.Ruta().empty())
            return Parar(fichero, b.linea, paso, Traducir(kTextoNoSePuedeCrearArchivo) + " " + CarpetaTemporal());
        const char* fallo = Correr(destino, f.Ruta());
        if (fallo) return Parar(fichero, b.linea, paso, Traducir(fallo));
        // Counted before Pedida, so a step that completed and asked for a stop is still among the
        // steps run.
        ++r_.pasos;
        return Pedida(fichero, b.linea, paso, {});
    }

    bool ExportarExcel(const BloqueMacro& b, const std::string& fichero, const std::string& paso) {
        const auto& exportar = ServiciosMacroActuales().exportarExcel;
        if (!exportar)
            return Parar(fichero, b.linea, paso, Traducir(kTextoAccionSinServicio) + ": " + kCabeceraExportarExcel);
        FicheroPaso f(TextoDeLineas(b.lineas));
        if (f.Ruta().empty())
            return Parar(fichero, b.linea, paso, Traducir(kTextoNoSePuedeCrearArchivo) + " " + CarpetaTemporal());
        if (const char* fallo = exportar(f.Ruta()))
            return Parar(fichero, b.linea, paso, Traducir(fallo) + ": " + kCabeceraExportarExcel);
        return true;
    }

    // Creates, reads and accepts; the failure's text, or null.
    static const char* Correr(const DestinoDialogo& destino, const std::string& ruta) {
        std::unique_ptr<DialogoReproducible> dialogo = destino.dialogo->crear(destino.contexto);
        if (!dialogo) return kTextoNoSeCreaDialogo;
        const char* fallo = nullptr;
        if (!dialogo->AbrirInformacion(ruta))
            fallo = kTextoTextoRechazado;
        else if (!dialogo->Aceptar())
            fallo = kTextoPasoNoCompletado;
        // Done whether the step was accepted or refused, and while the dialog still exists;
        // otherwise a failed step would leave the structure locked for whatever comes next.
        // Without a current study there is nothing to release.
        if (EntradaEstudioActual()) DesbloquearEstructura();
        return fallo;
    }

    // The step's lines with "?V" and "?VS" answered by the picker.
    static bool Responder(const std::vector<std::string>& lineas, std::vector<std::string>& salida) {
        for (const std::string& l : lineas) {
            const std::string t = Recortado(l);
            // The question must be the whole line once trimmed; other lines are passed on
            // untouched, blanks included.
            if (t != kPreguntaVariable && t != kPreguntaVariables) {
                salida.push_back(l);
                continue;
            }
            const auto& elegir = ServiciosMacroActuales().elegirVariables;
            // A picker that is not installed counts as cancelled, and so does an empty choice:
            // either one stops the step.
            const std::optional<std::vector<std::string>> nombres =
                elegir ? elegir(t == kPreguntaVariables) : std::nullopt;
            if (!nombres || nombres->empty()) return false;
            // "?V" keeps just the first name. "?VS" puts each name on a line of its own, so a step
            // of "X" and "?VS" answered with P1 and P2 becomes "X", "P1", "P2".
            if (t == kPreguntaVariable)
                salida.push_back(nombres->front());
            else
                salida.insert(salida.end(), nombres->begin(), nombres->end());
        }
        return true;
    }

    ResultadoMacro r_;
    std::set<std::string> ficheros_;
    std::vector<std::string> pila_;
};

}  // namespace

ServiciosMacro& ServiciosMacroActuales() {
    static ServiciosMacro servicios;
    return servicios;
}

namespace {

std::string& FicheroEnCurso() {
    static std::string fichero;
    return fichero;
}

}  // namespace

// The reference is to the static string itself, whose content changes when a run starts or ends;
// copy it to keep the name.
const std::string& MacroEnCurso() { return FicheroEnCurso(); }

// Ignored when no macro runs, as the reason would otherwise wait and stop the next one. The first
// reason stays until it is collected.
void DetenerMacro(const std::string& motivo) {
    if (!FicheroEnCurso().empty() && ParadaPedida().empty()) ParadaPedida() = motivo;
}

ResultadoMacro EjecutarMacro(const std::string& fichero) {
    // A macro run from a step of another keeps the outer file.
    const std::string anterior = std::exchange(FicheroEnCurso(), FicheroEnCurso().empty() ? fichero : FicheroEnCurso());
    ResultadoMacro r = Interprete().Ejecutar(fichero);
    // Put back before the message is shown, so during it MacroEnCurso() already gives the outer
    // file, or "" after an outermost run.
    FicheroEnCurso() = anterior;
    // Only the outermost run drops a reason nobody collected; after an inner one it stays for the
    // outer step to find.
    if (anterior.empty()) ParadaPedida().clear();
    if (!r.completa) MostrarError(MensajeParada(r), kTituloEjecutarMacro);
    return r;
}

std::string MensajeParada(const ResultadoMacro& r) {
    std::string m = Traducir(kTextoMacroDetenida) + "\r" + Traducir(kTextoFichero) + " " + r.fichero;
    if (r.linea > 0) m += "\r" + Traducir(kTextoLinea) + " " + numfmt::IntToStr(r.linea);
    if (!r.paso.empty()) m += "\r" + Traducir(kTextoPaso) + " " + r.paso;
    return m + "\r" + r.motivo;
}
