// Shifting variables: the settings text, the checks, and the copies shifted
// forward and backward over the active records only.
#include <string>
#include <vector>

#include "TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "transform/Desplazar.h"

namespace {

// Five records with a number, a category and a text, mixed with blanks and the marks for no
// answer, so that the copies show how each kind of value travels.
class Desplazar : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        valor_ = Variable("VALOR", 3);
        // With one decimal, the 50,25 of the last record is shown as 50,3, and the copies depend
        // on that.
        VariablePorIndice(valor_)->Objeto->SetDecimales(1);
        zona_ = Variable("ZONA", 1);
        nombre_ = Variable("NOMBRE", 5);
        Valores(valor_, {"10", "20", "-", "40", "50,25"});
        Valores(zona_, {"1", "2", "3", "&", ""});
        Valores(nombre_, {"Ana", "", "Luis", "+", "Eva"});
    }
    int valor_ = -1, zona_ = -1, nombre_ = -1;
};

TEST_F(Desplazar, TheSettingsTextReadsBackAndAVariableNotOfferedIsReported) {
    TDesplazar d;
    d.Variables = {"VALOR", "NOMBRE"};
    d.Desplazamiento = 3;
    d.Atras = true;
    const std::string texto =
        "DESPLAZAR VARIABLES\n\nVariables a desplazar\nVALOR\nNOMBRE\n#\nDesplazamientos\n3\nTipo de desplazamiento\nAtras\n";
    EXPECT_EQ(d.Texto(), texto);

    // SUMA exists, but its type cannot be shifted, so it gets the same notice as a name that is
    // not in the study.
    Variable("SUMA", 13);
    const std::size_t antes = shell_.Avisos().size();
    TDesplazar leido;
    LectorParametros l;
    // The blank lines before the title and after the list mark are skipped by the reader.
    l.AbrirTexto("\nDESPLAZAR VARIABLES\n\nVariables a desplazar\nVALOR\nSUMA\nNADA\nNOMBRE\n#\n\nDesplazamientos\n3\n"
                 "Tipo de desplazamiento\nAtras\n");
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Texto(), texto);
    ASSERT_EQ(shell_.Avisos().size(), antes + 2);
    EXPECT_EQ(shell_.Avisos()[antes].texto, "La variable SUMA no existe");
    EXPECT_EQ(shell_.Avisos()[antes + 1].texto, "La variable NADA no existe");

    // A blank, unreadable or absent shift reads as 1, and the direction is backward only with the
    // exact word Atras: the lower-case one in the third text reads as forward.
    struct Caso {
        std::string texto;
        int desplazamiento;
        bool atras;
    } casos[] = {
        {"DESPLAZAR VARIABLES\n\nVariables a desplazar\nVALOR\n#\nDesplazamientos\n\n", 1, false},
        {"DESPLAZAR VARIABLES\n\nVariables a desplazar\nVALOR\n#\nDesplazamientos\nmucho\n", 1, false},
        {"DESPLAZAR VARIABLES\n\nVariables a desplazar\nVALOR\n#\nTipo de desplazamiento\natras\n", 1, false},
        {"DESPLAZAR VARIABLES\n\nVariables a desplazar\nVALOR\n", 1, false},
    };
    for (const Caso& c : casos) {
        TDesplazar t;
        // Values unlike the defaults, so that the check shows the reading sets them and does not
        // merely leave them alone.
        t.Desplazamiento = 7;
        t.Atras = true;
        LectorParametros lc;
        lc.AbrirTexto(c.texto);
        ASSERT_TRUE(t.Leer(lc)) << c.texto;
        EXPECT_EQ(t.Variables, std::vector<std::string>{"VALOR"});
        EXPECT_EQ(t.Desplazamiento, c.desplazamiento) << c.texto;
        EXPECT_EQ(t.Atras, c.atras) << c.texto;
    }

    LectorParametros sinLista;
    sinLista.AbrirTexto("DESPLAZAR VARIABLES\n\nVALOR\n");
    EXPECT_FALSE(TDesplazar().Leer(sinLista));
    EXPECT_EQ(Errores().back(), "Desplazar variables|No se encuentran las variables a desplazar");
    LectorParametros ajeno;
    // Opened without a path, so the message has two spaces where the file name would go.
    ajeno.AbrirTexto("DESPLAZAMIENTOS\n");
    EXPECT_FALSE(TDesplazar().Leer(ajeno));
    EXPECT_EQ(Errores().back(), "Desplazar variables|El archivo  no contiene información de desplazar variables");
}

TEST_F(Desplazar, ChecksRefuseAnEmptyListAndTheHundredAndFirstVariable) {
    TDesplazar vacia;
    EXPECT_FALSE(vacia.Aceptar());
    EXPECT_EQ(Errores().back(), "Desplazar variables|Debe seleccionar las variables a desplazar");
    TDesplazar muchas;
    // The limit counts entries, not distinct names: the same variable 101 times is refused.
    muchas.Variables.assign(101, "VALOR");
    EXPECT_FALSE(muchas.Aceptar());
    EXPECT_EQ(Errores().back(), "Desplazar variables|El máximo de variables que se pueden desplazar a la vez es 100");
    EXPECT_EQ(NumVariables(), 3);
}

// Forward by n, a record takes the value found n records before it; backward, the one n records
// after. With n=2 backward, record 1 gets the dash of record 3, record 3 gets 50,3 and the last
// two stay empty. A shift of 5 over five records leaves nothing.
TEST_F(Desplazar, CopiesHoldTheValueOfNActiveRecordsBeforeOrAfter) {
    struct Caso {
        int n;
        bool atras;
        std::vector<std::string> valor, zona, nombre;
    } casos[] = {
        {1, false, {"", "10", "20", "-", "40"}, {"", "1", "2", "3", "&"}, {"", "Ana", "", "Luis", "+"}},
        {2, true, {"-", "40", "50,3", "", ""}, {"3", "&", "", "", ""}, {"Luis", "+", "Eva", "", ""}},
        {5, false, {"", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""}},
    };
    for (const Caso& c : casos) {
        TDesplazar d;
        d.Variables = {"VALOR", "ZONA", "NOMBRE"};
        d.Desplazamiento = c.n;
        d.Atras = c.atras;
        // The copies are added at the end in the order of the list, so the old count is the index
        // of the first one.
        const int antes = NumVariables();
        ASSERT_TRUE(d.Aceptar());
        EXPECT_EQ(Columna(antes), c.valor) << c.n;
        EXPECT_EQ(Columna(antes + 1), c.zona) << c.n;
        EXPECT_EQ(Columna(antes + 2), c.nombre) << c.n;
        const TVariable& copia = *VariablePorIndice(antes)->Objeto;
        EXPECT_EQ(copia.TipoDato(), 3);
        EXPECT_EQ(copia.Decimales(), 1);
        EXPECT_EQ(VariablePorIndice(antes + 1)->Objeto->TipoDato(), 1);
    }
    // Each pass adds three variables, so the copies of VALOR stand at 3 and 6. The second takes
    // the next free number because $VALOR_1 is in use.
    EXPECT_EQ(Nombres()[3], "$VALOR_1");
    EXPECT_EQ(Nombres()[6], "$VALOR_2");
    EXPECT_EQ(historico_->Acciones().size(), 3U);
}

TEST_F(Desplazar, ACopiedNumberIsStoredAsItsTextShowsIt) {
    TDesplazar d;
    d.Variables = {"VALOR"};
    d.Atras = true;
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(ValorNumerico(0, 3), 20.0);
    // The copy goes through the displayed text, so the stored number is the rounded 50.3 and not
    // the 50.25 of the source.
    EXPECT_EQ(ValorNumerico(3, 3), 50.3) << "50,25 with one decimal";
}

TEST_F(Desplazar, OnlyTheActiveRecordsAreCountedAndTheOthersStayEmpty) {
    // Leaves records 1, 3 and 5 active. Record 3 then takes the 10 of record 1, two places up, and
    // record 5 the dash of record 3.
    MarcarSeleccionado(1, false);
    MarcarSeleccionado(3, false);
    E().RecontarSeleccionados();
    TDesplazar d;
    d.Variables = {"VALOR", "NOMBRE"};
    ASSERT_TRUE(d.Aceptar());
    EXPECT_EQ(Columna(3), (std::vector<std::string>{"", "", "10", "", "-"}));
    EXPECT_EQ(Columna(4), (std::vector<std::string>{"", "", "Ana", "", "Luis"}));
}

}  // namespace
