// The analysis data builder over a small study: records dropped or their
// special answers replaced by the column's mean, coded variables as one 0/1
// column per code (several for a multiple answer), the selection and a
// calculation-group pass, row names, columns taken out, and a matrix that
// cannot be had refused with bad_alloc.
#include <gtest/gtest.h>

#include <new>

#include "../support/EstudioPrueba.h"
#include "multivariate/DatosAnalisis.h"
#include "stats/PasadasGruposCalculo.h"

namespace {

using Filas = std::vector<std::vector<double>>;

// Reads the matrix back as rows of values. Valor takes the column first and then the row, both
// from 1, so row 0 and column 0 are skipped.
Filas Celdas(const DatosAnalisis& d) {
    Filas f;
    for (int r = 1; r <= d.Filas(); ++r) {
        std::vector<double> fila;
        for (int c = 1; c <= d.Columnas(); ++c) fila.push_back(d.Valor(c, r));
        f.push_back(fila);
    }
    return f;
}

std::vector<std::string> NombresColumnas(const DatosAnalisis& d) {
    std::vector<std::string> n;
    for (const ColumnaDatos& c : d.columnas) n.push_back(c.nombre);
    return n;
}

// Four records, each with at most one gap: record 1 has a special answer in NOTA and record 2 a
// blank ZONA. Which record is lost therefore tells which variable was looked at.
class DatosAnalisisPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        edad_ = p_.Variable("EDAD", 3);
        nota_ = p_.Variable("NOTA", 4);
        zona_ = p_.Categorica("ZONA", 3);
        medios_ = p_.Variable("MEDIOS", 2, EstudioPrueba::CodigosDel1Al(3));
        id_ = p_.Variable("NOMBRE", 5);
        p_.Registros({{"20", "5", "1", "1;2", "Ana"},
                      {"30", "-", "2", "3", "Luis"},
                      {"40", "7", "", "2", "Eva"},
                      {"50", "9", "3", "1;3", "Juan"}});
    }
    // Without a pass given, the default one covers the whole study.
    DatosAnalisis Construir(std::vector<int> variables, PerdidosAnalisis perdidos, bool porCodigo = false,
                            const PasadaGrupo& pasada = PasadaGrupo()) {
        PeticionDatosAnalisis p;
        p.variables = std::move(variables);
        p.perdidos = perdidos;
        p.columnasPorCodigo = porCodigo;
        return ConstruirDatosAnalisis(pasada, p);
    }

    EstudioPrueba p_;
    int edad_ = 0, nota_ = 0, zona_ = 0, medios_ = 0, id_ = 0;
};

TEST_F(DatosAnalisisPrueba, DroppingARecordLeavesNoneOfItsValuesInTheRowTheNextOneFills) {
    // In record 1 EDAD is good and NOTA is not, so its 30 may already be in the row when the
    // record is dropped. The next record, 40 and 7, has to overwrite that row completely.
    const DatosAnalisis d = Construir({edad_, nota_}, PerdidosAnalisis::EliminarRegistro);
    // Dropped records count as examined: four are looked at and three kept.
    EXPECT_EQ(d.examinados, 4);
    EXPECT_EQ(d.registros, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(Celdas(d), (Filas{{20, 5}, {40, 7}, {50, 9}}));
    EXPECT_EQ(d.matriz->Columnas(), 3) << "column 0 carries nothing";
    // Three kept records plus the unused row 0, so the matrix ends at the last kept row, not at
    // the four records examined.
    EXPECT_EQ(d.matriz->Filas(), 4) << "row 0 carries nothing";
    EXPECT_EQ(d.columnas[1].validos, 3);
}

TEST_F(DatosAnalisisPrueba, SubstitutionGivesAMissingCellItsColumnsMeanAndAnEmptyColumnZero) {
    // Added after the records were written, so it is blank in all four.
    const int vacia = p_.Variable("VACIA", 3);
    const DatosAnalisis d = Construir({nota_, edad_, vacia}, PerdidosAnalisis::SustituirMedia);
    EXPECT_EQ(d.registros, (std::vector<int>{0, 1, 2, 3}));
    // The mean of NOTA comes from its valid values alone, (5 + 7 + 9) / 3 = 7, and fills the
    // second row. With no valid value there is nothing to divide by, and the column gets 0.
    EXPECT_EQ(Celdas(d), (Filas{{5, 20, 0}, {7, 30, 0}, {7, 40, 0}, {9, 50, 0}}));
    EXPECT_EQ(d.columnas[0].validos, 3);
    EXPECT_EQ(d.columnas[2].validos, 0) << "the caller learns that the column had no value";
}

TEST_F(DatosAnalisisPrueba, CodedVariablesGiveOneColumnPerCodeAndAMultipleAnswerSetsSeveral) {
    const DatosAnalisis d = Construir({zona_, medios_, edad_}, PerdidosAnalisis::EliminarRegistro, true);
    EXPECT_EQ(NombresColumnas(d),
              (std::vector<std::string>{"ZONA_1", "ZONA_2", "ZONA_3", "MEDIOS_1", "MEDIOS_2", "MEDIOS_3", "EDAD"}));
    EXPECT_EQ(d.registros, (std::vector<int>{0, 1, 3})) << "the blank zone drops record 2";
    // In the first row the answer "1;2" to MEDIOS sets two of its three columns. EDAD has no codes
    // and stays a single column of values even with the switch on.
    EXPECT_EQ(Celdas(d), (Filas{{1, 0, 0, 1, 1, 0, 20}, {0, 1, 0, 0, 0, 1, 30}, {0, 0, 1, 1, 0, 1, 50}}));
    const DatosAnalisis valores = Construir({zona_}, PerdidosAnalisis::EliminarRegistro, false);
    EXPECT_EQ(Celdas(valores), (Filas{{1}, {2}, {3}})) << "without the switch a code is its value";
}

TEST_F(DatosAnalisisPrueba, SubstitutingACodedAnswerGivesEachCodeColumnTheShareOfAnsweredRecords) {
    const DatosAnalisis d = Construir({zona_}, PerdidosAnalisis::SustituirMedia, true);
    const double t = 1.0 / 3.0;
    // Three records answered, one for each zone, so the mean of each code column is 1/3 and the
    // blank record takes that in all three. The shares still add up to 1.
    EXPECT_EQ(Celdas(d), (Filas{{1, 0, 0}, {0, 1, 0}, {t, t, t}, {0, 0, 1}}));
    // Counts the records that answered the variable, not the ones in this column, which has a
    // single 1.
    EXPECT_EQ(d.columnas[0].validos, 3);
}

TEST_F(DatosAnalisisPrueba, OnlyTheSelectionAndThePassRecordsCount) {
    p_.Seleccionar("EDAD>20");
    p_.V(zona_).EnGrupoCalculo = true;
    FijarGruposCalculoUni(true);
    std::vector<std::vector<int>> registros;
    PasadasGruposCalculo().Recorrer([&](const PasadaGrupo& pasada) {
        registros.push_back(Construir({edad_}, PerdidosAnalisis::EliminarRegistro, false, pasada).registros);
        return true;
    });
    // The selection leaves records 1, 2 and 3. The pass for zone 1 finds none, as record 0 is out,
    // but is still visited; record 2 has no zone and falls in no pass.
    EXPECT_EQ(registros, (std::vector<std::vector<int>>{{}, {1}, {3}}));
}

TEST_F(DatosAnalisisPrueba, RowsAreNamedByTheIdentificationVariableOrNumberedFromOne) {
    PeticionDatosAnalisis p;
    p.variables = {edad_, nota_};
    p.nombrarFilas = true;
    // The numbers follow the kept rows, without gaps: Eva's record is the third of the study but
    // is row 2 here.
    EXPECT_EQ(ConstruirDatosAnalisis(PasadaGrupo(), p).nombres, (std::vector<std::string>{"1", "2", "3"}));
    p.variableNombres = id_;
    EXPECT_EQ(ConstruirDatosAnalisis(PasadaGrupo(), p).nombres, (std::vector<std::string>{"Ana", "Eva", "Juan"}));
}

TEST_F(DatosAnalisisPrueba, ColumnsTakenOutLeaveTheOthersInOrder) {
    DatosAnalisis d = Construir({zona_, edad_}, PerdidosAnalisis::EliminarRegistro, true);
    // Positions count from 1 and refer to the columns before any is removed: 1 is ZONA_1 and 3 is
    // ZONA_3, which leaves ZONA_2 and EDAD.
    d.QuitarColumnas({3, 1});
    EXPECT_EQ(NombresColumnas(d), (std::vector<std::string>{"ZONA_2", "EDAD"}));
    EXPECT_EQ(Celdas(d), (Filas{{0, 20}, {1, 30}, {0, 50}}));
}

TEST_F(DatosAnalisisPrueba, AMatrixThatCannotBeHadIsRefusedWithoutAllocating) {
    // 70000 x 70000 is 4,900,000,000 cells, more than 32 bits can hold. Cut to 32 bits it would
    // come out as 605,032,704, so the size has to be worked out in a wider type before it is
    // judged.
    EXPECT_THROW(ReservarMatrizAnalisis(70000, 70000), std::bad_alloc);
    // A matrix that is granted starts with its cells at 0.
    EXPECT_EQ(ReservarMatrizAnalisis(3, 2)->Leer(2, 1), 0.0);
}

TEST_F(DatosAnalisisPrueba, TheReportsLabelAVariableByItsAliasElseItsName) {
    p_.V(edad_).Alias = "Edad en años";
    EXPECT_EQ(EtiquetaAnalisis(edad_), "Edad en años");
    EXPECT_EQ(EtiquetaAnalisis(nota_), "NOTA");
}

}  // namespace
