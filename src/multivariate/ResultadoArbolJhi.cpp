/*
 * Turns a finished chi-square tree into what its window shows: description lines, an outline and a
 * code table. The constructor takes the tree over and derives the rest from it once, so these
 * texts do not follow later changes to the tree. The descriptions come from one walk per level,
 * the outline from a single recursive walk. Variable names and code labels are looked up in the
 * current study while the object is built.
 */
#include "multivariate/ResultadoArbolJhi.h"

#include "model/Variable.h"
#include "multivariate/FormatoSegmentacion.h"
#include "multivariate/ResultadoArbolSeg.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

std::string T(const char* texto) { return Traducir(texto); }

void Describir(const NodoJhiTab& n, const std::string& dependiente, int base, int minimos, std::vector<std::string>& l) {
    const std::string raya(30, '-');
    l.insert(l.end(), {raya, T("Segmento") + " " + n.etiqueta, raya});
    l.push_back(T("Perfil:") + " " + dependiente + (n.hijos.empty() ? std::string() : "/" + n.hijos.front()->variable));
    if (!n.padre) {
        l.push_back("-" + n.codigo);
    } else if (!n.condicion.empty()) {
        std::size_t desde = 0;
        // Splits the condition at each '\r' and keeps the piece after the last one: "A\rB" gives
        // "-A" and "-B". After the final piece desde is size + 1, which ends the loop.
        for (std::size_t p = n.condicion.find('\r'); desde <= n.condicion.size(); p = n.condicion.find('\r', desde)) {
            const std::size_t fin = p == std::string::npos ? n.condicion.size() : p;
            l.push_back("-" + n.condicion.substr(desde, fin - desde));
            desde = fin + 1;
        }
    }
    l.push_back(T("Número de casos ") + " " + FormatoEntero(n.casos, 5));
    l.push_back(T("% ") + T("Casos") + " " + FormatoPorcentaje(n.casos, base, 5, 2));
    // Below the control size the notice replaces both statistics, so a reader is not shown figures
    // for too small a segment.
    if (n.casos < minimos) {
        l.push_back(T("Número de casos inferior al de control. No se calcula la prueba de significación."));
    } else {
        l.push_back(T("Jhi² de Pearson") + " " + FormatoFijo(n.jhiCuadrado, 5, 2));
        l.push_back(T("Significación") + " " + FormatoFijo(n.significacion, 5, 5));
    }
    l.push_back("");
}

// The label of the code of the node's variable whose definition is its code.
std::string EtiquetaCodigo(const NodoJhiTab& n) {
    const int v = IndiceVariable(n.variable);
    // An unknown variable or an empty code gives an empty label, which leaves the outline text
    // without one instead of failing.
    if (v < 0 || n.codigo.empty()) return {};
    const TVariable& var = *EstudioActual().Variable(v);
    for (int c = 0; c < var.NumCodigos(); ++c)
        if (var.DefinicionCodigo(c) == n.codigo) return var.EtiquetaCodigo(c);
    return {};
}

void Esquema(const NodoJhiTab& n, int nivel, std::vector<ElementoEsquema>& e) {
    std::string texto = n.etiqueta + " [" + T("Variable") + " " + n.variable + ", " + T("código") + " " + EtiquetaCodigo(n);
    // A leaf has no split of its own, so its text ends in the asterisk that kTextoAsterisco
    // explains and omits the statistics.
    if (n.hijos.empty()) {
        e.push_back({nivel, 1, texto + "] *"});
        return;
    }
    e.push_back({nivel, 0, texto + ", " + T("Jhi² de Pearson=") + FormatoFijo(n.jhiCuadrado, 5, 2) + ", " +
                               T("Probabilidad de significación=") + FormatoFijo(n.significacion, 5, 5) + "]"});
    for (const auto& h : n.hijos) Esquema(*h, nivel + 1, e);
}

}  // namespace

void EscribirNivelJhi(const NodoJhiTab& nodo, int nivel, const std::string& dependiente, int base, int minimos,
                      std::vector<std::string>& lineas) {
    if (nodo.nivel == nivel) {
        Describir(nodo, dependiente, base, minimos, lineas);
        return;
    }
    for (const auto& h : nodo.hijos) EscribirNivelJhi(*h, nivel, dependiente, base, minimos, lineas);
}

std::vector<ElementoEsquema> EsquemaArbolJhi(const NodoJhiTab& raiz) {
    std::vector<ElementoEsquema> e;
    Esquema(raiz, 0, e);
    return e;
}

std::vector<std::string> TextoEsquema(const std::vector<ElementoEsquema>& esquema) {
    std::vector<std::string> l;
    for (const ElementoEsquema& e : esquema) l.push_back(std::string(static_cast<std::size_t>(e.nivel), '\t') + e.texto);
    return l;
}

// The parameter a is moved from, so esquema must be built from the member arbol. That works
// because the class declares arbol before esquema, and members are initialised in declaration
// order.
TResultadoArbolSegTabla::TResultadoArbolSegTabla(ArbolJhiTabla a, int b, std::string dep,
                                                 const std::vector<int>& independientes, int minimos)
    : arbol(std::move(a)), base(b), dependiente(std::move(dep)), esquema(EsquemaArbolJhi(*arbol.raiz)),
      tablaCodigos(TablaCodigosSegmentacion(independientes)) {
    // Each pass restarts at the root, which lists the segments level by level although the walk
    // itself is depth first.
    for (int nivel = 0; nivel <= arbol.nivelMaximo; ++nivel)
        EscribirNivelJhi(*arbol.raiz, nivel, dependiente, base, minimos, resultados);
}

std::string TResultadoArbolSegTabla::TituloResultado() const { return T(kTituloArbolSegTabla); }
