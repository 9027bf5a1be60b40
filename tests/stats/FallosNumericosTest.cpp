// The numeric-fault policy: operands and results tested, each failure one
// error line with its message, never an undefined value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "stats/FallosNumericos.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Memoria.h"

namespace {

TEST(FallosNumericos, EachFailureBecomesOneErrorLineWithItsMessage) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Caso {
        const char* nombre;
        std::function<void()> calculo;
        const char* error;  // null: no failure
    };
    // The overflow cases have ordinary operands and fail only in the result: 1e300 / 1e-300 is
    // 1e600, beyond the largest double of about 1.8e308, and the lowest 64-bit integer divided by
    // -1 is 2^63, one more than the type holds.
    const std::vector<Caso> casos = {
        {"a quotient", [] { EXPECT_EQ(Cociente(1, 4), 0.25); }, nullptr},
        {"division by zero", [] { Cociente(1, 0); }, kTextoRealesSinResultado},
        {"zero over zero", [] { Cociente(0, 0); }, kTextoRealesSinResultado},
        {"overflowing quotient", [] { Cociente(1e300, 1e-300); }, kTextoRealesSinResultado},
        {"an infinite operand", [inf] { Real(inf - 1); }, kTextoRealesSinResultado},
        {"a NaN", [] { Real(std::nan("")); }, kTextoRealesSinResultado},
        {"a negative root", [] { Raiz(-1); }, kTextoRealesSinResultado},
        {"integer division by zero", [] { CocienteEntero(3, 0); }, kTextoEnterosSinResultado},
        {"integer overflow", [] { CocienteEntero(std::numeric_limits<std::int64_t>::min(), -1); },
         kTextoEnterosSinResultado},
        {"a bound", [] { LanzarFueraDeLimite(TAccesoMem::LeerMatriz); },
         "Intentando leer fuera del límite de la matriz"},
        {"memory", [] { throw std::bad_alloc(); }, kTextoSinMemoriaAnalisis},
        {"anything else", [] { throw std::logic_error("x"); }, kTextoCalculosNoRealizados},
    };
    for (const Caso& c : casos) {
        SalidaGrabada salida;
        // The calculation's exception must not escape. CalcularControlado turns it into a false
        // result and a line in the recorder, also for exceptions from outside the numeric checks,
        // such as std::bad_alloc.
        const bool hecho = CalcularControlado(salida, c.calculo);
        EXPECT_EQ(hecho, c.error == nullptr) << c.nombre;
        // Comparing the whole list proves there is exactly one error line after a failure and none
        // after a success.
        EXPECT_EQ(salida.Errores(), c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{})
            << c.nombre;
    }
}

TEST(FallosNumericos, FiniteValuesPassUnchanged) {
    EXPECT_EQ(Real(-2.5), -2.5);
    EXPECT_EQ(Raiz(9), 3);
    // Integer division in C++ truncates towards zero, so -3.5 gives -3 and not -4.
    EXPECT_EQ(CocienteEntero(-7, 2), -3);
}

}  // namespace
