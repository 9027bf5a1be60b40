// The association tests dialog's work: its settings text read back with
// bases and missing names, its checks in order, the run per calculation
// group with the special answers it counts, and the study options and unit
// codes it puts back.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "stats/PruebasAsociacion.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Propietats.h"
#include "study/ProgramSettings.h"
#include "tabulation/RepeticionTablas.h"
#include "tabulation/TablaBasica.h"

namespace {

// EstudioPrueba holds a study built in memory, and the ids are what it returns for each variable
// and base. SEXO and ZONA carry codes; EDAD is created without a code list, which the run test
// relies on.
class PruebasAsociacion : public ::testing::Test {
protected:
    void SetUp() override {
        sexo_ = p_.Categorica("SEXO", 2);
        zona_ = p_.Categorica("ZONA", 3);
        edad_ = p_.Variable("EDAD", 3);
        // The counts expected below come from these rows. By zone there are 2, 1 and 2 records.
        // The "+" in the third record's SEXO is the one special answer, and the ages hold three
        // distinct values: 20, 30 and 40.
        p_.Registros({{"1", "1", "20"}, {"2", "2", "30"}, {"+", "3", "40"}, {"1", "1", "20"}, {"2", "3", "30"}});
        base_ = p_.Base("JOVENES", "EDAD < 35");
        // The statistics test expects the Pearson Jhi² heading, so the setting is on while a case
        // runs. TearDown writes false instead of the earlier value.
        EscribirIniBool("EstTab", "PruJhi", true);
    }
    void TearDown() override { EscribirIniBool("EstTab", "PruJhi", false); }

    EstudioPrueba p_;
    int sexo_ = 0, zona_ = 0, edad_ = 0, base_ = 0;
};

TEST_F(PruebasAsociacion, SettingsTextWithBasesReadsBack) {
    TPruebasAsociacion d;
    // The first list holds the column variables, the second one entry per row variable with its
    // bases. Base -1 is the total, written as BASE TOTAL.
    d.Definicion = {{zona_}, {{sexo_, {-1, base_}}, {edad_, {-1}}}};
    EXPECT_EQ(d.Texto(), "Pruebas de asociación\n\nVariables de columnas\nZONA\n\nVariables de filas\nSEXO\n BASE TOTAL\n"
                         " JOVENES\nEDAD\n BASE TOTAL\n");
    TPruebasAsociacion leida;
    LectorParametros l;
    // One unknown name is planted in each place a name can stand: column, base and row. FALTA also
    // has a base line beneath it, which has to go with it and not attach to SEXO or EDAD.
    l.AbrirTexto("Pruebas de asociación\n\nVariables de columnas\nZONA\nOTRA\n\nVariables de filas\nSEXO\n BASE TOTAL\n"
                 " JOVENES\n NINGUNA\nFALTA\n BASE TOTAL\nEDAD\n");
    ASSERT_TRUE(leida.Leer(l));
    EXPECT_EQ(leida.Definicion.Columnas, std::vector<int>{zona_});
    ASSERT_EQ(leida.Definicion.Filas.size(), 2u);
    EXPECT_EQ(leida.Definicion.Filas[0].Bases, (std::vector<int>{-1, base_}));
    EXPECT_EQ(RotuloFilaBasica(leida.Definicion.Filas[0]), "SEXO  (B)");
    EXPECT_EQ(leida.Definicion.Filas[1].Bases, std::vector<int>{-1});
    std::vector<std::string> avisos;
    // The notices are compared as a whole list, so their order (that of the text) and the absence
    // of extra ones are checked too.
    for (const AvisoGrabado& a : p_.Shell().Avisos()) avisos.push_back(a.texto);
    const std::vector<std::string> esperados = {"No se ha encontrado la variable de columna OTRA",
                                                "No se encuentra la base NINGUNA",
                                                "No se encuentra la variable de fila FALTA"};
    EXPECT_EQ(avisos, esperados);

    LectorParametros otro;
    otro.AbrirTexto("Tabulación básica\n\nVariables de columnas\n");
    EXPECT_FALSE(leida.Leer(otro));
    EXPECT_EQ(p_.Shell().Avisos().back().texto, "El fichero no contiene información de pruebas de asociación");
}

TEST_F(PruebasAsociacion, ChecksRowsFirstThenColumnsThenRecords) {
    struct Caso {
        TDefinicionTablaBasica d;
        bool sinRegistros;
        std::string mensaje;
    };
    // The first case lacks both rows and columns, so its message proves that rows are checked
    // first. The last one is complete and fails only because no age is above 100.
    const Caso casos[] = {
        {{{}, {}}, false, "Debe definir variables en filas"},
        {{{}, {{sexo_, {-1}}}}, false, "Debe definir variables en columnas"},
        {{{zona_}, {{sexo_, {-1}}}}, true,
         "No hay registros de datos seleccionados.\rDebe cambiar la selección de datos para tabular"},
    };
    for (const Caso& c : casos) {
        if (c.sinRegistros) p_.Seleccionar("EDAD > 100");
        TPruebasAsociacion d;
        d.Definicion = c.d;
        // A value that tests true is a refusal carrying message and title.
        const auto rechazo = d.Validar();
        ASSERT_TRUE(rechazo);
        EXPECT_EQ(rechazo->mensaje, c.mensaje);
        EXPECT_EQ(rechazo->titulo, "Pruebas de Asociación");
    }
}

// Ns/Nc counts as a category even when the study keeps it out of the base;
// the options and the unit codes of EDAD are back afterwards.
TEST_F(PruebasAsociacion, RunCountsNsNcAndPutsTheOptionsAndCodesBack) {
    TPropietats& o = p_.E().Opciones;
    // One option is true and two are false, so a run that put the same value back in the three of
    // them would fail the checks at the end.
    o.BCNcForaBas = true;
    o.BCGuioForaBas = o.BCNoDefForaBas = false;
    TPruebasAsociacion d;
    d.Definicion = {{zona_, edad_}, {{sexo_, {-1}}}};
    std::vector<int> filas;
    std::vector<int> columnasEdad;
    // Without calculation groups the callback gets variable -1 and code 0.
    d.Ejecutar([&](const TTabBas& t, int variable, int codigo) {
        EXPECT_EQ(variable, -1);
        EXPECT_EQ(codigo, 0);
        // The comparison is stored as 0 or 1, so the expected {1} says both that the callback ran
        // once and that the special answer was counted.
        filas.push_back(t.Valor(-1, 0, kItemNsNc, 0) != 0.0);
        // Column variable 1 is EDAD, the second in the definition. During the run it has a code
        // for each distinct age, 3 in total; afterwards it is back to 0.
        columnasEdad.push_back(t.NumCodigosVarCol(1));
    });
    EXPECT_EQ(filas, std::vector<int>{1});
    EXPECT_EQ(columnasEdad, std::vector<int>{3});
    EXPECT_TRUE(o.BCNcForaBas);
    EXPECT_FALSE(o.BCGuioForaBas);
    EXPECT_FALSE(o.BCNoDefForaBas);
    EXPECT_EQ(p_.V(edad_).NumCodigos(), 0);
    // The finished run stays reachable through these two functions, with both column variables.
    EXPECT_TRUE(RepeticionTablas().HayFilas());
    EXPECT_EQ(UltimaTablaBasica().Columnas().Count(), 2);
}

TEST_F(PruebasAsociacion, OneTablePerCodeOfEachGroupVariable) {
    // Grouping needs the variable's own mark and the general switch. The switch is turned off
    // again right after the run, before the results are compared.
    p_.V(zona_).EnGrupoCalculo = true;
    FijarGruposCalculoUni(true);
    TPruebasAsociacion d;
    d.Definicion = {{sexo_}, {{sexo_, {-1}}}};
    std::vector<std::pair<int, int>> grupos;
    std::vector<double> totales;
    d.Ejecutar([&](const TTabBas& t, int variable, int codigo) {
        grupos.emplace_back(variable, codigo);
        totales.push_back(t.TotalGeneral());
    });
    FijarGruposCalculoUni(false);
    // Codes arrive as positions from 0, so zone code "1" is reported as 0. The totals 2, 1, 2 are
    // the records per zone, and the one with "+" in SEXO still counts in zone 3.
    EXPECT_EQ(grupos, (std::vector<std::pair<int, int>>{{zona_, 0}, {zona_, 1}, {zona_, 2}}));
    EXPECT_EQ(totales, (std::vector<double>{2, 1, 2}));
}

TEST_F(PruebasAsociacion, StatisticsOfEachTableGoToTheOutput) {
    TPruebasAsociacion d;
    d.Definicion = {{zona_}, {{sexo_, {-1}}}};
    SalidaGrabada s;
    d.Ejecutar(TPruebasAsociacion::A(s));
    // The size is asserted first because the next lines index up to 2.
    ASSERT_GE(s.Lineas().size(), 3u);
    EXPECT_EQ(s.Lineas()[1], "titulo Pruebas de asociación");
    EXPECT_EQ(s.Lineas()[2], "subtitulo Prueba Jhi² de Pearson");
    EXPECT_EQ(s.BloquesAbiertos(), 0);
}

}  // namespace
