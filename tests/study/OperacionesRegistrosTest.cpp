#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "formula/CompiladorCompartido.h"
#include "model/Lists.h"
#include "shell/RecordingShell.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/OperacionesRegistros.h"
#include "study/Workspace.h"

namespace {

// A current study with NUM numeric (0), TXT text (1), ID categorical (2) and
// MUL multiple (3).
class OperacionesRegistrosTest : public ::testing::Test {
protected:
    void SetUp() override {
        CrearEstudio();
        InstalarCompiladorCompartido();
        E().CrearVariable("NUM", 3);
        E().CrearVariable("TXT", 5);
        E().CrearVariable("ID", 1);
        E().CrearVariable("MUL", 2);
    }
    void TearDown() override { InstalarCompiladorCondiciones({}); }
    TEstudi& E() { return EstudioActual(); }

    // One record per value of NUM; ID numbers the records, TXT and MUL follow it.
    void Registros(const std::vector<std::string>& num) {
        for (std::size_t r = 0; r < num.size(); ++r) {
            const int i = E().AnadirRegistro(true);
            E().EscribirValor(i, 0, num[r]);
            E().EscribirValor(i, 1, "t" + std::to_string(r));
            E().EscribirValor(i, 2, std::to_string(r));
            E().EscribirValor(i, 3, std::to_string(r) + ";9");
        }
    }
    std::vector<std::string> Columna(int variable) {
        std::vector<std::string> v;
        for (int r = 0; r < E().NumRegistros(); ++r) v.push_back(E().LeerValor(r, variable));
        return v;
    }
    static TIntegerList Claves(std::initializer_list<int> indices) {
        TIntegerList l;
        for (int i : indices) l.Anadir(i);
        return l;
    }
    // Every column still holds the record numbered by ID.
    void EsperarRegistrosEnteros() {
        for (int r = 0; r < E().NumRegistros(); ++r) {
            const std::string id = E().LeerValor(r, 2);
            EXPECT_EQ(E().LeerValor(r, 1), "t" + id) << r;
            EXPECT_EQ(E().LeerValor(r, 3), id + ";9") << r;
        }
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scopedShell_{shell_};
};

TEST_F(OperacionesRegistrosTest, SpecialValuesSortAfterOrdinaryOnesInTheirOwnOrder) {
    Registros({"3", "", "1", "&", "-", "+"});
    OrdenarRegistros(E(), Claves({0}), 0, 5, true);
    // "+" is an ordinary value: its stored number lies below every number.
    EXPECT_EQ(Columna(0), (std::vector<std::string>{"+", "1", "3", "&", "-", ""}));
    EsperarRegistrosEnteros();
    OrdenarRegistros(E(), Claves({0}), 0, 5, false);
    EXPECT_EQ(Columna(0), (std::vector<std::string>{"", "-", "&", "3", "1", "+"}));
    EsperarRegistrosEnteros();
    EXPECT_TRUE(E().Modificado);
}

TEST_F(OperacionesRegistrosTest, EveryKeySortsDescendingInADescendingSort) {
    Registros({"1", "2", "1", "2", "1"});
    for (int r = 0; r < 5; ++r) E().EscribirValor(r, 1, r % 2 == 0 ? "a" : "b");
    E().EscribirValor(4, 1, "z");
    OrdenarRegistros(E(), Claves({0, 1}), 0, 4, false);
    EXPECT_EQ(Columna(0), (std::vector<std::string>{"2", "2", "1", "1", "1"}));
    EXPECT_EQ(Columna(1), (std::vector<std::string>{"b", "b", "z", "a", "a"}));
}

TEST_F(OperacionesRegistrosTest, TextKeysCompareByCharacterCodes) {
    Registros({"1", "1", "1", "1"});
    const std::vector<std::string> textos = {"a", "B", "\xC3\xA9", "Z"};  // é is 0xE9
    for (int r = 0; r < 4; ++r) E().EscribirValor(r, 1, textos[static_cast<std::size_t>(r)]);
    OrdenarRegistros(E(), Claves({1}), 0, 3, true);
    EXPECT_EQ(Columna(1), (std::vector<std::string>{"B", "Z", "a", "\xC3\xA9"}));
}

TEST_F(OperacionesRegistrosTest, EqualKeysKeepTheirOrder) {
    const std::vector<std::vector<int>> casos = {
        {2, 1, 2, 1, 2, 1, 2, 1},
        {5, 5, 5, 5, 5, 5},
        {1, 2, 3, 4, 5, 6, 7},
        {7, 6, 5, 4, 3, 2, 1, 0},
        {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3, 2, 3, 8, 4, 6, 2, 6, 4, 3},
    };
    for (const bool ascendente : {true, false}) {
        for (const auto& claves : casos) {
            CrearEstudio();
            E().CrearVariable("NUM", 3);
            E().CrearVariable("TXT", 5);
            E().CrearVariable("ID", 1);
            E().CrearVariable("MUL", 2);
            std::vector<std::string> textos;
            std::vector<std::pair<int, int>> referencia;
            for (std::size_t r = 0; r < claves.size(); ++r) {
                textos.push_back(std::to_string(claves[r]));
                referencia.emplace_back(claves[r], static_cast<int>(r));
            }
            Registros(textos);
            EXPECT_TRUE(OrdenarRegistros(E(), Claves({0}), 0, static_cast<int>(claves.size()) - 1, ascendente));
            std::stable_sort(referencia.begin(), referencia.end(), [ascendente](const auto& a, const auto& b) {
                return ascendente ? a.first < b.first : a.first > b.first;
            });
            std::vector<std::string> esperado;
            for (const auto& [clave, id] : referencia) esperado.push_back(std::to_string(id));
            EXPECT_EQ(Columna(2), esperado);
            EsperarRegistrosEnteros();
        }
    }
}

// Keys of every kind, marks and equal values among them: after the sort every
// two neighbours compare in order, and equal ones keep the order they had.
TEST_F(OperacionesRegistrosTest, SortingByManyKeysOrdersAsTheComparisonAndKeepsEqualRecordsInOrder) {
    CrearEstudio();
    const int id = E().CrearVariable("ID", 1);
    const std::vector<std::pair<const char*, int>> variables = {
        {"CAT", 1}, {"NUM", 3}, {"TXT", 5}, {"LOGICA", 16}, {"FECHA", 6}, {"NEGATIVA", 3}};
    for (const auto& [nombre, tipo] : variables) ASSERT_GT(E().CrearVariable(nombre, tipo), 0) << nombre;
    const char* marcas[] = {"&", "-", "", "+"};
    const int n = 600;
    E().AnadirRegistros(n);
    for (int r = 0; r < n; ++r) {
        const unsigned h = static_cast<unsigned>(r) * 2654435761U;
        const auto valor = [&](int salto, const std::string& normal) {
            return (h >> salto) % 9 == 0 ? std::string(marcas[(h >> (salto + 4)) % 4]) : normal;
        };
        E().EscribirValor(r, id, std::to_string(r));
        E().EscribirValor(r, 1, valor(3, std::to_string((h >> 8) % 4)));
        E().EscribirValor(r, 2, valor(5, std::to_string((h >> 12) % 5) + ",5"));
        E().EscribirValor(r, 3, valor(7, std::string(1, static_cast<char>('a' + (h >> 16) % 3))));
        E().EscribirValor(r, 4, valor(9, (h >> 18) % 2 ? "1" : "0"));
        E().EscribirValor(r, 5, valor(11, std::to_string(1 + (h >> 20) % 3) + "/02/2003"));
        E().EscribirValorNumerico(r, 6, ((h >> 22) % 5) * -1.5 + 3.0);
    }
    const std::vector<std::vector<int>> listas = {{1}, {1, 2}, {3, 1}, {4, 2}, {5, 6, 1}, {6, 4, 3}, {2, 3, 4, 5, 1}};
    for (const bool ascendente : {true, false}) {
        for (const std::vector<int>& lista : listas) {
            TIntegerList claves;
            for (int v : lista) claves.Anadir(v);
            std::vector<int> antes;
            for (int r = 0; r < n; ++r) antes.push_back(std::stoi(E().LeerValor(r, id)));
            ASSERT_TRUE(OrdenarRegistros(E(), claves, 0, n - 1, ascendente));
            std::vector<int> posicion(n);
            for (int r = 0; r < n; ++r) posicion[static_cast<std::size_t>(antes[static_cast<std::size_t>(r)])] = r;
            for (int r = 0; r + 1 < n; ++r) {
                const int d = CompararRegistros(E(), claves, r, r + 1, ascendente);
                ASSERT_LE(d, 0) << "records " << r << " and " << r + 1 << ", keys " << lista.size();
                const int a = std::stoi(E().LeerValor(r, id));
                const int b = std::stoi(E().LeerValor(r + 1, id));
                if (d == 0) {
                    ASSERT_LT(posicion[static_cast<std::size_t>(a)], posicion[static_cast<std::size_t>(b)]) << r;
                }
            }
        }
    }
}

TEST_F(OperacionesRegistrosTest, AKeyThatIsNoVariableRefusesTheSortBeforeAnythingMoves) {
    Registros({"3", "1", "2"});
    EXPECT_FALSE(OrdenarRegistros(E(), Claves({0, 9}), 0, 2, true));
    EXPECT_FALSE(OrdenarRegistros(E(), Claves({-1}), 0, 2, true));
    EXPECT_EQ(Columna(0), (std::vector<std::string>{"3", "1", "2"}));
}

TEST_F(OperacionesRegistrosTest, ARangeSortLeavesTheOtherRecordsAndTheFlagsInPlace) {
    Registros({"9", "4", "3", "2", "0"});
    E().MarcarSeleccionado(1, false);
    OrdenarRegistros(E(), Claves({0}), 1, 3, true);
    EXPECT_EQ(Columna(0), (std::vector<std::string>{"9", "2", "3", "4", "0"}));
    EXPECT_FALSE(E().RegistroSeleccionado(1));
    EXPECT_TRUE(E().RegistroSeleccionado(3));
    EsperarRegistrosEnteros();
    OrdenarRegistros(E(), Claves({0}), -5, 99, true);
    EXPECT_EQ(Columna(0), (std::vector<std::string>{"0", "2", "3", "4", "9"}));
}

TEST_F(OperacionesRegistrosTest, SwappingMovesValuesButNotTheSelection) {
    Registros({"1", "2"});
    E().MarcarSeleccionado(0, false);
    IntercambiarRegistros(E(), 0, 1);
    EXPECT_EQ(Columna(0), (std::vector<std::string>{"2", "1"}));
    EXPECT_FALSE(E().RegistroSeleccionado(0));
    EXPECT_TRUE(E().RegistroSeleccionado(1));
    EsperarRegistrosEnteros();
}

TEST_F(OperacionesRegistrosTest, CompareReadsTheKeysOfTwoRecords) {
    Registros({"5", "2", "5"});
    EXPECT_GT(CompararRegistros(E(), Claves({0}), 0, 1, true), 0);
    EXPECT_LT(CompararRegistros(E(), Claves({0}), 0, 1, false), 0);
    EXPECT_EQ(CompararRegistros(E(), Claves({0}), 0, 2, true), 0);
    EXPECT_LT(CompararRegistros(E(), Claves({0, 2}), 0, 2, true), 0);
}

TEST_F(OperacionesRegistrosTest, DeletingByAConditionCompactsEveryColumn) {
    Registros({"0", "1", "2", "3", "4", "5"});
    E().MarcarSeleccionado(3, false);
    E().FijarRegistroActual(4);
    EXPECT_EQ(BorrarRegistrosCondicion(E(), "NUM=2 O NUM=5"), 2);
    EXPECT_EQ(E().NumRegistros(), 4);
    EXPECT_EQ(Columna(0), (std::vector<std::string>{"0", "1", "3", "4"}));
    EsperarRegistrosEnteros();
    EXPECT_FALSE(E().RegistroSeleccionado(2));
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 3);
    EXPECT_EQ(E().RegistroActual(), 0);
}

TEST_F(OperacionesRegistrosTest, AConditionThatCannotBeEvaluatedDeletesNothing) {
    Registros({"0", "1", "2"});
    for (const char* condicion : {"NUM=", "NUM+1", "NADA=1", ""}) {
        E().Modificado = false;
        EXPECT_EQ(BorrarRegistrosCondicion(E(), condicion), 0) << condicion;
        EXPECT_EQ(E().NumRegistros(), 3) << condicion;
        EXPECT_FALSE(E().Modificado) << condicion;
    }
    EXPECT_EQ(BorrarRegistrosCondicion(E(), "NUM>5"), 0);
    EXPECT_EQ(BorrarRegistrosCondicion(E(), "NUM>=0"), 3);
    EXPECT_EQ(E().NumRegistros(), 0);
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 0);
}

TEST_F(OperacionesRegistrosTest, AppendedRecordsFollowTheVariablePositions) {
    Registros({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    TEstudi otro;
    otro.CrearVariable("A", 3);
    otro.CrearVariable("B", 5);
    otro.CrearVariable("C", 1);
    for (int r = 0; r < 3; ++r) {
        otro.AnadirRegistro(true);
        otro.EscribirValor(r, 0, std::to_string(100 + r));
        otro.EscribirValor(r, 1, "t" + std::to_string(20 + r));
        otro.EscribirValor(r, 2, std::to_string(20 + r));
    }
    EXPECT_TRUE(AnadirRegistrosDe(E(), otro));
    ASSERT_EQ(E().NumRegistros(), 13);
    for (int r = 10; r < 13; ++r) {
        EXPECT_EQ(E().LeerValor(r, 0), std::to_string(90 + r));
        EXPECT_EQ(E().LeerValor(r, 1), "t" + std::to_string(10 + r));
        EXPECT_EQ(E().LeerValor(r, 3), "") << "a variable the other study lacks is blank";
        EXPECT_TRUE(E().RegistroSeleccionado(r));
    }
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 13);
}

TEST_F(OperacionesRegistrosTest, LockedRecordsLoseTheirSelection) {
    Registros({"0", "1", "2", "3"});
    E().Opciones.BloqRegistros = {1, 3, 40};
    DeseleccionarRegistrosBloqueados(E());
    EXPECT_EQ(E().NumRegistrosSeleccionados(), 2);
    EXPECT_FALSE(E().RegistroSeleccionado(1));
    EXPECT_FALSE(E().RegistroSeleccionado(3));
}

TEST_F(OperacionesRegistrosTest, OnlyAPermutationOfAllRecordsIsApplied) {
    Registros({"0", "1", "2"});
    EXPECT_FALSE(PermutarRegistros(E(), {0, 1}));
    EXPECT_FALSE(PermutarRegistros(E(), {0, 0, 1}));
    EXPECT_FALSE(PermutarRegistros(E(), {0, 1, 3}));
    EXPECT_EQ(Columna(0), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_TRUE(PermutarRegistros(E(), {2, 0, 1}));
    EXPECT_EQ(Columna(0), (std::vector<std::string>{"2", "0", "1"}));
    EsperarRegistrosEnteros();
}

}  // namespace
