// The four ways of joining variables into one multiple variable: the answer
// each gives from every kind of value and mark, the destination's codes and
// label, which records are emptied and written, and the refusals that leave
// the study as it was.
#include <optional>
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "restructure/UnirVariables.h"

namespace {

// Calls the join functions directly, without a request object, and compares every resulting value,
// code and label. Fuente creates sources of a chosen type and codes, Valores fills them, and Unir
// picks the join by kind, while some tests call one kind's function by name. Which records are
// written depends on the selection marks, so the test that changes them recounts the selection
// before joining. The last tests cover the checks that callers can run before a join.
class UnirVariables : public TransformPrueba {
protected:
    // A variable of the type with the codes (definition = label "C" + definition).
    int Fuente(const std::string& nombre, int tipo, const std::vector<std::string>& codigos = {}) {
        const int i = Variable(nombre, tipo);
        // Numeric sources get one decimal so that they can hold values such as 2,5.
        if (tipo == 3) VariablePorIndice(i)->Objeto->SetDecimales(1);
        for (const std::string& c : codigos) VariablePorIndice(i)->Objeto->AnadirCodigo("C" + c, c);
        return i;
    }
    // The index is used unchecked, so the name must belong to an existing variable.
    TVariable& Var(const std::string& nombre) { return *VariablePorIndice(IndiceVariable(nombre))->Objeto; }
    std::vector<std::string> Codigos(const std::string& nombre) {
        std::vector<std::string> r;
        TVariable& v = Var(nombre);
        for (int k = 0; k < v.NumCodigos(); ++k) r.push_back(v.EtiquetaCodigoDirecta(k) + "=" + v.DefinicionCodigo(k));
        return r;
    }
    static TVarianteUnion Dialogo(std::string texto = {}, bool comprobar = true) {
        return {.origen = TVarianteUnion::Origen::Dialogo, .texto = std::move(texto), .comprobarCodigos = comprobar};
    }
};

// Accumulation sorts and merges codes. Any code beats a mark, + beats &, and & beats -; after a
// text or a decimal value, later sources add nothing. Exclusion takes the other sources' codes
// from the first: 1;2;3 without 2 is 1;3, and nothing left gives &. Coincidence keeps the first
// source's codes found in at least one other, so 1;2;3 against 3;4 and 1 gives 1;3.
TEST_F(UnirVariables, EachKindGivesItsAnswerFromCodesMarksAndTexts) {
    // Types: 1 categorical, 2 multiple, 3 numeric, 5 alphanumeric.
    struct Caso {
        TipoUnion tipo;
        std::vector<int> tipos;
        std::vector<std::string> valores;
        std::string esperado;
        // Only the extension cases fill this in, because that kind renumbers by the sources'
        // codes: with 3 codes in the first source, 1;2 in the second becomes 4;5.
        std::vector<std::vector<std::string>> codigos = {};
    } casos[] = {
        {TipoUnion::Acumulacion, {2, 1}, {"-", "&"}, "&"},
        {TipoUnion::Acumulacion, {1, 2}, {"-", ""}, "-"},
        {TipoUnion::Acumulacion, {2, 2}, {"+", "&"}, "+"},
        {TipoUnion::Acumulacion, {2, 1, 2}, {"&", "3", "+"}, "3"},
        {TipoUnion::Acumulacion, {2, 2}, {"5;2", "2;9"}, "2;5;9"},
        {TipoUnion::Acumulacion, {2, 1}, {"-3", "4"}, "4"},
        {TipoUnion::Acumulacion, {1, 3, 1}, {"1", "2,5", "3"}, "1;2"},
        {TipoUnion::Acumulacion, {5, 2}, {"abc", "7"}, ""},
        {TipoUnion::Acumulacion, {2, 5, 1}, {"4;1", "x", "2"}, "1;4"},
        {TipoUnion::Acumulacion, {1, 1}, {"", ""}, ""},
        {TipoUnion::Exclusion, {2, 1}, {"1;2;3", "2"}, "1;3"},
        {TipoUnion::Exclusion, {1, 1}, {"2", "2"}, "&"},
        {TipoUnion::Exclusion, {2, 1, 2}, {"1;1;2", "", ""}, "1;1;2"},
        {TipoUnion::Exclusion, {2, 1}, {"+", "1"}, ""},
        {TipoUnion::Exclusion, {2, 1}, {"&", "1"}, "&"},
        {TipoUnion::Exclusion, {1, 1}, {"-", "1"}, "-"},
        {TipoUnion::Exclusion, {3, 5}, {"2,5", "x"}, "2,5"},
        {TipoUnion::Coincidencia, {2, 2, 1}, {"1;2;3", "3;4", "1"}, "1;3"},
        {TipoUnion::Coincidencia, {2, 1}, {"1;2", "5"}, "&"},
        {TipoUnion::Coincidencia, {2, 2}, {"", "5"}, ""},
        {TipoUnion::Ampliacion, {1, 2}, {"2", "1;2"}, "2;4;5", {{"1", "2", "3"}, {"1", "2"}}},
        {TipoUnion::Ampliacion, {1, 2}, {"", "-"}, "-", {{"1", "2"}, {"1"}}},
        {TipoUnion::Ampliacion, {1, 2}, {"&", ""}, "&", {{"1", "2"}, {"1"}}},
        {TipoUnion::Ampliacion, {1, 1}, {"7", "1"}, "3", {{"1", "2"}, {"1"}}},
        {TipoUnion::Ampliacion, {2, 1}, {"3", "1"}, "&", {{"1_5"}, {"4"}}},
    };
    // One active record is enough, since each case writes its own new variables and reads a single
    // value.
    E().AnadirRegistro(true);
    int n = 0;
    for (const Caso& c : casos) {
        std::vector<std::string> fuentes;
        for (std::size_t k = 0; k < c.tipos.size(); ++k) {
            const std::string nombre = "F" + std::to_string(n) + "_" + std::to_string(k);
            const int i = Fuente(nombre, c.tipos[k], k < c.codigos.size() ? c.codigos[k] : std::vector<std::string>{});
            Valores(i, {c.valores[k]});
            fuentes.push_back(nombre);
        }
        // The counter moves on here, after the source names have used it, so no name is repeated
        // between cases.
        const std::string destino = "D" + std::to_string(n++);
        ASSERT_TRUE(Unir(c.tipo, destino, fuentes, Dialogo())) << destino;
        EXPECT_EQ(LeerValor(0, IndiceVariable(destino)), c.esperado) << destino;
        EXPECT_EQ(Var(destino).TipoVisual(), 2);
    }
    EXPECT_TRUE(Errores().empty());
}

TEST_F(UnirVariables, TheDestinationTakesTheCodesAndLabelTheKindAndTheCallerSay) {
    Fuente("A", 1, {"1", "2", "3"});
    Fuente("B", 2, {"1", "2"});
    Fuente("C", 1, {"2", "4"});
    Valores(IndiceVariable("A"), {"1"});
    // With the code check on, accumulation takes only the first source's codes; with it off, or
    // from blocks, it adds the missing ones of the others in order of appearance. Blocks ignore
    // the text and leave the label empty. Exclusion and coincidence use the first source's codes.
    // The extension keeps them all, shifted: after A's 3 codes B starts at 4, and after 5 codes
    // C's 2 and 4 become 7 and 9.
    struct Caso {
        TipoUnion tipo;
        TVarianteUnion variante;
        std::vector<std::string> fuentes;
        std::vector<std::string> codigos;
        std::optional<std::string> etiqueta;  // none: the label a new variable gets
    } casos[] = {
        {TipoUnion::Acumulacion, Dialogo("Marcas"), {"B", "A", "C"}, {"C1=1", "C2=2"}, "Marcas"},
        {TipoUnion::Acumulacion, Dialogo("  ", false), {"B", "A", "C"}, {"C1=1", "C2=2", "C3=3", "C4=4"}, std::nullopt},
        {TipoUnion::Acumulacion, {.origen = TVarianteUnion::Origen::Bloques, .texto = "x"}, {"C", "B"},
         {"C2=2", "C4=4", "C1=1"}, ""},
        {TipoUnion::Exclusion, Dialogo("Sin"), {"C", "A"}, {"C2=2", "C4=4"}, "Sin"},
        {TipoUnion::Coincidencia, Dialogo(), {"A", "C"}, {"C1=1", "C2=2", "C3=3"}, std::nullopt},
        {TipoUnion::Ampliacion, Dialogo(), {"A", "B", "C"}, {"C1=1", "C2=2", "C3=3", "C1=4", "C2=5", "C2=7", "C4=9"},
         ""},
    };
    int n = 0;
    for (const Caso& c : casos) {
        const std::string destino = "D" + std::to_string(n++);
        ASSERT_TRUE(Unir(c.tipo, destino, c.fuentes, c.variante)) << destino;
        EXPECT_EQ(Codigos(destino), c.codigos) << destino;
        // For cases without a label the default one is not compared, because here it only matters
        // that a blank text is accepted.
        if (c.etiqueta) {
            EXPECT_EQ(Var(destino).Texto(), *c.etiqueta) << destino;
        }
    }
    // Extension sets the extra text even when it is empty; the others keep the label.
    Var("D4").SetTexto("antes");
    ASSERT_TRUE(UnirAmpliacion("D4", {"A", "B"}, Dialogo()));
    EXPECT_EQ(Var("D4").Texto(), "");
    Var("D3").SetTexto("antes");
    ASSERT_TRUE(UnirExclusion("D3", {"C", "A"}, Dialogo(" ")));
    EXPECT_EQ(Var("D3").Texto(), "antes");
    // Joining again into D3 has not added its codes a second time.
    EXPECT_EQ(Codigos("D3"), (std::vector<std::string>{"C2=2", "C4=4"}));
}

TEST_F(UnirVariables, OnlyActiveRecordsAreWrittenAndAnExistingDestinationIsEmptiedByKind) {
    const int a = Fuente("A", 2);
    const int b = Fuente("B", 2);
    Valores(a, {"1;2", "3", "4", "5"});
    Valores(b, {"2", "3", "", "9"});
    const int existente = Fuente("M", 2);
    // Added after M so that M is not the last variable; accumulation empties an existing
    // destination only when it is the last one.
    Fuente("ULTIMA", 1);
    Valores(existente, {"7", "7", "7", "7"});
    // The second record is left out of the joins. What its cell holds afterwards tells whether the
    // destination was emptied first.
    MarcarSeleccionado(1, false);
    E().RecontarSeleccionados();

    // Accumulation into a variable that is not the last leaves the other records.
    ASSERT_TRUE(UnirAcumulacion("M", {"A", "B"}, Dialogo()));
    EXPECT_EQ(Columna(existente), (std::vector<std::string>{"1;2", "7", "4", "5;9"}));
    ASSERT_TRUE(UnirExclusion("M", {"A", "B"}, Dialogo()));
    // The second record turns from 7 to blank: exclusion empties the destination wherever it
    // stands. If that record had been joined, 3 without 3 would have given &.
    EXPECT_EQ(Columna(existente), (std::vector<std::string>{"1", "", "4", "5"}));
    // A new destination is the last variable: emptied, then only the active records.
    ASSERT_TRUE(UnirAcumulacion("NUEVA", {"A", "B"}, Dialogo()));
    EXPECT_EQ(Columna(IndiceVariable("NUEVA")), (std::vector<std::string>{"1;2", "", "4", "5;9"}));
    // Filling NUEVA with 8 makes the emptying visible: it is still the last variable, so the
    // inactive record must end blank, not 8.
    Valores(IndiceVariable("NUEVA"), {"8", "8", "8", "8"});
    ASSERT_TRUE(UnirAcumulacion("NUEVA", {"A", "B"}, Dialogo()));
    EXPECT_EQ(Columna(IndiceVariable("NUEVA")), (std::vector<std::string>{"1;2", "", "4", "5;9"}));

    // A blank character counts as blank in the extension, a mark after it does not.
    MarcarSeleccionado(1, true);
    E().RecontarSeleccionados();
    Valores(a, {" ", "&", "-", "+"});
    ASSERT_TRUE(UnirAmpliacion("AMPLIADA", {"A", "ULTIMA"}, Dialogo()));
    // ULTIMA holds no values, so A alone decides: blanks throughout end as -, the marks & and -
    // are kept, and + becomes &.
    EXPECT_EQ(Columna(IndiceVariable("AMPLIADA")), (std::vector<std::string>{"-", "&", "-", "&"}));
}

TEST_F(UnirVariables, AnOpenRangeIsRefusedInTheExtensionBeforeAnythingIsMade) {
    Fuente("A", 1, {"1", "5_"});
    Fuente("B", 1, {"1"});
    // The range is found although A is second in the list. In the next call unknown and empty
    // names are passed over.
    EXPECT_TRUE(CodigosConRangoAbierto({"B", "A"}));
    EXPECT_FALSE(CodigosConRangoAbierto({"B", "NADA", ""}));
    EXPECT_FALSE(UnirAmpliacion("D", {"B", "A"}, Dialogo()));
    EXPECT_EQ(Errores().back(), "Unir variables|Todas las variables a unir deben tener los mismos códigos");
    // Only the two sources exist, so the refusal came before the destination was created.
    EXPECT_EQ(NumVariables(), 2);
}

TEST_F(UnirVariables, TheCodeCheckAndTheDestinationAmongTheSourcesAreReported) {
    Fuente("A", 1, {"1", "2"});
    Fuente("B", 1, {"1", "2", "3"});
    Fuente("SIN", 2);
    const int c = Fuente("C", 1);
    // C has the same definitions as A, but its first label is Uno instead of C1. That alone is
    // enough to make the codes differ.
    VariablePorIndice(c)->Objeto->AnadirCodigo("Uno", "1");
    VariablePorIndice(c)->Objeto->AnadirCodigo("C2", "2");
    Fuente("D", 1, {"1", "2"});
    struct Caso {
        std::vector<std::string> fuentes;
        std::string mensaje;
    } casos[] = {
        {{"A", "B"}, "Todas las variables a unir deben tener el mismo número de códigos"},
        {{"SIN", "A", "C"}, "Todas las variables a unir deben tener los mismos códigos"},
        {{"SIN", "A", "D", "SIN"}, ""},
        {{"A", "NADA"}, ""},
    };
    // An empty message means no difference. Sources without codes, such as SIN, and unknown names
    // take no part in the comparison, so A is compared with D directly.
    for (const Caso& k : casos) EXPECT_EQ(DiferenciaCodigosUnion(k.fuentes).value_or(""), k.mensaje);
    EXPECT_EQ(DestinoEntreFuentes("B", {"A", "B"}).value_or(""), "La variable destino no puede ser una variable a unir");
    EXPECT_FALSE(DestinoEntreFuentes("E", {"A", "B"}).has_value());
}

}  // namespace
