// The scales table's four grids: codes of the first variable for all, the
// means and deviations of numeric variables, the grand means of the valid
// means only, a variable with fewer codes, zero blanking, the name column
// removed; the t letters with their levels, the options' accept, the legend.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "study/ProgramSettings.h"
#include "study/Propietats.h"
#include "tables/RejillasEscalas.h"
#include "tabulation/TablaMarginal.h"

namespace {

// Codes shared by the scales, so that their answers fall into the same three columns.
const EstudioPrueba::Codigos kTres = {{"Nada", "1"}, {"Algo", "2"}, {"Mucho", "3"}};

// Fixture for the scales grids. A test creates variables, passes them to Hacer to compute the
// marginal table, and then calls Rejillas, which builds the four grids from that table.
class RejillasEscalasTest : public ::testing::Test {
protected:
    void SetUp() override {
        TPropietats& o = p_.E().Opciones;
        o.BCNcForaBas = o.BCGuioForaBas = o.BCNoDefForaBas = false;
        o.EliNomVar = false;
        o.EstBasMit = o.EstBasDes = o.EstBasBas = true;
        o.DecPer = 0;
        o.DecEst = 2;
    }
    // Computes one unfiltered row per variable and then marks the table as a scales table before
    // the grids are built. Each call replaces the previous table, so references to the old one
    // become invalid.
    TTabBasMar& Hacer(const std::vector<int>& variables) {
        std::vector<TFilaBasica> filas;
        for (int v : variables) filas.push_back({v, {-1}});
        // New variables carry the text "*" of the program's mode; these have none.
        for (int v = 0; v < p_.E().NumVariables(); ++v)
            if (p_.V(v).Texto() == "*") p_.V(v).SetTexto("");
        t_ = std::make_unique<TTabBasMar>();
        EXPECT_TRUE(t_->Calcular(filas, -1, 0)) << t_->Error();
        t_->Escalas = true;
        return *t_;
    }
    // The arguments are positions in the list of significance levels, and a negative one leaves
    // that level out. Niveles(4, -1) therefore selects a single level, the case in which no
    // letters are given.
    static OpcionesTStudent Niveles(int inferior, int superior, bool unaCola = false) {
        OpcionesTStudent t;
        t.unaCola = unaCola;
        if (inferior >= 0) t.niveles[static_cast<std::size_t>(inferior)] = true;
        if (superior >= 0) t.niveles[static_cast<std::size_t>(superior)] = true;
        return t;
    }
    // Dereferences t_, so Hacer must have run first. By default it uses the levels at positions 4
    // and 6.
    RejillasEscalas Rejillas(const OpcionesTStudent& t = Niveles(4, 6), OpcionesEscalas o = {}) {
        return LlenarRejillasEscalas(*t_, o, t);
    }

    EstudioPrueba p_;
    std::unique_ptr<TTabBasMar> t_;
};

TEST_F(RejillasEscalasTest, FourGridsOfTheCodesWithMeansAndGrandMeans) {
    const int e1 = p_.Variable("E1", 3, kTres);
    const int e2 = p_.Variable("E2", 3, kTres);
    p_.Valores(e1, {"1", "2", "3", "3"});
    p_.Valores(e2, {"1", "1", "2", "3"});
    p_.V(e1).SetTexto("Satisfacción con el precio del producto");
    Hacer({e1, e2});
    const RejillasEscalas r = Rejillas();
    // E1 has the mean 9/4 = 2,25 and E2 7/4 = 1,75, so the grand mean is 2,00. The deviations
    // divide by n - 1: for E1 the squares sum to 2,75, and sqrt(2,75 / 3) is 0,96.
    EXPECT_EQ(VolcadoRejilla(r.rejillas[kEscAbsolutos]),
              "NFAbsolutos||NDFNada|NDFAlgo|NDFMucho|NDFMedia|NDFDesv\n"
              "NFSatisfacción con el\\rprecio del producto|NFE1|DF1|DF1|DF2|DF2,25|DF0,96\n"
              "NF|NFE2|DF2|DF1|DF1|DF1,75|DF0,96\n"
              "NFGran Media|NDF2,00|||||\n"
              "NFMedia total|NDF2,00|||||\n");
    // The percentages grid has no summary rows.
    EXPECT_EQ(VolcadoRejilla(r.rejillas[kEscPorcentajes]),
              "NFPorcentajes||NDFNada|NDFAlgo|NDFMucho|NDFMedia|NDFDesv\n"
              "NFSatisfacción con el\\rprecio del producto|NFE1|DF25%|DF25%|DF50%|DF2,25|DF0,96\n"
              "NF|NFE2|DF50%|DF25%|DF25%|DF1,75|DF0,96\n");
    EXPECT_EQ(r.rejillas[kEscAbsPorcentajes].Celda(4, 1), "DF2\r50%");
    EXPECT_EQ(r.rejillas[kEscTStudent].Celda(2, 0), "NDFNada\r(A)");
    // Celda takes the column first and then the row. The t grid keeps a third line for the
    // letters, so a cell without any still ends in a line break.
    EXPECT_EQ(r.rejillas[kEscTStudent].Celda(4, 1), "DF2\r50%\r");
    EXPECT_EQ(r.rejillas[kEscTStudent].Filas(), 5);
    // The two summary rows have entries of their own after the two variables, so the list is
    // longer than the number of variables.
    EXPECT_EQ(r.disposicion.FilIniBloque, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(r.disposicion.FilBase, (std::vector<int>{-1, -1, -1, -1}));
    // A second build starts from nothing.
    EXPECT_EQ(Rejillas().disposicion.FilIniBloque.size(), 4U);
}

// Grand means take only valid means; a categorical scale has none, so the
// summary rows and the mean columns go; a shorter code list leaves cells empty.
TEST_F(RejillasEscalasTest, InvalidMeansAndMissingCodesLeaveEmptyCells) {
    const int e1 = p_.Variable("E1", 3, kTres);
    const int vacia = p_.Variable("E2", 3, kTres);
    const int corta = p_.Variable("C", 1, {{"Nada", "1"}, {"Algo", "2"}});
    p_.Valores(e1, {"1", "2", "3", "3"});
    p_.Valores(vacia, {"", "", "", ""});
    p_.Valores(corta, {"1", "2", "2", "1"});
    Hacer({e1, vacia});
    RejillasEscalas r = Rejillas();
    // E2 has no answers and so no valid mean. Counting it as zero would halve the grand mean to
    // about 1,13; leaving it out keeps E1's 2,25.
    EXPECT_EQ(r.rejillas[kEscAbsolutos].Celda(1, 3), "NDF2,25");
    EXPECT_EQ(r.rejillas[kEscAbsolutos].Celda(1, 4), "NDF2,25");
    EXPECT_EQ(r.rejillas[kEscAbsolutos].Celda(5, 2), "DF");
    Hacer({vacia});
    r = Rejillas();
    // With no valid mean at all, the summary row remains but shows no number.
    EXPECT_EQ(r.rejillas[kEscAbsolutos].Celda(1, 2), "NDF");
    Hacer({e1, corta});
    r = Rejillas();
    EXPECT_EQ(r.rejillas[kEscAbsolutos].Columnas(), 7);
    // The header and the two variables are the only rows, since the summary rows are gone.
    EXPECT_EQ(r.rejillas[kEscAbsolutos].Filas(), 3);
    EXPECT_EQ(r.rejillas[kEscAbsolutos].Celda(3, 2), "DF2");
    // The second scale has no third code, so this cell is completely empty, without even the "DF"
    // format letters that a blank value carries elsewhere.
    EXPECT_EQ(r.rejillas[kEscAbsolutos].Celda(4, 2), "");
    EXPECT_EQ(r.rejillas[kEscTStudent].Celda(4, 2), "");
}

TEST_F(RejillasEscalasTest, ZeroBlankingAndTheNameColumnRemoved) {
    const int e1 = p_.Variable("E1", 3, kTres);
    p_.Valores(e1, {"1", "1", "3", "3"});
    Hacer({e1});
    // With both scale options on, the cell of the unanswered code 2 is emptied in all four grids,
    // and the percentage is written as 50 without its sign.
    RejillasEscalas r = Rejillas(Niveles(4, 6), {true, true});
    for (const RejillaTexto& g : r.rejillas) EXPECT_EQ(g.Celda(3, 1), "");
    EXPECT_EQ(r.rejillas[kEscPorcentajes].Celda(2, 1), "DF50");
    p_.E().Opciones.EliNomVar = true;
    Hacer({e1});
    r = Rejillas();
    const RejillaTexto& g = r.rejillas[kEscAbsolutos];
    // Without the name column only one stub column is left, so the codes start at column 1 and
    // cell positions used with the wider grid no longer apply.
    EXPECT_EQ(g.columnasFijas, 1);
    EXPECT_EQ(VolcadoRejilla(g),
              "NFAbsolutos|NDFNada|NDFAlgo|NDFMucho|NDFMedia|NDFDesv\n"
              "NF|DF2|DF0|DF2|DF2,00|DF1,15\n"
              "NFGran Media|NDF2,00||||\n"
              "NFMedia total|NDF2,00||||\n");
}

// Code 0 beats codes 1 and 2 (upper level), code 2 beats code 1 only at the
// lower level; codes with a higher percentage are never marked.
TEST_F(RejillasEscalasTest, LettersMarkTheCodesBeatenAtEachLevel) {
    const int e = p_.Variable("E", 1, kTres);
    // The answers are 53, 17 and 30 out of 100, so each count is also its percentage.
    std::vector<std::string> v(53, "1");
    v.insert(v.end(), 17, "2");
    v.insert(v.end(), 30, "3");
    p_.Valores(e, v);
    TTabBasMar& t = Hacer({e});
    const OpcionesTStudent dosNiveles = Niveles(4, 6);  // 95 % and 99 %, two tails
    // The arguments after the table are the variable, the code's position, its count and the base.
    // The letters name the columns of the beaten codes, A being the first; capitals stand for the
    // upper level and small letters for the lower one.
    EXPECT_EQ(MarcasT(t, 0, 0, 53, 100, dosNiveles), "BC");
    EXPECT_EQ(MarcasT(t, 0, 2, 30, 100, dosNiveles), "b");
    EXPECT_EQ(MarcasT(t, 0, 1, 17, 100, dosNiveles), "");
    // A base of zero yields no letters.
    EXPECT_EQ(MarcasT(t, 0, 0, 53, 0, dosNiveles), "");
    // One level chosen: no letters at all.
    EXPECT_EQ(MarcasT(t, 0, 0, 53, 100, Niveles(4, -1)), "");
    EXPECT_EQ(Rejillas().rejillas[kEscTStudent].Celda(2, 1), "DF53\r53%\rBC");
    // With a single level the counts and percentages stay, and the letters line is present but
    // empty.
    EXPECT_EQ(Rejillas(Niveles(4, -1)).rejillas[kEscTStudent].Celda(2, 1), "DF53\r53%\r");
}

TEST(OpcionesTStudent, OnlyTwoLevelsAreWrittenAndTheLegendNamesThem) {
    OpcionesTStudent uno;
    uno.niveles[4] = true;
    // Stu99 is set beforehand so that a refused accept can be told apart from one that writes: the
    // setting must still be true afterwards.
    EscribirIniBool("TabEsc", "Stu99", true);
    EXPECT_FALSE(AceptarTStudent(uno));
    EXPECT_TRUE(LeerIniBool("TabEsc", "Stu99"));
    OpcionesTStudent dos = uno;
    dos.niveles[1] = true;
    dos.unaCola = true;
    ASSERT_TRUE(AceptarTStudent(dos));
    const OpcionesTStudent leidas = OpcionesTStudent::Leer();
    EXPECT_TRUE(LeerIniBool("TabEsc", "student"));
    // An accepted choice also clears the levels that are not part of it, so the 99% switch set
    // above is turned off.
    EXPECT_FALSE(LeerIniBool("TabEsc", "Stu99"));
    // The lower and upper levels follow from the positions, not from the order of selection: 4 was
    // set first but is the upper one. With one tail the 95% critical value is 1,64.
    EXPECT_EQ(leidas.Inferior(), 1);
    EXPECT_EQ(leidas.Superior(), 4);
    EXPECT_DOUBLE_EQ(leidas.Critico(leidas.Superior()), 1.64);
    EXPECT_EQ(LeyendaTStudent(leidas), "Prueba de Significación T (1 cola) 68.27% (t~z=0.48) - 95% (t~z=1.64)");
    // Cancelling switches the test off in the stored settings.
    CancelarTStudent();
    EXPECT_FALSE(LeerIniBool("TabEsc", "student"));
}

TEST(TextoVariableEscala, LongTextsBreakOnceAtABlankOrAfterTheTwentyFifthCharacter) {
    EXPECT_EQ(TextoVariableEscala("Corto"), "Corto");
    // The break takes the place of the blank, so no space is left at the end of the first line.
    EXPECT_EQ(TextoVariableEscala("Satisfacción con el precio"), "Satisfacción con el\rprecio");
    // With no blank to use, the text is cut after its 25th character, here the y.
    EXPECT_EQ(TextoVariableEscala("Abcdefghijklmnopqrstuvwxyz0123"), "Abcdefghijklmnopqrstuvwxy\rz0123");
    // The only blank stands before character 6.
    EXPECT_EQ(TextoVariableEscala("Abcd efghijklmnopqrstuvwxyz"), "Abcd efghijklmnopqrstuvwx\ryz");
}

// "Exportar a Ascii" writes the four grids under their names: header line
// breaks deleted, in the body a blank in the stub and deleted in the values.
TEST_F(RejillasEscalasTest, TheTextExportWritesTheFourGridsWithoutLineBreaks) {
    const int e1 = p_.Variable("E1", 3, {{"Nada", "1"}, {"Algo", "2"}});
    // One answer of code 1 and three of code 2 give 25% and 75%, the mean 7/4 = 1,75 and the
    // deviation 0,50.
    p_.Valores(e1, {"1", "2", "2", "2"});
    p_.V(e1).SetTexto("Satisfacción con el precio del producto");
    Hacer({e1});
    // Deleting the breaks joins a count to its percentage, so "125%" is the count 1 followed by
    // 25%, and "375%" is 3 followed by 75%. Each grid line ends in a tab, and a line of tabs and
    // an empty line close each grid.
    EXPECT_EQ(TextoExportacionEscalas(Rejillas()),
              "Escalas\n"
              "Absolutos\t\tNada\tAlgo\tMedia\tDesv\t\n"
              "Satisfacción con el precio del producto\tE1\t1\t3\t1,75\t0,50\t\n"
              "Gran Media\t1,75\t\t\t\t\t\n"
              "Media total\t1,75\t\t\t\t\t\n"
              "\t\t\t\t\t\t\n"
              "\n"
              "Porcentajes\n"
              "Porcentajes\t\tNada\tAlgo\tMedia\tDesv\t\n"
              "Satisfacción con el precio del producto\tE1\t25%\t75%\t1,75\t0,50\t\n"
              "\t\t\t\t\t\t\n"
              "\n"
              "Abs + Porcentajes\n"
              "Absolutos y porcentajes\t\tNada\tAlgo\tMedia\tDesv\t\n"
              "Satisfacción con el precio del producto\tE1\t125%\t375%\t1,75\t0,50\t\n"
              "Gran Media\t1,75\t\t\t\t\t\n"
              "Media total\t1,75\t\t\t\t\t\n"
              "\t\t\t\t\t\t\n"
              "\n"
              "Hor + Psi2\n"
              " Horizontales y t-Student\t\tNada(A)\tAlgo(B)\tMedia\tDesv\t\n"
              "Satisfacción con el precio del producto\tE1\t125%\t375%\t1,75\t0,50\t\n"
              "Gran Media\t1,75\t\t\t\t\t\n"
              "Media total\t1,75\t\t\t\t\t\n"
              "\t\t\t\t\t\t\n"
              "\n");
}

}  // namespace
