// The scales and reliability dialog without its window: the settings text of
// each mode written and read back with the reader's refusals, the checks in
// their order (the code checks in the scales mode only), the scale tables
// with their output choices, the six base options given back and the
// temporary codes taken away, and the reliability report with its error
// lines, once per calculation group.
#include <gtest/gtest.h>

#include <algorithm>

#include "../support/EstudioPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "stats/Escalas.h"
#include "stats/Fiabilidad.h"
#include "stats/SalidaEstadisticos.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"
#include "tabulation/TablaMarginal.h"

namespace {

// A and B are numeric without codes, B being A + 1; S1 and S2 share three codes; NOMBRE holds
// text. Code 3 of S1 occurs in one record and the other two codes in two each, which the tests by
// group rely on.
class Escalas : public ::testing::Test {
protected:
    void SetUp() override {
        a_ = p_.Variable("A", 3);
        b_ = p_.Variable("B", 3);
        c_ = p_.Variable("C", 4);
        nombre_ = p_.Variable("NOMBRE", 5);
        s1_ = p_.Variable("S1", 1, EstudioPrueba::CodigosDel1Al(3));
        s2_ = p_.Variable("S2", 1, EstudioPrueba::CodigosDel1Al(3));
        p_.Registros({{"1", "2", "2", "x", "1", "2"},
                      {"2", "3", "1", "y", "2", "2"},
                      {"3", "4", "4", "z", "3", "1"},
                      {"4", "5", "3", "w", "1", "3"},
                      {"5", "6", "5", "v", "2", "3"}});
    }
    bool Leer(TEscalas& d, const std::string& texto) {
        LectorParametros l;
        l.AbrirTexto(texto);
        return d.Leer(l);
    }
    // Returns the texts without their titles and empties the shell's list, so each call gives just
    // what was raised since the last one.
    std::vector<std::string> Avisos() {
        std::vector<std::string> r;
        for (const AvisoGrabado& a : p_.Shell().Avisos()) r.push_back(a.texto);
        p_.Shell().Limpiar();
        return r;
    }
    static std::vector<int> Variables(const TEscalas& d) {
        std::vector<int> v;
        for (const TFilaBasica& f : d.Filas) v.push_back(f.Variable);
        return v;
    }
    static bool Tiene(const std::vector<std::string>& lineas, const std::string& linea) {
        return std::find(lineas.begin(), lineas.end(), linea) != lineas.end();
    }

    EstudioPrueba p_;
    int a_ = -1, b_ = -1, c_ = -1, nombre_ = -1, s1_ = -1, s2_ = -1;
};

TEST_F(Escalas, EachModeWritesItsHeaderAndReadsOnlyItsOwn) {
    TEscalas fiabilidad(ModoEscalas::Fiabilidad);
    fiabilidad.Anadir(a_);
    fiabilidad.Anadir(c_);
    EXPECT_FALSE(fiabilidad.Anadir(a_)) << "a name stands in the list once";
    // Written as the last line of the text, after the blank that closes the list.
    fiabilidad.Estudios = 1;
    EXPECT_EQ(fiabilidad.Texto(), "Fiabilidad\n\nVariables de columnas\nA\nC\n\n1\n");
    TEscalas escalas(ModoEscalas::Escalas);
    escalas.Anadir(s1_);
    escalas.Anadir(s2_);
    const std::string texto = "Escalas\n\nVariables de columnas\nS1\nS2\n\n0\n";
    EXPECT_EQ(escalas.Texto(), texto);

    TEscalas leido(ModoEscalas::Fiabilidad);
    ASSERT_TRUE(Leer(leido, fiabilidad.Texto()));
    EXPECT_EQ(Variables(leido), (std::vector<int>{a_, c_}));
    EXPECT_EQ(leido.Estudios, 1);
    EXPECT_EQ(leido.Filas[0].Bases, (std::vector<int>{-1})) << "rows read carry the total base";

    // leido already holds A and C from the accepted text, which lets the next checks show that a
    // refusal happens before the rows are touched.
    EXPECT_FALSE(Leer(leido, texto)) << "a scales text in the reliability mode";
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"El fichero no contiene información de las escalas"}));
    EXPECT_EQ(Variables(leido), (std::vector<int>{a_, c_})) << "a refused file changes nothing";

    TEscalas otro(ModoEscalas::Escalas);
    // A second heading, "Variables de filas", may follow the first without being taken for a name.
    // ZZ is skipped with a notice, the order of the rest is kept, and the number after the blank
    // still reaches Estudios.
    ASSERT_TRUE(Leer(otro, "Escalas\n\n\n\nVariables de columnas\nVariables de filas\nS2\nZZ\nS1\n\n1\n"));
    EXPECT_EQ(Variables(otro), (std::vector<int>{s2_, s1_})) << "blank lines before the section are skipped";
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"No se ha encontrado la variable de columna ZZ"}));
    EXPECT_EQ(otro.Estudios, 1);
    EXPECT_FALSE(Leer(otro, "Escalas\n\nS1\nS2\n"));
    EXPECT_EQ(Avisos(), (std::vector<std::string>{"No se encuentran las variables de columnas"}));
}

TEST_F(Escalas, TheChecksRefuseInTheirOrderAndTheCodeChecksBelongToTheScalesMode) {
    const int cuatro = p_.Variable("S4", 1, EstudioPrueba::CodigosDel1Al(4));
    // The same values 1 to 3 as S1 but with other labels: the number of codes agrees and the codes
    // themselves don't, so this reaches the later of the two code checks.
    const int letras = p_.Variable("SL", 1, {{"Uno", "1"}, {"Dos", "2"}, {"Tres", "3"}});
    struct Caso {
        ModoEscalas modo;
        std::vector<int> filas;
        bool salida;
        const char* mensaje;  // "" accepted
    };
    // Wrong input is arranged to show what comes first: the missing output is reported for a valid
    // pair, the number of rows before their type, the number of codes before their content. S1 is
    // refused in a reliability even though its codes are numbers, as the check goes by the kind of
    // variable.
    const Caso casos[] = {
        {ModoEscalas::Escalas, {s1_, s2_}, false, "Tiene que seleccionar, al menos, un tipo de salida"},
        {ModoEscalas::Escalas, {s1_}, true, "Debe definir 2 o más variables en filas"},
        {ModoEscalas::Fiabilidad, {a_}, true, "Debe definir 2 o más variables en filas"},
        {ModoEscalas::Fiabilidad, {a_, nombre_}, true, "Las variables deben ser numéricas"},
        {ModoEscalas::Fiabilidad, {a_, s1_}, true, "Las variables deben ser numéricas"},
        {ModoEscalas::Escalas, {s1_, cuatro}, true, "No tienen el mismo número de códigos"},
        {ModoEscalas::Escalas, {s1_, letras}, true, "No tienen los mismos códigos"},
        // 1..5 and 2..6 coded by value: five codes each, other labels.
        {ModoEscalas::Escalas, {a_, b_}, true, "No tienen los mismos códigos"},
        {ModoEscalas::Escalas, {s1_, s2_}, true, ""},
        // Uncoded items whose values differ are fine for a reliability.
        {ModoEscalas::Fiabilidad, {a_, b_, c_}, true, ""},
    };
    for (const Caso& caso : casos) {
        TEscalas d(caso.modo);
        for (int v : caso.filas) d.Anadir(v);
        // The one output switch the cases vary; with it off, the scales mode finds no output
        // chosen.
        d.TablaCheck = caso.salida;
        const std::optional<TRechazoDialogo> r = d.Validar();
        const std::string quien = std::to_string(static_cast<int>(caso.modo)) + " " + caso.mensaje;
        if (*caso.mensaje) {
            ASSERT_TRUE(r.has_value()) << quien;
            EXPECT_EQ(r->mensaje, caso.mensaje) << quien;
            EXPECT_EQ(r->titulo, "Análisis de Escalas");
        } else {
            EXPECT_FALSE(r.has_value()) << quien << ": " << r->mensaje;
        }
        // Matters most for the pair A and B, which have to be given codes before they can be
        // compared and then are refused.
        EXPECT_EQ(p_.V(a_).NumCodigos(), 0) << quien << ": a refused check leaves no temporary code";
    }
}

TEST_F(Escalas, AScaleTableCarriesTheChoicesAndTheBaseOptionsComeBack) {
    TPropietats& o = p_.E().Opciones;
    // These three are set to the opposite of what the table needs, so both the change during the
    // build and the return afterwards can be seen.
    o.BCNsForaBas = true;
    o.BCGuioForaBas = true;
    o.EstBasDes = false;
    std::vector<std::unique_ptr<TTabBasMar>> tablas;
    std::vector<bool> estadisticos;
    TEscalas d(ModoEscalas::Escalas);
    // Runs while Aceptar is still at work, so it samples the options in force for the table,
    // before they are restored. It takes ownership of the table, which outlives the dialog's call
    // in the vector.
    d.Entregar = [&](std::unique_ptr<TTabBasMar> t) {
        estadisticos.push_back(p_.E().Opciones.EstBasDes && !p_.E().Opciones.BCNsForaBas);
        tablas.push_back(std::move(t));
    };
    d.Anadir(s1_);
    d.Anadir(s2_);
    // Only the editor is chosen; the table must carry that choice and no other into
    // VentanaEscalas.
    d.EditCheck = true;
    d.TablaCheck = false;
    d.CabTab = "Cabecera";
    d.AliCabTab = 1;
    d.PieTab = "Pie";
    d.AliPieTab = 0;
    ASSERT_TRUE(d.Aceptar());
    ASSERT_EQ(tablas.size(), 1u);
    const TTabBasMar& t = *tablas.front();
    EXPECT_TRUE(t.Escalas);
    EXPECT_FALSE(t.VentanaEscalas.tStudent);
    EXPECT_FALSE(t.VentanaEscalas.rejilla);
    EXPECT_TRUE(t.VentanaEscalas.editor);
    EXPECT_FALSE(t.VentanaEscalas.perfil);
    ASSERT_EQ(t.NumVars(), 2);
    EXPECT_EQ(t.NumCodigosVar(1), 3);
    EXPECT_DOUBLE_EQ(t.ValorCodigo(1, 2), 2.0) << "S2 = 3 twice";
    EXPECT_EQ(estadisticos, (std::vector<bool>{true})) << "the table is built with its own base options";
    EXPECT_TRUE(o.BCNsForaBas) << "and the study's come back";
    EXPECT_TRUE(o.BCGuioForaBas);
    EXPECT_FALSE(o.EstBasDes);
    // Heading, foot and their alignments, unlike the base options, are meant to stay in the study
    // after the run.
    EXPECT_EQ(o.CabTab, "Cabecera");
    EXPECT_EQ(o.AliCabTab, 1);
    EXPECT_EQ(o.PieTab, "Pie");
    EXPECT_EQ(o.AliPieTab, 0);
}

TEST_F(Escalas, UncodedScaleVariablesAreCodedForTheTableOnlyAndGroupsGiveATablePerCode) {
    // Given the same five values as A, so the temporary codes of both agree and the check on equal
    // codes passes; B, with 2 to 6, would be refused.
    const int a2 = p_.Variable("A2", 3);
    p_.Valores(a2, {"1", "2", "3", "4", "5"});
    p_.V(s1_).EnGrupoCalculo = true;
    // Turns calculation groups on outside the dialog. Marking S1 alone isn't enough, as both are
    // needed for a pass per code, and the switch is turned off again after the run.
    FijarGruposCalculoUni(true);
    std::vector<std::string> titulos;
    std::vector<int> codigos;
    TEscalas d(ModoEscalas::Escalas);
    // Notes the title and the number of codes at once, because the table is destroyed when this
    // function ends.
    d.Entregar = [&](std::unique_ptr<TTabBasMar> t) {
        titulos.push_back(t->TituloTabla());
        codigos.push_back(t->NumCodigosVar(0));
    };
    d.Anadir(a_);
    d.Anadir(a2);
    ASSERT_TRUE(d.Aceptar());
    FijarGruposCalculoUni(false);
    // The third group has a single record, yet its table still has five codes for A: they come
    // from the whole study and not from the records of the group.
    EXPECT_EQ(codigos, (std::vector<int>{5, 5, 5})) << "one table per code of S1";
    ASSERT_EQ(titulos.size(), 3u);
    EXPECT_NE(titulos[0], titulos[1]);
    EXPECT_EQ(p_.V(a_).NumCodigos(), 0) << "the temporary codes are gone";
    EXPECT_EQ(p_.V(a2).NumCodigos(), 0);
}

TEST_F(Escalas, TheReliabilityWritesOneReportPerPassAndItsFailuresAsErrorLines) {
    SalidaGrabada salida;
    TEscalas d(ModoEscalas::Fiabilidad);
    d.Salida = &salida;
    d.Anadir(a_);
    d.Anadir(b_);
    d.Anadir(c_);
    // Chooses the covariance method for the report; the run by groups below sets 0 and gets
    // "Método normal".
    d.Estudios = 1;
    ASSERT_TRUE(d.Aceptar());
    const std::vector<std::string>& l = salida.Lineas();
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[1], "titulo Análisis de fiabilidad - Escalas (alfa)");
    EXPECT_TRUE(Tiene(l, "negrita Método de las covarianzas"));
    EXPECT_EQ(std::count(l.begin(), l.end(), "pagina"), 1);
    EXPECT_EQ(salida.BloquesAbiertos(), 0);
    EXPECT_EQ(p_.V(a_).NumCodigos(), 0) << "a reliability codes nothing";

    // Per code of S1: the code with a single record has every deviation 0.
    p_.V(s1_).EnGrupoCalculo = true;
    FijarGruposCalculoUni(true);
    SalidaGrabada grupos;
    // The same dialog is used again with a new recorder, so the lines of the first report don't
    // enter the counts that follow.
    d.Salida = &grupos;
    d.Estudios = 0;
    ASSERT_TRUE(d.Aceptar());
    FijarGruposCalculoUni(false);
    const std::vector<std::string>& g = grupos.Lineas();
    // Three titles but two method lines: the group that fails has already written its title, gives
    // its error line and doesn't stop the remaining passes.
    EXPECT_EQ(std::count_if(g.begin(), g.end(), [](const std::string& x) { return x.starts_with("titulo "); }), 3);
    EXPECT_TRUE(Tiene(g, "titulo Análisis de fiabilidad - Escalas (alfa) para (S1=C3 )"));
    // Code 3 of S1 belongs to the third record alone. A is the first variable of the list, so it
    // is the one named.
    EXPECT_TRUE(Tiene(g, "error No se puede seguir calculando. La desviación típica de A es 0"));
    EXPECT_EQ(std::count(g.begin(), g.end(), "negrita Método normal"), 2) << "the other codes are reported";

    // No complete case: the two lines and the page's end.
    SalidaGrabada vacia;
    // A goes up to 5, so no record is left. S1 is still marked as a group, but the switch is off,
    // which is why a single title without a group is expected.
    p_.Seleccionar("A > 10");
    d.Salida = &vacia;
    ASSERT_TRUE(d.Aceptar());
    // Compares the complete output, so it also fixes that the block is closed and the page ended
    // when nothing could be calculated.
    const std::vector<std::string> esperadas{"bloque 0",
                                             "titulo Análisis de fiabilidad - Escalas (alfa)",
                                             "texto ",
                                             std::string("error ") + kTextoErrorCalculos,
                                             std::string("error ") + kTextoErrorCalculos2,
                                             "pagina",
                                             "fin bloque"};
    EXPECT_EQ(vacia.Lineas(), esperadas);
}

}  // namespace
