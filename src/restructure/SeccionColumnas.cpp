/*
 * Reads a block of variable names line by line and appends those found in the study, so a caller
 * that wants a fresh list must empty it first.
 */
#include "restructure/SeccionColumnas.h"

#include "macros/FicheroParametrosDialogo.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kVariablesFilas = "Variables de filas";

}  // namespace

bool LeerSeccionColumnas(LectorParametros& l, const std::string& titulo, std::vector<std::string>& nombres) {
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kSeccionVariablesColumnas) {
        MostrarError(Traducir("No se encuentran las variables de columnas"), titulo);
        return false;
    }
    LeerNombresColumnas(l, titulo, nombres);
    return true;
}

void LeerNombresColumnas(LectorParametros& l, const std::string& titulo, std::vector<std::string>& nombres) {
    std::string linea;
    // The empty line that ends the names is consumed here, so the caller's next read starts on the
    // line after it.
    while (l.LeerLinea(linea) && !linea.empty()) {
        if (linea == kVariablesFilas) continue;
        if (IndiceVariable(linea) < 0) {
            MostrarMensaje(Traducir("No se ha encontrado la variable de columna") + " " + linea, titulo);
            continue;
        }
        nombres.push_back(linea);
    }
}
