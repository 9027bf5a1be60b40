// The RLQ naming rule: names made with their two-digit numbers and read back
// at their fixed positions, from score and rank names alike.
#include <gtest/gtest.h>

#include "centre/NombresRLQ.h"

namespace {

TEST(NombresRLQ, NamesAreMadeAndReadAtTheirFixedPositions) {
    EXPECT_EQ(NombrePuntuacionRLQ(1, 3, 2), "RLQ01_03_02");
    EXPECT_EQ(NombrePuntuacionRLQ(10, 11, 100), "RLQ10_11_100");
    EXPECT_EQ(NombreOrdenRLQ(1, 2, 12), "MAR01_02_12");
    EXPECT_EQ(DosCifras(9), "09");
    EXPECT_EQ(DosCifras(10), "10");

    struct Caso {
        const char* nombre;
        bool puntuacion;  // exactly RLQgg_mm_ii
        int g, m, i;      // as read; 0 when nothing is read
        const char* deRango;
    } casos[] = {
        {"RLQ01_03_02", true, 1, 3, 2, ""},
        {"RLQ12_10_09", true, 12, 10, 9, ""},
        {"$RLQ01_03_02_1", false, 1, 3, 2, "RLQ01_03_02"},
        {"$RLQ02_01_11_12", false, 2, 1, 11, "RLQ02_01_11"},
        {"RLQ1_2_3", false, 0, 0, 0, ""},
        {"MAR01_01_02", false, 0, 0, 0, ""},
        {"RLQAB_01_02", false, 0, 0, 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(EsPuntuacionRLQ(c.nombre), c.puntuacion);
        EXPECT_EQ(PuntuacionDeRango(c.nombre), c.deRango);
        const auto clave = c.nombre[0] == '$' ? LeerRangoRLQ(c.nombre) : LeerPuntuacionRLQ(c.nombre);
        ASSERT_EQ(clave.has_value(), c.g != 0);
        if (!clave) continue;
        EXPECT_EQ(clave->generacion, c.g);
        EXPECT_EQ(clave->marca, c.m);
        EXPECT_EQ(clave->item, c.i);
    }
    EXPECT_EQ(GeneracionRLQ("$RLQ07_01_01_1"), 7);
    EXPECT_EQ(GeneracionRLQ("XRLQ1"), std::nullopt);
}

// The digits are appended in place; the names stay those of the plain
// concatenation, below 10, from 10 to 99, from 100 and below 0 alike.
TEST(NombresRLQ, NamesWrittenInPlaceEqualThePlainConcatenation) {
    const auto Concatenada = [](int n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); };
    for (int n = -120; n <= 1200; ++n) {
        ASSERT_EQ(DosCifras(n), Concatenada(n)) << n;
        const int m = (n * 7) % 131;
        const int i = 130 - n % 131;
        ASSERT_EQ(NombrePuntuacionRLQ(n, m, i), "RLQ" + Concatenada(n) + "_" + Concatenada(m) + "_" + Concatenada(i))
            << n << " " << m << " " << i;
    }
}

}  // namespace
