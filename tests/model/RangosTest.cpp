/*
 * Checks labelled numeric ranges and the list that holds them, from text and back, in memory and
 * as binary records. A range is defined by two bounds, and the list adds it only if its label is
 * free, raising a modified flag. Records are written by one list and read by another through
 * ByteWriter and ByteReader, including cut and damaged ones. The workspace of the fixture supplies
 * the decimal separator for the texts.
 */
#include "model/Rangos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "study/Workspace.h"

namespace {

// These two values mark an open end: a range from kBajo to 5 is written "_5", with nothing before
// the underscore.
constexpr double kAlto = 1.0E300;
constexpr double kBajo = -1.0E300;

TRang Rango(const std::string& etiqueta, double a, double b) {
    TRang r;
    r.Definir(etiqueta, a, b);
    return r;
}

class RangosTest : public ::testing::Test {
protected:
    ScopedWorkspace ws_;
};

// Bounds given in the wrong order are swapped, not refused; only the text reader further down
// refuses them.
TEST_F(RangosTest, DefinirOrdersTheBounds) {
    TRang r;
    EXPECT_TRUE(r.Definir("edad", 7, 3));
    EXPECT_EQ(r.Bajo(), 3);
    EXPECT_EQ(r.Alto(), 7);
    EXPECT_EQ(r.Etiqueta(), "edad");
}

TEST_F(RangosTest, Texto) {
    struct Caso {
        double a, b;
        const char* texto;
    };
    // An open end is left blank, so a range open on both sides is just "_". Equal bounds are still
    // written twice, as in "4_4".
    for (const Caso& c : std::vector<Caso>{{kBajo, 5, "_5"},
                                           {10, kAlto, "10_"},
                                           {4, 4, "4_4"},
                                           {1.5, -2.25, "-2,25_1,5"},
                                           {kBajo, kAlto, "_"},
                                           {0, 1e20, "0_1E20"}}) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Rango("r", c.a, c.b).Texto(), c.texto);
    }
    // The text is built on request with the profile in force, so a new profile changes the decimal
    // sign.
    ws_.Get().Regional = RegionalProfile::ForLanguage("en");
    EXPECT_EQ(Rango("r", 1.5, 2).Texto(), "1.5_2");
}

TEST_F(RangosTest, AnadirRangoReadsOneRealRange) {
    struct Caso {
        const char* texto;
        bool leido;
        double bajo, alto;
    };
    // The reader is stricter than Definir: "10_5" is refused, and so is a lone "_", although Texto
    // writes it for the fully open range. A single number sets both bounds.
    for (const Caso& c : std::vector<Caso>{{"3", true, 3, 3},
                                           {"_5", true, kBajo, 5},
                                           {"2_", true, 2, kAlto},
                                           {"1,5_2,5", true, 1.5, 2.5},
                                           {"-10_-5", true, -10, -5},
                                           {"5_9;x", true, 5, 9},  // what follows is not examined
                                           {"10_5", false, 0, 0},
                                           {"x", false, 0, 0},
                                           {"_", false, 0, 0},
                                           {" 3", false, 0, 0},  // read from the first character
                                           {"1234567890123456", false, 0, 0},
                                           {"", false, 0, 0}}) {
        SCOPED_TRACE(c.texto);
        TRangsList lista;
        EXPECT_EQ(lista.AnadirRango("r", c.texto), c.leido);
        ASSERT_EQ(lista.Count(), c.leido ? 1 : 0);
        // A refused text must leave the list unmodified, not just empty.
        EXPECT_EQ(lista.Modificado(), c.leido);
        if (c.leido) {
            EXPECT_EQ(lista.Rango(0)->Bajo(), c.bajo);
            EXPECT_EQ(lista.Rango(0)->Alto(), c.alto);
        }
    }
    TRangsList lista;
    ASSERT_TRUE(lista.AnadirRango("bajo", "_5"));
    EXPECT_EQ(lista.Rango(0)->Texto(), "_5");
    EXPECT_FALSE(lista.AnadirRango("BAJO", "1_2"));
    EXPECT_EQ(lista.Count(), 1);
}

TEST_F(RangosTest, LabelsAreUniqueIgnoringCase) {
    TRangsList lista;
    EXPECT_TRUE(lista.Anadir(Rango("EDAD", 1, 2)));
    EXPECT_FALSE(lista.Anadir(Rango("edad", 3, 4)));
    EXPECT_TRUE(lista.Anadir(Rango("a\u00d1o", 3, 4)));
    // Only a to z compare without case.
    EXPECT_TRUE(lista.Anadir(Rango("a\u00f1o", 3, 4)));
    EXPECT_EQ(lista.Count(), 3);
    EXPECT_EQ(lista.Posicion("Edad"), 0);
    EXPECT_EQ(lista.Posicion("A\u00d1O"), 1);
    EXPECT_EQ(lista.Posicion("otra"), -1);
    // The whole label must match; the start of one is not found.
    EXPECT_EQ(lista.Posicion("eda"), -1);
}

TEST_F(RangosTest, RangoByIndex) {
    TRangsList lista;
    lista.Anadir(Rango("a", 1, 2));
    lista.Anadir(Rango("b", 3, 4));
    EXPECT_EQ(lista.Rango(-1), nullptr);
    EXPECT_EQ(lista.Rango(2), nullptr);
    ASSERT_NE(lista.Rango(1), nullptr);
    EXPECT_EQ(lista.Rango(1)->Etiqueta(), "b");
}

TEST_F(RangosTest, VaciarTouchesOnlyANonEmptyList) {
    TRangsList lista;
    lista.Vaciar();
    EXPECT_FALSE(lista.Modificado());
    lista.Anadir(Rango("a", 1, 2));
    // Adding has already raised the flag, so it is cleared here to show that emptying the list
    // raises it again.
    lista.SetModificado(false);
    lista.Vaciar();
    EXPECT_TRUE(lista.Modificado());
    EXPECT_EQ(lista.Count(), 0);
    EXPECT_EQ(lista.Rango(0), nullptr);
}

// The number of ranges and their bounds count, while labels may differ. Bounds are compared
// without tolerance: 5.0000001 is not 5.
TEST_F(RangosTest, IgualesComparesBoundsNotLabels) {
    TRangsList a;
    TRangsList b;
    EXPECT_TRUE(TRangsList::Iguales(a, b));
    a.Anadir(Rango("uno", 1, 2));
    a.Anadir(Rango("dos", kBajo, 5));
    b.Anadir(Rango("otro", 1, 2));
    EXPECT_FALSE(TRangsList::Iguales(a, b));
    b.Anadir(Rango("mas", kBajo, 5));
    EXPECT_TRUE(TRangsList::Iguales(a, b));
    TRangsList c;
    c.Anadir(Rango("uno", 1, 2));
    c.Anadir(Rango("dos", kBajo, 5.0000001));
    EXPECT_FALSE(TRangsList::Iguales(a, c));
}

TEST_F(RangosTest, StreamRecordIsByteExact) {
    TRangsList lista;
    lista.Anadir(Rango("a\u00f1o", kBajo, 5));
    lista.Anadir(Rango("x", 2, 2));
    ByteWriter esperado;
    // The record starts with the number of ranges. Each range follows as the label's length, its
    // bytes, the lower bound and the upper bound.
    esperado.WriteI32(2);
    // The length counts bytes after conversion: the label takes 3 in Windows-1252, though 4 in
    // UTF-8.
    esperado.WriteI32(3);
    esperado.WriteBytes("a\xF1o");  // Windows-1252
    esperado.WriteDouble(kBajo);
    esperado.WriteDouble(5);
    esperado.WriteI32(1);
    esperado.WriteBytes("x");
    esperado.WriteDouble(2);
    esperado.WriteDouble(2);
    ByteWriter w;
    lista.GuardarEnStream(w);
    EXPECT_EQ(w.Bytes(), esperado.Bytes());
}

TEST_F(RangosTest, ReadingAppendsAndDropsTakenLabels) {
    TRangsList origen;
    origen.Anadir(Rango("a\u00f1o", kBajo, 5));
    origen.Anadir(Rango("EDAD", 18, kAlto));
    ByteWriter w;
    origen.GuardarEnStream(w);

    TRangsList destino;
    // Takes the label that the second range of the record also has, in another case. Reading keeps
    // this range with its upper bound of 1, drops the incoming one and still consumes the record
    // to its end.
    destino.Anadir(Rango("edad", 0, 1));
    ByteReader r(w.Bytes());
    ASSERT_TRUE(destino.LeerDeStream(r));
    EXPECT_TRUE(r.AtEnd());
    ASSERT_EQ(destino.Count(), 2);
    EXPECT_EQ(destino.Rango(0)->Alto(), 1);
    EXPECT_EQ(destino.Rango(1)->Etiqueta(), "a\u00f1o");
    EXPECT_EQ(destino.Rango(1)->Bajo(), kBajo);
}

TEST_F(RangosTest, DamagedRecordsAreRefused) {
    TRangsList origen;
    origen.Anadir(Rango("uno", 1, 2));
    origen.Anadir(Rango("dos", 3, 4));
    ByteWriter w;
    origen.GuardarEnStream(w);
    const std::string bytes = w.Bytes();
    // Tries each cut of the record short of its full length.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        TRangsList lista;
        ByteReader r(std::string_view(bytes).substr(0, n));
        EXPECT_FALSE(lista.LeerDeStream(r));
        // A failed read does not promise an empty list: when the cut falls inside the second
        // range, the first may already be in it.
        EXPECT_LE(lista.Count(), 1);
    }
    // A negative count and the largest one, with no data behind them, must be refused before
    // anything is added.
    for (std::int32_t cuenta : {-1, 0x7FFFFFFF}) {
        SCOPED_TRACE(cuenta);
        ByteWriter malo;
        malo.WriteI32(cuenta);
        TRangsList lista;
        ByteReader r(malo.Bytes());
        EXPECT_FALSE(lista.LeerDeStream(r));
        EXPECT_EQ(lista.Count(), 0);
    }
}

}  // namespace
