// Computing over groups of records: the settings text, the checks in their
// order, the statistics against the reference results, identification,
// order and accumulation, and the new study of one record per group.
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FixturesPrueba.h"
#include "TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/SpecialValues.h"
#include "model/VariableValores.h"
#include "study/FicheroEstudio.h"
#include "transform/FunGrp.h"
#include "RutasPrueba.h"

namespace {

// Checks the calculation over groups of records, from its settings text to the variables or the
// new study it produces. The main fixture fills a study of eight records whose HOGAR values form
// the groups, and Sobre and Marcar prepare a TFunGrp that Aceptar then runs. Results are read back
// by the names $VARGRP_1, $VARGRP_2 and so on, so the expected columns depend on the order in
// which the targets are created. A second fixture starts without those records and compares the
// statistics with reference tables, and a last test feeds the accumulator directly.
class FunGrp : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        hogar_ = Variable("HOGAR", 5);
        edad_ = Variable("EDAD", 3);
        zona_ = Variable("ZONA", 1);
        TVariable& z = *VariablePorIndice(zona_)->Objeto;
        ASSERT_GE(z.AnadirCodigo("A", "1"), 0);
        ASSERT_GE(z.AnadirCodigo("B", "2"), 0);
        ASSERT_GE(z.AnadirCodigo("C", "3"), 0);
        // Group values are told apart by case, so there are four groups: h1 (records 0 and 2), h2
        // (1 and 5), H1 (4) and h3 (7). Records 3 and 6, with a mark and an empty, belong to none,
        // and their ages 7 and 5 must not reach any result.
        Valores(hogar_, {"h1", "h2", "h1", "-", "H1", "h2", "", "h3"});
        Valores(edad_, {"2", "10", "4", "7", "1", "&", "5", ""});
        Valores(zona_, {"3", "2", "1", "1", "2", "2", "1", "-"});
    }
    TFunGrp Sobre(const std::vector<std::string>& variables) {
        TFunGrp f;
        f.Grupo = "HOGAR";
        f.Variables = variables;
        // Identification needs a variable with codes, which EDAD lacks, so it is switched off here
        // and the tests that want it turn it on.
        f.Identificar = false;
        return f;
    }
    void Marcar(TFunGrp& f, std::initializer_list<EstadisticoGrupo> es) {
        // Marks are added to those already set; nothing is cleared. The enumerator is the index
        // into Estadisticos.
        for (const EstadisticoGrupo e : es) f.Estadisticos[static_cast<int>(e)] = true;
    }
    std::vector<std::string> ColumnaDe(const std::string& nombre) {
        // A missing name fails the test without ending it, so an empty column is returned instead
        // of reading a negative index.
        const int v = IndiceVariable(nombre);
        EXPECT_GE(v, 0) << nombre;
        return v < 0 ? std::vector<std::string>{} : Columna(v);
    }
    std::string Etiqueta(const std::string& nombre) { return VariablePorIndice(IndiceVariable(nombre))->Objeto->Texto(); }
    int hogar_ = -1, edad_ = -1, zona_ = -1;
};

TEST_F(FunGrp, TheSettingsTextReadsBackWithTheNewStudysPathAndStopsAtAMissingVariable) {
    TFunGrp f = Sobre({"EDAD", "ZONA"});
    f.Condicion = "EDAD>1";
    Marcar(f, {EstadisticoGrupo::Media, EstadisticoGrupo::Casos});
    f.Acumular = true;
    f.IdentificarValor = true;
    f.Salida = SalidaGrupos::NuevoEstudio;
    f.Fichero = "/datos/grupos.qtv";
    f.Plantilla = "HG";
    // The 2 after the group is the number of variable names that follow. The reader needs it to
    // know where the names end and the condition begins.
    const std::string texto =
        "Funciones grupos\n\nHOGAR\n2\nEDAD\nZONA\nEDAD>1\n0\n0\n0\n0\n1\n1\n0\n0\n0\n0\n1\n1\n1\n0\nHG\n/datos/grupos.qtv\n";
    EXPECT_EQ(f.Texto(), texto);

    TFunGrp leido;
    LectorParametros l;
    l.AbrirTexto(texto);
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Texto(), texto);

    // A file of the old layout has no path: it is asked for at the accept.
    TFunGrp antiguo;
    LectorParametros sinRuta;
    sinRuta.AbrirTexto(texto.substr(0, texto.find("/datos")));
    ASSERT_TRUE(antiguo.Leer(sinRuta));
    EXPECT_TRUE(antiguo.Fichero.empty());
    EXPECT_EQ(antiguo.Plantilla, "HG");

    TFunGrp falta;
    LectorParametros l2;
    // The names are looked up as they are read. Leer returns false at NADA but keeps what came
    // before, so EDAD stays in the object, while the condition on the next line is never reached.
    l2.AbrirTexto("Funciones grupos\n\nHOGAR\n2\nEDAD\nNADA\nEDAD>1\n");
    EXPECT_FALSE(falta.Leer(l2));
    EXPECT_EQ(falta.Variables, std::vector<std::string>{"EDAD"});
    EXPECT_TRUE(falta.Condicion.empty());
    // This notice is looked for in the shell's list, which must hold something before back() may
    // be called.
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().texto, "La variable NADA no existe");

    LectorParametros ajeno;
    ajeno.AbrirTexto("Otra cosa\n");
    EXPECT_FALSE(TFunGrp().Leer(ajeno));
    EXPECT_EQ(Errores().back(), "Calcular en grupo de registros|El fichero no contiene información de func. de grupos");
}

TEST_F(FunGrp, ChecksRefuseInTheirOrderAndLeaveTheStudyUnchanged) {
    // Each row satisfies the checks that come before its own. HOGAR fails as a variable to operate
    // on because it is not numeric, EDAD fails for identification because it has no codes, and
    // "EDAD>>" is a condition that cannot be parsed. The last row asks for a new study with
    // neither a statistic nor identification.
    struct Caso {
        std::string grupo;
        std::vector<std::string> variables;
        bool identificar, casos, nuevo;
        std::string condicion, mensaje;
    } casos[] = {
        {"", {"EDAD"}, false, false, false, "", "No hay variable de grupo o es incorrecta"},
        {"NADA", {"EDAD"}, false, false, false, "", "No hay variable de grupo o es incorrecta"},
        {"HOGAR", {}, false, false, false, "", "No hay variables para el cálculo"},
        {"HOGAR", {"HOGAR"}, false, false, false, "", "Sólo puede operarse con variables númericas"},
        {"HOGAR", {"EDAD"}, true, false, false, "", "La variable para operar ha de estar codificada"},
        {"HOGAR", {"EDAD"}, false, true, false, "EDAD>>", "Condición del control errónea"},
        {"HOGAR", {"EDAD"}, false, false, true, "", "Ha de seleccionar estadísticos o identificación"},
    };
    for (const Caso& c : casos) {
        TFunGrp f;
        f.Grupo = c.grupo;
        f.Variables = c.variables;
        f.Identificar = c.identificar;
        f.Estadisticos[static_cast<int>(EstadisticoGrupo::Casos)] = c.casos;
        f.Condicion = c.condicion;
        f.Salida = c.nuevo ? SalidaGrupos::NuevoEstudio : SalidaGrupos::EstudioActual;
        EXPECT_FALSE(f.Aceptar()) << c.mensaje;
        EXPECT_EQ(Errores().back(), "Calcular en grupo de registros|" + c.mensaje);
        EXPECT_EQ(NumVariables(), 3);
    }
    for (int r = 0; r < NumRegistros(); ++r) MarcarSeleccionado(r, false);
    // The count of selected records has to be redone after changing the marks, since the refusal
    // below concerns active records.
    E().RecontarSeleccionados();
    TFunGrp f = Sobre({"EDAD"});
    EXPECT_FALSE(f.Aceptar());
    EXPECT_EQ(Errores().back(), "Calcular en grupo de registros|No hay registros de datos activos");
}

TEST_F(FunGrp, StatisticsGoToEveryRecordOfTheGroupAndAGroupWithoutValuesGetsEmptyExtremes) {
    TFunGrp f = Sobre({"EDAD"});
    // With every statistic marked, the targets are numbered in enumerator order: sum, maximum,
    // minimum, mean, deviation, variance and cases.
    for (bool& b : f.Estadisticos) b = true;
    ASSERT_TRUE(f.Aceptar());
    EXPECT_TRUE(Errores().empty());
    // h1 holds 2 and 4, h2 10 and "&", H1 and h3 a value each or none.
    EXPECT_EQ(ColumnaDe("$VARGRP_1"), (std::vector<std::string>{"6", "10", "6", "", "1", "10", "", "0"}));
    EXPECT_EQ(ColumnaDe("$VARGRP_2"), (std::vector<std::string>{"4", "10", "4", "", "1", "10", "", ""}));
    EXPECT_EQ(ColumnaDe("$VARGRP_3"), (std::vector<std::string>{"2", "10", "2", "", "1", "10", "", ""}));
    EXPECT_EQ(ColumnaDe("$VARGRP_4"), (std::vector<std::string>{"3", "10", "3", "", "1", "10", "", ""}));
    EXPECT_EQ(ColumnaDe("$VARGRP_5"), (std::vector<std::string>{"1", "0", "1", "", "0", "0", "", ""}));
    EXPECT_EQ(ColumnaDe("$VARGRP_6"), (std::vector<std::string>{"1", "0", "1", "", "0", "0", "", ""}));
    EXPECT_EQ(ColumnaDe("$VARGRP_7"), (std::vector<std::string>{"2", "1", "2", "", "1", "1", "", "0"}));
    EXPECT_EQ(Etiqueta("$VARGRP_1"), "Suma de EDAD Grupo HOGAR");
    EXPECT_EQ(Etiqueta("$VARGRP_5"), "Desv. tip. de EDAD Grupo HOGAR");
    // The seven new variables make a single entry in the history.
    ASSERT_EQ(historico_->Acciones().size(), 1U);
}

// The records taken in order, each adding to its group, give every group's
// statistics to the bit as the pass a group at a time, with a condition,
// marks, blanks, fractions and a record in no group, read from compact and
// from full storage.
TEST_F(FunGrp, StatisticsByRecordsEqualThoseByGroupsToTheBit) {
    // Sizes from 1e-9 to 1e10 lie side by side so that adding in another order, or in another way,
    // would show in the last bits.
    const std::vector<std::string> valores = {"0,1", "1e10", "0,2", "-3,3", "&", "0,7", "2", "1e-9"};
    Valores(Variable("X", 3), valores);
    // L holds the same values in full storage, which stays once reached.
    const int l = Variable("L", 3);
    // The cast to a reference throws if the variable does not store doubles, so the test cannot go
    // on with the wrong kind of column.
    auto& completa = dynamic_cast<TVariableValores<double>&>(*E().Variable(l));
    // Three hundred distinct values, 0 to 149,5, push the column out of compact storage. The
    // record count is then brought back to the study's before the real values are written.
    for (int r = 0; r < 300; ++r) completa.EscribirValor(r, r * 0.5);
    completa.SetNumRegistros(E().NumRegistros());
    Valores(l, valores);
    // Without this check X and L might both be compact, and comparing them at the end would prove
    // nothing about full storage.
    ASSERT_FALSE(completa.Compacta());
    for (const char* condicion : {"", "ZONA=1,2"}) {
        std::vector<std::vector<std::string>> columnas[2];
        for (bool porRegistros : {true, false}) {
            FijarEstadisticosPorRegistros(porRegistros);
            TFunGrp f = Sobre({"X", "EDAD", "L"});
            f.Condicion = condicion;
            for (bool& b : f.Estadisticos) b = true;
            const int antes = NumVariables();
            const bool hecho = f.Aceptar();
            // The switch outlives this test, so it goes back to true before the assertion, which
            // may leave the function.
            FijarEstadisticosPorRegistros(true);
            ASSERT_TRUE(hecho) << condicion;
            for (int v = antes; v < NumVariables(); ++v) {
                std::vector<std::string> bits;
                for (int r = 0; r < E().NumRegistros(); ++r) {
                    const double d = E().ValorNumerico(r, v);
                    // Bits are compared because equality of doubles takes 0 and -0 as the same and
                    // a NaN as different from itself.
                    bits.push_back(std::to_string(std::bit_cast<std::uint64_t>(d)));
                }
                columnas[porRegistros ? 0 : 1].push_back(bits);
            }
        }
        EXPECT_EQ(columnas[0], columnas[1]) << condicion;
        // Seven targets for each of three variables, in the order of Variables: X has positions 0
        // to 6, EDAD 7 to 13 and L 14 to 20. That is why L is read two blocks after X below.
        EXPECT_EQ(columnas[0].size(), 3u * kNumEstadisticosGrupo) << condicion;
        // X and L give the same bits.
        for (int k = 0; k < kNumEstadisticosGrupo; ++k)
            EXPECT_EQ(columnas[0][static_cast<std::size_t>(k)], columnas[0][static_cast<std::size_t>(2 * kNumEstadisticosGrupo + k)])
                << condicion << " " << k;
    }
}

TEST_F(FunGrp, OrderAndAccumulationCountOnlyTheRecordsThatMeetTheCondition) {
    TFunGrp f = Sobre({"EDAD"});
    f.Condicion = "EDAD>1";
    f.OrdenAscendente = true;
    f.OrdenDescendente = true;
    f.Acumular = true;
    Marcar(f, {EstadisticoGrupo::Casos});
    ASSERT_TRUE(f.Aceptar());
    // h1: records 0 (2) and 2 (4); h2: 1 (10) and 5 ("&" meets no condition).
    EXPECT_EQ(ColumnaDe("$VARGRP_1"), (std::vector<std::string>{"1", "1", "2", "", "1", "2", "", "1"}));
    EXPECT_EQ(ColumnaDe("$VARGRP_2"), (std::vector<std::string>{"2", "1", "1", "", "1", "1", "", "1"}));
    // The running sum comes before the statistics among the targets. It grows record by record, 2
    // and then 2 + 4 = 6 in h1, and a record that fails the condition repeats the sum so far, as
    // record 5 does with 10. The cases in the next column are not accumulated: both records of h1
    // show 2.
    EXPECT_EQ(ColumnaDe("$VARGRP_3"), (std::vector<std::string>{"2", "10", "6", "", "0", "10", "", "0"}));
    EXPECT_EQ(ColumnaDe("$VARGRP_4"), (std::vector<std::string>{"2", "1", "2", "", "0", "1", "", "0"}));
    EXPECT_EQ(Etiqueta("$VARGRP_1"), "Orden ascendente de Grupo HOGAR");
    EXPECT_EQ(Etiqueta("$VARGRP_2"), "Orden descendente de Grupo HOGAR");
}

TEST_F(FunGrp, IdentificationJoinsTheGroupsCodesOrValues) {
    TFunGrp codigos = Sobre({"ZONA"});
    codigos.Identificar = true;
    ASSERT_TRUE(codigos.Aceptar());
    // Codes are joined in code order, so h1 gives 1;3 although its record with 3 comes first. A
    // code found twice, as in h2, is written once.
    EXPECT_EQ(ColumnaDe("$VARGRP_1"), (std::vector<std::string>{"1;3", "2", "1;3", "", "2", "2", "", "-"}));
    const TVariable& v = *VariablePorIndice(IndiceVariable("$VARGRP_1"))->Objeto;
    // The target receives the codes of the source variable with their labels, so the joined
    // numbers can still be read as A, B and C.
    ASSERT_EQ(v.NumCodigos(), 3);
    EXPECT_EQ(v.EtiquetaCodigo(2), "C");
    EXPECT_EQ(v.DefinicionCodigo(2), "3");
    EXPECT_EQ(v.Texto(), "Identificar ZONA Grupo HOGAR");

    TFunGrp valores = Sobre({"ZONA", "EDAD"});
    // Joining values needs no codes, so EDAD is accepted here, and each variable has its own
    // target.
    valores.IdentificarValor = true;
    ASSERT_TRUE(valores.Aceptar());
    // Values are joined in record order: 3;1 for h1, where the codes gave 1;3.
    EXPECT_EQ(ColumnaDe("$VARGRP_2"), (std::vector<std::string>{"3;1", "2", "3;1", "", "2", "2", "", "-"}));
    // A value removes the mark before it; a mark alone stays.
    EXPECT_EQ(ColumnaDe("$VARGRP_3"), (std::vector<std::string>{"2;4", "10", "2;4", "", "1", "10", "", "-"}));
}

TEST_F(FunGrp, NoGroupsIsSaidAndNothingIsMade) {
    Valores(hogar_, {"-", "&", "+", "", " ", "-", "", ""});
    TFunGrp f = Sobre({"EDAD"});
    Marcar(f, {EstadisticoGrupo::Suma});
    // Finding no groups is a notice and not an error: Aceptar returns true although no variable is
    // added.
    EXPECT_TRUE(f.Aceptar());
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(),
              "Calcular en grupo de registros|No existen grupos en la variable seleccionada");
    EXPECT_EQ(NumVariables(), 3);
}

TEST_F(FunGrp, ANewStudyKeepsOneRecordPerGroupEvenWhereTheFirstStatisticIsEmpty) {
    const std::string fichero = Ruta("grupos.qtv");
    TFunGrp f = Sobre({"EDAD"});
    Marcar(f, {EstadisticoGrupo::Maximo, EstadisticoGrupo::Casos});
    f.Salida = SalidaGrupos::NuevoEstudio;
    // Fichero is empty, so the path has to come from this chooser.
    f.ElegirFichero = [&] { return fichero; };
    ASSERT_TRUE(f.Aceptar());
    // The results go to the file alone; the open study keeps its three variables.
    EXPECT_EQ(NumVariables(), 3);
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(), "Calcular en grupo de registros|Estudio " + fichero + " creado");
    // The macro step and the history entry carry the path chosen.
    EXPECT_NE(f.Texto().find(fichero), std::string::npos);

    TEstudi leido;
    ASSERT_TRUE(CargarEstudio(leido, fichero, true, false));
    ASSERT_EQ(leido.NumVariables(), 3);
    EXPECT_EQ(leido.NombreVariable(0), "GRUPO");
    EXPECT_EQ(leido.Variable(0)->Texto(), "Variable grupo HOGAR");
    EXPECT_EQ(leido.Variable(1)->Texto(), "Máximo de EDAD Grupo HOGAR");
    // Neither label's first word makes a name: "Var" and the target's number from 1.
    EXPECT_EQ(leido.NombreVariable(1), "VAR1");
    EXPECT_EQ(leido.NombreVariable(2), "VAR2");
    EXPECT_EQ(leido.Descripcion, "Funciones de grupos de /datos/ola1.kcx");
    ASSERT_EQ(leido.NumRegistros(), 4);
    // One record per group, in the order in which the groups first appear and not sorted. The last
    // one, h3, has an empty maximum and 0 cases and must still be written: a group cannot be
    // judged absent by its first statistic.
    const std::vector<std::vector<std::string>> esperado = {{"h1", "4", "2"}, {"h2", "10", "1"}, {"H1", "1", "1"},
                                                            {"h3", "", "0"}};
    for (int r = 0; r < 4; ++r)
        for (int v = 0; v < 3; ++v)
            EXPECT_EQ(leido.LeerValor(r, v), esperado[static_cast<std::size_t>(r)][static_cast<std::size_t>(v)])
                << r << " " << v;

    // A second run asks before overwriting; No leaves the file as it was.
    const std::string antes = Leer(fichero);
    TFunGrp otra = Sobre({"EDAD"});
    Marcar(otra, {EstadisticoGrupo::Suma});
    otra.Salida = SalidaGrupos::NuevoEstudio;
    otra.Fichero = fichero;
    // No answer has been queued, and the question then counts as not accepted: Aceptar returns
    // false and the file keeps its bytes.
    EXPECT_FALSE(otra.Aceptar());
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().titulo, "Guardar Como");
    EXPECT_EQ(shell_.Avisos().back().texto, "El fichero " + fichero + " ya existe\n¿ Desea sobreescribirlo ?");
    EXPECT_EQ(Leer(fichero), antes);
    shell_.AgregarRespuesta(kRespuestaSi);
    // The same object can be accepted again after a refusal; only the queued Yes differs from the
    // first attempt.
    ASSERT_TRUE(otra.Aceptar());
    EXPECT_NE(Leer(fichero), antes);

    // Without a path and without a chooser nothing is asked or written.
    TFunGrp sinRuta = Sobre({"EDAD"});
    Marcar(sinRuta, {EstadisticoGrupo::Suma});
    sinRuta.Salida = SalidaGrupos::NuevoEstudio;
    // The number of notices is taken beforehand because the shell still holds those of the earlier
    // runs.
    const std::size_t avisos = shell_.Avisos().size();
    EXPECT_FALSE(sinRuta.Aceptar());
    EXPECT_EQ(shell_.Avisos().size(), avisos);
}

TEST_F(FunGrp, CalculationGroupsRepeatTheRunPerCodeWithTheCodeInTheLabel) {
    TVariable& z = *VariablePorIndice(zona_)->Objeto;
    // The test sets three things before the run: this mark on ZONA, the general switch below and
    // UsarGruposCalculo in the object.
    z.EnGrupoCalculo = true;
    FijarGruposCalculoUni(true);
    TFunGrp f = Sobre({"EDAD"});
    Marcar(f, {EstadisticoGrupo::Suma});
    f.UsarGruposCalculo = true;
    ASSERT_TRUE(f.Aceptar());
    // Three variables were there and ZONA has three codes, so one marked statistic gives three
    // more.
    ASSERT_EQ(NumVariables(), 6);
    EXPECT_EQ(Etiqueta("$VARGRP_1"), "Suma de EDAD Grupo HOGAR [ZONA=A]");
    // Zone A holds records 2, 3 and 6; every record of a group gets its sum.
    EXPECT_EQ(ColumnaDe("$VARGRP_1"), (std::vector<std::string>{"4", "0", "4", "", "0", "0", "", "0"}));
    // Zone B holds records 1, 4 and 5: h2 gets 10, as its mark adds nothing, and H1 gets 1. Groups
    // with no record in the zone get 0 and not an empty. For h1 the three columns add up to 4 + 0
    // + 2 = 6, its sum without calculation groups.
    EXPECT_EQ(ColumnaDe("$VARGRP_2"), (std::vector<std::string>{"0", "10", "0", "", "1", "10", "", "0"}));
    EXPECT_EQ(ColumnaDe("$VARGRP_3"), (std::vector<std::string>{"2", "0", "2", "", "0", "0", "", "0"}));
}

// The reference groups: every statistic of X and Y per group.
class FunGrpReferencia : public TransformPrueba {};

TEST_F(FunGrpReferencia, StatisticsAgreeWithTheReferenceResults) {
    const std::string carpeta = RutaFixtures() + "/transform/";
    std::ifstream entrada(carpeta + "groups_input.tsv");
    std::ifstream esperado(carpeta + "groups_expected.tsv");
    // Without the reference tables the test is skipped and does not fail.
    if (!entrada || !esperado) OMITIR_SIN_FIXTURE("fixture missing: " << carpeta);
    TEstudi& e = E();
    const int g = e.CrearVariable("G", 3);
    // "Y" is a word of the formula language.
    const int x = e.CrearVariable("VX", 3);
    const int y = e.CrearVariable("VY", 3);
    std::string linea;
    // The first line holds the column headings and is dropped, so record r matches the data line
    // of the same index.
    std::getline(entrada, linea);
    std::vector<std::string> grupos;
    std::map<std::string, std::vector<double>> ys;
    for (int r = 0; std::getline(entrada, linea); ++r) {
        std::istringstream campos(linea);
        std::string c[3];
        for (std::string& t : c) std::getline(campos, t, '\t');
        e.AnadirRegistro(true);
        e.EscribirValorNumerico(r, g, std::stod(c[0]));
        // An empty X is left unwritten so that the cell stays empty; std::stod would throw on an
        // empty text. The group and Y must be present in each line.
        if (!c[1].empty()) e.EscribirValorNumerico(r, x, std::stod(c[1]));
        e.EscribirValorNumerico(r, y, std::stod(c[2]));
        grupos.push_back(c[0]);
        // The Y values are also kept outside the study, by group and in file order, for the
        // variance check further down.
        ys[c[0]].push_back(std::stod(c[2]));
    }
    e.RecontarSeleccionados();
    TFunGrp f;
    f.Grupo = "G";
    f.Variables = {"VX", "VY"};
    f.Identificar = false;
    for (bool& b : f.Estadisticos) b = true;
    ASSERT_TRUE(f.Aceptar()) << ::testing::PrintToString(Errores());
    // Targets: X's seven, then Y's seven, in the order Suma .. Casos.
    const int primero = 3;
    std::getline(esperado, linea);
    int filas = 0;
    while (std::getline(esperado, linea)) {
        std::istringstream campos(linea);
        std::vector<std::string> c(9);
        for (std::string& t : c) std::getline(campos, t, '\t');
        // Each record of a group carries the group's result, so the first one found is enough. The
        // group is matched as text, which requires both tables to write it alike.
        const int r = static_cast<int>(std::find(grupos.begin(), grupos.end(), c[0]) - grupos.begin());
        ASSERT_LT(r, static_cast<int>(grupos.size()));
        const int base = primero + (c[1] == "Y" ? 7 : 0);
        // Columns: suma maximo minimo media desv varianza casos.
        for (int k = 0; k < 7; ++k) {
            // The first two fields are the group and the variable, so statistic k is in field k +
            // 2. For Y and k = 5 the target is 3 + 7 + 5 = 15.
            const std::string& texto = c[static_cast<std::size_t>(k) + 2];
            // The study keeps reals less than 1e-6 apart as one value while a
            // column holds few distinct values, so Y's variance (about 1e-4) is
            // checked on the group's accumulator.
            const bool varianzaY = c[1] == "Y" && k == 5;
            TAcumuladorGrupo acumulador;
            if (varianzaY)
                for (const double valor : ys[c[0]]) acumulador.Anadir(valor);
            const double obtenido =
                varianzaY ? *acumulador.Valor(EstadisticoGrupo::Varianza) : e.ValorNumerico(r, base + k);
            // An empty reference means that the statistic does not exist, and the cell has to be
            // empty, not 0. The loop moves on before std::stod, which would throw.
            if (texto.empty()) {
                EXPECT_TRUE(e.EsVacio(r, base + k)) << c[0] << " " << c[1] << " " << k;
                continue;
            }
            const double v = std::stod(texto);
            const double tolerancia = (c[1] == "Y" && k >= 4 && k <= 5) ? 1e-6 : 1e-9;
            // The tolerance is relative: a reference of 50 allows 5e-8 at 1e-9. With a reference
            // of 0 it would shrink to nothing, so a fixed 1e-12 is used there.
            EXPECT_LE(std::abs(obtenido - v), v == 0.0 ? 1e-12 : tolerancia * std::abs(v))
                << c[0] << " " << c[1] << " " << k << " " << obtenido << " " << v;
        }
        ++filas;
    }
    // Guards against a reference table that is cut short, for which the loop would compare few
    // rows or none and still pass.
    EXPECT_EQ(filas, 60);
}

}  // namespace

namespace {

// A first value far from the rest: the spread of the group keeps its digits
// (population variance to 22 digits from exact sums).
TEST(AcumuladorGrupo, AFarFirstValueKeepsTheVarianceDigits) {
    TAcumuladorGrupo a;
    // The far value has to come first: the 2000 that follow lie between 1 and 3, so anything
    // measured from the first value is close to 1e9 and small differences are easily lost.
    a.Anadir(1e9);
    for (int i = 0; i < 2000; ++i) a.Anadir(1 + 0.001 * i);
    const double varianza = 499500372752654.4928425, desviacion = 22349504.97779882579837;
    // The bound is relative, 1e-14 of the variance, which is about 5 in a value near 5e14.
    EXPECT_NEAR(*a.Valor(EstadisticoGrupo::Varianza), varianza, 1e-14 * varianza);
    EXPECT_NEAR(*a.Valor(EstadisticoGrupo::Desviacion), desviacion, 1e-14 * desviacion);
    EXPECT_EQ(*a.Valor(EstadisticoGrupo::Casos), 2001);
}

}  // namespace
