/*
 * Gives each named variable one code per distinct value met in the selected records, then sorts
 * the codes. A single pass over the records gathers the value texts of all the variables, and
 * codes are added only once it has ended. The names of the last coding or removal are kept in a
 * static list, from which the sorting takes its variables, so a sort can also be asked for by
 * itself. The pass moves the study's current record, which is put back afterwards.
 */
#include "tabulation/CodificacionUnitaria.h"

#include <new>
#include <unordered_set>

#include "model/CodComList.h"
#include "model/CodigoList.h"
#include "model/Misc.h"
#include "model/StringUtils.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "model/VariableMultiple.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kTitulo = "Codificación automática";

std::vector<std::string>& UltimaLista() {
    static std::vector<std::string> lista;
    return lista;
}

// The distinct value texts of one variable in the order they were met.
struct Valores {
    // Stays negative for a name that is not found; such an entry keeps its place and is skipped.
    int variable = -1;
    std::vector<std::string> textos;
    std::unordered_set<std::string> vistos;

    void Anadir(const std::string& texto) {
        // The set decides whether a text is new, and the vector keeps the order of arrival, which
        // a hash set does not.
        if (vistos.insert(texto).second) textos.push_back(texto);
    }
};

// The texts the variable's value at the current record gives.
void TextosDelRegistro(int variable, Valores& valores) {
    const TVariable& v = *VariablePorIndice(variable)->Objeto;
    const int tipo = v.TipoVisual();
    // Type 13 is let past the test for special values; its number must still pass EsValorValido
    // below.
    if (tipo != 13 && EsEspecialActual(variable)) return;
    switch (tipo) {
        case 1:
        case 3:
        case 4:
        case 13: {
            const double x = ValorNumericoActual(variable);
            if (EsValorValido(x)) valores.Anadir(numfmt::FloatToStr(x, CurrentWorkspace().Regional.decimal));
            return;
        }
        case 2:
            // One record can give several texts here, and negative numbers are left out.
            if (const auto* m = dynamic_cast<const TVariableMultiple*>(&v))
                for (std::int32_t n : m->Numeros(RegistroActual()))
                    if (n >= 0) valores.Anadir(numfmt::IntToStr(n));
            return;
        case 5: valores.Anadir(LeerValorActual(variable)); return;
        case 6:
        case 7: {
            const double x = ValorNumericoActual(variable);
            if (EsValorValido(x)) valores.Anadir(tipo == 6 ? FormatearFecha(x) : FormatearHora(x));
            return;
        }
        default: return;
    }
}

// 1 when definition a sorts before b, by the variable's type; 0 for a type
// whose codes keep their order.
int Comparar(int tipo, const std::string& a, const std::string& b) {
    switch (tipo) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 13: return CompararCodigosNum(a, b);
        case 5: return CompararCodigosAlf(a, b);
        case 6: return CompararCodigosFecha(a, b);
        case 7: return CompararCodigosHora(a, b);
        default: return 0;
    }
}

void OrdenarVariable(int variable) {
    TVariable& v = *VariablePorIndice(variable)->Objeto;
    std::vector<std::pair<std::string, std::string>> codigos;
    for (int c = 0; c < v.NumCodigos(); ++c) codigos.emplace_back(v.EtiquetaCodigoDirecta(c), v.DefinicionCodigo(c));
    bool movido = false;
    // A selection sort that moves the chosen code to place p and shifts the others along, so codes
    // that compare as equal keep their order. With 3, 1, 2 the first round brings 1 to the front,
    // giving 1, 3, 2, and the second gives 1, 2, 3.
    for (std::size_t p = 0; p + 1 < codigos.size(); ++p) {
        std::size_t candidato = p;
        for (std::size_t q = p + 1; q < codigos.size(); ++q)
            if (Comparar(v.TipoVisual(), codigos[q].second, codigos[candidato].second) == 1) candidato = q;
        if (candidato == p) continue;
        // Copied first, since the erase destroys the element.
        auto c = codigos[candidato];
        codigos.erase(codigos.begin() + static_cast<std::ptrdiff_t>(candidato));
        codigos.insert(codigos.begin() + static_cast<std::ptrdiff_t>(p), c);
        movido = true;
    }
    // Codes already in order are left alone rather than emptied and added again.
    if (!movido) return;
    v.Codigos().Vaciar();
    for (const auto& [etiqueta, definicion] : codigos) v.Codigos().AnadirCodigo(etiqueta, definicion);
}

}  // namespace

// Two ranges, up to 0 and from 0, since a range needs one bound.
std::string DefinicionCasosValidos() { return "_0" + TMisc::SeparadorLista() + "0_"; }

bool AnadirCodigoCasosValidos(int variable, const std::string& etiqueta) {
    const TEntradaVariable* e = VariablePorIndice(variable);
    return e && e->Objeto->AnadirCodigo(etiqueta, DefinicionCasosValidos()) != 0;
}

// Wraps the text in quotes and doubles those inside it, so an inner quote is not taken for the
// end: a"b becomes "a""b".
std::string DefinicionDeTexto(const std::string& texto) {
    std::string d = "\"";
    for (char c : texto) {
        d += c;
        if (c == '"') d += '"';
    }
    return d + "\"";
}

bool CodificacionUnitaria(const std::vector<std::string>& nombres) {
    // Kept for OrdenarCodigosUnitarios, which takes no names of its own.
    UltimaLista() = nombres;
    if (nombres.size() > static_cast<std::size_t>(kMaxVariablesCodificacionUnitaria)) {
        MostrarError("No se pueden codificar más de 256 variables a la vez en codificación unitaria", kTitulo);
        return false;
    }
    TformBarPro::Iniciar("Codificación unitaria", NumRegistrosSeleccionados() / 10);
    std::vector<Valores> listas(nombres.size());
    for (std::size_t i = 0; i < nombres.size(); ++i) listas[i].variable = IndiceVariable(nombres[i]);
    const int actual = RegistroActual();
    try {
        int cuenta = 0;
        for (bool hay = PrimerSeleccionado(); hay; hay = SiguienteSeleccionado(), ++cuenta) {
            for (Valores& l : listas)
                if (l.variable >= 0) TextosDelRegistro(l.variable, l);
            if (cuenta % 10 == 0) TformBarPro::Avanzar();
        }
    } catch (const std::bad_alloc&) {
        // The pass stopped midway, so the record position is put back here too. No code has been
        // added yet at this point, and the variables are unchanged.
        FijarRegistroActual(actual);
        TformBarPro::Terminar();
        MostrarError("No hay memoria suficiente para codificar", kTitulo);
        return false;
    }
    FijarRegistroActual(actual);
    for (const Valores& l : listas) {
        if (l.variable < 0) continue;
        TVariable& v = *VariablePorIndice(l.variable)->Objeto;
        for (const std::string& texto : l.textos) {
            // Only type 5 needs a quoted definition; for the others the value's text serves as
            // both label and definition.
            const std::string definicion = v.TipoVisual() == 5 ? DefinicionDeTexto(texto) : texto;
            // A result of 0 means the code was not added. Codes added before it stay, unsorted,
            // and the message gives the variable's number from 1, so index 4 is shown as 5.
            if (v.AnadirCodigo(texto, definicion) == 0) {
                TformBarPro::Terminar();
                MostrarError(Traducir("No hay memoria para guardar los códigos de la variable") + " " +
                                 numfmt::IntToStr(l.variable + 1) + " " + Traducir("y las siguientes"),
                             kTitulo);
                return false;
            }
        }
    }
    TformBarPro::Terminar();
    OrdenarCodigosUnitarios();
    return true;
}

void OrdenarCodigosUnitarios() {
    const std::vector<std::string>& nombres = UltimaLista();
    TformBarPro::Iniciar("Ordenando códigos", static_cast<int>(nombres.size()));
    for (const std::string& nombre : nombres) {
        // Names are looked up afresh because the list may date from an earlier call; one that no
        // longer exists is skipped but still advances the progress.
        const int variable = IndiceVariable(nombre);
        if (variable >= 0) OrdenarVariable(variable);
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
}

void QuitarCodificacionUnitaria(const std::vector<std::string>& nombres) {
    // The list is replaced here as well, so a later sort works on these variables. Emptying
    // removes all their codes, not just those the automatic coding added.
    UltimaLista() = nombres;
    for (const std::string& nombre : nombres)
        if (const TEntradaVariable* e = VariablePorIndice(IndiceVariable(nombre))) e->Objeto->Codigos().Vaciar();
}
