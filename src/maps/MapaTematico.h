#pragma once
// The state of a thematic map window without its window: the map file and
// the link variable, the table of a table map and its shown column, the
// value classes and their settings, the presenter that colours the objects
// by class (number 99), the labels and colours of the classes, the legend's
// entries ("selections": classes that hold objects, query selections and
// combined selections), the multi-page view and the object titles. It works
// on the layer the window's map view holds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "maps/ClasesMapa.h"
#include "maps/MapLayer.h"
#include "maps/PresentadorTematico.h"
#include "model/TextoRejilla.h"

inline constexpr int kFijasTablaMapa = 5;
inline constexpr int kMaxSeleccionesCombinadas = 41;
inline constexpr std::int32_t kColorSeleccion = 9131018;
inline constexpr const char* kSinDatosMapa = "No hay datos a mostrar";
inline constexpr const char* kSinSeleccionMapa = "No hay ninguna selección";
inline constexpr const char* kVistaMultipleNoPosible = "Operación no posible en vista de múltiples páginas";
inline constexpr const char* kEstudioCambiado = "El estudio ha cambiado su estructura";
inline constexpr const char* kMasSelecciones = "No se pueden agregar más selecciones";

struct SeleccionCombinada {
    std::string nombre;
    std::int32_t color = kColorSeleccion;
    // Class indices, ascending, each once.
    std::vector<int> miembros;
};

enum class OperacionSelecciones { Union = 0, Interseccion = 1, Diferencia = 2 };

enum class ResultadoCombinacion { FaltanSelecciones, NombreExiste, Limite, Vacia, Creada };

class MapaTematico {
public:
    explicit MapaTematico(MapLayer& capa) : capa_(capa) {}

    // The query map: the link, its variable's index now, objects numbered
    // for presenter 99, ten classes, one page, no table.
    void IniciarConsulta(const std::string& fichero, const std::string& variable);
    // The table map on the grid of the table-map dialog (5 fixed rows and
    // columns): the first data column shown, the objects' values from it and
    // the classes; false when the classes could not be made ("No hay datos a
    // mostrar"), the map then uncoloured.
    bool IniciarTabla(CeldasRejilla tabla, std::int32_t colorFinal, std::int32_t colorInicial,
                      std::vector<double> limites, int clases, double maximo, double minimo, int tipo);

    // Each object's value from the shown column: the first row (after the
    // total row) whose label, without double quotes, is the label of the
    // object's code; 0 when none or the cell is empty, missing or 0.
    void RellenarValoresDeTabla();
    // The classes, their labels and colours, and the legend; false when
    // none can be made.
    bool CalcularClases();
    // Every object's title by the two switches: its code's label and/or its value.
    void ReconstruirTitulos();
    // Decimals of the labels: the column variable's statistics decimals for a statistic column, else 0.
    int Decimales() const;
    std::string TextoValor(double valor) const;
    // The label of the code of object n (from 1); empty when none holds it.
    std::string EtiquetaObjeto(int n) const;
    bool ObjetoCodificado(int n) const;

    // ---- the table column
    // "variable (label)" of each data column, from the first.
    std::vector<std::string> EntradasColumnas() const;
    // A change to data column k (from 0) with the legend title given: the
    // combined selections go, the column's values and classes come; the
    // message to show when there is one (kSinSeleccionMapa, kSinDatosMapa).
    std::optional<std::string> CambiarColumna(int columna, const std::string& titulo);

    // ---- the legend
    // All of SeleccionesMapa, or the current page's selection in the multi-page view.
    void LlenarLeyenda();
    // A swatch's colour: the class of that label, else the combined selection of that name.
    std::int32_t ColorEntrada(const std::string& entrada) const;
    // Only what the legend lists is coloured; a combined selection listed
    // after a class paints over it.
    void RecolorearDesdeLeyenda();

    // ---- query selections, combined selections and their deletion
    // The link variable moved or vanished since the window was made.
    bool EstudioCambiado() const;
    // "Selección" and one more than the classes there are.
    std::string NombreNuevaSeleccion() const;
    // "Selección" and one more than the selections there are.
    std::string NombreNuevaCombinada() const;
    // A new class k of the objects named by the link values of the selected
    // records where the condition holds (the current record alone when none
    // is selected); false when no usable value was met or the condition
    // does not compile.
    bool SeleccionDeConsulta(const std::string& condicion, const std::string& nombre, std::int32_t color);
    // Union, intersection or difference of the class sets of two legend
    // entries, as a combined selection; only a non-empty result is kept.
    ResultadoCombinacion Combinar(const std::string& primera, const std::string& segunda, OperacionSelecciones op,
                                  const std::string& nombre, std::int32_t color);
    // The legend entries at those positions of SeleccionesMapa, last first:
    // a class is emptied (its objects lose value and title), a combined
    // selection removed; then the legend is refilled and recoloured.
    void BorrarSelecciones(std::vector<int> posiciones);

    // ---- pages
    // The multi-page view on or off; false (nothing done) without selections.
    bool CambiarVistaMultiple();
    // Page p (from 1) of the multi-page view; false when it is the current one or out of range.
    bool IrAPagina(int pagina);
    // "%d/%d".
    std::string IndicadorPagina() const;

    MapLayer& Capa() { return capa_; }
    const MapLayer& Capa() const { return capa_; }

    // ---- the window's fields
    int NumPaginas = 1;
    int PaginaActual = 1;
    std::string FicheroMapa;
    std::string NombreVarEnlace;
    int IndiceVarEnlace = -1;
    int IndiceVarColumna = -1;
    bool VistaMultiple = false;
    int MapasPorHoja = 1;
    std::optional<CeldasRejilla> TablaMapa;
    int ColumnaTabla = kFijasTablaMapa;
    bool EsMapaTabla = false;
    AjustesClases Clases;
    bool MostrarEtiquetas = false;
    bool MostrarValores = false;
    int TamanoLetra = 8;
    int NumVentana = 0;

    // ---- the thematic state
    PresentadorTematico PresentadorMapa;
    std::vector<std::string> TextosBreaks;
    std::vector<std::int32_t> ColoresBreaks;
    std::vector<std::string> SeleccionesMapa;
    std::vector<SeleccionCombinada> SeleccionesCombinadas;
    // What the legend list shows, and its title.
    std::vector<std::string> Leyenda;
    std::string TituloLeyenda;

private:
    int ClaseDeEtiqueta(const std::string& texto) const;
    const SeleccionCombinada* Combinada(const std::string& nombre) const;
    std::vector<int> ClasesDeEntrada(const std::string& entrada) const;
    bool EnClase(double valor, int clase) const;

    MapLayer& capa_;
    // The code of each object's number (entry 0 unused), from the link variable.
    std::vector<int> codigos_;
};
