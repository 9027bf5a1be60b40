#pragma once
// The records of two studies put together by pairs of key variables. Each
// record's keys are read once into a normalised row: numbers, codes, dates
// and times by their stored value (so 7 and 7,0 are one key), any other type
// by its display text, compared exactly. One order serves the sort and the
// search. A record whose keys hold a missing value or a mark matches nothing.
#include <optional>
#include <string>
#include <vector>

class TEstudi;

// The key pairs: variable k of the current study goes with variable k of the
// other study; the order of the pairs is the order of comparison.
struct TParesClave {
    std::vector<int> actual{};
    std::vector<int> fusion{};
};

// Why the pairs cannot be compared: a message for the user, or none.
std::optional<std::string> ComprobarParesClave(const TEstudi& actual, const TEstudi& fusion, const TParesClave& pares);

class TEmparejamiento {
public:
    // A record without a comparable key.
    static constexpr int kClaveEspecial = -2;

    // Reads both studies' keys; the pairs must have passed ComprobarParesClave.
    TEmparejamiento(const TEstudi& actual, const TEstudi& fusion, const TParesClave& pares);

    // The other study's records with comparable keys, in key order; equal keys
    // keep the order of the file.
    const std::vector<int>& Orden() const { return orden_; }
    // Those with special keys, in the order of the file.
    const std::vector<int>& Especiales() const { return especiales_; }
    // For current record i: the position in Orden() of the first record with
    // its keys, -1 when none has them, kClaveEspecial for a special key.
    int Primero(int i) const { return primero_[static_cast<std::size_t>(i)]; }
    // Past the last position in Orden() that holds the same keys as position p.
    int FinGrupo(int p) const { return finGrupo_[static_cast<std::size_t>(p)]; }
    int NumActuales() const { return static_cast<int>(primero_.size()); }
    int Coincidentes() const { return coincidentes_; }

private:
    std::vector<int> orden_;
    std::vector<int> especiales_;
    std::vector<int> primero_;
    std::vector<int> finGrupo_;
    int coincidentes_ = 0;
};

// The record of the other study that current record i matches: the first of
// its keys in the file; -1 when none (or i has a special key).
int BuscarRegistroFusion(const TEmparejamiento& emparejamiento, int i);
