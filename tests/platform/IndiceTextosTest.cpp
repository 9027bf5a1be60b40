/*
 * Checks an index from texts to numbers: lookup is by exact bytes, a missing text answers -1, and
 * the table grows beyond its reserved size without losing entries.
 */
#include "platform/IndiceTextos.h"

#include <gtest/gtest.h>

#include <string>

TEST(IndiceTextosTest, TextsAreFoundByTheirBytesAndTheFirstKeepsItsNumber) {
    TIndiceTextos indice;
    EXPECT_EQ(indice.Buscar("P1"), -1);
    EXPECT_TRUE(indice.Anadir("P1", 0));
    EXPECT_TRUE(indice.Anadir("P10", 1));
    EXPECT_TRUE(indice.Anadir("", 2));
    // The explicit length keeps the final zero byte, making this a different text from "P1".
    EXPECT_TRUE(indice.Anadir(std::string("P1\0", 3), 3));
    // A repeated text is refused, and its new number 9 is discarded.
    EXPECT_FALSE(indice.Anadir("P1", 9));
    EXPECT_EQ(indice.Buscar("P1"), 0);
    EXPECT_EQ(indice.Buscar("P10"), 1);
    EXPECT_EQ(indice.Buscar(""), 2);
    EXPECT_EQ(indice.Buscar(std::string("P1\0", 3)), 3);
    EXPECT_EQ(indice.Buscar("p1"), -1);
    EXPECT_EQ(indice.Tamano(), 4u);
}

TEST(IndiceTextosTest, GrowingPastWhatWasReservedKeepsEveryText) {
    TIndiceTextos indice;
    indice.Reservar(10);
    // Long texts that share their first words, and short ones.
    const auto texto = [](int i) { return std::string(i % 3 == 0 ? 40 : 3, 'x') + std::to_string(i); };
    // Far more than the 10 reserved, so growth happens while earlier entries must stay findable.
    for (int i = 0; i < 5000; ++i) ASSERT_TRUE(indice.Anadir(texto(i), i));
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(indice.Buscar(texto(i)), i);
    EXPECT_EQ(indice.Buscar(texto(5000)), -1);
    // Emptying forgets the texts, and the same one can then be added with another number.
    indice.Vaciar();
    EXPECT_EQ(indice.Buscar(texto(1)), -1);
    EXPECT_TRUE(indice.Anadir(texto(1), 7));
    EXPECT_EQ(indice.Buscar(texto(1)), 7);
}
