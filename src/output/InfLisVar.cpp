/*
 * Writes the list of the study's variables into the results document, as one block with a title, a
 * heading and a section per variable. EscribirLista opens the block, calls the other two methods
 * in order and closes it. Everything is appended, so the order of the calls is the order on the
 * page.
 */
#include "output/InfLisVar.h"

#include "output/DocumentoResultados.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

// Compared with TipoDato() to decide which lines a variable gets; the printed type name comes from
// TipoVisual() instead.
constexpr int kNumerica = 3;
constexpr int kOrdinal = 4;
constexpr int kAlfanumerica = 5;
constexpr int kExpresion = 13;

}  // namespace

void TInfLisVar::EscribirLista() {
    documento_.AbrirBloque(0);
    documento_.AgregarTitulo(Traducir("Lista de variables"));
    EscribirCabecera();
    for (int v = 0; v < NumVariables(); ++v) EscribirVariable(v);
    documento_.CerrarBloque();
}

void TInfLisVar::EscribirCabecera() {
    documento_.AgregarSubtitulo(Traducir("Lista de variables"));
    documento_.AgregarTexto("");
    documento_.AgregarSubtitulo(Traducir("Estudio ") + ": ");
    documento_.AgregarTexto(nombreEstudio_);
    documento_.AgregarTexto(DescripcionEstudio());
    documento_.AgregarTexto("");
}

void TInfLisVar::EscribirVariable(int indice) {
    const TEstudi& e = EstudioActual();
    const TVariable* v = e.Variable(indice);
    // An index without a variable leaves no trace in the list, not even the rule.
    if (!v) return;
    DocumentoResultados& d = documento_;
    const int tipo = v->TipoDato();
    d.AgregarHtml("<HR>");
    d.AgregarSubtitulo(Traducir("Nombre") + " " + v->Nombre());
    std::string nombreTipo;
    NombreTipoVariable(v->TipoVisual(), nombreTipo);
    d.AgregarTexto(nombreTipo);
    // Expressions show decimals but no field length; alphanumeric variables show the length but no
    // decimals.
    if (tipo == kNumerica || tipo == kOrdinal || tipo == kAlfanumerica)
        d.AgregarTexto(Traducir("Campo") + ": " + numfmt::IntToStr(v->Longitud));
    if (tipo == kNumerica || tipo == kOrdinal || tipo == kExpresion)
        d.AgregarTexto(Traducir("DECIMALES") + ": " + numfmt::IntToStr(v->Decimales()));
    d.AgregarTexto("");
    d.AgregarTexto(v->Texto());
    d.AgregarTexto("");
    // Expresion() has two uses: for a kExpresion variable it is the formula, printed even when
    // empty, and for the others a default value, printed only when there is one.
    if (tipo != kExpresion && !v->Expresion().empty()) {
        d.AgregarTexto(Traducir("Valor por defecto") + ":");
        d.AgregarTexto(v->Expresion());
        d.AgregarTexto("");
    }
    if (tipo == kExpresion) {
        d.AgregarTexto(Traducir("Expresión aritmética") + ":");
        d.AgregarTexto(v->Expresion());
        d.AgregarTexto("");
    }
    // From here on, a section's heading appears only when it has entries, so a plain variable ends
    // after its text.
    if (v->NumCodigos() > 0) {
        d.AgregarSubtitulo(Traducir("Códigos") + ":");
        for (int c = 0; c < v->NumCodigos(); ++c) d.AgregarTexto(v->EtiquetaCodigo(c) + " = " + v->DefinicionCodigo(c));
        d.AgregarTexto("");
    }
    if (e.NumControles(indice) > 0) {
        d.AgregarSubtitulo(Traducir("Controles") + ":");
        for (int n = 0; n < e.NumControles(indice); ++n) d.AgregarTexto(e.CondicionControl(indice, n));
    }
    if (e.NumFiltros(indice) > 0) {
        d.AgregarSubtitulo(Traducir("Filtros") + ":");
        // Each line pairs the filter's variable with its condition; the jumps below do the same
        // with their destination.
        for (int n = 0; n < e.NumFiltros(indice); ++n)
            d.AgregarTexto(e.VariableFiltro(indice, n) + ", " + e.CondicionFiltro(indice, n));
        d.AgregarTexto("");
    }
    if (e.NumSaltos(indice) > 0) {
        d.AgregarSubtitulo(Traducir("Saltos") + ":");
        for (int n = 0; n < e.NumSaltos(indice); ++n)
            d.AgregarTexto(e.VariableDestinoSalto(indice, n) + ", " + e.CondicionSalto(indice, n));
        d.AgregarTexto("");
    }
    d.AgregarTexto("");
}
