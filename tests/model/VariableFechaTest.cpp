/*
 * Checks the variables that hold dates, times and date-times as doubles counted in days, plus two
 * kinds that stamp the clock into their records. The fixture supplies a workspace with day-first
 * settings and a fixed clock, so parsing, display and stamping do not depend on when the tests
 * run. Text goes in through the parsing methods and comes back as values, display text, mark tests
 * or codes. The last part writes a date-time variable to bytes, inspects the tail by hand, and
 * reads it back whole, cut or damaged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "model/VariableFecha.h"
#include "platform/ByteStream.h"
#include "study/Propietats.h"
#include "study/Workspace.h"

namespace {

// In days: 1e-7 of a day is about 8.6 milliseconds.
constexpr double kTolerancia = 1e-7;

double Fecha(int anyo, int mes, int dia) { return CodificarFecha(anyo, mes, dia); }

// Gives a fraction of a day, so Hora(10, 30) is 0.4375 and can be added to a date from the epoch
// on. Before the epoch a plain sum does not give the stored form, because the time there counts
// away from zero.
double Hora(int h, int m, int s = 0) {
    double v = 0.0;
    CodificarHora(h, m, s, 0, v);
    return v;
}

// A fixed clock for as long as it lives.
class RelojFijo {
public:
    // FijarRelojLocal hands back the clock it replaces, and the destructor reinstates it. The
    // lambda holds this, so the object must stay where it was built; a copy would also restore the
    // earlier clock a second time.
    explicit RelojFijo(double ahora) : anterior_(FijarRelojLocal([this] { return ahora_; })), ahora_(ahora) {}
    ~RelojFijo() { FijarRelojLocal(anterior_); }
    RelojFijo(const RelojFijo&) = delete;
    RelojFijo& operator=(const RelojFijo&) = delete;
    void Poner(double ahora) { ahora_ = ahora; }

private:
    RelojLocal anterior_;
    double ahora_;
};

TPropietats Opciones(const std::string& intro = {}) {
    TPropietats o;
    o.IntGra = intro;
    return o;
}

enum class Clase { Fecha, Hora, FechaHora };

std::unique_ptr<TVariableTiempo> Crear(Clase clase, const std::string& intro = {}) {
    switch (clase) {
        case Clase::Fecha:
            return std::make_unique<TVariableFecha>("F", 6, Opciones(intro));
        case Clase::Hora:
            return std::make_unique<TVariableHora>("H", 7, Opciones(intro));
        case Clase::FechaHora:
            return std::make_unique<TVariableFechaHora>("FH", 8, Opciones(intro));
    }
    return nullptr;
}

// Marks are exact doubles; dates and times are compared to the millisecond's tenth.
void ExpectValor(double real, double esperado) {
    if (esperado < kUmbralMarca) {
        EXPECT_EQ(real, esperado);
    } else {
        EXPECT_NEAR(real, esperado, kTolerancia);
    }
}

// es profile: dd/MM/yyyy, "," decimal, ";" list separator.
class VariableFechaTest : public ::testing::Test {
protected:
    ScopedWorkspace ws_;
    RelojFijo reloj_{Fecha(2024, 3, 15) + Hora(10, 30)};
};

struct CasoTexto {
    const char* nombre;
    Clase clase;
    bool mesPrimero;
    const char* texto;
    double valor;
    const char* mostrado;
};

// Day 0 is 30/12/1899. With mesPrimero the text reads month first, so "02/01/2005" is 1 February.
// A date-time shows its date alone, though its value keeps the time. 29/12/1899 06:00 is stored as
// -1.25, which is day -1 with a quarter of a day added to its size, and not as -0.75.
const CasoTexto kCasosTexto[] = {
    {"Fecha", Clase::Fecha, false, "31/12/2005", Fecha(2005, 12, 31), "31/12/2005"},
    {"FechaSinCeros", Clase::Fecha, false, "1/2/2005", Fecha(2005, 2, 1), "01/02/2005"},
    {"FechaBisiesta", Clase::Fecha, false, "29/02/2004", Fecha(2004, 2, 29), "29/02/2004"},
    {"FechaEpoca", Clase::Fecha, false, "30/12/1899", 0.0, "30/12/1899"},
    {"FechaMesPrimero", Clase::Fecha, true, "02/01/2005", Fecha(2005, 2, 1), "02/01/2005"},
    {"FechaMesPrimeroDiciembre", Clase::Fecha, true, "12/31/2005", Fecha(2005, 12, 31), "12/31/2005"},
    {"Hora", Clase::Hora, false, "10:30", Hora(10, 30), "10:30:00"},
    {"HoraSegundos", Clase::Hora, false, "23:59:59", Hora(23, 59, 59), "23:59:59"},
    {"HoraMedianoche", Clase::Hora, false, "0:00", 0.0, "00:00:00"},
    {"FechaHoraSinHora", Clase::FechaHora, false, "02/01/2000 10:30", Fecha(2000, 1, 2) + Hora(10, 30), "02/01/2000"},
    {"FechaHoraSoloFecha", Clase::FechaHora, false, "02/01/2000", Fecha(2000, 1, 2), "02/01/2000"},
    {"FechaHoraMesPrimero", Clase::FechaHora, true, "01/02/2000 08:00", Fecha(2000, 1, 2) + Hora(8, 0), "01/02/2000"},
    // Before the epoch the time counts forward from the day (OLE form).
    {"FechaHoraAntesDeEpoca", Clase::FechaHora, false, "29/12/1899 06:00", -1.25, "29/12/1899"},
    {"BlancoFecha", Clase::Fecha, false, " ", kMarcaVacio, ""},
    {"VacioHora", Clase::Hora, false, "", kMarcaVacio, ""},
    {"MasFecha", Clase::Fecha, false, "+", kMarcaNS, "+"},
    {"AmpHora", Clase::Hora, false, "&", kMarcaNC, "&"},
    {"GuionFechaHora", Clase::FechaHora, false, "-", kMarcaGuion, "-"},
};

TEST_F(VariableFechaTest, TextToValueAndBackByKind) {
    for (const CasoTexto& c : kCasosTexto) {
        SCOPED_TRACE(c.nombre);
        // A workspace per case keeps the month-first settings from reaching the next case. They
        // are changed before the variable is created and the text parsed.
        ScopedWorkspace ws;
        if (c.mesPrimero) {
            ws.Get().Regional.shortDate = "MM/dd/yyyy";
            ws.Get().Regional.dateOrder = 0;
        }
        auto v = Crear(c.clase);
        // The result is the record count after adding, so the first text gives 1; a refused text
        // gives -1.
        ASSERT_EQ(v->AnadirValorTexto(c.texto), 1);
        ExpectValor(v->Valor(0), c.valor);
        EXPECT_EQ(v->TextoValor(0), c.mostrado);
        EXPECT_EQ(v->TextoValorSinEquivalentes(0), c.mostrado);
    }
}

struct CasoRechazo {
    Clase clase;
    bool mesPrimero;
    const char* texto;
};

TEST_F(VariableFechaTest, InvalidTextsAddNothing) {
    // Nothing is reinterpreted to make it fit: "12/31/2005" is not retried as month first, a bare
    // day number such as "38000" is not a date, and hour 24 is not carried into the next day.
    const CasoRechazo casos[] = {
        {Clase::Fecha, false, "31/02/2005"},
        {Clase::Fecha, false, "29/02/2005"},
        {Clase::Fecha, false, "12/31/2005"},
        {Clase::Fecha, true, "31/02/2005"},
        {Clase::Fecha, true, "31/12/2005"},
        {Clase::Fecha, false, "abc"},
        {Clase::Fecha, false, ","},
        {Clase::Fecha, false, "38000"},
        {Clase::Fecha, false, "10:30"},
        {Clase::Hora, false, "25:00"},
        {Clase::Hora, false, "12:60"},
        {Clase::Hora, false, "01/02/2005"},
        {Clase::Hora, false, "."},
        {Clase::FechaHora, false, "31/02/2005 10:00"},
        {Clase::FechaHora, false, "02/01/2000 24:00"},
    };
    for (const CasoRechazo& c : casos) {
        SCOPED_TRACE(c.texto);
        ScopedWorkspace ws;
        if (c.mesPrimero) {
            ws.Get().Regional.shortDate = "MM/dd/yyyy";
            ws.Get().Regional.dateOrder = 0;
        }
        auto v = Crear(c.clase);
        // This record is there to be kept: a refused text must neither add a record nor overwrite
        // it.
        ASSERT_EQ(v->AnadirValorTexto("+"), 1);
        EXPECT_FALSE(v->EsTextoValido(c.texto));
        EXPECT_EQ(v->AnadirValorTexto(c.texto), -1);
        EXPECT_EQ(v->NumRegistros(), 1);
        v->PonerValorTexto2(0, c.texto);
        EXPECT_EQ(v->TextoValor(0), "+");
    }
}

TEST_F(VariableFechaTest, InsertMovesRecordsAndARefusedTextLeavesBlank) {
    TVariableFecha v("F", 6, Opciones());
    v.AnadirValorTexto("01/01/2000");
    v.AnadirValorTexto("02/01/2000");
    // Inserting at 1 gives 1 January, 15 June, 2 January. The invalid date at 0 still shifts the
    // rest and leaves an empty record, while index -1 does nothing, so four records remain.
    v.InsertarValorTexto(1, "15/06/2001");
    v.InsertarValorTexto(0, "31/02/2001");
    v.InsertarValorTexto(-1, "01/01/2001");
    ASSERT_EQ(v.NumRegistros(), 4);
    EXPECT_TRUE(v.EsVacio(0));
    EXPECT_EQ(v.TextoValor(1), "01/01/2000");
    EXPECT_EQ(v.TextoValor(2), "15/06/2001");
    EXPECT_EQ(v.TextoValor(3), "02/01/2000");
    // An index past the end is reached by filling with empty records: 6 on four records adds 4 and
    // 5 as blanks and then the date.
    v.InsertarValorTexto(6, "03/03/2003");
    ASSERT_EQ(v.NumRegistros(), 7);
    EXPECT_TRUE(v.EsVacio(5));
    EXPECT_EQ(v.TextoValor(6), "03/03/2003");
}

TEST_F(VariableFechaTest, DisplayWithAndWithoutEquivalents) {
    TVariableFecha v("F", 6, Opciones());
    for (const char* t : {"01/01/2000", "02/01/2000", "03/01/2000", "04/01/2000", "05/01/2000", "&"})
        v.AnadirValorTexto(t);
    // An equivalent makes a stored date display as a mark without altering the value, so the
    // variant without equivalents still shows the date. Record 5 holds the real "&" mark and shows
    // it both ways.
    v.SetValorMas("01/01/2000");
    v.SetValorAmp("02/01/2000");
    v.SetValorGuion("03/01/2000");
    v.SetValorVacio("04/01/2000");
    EXPECT_FALSE(v.SinEquivalentes());
    const std::vector<std::string> con = {"+", "&", "-", "", "05/01/2000", "&"};
    const std::vector<std::string> sin = {"01/01/2000", "02/01/2000", "03/01/2000", "04/01/2000", "05/01/2000", "&"};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(v.TextoValor(r), con[static_cast<std::size_t>(r)]) << r;
        EXPECT_EQ(v.TextoValorSinEquivalentes(r), sin[static_cast<std::size_t>(r)]) << r;
    }
    EXPECT_TRUE(v.EsMas(0));
    EXPECT_TRUE(v.EsAmp(1));
    EXPECT_TRUE(v.EsGuion(2));
    EXPECT_TRUE(v.EsVacio(3));
    EXPECT_TRUE(v.EsEspecial(3));
    EXPECT_FALSE(v.EsEspecial(4));
    EXPECT_EQ(v.GetValorMas(), "01/01/2000");
    EXPECT_EQ(v.GetValorVacio(), "04/01/2000");

    // Giving a mark its own text, or a space for the empty one, takes the equivalent away, and
    // record 0 shows its date again.
    v.SetValorMas("+");
    v.SetValorAmp("&");
    v.SetValorGuion("-");
    v.SetValorVacio(" ");
    EXPECT_TRUE(v.SinEquivalentes());
    EXPECT_EQ(v.TextoValor(0), "01/01/2000");
    EXPECT_EQ(v.GetValorMas(), "+");
    EXPECT_EQ(v.GetValorAmp(), "&");
    EXPECT_EQ(v.GetValorGuion(), "-");
    EXPECT_EQ(v.GetValorVacio(), "");
}

TEST_F(VariableFechaTest, EquivalentsOfATimeShowAsDates) {
    TVariableHora v("H", 7, Opciones());
    v.AnadirValorTexto("10:30");
    // 2 January 2000 10:30 is 36527.4375 and the record is 0.4375, so they do not match, and the
    // getter shows the date part alone. Setting "10:30" gives 0.4375, and the record then shows as
    // "&".
    v.SetValorAmp("02/01/2000 10:30");
    EXPECT_EQ(v.GetValorAmp(), "02/01/2000");
    EXPECT_EQ(v.TextoValor(0), "10:30:00");
    v.SetValorAmp("10:30");
    EXPECT_EQ(v.TextoValor(0), "&");
    EXPECT_EQ(v.TextoValorSinEquivalentes(0), "10:30:00");
}

TEST_F(VariableFechaTest, BadEquivalentTextsAreRefused) {
    using Setter = void (TVariableTiempo::*)(const std::string&);
    struct Caso {
        Setter poner;
        const char* texto;
    };
    const Caso casos[] = {
        {&TVariableTiempo::SetValorMas, "xx"},   {&TVariableTiempo::SetValorMas, "31/02/2005"},
        {&TVariableTiempo::SetValorMas, "&"},    {&TVariableTiempo::SetValorMas, "-"},
        {&TVariableTiempo::SetValorMas, ""},     {&TVariableTiempo::SetValorAmp, "xx"},
        {&TVariableTiempo::SetValorAmp, "+"},    {&TVariableTiempo::SetValorGuion, "31/02/2005"},
        {&TVariableTiempo::SetValorGuion, ""},   {&TVariableTiempo::SetValorGuion, "+"},
        {&TVariableTiempo::SetValorVacio, "xx"}, {&TVariableTiempo::SetValorVacio, "&"},
    };
    // All four equivalents are set first and checked again after each refusal, so a setter that
    // disturbed another one would be caught. An empty text is refused for "+" and "-" here; it
    // does not restore the mark.
    TVariableFecha v("F", 6, Opciones());
    v.SetValorMas("01/01/2000");
    v.SetValorAmp("02/01/2000");
    v.SetValorGuion("03/01/2000");
    v.SetValorVacio("04/01/2000");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        (v.*c.poner)(c.texto);
        EXPECT_EQ(v.GetValorMas(), "01/01/2000");
        EXPECT_EQ(v.GetValorAmp(), "02/01/2000");
        EXPECT_EQ(v.GetValorGuion(), "03/01/2000");
        EXPECT_EQ(v.GetValorVacio(), "04/01/2000");
    }
}

TEST_F(VariableFechaTest, ValuesThatAreNoDateShowEmpty) {
    TVariableFechaHora v("FH", 8, Opciones());
    // The last two numbers lie outside the calendar: 3,000,000 days is some 8,213 years after
    // 1899, and -700,000 is about 1,916 years before it.
    const double valores[] = {kValorAusente, std::numeric_limits<double>::quiet_NaN(), 3.0e6, -700000.0};
    for (double x : valores) v.PonerValor(v.NumRegistros(), x);
    for (int r = 0; r < v.NumRegistros(); ++r) {
        EXPECT_EQ(v.TextoValor(r), "") << r;
        EXPECT_EQ(v.TextoValorSinEquivalentes(r), "") << r;
    }
    EXPECT_EQ(v.TextoValor(-1), "");
    EXPECT_EQ(v.TextoValor(99), "");
}

TEST_F(VariableFechaTest, MarksAreSpecialAndTheEpochIsNot) {
    TVariableFecha v("F", 6, Opciones());
    for (const char* t : {" ", "+", "&", "-", "30/12/1899"}) v.AnadirValorTexto(t);
    EXPECT_TRUE(v.EsVacio(0));
    EXPECT_TRUE(v.EsMas(1));
    EXPECT_TRUE(v.EsAmp(2));
    EXPECT_TRUE(v.EsGuion(3));
    for (int r = 0; r < 4; ++r) EXPECT_TRUE(v.EsEspecial(r)) << r;
    // The epoch is stored as 0.0, which has to count as a date and not as an empty record.
    EXPECT_FALSE(v.EsEspecial(4));
    EXPECT_FALSE(v.EsVacio(4));
}

TEST_F(VariableFechaTest, IntroValueReadByKind) {
    struct Caso {
        Clase clase;
        const char* intro;
        double valor;
    };
    // The text in IntGra has to suit the kind: a time for a date variable, a date for a time
    // variable, or no text at all gives kMarcaNC, which the current text shows as "&".
    const Caso casos[] = {
        {Clase::Fecha, "01/02/2005", Fecha(2005, 2, 1)},
        {Clase::Fecha, "10:00", kMarcaNC},
        {Clase::Fecha, "", kMarcaNC},
        {Clase::Hora, "10:00", Hora(10, 0)},
        {Clase::Hora, "01/02/2005", kMarcaNC},
        {Clase::FechaHora, "01/02/2005 10:00", Fecha(2005, 2, 1) + Hora(10, 0)},
        {Clase::FechaHora, "nada", kMarcaNC},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.intro);
        auto v = Crear(c.clase, c.intro);
        ExpectValor(v->ValorIntro(), c.valor);
        if (c.valor < kUmbralMarca) {
            EXPECT_EQ(v->GetTextoActual(), "&");
        }
    }
    TVariableFecha f("F", 6, Opciones("01/02/2005"));
    // The current text of a date is its day number: 36526 for 1 January 2000, plus 1827 days to 1
    // January 2005, plus 31, is 38384. SetTextoActual takes that form and ignores a date written
    // with slashes.
    EXPECT_EQ(f.GetTextoActual(), "38384");
    f.SetTextoActual("02/02/2005");
    EXPECT_EQ(f.GetTextoActual(), "38384");
    f.SetTextoActual("38385");
    EXPECT_EQ(f.GetTextoActual(), "38385");
}

TEST_F(VariableFechaTest, ColumnWidthFitsTheSampleText) {
    EXPECT_EQ(TVariableFecha("F", 6, Opciones()).AnchoColumna, 70);  // "15/03/2024"
    EXPECT_EQ(TVariableHora("H", 7, Opciones()).AnchoColumna, 56);   // "10:30:00"
    EXPECT_EQ(TVariableFechaHora("FH", 8, Opciones()).Decimales(), 2);
}

TEST_F(VariableFechaTest, TypeAnswersOfTheFiveClasses) {
    struct Caso {
        std::unique_ptr<TVariableTiempo> v;
        int dato, visual, clase;
        bool i16, i17;
    };
    // The two stamping kinds report the data type of a plain date or time, 6 or 7, but a visual
    // type of their own. ClaseCodigos does not follow TipoDato: the date-time answers 10 and the
    // stamped time 6. TieneDatos is true even with no records.
    Caso casos[] = {
        {std::make_unique<TVariableFecha>("A", 6, Opciones()), 6, 6, 6, true, true},
        {std::make_unique<TVariableHora>("B", 7, Opciones()), 7, 7, 7, true, true},
        {std::make_unique<TVariableFechaHora>("C", 8, Opciones()), 8, 8, 10, true, true},
        {std::make_unique<TVariableFecGrab>("D", 0, 11, Opciones()), 6, 11, 6, false, false},
        {std::make_unique<TVariableHorGrab>("E", 0, 15, Opciones()), 7, 15, 6, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.v->Nombre());
        EXPECT_EQ(c.v->TipoDato(), c.dato);
        EXPECT_EQ(c.v->TipoVisual(), c.visual);
        EXPECT_EQ(c.v->ClaseCodigos(), c.clase);
        EXPECT_EQ(c.v->Indicador16(), c.i16);
        EXPECT_EQ(c.v->Indicador17(), c.i17);
        EXPECT_TRUE(c.v->TieneDatos());
    }
}

TEST_F(VariableFechaTest, CodeLabelsOrThePlainNumber) {
    TVariableFecha v("F", 6, Opciones());
    // The ranges overlap, so 15 June 2005 gets both labels joined by ";". A date outside both
    // shows its day number, not the formatted date, and a mark shows its own sign.
    ASSERT_TRUE(v.AnadirCodigo("Año 2005", "01/01/2005_31/12/2005"));
    ASSERT_TRUE(v.AnadirCodigo("Junio", "01/06/2005_30/06/2005"));
    v.AnadirValorTexto("15/06/2005");
    v.AnadirValorTexto("01/01/2000");
    v.AnadirValorTexto("&");
    EXPECT_EQ(v.TextosCodigos(0), "Año 2005;Junio");
    EXPECT_EQ(v.CodigosDeRegistro(0)->Count(), 2);
    EXPECT_EQ(v.TextosCodigos(1), "36526");
    EXPECT_EQ(v.TextosCodigos(2), "&");
}

// Date-time codes hold the day number plus the fraction; before the epoch
// that differs from the stored OLE value.
TEST_F(VariableFechaTest, DateTimeCodesMatchValuesBeforeTheEpoch) {
    TVariableFechaHora v("FH", 8, Opciones());
    // In stored form 06:00 and 12:00 on this day are -1.25 and -1.5, so the later time is the
    // smaller number. The continuous form puts them in order as -0.75 and -0.5: 09:00 is -0.625
    // and falls inside, while 18:00 is -0.25 and falls outside.
    ASSERT_TRUE(v.AnadirCodigo("Mañana", "29/12/1899;06:00_29/12/1899;12:00"));
    ASSERT_TRUE(v.AnadirCodigo("Dos mil", "01/01/2000;00:00_01/01/2000;23:59"));
    for (const char* t : {"29/12/1899 09:00", "29/12/1899 18:00", "01/01/2000 10:00", "29/12/1899 05:00"})
        v.AnadirValorTexto(t);
    // -1 means that no code matches; the others are code indexes.
    const std::vector<int> esperados = {0, -1, 1, -1};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        auto codigos = v.CodigosDeRegistro(r);
        const int e = esperados[static_cast<std::size_t>(r)];
        ASSERT_EQ(codigos->Count(), e < 0 ? 0 : 1);
        if (e >= 0) {
            EXPECT_EQ(codigos->Elemento(0), e);
        }
    }
    EXPECT_NEAR(FechaHoraContinua(-1.25), -0.75, kTolerancia);
    EXPECT_NEAR(FechaHoraContinua(-0.25), 0.25, kTolerancia);
    EXPECT_NEAR(FechaHoraContinua(36526.5), 36526.5, kTolerancia);
    EXPECT_EQ(FechaHoraContinua(kMarcaNC), kMarcaNC);
    // Between -1 and 0 the whole-day part is 0 and the sign is lost: -0.25 becomes 0.25 and comes
    // back as 0.25, the same time on day 0. The other values, the mark included, return unchanged.
    for (double ole : {-1.25, -1.0, -400.75, -0.25, 36526.5, kMarcaNC})
        EXPECT_NEAR(OleDeFechaHoraContinua(FechaHoraContinua(ole)), ole < 0 && ole > -1 ? -ole : ole, kTolerancia);
}

TEST_F(VariableFechaTest, RecordingDateStampsToday) {
    // 23:00 and, further down, 01:00 must stamp the same whole day, so the time is dropped and not
    // rounded.
    reloj_.Poner(Fecha(2024, 3, 15) + Hora(23, 0));
    TVariableFecGrab v("FG", 3, 11, Opciones());
    ASSERT_EQ(v.NumRegistros(), 3);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(v.Valor(r), Fecha(2024, 3, 15)) << r;
    // The value passed in is ignored; writing to a record stamps it with the clock's date.
    v.PonerValor(0, 12345.0);
    reloj_.Poner(Fecha(2024, 3, 15) + Hora(1, 0));
    v.PonerValor(1, 1.0);
    EXPECT_EQ(v.Valor(0), v.Valor(1));
    reloj_.Poner(Fecha(2024, 3, 16) + Hora(9, 0));
    // Index 3 equals the count, so this adds a record. Neither the invalid text here nor the valid
    // 1990 date below affects what is stored.
    v.PonerValorTexto2(3, "no es una fecha");
    EXPECT_EQ(v.AnadirValorTexto("01/01/1990"), 5);
    EXPECT_EQ(v.Valor(3), Fecha(2024, 3, 16));
    EXPECT_EQ(v.Valor(4), Fecha(2024, 3, 16));
    EXPECT_EQ(v.TextoValor(4), "16/03/2024");
}

TEST_F(VariableFechaTest, RecordingTimeStampsTheTimeOfDay) {
    // 0.4 seconds is about 4.6e-6 of a day, well above kTolerancia, so a stamp cut to whole
    // seconds would fail the check.
    reloj_.Poner(Fecha(2024, 3, 15) + Hora(10, 30, 15) + 0.4 / 86400.0);
    TVariableHorGrab v("HG", 2, 15, Opciones());
    ASSERT_EQ(v.NumRegistros(), 2);
    EXPECT_NEAR(v.Valor(1), Hora(10, 30, 15) + 0.4 / 86400.0, kTolerancia);
    reloj_.Poner(Fecha(2024, 3, 16) + Hora(18, 5, 9));
    v.PonerValor(0, 0.9);
    EXPECT_NEAR(v.Valor(0), Hora(18, 5, 9), kTolerancia);
    EXPECT_EQ(v.AnadirValorTexto("01:00"), 3);
    EXPECT_NEAR(v.Valor(2), Hora(18, 5, 9), kTolerancia);
    EXPECT_EQ(v.TextoValor(2), "18:05:09");
}

// The part after the stored-data record: five doubles, the count and the values.
struct Cola {
    double marcas[5];
    std::int32_t n;
    std::vector<double> valores;
};

Cola LeerCola(const std::string& bytes, int registros) {
    Cola c{};
    // The tail is located from the end, as the length of what precedes it is not known here. Five
    // doubles and a 32-bit count take 5 * 8 + 4 = 44 bytes, plus 8 per value, or 68 for three
    // records. registros must match the number of values written, or the fields would be read from
    // the wrong place.
    const std::size_t inicio = bytes.size() - 44 - 8 * static_cast<std::size_t>(registros);
    ByteReader r(std::string_view(bytes).substr(inicio));
    for (double& m : c.marcas) r.ReadDouble(m);
    r.ReadI32(c.n);
    c.valores.resize(static_cast<std::size_t>(registros));
    for (double& x : c.valores) r.ReadDouble(x);
    EXPECT_TRUE(r.AtEnd() && !r.Failed());
    return c;
}

class RegistroFechaTest : public VariableFechaTest {
protected:
    void SetUp() override {
        origen_.AnadirValorTexto("02/01/2000 10:30");
        origen_.AnadirValorTexto("+");
        origen_.AnadirValorTexto("29/12/1899 06:00");
        origen_.SetValorAmp("01/01/1990");
        origen_.SetTextoActual("38000");
    }

    TVariableFechaHora origen_{"FH", 8, Opciones()};
};

TEST_F(RegistroFechaTest, WithDataRoundTrips) {
    ByteWriter w;
    ASSERT_TRUE(origen_.GuardarEnStream(w, true));
    const Cola cola = LeerCola(w.Bytes(), 3);
    EXPECT_EQ(cola.marcas[0], 38000.0);
    EXPECT_EQ(cola.marcas[1], kMarcaVacio);
    EXPECT_EQ(cola.marcas[2], kMarcaNS);
    EXPECT_EQ(cola.marcas[3], Fecha(1990, 1, 1));
    EXPECT_EQ(cola.marcas[4], kMarcaGuion);
    EXPECT_EQ(cola.n, 3);
    EXPECT_EQ(cola.valores[1], kMarcaNS);
    EXPECT_NEAR(cola.valores[2], -1.25, kTolerancia);

    TVariableFechaHora copia("X", 8, Opciones());
    // This record has to vanish: reading with data replaces the list instead of adding to it.
    copia.AnadirValorTexto("05/05/2005");
    ByteReader r(w.Bytes());
    ASSERT_TRUE(copia.LeerDeStream(r, true));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(copia.Nombre(), "FH");
    ASSERT_EQ(copia.NumRegistros(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(copia.Valor(i), origen_.Valor(i)) << i;
    EXPECT_EQ(copia.GetValorAmp(), "01/01/1990");
    EXPECT_FALSE(copia.SinEquivalentes());
    EXPECT_EQ(copia.GetTextoActual(), "38000");
    EXPECT_FALSE(copia.Modificado());
}

TEST_F(RegistroFechaTest, WithoutDataCarriesNoValues) {
    ByteWriter w;
    ASSERT_TRUE(origen_.GuardarEnStream(w, false));
    // Without data the count is written as 0 and no values follow, so the tail is just the 44
    // bytes. The equivalents are still carried.
    EXPECT_EQ(LeerCola(w.Bytes(), 0).n, 0);
    TVariableFechaHora copia("X", 8, Opciones());
    ByteReader r(w.Bytes());
    ASSERT_TRUE(copia.LeerDeStream(r, false));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(copia.NumRegistros(), 0);
    EXPECT_EQ(copia.GetValorAmp(), "01/01/1990");
}

TEST_F(RegistroFechaTest, TruncationAtEveryOffsetIsRefused) {
    // Both forms are cut at each offset short of the full size, 0 included, so an empty stream has
    // to be refused too.
    for (bool conDatos : {true, false}) {
        ByteWriter w;
        origen_.GuardarEnStream(w, conDatos);
        const std::string bytes = w.Bytes();
        for (std::size_t corte = 0; corte < bytes.size(); ++corte) {
            TVariableFechaHora copia("X", 8, Opciones());
            ByteReader r(std::string_view(bytes).substr(0, corte));
            EXPECT_FALSE(copia.LeerDeStream(r, conDatos)) << conDatos << " " << corte;
        }
    }
}

// A damaged byte anywhere may be refused but never reads out of bounds.
TEST_F(RegistroFechaTest, DamagedBytesAreReadSafely) {
    ByteWriter w;
    origen_.GuardarEnStream(w, true);
    const std::string valido = w.Bytes();
    for (std::size_t i = 0; i < valido.size(); ++i) {
        for (const char byte : {'\x00', '\x7f', '\xff'}) {
            std::string bytes = valido;
            bytes[i] = byte;
            TVariableFechaHora copia("X", 8, Opciones());
            ByteReader r(bytes);
            // A changed byte, for instance inside a value, may still give a readable record, so
            // either result is allowed. The stream holds three values, so a damaged count must not
            // yield more than three records.
            if (copia.LeerDeStream(r, true)) {
                EXPECT_LE(copia.NumRegistros(), 3);
            }
        }
    }
}

TEST_F(RegistroFechaTest, ANegativeCountIsRefused) {
    ByteWriter w;
    origen_.GuardarEnStream(w, false);
    std::string bytes = w.Bytes();
    // Saved without data, the record ends with its count, so the last four bytes are that field;
    // with all bits set it is -1 as a signed 32-bit integer.
    bytes.replace(bytes.size() - 4, 4, std::string("\xff\xff\xff\xff", 4));
    TVariableFechaHora copia("X", 8, Opciones());
    ByteReader r(bytes);
    EXPECT_FALSE(copia.LeerDeStream(r, true));
}

TEST_F(RegistroFechaTest, DataRecordRoundTrips) {
    ByteWriter w;
    ASSERT_TRUE(origen_.GuardarDatosEnStream(w, true));
    TVariableFechaHora copia("X", 8, Opciones());
    ByteReader r(w.Bytes());
    EXPECT_TRUE(copia.LeerDatosDeStream(r, true));
    // The reader has to consume exactly what GuardarDatosEnStream wrote, or a record following it
    // in the same stream would be misread.
    EXPECT_TRUE(r.AtEnd());
}

}  // namespace
