/*
 * Runs formula instructions on text: copies, substrings, parsing of numbers, group numbering and
 * comparisons. Both operands are first brought to one form, a text, a text range or a pair of
 * positions; the opcode then either stores a result and returns false, or returns the outcome of a
 * comparison. Group numbering also depends on the text and number kept from earlier calls.
 */
#include "formula/EjeCodComp.h"
#include "formula/EjeCodCompCalculo.h"
#include "formula/EjeCodCompTexto.h"
#include "model/SpecialValues.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"

namespace {

// A position from a range end, kept inside the int range.
int Posicion(double x) {
    const double r = ejecuta::Cercano(x);
    // The negated test also catches NaN, so the cast below never meets a value that an int cannot
    // hold.
    if (!(r > -1.0E9)) return -1000000000;
    return r < 1.0E9 ? static_cast<int>(r) : 1000000000;
}

bool EnRango(std::string_view bajo, std::string_view texto, std::string_view alto) {
    return cp1252::Compare(bajo, texto) <= 0 && cp1252::Compare(texto, alto) <= 0;
}

}  // namespace

TEjeCodComp::TextoOperando TEjeCodComp::TextoDe(const Operando& o, std::string& buffer) const {
    TextoOperando t;
    switch (o.tipo) {
        case kOpEntero: case kOpReal:
            buffer = numfmt::FloatToStr(o.valor, decimal_);
            t.texto = buffer;
            break;
        case kOpCadena: t.texto = *o.texto; break;
        case kOpRangoCadena:
            t.texto = *o.texto;
            t.alto = *o.textoAlto;
            t.rango = true;
            break;
        case kOpRango:
            t.desde = Posicion(o.valor);
            t.hasta = Posicion(o.alto);
            break;
        case kOpEntrada:
            // Text entries are used directly; an entry of another type is first written out into
            // the buffer.
            if (o.entrada && o.entrada->tipo == 5) {
                t.texto = o.entrada->texto;
            } else if (o.entrada) {
                buffer = TextoValorEntrada(o.tabla, o.clave);
                t.texto = buffer;
            }
            break;
        default: break;
    }
    return t;
}

bool TEjeCodComp::CompararTextos(std::uint8_t opcode, const TextoOperando& t1, const TextoOperando& t2) const {
    using namespace codop;
    switch (opcode) {
        case RIGUAL: case RIIGUAL: case RDIST: case RDDIST: {
            // A range on either side matches with both ends included; failing that, the two texts
            // go through the wildcard match. The ordering opcodes below look only at texto, which
            // for a range is its low end.
            const bool igual = (t1.rango && EnRango(t1.texto, t2.texto, t1.alto)) ||
                               (t2.rango && EnRango(t2.texto, t1.texto, t2.alto)) ||
                               ejecuta::CoincideComodin(t1.texto, t2.texto);
            return (opcode == RIGUAL || opcode == RIIGUAL) ? igual : !igual;
        }
        case RMEN: return cp1252::Compare(t1.texto, t2.texto) < 0;
        case RMENEQ: return cp1252::Compare(t1.texto, t2.texto) <= 0;
        case RMAY: return cp1252::Compare(t1.texto, t2.texto) > 0;
        case RMAYEQ: return cp1252::Compare(t1.texto, t2.texto) >= 0;
        case SUBCAD: return t1.texto.find(t2.texto) != std::string_view::npos;
        default: return false;
    }
}

bool TEjeCodComp::InstruccionCadena(const Paso& p) {
    using namespace codop;
    // Each operand has its own buffer, so converting a second number cannot overwrite the text of
    // the first.
    const TextoOperando t1 = TextoDe(p.op1, buffer1_);
    const TextoOperando t2 = TextoDe(p.op2, buffer2_);
    switch (p.opcode) {
        case RASIG: case TIPCAD: case IS: case FS: GuardarTexto(p.res, t1.texto); return false;
        case SUBSTR: {
            std::string parte;
            ejecuta::Subcadena(t1.texto, t2.desde, t2.hasta, parte);
            GuardarTexto(p.res, parte);
            return false;
        }
        case SI: case SF: {
            double valor = kValorAusente;
            // A failed or non-finite parse is reset to missing, and the next line rounds for SI
            // only above that value: 2.5 is stored as 2, a missing value as it is.
            if (!numfmt::ParseNumber(t1.texto, decimal_, valor) || !std::isfinite(valor)) valor = kValorAusente;
            Guardar(p.res, p.opcode == SI && valor > kValorAusente ? ejecuta::Cercano(valor) : valor);
            return false;
        }
        case GRUPOS:
            // The number grows only when the text differs from the previous one: after a last
            // written 3, a new text gives 4 and its repeats keep 4 once that is written.
            if (t1.texto != textoAnterior_) {
                textoAnterior_.assign(t1.texto);
                Guardar(p.res, ultimoEscrito_ + 1.0);
            } else {
                Guardar(p.res, ultimoEscrito_);
            }
            return false;
        default: return CompararTextos(p.opcode, t1, t2);
    }
}
