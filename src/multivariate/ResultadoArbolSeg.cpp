/*
 * Builds the texts and tables of an AID or chi-square segmentation window and takes over its tree.
 * The constructor first derives the profile text and the code table from the segmentation data,
 * then moves the tree out of them, so the caller's data have no root afterwards. The code table
 * also marks where each variable starts, by the cells left empty in its first column.
 */
#include "multivariate/ResultadoArbolSeg.h"

#include "model/Misc.h"
#include "model/Variable.h"
#include "multivariate/FormatoSegmentacion.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

std::string T(const char* texto) { return Traducir(texto); }

// Descends until it meets a node of the wanted level and writes that node without looking further
// down its branch; branches that end earlier add nothing.
void Nivel(const DatosSegmentacion& d, const Nodo& nodo, int nivel, std::vector<std::string>& l) {
    if (nodo.nivel != nivel) {
        if (nodo.izquierdo) Nivel(d, *nodo.izquierdo, nivel, l);
        if (nodo.derecho) Nivel(d, *nodo.derecho, nivel, l);
        return;
    }
    const std::string raya(85, '-');
    l.insert(l.end(), {raya, T("Segmento") + " " + nodo.etiqueta, raya, T("Perfil:") + " "});
    if (!nodo.padre) l.push_back("-" + nodo.numerosCodigos);
    std::size_t desde = 0;
    // Here each profile line has to be closed by '\r': "A\rB\r" gives "-A" and "-B". An empty
    // profile adds no line.
    for (std::size_t p = nodo.perfil.find('\r'); p != std::string::npos; p = nodo.perfil.find('\r', desde)) {
        l.push_back("-" + nodo.perfil.substr(desde, p - desde));
        desde = p + 1;
    }
    l.push_back(T("Número de casos ") + FormatoEntero(nodo.casos, 5));
    if (d.ajustes.tipo == TipoSegmentacion::Aid) {
        l.push_back(T("Media") + FormatoFijo(nodo.media, 5, 2));
    } else {
        // A segment without cases has no base for this percentage, so the line is left out.
        if (nodo.casos > 0)
            l.push_back(T("% ") + T("casos que cumplen la condición") +
                        FormatoPorcentaje(nodo.casosCondicion, nodo.casos, 5, 2));
        l.push_back(T("% ") + T("Casos") + FormatoPorcentaje(nodo.casos, d.totalSeleccionados, 5, 2));
    }
    l.push_back("");
}

}  // namespace

RejillaTexto TablaCodigosSegmentacion(const std::vector<int>& independientes) {
    std::vector<std::vector<std::string>> filas = {{T("Variable"), T("Num. código"), T("Definición del código")}};
    for (std::size_t i = 0; i < independientes.size(); ++i) {
        if (i > 0) filas.push_back({"", "", ""});
        const TVariable& v = *EstudioActual().Variable(independientes[i]);
        // The name goes on the first code's row alone, because FilasVariablesTabla takes a filled
        // first column as the start of a variable. With one fixed row, a variable of two codes
        // followed by one without codes fills rows 1, 2 and 4, and the starts are 1 and 4.
        for (int c = 0; c < v.NumCodigos(); ++c)
            filas.push_back({c == 0 ? v.Nombre() : "", numfmt::IntToStr(c), TMisc::QuitarCircunflejos(v.EtiquetaCodigo(c))});
        // Without this row a variable with no codes would be missing from the table and from the
        // list of starts.
        if (v.NumCodigos() == 0) filas.push_back({v.Nombre(), "", ""});
    }
    return RejillaDeFilas(filas, 1, 1);
}

std::vector<int> FilasVariablesTabla(const RejillaTexto& tabla) {
    std::vector<int> filas;
    for (int f = tabla.filasFijas; f < tabla.Filas(); ++f)
        if (!tabla.Celda(0, f).empty()) filas.push_back(f);
    return filas;
}

void EnviarPaginaResultados(SalidaEstadisticos& salida, const std::vector<std::string>& lineas) {
    // The block object lives until the function returns, so the title, the lines and the page
    // break all fall within it.
    const BloqueSalida bloque(salida, 0);
    salida.AgregarTitulo(T("Resultados segmentación"));
    for (const std::string& l : lineas) salida.AgregarTexto(l);
    salida.NuevaPagina();
}

std::vector<std::string> PerfilesSegmentacion(const DatosSegmentacion& d) {
    std::vector<std::string> l;
    if (d.ajustes.tipo == TipoSegmentacion::Jhi) {
        l.push_back(T("Condición de la dicotomía ..") + " " + d.raiz->nombreVariable);
        l.push_back("");
    }
    for (int nivel = 0; nivel <= d.nivelMaximo; ++nivel) Nivel(d, *d.raiz, nivel, l);
    return l;
}

std::string TituloArbolSegmentacion(TipoSegmentacion tipo, const std::string& dependiente) {
    return tipo == TipoSegmentacion::Aid ? T("Arbol de segmentación AID de") + " " + dependiente
                                         : T("Arbol de segmentación Jhi²");
}

TResultadoArbolSeg::TResultadoArbolSeg(DatosSegmentacion& d, int niveles)
    : tipo(d.ajustes.tipo),
      total(d.totalSeleccionados),
      nivelMaximo(d.nivelMaximo),
      dependiente(d.ajustes.tipo == TipoSegmentacion::Aid ? EstudioActual().Variable(d.ajustes.dependiente)->Nombre()
                                                           : std::string()),
      perfiles(PerfilesSegmentacion(d)),
      tablaCodigos(TablaCodigosSegmentacion(d.ajustes.independientes)),
      nivelesPagina(niveles) {
    // The move has to stay in the body: raiz is the first member declared, so moving it in the
    // initialiser list would empty d.raiz before PerfilesSegmentacion dereferences it.
    raiz = std::move(d.raiz);
}

std::string TResultadoArbolSeg::TituloResultado() const { return TituloArbolSegmentacion(tipo, dependiente); }
