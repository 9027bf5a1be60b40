#pragma once
// The entry rules of a stored variable run on the record being entered: its
// jumps, filters and checks. A condition holds when it compiles as a logical
// program and gives exactly 1 on the study's current record; one that does not
// compile never holds. Each condition is compiled once and kept compiled until
// the study's variable list changes.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

class TEstudi;
class TEvaluador;
class TSaltoList;

// A rule's target that names no variable of the study.
inline constexpr int kDestinoInexistente = -2;

class TReglasEntrada {
public:
    explicit TReglasEntrada(TEstudi& estudio);
    ~TReglasEntrada();
    TReglasEntrada(const TReglasEntrada&) = delete;
    TReglasEntrada& operator=(const TReglasEntrada&) = delete;

    // The condition as stored by a rule (upper-cased, internal names).
    bool Cumple(const std::string& condicionAlmacenada);
    // The index a rule of variable points to: "?" the next variable, an
    // empty target the last one, a name that variable or kDestinoInexistente.
    int Destino(int variable, const std::string& destino) const;
    // The first rule of the list whose condition holds; -1 when none.
    int PrimeraQueCumple(const TSaltoList& reglas);

private:
    TEstudi& estudio_;
    std::uint64_t cambios_;
    std::unordered_map<std::string, std::unique_ptr<TEvaluador>> evaluadores_;
};
