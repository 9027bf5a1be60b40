/*
 * Gathers the variables a dialog can offer and reads the common opening of a settings text.
 * LeerInicioColumnas runs the opening in order, through LeerTituloColumnas and LeerVariablesLista,
 * and variables are passed around as indices into the current study. A false return means the
 * reading has to stop.
 */
#include "multivariate/ParametrosAnalisis.h"

#include <algorithm>

#include "macros/FicheroParametrosDialogo.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/DialogoTablaBasica.h"

std::vector<int> VariablesAnalizables(const std::function<bool(const TVariable&)>& acepta) {
    std::vector<int> v;
    for (int i = 0; i < NumVariables(); ++i)
        if (acepta(*EstudioActual().Variable(i))) v.push_back(i);
    return v;
}

std::vector<int> VariablesNumericasOCodificadas() {
    return VariablesAnalizables([](const TVariable& v) {
        const int tipo = v.TipoDato();
        const bool codificada = tipo == 1 || tipo == 2 || tipo == 14;
        // Types 1, 2 and 14 count only when they have codes; types 3, 4 and 13 need none.
        return tipo == 3 || tipo == 4 || tipo == 13 || (codificada && v.NumCodigos() > 0);
    });
}

bool LeerTituloColumnas(LectorParametros& l, const std::string& titulo) {
    std::string linea;
    if (l.LeerLineaNoVacia(linea) && linea == kVariablesDeColumnas) return true;
    MostrarError(Traducir("No se encuentran las variables de columnas"), titulo);
    return false;
}

std::vector<int> LeerVariablesLista(LectorParametros& l, const std::string& noEncontrada, const std::string& titulo) {
    std::vector<int> v;
    for (const std::string& nombre : l.LeerLista(FinLista::LineaVacia)) {
        if (nombre == kVariablesDeFilas) continue;
        const int i = VariableDeTexto(nombre, noEncontrada, titulo);
        // A negative index marks a name that was not found; reading goes on with the next. Names
        // "A", "B", "A" give two indices, in the order first read.
        if (i >= 0 && std::find(v.begin(), v.end(), i) == v.end()) v.push_back(i);
    }
    return v;
}

bool LeerInicioColumnas(LectorParametros& l, const std::string& cabecera, const std::string& rechazo,
                        const std::string& titulo, const std::function<void()>& restablecer,
                        std::vector<int>& variables) {
    // A wrong header returns before the reset, so the dialog keeps its settings. A missing section
    // title is noticed after it, leaving the dialog reset and variables untouched.
    if (!l.LeerCabecera(cabecera, rechazo, titulo)) return false;
    restablecer();
    if (!LeerTituloColumnas(l, titulo)) return false;
    variables = LeerVariablesLista(l, Traducir("No se ha encontrado la variable de columna"), titulo);
    return true;
}

bool LeerEnteroParametro(LectorParametros& l, const std::string& titulo, int& valor) {
    std::string linea;
    // The end of the text counts as success, so a text with fewer lines leaves valor at what the
    // caller set.
    if (!l.LeerLinea(linea) || LeerEnteroDeLinea(linea, valor)) return true;
    MostrarError("'" + linea + "' " + Traducir("no es un valor entero válido"), titulo);
    return false;
}
