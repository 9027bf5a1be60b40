/*
 * Turns one segment of the tree into the texts and grid rows that the information window shows.
 * ContenidoInformacion drives the work: Etiquetas fills the labels, Piezas cuts the profile, and
 * Fila formats one candidate partition at a time. Rows and candidatoDeFila grow together, so a
 * grid row can be traced back to its candidate. The button flags are worked out last, because they
 * depend on whether any candidate got a row.
 */
#include "multivariate/InformacionSegmento.h"

#include "model/Variable.h"
#include "multivariate/FormatoSegmentacion.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

std::string T(const char* texto) { return Traducir(texto); }

// A piece counts only once its carriage return is found: "a\rb\r" gives "a" and "b", while text
// after the last return is not added.
std::vector<std::string> Piezas(const std::string& perfil) {
    std::vector<std::string> piezas;
    std::size_t desde = 0;
    for (std::size_t p = perfil.find('\r'); p != std::string::npos; p = perfil.find('\r', desde)) {
        piezas.push_back(perfil.substr(desde, p - desde));
        desde = p + 1;
    }
    return piezas;
}

void Etiquetas(ContenidoSegmento& c, TipoSegmentacion tipo, const Nodo& nodo, int total) {
    if (tipo == TipoSegmentacion::Aid) {
        c.media = T("Media") + "=" + FormatoFijo(nodo.media, 5, 2);
    } else {
        c.media = T("% ") + T("casos / total") + "=" + FormatoPorcentaje(nodo.casos, total, 5, 2) + " %";
        // With no cases the share would be divided by zero, so cumplen stays empty.
        if (nodo.casos > 0)
            c.cumplen = T("% ") + T("casos cumplen la condición") + "=" +
                        FormatoPorcentaje(nodo.casosCondicion, nodo.casos, 5, 2) + " %";
    }
    c.casos = T("Número de casos ") + " " + FormatoEntero(nodo.casos, 5);
    c.nivel = T("Nivel de segmentación") + "=" + nodo.etiqueta;
    c.variables = T("Variables independientes") + "=" + numfmt::IntToStr(static_cast<long long>(nodo.filas.size()));
    double s = 0.0;
    // The label stays empty when the node has no significance to report from its parent.
    if (nodo.SignificacionPadre(s)) c.significacion = T("Significación") + "=" + FormatoFijo(s, 1, 5);
}

std::vector<std::string> Fila(TipoSegmentacion tipo, const Nodo& nodo, int candidato, int fila) {
    const Elemento& e = nodo.candidatos[static_cast<std::size_t>(candidato)];
    const std::string numero = numfmt::IntToStr(fila);
    const bool aid = tipo == TipoSegmentacion::Aid;
    const int decimales = aid ? 1 : 0;
    std::vector<std::string> f(kColumnasSegInfo);
    // The asterisks mark nodo.mejor, which may differ from nodo.elegida, the candidate behind
    // filaElegida.
    f[0] = candidato == nodo.mejor ? "** " + numero : numero;
    f[1] = EstudioActual().Variable(e.variable)->Nombre() + " " + TextoElemento(e);
    f[2] = FormatoEntero(e.casosIzq, 4) + "/" + FormatoEntero(e.casosDer, 4);
    f[3] = FormatoFijo(e.valorIzq, 4, decimales) + "/" + FormatoFijo(e.valorDer, 4, decimales);
    // An invalid candidate still gets six cells, with the statistic and its significance left
    // blank.
    if (!e.invalido) {
        f[4] = FormatoFijo(e.estadistico, 2, 3);
        f[5] = FormatoFijo(e.significacion, 1, 5);
    }
    return f;
}

}  // namespace

ContenidoSegmento ContenidoInformacion(TipoSegmentacion tipo, const Nodo& nodo, int total, bool soloVer) {
    ContenidoSegmento c;
    Etiquetas(c, tipo, nodo, total);
    c.perfil = Piezas(nodo.perfil);
    const bool aid = tipo == TipoSegmentacion::Aid;
    c.filas.push_back({"", T("Variables y particiones"), T("Casos"), aid ? T("Medias") : T("Casos característicos"),
                       aid ? T("F") : T("Jhi²"), T("Sign.")});
    c.candidatoDeFila.push_back(-1);
    for (int i = 0; i < static_cast<int>(nodo.candidatos.size()); ++i) {
        // Skipped candidates use up no row number: with candidates 0, 1, 2 and 1 invalid, rows 1
        // and 2 stand for candidates 0 and 2. If the chosen one is skipped, filaElegida stays -1.
        if (soloVer && nodo.candidatos[static_cast<std::size_t>(i)].invalido) continue;
        const int fila = static_cast<int>(c.filas.size());
        if (i == nodo.elegida) c.filaElegida = fila;
        c.filas.push_back(Fila(tipo, nodo, i, fila));
        c.candidatoDeFila.push_back(i);
    }
    // The header is always present, so a single row means there are no candidates.
    c.resultados = c.filas.size() > 1;
    c.detener = !soloVer && c.resultados;
    c.volver = c.detener && nodo.EsIzquierdo();
    return c;
}

std::string PreguntaContinuar(const std::string& particion) {
    return T("Ha elegido la partición") + " " + cp1252::Left(particion, 80) + "\r" + T("para seguir segmentando.") +
           "\r" + T("¿ Desea continuar ?");
}
