#pragma once
// "Grupos de variables" and "Gestionar grupos de variables" without their
// windows. The first edits the study's groups as a grid of names and extra
// texts: the groups keep their place through renames, which live in the
// dialog's lists until Aceptar renames, deletes and adds them in the study.
// The second is a tree of groups and their variables whose changes (moves,
// renames, new groups) are made in the study at once. Group names share one
// name space with variable names. Works on the current study.
#include <string>
#include <vector>

#include "variables/RejillaDefinicion.h"

class TGrpVar {
public:
    static constexpr const char* kTitulo = "Grupos de variables";
    static constexpr int kContextoAyuda = 1023;
    static constexpr int kLimiteNombre = 255;
    static constexpr int kLimiteTexto = 1024;

    TGrpVar();

    TRejillaDefinicion& Rejilla() { return rejilla_; }
    const TRejillaDefinicion& Rejilla() const { return rejilla_; }
    // The groups and the grid made again from the study.
    void Recargar();

    // Stores a cell; a refused name (empty, a variable's, another row's or a
    // listed group's from a new row) is reported and the cell keeps the name
    // it had, so the row keeps its group: false.
    bool GuardarCelda(int columna, int fila, const std::string& texto);
    // Asks, then removes the selected rows except those of groups that hold variables (reported).
    bool Eliminar(int arriba, int abajo);
    // Each row's trimmed name, TAB, CR LF.
    std::string Copiar(int arriba, int abajo) const;
    // Pieces in reading order from the first column of the current row; names
    // made unique among the other rows with "_1", "_2" ...
    void Pegar(const std::string& texto);
    // A row holding a variable's name stops it (reported, the row current);
    // otherwise the renames, deletions and new groups reach the study.
    bool Aceptar();

    // The names and texts the listed groups will have, by study group.
    const std::vector<std::string>& Nombres() const { return nombres_; }
    const std::vector<std::string>& Textos() const { return textos_; }

private:
    int GrupoListado(const std::string& nombre) const;
    std::string NombreUnico(const std::string& nombre, int fila) const;

    TRejillaDefinicion rejilla_;
    std::vector<std::string> nombres_;
    std::vector<std::string> textos_;
};

// ---- the tree of "Gestionar grupos de variables"

struct TNodoGrupos {
    static constexpr int kRaiz = 2;
    static constexpr int kVariable = 3;
    static constexpr int kGrupo = 10;

    int tipo = kRaiz;
    int indice = -1;  // of the variable or the group
    int padre = -1;   // position of the parent node; -1 for the root
    std::string texto;
};

inline constexpr const char* kRaizVariables = "Variables";
inline constexpr const char* kTituloGrupos2 = "Gestionar grupos de variables";

// The root, one node per group with its variables in study order, then the
// variables without a group.
std::vector<TNodoGrupos> NodosArbolGrupos();
// A variable onto the root leaves its group, onto a group joins it; a group
// onto another takes its place, those between shifting by one. True when the
// study changed.
bool SoltarEnGrupo(const TNodoGrupos& arrastrado, const TNodoGrupos& destino);
// A variable takes the name when it is valid for it and the rename succeeds
// ("Nombre incorrecto" otherwise); a group when the study accepts it.
bool RenombrarNodo(const TNodoGrupos& nodo, const std::string& nombre);
// A new group "Grupo" + the number of groups, described by its name; its index.
int AnadirGrupoArbol();
// Over a variable its label, over a group its description, over the root its caption.
std::string PistaNodoGrupos(const TNodoGrupos& nodo);
