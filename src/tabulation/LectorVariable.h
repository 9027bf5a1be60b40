#pragma once
// Reads one variable record by record during a table's pass over the records,
// without allocating per record: its codes in the detailed form of
// CodigosDeValorDetalle (the codes holding the value, or one negative number
// for a special answer: -4 "+", -3 "&", -2 "-", -1 blank or no code), its
// numeric value, its rounded value and, for multiple and virtual variables,
// the number of valid responses with the per-code counts. Stored integer,
// numeric and multiple-response columns are read by their typed values and
// each distinct value is classified once; other kinds go through the study's
// accessors. The variable and its values must not change during the pass.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TCodComList;

class TLectorVariable {
public:
    // The classification list must outlive the reader.
    static std::unique_ptr<TLectorVariable> Crear(int variable, const TCodComList& clasificacion);
    virtual ~TLectorVariable() = default;

    // Valid until the next call for another record.
    virtual std::span<const std::int32_t> Codigos(int registro) = 0;
    // ValorNumericoActual at the record.
    virtual double Valor(int registro) = 0;
    // ValorActualRedondeado at the record.
    virtual double ValorRedondeado(int registro) { return Valor(registro); }
    // The answers that are codes, less the excluded ones; Cuenta and
    // FueraDeCodigos then describe the same record.
    virtual double Respuestas(int registro) = 0;
    // How often the record's answers named the code (counted for codes that
    // group several values, as the study counts them).
    int Cuenta(int codigo) const {
        return codigo >= 0 && codigo < static_cast<int>(cuentas_.size()) ? cuentas_[static_cast<std::size_t>(codigo)]
                                                                          : 0;
    }
    int FueraDeCodigos() const { return fuera_; }

protected:
    std::vector<int> cuentas_;
    std::vector<int> tocadas_;
    int fuera_ = 0;
    void LimpiarCuentas() {
        for (int c : tocadas_) cuentas_[static_cast<std::size_t>(c)] = 0;
        tocadas_.clear();
        fuera_ = 0;
    }
    void Contar(int codigo) {
        if (codigo < 0 || codigo >= static_cast<int>(cuentas_.size())) return;
        if (cuentas_[static_cast<std::size_t>(codigo)]++ == 0) tocadas_.push_back(codigo);
    }
};
