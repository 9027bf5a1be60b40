#pragma once
// The working copy of a variable's codes that the code dialogs edit: each
// code's label, definition, numeric value, visible flag and group, the code
// groups (two levels: a top-level group and its sub-groups), and for each
// code the position it had in the variable when the copy was made, so that
// writing back moves the code-base attachments and the codes left out of
// sorting with their codes. Nothing reaches a variable before Escribir.
#include <memory>
#include <string>
#include <vector>

class TCodigoList;
class TEstudi;
class TVariable;

struct TCodigoEditado {
    std::string etiqueta;
    std::string definicion;
    std::string valor;
    bool visible = true;
    int grupo = -1;
    // Position in the variable when the copy was made; -1 for a new code.
    int origen = -1;

    bool operator==(const TCodigoEditado&) const = default;
};

struct TGrupoEditado {
    std::string nombre;
    int padre = -1;

    bool operator==(const TGrupoEditado&) const = default;
};

// Whether a definition text suits the codes of a variable's data type: lists
// of integer, real, quoted-text, date or time ranges, or for a virtual
// variable a logical condition on the current record; other types pass.
bool DefinicionValida(int tipoDato, const std::string& definicion);

// "<br>" written as "<BR>" (case-sensitive).
std::string EtiquetaConSaltos(std::string etiqueta);

class TCodigosEditados {
public:
    TCodigosEditados() = default;
    // A copy of the variable's codes and groups; tipoDato is its data type.
    explicit TCodigosEditados(const TVariable& v);

    int TipoDato() const { return tipo_; }
    // The type of the variable's code list (a synonym's is its target's).
    int TipoLista() const { return tipoLista_; }
    bool Categorica() const { return tipo_ == 1; }
    int NumOriginales() const { return originales_; }

    std::vector<TCodigoEditado> Codigos;
    std::vector<TGrupoEditado> Grupos;

    bool operator==(const TCodigosEditados& otra) const { return Codigos == otra.Codigos && Grupos == otra.Grupos; }

    // ---- codes
    void BorrarCodigo(int codigo);
    // The code taken out and put back at the position, those between shifting by one.
    void MoverCodigo(int desde, int hasta);
    // First code whose label is exactly that text; -1.
    int PosicionEtiqueta(const std::string& etiqueta) const;

    // ---- groups
    // First group of that name ignoring case; -1.
    int PosicionGrupo(const std::string& nombre) const;
    int AnadirGrupo(const std::string& nombre, int padre);
    // Its codes lose their group, its sub-groups become top-level groups and
    // the group numbers above it move down by one.
    bool BorrarGrupo(int grupo);
    // Ignored unless the parent is -1 or a top-level group other than the group
    // itself, and the group has no sub-groups of its own when it gets a parent.
    void SetGrupoPadre(int grupo, int padre);
    // Ignored unless the code exists and the group is -1 or exists.
    void SetGrupoCodigo(int codigo, int grupo);
    bool TieneSubgrupos(int grupo) const;

    // The variable's code list as the copy holds it: codes whose definition
    // the list refuses are left out; posiciones (when given) gets, for each
    // code of the copy, its position in the new list or -1.
    std::unique_ptr<TCodigoList> Lista(int tipoLista, std::vector<int>* posiciones = nullptr) const;
    // Gives every listed variable these codes, groups and visible flags, and
    // moves each one's code-base attachments and codes left out of sorting to
    // the new positions of their codes (dropping those of deleted codes). The
    // study's modified flag is the caller's.
    void Escribir(TEstudi& e, const std::vector<int>& variables) const;

private:
    int tipo_ = 0;
    int tipoLista_ = 0;
    int originales_ = 0;
};

// Where each original code of a variable went: nuevo[original] is its new
// position, -1 when it was deleted.
void MoverReferenciasCodigos(TVariable& v, const std::vector<int>& nuevo);
