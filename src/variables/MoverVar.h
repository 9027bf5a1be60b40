#pragma once
// Moving variables of the current study without the windows: to the first
// place, to the last, in front of a variable or behind one, with the checks
// of "Mover Variables"; and the search by typing of "Mover variables a...".
#include <string>
#include <vector>

enum class DestinoMover { Primero, Ultimo, Delante };

// "Mover Variables": the selected variables (study indices) go to the
// destination, delante being the variable in front of which they go (-1
// none). False, reported and nothing moved, when the choice is refused.
bool MoverVariables(const std::vector<int>& seleccionadas, DestinoMover destino, int delante);
// "Mover variable/s a...": the variables go right behind the one named.
bool MoverDetras(const std::vector<int>& seleccionadas, const std::string& detras);

// The names in the order the moves to position t (an index of the study as
// it is) give; the variables moved keep their relative order when they all
// stand on one side of t.
std::vector<std::string> OrdenTrasMover(const std::vector<std::string>& nombres, int t);

// The search by typing of a list of names: keys within two whole seconds
// make one prefix; the first name that agrees with it over the shorter length.
class TBusquedaTecleada {
public:
    // segundos: the time of the key. Answers the entry to make current, -1 none.
    int Tecla(char32_t tecla, double segundos, const std::vector<std::string>& nombres);
    const std::string& Prefijo() const { return prefijo_; }

private:
    std::string prefijo_;
    double ultima_ = -1e300;
};
