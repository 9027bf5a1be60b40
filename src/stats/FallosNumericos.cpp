/*
 * Arithmetic that throws instead of passing on an infinite or undefined value, and the wrapper
 * that turns a thrown failure into one error line.
 */
#include "stats/FallosNumericos.h"

#include <cmath>
#include <limits>
#include <new>

#include "shell/Traduccion.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Memoria.h"

double Real(double x) {
    if (!std::isfinite(x)) throw eOperacionReal();
    return x;
}

double Cociente(double a, double b) {
    // Operands are tested too, because a finite number over infinity gives 0, which the test of
    // the quotient would accept.
    if (b == 0.0 || !std::isfinite(a) || !std::isfinite(b)) throw eOperacionReal();
    return Real(a / b);
}

double Raiz(double x) {
    if (!std::isfinite(x) || x < 0.0) throw eOperacionReal();
    return std::sqrt(x);
}

std::int64_t CocienteEntero(std::int64_t a, std::int64_t b) {
    // The lowest 64-bit value over -1 would be 2^63, one more than the type holds.
    if (b == 0 || (a == std::numeric_limits<std::int64_t>::min() && b == -1)) throw eOperacionEntera();
    return a / b;
}

std::string MensajeFalloEnCurso() {
    try {
        // Throws the current exception again to sort it by type, so a handler must be active;
        // otherwise the program terminates.
        throw;
    } catch (const eMemException& e) {
        return e.what();
    } catch (const eOperacionReal&) {
        return kTextoRealesSinResultado;
    } catch (const eOperacionEntera&) {
        return kTextoEnterosSinResultado;
    } catch (const std::bad_alloc&) {
        return kTextoSinMemoriaAnalisis;
    } catch (...) {
        return kTextoCalculosNoRealizados;
    }
}

bool CalcularControlado(SalidaEstadisticos& salida, const std::function<void()>& calculo) {
    try {
        calculo();
        return true;
    } catch (...) {
        salida.AgregarError(Traducir(MensajeFalloEnCurso()));
        return false;
    }
}
