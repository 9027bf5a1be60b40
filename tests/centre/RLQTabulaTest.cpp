// The RLQ tabulation macro: the rows filled from the rank variables with
// their score variables and page breaks, the text per table kind, the
// checks, the dated file that is never overwritten, and the macro step and
// history entry of the ordinary tabulation.
#include <algorithm>
#include <filesystem>

#include "CentroPrueba.h"
#include "centre/RLQTabula.h"
#include "model/Variable.h"

namespace {

// A small study of two brands, the first with two items and the second with one, each score with
// its rank variable.
class RLQTabula : public CentroPrueba {
protected:
    void SetUp() override {
        CentroPrueba::SetUp();
        // Puts the study's file in the private folder, which is also where Ficheros looks for the
        // written macros.
        E().NombreFichero = Ruta("ola1.kcx");
        // The scores are made before the ranks, and the ranks in reverse order, so the expected
        // row order cannot come from the study order.
        for (const char* n : {"RLQ01_01_01", "RLQ01_01_02", "RLQ01_02_01", "$RLQ01_02_01_1", "$RLQ01_01_02_1",
                              "$RLQ01_01_01_1"})
            VariablePorIndice(Variable(n, 3))->Objeto->NoProcesarNoCod = false;
        // Gives the study two records, which a later test unselects to leave nothing to tabulate.
        Valores(0, {"1", "2"});
    }
    // A row that carries a page break is shown with " *" after its name, so one list checks order
    // and breaks together.
    std::vector<std::string> Filas(const TDefinicionTabulacion& d) {
        std::vector<std::string> r;
        for (const TEntradaTabula& e : d.Filas)
            r.push_back(VariablePorIndice(e.Item.Variable)->Objeto->Nombre() + (e.Item.Salto ? " *" : ""));
        return r;
    }
    std::vector<std::string> Ficheros() const { return FicherosDe("RLQ_Tab"); }
};

TEST_F(RLQTabula, RowsGoByGenerationBrandAndItemWithTheirScoresAndBreaks) {
    TDefinicionTabulacion d(kTabulaFrecuencias);
    LlenarFilasRLQ(d);
    // A rank row comes directly before its score row, and the break falls on the last row of a
    // brand: after four rows for brand 1 with two items, after two for brand 2 with one.
    EXPECT_EQ(Filas(d), (std::vector<std::string>{"$RLQ01_01_01_1", "RLQ01_01_01", "$RLQ01_01_02_1", "RLQ01_01_02 *",
                                                  "$RLQ01_02_01_1", "RLQ01_02_01 *"}));
    const std::string filas = "$RLQ01_01_01_1\n BASE TOTAL\nRLQ01_01_01\n BASE TOTAL\n$RLQ01_01_02_1\n BASE TOTAL\n"
                              "RLQ01_01_02\n BASE TOTAL\n*SALTPAG\n$RLQ01_02_01_1\n BASE TOTAL\nRLQ01_02_01\n"
                              " BASE TOTAL\n*SALTPAG\n";
    struct Caso {
        int tipo;
        const char* palabra;
    } casos[] = {{0, "marginal frecuencias"}, {1, "marginal estadísticos"}, {2, "frecuencias"}, {3, "estadísticos"}};
    // The four kinds share the same rows and layout; the text differs in the word for the kind.
    for (const Caso& c : casos) {
        TDefinicionTabulacion t(c.tipo);
        t.Cabecera = {"Estudio RLQ"};
        LlenarFilasRLQ(t);
        EXPECT_EQ(t.Texto(), std::string("Tabulación nueva\n") + c.palabra +
                                 "\n\n0\n\nTextos tablas\n1\nEstudio RLQ\n1\n0\n3\n\nVariables de columnas\n\n"
                                 "Variables de filas\n" + filas + "\nVariables de celdas\n")
            << c.palabra;
    }
    // A study without rank variables gives no rows, and the accept says so.
    CrearEstudio();
    TDefinicionTabulacion vacia(kTabulaFrecuencias);
    LlenarFilasRLQ(vacia);
    EXPECT_TRUE(vacia.Filas.empty());
    // An empty name is how a refusal is reported; the reason is in the error message.
    EXPECT_EQ(AceptarTabulacionRLQ(vacia), "");
    EXPECT_EQ(Errores().back(), "Tabulación general|Debe definir variables en filas");
}

// Each rank row is followed by every other variable whose name stands inside
// its name, once, in study order: the rows equal those of a plain search of
// every name inside every rank name.
TEST_F(RLQTabula, RowsHoldEveryNameInsideARankNameAsAPlainSearchFindsThem) {
    // A new study replaces the fixture's variables, so a name's place in the list below equals its
    // variable index.
    CrearEstudio();
    std::vector<std::string> nombres;
    // Apart from A1, each name is a rank name or lies inside one, so twelve of the thirteen must
    // become rows. Some are mere pieces, such as Q01_01_01_, and one rank name lies inside
    // another.
    for (const char* n : {"LQ01", "$RLQ01_02_01_1", "A1", "RLQ01_02_01", "$RLQ01_0", "Q01_01_01_", "$RLQ01_01_01_1",
                          "RLQ01_01_01_1", "RLQ01_01_01", "$RLQ02_01_01_1", "$RLQ01_01_01_12", "Q02", "RLQ02"}) {
        ASSERT_GE(Variable(n, 3), 0) << n;
        nombres.push_back(n);
    }
    // The sort key puts generation before brand before item: generation 1, brand 2, item 1 gives
    // 10201, which comes before 20101 for generation 2, brand 1, item 1.
    std::vector<std::pair<int, int>> rangos;
    for (int i = 0; i < static_cast<int>(nombres.size()); ++i)
        if (const auto c = LeerRangoRLQ(nombres[static_cast<std::size_t>(i)]))
            rangos.emplace_back(c->generacion * 10000 + c->marca * 100 + c->item, i);
    // The sort must be stable: $RLQ01_01_01_1 and $RLQ01_01_01_12 both have the key 10101 and have
    // to stay in study order.
    std::stable_sort(rangos.begin(), rangos.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> esperadas;
    // A name that fits several ranks, such as LQ01, stays where it was first placed.
    const auto Poner = [&](const std::string& n) {
        if (std::find(esperadas.begin(), esperadas.end(), n) == esperadas.end()) esperadas.push_back(n);
    };
    for (const auto& [clave, r] : rangos) {
        // The rank itself goes first. It is left out of the search after that, because a name is
        // always found inside itself.
        const std::string& rango = nombres[static_cast<std::size_t>(r)];
        Poner(rango);
        for (const std::string& n : nombres)
            if (n != rango && rango.find(n) != std::string::npos) Poner(n);
    }
    TDefinicionTabulacion d(kTabulaFrecuencias);
    LlenarFilasRLQ(d);
    std::vector<std::string> filas;
    for (const TEntradaTabula& e : d.Filas) filas.push_back(VariablePorIndice(e.Item.Variable)->Objeto->Nombre());
    EXPECT_EQ(filas, esperadas);
    // Guards against a match of two lists that hold little more than the ranks.
    EXPECT_GT(filas.size(), rangos.size() + 4);
}

// The macro recorder runs over both accepts and is stopped before its library is read.
TEST_F(RLQTabula, TheAcceptWritesADatedFileTheMacroStepAndTheHistoryEntry) {
    const std::string libreria = Grabar();
    TDefinicionTabulacion d(kTabulaFrecuencias);
    LlenarFilasRLQ(d);
    const std::string primero = AceptarTabulacionRLQ(d);
    // Accepting the same definition again must give a second file with another name, and the first
    // must still hold its text.
    const std::string segundo = AceptarTabulacionRLQ(d);
    TMacro::DetenerGrabacion();
    ASSERT_FALSE(primero.empty()) << ::testing::PrintToString(Errores());
    ASSERT_FALSE(segundo.empty());
    EXPECT_NE(primero, segundo);
    EXPECT_EQ(Ficheros().size(), 2U);
    EXPECT_EQ(Leer(primero), d.Texto());
    EXPECT_TRUE(std::filesystem::path(primero).filename().string().starts_with("RLQ_Tab"));
    EXPECT_NE(Leer(libreria).find("<MACRO tabul>\nTabulación nueva\nfrecuencias\n"), std::string::npos);
    ASSERT_GE(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 40);

    // A rank row without its score row is refused, and nothing is written.
    d.Filas.erase(d.Filas.begin() + 1);
    EXPECT_EQ(AceptarTabulacionRLQ(d), "");
    EXPECT_EQ(Errores().back(), "Tabulación básica|La variable $RLQ01_01_01_1 no tiene su variable de puntuación RLQ01_01_01");
    E().MarcarSeleccionado(0, false);
    E().MarcarSeleccionado(1, false);
    E().RecontarSeleccionados();
    // Filling again brings the missing score row back, so this refusal comes from having no record
    // selected. The count of two files shows that neither refusal wrote one.
    LlenarFilasRLQ(d);
    EXPECT_EQ(AceptarTabulacionRLQ(d), "");
    EXPECT_EQ(Ficheros().size(), 2U);
}

}  // namespace
