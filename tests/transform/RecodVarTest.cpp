// Recoding: the settings text as written and read back (pairs by position),
// the checks with their messages, and the record pass with its marks, its
// undefined code, its placeholders and the values later rows see.
#include <string>
#include <vector>

#include "TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/Misc.h"
#include "transform/RecodVar.h"

namespace {

// Recodes four small variables through TRecodVar and checks the settings text, the refusals and
// the value left in every record. A test fills Pares, by hand or with AnadirPares, then Codigos
// and the undefined code, and calls Aceptar, which checks the whole definition before it makes or
// changes a variable. Pairs refer to their source by index, so the order in which SetUp creates
// the variables matters: EDAD is 0, MARCA 1, USOS 2. A target named like its source is recoded in
// place, and any other name must be new.
class RecodVar : public TransformPrueba {
protected:
    void SetUp() override {
        // The base fixture has to be ready before the variables can be created in its study.
        TransformPrueba::SetUp();
        edad_ = Variable("EDAD", 3);
        marca_ = Variable("MARCA", 1);
        usos_ = Variable("USOS", 2);
        Variable("NOMBRE", 5);
        Valores(edad_, {"2", "1", "40", "-", "&", "", "70", "33"});
        Valores(marca_, {"1", "2", "3", "4", "5", "+", "-", "2"});
        Valores(usos_, {"1;2", "3", "", "2;3", "1", "-", "&", "1;2;3"});
        TVariable& m = *VariablePorIndice(marca_)->Objeto;
        // Attributes with no part in the recoding itself, set so that a later test can see whether
        // a new target takes them over from its source.
        m.DecimalesPorcentajes = 3;
        m.AnadirContraste("C1", "1-2", 0);
    }
    static TCodigoRecod Codigo(std::string nombre, std::string valor, std::string condicion) {
        return {std::move(nombre), std::move(valor), std::move(condicion)};
    }
    int edad_ = -1, marca_ = -1, usos_ = -1;
};

TEST_F(RecodVar, TheSettingsTextReadsBackAndTargetsStayWithTheirOwnSourcesByPosition) {
    TRecodVar d;
    d.AnadirPares({marca_, edad_});
    EXPECT_EQ(d.Pares[0].destino, "$MARCA_1");
    EXPECT_EQ(d.Pares[1].tipo, 3);
    // Giving the target the name of its own source turns the proposed new variable into a recode
    // in place.
    d.Pares[1].destino = "EDAD";
    d.Codigos = {Codigo("Joven", "1", "\"?\"<30"), Codigo("", "", "")};
    d.Indefinido = true;
    d.ValorIndefinido = "9";
    // A blank field is written as #, so the empty second code still takes its three lines and the
    // reader keeps in step. The undefined code ends the text with its switch, name and value.
    const std::string texto =
        "Recodificar variables\nVariables a recodificar\nMARCA\nEDAD\n\nNuevos nombres de variables\n$MARCA_1\n"
        "EDAD\n\nCódigos\nJoven\n1\n\"?\"<30\n#\n#\n#\n\nCódigo indefinido\n1\n#\n9\n";
    EXPECT_EQ(d.Texto(), texto);
    TRecodVar leido;
    LectorParametros l;
    l.AbrirTexto(texto);
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Texto(), texto);
    // The text has no line for the types, so the 3 must have been worked out again from the study
    // while reading.
    EXPECT_EQ(leido.Pares[1].tipo, 3);

    // A missing source drops its own target, not the next pair's.
    TRecodVar falta;
    LectorParametros m;
    // The names form two separate lists matched by position. Dropping NADA from the first alone
    // would shift the targets and give $NADA_1 to EDAD.
    m.AbrirTexto("Recodificar variables\nVariables a recodificar\nNADA\nEDAD\nMARCA\n\nNuevos nombres de variables\n"
                 "$NADA_1\nEDAD\n$M2\n\nCódigos\nA\n1\n#\n\nCódigo indefinido\n0\n#\n#\n");
    ASSERT_TRUE(falta.Leer(m));
    ASSERT_EQ(falta.Pares.size(), 2U);
    EXPECT_EQ(falta.Pares[0].fuente, edad_);
    EXPECT_EQ(falta.Pares[0].destino, "EDAD");
    EXPECT_EQ(falta.Pares[1].fuente, marca_);
    EXPECT_EQ(falta.Pares[1].destino, "$M2");
    // An unknown source brings one notice and the reading goes on, unlike the missing sections
    // below, which end it with an error.
    ASSERT_EQ(shell_.Avisos().size(), 1U);
    EXPECT_NE(shell_.Avisos()[0].texto.find("No se encuentra la variable NADA"), std::string::npos);

    // After the foreign heading, each text goes one section further than the one before and stops
    // short of the next, so each message is reached in turn.
    struct Caso {
        std::string texto, mensaje;
    } casos[] = {
        {"Dicotomizar\n", "El archivo  no contiene información de recodificar variables"},
        {"Recodificar variables\nEDAD\n", "No se encuentran las variables a recodificar"},
        {"Recodificar variables\nVariables a recodificar\nEDAD\n", "No se encuentran los nuevos nombres de las variables"},
        {"Recodificar variables\nVariables a recodificar\nEDAD\nNuevos nombres de variables\nX\n",
         "No se encuentran los códigos"},
        {"Recodificar variables\nVariables a recodificar\nNuevos nombres de variables\nCódigos\nA\n1\n#\n",
         "No se encuentra el código indefinido"},
    };
    for (const Caso& c : casos) {
        TRecodVar r;
        LectorParametros lc;
        lc.AbrirTexto(c.texto);
        EXPECT_FALSE(r.Leer(lc)) << c.mensaje;
        EXPECT_EQ(Errores().back(), "Recodificar variables|" + c.mensaje);
    }
}

TEST_F(RecodVar, ChecksRefuseWithTheirMessagesAndLeaveTheStudyUnchanged) {
    const std::vector<TCodigoRecod> bien = {Codigo("A", "1", "\"?\"=1")};
    // The pairs hold source, target and type. One target of type 1 is enough to refuse the value
    // 1,5 although the other target is numeric; with a single numeric target, as in the last part
    // of this test, the same value is accepted.
    struct Caso {
        std::vector<TParRecod> pares;
        std::vector<TCodigoRecod> codigos;
        std::string mensaje;
    } casos[] = {
        {{}, bien, "Debe definir variables a analizar"},
        {{{1, "", 1}}, bien, "El nombre de variable no puede ser blanco"},
        {{{1, "1X", 1}}, bien, "Debe definir un nombre correcto para la variable"},
        {{{1, "EDAD", 1}}, bien, "La variable destino debe ser igual que la variable origen o nueva"},
        {{{1, "$A", 1}, {0, "$A", 3}}, bien, "La variable destino debe ser igual que la variable origen o nueva"},
        {{{1, "$A", 14}}, bien, "La variable destino no puede ser de tipo expresión aritmética o virtual"},
        {{{1, "$A", 1}, {0, "$B", 5}}, bien, "Los tipos de las variables destino son incompatibles entre si"},
        {{{1, "$A", 3}, {0, "$B", 6}}, bien, "Los tipos de las variables destino son incompatibles entre si"},
        {{{1, "$A", 1}}, {}, "Debe definir códigos nuevos"},
        {{{1, "$A", 1}}, {Codigo("", "1", "")}, "El nombre del código es erróneo"},
        {{{1, "$A", 1}, {0, "$B", 3}}, {Codigo("A", "1,5", "")}, "El valor del código 1,5 no es correcto"},
        {{{1, "$A", 6}}, {Codigo("A", "x", "")}, "El valor del código x no es correcto"},
        {{{1, "$A", 1}}, {Codigo("A", "1", "\"?\"=")}, "La condición \"?\"= no es correcta"},
    };
    for (const Caso& c : casos) {
        TRecodVar d;
        d.Pares = c.pares;
        d.Codigos = c.codigos;
        EXPECT_FALSE(d.Aceptar()) << c.mensaje;
        EXPECT_EQ(Errores().back(), "Recodificar variables|" + c.mensaje);
        // The four variables of SetUp and no more: a refused recode must not leave a target
        // behind, even when the fault lies in the last code.
        EXPECT_EQ(NumVariables(), 4);
    }
    // The value of the undefined code is checked like the others, but the mark - is allowed. The
    // same object is accepted once corrected, so a refusal leaves it usable.
    TRecodVar numerica;
    numerica.Pares = {{0, "$N", 3}};
    numerica.Codigos = {Codigo("Medio", "1,5", "\"?\">20")};
    numerica.Indefinido = true;
    numerica.ValorIndefinido = "x";
    EXPECT_FALSE(numerica.Aceptar());
    EXPECT_EQ(Errores().back(), "Recodificar variables|El valor del código x no es correcto");
    numerica.ValorIndefinido = "-";
    EXPECT_TRUE(numerica.Aceptar());
}

TEST_F(RecodVar, TheMarksPassUnmatchedValuesGetTheUndefinedCodeAndLaterRowsSeeEarlierOnes) {
    // The last record is left out to show both outcomes: a new target stays empty there and a
    // target recoded in place keeps its 2.
    MarcarSeleccionado(7, false);
    E().RecontarSeleccionados();
    TRecodVar d;
    d.AnadirPares({edad_, marca_});
    d.Pares[1].destino = "MARCA";
    // In place a 2 first becomes 1 and then, by the next row, 3; "?" is each
    // pair's source and "¿" its target.
    d.Codigos = {Codigo("A", "1", "\"?\"=2"), Codigo("B", "3", "\"?\"=1"), Codigo("C", "7", "\"¿\"=4")};
    d.Indefinido = true;
    d.NombreIndefinido = "Otro";
    d.ValorIndefinido = "9";
    MarcarModificado(false);
    ASSERT_TRUE(d.Aceptar());
    EXPECT_TRUE(EstudioModificado());
    const int nueva = IndiceVariable("$EDAD_1");
    ASSERT_EQ(nueva, 4);
    // The source stays as it was during the pass, so 2 gives 1 and does not go on to 3. The marks
    // - and & are carried over, while the empty value and the unmatched 40 and 70 get the
    // undefined 9.
    EXPECT_EQ(Columna(nueva), (std::vector<std::string>{"1", "3", "9", "-", "&", "9", "9", ""}));
    // Here source and target are one: 2 becomes 1 by the first row and 3 by the second, and 4
    // meets the third row and gives 7. The + is not carried over as - is, but gets the 9.
    EXPECT_EQ(Columna(marca_), (std::vector<std::string>{"3", "3", "9", "7", "9", "9", "-", "2"}));
    const TVariable& v = *VariablePorIndice(nueva)->Objeto;
    // The three codes of the table and the undefined one, which comes last.
    ASSERT_EQ(v.NumCodigos(), 4);
    EXPECT_EQ(v.EtiquetaCodigo(3), "Otro");
    EXPECT_EQ(v.DefinicionCodigo(2), "7");
    const TVariable& m = *VariablePorIndice(marca_)->Objeto;
    // The target recoded in place also has its list of codes replaced by the new one.
    EXPECT_EQ(m.NumCodigos(), 4);
    EXPECT_EQ(m.EtiquetaCodigo(0), "A");

    TRecodVar sinIndefinido;
    sinIndefinido.AnadirPares({marca_});
    sinIndefinido.Codigos = {Codigo("Tres", "1", "\"?\"=3")};
    ASSERT_TRUE(sinIndefinido.Aceptar());
    const int copia = IndiceVariable("$MARCA_1");
    // Starts from what the first recode left in MARCA: 3, 3, 9, 7, 9, 9, - and 2. Without an
    // undefined code the unmatched values become &, and the last record is still unselected.
    EXPECT_EQ(Columna(copia), (std::vector<std::string>{"1", "1", "&", "&", "&", "&", "-", ""}));
    const TVariable& c = *VariablePorIndice(copia)->Objeto;
    // The new variable has the percentage decimals and the contrast of MARCA, which also shows
    // that these outlived its recoding in place.
    EXPECT_EQ(c.DecimalesPorcentajes, 3);
    EXPECT_EQ(c.NumContrastes(), 1);
}

// A text target's value is its code's definition: a list of more texts than
// a code holds is refused before anything is made, as a bad value is.
TEST_F(RecodVar, ATextCodeListLongerThanACodeHoldsIsRefused) {
    // Gives n quoted texts, "v0", "v1" and so on, with the list separator between them and none
    // before the first.
    const auto lista = [](int n) {
        std::string t;
        for (int i = 0; i < n; ++i) t += (i ? TMisc::SeparadorLista() : "") + "\"v" + std::to_string(i) + "\"";
        return t;
    };
    const int variables = NumVariables();
    TRecodVar largo;
    largo.Pares = {{marca_, "$T", 5}};
    // The first code is valid, so the unchanged number of variables shows that all the codes are
    // checked before the target is made.
    largo.Codigos = {Codigo("A", "\"x\"", "\"?\"=1"), Codigo("B", lista(600), "\"?\"=2")};
    EXPECT_FALSE(largo.Aceptar());
    EXPECT_EQ(Errores().back(), "Recodificar variables|El valor del código " + lista(600) + " no es correcto");
    EXPECT_EQ(NumVariables(), variables);
    // The name $T can be used again because the refused attempt did not create it.
    TRecodVar corto;
    corto.Pares = {{marca_, "$T", 5}};
    corto.Codigos = {Codigo("A", "\"x\"", "\"?\"=1"), Codigo("B", lista(3), "\"?\"=2")};
    ASSERT_TRUE(corto.Aceptar());
    const TVariable& t = *VariablePorIndice(IndiceVariable("$T"))->Objeto;
    ASSERT_EQ(t.NumCodigos(), 2);
    // The three texts stay together as the definition of one code and are not split into three.
    EXPECT_EQ(t.DefinicionCodigo(1), lista(3));
}

// The first record holds 1 and 2, so two rows are true for it. Types 1 and 5 keep the last value,
// 20; type 2 joins them as 10;20; type 3 adds them to 30. With 1, 2 and 3 in the last record the
// sum is 60.
TEST_F(RecodVar, TwoRowsThatHoldAreTakenJoinedOrSummedByTheTarget) {
    const std::vector<TCodigoRecod> codigos = {Codigo("Uno", "10", "\"?\"=1"), Codigo("Dos", "20", "\"?\"=2"),
                                               Codigo("Tres", "30", "\"?\"=3")};
    struct Caso {
        int tipo;
        std::vector<std::string> esperado;
    } casos[] = {
        {1, {"20", "30", "&", "30", "10", "-", "&", "30"}},
        {2, {"10;20", "30", "&", "20;30", "10", "-", "&", "10;20;30"}},
        {3, {"30", "30", "&", "50", "10", "-", "&", "60"}},
        {5, {"20", "30", "&", "30", "10", "-", "&", "30"}},
    };
    for (const Caso& c : casos) {
        TRecodVar d;
        // Each type gets its own new variable, so USOS stays unchanged for the next case.
        d.Pares = {{usos_, "$U" + std::to_string(c.tipo), c.tipo}};
        d.Codigos = codigos;
        ASSERT_TRUE(d.Aceptar());
        EXPECT_EQ(Columna(IndiceVariable(d.Pares[0].destino)), c.esperado) << c.tipo;
    }
}

}  // namespace
