/*
 * Checks that a variable defined by conditions gives the same codes whether they are computed
 * record by record or read from its cache. The fixture builds a study of two columns and installs
 * a compiler that resolves conditions against it. The tests take the codes with the cache off,
 * fill it with CalcularValores(true, n), and compare or change the data underneath to see which
 * source answers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/CodComp.h"
#include "formula/CompExpAri.h"
#include "model/CodigoList.h"
#include "model/CodigoVir.h"
#include "model/SpecialValues.h"
#include "model/VariableVirtual.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "study/Workspace.h"
#include "EstudioFalso.h"

namespace {

using prueba::EstudioFalso;

using Codigos = std::vector<std::int32_t>;

// A and B over 600 records (more than one block of the executor), with
// marks, blanks and the missing value among them.
class VirtualCacheTest : public ::testing::Test {
protected:
    static constexpr int kRegistros = 600;

    // The install call returns the compiler that was there, and the destructor puts it back;
    // otherwise later tests would call a lambda whose fixture is gone.
    VirtualCacheTest()
        : anterior_(InstalarCompiladorCondiciones([this](const std::string& c) { return Compilar(c); })) {
        std::vector<double> a(kRegistros);
        std::vector<double> b(kRegistros);
        const double marcas[] = {kMarcaGuion, kMarcaBlanco, kMarcaAmpersand, kMarcaMas, kValorAusente};
        for (int r = 0; r < kRegistros; ++r) {
            const auto i = static_cast<std::size_t>(r);
            // Each eleventh record of A holds one of the five special values in turn, the rest 0
            // to 6: record 0 gets the first, 11 the second, 12 the number 5. B uses 13, so the
            // special values usually fall on different records, and both columns have one at
            // multiples of 143.
            a[i] = r % 11 == 0 ? marcas[(r / 11) % 5] : r % 7;
            b[i] = r % 13 == 0 ? marcas[(r / 13) % 5] : r % 5;
        }
        estudio_.Anadir("A", a);
        estudio_.Anadir("B", b);
        estudio_.registros = kRegistros;
        v_.AsignarAcceso(nullptr, &estudio_, &estudio_);
    }
    ~VirtualCacheTest() override { InstalarCompiladorCondiciones(anterior_); }

    TCondicionCompilada Compilar(const std::string& condicion) { return prueba::CondicionSobre(estudio_, condicion); }
    // Copies the lists, so the result can be compared after the cache or the data has changed.
    std::vector<Codigos> Todos() const {
        std::vector<Codigos> todos;
        for (int r = 0; r < kRegistros; ++r) todos.push_back(v_.CodigosRegistro(r)->Items());
        return todos;
    }

    ScopedWorkspace espacio_;
    EstudioFalso estudio_;
    FuncionCompilarCondicion anterior_;
    TVariableVirtual v_{"V"};
};

TEST_F(VirtualCacheTest, CachedCodesEqualThoseComputedAtEachRecord) {
    const std::vector<std::vector<const char*>> variables = {
        {"A=1", "A=2", "A>3", "B<2", "A+B>5"},
        {"A=3 O B=3", "A<>2", "NO (A=1)"},
        {"A=9", "B=9"},  // none holds: the marks decide
        {"A>=0", "A=B"},
        {},  // no codes: a dash everywhere
    };
    for (const std::vector<const char*>& condiciones : variables) {
        TVariableVirtual v{"V"};
        v.AsignarAcceso(nullptr, &estudio_, &estudio_);
        for (const char* c : condiciones) ASSERT_EQ(v.AnadirCodigo(c, c), 1) << c;
        // Taken before the cache is filled, so these codes come from evaluating the conditions and
        // serve as the reference.
        std::vector<Codigos> porRegistro;
        for (int r = 0; r < kRegistros; ++r) porRegistro.push_back(v.CodigosRegistro(r)->Items());

        // Filling the cache covers all the records, yet the current record of the study must be
        // the same afterwards; 7 is a value other than the first or last record.
        estudio_.actual = 7;
        v.CalcularValores(true, kRegistros);
        EXPECT_TRUE(v.CacheActiva());
        EXPECT_EQ(estudio_.actual, 7);
        for (int r = 0; r < kRegistros; ++r) {
            ASSERT_EQ(v.CodigosRegistro(r)->Items(), porRegistro[static_cast<std::size_t>(r)])
                << condiciones.size() << " codes, record " << r;
        }
        v.CalcularValores(false, kRegistros);
    }
}

TEST_F(VirtualCacheTest, TheCacheHoldsWhileOnAndIsDroppedWhenSwitchedOff) {
    ASSERT_EQ(v_.AnadirCodigo("Uno", "A=1"), 1);
    ASSERT_EQ(v_.AnadirCodigo("Dos", "A=2"), 1);
    const std::vector<Codigos> antes = Todos();
    // Record 1 holds A = 1 (1 % 7), so only the first code applies.
    ASSERT_EQ(antes[1], Codigos{1});

    v_.CalcularValores(true, kRegistros);
    // Changes A under a filled cache. The old codes must still be given until it is switched off,
    // and then record 1 gives code 2.
    estudio_.columnas[0]->valores[1] = 2.0;
    EXPECT_EQ(Todos(), antes);  // read from the cache

    v_.CalcularValores(false, kRegistros);
    EXPECT_FALSE(v_.CacheActiva());
    EXPECT_EQ(v_.CodigosRegistro(1)->Items(), Codigos{2});
}

TEST_F(VirtualCacheTest, RecordsOutsideTheCacheAreComputed) {
    ASSERT_EQ(v_.AnadirCodigo("Uno", "A=1"), 1);
    // Only records 0 to 9 are cached. Both are then set to 1: record 20 is computed and sees it,
    // while record 2 keeps the answer stored when A was 2 and no code applied.
    v_.CalcularValores(true, 10);
    estudio_.columnas[0]->valores[20] = 1.0;
    estudio_.columnas[0]->valores[2] = 1.0;
    EXPECT_EQ(v_.CodigosRegistro(20)->Items(), Codigos{1});
    EXPECT_EQ(v_.CodigosRegistro(2)->Items(), Codigos{CodigoNC});  // cached as it was: A=2
    // A negative record gives an empty list, not a null pointer.
    EXPECT_EQ(v_.CodigosRegistro(-1)->Items(), Codigos{});
}

TEST(VirtualCacheSinEstudio, AnUnboundVariableStaysWithoutCache) {
    ScopedWorkspace espacio;
    TVariableVirtual v{"V"};
    v.AsignarAcceso(nullptr, nullptr, nullptr);
    // Without a study there is nothing to evaluate: the request has no effect, and reading a
    // record still gives an empty list.
    v.CalcularValores(true, 5);
    EXPECT_FALSE(v.CacheActiva());
    EXPECT_EQ(v.CodigosRegistro(0)->Items(), Codigos{});
}

}  // namespace
