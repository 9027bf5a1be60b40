#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/RecordingShell.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/MultiplesDicotomicas.h"
#include "study/Workspace.h"

namespace {

// EDAD, then P5_1..P5_3 with labels Uno, Dos, Tres, then Z; values by record.
class MultiplesDicotomicasTest : public ::testing::Test {
protected:
    void Crear(const std::vector<std::string>& nombres, const std::vector<std::vector<std::string>>& filas) {
        for (const std::string& n : nombres) e_.CrearVariable(n, 1);
        for (const auto& fila : filas) {
            const int r = e_.AnadirRegistro(true);
            for (std::size_t v = 0; v < fila.size(); ++v) e_.EscribirValor(r, static_cast<int>(v), fila[v]);
        }
    }
    void CrearP5(const std::vector<std::vector<std::string>>& filas) {
        Crear({"EDAD", "P5_1", "P5_2", "P5_3", "Z"}, filas);
        e_.Variable(1)->SetTexto("Uno");
        e_.Variable(2)->SetTexto("Dos");
        e_.Variable(3)->SetTexto("Tres");
        e_.Variable(1)->ColumnaInicial = 10;
        e_.Variable(3)->ColumnaFinal = 12;
    }
    std::vector<std::string> Nombres() const {
        std::vector<std::string> n;
        for (int i = 0; i < e_.NumVariables(); ++i) n.push_back(e_.NombreVariable(i));
        return n;
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scoped_{shell_};
    TEstudi e_;
};

TEST_F(MultiplesDicotomicasTest, DichotomousMeansOnlyZeroOneAndDash) {
    Crear({"A", "B", "C", "D"}, {{"0", "1", "", "0"}, {"1", "-", "1", "2"}});
    EXPECT_TRUE(EsBinaria(e_, "A"));
    EXPECT_TRUE(EsBinaria(e_, "B"));
    EXPECT_FALSE(EsBinaria(e_, "C"));
    EXPECT_TRUE(EsBinariaConVacios(e_, "C"));
    EXPECT_FALSE(EsBinariaConVacios(e_, "D"));
    EXPECT_FALSE(EsBinaria(e_, "NADA"));
    TEstudi vacio;
    vacio.CrearVariable("A", 1);
    EXPECT_FALSE(EsBinaria(vacio, "A"));
    EXPECT_FALSE(EsBinariaConVacios(vacio, "A"));
}

TEST_F(MultiplesDicotomicasTest, DetectionGivesTheRootAndTheMembersNumbers) {
    Crear({"P5_1", "P5_2", "P5_4", "XQ_1", "XQ_2", "R_1", "R_2", "S_1", "S_A"},
          {{"0", "1", "1", "0", "0", "2", "0", "1", "1"}, {"1", "0", "-", "1", "1", "1", "1", "0", "0"}});
    EXPECT_EQ(DetectarMultiples(e_, nullptr), (std::vector<std::string>{"P5;1;2;4", "XQ;1;2", "R;2", "S;1"}));
    EXPECT_TRUE(shell_.Avisos().empty());
}

TEST_F(MultiplesDicotomicasTest, ARootThatIsAVariableIsReportedAndDropped) {
    Crear({"Q", "Q_1", "Q_2"}, {{"1", "0", "1"}});
    EXPECT_TRUE(DetectarMultiples(e_, nullptr).empty());
    ASSERT_EQ(shell_.Avisos().size(), 1U);
    EXPECT_EQ(shell_.Avisos()[0].texto,
              "Existe la variable Q que tiene la misma raíz en el nombre\rque las variables múltiples detectadas: Q_*");
    EXPECT_EQ(shell_.Avisos()[0].titulo, "Error por raíz comun");
    CrearMultiples(e_, nullptr, nullptr);
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"Q", "Q_1", "Q_2"}));
}

TEST_F(MultiplesDicotomicasTest, AnotherStudyKeepsOnlyTheRootsItHoldsAsMultipleVariables) {
    Crear({"P5_1", "P5_2", "P6_1", "P6_2"}, {{"0", "1", "1", "0"}});
    TEstudi otro;
    otro.CrearVariable("P5", 2);
    otro.CrearVariable("P6", 1);
    EXPECT_EQ(DetectarMultiples(e_, &otro), (std::vector<std::string>{"P5;1;2"}));
}

TEST_F(MultiplesDicotomicasTest, TheGroupBecomesOneMultipleVariableAtTheFirstMembersPlace) {
    CrearP5({{"30", "1", "0", "1", "7"}, {"31", "0", "0", "0", "8"}, {"32", "0", "0", "", "9"}, {"33", "-", "1", "-", "6"}});
    CrearMultiples(e_, nullptr, nullptr);
    ASSERT_EQ(Nombres(), (std::vector<std::string>{"EDAD", "P5", "Z"}));
    const TVariable& p5 = *e_.Variable(1);
    EXPECT_EQ(p5.TipoDato(), 2);
    ASSERT_EQ(p5.NumCodigos(), 3);
    EXPECT_EQ(p5.EtiquetaCodigoDirecta(0), "Uno");
    EXPECT_EQ(p5.DefinicionCodigo(2), "3");
    EXPECT_EQ(p5.ColumnaInicial, 10);
    EXPECT_EQ(p5.ColumnaFinal, 12);
    EXPECT_EQ(e_.LeerValor(0, 1), "1;3");
    EXPECT_EQ(e_.LeerValor(1, 1), "&");
    EXPECT_EQ(e_.LeerValor(2, 1), "-");
    EXPECT_EQ(e_.LeerValor(3, 1), "2");
    EXPECT_EQ(e_.LeerValor(3, 2), "6");
    EXPECT_TRUE(e_.Modificado);
}

TEST_F(MultiplesDicotomicasTest, AGivenListIsBuiltAsItStandsAndLabelsDefaultToThePlace) {
    Crear({"M_1", "M_2"}, {{"1", "1"}, {"0", "1"}});
    const std::vector<std::string> grupos = {"M;2"};
    CrearMultiples(e_, nullptr, &grupos);
    ASSERT_EQ(Nombres(), (std::vector<std::string>{"M_1", "M"}));
    EXPECT_EQ(e_.Variable(1)->NumCodigos(), 1);
    EXPECT_EQ(e_.LeerValor(0, 1), "2");
}

}  // namespace
