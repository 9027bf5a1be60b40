/*
 * Exercises a variable that stands for another one of the study, answers type questions through
 * it, and keeps codes, special-value texts and flags of its own. The fixture fills a scoped
 * workspace with variables at fixed positions, and the tests bind a synonym to them by pointer or
 * by index. Binding by index copies the target's codes, while binding by pointer leaves the
 * synonym's codes in place. The record tests write one prepared synonym to bytes, read them into
 * new objects, and then repeat the reading with cut or altered bytes. A synonym read before its
 * target exists keeps the index until it is linked again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/CodigoList.h"
#include "model/SpecialValues.h"
#include "model/VariableSinonimo.h"
#include "platform/ByteStream.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"
#include "study/Workspace.h"

namespace {

// One option is false in each group, between true neighbours, so a flag copied from the option
// beside it shows up in the creation test.
TPropietats OpcionesMarcadas() {
    TPropietats o;
    o.MulMitMen = true;
    o.MulBasMen = false;
    o.MulPerBR = true;
    o.EstBasMit = true;
    o.EstBasDes = false;
    o.EstBasBas = true;
    o.EstNom = true;
    return o;
}

// A current study of four variables: CAT (categorical, codes 1 and 2), NUM
// (numeric), EDAD (numeric, a code) and OTRA (categorical); the synonym
// under test is added as the fifth.
class VariableSinonimoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The positions are asserted because the tests address these variables by number; another
        // order would bind synonyms to the wrong target.
        ASSERT_EQ(CrearVariable("CAT", 1), 0);
        ASSERT_EQ(CrearVariable("NUM", 3), 1);
        ASSERT_EQ(CrearVariable("EDAD", 3), 2);
        ASSERT_EQ(CrearVariable("OTRA", 1), 3);
        Objeto(0)->AnadirCodigo("Sí", "1");
        Objeto(0)->AnadirCodigo("No", "2");
        // A range rather than a single value: looking up 20 or 25 finds this code when the copied
        // list treats its definitions as numbers.
        Objeto(2)->AnadirCodigo("Jóvenes", "18_30");
        // A width other than the creation value, so that a synonym showing 140 must have taken it
        // from its target.
        Objeto(0)->AnchoColumna = 140;
    }

    // The pointer does not own the variable, and the position must exist because the entry is
    // dereferenced without a check.
    static TVariable* Objeto(int indice) { return VariablePorIndice(indice)->Objeto.get(); }

    // Appends a synonym without target and answers it.
    TVariableSinonimo& NuevoSinonimo(const std::string& nombre) {
        // The reference is taken before the pointer is moved into the study. Moving a unique_ptr
        // leaves the object where it is, so the reference stays good while the study keeps the
        // variable.
        auto s = std::make_unique<TVariableSinonimo>(nombre, nullptr, 12, OpcionesMarcadas());
        TVariableSinonimo& referencia = *s;
        EstudioActual().AnadirVariable(std::move(s));
        return referencia;
    }

    // Built with the fixture, hence before SetUp runs. GoogleTest makes a new fixture for each
    // test, so variables added by one test do not shift the positions in the next.
    ScopedWorkspace ws_;
};

// Binding by pointer in the constructor takes width and type from the target, but neither its
// index nor its two codes: IndiceDestino stays -1 and the code list starts empty.
TEST_F(VariableSinonimoTest, CreationTakesTheTargetAndTheOptions) {
    TVariableSinonimo s("S", VariablePorIndice(0), 12, OpcionesMarcadas());
    EXPECT_EQ(s.VariableDestino(), Objeto(0));
    EXPECT_EQ(s.IndiceDestino(), -1);
    EXPECT_EQ(s.Codigos().Tipo(), 1);
    EXPECT_EQ(s.NumCodigos(), 0);
    EXPECT_EQ(s.AnchoColumna, 140);
    EXPECT_EQ(s.TipoDato(), 1);
    EXPECT_EQ(s.ClaseCodigos(), Objeto(0)->ClaseCodigos());
    EXPECT_EQ(s.TipoVisual(), 12);
    EXPECT_FALSE(s.TieneDatos());
    EXPECT_FALSE(s.Indicador16());
    EXPECT_FALSE(s.Indicador17());
    EXPECT_EQ(s.NumeroValores(), -1);
    EXPECT_TRUE(s.MediaSobreMenciones);
    EXPECT_FALSE(s.BaseSobreMenciones);
    EXPECT_TRUE(s.PorcentajeSobreRespuestas);
    EXPECT_TRUE(s.MediaAritmetica);
    EXPECT_FALSE(s.DesviacionTipica);
    EXPECT_TRUE(s.CasosValidos);
    EXPECT_TRUE(s.NombreEstadisticos);
    EXPECT_EQ(s.CodigosNoMencion.Count(), 0);
}

TEST_F(VariableSinonimoTest, WithoutTargetTheTypeQuestionsAnswerNone) {
    TVariableSinonimo s("S", nullptr, 12);
    EXPECT_EQ(s.VariableDestino(), nullptr);
    EXPECT_EQ(s.TipoDato(), 0);
    EXPECT_EQ(s.ClaseCodigos(), 0);
    // Has no expectation of its own: without a target the call just has to return.
    s.Operacion11(1, 2);
    EXPECT_FALSE(s.EsEspecial(0));
    EXPECT_EQ(s.TextosCodigos(0), "");
    // The result is dereferenced, so a synonym without target must answer an empty list and not a
    // null pointer.
    EXPECT_EQ(s.CodigosDeRegistro(0)->Count(), 0);
}

TEST_F(VariableSinonimoTest, EquivalentsAreStoredAsGivenAndLeaveTheTarget) {
    TVariableSinonimo s("S", VariablePorIndice(1), 12);
    EXPECT_EQ(s.GetValorMas(), "+");
    EXPECT_EQ(s.GetValorAmp(), "&");
    EXPECT_EQ(s.GetValorGuion(), "-");
    EXPECT_EQ(s.GetValorVacio(), "");
    // The four texts go through untouched: outer blanks stay, an empty text is accepted, and "-"
    // may stand for the empty value although it is also the initial dash text.
    s.SetValorMas("98");
    s.SetValorAmp(" no sabe ");
    s.SetValorGuion("");
    s.SetValorVacio("-");
    EXPECT_EQ(s.GetValorMas(), "98");
    EXPECT_EQ(s.GetValorAmp(), " no sabe ");
    EXPECT_EQ(s.GetValorGuion(), "");
    EXPECT_EQ(s.GetValorVacio(), "-");
    // The target keeps its own texts, so setting an equivalent on the synonym must not be
    // forwarded.
    EXPECT_EQ(Objeto(1)->GetValorMas(), "+");
    EXPECT_EQ(Objeto(1)->GetValorAmp(), "&");
}

TEST_F(VariableSinonimoTest, TargetByIndexWithinAllButTheLastVariable) {
    TVariableSinonimo& s = NuevoSinonimo("S");
    ASSERT_EQ(NumVariables(), 5);
    // With five variables, 4 is the last one and here the synonym itself, 5 is one past the end,
    // and the others lie far outside. A refusal must leave the synonym unbound.
    for (int indice : {4, 5, -1, 1000}) {
        EXPECT_FALSE(s.SetVariableOrigenPorIndice(indice)) << indice;
        EXPECT_EQ(s.VariableDestino(), nullptr) << indice;
        EXPECT_EQ(s.IndiceDestino(), -1) << indice;
    }
    EXPECT_TRUE(s.SetVariableOrigenPorIndice(3));
    EXPECT_EQ(s.IndiceDestino(), 3);
    EXPECT_EQ(s.Destino(), VariablePorIndice(3));
    // A refused index does not undo an earlier binding: position 3 stays the target.
    EXPECT_FALSE(s.SetVariableOrigenPorIndice(4));
    EXPECT_EQ(s.IndiceDestino(), 3);
}

TEST_F(VariableSinonimoTest, TargetByIndexCopiesTheCodesOnce) {
    TVariableSinonimo& s = NuevoSinonimo("S");
    // This code must disappear on binding: the copy replaces the list, so the count below is 2 and
    // not 3.
    s.AnadirCodigo("Suelto", "7");
    ASSERT_TRUE(s.SetVariableOrigenPorIndice(0));
    EXPECT_EQ(s.Codigos().Tipo(), 1);
    ASSERT_EQ(s.NumCodigos(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(s.EtiquetaCodigo(i), Objeto(0)->EtiquetaCodigo(i));
        EXPECT_EQ(s.DefinicionCodigo(i), Objeto(0)->DefinicionCodigo(i));
    }
    EXPECT_EQ(s.Codigos().CodigosDeNumero(2.0).Count(), 1);
    // The codes are a copy and not a view of the target, so a code added to CAT afterwards does
    // not reach the synonym.
    Objeto(0)->AnadirCodigo("Quizá", "3");
    EXPECT_EQ(s.NumCodigos(), 2);

    // Binding again by index replaces codes and type together. EDAD's "18_30" now sits in a list
    // of type 3, where 25 falls inside the range.
    ASSERT_TRUE(s.SetVariableOrigenPorIndice(2));
    EXPECT_EQ(s.TipoDato(), 3);
    EXPECT_EQ(s.Codigos().Tipo(), 3);
    ASSERT_EQ(s.NumCodigos(), 1);
    EXPECT_EQ(s.EtiquetaCodigo(0), "Jóvenes");
    EXPECT_EQ(s.Codigos().CodigosDeNumero(25.0).Count(), 1);
}

TEST_F(VariableSinonimoTest, ASynonymIsNoTarget) {
    TVariableSinonimo& primero = NuevoSinonimo("S1");
    ASSERT_TRUE(primero.SetVariableOrigenPorIndice(0));
    TVariableSinonimo& segundo = NuevoSinonimo("S2");
    // Position 4 holds S1 and S2 is now the last at 5, so the index is within range and the
    // refusal comes from the target being a synonym.
    EXPECT_FALSE(segundo.SetVariableOrigenPorIndice(4));
    segundo.SetVariableOrigen(VariablePorIndice(4));
    EXPECT_EQ(segundo.VariableDestino(), nullptr);
    EXPECT_EQ(segundo.TipoDato(), 0);
}

TEST_F(VariableSinonimoTest, BindingKeepsCodesAndRetypesTheList) {
    TVariableSinonimo s("S", nullptr, 12);
    s.SetVariableOrigen(VariablePorIndice(1));
    // The list takes the target's type even while it is empty, so codes added later are read as
    // numbers.
    EXPECT_EQ(s.Codigos().Tipo(), 3);
    ASSERT_TRUE(s.AnadirCodigo("Bajo", "0_10"));
    // Unlike binding by index, this keeps the synonym's own code "0_10" and does not bring in
    // EDAD's; 5 still falls inside the range.
    s.SetVariableOrigen(VariablePorIndice(2));
    EXPECT_EQ(s.IndiceDestino(), -1);
    ASSERT_EQ(s.NumCodigos(), 1);
    EXPECT_EQ(s.DefinicionCodigo(0), "0_10");
    EXPECT_EQ(s.Codigos().CodigosDeNumero(5.0).Count(), 1);
    // Passing null unbinds the synonym.
    s.SetVariableOrigen(nullptr);
    EXPECT_EQ(s.VariableDestino(), nullptr);
}

// Ordinary codes are joined with ";". A dash, NS or NC value anywhere replaces the whole text by
// its sign, so 3, dash, 7 gives "-". An empty value ends the text at what was gathered, so 3,
// empty, 7 gives "3".
TEST_F(VariableSinonimoTest, CodesNotCountedAsMentionsAsText) {
    struct Caso {
        std::vector<int> codigos;
        const char* texto;
    };
    const Caso casos[] = {
        {{3, 5}, "3;5"},
        {{}, ""},
        {{7}, "7"},
        {{3, kEnteroGuion, 7}, "-"},
        {{3, kEnteroVacio, 7}, "3"},
        {{kEnteroNS}, "+"},
        {{4, kEnteroNC}, "&"},
        {{kEnteroVacio}, ""},
    };
    // The regional list separator is set to a comma on purpose: the expected texts still use ";",
    // so they must not depend on that setting.
    ws_.Get().Regional.list = ',';
    TVariableSinonimo s("S", nullptr, 12);
    for (const Caso& c : casos) {
        s.CodigosNoMencion.Clear();
        for (int codigo : c.codigos) s.CodigosNoMencion.Anadir(codigo);
        EXPECT_EQ(s.TextoCodigosNoMencion(), c.texto);
    }
}

// Keeps one fully set synonym outside the study, bound to EDAD at position 2. Its fields differ
// from the creation values where possible, so a field lost in a record shows after reading.
class RegistroSinonimoTest : public VariableSinonimoTest {
protected:
    void SetUp() override {
        // The base set-up must come first, since binding to index 2 needs EDAD in place and at
        // least one variable after it.
        VariableSinonimoTest::SetUp();
        origen_ = std::make_unique<TVariableSinonimo>("SIN", nullptr, 12, TPropietats());
        ASSERT_TRUE(origen_->SetVariableOrigenPorIndice(2));
        origen_->SetTexto("Edad agrupada");
        origen_->SetValorMas("NS");
        origen_->SetValorAmp("NC");
        origen_->SetValorGuion("");
        origen_->SetValorVacio("vacío");
        origen_->CodigosNoMencion.Anadir(1);
        // Stored after an ordinary code, this makes the text of the list "+", so the tests also
        // check the count to see that both entries survive.
        origen_->CodigosNoMencion.Anadir(kEnteroNS);
        origen_->MediaAritmetica = true;
        origen_->DesviacionTipica = false;
        origen_->CasosValidos = true;
        origen_->MediaSobreMenciones = false;
        origen_->BaseSobreMenciones = true;
        origen_->PorcentajeSobreRespuestas = true;
        origen_->NombreEstadisticos = true;
    }

    std::string Definicion() {
        ByteWriter w;
        EXPECT_TRUE(origen_->GuardarEnStream(w, true));
        return w.Bytes();
    }

    std::unique_ptr<TVariableSinonimo> origen_;
};

TEST_F(RegistroSinonimoTest, DefinitionRoundTrips) {
    const std::string bytes = Definicion();
    // The tail: index, four texts, the codes and six flags.
    const std::string cola = bytes.substr(bytes.size() - (4 + 6 + 6 + 4 + 9 + 4 + 8 + 6));
    // The 47 bytes are the index (4), "NS" and "NC" with their lengths (6 each), an empty text
    // (4), "vacío" (4 + 5), the code count (4), two codes (8) and six flags. The accented letter
    // takes one byte in the record.
    ByteReader c(cola);
    std::int32_t indice = 0;
    std::string mas;
    ASSERT_TRUE(c.ReadI32(indice) && c.ReadText(mas));
    EXPECT_EQ(indice, 2);
    EXPECT_EQ(mas, "NS");

    TVariableSinonimo copia("X", nullptr, 12);
    ByteReader r(bytes);
    ASSERT_TRUE(copia.LeerDeStream(r, true));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(copia.Nombre(), "SIN");
    EXPECT_EQ(copia.Texto(), "Edad agrupada");
    // The target is already in the study, so reading the index also binds the copy without a
    // separate link call.
    EXPECT_EQ(copia.IndiceDestino(), 2);
    EXPECT_EQ(copia.Destino(), VariablePorIndice(2));
    EXPECT_EQ(copia.Codigos().Tipo(), 3);
    ASSERT_EQ(copia.NumCodigos(), 1);
    EXPECT_EQ(copia.EtiquetaCodigo(0), "Jóvenes");
    EXPECT_EQ(copia.Codigos().CodigosDeNumero(20.0).Count(), 1);
    EXPECT_EQ(copia.GetValorMas(), "NS");
    EXPECT_EQ(copia.GetValorAmp(), "NC");
    EXPECT_EQ(copia.GetValorGuion(), "");
    EXPECT_EQ(copia.GetValorVacio(), "vacío");
    EXPECT_EQ(copia.TextoCodigosNoMencion(), "+");
    ASSERT_EQ(copia.CodigosNoMencion.Count(), 2);
    EXPECT_EQ(copia.CodigosNoMencion.Elemento(0), 1);
    EXPECT_TRUE(copia.MediaAritmetica);
    EXPECT_FALSE(copia.DesviacionTipica);
    EXPECT_TRUE(copia.CasosValidos);
    EXPECT_FALSE(copia.MediaSobreMenciones);
    EXPECT_TRUE(copia.BaseSobreMenciones);
    EXPECT_TRUE(copia.PorcentajeSobreRespuestas);
}

TEST_F(RegistroSinonimoTest, WithoutTargetTheIndexIsMinusOne) {
    TVariableSinonimo suelto("SUELTO", nullptr, 12);
    ByteWriter w;
    suelto.GuardarEnStream(w, false);
    // Starts bound to CAT, so reading index -1 has to clear an existing target and not merely
    // leave an empty one.
    TVariableSinonimo copia("X", VariablePorIndice(0), 12);
    ByteReader r(w.Bytes());
    ASSERT_TRUE(copia.LeerDeStream(r, false));
    EXPECT_EQ(copia.IndiceDestino(), -1);
    EXPECT_EQ(copia.VariableDestino(), nullptr);
    EXPECT_FALSE(copia.Reenlazar());
}

// A study reader creates every variable before it reads the definitions; a
// definition read before its target exists is bound by the re-link.
TEST_F(RegistroSinonimoTest, RelinkAfterALoad) {
    // Written while the outer study is current, so the record carries index 2. The workspace made
    // next holds one variable, and that index has no target there yet.
    const std::string bytes = Definicion();
    ScopedWorkspace otro;
    ASSERT_EQ(CrearVariable("UNA", 1), 0);
    TVariableSinonimo copia("X", nullptr, 12);
    ByteReader r(bytes);
    // A missing target does not make the reading fail; the index is kept for Reenlazar, which
    // answers false until position 2 exists.
    ASSERT_TRUE(copia.LeerDeStream(r, true));
    EXPECT_EQ(copia.VariableDestino(), nullptr);
    EXPECT_EQ(copia.IndiceDestino(), 2);
    EXPECT_FALSE(copia.Reenlazar());

    ASSERT_EQ(CrearVariable("DOS", 1), 1);
    ASSERT_EQ(CrearVariable("TRES", 3), 2);
    EXPECT_TRUE(copia.Reenlazar());
    EXPECT_EQ(copia.Destino(), VariablePorIndice(2));
    EXPECT_EQ(copia.TipoDato(), 3);
    EXPECT_EQ(copia.Codigos().Tipo(), 3);
    // After linking, the codes read from the record are treated as numbers, so 20 matches "18_30".
    EXPECT_EQ(copia.Codigos().CodigosDeNumero(20.0).Count(), 1);
}

TEST_F(RegistroSinonimoTest, DataRecordCarriesTheStatisticNames) {
    ByteWriter w;
    ASSERT_TRUE(origen_->GuardarDatosEnStream(w, true));
    const std::string bytes = w.Bytes();
    ASSERT_GE(bytes.size(), 5u);
    // The record ends in a four-byte size of 1 followed by the flag. The explicit length 5 is
    // needed because the literal contains zero bytes, at which a plain conversion would stop.
    EXPECT_EQ(bytes.substr(bytes.size() - 5), std::string("\x01\x00\x00\x00\x01", 5));

    TVariableSinonimo copia("X", nullptr, 12);
    // Cleared first, so that true afterwards can come from nowhere but the record.
    copia.NombreEstadisticos = false;
    ByteReader r(bytes);
    ASSERT_TRUE(copia.LeerDatosDeStream(r, true));
    EXPECT_TRUE(copia.NombreEstadisticos);

    // The same record with a block size of 0 and no flag byte after it still reads, and the flag
    // is true.
    std::string vacio = bytes.substr(0, bytes.size() - 5) + std::string(4, '\0');
    ByteReader rv(vacio);
    ASSERT_TRUE(copia.LeerDatosDeStream(rv, true));
    EXPECT_TRUE(copia.NombreEstadisticos);
}

TEST_F(RegistroSinonimoTest, TruncationAtEveryOffsetIsRefused) {
    ByteWriter datos;
    origen_->GuardarDatosEnStream(datos, true);
    for (const std::string& bytes : {Definicion(), datos.Bytes()}) {
        const bool esDefinicion = bytes != datos.Bytes();
        // Stops one byte before the full length, so each tried prefix lacks something. A new
        // object per cut keeps leftovers of one reading out of the next.
        for (std::size_t corte = 0; corte < bytes.size(); ++corte) {
            TVariableSinonimo copia("X", nullptr, 12);
            ByteReader r(std::string_view(bytes).substr(0, corte));
            const bool leido = esDefinicion ? copia.LeerDeStream(r, true) : copia.LeerDatosDeStream(r, true);
            EXPECT_FALSE(leido) << esDefinicion << " " << corte;
        }
    }
}

// A damaged byte anywhere may be refused but never reads out of bounds.
TEST_F(RegistroSinonimoTest, DamagedBytesAreReadSafely) {
    const std::string valido = Definicion();
    for (std::size_t i = 0; i < valido.size(); ++i) {
        // In the high byte of a length or count, 0x7f makes a huge positive number and 0xff a
        // negative one, while 0x00 shortens or clears values.
        for (const char byte : {'\x00', '\x7f', '\xff'}) {
            std::string bytes = valido;
            bytes[i] = byte;
            TVariableSinonimo copia("X", nullptr, 12);
            ByteReader r(bytes);
            if (copia.LeerDeStream(r, true)) {
                // A count of 127 would need 508 bytes where 14 are left, so a reading that
                // succeeds must not end with more codes than the original two.
                EXPECT_LE(copia.CodigosNoMencion.Count(), 2);
            }
        }
    }
}

TEST_F(RegistroSinonimoTest, ANegativeCodeCountIsRefused) {
    std::string bytes = Definicion();
    // The count stands before two four-byte codes and six flag bytes, which gives its distance
    // from the end. The bytes written there are -2 in little-endian order.
    const std::size_t cuenta = bytes.size() - 6 - 8 - 4;
    bytes.replace(cuenta, 4, std::string("\xfe\xff\xff\xff", 4));
    TVariableSinonimo copia("X", nullptr, 12);
    ByteReader r(bytes);
    EXPECT_FALSE(copia.LeerDeStream(r, true));
}

}  // namespace
