/*
 * Checks a variable whose values are computed from an expression over other variables. A fake
 * study supplies the columns, the record count and the current record, and AsignarAcceso connects
 * the variable to it. SetTexto2 compiles the text; Valor then evaluates it for one record, or
 * answers from the cache that CalcularValores fills. The later tests cover self-reference, saving,
 * cut streams and a variable with no study bound.
 */
#include "model/VariableExpAri.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formula/CodComp.h"
#include "model/CodigoList.h"
#include "model/SpecialValues.h"
#include "platform/ByteStream.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "study/Workspace.h"
#include "EstudioFalso.h"

namespace {

using prueba::EstudioFalso;
using prueba::TextoDe;

// A and B over five records: numbers, marks and blanks.
class VariableExpAriTest : public ::testing::Test {
protected:
    VariableExpAriTest() {
        estudio_.Anadir("A", {1.0, kMarcaGuion, kMarcaGuion, kMarcaBlanco, kMarcaMas});
        estudio_.Anadir("B", {2.5, kMarcaGuion, 4.0, kMarcaBlanco, kMarcaAmpersand});
        estudio_.registros = 5;
        v_.AsignarAcceso(nullptr, &estudio_, &estudio_);
    }

    ScopedWorkspace espacio_;
    // Declared before v_, which goes on reading this study after AsignarAcceso, so the study must
    // outlive the variable.
    EstudioFalso estudio_;
    TVariableExpAri v_{"X"};
};

TEST_F(VariableExpAriTest, NewVariableGivesZeroUntilAnExpressionCompiles) {
    EXPECT_FALSE(v_.Compilada());
    EXPECT_EQ(v_.Expresion(), "0");
    EXPECT_EQ(v_.Decimales(), 2);
    EXPECT_EQ(v_.FormatoVisual(), "0.##");
    for (int r = 0; r < 5; ++r) EXPECT_EQ(v_.Valor(r), 0.0) << r;

    // A text that fails to compile drops the expression back to "0", even after a good one, as
    // with NOEXISTE below. An empty text is ignored and the previous expression stays.
    v_.SetTexto2("A+");
    EXPECT_EQ(v_.Expresion(), "0");
    EXPECT_EQ(v_.Valor(0), 0.0);

    v_.SetTexto2("A+B");
    EXPECT_TRUE(v_.Compilada());
    EXPECT_EQ(v_.Expresion(), "A+B");
    v_.SetTexto2("");
    EXPECT_EQ(v_.Expresion(), "A+B");
    v_.SetTexto2("NOEXISTE*2");
    EXPECT_EQ(v_.Expresion(), "0");
    EXPECT_EQ(v_.Valor(0), 0.0);
}

TEST_F(VariableExpAriTest, ValuePerRecordAndTheMarkOfAMissingResult) {
    v_.SetTexto2("A+B");
    ASSERT_TRUE(v_.Compilada());
    // Record 4 is not among those evaluated below, so a current record left changed by Valor would
    // show up in the check of actual.
    estudio_.actual = 4;
    EXPECT_DOUBLE_EQ(v_.Valor(0), 3.5);
    EXPECT_EQ(v_.Valor(1), kMarcaGuion);  // every named variable shows "-"
    EXPECT_EQ(v_.Valor(2), kMarcaNC);     // one of them holds a value
    EXPECT_EQ(v_.Valor(3), kValorAusente);  // all empty
    EXPECT_EQ(estudio_.actual, 4);        // the current record is put back

    EXPECT_TRUE(v_.EsGuion(1));
    EXPECT_TRUE(v_.EsAmp(2));
    EXPECT_TRUE(v_.EsVacio(3));
    // An absent result counts as empty but not as special, unlike the "-" and "&" marks.
    EXPECT_FALSE(v_.EsEspecial(3));
    EXPECT_EQ(v_.TextoValor(1), "-");
    EXPECT_EQ(v_.TextoValor(2), "&");
    EXPECT_EQ(v_.TextoValor(3), "");
    EXPECT_EQ(v_.TextoValor(0), "3,5");
}

// A mark operand makes the result missing; the mark shown comes from the texts
// of the variables named.
TEST_F(VariableExpAriTest, MissingResultsTakeTheMarkOfTheNamedVariables) {
    struct Caso {
        const char* expresion;
        int registro;
        double valor;
        const char* texto;
    };
    // "1/0" names no variable, so no text other than "-" turns up and the result is "-". "A/(B-B)"
    // also divides by zero, but at record 0 A and B hold 1 and 2.5, so it gives "&".
    const Caso casos[] = {
        {"A", 4, kMarcaNC, "&"},       // "+" is a text that is not "-"
        {"A", 1, kMarcaGuion, "-"},
        {"A", 3, kValorAusente, ""},
        {"A*B", 2, kMarcaNC, "&"},     // "-" and a number
        {"1/0", 0, kMarcaGuion, "-"},  // names no variable
        {"A/(B-B)", 0, kMarcaNC, "&"},
    };
    for (const Caso& c : casos) {
        v_.SetTexto2(c.expresion);
        ASSERT_TRUE(v_.Compilada()) << c.expresion;
        EXPECT_EQ(v_.Valor(c.registro), c.valor) << c.expresion << " " << c.registro;
        EXPECT_EQ(v_.TextoValor(c.registro), c.texto) << c.expresion << " " << c.registro;
        EXPECT_EQ(v_.EsEspecial(c.registro), c.valor != kValorAusente) << c.expresion << " " << c.registro;
        EXPECT_EQ(v_.EsGuion(c.registro), c.valor == kMarcaGuion) << c.expresion << " " << c.registro;
        EXPECT_FALSE(v_.EsMas(c.registro)) << c.expresion << " " << c.registro;
    }
}

TEST_F(VariableExpAriTest, CacheFreezesValuesAndBlanksUnselectedRecords) {
    v_.SetTexto2("A*2");
    // Record 3 is left out of the selection through fuera. Its cached value is kMarcaVacio, while
    // evaluating it live, as at the end of the test, gives kValorAusente.
    estudio_.fuera = {false, false, false, true, false};
    v_.CalcularValores(true, 5);
    ASSERT_TRUE(v_.CacheActiva());
    EXPECT_EQ(v_.Cache().Count(), 5);
    EXPECT_EQ(v_.Valor(3), kMarcaVacio);
    EXPECT_DOUBLE_EQ(v_.Valor(0), 2.0);

    // The cached 1 * 2 stays when the source changes to 10, and the next CalcularValores brings
    // 20. With the cache on, an index past its last value throws.
    estudio_.columnas[0]->valores[0] = 10.0;
    EXPECT_DOUBLE_EQ(v_.Valor(0), 2.0);
    EXPECT_THROW(v_.Valor(5), EListError);

    // Recomputing with the cache already on reads the values, not the cache.
    ASSERT_NO_THROW(v_.CalcularValores(true, 5));
    EXPECT_DOUBLE_EQ(v_.Valor(0), 20.0);

    v_.CalcularValores(false, 5);
    EXPECT_FALSE(v_.CacheActiva());
    EXPECT_EQ(v_.Cache().Count(), 0);
    EXPECT_EQ(v_.Valor(3), kValorAusente);
}

TEST_F(VariableExpAriTest, UsaVariableIsASubstringTest) {
    v_.SetTexto2("A+B");
    EXPECT_TRUE(v_.UsaVariable("A"));
    EXPECT_TRUE(v_.UsaVariable("b"));
    EXPECT_FALSE(v_.UsaVariable("C"));
    estudio_.Anadir("AB", {1, 1, 1, 1, 1});
    v_.SetTexto2("AB*2");
    EXPECT_TRUE(v_.UsaVariable("A"));

    // Asked about its own name, a variable answers false, even though "A" occurs in "AB*2".
    TVariableExpAri propia("A");
    propia.AsignarAcceso(nullptr, &estudio_, &estudio_);
    propia.SetTexto2("AB*2");
    EXPECT_FALSE(propia.UsaVariable("A"));
}

TEST_F(VariableExpAriTest, DisplayFollowsDecimalsAndEquivalents) {
    estudio_.Anadir("C", {2.5, 2.0, 9.0, 0.1234, 7.0});
    v_.SetTexto2("C");
    v_.SetDecimales(3);
    EXPECT_EQ(v_.FormatoVisual(), "0.###");
    EXPECT_EQ(v_.TextoValor(0), "2,5");
    EXPECT_EQ(v_.TextoValor(1), "2");
    EXPECT_EQ(v_.TextoValor(3), "0,123");
    v_.SetDecimales(0);
    EXPECT_EQ(v_.FormatoVisual(), "0");

    v_.SetDecimales(2);
    // An equivalent has to read as a number here: "&" and "nueve" are refused and "9" is taken. An
    // empty text is not refused but restores the standard mark.
    v_.SetValorMas("&");
    v_.SetValorMas("nueve");
    EXPECT_TRUE(v_.MarcasEstandar());
    EXPECT_EQ(v_.GetValorMas(), "+");
    v_.SetValorMas("9");
    EXPECT_FALSE(v_.MarcasEstandar());
    EXPECT_EQ(v_.GetValorMas(), "9");
    EXPECT_EQ(v_.TextoValor(2), "+");
    EXPECT_EQ(v_.TextoValorSinEquivalentes(2), "9");
    EXPECT_FALSE(v_.EsMas(2));  // the marks of the value only
    v_.SetValorMas("");
    EXPECT_TRUE(v_.MarcasEstandar());

    v_.SetValorVacio("2,5");
    EXPECT_EQ(v_.TextoValor(0), "");
    v_.SetValorVacio(" ");
    EXPECT_EQ(v_.GetValorVacio(), "");
    v_.SetValorGuion("+");
    EXPECT_EQ(v_.GetValorGuion(), "-");
    v_.SetValorAmp("7");
    EXPECT_EQ(v_.TextoValor(4), "&");
    EXPECT_EQ(v_.GetValorAmp(), "7");
}

TEST_F(VariableExpAriTest, CodesOfTheComputedValue) {
    estudio_.Anadir("C", {2.0, 7.0, 30.0, 0.0, 0.0});
    v_.SetTexto2("C");
    // The ranges overlap from 5 to 10: 7 gets both codes, joined by ";", 2 gets the first alone,
    // and 30 gets none and shows its number.
    ASSERT_EQ(v_.AnadirCodigo("Bajo", "0_10"), 1);
    ASSERT_EQ(v_.AnadirCodigo("Medio", "5_20"), 1);
    EXPECT_EQ(v_.CodigosDeRegistro(0)->Items(), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(v_.CodigosDeRegistro(1)->Items(), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(v_.TextosCodigos(1), "Bajo;Medio");
    EXPECT_EQ(v_.TextosCodigos(2), "30");
}

// A loader that reads the expression variable itself.
class ColumnaDeVariable final : public EstudioFalso::Columna {
public:
    // The column takes the variable's own name and holds no values; Numero asks the variable
    // instead, which closes the loop that the next test needs.
    explicit ColumnaDeVariable(const TVariableExpAri& v) : Columna(v.Nombre(), {}), v_(v) {}
    double Numero(int r) const override { return v_.Valor(r); }

private:
    const TVariableExpAri& v_;
};

TEST_F(VariableExpAriTest, AnExpressionNamingItselfDoesNotRecurse) {
    // The column has to be in the study before SetTexto2, or "X" would name nothing and the text
    // would not compile. Valor then reaches itself through Numero, and the outcome must be an
    // empty result, not endless recursion.
    estudio_.Anadir(std::make_unique<ColumnaDeVariable>(v_));
    v_.SetTexto2("X+1");
    ASSERT_TRUE(v_.Compilada());
    EXPECT_TRUE(v_.EsVacio(0));
}

TEST_F(VariableExpAriTest, RecordsRoundTrip) {
    v_.SetTexto2("A+B");
    v_.SetDecimales(3);
    v_.SetValorMas("9");
    v_.IndicePonderacion = 1;
    v_.MediaAritmetica = true;
    v_.CasosValidos = true;
    v_.NombreEstadisticos = true;
    ByteWriter w;
    ASSERT_TRUE(v_.GuardarEnStream(w, true));
    // The two records follow each other in one stream and have to be read back in the same order.
    ASSERT_TRUE(v_.GuardarDatosEnStream(w, true));
    EXPECT_EQ(v_.Expresion(), "A+B");
    EXPECT_FALSE(v_.Modificado());
    const std::string bytes = w.Take();

    TVariableExpAri leida("Y");
    // Access is bound before reading so that the loaded expression can compile; without a study it
    // would not.
    leida.AsignarAcceso(nullptr, &estudio_, &estudio_);
    ByteReader r(bytes);
    ASSERT_TRUE(leida.LeerDeStream(r, true));
    ASSERT_TRUE(leida.LeerDatosDeStream(r, true));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(leida.Nombre(), "X");
    EXPECT_EQ(leida.Expresion(), "A+B");
    EXPECT_TRUE(leida.Compilada());
    EXPECT_EQ(leida.FormatoVisual(), "0.###");
    EXPECT_EQ(leida.GetValorMas(), "9");
    EXPECT_FALSE(leida.MarcasEstandar());
    EXPECT_EQ(leida.IndicePonderacion, 1);
    EXPECT_TRUE(leida.MediaAritmetica);
    // Not set in the source, so it catches a stored flag being read into the wrong member.
    EXPECT_FALSE(leida.DesviacionTipica);
    EXPECT_TRUE(leida.CasosValidos);
    EXPECT_TRUE(leida.NombreEstadisticos);
    for (int reg = 0; reg < 5; ++reg) EXPECT_EQ(leida.Valor(reg), v_.Valor(reg)) << reg;
}

TEST_F(VariableExpAriTest, CutRecordsAreRefusedWithoutHarm) {
    v_.SetTexto2("A*B");
    ByteWriter w;
    ASSERT_TRUE(v_.GuardarEnStream(w, true));
    const std::string bytes = w.Take();
    for (std::size_t n = 0; n < bytes.size(); n += 7) {
        TVariableExpAri leida("Y");
        leida.AsignarAcceso(nullptr, &estudio_, &estudio_);
        ByteReader r(std::string_view(bytes).substr(0, n));
        EXPECT_FALSE(leida.LeerDeStream(r, true)) << n;
        // A refused read must still leave a variable that can be evaluated.
        EXPECT_NO_THROW(leida.Valor(0)) << n;
    }
}

TEST(VariableExpAriSinEstudio, UnboundVariableAnswersNeutralValues) {
    ScopedWorkspace espacio;
    TVariableExpAri v("X");
    // With no study there is nothing to look "A" up in, so compiling fails and the value stays at
    // 0.
    v.SetTexto2("A+1");
    EXPECT_FALSE(v.Compilada());
    EXPECT_EQ(v.Valor(0), 0.0);
    EXPECT_EQ(v.TextoValor(0), "0");
    EXPECT_EQ(v.TipoDato(), 13);
    EXPECT_EQ(v.ClaseCodigos(), 8);
    EXPECT_FALSE(v.TieneDatos());
}

}  // namespace
