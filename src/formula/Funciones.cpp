/*
 * Describes the formula functions as data and finds one by its token. Small constexpr builders
 * fill the fields that a family of functions shares, so a row of the table states only what is
 * particular to it. The table is built at compile time and never changes, and BuscarFuncion hands
 * out pointers into it. From the entry a caller learns the argument form, the accepted type masks,
 * the result type and the opcode.
 */
#include "formula/Funciones.h"

#include "formula/AnaLex.h"
#include "formula/CodComp.h"

namespace {

using F = FormaFuncion;
using U = UnidadTiempo;
// These three are kinds of temporary, numbered apart from the kTipo codes: 3 here is a number
// while kTipoTexto is also 3, and 1 here is code while kTipoNumero is 1. One must not stand in for
// the other.
constexpr std::uint8_t kNum = 3;    // number temporary
constexpr std::uint8_t kTexto = 5;  // text temporary
constexpr std::uint8_t kCodigo = 1; // code temporary
// k40 and k41 go into cierre, the message for a missing closing parenthesis.
constexpr std::uint8_t k40 = 40;
constexpr std::uint8_t k41 = 41;
constexpr std::uint8_t kPc = kTokPuntoComa;
constexpr std::uint8_t kComa = kTokComa;
// An accept mask with no bit set, so no type passes it; it fills acepta2 where the form has no
// second argument. It is not kTipoNada, which is a type code.
constexpr std::uint16_t kNada = 0;
// 255 is a marker and not a type code, so it has to be tested before the result type is used as
// one: Bit(255) would shift past the width of the integer.
constexpr std::uint8_t kArg = kTipoDelArgumento;

constexpr TFuncionFormula Uno(std::uint8_t token, const char* nombre, std::uint8_t op, std::uint16_t acepta,
                              std::uint8_t tipo, std::uint8_t temporal = kNum) {
    return {token, nombre, F::Uno, op, acepta, kNada, tipo, temporal, k41, kPc, U::Ninguna, 0, 0};
}
// Takes one mask per argument. The separator is a semicolon unless the row says otherwise, as
// SUBSTR and SUBCADENA do with a comma.
constexpr TFuncionFormula Dos(std::uint8_t token, const char* nombre, std::uint8_t op, std::uint16_t a1,
                              std::uint16_t a2, std::uint8_t tipo, std::uint8_t temporal = kNum,
                              std::uint8_t sep = kPc) {
    return {token, nombre, F::Dos, op, a1, a2, tipo, temporal, k41, sep, U::Ninguna, 0, 0};
}
// The result is a number whatever the row. Categorical arguments are refused by default; MAXINDEX
// and MININDEX widen the mask to take them.
constexpr TFuncionFormula Varios(std::uint8_t token, const char* nombre, std::uint8_t op,
                                 std::uint16_t acepta = kAceptaNumero) {
    return {token, nombre, F::Varios, op, acepta, kNada, kTipoNumero, kNum, 55, kPc, U::Ninguna, 0, 0};
}
constexpr TFuncionFormula Var(std::uint8_t token, const char* nombre, std::uint8_t op, std::uint16_t acepta,
                              std::uint8_t tipo) {
    return {token, nombre, F::Variable, op, acepta, kNada, tipo, kNum, k40, kPc, U::Ninguna, 0, 0};
}
constexpr TFuncionFormula Cond(std::uint8_t token, const char* nombre, std::uint8_t op) {
    return {token,       nombre,    F::Condicional, op,  kAceptaNumeros, kAceptaTexto, kTipoNumero,
            kNum,        k40,       kPc,            U::Ninguna, 0, 0};
}
// The form is a parameter because four forms share this builder. Rows that need no multipliers,
// such as EXTRAEFECHA and CREARFECHA, leave both scales at 0.
constexpr TFuncionFormula Tiempo(std::uint8_t token, const char* nombre, FormaFuncion forma, std::uint8_t op,
                                 UnidadTiempo unidad, std::int32_t e1 = 0, std::int32_t e2 = 0) {
    return {token, nombre, forma, op, kAceptaNumero, kAceptaNumero, kTipoNumero, kNum, k40, kPc, unidad, e1, e2};
}

// Row order carries no meaning as long as a token appears once; of two rows with the same token
// only the first would ever be found. Masks are bit sets over the kTipo codes: kAceptaNumeros is 1
// | 2 = 3 and so takes types 0 and 1, while kAceptaTexto is 1 << 3 = 8.
constexpr TFuncionFormula kFunciones[] = {
    Uno(54, "ABS", codop::RABS, kAceptaNumero, kTipoNumero),
    Uno(77, "EXP", codop::EXPON, kAceptaNumeros, kArg),
    Uno(78, "LN", codop::LN, kAceptaNumeros, kArg),
    Uno(79, "LOG", codop::LOG, kAceptaNumeros, kArg),
    Uno(80, "NUMALEATORIO", codop::RANDOM, kAceptaNumeros, kArg),
    Uno(81, "RAIZ.C", codop::RAIZC, kAceptaNumeros, kArg),
    Uno(84, "TRUNCA", codop::TRUNCA, kAceptaNumeros, kArg),
    Uno(93, "NUMERAR", codop::NUMERA, kAceptaNumeros, kArg),
    Uno(129, "DECIMALES", codop::DECIM, kAceptaNumero, kTipoNumero),
    Uno(96, "GRUPOS", codop::GRUPOS, kAceptaValores, kTipoNumero),
    Uno(kTokConversion, "ROUND", codop::CONV, kAceptaNumeros, kTipoCategorico, kCodigo),
    Uno(91, "CADENA", codop::TIPCAD, kAceptaValores, kTipoTexto, kTexto),
    Uno(116, "INTTOSTR", codop::IS, kAceptaNoLogicoNiTexto, kTipoTexto, kTexto),
    Uno(119, "FLOATTOSTR", codop::FS, kAceptaNoLogicoNiTexto, kTipoTexto, kTexto),
    Uno(117, "STRTOINT", codop::SI, kAceptaTexto, kTipoNumero),
    Uno(120, "STRTOFLOAT", codop::SF, kAceptaTexto, kTipoNumero),

    Dos(59, "POWER", codop::POWER, kAceptaNumeros, kAceptaNumeros, kTipoNumero),
    Dos(82, "REDONDEA", codop::REDON, kAceptaNumeros, kAceptaNumeros, kTipoNumero),
    Dos(83, "RAIZ.N", codop::RAIZN, kAceptaNumeros, kAceptaNumeros, kTipoNumero),
    Dos(86, "CAMBIA.ESCALA", codop::CAMESC, kAceptaNumeros, kAceptaNumeros, kTipoNumero),
    Dos(69, "AÑOS", codop::ANYOS, kAceptaNumeros, kAceptaNumeros, kTipoNumero),
    Dos(70, "DIAS", codop::DIAS, kAceptaNumeros, kAceptaNumeros, kTipoNumero),
    Dos(71, "MESES", codop::MESES, kAceptaNumeros, kAceptaNumeros, kTipoNumero),
    Dos(72, "HORAS", codop::HORAS, kAceptaNumeros, kAceptaNumeros, kTipoNumero),
    Dos(73, "MINUTOS", codop::MINUT, kAceptaNumeros, kAceptaNumeros, kTipoNumero),
    Dos(74, "SEGUNDOS", codop::SEGUN, kAceptaNumeros, kAceptaNumeros, kTipoNumero),
    Dos(118, "SUBSTR", codop::SUBSTR, kAceptaTexto, kAceptaRango, kTipoTexto, kTexto, kComa),
    Dos(92, "SUBCADENA", codop::SUBCAD, kAceptaTexto, kAceptaTexto, kTipoCondicion, kNum, kComa),

    Varios(55, "MAX", codop::MAXIMO),
    Varios(57, "MIN", codop::MINIMO),
    Varios(58, "MEDIA", codop::MEDIA),
    Varios(75, "DESVTIP", codop::DESV),
    Varios(76, "VARIANZA", codop::VARIAN),
    Varios(88, "MAXRANGO", codop::MAXRAN),
    Varios(89, "MINRANGO", codop::MINRAN),
    Varios(97, "SUMA", codop::SUMA),
    Varios(98, "XSUMA", codop::XSUMA),
    Varios(99, "XMEDIA", codop::XMEDIA),
    Varios(100, "XDESVTIP", codop::XDESV),
    Varios(101, "XVARIANZA", codop::XVARI),
    Varios(121, "MAXINDEX", codop::MAXIDX, kAceptaNumeros),
    Varios(122, "MININDEX", codop::MINIDX, kAceptaNumeros),
    Varios(130, "XPRODUCTO", codop::PRODUCTO),

    Var(68, "ACUMULADO", codop::ACUM, kAceptaValores, kArg),
    Var(85, "VALOR.Z", codop::VALORZ1, kAceptaValores, kArg),
    Var(87, "INDEFINIDA", codop::INDEF, kAceptaValores, kArg),
    Var(90, "MENCIONES", codop::MENCIO, kAceptaLista, kTipoNumero),
    Var(115, "LAST", codop::LAST, kAceptaLista, kTipoNumero),
    Var(102, "VALOR.MEDIA", codop::VMEDIA, kAceptaNumero, kTipoNumero),
    Var(103, "VALOR.SUMA", codop::VSUMA, kAceptaNumero, kTipoNumero),
    Var(104, "VALOR.MAX", codop::VMAX, kAceptaNumero, kTipoNumero),
    Var(105, "VALOR.MIN", codop::VMIN, kAceptaNumero, kTipoNumero),
    Var(106, "VALOR.DESVTIP", codop::VDESV, kAceptaNumero, kTipoNumero),
    Var(107, "VALOR.VARI", codop::VVARI, kAceptaNumero, kTipoNumero),

    Cond(108, "COND.MEDIA", codop::CMEDIA),
    Cond(109, "COND.SUMA", codop::CSUMA),
    Cond(110, "COND.MAX", codop::CMAX),
    Cond(111, "COND.MIN", codop::CMIN),
    Cond(112, "COND.DESVTIP", codop::CDESV),
    Cond(113, "COND.VARI", codop::CVARI),

    Tiempo(123, "SUMAFECHA", F::SumaTiempo, codop::SUMFEC, U::Fecha, 365, 30),
    Tiempo(124, "SUMAHORA", F::SumaTiempo, codop::SUMHOR, U::Hora, 3600, 60),
    Tiempo(125, "EXTRAEFECHA", F::Extrae, codop::EXTFEC, U::Fecha),
    Tiempo(126, "EXTRAEHORA", F::Extrae, codop::EXTHOR, U::Hora),
    Tiempo(127, "CREARFECHA", F::CreaFecha, codop::CREAF, U::Ninguna),
    Tiempo(128, "CREARHORA", F::CreaHora, codop::CREAH, U::Ninguna, 3600, 60),

    {kTokArroba, "@", F::Marca, codop::MARCA, Bit(kTipoCategorico), kNada, kTipoNumero, kNum, k40, kPc,
     U::Ninguna, 0, 0},
};

}  // namespace

// Scans the table from the top. Token 118 gives the SUBSTR entry, with its comma separator;
// kTokConversion gives ROUND although no keyword carries that token. The caller does not own the
// entry and must test for null first.
const TFuncionFormula* BuscarFuncion(std::uint8_t token) {
    for (const TFuncionFormula& f : kFunciones) {
        // The loop variable has to be a reference: the address of a copy would dangle after the
        // return, while this one stays valid for the whole run.
        if (f.token == token) return &f;
    }
    return nullptr;
}
