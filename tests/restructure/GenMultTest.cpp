// "Generar múltiples" without its window: the records a battery gives for the
// values to group, the code labels, the checks in their order (each leaving
// the study as it was), replacing an existing destination, the settings text
// and the accept's history entry.
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "restructure/GenMult.h"
#include "study/ConsultasEstudio.h"

namespace {

// Checks how TGenMult turns a battery of variables into one multiple variable whose values are the
// positions of the members holding a grouped value. The fixture supplies three coded variables, a
// multiple one and four records; Peticion fills a request, and Aceptar checks it, creates the
// destination and records the action. Results are read back by looking the destination up by name,
// because its index changes when an existing one is replaced. The remaining tests take the same
// request through Texto and Leer.
class GenMult : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        for (const char* n : {"A", "B", "C"}) {
            const int i = Variable(n, 1);
            TVariable& v = *VariablePorIndice(i)->Objeto;
            // The count is taken before the code is added, so the definitions run from 0: No is 0,
            // Sí is 1 and Quizá is 2.
            for (const char* c : {"No", "Sí", "Quizá"}) v.AnadirCodigo(c, std::to_string(v.NumCodigos()));
        }
        // Record by record, A, B and C read 1 0 1, then - 0 &, then 0 0 0, then 2 1 0; the
        // expected columns below follow from these rows.
        Valores(IndiceVariable("A"), {"1", "-", "0", "2"});
        Valores(IndiceVariable("B"), {"0", "0", "0", "1"});
        Valores(IndiceVariable("C"), {"1", "&", "0", "0"});
        Valores(Variable("M", 2), {"2;5", "5", "1", "&"});
    }
    bool LeerTexto(TGenMult& g, const std::string& texto) {
        LectorParametros l;
        l.AbrirTexto(texto);
        return g.Leer(l);
    }
    TGenMult Peticion(std::vector<std::string> agrupadas, const std::string& valores, const std::string& destino = "NUEVA") {
        TGenMult g;
        g.Peticion.agrupadas = std::move(agrupadas);
        g.Peticion.valores = valores;
        g.Peticion.destino = destino;
        return g;
    }
};

TEST_F(GenMult, EachRecordGetsTheNumbersOfTheVariablesHoldingAValueToGroup) {
    struct Caso {
        std::vector<std::string> agrupadas;
        std::string valores;
        std::vector<std::string> esperado;
    };
    // Grouping value 1 over A, B, C: record 1 has it in the first and third, giving "1;3". Record
    // 2 has no hit but A holds "-", giving "-". Record 3 has plain values without a hit, giving
    // "&". In the M and A case a hit in M outweighs the "-" in A, so record 2 gives "1".
    const std::vector<Caso> casos = {
        {{"A", "B", "C"}, "1", {"1;3", "-", "&", "2"}},
        {{"A", "B", "C"}, "1_2", {"1;3", "-", "&", "1;2"}},
        // A multiple value counts for each of its codes.
        {{"M", "A"}, "2;5", {"1", "1", "&", "2"}},
        {{"C", "A"}, "0", {"&", "-", "1;2", "1"}},
    };
    for (const Caso& c : casos) {
        TGenMult g = Peticion(c.agrupadas, c.valores);
        // From the second case on NUEVA already exists, and without this the request would be
        // refused.
        g.Peticion.sustituir = true;
        ASSERT_TRUE(g.Aceptar()) << c.valores;
        const int nueva = IndiceVariable("NUEVA");
        // A replaced destination is created anew at the end, not in its old place.
        EXPECT_EQ(nueva, NumVariables() - 1);
        EXPECT_EQ(Columna(nueva), c.esperado) << c.valores;
        const TVariable& v = *VariablePorIndice(nueva)->Objeto;
        EXPECT_EQ(v.TipoDato(), 2);
        EXPECT_EQ(v.Texto(), "Creación de variables múltiples " + c.valores);
        EXPECT_EQ(v.Longitud, 8);
        EXPECT_EQ(v.Decimales(), 5);
        ASSERT_EQ(v.NumCodigos(), static_cast<int>(c.agrupadas.size()));
        EXPECT_EQ(v.EtiquetaCodigoDirecta(0), c.agrupadas[0]);
        // Codes are indexed from 0 but defined from 1, so index 1 is the second variable's code,
        // "2".
        EXPECT_EQ(v.DefinicionCodigo(1), "2");
    }
}

TEST_F(GenMult, TheCodesTakeTheVariablesLabelsOrTheLabelOfTheGroupedCode) {
    VariablePorIndice(IndiceVariable("A"))->Objeto->SetTexto("Marca");
    VariablePorIndice(IndiceVariable("B"))->Objeto->SetTexto("Marca");
    // With its label emptied, C has to fall back on its name.
    VariablePorIndice(IndiceVariable("C"))->Objeto->SetTexto("");
    TGenMult textos = Peticion({"A", "B", "C"}, "1", "TEXTOS");
    textos.Peticion.etiquetas = EtiquetasGenMult::TextosVariables;
    ASSERT_TRUE(textos.Aceptar());
    const TVariable& t = *VariablePorIndice(IndiceVariable("TEXTOS"))->Objeto;
    // Two variables with one label give one code; the second's number is still written.
    ASSERT_EQ(t.NumCodigos(), 2);
    EXPECT_EQ(t.EtiquetaCodigoDirecta(0), "Marca");
    EXPECT_EQ(t.EtiquetaCodigoDirecta(1), "C");
    // Only B holds a 1 in record 4, and B is second in the request.
    EXPECT_EQ(Columna(IndiceVariable("TEXTOS"))[3], "2");

    // N has no code list, so this case also covers grouping a variable that cannot supply a label.
    Valores(Variable("N", 3), {"1", "0", "1", "7"});
    TGenMult codigos = Peticion({"A", "N"}, "1", "CODIGOS");
    codigos.Peticion.etiquetas = EtiquetasGenMult::TextoCodigo;
    ASSERT_TRUE(codigos.Aceptar());
    const TVariable& c = *VariablePorIndice(IndiceVariable("CODIGOS"))->Objeto;
    ASSERT_EQ(c.NumCodigos(), 2);
    // The label is that of the grouped value 1 in A, "Sí", not A's own label.
    EXPECT_EQ(c.EtiquetaCodigoDirecta(0), "Sí");
    // A reads 1, -, 0, 2 and N reads 1, 0, 1, 7, so the hits are both, none beside a "-", N alone,
    // and none at all.
    EXPECT_EQ(Columna(IndiceVariable("CODIGOS")), (std::vector<std::string>{"1;2", "-", "2", "&"}));
    // N had no codes: those it got for the job are gone again.
    EXPECT_EQ(VariablePorIndice(IndiceVariable("N"))->Objeto->NumCodigos(), 0);
}

TEST_F(GenMult, TheChecksRefuseInTheirOrderAndLeaveTheStudyAsItWas) {
    struct Caso {
        std::vector<std::string> agrupadas;
        std::string valores;
        std::string destino;
        bool sustituir;
        std::string mensaje;
    };
    // Some cases turn replacing on to get past the test for a new name: "1X" then fails on its
    // form, and B on being one of the grouped variables.
    const std::vector<Caso> casos = {
        {{}, "1", "NUEVA", false, "Debe definir variables a analizar"},
        {{"A"}, "1", "", false, "La variable a crear debe ser nueva"},
        {{"A"}, "1", "B", false, "La variable a crear debe ser nueva"},
        {{"A"}, "1", "1X", true, "Debe definir un nombre correcto para la variable"},
        {{"A", "B"}, "1", "B", true, "La variable a crear no puede ser una variable a agrupar"},
        {{"A"}, "  ", "NUEVA", false, "Debe definirse el valor a agrupar"},
        {{"A"}, "uno", "NUEVA", false, "No es una lista de valores correcta"},
        // Open ranges and more than 10,000 values would run without end.
        {{"A"}, "5_", "NUEVA", false, "No es una lista de valores correcta"},
        {{"A"}, "_5", "NUEVA", false, "No es una lista de valores correcta"},
        {{"A"}, "1_10001", "NUEVA", false, "No es una lista de valores correcta"},
        {{"A"}, "1;2.5", "NUEVA", false, "No es una lista de valores correcta"},
    };
    const std::vector<std::string> nombres = Nombres();
    for (const Caso& c : casos) {
        TGenMult g = Peticion(c.agrupadas, c.valores, c.destino);
        g.Peticion.sustituir = c.sustituir;
        EXPECT_FALSE(g.Aceptar()) << c.mensaje;
        EXPECT_EQ(Errores().back(), "Generar múltiples|" + c.mensaje);
        // Names are compared after every refusal, so a destination created or deleted before the
        // checks end would be caught.
        EXPECT_EQ(Nombres(), nombres);
    }
    EXPECT_TRUE(historico_->Acciones().empty());
    ASSERT_TRUE(ValoresAAgrupar("1_10000"));
    // The limit is inclusive: 10,000 values are expanded, while 1_10001 is refused above.
    EXPECT_EQ(ValoresAAgrupar("1_10000")->size(), 10000U);

    for (int r = 0; r < NumRegistros(); ++r) MarcarSeleccionado(r, false);
    // Marking records does not stand alone; the count of selected records is renewed here before
    // the accept relies on it.
    E().RecontarSeleccionados();
    EXPECT_FALSE(Peticion({"A"}, "1").Aceptar());
    EXPECT_EQ(Errores().back(), "Generar múltiples|No hay registros de datos activos");
}

TEST_F(GenMult, AReplacedDestinationIsDeletedBeforeTheGroupedVariablesAreFound) {
    // The destination stands before the battery: deleting it moves the battery up.
    MoverVariable(E(), IndiceVariable("M"), 0, true);
    TGenMult g = Peticion({"A", "C"}, "1", "M");
    // The same request is refused first because M exists; only the flag changes before the second
    // try.
    EXPECT_FALSE(g.Aceptar());
    g.Peticion.sustituir = true;
    ASSERT_TRUE(g.Aceptar());
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"A", "B", "C", "M"}));
    EXPECT_EQ(Columna(IndiceVariable("M")), (std::vector<std::string>{"1;2", "-", "&", "&"}));
    // Replacing a name that is no variable creates it.
    TGenMult nueva = Peticion({"B"}, "1", "OTRA");
    nueva.Peticion.sustituir = true;
    ASSERT_TRUE(nueva.Aceptar());
    EXPECT_EQ(Columna(IndiceVariable("OTRA")), (std::vector<std::string>{"&", "&", "&", "1"}));
}

TEST_F(GenMult, RecordsOutsideTheSelectionStayEmpty) {
    MarcarSeleccionado(0, false);
    E().RecontarSeleccionados();
    ASSERT_TRUE(Peticion({"A", "B", "C"}, "1").Aceptar());
    // Record 1 would have held "1;3"; left out of the selection it stays blank, which differs from
    // the "&" of a record examined without a hit.
    EXPECT_EQ(Columna(IndiceVariable("NUEVA")), (std::vector<std::string>{"", "-", "&", "2"}));
}

// The blank line closes the list of variables; the destination, the values and the replace flag
// follow by position.
constexpr const char* kTexto =
    "Generar multiples\n\nVariables de columnas\nA\nC\n\nNUEVA\n1_2\nPermitir sustituir\n1\n";

TEST_F(GenMult, TheSettingsTextReadsBackAndAZeroLeavesReplacingAsItWas) {
    TGenMult g = Peticion({"A", "C"}, "1_2");
    g.Peticion.sustituir = true;
    EXPECT_EQ(g.Texto(), kTexto);

    TGenMult leido;
    // The stray blank lines, the second section title and the unknown NADA are all passed over.
    // NADA only raises an information notice, and C after it is still taken.
    ASSERT_TRUE(LeerTexto(leido, "\nGenerar multiples\n\nVariables de columnas\nA\nVariables de filas\nNADA\nC\n\n"
                                 "NUEVA\n1_2\nPermitir sustituir\n\n1\n"));
    EXPECT_EQ(leido.Texto(), kTexto);
    EXPECT_EQ(Avisos(TipoAviso::Informacion).back(), "Generar múltiples|No se ha encontrado la variable de columna NADA");

    TGenMult cero;
    // Starts as true because a 0 in the text does not clear it; a reused dialog keeps its earlier
    // choice.
    cero.Peticion.sustituir = true;
    ASSERT_TRUE(LeerTexto(cero, "Generar multiples\n\nVariables de columnas\nA\n\nNUEVA\n1\nPermitir sustituir\n0\n"));
    EXPECT_TRUE(cero.Peticion.sustituir);

    TGenMult ajeno;
    EXPECT_FALSE(LeerTexto(ajeno, "Unir variables\n"));
    EXPECT_EQ(Errores().back(), "Generar múltiples|El fichero no contiene información de agrupar binarias");
    // The header is accepted here, so the refusal comes from the section title alone.
    EXPECT_FALSE(LeerTexto(ajeno, "Generar multiples\nVariables\n"));
    EXPECT_EQ(Errores().back(), "Generar múltiples|No se encuentran las variables de columnas");
}

TEST_F(GenMult, AnAcceptedGenerationIsRecordedInTheHistory) {
    TGenMult g;
    // Restablecer proposes the destination name; the "$GENMUL_1" in the history file comes from
    // here.
    g.Restablecer();
    EXPECT_EQ(g.Peticion.destino, "$GENMUL_1");
    g.Peticion.agrupadas = {"A", "B"};
    g.Peticion.valores = "1";
    ASSERT_TRUE(g.Aceptar());
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 22);
    // The history keeps the settings text in a file of its own, so it can be compared whole with
    // what Texto writes.
    EXPECT_EQ(Leer(historico_->Acciones()[0].fichero),
              "Generar multiples\n\nVariables de columnas\nA\nB\n\n$GENMUL_1\n1\nPermitir sustituir\n0\n");
}

}  // namespace
