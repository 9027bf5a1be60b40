/*
 * Compiles one assignment statement, stores and reloads it with its code, and rewrites or inspects
 * formula texts. Compilar resets the scanner, the code and the error state, then Instruccion
 * resolves the target, has the right side compiled, checks both types and emits the store. Aceptar
 * and Comprobar share errorReportado_, so one mistake does not set off a chain of messages; the
 * token sets tell Comprobar where parsing can resume. The text helpers scan with copies of the
 * lexer and leave the compiler's own position alone.
 */
#include "formula/CompExpAri.h"

#include <initializer_list>

#include "model/StringUtils.h"
#include "platform/NumberFormat.h"

namespace {

using Conjunto = std::bitset<136>;

Conjunto Con(std::initializer_list<std::uint8_t> tokens) {
    Conjunto c;
    for (std::uint8_t t : tokens) c.set(t);
    return c;
}

// Every token that BuscarFuncion knows can start a factor, so a function added to that table is
// accepted here with no further change. The loop bound must match the size of the bitset.
Conjunto ConstruirInicioFactor() {
    Conjunto c = Con({kTokParentAbre, kTokIdentificador, kTokProducto, kTokNumero, kTokNo, kTokRango,
                      kTokRangoCadena, kTokCadena, kTokMarcaNC, kTokVacio, kTokMarcaGuion, kTokMarcaNS,
                      kTokArroba, kTokBarra});
    for (int t = 0; t < 136; ++t) {
        if (BuscarFuncion(static_cast<std::uint8_t>(t))) c.set(static_cast<std::size_t>(t));
    }
    return c;
}

// The follow set of context 24 (simple expression).
Conjunto SiguientesSimple() {
    return Con({kTokCorcheteCierra, kTokParentCierra, kTokComa, kTokDistinto, kTokFin, kTokIgual, kTokMayor,
                kTokMayorIgual, kTokMenor, kTokMenorIgual, kTokO, kTokY, kTokPuntoComa, kTokPuntoPunto,
                kTokIgualIgual, kTokNoIgual});
}

}  // namespace

const TCompExpAri::Conjunto& TCompExpAri::InicioFactor() {
    static const Conjunto c = ConstruirInicioFactor();
    return c;
}

// Signs and the opening bracket may start an expression but not a factor, which is why they are
// added only here.
const TCompExpAri::Conjunto& TCompExpAri::InicioExpresion() {
    static const Conjunto c = InicioFactor() | Con({kTokCorcheteAbre, kTokSuma, kTokResta});
    return c;
}

const TCompExpAri::Conjunto& TCompExpAri::InicioConstante() {
    static const Conjunto c = Con({kTokNumero, kTokRango, kTokRangoCadena, kTokMarcaNC, kTokVacio,
                                   kTokMarcaGuion, kTokMarcaNS, kTokProducto, kTokBarra});
    return c;
}

const TCompExpAri::Conjunto& TCompExpAri::Relacionales() {
    static const Conjunto c = Con({kTokDistinto, kTokIgual, kTokMayor, kTokMayorIgual, kTokMenor, kTokMenorIgual,
                                   kTokIgualIgual, kTokNoIgual});
    return c;
}

// Tokens at which Comprobar stops skipping, by grammar context. The sets grow toward the inner
// levels: a conjunction adds the "and" token to what may follow an expression, and a term adds the
// arithmetic operators to what may follow a simple expression. A context without a case gets the
// factor set.
const TCompExpAri::Conjunto& TCompExpAri::Siguientes(int contexto) {
    static const Conjunto variables = Con({kTokParentCierra, kTokDosPuntos});
    static const Conjunto instruccion = Con({kTokFin, kTokPuntoComa});
    static const Conjunto argumentos = SiguientesSimple() | Con({kTokSuma, kTokResta});
    static const Conjunto expresion = Con({kTokCorcheteCierra, kTokParentCierra, kTokComa, kTokFin, kTokO,
                                           kTokPuntoComa, kTokPuntoPunto});
    static const Conjunto conjuncion = expresion | Con({kTokY});
    static const Conjunto simple = SiguientesSimple();
    static const Conjunto termino = simple | Con({kTokDivision, kTokSuma, kTokResta, kTokProducto});
    static const Conjunto factor = simple | Con({kTokSuma, kTokResta});
    switch (contexto) {
    case 5: return variables;
    case 14:
    case 15: return instruccion;
    case 16: return argumentos;
    case 21: return expresion;
    case 22:
    case 23: return conjuncion;
    case 24: return simple;
    case 25: return termino;
    default: return factor;  // 26 and 28
    }
}

// Several code classes share one expression type: 3 and 10 are both numbers, 2 and 9 both lists.
// The caller picks the answer for the rest, so class 11 gives otro.
std::uint8_t TCompExpAri::TipoDeClase(int clase, std::uint8_t otro) {
    switch (clase) {
    case 1: return kTipoCategorico;
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 10: return kTipoNumero;
    case 14: return kTipoLogico;
    case 5: return kTipoTexto;
    case 2:
    case 9: return kTipoLista;
    default: return otro;
    }
}

TCompExpAri::TCompExpAri(TEstudi* estudio, const TResolutorNombres* nombres, bool listado, std::string texto,
                         std::unique_ptr<TCodComp> codigo)
    : estudio_(estudio),
      nombres_(nombres),
      codigo_(codigo ? std::move(codigo) : std::make_unique<TCodComp>(estudio)),
      fuente_(std::move(texto)) {
    SetTablaPalabras(kTablaIdioma);
    codigo_->AsignarEstudio(estudio);
    AsignarListado(listado);
}

// Does not set recompilar_: code already compiled stays until AsignarTexto or CargarDeStream asks
// for a new compile.
void TCompExpAri::AsignarEstudio(TEstudi* estudio, const TResolutorNombres* nombres) {
    estudio_ = estudio;
    nombres_ = nombres;
    codigo_->AsignarEstudio(estudio);
}

void TCompExpAri::AsignarTexto(const std::string& texto) {
    fuente_ = texto;
    recompilar_ = true;
}

bool TCompExpAri::Resolver(const std::string& nombre, int& indice, int& clase) const {
    return nombres_ && nombres_->ResolverNombre(nombre, indice, clase);
}

// A token that does not match is reported but not consumed, so the caller goes on with the same
// token. Further messages stay silent until a token is accepted or Comprobar finds a place to
// resume.
void TCompExpAri::Aceptar(std::uint8_t token, int mensaje) {
    if (Token() == token) {
        ultimoAceptado_ = token;
        SiguienteToken();
        errorReportado_ = false;
    } else if (!errorReportado_) {
        Error(mensaje);
        errorReportado_ = true;
    }
}

// Makes sure the current token belongs to the set, skipping input if it does not. With a number
// token followed by ";" where context 14 expects a name, it reports 50, drops the number and stops
// at ";", which is in the follow set. The caller must test the token again, since the stop may be
// at a follow token.
void TCompExpAri::Comprobar(const Conjunto& conjunto, int mensaje, int contexto) {
    if (conjunto.test(Token())) return;
    if (!errorReportado_) Error(mensaje);
    const Conjunto& siguientes = Siguientes(contexto);
    while (!conjunto.test(Token()) && !siguientes.test(Token()) && Token() != kTokFin) SiguienteToken();
    // At the end of the text the flag stays set, so the tokens still expected add no more errors.
    errorReportado_ = Token() == kTokFin;
}

void TCompExpAri::Compilar() {
    if (!recompilar_) return;
    // Cleared before the work, so a text with errors is not compiled again until it is replaced or
    // reloaded.
    recompilar_ = false;
    tieneErrores_ = false;
    Iniciar(fuente_);
    codigo_->Iniciar();
    enLista_ = false;
    listaHecha_ = false;
    errorReportado_ = false;
    ultimoAceptado_ = kTokVacio;
    profundidad_ = 0;
    std::uint8_t tipo = kTipoNada;
    // The parsing methods expect the current token to be loaded already.
    SiguienteToken();
    Instruccion(tipo);
    tipoResultado_ = tipo;
    const bool resumir = codigo_->HacerListado();
    resumen_.clear();
    if (resumir) {
        resumen_ = TextoErrores() + "\r";
        resumen_ += NumErrores() > 0 ? "Compilacion con " + numfmt::FloatToStr(NumErrores()) + " errores\r"
                                     : std::string("Bien sintácticamente\r");
    }
    if (tipo == kTipoError) {
        if (resumir) resumen_ += "Errores semánticos";
    } else {
        // Also reached after a syntax error that left the type at kTipoNada, so having finished
        // code does not mean having no errors; tieneErrores_ below covers both kinds.
        codigo_->Terminar();
        if (resumir) resumen_ += "Bien semánticamente";
    }
    tieneErrores_ = NumErrores() > 0 || tipo == kTipoError;
    listado_ = codigo_->TextoListado();
}

// Here a is the type of the target and b that of the value. An early return leaves tipo as the
// caller set it. When the name is unknown the right side is still compiled, so its errors are
// counted too.
void TCompExpAri::Instruccion(std::uint8_t& tipo) {
    Comprobar(Con({kTokIdentificador, kTokCadena}), 50, 14);
    if (Token() != kTokIdentificador && Token() != kTokCadena) return;
    std::uint8_t a = kTipoError;
    int indice = 0;
    int clase = 0;
    const std::string nombre = TextoToken();
    if (Resolver(nombre, indice, clase)) {
        // Class 8 maps to a number in TipoDeClase but cannot be a target; no message is counted
        // for it, and the error type alone makes Compilar set tieneErrores_.
        a = clase == 8 ? kTipoError : TipoDeClase(clase, kTipoError);
        codigo_->DeclararVariable(nombre, indice, static_cast<std::uint8_t>(clase));
    } else {
        ErrorSemantico(72);
    }
    if (a == kTipoLista) ErrorSemantico(108);
    SiguienteToken();
    Comprobar(Con({kTokCorcheteAbre, kTokParentAbre, kTokAsignacion}), 67, 15);
    TExpresionCompilada valor;
    if (Token() == kTokAsignacion) {
        Aceptar(kTokAsignacion, 53);
        Expresion(valor);
    }
    const std::uint8_t b = valor.tipo;
    tipo = b;
    // An operand already in error gives no second message. Otherwise 73 refuses a number into a
    // categorical target, a non-logical value into a logical one, text mixed with another type, a
    // range, and a missing value. A categorical value into a number passes.
    if (a == kTipoError || b == kTipoError) {
        tipo = kTipoError;
    } else if ((a == kTipoCategorico && b == kTipoNumero) || (a == kTipoLogico && b != kTipoLogico) ||
               b == kTipoRango || b == kTipoNada || ((a == kTipoTexto || b == kTipoTexto) && a != b)) {
        ErrorSemantico(73);
        tipo = kTipoError;
    }
    if (tipo == kTipoError) return;
    EmitirAsignacion(a, valor, OperandoCompilado::Variable(indice));
}

void TCompExpAri::EmitirAsignacion(std::uint8_t a, const TExpresionCompilada& valor,
                                   const OperandoCompilado& destino) {
    const std::uint8_t b = valor.tipo;
    const OperandoCompilado nada = OperandoCompilado::Ninguno();
    OperandoCompilado v = valor.op;
    // True when the value has to be stored as 0 or 1, as for a logical value into a logical,
    // numeric or categorical target. Number to number, categorical to categorical and text targets
    // copy the operand directly.
    const bool ceroUno = !(a == kTipoCategorico && b == kTipoCategorico) && (a != kTipoNumero || b == kTipoLogico) &&
                         a != kTipoTexto;
    if (ceroUno) {
        // With 10 as the next instruction, false jumps land on 10, which stores 0; 11 jumps to 11
        // + 2 = 13, past the store of 1; true jumps land on 12, which stores 1. Adding an
        // instruction in between would make the + 2 wrong.
        codigo_->Rellenar(valor.falsa, Direccion());
        codigo_->Emitir(codop::RASIG, OperandoCompilado::Entero(0), destino, nada);
        codigo_->Emitir(codop::GOTOS, nada, OperandoCompilado::Direccion(codigo_->SiguienteInstruccion() + 2), nada);
        codigo_->Rellenar(valor.verdadera, Direccion());
        v = OperandoCompilado::Entero(1);
    }
    codigo_->Emitir(codop::RASIG, v, destino, nada);
}

// The target is the first entry because Instruccion declares it before compiling the right side.
double TCompExpAri::Resultado() const {
    const auto& tabla = codigo_->TablaVariables();
    return tabla.empty() ? kRangoAbiertoInferior : tabla.front().valor;
}

void TCompExpAri::GuardarEnStream(ByteWriter& w) const {
    w.WriteText(fuente_);
    codigo_->GuardarEnStream(w);
}

// The old code goes first, so a failed read cannot leave it paired with another text. The source
// is replaced only once its text has been read whole. recompilar_ stays set, so the next Compilar
// rebuilds the code from the text.
bool TCompExpAri::CargarDeStream(ByteReader& r) {
    LiberarCodigo();
    recompilar_ = true;
    std::string texto;
    if (!r.ReadText(texto)) return false;
    fuente_ = std::move(texto);
    return codigo_->CargarDeStream(r);
}

// Brackets and braces become parentheses everywhere, inside quotes too. Quotes are then taken in
// pairs, and an unpaired last one ends the scan.
std::string TCompExpAri::NormalizarTexto(const std::string& texto) const {
    std::string s = texto;
    for (char& c : s) {
        if (c == '[' || c == '{') c = '(';
        if (c == ']' || c == '}') c = ')';
    }
    int ultima = -1;
    std::size_t p = s.find('"');
    while (p != std::string::npos) {
        const std::size_t q = s.find('"', p + 1);
        if (q == std::string::npos) break;
        std::string contenido = s.substr(p + 1, q - p - 1);
        const bool marca = contenido == "&" || contenido == "-";
        // A quoted "&" or "-" loses its quotes unless the quoted text before it named a variable
        // of type code 5.
        if (marca && !(ultima >= 0 && nombres_ && nombres_->TipoDato(ultima) == 5)) {
            s[p] = ' ';
            s[q] = ' ';
        } else {
            for (char& c : contenido) {
                if (c == '-' || c == '.') c = '_';
            }
            ultima = nombres_ ? nombres_->IndiceVariable(contenido) : -1;
            if (ultima >= 0 && contenido.find(' ') == std::string::npos) {
                // With a variable EDAD_1 in the study, "EDAD-1" in quotes becomes EDAD_1 between
                // two blanks. Blanks replace the quotes one for one, so the length is unchanged
                // and q still marks where to go on.
                s.replace(p, q - p + 1, " " + contenido + " ");
            }
        }
        p = s.find('"', q + 1);
    }
    RecortarBlancos(s);
    return s;
}

// Puts names and marks in quotes and a blank after each token: EDAD>5 comes out as "EDAD" > 5 with
// a trailing blank.
std::string TCompExpAri::TextoConComillas(const std::string& texto) const {
    TAnaLex lex(*this);
    lex.Iniciar(texto);
    lex.SiguienteToken();
    std::string salida;
    // Each token moves the scan on; the bound only guards against a stuck scan.
    for (int vueltas = 0; lex.Token() != kTokFin && vueltas <= lex.LongitudTexto(); ++vueltas) {
        std::string fuente = lex.FuenteEntre(lex.InicioToken(), lex.FinToken());
        switch (lex.Token()) {
        case kTokIdentificador:
        case kTokMarcaNC:
        case kTokVacio:
        case kTokMarcaGuion:
        case kTokMarcaNS:
        case kTokBarra:
            // Quotes already present are taken off first so that they are not doubled.
            if (fuente.size() >= 2 && fuente.front() == '"' && fuente.back() == '"') {
                fuente = fuente.substr(1, fuente.size() - 2);
            }
            salida += "\"" + fuente + "\" ";
            break;
        default:
            salida += fuente + " ";
            break;
        }
        lex.SiguienteToken();
    }
    return salida;
}

std::string TCompExpAri::MarcaResultado(const std::string& texto) const {
    std::vector<std::string> valores;
    const auto valor = [this](int indice) { return nombres_ && indice >= 0 ? nombres_->LeerValorActual(indice) : ""; };
    // When the text is the very statement held here, its variables come from the code; any other
    // text is scanned for names.
    if (fuente_ == "RESULT:=" + texto + ";") {
        TIntegerList claves;
        codigo_->VariablesReferidas(claves);
        for (std::int32_t k : claves.Items()) valores.push_back(valor(k));
    } else {
        TAnaLex lex(*this);
        lex.SetTablaPalabras(kTablaInterna);
        lex.Iniciar(texto);
        lex.SiguienteToken();
        for (int vueltas = 0; lex.Token() != kTokFin && vueltas <= lex.LongitudTexto(); ++vueltas) {
            const int indice = nombres_ ? nombres_->IndiceVariable(lex.TextoToken()) : -1;
            if (lex.Token() == kTokIdentificador || (lex.Token() == kTokCadena && indice >= 0)) {
                // An identifier that is no variable adds an empty value, which rules out "-" as
                // the result.
                valores.push_back(valor(indice));
            }
            lex.SiguienteToken();
        }
    }
    bool todosGuion = true;
    bool algunoLleno = false;
    for (const std::string& v : valores) {
        todosGuion = todosGuion && v == "-";
        algunoLleno = algunoLleno || !v.empty();
    }
    // Values "-" and "-" give "-", "-" and "3" give "&", and two empty ones give an empty mark.
    // With no variables at all the answer is "-".
    if (todosGuion) return "-";
    return algunoLleno ? "&" : "";
}
