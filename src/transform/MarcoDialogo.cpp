/*
 * Drives a dialog's accept as a list of steps taken from its descriptor, calling back into the
 * dialog for the checks, the creation, the work and the window actions. TDialogoMarco binds its
 * virtual methods to those callbacks and passes them to AceptarDialogo. Macro, repeat and history
 * records are made here, from one settings text shared by the whole accept. TGuardiaDialogo
 * separately pairs the structure lock and busy flag with their release.
 */
#include "transform/MarcoDialogo.h"

#include <new>
#include <optional>
#include <utility>

#include "macros/FicheroParametrosDialogo.h"
#include "macros/PasosDialogo.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

bool EsRefresco(PasoAceptacion paso) {
    return paso == PasoAceptacion::Refrescos || paso == PasoAceptacion::Rejilla ||
           paso == PasoAceptacion::TablaVariables || paso == PasoAceptacion::Arbol;
}

bool EsRegistro(PasoAceptacion paso) {
    return paso == PasoAceptacion::PasoMacro || paso == PasoAceptacion::Repeticion ||
           paso == PasoAceptacion::Historico;
}

// The dialog's action for a step that may end the accept; null for the others.
const std::function<bool()>* Decisivo(PasoAceptacion paso, const AccionesAceptacion& a) {
    const std::function<bool()>* f = nullptr;
    if (paso == PasoAceptacion::Validacion) f = &a.validar;
    if (paso == PasoAceptacion::Creacion) f = &a.crear;
    if (paso == PasoAceptacion::Trabajo) f = &a.trabajar;
    // An empty callback also gives null, so a step the dialog leaves unset neither runs nor counts
    // as the last decisive one.
    return f && *f ? f : nullptr;
}

// A step that may end the accept: true to go on.
bool Seguir(const std::function<bool()>& paso, const std::string& titulo) {
    // Only running out of memory is turned into a message and a stop; other exceptions pass
    // through to the caller of AceptarDialogo.
    try {
        return paso();
    } catch (const std::bad_alloc&) {
        MostrarError(Traducir(kTextoSinMemoriaAnalisis), Traducir(titulo));
        return false;
    }
}

void Hacer(const std::function<void()>& paso) {
    if (paso) paso();
}

// Shows the hidden dialog again unless the accept went through.
struct Reaparicion {
    const std::function<void()>& mostrar;
    bool oculto = false;
    bool hecho = false;
    // Being a destructor, it covers both the early return after a failed step and an exception
    // that leaves the accept.
    ~Reaparicion() {
        if (oculto && !hecho && mostrar) mostrar();
    }
};

}  // namespace

TRechazoDialogo Rechazar(std::string mensaje, std::string titulo, int columna, int fila) {
    // The message must be shown before the strings are moved into the result.
    MostrarError(mensaje, titulo);
    return {std::move(mensaje), std::move(titulo), columna, fila};
}

bool AceptarDialogo(const TDescriptorDialogo& d, const AccionesAceptacion& a) {
    std::optional<std::string> texto;
    const auto Texto = [&]() -> const std::string& {
        // Built at the first record and kept, so the macro, the repeat file and the history of one
        // accept all receive identical text.
        if (!texto) texto = a.texto ? a.texto() : std::string();
        return *texto;
    };
    const auto Registrar = [&](PasoAceptacion paso) {
        if (paso == PasoAceptacion::PasoMacro) GrabarPasoDialogo(Texto(), d.palabra);
        if (paso == PasoAceptacion::Repeticion && !d.repeticion.empty()) EscribirFicheroRepeticion(d.repeticion, Texto());
        if (paso == PasoAceptacion::Historico && d.codigo >= 0)
            AgregarAccionDialogo(d.codigo, d.historico.empty() ? d.titulo : d.historico, Texto());
    };
    // Holds the last decisive position plus one, with 0 for none. For Validacion, PasoMacro,
    // Ocultar, Trabajo, Historico it is 4: PasoMacro at 1 waits, while Historico at 4 is recorded
    // as soon as it is reached.
    std::size_t ultimoDecisivo = 0;
    for (std::size_t i = 0; i < d.orden.size(); ++i)
        if (Decisivo(d.orden[i], a)) ultimoDecisivo = i + 1;
    std::vector<PasoAceptacion> pendientes;
    Reaparicion reaparicion{a.mostrar};
    for (std::size_t i = 0; i < d.orden.size(); ++i) {
        const PasoAceptacion paso = d.orden[i];
        if (EsRefresco(paso)) {
            if (a.refrescar) a.refrescar(paso);
        } else if (EsRegistro(paso)) {
            if (i < ultimoDecisivo)
                pendientes.push_back(paso);
            else
                Registrar(paso);
        } else if (const std::function<bool()>* decisivo = Decisivo(paso, a)) {
            if (!Seguir(*decisivo, d.titulo)) return false;
            // Nothing after this step can refuse the accept, so the waiting records are made now,
            // in their original order.
            if (i + 1 == ultimoDecisivo)
                for (const PasoAceptacion p : pendientes) Registrar(p);
        } else if (paso == PasoAceptacion::Ocultar) {
            Hacer(a.ocultar);
            // Set after the call, so a dialog whose hiding raised is not shown again.
            reaparicion.oculto = true;
        } else if (paso == PasoAceptacion::Modificado) {
            MarcarModificado(true);
        } else if (paso == PasoAceptacion::Modal) {
            Hacer(a.modal);
        } else if (paso == PasoAceptacion::Cerrar) {
            Hacer(a.cerrar);
        }
    }
    reaparicion.hecho = true;
    return true;
}

std::string GuardarTextoDialogo(const TDescriptorDialogo& d, const EscritorParametros& texto,
                                const std::string& fichero) {
    return texto.Guardar(fichero, d.titulo, d.nuncaSobrescribir);
}

bool TDialogoMarco::AbrirInformacion(const std::string& fichero) {
    LectorParametros lector;
    // Leer runs only on a file that opened; a false result can come from either of the two.
    return lector.Abrir(fichero, Traducir(descriptor_.titulo)) && Leer(lector);
}

std::string TDialogoMarco::GuardarInformacion(const std::string& fichero) const {
    return GuardarTextoDialogo(descriptor_, Escritor(), fichero);
}

// Replaces whatever the caller put in texto, validar and trabajar; the other callbacks pass
// through as given.
bool TDialogoMarco::Aceptar(AccionesAceptacion interfaz) {
    interfaz.texto = [this] { return Texto(); };
    interfaz.validar = [this] { return !Validar().has_value(); };
    interfaz.trabajar = [this] { return Trabajar(); };
    return AceptarDialogo(descriptor_, interfaz);
}

TGuardiaDialogo::TGuardiaDialogo(bool bloquear, bool ocupado, bool soltarOcupado)
    : bloqueo_(bloquear), soltarOcupado_(soltarOcupado) {
    if (bloqueo_) BloquearEstructura();
    if (ocupado) FijarProgramaOcupado(true);
}

void TGuardiaDialogo::Soltar() {
    if (!activa_) return;
    // Cleared before the releases, so a later Soltar or the destructor does nothing. The unlock is
    // also skipped when there is no current study entry.
    activa_ = false;
    if (bloqueo_ && EntradaEstudioActual()) DesbloquearEstructura();
    if (soltarOcupado_) FijarProgramaOcupado(false);
}
