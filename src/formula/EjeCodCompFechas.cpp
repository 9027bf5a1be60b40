/*
 * Calculates the date and time operations on values held as doubles: differences, extracted parts,
 * rescaled amounts and built dates or times. CalcularFecha picks the operation by opcode and hands
 * the operands to small helpers, which decode them, work on the integer parts and give either a
 * number or kValorAusente. Nothing is kept between calls, so a result depends only on the opcode
 * and the two operands.
 */
#include <cmath>

#include "formula/CodComp.h"
#include "formula/EjeCodCompCalculo.h"
#include "model/Misc.h"
#include "model/SpecialValues.h"

namespace ejecuta {

namespace {

struct Fecha {
    int anyo = 0, mes = 0, dia = 0;
};
struct Hora {
    int hora = 0, minuto = 0, segundo = 0;
};

// The finite check comes first, so NaN and infinities do not reach the decoder.
bool LeerFecha(double x, Fecha& f) { return std::isfinite(x) && DecodificarFecha(x, f.anyo, f.mes, f.dia); }

Hora LeerHora(double x) {
    Hora h;
    int milisegundo = 0;
    DecodificarHora(x, h.hora, h.minuto, h.segundo, milisegundo);
    return h;
}

// near(x) as an int; false outside the int range.
bool Entero(double x, int& n) {
    const double r = Cercano(x);
    // Converting an out-of-range double to int is undefined, so the range is tested before the
    // cast; the negated comparison rejects NaN as well.
    if (!(std::fabs(r) < 2147483647.0)) return false;
    n = static_cast<int>(r);
    return true;
}

// Day 1 of the month of the year, minus 1: the base to which a day is added.
double BaseMes(double anyo, double mes) {
    int a = 0, m = 0;
    double fecha = 0.0;
    if (!Entero(anyo, a) || !Entero(mes, m) || !CodificarFecha(a, m, 1, fecha)) return kValorAusente;
    return fecha - 1.0;
}

// Subtracts calendar fields, not elapsed time: from 31 December 2020 to 1 January 2021 gives 1
// year, and 1 - 12 + 12 = 1 month.
double DiferenciaFechas(std::uint8_t opcode, double a, double b) {
    Fecha fa, fb;
    if (!LeerFecha(a, fa) || !LeerFecha(b, fb)) return kValorAusente;
    if (opcode == codop::ANYOS) return fb.anyo - fa.anyo;
    return fb.mes - fa.mes + 12.0 * (fb.anyo - fa.anyo);
}

double DiferenciaHoras(std::uint8_t opcode, double a, double b) {
    const Hora ha = LeerHora(a), hb = LeerHora(b);
    const double horas = hb.hora - ha.hora;
    if (opcode == codop::HORAS) return horas;
    // Seconds are ignored here: 10:59 to 11:01 gives 1 hour, and 60 + 1 - 59 = 2 minutes.
    const double minutos = 60.0 * horas + hb.minuto - ha.minuto;
    if (opcode == codop::MINUT) return minutos;
    return 60.0 * minutos + hb.segundo - ha.segundo;
}

double ExtraerFecha(double a, double unidad) {
    Fecha f;
    if (!LeerFecha(a, f)) return kValorAusente;
    return unidad == 0.0 ? f.anyo : unidad == 1.0 ? f.mes : f.dia;
}

double ExtraerHora(double a, double unidad) {
    const Hora h = LeerHora(a);
    return unidad == 0.0 ? h.hora : unidad == 1.0 ? h.minuto : h.segundo;
}

// The time of day of a number of seconds.
double CrearHora(double segundos) {
    // For 3725 seconds, h = 1, m = floor(125 / 60) = 2 and s = 5.
    const double h = std::trunc(segundos / 3600.0);
    const double m = std::floor(std::trunc(segundos - 3600.0 * h) / 60.0);
    const double s = std::fmod(Cercano(segundos), 60.0);
    int hi = 0, mi = 0, si = 0;
    double hora = 0.0;
    if (!Entero(h, hi) || !Entero(m, mi) || !Entero(s, si) || !CodificarHora(hi, mi, si, 0, hora)) {
        return kValorAusente;
    }
    return hora;
}

double Escala(double a, double unidad, double anual, double mensual) {
    return unidad == 0.0 ? a / anual : unidad == 1.0 ? a / mensual : a;
}

}  // namespace

// False means the opcode is not one of these and resultado is untouched; a failed calculation
// still returns true, with the missing value.
bool CalcularFecha(std::uint8_t opcode, double a, double b, double& resultado) {
    using namespace codop;
    switch (opcode) {
        case ANYOS: case MESES: resultado = DiferenciaFechas(opcode, a, b); break;
        case DIAS: resultado = Cercano(b - a); break;
        case HORAS: case MINUT: case SEGUN: resultado = DiferenciaHoras(opcode, a, b); break;
        case SUMFEC: resultado = Escala(a, b, 365.0, 30.0); break;
        case SUMHOR: resultado = Escala(a, b, 3600.0, 60.0); break;
        case EXTFEC: resultado = ExtraerFecha(a, b); break;
        case EXTHOR: resultado = ExtraerHora(a, b); break;
        case CREAF: resultado = a; break;
        case CREAH: resultado = CrearHora(a); break;
        case CREAANO: resultado = BaseMes(a, 1.0); break;
        case CREAMES: resultado = BaseMes(a, b); break;
        default: return false;
    }
    if (!std::isfinite(resultado)) resultado = kValorAusente;
    return true;
}

}  // namespace ejecuta
