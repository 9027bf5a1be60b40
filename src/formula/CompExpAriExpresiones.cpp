// Expressions, relations and factors of the formula compiler.
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "formula/CompExpAri.h"
#include "platform/Cp1252.h"

namespace {

// Deeper nesting than this is refused so that no text can exhaust the stack.
constexpr int kMaxProfundidad = 200;

// Relacion has already tested the token against Relacionales(), so the default serves relational
// tokens without a case, such as kTokNoIgual.
std::uint8_t OpcodeRelacional(std::uint8_t token) {
    switch (token) {
    case kTokDistinto: return codop::RDIST;
    case kTokIgual: return codop::RIGUAL;
    case kTokMayor: return codop::RMAY;
    case kTokMayorIgual: return codop::RMAYEQ;
    case kTokMenor: return codop::RMEN;
    case kTokMenorIgual: return codop::RMENEQ;
    case kTokIgualIgual: return codop::RIIGUAL;
    default: return codop::RDDIST;
    }
}

// Types that may be compared with a value of another type: Relacion skips its equality check on
// types for them.
bool Especial(std::uint8_t tipo) { return tipo == kTipoRango || tipo == kTipoLista || tipo == kTipoRangoTexto; }

// Holds one level of nesting for as long as it lives, so the counter also falls on an early
// return. A copy would lower the counter without having raised it.
class GuardaProfundidad {
public:
    explicit GuardaProfundidad(int& p) : p_(p) { ++p_; }
    ~GuardaProfundidad() { --p_; }
    GuardaProfundidad(const GuardaProfundidad&) = delete;
    GuardaProfundidad& operator=(const GuardaProfundidad&) = delete;

private:
    int& p_;
};

}  // namespace

bool TCompExpAri::EsVariableEstudio(const OperandoCompilado& op) const {
    return op.tipo == kOpEntrada && op.entero2 == kTablaVariables;
}

// The right operand of kTokO runs only when the left one is false. Before its code is emitted, the
// left false list is filled with the address where that code will start. True jumps of both sides
// are merged and stay open for the caller.
void TCompExpAri::Expresion(TExpresionCompilada& e) {
    Comprobar(InicioExpresion(), 37, 21);
    Conjuncion(e);
    Comprobar(Siguientes(21), 37, 21);
    while (e.tipo != kTipoError && Token() == kTokO) {
        Aceptar(kTokO, 37);
        codigo_->Rellenar(e.falsa, Direccion());
        TExpresionCompilada d;
        Conjuncion(d);
        if (d.tipo == kTipoError) {
            e.tipo = kTipoError;
        } else if (e.tipo == kTipoLogico && d.tipo == kTipoLogico) {
            e.verdadera = codigo_->UnirListasSaltos(e.verdadera, d.verdadera);
            e.falsa = d.falsa;
        }
        Comprobar(Siguientes(21), 37, 21);
    }
}

// Mirror image of Expresion: true jumps of the left operand lead into the right one and the false
// lists are merged. In "a Y b O c", a false a or b jumps to c, because Expresion fills the merged
// list.
void TCompExpAri::Conjuncion(TExpresionCompilada& e) {
    Comprobar(InicioExpresion(), 37, 22);
    Relacion(e);
    Comprobar(Siguientes(22), 37, 22);
    while (e.tipo != kTipoError && Token() == kTokY) {
        Aceptar(kTokY, 37);
        codigo_->Rellenar(e.verdadera, Direccion());
        TExpresionCompilada d;
        Relacion(d);
        if (d.tipo == kTipoError) {
            e.tipo = kTipoError;
        } else if (e.tipo == kTipoLogico && d.tipo == kTipoLogico) {
            e.falsa = codigo_->UnirListasSaltos(e.falsa, d.falsa);
            e.verdadera = d.verdadera;
        }
        Comprobar(Siguientes(22), 37, 22);
    }
}

// Without a relational operator e keeps the type and operand of its simple expression. With one,
// the result lives only in the two jump lists and e.op is emptied.
void TCompExpAri::Relacion(TExpresionCompilada& e) {
    Comprobar(InicioExpresion(), 37, 23);
    ExpresionSimple(e);
    // All nesting levels share this flag, so it is read and cleared right after each side.
    // Otherwise a list on the left would also count as one on the right.
    const bool izqLista = listaHecha_;
    listaHecha_ = false;
    Comprobar(Relacionales() | Siguientes(23), 68, 23);
    if (e.tipo == kTipoError || !Relacionales().test(Token())) return;
    const std::uint8_t operador = Token();
    Aceptar(operador, 44);
    TExpresionCompilada d;
    ExpresionSimple(d);
    const bool derLista = listaHecha_;
    listaHecha_ = false;
    const std::uint8_t s = e.tipo;
    const std::uint8_t r = d.tipo;
    std::uint8_t tipo = kTipoLogico;
    const auto falla = [&](int mensaje) {
        ErrorSemantico(mensaje);
        tipo = kTipoError;
    };
    // Type 0 on either side passes this test, so the whole constant 3 can be compared with 3.5.
    // Text against type 0 is caught further down.
    if (s != r && s != 0 && r != 0 && !Especial(s) && !Especial(r)) falla(83);
    if (r == kTipoNada) falla(112);
    // Both lists have put their values in the same store, where they cannot be told apart, so it
    // is emptied.
    if (izqLista && derLista) {
        falla(103);
        codigo_->VaciarValoresLista();
    }
    if (s == kTipoRango && r == kTipoRango) falla(105);
    if (tipo == kTipoLogico && (s == kTipoRango || r == kTipoRango) && operador != kTokIgual &&
        operador != kTokDistinto) {
        falla(106);
    }
    if (s != r && (s == kTipoTexto || r == kTipoTexto) && s != kTipoRangoTexto && r != kTipoRangoTexto) falla(111);
    if (r == kTipoError) tipo = kTipoError;
    e.falsa = 0;
    e.verdadera = 0;
    if (tipo != kTipoError && !izqLista && !derLista) {
        EmitirComparacion(e, operador, d);
    } else if (tipo != kTipoError) {
        tipo = EmitirComparacionLista(e, operador, izqLista ? d.op : e.op);
    }
    e.tipo = tipo;
    e.op = OperandoCompilado::Ninguno();
}

// Emits a conditional test and a GOTOS for the case where the test does not jump. Each list is
// opened just before its instruction is emitted, so that it refers to that instruction.
void TCompExpAri::EmitirComparacion(TExpresionCompilada& e, std::uint8_t operador, const TExpresionCompilada& d) {
    const OperandoCompilado nada = OperandoCompilado::Ninguno();
    // "!=" between a code list and one value holds when the value is not among
    // the codes: the membership test jumps to the false list.
    const bool noMiembro = operador == kTokNoIgual && ((e.tipo == kTipoLista) != (d.tipo == kTipoLista));
    if (noMiembro) {
        e.falsa = codigo_->NuevaListaSaltos();
        codigo_->Emitir(codop::RIGUAL, e.op, nada, d.op);
        e.verdadera = codigo_->NuevaListaSaltos();
    } else {
        e.verdadera = codigo_->NuevaListaSaltos();
        codigo_->Emitir(OpcodeRelacional(operador), e.op, nada, d.op);
        e.falsa = codigo_->NuevaListaSaltos();
    }
    codigo_->Emitir(codop::GOTOS, nada, nada, nada);
}

// Compares z with the stored values, which are numbered from 1. The store is emptied on both ways
// out so that the next list starts from nothing.
std::uint8_t TCompExpAri::EmitirComparacionLista(TExpresionCompilada& e, std::uint8_t operador,
                                                 const OperandoCompilado& z) {
    const OperandoCompilado nada = OperandoCompilado::Ninguno();
    const int n = codigo_->NumValoresLista();
    const auto salto = [&](std::int32_t& lista, std::uint8_t opcode, const OperandoCompilado& a,
                           const OperandoCompilado& b) {
        lista = codigo_->UnirListasSaltos(lista, codigo_->NuevaListaSaltos());
        codigo_->Emitir(opcode, a, nada, b);
    };
    switch (operador) {
    case kTokIgual:
        // Three values give three RIGUAL tests in the true list and one GOTOS in the false list,
        // reached when none matched.
        for (int i = 1; i <= n; ++i) salto(e.verdadera, codop::RIGUAL, z, codigo_->ValorLista(i));
        salto(e.falsa, codop::GOTOS, nada, nada);
        break;
    case kTokDistinto:
    case kTokNoIgual:
        // None of the values or ranges: any match is false.
        for (int i = 1; i <= n; ++i) salto(e.falsa, codop::RIGUAL, z, codigo_->ValorLista(i));
        salto(e.verdadera, codop::GOTOS, nada, nada);
        break;
    case kTokIgualIgual:
        for (int i = 1; i <= n; ++i) {
            // The middle operand is a fixed target here, not an open jump: a test at instruction
            // 10 goes to 12, over the GOTOS at 11 that takes a mismatch to the false list. ELON is
            // therefore reached only when every value has matched.
            codigo_->Emitir(codop::RIGUAL, z, OperandoCompilado::Direccion(codigo_->SiguienteInstruccion() + 2),
                            codigo_->ValorLista(i));
            salto(e.falsa, codop::GOTOS, nada, nada);
        }
        salto(e.verdadera, codop::ELON, z, OperandoCompilado::Real(n));
        salto(e.falsa, codop::GOTOS, nada, nada);
        salto(e.falsa, codop::GOTOS, nada, nada);
        break;
    default:
        ErrorSemantico(102);
        codigo_->VaciarValoresLista();
        return kTipoError;
    }
    codigo_->VaciarValoresLista();
    return kTipoLogico;
}

void TCompExpAri::ExpresionSimple(TExpresionCompilada& e) {
    Comprobar(InicioExpresion(), 38, 24);
    if (Token() == kTokSuma || Token() == kTokResta) Aceptar(Token(), 47);
    Termino(e);
    std::uint8_t izq = e.tipo;
    while (e.tipo != kTipoError && (Token() == kTokSuma || Token() == kTokResta)) {
        const std::uint8_t operador = Token();
        Aceptar(operador, 45);
        TExpresionCompilada d;
        Termino(d);
        CombinarPar(e, izq, d, operador, false);
    }
    Comprobar(Siguientes(24), 66, 24);
}

// Binds tighter than ExpresionSimple, which calls it for each operand. In 2 + 3 * 1.5 the product
// goes into a temporary first, and the sum then uses it as right operand.
void TCompExpAri::Termino(TExpresionCompilada& e) {
    Comprobar(InicioFactor(), 39, 25);
    Factor(e);
    std::uint8_t izq = e.tipo;
    while (e.tipo != kTipoError && (Token() == kTokProducto || Token() == kTokDivision)) {
        const std::uint8_t operador = Token();
        Aceptar(operador, 46);
        TExpresionCompilada d;
        Factor(d);
        CombinarPar(e, izq, d, operador, true);
    }
    Comprobar(Siguientes(25), 66, 25);
}

void TCompExpAri::CombinarPar(TExpresionCompilada& e, std::uint8_t& izq, const TExpresionCompilada& d,
                              std::uint8_t operador, bool termino) {
    const std::uint8_t l = izq;
    const std::uint8_t r = d.tipo;
    bool error = false;
    const auto falla = [&](int mensaje) {
        ErrorSemantico(mensaje);
        error = true;
    };
    // True for study variables of data type 6, 7 or 8, which arithmetic refuses. Without a name
    // table the answer is false.
    const auto fecha = [this](const OperandoCompilado& op) {
        if (!EsVariableEstudio(op) || !nombres_) return false;
        const int t = nombres_->TipoDato(op.entero);
        return t == 6 || t == 7 || t == 8;
    };
    if (l == kTipoError || r == kTipoError) falla(84);
    // Whole constants have this type too, so the operand must be checked as well: 2 + 3 passes, a
    // categorical study variable does not.
    if ((l == kTipoCategorico && EsVariableEstudio(e.op)) || (r == kTipoCategorico && EsVariableEstudio(d.op))) {
        falla(84);
    }
    if ((l == kTipoNumero && fecha(e.op)) || (r == kTipoNumero && fecha(d.op))) falla(84);
    if (!termino && (l == kTipoLogico || r == kTipoLogico) && l != r) falla(84);
    if (r == kTipoNada) falla(112);
    if (l == kTipoLista || r == kTipoLista) falla(109);
    if (l == kTipoTexto || r == kTipoTexto) falla(110);
    if (termino && (l == kTipoLogico || r == kTipoLogico) && l != r) falla(85);
    izq = r;
    if (error) {
        e.tipo = kTipoError;
        return;
    }
    // 2 + 3 stays kTipoCategorico, 2 + 3.5 becomes kTipoNumero, and a division is kTipoNumero even
    // for 6 / 2.
    if (l == kTipoCategorico && r == kTipoNumero) e.tipo = kTipoNumero;
    if (operador == kTokDivision) e.tipo = kTipoNumero;
    if (e.tipo != kTipoCategorico && e.tipo != kTipoNumero) return;
    std::uint8_t opcode = codop::RSUM;
    if (operador == kTokResta) opcode = codop::RDIF;
    if (operador == kTokProducto) opcode = codop::RMULT;
    if (operador == kTokDivision) opcode = codop::RDIVI;
    // Each step gets a new temporary that becomes the left operand of the next, so 8 - 3 - 2 is
    // worked out as (8 - 3) - 2.
    const std::int32_t t = codigo_->NuevoTemporal(3);
    codigo_->Emitir(opcode, e.op, OperandoCompilado::Temporal(t), d.op);
    e.op = OperandoCompilado::Temporal(t);
}

// Nested parentheses, negations and argument expressions come back through here, so depth is
// counted in this one place: 200 levels may be open, and the next is refused.
void TCompExpAri::Factor(TExpresionCompilada& e) {
    if (profundidad_ >= kMaxProfundidad) {
        // Reported once. The tokens are then skipped up to kTokFin so that the levels still open
        // find no more operators to parse.
        if (!errorReportado_) Error(40);
        errorReportado_ = true;
        while (Token() != kTokFin) SiguienteToken();
        e.tipo = kTipoError;
        return;
    }
    GuardaProfundidad guarda(profundidad_);
    Comprobar(InicioFactor(), 40, 26);
    const std::uint8_t token = Token();
    if (token == kTokParentAbre) {
        FactorParentesis(e);
    } else if (token == kTokIdentificador || token == kTokCadena) {
        FactorNombre(e);
    } else if (token == kTokNo) {
        Aceptar(kTokNo, 40);
        // The negation covers a whole relation, not just its first operand. Swapping the lists
        // afterwards reverses the outcome without emitting code.
        Relacion(e);
        std::swap(e.falsa, e.verdadera);
    } else if (const TFuncionFormula* f = BuscarFuncion(token)) {
        Funcion(*f, e);
    } else {
        Constante(e);
    }
}

// The name is resolved first, so a quoted string that names a variable becomes that variable and
// other strings become text constants. An unknown identifier is reported but still consumed.
void TCompExpAri::FactorNombre(TExpresionCompilada& e) {
    const std::uint8_t token = Token();
    const std::string nombre = TextoToken();
    int indice = 0;
    int clase = 0;
    e.falsa = 0;
    e.verdadera = 0;
    if (Resolver(nombre, indice, clase)) {
        e.tipo = TipoDeClase(clase, e.tipo);
        e.op = OperandoCompilado::Variable(indice);
        codigo_->DeclararVariable(nombre, indice, static_cast<std::uint8_t>(clase));
    } else if (token == kTokIdentificador && nombre == "ROUND") {
        // The code conversion has no keyword of its own; ROUND names it.
        Funcion(*BuscarFuncion(kTokConversion), e);
        return;
    } else if (token == kTokIdentificador) {
        ErrorSemantico(72);
        e.tipo = kTipoError;
    } else {
        e.tipo = kTipoTexto;
        e.op = OperandoCompilado::Cadena(codigo_->AnadirCadena(nombre));
    }
    if (e.tipo == kTipoLogico) {
        const OperandoCompilado nada = OperandoCompilado::Ninguno();
        // Expresion and Conjuncion combine jump lists, so a logical variable is turned into jumps:
        // 0 goes to the false list, other values to the true list.
        e.falsa = codigo_->NuevaListaSaltos();
        codigo_->Emitir(codop::RIGUAL, e.op, nada, OperandoCompilado::Entero(0));
        e.verdadera = codigo_->NuevaListaSaltos();
        codigo_->Emitir(codop::GOTOS, nada, nada, nada);
    }
    Aceptar(token, 40);
}

void TCompExpAri::FactorParentesis(TExpresionCompilada& e) {
    // Saved first, because Aceptar replaces ultimoAceptado_ with the parenthesis.
    const std::uint8_t antes = ultimoAceptado_;
    Aceptar(kTokParentAbre, 40);
    Expresion(e);
    if (Token() == kTokPuntoComa) {
        ListaValores(e);
    } else if (antes == kTokIgualIgual || antes == kTokNoIgual) {
        // After these two operators even a single value in parentheses is stored as a list, which
        // sends Relacion down its list path.
        if (enLista_) ErrorSemantico(101);
        AnadirALista(e);
        listaHecha_ = true;
    }
    Aceptar(kTokParentCierra, 41);
}

// A value of another type, such as a logical one, is reported with 107 but stored all the same.
void TCompExpAri::AnadirALista(const TExpresionCompilada& e) {
    const std::uint8_t t = e.tipo;
    if (t != kTipoCategorico && t != kTipoNumero && t != kTipoTexto && t != kTipoRango && t != kTipoRangoTexto) {
        ErrorSemantico(107);
    }
    codigo_->AnadirValorLista(e.op);
}

// The caller has compiled the first value into e. At the end e has the type of the last value, and
// Relacion checks that one: (1; 2; 3.5) counts as kTipoNumero.
void TCompExpAri::ListaValores(TExpresionCompilada& e) {
    if (enLista_) ErrorSemantico(101);
    enLista_ = true;
    AnadirALista(e);
    while (Token() == kTokPuntoComa) {
        Aceptar(kTokPuntoComa, 100);
        TExpresionCompilada d;
        Relacion(d);
        AnadirALista(d);
        e.falsa = codigo_->UnirListasSaltos(e.falsa, d.falsa);
        e.verdadera = codigo_->UnirListasSaltos(e.verdadera, d.verdadera);
        e.tipo = d.tipo;
        e.op = d.op;
    }
    // Set only after the loop, because each Relacion call inside it clears the flag.
    listaHecha_ = true;
    enLista_ = false;
    Comprobar(Siguientes(26), 66, 26);
}

void TCompExpAri::Constante(TExpresionCompilada& e) {
    Comprobar(InicioConstante(), 17, 28);
    const std::uint8_t token = Token();
    switch (token) {
    case kTokNumero: {
        const double v = Numero();
        // The limits are tested before the cast to 32 bits. 5 becomes an integer operand, while
        // 3000000000 exceeds 2147483647 and stays a real.
        const bool entero = TipoNumero() == kNumeroEntero && v >= std::numeric_limits<std::int32_t>::min() &&
                            v <= std::numeric_limits<std::int32_t>::max();
        e.tipo = entero ? kTipoCategorico : kTipoNumero;
        e.op = entero ? OperandoCompilado::Entero(static_cast<std::int32_t>(std::llround(v)))
                      : OperandoCompilado::Real(v);
        break;
    }
    case kTokRango:
        e.tipo = kTipoRango;
        e.op = OperandoCompilado::Rango(Numero(), NumeroSuperior());
        if (!(NumeroSuperior() >= Numero())) ErrorSemantico(104);
        break;
    case kTokRangoCadena:
        e.tipo = kTipoRangoTexto;
        e.op = OperandoCompilado::RangoCadena(codigo_->AnadirCadena(TextoToken()),
                                              codigo_->AnadirCadena(TextoSuperior()));
        if (cp1252::Compare(TextoSuperior(), TextoToken()) < 0) ErrorSemantico(104);
        break;
    case kTokMarcaNC: e.tipo = kTipoNumero; e.op = OperandoCompilado::Real(kMarcaAmpersand); break;
    case kTokVacio: e.tipo = kTipoNumero; e.op = OperandoCompilado::Real(kMarcaBlanco); break;
    case kTokMarcaGuion: e.tipo = kTipoNumero; e.op = OperandoCompilado::Real(kMarcaGuion); break;
    case kTokMarcaNS:
    // A mark only where a factor is expected; between two factors Termino takes this token as the
    // multiplication operator.
    case kTokProducto: e.tipo = kTipoNumero; e.op = OperandoCompilado::Real(kMarcaMas); break;
    case kTokBarra: e.tipo = kTipoTexto; e.op = OperandoCompilado::Cadena(codigo_->AnadirCadena("")); break;
    default: return;
    }
    e.falsa = 0;
    e.verdadera = 0;
    Aceptar(token, 17);
}
