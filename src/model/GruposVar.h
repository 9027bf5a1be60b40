#pragma once
// Named groups of a study's variables, each with a description, and the group
// of every variable (-1 for none). A variable belongs to at most one group.
// Group names compare without regard to case.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Lists.h"
#include "platform/ByteStream.h"

class TGruposVar {
public:
    // No groups, numVariables entries of -1.
    explicit TGruposVar(int numVariables = 0);

    int NumGrupos() const { return static_cast<int>(nombres_.size()); }
    int NumVariables() const { return static_cast<int>(grupos_.size()); }

    // Appends the group unless the name is blank after trimming or taken; the
    // name is kept untrimmed.
    void AnadirGrupo(const std::string& nombre, const std::string& texto);
    // Renames and re-describes the group at the position; a position equal to
    // the count appends a group first. Nothing for a position outside 0..count
    // or when the group of that name already has exactly that text.
    void PonerGrupo(int posicion, const std::string& nombre, const std::string& texto);
    // Empty outside the groups.
    std::string NombreGrupo(int grupo) const;
    std::string TextoGrupo(int grupo) const;
    // -1 when no group has the name.
    int IndiceGrupo(const std::string& nombre) const;
    int PosicionGrupo(const std::string& nombre) const { return IndiceGrupo(nombre); }
    bool ExisteGrupo(const std::string& nombre) const { return IndiceGrupo(nombre) >= 0; }
    // Some variable belongs to the group; false for -1.
    bool GrupoUsado(int grupo) const;

    // -1 when none or outside the entries.
    int GrupoDeVariable(int variable) const;
    // Ignored unless the group is -1 or exists. A variable index past the
    // entries appends one entry.
    void AsignarGrupo(int variable, int grupo);
    // False when the variable is outside the entries or no group has the name.
    bool AsignarGrupoPorNombre(int variable, const std::string& nombre);
    // Ignored outside the entries.
    void QuitarGrupoVariable(int variable);
    // Every listed variable belongs to one and the same group; false for an
    // empty list, an ungrouped variable or an index outside the entries.
    bool MismoGrupo(const TIntegerList& variables) const;
    // The study deleted or moved a variable; ignored outside the entries.
    void BorrarVariable(int variable);
    void MoverVariable(int desde, int hasta);

    // Moves group a to position b; every variable stays in its own group.
    void MoverGrupo(int a, int b);
    // Removes the group; its variables get -1, those of later groups move down.
    void BorrarGrupo(int grupo);
    // Removes every group; the entries stay, all -1.
    void Vaciar();

    // Names and texts as CR LF lines in int32-sized blocks, then int32 count
    // and the group of each variable.
    void GuardarEnStream(ByteWriter& w) const;
    // False when the record is cut short or its counts pass its end; the
    // groups are then unchanged.
    bool LeerDeStream(ByteReader& r);

private:
    bool ValidoGrupo(int grupo) const { return grupo >= 0 && grupo < NumGrupos(); }
    bool ValidaVariable(int variable) const { return variable >= 0 && variable < NumVariables(); }

    std::vector<std::string> nombres_;
    std::vector<std::string> textos_;
    std::vector<std::int32_t> grupos_;
};
