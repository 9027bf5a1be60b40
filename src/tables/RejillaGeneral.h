#pragma once
// The grids of the four general tables of statistics: descriptives,
// statistics in rows, in columns and in cells. Each build writes the styled
// cell texts (model/CeldaTabla.h) and its three layout lists afresh: the
// column groups (ColIniBloque), the row groups (FilIniBloque) and the
// base-group header rows (FilBase). What the four share is the stub writer
// (alignment, leader dots), the base-group headers, the numbers and the
// widths (EscritorGeneral).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tables/RejillaTabla.h"
#include "tabulation/TablaGeneral.h"

class MedidorTexto;
class TTabGenFil;
class TTabGenEstFil;
class TTabGenEstCol;
class TTabGenEstCel;

// The views of the windows with statistics in cells.
enum VistaEstCeldas : std::uint8_t { kVistaEstadisticos = 0, kVistaPorVer = 1, kVistaPorHor = 2, kVistaPorTot = 3 };

// Whether a statistic (kind in the low byte) is shown as a percentage:
// base, sum, mean, deviation and ratio.
bool AdmitePorcentaje(std::int32_t codigo);

// The short caption of a statistic's kind ("Media", "Corr." ...).
std::string CaptionCorto(std::int32_t codigo);

// Grid writer of the general tables.
class EscritorGeneral {
public:
    enum class Stub { Etiqueta, Nombre, Otra };

    // descriptivos: the stub rules of the table of descriptives.
    EscritorGeneral(const TOpcionesTablaGeneral& opciones, bool descriptivos, const std::string& progreso, int pasos);
    ~EscritorGeneral();
    EscritorGeneral(const EscritorGeneral&) = delete;
    EscritorGeneral& operator=(const EscritorGeneral&) = delete;

    void Poner(int columna, int fila, std::string texto) { lienzo_.Poner(columna, fila, std::move(texto)); }
    // A text of column 0: "^" removed, then "D" in front or leader dots.
    void PonerStub(int fila, std::string texto, Stub clase);

    // The label row of a row variable, unless its label is empty or extra
    // texts are eliminated; the plain name row, unless names are eliminated.
    void FilaEtiqueta(const std::string& etiqueta);
    void FilaNombre(const std::string& nombre);
    // "NF" + the base name, or "NF" + "BASE TOTAL" for the total base.
    static std::string StubBase(const std::string& base);

    std::string Cuenta(double x) const;
    std::string Estadistico(double x) const;
    std::string Porcentaje(double base, double valor) const;
    // "DF" + the statistic, "DF±" for the confidence interval.
    std::string CeldaEstadistico(std::int32_t codigo, double x) const;

    // The base-group header of a row variable with this base: true when one
    // is to be written, with the empty row left and Fila() on the header row.
    bool CabeceraBase(const std::string& base);
    const std::string& BaseActual() const { return base_; }
    // The current row begins a row variable's rows.
    void IniciarGrupo() { disposicion_.FilIniBloque.push_back(fila_); }
    void GrupoColumnas(int columna) { disposicion_.ColIniBloque.push_back(columna); }
    int Fila() const { return fila_; }
    void Siguiente() { ++fila_; }
    void FijarFila(int fila) { fila_ = fila; }
    void Paso();

    // The grid of the written rows with its widths: default width the font
    // size times the larger of 12 and the value width; column 0 150 px.
    RejillaTabla Terminar(int columnas, int columnasFijas, int filasFijas, int anchoValores,
                          const MedidorTexto& medidor, int tamFuente);

private:
    const TOpcionesTablaGeneral& o_;
    bool descriptivos_;
    LienzoRejilla lienzo_;
    DisposicionTabla disposicion_;
    std::string base_;
    int fila_ = 0;
};

// The text of matrix cell (m, r) in a view of statistics in cells, s giving
// the statistic at (column, row): the statistic itself, or its share of the
// row's total (horizontal), of the grand total (total) or of the column's
// value at the vertical base row (vertical; -1 none: the statistic). The
// totals column (total) shows the statistic in the horizontal view and on
// the grand-total row in the total view.
std::string ValorEnVista(const EscritorGeneral& w, std::uint8_t vista, int m, int r, bool total, int vertical,
                         const std::function<double(int, int)>& s);

// The texts of the special items of the general tables: "Ns/Nc", "-", "Nd".
std::string TextoEspecialGeneral(int s);

// The subtitle of prints and the results page: the layer, or the code of
// the selection variable, then the record selection in brackets.
std::string SubtituloGeneral(const TCapaGeneral& capa, const std::string& seleccion);

RejillaTabla RejillaTablaGenFil(const TTabGenFil& t, const MedidorTexto& medidor, int tamFuente);
// porcentajes: the percentage view.
RejillaTabla RejillaTablaGenEstFil(const TTabGenEstFil& t, bool porcentajes, const MedidorTexto& medidor,
                                   int tamFuente);
RejillaTabla RejillaTablaGenEstCol(const TTabGenEstCol& t, bool porcentajes, const MedidorTexto& medidor,
                                   int tamFuente);
// The table's view, current cell variable and statistic.
RejillaTabla RejillaTablaGenEstCel(const TTabGenEstCel& t, const MedidorTexto& medidor, int tamFuente);

// The items of the statistic list of a table with statistics in cells: for
// each cell variable and each of its statistics, caption, " de " and the
// variable's name, and for the two-variable statistics " Y " and the
// partner's name.
template <class Tabla>
std::vector<std::string> ItemsEstadisticosCelda(const Tabla& t);
// The cell variable and statistic position of an item; false when none.
template <class Tabla>
bool PosicionDeItem(const Tabla& t, int item, int& variable, int& posicion);

// The view and statistic changes of the windows with statistics in cells,
// on the table's state; each answers whether the grid must be rebuilt.
// A percentage view is refused (false, nothing changed) without
// percentages or for a statistic that does not admit them.
template <class Tabla>
bool CambiarVistaEstCeldas(Tabla& t, bool conPorcentajes, std::uint8_t vista);
// Back to the statistics view, then the item's variable and statistic
// current; false (nothing changed but the view) for an unknown item.
template <class Tabla>
bool ElegirItemEstCeldas(Tabla& t, int item);

std::string ItemEstadisticoCelda(std::int32_t codigo, const std::string& nombre, const std::string& pareja);

template <class Tabla>
std::vector<std::string> ItemsEstadisticosCelda(const Tabla& t) {
    std::vector<std::string> items;
    for (int v = 0; v < t.NumVarCel(); ++v)
        for (int q = 0; q < t.NumEstadisticosCel(v); ++q) {
            const std::int32_t c = t.EstadisticoCel(v, q);
            const int p = c >> 8;
            items.push_back(ItemEstadisticoCelda(
                c, t.NombreVarCel(v), (c & 255) > 8 && p < t.NumVarCel() ? t.NombreVarCel(p) : std::string()));
        }
    return items;
}

template <class Tabla>
bool PosicionDeItem(const Tabla& t, int item, int& variable, int& posicion) {
    if (item < 0) return false;
    for (int v = 0; v < t.NumVarCel(); ++v) {
        if (item < t.NumEstadisticosCel(v)) {
            variable = v;
            posicion = item;
            return true;
        }
        item -= t.NumEstadisticosCel(v);
    }
    return false;
}

template <class Tabla>
bool CambiarVistaEstCeldas(Tabla& t, bool conPorcentajes, std::uint8_t vista) {
    if (vista > kVistaPorTot || t.ModoPorcentaje == vista) return false;
    if (vista != kVistaEstadisticos && (!conPorcentajes || !AdmitePorcentaje(t.EstadisticoActual))) return false;
    t.ModoPorcentaje = vista;
    return true;
}

template <class Tabla>
bool ElegirItemEstCeldas(Tabla& t, int item) {
    CambiarVistaEstCeldas(t, false, kVistaEstadisticos);
    int v = 0, q = 0;
    if (!PosicionDeItem(t, item, v, q)) return false;
    t.VarCelActual = v;
    t.EstadisticoActual = t.EstadisticoCel(v, q);
    return true;
}
