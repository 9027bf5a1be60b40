// Binarising coded variables and grouping binary variables back: the values
// of each code's variable, marks, replacing and free names, the checks, and
// grouping by the typed values with the temporary coding removed after.
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "restructure/AgrBin.h"
#include "restructure/BinariVar.h"
#include "restructure/Turf.h"

namespace {

// Holds one variable M with three codes and a record for each kind of content: several answers,
// the marks, an empty value, a value without a code, and a valid one outside the selection.
// TBinariVar turns each code into a yes/no variable named after M and the code, and the tests
// compare those columns record by record.
class Binarias : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        m_ = Variable("M", 2);
        TVariable& m = *VariablePorIndice(m_)->Objeto;
        m.SetTexto("Marcas");
        m.AnadirCodigo("Rojo", "1");
        m.AnadirCodigo("Verde", "2");
        m.AnadirCodigo("Azul", "3");
        // The 9 has no code. The last record holds a valid 2 but is deselected below, so an empty
        // result there comes from the selection and not from its value.
        Valores(m_, {"1;3", "-", "+", "&", "", "9", "2"});
        MarcarSeleccionado(6, false);
        E().RecontarSeleccionados();
    }
    // A missing variable yields a one-element marker instead of indexing with a negative number,
    // so a comparison fails with readable output.
    std::vector<std::string> De(const std::string& nombre) {
        const int i = IndiceVariable(nombre);
        return i < 0 ? std::vector<std::string>{"<none>"} : Columna(i);
    }
    int m_ = -1;
};

TEST_F(Binarias, EachCodeGetsItsVariableOverTheActiveRecords) {
    TBinariVar b;
    b.Fuentes = {"M"};
    ASSERT_TRUE(b.Aceptar());
    // Only "-" leaves an active record empty. The marks "+" and "&", the empty value and the
    // uncoded 9 count as No. The last record stays empty because it is not selected.
    EXPECT_EQ(De("M_1"), (std::vector<std::string>{"1", "", "0", "0", "0", "0", ""}));
    EXPECT_EQ(De("M_2"), (std::vector<std::string>{"0", "", "0", "0", "0", "0", ""}));
    EXPECT_EQ(De("M_3"), (std::vector<std::string>{"1", "", "0", "0", "0", "0", ""}));
    const TVariable& v = *VariablePorIndice(IndiceVariable("M_3"))->Objeto;
    EXPECT_EQ(v.TipoVisual(), 3);
    EXPECT_EQ(v.Texto(), "Azul [Marcas]");
    EXPECT_EQ(v.Alias, "Azul");
    EXPECT_EQ(v.NumCodigos(), 0);
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 11);

    // Replacing when one variable is missing makes new ones with a separator before the counter.
    BorrarVariable(IndiceVariable("M_3"));
    TBinariVar otra;
    // The default name M_3 is free again after the deletion, so it is used as it stands, while M_1
    // and M_2 are taken and get the counter: M_1_1 and M_2_1.
    otra.Fuentes = {"M"};
    otra.Sustit = true;
    // An empty Yes value is accepted and written as an empty cell. The first record has codes 1
    // and 3, so it is blank in M_1_1 and still gets the default 0 in M_2_1.
    otra.Si = "";
    ASSERT_TRUE(otra.Aceptar());
    // The accept itself switches replacing off when the full set of variables is not there, so the
    // caller can see that nothing was replaced.
    EXPECT_FALSE(otra.Sustit);
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"M", "M_1", "M_2", "M_1_1", "M_2_1", "M_3"}));
    EXPECT_EQ(De("M_1_1")[0], "");
    EXPECT_EQ(De("M_2_1")[0], "0");
}

TEST_F(Binarias, BinariseChecksRefuseWithTheirMessages) {
    struct Caso {
        std::vector<std::string> fuentes;
        std::string si, no, mensaje;
    } casos[] = {
        {{}, "1", "0", "Debe definir variables a analizar"},
        {{"M"}, "1E300", "0", "Valor incorrecto para el Sí"},
        {{"M"}, "1", "-1E300", "Valor incorrecto para el No"},
        {{"M"}, "si", "0", "valores incorrectos"},
    };
    // Each row has a single fault. The two range rows show that Yes and No are checked separately,
    // and a word in place of a number gets a message of its own. M must remain the one variable of
    // the study.
    for (const Caso& c : casos) {
        TBinariVar b;
        b.Fuentes = c.fuentes;
        b.Si = c.si;
        b.No = c.no;
        EXPECT_FALSE(b.Aceptar()) << c.mensaje;
        EXPECT_EQ(Errores().back(), "Binarizar variables|" + c.mensaje);
        EXPECT_EQ(NumVariables(), 1);
    }
    TBinariVar leido;
    LectorParametros l;
    // NADA does not exist and is left out on reading, while the 5, the empty lines after it and
    // the replace flag come back unchanged.
    l.AbrirTexto("Binarizar\n\nVariables de columnas\nNADA\nM\n\n5\n\n\nSUSTIT=1\n");
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Texto(), "Binarizar\n\nVariables de columnas\nM\n\n5\n\n\nSUSTIT=1\n");
    LectorParametros ajeno;
    ajeno.AbrirTexto("Dicotomizar\n\nVariables\nM\n");
    EXPECT_FALSE(leido.Leer(ajeno));
    EXPECT_EQ(Errores().back(), "Binarizar variables|El fichero no contiene información de normalización");
}

// Sets up two numeric variables and a coded one, so that grouping has to compare the typed value
// with both kinds of source. One record is outside the selection although B and C hold the value
// there.
class Agrupar : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        a_ = Variable("A", 3);
        b_ = Variable("B", 3);
        c_ = Variable("C", 1);
        // A is given two decimals to show that the typed "1" still finds its values.
        VariablePorIndice(a_)->Objeto->SetDecimales(2);
        VariablePorIndice(c_)->Objeto->AnadirCodigo("Sí", "1");
        Valores(a_, {"1", "0", "-", "1", "2"});
        Valores(b_, {"0", "0", "0", "1", "1"});
        Valores(c_, {"1", "0", "&", "1", "1"});
        MarcarSeleccionado(4, false);
        E().RecontarSeleccionados();
    }
    // Restablecer comes first because it fills in the default name, which the first test reads;
    // the sources and the value are set on top of it.
    TAgrBin Agrupacion() {
        TAgrBin g;
        g.Restablecer();
        g.Fuentes = {"A", "B", "C"};
        g.Valor = "1";
        return g;
    }
    int a_ = -1;
    int b_ = -1;
    int c_ = -1;
};

TEST_F(Agrupar, TheAnswerListsTheVariablesHoldingTheValue) {
    TAgrBin g = Agrupacion();
    EXPECT_EQ(g.Nombre, "$AGRBIN_1");
    g.Nombre = "GRUPO";
    ASSERT_TRUE(g.Aceptar());
    const int grupo = IndiceVariable("GRUPO");
    ASSERT_GE(grupo, 0);
    // The answers are places in the list of sources: A and C hold 1 in the first record, giving
    // "1;3". An active record where the value is not found stays empty if its sources are plain
    // values, as in the second, but the third, with marks in A and C, gets "-". The fourth holds 1
    // in all three.
    EXPECT_EQ(Columna(grupo), (std::vector<std::string>{"1;3", "", "-", "1;2;3", ""}));
    const TVariable& v = *VariablePorIndice(grupo)->Objeto;
    EXPECT_EQ(v.TipoVisual(), 2);
    EXPECT_EQ(v.Texto(), "Agrupación binaria para 1 = TRUE");
    EXPECT_EQ(v.EtiquetaCodigo(1), "B");
    EXPECT_EQ(v.DefinicionCodigo(1), "2");
    // A had no codes before and has none after, while C keeps the code it came with: the clean-up
    // must not touch coding that was already there.
    EXPECT_EQ(VariablePorIndice(a_)->Objeto->NumCodigos(), 0);
    EXPECT_EQ(VariablePorIndice(c_)->Objeto->NumCodigos(), 1);
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 7);
}

TEST_F(Agrupar, ChecksRefuseInTheirOrder) {
    struct Caso {
        std::vector<std::string> fuentes;
        std::string nombre, valor, mensaje;
    } casos[] = {
        {{}, "G", "1", "Debe definir variables a analizar"},
        {{"A"}, "B", "1", "La variable a crear debe ser nueva"},
        {{"A"}, "", "1", "La variable a crear debe ser nueva"},
        {{"A"}, "9G", "1", "Debe definir un nombre correcto para la variable"},
        {{"A"}, "G", "", "Debe definirse el valor a agrupar"},
        {{"A"}, "G", "SI", "Debe definirse el valor a agrupar como un número"},
    };
    // An empty name is refused by the check for a new variable, before the one for a correct name
    // is reached. An empty value and a value that is not a number have different messages.
    for (const Caso& c : casos) {
        TAgrBin g;
        g.Fuentes = c.fuentes;
        g.Nombre = c.nombre;
        g.Valor = c.valor;
        EXPECT_FALSE(g.Aceptar()) << c.mensaje;
        EXPECT_EQ(Errores().back(), "Agrupar binarias|" + c.mensaje);
        EXPECT_EQ(NumVariables(), 3);
    }
}

TEST_F(Agrupar, TheSettingsTextIsToldFromTheTurfCombinations) {
    TAgrBin g = Agrupacion();
    g.Nombre = "GRUPO";
    constexpr const char* kTexto = "Agrupar binarias\n\nVariables de columnas\nA\nB\nC\n\nGRUPO\n1\n";
    EXPECT_EQ(g.Texto(), kTexto);
    // The recogniser of Turf texts must say no to this text, and the reader below must accept the
    // same text and write it back identically.
    EXPECT_FALSE(EsTextoTurf(LineasDeTexto(kTexto)));
    TAgrBin leido;
    LectorParametros l;
    l.AbrirTexto(kTexto);
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Texto(), kTexto);
    LectorParametros ajeno;
    ajeno.AbrirTexto("Binarizar\n");
    EXPECT_FALSE(leido.Leer(ajeno));
    EXPECT_EQ(Errores().back(), "Agrupar binarias|El fichero no contiene información de agrupar binarias");
}

}  // namespace
