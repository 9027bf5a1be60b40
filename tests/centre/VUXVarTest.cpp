// The VUX no-answer code: the code "NC" with its value, the table options,
// "&" answers of the selected records replaced, every refusal leaving the
// study as it was, the settings text both ways and the macro step.
#include "CentroPrueba.h"
#include "centre/VUXVar.h"
#include "macros/EjecutarMacro.h"
#include "model/CodigoList.h"
#include "model/Variable.h"

namespace {

// A study of four records with one variable each of the types 1, 3 and 5, used to run TVUXVar's
// accept and its settings text. The fourth record is left out of the selection and has an "&" in
// P5, so a replacement that ignored the selection would show. Tests compare whole columns before
// and after, since a refused accept must change nothing.
class VUXVar : public CentroPrueba {
protected:
    void SetUp() override {
        CentroPrueba::SetUp();
        p5_ = Variable("P5", 1);
        for (int c = 1; c <= 5; ++c) VariablePorIndice(p5_)->Objeto->AnadirCodigo("C" + std::to_string(c), std::to_string(c));
        Valores(p5_, {"&", "3", "&", "&"});
        nota_ = Variable("NOTA", 3);
        Valores(nota_, {"7", "&", "&", "1"});
        nombre_ = Variable("NOMBRE", 5);
        // Records count from 0, so this takes out the fourth one. The count of selected records is
        // then brought up to date by the recount.
        E().MarcarSeleccionado(3, false);
        E().RecontarSeleccionados();
    }
    TVariable& V(int i) { return *VariablePorIndice(i)->Objeto; }
    int p5_ = -1, nota_ = -1, nombre_ = -1;
};

TEST_F(VUXVar, TheNoAnswerBecomesACodeInTheSelectedRecords) {
    EXPECT_EQ(CandidatasVUX(), (std::vector<int>{p5_, nota_, nombre_}));
    // A new row for the type 5 variable proposes a blank as its value, whereas P5 gets 99.
    EXPECT_EQ(FilaNuevaVUX(nombre_).valor, " ");
    TVUXVar vux;
    // P5 uses the proposed row as it comes, while NOTA gets its own value -1, which must reach
    // both its code and its answers.
    vux.Filas = {FilaNuevaVUX(p5_), {"NOTA", "-1", "0"}};
    ASSERT_TRUE(vux.Aceptar()) << ::testing::PrintToString(Errores());
    const TVariable& p = V(p5_);
    // NC is added after the five existing codes, so it sits at position 5.
    ASSERT_EQ(p.NumCodigos(), 6);
    EXPECT_EQ(p.EtiquetaCodigo(5), "NC");
    EXPECT_EQ(p.DefinicionCodigo(5), "99");
    EXPECT_EQ(p.Codigos().ValorNumericoCodigo(5), "0");
    EXPECT_TRUE(p.NcFueraBase);
    EXPECT_FALSE(p.MosNcFil);
    // Record 3 is outside the selection and keeps its "&".
    EXPECT_EQ(Columna(p5_), (std::vector<std::string>{"99", "3", "99", "&"}));
    // Only the two "&" answers become -1; the real answers 7 and 1 are kept.
    EXPECT_EQ(Columna(nota_), (std::vector<std::string>{"7", "-1", "-1", "1"}));
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 84);

    // A second run stops before any change.
    Valores(p5_, {"&"});
    // P5 already has an NC code from the first run, and a name may not repeat within a variable.
    // The "&" just written must survive, which shows that the check comes before the replacement.
    EXPECT_FALSE(vux.Aceptar());
    EXPECT_EQ(Errores().back(), "Agregar variables|Se repite el nombre del codigo");
    EXPECT_EQ(Columna(p5_)[0], "&");
}

TEST_F(VUXVar, RefusalsLeaveTheStudyAsItWas) {
    // In the cases with two rows the first is valid on its own and the second is at fault. Rows
    // must therefore all be checked before one is applied, or NOTA would already have changed. The
    // last case lists NOTA twice: the check also has to count the NC that an earlier row of the
    // same list would add.
    struct Caso {
        std::vector<FilaVUX> filas;
        std::string error;
    } casos[] = {
        {{}, "No hay variables seleccionadas"},
        {{{"", "99", "0"}}, "No hay variables seleccionadas"},
        {{{"NOTA", "99", "0"}, {"NADA", "99", "0"}}, "La variable NADA no existe"},
        {{{"NOTA", "99", "0"}, {"P5", "3", "0"}}, "Se repite la definición del codigo"},
        {{{"NOTA", "99", "0"}, {"NOTA", "98", "0"}}, "Se repite el nombre del codigo"},
    };
    for (const Caso& c : casos) {
        TVUXVar vux;
        vux.Filas = c.filas;
        EXPECT_FALSE(vux.Aceptar());
        EXPECT_EQ(Errores().back(), "Agregar variables|" + c.error);
    }
    // No NC code was added to either variable, and the "&" answers of NOTA are still there.
    EXPECT_EQ(V(p5_).NumCodigos(), 5);
    EXPECT_EQ(V(nota_).NumCodigos(), 0);
    EXPECT_EQ(Columna(nota_), (std::vector<std::string>{"7", "&", "&", "1"}));
    EXPECT_TRUE(historico_->Acciones().empty());
}

TEST_F(VUXVar, TheSettingsTextReadsBackAndTheMacroStepReplays) {
    TVUXVar vux;
    vux.Filas = {{"P5", "99", "0"}, {"NOTA", "-1", "0"}};
    // Each variable takes three lines, its name and its two values, and an empty line closes the
    // list.
    const std::string texto = "Propiedades VUX\n\nVariables\nP5\n99\n0\nNOTA\n-1\n0\n\n";
    EXPECT_EQ(vux.Texto(), texto);
    // An unknown variable is skipped together with its two value lines, so the reading stays in
    // step and NOTA is still found. A wrong heading or a wrong "Variables" line makes the reading
    // fail with no rows.
    struct Caso {
        std::string texto;
        bool leido;
        std::vector<std::string> variables;
    } casos[] = {
        {texto, true, {"P5", "NOTA"}},
        {"Propiedades VUX\n\nVariables\nNADA\n1\n2\nNOTA\n-1\n0\n\n", true, {"NOTA"}},
        // A value line that is empty adds its row and ends the reading.
        {"Propiedades VUX\n\nVariables\nP5\n99\n\nNOTA\n-1\n0\n", true, {"P5"}},
        {"Otra\n\nVariables\n", false, {}},
        {"Propiedades VUX\n\nVariable\nP5\n", false, {}},
    };
    for (const Caso& c : casos) {
        TVUXVar leido;
        LectorParametros l;
        l.AbrirTexto(c.texto);
        EXPECT_EQ(leido.Leer(l), c.leido) << c.texto;
        std::vector<std::string> v;
        for (const FilaVUX& f : leido.Filas) v.push_back(f.variable);
        EXPECT_EQ(v, c.variables);
    }
    EXPECT_EQ(shell_.Avisos()[0].texto, "No se ha encontrado la variable NADA");
    // Each of the two failed readings gives its own message, in the order of the cases. The
    // unknown variable is only a warning and does not appear here.
    EXPECT_EQ(Errores(), (std::vector<std::string>{"Agregar variables|El fichero no contiene información de agregar",
                                                   "Agregar variables|No se encuentran las variables"}));

    // Recording has to start before the accept for the step to reach the library, which is read
    // once recording has stopped.
    const std::string libreria = Grabar();
    ASSERT_TRUE(vux.Aceptar());
    TMacro::DetenerGrabacion();
    EXPECT_NE(Leer(libreria).find("<MACRO agrvar>\n" + texto), std::string::npos);
}

}  // namespace
