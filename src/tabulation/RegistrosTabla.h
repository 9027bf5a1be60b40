#pragma once
// The per-variable records with which the basic table, the general tables,
// the Student t contrast table and the tabulation with statistics in cells
// describe their rows and columns. Each kind of record lives in its own list;
// a record owns its classification and statistic lists. Texts are cut to the
// stated number of characters when a record is written to the table library.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/CodComList.h"
#include "model/Lists.h"

inline constexpr std::size_t kMaxNombreRegistroTabla = 20;
inline constexpr std::size_t kMaxTextoRegistroTabla = 200;
inline constexpr std::size_t kMaxDefinicionBaseRegistroTabla = 150;

// A column variable.
struct TVarColTab {
    std::int32_t Variable = -1;
    std::string Nombre;
    std::uint8_t TipoVar = 0;
    // The variable's first column in the table's matrix.
    std::int32_t Posicion = 0;
    std::int32_t NumCodigos = 0;
    std::unique_ptr<TCodComList> Clasificacion;
};

// A row variable.
struct TVarFilTab {
    std::int32_t Variable = -1;
    std::string Nombre;
    std::uint8_t TipoVar = 0;
    std::string Texto;
    // The variable's first row in the table's matrix.
    std::int32_t Posicion = 0;
    std::int32_t Base = -1;      // the study base's index (tabulation/BasesRegistro.h)
    std::string NombreBase;      // empty when none
    std::string DefinicionBase;  // empty when there is no base
    std::int32_t NumCodigos = 0;
    std::unique_ptr<TCodComList> Clasificacion;
    bool Salto = false;
};

// A row variable with statistics.
struct TVarFilTabGen {
    std::int32_t Variable = -1;
    std::string Nombre;
    std::uint8_t TipoVar = 0;
    std::string Texto;
    std::int32_t Base = -1;
    std::string NombreBase;
    std::string DefinicionBase;
    TIntegerList Estadisticos;
};

// A variable with statistics only.
struct TVarTabGen {
    std::int32_t Variable = -1;
    std::string Nombre;
    TIntegerList Estadisticos;
};

// A list of records of one kind. Anadir answers the new record, null when the
// memory cannot be had (the list is then unchanged); Elemento raises the
// list's index error outside the list.
template <class Registro>
class TListaRegistrosTabla {
public:
    int Count() const { return static_cast<int>(registros_.size()); }
    Registro* Anadir() {
        try {
            registros_.push_back(std::make_unique<Registro>());
            return registros_.back().get();
        } catch (const std::bad_alloc&) {
            return nullptr;
        } catch (const std::length_error&) {
            return nullptr;
        }
    }
    Registro& Elemento(int indice) const {
        if (indice < 0 || indice >= Count()) LanzarErrorIndice(indice);
        return *registros_[static_cast<std::size_t>(indice)];
    }
    void Vaciar() { registros_.clear(); }

private:
    std::vector<std::unique_ptr<Registro>> registros_;
};

using TVarColTabList = TListaRegistrosTabla<TVarColTab>;
using TVarFilTabList = TListaRegistrosTabla<TVarFilTab>;
using TVarFilTabGenList = TListaRegistrosTabla<TVarFilTabGen>;
using TVarTabGenList = TListaRegistrosTabla<TVarTabGen>;
