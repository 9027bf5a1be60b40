#pragma once
// "Recuperar variable" without its window: one variable of another study file
// copied, definition and data, into the current study under a new name. A
// file record goes to the current record at its position, or to the first
// current record whose counter holds the same whole number; records whose
// counter is missing or a mark on either side pair with none. Values go as
// they are stored, by the variable's type.
#include <optional>
#include <string>
#include <vector>

#include "study/Estudi.h"

// The picker's lines of a study: each variable's name, a tab and its type's name.
std::vector<std::string> LineasVariablesFichero(const TEstudi& estudio);
// The name of a picker line: the text before the tab.
std::string NombreDeLineaVariable(const std::string& linea);

// The field a refusal puts the focus on.
enum class CampoAnaVarArc { Archivo, ContadorActual, ContadorArchivo };

class TAnaVarArc {
public:
    std::string Fichero{};
    std::string Variable{};
    std::string Destino{};
    bool UsarContador = false;
    std::string ContadorActual{};
    std::string ContadorArchivo{};

    // The checks in their order, the file read into the dialog's study, and
    // the copy. The field to focus after a refusal (shown under the
    // dialog's caption), none when the variable was retrieved.
    std::optional<CampoAnaVarArc> Aceptar();
    // The variable the last accept created; -1 before.
    int Creada() const { return creada_; }

private:
    std::optional<CampoAnaVarArc> Comprobar();
    bool Copiar();
    // The current record each file record goes to (-1 none).
    std::vector<int> Destinos() const;

    TEstudi archivo_;
    int creada_ = -1;
};
