// The dBase reader over damaged tables: random bytes over a sound table are
// refused or read within the file, never more.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "IoTestSupport.h"
#include "TablaTestSupport.h"
#include "io/LectorDbf.h"

namespace {

class TablaDbf_ : public IoTest {};

TEST_F(TablaDbf_, DamagedTablesAreRefusedOrReadWithinTheirBytes) {
    TablaDbf t;
    t.campos = {{"A", 'C', 5}, {"B", 'N', 6, 2}, {"C", 'D', 8}, {"E", 'L', 1}, {"F", 'F', 9, 3}};
    for (int r = 0; r < 6; ++r)
        t.filas.push_back({"fila" + std::to_string(r), std::to_string(r) + ".5", "20200101", "T", "-1.250"});
    const std::string bien = t.Bytes();
    // The fixed seed repeats the same damage in each run, so a failure can be reproduced.
    std::mt19937 azar(12345);
    const std::string ruta = Ruta("ruido.dbf");
    for (int i = 0; i < 1500; ++i) {
        std::string b = bien;
        // Between one and six bytes are overwritten, in the header or in the rows alike.
        const int cambios = 1 + static_cast<int>(azar() % 6);
        for (int k = 0; k < cambios; ++k) b[azar() % b.size()] = static_cast<char>(azar());
        // One round in seven also cuts the file, possibly down to nothing.
        if (i % 7 == 0) b.resize(azar() % b.size());
        Escribir("ruido.dbf", b);
        std::string motivo;
        auto l = AbrirTablaDbf(ruta, motivo);
        if (!l) {
            // motivo is new in each round, so a refusal must supply its own reason.
            EXPECT_FALSE(motivo.empty());
            continue;
        }
        // FilasTabla asks for rows up to the count the reader accepted, which takes LeerFila over
        // the damaged bytes.
        EXPECT_LE(FilasTabla(*l).size(), static_cast<std::size_t>(l->NumFilas()));
    }
}

}  // namespace
