// Dividing multiple variables: by positions and by codes, labels instead of
// values, replacing (emptied targets, missing ones), free names, the checks
// and the settings text.
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "restructure/DivMult.h"

namespace {

// Divides a multiple variable into several single ones through TDivMult and compares the columns,
// names, messages and history entries that result. The fixture gives each test a source S with
// three codes and no answers yet, so a test fills in answers with Valores before it divides.
// Dividir loads the options into a TDivMult, accepts it and keeps what became of its replace flag,
// and De then reads a target back by its name. The refusals also check that the existing variables
// and the history did not change.
class DivMult : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        s_ = Fuente("S");
    }
    // A multiple variable with the codes Rojo 1, Verde 2 and Azul 3.
    int Fuente(const std::string& nombre) {
        const int i = Variable(nombre, 2);
        TVariable& s = *VariablePorIndice(i)->Objeto;
        s.SetTexto("Marcas");
        s.AnadirCodigo("Rojo", "1");
        s.AnadirCodigo("Verde", "2");
        s.AnadirCodigo("Azul", "3");
        return i;
    }
    bool Dividir(MetodoDivision metodo, bool susCod = false, bool sustit = false, const std::string& fuente = "S") {
        TDivMult d;
        d.Fuentes = {fuente};
        d.Metodo = metodo;
        d.SusCod = susCod;
        d.Sustit = sustit;
        const bool hecho = d.Aceptar();
        // Aceptar can change the flag it was given: a request to replace comes back false when new
        // variables had to be made. The flag is copied out here because d ends with this function.
        sustituido_ = d.Sustit;
        return hecho;
    }
    std::vector<std::string> De(const std::string& nombre) {
        const int i = IndiceVariable(nombre);
        return i < 0 ? std::vector<std::string>{"<none>"} : Columna(i);
    }
    int s_ = -1;
    bool sustituido_ = false;
};

TEST_F(DivMult, EachMethodWritesItsTargetsOverEveryRecord) {
    struct Caso {
        const char* nombre;  // of the source
        MetodoDivision metodo;
        bool etiquetas;
        std::vector<std::string> respuestas;
        // By positions, "3;1" puts 3 in _1 and 1 in _2, and no _3 appears because no record has a
        // third answer. By codes, the same answer puts 1 in _1 and 3 in _3, since each target
        // belongs to one code. The 9 in "9;2" has no code and so reaches no target, while "-", "&"
        // and "+" leave their record empty in each of them.
        std::vector<std::vector<std::string>> destinos;  // _1, _2, _3 ("<none>" when not made)
    };
    const Caso casos[] = {
        {"P", MetodoDivision::PorValores, false, {"3;1", "2", "-"},
         {{"3", "2", ""}, {"1", "", ""}, {"<none>"}}},
        {"C", MetodoDivision::PorCodigos, false, {"3;1", "9;2", ""}, {{"1", "", ""}, {"", "2", ""}, {"3", "", ""}}},
        {"PE", MetodoDivision::PorValores, true, {"3;1", "2", "&"},
         {{"Azul", "Verde", ""}, {"Rojo", "", ""}, {"<none>"}}},
        {"CE", MetodoDivision::PorCodigos, true, {"2", "3;1", "+"},
         {{"", "Rojo", ""}, {"Verde", "", ""}, {"", "Azul", ""}}},
    };
    for (const Caso& c : casos) {
        const std::string n = c.nombre;
        Valores(Fuente(n), c.respuestas);
        // Record 1 is out of the selection, yet the expected columns hold its values, such as the
        // 2 in P_1. Division writes to unselected records too, though it needs at least one
        // selected record to start.
        MarcarSeleccionado(1, false);
        E().RecontarSeleccionados();
        ASSERT_TRUE(Dividir(c.metodo, c.etiquetas, false, n)) << c.nombre;
        EXPECT_EQ(De(n + "_1"), c.destinos[0]) << c.nombre;
        EXPECT_EQ(De(n + "_2"), c.destinos[1]) << c.nombre;
        EXPECT_EQ(De(n + "_3"), c.destinos[2]) << c.nombre;
        const TVariable& t = *VariablePorIndice(IndiceVariable(n + "_1"))->Objeto;
        // Labels are texts, so the targets become type 5; plain code values keep type 1. With type
        // 1 the three source codes come along, and index 2 is the third of them, "Azul".
        EXPECT_EQ(t.TipoVisual(), c.etiquetas ? 5 : 1) << c.nombre;
        EXPECT_EQ(t.Texto(), "Marcas") << c.nombre;
        // An alphanumeric target cannot take the numeric definitions of the codes.
        EXPECT_EQ(t.NumCodigos(), c.etiquetas ? 0 : 3) << c.nombre;
        EXPECT_EQ(t.EtiquetaCodigo(2), c.etiquetas ? "" : "Azul") << c.nombre;
    }
}

// The first division finds S_1 to S_3 in place, so the count stays at 4 and no 7 survives, even
// where the new value is empty. In the second, S_3 is gone. Two positions would fit in S_1 and
// S_2, but the replace flag is dropped and S_1_1 and S_2_1 are made beside them, which leaves S_1
// with the values of the first division.
TEST_F(DivMult, ReplacingEmptiesTheTargetsAndAMissingOneMakesFreeNames) {
    Valores(s_, {"3;1", "2"});
    for (const char* n : {"S_1", "S_2", "S_3"}) Valores(Variable(n, 1), {"7", "7"});
    ASSERT_TRUE(Dividir(MetodoDivision::PorCodigos, false, true));
    EXPECT_TRUE(sustituido_);
    EXPECT_EQ(NumVariables(), 4);
    EXPECT_EQ(De("S_1"), (std::vector<std::string>{"1", ""}));
    EXPECT_EQ(De("S_2"), (std::vector<std::string>{"", "2"}));
    EXPECT_EQ(De("S_3"), (std::vector<std::string>{"3", ""}));

    BorrarVariable(IndiceVariable("S_3"));
    ASSERT_TRUE(Dividir(MetodoDivision::PorValores, false, true));
    EXPECT_FALSE(sustituido_);
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"S", "S_1", "S_2", "S_1_1", "S_2_1"}));
    EXPECT_EQ(De("S_1_1"), (std::vector<std::string>{"3", "2"}));
    EXPECT_EQ(De("S_1"), (std::vector<std::string>{"1", ""}));
}

// The source name has 20 characters and the new variable carries its first 18, so no number is
// left at its end. RESPUESTAS_MULTIP is one character shorter than the result and therefore does
// not clash with it.
TEST_F(DivMult, ALongNameIsCutBeforeItIsMadeFree) {
    const int largo = Variable("RESPUESTAS_MULTIPLES", 2);
    VariablePorIndice(largo)->Objeto->AnadirCodigo("Uno", "1");
    Valores(largo, {"1"});
    Variable("RESPUESTAS_MULTIP", 1);
    TDivMult d;
    d.Fuentes = {"RESPUESTAS_MULTIPLES"};
    d.Metodo = MetodoDivision::PorCodigos;
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(Nombres().back(), "RESPUESTAS_MULTIPL");
}

TEST_F(DivMult, RefusalsLeaveTheStudyAsItWas) {
    // Four answers, with code 1 given twice, against a source with three codes and three targets
    // that could be replaced.
    Valores(s_, {"1;2;3;1"});
    for (const char* n : {"S_1", "S_2", "S_3"}) Valores(Variable(n, 1), {"7"});
    EXPECT_FALSE(Dividir(MetodoDivision::PorValores, false, true));
    // The size is asserted first because subtracting 2 from a smaller unsigned size would wrap
    // round to a huge index.
    ASSERT_GE(Errores().size(), 2U);
    EXPECT_EQ(Errores()[Errores().size() - 2], "Variables a dividir|Existen variables que no pueden ser divididas");
    EXPECT_EQ(Errores().back(), "Variables a dividir|Ha habido algún error");
    // The 7 shows that the refusal came before the targets were emptied.
    EXPECT_EQ(De("S_1"), (std::vector<std::string>{"7"}));
    EXPECT_EQ(NumVariables(), 4);
    EXPECT_TRUE(historico_->Acciones().empty());

    TDivMult vacio;
    EXPECT_FALSE(vacio.Aceptar());
    EXPECT_EQ(Errores().back(), "Normalizar|Debe definir variables a analizar");
    // The study has a single record, so taking it out of the selection leaves none active.
    MarcarSeleccionado(0, false);
    E().RecontarSeleccionados();
    EXPECT_FALSE(Dividir(MetodoDivision::PorValores));
    EXPECT_EQ(Errores().back(), "Variables a dividir|No hay registros de datos activos");
    EXPECT_EQ(NumVariables(), 4);
}

TEST_F(DivMult, TheSettingsTextReadsBackAndTheHistoryKeepsIt) {
    constexpr const char* kTexto =
        "Dividir multiples\n\nVariables a dividir\nS\n\nMETODO=1\nNOMVAR=1\n\nSUSTIT=0\n\nSUSCOD=1\n";
    TDivMult d;
    d.Fuentes = {"S"};
    d.ElegirMetodo(MetodoDivision::PorCodigos);
    d.NomVar = true;
    d.SusCod = true;
    EXPECT_EQ(d.Texto(), kTexto);
    // Choosing division by positions clears NomVar, so the option has to be set after the method,
    // as the accept at the end of this test does.
    d.ElegirMetodo(MetodoDivision::PorValores);
    EXPECT_FALSE(d.NomVar);

    TDivMult leido;
    LectorParametros l;
    l.AbrirTexto("Dividir multiples\n\nVariables a dividir\nNADA\nS\n\nMETODO=1\nNOMVAR=1\n\nSUSTIT=0\n\nSUSCOD=1\n");
    ASSERT_TRUE(leido.Leer(l));
    // NADA is not in the study: it is dropped with an information message and the reading still
    // succeeds, so the text written back equals the one that never named it.
    EXPECT_EQ(leido.Texto(), kTexto);
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(), "Variables a dividir|La variable NADA no existe");
    LectorParametros ajeno;
    ajeno.AbrirTexto("Binarizar\n", "/f.txt");
    EXPECT_FALSE(leido.Leer(ajeno));
    EXPECT_EQ(Errores().back(), "Variables a dividir|El archivo /f.txt no contiene información de dividir variables");

    Valores(s_, {"2;1"});
    d.Fuentes = {"S"};
    d.ElegirMetodo(MetodoDivision::PorCodigos);
    d.NomVar = true;
    ASSERT_TRUE(d.Aceptar());
    // NomVar ends the target name with the code's label instead of a number. SusCod, still on from
    // the start of the test, writes the label as the value where "2" would otherwise stand.
    EXPECT_EQ(De("S_Verde"), (std::vector<std::string>{"Verde"}));
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 17);
    EXPECT_EQ(historico_->Acciones()[0].titulo, "Dividir múltiples");
}

}  // namespace
