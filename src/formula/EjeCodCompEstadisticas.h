#pragma once
// Statistics of a variable over the selected records, alone or under a
// condition, computed once and then read from the cache.
#include <cstdint>
#include <string>
#include <vector>

class AccesoValores;

struct EstadisticasVariable {
    int variable = -1;
    std::string condicion;  // empty for the plain statistics, "True" for an empty condition
    double cuenta = 0.0;
    double media = 0.0;
    double desviacion = 0.0;
    double suma = 0.0;
    double sumaCuadrados = 0.0;
    double maximo = 0.0;
    double minimo = 0.0;
};

class TCacheEstadisticas {
public:
    void Vaciar() { entradas_.clear(); }
    int Count() const { return static_cast<int>(entradas_.size()); }

    // Position of the entry with that variable and exactly that condition; -1 when none.
    int Buscar(int variable, const std::string& condicion) const;

    // The variable's statistics over the selected records, its missing values and
    // marks left out; computed and kept when not cached. Null when there is no
    // selected record or no such variable.
    const EstadisticasVariable* DeVariable(AccesoValores& acceso, int variable);
    // The same over the selected records where the condition holds (an empty
    // condition is "True"); null also when the condition does not compile. The
    // current record is put back.
    const EstadisticasVariable* DeCondicion(AccesoValores& acceso, int variable, const std::string& condicion);

private:
    std::vector<EstadisticasVariable> entradas_;
};

// The number VMEDIA..VVARI and CMEDIA..CVARI take from an entry; missing when
// it has no value to give.
double ValorEstadistico(std::uint8_t opcode, const EstadisticasVariable& e);
