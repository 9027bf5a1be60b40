/*
 * Builds condition codes and a list of bases, then checks their state and the exact bytes they
 * save. Small helpers assemble the expected bytes by hand, so the writer is compared with a layout
 * stated independently of it. Codes are filled either with ready compiled results or from text,
 * and text goes through whatever compiler function is installed at that moment. That function is
 * shared state, so a scoped object swaps it in and puts the former one back. The same two
 * hand-made records serve the writing, reading and truncation tests, so a format change must be
 * made there first.
 */
#include "model/Bases.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "study/Workspace.h"

namespace {

// Gives the four bytes low byte first. The conversion to unsigned makes the shifts well defined
// for negative values: I32(8) is 08 00 00 00 and I32(-1) is four FF bytes.
std::string I32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    return {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF), static_cast<char>((u >> 16) & 0xFF),
            static_cast<char>(u >> 24)};
}
// The length counts bytes of text already encoded in Windows-1252, so "A\xF1o" is written with
// length 3, not the 4 bytes it takes in UTF-8.
std::string Texto(const std::string& cp1252) { return I32(static_cast<std::int32_t>(cp1252.size())) + cp1252; }

TCondicionCompilada Logica(const std::string& codigo) { return {true, kTipoResultadoLogico, codigo}; }
TCondicionCompilada Numerica(const std::string& codigo) { return {true, 0, codigo}; }
TCondicionCompilada ConErrores() { return {false, -1, ""}; }

// The explicit length 8 keeps the zero bytes; built from the literal alone, the string would end
// at the first of them.
const std::string kCodigo = std::string("\x03\x00\x00\x00P1=\x09", 8);

// A compiler of a few known conditions, installed for the single-text slots.
class CompiladorFijo {
public:
    // Installing returns the compiler that was active before, which is kept so the destructor can
    // put it back.
    CompiladorFijo()
        : anterior_(InstalarCompiladorCondiciones([](const std::string& condicion) {
              static const std::map<std::string, TCondicionCompilada> conocidas = {{"P1=1", Logica(kCodigo)},
                                                                                   {"EDAD", Numerica("edad")}};
              auto it = conocidas.find(condicion);
              // Any text outside the map, such as "P1==", counts as a failed compilation.
              return it == conocidas.end() ? ConErrores() : it->second;
          })) {}
    ~CompiladorFijo() { InstalarCompiladorCondiciones(anterior_); }
    // A copy would restore the former compiler a second time, possibly over one installed since.
    CompiladorFijo(const CompiladorFijo&) = delete;
    CompiladorFijo& operator=(const CompiladorFijo&) = delete;

private:
    FuncionCompilarCondicion anterior_;
};

class BasesTest : public ::testing::Test {
protected:
    ScopedWorkspace ws_;
};

TEST_F(BasesTest, ConditionCodeCreatedEmpty) {
    TCodigoVir c("Mujeres");
    EXPECT_EQ(c.Etiqueta(), "Mujeres");
    EXPECT_EQ(c.TipoCodigo(), kCodigoVir);
    EXPECT_EQ(c.GetDefinicion(), "");
    EXPECT_FALSE(c.Compilado());
    EXPECT_TRUE(c.Empty());
    EXPECT_EQ(c.NumeroElementos(), 0);
    EXPECT_EQ(c.TextoElemento(0, true), "");
}

TEST_F(BasesTest, DefinirCompiladoAcceptsAnyResultType) {
    struct Caso {
        const char* texto;
        TCondicionCompilada compilada;
        bool definida;
    };
    for (const Caso& c : std::vector<Caso>{{"P1=1", Logica(kCodigo), true},
                                           {"EDAD", Numerica(kCodigo), true},
                                           {"P1=", ConErrores(), false}}) {
        SCOPED_TRACE(c.texto);
        TCodigoVir codigo("c");
        // Starting from a code that already has text and bytes shows that a failed definition
        // clears them, not just that it leaves a new code empty.
        ASSERT_TRUE(codigo.DefinirCompilado("P2=2", Logica("viejo")));
        // Resets the flag so that its later value comes from the second definition alone. A
        // refused definition leaves it false even though the old content is gone.
        codigo.SetModificado(false);
        EXPECT_EQ(codigo.DefinirCompilado(c.texto, c.compilada), c.definida);
        EXPECT_EQ(codigo.GetDefinicion(), c.definida ? c.texto : "");
        EXPECT_EQ(codigo.Bytes(), c.definida ? kCodigo : "");
        EXPECT_EQ(codigo.Compilado(), c.definida);
        EXPECT_EQ(codigo.Modificado(), c.definida);
    }
}

TEST_F(BasesTest, ProbarCompiladoLeavesTheCodeOnFailure) {
    TCodigoVir codigo("c");
    ASSERT_TRUE(codigo.DefinirCompilado("P2=2", Logica("viejo")));
    // Unlike DefinirCompilado, a failed trial keeps the old bytes and text. A successful one
    // replaces the bytes only, so the text stays "P2=2" beside the new code.
    EXPECT_FALSE(codigo.ProbarCompilado(ConErrores()));
    EXPECT_EQ(codigo.Bytes(), "viejo");
    EXPECT_EQ(codigo.GetDefinicion(), "P2=2");
    EXPECT_TRUE(codigo.Compilado());

    EXPECT_TRUE(codigo.ProbarCompilado(Numerica(kCodigo)));
    EXPECT_EQ(codigo.Bytes(), kCodigo);
    EXPECT_EQ(codigo.GetDefinicion(), "P2=2");
}

TEST_F(BasesTest, SingleTextSlotsUseTheInstalledCompiler) {
    {
        CompiladorFijo compilador;
        TBase base("Edad");
        // The calls go through the TCodigo reference, while the last check of the block reads the
        // result through the TBase itself.
        TCodigo& codigo = base;
        EXPECT_TRUE(codigo.SetDefinicion("P1=1"));
        EXPECT_EQ(codigo.GetDefinicion(), "P1=1");
        EXPECT_EQ(codigo.Bytes(), kCodigo);
        EXPECT_TRUE(codigo.ProbarDefinicion("EDAD"));
        EXPECT_EQ(codigo.Bytes(), "edad");
        // A text that does not compile wipes the text and the bytes "edad" left by the trial
        // before it.
        EXPECT_FALSE(codigo.SetDefinicion("P1=="));
        EXPECT_EQ(codigo.GetDefinicion(), "");
        EXPECT_TRUE(codigo.Empty());
        EXPECT_FALSE(base.Compilado());
    }
    // Without a compiler nothing compiles.
    TBase base("b");
    EXPECT_FALSE(base.ProbarDefinicion("P1=1"));
    EXPECT_FALSE(base.SetDefinicion("P1=1"));
    EXPECT_EQ(base.GetDefinicion(), "");
}

// One base: kind 6, label "Año", compiled form of 8 bytes, group -1, the
// condition "P1=1" (held as "p1=1"), compiled flag 1.
const std::string kRegistroBase =
    std::string("\x06", 1) + Texto("A\xF1o") + I32(8) + kCodigo + I32(-1) + Texto("P1=1") + std::string("\x01", 1);
// A hidden base without a condition.
const std::string kRegistroOculta =
    std::string("\x06", 1) + Texto("Otros\xA0") + I32(0) + I32(-1) + I32(0) + std::string("\x00", 1);

TEST_F(BasesTest, RecordIsByteExact) {
    TBaseList bases(1);
    auto base = std::make_unique<TBase>("Año");
    // The text is given in lower case, but the record holds "P1=1": capitals are applied to the
    // saved bytes only, and the object still answers "p1=1" after saving.
    ASSERT_TRUE(base->DefinirCompilado("p1=1", Logica(kCodigo)));
    bases.Agregar(std::move(base));
    auto oculta = std::make_unique<TBase>("Otros");
    // Visibility has no field of its own in the record. It travels as a no-break space (A0) after
    // the label, so "Otros" is saved with length 6.
    oculta->SetVisible(false);
    bases.Agregar(std::move(oculta));

    ByteWriter w;
    bases.GuardarEnStream(w);
    EXPECT_EQ(w.Bytes(), I32(2) + kRegistroBase + kRegistroOculta);
    // Saving leaves the list reporting no pending changes.
    EXPECT_FALSE(bases.Modificado());
    EXPECT_EQ(bases.Base(0).GetDefinicion(), "p1=1");

    ByteWriter extras;
    bases.GuardarExtras(extras);
    EXPECT_EQ(extras.Bytes(), I32(0) + I32(0));
}

TEST_F(BasesTest, ListReadsTheFixture) {
    TBaseList bases(1);
    // This earlier base must vanish on reading: the count afterwards is 2, not 3.
    bases.Agregar(std::make_unique<TBase>("vieja"));
    // The extras follow the records in the same bytes, so the two reads must run in this order;
    // reaching the end shows that together they consume exactly what was written.
    const std::string bytes = I32(2) + kRegistroBase + kRegistroOculta + I32(0) + I32(0);
    ByteReader r(bytes);
    ASSERT_TRUE(bases.LeerDeStream(r));
    ASSERT_TRUE(bases.LeerExtrasDeStream(r));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(bases.Modificado());
    ASSERT_EQ(bases.Count(), 2);

    const TBase& base = bases.Base(0);
    EXPECT_EQ(base.Etiqueta(), "Año");
    EXPECT_TRUE(base.Visible());
    EXPECT_EQ(base.GetDefinicion(), "P1=1");
    EXPECT_EQ(base.Bytes(), kCodigo);
    EXPECT_EQ(base.Grupo(), -1);
    EXPECT_TRUE(base.Compilado());

    const TBase& oculta = bases.Base(1);
    // The trailing A0 has been taken off the label and turned into the hidden state.
    EXPECT_EQ(oculta.Etiqueta(), "Otros");
    EXPECT_FALSE(oculta.Visible());
    EXPECT_EQ(oculta.GetDefinicion(), "");
    EXPECT_FALSE(oculta.Compilado());
    EXPECT_TRUE(oculta.Empty());
}

TEST_F(BasesTest, IndexOutsideTheListRaises) {
    TBaseList bases(0);
    EXPECT_THROW(bases.Base(0), std::out_of_range);
}

// Every cut of the section is refused without reading past the end.
TEST_F(BasesTest, TruncatedSectionIsRefused) {
    const std::string bytes = I32(2) + kRegistroBase + kRegistroOculta;
    // Stops one short of the full size, so each proper prefix is tried, from no bytes at all to a
    // section lacking only its last flag.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        TBaseList bases(0);
        ByteReader r(std::string_view(bytes).substr(0, n));
        EXPECT_FALSE(bases.LeerDeStream(r));
    }
    // The record is well formed up to the condition text, whose length is -4; the reader has to
    // refuse it there.
    const std::string largoNegativo = I32(1) + std::string("\x06", 1) + I32(0) + I32(0) + I32(-1) + I32(-4) +
                                      std::string("\x01", 1);
    // The count 1000 has no records behind it and -1 is no count, so both must fail as well.
    for (const std::string& mala : {I32(-1), I32(1000), largoNegativo}) {
        TBaseList bases(0);
        ByteReader r(mala);
        EXPECT_FALSE(bases.LeerDeStream(r));
    }
}

}  // namespace
