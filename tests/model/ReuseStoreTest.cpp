/*
 * Checks a store that keeps the memory of large dropped vectors and hands it to later requests of
 * a similar size. Vectors go in through Keep and come out through Take, or indirectly through
 * ReserveHugePages, and a column gives its storage back when it is destroyed. The store is one
 * shared instance per value type, so the float tests empty it before they end.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "model/ListaGeneral.h"
#include "platform/Memory.h"

namespace {

// float: a type no column keeps, so the store starts empty here.
using Store = memory::ReuseStore<float>;

// Capacity without values, since the store deals in capacity.
std::vector<float> Block(std::size_t values) {
    std::vector<float> v;
    v.reserve(values);
    return v;
}

// Counted in floats: 8388608 bytes / 4 = 2097152 values.
constexpr std::size_t kEightMegabytes = (std::size_t{8} << 20) / sizeof(float);

TEST(ReuseStoreTest, KeepsLargeBlocksAndHandsThemBackOnlyWhereTheyFit) {
    Store& store = Store::Instance();
    std::vector<float> small = Block((std::size_t{1} << 20) / sizeof(float));
    // A block of 1 MiB is not worth keeping, yet the vector passed still gives up its storage.
    store.Keep(std::move(small));
    EXPECT_EQ(store.KeptBytes(), 0u);
    EXPECT_EQ(small.capacity(), 0u);

    std::vector<float> large = Block(kEightMegabytes);
    large.assign(kEightMegabytes, 1.5f);
    const float* memoria = large.data();
    store.Keep(std::move(large));
    EXPECT_EQ(store.KeptBytes(), kEightMegabytes * sizeof(float));
    // One value over the capacity is refused, and so is half of it, which would waste the rest of
    // the block.
    EXPECT_EQ(store.Take(kEightMegabytes + 1).capacity(), 0u) << "too small for the request";
    EXPECT_EQ(store.Take(kEightMegabytes / 2).capacity(), 0u) << "far larger than the request";
    // 100 values short of the block is close enough, so the same address comes back, emptied of
    // the 1.5 values.
    std::vector<float> taken = memory::ReserveHugePages<float>(kEightMegabytes - 100);
    EXPECT_EQ(taken.data(), memoria);
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(store.KeptBytes(), 0u);
}

TEST(ReuseStoreTest, NeverHoldsMoreThanItsLimitAndDropsTheOldestFirst) {
    Store& store = Store::Instance();
    // 9 MiB, larger than the blocks that follow, so a later Take of this size can be met by this
    // block alone.
    const std::size_t first = kEightMegabytes + kEightMegabytes / 8;
    store.Keep(Block(first));
    const std::size_t fits = memory::kKeptBytes / (kEightMegabytes * sizeof(float));
    for (std::size_t k = 0; k < fits; ++k) {
        store.Keep(Block(kEightMegabytes));
        EXPECT_LE(store.KeptBytes(), memory::kKeptBytes);
    }
    EXPECT_EQ(store.Take(first).capacity(), 0u) << "the oldest block should have gone";
    EXPECT_EQ(store.KeptBytes(), fits * kEightMegabytes * sizeof(float));
    // Taking each block back leaves the shared instance empty.
    for (std::size_t k = 0; k < fits; ++k) EXPECT_EQ(store.Take(kEightMegabytes).capacity(), kEightMegabytes);
    EXPECT_EQ(store.KeptBytes(), 0u);
}

// The path a computed column takes: storage reserved, handed to the column,
// the column dropped, and the next column made in the same memory with its
// own values.
TEST(ReuseStoreTest, ADroppedColumnsStorageServesTheNextColumnWithItsOwnValues) {
    constexpr std::size_t n = 777777;
    const auto columna = [](double desplazamiento) {
        std::vector<double> v = memory::ReserveHugePages<double>(n);
        for (std::size_t r = 0; r < n; ++r) v.push_back(static_cast<double>(r) + desplazamiento);
        auto c = std::make_unique<TColumnaDatos<double>>(-1.0);
        c->Tomar(std::move(v));
        return c;
    };
    std::vector<double> leidos;
    auto primera = columna(0.25);
    ASSERT_FALSE(primera->Compacta());
    const double* memoria = primera->Bloque(0, static_cast<int>(n), leidos);
    // The first column must go before the second is built, or its storage would not yet be
    // available.
    primera.reset();
    auto segunda = columna(0.5);
    EXPECT_EQ(segunda->Bloque(0, static_cast<int>(n), leidos), memoria);
    // Offsets 0.25 and 0.5 make a value left over from the first column show up.
    for (int r : {0, 1, 388888, static_cast<int>(n) - 1}) EXPECT_EQ(segunda->Leer(r), r + 0.5);
    EXPECT_EQ(segunda->Num(), static_cast<int>(n));
}

}  // namespace
