/*
 * Prints the variables of the current study through the line and column calls of TImpresora, in
 * full or in short. Iniciar and Terminar enclose each job; between them come the heading and one
 * block per variable, opened by a rule. Cancellation is looked at between variables, so a block
 * once begun runs to its end. Styles are switched on just before the words they apply to and
 * cleared with QuitarEstilos, otherwise they would carry over to the text that follows.
 */
#include "output/ImpLisVar.h"

#include "model/VariableSinonimo.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

// These four are compared with TipoDato(). The printed type name and the synonym test go by
// TipoVisual() instead.
constexpr int kNumerica = 3;
constexpr int kOrdinal = 4;
constexpr int kAlfanumerica = 5;
constexpr int kExpresion = 13;
// The three columns are offsets from PrimeraColumna(), not absolute positions.
constexpr int kColumnaTipo = 21;
constexpr int kColumnaCampo = 41;
constexpr int kColumnaDecimales = 45;

std::string NombreTipo(const TVariable& v) {
    std::string t;
    NombreTipoVariable(v.TipoVisual(), t);
    return t;
}

}  // namespace

void TImpLisVar::Encabezado(const std::string& titulo) {
    PonerEstilos(true, false, true);
    EscribirLinea(titulo);
    QuitarEstilos();
    EscribirLinea("");
    Cursiva(true);
    Escribir(Traducir("Estudio ") + ": ");
    QuitarEstilos();
    Negrita(true);
    EscribirLinea(nombreEstudio_);
    QuitarEstilos();
    EscribirParrafo(DescripcionEstudio());
    EscribirLinea("");
}

// Asks for two lines before drawing, one for the rule and one for what follows it. The empty line
// written afterwards moves the position off the rule.
void TImpLisVar::Regla() {
    AsegurarLineas(2);
    Linea(PrimeraColumna(), LineaActual(), true, UltimaColumna());
    EscribirLinea("");
}

void TImpLisVar::Imprimir() {
    const std::string titulo = Traducir("Lista de variables");
    Iniciar(titulo);
    Encabezado(titulo);
    for (int v = 0; v < NumVariables() && !Cancelada(); ++v) Variable(v);
    Terminar();
}

void TImpLisVar::Variable(int indice) {
    const TEstudi& e = EstudioActual();
    const TVariable* v = e.Variable(indice);
    // Tested before Regla, so an index without a variable leaves no empty block on the page.
    if (!v) return;
    const int tipo = v->TipoDato();
    Regla();
    Negrita(true);
    Escribir(v->Nombre());
    IrAColumna(PrimeraColumna() + kColumnaTipo);
    Escribir(NombreTipo(*v));
    if (tipo == kNumerica || tipo == kOrdinal || tipo == kAlfanumerica) {
        IrAColumna(PrimeraColumna() + kColumnaCampo);
        Escribir(Traducir("Campo") + ": " + numfmt::IntToStr(v->Longitud));
    }
    if (tipo == kNumerica || tipo == kOrdinal || tipo == kExpresion) {
        // Adds the length of the width's label so that the decimals stay clear of it. With "Campo"
        // untranslated the label takes 7 characters: the width starts at 41 + 7 = 48 and the
        // decimals at 45 + 7 = 52. Expressions print no width but use the same column, which keeps
        // the decimals aligned down the list.
        IrAColumna(PrimeraColumna() + kColumnaDecimales + static_cast<int>((Traducir("Campo") + ": ").size()));
        Escribir(Traducir("DECIMALES") + ": " + numfmt::IntToStr(v->Decimales()));
    }
    SaltoLinea(true);
    QuitarEstilos();
    AsegurarLineas(LineasNecesarias(v->Texto()));
    EscribirParrafo(v->Texto());
    if (!v->Alias.empty()) EscribirLinea(v->Alias);
    SaltoLinea(true);
    const bool expresion = tipo == kExpresion;
    // An expression variable gets its heading even when the expression is empty; the other types
    // get one only when there is a default value.
    if (!v->Expresion().empty() || expresion) {
        AsegurarLineas(LineasNecesarias(v->Texto()) + 1);
        EscribirLinea(Traducir(expresion ? "Expresión aritmética" : "Valor por defecto") + ":");
        EscribirParrafo(v->Expresion());
        SaltoLinea(true);
    }
    // This test is what justifies the static_cast below, which checks nothing at run time.
    if (v->TipoVisual() == TVariableSinonimo::kTipoVisual) {
        const auto* s = static_cast<const TVariableSinonimo*>(v);
        EscribirLinea(Traducir("Variable homónima") + ":");
        // A synonym without a target prints an empty line under its heading.
        EscribirLinea(s->VariableDestino() ? s->VariableDestino()->Nombre() : std::string());
    }
    if (v->NumCodigos() > 0) {
        AsegurarLineas(1);
        Subrayado(true);
        EscribirLinea(Traducir("Códigos") + ":");
        QuitarEstilos();
        for (int c = 0; c < v->NumCodigos(); ++c) {
            AsegurarLineas(1);
            Cursiva(true);
            Escribir(v->EtiquetaCodigo(c) + " = ");
            QuitarEstilos();
            AsegurarLineas(LineasNecesarias(v->DefinicionCodigo(c)));
            EscribirParrafo(v->DefinicionCodigo(c));
        }
        SaltoLinea(true);
    }
    // Shared layout for checks, filters and jumps. primero gives the variable named before a
    // condition and segundo the condition itself; with P7 as the first, "P7, " appears in italics
    // ahead of the condition. With n at zero not even the heading is printed.
    const auto reglas = [&](const char* rotulo, int n, auto primero, auto segundo) {
        if (n == 0) return;
        EscribirLinea(Traducir(rotulo) + ":");
        for (int k = 0; k < n; ++k) {
            const std::string uno = primero(k);
            if (!uno.empty()) {
                Cursiva(true);
                Escribir(uno + ", ");
                QuitarEstilos();
            }
            EscribirParrafo(segundo(k));
        }
        SaltoLinea(true);
    };
    // Checks have no other variable to name, and the empty string suppresses both name and comma.
    reglas("Controles", e.NumControles(indice), [](int) { return std::string(); },
           [&](int k) { return e.CondicionControl(indice, k); });
    reglas("Filtros", e.NumFiltros(indice), [&](int k) { return e.VariableFiltro(indice, k); },
           [&](int k) { return e.CondicionFiltro(indice, k); });
    reglas("Saltos", e.NumSaltos(indice), [&](int k) { return e.VariableDestinoSalto(indice, k); },
           [&](int k) { return e.CondicionSalto(indice, k); });
    SaltoLinea(false);
}

void TImpLisVarRes::Imprimir() {
    const std::string titulo = Traducir("Lista de variables resumida.");
    Iniciar(titulo);
    Encabezado(titulo);
    for (int i = 0; i < NumVariables() && !Cancelada(); ++i) {
        const TVariable* v = EstudioActual().Variable(i);
        // Like the full list, skips a missing variable before its rule is drawn.
        if (!v) continue;
        Regla();
        Negrita(true);
        Escribir(v->Nombre());
        IrAColumna(PrimeraColumna() + kColumnaTipo);
        Escribir(NombreTipo(*v));
        QuitarEstilos();
        SaltoLinea(true);
        EscribirParrafo(v->Texto());
        EscribirParrafo(v->Alias);
    }
    Terminar();
}
