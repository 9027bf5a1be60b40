#pragma once
// "Gestionar grupos de variables" without its window: the tree of the study's
// variables by group, renaming variables and groups in place, dropping
// variables into and out of groups, moving groups and new groups. Every
// change goes into the study at once and marks it modified.
#include <string>
#include <vector>

// Node kinds, as the information tree's node records give them.
inline constexpr int kNodoRaiz = 2;
inline constexpr int kNodoVariable = 3;
inline constexpr int kNodoGrupo = 10;
inline constexpr int kImagenRaiz = 26;
inline constexpr int kImagenGrupo = 24;

struct TNodoArbolGrupos {
    int tipo = kNodoRaiz;
    int indice = -1;  // variable or group index
    std::string texto;
    int imagen = kImagenRaiz;
    std::vector<TNodoArbolGrupos> hijos;
};

// The root "Variables"; under it each group with its variables in study
// order, then the variables without a group.
TNodoArbolGrupos ArbolGruposVariables();

// In-place renaming; false (reported) when refused, the node then shows its old text.
bool RenombrarNodoVariable(int indice, const std::string& nombre);
bool RenombrarNodoGrupo(int grupo, const std::string& nombre);

// The end of a drag: a variable onto the root leaves its group, onto a group
// joins it; a group onto another takes its position. False when nothing moved.
bool SoltarNodo(int tipoOrigen, int indiceOrigen, int tipoDestino, int indiceDestino);

// "Grupo" + the number of groups, described by its name; answers its index.
int NuevoGrupoVariables();
void EliminarGrupoVariables(int grupo);
