#pragma once
// The rows of a computation run together over blocks of records: in each block
// every row in turn takes the active records where its condition holds and
// writes its target there before the next row reads the block. Each record so
// sees what the rows before it wrote at that record, exactly as when every
// row runs over all records in turn, as long as no program reads another
// record or carries anything from one record to the next: only rows whose
// programs all run over blocks and name no expression variable are taken.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TEstudi;

struct TFilaEnBloques {
    std::string programa{};   // the assignment, target first
    std::string condicion{};  // empty: every active record
    // False: the records where the condition held for the row before, taken
    // before that row wrote.
    bool nuevaCondicion = true;
};

class TFilasEnBloques {
public:
    explicit TFilasEnBloques(TEstudi& estudio);
    ~TFilasEnBloques();
    TFilasEnBloques(const TFilasEnBloques&) = delete;
    TFilasEnBloques& operator=(const TFilasEnBloques&) = delete;

    // False when a program or condition does not compile, a condition is not
    // logical, or a row cannot be taken together with the others.
    bool Preparar(const std::vector<TFilaEnBloques>& filas);
    // The rows over the active records, with progress; false when a run
    // failed part-way.
    bool Ejecutar();

private:
    struct Fila;
    class Acceso;
    void Bloque(int desde, int cuenta);

    TEstudi& estudio_;
    std::unique_ptr<Acceso> acceso_;
    std::vector<std::unique_ptr<Fila>> filas_;
    std::vector<int> retenidas_;  // targets no row reads
    std::vector<std::uint8_t> activos_, cumple_, mascara_;
};
