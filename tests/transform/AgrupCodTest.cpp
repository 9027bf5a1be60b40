// Grouping codes: the codes each kind of total gives, the copy's name and
// values, the checks made before anything is created, and the settings text.
#include <string>
#include <vector>

#include "TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "transform/AgrupCod.h"

namespace {

// Runs TAgrupCod on a study with MARCA, coded A=1 to D=4, and the group variable GDC_M. Each row
// of Filas names a source, a group variable and a kind of total; Aceptar checks the rows and then
// makes a $-named copy of each source, with codes built from the source's and the groups'. The
// tests look at that copy, at the errors and history the accept leaves, and at Texto and Leer,
// which take the same settings to text and back.
class AgrupCod : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        marca_ = Variable("MARCA", 1);
        TVariable& m = *VariablePorIndice(marca_)->Objeto;
        for (const auto& [etiqueta, valor] : {std::pair{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}})
            ASSERT_GE(m.AnadirCodigo(etiqueta, valor), 0);
        const int g = Variable("GDC_M", 1);
        ASSERT_GE(VariablePorIndice(g)->Objeto->AnadirCodigo("G1", "1;3"), 0);
        // 3_4 covers 3 and 4, so C is in both groups and B in neither; 9 matches no code of MARCA.
        ASSERT_GE(VariablePorIndice(g)->Objeto->AnadirCodigo("G2", "3_4;9"), 0);
        Valores(marca_, {"1", "2", "-", "4"});
    }
    // Gives each code as label=definition in stored order, so one comparison checks placing,
    // labels and definitions.
    std::vector<std::string> Codigos(const std::string& nombre) {
        const TVariable& v = *VariablePorIndice(IndiceVariable(nombre))->Objeto;
        std::vector<std::string> c;
        for (int i = 0; i < v.NumCodigos(); ++i) c.push_back(v.EtiquetaCodigo(i) + "=" + v.DefinicionCodigo(i));
        return c;
    }
    int marca_ = -1;
};

TEST_F(AgrupCod, EachKindPlacesTheGroupTotalsAndTheCopyTakesTheActiveValues) {
    // In the two kinds that place totals within the groups, C appears twice, once per group, the
    // ungrouped B goes last, and a BR mark ends each group's block. The numbered kind shows C as
    // (1/ 2) for its two groups and gives B no number. An empty kind gives the same codes as Al
    // final.
    struct Caso {
        std::string tipo;
        std::vector<std::string> codigos;
    } casos[] = {
        {"Al principio", {"G1=1;3", "G2=3_4;9", "A=1", "B=2", "C=3", "D=4"}},
        {"Al final", {"A=1", "B=2", "C=3", "D=4", "G1=1;3", "G2=3_4;9"}},
        {"", {"A=1", "B=2", "C=3", "D=4", "G1=1;3", "G2=3_4;9"}},
        {"En los grupos (al principio)", {"G1=1;3", "A=1", "C<BR>=3", "G2=3_4;9", "C=3", "D<BR>=4", "B=2"}},
        {"En los grupos (al final)", {"A=1", "C=3", "G1<BR>=1;3", "C=3", "D=4", "G2<BR>=3_4;9", "B=2"}},
        {"Sólo totales", {"G1=1;3", "G2=3_4;9"}},
        {"Al final numerada", {"(1) A=1", "B=2", "(1/ 2)  C=3", "(2) D=4", "G1 (Total 1)=1;3", "G2 (Total 2)=3_4;9"}},
    };
    MarcarSeleccionado(3, false);
    E().RecontarSeleccionados();
    for (const Caso& c : casos) {
        TAgrupCod d;
        // Each pass replaces the $MARCA of the pass before, so the study stays at three variables.
        d.Reemplazar = true;
        d.Filas = {{"MARCA", "GDC_M", c.tipo}};
        // Cleared here so that the check after the accept shows that this accept sets it.
        MarcarModificado(false);
        ASSERT_TRUE(d.Aceptar()) << c.tipo;
        EXPECT_TRUE(EstudioModificado());
        EXPECT_EQ(Nombres(), (std::vector<std::string>{"MARCA", "GDC_M", "$MARCA"})) << c.tipo;
        EXPECT_EQ(Codigos("$MARCA"), c.codigos) << c.tipo;
        // The mark - is copied, while the record made inactive above stays empty although MARCA
        // holds 4 there.
        EXPECT_EQ(Columna(IndiceVariable("$MARCA")), (std::vector<std::string>{"1", "2", "-", ""})) << c.tipo;
    }
    TAgrupCod otra;
    // Without Reemplazar the existing $MARCA is kept and each row takes the next free suffix.
    otra.Filas = {{"MARCA", "GDC_M", "Al final"}, {"MARCA", "GDC_M", "Sólo totales"}};
    ASSERT_TRUE(otra.Aceptar());
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"MARCA", "GDC_M", "$MARCA", "$MARCA_1", "$MARCA_2"}));
    // Seven accepts in the loop plus this one: there is one entry per accept, not per row.
    EXPECT_EQ(historico_->Acciones().size(), 8U);
}

TEST_F(AgrupCod, EveryRowIsCheckedBeforeAnythingIsMadeAndAFailureLeavesNoEntry) {
    // A decimal value is no whole number of a group.
    const int t = Variable("GDC_N", 3);
    ASSERT_GE(VariablePorIndice(t)->Objeto->AnadirCodigo("Mal", "1,5"), 0);
    ASSERT_EQ(VariablePorIndice(t)->Objeto->NumCodigos(), 1);
    // In the last three cases the first row is valid, so a copy made before the second row was
    // checked would show in the variable count, which must stay at MARCA, GDC_M and GDC_N.
    struct Caso {
        std::vector<TFilaAgrupCod> filas;
        std::string mensaje;
    } casos[] = {
        {{}, "Debe definir variables a analizar"},
        {{{"", "GDC_M", ""}}, "Debe definir variables a analizar"},
        {{{"MARCA", "GDC_M", ""}, {"NADA", "GDC_M", ""}}, "No se encuentra la variable NADA"},
        {{{"MARCA", "GDC_M", ""}, {"MARCA", "GDC_M", "Raro"}}, "Tipo de total incorrecto Raro"},
        {{{"MARCA", "GDC_M", ""}, {"MARCA", "GDC_N", ""}}, "La definición del grupo Mal no es correcta"},
    };
    for (const Caso& c : casos) {
        TAgrupCod d;
        d.Filas = c.filas;
        MarcarModificado(false);
        EXPECT_FALSE(d.Aceptar()) << c.mensaje;
        EXPECT_EQ(Errores().back(), "Agrupar códigos|" + c.mensaje);
        EXPECT_EQ(NumVariables(), 3);
        EXPECT_TRUE(historico_->Acciones().empty());
        EXPECT_FALSE(EstudioModificado());
    }
}

// A row blank in its three cells, text beyond them, is written back blank
// and would not be read again: it is no row.
TEST_F(AgrupCod, ARowBlankInItsThreeCellsIsNoRowAndTheTextReadsBackAsWritten) {
    TAgrupCod d;
    LectorParametros l;
    // The blank row stands first in the matrix, which shows that it is skipped and does not end
    // the reading.
    l.AbrirTexto("Agrupar codigos\n\nReemplazar\n\nVariables con grupos\nGDC_M\n\nMatriz\n\t \t\tnota\n"
                 "MARCA\tGDC_M\tAl final\t\n\n\n");
    ASSERT_TRUE(d.Leer(l));
    ASSERT_EQ(d.Filas.size(), 1U);
    EXPECT_EQ(d.Filas[0].origen, "MARCA");
    TAgrupCod otra;
    LectorParametros m;
    m.AbrirTexto(d.Texto());
    ASSERT_TRUE(otra.Leer(m));
    EXPECT_EQ(otra.Texto(), d.Texto());
}

TEST_F(AgrupCod, TheSettingsTextStartsWithTheGroupVariablesAndReadsItsSections) {
    Variable("SEXO", 1);
    ASSERT_GE(VariablePorIndice(IndiceVariable("SEXO"))->Objeto->AnadirCodigo("H", "1"), 0);
    TAgrupCod d;
    EXPECT_EQ(d.Grupos, (std::vector<std::string>{"GDC_M"}));
    d.Reemplazar = true;
    d.AnadirGrupo("SEXO");
    d.AnadirGrupo("SEXO");
    d.Filas = {{"MARCA", "GDC_M", "Al final"}, {"SEXO", "SEXO", ""}};
    EXPECT_EQ(d.Texto(), "Agrupar codigos\n\nReemplazar\n\nVariables con grupos\nGDC_M\nSEXO\n\nMatriz\n"
                         "MARCA\tGDC_M\tAl final\t\nSEXO\tSEXO\t\t\n\n\n");
    TAgrupCod leido;
    LectorParametros l;
    // Text after the header's name is accepted and cells are trimmed. The list read replaces the
    // starting GDC_M: the line with two cells gives SEXO alone, NADA gives a notice without
    // failing the read, and MARCA after it is not added.
    l.AbrirTexto("Agrupar codigos (v2)\n\nNo reemplazar\n\nVariables con grupos\n GDC_M\tSEXO \nNADA\nMARCA\n\nMatriz\n"
                 " MARCA \t GDC_M\tAl final\t\nSEXO\tSEXO\t\t\n\n\n");
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_FALSE(leido.Reemplazar);
    EXPECT_EQ(leido.Grupos, (std::vector<std::string>{"SEXO"}));
    ASSERT_EQ(leido.Filas.size(), 2U);
    EXPECT_EQ(leido.Filas[0].grupos, "GDC_M");
    EXPECT_EQ(leido.Filas[1].origen, "SEXO");
    ASSERT_EQ(shell_.Avisos().size(), 1U);
    EXPECT_NE(shell_.Avisos()[0].texto.find("No se encuentra la variable NADA"), std::string::npos);
    LectorParametros ajeno;
    ajeno.AbrirTexto("Dicotomizar\n");
    EXPECT_FALSE(leido.Leer(ajeno));
    EXPECT_EQ(Errores().back(), "Agrupar códigos|El archivo no contiene información de agrupar códigos");
}

}  // namespace
