// A general table as a study: the columns of both layouts from a small cross
// table worked by hand, the empty values of marks, the second base line of
// the variables moved to "Fila 1", and the study saved with the former
// current study current again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../support/EstudioPrueba.h"
#include "study/FicheroEstudio.h"
#include "tables/TablaComoEstudio.h"

namespace fs = std::filesystem;

namespace {

// Turns a tabulated cross of A by B into a flat study of named columns and compares those columns
// with counts worked by hand. SetUp fills the study first, because Definir tabulates its
// variables; the resulting table then goes to EstudioFrecuenciasTabla or EstudioFicheroTabla, and
// Col picks columns out of the result by name. The last test also writes the result to disk, reads
// it back and checks which study is current afterwards.
class TablaEstudio : public ::testing::Test {
protected:
    void SetUp() override {
        // The order in which the variables are created is the field order of the records below: A,
        // B, N.
        a_ = p_.Categorica("A", 2);
        b_ = p_.Categorica("B", 3);
        n_ = p_.Variable("N", 3);
        // A x B: (1,1) (1,2) (2,2) (2,3) (2,3) (1,1); N 1..6.
        p_.Registros({{"1", "1", "1"}, {"1", "2", "2"}, {"2", "2", "3"}, {"2", "3", "4"}, {"2", "3", "5"}, {"1", "1", "6"}});
    }
    // A goes on the columns and B on the rows. With -1 the columns of A stand on no base; a base
    // index makes them count under that base. ASSERT_TRUE needs a function returning void, so the
    // table comes back through t.
    void Definir(TTabulacion& t, std::initializer_list<int> bases = {-1}) {
        ASSERT_TRUE(t.Definir({p_.Entrada(a_, bases)}, {p_.Entrada(b_)}, -1, 0, false));
        t.Titulo = "A x B";
    }
    // The reference points into d, so d must outlive its use.
    static const TColumnaEstudioTabla& Col(const TEstudioTabla& d, const std::string& nombre) {
        for (const auto& c : d.Columnas)
            if (c.Nombre == nombre) return c;
        // An unknown name is recorded as a failure and the first column is returned in its place,
        // so the test goes on; this needs at least one column in d.
        ADD_FAILURE() << nombre;
        return d.Columnas.front();
    }
    // Keeps the column order, so comparing the result checks the order as well as the names.
    static std::vector<std::string> Nombres(const TEstudioTabla& d) {
        std::vector<std::string> n;
        for (const auto& c : d.Columnas) n.push_back(c.Nombre);
        return n;
    }
    EstudioPrueba p_;
    int a_ = 0, b_ = 0, n_ = 0;
};

TEST_F(TablaEstudio, FrequenciesLayoutHasOneRecordPerShownRowAndOneVariablePerShownColumn) {
    TTabulacion t;
    Definir(t);
    const TEstudioTabla d = EstudioFrecuenciasTabla(t);
    EXPECT_EQ(Nombres(d), (std::vector<std::string>{"VARIABLE", "TEXTOEXTRA", "ESTADISTICO", "ITEM", "TOTAL", "A_0",
                                                    "A_1", "A_2"}));
    // One "Casos" row plus the three codes of B.
    ASSERT_EQ(d.NumRegistros, 4);
    EXPECT_EQ(Col(d, "VARIABLE").Textos, (std::vector<std::string>{"B", "B", "B", "B"}));
    EXPECT_EQ(Col(d, "ESTADISTICO").Textos, (std::vector<std::string>{"Casos", "Frecuencias", "Frecuencias", "Frecuencias"}));
    EXPECT_EQ(Col(d, "ITEM").Textos, (std::vector<std::string>{"", "C1", "C2", "C3"}));
    EXPECT_EQ(Col(d, "TOTAL").Numeros, (std::vector<double>{6, 2, 2, 2}));
    EXPECT_EQ(Col(d, "A_1").Texto, "A-C1");
    // A_0 is the total column of A; it equals TOTAL here because no base leaves records out.
    EXPECT_EQ(Col(d, "A_0").Numeros, (std::vector<double>{6, 2, 2, 2}));
    // The three records with A=1 have B = 1, 2, 1: 3 cases, then 2, 1 and 0.
    EXPECT_EQ(Col(d, "A_1").Numeros, (std::vector<double>{3, 2, 1, 0}));
    EXPECT_EQ(Col(d, "A_2").Numeros, (std::vector<double>{3, 0, 1, 2}));
}

TEST_F(TablaEstudio, ColumnsOnABaseAreNamedAfterIt) {
    const int base = p_.Base("UNO", "A = 1");
    TTabulacion t;
    Definir(t, {base});
    const TEstudioTabla d = EstudioFrecuenciasTabla(t);
    const std::string prefijo = "A_Base" + std::to_string(base) + "_";
    EXPECT_EQ(Col(d, prefijo + "1").Numeros, (std::vector<double>{3, 2, 1, 0}));
    // No record has A=2 under the base A=1, so even the cases row is 0. Empty counts are written
    // as zeros, not as absent values.
    EXPECT_EQ(Col(d, prefijo + "2").Numeros, (std::vector<double>{0, 0, 0, 0}));
}

TEST_F(TablaEstudio, FileLayoutWritesCodesLabelsAndBothLinesOfEachColumn) {
    TTabulacion t;
    Definir(t);
    TOpcionesFicheroTabla o;
    // Adds the leading totals record, which makes five records where the default options give
    // four.
    o.MantenerTotales = true;
    const TEstudioTabla d = EstudioFicheroTabla(t, o);
    EXPECT_EQ(Nombres(d), (std::vector<std::string>{"COD_VAR", "FIL_VAR", "TXT_FIL", "TOT_0", "COL_0", "TOT_1", "COL_1",
                                                    "TOT_2", "COL_2", "TOT_3", "COL_3"}));
    // The totals record, then the block of B.
    ASSERT_EQ(d.NumRegistros, 5);
    // The totals record and the "Casos" row both have "0" in FIL_VAR; COD_VAR tells them apart, 0
    // for the former and 1 for the block of B.
    EXPECT_EQ(Col(d, "COD_VAR").Numeros, (std::vector<double>{0, 1, 1, 1, 1}));
    EXPECT_EQ(Col(d, "FIL_VAR").Textos, (std::vector<std::string>{"0", "0", "1", "2", "3"}));
    EXPECT_EQ(Col(d, "TXT_FIL").Textos, (std::vector<std::string>{"Total", "Casos", "C1", "C2", "C3"}));
    EXPECT_EQ(Col(d, "TOT_0").Numeros, (std::vector<double>{6, 6, 6, 6, 6}));
    EXPECT_EQ(Col(d, "COL_0").Numeros, (std::vector<double>{6, 6, 2, 2, 2}));
    // The number in the name runs one ahead of the code: 0 is the table's total, 1 the total of A,
    // 2 its code C1 and 3 its code C2.
    EXPECT_EQ(Col(d, "TOT_2").Texto, "TOT_C1");
    EXPECT_EQ(Col(d, "TOT_2").Decimales, 2);
    // TOT_ repeats the column's base on each record while COL_ holds the cell, so a record is
    // enough for a percentage: C1 of B under A=1 is 2 of 3.
    EXPECT_EQ(Col(d, "TOT_2").Numeros, (std::vector<double>{3, 3, 3, 3, 3}));
    EXPECT_EQ(Col(d, "COL_2").Numeros, (std::vector<double>{3, 3, 2, 1, 0}));
    EXPECT_EQ(Col(d, "COL_3").Numeros, (std::vector<double>{3, 3, 0, 1, 2}));
}

TEST_F(TablaEstudio, ARowVariableInFila1TakesItsSecondBaseLineAndMarksItsFirstRecord) {
    TTabulacion t;
    Definir(t);
    TOpcionesFicheroTabla o;
    // The list holds study indices of the row variables, here b_, not positions within the table.
    o.VariablesFila1 = VariablesFilasTabla(t);
    ASSERT_EQ(o.VariablesFila1, (std::vector<int>{b_}));
    const TEstudioTabla d = EstudioFicheroTabla(t, o);
    ASSERT_EQ(d.NumRegistros, 4);
    // The block's second line is its first code row (C1): A=1 gives 2.
    EXPECT_EQ(Col(d, "TOT_2").Numeros, (std::vector<double>{2, 2, 2, 2}));
    // The "Casos" record changes too, from 3 to the new base 2; the code rows keep their counts.
    EXPECT_EQ(Col(d, "COL_2").Numeros, (std::vector<double>{2, 2, 1, 0}));
    // TOT_0 follows the radio button, not the list.
    EXPECT_EQ(Col(d, "TOT_0").Numeros, (std::vector<double>{6, 6, 6, 6}));
    o.TotalFila1 = true;
    // The total of row C1 is 2, so TOT_0 falls from 6 to 2. The temporary study lives until the
    // comparison ends.
    EXPECT_EQ(Col(EstudioFicheroTabla(t, o), "TOT_0").Numeros, (std::vector<double>{2, 2, 2, 2}));
}

TEST_F(TablaEstudio, MarksAndMissingValuesAreWrittenEmpty) {
    TTabulacion t;
    Definir(t);
    // Cell 0 of a block is its total, so this is column A=1 and row B=2, which held 1. The mark
    // has to follow Definir, which fills the table.
    t.FijarValor(t.BloquesCol[0].Celdas[1].Indice, t.BloquesFil[0].Celdas[2].Indice, kMarcaNS);
    const TEstudioTabla d = EstudioFicheroTabla(t, {});
    EXPECT_EQ(Col(d, "COL_2").Numeros[2], kValorAusente);
}

TEST_F(TablaEstudio, TheStudyIsSavedAndTheFormerStudyIsCurrentAgain) {
    TTabulacion t;
    Definir(t);
    // The address is kept to prove later that the same study object is current, not just an equal
    // one.
    TEstudi* antes = &EstudioActual();
    // The process id keeps runs at the same time out of each other's folder.
    const fs::path carpeta = fs::temp_directory_path() / ("tabla-estudio-" + std::to_string(::getpid()));
    fs::create_directories(carpeta);
    const std::string fichero = (carpeta / "tabla.kcx").string();
    ASSERT_TRUE(GuardarEstudioTabla(EstudioFicheroTabla(t, {}), fichero));
    EXPECT_EQ(&EstudioActual(), antes);
    EXPECT_EQ(EstudioActual().NumVariables(), 3);
    TEstudi leido;
    ASSERT_TRUE(CargarEstudio(leido, fichero, true, false));
    // Three stub columns plus four TOT_/COL_ pairs.
    ASSERT_EQ(leido.NumVariables(), 11);
    ASSERT_EQ(leido.NumRegistros(), 4);
    // The second line is the Titulo that Definir gave the table.
    EXPECT_EQ(leido.Descripcion, "Estudio de tabulación\nA x B");
    EXPECT_EQ(leido.LeerValor(2, 2), "C2");
    // The record comes first, then the variable: record 1 is row C1 and variable 6 is COL_1, the
    // total column of A.
    EXPECT_EQ(leido.ValorNumerico(1, 6), 2.0);
    EXPECT_EQ(leido.Variable(8)->Texto(), "COL_C1");

    // A file that cannot be written: reported, and nothing else changes.
    std::ofstream((carpeta / "fichero").string()) << "x";
    // "fichero" is a plain file, so no path below it can be created.
    const std::string mal = (carpeta / "fichero" / "tabla.kcx").string();
    EXPECT_FALSE(GuardarEstudioTabla(EstudioFicheroTabla(t, {}), mal));
    EXPECT_EQ(&EstudioActual(), antes);
    EXPECT_FALSE(p_.Shell().Avisos().empty());
    fs::remove_all(carpeta);
}

}  // namespace
