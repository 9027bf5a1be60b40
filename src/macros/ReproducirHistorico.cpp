/*
 * Replays history entries through the dialogs registered for their codes. Crear finds and builds
 * the dialog for both uses, and leaves a reason when it fails. A run then reads the file and
 * accepts, entry after entry, until a reason comes back; reopening reads the file and shows the
 * dialog. Both release the structure through Liberar, and both report failures with
 * MensajeParadaHistorico.
 */
#include "macros/ReproducirHistorico.h"

#include <exception>
#include <memory>

#include "macros/FicheroParametrosDialogo.h"
#include "macros/Macro.h"
#include "macros/RegistroDialogos.h"
#include "platform/Files.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

inline constexpr const char* kTextoReproduccionDetenida = "La reproducción del histórico se ha detenido.";
inline constexpr const char* kTextoAccion = "Acción:";
inline constexpr const char* kTextoSinDialogoCodigo = "Ningún diálogo reproduce la acción de código";
inline constexpr const char* kTextoSoloAbrir = "Esta acción sólo se puede abrir";
inline constexpr const char* kTextoNoSePuedeAbrir = "No se puede abrir el archivo";
inline constexpr const char* kTextoNoSeCreaDialogo = "No se puede crear el diálogo de la acción";
inline constexpr const char* kTextoTextoRechazado = "El diálogo no acepta el fichero de la acción";
inline constexpr const char* kTextoNoCompletada = "El diálogo no ha completado la acción";
inline constexpr const char* kTextoErrorInterno = "Error interno:";

void Liberar() {
    // Unlocks only when there is a current study entry.
    if (EntradaEstudioActual()) DesbloquearEstructura();
}

// The lines of the entry's file, none when it cannot be read.
LineasPaso LineasEntrada(const AccionHistorico& a) {
    std::string bytes;
    if (!files::ReadWholeFile(a.fichero, bytes)) return {};
    return LineasDeTexto(bytes);
}

// The dialog of an entry, or the reason there is none.
std::unique_ptr<DialogoReproducible> Crear(const AccionHistorico& a, OrigenReproduccion origen, std::string& motivo) {
    // An unreadable file gives no lines, which matters only for shared codes; the missing file
    // itself is reported further down, after the checks on the dialog.
    const DestinoDialogo destino = DialogoDeCodigo(a.codigo, origen, LineasEntrada(a));
    if (destino.despacho != Despacho::Ejecutar) {
        motivo = Traducir(kTextoSinDialogoCodigo) + " " + numfmt::IntToStr(a.codigo);
        return nullptr;
    }
    // Both this check and the next apply to runs only, so reopening an entry is not held back by
    // soloAbrir or disponible.
    if (origen == OrigenReproduccion::EjecutarHistorico && destino.dialogo->soloAbrir) {
        motivo = Traducir(kTextoSoloAbrir);
        return nullptr;
    }
    if (origen == OrigenReproduccion::EjecutarHistorico && destino.dialogo->disponible &&
        !destino.dialogo->disponible())
        return nullptr;
    if (!files::FileExists(a.fichero)) {
        motivo = Traducir(kTextoNoSePuedeAbrir) + " " + a.fichero;
        return nullptr;
    }
    std::unique_ptr<DialogoReproducible> d = destino.dialogo->crear(destino.contexto);
    if (!d) motivo = Traducir(kTextoNoSeCreaDialogo);
    return d;
}

// Runs one entry; the failure's text, or empty (ejecutada false: the study
// did not allow it).
std::string Ejecutar(const AccionHistorico& a, bool& ejecutada) {
    std::string motivo;
    ejecutada = false;
    std::unique_ptr<DialogoReproducible> d = Crear(a, OrigenReproduccion::EjecutarHistorico, motivo);
    if (!d) return motivo;
    if (!d->AbrirInformacion(a.fichero))
        motivo = Traducir(kTextoTextoRechazado);
    else if (!d->Aceptar())
        motivo = Traducir(kTextoNoCompletada);
    else
        ejecutada = true;
    // Reached after success and after either refusal. An exception skips it, which is why
    // EjecutarAcciones calls Liberar in its handler.
    Liberar();
    return motivo;
}

}  // namespace

ResultadoHistorico EjecutarAcciones(const THistorico& historico, const std::vector<int>& indices) {
    // Lives until the function returns, so AgregarAccionDialogo adds nothing while the accepted
    // dialogs run.
    MarcaReproduccionHistorico marca;
    ResultadoHistorico r;
    // A copy, so the indices keep their meaning and the references below stay valid even if the
    // history changes during the run.
    const std::vector<AccionHistorico> acciones = historico.Acciones();
    for (const int i : indices) {
        // An index outside the list is skipped without stopping the run or being counted.
        if (i < 0 || i >= static_cast<int>(acciones.size())) continue;
        const AccionHistorico& a = acciones[static_cast<std::size_t>(i)];
        bool ejecutada = false;
        try {
            r.motivo = Ejecutar(a, ejecutada);
        } catch (const std::exception& e) {
            Liberar();
            r.motivo = Traducir(kTextoErrorInterno) + " " + e.what();
        }
        // Three outcomes meet here: a reason stops the run, ejecutada adds to the count, and
        // neither means the entry was passed over. For indices 0, 1, 2 where the study does not
        // allow entry 1, the result is completa true with ejecutadas 2.
        if (!r.motivo.empty()) {
            r.completa = false;
            // Has to be set before the message is built, because MensajeParadaHistorico reads the
            // title from r.
            r.titulo = a.titulo;
            MostrarError(MensajeParadaHistorico(r), kTituloReproducirHistorico);
            break;
        }
        if (ejecutada) ++r.ejecutadas;
    }
    return r;
}

bool AbrirAccion(const THistorico& historico, int indice) {
    if (indice < 0 || indice >= static_cast<int>(historico.Acciones().size())) return false;
    // Copied because the replay flag is off here: accepting the shown dialog can add a history
    // entry while this one is still in use.
    const AccionHistorico a = historico.Acciones()[static_cast<std::size_t>(indice)];
    std::string motivo;
    std::unique_ptr<DialogoReproducible> d = Crear(a, OrigenReproduccion::AbrirHistorico, motivo);
    if (d && !d->AbrirInformacion(a.fichero)) motivo = Traducir(kTextoTextoRechazado);
    if (!motivo.empty()) {
        // The dialog may exist here, when it refused the file; it is destroyed before the
        // structure is released and the error shown.
        d.reset();
        Liberar();
        MostrarError(MensajeParadaHistorico({false, 0, a.titulo, motivo}), kTituloReproducirHistorico);
        return false;
    }
    if (!d) return false;
    // Looked up again because Crear returns only the dialog and not the context it was created
    // with.
    const bool sinEspera =
        DialogoDeCodigo(a.codigo, OrigenReproduccion::AbrirHistorico, LineasEntrada(a)).contexto.sinEspera;
    d->Mostrar();
    // After a modal dialog the work is over, so it is destroyed and the structure released. One
    // reopened without waiting is still in use when Mostrar returns, so the structure is not
    // released here.
    if (!sinEspera) {
        d.reset();
        Liberar();
    }
    return true;
}

std::string MensajeParadaHistorico(const ResultadoHistorico& r) {
    return Traducir(kTextoReproduccionDetenida) + "\r" + Traducir(kTextoAccion) + " " + r.titulo + "\r" + r.motivo;
}
