/*
 * Keeps a grid in which a column describes one join of study variables: its kind, its destination
 * and its sources. Adding, clearing, typing and reading change celdas_ and then recompute the used
 * area, whose last column and row bound the checks and the joins, so code that writes cells
 * directly must do the same. Acceptance runs the checks before the work, and the work relies on
 * them: it passes names on without looking at them again. The settings text holds one line per
 * column, and reading it back rebuilds the grid together with its used flags.
 */
#include "restructure/UnirVarVar.h"

#include <algorithm>
#include <cctype>

#include "macros/FicheroParametrosDialogo.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kMatriz = "Matriz";
constexpr char kTab = '\t';

std::string Titulo() { return Traducir(kTituloUnirVarVar); }

// The index must be that of an existing variable, as the result of the lookup is used unchecked.
int TipoDe(int indice) { return VariablePorIndice(indice)->Objeto->TipoVisual(); }

// The position of the label is cast to the kind, so the label list and TipoUnion must keep the
// same order: "Exclusión de valores" stands at 1 and gives the kind of value 1. An empty or
// unknown label gives nothing.
std::optional<TipoUnion> TipoDeEtiqueta(const std::string& etiqueta) {
    const auto& etiquetas = EtiquetasTipoUnirVarVar();
    const auto it = std::find(etiquetas.begin(), etiquetas.end(), etiqueta);
    if (it == etiquetas.end()) return std::nullopt;
    return static_cast<TipoUnion>(it - etiquetas.begin());
}

// Cells end in a tab rather than being separated by one, so "a", tab, tab, "b", tab gives "a", an
// empty cell and "b", with no extra cell after the last tab. A last cell without its tab is still
// taken.
std::vector<std::string> CeldasDeLinea(const std::string& linea) {
    std::vector<std::string> celdas;
    std::size_t inicio = 0;
    while (inicio < linea.size()) {
        const std::size_t tab = linea.find(kTab, inicio);
        celdas.push_back(linea.substr(inicio, tab == std::string::npos ? std::string::npos : tab - inicio));
        if (tab == std::string::npos) break;
        inicio = tab + 1;
    }
    return celdas;
}

}  // namespace

const TDescriptorDialogo& DescriptorUnirVarVar() {
    static const TDescriptorDialogo d{
        .titulo = kTituloUnirVarVar,
        .cabecera = kCabeceraUnirVarVar,
        .palabra = "unirvar",
        .interprete = true,
        .codigo = 104,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Trabajo, PasoAceptacion::PasoMacro,
                  PasoAceptacion::TablaVariables,
                  PasoAceptacion::Rejilla, PasoAceptacion::Arbol, PasoAceptacion::Modificado, PasoAceptacion::Modal,
                  PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

std::vector<int> CandidatasUnirVarVar() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i)
        if (TipoDe(i) != 12) r.push_back(i);
    return r;
}

const std::vector<std::string>& EtiquetasTipoUnirVarVar() {
    static const std::vector<std::string> etiquetas{"Acumulación de valores", "Exclusión de valores",
                                                    "Coincidencia de valores", "Ampliar 1ª variable"};
    return etiquetas;
}

std::string PrefijoComun(const std::vector<std::string>& nombres) {
    if (nombres.empty()) return {};
    std::size_t largo = nombres[0].size();
    for (const std::string& n : nombres) {
        std::size_t k = 0;
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which accented letters can have in a plain char.
        while (k < largo && k < n.size() &&
               std::toupper(static_cast<unsigned char>(n[k])) == std::toupper(static_cast<unsigned char>(nombres[0][k])))
            ++k;
        // The length can only shrink from name to name: "Edad1", "EDAD2" and "edificio" leave 4
        // and then 2, giving "Ed".
        largo = k;
    }
    return nombres[0].substr(0, largo);
}

TUnirVarVar::TUnirVarVar() : TDialogoMarco(DescriptorUnirVarVar()) { Vaciar(); }

const std::string& TUnirVarVar::Celda(int columna, int fila) const {
    // A lasting empty string lets cells outside the grid be returned by reference too.
    static const std::string vacia;
    if (columna < 0 || columna >= Columnas() || fila < 0 || fila >= Filas()) return vacia;
    return celdas_[static_cast<std::size_t>(columna)][static_cast<std::size_t>(fila)];
}

// The column's used flag stays as it was, even when a source is typed in.
void TUnirVarVar::FijarCelda(int columna, int fila, const std::string& texto) {
    if (columna < 0 || columna >= Columnas() || fila < 0 || fila >= Filas()) return;
    celdas_[static_cast<std::size_t>(columna)][static_cast<std::size_t>(fila)] = texto;
    RecalcularArea();
}

void TUnirVarVar::Vaciar() {
    // Cleared first, because resizing alone would keep the old texts.
    celdas_.clear();
    usadas_.clear();
    Dimensionar(kColumnasUnirVarVar, kFilasUnirVarVar);
    RecalcularArea();
}

// Texts inside the new size survive. All columns get the same number of rows, which Filas() relies
// on when it measures the first one.
void TUnirVarVar::Dimensionar(int columnas, int filas) {
    celdas_.resize(static_cast<std::size_t>(columnas));
    for (auto& c : celdas_) c.resize(static_cast<std::size_t>(filas));
    usadas_.resize(static_cast<std::size_t>(columnas), false);
}

// A destination counts for the last row but not for the last column, and the kind counts for
// neither: a lone destination in column 3 gives column 0 and row 1. An empty grid gives 0 and 0,
// so column 0 is still checked and is rejected for lack of sources.
void TUnirVarVar::RecalcularArea() {
    ultimaColumna_ = 0;
    ultimaFila_ = 0;
    for (int c = 0; c < Columnas(); ++c)
        for (int f = kFilaDestino; f < Filas(); ++f) {
            if (Celda(c, f).empty()) continue;
            if (f >= kPrimeraFuente) ultimaColumna_ = std::max(ultimaColumna_, c);
            ultimaFila_ = std::max(ultimaFila_, f);
        }
}

bool TUnirVarVar::AnadirBloque(int columna, int fila, const std::vector<int>& variables) {
    if (fila < kPrimeraFuente || columna < 0 || columna >= Columnas()) return false;
    for (int c = 0; c < Columnas(); ++c)
        if (Usada(c) && Celda(c, kFilaTipo).empty()) {
            MostrarError(Traducir("Tipo incorrecto"), Titulo());
            return false;
        }
    std::vector<std::string> nombres;
    for (const int v : variables)
        if (const int tipo = TipoDe(v); tipo != 13 && tipo != 14) nombres.push_back(VariablePorIndice(v)->Objeto->Nombre());
    if (nombres.empty()) return false;
    usadas_[static_cast<std::size_t>(columna)] = true;
    const std::string indice = numfmt::IntToStr(columna);
    // A destination already typed is kept. Otherwise "Edad1" and "Edad2" in column 0 propose
    // "$UNEdad_0", and names with nothing in common start from "$UNIR_0".
    if (Celda(columna, kFilaDestino).empty()) {
        const std::string prefijo = PrefijoComun(nombres);
        celdas_[static_cast<std::size_t>(columna)][kFilaDestino] =
            prefijo.empty() ? EstudioActual().NombreNoUsado("$UNIR_" + indice) : "$UN" + prefijo + "_" + indice;
    }
    // The grid must grow before the names are written. Seven names from row 2 end in row 8, so 10
    // rows are needed to leave a blank one below, and filling the last column adds another to its
    // right.
    const int ultima = fila + static_cast<int>(nombres.size()) - 1;
    Dimensionar(columna == Columnas() - 1 ? Columnas() + 1 : Columnas(), std::max(Filas(), ultima + 2));
    for (std::size_t k = 0; k < nombres.size(); ++k)
        celdas_[static_cast<std::size_t>(columna)][static_cast<std::size_t>(fila) + k] = nombres[k];
    RecalcularArea();
    return true;
}

void TUnirVarVar::Limpiar(int columna1, int fila1, int columna2, int fila2) {
    for (int c = std::max(columna1, 0); c <= std::min(columna2, ultimaColumna_); ++c)
        for (int f = std::max(fila1, kPrimeraFuente); f <= std::min(fila2, ultimaFila_); ++f)
            celdas_[static_cast<std::size_t>(c)][static_cast<std::size_t>(f)].clear();
    // A column left without sources stops being used, so AnadirBloque no longer asks for its kind.
    // Its kind and destination texts remain.
    for (int c = 0; c < Columnas(); ++c) {
        const auto& columna = celdas_[static_cast<std::size_t>(c)];
        if (std::all_of(columna.begin() + kPrimeraFuente, columna.end(), [](const std::string& t) { return t.empty(); }))
            usadas_[static_cast<std::size_t>(c)] = false;
    }
    RecalcularArea();
}

EscritorParametros TUnirVarVar::Escritor() const {
    EscritorParametros e(kCabeceraUnirVarVar);
    e.LineaVacia();
    e.Linea(kMatriz);
    for (const auto& columna : celdas_) {
        std::string linea;
        // Empty cells write their tab too, so an empty column is not an empty line; Leer drops
        // empty lines, and the columns after it would move left.
        for (const std::string& celda : columna) linea += celda + kTab;
        e.Linea(linea);
    }
    e.LineaVacia();
    return e;
}

bool TUnirVarVar::Leer(LectorParametros& l) {
    // With a wrong header the grid keeps its contents.
    if (!l.LeerCabeceraQueEmpiezaPor(kCabeceraUnirVarVar,
                                     Traducir("El fichero no contiene información sobre unir variables"), Titulo())) {
        RecalcularArea();
        return false;
    }
    std::string linea;
    while (l.LeerLinea(linea) && linea.rfind(kMatriz, 0) != 0) {
    }
    std::vector<std::vector<std::string>> columnas;
    while (l.LeerLinea(linea))
        if (!linea.empty()) columnas.push_back(CeldasDeLinea(linea));
    std::size_t filas = kFilasUnirVarVar;
    // The longest line sets the number of rows, and Dimensionar fills the shorter columns with
    // empty cells.
    for (const auto& c : columnas) filas = std::max(filas, c.size());
    celdas_ = std::move(columnas);
    usadas_.assign(celdas_.size(), false);
    Dimensionar(std::max(Columnas(), kColumnasUnirVarVar), static_cast<int>(filas));
    for (int c = 0; c < Columnas(); ++c) {
        const auto& columna = celdas_[static_cast<std::size_t>(c)];
        // A kind or a destination is enough here to mark the column as used, while Limpiar looks
        // at the sources alone.
        usadas_[static_cast<std::size_t>(c)] =
            std::any_of(columna.begin(), columna.end(), [](const std::string& t) { return !t.empty(); });
    }
    RecalcularArea();
    return true;
}

std::vector<std::string> TUnirVarVar::FuentesColumna(int columna) const {
    std::vector<std::string> r;
    // Blank cells between sources are passed on as empty names, which the joins read as blank
    // sources.
    for (int f = kPrimeraFuente; f <= ultimaFila_; ++f) r.push_back(Celda(columna, f));
    return r;
}

std::optional<TRechazoDialogo> TUnirVarVar::Validar() {
    // Columns are checked without gaps up to the last used one, so blocks in columns 0 and 2 alone
    // are rejected at column 1.
    for (int c = 0; c <= ultimaColumna_; ++c) {
        std::vector<std::string> nombres;
        for (int f = kPrimeraFuente; f <= ultimaFila_; ++f) {
            const std::string& n = Celda(c, f);
            if (n.empty()) continue;
            if (std::find(nombres.begin(), nombres.end(), n) != nombres.end())
                return Rechazar(Traducir("Variable repetida") + " " + n + " " + Traducir("en la columna") + " " +
                                    numfmt::IntToStr(c + 1),
                                Titulo(), c, f);
            nombres.push_back(n);
        }
        if (nombres.size() < 2) return Rechazar(Traducir("Al menos deben haber dos variables a unir"), Titulo(), c);
    }
    // The sources of all columns are gathered because a destination may not be a source of any
    // block, its own or another.
    std::vector<std::string> fuentes;
    for (int c = 0; c <= ultimaColumna_; ++c)
        for (const std::string& n : FuentesColumna(c))
            if (!n.empty()) fuentes.push_back(n);
    for (int c = 0; c <= ultimaColumna_; ++c) {
        const std::string& destino = Celda(c, kFilaDestino);
        if (destino.empty()) return Rechazar(Traducir("Debe definir la variable destino"), Titulo(), c, kFilaDestino);
        // A second block of the same destination would empty what the first made.
        bool repetido = false;
        for (int a = 0; a < c; ++a) repetido = repetido || Celda(a, kFilaDestino) == destino;
        if (IndiceVariable(destino) >= 0 || repetido)
            return Rechazar(Traducir("La variable destino debe ser nueva") + " " + destino, Titulo(), c, kFilaDestino);
        if (const auto entre = DestinoEntreFuentes(destino, fuentes)) return Rechazar(*entre, Titulo(), c, kFilaDestino);
    }
    return std::nullopt;
}

bool TUnirVarVar::Trabajar() {
    const TVarianteUnion variante{.origen = TVarianteUnion::Origen::Bloques, .titulo = Titulo()};
    for (int c = 0; c <= ultimaColumna_; ++c) {
        const auto tipo = TipoDeEtiqueta(Celda(c, kFilaTipo));
        // A column without a known kind makes no join and does not count as a failure.
        if (!tipo) continue;
        // The first failure stops the work, and the joins already made to its left stay in the
        // study.
        if (!Unir(*tipo, Celda(c, kFilaDestino), FuentesColumna(c), variante)) return false;
    }
    return true;
}
