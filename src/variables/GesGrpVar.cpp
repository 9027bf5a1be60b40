/*
 * Builds the tree of variable groups from the current study and carries out the changes made on
 * its nodes. ArbolGruposVariables only reads; the functions after it change the study directly and
 * mark it modified, with no working copy between. Nodes are told apart by type and by an index, of
 * a group or of a variable, so a tree built earlier may no longer match once groups are moved,
 * added or deleted.
 */
#include "variables/GesGrpVar.h"

#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "study/ConsultasEstudio.h"
#include "study/EstudioActual.h"
#include "study/ServiciosRejilla.h"

namespace {

TNodoArbolGrupos NodoVariable(const TEstudi& e, int i) {
    // The low seven bits of TipoVisual, plus 7, choose the image: a value of 130 gives 2 + 7 = 9.
    return {kNodoVariable, i, e.NombreVariable(i), (e.Variable(i)->TipoVisual() & 127) + 7, {}};
}

}  // namespace

TNodoArbolGrupos ArbolGruposVariables() {
    const TEstudi& e = EstudioActual();
    TNodoArbolGrupos raiz{kNodoRaiz, -1, "Variables", kImagenRaiz, {}};
    TformBarPro::Iniciar("Creando árbol", e.NumVariables());
    const int grupos = NumGrupos(e);
    std::vector<std::vector<int>> miembros(static_cast<std::size_t>(grupos));
    std::vector<int> sueltas;
    for (int i = 0; i < e.NumVariables(); ++i) {
        const int g = GrupoDeVariable(e, i);
        // A group index out of range counts as none, so the variable still shows, under the root.
        if (g >= 0 && g < grupos)
            miembros[static_cast<std::size_t>(g)].push_back(i);
        else
            sueltas.push_back(i);
    }
    for (int g = 0; g < grupos; ++g) {
        TNodoArbolGrupos grupo{kNodoGrupo, g, NombreGrupo(e, g), kImagenGrupo, {}};
        for (int i : miembros[static_cast<std::size_t>(g)]) {
            grupo.hijos.push_back(NodoVariable(e, i));
            TformBarPro::Avanzar();
        }
        raiz.hijos.push_back(std::move(grupo));
    }
    for (int i : sueltas) {
        raiz.hijos.push_back(NodoVariable(e, i));
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    return raiz;
}

bool RenombrarNodoVariable(int indice, const std::string& nombre) {
    TEstudi& e = EstudioActual();
    if (!NombreVariableValido(e, indice, nombre) || !RenombrarVariable(e, indice, nombre)) {
        MostrarError("Nombre incorrecto", "Cambiar nombre");
        return false;
    }
    MarcarModificado(true);
    ActualizarRejilla(true);
    return true;
}

bool RenombrarNodoGrupo(int grupo, const std::string& nombre) {
    TEstudi& e = EstudioActual();
    if (!CambiarGrupo(e, grupo, nombre, TextoGrupo(e, grupo))) return false;
    MarcarModificado(true);
    return true;
}

bool SoltarNodo(int tipoOrigen, int indiceOrigen, int tipoDestino, int indiceDestino) {
    TEstudi& e = EstudioActual();
    if (tipoOrigen == kNodoVariable && tipoDestino == kNodoRaiz) {
        // A variable already outside the groups changes nothing, so returning here keeps the study
        // from being marked.
        if (GrupoDeVariable(e, indiceOrigen) < 0) return false;
        AsignarGrupo(e, indiceOrigen, -1);
    } else if (tipoOrigen == kNodoVariable && tipoDestino == kNodoGrupo) {
        AsignarGrupo(e, indiceOrigen, indiceDestino);
    } else if (tipoOrigen == kNodoGrupo && tipoDestino == kNodoGrupo && indiceOrigen != indiceDestino) {
        const int paso = indiceDestino > indiceOrigen ? 1 : -1;
        // Moved one place at a time: from 1 to 3 the calls are (1, 2) and (2, 3).
        for (int g = indiceOrigen; g != indiceDestino; g += paso) MoverGrupo(e, g, g + paso);
    } else {
        return false;
    }
    MarcarModificado(true);
    return true;
}

int NuevoGrupoVariables() {
    TEstudi& e = EstudioActual();
    const int indice = NumGrupos(e);
    // "Grupo" and the count, or the first later number free when a group was renamed so.
    std::string nombre;
    // The empty nombre forces the first pass. Variable names are checked as well as group names:
    // with 2 groups and "Grupo2" taken, the result is "Grupo3" if that is free.
    for (long long n = indice; nombre.empty() || IndiceGrupo(e, nombre) >= 0 || e.IndiceVariable(nombre) >= 0; ++n)
        nombre = "Grupo" + numfmt::IntToStr(n);
    AnadirGrupo(e, nombre, nombre);
    MarcarModificado(true);
    return indice;
}

void EliminarGrupoVariables(int grupo) {
    BorrarGrupo(EstudioActual(), grupo);
    MarcarModificado(true);
}
