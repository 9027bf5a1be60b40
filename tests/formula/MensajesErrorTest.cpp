/*
 * Pins the texts MensajeError gives: some are compared exactly, numbers without a text must come
 * back as digits, and a sweep checks that the others have one.
 */
#include "formula/MensajesError.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Caso {
    int numero;
    const char* texto;
};

TEST(MensajesErrorTest, TextsByNumber) {
    // The comparison is byte for byte, so the unusual characters in some texts are part of what is
    // expected.
    const std::vector<Caso> casos = {
        {1, "Atencion: Longitud del identificador excesiva"},
        {2, "Atencion: Numero entero demasiado grande"},
        {3, "Atencion: Caracter ilegal"},
        {8, "Hay texto despu‚s del c¢digo"},
        {19, "Dos puntos en definici¢n de variables esperados."},
        {67, "Se esperaba \":=\", \"[\", \"(\", \"END\", \"ELSE\" o \";\""},
        {72, "Identificador no definido."},
        {96, "Asignaci¢n de valor a una funcion no v\u00A0lida."},
        {106, "Sólo pueden compararse con los intervalos por igualdad"},
        {112, "No puede operarse con valores vacíos"},
    };
    for (const Caso& c : casos) EXPECT_EQ(MensajeError(c.numero), c.texto) << c.numero;
}

TEST(MensajesErrorTest, NumbersWithoutTextGiveTheirNumber) {
    for (int n : {49, 69, 97, 98, 99, 113, 114, 115, 0, -3, 116, 1000}) {
        EXPECT_EQ(MensajeError(n), std::to_string(n)) << n;
    }
}

TEST(MensajesErrorTest, EveryOtherNumberHasAText) {
    for (int n = 1; n <= kNumMensajesError; ++n) {
        // Keep these exclusions in step with the list in the test above.
        if (n == 49 || n == 69 || (n >= 97 && n <= 99) || n >= 113) continue;
        EXPECT_NE(MensajeError(n), std::to_string(n)) << n;
    }
}

}  // namespace
