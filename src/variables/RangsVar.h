#pragma once
// The named value ranges of one variable, or the same ranges for several,
// without the window: a grid of names and intervals ("18_24", "_17", "65_",
// "3"). Several variables whose ranges differ start from an empty grid, and
// writing back either adds the rows to each variable's ranges or replaces
// them. Works on the current study.
#include <string>
#include <vector>

#include "variables/RejillaDefinicion.h"

// How the rows reach variables that had different rules or ranges.
enum class MezclaReglas { Anadir, Sustituir };

class TRangsVar {
public:
    static constexpr const char* kDiferentes = "Los rangos de las variables no son coincidentes.\r";
    static constexpr int kContextoAyuda = 1000;
    static constexpr int kLimiteNombre = 40;
    static constexpr int kLimiteIntervalo = 1024;

    explicit TRangsVar(std::vector<int> lista);

    bool Valida() const { return !lista_.empty(); }
    bool Iguales() const { return iguales_; }
    std::string Caption() const;
    // The notice of differing ranges, when they differ.
    void Avisar() const;
    TRejillaDefinicion& Rejilla() { return rejilla_; }
    const TRejillaDefinicion& Rejilla() const { return rejilla_; }

    // With comprobar (Enter, Right) a name another row has and an interval
    // that does not read are refused (reported, false).
    bool Guardar(int columna, int fila, const std::string& texto, bool comprobar);
    bool Eliminar(int arriba, int abajo);
    std::string Copiar(int arriba, int abajo) const;
    void Pegar(const std::string& texto);
    bool Cambiado() const { return cambiado_; }

    // Every row with a name must hold an interval (reported, the row current).
    bool Comprobar();
    // Several variables with differing ranges need the question of how to mix.
    bool PreguntarMezcla() const { return lista_.size() > 1 && !iguales_; }
    // The rows into every variable: replacing their ranges, or added to them.
    void Escribir(MezclaReglas mezcla);

private:
    std::vector<int> lista_;
    bool iguales_ = true;
    bool cambiado_ = false;
    TRejillaDefinicion rejilla_;
};

// Whether the text reads as an interval of real values from its first character.
bool IntervaloValido(const std::string& texto);
