/*
 * Keeps one process-wide list of callbacks for the main window and runs them in the order they
 * were added. A registrar object adds its entry when it is built and removes it by id when it is
 * destroyed. The notifying functions skip callbacks left empty.
 */
#include "shell/ui/ExtensionesPrincipal.h"

#include <algorithm>

namespace {

// Built on first use, so static registrars in other sources can add to it during start-up; it is
// complete before their constructors end, so it also outlives them.
std::vector<ExtensionPrincipal>& Registro() {
    static std::vector<ExtensionPrincipal> extensiones;
    return extensiones;
}

}  // namespace

const std::vector<ExtensionPrincipal>& ExtensionesPrincipal() { return Registro(); }

RegistroExtensionPrincipal::RegistroExtensionPrincipal(ExtensionPrincipal extension) {
    static int siguiente = 0;
    id_ = ++siguiente;
    extension.id = id_;
    Registro().push_back(std::move(extension));
}

RegistroExtensionPrincipal::~RegistroExtensionPrincipal() {
    std::erase_if(Registro(), [this](const ExtensionPrincipal& e) { return e.id == id_; });
}

// Each call works on a copy, so an extension may register or drop others.
void AvisarPrincipalCreada(TFormPrinc& principal) {
    for (const ExtensionPrincipal& e : std::vector(Registro()))
        if (e.creada) e.creada(principal);
}

void AvisarLineaComandos(TFormPrinc& principal, const LineaComandos& linea) {
    for (const ExtensionPrincipal& e : std::vector(Registro()))
        if (e.lineaComandos) e.lineaComandos(principal, linea);
}

void AvisarEstudioAbierto(TFormPrinc& principal, const QString& fichero) {
    for (const ExtensionPrincipal& e : std::vector(Registro()))
        if (e.estudioAbierto) e.estudioAbierto(principal, fichero);
}

bool PrincipalPuedeCerrar(TFormPrinc& principal) {
    // The first refusal ends the walk, and later extensions are not asked.
    for (const ExtensionPrincipal& e : std::vector(Registro()))
        if (e.cerrar && !e.cerrar(principal)) return false;
    return true;
}
