/*
 * Reads the shared list of column variables in steps: the heading first, then one name per call
 * until it returns false, each name then turned into an index.
 */
#include "restructure/ColumnasParametros.h"

#include "macros/FicheroParametrosDialogo.h"
#include "model/StringUtils.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"

bool LeerCabeceraColumnas(LectorParametros& l, const std::string& titulo) {
    std::string linea;
    if (l.LeerLineaNoVacia(linea) && linea == kVariablesColumnas) return true;
    MostrarError(Traducir("No se encuentran las variables de columnas"), titulo);
    return false;
}

bool LeerNombreColumna(LectorParametros& l, std::string& nombre) {
    if (!l.LeerLinea(nombre)) return false;
    // Trimmed before the test, so a line of blanks ends the list too.
    RecortarBlancos(nombre);
    return !nombre.empty();
}

int VariableDeColumna(const std::string& nombre, const std::string& titulo) {
    return VariableDeTexto(nombre, Traducir("No se ha encontrado la variable de columna"), titulo);
}
