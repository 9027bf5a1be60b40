// "Reemplazar por acumulación" headless: its settings text with the
// "Borrado" line, the target made from the source's definition, and the
// rules that gather the sources' codes into the target.
#include <string>
#include <vector>

#include "TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "transform/ReemGan.h"

namespace {

// Gathers the values of source variables into a target, row by row, through TReemGan. Each row
// names a target, a source and an optional condition; rows naming the same target build on one
// another, and a target that does not exist is made first from its source. Borrado decides what
// happens to records that fail the condition. The fixture gives five records whose P1 and P2 mix
// numbers, blanks and dashes, and P1 also carries a text, an alias and two codes for the copy to
// show. Aceptar checks, makes targets, gathers and records the step, and takes its new targets
// away again when it refuses.
class ReemGan : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        p1_ = Variable("P1", 2);
        p2_ = Variable("P2", 1);
        sexo_ = Variable("SEXO", 1);
        num_ = Variable("NUM", 3);
        TVariable& p1 = *VariablePorIndice(p1_)->Objeto;
        p1.SetTexto("Marcas conocidas");
        p1.Alias = "conocidas";
        // AnadirCodigo reports failure with a negative number. Without both codes the count
        // checked on the copied target would be wrong, so setup stops here.
        ASSERT_GE(p1.AnadirCodigo("Uno", "1"), 0);
        ASSERT_GE(p1.AnadirCodigo("Tres", "3"), 0);
        Valores(p1_, {"3", "", "1", "-", "3"});
        Valores(p2_, {"5", "", "", "4", "5"});
        Valores(sexo_, {"1", "1", "2", "1", "2"});
        Valores(num_, {"2,5", "1", "2", "3", "4"});
    }
    static TReemGan Con(std::vector<TFilaReemGan> filas, bool borrado = false) {
        TReemGan r;
        r.Filas = std::move(filas);
        r.Borrado = borrado;
        return r;
    }
    int p1_ = -1, p2_ = -1, sexo_ = -1, num_ = -1;
};

// A row takes four lines and an empty field is written as #, which keeps the rows aligned when
// they are read.
TEST_F(ReemGan, TheSettingsTextEndsWithTheClearingLineAndReadsBack) {
    const TReemGan r = Con({{"M", "P1", "", "Todas"}, {"M", "P2", "SEXO=1", ""}}, true);
    const std::string golden = "ACUMULAR POR COPIA\n\nExpresiones\nM\nP1\n#\nTodas\nM\nP2\nSEXO=1\n#\nBorrado\tSI\n";
    EXPECT_EQ(r.Texto(), golden);
    for (const bool borrado : {true, false}) {
        // Starts with the opposite flag, so the test passes only if Leer really sets it.
        TReemGan leida = Con({}, !borrado);
        LectorParametros l;
        std::string texto = golden;
        if (!borrado) texto.replace(texto.find("SI"), 2, "NO");
        l.AbrirTexto(texto);
        ASSERT_TRUE(leida.Leer(l));
        EXPECT_EQ(leida.Borrado, borrado);
        EXPECT_EQ(leida.Texto(), texto);
    }
}

// The second row adds to what the first one wrote: record 0 takes 3 from P1, then 5 from P2, and
// ends as 3;5. In record 2 the blank of P2 leaves the 1 alone. The definition comes from P1 only,
// the source of the row that made M.
TEST_F(ReemGan, ANewTargetCopiesTheSourceAndCollectsTheCodesOfEveryRow) {
    TReemGan r = Con({{"M", "P1", "", ""}, {"M", "P2", "", ""}});
    ASSERT_TRUE(r.Aceptar());
    const int m = IndiceVariable("M");
    ASSERT_GE(m, 0);
    const TVariable& v = *VariablePorIndice(m)->Objeto;
    EXPECT_EQ(v.TipoDato(), 2);
    EXPECT_EQ(v.Texto(), "Marcas conocidas");
    EXPECT_EQ(v.Alias, "conocidas");
    EXPECT_EQ(v.NumCodigos(), 2);
    EXPECT_EQ(v.Decimales(), 2);
    // Blank source and target give "&"; a dash target takes the source.
    EXPECT_EQ(Columna(m), (std::vector<std::string>{"3;5", "&", "1", "4", "3;5"}));
}

TEST_F(ReemGan, AFailedConditionDashesABlankTargetAndClearingDashesEveryFailure) {
    struct Caso {
        bool borrado;
        std::vector<std::string> esperado;
    };
    // Records 2 and 4 fail SEXO=1: their 9 stays without clearing and becomes a dash with it. The
    // dash of record 3 is P1's own value, since the condition holds there, and so it appears in
    // both cases.
    for (const Caso& c : {Caso{false, {"3", "&", "9", "-", "9"}}, Caso{true, {"3", "&", "-", "-", "-"}}}) {
        // A bool turns into 0 or 1, so the two rounds work on separate targets, T0 and T1.
        const int t = Variable("T" + std::to_string(c.borrado), 2);
        Valores(t, {"", "", "9", "", "9"});
        TReemGan r = Con({{"T" + std::to_string(c.borrado), "P1", "SEXO=1", ""}}, c.borrado);
        ASSERT_TRUE(r.Aceptar());
        EXPECT_EQ(Columna(t), c.esperado) << c.borrado;
    }
}

TEST_F(ReemGan, ASourceThatIsNoCodeListIsCountedOnceAndLeavesTheTarget) {
    const int t = Variable("T", 2);
    Valores(t, {"1", "", "", "", ""});
    // Leaves records 0, 1 and 3, where NUM holds 2,5, 1 and 3. Only 2,5 cannot be a code, hence
    // one rejection, and that record's target keeps its 1.
    E().Seleccionar("SEXO=1", "");
    TReemGan r = Con({{"T", "NUM", "", ""}});
    ASSERT_TRUE(r.Aceptar());
    EXPECT_EQ(LeerValor(0, t), "1");
    EXPECT_EQ(r.Rechazados(), 1);
    EXPECT_EQ(Avisos(TipoAviso::Informacion), std::vector<std::string>{"Reemplazar|Han sido rechazados 1 registros erroneos"});
}

// In the rows after the first case, M is valid and comes before the bad row, so a refusal has to
// undo a target already made. A name of 21 characters is one too long. The title is compared too,
// because it differs between checks.
TEST_F(ReemGan, ChecksRefuseAndRemoveTheTargetsMade) {
    struct Caso {
        std::vector<TFilaReemGan> filas;
        std::string mensaje;
    };
    const std::vector<Caso> casos = {
        {{{"", "", "", ""}}, "Reemplazar por acumulación|Hay que introducir algún valor"},
        {{{"M", "P1", "", ""}, {"", "P2", "", ""}}, "Reemplazar|Debe definir el nombre de la variable destino"},
        {{{"M", "P1", "", ""}, {"N", "", "SEXO=1", ""}}, "Reemplazar|Debe definir el nombre de la variable origen"},
        {{{"M", "P1", "", ""}, {std::string(21, 'N'), "P2", "", ""}},
         "Reemplazar por acumulación|Debe definir un nombre correcto para la variable"},
        {{{"M", "P1", "", ""}, {"N", "NADA", "", ""}}, "Reemplazar|La variable origen no existe en el estudio"},
        {{{"M", "P1", "", ""}, {"N", "P2", "SEXO=", ""}}, "Reemplazar|La expresión lógica SEXO= no es correcta"},
    };
    for (const Caso& c : casos) {
        shell_.Limpiar();
        TReemGan r = Con(c.filas);
        EXPECT_FALSE(r.Aceptar()) << c.mensaje;
        ASSERT_EQ(shell_.Avisos().size(), 1u) << c.mensaje;
        EXPECT_EQ(shell_.Avisos()[0].titulo + "|" + shell_.Avisos()[0].texto, c.mensaje);
        // Only the fixture's variables may remain, whichever row failed.
        EXPECT_EQ(Nombres(), (std::vector<std::string>{"P1", "P2", "SEXO", "NUM"})) << c.mensaje;
    }
}

TEST_F(ReemGan, TheAcceptRecordsItsStepAndHistoryAndTheReplayMatchesTheWorkByHand) {
    const std::string libreria = Grabar();
    TReemGan aMano = Con({{"M", "P1", "SEXO=1", ""}, {"M", "P2", "", ""}});
    ASSERT_TRUE(aMano.Aceptar());
    // Recording ends before the library is read, and before the replay, so the file holds just the
    // step done by hand.
    TMacro::DetenerGrabacion();
    EXPECT_EQ(Leer(libreria), "\n<MACRO codaut>\n" + aMano.Texto() + "</MACRO>\n");
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 32);
    const std::vector<std::string> esperado = Columna(IndiceVariable("M"));
    // M must go so that the replay makes it anew; otherwise its rows would add to a target already
    // filled.
    EliminarVariable(IndiceVariable("M"));
    TReemGan repetida;
    ASSERT_TRUE(repetida.AbrirInformacion(historico_->Acciones()[0].fichero));
    MarcaReproduccionHistorico marca;
    ASSERT_TRUE(repetida.Aceptar());
    EXPECT_EQ(Columna(IndiceVariable("M")), esperado);
}

}  // namespace
