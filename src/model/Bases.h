#pragma once
// The study's bases: named conditions that restrict the records a table
// counts, kept in a list that the study file stores.
#include <cstdint>
#include <string>

#include "formula/CodigoCompilado.h"
#include "model/CodigoVir.h"

class TBase : public TCodigoVir {
public:
    using TCodigoVir::TCodigoVir;
};

class TBaseList : public TCodigoCompiladoConModList {
public:
    explicit TBaseList(std::uint8_t dato) : dato_(dato) {}

    std::uint8_t Dato() const { return dato_; }
    // The base at the index; the list index error outside the list.
    TBase& Base(int index) const;
    // Each record opens with a kind byte, read and dropped.
    bool LeerDeStream(ByteReader& r) override;

private:
    std::uint8_t dato_;
};
