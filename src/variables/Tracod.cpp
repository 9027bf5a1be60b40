/*
 * Keeps one of three exclusive code treatments with its texts, and writes it to or reads it from a
 * line-based settings text. Marcar governs which option is active, and Comprobar, Tratamiento and
 * Escritor all pick their fields by Marcada. Escritor is the single source of the format for both
 * Texto and GuardarInformacion, and LeerTexto must follow the same line order.
 */
#include "variables/Tracod.h"

#include "macros/FicheroParametrosDialogo.h"
#include "model/StringUtils.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"

namespace {

constexpr const char* kFaltanDatos = "Faltan datos";
constexpr const char* kTituloEntrada = "Entrada de datos";
constexpr const char* kNoEsTratamiento = "El archivo no contiene información de gestionar códigos";
constexpr const char* kVariableNoEncontrada = "No se ha encontrado la variable";

// The next non-empty line, empty at "FIN" or at the end.
std::string Campo(LectorParametros& lector) {
    // Stopping at the end mark keeps "FIN" from being taken for a field's text when a field is
    // missing.
    std::string linea;
    if (!lector.LeerLineaNoVacia(linea) || linea == kFinLista) return {};
    return linea;
}

}  // namespace

TTracod::TTracod(std::string variable) : variable_(std::move(variable)) {}

void TTracod::Marcar(Opcion opcion, bool marcado) {
    if (marcado) {
        Marcada = opcion;
        // Texteli is not emptied by any tick, so its text survives a change of option.
        if (opcion != Opcion::Conservar) textdesde.clear(), texthasta.clear();
        if (opcion != Opcion::Sustituir) textquitar.clear(), textponer.clear();
        return;
    }
    // Unticking an option that is not the active one changes nothing.
    if (Marcada != opcion) return;
    if (opcion == Opcion::Eliminar)
        Marcar(Opcion::Conservar, true);
    else if (opcion == Opcion::Conservar)
        Marcar(Opcion::Sustituir, true);
    else
        Marcada = Opcion::Ninguna;
}

bool TTracod::Comprobar() {
    // A null entry means that the option has no such field; with no option ticked both stay null
    // and the check passes.
    const std::string* campos[2] = {nullptr, nullptr};
    if (Marcada == Opcion::Eliminar) campos[0] = &Texteli;
    if (Marcada == Opcion::Conservar) campos[0] = &textdesde, campos[1] = &texthasta;
    if (Marcada == Opcion::Sustituir) campos[0] = &textquitar, campos[1] = &textponer;
    for (int k = 0; k < 2; ++k) {
        if (!campos[k] || !campos[k]->empty()) continue;
        // The position is written only on failure, so CampoVacio has a meaning only after a false
        // result. "Sustituir" with "a" and an empty replacement gives 1.
        campoVacio_ = k;
        MostrarError(kFaltanDatos, kTituloEntrada);
        return false;
    }
    return true;
}

TTratamientoCodigos TTracod::Tratamiento() const {
    switch (Marcada) {
    case Opcion::Eliminar:
        return {Marcada, Texteli, {}};
    case Opcion::Conservar:
        return {Marcada, textdesde, texthasta};
    case Opcion::Sustituir:
        return {Marcada, textquitar, textponer};
    default:
        return {};
    }
}

EscritorParametros TTracod::Escritor() const {
    EscritorParametros w(kCabecera);
    w.Linea(variable_);
    w.Linea("#");
    if (Marcada == Opcion::Eliminar) {
        w.Linea("E");
        w.Linea(Texteli);
        // The blank line takes the place of a second field, so each option fills three lines.
        w.LineaVacia();
    } else if (Marcada == Opcion::Conservar) {
        w.Linea("C");
        w.Linea(textdesde);
        w.Linea(texthasta);
    } else if (Marcada == Opcion::Sustituir) {
        w.Linea("S");
        w.Linea(textquitar);
        w.Linea(textponer);
    }
    w.LineaVacia();
    w.Linea(kFinLista);
    return w;
}

std::string TTracod::Texto() const { return Escritor().Texto(); }

bool TTracod::LeerTexto(LectorParametros& lector) {
    std::string linea;
    // The header is matched in any case, since the line is put in upper case before the
    // comparison.
    if (!lector.LeerLineaNoVacia(linea) || cp1252::Upper(linea) != kCabecera) {
        MostrarError(kNoEsTratamiento, kTitulo);
        return false;
    }
    std::string nombre;
    lector.LeerLineaNoVacia(nombre);
    RecortarBlancos(nombre);
    // The variable is checked before any option is set, so a refusal leaves the fields alone.
    if (cp1252::Upper(nombre) != cp1252::Upper(variable_)) {
        MostrarMensaje(Traducir(kVariableNoEncontrada) + " " + nombre, kTitulo);
        return false;
    }
    // Lines between the name and "#" are skipped; the loop also ends when the text runs out.
    while (lector.LeerLineaNoVacia(linea) && linea != "#") {
    }
    const std::string opcion = Campo(lector);
    if (opcion == "E") {
        // Marcar goes before the fields are read because it empties those of the other options.
        Marcar(Opcion::Eliminar, true);
        Texteli = Campo(lector);
    } else if (opcion == "C") {
        Marcar(Opcion::Conservar, true);
        textdesde = Campo(lector);
        texthasta = Campo(lector);
    } else if (opcion == "S") {
        Marcar(Opcion::Sustituir, true);
        textquitar = Campo(lector);
        textponer = Campo(lector);
    }
    return true;
}

bool TTracod::AbrirInformacion(const std::string& fichero) {
    LectorParametros lector;
    return lector.Abrir(fichero, kTitulo) && LeerTexto(lector);
}

std::string TTracod::GuardarInformacion(const std::string& fichero) const {
    return Escritor().Guardar(fichero, kTitulo);
}
