/*
 * Tests the single code classes: how a definition text becomes ranges, which numbers or texts
 * those contain, how the text is rebuilt and how a code is stored as bytes. One table of cases
 * runs through the four parameterised tests, which compile, rebuild, write and read, and cut the
 * record short. The remaining tests cover refused texts, labels, hidden codes, damaged records and
 * the value added to a code. Codes are mostly created through a small factory and handled through
 * their base class, so one test body serves the six classes.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Codigo.h"
#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "model/VariableFecha.h"
#include "study/Workspace.h"

namespace {

// Selects the class that Nuevo creates. The kind byte in a record comes from TipoCodigo and not
// from these values.
enum class Clase { Nat, Real, Alf, Fecha, Hora, FechaHora };

std::unique_ptr<TCodigo> Nuevo(Clase clase, const std::string& etiqueta = "Código") {
    switch (clase) {
        case Clase::Nat: return std::make_unique<TCodigoNat>(etiqueta);
        case Clase::Real: return std::make_unique<TCodigoReal>(etiqueta);
        case Clase::Alf: return std::make_unique<TCodigoAlf>(etiqueta);
        case Clase::Fecha: return std::make_unique<TCodigoFecha>(etiqueta);
        case Clase::Hora: return std::make_unique<TCodigoHora>(etiqueta);
        case Clase::FechaHora: return std::make_unique<TCodigoFechaHora>(etiqueta);
    }
    // Reached only with a value outside the enumerators, since each of them returns above. The
    // switch has no default, which lets the compiler warn when a new enumerator is not handled.
    return nullptr;
}

double Dia(int a, int m, int d) { return CodificarFecha(a, m, d); }

// Gives the time as a fraction of a day, so it can be added to Dia: Dia(2020, 1, 1) + Hora(10, 0)
// is ten in the morning of that day.
double Hora(int h, int mi, int s = 0, int ms = 0) {
    double t = 0.0;
    CodificarHora(h, mi, s, ms, t);
    return t;
}

// A probe: a number for the numeric and time classes, a text for text codes.
struct Sonda {
    double numero;
    std::string texto;
    bool dentro;
};

// N and T fill one half of a probe and leave the other at its default. The test picks the half to
// use from the class of the case.
Sonda N(double v, bool dentro) { return {v, {}, dentro}; }
Sonda T(std::string t, bool dentro) { return {0.0, std::move(t), dentro}; }

// The field texto is the rebuilt definition, which often differs from the one typed. textoExacto
// comes last with a default so that rows can leave it out; it is false where rebuilding loses
// digits.
struct Caso {
    const char* nombre;
    Clase clase;
    std::string definicion;
    std::string texto;  // GetDefinicion
    int elementos;
    std::vector<Sonda> sondas;
    bool textoExacto = true;  // the rebuilt text keeps every digit
};

class CodigoTest : public ::testing::Test {
protected:
    ScopedWorkspace ws;  // es profile: "," decimal, ";" list, dd/MM/yyyy
};

// Both ends of a range count as inside: "_10" contains 10 but not 10.5. Natural definitions are
// written in whole numbers, yet the probes are compared as doubles, so 4.9 is outside "5".
std::vector<Caso> Casos() {
    // Open ends are rebuilt differently by class. Numbers and dates keep the bare "_", texts write
    // "" below and "ÿ" above, and an open lower time becomes 00:00:00. In FechaHoraAntigua, values
    // before day zero carry their time part away from zero: -1.75 is 29/12/1899 at 18:00 and -1.8
    // is 19:12 on that day. After FechaHoraContinua the first falls on the upper limit and the
    // second beyond it, although -1.8 is the smaller number.
    return {
        {"NatUno", Clase::Nat, "5", "5", 1, {N(5, true), N(4.9, false), N(5.1, false)}},
        {"NatAbiertoBajo", Clase::Nat, "_10", "_10", 1, {N(-1e299, true), N(10, true), N(10.5, false)}},
        {"NatAbiertoAlto", Clase::Nat, "3_", "3_", 1, {N(3, true), N(1e299, true), N(2.99, false)}},
        {"NatLista", Clase::Nat, "1;3_5", "1;3_5", 2, {N(1, true), N(4, true), N(2, false), N(6, false)}},
        {"NatRecortado", Clase::Nat, "  7_9 ", "7_9", 1, {N(8, true)}},
        {"RealNegativo", Clase::Real, "-2,5", "-2,5", 1, {N(-2.5, true), N(2.5, false)}},
        {"RealRango", Clase::Real, "1,5_2,25", "1,5_2,25", 1, {N(2, true), N(2.3, false), N(1.4, false)}},
        {"RealSeisDecimales", Clase::Real, "0,1234567", "0,123457", 1, {N(0.1234567, true)}, false},
        {"AlfRango", Clase::Alf, "\"A\"_\"M\"", "\"A\"_\"M\"", 1,
         {T("B", true), T("ABC", true), T("M", true), T("MA", false), T("a", false)}},
        {"AlfUno", Clase::Alf, "\"x\";\"ñ\"", "\"x\";\"ñ\"", 2, {T("x", true), T("ñ", true), T("xx", false)}},
        {"AlfAbiertoBajo", Clase::Alf, "_\"M\"", "\"\"_\"M\"", 1, {T("", true), T("Lz", true), T("N", false)}},
        {"AlfAbiertoAlto", Clase::Alf, "\"M\"_", "\"M\"_\"ÿ\"", 1, {T("ñu", true), T("ÿ", true), T("L", false)}},
        {"FechaUna", Clase::Fecha, "1/2/2020", "01/02/2020", 1,
         {N(Dia(2020, 2, 1), true), N(Dia(2020, 2, 2), false)}},
        {"FechaRango", Clase::Fecha, "1/1/2020_31/12/2020", "01/01/2020_31/12/2020", 1,
         {N(Dia(2020, 6, 30), true), N(Dia(2021, 1, 1), false)}},
        {"FechaAbiertaBaja", Clase::Fecha, "_1/1/2020", "_01/01/2020", 1,
         {N(Dia(1900, 1, 1), true), N(Dia(2020, 1, 2), false)}},
        {"FechaSegundaAbierta", Clase::Fecha, "1/1/20;5/5/2020_", "01/01/2020;05/05/2020_", 2,
         {N(Dia(2020, 1, 1), true), N(Dia(2999, 1, 1), true), N(Dia(2020, 3, 3), false)}},
        {"HoraUna", Clase::Hora, "10:30", "10:30:00", 1, {N(Hora(10, 30), true), N(Hora(10, 31), false)}},
        {"HoraRango", Clase::Hora, "8:00_12:00", "08:00:00_12:00:00", 1,
         {N(Hora(9, 15), true), N(Hora(12, 0, 1), false)}},
        {"HoraAbiertaBaja", Clase::Hora, "_12:00", "00:00:00_12:00:00", 1, {N(0.0, true)}},
        {"HoraAbiertaAlta", Clase::Hora, "12:00_", "12:00:00_", 1,
         {N(Hora(23, 59, 59, 500), true), N(Hora(11, 59), false)}},
        {"FechaHoraUna", Clase::FechaHora, "1/1/2020;10:00", "01/01/2020;10:00:00", 1,
         {N(Dia(2020, 1, 1) + Hora(10, 0), true), N(Dia(2020, 1, 1), false)}},
        {"FechaHoraRango", Clase::FechaHora, "1/1/2020;10:00_2/1/2020;11:00", "01/01/2020;10:00:00_02/01/2020;11:00:00",
         1, {N(Dia(2020, 1, 2), true), N(Dia(2020, 1, 2) + Hora(11, 1), false)}},
        {"FechaHoraAntigua", Clase::FechaHora, "15/6/1850;6:00_29/12/1899;18:00", "15/06/1850;06:00:00_29/12/1899;18:00:00",
         1, {N(FechaHoraContinua(-1.75), true), N(FechaHoraContinua(-1.8), false)}},
        {"FechaHoraAbiertaBaja", Clase::FechaHora, "_1/1/2020;10:00", "_01/01/2020;10:00:00", 1,
         {N(Dia(1, 6, 1), true), N(Dia(2020, 1, 1) + Hora(10, 1), false)}},
    };
}

// Joins the fixture, for its workspace, with the parameter interface that provides GetParam.
class CodigoCasoTest : public CodigoTest, public ::testing::WithParamInterface<Caso> {};

TEST_P(CodigoCasoTest, CompilaReconstruyeYContiene) {
    const Caso& c = GetParam();
    auto codigo = Nuevo(c.clase);
    // ProbarDefinicion gives the same verdict as SetDefinicion but stores nothing, so the element
    // count must still be 0 before the real call.
    ASSERT_TRUE(codigo->ProbarDefinicion(c.definicion));
    EXPECT_EQ(codigo->NumeroElementos(), 0) << "ProbarDefinicion changed the code";
    ASSERT_TRUE(codigo->SetDefinicion(c.definicion));
    EXPECT_EQ(codigo->NumeroElementos(), c.elementos);
    EXPECT_EQ(codigo->GetDefinicion(), c.texto);
    for (const Sonda& s : c.sondas) {
        // Text codes are asked through ContieneTexto and the other classes through ContieneNumero.
        const bool dentro = c.clase == Clase::Alf ? codigo->ContieneTexto(s.texto) : codigo->ContieneNumero(s.numero);
        EXPECT_EQ(dentro, s.dentro) << "probe " << s.texto << s.numero;
    }
}

// The rebuilt text compiles back to the same list: copies of a code keep its meaning.
TEST_P(CodigoCasoTest, TextoReconstruidoCompilaIgual) {
    const Caso& c = GetParam();
    auto original = Nuevo(c.clase);
    ASSERT_TRUE(original->SetDefinicion(c.definicion));
    auto copia = Nuevo(c.clase);
    ASSERT_TRUE(copia->SetDefinicion(original->GetDefinicion())) << original->GetDefinicion();
    EXPECT_EQ(copia->GetDefinicion(), c.texto);
    // The bytes can match only if the text kept every digit. "0,1234567" is rebuilt as "0,123457",
    // which is another double, though the text made from it is again the same.
    if (c.textoExacto) {
        EXPECT_EQ(copia->Bytes(), original->Bytes());
    }
}

TEST_P(CodigoCasoTest, RegistroIdaYVuelta) {
    const Caso& c = GetParam();
    // The accented label and the group 3 differ from the defaults, so a field that was written but
    // not read back would be noticed.
    auto codigo = Nuevo(c.clase, "Etiqueta ñ");
    ASSERT_TRUE(codigo->SetDefinicion(c.definicion));
    codigo->SetGrupo(3);
    ByteWriter w;
    codigo->GuardarEnStream(w);
    EXPECT_FALSE(codigo->EtiquetaModificada());

    ByteReader r(w.Bytes());
    // The start value is none of the kinds, so a byte that was not really read cannot pass the
    // comparison.
    std::uint8_t tipo = 0xEE;
    // The kind byte has to be taken before LeerDeStream, which starts at the label. Whoever reads
    // a record needs that byte first to know which class to create.
    ASSERT_TRUE(r.ReadU8(tipo));
    EXPECT_EQ(tipo, codigo->TipoCodigo());
    auto leido = Nuevo(c.clase, "x");
    ASSERT_TRUE(leido->LeerDeStream(r));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(leido->Etiqueta(), "Etiqueta ñ");
    EXPECT_TRUE(leido->Visible());
    EXPECT_EQ(leido->Grupo(), 3);
    EXPECT_FALSE(leido->EtiquetaModificada());
    EXPECT_EQ(leido->Bytes(), codigo->Bytes());
    EXPECT_EQ(leido->GetDefinicion(), c.texto);
    // The added value belongs to TCodigoValores and not to the common base. The cast is not
    // checked at run time and relies on the classes made by Nuevo deriving from it.
    EXPECT_EQ(static_cast<TCodigoValores&>(*leido).ValorAnadido(),
              static_cast<TCodigoValores&>(*codigo).ValorAnadido());

    ByteWriter otra;
    // A second write compared byte by byte covers the whole record, including parts that the
    // getters above do not show.
    leido->GuardarEnStream(otra);
    EXPECT_EQ(otra.Bytes(), w.Bytes());
}

TEST_P(CodigoCasoTest, RegistroCortadoEnCadaPosicionSeRechaza) {
    const Caso& c = GetParam();
    auto codigo = Nuevo(c.clase);
    ASSERT_TRUE(codigo->SetDefinicion(c.definicion));
    ByteWriter w;
    codigo->GuardarEnStream(w);
    const std::string registro = w.Bytes().substr(1);  // the list reads the kind byte
    for (std::size_t corte = 0; corte < registro.size(); ++corte) {
        // The record ends with the added double, so even a cut of one byte leaves it incomplete.
        // No shorter prefix may be taken for a whole code.
        ByteReader r(std::string_view(registro).substr(0, corte));
        auto leido = Nuevo(c.clase);
        EXPECT_FALSE(leido->LeerDeStream(r)) << "cut at " << corte;
    }
}

// GoogleTest builds the test names from nombre and requires them to be unique and made of ASCII
// letters, digits and underscores, so a new row in Casos must follow that rule.
INSTANTIATE_TEST_SUITE_P(Clases, CodigoCasoTest, ::testing::ValuesIn(Casos()),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct Rechazo {
    Clase clase;
    std::string texto;
};

TEST_F(CodigoTest, TextosQueNoCompilanNoCambianElCodigo) {
    // The reasons vary: "3_1" runs backwards, "1; 3_5" has a space inside the list, "_" has no
    // limit at either end, and "1.5" uses the wrong decimal mark for the profile. 29/2/1900 does
    // not exist because 1900 is divisible by 100 but not by 400, and a date-time code needs its
    // time part.
    const std::vector<Rechazo> casos = {
        {Clase::Nat, "3_1"},       {Clase::Nat, "-2"},         {Clase::Nat, "1; 3_5"},
        {Clase::Nat, ""},          {Clase::Nat, "1;"},         {Clase::Nat, "5x"},
        {Clase::Nat, "_"},         {Clase::Real, "1.5"},       {Clase::Real, "2,5_1"},
        {Clase::Alf, "\"A"},       {Clase::Alf, "A"},          {Clase::Alf, "\"M\"_\"A\""},
        {Clase::Fecha, "31/4/2001"}, {Clase::Fecha, "29/2/1900"}, {Clase::Fecha, "1/13/2001"},
        {Clase::Hora, "24:00"},    {Clase::Hora, "12:60"},     {Clase::FechaHora, "1/1/2020"},
    };
    for (const Rechazo& c : casos) {
        auto codigo = Nuevo(c.clase);
        EXPECT_FALSE(codigo->ProbarDefinicion(c.texto)) << c.texto;
        EXPECT_FALSE(codigo->SetDefinicion(c.texto)) << c.texto;
        EXPECT_EQ(codigo->NumeroElementos(), 0) << c.texto;
    }
    TCodigoNat nat("n");
    ASSERT_TRUE(nat.SetDefinicion("5"));
    nat.SetModificado(false);
    // A refused text must not disturb a code that already compiled: it keeps "5" and is not marked
    // as modified.
    EXPECT_FALSE(nat.SetDefinicion("3_1"));
    EXPECT_EQ(nat.GetDefinicion(), "5");
    EXPECT_FALSE(nat.Modificado());
    EXPECT_TRUE(nat.SetDefinicion("6"));
    EXPECT_TRUE(nat.Modificado());
}

TEST_F(CodigoTest, CodigoSinCompilarNoTieneElementos) {
    for (Clase clase : {Clase::Nat, Clase::Real, Clase::Alf, Clase::Fecha, Clase::Hora, Clase::FechaHora}) {
        auto codigo = Nuevo(clase);
        EXPECT_EQ(codigo->NumeroElementos(), 0);
        EXPECT_EQ(codigo->GetDefinicion(), "");
        EXPECT_EQ(codigo->TextoElemento(0, true), "");
        // A code without elements contains nothing, not even 0 or the empty text, so it never acts
        // as a match for everything.
        EXPECT_FALSE(codigo->ContieneNumero(0.0));
        EXPECT_FALSE(codigo->ContieneTexto(""));
        EXPECT_TRUE(codigo->Visible());
        EXPECT_EQ(codigo->Grupo(), -1);
        // A new code counts as modified from the start, before anything has been set on it.
        EXPECT_TRUE(codigo->Modificado());
    }
}

TEST_F(CodigoTest, TextoElementoPorClase) {
    struct Fila {
        Clase clase;
        std::string definicion;
        int elemento;
        std::string bajo;
        std::string alto;
    };
    // An open numeric end gives an empty text, while the open upper end of a text range gives its
    // stored limit "ÿ". A single value gives the same text on both sides. The real number keeps
    // its seven decimals here, although GetDefinicion rounds it to six. A position past the end or
    // below zero gives two empty texts.
    const std::vector<Fila> filas = {
        {Clase::Nat, "_10", 0, "", "10"},
        {Clase::Nat, "1;3_", 1, "3", ""},
        {Clase::Real, "0,1234567", 0, "0,1234567", "0,1234567"},
        {Clase::Alf, "\"A\"_", 0, "\"A\"", "\"ÿ\""},
        {Clase::Fecha, "1/2/2020_3/4/2021", 0, "01/02/2020", "03/04/2021"},
        {Clase::Hora, "8:05_9:10:11", 0, "08:05:00", "09:10:11"},
        {Clase::FechaHora, "1/2/2020;8:05", 0, "01/02/2020;08:05:00", "01/02/2020;08:05:00"},
        {Clase::Nat, "5", 1, "", ""},
        {Clase::Alf, "\"A\"", -1, "", ""},
    };
    for (const Fila& f : filas) {
        auto codigo = Nuevo(f.clase);
        ASSERT_TRUE(codigo->SetDefinicion(f.definicion)) << f.definicion;
        EXPECT_EQ(codigo->TextoElemento(f.elemento, true), f.bajo) << f.definicion;
        EXPECT_EQ(codigo->TextoElemento(f.elemento, false), f.alto) << f.definicion;
    }
}

TEST_F(CodigoTest, LimitesEnSuSitioFijo) {
    TCodigoNat nat("n");
    ASSERT_TRUE(nat.SetDefinicion("_10;3"));
    // An open end is stored as a marker number in the place of the limit, so callers that do
    // arithmetic with limits must test for it first.
    EXPECT_EQ(nat.Limite(0, true), kAbiertoBajo);
    EXPECT_EQ(nat.Limite(0, false), 10.0);
    EXPECT_EQ(nat.Limite(1, true), 3.0);
    // The code has elements 0 and 1; asking for element 2 gives the absent value and does not
    // throw.
    EXPECT_EQ(nat.Limite(2, true), kValorAusente);
    TCodigoFecha fecha("f");
    ASSERT_TRUE(fecha.SetDefinicion("1/1/2020_"));
    EXPECT_EQ(fecha.Limite(0, false), kFechaAbiertaAlta);
}

TEST_F(CodigoTest, RealUsaElSeparadorDecimalRegional) {
    // The profile is changed before the definition is compiled, since the decimal mark is taken
    // from the workspace. With "." for decimals and ";" for lists the comma has no role left,
    // which is why "-2,5" is refused below.
    ws.Get().Regional = RegionalProfile::ForLanguage("en");
    ws.Get().Regional.list = ';';
    TCodigoReal real("r");
    ASSERT_TRUE(real.SetDefinicion("-2.5_3.75"));
    EXPECT_EQ(real.GetDefinicion(), "-2.5_3.75");
    EXPECT_FALSE(real.ProbarDefinicion("-2,5"));
}

TEST_F(CodigoTest, EtiquetaDeUnoA255Caracteres) {
    // The constructor takes an empty label, whereas SetEtiqueta ignores one.
    TCodigoNat codigo("");
    EXPECT_EQ(codigo.Etiqueta(), "");
    EXPECT_FALSE(codigo.EtiquetaModificada());
    std::string largo;
    for (int i = 0; i < 255; ++i) largo += "ñ";  // 255 characters, 510 bytes
    codigo.SetEtiqueta(largo);
    EXPECT_EQ(codigo.Etiqueta(), largo);
    EXPECT_TRUE(codigo.EtiquetaModificada());
    // A label of 256 characters is ignored whole and not cut to 255, and no error is reported; the
    // same goes for the empty label below. The limit counts characters, not bytes.
    codigo.SetEtiqueta(largo + "a");
    EXPECT_EQ(codigo.Etiqueta(), largo);
    codigo.SetEtiqueta("");
    EXPECT_EQ(codigo.Etiqueta(), largo);
}

std::string I32(std::int32_t v) {
    std::string b;
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
    return b;
}

// Gives the eight bytes of a double as they lie in a record, lowest first: 1.0 has the bits
// 3FF0000000000000, so it becomes six zero bytes followed by F0 3F.
std::string Dbl(double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    std::string b;
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    return b;
}

// kind, label length and label, compiled size and form, group, added double.
TEST_F(CodigoTest, RegistroByteAByte) {
    TCodigoNat codigo("Uno");
    ASSERT_TRUE(codigo.SetDefinicion("5_7"));
    codigo.SetGrupo(2);
    codigo.SetVisible(false);
    // The compiled form has a byte for the list, the element count, a byte for the element and two
    // doubles, each behind a zero byte: 1 + 4 + 1 + 1 + 8 + 1 + 8 makes the 24 bytes stated in the
    // record. A zero byte needs the string constructor with a length, because a plain literal
    // would end at it.
    const std::string compilado = std::string("\x01", 1) + I32(1) + "\x02" + std::string("\x00", 1) + Dbl(5.0) +
                                  std::string("\x00", 1) + Dbl(7.0);
    // A hidden code has the mark A0 after its label and the stored length counts it, so "Uno" is
    // written with length 4. The last double is the initial added value of a natural code.
    const std::string esperado = std::string("\x00", 1) + I32(4) + "Uno\xA0" + I32(24) + compilado + I32(2) +
                                 Dbl(-1.69e308);
    ByteWriter w;
    codigo.GuardarEnStream(w);
    EXPECT_EQ(w.Bytes(), esperado);
    // Writing adds the mark to the record only; the label in memory stays as it was.
    EXPECT_EQ(codigo.Etiqueta(), "Uno");
}

TEST_F(CodigoTest, CodigoOcultoGuardaLaMarcaYVuelveOculto) {
    TCodigoAlf codigo("Otros");
    codigo.SetVisible(false);
    ByteWriter w;
    codigo.GuardarEnStream(w);
    ByteReader r(w.Bytes());
    std::uint8_t tipo = 0;
    std::int32_t largo = 0;
    std::string etiqueta;
    // The label is read by hand to see the raw form: five letters and the mark, six bytes in all.
    ASSERT_TRUE(r.ReadU8(tipo) && r.ReadI32(largo) && r.ReadBytes(6, etiqueta));
    EXPECT_EQ(largo, 6);
    EXPECT_EQ(etiqueta, "Otros\xA0");

    // LeerDeStream expects the record without its kind byte, so the view starts at 1.
    ByteReader lector(std::string_view(w.Bytes()).substr(1));
    TCodigoAlf leido("x");
    ASSERT_TRUE(leido.LeerDeStream(lector));
    EXPECT_FALSE(leido.Visible());
    EXPECT_EQ(leido.Etiqueta(), "Otros");
}

// The limit of 255 applies to the label without its mark, so the record carries 256 bytes of
// label. A reader that stopped at 255 would lose the mark and bring the code back visible.
TEST_F(CodigoTest, EtiquetaDe255CaracteresOcultaVuelveEntera) {
    const std::string etiqueta(255, 'z');
    TCodigoNat codigo(etiqueta);
    codigo.SetVisible(false);
    ByteWriter w;
    codigo.GuardarEnStream(w);
    ByteReader r(std::string_view(w.Bytes()).substr(1));
    TCodigoNat leido("x");
    ASSERT_TRUE(leido.LeerDeStream(r));
    EXPECT_EQ(leido.Etiqueta(), etiqueta);
    EXPECT_FALSE(leido.Visible());
}

TEST_F(CodigoTest, VariasMarcasDeOcultoSeQuitanTodas) {
    // The label is stored with length 4, two letters and two marks, and both marks must go. A
    // compiled size of 0 is valid too and gives a code without elements.
    const std::string registro = I32(4) + "Ab\xA0\xA0" + I32(0) + I32(-1) + Dbl(0.0);
    ByteReader r(registro);
    TCodigoReal leido("x");
    ASSERT_TRUE(leido.LeerDeStream(r));
    EXPECT_EQ(leido.Etiqueta(), "Ab");
    EXPECT_FALSE(leido.Visible());
    EXPECT_EQ(leido.NumeroElementos(), 0);
}

// Records whose counts or compiled form do not hold together.
TEST_F(CodigoTest, RegistrosDanadosSeRechazan) {
    // A well-formed numeric element from 1 to 2; the damaged records below are mostly built around
    // it so that each has one fault.
    const std::string elemento = std::string("\x02\x00", 2) + Dbl(1.0) + std::string("\x00", 1) + Dbl(2.0);
    // The same range form for texts, where each limit has its own lead byte, a length and the
    // characters, here from "a" to "b".
    const std::string texto = std::string("\x02\x06", 2) + I32(1) + "a" + "\x06" + I32(1) + "b";
    // Wraps a compiled form in a correct label, size, group and added value, so that a refusal can
    // be due only to the compiled form.
    const auto registro = [](const std::string& compilado) {
        return I32(1) + "E" + I32(static_cast<std::int32_t>(compilado.size())) + compilado + I32(-1) + Dbl(0.0);
    };
    struct Danado {
        const char* nombre;
        bool alfanumerico;
        std::string bytes;
    };
    // The compiled form must use up exactly the size stated for it: a missing element and a spare
    // byte are both refused. The kind of element must also suit the class, so a text element fails
    // in a natural code and a number in a text code.
    const std::vector<Danado> casos = {
        {"EtiquetaNegativa", false, I32(-1) + I32(0) + I32(-1) + Dbl(0.0)},
        {"EtiquetaMasLargaQueElRegistro", false, I32(1000) + "abc"},
        {"CuentaDeMasElementos", false, registro("\x01" + I32(2) + elemento)},
        {"CuentaNegativa", false, registro("\x01" + I32(-1))},
        {"SobranBytes", false, registro("\x01" + I32(1) + elemento + "x")},
        {"ClaseDeListaMala", false, registro("\x07" + I32(1) + elemento)},
        {"ElementoMalo", false, registro("\x01" + I32(1) + "\x03" + elemento.substr(1))},
        {"TextoEnCodigoNumerico", false, registro("\x01" + I32(1) + texto)},
        {"NumeroEnCodigoDeTexto", true, registro("\x01" + I32(1) + elemento)},
        {"LargoDeTextoDeMas", true, registro("\x01" + I32(1) + std::string("\x02\x06", 2) + I32(99) + "a")},
    };
    for (const Danado& c : casos) {
        ByteReader r(c.bytes);
        auto codigo = Nuevo(c.alfanumerico ? Clase::Alf : Clase::Nat);
        EXPECT_FALSE(codigo->LeerDeStream(r)) << c.nombre;
        EXPECT_TRUE(r.Failed()) << c.nombre;
    }
    // The counterpart of the refusals: the text element that failed in a natural code is accepted
    // by a text code, so the wrapper itself is valid. "ab" lies between "a" and "b".
    const std::string valido = registro("\x01" + I32(1) + texto);
    ByteReader bueno(valido);
    TCodigoAlf alf("x");
    EXPECT_TRUE(alf.LeerDeStream(bueno));
    EXPECT_TRUE(alf.Contiene("ab"));
}

TEST_F(CodigoTest, ValorNumericoDelCodigoNatural) {
    TCodigoNat codigo("n");
    EXPECT_EQ(codigo.ValorNumerico(), "");
    EXPECT_TRUE(codigo.SetValorNumerico("2,345"));
    // The value is kept with two decimals, so "2,345" reads back as "2,35".
    EXPECT_EQ(codigo.ValorNumerico(), "2,35");
    EXPECT_FALSE(codigo.SetValorNumerico("abc"));
    EXPECT_EQ(codigo.ValorNumerico(), "2,35");
    EXPECT_TRUE(codigo.SetValorNumerico("  "));
    EXPECT_EQ(codigo.ValorNumerico(), "");
    // A blank text clears the value by storing the marker kMarcaNC, which reads as an empty text.
    // Zero is a real value and reads as "0", so the two must not be mixed up.
    EXPECT_EQ(codigo.ValorAnadido(), kMarcaNC);
    EXPECT_TRUE(codigo.SetValorNumerico("0"));
    EXPECT_EQ(codigo.ValorNumerico(), "0");
}

TEST_F(CodigoTest, ValoresAnadidosIniciales) {
    // Natural codes start from a different number than the other five classes, so a test for an
    // unset value depends on the class.
    EXPECT_EQ(TCodigoNat("a").ValorAnadido(), -1.69e308);
    for (Clase clase : {Clase::Real, Clase::Alf, Clase::Fecha, Clase::Hora, Clase::FechaHora}) {
        // The pointer returned by Nuevo is a temporary that lives until the end of the full
        // expression, long enough for the call on the object it owns.
        EXPECT_EQ(static_cast<TCodigoValores&>(*Nuevo(clase)).ValorAnadido(), -1.0e300);
    }
}

// These numbers are the first byte of each stored code and decide which class reads it back, so
// changing one would make existing records unreadable or give them another meaning.
TEST_F(CodigoTest, TiposDeCodigo) {
    const std::vector<std::uint8_t> esperados = {0, 1, 2, 3, 4, 5};
    const std::vector<Clase> clases = {Clase::Nat, Clase::Real, Clase::Alf, Clase::Fecha, Clase::Hora, Clase::FechaHora};
    for (std::size_t i = 0; i < clases.size(); ++i) EXPECT_EQ(Nuevo(clases[i])->TipoCodigo(), esperados[i]);
}

}  // namespace
