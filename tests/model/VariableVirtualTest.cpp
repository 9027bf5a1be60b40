/*
 * Checks a variable whose value for a record is worked out from conditions on other variables,
 * giving a list of code numbers or a special mark. The fixture binds the variable to a fake study
 * and installs a condition compiler that reads that study, so the tests add codes first and then
 * ask for a record's codes, texts and mark flags. Further tests set the equivalents of the marks,
 * convert lists to and from text, and pass a definition through a byte stream. Two tests do
 * without the fixture, and one of those covers a variable bound to no study.
 */
#include "model/VariableVirtual.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formula/CodComp.h"
#include "formula/CompExpAri.h"
#include "model/CodigoList.h"
#include "model/CodigoVir.h"
#include "model/SpecialValues.h"
#include "platform/ByteStream.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "study/Workspace.h"
#include "EstudioFalso.h"

namespace {

using prueba::EstudioFalso;
using prueba::TextoDe;

using Codigos = std::vector<std::int32_t>;

// A and B over six records; condition codes compile against them.
class VariableVirtualTest : public ::testing::Test {
protected:
    // The compiler hook is global, so the previous one is kept in anterior_ and put back by the
    // destructor; otherwise later tests would call a lambda holding a dead fixture.
    VariableVirtualTest()
        : anterior_(InstalarCompiladorCondiciones([this](const std::string& c) { return Compilar(c); })) {
        // Records count from 0. Record 2 has A=9 and B=0, record 3 is a dash in both variables,
        // record 4 holds real zeros and record 5 is blank in both. The tests below depend on these
        // positions.
        estudio_.Anadir("A", {1.0, 2.0, 9.0, kMarcaGuion, 0.0, kMarcaBlanco});
        estudio_.Anadir("B", {5.0, 5.0, 0.0, kMarcaGuion, 0.0, kMarcaBlanco});
        estudio_.registros = 6;
        v_.AsignarAcceso(nullptr, &estudio_, &estudio_);
    }
    ~VariableVirtualTest() override { InstalarCompiladorCondiciones(anterior_); }

    TCondicionCompilada Compilar(const std::string& condicion) { return prueba::CondicionSobre(estudio_, condicion); }
    // Codes 1 to n with the conditions A=1 .. A=n.
    void CodigosPorValor(TVariableVirtual& v, int n) {
        for (int i = 1; i <= n; ++i) {
            const std::string k = numfmt::FloatToStr(i);
            // A fatal assertion leaves this helper but not the calling test, which would go on
            // with fewer codes.
            ASSERT_EQ(v.AnadirCodigo("Valor " + k, "A=" + k), 1) << i;
        }
    }
    Codigos De(int registro) const { return v_.CodigosRegistro(registro)->Items(); }

    // Members are built in this order and destroyed in reverse: the workspace and the study exist
    // before the compiler that uses them is installed, and v_ goes before the study it is bound
    // to.
    ScopedWorkspace espacio_;
    EstudioFalso estudio_;
    FuncionCompilarCondicion anterior_;
    TVariableVirtual v_{"V"};
};

TEST_F(VariableVirtualTest, WithoutCodesEveryRecordIsADash) {
    // The dash does not depend on the data: record 5, blank in A and B, gives it too.
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(De(r), Codigos{CodigoGuion}) << r;
        EXPECT_EQ(v_.TextoValor(r), "-") << r;
        EXPECT_TRUE(v_.EsGuion(r)) << r;
        EXPECT_TRUE(v_.EsEspecial(r)) << r;
    }
    EXPECT_EQ(v_.TipoDato(), 14);
    EXPECT_EQ(v_.ClaseCodigos(), 9);
}

TEST_F(VariableVirtualTest, CodesWhoseConditionsHold) {
    CodigosPorValor(v_, 1);
    ASSERT_EQ(v_.AnadirCodigo("Dos", "A=2"), 1);
    ASSERT_EQ(v_.AnadirCodigo("Nueve", "A=9"), 1);
    ASSERT_EQ(v_.AnadirCodigo("Nunca", "A=7"), 1);
    ASSERT_EQ(v_.AnadirCodigo("B alto", "B>3"), 1);
    // Working out codes for records 0 and 1 must leave the study's current record where the caller
    // had it.
    estudio_.actual = 2;
    // Codes are numbered from 1 in the order added, so "B>3" is code 5. Record 0 has A=1 and B=5,
    // which gives 1 and 5.
    EXPECT_EQ(De(0), (Codigos{1, 5}));
    EXPECT_EQ(De(1), (Codigos{2, 5}));
    EXPECT_EQ(estudio_.actual, 2);
    EXPECT_EQ(v_.TextoValor(1), "2;5");
    EXPECT_EQ(v_.TextoCodigos(1), "2;5");
    EXPECT_EQ(v_.TextosCodigos(1), "Dos;B alto");
    EXPECT_EQ(v_.PrimerCodigo(1), 2);

    // Every condition shows "-".
    EXPECT_EQ(De(3), Codigos{CodigoGuion});
    EXPECT_EQ(v_.TextoCodigos(3), "-");
    EXPECT_EQ(v_.TextosCodigos(3), "-");
    // None holds and a named variable shows a text.
    EXPECT_EQ(De(4), Codigos{CodigoNC});
    EXPECT_EQ(v_.TextoValor(4), "&");
    EXPECT_TRUE(v_.EsAmp(4));
    // None holds and every named variable is empty: no code at all.
    EXPECT_EQ(De(5), Codigos{});
    EXPECT_EQ(v_.TextoValor(5), "");
    // An empty list is not the empty mark: EsVacio is false here, although the text is "" and
    // PrimerCodigo falls back to CodigoVacio.
    EXPECT_FALSE(v_.EsVacio(5));
    EXPECT_FALSE(v_.EsEspecial(5));
    EXPECT_EQ(v_.PrimerCodigo(5), CodigoVacio);
}

TEST_F(VariableVirtualTest, ChangedConditionsAreLoadedAgain) {
    CodigosPorValor(v_, 1);
    EXPECT_EQ(De(0), Codigos{1});
    // The index counts from 0, so this replaces code 1. A cache that compared lengths alone would
    // keep the old condition and still give code 1 for record 0.
    v_.ModificarCodigo(0, "Dos", "A=2");  // the same length of compiled form
    EXPECT_EQ(De(0), Codigos{CodigoNC});
    EXPECT_EQ(De(1), Codigos{1});
    ASSERT_EQ(v_.AnadirCodigo("Nueve", "A=9"), 1);
    EXPECT_EQ(De(2), Codigos{2});
}

TEST_F(VariableVirtualTest, EquivalentLists) {
    CodigosPorValor(v_, 9);
    // A special mark given as an equivalent leaves the standard one in place, so the getter
    // returns "+" and not "&".
    v_.SetValorMas("&");
    EXPECT_TRUE(v_.MarcasEstandar());
    EXPECT_EQ(v_.GetValorMas(), "+");
    v_.SetValorMas("9");
    EXPECT_FALSE(v_.MarcasEstandar());
    EXPECT_EQ(v_.ListaMas().Items(), Codigos{9});
    EXPECT_EQ(v_.GetValorMas(), "9");
    // Record 2 has A=9, hence code 9, which now counts as the plus mark and is shown as "+"
    // instead of "9".
    EXPECT_EQ(v_.TextoValor(2), "+");
    EXPECT_TRUE(v_.EsMas(2));
    EXPECT_FALSE(v_.EsMas(0));
    EXPECT_TRUE(v_.EsEspecial(2));
    EXPECT_EQ(v_.TextoValor(3), "-");
    EXPECT_TRUE(v_.EsGuion(3));

    v_.SetValorVacio("-");
    EXPECT_EQ(v_.ListaVacio().Items(), Codigos{CodigoVacio});
    // An ordinary code can stand for empty as well: record 0 has code 1, so its text vanishes and
    // EsVacio holds, unlike for a record with no codes.
    v_.SetValorVacio("1");
    EXPECT_EQ(v_.TextoValor(0), "");
    EXPECT_TRUE(v_.EsVacio(0));
    v_.SetValorVacio("");
    EXPECT_EQ(v_.ListaVacio().Items(), Codigos{CodigoVacio});
    EXPECT_EQ(v_.GetValorVacio(), "");
    v_.SetValorMas("");
    // True again because the empty equivalent was already reset above; MarcasEstandar needs all
    // the lists to be standard.
    EXPECT_TRUE(v_.MarcasEstandar());

    v_.SetValorGuion("+");
    v_.SetValorAmp("-");
    EXPECT_EQ(v_.GetValorGuion(), "-");
    EXPECT_EQ(v_.GetValorAmp(), "&");
    v_.SetValorAmp("1;2");
    EXPECT_EQ(v_.GetValorAmp(), "1;2");
}

// The standard equivalents are shared: one variable's own list, and its
// return to the standard, leave every other variable's as it was.
TEST_F(VariableVirtualTest, AnEquivalentSetOnOneVariableLeavesTheOthersStandard) {
    TVariableVirtual otra("W");
    v_.SetValorMas("9");
    v_.SetValorGuion("1;2");
    EXPECT_EQ(otra.ListaMas().Items(), Codigos{CodigoNS});
    EXPECT_EQ(otra.ListaGuion().Items(), Codigos{CodigoGuion});
    EXPECT_TRUE(otra.MarcasEstandar());
    v_.SetValorMas("");
    // The dash list is still 1;2, so resetting the plus list alone is not enough.
    EXPECT_FALSE(v_.MarcasEstandar());
    v_.SetValorGuion("-");
    EXPECT_TRUE(v_.MarcasEstandar());
    EXPECT_EQ(v_.ListaGuion().Items(), Codigos{CodigoGuion});
    EXPECT_EQ(TVariableVirtual("X").ListaMas().Items(), Codigos{CodigoNS});
}

// An equivalent that does not parse is refused: the display and the mark
// tests stay as they were.
TEST_F(VariableVirtualTest, AnUnreadableEquivalentIsRefused) {
    CodigosPorValor(v_, 9);
    // A custom list is set first to show that a refused text keeps the current list and does not
    // return it to the standard.
    v_.SetValorAmp("1;2");
    for (auto setter : {&TVariable::SetValorMas, &TVariable::SetValorAmp, &TVariable::SetValorGuion,
                        &TVariable::SetValorVacio}) {
        (v_.*setter)("abc");
        (v_.*setter)("1;x");
    }
    EXPECT_EQ(v_.ListaMas().Items(), Codigos{CodigoNS});
    EXPECT_EQ(v_.ListaAmp().Items(), (Codigos{1, 2}));
    EXPECT_EQ(v_.ListaGuion().Items(), Codigos{CodigoGuion});
    EXPECT_EQ(v_.ListaVacio().Items(), Codigos{CodigoVacio});
    for (int r = 0; r < 6; ++r) {
        EXPECT_FALSE(v_.EsMas(r)) << r;
        EXPECT_NE(v_.TextoValor(r), "+") << r;
    }
}

TEST(VariableVirtualTexto, CodeListTextsAndPieces) {
    ScopedWorkspace espacio;
    struct Caso {
        Codigos lista;
        const char* texto;
    };
    const Caso aTexto[] = {
        {{3, CodigoNS}, "+"},  {{1, 2}, "1;2"},         {{}, ""},
        {{CodigoVacio}, ""},   {{1, CodigoGuion}, "-"}, {{CodigoVacio, 3}, ""},
        {{4, CodigoNC, 5}, "&"},
    };
    // A special code anywhere in the list takes over the whole text: 4, CodigoNC, 5 gives "&",
    // with no trace of 4 or 5.
    for (const Caso& c : aTexto) {
        TIntegerList l;
        for (std::int32_t x : c.lista) l.Anadir(x);
        EXPECT_EQ(TVariableVirtual::CodigosATexto(l), c.texto) << c.texto;
    }

    struct Pieza {
        const char* texto;
        Codigos lista;
    };
    // A piece that is no whole number fails the parse; the list stays.
    const Pieza piezas[] = {
        {"1;x;3", {42}},
        {"", {CodigoVacio}},
        {"+;&;-; ", {CodigoNS, CodigoNC, CodigoGuion, CodigoVacio}},
        {"2;2;1", {2, 1}},
        {"1.5", {42}},
        {"99999999999", {42}},
        {"abc", {42}},
        {" 7 ;8", {7, 8}},
    };
    for (const Pieza& p : piezas) {
        TIntegerList l;
        // The 42 is a sentinel: finding it afterwards means the parse left the list alone, while a
        // successful parse replaces it. The expected result is derived from it, so no row may use
        // 42 as a value that parses. "1;x;3" must not leave a 1 behind, and "2;2;1" drops the
        // repeat but keeps the order, giving 2, 1.
        l.Anadir(42);
        EXPECT_EQ(TVariableVirtual::TextoACodigos(l, p.texto), p.lista != Codigos{42}) << p.texto;
        EXPECT_EQ(l.Items(), p.lista) << p.texto;
    }

    TVariableVirtual v("V");
    v.SetCodigosNoMencion("4;6");
    v.SetCodigosNoMencion("4;z;6");
    EXPECT_EQ(v.CodigosNoMencion().Items(), (Codigos{4, 6}));
    EXPECT_EQ(v.TextoCodigosNoMencion(), "4;6");
}

TEST_F(VariableVirtualTest, DefinitionRoundTrip) {
    CodigosPorValor(v_, 2);
    ASSERT_EQ(v_.AnadirCodigo("B alto", "B>3"), 1);
    v_.MediaSobreMenciones = true;
    v_.PorcentajeSobreRespuestas = true;
    ByteWriter w;
    // Definition and data are written one after the other and must be read in the same order;
    // AtEnd below then shows that reading used up exactly what was written.
    ASSERT_TRUE(v_.GuardarEnStream(w, true));
    ASSERT_TRUE(v_.GuardarDatosEnStream(w, true));
    const std::string bytes = w.Take();

    TVariableVirtual leida("W");
    leida.AsignarAcceso(nullptr, &estudio_, &estudio_);
    ByteReader r(bytes);
    ASSERT_TRUE(leida.LeerDeStream(r, true));
    ASSERT_TRUE(leida.LeerDatosDeStream(r, true));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(leida.Nombre(), "V");
    EXPECT_TRUE(leida.MediaSobreMenciones);
    // Never set before saving, so a reader that mixed up the neighbouring flags would show here.
    EXPECT_FALSE(leida.BaseSobreMenciones);
    EXPECT_TRUE(leida.PorcentajeSobreRespuestas);
    ASSERT_EQ(leida.NumCodigos(), 3);
    EXPECT_EQ(leida.DefinicionCodigo(2), "B>3");
    for (int reg = 0; reg < 6; ++reg) {
        // The codes match only if the conditions survived the trip and work against the study
        // bound to the new variable.
        EXPECT_EQ(leida.CodigosRegistro(reg)->Items(), De(reg)) << reg;
    }

    // Cuts the stream at every fifth length, starting from no bytes at all. The result of the read
    // is ignored on purpose: whatever was loaded, asking for codes afterwards must not throw.
    for (std::size_t n = 0; n < bytes.size(); n += 5) {
        TVariableVirtual cortada("W");
        cortada.AsignarAcceso(nullptr, &estudio_, &estudio_);
        ByteReader rc(std::string_view(bytes).substr(0, n));
        cortada.LeerDeStream(rc, true);
        EXPECT_NO_THROW(cortada.CodigosRegistro(0)) << n;
    }
}

TEST(VariableVirtualSinEstudio, UnboundVariableHasNoCodes) {
    ScopedWorkspace espacio;
    TVariableVirtual v("V");
    // With no study bound the list is empty, whereas a bound variable without codes gives a dash.
    // The mark equivalents are available all the same.
    EXPECT_EQ(v.CodigosRegistro(0)->Count(), 0);
    EXPECT_EQ(v.TextoValor(0), "");
    EXPECT_TRUE(v.MarcasEstandar());
    EXPECT_EQ(v.GetValorGuion(), "-");
    EXPECT_EQ(v.GetValorMas(), "+");
    EXPECT_EQ(v.GetValorAmp(), "&");
    EXPECT_EQ(v.GetValorVacio(), "");
}

}  // namespace
