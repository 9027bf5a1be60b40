#pragma once
// One numeric column of an imported text, a block of records (or all of
// them) at a time. A
// plain number of the file is read here, once; any other field goes to the
// variable as text, separators adjusted, as every field once did. Both roads
// store the same values and column width.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TEstudi;

class ColumnaNumerica {
public:
    // The file's decimal and list separators.
    ColumnaNumerica(char decimal, char lista);
    // An empty block of n records, each blank until its field comes.
    void Iniciar(int n);
    // The field (trimmed and unquoted) of record i of the block; records come
    // in increasing order. "." stands for a blank. True when it was read as a
    // plain number.
    bool Poner(int i, std::string_view campo);
    // Frees the block: the column is not numeric after all.
    void Liberar();
    // Keeps the first n records of the block (a block that ended early).
    void Acortar(int n);
    // The block into the numeric variable from record desde on, in record order.
    void Escribir(TEstudi& e, int variable, int desde) const;

private:
    char decimal_;
    char lista_;
    // Whether the separators let a plain number be read here.
    bool rapida_;
    std::size_t registros_ = 0;
    std::vector<double> valores_;  // empty until the first number
    // The other fields, with their record in the block.
    std::vector<std::pair<int, std::string>> textos_;
    int caracteres_ = 0;
};
