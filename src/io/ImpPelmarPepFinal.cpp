// Finishing a study with a companion file: filters deleted, unions given the
// codes of the variables they list, code definitions rewritten for the
// formula language, widths and decimals set and the staged codes made.
#include <algorithm>
#include <chrono>

#include "io/ImpPelmarPep.h"
#include "model/Misc.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"

namespace {

// The shortest time between two updates of the progress line, so that a study with many variables
// does not spend its time on the report.
constexpr auto kIntervaloInforme = std::chrono::milliseconds(200);

// Both label and definition must agree, capitals aside; the same label with another definition is
// another code.
bool MismoCodigo(const CodigoPelmar& a, const CodigoPelmar& b) {
    return cp1252::Upper(a.etiqueta) == cp1252::Upper(b.etiqueta) &&
           cp1252::Upper(a.definicion) == cp1252::Upper(b.definicion);
}

// How a definition's characters are read: ranges and lists only (a wide
// categorical field), with letters and "." as codes (categorical), or with
// "." as the decimal separator (multiple, numeric).
enum class Lectura { Listas, Codigos, Numeros };

// Works character by character, with no look at the ranges as such. With ";" as list separator,
// "1-3,A" read as Codigos gives "1_3;13", and "1.5" read as Numeros takes the program's decimal
// separator. As Listas, letters and "." stay as they are.
std::string PorCaracter(std::string_view d, Lectura lectura) {
    const char separador = TMisc::SeparadorLista().front();
    std::string r;
    for (char c : d) {
        if (c == '-') r += '_';
        else if (c == ',') r += separador;
        else if (c == '.' && lectura == Lectura::Codigos) r += "10";
        else if (c == '.' && lectura == Lectura::Numeros) r += TMisc::SeparadorDecimal();
        else if (c >= 'A' && c <= 'Z' && lectura == Lectura::Codigos) r += numfmt::IntToStr(c - 52);
        else r += c;
    }
    return r;
}

}  // namespace

// Must follow the reading of the data, because it deletes the filters, rewrites the definitions
// that validate fields and clears the codes and lines.
void TImpPelmarPep::TerminarEstudio() {
    Informar("");
    Informar(Traducir("Terminando de actualizar variables..."));
    Informar("");
    // Set one interval back so that the first variable already shows a count.
    auto ultimo = std::chrono::steady_clock::now() - kIntervaloInforme;
    // Goes from last to first for two reasons. Deleting a filter leaves the numbers of the
    // variables still to come as they were, and a union copies the codes of the members before it
    // while these are still as the file has them; upwards, it would take rewritten definitions and
    // rewrite them again.
    for (int v = Estudio().NumVariables() - 1; v >= 0; --v) {
        const auto ahora = std::chrono::steady_clock::now();
        if (ahora - ultimo >= kIntervaloInforme || v == 0) {
            ultimo = ahora;
            informe_.CambiarUltima(Traducir("Variables por actualizar") + ": " + numfmt::IntToStr(v));
            informe_.Atender();
        }
        ActualizarVariable(v);
    }
    // The codes go to the study in a pass of their own, once the filters are gone and the numbers
    // are final.
    for (int v = 0; v < Estudio().NumVariables(); ++v) {
        for (const CodigoPelmar& c : Ficha(v).codigos) Estudio().Variable(v)->AnadirCodigo(c.etiqueta, c.definicion);
        fichas_[static_cast<std::size_t>(v)].codigos.clear();
    }
}

void TImpPelmarPep::ActualizarVariable(int v) {
    if (Ficha(v).clase == FichaPelmarPep::Clase::Filtro) {
        Borrar(v);
        return;
    }
    // The members' codes have to be in before the rewriting, which then treats them together with
    // the union's own.
    if (Ficha(v).clase == FichaPelmarPep::Clase::Union) AnadirCodigosUnion(v);
    ReescribirCodigos(v);
    FijarAnchoYDecimales(v);
}

void TImpPelmarPep::AnadirCodigosUnion(int v) {
    const std::string nombres = Ficha(v).extra.empty() ? std::string() : Ficha(v).extra.front();
    std::vector<CodigoPelmar>& codigos = fichas_[static_cast<std::size_t>(v)].codigos;
    std::size_t inicio = 0;
    while (inicio <= nombres.size()) {
        const std::size_t fin = std::min(nombres.find(',', inicio), nombres.size());
        const int m = IndiceVariablePelmar(std::string_view(nombres).substr(inicio, fin - inicio));
        inicio = fin + 1;
        // Unknown names are skipped quietly, as the reader has reported them already. A union that
        // names itself is skipped too: the loop below would add to the very vector it is going
        // through.
        if (m < 0 || m == v) continue;
        for (const CodigoPelmar& c : Ficha(m).codigos)
            if (std::none_of(codigos.begin(), codigos.end(), [&c](const CodigoPelmar& x) { return MismoCodigo(x, c); }))
                codigos.push_back(c);
    }
}

void TImpPelmarPep::ReescribirCodigos(int v) {
    FichaPelmarPep& f = fichas_[static_cast<std::size_t>(v)];
    const int tipo = Tipo(v);
    const bool texto = tipo == tipo_pelmar::kAlfanumerica || tipo == tipo_pelmar::kFecha || tipo == tipo_pelmar::kHora;
    // A union holds its members' numbers, which its codes keep.
    const bool posicion = f.columna == 0 && f.clase != FichaPelmarPep::Clase::Union && !texto;
    // From the end, so that erasing a code does not move those still to be seen.
    for (int i = static_cast<int>(f.codigos.size()) - 1; i >= 0; --i) {
        CodigoPelmar& c = f.codigos[static_cast<std::size_t>(i)];
        const std::string d(SinBlancos(c.definicion));
        if (texto) {
            // Text, date and time values keep "-" and "&" as marks, so they need no code for them.
            if (d == "-" || d == "&") f.codigos.erase(f.codigos.begin() + i);
            continue;
        }
        if (posicion) {
            // The place of the code from 1, the value Posiciones and UltimaQueCumple store when
            // its condition holds. No code is erased in this case, so the places are still those
            // the reader used.
            c.definicion = numfmt::IntToStr(i + 1);
        } else if (tipo == tipo_pelmar::kCategorica && f.ancho > 1) {
            // The same numbers Categorico gives: 998 and 999 for a width of 2.
            if (d == "-") c.definicion = std::string(static_cast<std::size_t>(f.ancho), '9') + "8";
            else if (d == "&") c.definicion = std::string(static_cast<std::size_t>(f.ancho) + 1, '9');
            else c.definicion = PorCaracter(d, Lectura::Listas);
        } else if (d == "." || d == "-" || d == "&") {
            c.definicion = d == "." ? "10" : d == "-" ? "11" : "12";
        } else {
            c.definicion = PorCaracter(d, tipo == tipo_pelmar::kCategorica ? Lectura::Codigos : Lectura::Numeros);
        }
    }
    // These work on the whole list, so they wait until the loop has dropped the marks.
    if (tipo == tipo_pelmar::kAlfanumerica) DefinicionesAlfanumericas(f.codigos);
    if (tipo == tipo_pelmar::kFecha) DefinicionesFecha(f.codigos, textos_);
    if (tipo == tipo_pelmar::kHora) DefinicionesHora(f.codigos);
}

void TImpPelmarPep::FijarAnchoYDecimales(int v) {
    TVariable* variable = Estudio().Variable(v);
    const int tipo = Tipo(v);
    variable->TamCampo = tipo == tipo_pelmar::kNumerica ? 8 : tipo == tipo_pelmar::kAlfanumerica ? 150 : 0;
    variable->SetDecimales(tipo == tipo_pelmar::kNumerica ? 4 : 0);
    // The lines have served by now: the reader has used them, and a union's names were read just
    // before, in this variable's own turn.
    fichas_[static_cast<std::size_t>(v)].extra.clear();
}
