/*
 * Runs the numeric instructions of the executor. ViaDe sorts each step into a route, and
 * InstruccionNumerica either returns the outcome of a comparison or stores a calculated number in
 * the step's result. CalcularNumerica tries the plain arithmetic first, then list functions,
 * cached statistics and finally the functions that depend on the current record or on what earlier
 * runs left. Those last ones make the order of execution matter, since ultimoEscrito_,
 * claveAnterior_ and the random generator carry over from one calculation to another.
 */
#include <charconv>
#include <cmath>

#include "formula/EjeCodComp.h"
#include "formula/EjeCodCompCalculo.h"
#include "model/SpecialValues.h"
#include "model/TypeCodes.h"
#include "platform/NumberFormat.h"

namespace {

bool Ausente(double x) { return x <= kValorAusente; }

bool EsComparacion(std::uint8_t op) {
    // The range tests here and in EsEstadistica rely on the numeric order of the opcodes, so
    // inserting or moving one changes what they accept.
    return (op >= codop::RIGUAL && op <= codop::RMAYEQ) || op == codop::RIIGUAL || op == codop::RDDIST;
}

bool EsEstadistica(std::uint8_t op) { return op >= codop::VMEDIA && op <= codop::CVARI; }

// A whole number: optional sign and digits only.
bool LeerEntero(std::string_view texto, double& valor) {
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
    long long n = 0;
    const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    if (texto.empty() || r.ec != std::errc() || r.ptr != texto.data() + texto.size()) return false;
    valor = static_cast<double>(n);
    return true;
}

// A calculation of A and B alone, the missing-value rule applying.
bool EsCalculoPuro(const std::uint8_t op) {
    double r = 0.0;
    // CalcularNumerico is called with dummy operands just to learn whether it knows the opcode; r
    // is discarded.
    return op != codop::MENCIO && op != codop::LAST && !EsEstadistica(op) && ejecuta::CalcularNumerico(op, 1.0, 1.0, r);
}

}  // namespace

TEjeCodComp::Via TEjeCodComp::ViaDe(const Paso& p) {
    if (p.opcode == codop::FIN) return Via::Fin;
    if (p.opcode == codop::NADA) return Via::Nada;
    // A GOTOS without a target falls through to the tests below.
    if (p.opcode == codop::GOTOS && p.salto >= 0) return Via::Salto;
    if (p.clase != kClaseN || p.funcionLista) return Via::Clase;
    if (EsComparacion(p.opcode)) return Via::Comparacion;
    return EsCalculoPuro(p.opcode) ? Via::Calculo : Via::Clase;
}

// Returns true only for a comparison that holds; a calculation always returns false, whatever it
// stores.
bool TEjeCodComp::InstruccionNumerica(const Paso& p) {
    const std::uint8_t op = p.opcode;
    // These two read the variable themselves, so its number is not fetched and a missing one
    // cannot stop them below.
    const double a = (op == codop::MENCIO || op == codop::LAST) ? 0.0 : Numero(p.op1);
    const double b = Numero(p.op2);
    if (EsComparacion(op)) return ejecuta::Comparar(op, a, b);
    // Statistics go on with a missing operand because they describe the selected records, not the
    // current value.
    if ((Ausente(a) || Ausente(b)) && !EsEstadistica(op)) {
        Guardar(p.res, kValorAusente);
        return false;
    }
    // With no result at all, the destination keeps its old value.
    if (const std::optional<double> r = CalcularNumerica(p, a, b)) {
        Guardar(p.res, std::isfinite(*r) ? *r : kValorAusente);
    }
    return false;
}

std::optional<double> TEjeCodComp::CalcularNumerica(const Paso& p, double a, double b) {
    double r = kValorAusente;
    if (ejecuta::CalcularNumerico(p.opcode, a, b, r)) return r;
    if (p.funcionLista) return FuncionLista(p);
    if (const std::optional<double> e = CalcularEstadistica(p, a)) return e;
    return CalcularConRegistro(p, a);
}

// Functions that read the record, the run state or the random generator.
std::optional<double> TEjeCodComp::CalcularConRegistro(const Paso& p, double a) {
    using namespace codop;
    switch (p.opcode) {
        case MENCIO: return p.op1.cargador ? p.op1.cargador->NumRespuestas(registro_) : 0.0;
        case LAST: return Ultimo(p.op1);
        case MARCA: return Marca(p.op1);
        case INDEF: {
            if (!p.op1.cargador) return 0.0;
            return p.op1.cargador->CodigoDeValorNumerico(numfmt::FloatToStr(a, decimal_)) != -1 ? 1.0 : 0.0;
        }
        case RANDOM: return Aleatorio(a);
        case ACUM: return a + ultimoEscrito_;
        case NUMERA: {
            const double siguiente = ultimoEscrito_ + 1.0;
            // Counts cyclically up to a: with a = 3, a last value of 2 gives 3 and a last value of
            // 3 gives 1.
            return siguiente > a ? 1.0 : siguiente;
        }
        case GRUPOS:
            // Only the previous key is remembered, so a key that returns after a different one
            // starts a new group.
            if (a == claveAnterior_) return ultimoEscrito_;
            claveAnterior_ = a;
            return ultimoEscrito_ + 1.0;
        default: return std::nullopt;
    }
}

std::optional<double> TEjeCodComp::CalcularEstadistica(const Paso& p, double a) {
    const std::uint8_t op = p.opcode;
    if (op == codop::VALORZ1) {
        const EstadisticasVariable* e = estadisticas_.DeVariable(*acceso_, p.op1.clave);
        if (!e || e->cuenta <= 0.0) return kValorAusente;
        // With mean 10 and deviation 2, a = 13 gives 1.5. A zero deviation gives a non-finite
        // quotient, which InstruccionNumerica stores as missing.
        return (a - e->media) / e->desviacion;
    }
    if (op >= codop::VMEDIA && op <= codop::VVARI) {
        const EstadisticasVariable* e = estadisticas_.DeVariable(*acceso_, p.op1.clave);
        return e ? ValorEstadistico(op, *e) : kValorAusente;
    }
    if (op >= codop::CMEDIA && op <= codop::CVARI) {
        const std::string& condicion = p.op2.texto ? *p.op2.texto : std::string();
        const EstadisticasVariable* e = estadisticas_.DeCondicion(*acceso_, p.op1.clave, condicion);
        return e ? ValorEstadistico(op, *e) : kValorAusente;
    }
    return std::nullopt;
}

double TEjeCodComp::FuncionLista(const Paso& p) {
    valoresLista_.clear();
    for (int i = 0; i < p.numArgumentos; ++i) valoresLista_.push_back(Numero(argumentos_[p.primerArgumento + i]));
    // The arguments have been read here, so the program counter moves to the last of them.
    pc_ = p.ultimoArgumento;
    return ejecuta::FuncionLista(p.opcode, valoresLista_);
}

// A whole number from 0 to near(a) - 1.
double TEjeCodComp::Aleatorio(double a) {
    const double n = ejecuta::Cercano(a);
    // The negated test also rejects NaN.
    if (!(n >= 1.0) || !std::isfinite(n)) return kValorAusente;
    const double u = static_cast<double>(aleatorio_() >> 11) * 0x1.0p-53;
    // With n = 6 and u = 0.5 the result is 3; the minimum keeps a product rounded up to n within
    // range.
    return std::min(std::floor(u * n), n - 1.0);
}

// The part of the variable's text after its last list separator, as an integer.
double TEjeCodComp::Ultimo(const Operando& o) {
    if (!o.cargador) return kValorAusente;
    o.cargador->Texto(registro_, buffer1_);
    // With ";" as separator, "1;4;12" gives 12; without a separator the whole text is read.
    const std::size_t separador = buffer1_.rfind(separadorLista_);
    const std::string_view parte =
        separador == std::string::npos ? std::string_view(buffer1_) : std::string_view(buffer1_).substr(separador + 1);
    double valor = kValorAusente;
    return LeerEntero(parte, valor) ? valor : kValorAusente;
}

// The number attached to the first code, among those that contain the value,
// that has one.
double TEjeCodComp::Marca(const Operando& o) {
    if (registro_ < 0 || !o.cargador) return kValorAusente;
    o.cargador->Texto(registro_, buffer1_);
    for (int desde = 0;;) {
        const int codigo = o.cargador->BuscarCodigoDeValor(buffer1_, desde);
        // A result below desde means no further code was found, which ends the loop.
        if (codigo < desde) return kValorAusente;
        const std::string numero = o.cargador->ValorNumericoCodigo(codigo);
        if (!numero.empty()) {
            double valor = kValorAusente;
            return numfmt::ParseNumber(numero, decimal_, valor) ? valor : kValorAusente;
        }
        // Searching resumes after this code: if code 2 matches without a number, the next search
        // starts at 3.
        desde = codigo + 1;
    }
}
