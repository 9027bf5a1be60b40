#pragma once
// What the calculation groups dialog edits: the coded variables of the
// current study in two lists (not marked, marked as calculation-group
// variables) and the two exclusive modes, unit and combined groups, with the
// rules that keep the modes consistent with the lists; the settings text
// "Grupos de cálculo"; and the accept that applies them to the study.
#include <string>
#include <vector>

class LectorParametros;

inline constexpr const char* kTituloGruposCalculo = "Grupos de cálculo";

class TDefinicionGruposCalculo {
public:
    // The study's state: its coded variables in the two lists, the modes
    // from its flags (none, and both disabled, when no variable is marked).
    static TDefinicionGruposCalculo DelEstudio();

    // Variable indices in list order.
    std::vector<int> Variables;
    std::vector<int> Grupo;
    bool Unitarios = false;
    bool Combinados = false;
    bool UnitariosActivo = false;
    bool CombinadosActivo = false;

    // Moves the variables (given by index) between the lists, in list order.
    void Pasar(const std::vector<int>& variables);
    void Quitar(const std::vector<int>& variables);
    void MarcarUnitarios(bool marcado);
    void MarcarCombinados(bool marcado);
    // Every group variable back to the variables list.
    void Restablecer();
    // Both lists emptied (a history entry reopened before its text is read).
    void Vaciar();
    // The coded variables that neither list holds, appended in study order.
    void CompletarVariables();

    std::string Texto() const;
    bool Guardar(const std::string& fichero) const;
    // Reads a text into the lists as they stand; false after the message
    // that refused it.
    bool Leer(const std::string& fichero);
    bool LeerTexto(const std::string& texto, const std::string& nombre);

    // Marks the group variables and sets the study's modes; false after the
    // combinations message (the marks are set, the modes unchanged). Then
    // the macro step and the history entry.
    bool Aceptar() const;

private:
    bool LeerDe(LectorParametros& lector, const std::string& fichero);
};

// Records and codes allow the command and its replays; otherwise false.
bool GruposCalculoDisponibles();
