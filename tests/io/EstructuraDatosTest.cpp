/*
 * Checks two directions of one exchange: a table study whose rows describe variables is turned
 * into variable definitions, and the definitions of a study are turned back into such a table.
 * Tables for the import are built in memory, saved under the test's folder and handed over by
 * path. The results are then read from the current study, which all the imports and the export
 * here share. Problems found in single rows are looked for in the recorded messages, while the
 * return value tells whether the table could be used at all.
 */
#include <gtest/gtest.h>

#include <span>

#include "IoTestSupport.h"
#include "formula/CompiladorCompartido.h"
#include "io/EstructuraDatos.h"
#include "study/FicheroEstudio.h"

namespace {

class EstructuraDatosTest : public IoTest {
protected:
    // The checks, jumps, filters and expressions in the tables are compiled during an import, so
    // the compiler has to be in place before a test body runs.
    EstructuraDatosTest() { InstalarCompiladorCompartido(); }

    // A table study of alphanumeric columns, one record per row, saved to a file.
    std::string Tabla(const std::vector<std::string>& columnas, const std::vector<std::vector<std::string>>& filas) {
        TEstudi t;
        for (const std::string& c : columnas) t.CrearVariable(c, 5);
        // Cells are written by record index, so the records must exist first. With no rows the
        // table has its columns and no records.
        if (!filas.empty()) t.AnadirRegistros(static_cast<int>(filas.size()));
        // A row may be shorter than the column list; the cells left over stay unwritten, as Texto4
        // does in the first import.
        for (std::size_t r = 0; r < filas.size(); ++r)
            for (std::size_t k = 0; k < filas[r].size(); ++k) t.EscribirValor(static_cast<int>(r), static_cast<int>(k), filas[r][k]);
        const std::string ruta = Ruta("tabla.kcx");
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a string.
        EXPECT_TRUE(GuardarEstudio(t, ruta, true));
        return ruta;
    }
};

// A wildcard counts from the record's own zero-based index: record 2 with +1 gives index 3, P4.
// Past the end it becomes empty and still succeeds (2+2=4 of four names), but before the start it
// fails and leaves the cell as it was (1-5=-4). An unknown word or an unclosed mark is plain text.
TEST_F(EstructuraDatosTest, WildcardsNameOtherRecords) {
    struct Caso {
        const char* celda;
        int registro;
        bool bien;
        const char* resultado;
    };
    const std::vector<std::string> nombres = {"P1", "P2", "P3", "P4"};
    const Caso casos[] = {
        {"<#NVAR+1#>", 2, true, "P4"},
        {"<#NVAR#>=1", 1, true, "P2=1"},
        {"<#NVAR-1#>=1 Y <#NVAR-1#>=2", 3, true, "P3=1 Y P3=2"},
        {"<#NVAR+2#>", 2, true, ""},
        {"<#NVAR-5#>", 1, false, "<#NVAR-5#>"},
        {"<#OTRA+1#>", 0, true, "<#OTRA+1#>"},
        {"<#NVAR sin cierre", 0, true, "<#NVAR sin cierre"},
        {"sin comodín", 0, true, "sin comodín"},
    };
    for (const Caso& c : casos) {
        // The substitution edits its argument in place, so it works on a copy and the failure
        // output can still show the first text.
        std::string celda = c.celda;
        EXPECT_EQ(SustituirComodin(celda, c.registro, nombres), c.bien) << c.celda;
        EXPECT_EQ(celda, c.resultado) << c.celda;
    }
}

// The table's variables are created with their texts, sizes, checks, jumps
// and filters; what does not compile is listed and the rest goes on.
TEST_F(EstructuraDatosTest, ImportCreatesTheVariablesOfTheTable) {
    TEstudi codificada;
    // Column titles are given in mixed case on purpose. The rows mix good definitions with an
    // unknown type letter, a repeated name, a wildcard that points before the first record, a size
    // that is no number and a check that does not compile.
    const std::string ruta = Tabla(
        {"nombre", "TIPO", "Texto1", "Texto2", "Alias", "CodVal", "TamCamGra", "Control1", "VarSalto1", "Salto1",
         "VarFiltro1", "Filtro1", "Texto4"},
        {
            {"SEXO", "C", "Sexo", "del entrevistado", "S", "1_2", "1", "SEXO<3", "", "", "", ""},
            {"EDAD", "NM", "Edad", "", "", "18_99", "6,2", "EDAD>", "<#NVAR+1#>", "EDAD<18", "", ""},
            {"P1", "c1", "", "", "", "", "", "", "", "", "SEXO", "SEXO=1"},
            {"P2", "M2", "<#NVAR-5#>", "", "", "", "x", "", "", "", "", ""},
            {"MALA", "Z", "", "", "", "", "", "", "", "", "", ""},
            {"SEXO", "NM", "", "", "", "", "", "", "", "", "", ""},
            {"CALC", "E", "", "", "", "EDAD*2", "", "", "", "", "", ""},
        });
    ASSERT_TRUE(ImportarEstructuraDatos(ruta, true));
    const TEstudi& e = EstudioActual();
    // MALA and the second SEXO are dropped, so five of the seven rows remain and CALC is variable
    // 4, not 6.
    EXPECT_EQ(Nombres(e), (std::vector<std::string>{"SEXO", "EDAD", "P1", "P2", "CALC"}));
    // The letters give the type: C is 1, NM is 3, M is 2 and E is 13. A lower-case letter serves
    // too, and a digit after it goes to TipoGrabacion.
    EXPECT_EQ(Tipos(e), (std::vector<int>{1, 3, 1, 2, 13}));
    EXPECT_EQ(e.Variable(0)->Texto(), "Sexo del entrevistado");
    EXPECT_EQ(e.Variable(0)->Alias, "S");
    // The range 1_2 opens into one code per value, labelled with the value itself.
    EXPECT_EQ(Codigos(e, 0), (std::vector<std::string>{"1=1", "2=2"}));
    // The table's check is looked up as the last one, so checks placed before it do not matter.
    EXPECT_EQ(e.CondicionControl(0, e.NumControles(0) - 1), "SEXO<3");
    const TVariable& edad = *e.Variable(1);
    // The size 6,2 splits into a recording width of 6 and 2 decimals; the variable's own length is
    // a separate value.
    EXPECT_EQ(edad.Decimales(), 2);
    EXPECT_EQ(edad.Longitud, 3);
    EXPECT_EQ(edad.TamCampoGrabacion, 6);
    EXPECT_EQ(e.NumSaltos(1), 1);
    // EDAD is record 1, so NVAR+1 names record 2, P1.
    EXPECT_EQ(e.VariableDestinoSalto(1, 0), "P1");
    EXPECT_EQ(e.Variable(2)->TipoGrabacion, 1);
    EXPECT_EQ(e.VariableFiltro(2, 0), "SEXO");
    EXPECT_EQ(e.Variable(3)->TipoGrabacion, 2);
    EXPECT_EQ(e.Variable(4)->Expresion(), "EDAD*2");
    // Both problems come in a single message, the wildcard before the check although EDAD's row
    // precedes P2's. The dropped rows and the size x add nothing to it.
    ASSERT_EQ(Mensajes().size(), 1u);
    EXPECT_EQ(Mensajes()[0], "Error en la definición del comodín para la variable: P2\nControl en EDAD : EDAD>");
    EXPECT_EQ(shell_.Avisos().back().titulo, "errores");
}

TEST_F(EstructuraDatosTest, ATableWithoutTipoChangesNothing) {
    // An existing variable shows whether a failed import touched the study.
    ASSERT_GE(EstudioActual().CrearVariable("VIEJA", 1), 0);
    EXPECT_FALSE(ImportarEstructuraDatos(Tabla({"Nombre", "Texto1"}, {{"A", "a"}}), true));
    EXPECT_FALSE(ImportarEstructuraDatos(Ruta("falta.kcx"), true));
    EXPECT_EQ(Nombres(EstudioActual()), std::vector<std::string>{"VIEJA"});
    // Into the current study, the variables are added.
    ASSERT_TRUE(ImportarEstructuraDatos(Tabla({"Nombre", "Tipo"}, {{"NUEVA", "A"}}), false));
    EXPECT_EQ(Nombres(EstudioActual()), (std::vector<std::string>{"VIEJA", "NUEVA"}));
}

// The export's columns, in order, with as many numbered ones as the most of
// any variable; imported again it gives the same definitions.
TEST_F(EstructuraDatosTest, ExportWritesTheTableThatImportReads) {
    TEstudi& e = EstudioActual();
    const int sexo = e.CrearVariable("SEXO", 1);
    e.Variable(sexo)->SetTexto("Sexo");
    e.Variable(sexo)->Alias = "S";
    e.Variable(sexo)->TipoGrabacion = 1;
    e.Variable(sexo)->TamCampoGrabacion = 1;
    const int edad = e.CrearVariable("EDAD", 3);
    e.Variable(edad)->SetTexto("Edad");
    e.Variable(edad)->SetDecimales(2);
    e.Variable(edad)->TamCampoGrabacion = 6;
    ASSERT_TRUE(e.AnadirControl(edad, "EDAD<100", true, "", 0));
    // A second check on one variable is what makes the export add a CONTROL2 column; one jump and
    // one filter need just their first columns.
    ASSERT_TRUE(e.AnadirControl(edad, "EDAD>0", true, "", 0));
    ASSERT_TRUE(e.AnadirSalto(sexo, "EDAD", "SEXO=2", true, ""));
    ASSERT_TRUE(e.AnadirFiltro(edad, "SEXO", "SEXO=1", true, ""));
    const int calc = e.CrearVariable("CALC", 13);
    // For a calculated variable the second text holds the expression, which Expresion() reads back
    // after the import.
    e.Variable(calc)->SetTexto2("EDAD*2");
    e.Variable(calc)->SetTexto("Doble");
    const std::string ruta = Ruta("estructura.qtv");
    ASSERT_TRUE(ExportarEstructuraDatos(ruta));
    TEstudi tabla;
    ASSERT_TRUE(CargarEstudio(tabla, ruta, true, false));
    EXPECT_EQ(Nombres(tabla), (std::vector<std::string>{"NOMBRE", "TIPO", "TEXTO1", "ALIAS", "CODVAL", "TAMCAMGRA",
                                                          "CONTROL1", "CONTROL2", "VARSALTO1", "SALTO1", "VARFILTRO1",
                                                          "FILTRO1"}));
    EXPECT_EQ(Columna(tabla, 1), (std::vector<std::string>{"C1", "NM", "E"}));
    // CALC was given neither width nor decimals here, yet it is written as 0,2: no recording width
    // and the 2 decimals it starts with.
    EXPECT_EQ(Columna(tabla, 5), (std::vector<std::string>{"1", "6,2", "0,2"}));
    // CODVAL has two uses: codes for ordinary variables and the expression for a calculated one.
    EXPECT_EQ(Columna(tabla, 4), (std::vector<std::string>{"", "", "EDAD*2"}));
    EXPECT_EQ(Columna(tabla, 7), (std::vector<std::string>{"", "EDAD>0", ""}));
    EXPECT_EQ(Columna(tabla, 9), (std::vector<std::string>{"SEXO=2", "", ""}));
    EXPECT_EQ(Columna(tabla, 10), (std::vector<std::string>{"", "SEXO", ""}));
    ASSERT_TRUE(ImportarEstructuraDatos(ruta, true));
    const TEstudi& vuelta = EstudioActual();
    EXPECT_EQ(Nombres(vuelta), (std::vector<std::string>{"SEXO", "EDAD", "CALC"}));
    EXPECT_EQ(vuelta.Variable(0)->TipoGrabacion, 1);
    EXPECT_EQ(vuelta.Variable(0)->Alias, "S");
    EXPECT_EQ(vuelta.Variable(1)->Decimales(), 2);
    EXPECT_EQ(vuelta.Variable(1)->TamCampoGrabacion, 6);
    EXPECT_EQ(vuelta.NumControles(1), 2);
    EXPECT_EQ(vuelta.CondicionFiltro(1, 0), "SEXO=1");
    EXPECT_EQ(vuelta.Variable(2)->Texto(), "Doble");
    EXPECT_EQ(vuelta.Variable(2)->Expresion(), "EDAD*2");
    EXPECT_TRUE(Mensajes().empty());
}

}  // namespace
