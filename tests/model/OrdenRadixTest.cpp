// The radix sort of 64-bit keys against std::stable_sort: the keys in order,
// each payload beside its key and ties in their first order, with narrow and
// wide digits, runs of equal upper halves of every length, with and without a
// kept scratch space.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "model/OrdenRadix.h"

namespace {

// One input for the sort: a label for failure messages, the number of keys and the generator of
// each key.
struct CasoRadix {
    const char* nombre;
    std::size_t cuantos;
    std::uint64_t (*clave)(std::mt19937_64& azar);
};

TEST(OrdenRadix, SortsLikeAStableSortWithItsPayload) {
    const std::vector<CasoRadix> casos = {
        {"empty", 0, [](std::mt19937_64& a) { return a(); }},
        {"one key", 1, [](std::mt19937_64& a) { return a(); }},
        {"few keys, full width", 300, [](std::mt19937_64& a) { return a(); }},
        {"many ties in the low digit", 5000, [](std::mt19937_64& a) { return a() % 7; }},
        {"ties in the high digits only", 5000, [](std::mt19937_64& a) { return (a() % 3) << 60; }},
        {"every key equal", 70000, [](std::mt19937_64&) { return std::uint64_t{42}; }},
        {"just below the wide digits", kClavesDigitosAnchos - 1, [](std::mt19937_64& a) { return a(); }},
        {"wide digits, full width", kClavesDigitosAnchos + 4000, [](std::mt19937_64& a) { return a(); }},
        {"wide digits, short runs of equal upper halves with ties", kClavesDigitosAnchos + 4000,
         [](std::mt19937_64& a) { return ((a() % 20000) << 32) | (a() % 3); }},
        {"wide digits, runs of equal upper halves past the insertion",
         kClavesDigitosAnchos + 4000,
         [](std::mt19937_64& a) { return ((a() % 700) << 32) | (a() & 0xFFFFFFFFu); }},
        {"wide digits, a few long runs of equal upper halves", kClavesDigitosAnchos + 4000,
         [](std::mt19937_64& a) { return ((a() % 3) << 40) | (a() & 0xFFFFFFFFu); }},
        {"wide digits, one run of equal upper halves past the wide digits", kClavesDigitosAnchos + 4000,
         [](std::mt19937_64& a) { return (std::uint64_t{7} << 40) | (a() & 0xFFFFFFFFu); }},
        {"wide digits, numbers with ties",
         kClavesDigitosAnchos + 4000,
         [](std::mt19937_64& a) {
             // The cast to int comes before the subtraction, because the remainder is unsigned and
             // would wrap below 10000. The values run from -1250 to 1250 in steps of 1/8, which
             // doubles hold exactly.
             return ClaveOrdenReal(static_cast<double>(static_cast<int>(a() % 20001) - 10000) / 8);
         }},
    };
    // A fixed seed makes a failure repeatable. The cases draw from one generator in turn, so
    // adding a row changes the keys of the rows after it.
    std::mt19937_64 azar(90);
    // Lives outside the loop, so each case meets the scratch space as the previous ones left it.
    std::vector<std::uint64_t> espacio;
    for (const CasoRadix& c : casos) {
        std::vector<std::uint64_t> claves(c.cuantos);
        for (std::uint64_t& k : claves) k = c.clave(azar);
        std::vector<int> orden(c.cuantos);
        std::iota(orden.begin(), orden.end(), 0);
        // The payload is each key's first position, so a stable sort of the positions by key gives
        // the exact payload expected, ties included.
        std::vector<int> esperado = orden;
        std::stable_sort(esperado.begin(), esperado.end(), [&](int a, int b) {
            return claves[static_cast<std::size_t>(a)] < claves[static_cast<std::size_t>(b)];
        });
        std::vector<std::uint64_t> ordenadas;
        for (const int i : esperado) ordenadas.push_back(claves[static_cast<std::size_t>(i)]);

        std::vector<std::uint64_t> conCarga = claves;
        OrdenarPorRadix(conCarga, &orden);
        EXPECT_EQ(conCarga, ordenadas) << c.nombre;
        EXPECT_EQ(orden, esperado) << c.nombre;

        std::vector<std::uint64_t> sinCarga = claves;
        // The payload type is named because it cannot be deduced from a null pointer.
        OrdenarPorRadix<char>(sinCarga, nullptr, &espacio);
        EXPECT_EQ(sinCarga, ordenadas) << c.nombre << ", with the kept space";
    }
}

TEST(OrdenRadix, NumberKeysOrderAsTheNumbers) {
    const std::vector<double> numeros = {-1e300, -2.5, -4.9e-324, -0.0, 0.0, 4.9e-324, 1.0, 3.0, 1e300};
    std::vector<std::uint64_t> claves;
    // The keys go in from largest to smallest, so the sort has to reverse them all.
    for (auto i = numeros.rbegin(); i != numeros.rend(); ++i) claves.push_back(ClaveOrdenReal(*i));
    OrdenarPorRadix<char>(claves, nullptr);
    // Bits are compared because -0.0 == 0.0 holds for doubles. This way the two zeros must keep
    // their order, negative first, and each number must survive the trip to a key and back.
    for (std::size_t i = 0; i < numeros.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(RealDeClaveOrden(claves[i])), std::bit_cast<std::uint64_t>(numeros[i]))
            << i;
}

}  // namespace
