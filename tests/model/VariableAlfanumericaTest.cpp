/*
 * Checks a variable that stores one text per record: its records, mark equivalents, codes and
 * stream format. The fixture gives each test a workspace and a variable with fixed options. The
 * stream tests build the expected bytes by hand, joining what the base class writes to a tail made
 * by Cola, so they pin the layout as well as the round trip. Cut or inconsistent bytes are then
 * offered to LeerDeStream, which has to return false.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/Lists.h"
#include "model/VariableAlfanumerica.h"
#include "platform/ByteStream.h"
#include "study/Propietats.h"
#include "study/Workspace.h"

namespace {

std::string I32(std::int32_t v) {
    ByteWriter w;
    w.WriteI32(v);
    return w.Bytes();
}

// Strings are stored as a 32-bit byte count followed by the bytes, with no terminator, so "NS"
// takes six bytes.
std::string Texto(const std::string& bytes) { return I32(static_cast<std::int32_t>(bytes.size())) + bytes; }

class VariableAlfanumericaTest : public ::testing::Test {
protected:
    VariableAlfanumericaTest() : v(Nueva()) {}

    static TVariableAlfanumerica Nueva() {
        TPropietats o;
        o.IntGra = "NS";
        return TVariableAlfanumerica("NOMBRE", 5, o);
    }
    std::vector<std::string> Valores(const TVariableAlfanumerica& x) const {
        std::vector<std::string> t;
        for (int i = 0; i < x.NumRegistros(); ++i) t.push_back(x.Valor(i));
        return t;
    }
    // The qualified call runs the base class writer alone, giving the bytes that come before this
    // class's own tail. Call it once v is set up, because it writes v as it is at that moment.
    std::string Prefijo() {
        ByteWriter w;
        v.TVariableFisica::GuardarEnStream(w, true);
        return w.Bytes();
    }
    std::string Guardar(bool conDatos) {
        ByteWriter w;
        EXPECT_TRUE(v.GuardarEnStream(w, conDatos));
        return w.Bytes();
    }

    // Declared before v so that the workspace exists when v is constructed and is destroyed after
    // it.
    ScopedWorkspace ws;
    TVariableAlfanumerica v;
};

TEST_F(VariableAlfanumericaTest, Creacion) {
    EXPECT_EQ(v.TipoDato(), 5);
    EXPECT_EQ(v.ClaseCodigos(), 5);
    EXPECT_TRUE(v.Indicador16());
    EXPECT_TRUE(v.Indicador17());
    EXPECT_EQ(v.Longitud, 150);
    EXPECT_EQ(v.GetTextoActual(), "NS");
    EXPECT_EQ(v.GetValorMas(), "+");
    EXPECT_EQ(v.GetValorAmp(), "&");
    EXPECT_EQ(v.GetValorGuion(), "-");
    EXPECT_EQ(v.GetValorVacio(), "");
}

struct CasoEquivalente {
    const char* nombre;
    void (TVariable::*poner)(const std::string&);
    std::string (TVariable::*leer)() const;
    std::string texto;
    bool aceptado;
};

TEST_F(VariableAlfanumericaTest, CadaEquivalenteRechazaLasOtrasMarcas) {
    // The rules are not symmetric: "+" is refused for the "-" equivalent but accepted for the
    // empty one, and the "-" equivalent may itself be empty. A refused text leaves the earlier
    // equivalent in place.
    const std::vector<CasoEquivalente> casos = {
        {"guion y &", &TVariable::SetValorGuion, &TVariable::GetValorGuion, "&", false},
        {"guion y +", &TVariable::SetValorGuion, &TVariable::GetValorGuion, "+", false},
        {"guion vacio", &TVariable::SetValorGuion, &TVariable::GetValorGuion, "", true},
        {"vacio y &", &TVariable::SetValorVacio, &TVariable::GetValorVacio, "&", false},
        {"vacio y -", &TVariable::SetValorVacio, &TVariable::GetValorVacio, "-", false},
        {"vacio y +", &TVariable::SetValorVacio, &TVariable::GetValorVacio, "+", true},
        {"mas y &", &TVariable::SetValorMas, &TVariable::GetValorMas, "&", false},
        {"mas y -", &TVariable::SetValorMas, &TVariable::GetValorMas, "-", false},
        {"mas texto", &TVariable::SetValorMas, &TVariable::GetValorMas, "NS", true},
        {"amp y +", &TVariable::SetValorAmp, &TVariable::GetValorAmp, "+", false},
        {"amp y -", &TVariable::SetValorAmp, &TVariable::GetValorAmp, "-", false},
        {"amp texto", &TVariable::SetValorAmp, &TVariable::GetValorAmp, "NO", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TVariableAlfanumerica x = Nueva();
        const std::string antes = (x.*c.leer)();
        (x.*c.poner)(c.texto);
        EXPECT_EQ((x.*c.leer)(), c.aceptado ? c.texto : antes);
    }
}

TEST_F(VariableAlfanumericaTest, MarcasYEquivalentes) {
    for (const char* t : {"", "+", "&", "-", "NO", "texto"}) v.AnadirValorTexto(t);
    EXPECT_TRUE(v.EsVacio(0));
    EXPECT_TRUE(v.EsMas(1));
    EXPECT_TRUE(v.EsAmp(2));
    EXPECT_TRUE(v.EsGuion(3));
    EXPECT_FALSE(v.EsEspecial(4));
    // An equivalent adds to the mark instead of replacing it: record 4 ("NO") now counts as "&",
    // and record 2, which holds the literal "&", still does.
    v.SetValorAmp("NO");
    EXPECT_TRUE(v.EsAmp(4));
    EXPECT_TRUE(v.EsEspecial(4));
    EXPECT_TRUE(v.EsAmp(2));
    EXPECT_FALSE(v.EsEspecial(5));
    // An empty "-" equivalent makes the empty record count as both.
    v.SetValorGuion("");
    EXPECT_TRUE(v.EsGuion(0));
    EXPECT_TRUE(v.EsVacio(0));
    // Out of range reads as the empty text.
    EXPECT_TRUE(v.EsVacio(-1));
    EXPECT_TRUE(v.EsEspecial(99));
    EXPECT_FALSE(v.EsMas(99));
}

TEST_F(VariableAlfanumericaTest, ValorYSetValor) {
    EXPECT_EQ(v.Valor(-1), "");
    EXPECT_EQ(v.Valor(0), "");
    // Writing past the end grows the list with empty records, so index 3 on an empty variable
    // leaves four. A negative index throws and leaves the count alone.
    v.SetValor(3, "cuarto");
    EXPECT_EQ(Valores(v), (std::vector<std::string>{"", "", "", "cuarto"}));
    EXPECT_THROW(v.SetValor(-1, "x"), EListError);
    EXPECT_EQ(v.NumRegistros(), 4);
    // A longer text widens the column at 7 units a character, here to 210.
    v.SetValor(0, std::string(30, 'a'));
    EXPECT_EQ(v.AnchoColumna, 30 * 7);
}

TEST_F(VariableAlfanumericaTest, OperacionesDeRegistros) {
    EXPECT_EQ(v.AnadirValorTexto("a"), 0);
    EXPECT_EQ(v.AnadirValorTexto("c"), 1);
    // Inserting accepts an index from 0 up to the count: 3 with three records appends, while 5
    // with four throws.
    v.InsertarValorTexto(1, "b");
    v.InsertarValorTexto(3, "d");
    EXPECT_THROW(v.InsertarValorTexto(5, "x"), EListError);
    EXPECT_THROW(v.InsertarValorTexto(-1, "x"), EListError);
    EXPECT_EQ(Valores(v), (std::vector<std::string>{"a", "b", "c", "d"}));
    // Swapping, unlike inserting, grows the list: with four records, index 5 first adds two empty
    // ones, and then "a" changes places with the empty text at 5.
    v.IntercambiarRegistros(0, 5);
    EXPECT_EQ(Valores(v), (std::vector<std::string>{"", "b", "c", "d", "", "a"}));
    v.BorrarRegistro(0);
    EXPECT_THROW(v.BorrarRegistro(5), EListError);
    // The arguments are the first and last index, both included. A reversed range (2, 1) or one
    // running past the end (0, 7) removes nothing, while (1, 2) removes "c" and "d".
    v.BorrarRegistros(2, 1);
    v.BorrarRegistros(0, 7);
    EXPECT_EQ(v.NumRegistros(), 5);
    v.BorrarRegistros(1, 2);
    EXPECT_EQ(Valores(v), (std::vector<std::string>{"b", "", "a"}));
    // This call only shortens the list: 9 leaves the three records as they are, and 1 drops the
    // last two.
    v.SetNumRegistros(9);
    EXPECT_EQ(v.NumRegistros(), 3);
    v.SetNumRegistros(1);
    EXPECT_EQ(Valores(v), (std::vector<std::string>{"b"}));
    v.VaciarDatos();
    EXPECT_EQ(v.NumRegistros(), 0);
    v.SetTextoActual(" ");
    EXPECT_EQ(v.GetTextoActual(), "");
}

TEST_F(VariableAlfanumericaTest, CodigosDeTexto) {
    // Two quoted texts joined by "_" form a range, so "BETA" falls between "A" and "M". Both calls
    // return 1, so the result is not the index of the new code.
    ASSERT_EQ(v.AnadirCodigo("Primera mitad", "\"A\"_\"M\""), 1);
    ASSERT_EQ(v.AnadirCodigo("Zeta", "\"Z\""), 1);
    for (const char* t : {"BETA", "Z", "zz"}) v.AnadirValorTexto(t);
    EXPECT_EQ(v.CodigosDeRegistro(0)->Items(), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(v.TextosCodigos(0), "Primera mitad");
    EXPECT_EQ(v.TextosCodigos(1), "Zeta");
    EXPECT_EQ(v.CodigosDeRegistro(2)->Count(), 0);
    EXPECT_EQ(v.TextosCodigos(2), "zz");
}

// After the stored-data part: five texts, the count and the sized block of CR LF lines.
std::string Cola(const std::vector<std::string>& textos, std::int32_t registros, const std::string& bloque) {
    std::string b;
    for (const std::string& t : textos) b += Texto(t);
    return b + I32(registros) + I32(static_cast<std::int32_t>(bloque.size())) + bloque;
}

TEST_F(VariableAlfanumericaTest, RegistroConBloqueDeLineas) {
    v.SetValorVacio("NADA");
    v.SetValorMas("NS");
    v.SetValorAmp("NC");
    v.SetValorGuion("X");
    for (const char* t : {"uno", "", "a\xC3\xB1o"}) v.AnadirValorTexto(t);
    // The block is in Windows-1252, so the UTF-8 bytes C3 B1 become the single byte F1 and the
    // block takes 5 + 2 + 5 = 12 bytes. The empty record is kept as a bare CR LF.
    const std::string esperado =
        Prefijo() + Cola({"NS", "NADA", "NS", "NC", "X"}, 3, std::string("uno\r\n") + "\r\n" + "a\xF1o\r\n");
    EXPECT_EQ(Guardar(true), esperado);

    TVariableAlfanumerica leida = Nueva();
    ByteReader r(esperado);
    ASSERT_TRUE(leida.LeerDeStream(r, true));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(Valores(leida), (std::vector<std::string>{"uno", "", "a\xC3\xB1o"}));
    EXPECT_EQ(leida.GetValorVacio(), "NADA");
    EXPECT_EQ(leida.GetValorMas(), "NS");
    EXPECT_EQ(leida.GetValorAmp(), "NC");
    EXPECT_EQ(leida.GetValorGuion(), "X");
    EXPECT_EQ(leida.GetTextoActual(), "NS");

    // With false the reader still walks through the whole record, leaving the stream at its end,
    // but the records already held stay.
    TVariableAlfanumerica sinDatos = Nueva();
    sinDatos.AnadirValorTexto("previo");
    ByteReader r2(esperado);
    ASSERT_TRUE(sinDatos.LeerDeStream(r2, false));
    EXPECT_TRUE(r2.AtEnd());
    EXPECT_EQ(Valores(sinDatos), (std::vector<std::string>{"previo"}));
}

TEST_F(VariableAlfanumericaTest, GuardadoSinDatosLeidoConDatos) {
    v.AnadirValorTexto("uno");
    const std::string bytes = Guardar(false);
    EXPECT_EQ(bytes, Prefijo() + Cola({"NS", "", "+", "&", "-"}, 0, ""));
    TVariableAlfanumerica leida = Nueva();
    // The stored count is 0 and the flag is true, so reading replaces this record with nothing.
    leida.AnadirValorTexto("previo");
    ByteReader r(bytes);
    ASSERT_TRUE(leida.LeerDeStream(r, true));
    EXPECT_EQ(leida.NumRegistros(), 0);
}

TEST_F(VariableAlfanumericaTest, UnSaltoDeLineaDentroDeUnValorNoRompeElBloque) {
    // A CR LF inside a value would read back as two lines and upset the count, so it is saved as
    // one space. A lone CR does not end a line and survives.
    for (const char* t : {"linea\r\notra", "b\rc", "d"}) v.AnadirValorTexto(t);
    TVariableAlfanumerica leida = Nueva();
    const std::string bytes = Guardar(true);
    ByteReader r(bytes);
    ASSERT_TRUE(leida.LeerDeStream(r, true));
    EXPECT_EQ(Valores(leida), (std::vector<std::string>{"linea otra", "b\rc", "d"}));
}

TEST_F(VariableAlfanumericaTest, CortadoEnCualquierPuntoSeRechaza) {
    for (const char* t : {"uno", "", "tres"}) v.AnadirValorTexto(t);
    const std::string bytes = Guardar(true);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        TVariableAlfanumerica leida = Nueva();
        ByteReader r(std::string_view(bytes).substr(0, n));
        EXPECT_FALSE(leida.LeerDeStream(r, true)) << n;
    }
}

TEST_F(VariableAlfanumericaTest, CuentaQueNoCasaConLasLineas) {
    const std::string prefijo = Prefijo();
    const std::vector<std::string> textos = {"", "", "+", "&", "-"};
    // The block holds two lines, so a count of 1 leaves one over, 3 asks for one too many and -1
    // is no count at all.
    for (std::int32_t registros : {1, 3, -1}) {
        SCOPED_TRACE(registros);
        TVariableAlfanumerica leida = Nueva();
        const std::string bytes = prefijo + Cola(textos, registros, "a\r\nb\r\n");
        ByteReader r(bytes);
        EXPECT_FALSE(leida.LeerDeStream(r, true));
    }
    // The last line may lack its CR LF.
    TVariableAlfanumerica leida = Nueva();
    const std::string bytes = prefijo + Cola(textos, 2, "a\r\nb");
    ByteReader r(bytes);
    ASSERT_TRUE(leida.LeerDeStream(r, true));
    EXPECT_EQ(Valores(leida), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
