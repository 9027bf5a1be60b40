/*
 * Reads and writes the recording block and the group of a set of variables of the current study,
 * given by their positions. For groups, the dialog works with list entries that stand one above
 * the group number, since entry 0 means no group. The reading functions supply what the dialog
 * starts with and the assigning ones apply the answer to the whole set.
 */
#include "variables/AsociarVariables.h"

#include "model/StringUtils.h"
#include "model/Variable.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"

std::string BloquePropuesto(const std::vector<int>& variables) {
    const TEstudi& e = EstudioActual();
    std::string bloque;
    for (std::size_t k = 0; k < variables.size(); ++k) {
        const TVariable* v = e.Variable(variables[k]);
        // An index without a variable is passed over.
        if (!v) continue;
        if (k == 0) bloque = v->BloqueGrabacion();
        if (v->BloqueGrabacion() != bloque) return {};
    }
    return bloque;
}

std::string AsignarBloque(const std::vector<int>& variables, const std::string& nombre) {
    std::string bloque = nombre;
    RecortarBlancos(bloque);
    TEstudi& e = EstudioActual();
    for (int i : variables)
        if (TVariable* v = e.Variable(i)) v->SetBloqueGrabacion(bloque);
    MarcarModificado(true);
    return bloque;
}

std::vector<std::string> EntradasGrupos() {
    const TEstudi& e = EstudioActual();
    // This extra first entry causes the shift by one in EntradaGrupoInicial and
    // AsignarGrupoVariables; the three must change together.
    std::vector<std::string> entradas{"- " + Traducir("Ninguno") + " -"};
    for (int g = 0; g < NumGrupos(e); ++g) entradas.push_back(NombreGrupo(e, g));
    return entradas;
}

int EntradaGrupoInicial(const std::vector<int>& variables) {
    const TEstudi& e = EstudioActual();
    if (variables.empty()) return -1;
    TIntegerList lista;
    for (int i : variables) lista.Anadir(i);
    if (variables.size() > 1 && !MismoGrupo(e, lista)) return -1;
    const int g = GrupoDeVariable(e, variables.front());
    // Group 2 gives entry 3; a group number outside the study's range gives the none entry.
    return g >= 0 && g < NumGrupos(e) ? g + 1 : 0;
}

std::string TituloAsociarGrupo(const std::vector<int>& variables) {
    const TEstudi& e = EstudioActual();
    std::string titulo = Traducir("Asociar grupo") + " " + Traducir("a") + " ";
    if (variables.empty()) return titulo;
    titulo += e.NombreVariable(variables.front());
    if (variables.size() > 1) titulo += "-" + e.NombreVariable(variables.back());
    return titulo;
}

void AsignarGrupoVariables(const std::vector<int>& variables, int entrada) {
    TEstudi& e = EstudioActual();
    // Entry 3 goes back to group 2, while 0 and -1 both become group -1.
    for (int i : variables) AsignarGrupo(e, i, entrada <= 0 ? -1 : entrada - 1);
}
