#pragma once
// The tree of code groups over a working copy of codes, without its window:
// the root "Códigos", the codes without a group under it, then each top-level
// group with its codes and its sub-groups (each with its codes). Groups below
// the second level are not shown. Dragging and dropping nodes regroups and
// reorders the codes; new groups, deletions and the check of one code's
// information complete it.
#include <string>
#include <vector>

#include "variables/CodigosEditados.h"

struct TNodoCodigos {
    static constexpr int kCodigo = 0;
    static constexpr int kGrupo = 1;
    static constexpr int kRaiz = 2;

    int tipo = kRaiz;
    int indice = -1;  // of the code or the group; -1 for the root
    int padre = -1;   // position of the parent node in the tree's list; -1 for the root
    std::string texto;
};

inline constexpr const char* kRaizCodigos = "Códigos";

// The nodes in display order, each after its parent.
std::vector<TNodoCodigos> NodosArbolCodigos(const TCodigosEditados& codigos);

// Several nodes are dragged together only when all are of one kind with one
// parent; the root is never dragged.
bool ArrastreValido(const std::vector<TNodoCodigos>& arrastrados);
// Drops the nodes (handled from the last to the first) onto the target: a
// code onto a code takes its place, onto a group or the root takes that group
// or none; a group onto the root becomes top-level, onto another top-level
// group its sub-group unless it has sub-groups. True when something changed.
bool SoltarNodos(TCodigosEditados& codigos, const std::vector<TNodoCodigos>& arrastrados, const TNodoCodigos& destino);

// "Grupo" and the number of groups plus one.
std::string NombreGrupoPropuesto(const TCodigosEditados& codigos);
// A new group under the selected top-level group, or at the top level for
// the root or a code without a group; -1 (nothing) under a sub-group, for a
// grouped code, or when the name is empty or taken.
int NuevoGrupo(TCodigosEditados& codigos, const TNodoCodigos& seleccionado, const std::string& nombre);
// Deletes the code or the group of the node after asking; false for the
// root or when the user declines.
bool BorrarNodo(TCodigosEditados& codigos, const TNodoCodigos& nodo);
// The hint of a node: a code's label, " = " and its definition; empty otherwise.
std::string PistaNodo(const TCodigosEditados& codigos, const TNodoCodigos& nodo);

inline constexpr const char* kTituloInfoCodigo = "Cambiar información del código";
// The check of "Cambiar información del código": 0 when the label and the
// definition suit the type; otherwise the first failing test is reported and
// the answer is the field at fault (1 the label, 2 the definition).
int ComprobarInfoCodigo(int tipoDato, const std::string& nombre, const std::string& definicion);
// The code takes the new information: the label when it has 1 to 255
// characters, the definition when it suits the type, the value always
// (empty clears it).
void CambiarInfoCodigo(TCodigoEditado& codigo, int tipoDato, const std::string& nombre, const std::string& definicion,
                       const std::string& valor);
