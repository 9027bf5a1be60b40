// The function forms of the formula compiler, driven by the function table.
#include <cstdint>
#include <string>
#include <vector>

#include "formula/CompExpAri.h"
#include "shell/TextosIdioma.h"

namespace {

// Not symmetric: kTipoNumero with kTipoCategorico passes, kTipoCategorico with kTipoNumero does
// not, and a logical a needs a logical b.
bool TiposCompatibles(std::uint8_t a, std::uint8_t b) {
    if (a == kTipoError || b == kTipoError) return false;
    if (a == kTipoCategorico && b == kTipoNumero) return false;
    return !(a == kTipoLogico && b != kTipoLogico);
}

// The six unit words of the date and time functions, from position 88 on.
constexpr std::size_t kPrimeraPalabra = 88;
constexpr int kNumPalabras = 6;
const char* const kPalabrasInternas[kNumPalabras] = {"A", "Mes", "D", "H", "Min", "S"};

// n must be 0 to 5 and is not checked here. n = 2 reads position 90; if the table is too short or
// the entry is empty, the internal word "D" is used.
std::string PalabraUnidad(std::uint8_t tabla, int n) {
    const std::vector<std::string>& textos = tabla == kTablaInterna ? TextosInternos() : TextosIdioma();
    const std::size_t pos = kPrimeraPalabra + static_cast<std::size_t>(n);
    return pos < textos.size() && !textos[pos].empty() ? textos[pos] : kPalabrasInternas[n];
}

}  // namespace

// Puts e in the common failed state. It reports nothing itself, so callers learn of the failure
// only through kTipoError.
void TCompExpAri::Fallar(TExpresionCompilada& e) const {
    e.tipo = kTipoError;
    e.op = OperandoCompilado::Ninguno();
    e.falsa = 0;
    e.verdadera = 0;
}

// A whole-number constant (type 0 that is not a variable) serves wherever a number is asked for.
bool TCompExpAri::Acepta(std::uint16_t tipos, const TExpresionCompilada& a) const {
    // The mask has 16 bits, so larger type values are turned away before Bit is applied.
    if (a.tipo >= 16) return false;
    if (tipos & Bit(a.tipo)) return true;
    return a.tipo == kTipoCategorico && (tipos & kAceptaNumero) && !EsVariableEstudio(a.op);
}

// Parses a simple expression only, so a comparison, kTokY or kTokO can be part of an argument only
// inside parentheses.
void TCompExpAri::Argumento(TExpresionCompilada& a) {
    a = TExpresionCompilada{};
    ExpresionSimple(a);
}

// The result goes to a fresh temporary, passed as the middle operand and returned so that the
// caller can use it as the value.
OperandoCompilado TCompExpAri::EmitirResultado(std::uint8_t opcode, const OperandoCompilado& op1,
                                               const OperandoCompilado& op2, std::uint8_t temporal) {
    const OperandoCompilado t = OperandoCompilado::Temporal(codigo_->NuevoTemporal(temporal));
    codigo_->Emitir(opcode, op1, t, op2);
    return t;
}

void TCompExpAri::Funcion(const TFuncionFormula& f, TExpresionCompilada& e) {
    switch (f.forma) {
    case FormaFuncion::Uno: FuncionUno(f, e); break;
    case FormaFuncion::Dos: FuncionDos(f, e); break;
    case FormaFuncion::Varios: FuncionVarios(f, e); break;
    case FormaFuncion::Variable: FuncionVariable(f, e); break;
    case FormaFuncion::Condicional: FuncionCondicional(f, e); break;
    case FormaFuncion::Marca: FuncionMarca(f, e); break;
    // Extrae, SumaTiempo and CreaFecha arrive here, as would a new form added without its own
    // case.
    default: FuncionTiempo(f, e); break;
    }
}

// The closing parenthesis is consumed before the type check, so after a refused argument the
// parser already stands behind the call. The other parenthesised forms keep the same order.
void TCompExpAri::FuncionUno(const TFuncionFormula& f, TExpresionCompilada& e) {
    Aceptar(Token(), 40);
    Aceptar(kTokParentAbre, 40);
    TExpresionCompilada a;
    Argumento(a);
    Aceptar(kTokParentCierra, f.cierre);
    if (!Acepta(f.acepta1, a)) return Fallar(e);
    e.op = EmitirResultado(f.opcode, a.op, OperandoCompilado::Ninguno(), f.temporal);
    e.tipo = f.tipo == kTipoDelArgumento ? a.tipo : f.tipo;
    e.falsa = 0;
    e.verdadera = 0;
}

void TCompExpAri::FuncionDos(const TFuncionFormula& f, TExpresionCompilada& e) {
    Aceptar(Token(), 40);
    Aceptar(kTokParentAbre, 40);
    TExpresionCompilada a;
    TExpresionCompilada b;
    Argumento(a);
    Aceptar(f.separador, 40);
    Argumento(b);
    Aceptar(kTokParentCierra, f.cierre);
    if (!Acepta(f.acepta1, a) || !Acepta(f.acepta2, b)) return Fallar(e);
    e.falsa = 0;
    e.verdadera = 0;
    // A plain result type yields a value in a temporary. kTipoCondicion yields jumps instead, in
    // the same pair as a comparison: the opcode for true, then a GOTOS for false.
    if (f.tipo != kTipoCondicion) {
        e.op = EmitirResultado(f.opcode, a.op, b.op, f.temporal);
        e.tipo = f.tipo;
        return;
    }
    const OperandoCompilado nada = OperandoCompilado::Ninguno();
    e.verdadera = codigo_->NuevaListaSaltos();
    codigo_->Emitir(f.opcode, a.op, nada, b.op);
    e.falsa = codigo_->NuevaListaSaltos();
    codigo_->Emitir(codop::GOTOS, nada, nada, nada);
    e.tipo = kTipoLogico;
    e.op = nada;
}

// Emits the opcode with the argument count, then the arguments two by two in NADA instructions.
// Five arguments give one opcode and three NADA, the last with an empty second operand.
void TCompExpAri::FuncionVarios(const TFuncionFormula& f, TExpresionCompilada& e) {
    Aceptar(Token(), 40);
    std::vector<OperandoCompilado> args;
    std::uint8_t t = ListaArgumentos(args);
    if (t == kTipoCategorico && (f.acepta1 & Bit(kTipoCategorico))) t = kTipoNumero;
    if (t != kTipoNumero || args.empty()) return Fallar(e);
    const OperandoCompilado nada = OperandoCompilado::Ninguno();
    const auto n = static_cast<std::int32_t>(args.size());
    e.op = EmitirResultado(f.opcode, OperandoCompilado::Real(n), nada, 3);
    for (std::size_t k = 0; k < args.size(); k += 2) {
        codigo_->Emitir(codop::NADA, args[k], nada, k + 1 < args.size() ? args[k + 1] : nada);
    }
    e.tipo = kTipoNumero;
    e.falsa = 0;
    e.verdadera = 0;
}

// Appends the operands to args and returns one type for the whole list. Whole constants count as
// numbers, and one number is enough to make the list kTipoNumero: a categorical variable followed
// by 2 ends as kTipoNumero. An error stops the loop, so args may then hold only part of the list.
std::uint8_t TCompExpAri::ListaArgumentos(std::vector<OperandoCompilado>& args) {
    const auto tipoDe = [this](const TExpresionCompilada& a) {
        return a.tipo == kTipoCategorico && !EsVariableEstudio(a.op) ? kTipoNumero : a.tipo;
    };
    Comprobar(Conjunto().set(kTokParentAbre), 54, 16);
    Aceptar(kTokParentAbre, 54);
    TExpresionCompilada a;
    Argumento(a);
    std::uint8_t t = tipoDe(a);
    const OperandoCompilado primero = a.op;
    args.push_back(a.op);
    while (t != kTipoError && (Token() == kTokPuntoComa || Token() == kTokPuntoPunto)) {
        const bool rango = Token() == kTokPuntoPunto;
        Aceptar(Token(), 56);
        TExpresionCompilada b;
        Argumento(b);
        const std::uint8_t r = tipoDe(b);
        if (r == kTipoError || t == kTipoLogico || r == kTipoLogico) {
            t = kTipoError;
        } else if (rango) {
            // Ends that are not study variables give no range.
            if (!EsVariableEstudio(primero) || !EsVariableEstudio(b.op) || primero.entero < 0) {
                t = kTipoError;
                continue;
            }
            AnadirRangoVariables(primero, b.op, args);
        } else if (!TiposCompatibles(t, r) && t != kTipoNumero && r != kTipoNumero) {
            t = kTipoError;
        } else {
            args.push_back(b.op);
        }
        if (t != kTipoError && r == kTipoNumero) t = kTipoNumero;
    }
    Comprobar(Conjunto().set(kTokParentCierra), 55, 16);
    Aceptar(kTokParentCierra, 55);
    return t;
}

// Adds the variables after desde, up to hasta, that share its data type; the caller has already
// stored desde itself. From 4 to 8, with another type at 6, it adds 5, 7 and 8. The end is cut at
// the last variable, and an end before the start adds nothing.
void TCompExpAri::AnadirRangoVariables(const OperandoCompilado& desde, const OperandoCompilado& hasta,
                                       std::vector<OperandoCompilado>& args) {
    if (!nombres_) return;
    const int tipo = nombres_->TipoDato(desde.entero);
    const int fin = std::min(hasta.entero, nombres_->NumVariables() - 1);
    for (int i = desde.entero + 1; i <= fin; ++i) {
        if (nombres_->TipoDato(i) != tipo) continue;
        args.push_back(OperandoCompilado::Variable(i));
        const std::string nombre = nombres_->NombreVariable(i);
        int indice = 0;
        int clase = 0;
        if (Resolver(nombre, indice, clase)) codigo_->DeclararVariable(nombre, i, static_cast<std::uint8_t>(clase));
    }
}

// Leaves the token in place for ListaVariables to accept. On failure op is empty, but the caller
// stores it anyway, so it still counts as an entry.
std::uint8_t TCompExpAri::VariableDeLista(OperandoCompilado& op) {
    int indice = 0;
    int clase = 0;
    op = OperandoCompilado::Ninguno();
    if (Token() != kTokIdentificador) return kTipoError;
    const std::string nombre = TextoToken();
    if (!Resolver(nombre, indice, clase)) {
        ErrorSemantico(72);
        return kTipoError;
    }
    codigo_->DeclararVariable(nombre, indice, static_cast<std::uint8_t>(clase));
    op = OperandoCompilado::Variable(indice);
    return TipoDeClase(clase, kTipoNada);
}

std::uint8_t TCompExpAri::ListaVariables(std::vector<OperandoCompilado>& vars) {
    Comprobar(Conjunto().set(kTokIdentificador), 18, 5);
    if (Token() != kTokIdentificador) return kTipoNada;
    OperandoCompilado op;
    std::uint8_t t = VariableDeLista(op);
    vars.push_back(op);
    Aceptar(kTokIdentificador, 18);
    while (Token() == kTokPuntoComa) {
        SiguienteToken();
        const std::uint8_t r = VariableDeLista(op);
        // The new type goes first here, the reverse of ListaArgumentos: a kTipoNumero variable may
        // follow a kTipoCategorico one, but not the other way round.
        if (!TiposCompatibles(r, t)) t = kTipoError;
        vars.push_back(op);
        Aceptar(kTokIdentificador, 18);
    }
    Comprobar(Conjunto().set(kTokParentCierra), 19, 5);
    return t;
}

void TCompExpAri::FuncionVariable(const TFuncionFormula& f, TExpresionCompilada& e) {
    Aceptar(Token(), 40);
    Aceptar(kTokParentAbre, 40);
    std::vector<OperandoCompilado> vars;
    const std::uint8_t t = ListaVariables(vars);
    Aceptar(kTokParentCierra, f.cierre);
    // The list parser takes several names, but exactly one is allowed here. t is bounded before it
    // reaches Bit, since a list without a name returns kTipoNada.
    if (vars.size() != 1 || t >= kTipoNada || !(f.acepta1 & Bit(t))) return Fallar(e);
    e.op = EmitirResultado(f.opcode, vars.front(), OperandoCompilado::Ninguno(), f.temporal);
    e.tipo = f.tipo == kTipoDelArgumento ? t : f.tipo;
    e.falsa = 0;
    e.verdadera = 0;
}

// A private compiler, so that the test compile leaves this one's state alone.
bool TCompExpAri::CondicionCompila(const std::string& texto) const {
    // The text "A=1" is compiled as "RESULT:=A=1;". The word table and decimal separator are
    // copied so that it is read by the same settings; the code produced is dropped.
    TCompExpAri prueba(estudio_, nombres_, false, "RESULT:=" + texto + ";");
    prueba.SetTablaPalabras(TablaPalabras());
    prueba.SetSeparadorDecimal(SeparadorDecimal());
    prueba.Compilar();
    return !prueba.TieneErrores();
}

// Takes a study variable and a condition written as a string. Factor turns a string that names a
// variable into that variable, which then fails the kOpCadena test. The condition goes into the
// instruction as text; compiling it here only shows whether it compiles.
void TCompExpAri::FuncionCondicional(const TFuncionFormula& f, TExpresionCompilada& e) {
    Aceptar(Token(), 40);
    Aceptar(kTokParentAbre, 40);
    TExpresionCompilada a;
    TExpresionCompilada b;
    Factor(a);
    Aceptar(kTokPuntoComa, 40);
    Factor(b);
    Aceptar(kTokParentCierra, f.cierre);
    const bool variable = (a.tipo == kTipoCategorico || a.tipo == kTipoNumero) && EsVariableEstudio(a.op);
    const bool condicion = b.tipo == kTipoTexto && b.op.tipo == kOpCadena;
    if (!variable || !condicion || !CondicionCompila(codigo_->Cadena(b.op.entero))) return Fallar(e);
    e.op = EmitirResultado(f.opcode, a.op, b.op, f.temporal);
    e.tipo = f.tipo;
    e.falsa = 0;
    e.verdadera = 0;
}

// Returns the word number, 0 to 5, or -1 for an unknown word or another kind of token. The text is
// compared before Aceptar moves past it.
int TCompExpAri::LeerUnidad() {
    int palabra = -1;
    if (Token() == kTokCadena) {
        for (int n = 0; n < kNumPalabras && palabra < 0; ++n) {
            if (TextoToken() == PalabraUnidad(TablaPalabras(), n)) palabra = n;
        }
    }
    Aceptar(kTokCadena, 40);
    return palabra;
}

// Makes the word number relative to its group of three: words 0, 1, 2 for UnidadTiempo::Fecha, and
// words 3, 4, 5 otherwise, give 0, 1, 2.
int TCompExpAri::CodigoUnidad(UnidadTiempo unidad, int palabra) const {
    const int primera = unidad == UnidadTiempo::Fecha ? 0 : 3;
    if (palabra == primera) return 0;
    return palabra == primera + 1 ? 1 : 2;
}

void TCompExpAri::FuncionTiempo(const TFuncionFormula& f, TExpresionCompilada& e) {
    const bool extrae = f.forma == FormaFuncion::Extrae;
    const bool conUnidad = extrae || f.forma == FormaFuncion::SumaTiempo;
    Aceptar(Token(), 40);
    Aceptar(kTokParentAbre, 40);
    TExpresionCompilada a[3];
    const int n = extrae ? 1 : 3;
    bool valido = true;
    for (int i = 0; i < n; ++i) {
        if (i > 0) Aceptar(kTokPuntoComa, 40);
        Argumento(a[i]);
        valido = valido && Acepta(kAceptaNumero, a[i]);
    }
    // Starts at 0 so that forms without a unit pass the test for an unknown word.
    int palabra = 0;
    if (conUnidad) {
        Aceptar(kTokPuntoComa, 40);
        palabra = LeerUnidad();
    }
    Aceptar(kTokParentCierra, f.cierre);
    if (!valido || palabra < 0) return Fallar(e);
    const OperandoCompilado nada = OperandoCompilado::Ninguno();
    const OperandoCompilado unidad = OperandoCompilado::Entero(CodigoUnidad(f.unidad, palabra));
    if (extrae) {
        e.op = EmitirResultado(f.opcode, a[0].op, unidad, f.temporal);
    } else {
        const OperandoCompilado t1 = OperandoCompilado::Temporal(codigo_->NuevoTemporal(f.temporal));
        const OperandoCompilado t2 = OperandoCompilado::Temporal(codigo_->NuevoTemporal(f.temporal));
        if (f.forma == FormaFuncion::CreaFecha) {
            codigo_->Emitir(codop::CREAMES, a[0].op, t2, a[1].op);
        } else {
            // Folds the arguments into one number in t2. If the table gave scales 3600 and 60, the
            // arguments 1, 2, 3 would make 3600 + 120 + 3 = 3723. After the first sum t1 is free
            // to take the final result.
            codigo_->Emitir(codop::RMULT, a[0].op, t1, OperandoCompilado::Entero(f.escala1));
            codigo_->Emitir(codop::RMULT, a[1].op, t2, OperandoCompilado::Entero(f.escala2));
            codigo_->Emitir(codop::RSUM, t1, t2, t2);
        }
        codigo_->Emitir(codop::RSUM, t2, t2, a[2].op);
        codigo_->Emitir(f.opcode, t2, t1, conUnidad ? unidad : nada);
        e.op = t1;
    }
    e.tipo = kTipoNumero;
    e.falsa = 0;
    e.verdadera = 0;
}

void TCompExpAri::FuncionMarca(const TFuncionFormula& f, TExpresionCompilada& e) {
    Aceptar(kTokArroba, 40);
    TExpresionCompilada a;
    Factor(a);
    // The index and nombres_ must be tested before TieneValoresNumericos is called with them.
    const bool valida = a.tipo == kTipoCategorico && EsVariableEstudio(a.op) && a.op.entero >= 0 && nombres_ &&
                        nombres_->TieneValoresNumericos(a.op.entero);
    if (!valida) return Fallar(e);
    e.op = EmitirResultado(f.opcode, a.op, OperandoCompilado::Ninguno(), f.temporal);
    e.tipo = f.tipo;
    e.falsa = 0;
    e.verdadera = 0;
}
