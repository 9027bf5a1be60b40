// Finishing a Pelmar import: the Surelo character tests made multiple, the
// definitions of each type rewritten, condition codes renumbered, decimals
// set, every definition checked against its variable's type and the staged
// codes made, then every record selected.
#include <algorithm>

#include "formula/Evaluador.h"
#include "io/ImpPelmar.h"
#include "model/Misc.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "study/ConversionTipo.h"
#include "study/Estudi.h"

namespace {

// Takes out blanks everywhere, not only at the ends, so "1 _ 3" becomes "1_3". Quoted texts and
// conditions must not pass through here, since their inner blanks count.
std::string SinEspacios(std::string texto) {
    std::erase(texto, ' ');
    return texto;
}

std::string EntreComillas(std::string_view pieza) { return "\"" + std::string(pieza) + "\""; }

// Six characters of a date or time: the piece padded with blanks on the right.
std::string Seis(std::string_view pieza) {
    // A short piece such as "9905" becomes "9905" and two blanks; one longer than six characters
    // is passed on uncut.
    std::string seis(pieza);
    if (seis.size() < 6) seis.resize(6, ' ');
    return seis;
}

// Each piece between the cutting characters rewritten, those characters kept.
template <class Pieza>
void CortarDefiniciones(std::vector<CodigoPelmar>& codigos, std::string_view cortes, Pieza pieza) {
    // The loop runs one step past the last character so that the piece after the last cut is
    // written too. With "-" among the cuts and quotes as the rewriting, A-C gives "A"-"C". An
    // empty definition still yields one call with an empty piece.
    for (CodigoPelmar& c : codigos) {
        const std::string d = std::string(SinBlancos(c.definicion));
        std::string r;
        std::size_t inicio = 0;
        for (std::size_t i = 0; i <= d.size(); ++i) {
            if (i < d.size() && cortes.find(d[i]) == std::string_view::npos) continue;
            r += pieza(std::string_view(d).substr(inicio, i - inicio));
            if (i < d.size()) r += d[i];
            inicio = i + 1;
        }
        c.definicion = r;
    }
}

}  // namespace

// The range sign is still "-" here and stays outside the quotes, where NormalizarCodigos later
// turns it into "_". As every "-" is a cut, none is left inside a quoted piece.
void DefinicionesAlfanumericas(std::vector<CodigoPelmar>& codigos) {
    CortarDefiniciones(codigos, "-" + TMisc::SeparadorLista(), EntreComillas);
}

void DefinicionesFecha(std::vector<CodigoPelmar>& codigos, const TTextosPelmar& textos) {
    CortarDefiniciones(codigos, "_" + TMisc::SeparadorLista(),
                       [&textos](std::string_view pieza) { return textos.TextoFecha(Seis(pieza)); });
}

void DefinicionesHora(std::vector<CodigoPelmar>& codigos) {
    CortarDefiniciones(codigos, "_" + TMisc::SeparadorLista(),
                       [](std::string_view pieza) { return TTextosPelmar::TextoHora(Seis(pieza)); });
}

// The order matters. Character tests change a variable's type, on which the later steps depend;
// definitions are rewritten before condition codes get numbers; and normalizing comes before
// checking, because the checks expect the final range and decimal signs. Until CrearCodigos the
// codes live only in fichas_, so a rejected one never reaches the study.
void TImpPelmar::TerminarEstudio() {
    TEstudi& e = Estudio();
    if (Modo == kModoSurelo) ConvertirCodigosCaracter();
    Informar("");
    Informar(Traducir("Terminando de actualizar variables..."));
    for (int v = 0; v < e.NumVariables(); ++v) ActualizarVariable(v);
    for (int v = 0; v < e.NumVariables(); ++v) {
        RenumerarCodigos(v);
        FijarDecimales(v);
    }
    Informar("");
    Informar(Traducir("Comprobando códigos de variables..."));
    for (int v = 0; v < e.NumVariables(); ++v) {
        NormalizarCodigos(v);
        ComprobarCodigos(v);
    }
    CrearCodigos();
    e.Seleccionar("", "");
}

void TImpPelmar::ConvertirCodigosCaracter() {
    TEstudi& e = Estudio();
    for (int v = 0; v < e.NumVariables(); ++v) {
        bool cumple = false;
        // The first code decides for the whole variable. Only the answer whether its definition
        // has the form of a character test is used here; cumple is ignored.
        if (Tipo(v) != tipo_pelmar::kAlfanumerica || NumCodigos(v) == 0 ||
            !EsCodigoCaracter(DefinicionCodigo(v, 0), nullptr, cumple))
            continue;
        if (!CambiarTipoVariable(e, v, tipo_pelmar::kMultiple, false, true, false)) continue;
        // The tests give way to their position, so three codes become "1", "2" and "3" with their
        // labels kept.
        for (int i = 0; i < NumCodigos(v); ++i) PonerCodigo(v, i, numfmt::IntToStr(i + 1), EtiquetaCodigo(v, i));
        // Keeps RenumerarCodigos away from the variable, which would otherwise go through these
        // codes a second time.
        fichas_[static_cast<std::size_t>(v)].numerada = true;
    }
}

// Categorical, multiple and numeric variables fall to the default: their definitions are handled
// by RenumerarCodigos and NormalizarCodigos.
void TImpPelmar::ActualizarVariable(int v) {
    switch (Tipo(v)) {
        case tipo_pelmar::kAlfanumerica: CodigosAlfanumericos(v); break;
        case tipo_pelmar::kFecha: CodigosFecha(v); break;
        case tipo_pelmar::kHora: CodigosHora(v); break;
        case tipo_pelmar::kVirtual: CodigosVirtuales(v); break;
        case tipo_pelmar::kExpresion: {
            TVariable* variable = Estudio().Variable(v);
            variable->SetTexto2(TraducirExpresion(Ficha(v).formula));
            // An expression that comes out as "0" is taken as a failed translation and reported;
            // the variable itself stays.
            if (variable->Expresion() == "0")
                Informar(Traducir("Error: En expresión aritmética de") + " " + Estudio().NombreVariable(v));
            break;
        }
        default: break;
    }
}

void TImpPelmar::CodigosAlfanumericos(int variable) {
    DefinicionesAlfanumericas(fichas_[static_cast<std::size_t>(variable)].codigos);
}

void TImpPelmar::CodigosFecha(int variable) {
    DefinicionesFecha(fichas_[static_cast<std::size_t>(variable)].codigos, textos_);
}

void TImpPelmar::CodigosHora(int variable) { DefinicionesHora(fichas_[static_cast<std::size_t>(variable)].codigos); }

void TImpPelmar::CodigosVirtuales(int variable) {
    for (CodigoPelmar& c : fichas_[static_cast<std::size_t>(variable)].codigos) {
        // The Pelmar text is kept aside because the definition is overwritten before the message
        // may need to quote it.
        const std::string pelmar = std::string(SinBlancos(c.definicion));
        c.definicion = TraducirCondicion(pelmar);
        // "0=1" is the sign of a condition that could not be translated. The code is reported here
        // but not removed.
        if (c.definicion == "0=1")
            Informar(Traducir("Error: En el código") + " " + c.etiqueta + " \"" + pelmar + "\" " +
                     Traducir("de la variable") + " " + Estudio().NombreVariable(variable));
    }
}

// Gives codes defined by a condition a plain number, leaving other definitions and the order of
// the codes as they are. In a variable with a column, the definitions "1", condition, condition
// become "1", "20", "21"; without a column the count starts at 1.
void TImpPelmar::RenumerarCodigos(int variable) {
    const int tipo = Tipo(variable);
    FichaPelmar& f = fichas_[static_cast<std::size_t>(variable)];
    if (f.numerada ||
        (tipo != tipo_pelmar::kCategorica && tipo != tipo_pelmar::kMultiple && tipo != tipo_pelmar::kNumerica))
        return;
    int contador = f.columna > 0 ? 20 : 1;
    std::vector<CodigoPelmar> quedan;
    for (CodigoPelmar& c : f.codigos) {
        if (!EsCondicion(std::string(SinBlancos(c.definicion)))) {
            quedan.push_back(std::move(c));
            continue;
        }
        // A no-answer code defined by a condition is dropped and uses up no number, so the next
        // condition takes the one it would have had.
        if (EsEtiquetaNoContesta(c.etiqueta)) continue;
        c.definicion = numfmt::IntToStr(contador++);
        quedan.push_back(std::move(c));
    }
    f.codigos = std::move(quedan);
}

// Expressions also get 0 decimals, although their code ranges are checked as real numbers.
void TImpPelmar::FijarDecimales(int variable) {
    Estudio().Variable(variable)->SetDecimales(Tipo(variable) == tipo_pelmar::kNumerica ? 4 : 0);
}

void TImpPelmar::NormalizarCodigos(int variable) {
    const int tipo = Tipo(variable);
    // A virtual variable's definitions are conditions of the formula language
    // already, where "_" would turn a subtraction into a range.
    if (tipo == tipo_pelmar::kVirtual) return;
    const char decimal = TMisc::SeparadorDecimal().front();
    for (CodigoPelmar& c : fichas_[static_cast<std::size_t>(variable)].codigos) {
        // From here on "_" is the range sign for all the types handled: "1-3" becomes "1_3".
        std::replace(c.definicion.begin(), c.definicion.end(), '-', '_');
        if (tipo == tipo_pelmar::kNumerica || tipo == tipo_pelmar::kExpresion)
            std::replace(c.definicion.begin(), c.definicion.end(), '.', decimal);
        // Only a definition that is exactly "0" changes; a zero inside a list or a range is left
        // alone.
        if (tipo == tipo_pelmar::kMultiple && SinBlancos(c.definicion) == "0") c.definicion = "10";
    }
}

void TImpPelmar::ComprobarCodigos(int variable) {
    const int tipo = Tipo(variable);
    FichaPelmar& f = fichas_[static_cast<std::size_t>(variable)];
    // Says whether a definition suits the variable's type. For a virtual variable it is enough
    // that the condition can be evaluated; whether it holds for a record, in cumple, is not looked
    // at. Types without a case accept anything.
    const auto valida = [tipo](const std::string& d) {
        bool cumple = false;
        switch (tipo) {
            case tipo_pelmar::kCategorica: case tipo_pelmar::kMultiple: return EsListaRangosEnteros(SinEspacios(d));
            case tipo_pelmar::kNumerica: case tipo_pelmar::kOrdinal: case tipo_pelmar::kExpresion:
                return EsListaRangosReales(SinEspacios(d));
            case tipo_pelmar::kAlfanumerica: return EsListaRangosCadenas(d);
            case tipo_pelmar::kFecha: return EsListaRangosFechas(SinEspacios(d));
            case tipo_pelmar::kHora: return EsListaRangosHoras(SinEspacios(d));
            case tipo_pelmar::kVirtual: return EvaluarCondicionActual(d, cumple);
            default: return true;
        }
    };
    std::vector<CodigoPelmar> quedan;
    for (CodigoPelmar& c : f.codigos) {
        // The stored definition loses its blanks as well, because this text is what CrearCodigos
        // adds to the study.
        if (tipo != tipo_pelmar::kAlfanumerica && tipo != tipo_pelmar::kVirtual) c.definicion = SinEspacios(c.definicion);
        if (valida(c.definicion)) {
            // Only an accepted code is moved out, so a rejected one still has its label for the
            // message below.
            quedan.push_back(std::move(c));
            continue;
        }
        Informar(Traducir("La definición del código") + " " + c.etiqueta + " " + Traducir("de la variable") + " " +
                 Estudio().NombreVariable(variable) + " " + Traducir("es incorrecta y el código ha sido eliminado"));
    }
    f.codigos = std::move(quedan);
}

void TImpPelmar::CrearCodigos() {
    TEstudi& e = Estudio();
    for (int v = 0; v < e.NumVariables(); ++v) {
        for (const CodigoPelmar& c : Ficha(v).codigos) e.Variable(v)->AnadirCodigo(c.etiqueta, c.definicion);
        // With the staged codes gone, a second call would not add them to the study twice.
        fichas_[static_cast<std::size_t>(v)].codigos.clear();
    }
}
