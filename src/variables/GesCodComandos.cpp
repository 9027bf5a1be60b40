// The commands of "Gestión de códigos" that act on many codes at once: they
// change the working copy as the grid shows it, so every label stays with
// its own code; Aceptar writes them back.
#include <algorithm>
#include <climits>
#include <optional>

#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "variables/GesCod.h"

namespace {

// The switch of the case command, for the whole run.
bool& CapitalizarSiguiente() {
    // Starts false, so the first run puts labels in capitals; being static, it outlives the
    // TGesCod that flipped it.
    static bool capitalizar = false;
    return capitalizar;
}

std::string Recortado(std::string texto) {
    RecortarBlancos(texto);
    return texto;
}

// Label first, then definition and value to settle equal labels. The NUL between the parts keeps
// "ab" + "c" and "a" + "bc" from making the same key.
std::string ClaveEtiqueta(const TCodigoEditado& c) {
    return cp1252::Upper(Recortado(c.etiqueta) + '\0' + Recortado(c.definicion) + '\0' + Recortado(c.valor));
}

std::optional<long long> EnteroDe(std::string texto) {
    RecortarBlancos(texto);
    std::size_t i = texto.size() > 1 && (texto[0] == '-' || texto[0] == '+') ? 1 : 0;
    // Numbers of at most 18 characters fit in a long long, so stoll cannot overflow. A lone sign
    // keeps i at 0 and fails the digit test.
    if (i >= texto.size() || texto.size() > 18) return std::nullopt;
    for (std::size_t k = i; k < texto.size(); ++k)
        if (texto[k] < '0' || texto[k] > '9') return std::nullopt;
    return std::stoll(texto);
}

int FamiliaTipo(int tipo) {
    if (tipo == 2) return 1;
    if (tipo == 4 || tipo == 13) return 3;
    return tipo;
}

std::string Capitalizada(const std::string& texto) {
    const std::string primera = cp1252::Left(texto, 1);
    return cp1252::Upper(primera) + cp1252::Lower(texto.substr(primera.size()));
}

// The text after the first character of resto.
std::string SinPrimerCaracter(const std::string& resto) { return resto.substr(cp1252::Left(resto, 1).size()); }

}  // namespace

// A range mark "_" becomes a list separator, so both ends count as values: with "," as separator,
// "5_9,3" is read as 5, 9 and 3 and gives 3. Pieces that are not whole numbers are ignored. -1
// stands for no usable number or one outside int.
int MenorValorCodigo(const std::string& definicion) {
    std::string texto = definicion;
    CambiarCaracter(texto, U'_', static_cast<char32_t>(CurrentWorkspace().Regional.list));
    std::optional<long long> menor;
    std::size_t inicio = 0;
    while (inicio <= texto.size()) {
        std::size_t fin = texto.find(CurrentWorkspace().Regional.list, inicio);
        if (fin == std::string::npos) fin = texto.size();
        const std::optional<long long> n = EnteroDe(texto.substr(inicio, fin - inicio));
        if (n && (!menor || *n < *menor)) menor = n;
        inicio = fin + 1;
    }
    if (!menor || *menor < INT_MIN || *menor > INT_MAX) return -1;
    return static_cast<int>(*menor);
}

std::string TratarEtiqueta(const std::string& l, const TTratamientoCodigos& t) {
    using Opcion = TTratamientoCodigos::Opcion;
    if (t.texto1.empty()) return l;
    const std::size_t p = l.find(t.texto1);
    if (p == std::string::npos) return l;
    const std::size_t tras = p + t.texto1.size();
    switch (t.opcion) {
    case Opcion::Eliminar:
        // The character after texto1 goes too: "1. Sí" with texto1 "1." leaves "Sí".
        return l.substr(0, p) + SinPrimerCaracter(l.substr(tras));
    case Opcion::Conservar: {
        // "$" keeps the rest of the label; otherwise "(" and ")" turn "a(b)c" into "b". With
        // texto2 empty or not found the label stays whole.
        if (t.texto2 == "$") return l.substr(tras);
        const std::size_t h = t.texto2.empty() ? std::string::npos : l.find(t.texto2, tras);
        return h == std::string::npos ? l : l.substr(tras, h - tras);
    }
    case Opcion::Sustituir:
        return l.substr(0, p) + t.texto2 + l.substr(tras);
    default:
        return l;
    }
}

void TGesCod::Ordenar(int criterio) {
    std::vector<TCodigoEditado> conEtiqueta, sinEtiqueta;
    // Codes without a label are set apart and put back at the end in their old order, under both
    // criteria.
    for (TCodigoEditado& c : copia_.Codigos)
        (Recortado(c.etiqueta).empty() ? sinEtiqueta : conEtiqueta).push_back(std::move(c));
    if (criterio == 0) {
        std::stable_sort(conEtiqueta.begin(), conEtiqueta.end(), [](const TCodigoEditado& a, const TCodigoEditado& b) {
            return cp1252::Compare(ClaveEtiqueta(a), ClaveEtiqueta(b)) < 0;
        });
    } else {
        std::vector<long long> numeros;
        for (const TCodigoEditado& c : conEtiqueta) {
            const int n = MenorValorCodigo(c.definicion);
            // Codes without a number sort last.
            numeros.push_back(n == -1 ? LLONG_MAX : n);
        }
        // Selection sort, with numeros swapped in step so each number stays beside its code. Equal
        // numbers can change order: 2a, 2b, 1 ends as 1, 2b, 2a.
        for (std::size_t i = 0; i < conEtiqueta.size(); ++i) {
            std::size_t menor = i;
            for (std::size_t j = i + 1; j < conEtiqueta.size(); ++j)
                if (numeros[j] < numeros[menor]) menor = j;
            std::swap(conEtiqueta[i], conEtiqueta[menor]);
            std::swap(numeros[i], numeros[menor]);
        }
    }
    conEtiqueta.insert(conEtiqueta.end(), sinEtiqueta.begin(), sinEtiqueta.end());
    copia_.Codigos = std::move(conEtiqueta);
}

std::vector<int> TGesCod::VariablesRepetibles(int tipoDato, int excluida) {
    const TEstudi& e = EstudioActual();
    std::vector<int> indices;
    for (int i = 0; i < e.NumVariables(); ++i) {
        // Types are compared by family, so a variable of type 4 can take codes from one of type 3
        // or 13.
        const TVariable* v = e.Variable(i);
        if (i != excluida && v->NumCodigos() > 0 && FamiliaTipo(v->TipoDato()) == FamiliaTipo(tipoDato))
            indices.push_back(i);
    }
    return indices;
}

// Appends to the codes already in the copy, without looking for repeats.
void TGesCod::RepetirCodigos(int variable) {
    const TVariable* v = EstudioActual().Variable(variable);
    if (!v) return;
    for (int c = 0; c < v->NumCodigos(); ++c) {
        TCodigoEditado nuevo;
        nuevo.etiqueta = EtiquetaConSaltos(v->EtiquetaCodigo(c));
        nuevo.definicion = v->DefinicionCodigo(c);
        nuevo.valor = Categorica() ? v->ValorNumericoCodigo(c) : std::string();
        copia_.Codigos.push_back(std::move(nuevo));
    }
}

bool TGesCod::MayusculasPendientes() { return !CapitalizarSiguiente(); }

void TGesCod::CambiarMayusculas() {
    if (copia_.Codigos.empty()) return;
    for (TCodigoEditado& c : copia_.Codigos)
        c.etiqueta = CapitalizarSiguiente() ? Capitalizada(c.etiqueta) : cp1252::Upper(c.etiqueta);
    // Flipped after the loop, so all labels of a run get the same case; an empty list returns
    // earlier and leaves the switch alone.
    CapitalizarSiguiente() = !CapitalizarSiguiente();
}

void TGesCod::TratarEtiquetas(const TTratamientoCodigos& tratamiento) {
    for (TCodigoEditado& c : copia_.Codigos) c.etiqueta = TratarEtiqueta(c.etiqueta, tratamiento);
}
