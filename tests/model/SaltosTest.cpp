/*
 * Checks jump and check rules, their lists, and the byte layout in which both are stored. Compile
 * results are built by hand, so the tests decide whether a condition passes as logical, numeric or
 * failed without running a compiler. Expected records are assembled from small little-endian
 * pieces and compared with what the writers produce, then fed to the readers whole, cut short or
 * with impossible lengths. Definitions and extras are separate sections, and the extras are read
 * into items that the definitions have already created.
 */
#include "model/Saltos.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "formula/AnaLex.h"
#include "shell/TextosIdioma.h"
#include "study/Workspace.h"

namespace {

// Little-endian fixture pieces.
std::string I32(std::int32_t v) {
    // Going through unsigned keeps the shifts well defined for negative values: -3 becomes FD FF
    // FF FF.
    const auto u = static_cast<std::uint32_t>(v);
    return {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF), static_cast<char>((u >> 16) & 0xFF),
            static_cast<char>(u >> 24)};
}
// The prefix counts bytes, not characters of the source text: "nota" becomes 04 00 00 00 followed
// by its four bytes.
std::string Texto(const std::string& cp1252) { return I32(static_cast<std::int32_t>(cp1252.size())) + cp1252; }

// The three fields are whether it compiled, the result type and the code.
TCondicionCompilada Logica(const std::string& codigo) { return {true, kTipoResultadoLogico, codigo}; }
TCondicionCompilada Numerica(const std::string& codigo) { return {true, 0, codigo}; }
// Carries the logical type and some code on purpose, so a refusal can come from the failure flag
// alone.
TCondicionCompilada ConErrores() { return {false, kTipoResultadoLogico, "x"}; }

// The explicit length is needed because the second byte is zero and would end a plain C string.
const std::string kCodigo = std::string("\x01\x00\x07\xFF", 4);

class SaltosTest : public ::testing::Test {
protected:
    ScopedWorkspace ws_;
};

TEST_F(SaltosTest, CreatedEmptyAndModified) {
    TSalto s(3);
    EXPECT_EQ(s.Tipo(), 3);
    EXPECT_EQ(s.Clase(), TSalto::kSalto);
    EXPECT_EQ(s.Destino(), "");
    EXPECT_EQ(s.Condicion(), "");
    EXPECT_EQ(s.Texto(), "");
    EXPECT_TRUE(s.Empty());
    EXPECT_TRUE(s.Modificado());

    TControl c(5);
    EXPECT_EQ(c.Tipo(), 5);
    EXPECT_EQ(c.Modo(), 0);
    EXPECT_EQ(c.Mensaje(), "");
    // Cambiado and Modificado are separate flags: a new check starts modified but not changed.
    EXPECT_FALSE(c.Cambiado());
    EXPECT_TRUE(c.Modificado());
}

TEST_F(SaltosTest, DestinoValido) {
    // leido is the name found for the target, or nothing when none was found. An empty target and
    // a lone "?" need no name; otherwise the text must equal the name exactly, so a difference in
    // case or a trailing blank is refused.
    struct Caso {
        const char* destino;
        std::optional<std::string> leido;
        bool valido;
    };
    for (const Caso& c : std::vector<Caso>{{"", std::nullopt, true},
                                           {"?", std::nullopt, true},
                                           {"P2", "P2", true},
                                           {"p2", "P2", false},
                                           {"P2 ", "P2", false},
                                           {"P2", std::nullopt, false},
                                           {"??", std::nullopt, false}}) {
        SCOPED_TRACE(c.destino);
        EXPECT_EQ(TSalto::DestinoValido(c.destino, c.leido), c.valido);
    }
}

TEST_F(SaltosTest, Definir) {
    struct Caso {
        const char* nombre;
        std::string destino;
        std::optional<std::string> leido;
        std::string condicion;
        TCondicionCompilada compilada;
        bool definido;
    };
    for (const Caso& c : std::vector<Caso>{{"logical with ?", "?", std::nullopt, "EDAD>18", Logica(kCodigo), true},
                                           {"named target", "P2", "P2", "EDAD>18", Logica(kCodigo), true},
                                           {"not logical", "?", std::nullopt, "EDAD+1", Numerica(kCodigo), false},
                                           {"compile error", "?", std::nullopt, "EDAD>", ConErrores(), false},
                                           {"empty condition", "?", std::nullopt, "", Logica(kCodigo), false},
                                           {"bad target", "P9", std::nullopt, "EDAD>18", Logica(kCodigo), false}}) {
        SCOPED_TRACE(c.nombre);
        TSalto s(1);
        // Each case starts from old texts and old code, so a refused definition has to clear them
        // and not just leave them unset.
        s.SetTextos("OLD", "OLD=1");
        s.SetBytes("old");
        ASSERT_EQ(s.Definir(c.destino, c.leido, c.condicion, c.compilada), c.definido);
        EXPECT_EQ(s.Destino(), c.definido ? c.destino : "");
        EXPECT_EQ(s.Condicion(), c.definido ? c.condicion : "");
        // A rule left without texts runs no condition either.
        EXPECT_EQ(s.Bytes(), c.definido ? kCodigo : "");
    }
}

TEST_F(SaltosTest, CompilarKeepsOnlyLogicalPrograms) {
    TSalto s(1);
    s.SetTextos("?", "A=1");
    s.SetBytes("old");
    s.SetModificado(false);

    // A numeric program is refused and the rule stays as it was, including its modified flag.
    EXPECT_FALSE(s.Compilar("A+1", Numerica(kCodigo)));
    EXPECT_EQ(s.Bytes(), "old");
    EXPECT_EQ(s.Condicion(), "A=1");
    EXPECT_FALSE(s.Modificado());

    EXPECT_TRUE(s.Compilar("A=2", Logica(kCodigo)));
    EXPECT_EQ(s.Bytes(), kCodigo);
    // Compilar replaces the code of a jump but leaves its text alone: "A=2" was compiled and "A=1"
    // is still shown. The check class differs here, since its Compilar stores the text too.
    EXPECT_EQ(s.Condicion(), "A=1");
    EXPECT_TRUE(s.Modificado());

    // An empty condition clears both text and code, even though the compile result passed is a
    // good logical one.
    EXPECT_FALSE(s.Compilar("", Logica(kCodigo)));
    EXPECT_TRUE(s.Empty());
    EXPECT_EQ(s.Condicion(), "");
}

TEST_F(SaltosTest, SetCondicion) {
    TSalto s(1);
    s.SetCondicion("A=1", Logica(kCodigo));
    EXPECT_EQ(s.Condicion(), "A=1");
    EXPECT_EQ(s.Bytes(), kCodigo);
    // Unlike Compilar, SetCondicion does not keep the former rule when the compile is refused:
    // text and code both go.
    s.SetCondicion("A+1", Numerica("n"));
    EXPECT_EQ(s.Condicion(), "");
    EXPECT_TRUE(s.Empty());

    TControl c(1);
    c.SetCondicion("A=1", Logica(kCodigo));
    EXPECT_EQ(c.Condicion(), "A=1");
    EXPECT_EQ(c.Bytes(), kCodigo);
    EXPECT_TRUE(c.Cambiado());
    c.SetCondicion("A=", ConErrores());
    EXPECT_EQ(c.Condicion(), "");
    EXPECT_TRUE(c.Empty());
}

TEST_F(SaltosTest, ControlCompilarKeepsThePreviousCheckOnFailure) {
    TControl c(1);
    ASSERT_TRUE(c.Compilar("A=1", Logica(kCodigo)));
    EXPECT_EQ(c.Condicion(), "A=1");
    EXPECT_TRUE(c.Cambiado());
    ByteWriter w;
    c.GuardarEnStream(w);
    // Writing the definition clears the changed flag, which lets the refused compile below show
    // that it does not set it again.
    EXPECT_FALSE(c.Cambiado());

    EXPECT_FALSE(c.Compilar("A+1", Numerica("n")));
    EXPECT_EQ(c.Condicion(), "A=1");
    EXPECT_EQ(c.Bytes(), kCodigo);
    EXPECT_FALSE(c.Cambiado());
}

// One filter: kind 1, target "AÑO", condition "EDAD>18" stored upper-cased,
// compiled form of 4 bytes. Windows-1252: Ñ is 0xD1.
const std::string kRegistroSalto = std::string("\x01", 1) + Texto("A\xD1O") + Texto("EDAD>18") + I32(4) + kCodigo;
// One check: condition "pñ=1" stored as "PÑ=1", no compiled form.
const std::string kRegistroControl = Texto("P\xD1=1") + I32(0);

// The record is the kind byte, the target, the condition and the code, the last three each behind
// a 4-byte length: 1 + 7 + 11 + 8 = 27 bytes. Ñ takes one byte in the record, so "AÑO" has length
// 3 there.
TEST_F(SaltosTest, SaltoRecordIsByteExact) {
    TSalto s(1);
    s.SetClase(TSalto::kFiltro);
    s.SetTextos("AÑO", "edad>18");
    s.SetBytes(kCodigo);
    ByteWriter w;
    s.GuardarEnStream(w);
    EXPECT_EQ(w.Bytes(), kRegistroSalto);
    EXPECT_FALSE(s.Modificado());
    // The condition in memory keeps its case.
    EXPECT_EQ(s.Condicion(), "edad>18");
}

TEST_F(SaltosTest, ControlRecordIsByteExact) {
    TControl c(1);
    // The lower-case ñ must be upper-cased as a letter and then written as the single byte 0xD1.
    c.SetTextoCondicion("pñ=1");
    ByteWriter w;
    c.GuardarEnStream(w);
    EXPECT_EQ(w.Bytes(), kRegistroControl);
}

TEST_F(SaltosTest, ListReadsTheFixture) {
    // The kind 7 given to the list reaches the items it reads; the record itself does not hold it.
    // The kind byte in the record is the one returned by Clase.
    TSaltoList saltos(7);
    const std::string bytes = I32(1) + kRegistroSalto;
    ByteReader r(bytes);
    ASSERT_TRUE(saltos.LeerDeStream(r));
    EXPECT_TRUE(r.AtEnd());
    ASSERT_EQ(saltos.Count(), 1);
    const TSalto& s = saltos.Salto(0);
    EXPECT_EQ(s.Tipo(), 7);
    EXPECT_EQ(s.Clase(), TSalto::kFiltro);
    EXPECT_EQ(s.Destino(), "AÑO");
    EXPECT_EQ(s.Condicion(), "EDAD>18");
    EXPECT_EQ(s.Bytes(), kCodigo);
    // Rules just read match their stored form, so neither they nor the list count as modified.
    EXPECT_FALSE(s.Modificado());
    EXPECT_FALSE(saltos.Modificado());

    TControlList controles(4);
    const std::string bytesC = I32(1) + kRegistroControl;
    ByteReader rc(bytesC);
    ASSERT_TRUE(controles.LeerDeStream(rc));
    ASSERT_EQ(controles.Count(), 1);
    EXPECT_EQ(controles.Control(0).Tipo(), 4);
    EXPECT_EQ(controles.Control(0).Condicion(), "PÑ=1");
    EXPECT_TRUE(controles.Control(0).Empty());
}

TEST_F(SaltosTest, ExtraRecords) {
    TSalto s(1);
    ByteWriter vacio;
    s.GuardarExtra(vacio);
    // With no free text the extra record is just a zero length.
    EXPECT_EQ(vacio.Bytes(), I32(0));

    s.SetTexto("nota");
    ByteWriter w;
    s.GuardarExtra(w);
    EXPECT_EQ(w.Bytes(), Texto("nota"));

    // Lengths below 1 keep the free text; a text cut short is refused.
    for (const std::string& registro : {I32(0), I32(-3), I32(5) + "ab"}) {
        ByteReader r(registro);
        // The two bare lengths are 4 bytes long and are accepted; the third record announces 5
        // bytes, holds 2 and must fail. In each case the text held before survives.
        EXPECT_EQ(s.LeerExtra(r), registro.size() == 4);
        EXPECT_EQ(s.Texto(), "nota");
    }

    TControl c(1);
    c.SetMensaje("Edad ¿válida?");
    c.SetModo(TControl::kModoAviso);
    ByteWriter wc;
    c.GuardarExtra(wc);
    // A check's extra record is its message followed by the mode as a 4-byte integer.
    EXPECT_EQ(wc.Bytes(), Texto("Edad \xBFv\xE1lida?") + I32(1));
    TControl leido(1);
    ByteReader rc(wc.Bytes());
    ASSERT_TRUE(leido.LeerExtra(rc));
    EXPECT_EQ(leido.Mensaje(), "Edad ¿válida?");
    EXPECT_EQ(leido.Modo(), 1);
}

TEST_F(SaltosTest, ListsRoundTripWithExtras) {
    TSaltoList saltos(2);
    for (int i = 0; i < 2; ++i) {
        auto s = std::make_unique<TSalto>(2);
        s->SetClase(static_cast<std::uint8_t>(i));
        s->SetTextos(i == 0 ? "?" : "P3", i == 0 ? "A=1" : "B<>2");
        // The items complement each other: the first has code and no free text, the second has
        // free text and no code, so empty and filled fields are both carried through.
        s->SetBytes(i == 0 ? kCodigo : "");
        s->SetTexto(i == 0 ? "" : "comentario");
        saltos.Agregar(std::move(s));
    }
    ByteWriter w;
    // The reader below must take the sections in this same order, as nothing in the bytes marks
    // where one ends.
    saltos.GuardarEnStream(w);
    saltos.GuardarExtras(w);
    EXPECT_FALSE(saltos.Modificado());

    TSaltoList leidos(2);
    ByteReader r(w.Bytes());
    ASSERT_TRUE(leidos.LeerDeStream(r));
    // The extras are matched to the items that LeerDeStream has just created, so this call has to
    // come second.
    ASSERT_TRUE(leidos.LeerExtrasDeStream(r));
    EXPECT_TRUE(r.AtEnd());
    ASSERT_EQ(leidos.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(leidos.Salto(i).Clase(), saltos.Salto(i).Clase());
        EXPECT_EQ(leidos.Salto(i).Destino(), saltos.Salto(i).Destino());
        EXPECT_EQ(leidos.Salto(i).Condicion(), saltos.Salto(i).Condicion());
        EXPECT_EQ(leidos.Salto(i).Bytes(), saltos.Salto(i).Bytes());
        EXPECT_EQ(leidos.Salto(i).Texto(), saltos.Salto(i).Texto());
    }

    TControlList controles(2);
    auto c = std::make_unique<TControl>(2);
    c->SetTextoCondicion("A=1");
    c->SetMensaje("m");
    c->SetModo(1);
    controles.Agregar(std::move(c));
    ByteWriter wc;
    controles.GuardarEnStream(wc);
    controles.GuardarExtras(wc);
    TControlList leidosC(2);
    ByteReader rc(wc.Bytes());
    ASSERT_TRUE(leidosC.LeerDeStream(rc));
    ASSERT_TRUE(leidosC.LeerExtrasDeStream(rc));
    EXPECT_EQ(leidosC.Control(0).Condicion(), "A=1");
    EXPECT_EQ(leidosC.Control(0).Mensaje(), "m");
    EXPECT_EQ(leidosC.Control(0).Modo(), 1);
}

TEST_F(SaltosTest, ReadingReplacesTheItemsHeld) {
    TSaltoList saltos(1);
    saltos.Agregar(std::make_unique<TSalto>(1));
    saltos.Agregar(std::make_unique<TSalto>(1));
    const std::string vacia = I32(0);
    ByteReader r(vacia);
    // A stored count of zero is a valid list and must drop the two items held, not add nothing to
    // them.
    ASSERT_TRUE(saltos.LeerDeStream(r));
    EXPECT_EQ(saltos.Count(), 0);
}

TEST_F(SaltosTest, IndexOutsideTheListRaises) {
    TSaltoList saltos(1);
    TControlList controles(1);
    EXPECT_THROW(saltos.Salto(0), std::out_of_range);
    EXPECT_THROW(controles.Control(-1), std::out_of_range);
}

// Every cut of a definitions section, and of an extras section, is refused
// without reading past the end.
TEST_F(SaltosTest, TruncatedSectionsAreRefused) {
    const std::string saltos = I32(2) + kRegistroSalto + kRegistroSalto;
    // The loop stops before the full size of 4 + 27 + 27 = 58 bytes, so each length tried is a
    // real cut, including the empty input.
    for (std::size_t n = 0; n < saltos.size(); ++n) {
        SCOPED_TRACE(n);
        TSaltoList lista(1);
        ByteReader r(std::string_view(saltos).substr(0, n));
        EXPECT_FALSE(lista.LeerDeStream(r));
    }
    const std::string controles = I32(1) + kRegistroControl;
    for (std::size_t n = 0; n < controles.size(); ++n) {
        SCOPED_TRACE(n);
        TControlList lista(1);
        ByteReader r(std::string_view(controles).substr(0, n));
        EXPECT_FALSE(lista.LeerDeStream(r));
    }
    const std::string extra = Texto("m") + I32(1);
    // Each item's extra record sits in a frame that starts with its size, here 5 + 4 = 9 bytes.
    const std::string extras = I32(static_cast<std::int32_t>(extra.size())) + extra;
    for (std::size_t n = 0; n < extras.size(); ++n) {
        SCOPED_TRACE(n);
        TControlList lista(1);
        // The list needs an item for the extras to go to; without one the refusal would not prove
        // that the cut was noticed.
        lista.Agregar(std::make_unique<TControl>(1));
        ByteReader r(std::string_view(extras).substr(0, n));
        EXPECT_FALSE(lista.LeerExtrasDeStream(r));
    }
    // The inner record of a check cut short inside its frame.
    const std::string corto = I32(5) + Texto("mensaje").substr(0, 5);
    // The frame holds the 5 bytes it announces, but inside it a text of length 7 has just one byte
    // left. The failure therefore has to come from the inner record and not from the frame.
    TControlList lista(1);
    lista.Agregar(std::make_unique<TControl>(1));
    ByteReader r(corto);
    EXPECT_FALSE(lista.LeerExtrasDeStream(r));
}

// Function names of the user's language are stored with the internal names and
// come back in the user's language.
class SaltosIdiomaTest : public SaltosTest {
protected:
    SaltosIdiomaTest() { Idioma("en"); }
    // The language tables outlive the test, so Spanish is put back for the tests that run
    // afterwards.
    ~SaltosIdiomaTest() override { Idioma("es"); }
    static void Idioma(const std::string& codigo) {
        CargarTextosIdioma(codigo);
        CargarPalabrasClave();
    }
};

TEST_F(SaltosIdiomaTest, ConditionsAreStoredWithInternalNames) {
    // Function names and operators are translated, years to AÑOS and or to O, while the other
    // names are merely upper-cased.
    EXPECT_EQ(CondicionAlmacenada("years(f)>18 or x=1"), "AÑOS(F)>18 O X=1");
    EXPECT_EQ(CondicionDeUsuario("años(f)>18 o x=1"), "YEARS(F)>18 OR X=1");

    TSaltoList saltos(1);
    auto s = std::make_unique<TSalto>(1);
    s->SetTextos("?", "years(f)>18");
    saltos.Agregar(std::move(s));
    TControlList controles(1);
    auto c = std::make_unique<TControl>(1);
    c->SetTextoCondicion("not(x=1)");
    controles.Agregar(std::move(c));

    ByteWriter w;
    saltos.GuardarEnStream(w);
    controles.GuardarEnStream(w);
    // Searching with the length prefix also checks the size: AÑOS(F)>18 is 10 bytes in the stored
    // encoding, though it would be 11 in UTF-8.
    EXPECT_NE(w.Bytes().find(Texto("A\xD1OS(F)>18")), std::string::npos);
    EXPECT_NE(w.Bytes().find(Texto("NO(X=1)")), std::string::npos);

    TSaltoList saltosLeidos(1);
    TControlList controlesLeidos(1);
    ByteReader r(w.Bytes());
    ASSERT_TRUE(saltosLeidos.LeerDeStream(r));
    ASSERT_TRUE(controlesLeidos.LeerDeStream(r));
    // The text returns in the user's language but in upper case, since the case typed was lost
    // when it was stored.
    EXPECT_EQ(saltosLeidos.Salto(0).Condicion(), "YEARS(F)>18");
    EXPECT_EQ(controlesLeidos.Control(0).Condicion(), "NOT(X=1)");
}

TEST_F(SaltosTest, CountsPastTheEndAreRefused) {
    // In order: a negative item count, a count far beyond the bytes available, a target length of
    // -2, and a condition length of 0x7FFFFFFF, which could overflow a careless end-of-data sum.
    for (const std::string& bytes : {I32(-1), I32(1000000), I32(1) + std::string("\x00", 1) + I32(-2) + I32(0) + I32(0),
                                     I32(1) + std::string("\x00", 1) + I32(0) + I32(0x7FFFFFFF) + I32(0)}) {
        TSaltoList lista(1);
        ByteReader r(bytes);
        EXPECT_FALSE(lista.LeerDeStream(r));
    }
}

}  // namespace
