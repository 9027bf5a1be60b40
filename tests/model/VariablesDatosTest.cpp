/*
 * Pins down how the variables that hold one value per record store, show, save and check their
 * data, from typed text to bytes and back. The typed suite runs one contract over four classes
 * built by Crear, and Textos, Definicion and Datos turn a variable into plain values that can be
 * compared. Later groups cover what differs by class: marks and their numeric equivalents, byte
 * layouts, the compact storage, generated values and the checks made from valid ranges. Number
 * texts depend on the regional settings of the workspace, so each fixture or test that types
 * decimals sets up its workspace before the variable it fills.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "formula/Evaluador.h"
#include "model/SpecialValues.h"
#include "model/VariableEntera.h"
#include "model/VariableFisica.h"
#include "model/VariableReal.h"
#include "model/VariablesGeneradas.h"
#include "platform/ByteStream.h"
#include "shell/RecordingShell.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"
#include "study/Workspace.h"

namespace {

// Creation options that do not depend on the settings of the machine.
TPropietats OpcionesFijas() {
    TPropietats o;
    // With no text here a new numeric variable starts with "&" as its intro value;
    // IntroValueFromTextsAndOptions relies on that and then sets "7,25" to see the option used.
    o.IntGra.clear();
    o.EstBasMit = true;
    o.EstBasDes = false;
    o.EstBasBas = true;
    o.EstNom = false;
    o.BaseNP = false;
    return o;
}

// A fresh workspace with the decimal separator given.
class ConRegional {
public:
    explicit ConRegional(char decimal) {
        ws_.Get().Regional.decimal = decimal;
        // The thousands separator takes the other sign, so the two never coincide: ',' gives '.',
        // and '.' gives ','.
        ws_.Get().Regional.thousand = decimal == ',' ? '.' : ',';
    }

private:
    ScopedWorkspace ws_;
};

// The shown text of a record, whatever the class.
std::string TextoDe(const TVariableFisica& v, int registro) {
    // The pointer form of the cast yields null for the other classes, which then fall through to
    // the general call below.
    if (const auto* b = dynamic_cast<const TVariableBooleana*>(&v)) {
        return b->TextoValor(registro);
    }
    return v.TextosCodigos(registro);  // no codes: the display text
}

// Puts the whole column into one vector, so a single comparison checks the number of records,
// their order and their texts.
std::vector<std::string> Textos(const TVariableFisica& v) {
    std::vector<std::string> t;
    for (int i = 0; i < v.NumRegistros(); ++i) {
        t.push_back(TextoDe(v, i));
    }
    return t;
}

// The number passed to each constructor is the type code that TipoDato answers later (3, 4, 1 and
// 16). A name other than the first three builds the logical variable.
std::unique_ptr<TVariableFisica> Crear(const std::string& clase) {
    const TPropietats o = OpcionesFijas();
    if (clase == "NumMet") return std::make_unique<TVariableNumMet>("V", 3, o);
    if (clase == "NumOrd") return std::make_unique<TvariableNumOrd>("V", 4, o);
    if (clase == "CatNom") return std::make_unique<TVariableCatNom>("V", 1, o);
    return std::make_unique<TVariableBooleana>("V", 16, o);
}

// Three valid texts per class, shown as themselves, and one refused text.
struct ClaseNumMet {
    // The key that Crear compares, so it must match one of its names letter by letter.
    static constexpr const char* kNombre = "NumMet";
    // The texts must differ from each other, or a swap or a deletion of the wrong record would go
    // unnoticed. The third is a mark, so marks go through the same operations as values. "1,5" is
    // valid only with the decimal comma that the fixture sets.
    static constexpr std::array<const char*, 3> kTextos{"1,5", "2", "+"};
};
struct ClaseNumOrd {
    static constexpr const char* kNombre = "NumOrd";
    static constexpr std::array<const char*, 3> kTextos{"3", "7", "-"};
};
struct ClaseCatNom {
    static constexpr const char* kNombre = "CatNom";
    static constexpr std::array<const char*, 3> kTextos{"3", "12", "&"};
};
struct ClaseBooleana {
    static constexpr const char* kNombre = "Booleana";
    // "True" and not "1": both are accepted, but "1" is shown as "True" and would not compare
    // equal to what was typed.
    static constexpr std::array<const char*, 3> kTextos{"True", "False", "+"};
};

template <typename C>
class VariableDatosTest : public ::testing::Test {
protected:
    VariableDatosTest() : regional_(','), v_(Crear(C::kNombre)) {}

    std::string A() const { return C::kTextos[0]; }
    std::string B() const { return C::kTextos[1]; }
    std::string D() const { return C::kTextos[2]; }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test would go
    // on with fewer than three records.
    void Llenar() {
        for (const char* t : C::kTextos) {
            ASSERT_GT(v_->AnadirValorTexto(t), 0) << t;
        }
    }

    // Declared before v_ because members are built in this order and destroyed in reverse: the
    // settings exist when Crear runs and outlive the variable.
    ConRegional regional_;
    std::unique_ptr<TVariableFisica> v_;
};
using ClasesDatos = ::testing::Types<ClaseNumMet, ClaseNumOrd, ClaseCatNom, ClaseBooleana>;
// Each TYPED_TEST below runs once per class. Its body reaches the fixture through this-> because
// the base depends on the type parameter.
TYPED_TEST_SUITE(VariableDatosTest, ClasesDatos);

TYPED_TEST(VariableDatosTest, AppendAnswersTheNewCountOrRefuses) {
    // A refused text answers -1 and adds no record. An empty text is not refused: it is stored as
    // a blank and counts, hence 2 further down.
    EXPECT_EQ(this->v_->AnadirValorTexto("x?"), -1);
    EXPECT_EQ(this->v_->NumRegistros(), 0);
    EXPECT_EQ(this->v_->AnadirValorTexto(this->A()), 1);
    EXPECT_EQ(this->v_->AnadirValorTexto(""), 2);
    EXPECT_EQ(Textos(*this->v_), (std::vector<std::string>{this->A(), ""}));
}

TYPED_TEST(VariableDatosTest, RecordOperationsFollowTheContract) {
    this->Llenar();
    const std::string a = this->A(), b = this->B(), d = this->D();
    auto& v = *this->v_;
    // Inserting at 1 moves the later records down: a, b, d becomes a, d, b, d.
    v.InsertarValorTexto(1, d);
    EXPECT_EQ(Textos(v), (std::vector<std::string>{a, d, b, d}));
    // The two arguments are the first and last record, both included. (1, 1) removes one record
    // and leaves a, b, d; the swap of 0 and 2 then gives d, b, a.
    v.BorrarRegistros(1, 1);
    v.IntercambiarRegistros(0, 2);
    EXPECT_EQ(Textos(v), (std::vector<std::string>{d, b, a}));
    // With three records, none of these six calls may change anything: positions below 0 or equal
    // to the count, a range that runs backwards (2, 1), and a range that ends past the last record
    // (1, 3), which is ignored whole and not cut to fit.
    v.InsertarValorTexto(-1, a);
    v.BorrarRegistro(3);
    v.BorrarRegistros(2, 1);
    v.BorrarRegistros(1, 3);
    v.IntercambiarRegistros(0, 3);
    v.IntercambiarRegistros(-1, 0);
    EXPECT_EQ(Textos(v), (std::vector<std::string>{d, b, a}));
    // A position equal to the count is valid for an insertion and appends: d, b, a, a. Removing 0
    // to 1 then takes two records and leaves a, a.
    v.InsertarValorTexto(3, a);
    v.BorrarRegistros(0, 1);
    EXPECT_EQ(Textos(v), (std::vector<std::string>{a, a}));
    // Growing pads with blanks at the end, and shrinking drops records from the end.
    v.SetNumRegistros(4);
    EXPECT_EQ(Textos(v), (std::vector<std::string>{a, a, "", ""}));
    v.SetNumRegistros(1);
    EXPECT_EQ(Textos(v), (std::vector<std::string>{a}));
    // These calls add real records, not just capacity: the count goes from 1 to 200 and then to
    // 400.
    v.ReservarBloque1();
    EXPECT_EQ(v.NumRegistros(), 200);
    v.ReservarBloque2();
    EXPECT_EQ(v.NumRegistros(), 400);
    v.VaciarDatos();
    EXPECT_EQ(v.NumRegistros(), 0);
    EXPECT_EQ(TextoDe(v, 0), "") << "past the end";
}

// Takes a non-const reference because saving acts on the variable: Modificado answers false
// afterwards. A failed write is reported here, but the bytes written so far are still returned.
std::string Definicion(TVariable& v, bool conDatos) {
    ByteWriter w;
    EXPECT_TRUE(v.GuardarEnStream(w, conDatos));
    return w.Take();
}

// Despite its name this record does not carry the values of the column. DataRecordBytes spells out
// what it holds: conditions, jumps, filters, checks and statistic flags.
std::string Datos(TVariable& v) {
    ByteWriter w;
    EXPECT_TRUE(v.GuardarDatosEnStream(w, true));
    return w.Take();
}

TYPED_TEST(VariableDatosTest, DefinitionRecordRoundTripsWithData) {
    this->Llenar();
    const std::string bytes = Definicion(*this->v_, true);
    EXPECT_FALSE(this->v_->Modificado());
    auto leida = Crear(TypeParam::kNombre);
    ByteReader r(bytes);
    ASSERT_TRUE(leida->LeerDeStream(r, true));
    // The reader must stop exactly at the end; a byte left over would shift whatever is read next
    // from the same stream.
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(leida->Modificado());
    EXPECT_EQ(Textos(*leida), Textos(*this->v_));
    // Writing the copy again and comparing bytes also covers fields that the shown texts do not
    // reveal.
    EXPECT_EQ(Definicion(*leida, true), bytes);
}

TYPED_TEST(VariableDatosTest, ReadingWithoutDataKeepsTheValuesHeld) {
    this->Llenar();
    auto otra = Crear(TypeParam::kNombre);
    otra->AnadirValorTexto(this->B());
    // The record is read without asking for data, whether or not it carries some. When it does,
    // the reader has to step over the values to reach the end, and the three values already held
    // must survive.
    for (bool conDatosAlEscribir : {false, true}) {
        const std::string bytes = Definicion(*otra, conDatosAlEscribir);
        ByteReader r(bytes);
        ASSERT_TRUE(this->v_->LeerDeStream(r, false));
        EXPECT_TRUE(r.AtEnd());
        EXPECT_EQ(Textos(*this->v_), (std::vector<std::string>{this->A(), this->B(), this->D()}));
        // An append after the read shows that the storage still works. Deleting record 3 puts the
        // three values back for the second pass.
        EXPECT_EQ(this->v_->AnadirValorTexto(this->A()), 4);
        this->v_->BorrarRegistro(3);
    }
    // The opposite case: data is asked for and the record has none. The read succeeds and drops
    // the value that otra held, instead of keeping it.
    const std::string sinDatos = Definicion(*this->v_, false);
    ByteReader r(sinDatos);
    ASSERT_TRUE(otra->LeerDeStream(r, true));
    EXPECT_EQ(otra->NumRegistros(), 0) << "a record written without data holds none";
}

TYPED_TEST(VariableDatosTest, TruncatedRecordsAreRefusedAtEveryOffset) {
    this->Llenar();
    for (bool conDatos : {true, false}) {
        const std::string definicion = Definicion(*this->v_, conDatos);
        // Tries each proper prefix, from no bytes up to one short of the full size, so a missing
        // length check in any field shows up. The offset is printed to point at that field.
        for (std::size_t corte = 0; corte < definicion.size(); ++corte) {
            // A new variable for each cut, so that what one failed read leaves behind cannot
            // affect the next.
            auto leida = Crear(TypeParam::kNombre);
            ByteReader r(std::string_view(definicion).substr(0, corte));
            EXPECT_FALSE(leida->LeerDeStream(r, conDatos)) << corte;
        }
    }
    const std::string datos = Datos(*this->v_);
    for (std::size_t corte = 0; corte < datos.size(); ++corte) {
        auto leida = Crear(TypeParam::kNombre);
        ByteReader r(std::string_view(datos).substr(0, corte));
        EXPECT_FALSE(leida->LeerDatosDeStream(r, true)) << corte;
    }
}

TEST(VariablesDatosTest, TypesAndKindsOfEachClass) {
    const TPropietats o = OpcionesFijas();
    struct Fila {
        std::unique_ptr<TVariable> v;
        // The generated variables separate the first two: the order variable holds data of type 4
        // but presents itself as 9, and the random one holds type 3 and presents itself as 10. The
        // logical variable differs in the third, 14 against 16.
        int tipoDato, tipoVisual, clase;
        bool entrada, tecleada;
    };
    Fila filas[] = {
        {std::make_unique<TVariableNumMet>("A", 3, o), 3, 3, 3, true, true},
        {std::make_unique<TvariableNumOrd>("A", 4, o), 4, 4, 4, true, true},
        {std::make_unique<TVariableOrden>("A", 0, 9, o), 4, 9, 4, false, false},
        {std::make_unique<TVariableAleatoria>("A", 0, 10, o), 3, 10, 3, false, false},
        {std::make_unique<TVariableCatNom>("A", 1, o), 1, 1, 1, true, true},
        {std::make_unique<TVariableBooleana>("A", 16, o), 16, 16, 14, true, true},
    };
    // Taken by reference because the row owns its variable through a unique_ptr and cannot be
    // copied. The visual type differs in each row, so it serves as the label of a failure.
    for (const Fila& f : filas) {
        EXPECT_EQ(f.v->TipoDato(), f.tipoDato) << f.tipoVisual;
        EXPECT_EQ(f.v->TipoVisual(), f.tipoVisual);
        EXPECT_EQ(f.v->ClaseCodigos(), f.clase) << f.tipoVisual;
        EXPECT_EQ(f.v->Indicador16(), f.entrada) << f.tipoVisual;
        EXPECT_EQ(f.v->Indicador17(), f.tecleada) << f.tipoVisual;
        EXPECT_TRUE(f.v->TieneDatos());
    }
}

// ---- Value texts in and out ----

TEST(VariablesDatosTest, ValueTextsInAndOut) {
    struct Fila {
        const char* clase;
        char decimal;
        const char* texto;
        bool valido;
        // For a refused text this is "", which is what reading record 0 of a variable without
        // records gives.
        const char* mostrado;
    };
    // A separator typed alone means "&", while inside a number only the decimal sign of the
    // settings is accepted: with a comma, "3.4" is refused. "1E400" exceeds the range of a double
    // and "99999999999" that of a 32-bit integer, and both are refused, not clamped. "3,456" is
    // rounded to two decimals and "3,7" to none in the ordinal class. "+4" is the number 4, but
    // "+" alone is a mark.
    const Fila filas[] = {
        {"NumMet", ',', "3,456", true, "3,46"},
        {"NumMet", ',', "3,4", true, "3,4"},
        {"NumMet", ',', "-1,5", true, "-1,5"},
        {"NumMet", ',', "3.4", false, ""},
        {"NumMet", ',', "1E3", true, "1000"},
        {"NumMet", ',', " 7 ", true, "7"},
        {"NumMet", '.', "3.456", true, "3.46"},
        {"NumMet", '.', "3,4", false, ""},
        {"NumMet", ',', ",", true, "&"},
        {"NumMet", ',', ".", true, "&"},
        {"NumMet", ',', "&", true, "&"},
        {"NumMet", ',', "+", true, "+"},
        {"NumMet", ',', "-", true, "-"},
        {"NumMet", ',', " ", true, ""},
        {"NumMet", ',', "", true, ""},
        {"NumMet", ',', "5", true, "5"},
        {"NumMet", ',', "abc", false, ""},
        {"NumMet", ',', "1E400", false, ""},
        {"NumOrd", ',', "3,7", true, "4"},
        {"NumOrd", '.', "3.456", true, "3"},
        {"CatNom", ',', "12", true, "12"},
        {"CatNom", ',', "0", true, "0"},
        {"CatNom", ',', "+4", true, "4"},
        {"CatNom", ',', "-3", false, ""},
        {"CatNom", ',', "1,5", false, ""},
        {"CatNom", '.', "1.5", false, ""},
        {"CatNom", ',', "99999999999", false, ""},
        {"CatNom", ',', ",", true, "&"},
        {"CatNom", ',', "-", true, "-"},
        {"CatNom", ',', " ", true, ""},
        {"CatNom", ',', "7", true, "7"},
        {"Booleana", ',', "true", true, "True"},
        {"Booleana", ',', "FALSE", true, "False"},
        {"Booleana", ',', "1", true, "True"},
        {"Booleana", ',', "0", true, "False"},
        {"Booleana", ',', "&", true, "&"},
        {"Booleana", ',', "", true, ""},
        {"Booleana", ',', "yes", false, ""},
        {"Booleana", ',', "2", false, ""},
    };
    for (const Fila& f : filas) {
        // Must come before Crear and last for the whole pass, since both the reading and the
        // showing of the text use its decimal sign.
        ConRegional regional(f.decimal);
        auto v = Crear(f.clase);
        const int n = v->AnadirValorTexto(f.texto);
        EXPECT_EQ(n, f.valido ? 1 : -1) << f.clase << " [" << f.texto << "]";
        EXPECT_EQ(TextoDe(*v, 0), f.mostrado) << f.clase << " [" << f.texto << "]";
    }
}

TEST(VariablesDatosTest, TextWidensTheColumnOnlyWhenStored) {
    ConRegional regional(',');
    TVariableNumMet v("V", 3, OpcionesFijas());
    // Both texts have ten characters, so length alone does not widen the column: the refused one
    // leaves the width at 32 and creates no record, the accepted one raises it to 70.
    v.PonerValorTexto2(0, "abcdefghij");
    EXPECT_EQ(v.AnchoColumna, 32);
    EXPECT_EQ(v.NumRegistros(), 0);
    v.PonerValorTexto2(0, "12345,6789");
    EXPECT_EQ(v.AnchoColumna, 70);
}

// ---- Numeric variable: marks and equivalents ----

class VariableRealTest : public ::testing::Test {
protected:
    ConRegional regional_{','};
    TVariableNumMet v_{"V", 3, OpcionesFijas()};
};

TEST_F(VariableRealTest, WritingPastTheEndPadsWithBlank) {
    // Writing record 5 of an empty variable creates six records, and 0 to 4 are blank, not zero.
    v_.PonerValor(5, 1.0);
    ASSERT_EQ(v_.NumRegistros(), 6);
    for (int r = 0; r < 5; ++r) {
        EXPECT_TRUE(v_.EsVacio(r)) << r;
        EXPECT_EQ(v_.Valor(r), kMarcaVacio);
    }
    // Reading past the end answers the blank mark and does not fail.
    EXPECT_EQ(v_.Valor(9), kMarcaVacio);
    EXPECT_TRUE(v_.EsVacio(9));
}

TEST_F(VariableRealTest, TypedMarksAreStoredAsTheirDoubles) {
    for (const char* t : {"+", "&", "-", " ", ",", "."}) {
        v_.AnadirValorTexto(t);
    }
    // In the order typed. Both lone separators end as the same mark as "&". The comparison is by
    // plain equality, which works because the marks are ordinary doubles and not NaN, which never
    // equals itself.
    const double esperado[] = {kMarcaNS, kMarcaNC, kMarcaGuion, kMarcaVacio, kMarcaNC, kMarcaNC};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(v_.Valor(r), esperado[r]) << r;
        EXPECT_TRUE(v_.EsEspecial(r)) << r;
    }
    EXPECT_TRUE(v_.EsMas(0));
    EXPECT_TRUE(v_.EsAmp(1));
    EXPECT_TRUE(v_.EsGuion(2));
    EXPECT_TRUE(v_.EsVacio(3));
    EXPECT_FALSE(v_.EsMas(1));
}

TEST_F(VariableRealTest, EquivalentCountsAsTheMark) {
    v_.AnadirValorTexto("99");
    v_.AnadirValorTexto("-");
    v_.AnadirValorTexto("98");
    EXPECT_FALSE(v_.EsGuion(0));
    // From here a stored 99 is treated as a dash without being rewritten: TextoValor shows "-",
    // TextoValorBruto still gives "99". A dash that was typed keeps its own mark, and 98 is
    // untouched.
    v_.SetValorGuion("99");
    EXPECT_FALSE(v_.SinEquivalentes());
    EXPECT_EQ(v_.GetValorGuion(), "99");
    EXPECT_TRUE(v_.EsGuion(0));
    EXPECT_TRUE(v_.EsEspecial(0));
    EXPECT_EQ(v_.TextoValor(0), "-");
    EXPECT_EQ(v_.TextoValorBruto(0), "99");
    EXPECT_EQ(v_.TextoValor(1), "-");
    EXPECT_EQ(v_.Valor(1), kMarcaGuion);
    EXPECT_FALSE(v_.EsEspecial(2));
    EXPECT_EQ(v_.TextoValor(2), "98");
    // An empty text removes the equivalent, and record 0 shows its number again because the data
    // never changed.
    v_.SetValorGuion("");
    EXPECT_TRUE(v_.SinEquivalentes());
    EXPECT_EQ(v_.GetValorGuion(), "-");
    EXPECT_EQ(v_.TextoValor(0), "99");
}

TEST_F(VariableRealTest, EquivalentSettersIgnoreTheOtherMarks) {
    struct Fila {
        // Pointers to members let one loop run the four pairs of setter and getter.
        void (TVariable::*poner)(const std::string&);
        std::string (TVariable::*leer)() const;
        const char* texto;
        const char* leido;
    };
    // A number is accepted, negative or with decimals too. A mark of another kind or a text that
    // is no number leaves the equivalent unset, and the getter then answers the mark's own sign:
    // "-", "", "+" or "&".
    const Fila filas[] = {
        {&TVariable::SetValorGuion, &TVariable::GetValorGuion, "&", "-"},
        {&TVariable::SetValorGuion, &TVariable::GetValorGuion, "+", "-"},
        {&TVariable::SetValorGuion, &TVariable::GetValorGuion, "abc", "-"},
        {&TVariable::SetValorGuion, &TVariable::GetValorGuion, "1,5", "1,5"},
        {&TVariable::SetValorVacio, &TVariable::GetValorVacio, "-", ""},
        {&TVariable::SetValorVacio, &TVariable::GetValorVacio, "0", "0"},
        {&TVariable::SetValorMas, &TVariable::GetValorMas, "&", "+"},
        {&TVariable::SetValorMas, &TVariable::GetValorMas, "-2", "-2"},
        {&TVariable::SetValorAmp, &TVariable::GetValorAmp, "+", "&"},
        {&TVariable::SetValorAmp, &TVariable::GetValorAmp, "8", "8"},
    };
    for (const Fila& f : filas) {
        // A new variable for each row: an equivalent left by an earlier row would hide whether
        // this text was ignored.
        TVariableNumMet v("V", 3, OpcionesFijas());
        (v.*f.poner)(f.texto);
        EXPECT_EQ((v.*f.leer)(), f.leido) << f.texto;
    }
}

TEST_F(VariableRealTest, PlusIsTestedBeforeAmpersandWhenShown) {
    v_.AnadirValorTexto("5");
    // The same number stands for both marks, and "&" is set first, so the result comes from the
    // order of the tests and not from the order of the calls.
    v_.SetValorAmp("5");
    v_.SetValorMas("5");
    EXPECT_EQ(v_.TextoValor(0), "+");
}

TEST_F(VariableRealTest, MissingNumberIsAnOrdinaryValue) {
    // This constant is not one of the marks: the record is neither special nor blank, and it has a
    // text of its own to show.
    v_.PonerValor(0, kValorAusente);
    EXPECT_FALSE(v_.EsEspecial(0));
    EXPECT_FALSE(v_.EsVacio(0));
    EXPECT_FALSE(v_.TextoValor(0).empty());
    EXPECT_NE(v_.TextoValor(0), "-");
}

TEST_F(VariableRealTest, DecimalsShapeTheDisplay) {
    v_.AnadirValorTexto("3,456");
    v_.AnadirValorTexto("3,4");
    // The format keeps '.' even though the settings use a comma; the sign is replaced when the
    // value is shown. Each '#' is an optional digit, so 3,4 gets no trailing zero.
    EXPECT_EQ(v_.FormatoVisual(), "0.##");
    EXPECT_EQ(v_.TextoValor(0), "3,46");
    EXPECT_EQ(v_.TextoValor(1), "3,4");
    // Applies to values already stored: 3,456 is now shown as "3".
    v_.SetDecimales(0);
    EXPECT_EQ(v_.FormatoVisual(), "0");
    EXPECT_EQ(v_.TextoValor(0), "3");
}

TEST_F(VariableRealTest, IntroValueFromTextsAndOptions) {
    EXPECT_EQ(v_.GetTextoActual(), "&") << "no number in the option";
    struct Fila {
        const char* texto;
        const char* leido;
    };
    // The rows run on the same variable and their order matters: "abc" is ignored, so the "12,5"
    // set by the row before must still be there. Marks and blanks do replace it.
    for (const Fila& f : {Fila{"12,5", "12,5"}, Fila{"abc", "12,5"}, Fila{"+", "+"}, Fila{" ", ""},
                          Fila{"-", "-"}, Fila{"", ""}}) {
        v_.SetTextoActual(f.texto);
        EXPECT_EQ(v_.GetTextoActual(), f.leido) << f.texto;
    }
    TPropietats o = OpcionesFijas();
    o.IntGra = "7,25";
    EXPECT_EQ(TVariableNumMet("W", 3, o).GetTextoActual(), "7,25");
}

// ---- Integer-coded variables ----

class VariableEnteraTest : public ::testing::Test {
protected:
    ConRegional regional_{','};
    TVariableCatNom v_{"V", 1, OpcionesFijas()};
};

TEST_F(VariableEnteraTest, NoValueCountsAsBlankButNotSpecial) {
    // EscribirValor stores -1 as it comes, whereas PonerValor refuses negative codes (see
    // NegativeCodesAreRefused). The value reads as blank but is not the blank mark, so EsVacio and
    // EsEspecial disagree here.
    v_.EscribirValor(0, -1);
    EXPECT_TRUE(v_.EsVacio(0));
    EXPECT_FALSE(v_.EsEspecial(0));
    EXPECT_EQ(v_.TextoValor(0), "");
    v_.EscribirValor(1, kEnteroVacio);
    EXPECT_TRUE(v_.EsEspecial(1));
    EXPECT_EQ(v_.Valor(5), kEnteroVacio);
}

TEST_F(VariableEnteraTest, MarksReadAsTheirIntegers) {
    for (const char* t : {"&", "+", "-", ""}) {
        v_.AnadirValorTexto(t);
    }
    EXPECT_EQ(v_.Valor(0), kEnteroNC);
    EXPECT_EQ(v_.Valor(1), kEnteroNS);
    EXPECT_EQ(v_.Valor(2), kEnteroGuion);
    EXPECT_EQ(v_.Valor(3), kEnteroVacio);
    // The raw text of a mark is its sign, not the integer that stands for it.
    EXPECT_EQ(v_.TextoValorBruto(0), "&");
    EXPECT_EQ(v_.TextoValorBruto(3), "");
}

TEST_F(VariableEnteraTest, NegativeCodesAreRefused) {
    // The refusal comes before any growth, so the variable stays without records.
    v_.PonerValor(0, -7);
    EXPECT_EQ(v_.NumRegistros(), 0);
    // A negative number, a decimal and a word are each ignored, and no equivalent is set. The
    // intro value follows the same rule further down and stays "&" until the valid "4".
    v_.SetValorGuion("-9");
    v_.SetValorMas("1,5");
    v_.SetValorAmp("x");
    EXPECT_TRUE(v_.SinEquivalentes());
    v_.SetTextoActual("-9");
    v_.SetTextoActual("2.5");
    EXPECT_EQ(v_.GetTextoActual(), "&");
    v_.SetTextoActual("4");
    EXPECT_EQ(v_.GetTextoActual(), "4");
}

TEST_F(VariableEnteraTest, DashEquivalentShowsDashBeforePlus) {
    v_.AnadirValorTexto("9");
    v_.SetValorGuion("9");
    EXPECT_EQ(v_.GetValorGuion(), "9");
    EXPECT_TRUE(v_.EsGuion(0));
    EXPECT_EQ(v_.TextoValor(0), "-");
    EXPECT_EQ(v_.TextoValorBruto(0), "9");
    // Now 9 stands for both marks and the dash wins, unlike the numeric variable, where
    // PlusIsTestedBeforeAmpersandWhenShown puts plus ahead of ampersand.
    v_.SetValorMas("9");
    EXPECT_EQ(v_.TextoValor(0), "-");
    // Giving a mark its own sign unsets the equivalent, so the one for "+" becomes visible.
    v_.SetValorGuion("-");
    EXPECT_EQ(v_.TextoValor(0), "+");
}

TEST_F(VariableEnteraTest, DataRecordBytes) {
    // Each flag that reaches the bytes is set by hand, so the expected record does not depend on
    // default values.
    v_.PorcBaseNoPonderada = true;
    v_.NombreEstadisticos = true;
    v_.MediaAritmetica = true;
    v_.DesviacionTipica = false;
    v_.CasosValidos = true;
    auto salto = std::make_unique<TSalto>(TSalto::kSalto);
    salto->SetTexto("ab");
    v_.Saltos.Agregar(std::move(salto));
    // Lengths are 32-bit, low byte first. The jump block nests them: 2 for "ab", 6 for that length
    // plus the text (4 + 2), and 10 for the 6 plus its own four bytes. "ab" stands in a literal of
    // its own because the letters would otherwise be taken as more hexadecimal digits of the
    // escape. The total of 44 has to be given, since a string built from the bare literal would
    // end at the first zero byte.
    const std::string esperado("\x00\x00\x00\x00"  // compiled forms of the codes: none
                               "\x01"              // percentages over the unweighted base
                               "\x00\x00\x00\x00"  // contrasts
                               "\x0A\x00\x00\x00"  // jumps: one extra record
                               "\x06\x00\x00\x00" "\x02\x00\x00\x00" "ab"
                               "\x00\x00\x00\x00"  // filters
                               "\x00\x00\x00\x00"  // checks
                               "\x01\x00\x00\x00" "\x01"  // statistic names
                               "\x01\x00\x01"             // mean, deviation, valid cases
                               "\x01\x00\x00\x00" "\x01",  // statistic names again
                               44);
    EXPECT_EQ(Datos(v_), esperado);

    TVariableCatNom leida("W", 1, OpcionesFijas());
    // One jump of the same kind is in place before the read, and its text is expected to be the
    // one in the record.
    leida.Saltos.Agregar(std::make_unique<TSalto>(TSalto::kSalto));
    ByteReader r(esperado);
    ASSERT_TRUE(leida.LeerDatosDeStream(r, true));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_TRUE(leida.PorcBaseNoPonderada);
    EXPECT_TRUE(leida.NombreEstadisticos);
    EXPECT_TRUE(leida.MediaAritmetica);
    EXPECT_FALSE(leida.DesviacionTipica);
    EXPECT_TRUE(leida.CasosValidos);
    EXPECT_EQ(leida.Saltos.Salto(0).Texto(), "ab");
}

TEST_F(VariableEnteraTest, DefinitionRecordEndsWithTheIntegerPart) {
    for (const char* t : {"7", "3", "7"}) {
        v_.AnadirValorTexto(t);
    }
    v_.SetValorVacio("9");
    v_.SetTextoActual("+");
    v_.OrdenCodigos = 2;
    v_.Reservado = 77;
    // The marks are small negative integers in two's complement, so FD FF FF FF is -3, and an
    // equivalent that is not set is written as the integer of its own mark. The values 7, 3, 7 are
    // saved as the indexes 0, 1, 0 into the distinct values 7 and 3, which take 8 bytes.
    const std::string cola("\xFD\xFF\xFF\xFF"  // Intro: "+"
                           "\x09\x00\x00\x00"  // blank equivalent
                           "\xFD\xFF\xFF\xFF"  // "+" not set
                           "\xFC\xFF\xFF\xFF"  // "&" not set
                           "\xFB\xFF\xFF\xFF"  // "-" not set
                           "\x02"              // code order
                           "\x01"              // compact
                           "\x4D\x00\x00\x00"  // reserved
                           "\x03\x00\x00\x00" "\x00\x01\x00"
                           "\x08\x00\x00\x00" "\x07\x00\x00\x00" "\x03\x00\x00\x00" "\x02" "\x01\x00",
                           48);
    const std::string bytes = Definicion(v_, true);
    // Checked with ASSERT because the subtraction below is unsigned: with a shorter record it
    // would wrap round and substr would throw.
    ASSERT_GE(bytes.size(), cola.size());
    EXPECT_EQ(bytes.substr(bytes.size() - cola.size()), cola);
}

// ---- Storage switch of the variables ----

template <typename V>
class CambioAlmacenTest : public ::testing::Test {};
using VariablesCompactas = ::testing::Types<TVariableNumMet, TVariableCatNom>;
TYPED_TEST_SUITE(CambioAlmacenTest, VariablesCompactas);

TYPED_TEST(CambioAlmacenTest, The255thDistinctValueSwitchesStorage) {
    ConRegional regional(',');
    TypeParam v("V", TypeParam::kTipoCodigo, OpcionesFijas());
    // 254 distinct values still fit the compact form, which keeps one index byte per record. The
    // next distinct value forces the change, and the values already held must read the same
    // afterwards.
    for (int i = 1; i <= 254; ++i) {
        ASSERT_EQ(v.AnadirValorTexto(std::to_string(i)), i);
    }
    EXPECT_TRUE(v.Compacta());
    v.AnadirValorTexto("255");
    EXPECT_FALSE(v.Compacta());
    for (int i = 1; i <= 255; ++i) {
        EXPECT_EQ(v.TextoValor(i - 1), std::to_string(i));
    }
    const std::string bytes = Definicion(v, true);
    TypeParam leida("W", TypeParam::kTipoCodigo, OpcionesFijas());
    ByteReader r(bytes);
    ASSERT_TRUE(leida.LeerDeStream(r, true));
    // The reader has to take the kind of storage from the record, since a new variable starts out
    // compact.
    EXPECT_FALSE(leida.Compacta());
    EXPECT_EQ(leida.TextoValor(254), "255");
}

// ---- Logical variable ----

TEST(VariableBooleanaTest, SetValorFillsTheGapWithFalse) {
    TVariableBooleana v("L");
    v.SetValor(3, true);
    ASSERT_EQ(v.NumRegistros(), 4);
    // The gap is filled with false, not with blank as in the numeric variable.
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(v.Byte(r), TVariableBooleana::kFalso);
    }
    EXPECT_TRUE(v.Valor(3));
    EXPECT_FALSE(v.Valor(4));
}

// Only true bytes count, over stretches that end anywhere: none, one short of
// a stretch, one over, and thousands with every mark in between.
TEST(VariableBooleanaTest, CountsTheTrueBytesAlone) {
    const std::uint8_t otros[] = {TVariableBooleana::kFalso, kLogicoVacio, kLogicoNS, kLogicoNC, kLogicoGuion};
    for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{254}, std::size_t{255}, std::size_t{256},
                                std::size_t{5000}}) {
        std::vector<std::uint8_t> bytes(n);
        int esperados = 0;
        for (std::size_t k = 0; k < n; ++k) {
            // Mixes true with the other bytes without a short period: 1 is not true, 7 is (7 % 3
            // is 1, but it divides by 7). The positions left over meet the five values of otros in
            // turn.
            const bool verdadero = k % 3 != 1 || k % 7 == 0;
            bytes[k] = verdadero ? TVariableBooleana::kVerdadero : otros[k % 5];
            esperados += verdadero ? 1 : 0;
        }
        TVariableBooleana v("L");
        v.EscribirBytes(0, bytes);
        EXPECT_EQ(v.CuentaVerdaderos(), esperados) << n;
    }
    // With each record true the count is the largest possible for the length, so a partial sum too
    // narrow for it would show.
    TVariableBooleana todos("T");
    todos.LlenarTodos(100000, true);
    EXPECT_EQ(todos.CuentaVerdaderos(), 100000);
}

TEST(VariableBooleanaTest, RefusedInsertionLeavesBlank) {
    TVariableBooleana v("L");
    v.AnadirValorTexto("1");
    v.AnadirValorTexto("0");
    // Unlike a refused append, a refused insertion still adds its record: the count is 3 and the
    // old first value is now at 1.
    v.InsertarValorTexto(0, "x");
    ASSERT_EQ(v.NumRegistros(), 3);
    EXPECT_EQ(v.Byte(0), kLogicoVacio);
    EXPECT_EQ(TextoDe(v, 1), "True");
}

TEST(VariableEnteraInsercionTest, RefusedInsertionKeepsACopyOfTheMovedValue) {
    ConRegional regional(',');
    TVariableCatNom v("V", 1, OpcionesFijas());
    v.AnadirValorTexto("4");
    v.AnadirValorTexto("6");
    // The new record keeps the value that stood there before the shift, so 4 appears twice; the
    // logical variable leaves a blank instead.
    v.InsertarValorTexto(0, "x");
    EXPECT_EQ(Textos(v), (std::vector<std::string>{"4", "4", "6"}));
}

// ---- Generated variables ----

TEST(VariablesGeneradasTest, OrderVariableNumbersEveryWrite) {
    ConRegional regional(',');
    TVariableOrden v("ORDEN", 5, 9, OpcionesFijas());
    // The five records asked for in the constructor are numbered at once.
    EXPECT_EQ(Textos(v), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(v.AnadirValorTexto("abc"), -1);
    // A text must be a valid number to be accepted, but its value is not used: the record takes
    // the next number, 6. The refused "abc" used none up.
    EXPECT_EQ(v.AnadirValorTexto("40"), 6);
    EXPECT_EQ(v.TextoValor(5), "6");
    // Overwriting also takes a new number, so 100 is stored as 7. Swapping and deleting only move
    // records and leave the counter alone.
    v.PonerValor(0, 100.0);
    EXPECT_EQ(v.TextoValor(0), "7");
    v.IntercambiarRegistros(0, 1);
    v.BorrarRegistro(2);
    EXPECT_EQ(Textos(v), (std::vector<std::string>{"2", "7", "4", "5", "6"}));

    const std::string bytes = Definicion(v, true);
    TVariableOrden leida("ORDEN", 0, 9, OpcionesFijas());
    ByteReader r(bytes);
    ASSERT_TRUE(leida.LeerDeStream(r, true));
    // The counter travels with the record. It cannot be worked out from the five records left, and
    // without it the next number would repeat one already given.
    EXPECT_EQ(leida.Contador(), 7.0);
    leida.AnadirValorTexto("1");
    EXPECT_EQ(leida.TextoValor(5), "8");
}

TEST(VariablesGeneradasTest, RandomVariableDrawsWithinItsBounds) {
    ConRegional regional(',');
    TVariableAleatoria v("AZAR", 1000, 10, OpcionesFijas());
    ASSERT_EQ(v.NumRegistros(), 1000);
    // True when each value lies between the two bounds, both included, and is whole: the cast to
    // an integer drops the fraction, so a value with decimals would not compare equal.
    auto dentro = [&v](double bajo, double alto) {
        for (int r = 0; r < v.NumRegistros(); ++r) {
            const double x = v.Valor(r);
            if (x < bajo || x > alto || x != static_cast<double>(static_cast<std::int64_t>(x))) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(dentro(0, 10000));
    // Changing a bound draws the existing records again, which is why all of them fit the new
    // limits at once.
    v.SetMaximo(3);
    EXPECT_TRUE(dentro(0, 3));
    // A negative minimum is ignored, and the earlier 0 stays.
    v.SetMinimo(-5);
    EXPECT_EQ(v.Minimo(), 0);
    v.SetMinimo(2);
    EXPECT_TRUE(dentro(2, 3));
    EXPECT_EQ(v.AnadirValorTexto("abc"), -1);
    EXPECT_EQ(v.AnadirValorTexto("9999"), 1001);
    EXPECT_TRUE(dentro(2, 3));
    // The maximum is now below the minimum of 2. The draw uses the span from 0 to 2, but the
    // bounds are kept as given, and the copy read below answers 2 and 0.
    v.SetMaximo(0);
    EXPECT_TRUE(dentro(0, 2)) << "bounds the wrong way round still bound the draw";

    const std::string bytes = Definicion(v, true);
    TVariableAleatoria leida("AZAR", 0, 10, OpcionesFijas());
    ByteReader r(bytes);
    ASSERT_TRUE(leida.LeerDeStream(r, true));
    EXPECT_EQ(leida.Minimo(), 2);
    EXPECT_EQ(leida.Maximo(), 0);
    // Reading restores the values drawn before the save and does not draw new ones.
    EXPECT_EQ(Textos(leida), Textos(v));
}

TEST(VariablesGeneradasTest, OrdinalHasNoDecimals) {
    ConRegional regional(',');
    TvariableNumOrd v("ORD");
    EXPECT_EQ(v.Longitud, 4);
    EXPECT_EQ(v.Decimales(), 0);
    TVariableNumMet m("MET", 3, OpcionesFijas());
    EXPECT_EQ(m.Longitud, 8);
    EXPECT_EQ(m.Decimales(), 2);
    EXPECT_TRUE(m.MediaAritmetica);
    EXPECT_FALSE(m.DesviacionTipica);
}

// The current study of a workspace of its own with EDAD numeric (0) and P1
// categorical (1), and one record.
class ValoresValidosTest : public ::testing::Test {
protected:
    // EDAD must be created first, because the tests use 0 as its index and 1 for P1. The record is
    // made current because the compiled check is evaluated without being told a record.
    void SetUp() override {
        CrearEstudio();
        E().CrearVariable("EDAD", 3);
        E().CrearVariable("P1", 1);
        E().AnadirRegistro(true);
        E().FijarRegistroActual(0);
    }
    static TEstudi& E() { return EstudioActual(); }
    // The cast to a reference throws if the variable is of another class, so a wrong index cannot
    // pass unnoticed.
    static TVariableFisica& F(int i) { return dynamic_cast<TVariableFisica&>(*E().Variable(i)); }
    // Whether check n of EDAD fires for the value at record 0.
    static bool Dispara(int n, const std::string& valor) {
        // Overwrites the only record, so calls do not build on each other.
        E().EscribirValor(0, 0, valor);
        bool cumple = false;
        EXPECT_TRUE(EvaluarCondicionCompiladaActual(F(0).Controles.Control(n).Bytes(), cumple)) << valor;
        return cumple;
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    // Declared after shell_, to which it refers: it is built later and destroyed earlier.
    ScopedShell scopedShell_{shell_};
};

TEST_F(ValoresValidosTest, IntegerRangesBecomeACheckThatFiresForOtherValues) {
    F(0).SetValoresValidos("18_65;99");
    EXPECT_EQ(F(0).ValoresValidos(), "18_65;99");
    ASSERT_EQ(F(0).Controles.Count(), 1);
    // The check describes what is wrong, so the valid ranges are wrapped in NO. "&" and "+" are
    // added as accepted answers; without them a mark would fire the check. Both ends count as
    // valid: 18 and 65 pass, 17 and 70 fire.
    EXPECT_EQ(E().CondicionControl(0, 0), "NO (EDAD=(18_65;99) O EDAD=& O EDAD=+)");
    struct Caso {
        const char* valor;
        bool dispara;
    };
    for (const Caso& c : std::vector<Caso>{{"30", false},
                                           {"18", false},
                                           {"65", false},
                                           {"99", false},
                                           {"17", true},
                                           {"70", true},
                                           {"&", false},
                                           {"+", false}}) {
        EXPECT_EQ(Dispara(0, c.valor), c.dispara) << c.valor;
    }
}

TEST_F(ValoresValidosTest, OpenEndsAndSeveralChanges) {
    // A range may lack one end: "_5" reaches down without limit and "10_" up without limit, so
    // only values between the two, such as 7, fire.
    F(0).SetValoresValidos("_5;10_");
    ASSERT_EQ(F(0).Controles.Count(), 1);
    EXPECT_EQ(E().CondicionControl(0, 0), "NO (EDAD=(_5;10_) O EDAD=& O EDAD=+)");
    EXPECT_FALSE(Dispara(0, "-3"));
    EXPECT_TRUE(Dispara(0, "7"));
    EXPECT_FALSE(Dispara(0, "12"));
    F(0).SetValoresValidos("_5;10_");
    EXPECT_EQ(F(0).Controles.Count(), 1) << "the same text adds nothing";
    // A different text appends a new check at index 1 and does not replace the one at 0.
    F(0).SetValoresValidos("1_3");
    ASSERT_EQ(F(0).Controles.Count(), 2) << "earlier checks stay";
    EXPECT_EQ(E().CondicionControl(0, 1), "NO (EDAD=(1_3) O EDAD=& O EDAD=+)");
}

TEST_F(ValoresValidosTest, OtherTextsAreOnlyStored) {
    // "1,5_2,5" would read as the integer 1 alone: such a check would refuse 2.
    for (const char* texto : {"abc", "1,5_2,5", "5_1", "1_3 x"}) {
        F(0).SetValoresValidos(texto);
        EXPECT_EQ(F(0).ValoresValidos(), texto);
        EXPECT_EQ(F(0).Controles.Count(), 0) << texto;
    }
    F(1).SetValoresValidos("1_3");
    EXPECT_EQ(F(1).ValoresValidos(), "1_3");
    EXPECT_EQ(F(1).Controles.Count(), 0) << "an integer-coded variable takes no check";
    TVariableNumMet suelta("SUELTA", 3, OpcionesFijas());
    suelta.SetValoresValidos("1_3");
    EXPECT_EQ(suelta.Controles.Count(), 0) << "a name outside the current study does not compile";
}

}  // namespace
