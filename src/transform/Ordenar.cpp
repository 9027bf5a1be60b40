/*
 * Wires the sort of the study's records to the shared accept sequence: the check for keys runs
 * first, and the work is the sort over the whole study.
 */
#include "transform/Ordenar.h"

#include "model/Lists.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "study/OperacionesRegistros.h"
#include "study/ServiciosRejilla.h"

const TDescriptorDialogo& DescriptorOrdenar() {
    static const TDescriptorDialogo d{
        .titulo = kTituloOrdenar,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Trabajo, PasoAceptacion::Modal, PasoAceptacion::Cerrar}};
    return d;
}

std::optional<TRechazoDialogo> TOrdenar::Validar() const {
    if (Claves.empty())
        return Rechazar(Traducir("Debe seleccionar las variables sobre las que ordenar"), Traducir(kTituloOrdenar));
    return std::nullopt;
}

bool TOrdenar::OrdenarRegistros() const {
    TIntegerList claves;
    for (const int v : Claves) claves.Anadir(v);
    TformBarPro::Iniciar("Ordenando registros", NumRegistros());
    const bool ordenado = ::OrdenarRegistros(EstudioActual(), claves, 0, NumRegistros() - 1, Ascendente);
    // Ended before the result is tested, so a failed sort also closes the progress display, and
    // the study is then neither marked nor redrawn.
    TformBarPro::Terminar();
    if (!ordenado) return false;
    MarcarModificado(true);
    if (const std::string condicion = CondicionSeleccion(); !condicion.empty())
        Seleccionar(condicion, DescripcionSeleccion());
    ActualizarRejilla(false);
    return true;
}

// interfaz is a copy whose validar and trabajar are replaced here, so only the caller's other
// actions take part.
bool TOrdenar::Aceptar(AccionesAceptacion interfaz) const {
    interfaz.validar = [this] { return !Validar().has_value(); };
    interfaz.trabajar = [this] { return OrdenarRegistros(); };
    return AceptarDialogo(DescriptorOrdenar(), interfaz);
}
