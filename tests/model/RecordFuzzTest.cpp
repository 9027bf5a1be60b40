// Random bytes and damaged copies of valid records fed to every record reader:
// a reader may refuse them, but never crash, hang or read out of bounds.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/Bases.h"
#include "model/CodigoList.h"
#include "model/GruposVar.h"
#include "model/Rangos.h"
#include "model/Saltos.h"
#include "model/VariableEntera.h"
#include "model/VariableFisica.h"
#include "model/VariableExpAri.h"
#include "model/VariableReal.h"
#include "model/VariablesGeneradas.h"
#include "platform/ByteStream.h"

namespace {

using Lector = std::function<void(ByteReader&)>;

// One reader under test, paired with a function that builds the record it is damaged from.
struct Caso {
    const char* nombre;
    std::function<std::string()> valido;  // the bytes of a well-formed record
    Lector leer;
};

std::string CodigosValidos() {
    TCodigoList lista(1);
    lista.AnadirCodigo("Uno", "1");
    // The three codes cover different shapes of text: a single value, a closed range, and a list
    // that ends in an open range.
    lista.AnadirCodigo("Dos a cinco", "2_5");
    lista.AnadirCodigo("Resto", "6;8;10_");
    ByteWriter w;
    lista.GuardarEnStream(w);
    return w.Take();
}

std::string RangosValidos() {
    TRangsList lista;
    lista.AnadirRango("Bajo", "_10");
    lista.AnadirRango("Alto", "10_");
    ByteWriter w;
    lista.GuardarEnStream(w);
    return w.Take();
}

std::string GruposValidos() {
    TGruposVar grupos(4);
    ByteWriter w;
    grupos.GuardarEnStream(w);
    return w.Take();
}

// Writes the definition, the data and the extension one after another. LeerVariable must read them
// in this same order.
template <typename V>
std::string VariableValida() {
    V v("VAR");
    // Mixes numbers with an empty text and lone symbols, so the data part holds more than plain
    // values.
    for (const char* t : {"1", "2", "", "&", "+", "-", "3"}) v.AnadirValorTexto(t);
    v.Codigos().AnadirCodigo("Uno", "1");
    ByteWriter w;
    v.GuardarEnStream(w, true);
    v.GuardarDatosEnStream(w, true);
    v.GuardarAmpliacion(w);
    return w.Take();
}

template <typename V>
void LeerVariable(ByteReader& r) {
    V v("VAR");
    // Each part is read only if the one before it succeeded, since after a failure the position in
    // the record means nothing.
    if (v.LeerDeStream(r, true) && v.LeerDatosDeStream(r, true)) v.LeerAmpliacion(r);
}

const std::vector<Caso>& Casos() {
    // Each lambda reads into a new object, so no state passes from one damaged record to the next.
    // The four-byte strings give their length explicitly because the literal contains zero bytes
    // and would otherwise end after the first byte.
    static const std::vector<Caso> casos = {
        {"codigos", CodigosValidos, [](ByteReader& r) { TCodigoList(1).LeerDeStream(r); }},
        {"rangos", RangosValidos, [](ByteReader& r) { TRangsList().LeerDeStream(r); }},
        {"grupos", GruposValidos, [](ByteReader& r) { TGruposVar(4).LeerDeStream(r); }},
        {"saltos", [] { return std::string("\x01\0\0\0", 4); },
         [](ByteReader& r) { TSaltoList(0).LeerDeStream(r); }},
        {"controles", [] { return std::string("\x01\0\0\0", 4); },
         [](ByteReader& r) { TControlList(0).LeerDeStream(r); }},
        {"bases", [] { return std::string("\x01\0\0\0", 4); },
         [](ByteReader& r) { TBaseList(0).LeerDeStream(r); }},
        {"categorica", VariableValida<TVariableCatNom>, LeerVariable<TVariableCatNom>},
        {"metrica", VariableValida<TVariableNumMet>, LeerVariable<TVariableNumMet>},
        {"logica", VariableValida<TVariableBooleana>, LeerVariable<TVariableBooleana>},
    };
    return casos;
}

TEST(RecordFuzz, RandomBytesNeverBreakAReader) {
    // The fixed seed repeats the same bytes on each run, so a failure can be reproduced.
    std::mt19937 azar(20261221);
    for (const Caso& caso : Casos()) {
        SCOPED_TRACE(caso.nombre);
        for (int i = 0; i < 300; ++i) {
            // Lengths run from 0 to 199, so the empty record is tried too.
            std::string bytes(azar() % 200, '\0');
            for (char& c : bytes) c = static_cast<char>(azar());
            ByteReader r(bytes);
            // There is nothing to assert, as both refusing and accepting are fine. The test fails
            // if the reader crashes or never returns.
            caso.leer(r);
        }
    }
}

TEST(RecordFuzz, DamagedValidRecordsNeverBreakAReader) {
    std::mt19937 azar(7);
    for (const Caso& caso : Casos()) {
        SCOPED_TRACE(caso.nombre);
        const std::string valido = caso.valido();
        // Must stop here on an empty record, because the position below is taken modulo its size.
        ASSERT_FALSE(valido.empty());
        for (int i = 0; i < 500; ++i) {
            std::string bytes = valido;
            // One to four bytes change. Two changes may fall on the same byte, and a new byte may
            // equal the old one.
            int cambios = 1 + static_cast<int>(azar() % 4);
            for (int k = 0; k < cambios; ++k) {
                std::size_t at = azar() % bytes.size();
                // Large and negative counts are the likely damage; plain noise too.
                static const char kDanos[] = {'\xFF', '\x7F', '\x80', '\0', '\x01'};
                bytes[at] = (azar() % 2) ? kDanos[azar() % 5] : static_cast<char>(azar());
            }
            ByteReader r(bytes);
            caso.leer(r);
        }
    }
}

// The definition record of a variable with the given decimals.
template <typename V>
std::string ConDecimales(std::int32_t decimales) {
    V v("VAR");
    // A fatal assertion cannot be used in a function that returns a value, so this one only
    // records the failure.
    EXPECT_TRUE(v.SetDecimales(decimales));
    ByteWriter w;
    v.GuardarEnStream(w, true);
    return w.Take();
}

// Where the decimals lie: the first byte at which two records that differ
// only in them differ.
template <typename V>
std::size_t PosicionDecimales() {
    // Finding the place by comparison avoids fixing the record's layout here. It gives the first
    // byte of the number because 1 and 2 differ in their low byte, which is stored first.
    const std::string a = ConDecimales<V>(1), b = ConDecimales<V>(2);
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i]) ++i;
    return i;
}

template <typename V>
void ComprobarDecimales(const char* clase) {
    SCOPED_TRACE(clase);
    V v("VAR");
    for (std::int32_t n : {-1, 21, 100000000, 0x7FFFFFFF}) EXPECT_FALSE(v.SetDecimales(n)) << n;
    EXPECT_TRUE(v.SetDecimales(20));
    EXPECT_TRUE(v.SetDecimales(0));
    // The refused numbers before must not have left a trace, and the last accepted one stays.
    EXPECT_EQ(v.Decimales(), 0);

    const std::size_t en = PosicionDecimales<V>();
    // Tests both sides of each limit: 0 and 20 are accepted, -1 and 21 are not.
    for (std::int32_t n : {0, 20, 21, 100000000, 0x7FFFFFFF, -1}) {
        std::string bytes = ConDecimales<V>(3);
        ByteWriter w;
        w.WriteI32(n);
        // Overwrites just the four bytes of the count, so the rest of the record stays well formed
        // and only the count can cause the refusal.
        bytes.replace(en, 4, w.Bytes());
        ByteReader r(bytes);
        V leida("VAR");
        EXPECT_EQ(leida.LeerDeStream(r, true), n >= 0 && n <= 20) << n;
        // After a refusal the variable shows 2, neither the damaged number nor the 3 the record
        // was built with.
        EXPECT_EQ(leida.Decimales(), n >= 0 && n <= 20 ? n : 2) << n;
    }
}

// Found by fuzzing: a huge decimals count built a display format of that many
// characters.
TEST(RecordFuzz, ADecimalsCountTheVariableDoesNotAllowIsDamage) {
    ComprobarDecimales<TVariableNumMet>("metrica");
    ComprobarDecimales<TVariableExpAri>("expresion");
}

}  // namespace
