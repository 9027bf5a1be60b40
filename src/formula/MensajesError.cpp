/*
 * Gives the Spanish text for an error number. The messages are listed as number and text pairs
 * because the numbering has gaps, and on the first call they are spread into an array indexed by
 * number. From then on a lookup is a range check and one array access. A number without a message
 * comes back as text itself, so the caller gets something to show for whatever number it passes.
 */
#include "formula/MensajesError.h"

#include <array>
#include <string_view>

#include "platform/NumberFormat.h"

namespace {

// One pair of the source list. The pairs are used just to fill the lookup table, so their order is
// free as long as a number is not repeated; of two pairs with the same number the later would win.
struct Mensaje {
    // Used as an index without a bounds check, so it has to lie between 1 and kNumMensajesError.
    // The highest in the list is 112, and the constant must not drop below it. A new message above
    // the constant requires raising it first.
    int numero;
    // Views a string literal, which lives as long as the program, so nothing here owns memory; the
    // lookup table makes its own copies.
    std::string_view texto;
};

// Texts as the program has always shown them, stray characters included.
constexpr std::array<Mensaje, 107> kMensajes = {{
    {1, "Atencion: Longitud del identificador excesiva"},
    {2, "Atencion: Numero entero demasiado grande"},
    {3, "Atencion: Caracter ilegal"},
    {4, "Ha de empezar con program."},
    {5, "Nombre del programa esperado o no valido."},
    {6, "Punto y coma esperado."},
    {7, "Punto de final de programa esperado."},
    {8, "Hay texto despu‚s del c¢digo"},
    {9, "Palabra de comienzo de bloque esperada."},
    {10, "Palabra de comienzo de bloque esperada. Excepto const."},
    {11, "Begin o cabecera de subrutina esperada."},
    {12, "Begin esperado"},
    {13, "End o punto y coma esperado"},
    {14, "Identificador de constante esperado o no valido."},
    {15, "Igual en asignacion de valor a una constante esperado."},
    {16, "Punto y coma esperado despues de una constante."},
    {17, "Valor esperado para una constante."},
    {18, "Identificador de variables esperado o no valido."},
    {19, "Dos puntos en definici¢n de variables esperados."},
    {20, "Punto y coma en definicion de variables esperados."},
    {21, "Definicion de variable esperada o no valida."},
    {22, "Corchete abierto esperado."},
    {23, "Corchete cerrado o coma esperados."},
    {24, "Of en definicion de array esperado."},
    {25, "Tipo estandar de datos esperado."},
    {26, "Limite inferior en array esperado o no valido."},
    {27, "Punto punto en array esperado o no valido."},
    {28, "Limite superior en array esperado o no valido."},
    {29, "Palabra function o procedure esperado o no valido."},
    {30, "Nombre de procedimiento esperado o no valido."},
    {31, "Dos puntos en definici¢n de funcion esperados."},
    {32, "Punto y coma al final de definicion de procedimiento o funcion esperados."},
    {33, "Punto y coma al final de procedimiento o funcion esperados."},
    {34, "Parentesis abierto en procedimiento o funcion esperado."},
    {35, "Parentesis cerrado en procedimiento o funcion esperado."},
    {36, "Dos puntos en parametros esperados."},
    {37, "Error en expresion aritmetica o logica."},
    {38, "Error en expresion simple."},
    {39, "Error en un termino de un producto o una division."},
    {40, "Factor esperado."},
    {41, "Cierre Parentesis en al final de expresion esperado."},
    {42, "Error en resto de factor."},
    {43, "Corchete cerrado en componente de vector esperado."},
    {44, "Operador relacional esperado."},
    {45, "Operador de suma aritmetica o logica esperado."},
    {46, "Operador de producto aritmetico o logico esperado."},
    {47, "Signo esperado."},
    {48, "Expresion esperada"},
    {50, "Instruccion esperada"},
    {51, "Caracter inesperado"},
    {52, "End esperado"},
    {53, "Asignaci¢n esperada"},
    {54, "Parentesis abierto esperado"},
    {55, "Parentesis cerrado esperado"},
    {56, "Coma esperada"},
    {57, "Se esperaba read o write"},
    {58, "Se esperaba ( en read o write"},
    {59, "Se esperaba ) en read o write"},
    {60, "Se esperaba un identificador"},
    {61, "Se esperaba un IF"},
    {62, "Se esperaba un THEN"},
    {63, "Se esperaba un ELSE"},
    {64, "Se esperaba un WHILE"},
    {65, "Se esperaba un DO"},
    {66, "Error al salir de TERMINO"},
    {67, "Se esperaba \":=\", \"[\", \"(\", \"END\", \"ELSE\" o \";\""},
    {68, "Se esperaba operador relacional y siguientes de EXPRESION."},
    {70, "Los limites de un array tienen que ser enteros."},
    {71, "El limite superior tiene que ser mayor que el inferior."},
    {72, "Identificador no definido."},
    {73, "Error de tipos en INST_SIMPLE."},
    {74, "Error de tipo en uno de los parametros de una funcion o procedimiento"},
    {75, "Sobran parametros en la llamada a una funcion o procedimiento."},
    {76, "Faltan parametros en la llamada a una funcion o procedimiento."},
    {77, "El indice de un array debe ser entero."},
    {78, "El identificador no es ni una funcion ni un procedimiento."},
    {79, "El identificador debe ser una array."},
    {80, "No se permiten arrays en un READ."},
    {81, "Faltan dimensiones en el array."},
    {82, "Sobran dimensiones en el array."},
    {83, "Los tipos en la expresion son diferentes."},
    {84, "Los tipos en la expresion simple son diferente."},
    {85, "Los tipos en el termino son diferentes."},
    {86, "No se puede hacer una division entera entre no enteros."},
    {87, "No se puede asignar valor a una constante."},
    {88, "Booleanos no permitidos en operaciones de E/S."},
    {89, "El valor de una funci¢n debe asignarse."},
    {90, "La expresion de un IF ha de ser booleana."},
    {91, "La expresion de un WHILE ha de ser booleana."},
    {92, "Identificador ya definido"},
    {93, "Los procedimientos no devuelven ningun valor."},
    {94, "La operacion AND solo admite booleanos."},
    {95, "La operacion OR solo admite booleanos."},
    {96, "Asignaci¢n de valor a una funcion no v\u00A0lida."},
    {100, "Se esperaba un ; en listas de expresiones"},
    {101, "No pueden haber listas de expresiones anidadas"},
    {102, "No se puede aplicar el operador !=, ==, <=, >=, >, <"},
    {103, "No se pueden comparar 2 listas de expresiones"},
    {104, "El intervalo es incorrecto"},
    {105, "No pueden compararse dos intervalos"},
    {106, "Sólo pueden compararse con los intervalos por igualdad"},
    {107, "No pueden haber booleanos en una lista de expresiones"},
    {108, "No se puede asignar un valor a una múltiple"},
    {109, "No se puede operar con variables múltiples"},
    {110, "No se puede operar con variables alfanuméricas"},
    {111, "No se pueden comparar una cadena con otros valores"},
    {112, "No puede operarse con valores vacíos"},
}};

using Tabla = std::array<std::string, kNumMensajesError + 1>;

// Builds the table in two passes. The array has one slot more than there are numbers so that a
// message number can be the index directly; slot 0 stays an empty string, and MensajeError never
// returns it.
Tabla CargarMensajesError() {
    Tabla tabla;
    // Every slot first receives its own number as text. This is what remains in the gaps of the
    // list, 49, 69 and 97 to 99.
    for (int n = 1; n <= kNumMensajesError; ++n) tabla[static_cast<std::size_t>(n)] = numfmt::FloatToStr(n);
    // Must follow the loop above, since the other way round the numbers would overwrite the
    // messages. Slot 48 goes from its number to "Expresion esperada", while 49 has no pair and
    // keeps its number.
    for (const Mensaje& m : kMensajes) tabla[static_cast<std::size_t>(m.numero)] = m.texto;
    return tabla;
}

}  // namespace

// Looks a number up and returns a copy, so the caller may change the string without touching the
// table.
std::string MensajeError(int n) {
    // Initialised once, by the first call, whatever number that call passes. The language makes
    // this initialisation thread-safe, and the table is const afterwards, so concurrent calls need
    // no lock.
    static const Tabla tabla = CargarMensajesError();
    // The check has to come before the cast: -1 as std::size_t would be a huge index. It also
    // turns away 0, whose slot is empty. Numbers outside the range are formatted in the same way
    // as the gaps, so a caller cannot tell the two cases apart.
    if (n < 1 || n > kNumMensajesError) return numfmt::FloatToStr(n);
    return tabla[static_cast<std::size_t>(n)];
}
