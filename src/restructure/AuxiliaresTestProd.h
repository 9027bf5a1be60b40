#pragma once
// What the three helper dialogs of the product-test sub-file decide, without
// their windows: the codes a binarisation takes, the blocks of the two tested
// products and the four product rows of each chosen pair.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "restructure/RejillaTestProd.h"

class TVariable;

inline constexpr const char* kSeparadorTestProd = ",";

// The partial choice's box split at "/", each piece as "(" piece ")"; empty
// for the complete choice or an empty box, when every code is taken.
std::vector<std::string> CodigosBinarizacion(bool parcial, const std::string& caja);
// Every code of the variable in code order, as "(" definition ")".
std::vector<std::string> TodosLosCodigos(const TVariable& variable);
// The box after a click on a code: its definition appended, after "/" when
// the box holds something.
std::string AnadirCodigoCaja(const std::string& caja, const std::string& definicion);

// The names of the list from the position of the first name to that of the
// second, in list order; empty when either is missing or they are reversed.
std::vector<std::string> RangoVariables(const std::vector<std::string>& lista, const std::string& inicial,
                                        const std::string& final_);

// The pairs of the two products' blocks and the rows they make.
class TParesProducto {
public:
    std::vector<std::string> Bloque1{};
    std::vector<std::string> Bloque2{};
    // The chosen pairs in their order.
    std::vector<std::pair<std::string, std::string>> Pares{};

    // A variable of either block chooses the pair at its position (once).
    void Elegir(const std::string& nombre);
    // The first block's variable and the second's at its position leave the
    // blocks; chosen pairs stay.
    void Devolver(const std::string& nombre);
    // Four rows per pair: P1=1 / P2=1 keep the pair, P1=2 / P2=2 swap it
    // unless the value goes to the "Copiar" or "Peso" column.
    TFilasProducto ConstruirFilas(const std::string& producto1, const std::string& producto2, bool copia,
                                  bool peso) const;
};

