#pragma once
// One variable's codes at every record of a run, or of one block of it at
// a time, read once through the variable's reader: the codes that hold its answer (several for a multiple
// answer or overlapping codes) and, when asked, the special answers as
// items after the codes ("-" at n, "&" at n + 1, "+" at n + 2, n the
// number of codes). A blank or an answer in no code gives nothing. A
// variable whose records (of the block) hold one item at most keeps one
// number a record. A compact column is read through the item of each entry.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// The codes of compact columns read by entry, and the answer tree reading
// its levels and walking its straight levels a block of records at a time
// (on by default); off keeps every record's codes read at once and each
// record walked down on its own, for the tests that compare the two.
void FijarCodigosPorBloques(bool porBloques);
bool CodigosPorBloques();

class TCodigosRegistros {
public:
    static constexpr std::uint16_t kNinguno = 0xFFFF;

    // Every record of a run, read once.
    TCodigosRegistros(int variable, const std::vector<int>& registros, bool especiales);
    // A reader of one block of records at a time (LeerTramo).
    TCodigosRegistros(int variable, bool especiales);
    ~TCodigosRegistros();
    TCodigosRegistros(const TCodigosRegistros&) = delete;
    TCodigosRegistros& operator=(const TCodigosRegistros&) = delete;

    // The records of a block in place of those held, their positions
    // counted from the block's first record.
    void LeerTramo(std::span<const int> tramo);
    // For a reader of blocks, the compact entry number of each of the first
    // num records of the variable's column; null otherwise.
    const std::uint8_t* EntradasCompactas(int& num) const;

    int NumCodigos() const { return codigos_; }
    // Codes and, when asked, the three special items.
    int NumElementos() const { return especiales_ ? codigos_ + 3 : codigos_; }
    bool Multiple() const { return multiple_; }
    // A single-item variable's item at a position of the run, kNinguno for none.
    std::uint16_t Unico(int p) const { return unico_[static_cast<std::size_t>(p)]; }
    const std::uint16_t* Unicos() const { return unico_.data(); }
    std::span<const std::uint16_t> Elementos(int p) const {
        const std::size_t i = static_cast<std::size_t>(p);
        if (!Multiple()) return {&unico_[i], unico_[i] == kNinguno ? 0u : 1u};
        return {lista_.data() + inicio_[i], inicio_[i + 1] - inicio_[i]};
    }

private:
    struct Lectura;

    void Anadir(std::span<const int> tramo);
    void Guardar(std::span<const std::uint16_t> elementos);
    void PasarAMultiple();

    int codigos_;
    bool especiales_;
    bool multiple_ = false;
    std::vector<std::uint16_t> unico_{};
    std::vector<std::uint16_t> lista_{};
    std::vector<std::uint32_t> inicio_{};
    std::unique_ptr<Lectura> lectura_;
};
