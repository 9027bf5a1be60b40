// The scales summary: its checks, its settings text both ways (and the
// summary layout it refuses), and its grid: one row per variable on the
// first variable's codes, and with vertical percentages a section per base
// of the codes.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "AyudaRejilla.h"
#include "tables/CuadroResumenEscalas.h"

namespace {

// Three variables with codes 1 to 5 and three records. Read by variable, E1 holds 1, 1, 4; E2
// holds 2, 3, 3; E3 holds 5, 5, 1.
class Escalas : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* n : {"E1", "E2", "E3"}) v_.push_back(p_.Variable(n, 1, EstudioPrueba::CodigosDel1Al(5)));
        p_.V(v_[0]).SetTexto("Primera escala");
        p_.Registros({{"1", "2", "5"}, {"1", "3", "5"}, {"4", "3", "1"}});
    }
    // Needs a warning recorded beforehand, as back() on an empty list is undefined.
    const std::string& Aviso() { return p_.Shell().Avisos().back().texto; }
    EstudioPrueba p_;
    std::vector<int> v_;
};

TEST_F(Escalas, TheGridHasOneRowPerVariableOnTheFirstVariablesCodes) {
    TDefinicionResumenEscalas d;
    for (const int v : v_) EXPECT_TRUE(d.AnadirVariable(v));
    // A repeated variable is refused and adds no row: the grid has 6 rows, three for the variables
    // and three above them.
    EXPECT_FALSE(d.AnadirVariable(v_[0]));
    ASSERT_TRUE(d.Validar());
    auto t = d.Definir();
    ASSERT_NE(t, nullptr);
    const RejillaTabla r = LlenarRejillaResumenEscalas(*t, VistaResumen::Frecuencias);
    // One title column plus five codes. Column c holds code c, and variables start at row 3:
    // Celda(1, 3) is 2 because E1 has code 1 twice.
    ASSERT_EQ(r.rejilla.Columnas(), 6);
    EXPECT_EQ(r.rejilla.Celda(1, 0), "NKCFC1");
    EXPECT_EQ(r.rejilla.Celda(0, 2), "NDKFTOTAL");
    EXPECT_EQ(r.rejilla.Celda(0, 3), "NDFPrimera escala");
    EXPECT_EQ(r.rejilla.Celda(1, 3), "DF2");
    EXPECT_EQ(r.rejilla.Celda(4, 3), "DF1");
    EXPECT_EQ(r.rejilla.Celda(3, 4), "DF2");
    EXPECT_EQ(r.rejilla.Celda(5, 5), "DF2");
    EXPECT_EQ(r.rejilla.Filas(), 6);
    EXPECT_TRUE(r.disposicion.FilIniBloque.empty());
    EXPECT_EQ(r.disposicion.ColIniBloque, (std::vector<int>{2, 3, 4, 5, 6}));
    const RejillaTabla v = LlenarRejillaResumenEscalas(*t, VistaResumen::Verticales);
    EXPECT_EQ(v.rejilla.Celda(0, 0), "NDF%Verticales");
}

TEST_F(Escalas, ALaterVariableMustFitTheFirstOnesCodes) {
    const int grande = p_.Variable("G", 1, EstudioPrueba::CodigosDel1Al(7));
    TDefinicionResumenEscalas d;
    d.AnadirVariable(v_[0]);
    d.AnadirVariable(grande);
    // Columns come from the first variable's five codes, so codes 6 and 7 of G would have none.
    EXPECT_FALSE(d.Validar());
    EXPECT_EQ(Aviso(), "La primera variable debe tener el mayor número de códigos");
}

TEST_F(Escalas, TheSettingsTextKeepsTextsAlignmentsAndRowsAndRefusesTheOtherLayout) {
    TDefinicionResumenEscalas d;
    d.Cabecera = {"Arriba", "Dos"};
    d.AlinCabecera = 1;
    d.AlinPie = 2;
    d.AnadirVariable(v_[1]);
    d.AnadirVariable(v_[2]);
    const std::vector<std::string> lineas = LineasDeTexto(d.Escritor().Texto());
    EXPECT_EQ(lineas[1], "marginal frecuencias");
    EXPECT_TRUE(EsTextoCuadroResumenEscalas(lineas));
    std::vector<std::string> conOtra = lineas;
    // The unknown name goes in before the last line. Reading warns about it and still succeeds,
    // with the two real variables kept in order.
    conOtra.insert(conOtra.end() - 1, "NOHAY");
    TDefinicionResumenEscalas leida;
    ASSERT_TRUE(leida.LeerTexto(conOtra));
    EXPECT_EQ(leida.Cabecera, d.Cabecera);
    EXPECT_EQ(leida.AlinCabecera, 1);
    EXPECT_TRUE(leida.Pie.empty());
    // The footer's alignment survives even though the footer has no lines.
    EXPECT_EQ(leida.AlinPie, 2);
    ASSERT_EQ(leida.Filas.size(), 2u);
    EXPECT_EQ(leida.Filas[1].Item.Variable, v_[2]);
    EXPECT_EQ(Aviso(), "No se encuentra la variable NOHAY");

    TDefinicionResumenEscalas otra;
    // The heading line alone is not enough: the layout after it decides, and this one is refused.
    EXPECT_FALSE(otra.LeerTexto({kCabeceraCuadroResumen, "0", "", "Bases", "Matriz"}));
    EXPECT_EQ(Aviso(), kTextoNoEsCuadroResumen);
}

}  // namespace
