#include "transform/MarcoDialogo.h"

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

// A step that may end the accept: true to go on.
bool Seguir(const std::function<bool()>& paso) { return !paso || paso(); }

void Hacer(const std::function<void()>& paso) {
    if (paso) paso();
}

}  // namespace

TRechazoDialogo Rechazar(std::string mensaje, std::string titulo, int columna, int fila) {
    MostrarError(mensaje, titulo);
    return {std::move(mensaje), std::move(titulo), columna, fila};
}

bool AceptarDialogo(const TDescriptorDialogo& d, const AccionesAceptacion& a) {
    std::optional<std::string> texto;
    const auto Texto = [&]() -> const std::string& {
        if (!texto) texto = a.texto ? a.texto() : std::string();
        return *texto;
    };
    for (const PasoAceptacion paso : d.orden) {
        if (EsRefresco(paso)) {
            if (a.refrescar) a.refrescar(paso);
            continue;
        }
        switch (paso) {
            case PasoAceptacion::Validacion:
                if (!Seguir(a.validar)) return false;
                break;
            case PasoAceptacion::Creacion:
                if (!Seguir(a.crear)) return false;
                break;
            case PasoAceptacion::Trabajo:
                if (!Seguir(a.trabajar)) return false;
                break;
            case PasoAceptacion::Ocultar: Hacer(a.ocultar); break;
            case PasoAceptacion::Modificado: MarcarModificado(true); break;
            case PasoAceptacion::PasoMacro: GrabarPasoDialogo(Texto(), d.palabra); break;
            case PasoAceptacion::Repeticion:
                if (!d.repeticion.empty()) EscribirFicheroRepeticion(d.repeticion, Texto());
                break;
            case PasoAceptacion::Modal: Hacer(a.modal); break;
            case PasoAceptacion::Historico:
                if (d.codigo >= 0) AgregarAccionDialogo(d.codigo, d.titulo, Texto());
                break;
            case PasoAceptacion::Cerrar: Hacer(a.cerrar); break;
            default: break;
        }
    }
    return true;
}

std::string GuardarTextoDialogo(const TDescriptorDialogo& d, const EscritorParametros& texto,
                                const std::string& fichero) {
    return texto.Guardar(fichero, d.titulo, d.nuncaSobrescribir);
}

bool TDialogoMarco::AbrirInformacion(const std::string& fichero) {
    LectorParametros lector;
    return lector.Abrir(fichero, Traducir(descriptor_.titulo)) && Leer(lector);
}

std::string TDialogoMarco::GuardarInformacion(const std::string& fichero) const {
    return GuardarTextoDialogo(descriptor_, Escritor(), fichero);
}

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
    activa_ = false;
    if (bloqueo_ && EntradaEstudioActual()) DesbloquearEstructura();
    if (soltarOcupado_) FijarProgramaOcupado(false);
}
