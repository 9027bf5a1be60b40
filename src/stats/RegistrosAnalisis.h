#pragma once
// The records an analysis uses in one calculation-group pass: the selected
// records the pass counts, in record order, each with its weight (the
// weighting variable's rounded value, 1 where it is not a valid number or
// the study has none; zero and negative weights as they are), and the
// values of its variables read a stretch of records at a time straight
// from the columns, a special answer marked as not usable.
#include <cstdint>
#include <span>
#include <vector>

class PasadaGrupo;

struct RegistrosAnalisis {
    std::vector<int> registros{};
    std::vector<double> pesos{};

    static RegistrosAnalisis DePasada(const PasadaGrupo& pasada);
    int Cuenta() const { return static_cast<int>(registros.size()); }
};

// The values of one variable at the given records (in ascending order), and
// whether each is usable (not special, a valid number).
void LeerValoresRegistros(int variable, std::span<const int> registros, double* valores, std::uint8_t* usables);

// One variable over every record of the pass.
struct ColumnaAnalisis {
    std::vector<double> valores{};
    std::vector<std::uint8_t> usables{};
};
ColumnaAnalisis LeerColumnaAnalisis(int variable, const RegistrosAnalisis& registros);
