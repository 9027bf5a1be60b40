/*
 * Gives each distinct combination of codes found in the source variables one number and writes,
 * for each source, a categorical variable holding those numbers. CombinarCodigos works in passes
 * that must keep their order: NormalizarFuente rewrites the answers and collects the combinations,
 * Ordenar numbers them, and only then are the destinations filled through Posicion. The numbering
 * is shared by all the sources, so a code means the same in each destination. TMultComb wraps this
 * with its settings text and checks.
 */
#include "restructure/MultComb.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "macros/FicheroParametrosDialogo.h"
#include "model/CodComList.h"
#include "model/CodigoList.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "model/VariableMultiple.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "restructure/DivisionComun.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

constexpr const char* kPermitirSustituir = "Permitir sustituir";
constexpr const char* kSufijo = "_COMB";
constexpr int kTipoCategorica = 1;

std::string Titulo() { return Traducir(kTituloMultComb); }

TVariable& Var(int indice) { return *VariablePorIndice(indice)->Objeto; }

// A value that is blank once trimmed or one of the marks is no combination.
bool EsCombinable(std::string valor) {
    // The trimming works on a copy; the caller's value keeps its blanks.
    RecortarBlancos(valor);
    return !valor.empty() && valor != "&" && valor != "+" && valor != "-";
}

std::vector<std::int32_t> Numeros(const std::string& combinacion) {
    std::vector<std::int32_t> n;
    NumerosDeValor(combinacion, ';', n);
    return n;
}

std::string Unidos(const std::vector<std::int32_t>& numeros) {
    std::string texto;
    for (const std::int32_t n : numeros) texto += (texto.empty() ? "" : ";") + numfmt::IntToStr(n);
    return texto;
}

// The combinations met, once each regardless of letter case, with their positions.
class Combinaciones {
public:
    // The spelling met first is the one kept in the list. The position stays 0 until Ordenar sets
    // it.
    void Anadir(const std::string& valor) {
        if (posiciones_.try_emplace(cp1252::Upper(valor), 0).second) lista_.push_back(valor);
    }
    void Ordenar() {
        std::stable_sort(lista_.begin(), lista_.end(), CombinacionAntes);
        // Positions count from 1 because they become the codes of the new variables. Anything
        // added after this call has no valid position until the list is ordered again.
        for (std::size_t j = 0; j < lista_.size(); ++j) posiciones_[cp1252::Upper(lista_[j])] = static_cast<int>(j + 1);
    }
    const std::vector<std::string>& Lista() const { return lista_; }
    int Posicion(const std::string& valor) const {
        const auto it = posiciones_.find(cp1252::Upper(valor));
        // 0 stands for a combination that was not collected.
        return it == posiciones_.end() ? 0 : it->second;
    }

private:
    std::vector<std::string> lista_{};
    std::unordered_map<std::string, int> posiciones_{};
};

// The source's answers rewritten in ascending order, each added to the combinations.
void NormalizarFuente(int fuente, Combinaciones& combinaciones) {
    // Goes through all the records, selected or not, and changes the source variable itself.
    // "3;1;2" is stored as "1;2;3", so answers that differ only in order end up as one
    // combination, and the later lookup finds the text that was collected.
    for (int r = 0; r < NumRegistros(); ++r) {
        std::string valor = LeerValor(r, fuente);
        if (!EsCombinable(valor)) continue;
        if (valor.find(';') != std::string::npos) {
            std::vector<std::int32_t> numeros = Numeros(valor);
            // Answers already in order are not written again.
            if (!std::is_sorted(numeros.begin(), numeros.end())) {
                std::sort(numeros.begin(), numeros.end());
                valor = Unidos(numeros);
                EscribirValor(r, fuente, valor);
            }
        }
        combinaciones.Anadir(valor);
    }
}

// The label of a combination: the first source's code labels with etiquetas, ";" shown as "+".
std::string EtiquetaCombinacion(const std::string& combinacion, int primera, bool etiquetas) {
    std::string etiqueta = combinacion;
    if (etiquetas) {
        // The label lookup receives a copy with the workspace's list character instead of ";";
        // combinacion stays intact to serve as the label when the lookup gives none. Only then is
        // ";" replaced, so such a fallback for "1;3" reads "1+3". Without etiquetas the label
        // keeps its ";".
        std::string comoValor = combinacion;
        CambiarCaracter(comoValor, U';', static_cast<char32_t>(static_cast<unsigned char>(CurrentWorkspace().Regional.list)));
        TextoCodigosDeValor(primera, comoValor, false, etiqueta, false);
        if (etiqueta.empty()) etiqueta = combinacion;
        CambiarCaracter(etiqueta, U';', U'+');
    }
    return etiqueta;
}

int Destino(const TVariable& fuente, bool sustituir) {
    const std::string nombre = fuente.Nombre() + kSufijo;
    // Reuses the existing variable in place: its codes and its values are both emptied, since the
    // old numbers would mean nothing under the new codes. Its text is left alone. Without
    // sustituir, or when there is no such variable, a new one gets an unused name; a negative
    // result tells the caller to skip this source.
    if (const int existente = IndiceVariable(nombre); sustituir && existente >= 0) {
        Var(existente).Codigos().Vaciar();
        VaciarVariable(existente);
        return existente;
    }
    const int nueva = CrearVariable(EstudioActual().NombreNoUsado(nombre), kTipoCategorica);
    if (nueva >= 0) Var(nueva).SetTexto(fuente.Texto() + Traducir("(combinados)"));
    return nueva;
}

}  // namespace

bool EsTextoMultComb(const LineasPaso& lineas) {
    // Looks for the option's title as an exact line, the one Escritor writes.
    return std::find(lineas.begin(), lineas.end(), kPermitirSustituir) != lineas.end();
}

bool CombinacionAntes(const std::string& a, const std::string& b) {
    const std::vector<std::int32_t> x = Numeros(a);
    const std::vector<std::int32_t> y = Numeros(b);
    // Fewer codes come first, then the codes are compared as numbers: "2", "10", "1;3", "2;3".
    // Comparing the texts would put "10" before "2".
    if (x.size() != y.size()) return x.size() < y.size();
    return x < y;
}

void CombinarCodigos(const std::vector<std::string>& nombres, bool etiquetas, bool sustituir) {
    std::vector<int> fuentes;
    // Names that match no variable are dropped, and with none left nothing is changed.
    for (const std::string& n : nombres)
        if (const int i = IndiceVariable(n); i >= 0) fuentes.push_back(i);
    if (fuentes.empty()) return;
    TformBarPro::Iniciar(Traducir("Combinaciones"), 3);
    Combinaciones combinaciones;
    // All the sources are collected before the numbering. If one holds "2;1" and "3" and another
    // "1;2", the list is "1;2" and "3"; ordered, "3" gets code 1 and "1;2" code 2 in both
    // destinations.
    for (const int f : fuentes) NormalizarFuente(f, combinaciones);
    TformBarPro::Avanzar();
    combinaciones.Ordenar();
    TformBarPro::Avanzar();
    std::vector<std::string> etiquetasCombinaciones;
    // The labels come from the first source's codes and are built once, before any destination is
    // emptied or created.
    for (const std::string& c : combinaciones.Lista())
        etiquetasCombinaciones.push_back(EtiquetaCombinacion(c, fuentes.front(), etiquetas));
    for (const int f : fuentes) {
        const int destino = Destino(Var(f), sustituir);
        if (destino < 0) continue;
        // The j-th label gets code j + 1, the same number that Posicion returns for that
        // combination.
        for (std::size_t j = 0; j < etiquetasCombinaciones.size(); ++j)
            Var(destino).AnadirCodigo(etiquetasCombinaciones[j], numfmt::IntToStr(static_cast<int>(j + 1)));
        for (int r = 0; r < NumRegistros(); ++r) {
            const std::string valor = LeerValor(r, f);
            // Blank values and the marks "&", "+" and "-" are copied as they are, so they stay
            // distinct from the numbered combinations.
            EscribirValor(r, destino, EsCombinable(valor) ? numfmt::IntToStr(combinaciones.Posicion(valor)) : valor);
        }
    }
    TformBarPro::Terminar();
}

const TDescriptorDialogo& DescriptorMultComb() {
    static const TDescriptorDialogo d{
        .titulo = kTituloMultComb,
        .cabecera = kCabeceraMultComb,
        .palabra = "normal",
        .interprete = true,
        .codigo = 24,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::PasoMacro, PasoAceptacion::Ocultar,
                  PasoAceptacion::Trabajo, PasoAceptacion::Modificado, PasoAceptacion::Rejilla,
                  PasoAceptacion::TablaVariables, PasoAceptacion::Arbol, PasoAceptacion::Modal,
                  PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

EscritorParametros TMultComb::Escritor() const {
    // Leer expects these lines in the same order: the source columns, the label option, then the
    // title of the replace option and its value.
    EscritorParametros e(kCabeceraMultComb);
    e.LineaVacia();
    EscribirColumnas(e, Fuentes);
    e.Linea(NomCod ? "1" : "0");
    e.Linea(kPermitirSustituir);
    e.Linea(Sustit ? "1" : "0");
    return e;
}

bool TMultComb::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kCabeceraMultComb, Traducir("El fichero no contiene información de normalización"), Titulo()))
        return false;
    // Reached only when the heading matched, so a text of another kind does not clear the
    // settings.
    Restablecer();
    if (!LeerColumnas(l, Titulo(), Fuentes)) return false;
    std::string linea;
    // A missing line counts as 0, so a shorter text still loads.
    NomCod = l.LeerLinea(linea) && linea == "1";
    if (l.LeerLinea(linea) && linea == kPermitirSustituir && l.LeerLinea(linea) && linea == "1") Sustit = true;
    return true;
}

std::optional<TRechazoDialogo> TMultComb::Validar() {
    if (Fuentes.empty()) return Rechazar(Traducir("Debe definir variables a analizar"), Traducir("Normalizar"));
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), Titulo());
    return std::nullopt;
}

bool TMultComb::Trabajar() {
    CombinarCodigos(Fuentes, NomCod, Sustit);
    return true;
}
