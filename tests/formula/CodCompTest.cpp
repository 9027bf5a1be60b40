/*
 * Checks the compiled program object: how it emits instructions, patches jumps, optimizes, lists
 * itself, and saves to and loads from a byte stream. A program is built by calling Iniciar,
 * declaring variables, emitting instructions and finally calling Terminar, which also adds the
 * closing FIN. A byte image built by hand fixes the stream layout independently of the writer, and
 * damaged copies of it exercise the loader. Instruction addresses count from 1, whereas the vector
 * returned by Instrucciones counts from 0.
 */
#include "formula/CodComp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "study/Workspace.h"

namespace {

// Little-endian recipe helpers for hand-built fixtures.
struct Receta {
    std::string b;
    // Appends the low byte first. The cast to unsigned keeps the shifts well defined for negative
    // values: -2 becomes FE FF FF FF.
    Receta& I32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) b += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
        return *this;
    }
    Receta& U8(std::uint8_t v) {
        b += static_cast<char>(v);
        return *this;
    }
    Receta& Ceros(std::size_t n) {
        b.append(n, '\0');
        return *this;
    }
    // A one-byte value in a four-byte slot; the three bytes after it are padding.
    Receta& ByteRelleno(std::uint8_t v) { return U8(v).Ceros(3); }
};

// "RESULT:=1;": RASIG integer 1 to RESULT (entry -2), then FIN.
std::string FixtureResultUno() {
    Receta r;
    r.I32(1).I32(-2).U8(3);  // variable table: RESULT, class 3
    r.I32(0);                // temporaries
    r.I32(0);                // strings
    // The size is in bytes, not in instructions. Each instruction takes 68: 4 for the opcode,
    // three operands of 20 and 4 for the class. This field starts at offset 17, after 9 bytes of
    // variable table and 4 each for temporaries and strings, so the first opcode is at 21.
    r.I32(2 * 68);           // instructions
    r.ByteRelleno(codop::RASIG);
    r.ByteRelleno(kOpEntero).I32(1).Ceros(12);    // operand 1: integer 1
    r.ByteRelleno(kOpNinguno).Ceros(16);          // operand 2: none
    r.ByteRelleno(kOpEntrada).I32(-2).I32(0).Ceros(8);  // result: RESULT
    r.ByteRelleno(kClaseN);
    r.ByteRelleno(codop::FIN);
    for (int i = 0; i < 3; ++i) r.ByteRelleno(kOpNinguno).Ceros(16);
    r.ByteRelleno(kClaseNinguna);
    return r.b;
}

void CompilarResultUno(TCodComp& c) {
    c.Iniciar();
    c.DeclararVariable("RESULT", kClaveResult, 3);
    // Emitir takes the result between the two operands: RESULT, passed second, ends up in the
    // third operand slot of the stream, and the last argument in the second.
    c.Emitir(codop::RASIG, OperandoCompilado::Entero(1), OperandoCompilado::Variable(kClaveResult),
             OperandoCompilado::Ninguno());
    c.Terminar();
}

class CodCompTest : public ::testing::Test {
protected:
    // The Spanish profile gives the decimal comma that the expected texts use, as in "2,5" and
    // "1,50000".
    void SetUp() override { ws_.Get().Regional = RegionalProfile::ForLanguage("es"); }
    ScopedWorkspace ws_;
    TCodComp c_;
};

TEST_F(CodCompTest, FormaDeStreamDeResultUno) {
    CompilarResultUno(c_);
    ByteWriter w;
    c_.GuardarEnStream(w);
    EXPECT_EQ(w.Bytes(), FixtureResultUno());

    const std::string fixture = FixtureResultUno();
    TCodComp leido;
    ByteReader r(fixture);
    ASSERT_TRUE(leido.CargarDeStream(r));
    // The loader must consume the whole image, with nothing left over after the last class byte.
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(leido.Instrucciones(), c_.Instrucciones());
    ASSERT_EQ(leido.TablaVariables().size(), 1u);
    EXPECT_EQ(leido.TipoEntrada(kTablaVariables, kClaveResult), 3);
}

// The writer fills padding with zeros, but the loader must not depend on that: other values there
// leave the program the same.
TEST_F(CodCompTest, RellenoIndefinidoSeIgnoraAlLeer) {
    std::string bytes = FixtureResultUno();
    bytes[22] = '\x7F';  // padding after the opcode of the first instruction (at 21)
    bytes.back() = '\x55';   // padding after the last class byte
    TCodComp leido;
    ByteReader r(bytes);
    ASSERT_TRUE(leido.CargarDeStream(r));
    EXPECT_EQ(leido.Instrucciones()[0].opcode, codop::RASIG);
}

TEST_F(CodCompTest, StreamCortadoOMalFormadoFalla) {
    const std::string bytes = FixtureResultUno();
    // Tries each shorter length, from no bytes to one less than the full 157. A failed load must
    // leave the object empty, not with the part read before the cut.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        TCodComp leido;
        ByteReader r(std::string_view(bytes).substr(0, n));
        EXPECT_FALSE(leido.CargarDeStream(r)) << n;
        EXPECT_EQ(leido.NumInstrucciones(), 0);
        EXPECT_TRUE(leido.TablaVariables().empty());
    }
    std::string malo = bytes;
    // Offset 17 is the low byte of the instruction size, so 136 turns into 67.
    malo[17] = 67;  // size not a multiple of 68
    TCodComp leido;
    ByteReader r(malo);
    EXPECT_FALSE(leido.CargarDeStream(r));
}

TEST_F(CodCompTest, IdaYVueltaConCadenasYTemporales) {
    c_.Iniciar();
    c_.DeclararVariable("txt", 4, 5);
    // Same key as the line above, so it adds no second entry; the table is checked below to hold
    // one.
    c_.DeclararVariable("TXT", 4, 5);
    const std::int32_t t = c_.NuevoTemporal(5);
    const std::int32_t a = c_.AnadirCadena("ñandú");
    const std::int32_t b = c_.AnadirCadena("zz");
    c_.Emitir(codop::RIGUAL, OperandoCompilado::Variable(4), OperandoCompilado::Direccion(3),
              OperandoCompilado::RangoCadena(a, b));
    // Not a meaningful program: it puts a numeric range, a temporary and a negative real through
    // the stream, next to the string range of the instruction above.
    c_.Emitir(codop::RMAY, OperandoCompilado::Rango(1.5, 2.5), OperandoCompilado::Temporal(t),
              OperandoCompilado::Real(-3.25));
    c_.Terminar();
    ASSERT_EQ(c_.TablaVariables().size(), 1u);
    ByteWriter w;
    c_.GuardarEnStream(w);
    TCodComp leido;
    ByteReader r(w.Bytes());
    ASSERT_TRUE(leido.CargarDeStream(r));
    EXPECT_EQ(leido.Instrucciones(), c_.Instrucciones());
    EXPECT_EQ(leido.Cadenas(), c_.Cadenas());
    EXPECT_EQ(leido.TipoEntrada(kTablaTemporales, t), 5);
    EXPECT_EQ(leido.Listado(), c_.Listado());
}

// One row of the class table. Only the opcode and the two source operands are given, since the
// result takes no part in the class.
struct CasoClase {
    std::uint8_t opcode;
    OperandoCompilado a;
    OperandoCompilado b;
    std::uint8_t clase;
};

TEST_F(CodCompTest, ByteDeClase) {
    // The variables must be declared before asking, because the class depends on the type stored
    // in their entries.
    c_.Iniciar();
    c_.DeclararVariable("MULT", 0, 2);
    c_.DeclararVariable("TXT", 1, 5);
    c_.DeclararVariable("NUM", 2, 3);
    const auto mult = OperandoCompilado::Variable(0);
    const auto txt = OperandoCompilado::Variable(1);
    const auto num = OperandoCompilado::Variable(2);
    const auto nada = OperandoCompilado::Ninguno();
    // For RIGUAL the operands decide: a range gives kClase3 against MULT but kClaseI against NUM,
    // and the text variable gives kClaseA even with a string range. Other rows do not follow the
    // variable's type: TIPCAD on a numeric one is kClaseA, and MENCIO on MULT is kClaseN.
    const CasoClase casos[] = {
        {codop::RSUM, num, OperandoCompilado::Entero(1), kClaseN},
        {codop::RIGUAL, mult, OperandoCompilado::Rango(1, 3), kClase3},
        {codop::RIGUAL, txt, OperandoCompilado::Cadena(0), kClaseA},
        {codop::RIGUAL, num, OperandoCompilado::Rango(1, 3), kClaseI},
        {codop::RIGUAL, mult, OperandoCompilado::Entero(3), kClaseM},
        {codop::RIGUAL, mult, mult, kClaseM},
        {codop::RIGUAL, txt, OperandoCompilado::RangoCadena(0, 1), kClaseA},
        {codop::GOTOS, nada, nada, kClaseNinguna},
        {codop::RASIG, nada, OperandoCompilado::Entero(0), kClaseM},
        {codop::ELON, num, num, kClase3},
        {codop::MENCIO, mult, nada, kClaseN},
        {codop::CVARI, num, OperandoCompilado::Cadena(0), kClaseN},
        {codop::TIPCAD, num, nada, kClaseA},
        {codop::SUBSTR, txt, OperandoCompilado::Rango(1, 2), kClaseA},
    };
    for (const CasoClase& c : casos) {
        EXPECT_EQ(c_.ClaseInstruccion(c.opcode, c.a, c.b), c.clase) << codop::Mnemonico(c.opcode);
    }
}

TEST_F(CodCompTest, ListasDeSaltos) {
    c_.Iniciar();
    const auto nada = OperandoCompilado::Ninguno();
    // A list is opened before its jump is emitted, because it takes the number of the next
    // instruction: l1 stands for instruction 1 and l2 for 2.
    const std::int32_t l1 = c_.NuevaListaSaltos();
    c_.Emitir(codop::GOTOS, nada, nada, nada);
    const std::int32_t l2 = c_.NuevaListaSaltos();
    c_.Emitir(codop::GOTOS, nada, nada, nada);
    // Zero is the empty list, so joining it with another gives back that other one.
    EXPECT_EQ(c_.UnirListasSaltos(0, 0), 0);
    EXPECT_EQ(c_.UnirListasSaltos(0, l2), l2);
    EXPECT_EQ(c_.UnirListasSaltos(l1, 0), l1);
    // The joined list keeps the handle of the first, so filling l1 below patches both jumps.
    EXPECT_EQ(c_.UnirListasSaltos(l1, l2), l1);
    c_.Rellenar(0, OperandoCompilado::Direccion(99));
    c_.Rellenar(l1, OperandoCompilado::Direccion(7));
    EXPECT_EQ(c_.Pendiente(1)->res, OperandoCompilado::Direccion(7));
    EXPECT_EQ(c_.Pendiente(2)->res, OperandoCompilado::Direccion(7));
    // There is no list 42; the call must add no instruction, and the next address is still 3.
    c_.Rellenar(42, OperandoCompilado::Direccion(1));
    EXPECT_EQ(c_.SiguienteInstruccion(), 3);
}

TEST_F(CodCompTest, OptimizarPliegaAsignacionYSaltoAlSiguiente) {
    c_.Iniciar();
    c_.DeclararVariable("RESULT", kClaveResult, 3);
    const auto nada = OperandoCompilado::Ninguno();
    const auto t = OperandoCompilado::Temporal(c_.NuevoTemporal(3));
    // The sum goes to a temporary that the next instruction only copies to RESULT. Optimizing
    // makes the sum write to RESULT directly and turns the copy into NADA.
    c_.Emitir(codop::RSUM, OperandoCompilado::Variable(0), t, OperandoCompilado::Variable(1));
    c_.Emitir(codop::RASIG, t, OperandoCompilado::Variable(kClaveResult), nada);
    // This is instruction 3 and it jumps to 4, the one that follows anyway, so it becomes NADA.
    // The next jump goes back to 1 and has to stay.
    c_.Emitir(codop::GOTOS, nada, OperandoCompilado::Direccion(4), nada);
    c_.Emitir(codop::GOTOS, nada, OperandoCompilado::Direccion(1), nada);
    c_.Terminar();
    const auto& ins = c_.Instrucciones();
    // Four emitted instructions plus FIN. Folded ones are replaced by NADA and not removed, so
    // jump addresses remain valid.
    ASSERT_EQ(ins.size(), 5u);
    EXPECT_EQ(ins[0].res, OperandoCompilado::Variable(kClaveResult));
    EXPECT_EQ(ins[1].opcode, codop::NADA);
    EXPECT_EQ(ins[2].opcode, codop::NADA);
    EXPECT_EQ(ins[3].opcode, codop::GOTOS);
    EXPECT_EQ(ins[4].opcode, codop::FIN);
}

TEST_F(CodCompTest, EntradasAusentesYTextos) {
    c_.Iniciar();
    c_.DeclararVariable("N", 0, 3);
    c_.DeclararVariable("T", 1, 5);
    EXPECT_EQ(c_.ValorEntrada(kTablaVariables, 9), -1.0);
    EXPECT_EQ(c_.TipoEntrada(kTablaTemporales, 0), 0);
    EXPECT_EQ(c_.ListaEntrada(kTablaVariables, 9).Count(), 0);
    EXPECT_EQ(c_.TextoValorEntrada(kTablaVariables, 9), "");
    // Writing to an entry that does not exist must be harmless, just as reading one gives a
    // default.
    c_.PonerValorEntrada(kTablaVariables, 9, 3.0);
    // Entry texts are cut to 150 characters.
    c_.PonerTextoEntrada(kTablaVariables, 1, std::string(200, 'x'));
    EXPECT_EQ(c_.TextoValorEntrada(kTablaVariables, 1), std::string(150, 'x'));
    // Marks are kept as special numbers and shown by their sign, while a large ordinary value such
    // as -1.0E300 is still written as a number.
    const std::pair<double, const char*> casos[] = {
        {2.5, "2,5"}, {-1.0E300, "-1E300"}, {kMarcaMas, "+"}, {kMarcaAmpersand, "&"},
        {kMarcaGuion, "-"}, {kMarcaBlanco, ""}, {-1.665E308, ""}};
    for (const auto& [v, texto] : casos) {
        c_.PonerValorEntrada(kTablaVariables, 0, v);
        EXPECT_EQ(c_.TextoValorEntrada(kTablaVariables, 0), texto) << v;
    }
    EXPECT_EQ(c_.Cadena(-1), "");
    EXPECT_EQ(c_.Cadena(0), "");
    EXPECT_EQ(c_.ValorLista(1).tipo, kOpNinguno);
}

TEST_F(CodCompTest, VariablesReferidasYListado) {
    c_.Iniciar();
    const auto nada = OperandoCompilado::Ninguno();
    c_.Emitir(codop::RSUM, OperandoCompilado::Variable(3), OperandoCompilado::Variable(kClaveResult),
              OperandoCompilado::Variable(3));
    c_.Emitir(codop::NADA, OperandoCompilado::Variable(5), nada, nada);
    c_.Emitir(codop::RMAY, OperandoCompilado::Real(1.5), OperandoCompilado::Direccion(1), OperandoCompilado::Variable(4));
    c_.Terminar();
    TIntegerList refs;
    c_.VariablesReferidas(refs);
    // Variables come in order of use with repeats kept: 3 twice from the sum, then 4. RESULT is
    // not listed, and neither is 5, which only a NADA mentions.
    EXPECT_EQ(refs.Items(), (std::vector<std::int32_t>{3, 3, 4}));
    const std::string listado = c_.Listado();
    const std::string cabecera = " NUM   INST" + std::string(15, ' ') + "arg 1" + std::string(15, ' ') + "arg 2" +
                                 std::string(17, ' ') + "res\r";
    EXPECT_EQ(listado.substr(0, cabecera.size()), cabecera);
    // Operand columns are 20 wide and aligned to the right, as in the header: 13 spaces and
    // "1,50000" make 20. The result address 1 is followed by the class letter, and lines end in a
    // carriage return.
    const std::string linea3 = "   3   RMAY" + std::string(13, ' ') + "1,50000" + std::string(9, ' ') + "4:" +
                               std::string(8, ' ') + "0" + std::string(19, ' ') + "1N\r";
    EXPECT_NE(listado.find(linea3), std::string::npos) << listado;
}

}  // namespace
