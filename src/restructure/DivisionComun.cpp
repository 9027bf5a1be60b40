#include "restructure/DivisionComun.h"

#include "macros/FicheroParametrosDialogo.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kSeccionFilas = "Variables de filas";
constexpr int kTipoMultiple = 2;

}  // namespace

std::vector<int> VariablesMultiples() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i)
        if (VariablePorIndice(i)->Objeto->TipoVisual() == kTipoMultiple) r.push_back(i);
    return r;
}

bool ExistenTodas(const std::vector<std::string>& nombres) {
    for (const std::string& n : nombres)
        if (IndiceVariable(n) < 0) return false;
    return true;
}

void EscribirColumnas(EscritorParametros& e, const std::vector<std::string>& nombres) {
    e.Linea(kSeccionColumnas);
    e.Lista(nombres, FinLista::LineaVacia);
}

bool LeerColumnas(LectorParametros& l, const std::string& titulo, std::vector<std::string>& nombres) {
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kSeccionColumnas) {
        MostrarError(Traducir("No se encuentran las variables de columnas"), titulo);
        return false;
    }
    for (const std::string& nombre : l.LeerLista(FinLista::LineaVacia)) {
        if (nombre == kSeccionFilas) continue;
        if (VariableDeTexto(nombre, Traducir("No se ha encontrado la variable de columna"), titulo) >= 0)
            nombres.push_back(nombre);
    }
    return true;
}
