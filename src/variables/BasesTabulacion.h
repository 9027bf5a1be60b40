#pragma once
// The study's lists of named conditions as the definition grid of "Bases de
// tabulación" and "Bases de códigos" edits them, without the windows: the
// grid of names and conditions, the check of the conditions on the first
// selected record, and the rebuild of the list in grid order. Variables keep
// their bases, and codes their attached code bases, by name across a
// rebuild; one whose base has gone loses it. Works on the current study.
#include <string>
#include <utility>
#include <vector>

#include "variables/RejillaDefinicion.h"

class TEstudi;
class TVariable;

// The name shown for the total base in the lists of bases.
inline constexpr const char* kBaseTotal = "- BASE TOTAL -";

// A name and its condition, as a grid row holds them.
using TFilaBase = std::pair<std::string, std::string>;

// What became of each base position across a rebuild: its new position,
// found by name (the first base of the name), or -1 when the name has gone.
std::vector<int> MapaPorNombre(const std::vector<std::string>& antes, const std::vector<std::string>& despues);

// Rebuilds the study's tabulation bases from the rows, in order (rows
// without a name are left out); with repetidasSustituyen a repeated name
// gives the condition to the first base of that name, otherwise a second
// base. Every variable's base list follows its bases by name. Answers the
// map of the old positions.
std::vector<int> ReconstruirBasesTabulacion(TEstudi& e, const std::vector<TFilaBase>& filas, bool repetidasSustituyen);
// The same for the code bases, a repeated name giving the first base the
// condition; the attachments of every variable follow their bases by name.
std::vector<int> ReconstruirBasesCodigos(TEstudi& e, const std::vector<TFilaBase>& filas);
// A variable's attachments moved to the new positions; those whose base has gone are dropped.
void AplicarMapaBasesCodigo(TVariable& v, const std::vector<int>& mapa);

class TDefinicionBases {
public:
    enum class Clase { Tabulacion, Codigos };
    static constexpr const char* kTituloTabulacion = "Bases de tabulación";
    static constexpr const char* kTituloCodigos = "Bases de códigos";
    static constexpr int kAyudaTabulacion = 43;
    static constexpr int kAyudaCodigos = 1000;
    static constexpr int kLimiteNombre = 128;
    static constexpr int kLimiteCondicion = 1024;

    explicit TDefinicionBases(Clase clase);

    Clase Tipo() const { return clase_; }
    const char* Titulo() const;
    int ContextoAyuda() const;
    TRejillaDefinicion& Rejilla() { return rejilla_; }
    const TRejillaDefinicion& Rejilla() const { return rejilla_; }
    int NumBasesEstudio() const;

    // Borrar: the blank row emptied, then rows arriba..abajo removed (asked
    // first; false when the user said No).
    bool Borrar(int arriba, int abajo);

    // The first selected record becomes current and each row with a name must
    // hold a logical condition; the first that does not is reported and
    // becomes the current cell (condition column). False then, nothing changed.
    bool Comprobar();
    // Comprobar, then the rebuild. The map of the old positions is kept for
    // callers that hold positions of their own.
    bool Aceptar();
    const std::vector<int>& Mapa() const { return mapa_; }

private:
    std::vector<TFilaBase> Filas() const;

    Clase clase_;
    TRejillaDefinicion rejilla_;
    std::vector<int> mapa_;
};
