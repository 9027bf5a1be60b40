/*
 * Writes a finished segmentation to the results and stores it as a study variable. The output part
 * prints the settings, then walks the tree once per level and prints the data and candidate tables
 * of each segment found. The variable part lists the segment labels in post-order, turns them into
 * codes and writes a leaf number at the record of each case. Both parts read the same segmentation
 * data without changing them. Leaf numbers agree between codes and records because both walks
 * visit the left branch before the right.
 */
#include "multivariate/ResultadosSegmentacion.h"

#include <algorithm>

#include "model/StringUtils.h"
#include "model/Variable.h"
#include "multivariate/FormatoSegmentacion.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

std::string T(const char* texto) { return Traducir(texto); }

std::string NombreVariable(int v) { return EstudioActual().Variable(v)->Nombre(); }

bool Aid(const DatosSegmentacion& d) { return d.ajustes.tipo == TipoSegmentacion::Aid; }

void Cabecera(SalidaEstadisticos& s, const DatosSegmentacion& d) {
    const AjustesSegmentacion& a = d.ajustes;
    if (Aid(d)) s.AgregarTitulo(T("Segmentación AID de") + " " + NombreVariable(a.dependiente));
    else s.AgregarTitulo(T("Segmentación Jhi²"));
    s.AgregarSubtitulo(T("Datos de la segmentación"));
    if (Aid(d)) s.AgregarTexto(T("Variable/s dependiente/s") + " " + NombreVariable(a.dependiente));
    else s.AgregarTexto(T("Condición de la dicotomía ..") + " " + a.condicion);
    s.AgregarTexto(T("Variables independientes") + " ");
    for (int v : a.independientes) {
        std::string linea = RellenarCaracter(NombreVariable(v), false, U' ', 20);
        // The single-code restriction is tested first, so a variable that meets both tests is
        // shown with that note alone; one that meets neither is listed by name only.
        if (a.EsUnico(v)) linea += T(" con particiones de un sólo código");
        else if (a.EsConsecutivo(v)) linea += T(" con particiones de códigos consecutivos");
        s.AgregarTexto(linea);
    }
    s.AgregarTexto("");
    s.AgregarTexto("");
    s.AgregarTexto(T("Número de casos mínimo ") + " " + numfmt::IntToStr(a.casosMinimos));
    s.AgregarTexto(T("Máximo valor de significación ") + " " + FormatoGeneral(a.Limite()));
}

// Takes the text by value, so the profile kept in the node retains its '\r' separators while the
// copy gets the line break of the output.
std::string ConSalto(std::string texto, std::string_view salto) {
    ReemplazarTexto(texto, "\r", salto);
    return texto;
}

std::string Par(double a, double b, int ancho, int decimales) {
    return FormatoFijo(a, ancho, decimales) + "/" + FormatoFijo(b, ancho, decimales);
}

// One candidate's row as the results table shows it.
std::vector<std::string> FilaCandidato(bool aid, const Elemento& e, std::string_view salto) {
    std::vector<std::string> f;
    f.push_back(cp1252::Left(NombreVariable(e.variable), 30) + std::string(salto) + TextoElemento(e));
    f.push_back(numfmt::IntToStr(e.casosIzq) + "/" + numfmt::IntToStr(e.casosDer));
    const bool grupos = e.casosIzq > 0 && e.casosDer > 0;
    if (aid) {
        // An invalid candidate still shows its two means when both sides have cases, since the
        // means exist even if the test does not. Its statistic and significance are starred in
        // either case.
        f.push_back(!e.invalido || grupos ? Par(e.valorIzq, e.valorDer, 9, 1) : "*");
        f.push_back(e.invalido ? "*" : FormatoFijo(e.estadistico, 9, 4));
        f.push_back(e.invalido ? "*" : FormatoFijo(e.significacion, 9, 5));
        return f;
    }
    f.push_back(Par(e.valorIzq, e.valorDer, 7, 0));
    const double si = e.valorIzq + e.valorDer;
    // These are shares of the cases that have the characteristic, not of each side's cases: 30 on
    // the left and 10 on the right give 0.75 and 0.25. With none on either side the division is
    // undefined and a star takes its place.
    f.push_back(si != 0.0 ? FormatoFijo(e.valorIzq / si, 4, 2) + "/" + FormatoFijo(e.valorDer / si, 4, 2) : "*");
    f.push_back(Par(e.esperadoIzq, e.esperadoDer, 7, 2));
    f.push_back(e.invalido ? "*" : FormatoFijo(e.estadistico, 9, 4));
    f.push_back(e.invalido ? "*" : FormatoFijo(e.significacion, 9, 4));
    return f;
}

void PaginaNodo(SalidaEstadisticos& s, const DatosSegmentacion& d, const Nodo& nodo) {
    const std::string titulo = T("Nivel de segmentación") + " " + nodo.etiqueta;
    s.AgregarSubtitulo(titulo);
    s.AgregarTabla(TablaDatosSegmento(d, nodo, s.Salto()), titulo, titulo, false);
    if (nodo.terminal) {
        s.AgregarTexto("");
        // Any stop reason other than kPocosCasos gets the second message, so a new reason would
        // need a branch of its own here.
        if (nodo.motivoParada == kPocosCasos)
            s.AgregarTexto(T("El número de casos es inferior a") + " " + numfmt::IntToStr(d.ajustes.casosMinimos));
        else
            s.AgregarTexto(T("El número de casos que cumplen o no la condición es inferior a 3."));
        s.AgregarTexto("");
    }
    if (!nodo.candidatos.empty()) s.AgregarTabla(TablaCandidatos(d, nodo, s.Salto()), T("Valores por conjunto"), "", false);
}

// Children go before their parent. AnadirCodigos depends on this, as it builds a split segment's
// definition from those of its children.
void Etiquetas(const Nodo& nodo, std::vector<std::string>& etiquetas) {
    if (nodo.izquierdo) Etiquetas(*nodo.izquierdo, etiquetas);
    if (nodo.derecho) Etiquetas(*nodo.derecho, etiquetas);
    etiquetas.push_back(nodo.etiqueta);
}

void RecogerHojas(const Nodo& nodo, std::vector<const Nodo*>& hojas) {
    if (nodo.EsHoja()) hojas.push_back(&nodo);
    if (nodo.izquierdo) RecogerHojas(*nodo.izquierdo, hojas);
    if (nodo.derecho) RecogerHojas(*nodo.derecho, hojas);
}

// Gives the index of the first match, or -1 when the text is absent.
int Posicion(const std::vector<std::string>& lista, const std::string& texto) {
    const auto i = std::find(lista.begin(), lista.end(), texto);
    return i == lista.end() ? -1 : static_cast<int>(i - lista.begin());
}

// The codes in post-order: a leaf's number, or its children's definitions joined.
void AnadirCodigos(TVariable& v, const std::vector<std::string>& etiquetas) {
    int hoja = 0;
    for (const std::string& e : etiquetas) {
        // A label's children are found by the suffixes ".1" and ".2", and a label without a ".1"
        // child counts as a leaf. The position in the list doubles as the code index in v, so v
        // must hold no codes at the start. For the labels 1.1, 1.2.1, 1.2.2, 1.2 and 1, the
        // definitions are "0", "1", "2", "1;2" and "0;1;2".
        const int izquierdo = Posicion(etiquetas, e + ".1");
        if (izquierdo < 0) {
            v.AnadirCodigo(e, numfmt::IntToStr(hoja++));
            continue;
        }
        const int derecho = Posicion(etiquetas, e + ".2");
        std::string definicion = v.DefinicionCodigo(izquierdo);
        if (derecho >= 0) definicion += ";" + v.DefinicionCodigo(derecho);
        v.AnadirCodigo(e, definicion);
    }
}

// Each leaf's number at its cases' records, written in runs of records.
void EscribirSegmentos(int variable, const DatosSegmentacion& d) {
    constexpr std::int32_t kNinguno = -1;
    // One slot per study record, not per case; records that belong to no leaf keep -1 and are
    // skipped when writing.
    std::vector<std::int32_t> hojas(static_cast<std::size_t>(NumRegistros()), kNinguno);
    const std::vector<const Nodo*> lista = Hojas(*d.raiz);
    for (std::size_t h = 0; h < lista.size(); ++h) {
        // The members are case positions, which d.registros translates into study records. The
        // value h equals the number AnadirCodigos gave this leaf, as long as Hojas keeps its left
        // to right order.
        for (int c : lista[h]->miembros) hojas[static_cast<std::size_t>(d.registros[static_cast<std::size_t>(c)])] =
            static_cast<std::int32_t>(h);
        TformBarPro::Avanzar(static_cast<int>(lista[h]->miembros.size()));
    }
    TEstudi& e = EstudioActual();
    // Neighbouring records with a leaf go out in one call. For -1, 0, 0, -1, 2 there are two
    // writes: two codes from record 1 and one code from record 4.
    for (std::size_t r = 0; r < hojas.size();) {
        if (hojas[r] == kNinguno) {
            ++r;
            continue;
        }
        std::size_t fin = r;
        while (fin < hojas.size() && hojas[fin] != kNinguno) ++fin;
        e.EscribirCodigos(variable, static_cast<int>(r), std::span<const std::int32_t>(hojas).subspan(r, fin - r));
        r = fin;
    }
}

}  // namespace

RejillaTexto TablaDatosSegmento(const DatosSegmentacion& d, const Nodo& nodo, std::string_view salto) {
    std::vector<std::vector<std::string>> filas;
    if (Aid(d)) filas.push_back({T("Media"), FormatoFijo(nodo.media, 5, 2)});
    filas.push_back({T("Número de casos "), numfmt::IntToStr(nodo.casos)});
    if (!Aid(d)) {
        const std::string cumplen = FormatoPorcentaje(nodo.casosCondicion, nodo.casos, 5, 2);
        // An empty percentage stays empty instead of becoming a lone " %".
        filas.push_back({T("% ") + T("casos cumplen la condición"), cumplen.empty() ? cumplen : cumplen + " %"});
        // The lower limit of 1 avoids a division by zero when no case is selected.
        filas.push_back({T("% ") + T("casos total"),
                         FormatoFijo(nodo.casos * 100.0 / std::max(1, d.totalSeleccionados), 5, 2) + " %"});
    }
    double significacion = 0.0;
    // The cell stays blank when SignificacionPadre returns false, so the initial 0.0 is not shown
    // as a real significance.
    filas.push_back({T("Significación"), nodo.SignificacionPadre(significacion) ? FormatoFijo(significacion, 5, 4) : ""});
    filas.push_back({T("Variables independientes"), FormatoEntero(static_cast<long long>(nodo.filas.size()), 5)});
    filas.push_back({T("Selección"), ConSalto(nodo.perfil, salto)});
    return RejillaDeFilas(filas, 0, 0);
}

RejillaTexto TablaCandidatos(const DatosSegmentacion& d, const Nodo& nodo, std::string_view salto) {
    std::vector<std::vector<std::string>> filas;
    if (Aid(d))
        filas.push_back({T("Dicotomía"), T("Casos"), T("Medias"), T("Prueba F"), T("Significación")});
    else
        filas.push_back({T("Dicotomía"), T("Casos"), T("Casos con característica"), T("Proporción"), T("Frecuencia"),
                         T("Jhi² esperada"), T("Significación")});
    for (const Elemento& e : nodo.candidatos) filas.push_back(FilaCandidato(Aid(d), e, salto));
    return RejillaDeFilas(filas, 0, 1);
}

void EscribirNivel(SalidaEstadisticos& salida, const DatosSegmentacion& d, const Nodo& nodo, int nivel) {
    // The recursion ends at a matching node, so one call covers exactly one level and prints its
    // segments from left to right.
    if (nodo.nivel == nivel) {
        PaginaNodo(salida, d, nodo);
        return;
    }
    if (nodo.izquierdo) EscribirNivel(salida, d, *nodo.izquierdo, nivel);
    if (nodo.derecho) EscribirNivel(salida, d, *nodo.derecho, nivel);
}

void EscribirResultados(SalidaEstadisticos& salida, const DatosSegmentacion& d) {
    Cabecera(salida, d);
    // Each level closes with a page break, the deepest one included.
    for (int nivel = 0; nivel <= d.nivelMaximo; ++nivel) {
        EscribirNivel(salida, d, *d.raiz, nivel);
        salida.NuevaPagina();
    }
}

void ListarEtiquetas(const Nodo& raiz, std::vector<std::string>& etiquetas) { Etiquetas(raiz, etiquetas); }

std::vector<const Nodo*> Hojas(const Nodo& raiz) {
    std::vector<const Nodo*> hojas;
    RecogerHojas(raiz, hojas);
    return hojas;
}

// Works in a fixed order: the variable must exist before its codes are added, and the codes come
// before the records' values. Returns -1 if the variable cannot be created, without marking the
// study as modified.
int CrearVariableSegmentos(const DatosSegmentacion& d) {
    std::vector<std::string> etiquetas;
    ListarEtiquetas(*d.raiz, etiquetas);
    // The total is the number of valid cases, because EscribirSegmentos advances by the size of
    // each leaf. Both ways out below call Terminar, so a new early return has to do the same.
    TformBarPro::Iniciar(T("Creando variable"), d.casosValidos);
    const int indice = CrearVariable(NombreVariableLibre(kRaizVariableSegmentos), 1);
    if (indice < 0) {
        TformBarPro::Terminar();
        return -1;
    }
    TVariable& v = *VariablePorIndice(indice)->Objeto;
    const bool aid = Aid(d);
    v.SetTexto(T("Segmentación de la variable") + " " + (aid ? NombreVariable(d.ajustes.dependiente) : std::string()));
    v.TamCampo = 8;
    v.SetDecimales(4);
    VaciarVariable(indice);
    AnadirCodigos(v, etiquetas);
    EscribirSegmentos(indice, d);
    TformBarPro::Terminar();
    // Reached only once the codes and values have been written, so that the study is known to have
    // changes to save.
    MarcarModificado(true);
    return indice;
}
