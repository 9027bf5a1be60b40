// Which codes a value given as text falls in, and the labels of those codes.
#include <string_view>

#include "model/CodComList.h"

#include "formula/Evaluador.h"
#include "model/CodComListInterno.h"
#include "model/CodigoList.h"
#include "model/Misc.h"
#include "model/StringUtils.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "study/Workspace.h"

namespace {

constexpr std::size_t kMaxTextoCodigos = 128;

bool EsMarcaOVacio(const std::string& texto) { return texto.empty() || codcom::EsEspecial(texto); }

// The -1 past the last code is what ends a caller's loop over n = 0, 1, 2.
int Enesimo(const TIntegerList& codigos, int n) { return n >= 0 && n < codigos.Count() ? codigos.Elemento(n) : -1; }

// The codes of the variable holding the number; false for a bad index or a mark.
bool CodigosDeNumeroTexto(int variable, const std::string& texto, TIntegerList& codigos) {
    const TVariable* v = codcom::VariableDeIndice(variable);
    // False leaves codigos untouched. True does not mean a code was found: the list may be empty,
    // so callers also test Count.
    if (!v || EsMarcaOVacio(texto)) return false;
    v->Codigos().CodigosDeNumero(LeerRealTexto(texto), codigos);
    return true;
}

int BuscarEnTiempo(int variable, int n, const std::string& texto, bool fecha) {
    const TVariable* v = codcom::VariableDeIndice(variable);
    if (!v || EsMarcaOVacio(texto)) return -1;
    double valor = 0.0;
    const bool leido = fecha ? TextoAFecha(texto, valor) : EsHoraValida(texto, valor);
    // A text that does not read must stop here, or the initial 0.0 would be looked up as a real
    // date or time.
    if (!leido) return -1;
    return Enesimo(v->Codigos().CodigosDeNumero(valor), n);
}

// Keeps empty parts: "1;;3" split at ";" gives "1", "" and "3", and an empty text gives one empty
// part. There is always one part more than there are separators.
std::vector<std::string> Partes(const std::string& texto, char separador) {
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    for (std::size_t corte = texto.find(separador); corte != std::string::npos; corte = texto.find(separador, inicio)) {
        partes.push_back(texto.substr(inicio, corte - inicio));
        inicio = corte + 1;
    }
    partes.push_back(texto.substr(inicio));
    return partes;
}

void AnadirEtiqueta(const TVariable& v, int codigo, std::string& salida) {
    if (!salida.empty()) salida += CurrentWorkspace().Regional.list;
    salida += v.EtiquetaCodigo(codigo);
}

}  // namespace

int BuscarCodigoDeValor(int variable, int n, const std::string& texto) {
    const int tipo = codcom::TipoDeVariable(variable);
    // Virtual variables are looked up by number, like numeric ones. A bad variable index gives
    // type -1 and ends in -1 as well.
    if (codcom::EsNumerico(tipo) || tipo == codcom::kVirtual) return BuscarCodigoDeNumero(variable, n, texto);
    switch (tipo) {
        case codcom::kTexto: return BuscarCodigoDeTexto(variable, n, texto);
        case codcom::kFecha: return BuscarCodigoDeFecha(variable, n, texto);
        case codcom::kHora: return BuscarCodigoDeHora(variable, n, texto);
        default: return -1;
    }
}

int BuscarCodigoDeNumero(int variable, int n, const std::string& texto) {
    TIntegerList codigos;
    if (!CodigosDeNumeroTexto(variable, texto, codigos) || codigos.Count() == 0) return -1;
    if (codcom::TipoDeVariable(variable) == codcom::kMultiple) {
        // For a multiple variable n is a lower limit on the code, not a position: if the first
        // code found is 3, n = 2 gives 3 and n = 4 gives -1.
        return n >= 0 && codigos.Primero() >= n ? codigos.Primero() : -1;
    }
    return Enesimo(codigos, n);
}

int BuscarCodigoNumerico(int variable, int n, const std::string& texto) {
    TIntegerList codigos;
    if (!CodigosDeNumeroTexto(variable, texto, codigos) || codigos.Count() == 0) return -1;
    // Here n is a position for a multiple variable, and a negative n counts as 0. For the other
    // types n only has to lie inside the list, and the first code is returned.
    if (codcom::TipoDeVariable(variable) == codcom::kMultiple) return Enesimo(codigos, n < 0 ? 0 : n);
    return n >= 0 && n < codigos.Count() ? codigos.Primero() : -1;
}

int BuscarCodigoDeTexto(int variable, int n, const std::string& texto) {
    const TVariable* v = codcom::VariableDeIndice(variable);
    if (!v || EsMarcaOVacio(texto)) return -1;
    return Enesimo(v->Codigos().CodigosDeTexto(texto), n);
}

int BuscarCodigoDeTextoPorRef(int variable, const int& n, const std::string& texto) {
    return BuscarCodigoDeTexto(variable, n, texto);
}

int BuscarCodigoDeFecha(int variable, int n, const std::string& texto) {
    return BuscarEnTiempo(variable, n, texto, true);
}

int BuscarCodigoDeHora(int variable, int n, const std::string& texto) {
    return BuscarEnTiempo(variable, n, texto, false);
}

int CodigoDeValorNumerico(const std::string& texto, int variable) {
    // Marks and empty text give 0, which is also the index of the first code; a caller that must
    // tell them apart has to test the text itself.
    if (EsMarcaOVacio(texto)) return 0;
    TIntegerList codigos;
    if (!CodigosDeNumeroTexto(variable, texto, codigos) || codigos.Count() == 0) return -1;
    return codigos.Primero();
}

void TextoCodigosDeValor(int variable, const std::string& valor, bool noDefinido, std::string& salida, bool bruto) {
    // Marks are answered before the variable is looked up, so they get their text even with a bad
    // index.
    if (valor == "&" || valor == "+" || valor == "-") {
        salida = valor == "&" ? "NC" : valor == "+" ? "NS" : "Filtrado";
        return;
    }
    const TVariable* v = codcom::VariableDeIndice(variable);
    if (!v || v->NumCodigos() == 0) {
        salida = bruto ? valor : std::string();
        return;
    }
    const int tipo = codcom::TipoDe(*v);
    // Values of these types are split at the list separator and each part adds the first code
    // found for it. Other types are looked up whole and add every code that holds the value.
    const bool porPartes = tipo == codcom::kMultiple || tipo == codcom::kVirtual;
    const std::vector<std::string> partes =
        porPartes ? Partes(valor, CurrentWorkspace().Regional.list) : std::vector<std::string>{valor};
    std::string texto;
    for (const std::string& parte : partes) {
        // Tested before each part, not after each label, so the text can end up longer than
        // kMaxTextoCodigos; no label is cut in half.
        if (cp1252::Length(texto) > kMaxTextoCodigos) break;
        if (porPartes) {
            const int c = BuscarCodigoDeValor(variable, 0, parte);
            if (c >= 0) AnadirEtiqueta(*v, c, texto);
        } else {
            // With overlapping codes 2 and 5 both holding the value, n = 0 gives 2, n = 1 gives 5
            // and n = 2 gives -1, which ends the loop.
            for (int n = 0, c = BuscarCodigoDeValor(variable, 0, parte); c >= 0; c = BuscarCodigoDeValor(variable, ++n, parte))
                AnadirEtiqueta(*v, c, texto);
        }
        // Done after each part, so the next length test measures the processed text.
        texto = TMisc::QuitarCircunflejos(texto);
    }
    // When no label was found, noDefinido takes precedence over bruto; with neither set the result
    // is empty.
    if (texto.empty()) texto = noDefinido ? "No definido" : bruto ? valor : std::string();
    salida = texto;
}

std::string ValoresSinCodigo(const std::string& valor, int variable) {
    const TVariable* v = codcom::VariableDeIndice(variable);
    TIntegerList codigos;
    // An unreadable list gives the same empty text as one whose integers all have codes.
    if (!v || EsMarcaOVacio(valor) || !TEvaluador::LeerListaCodigos(valor, codigos)) return {};
    std::string texto;
    TIntegerList contienen;
    for (std::int32_t c : codigos.Items()) {
        v->Codigos().CodigosDeNumero(c, contienen);
        // With codes holding 1 and 9, the value list 1, 7, 9 leaves "7".
        if (contienen.Count() > 0) continue;
        // The separator is fixed here, unlike the labels above, which use the regional one.
        if (!texto.empty()) texto += ';';
        texto += numfmt::FormatFixed(c, 0);
    }
    return texto;
}
