#pragma once
// The summary table's definition: a small matrix whose column titles head
// the summary's columns, whose row names head its sections, and whose cells
// name the variables whose frequencies fill them; the row list handed to the
// tabulation engine (each placed variable once, with its bases); placing
// blocks of chosen variables, deleting cells, the checks, the settings text
// "Cuadro resumen tipo 2" and the table it defines.
#include <memory>
#include <string>
#include <vector>

#include "macros/FicheroParametrosDialogo.h"
#include "tabulation/Tabulacion.h"

inline constexpr const char* kTituloCuadroResumen = "Cuadro resumen";
inline constexpr const char* kCabeceraCuadroResumen = "Cuadro resumen tipo 2";
inline constexpr const char* kPalabraCuadroResumen = "copvar";
inline constexpr int kCodigoCuadroResumen = 98;
inline constexpr const char* kAccionCuadroResumen = "Crear cuadro resumen";
inline constexpr const char* kTextoFactorIncompleto =
    "El número de variables seleccionadas y el factor de agrupación no generan una matriz completa";
inline constexpr const char* kTituloFactorAgrupacion = "Error en el factor de agrupación";
inline constexpr const char* kTextoNoEsCuadroResumen = "El archivo no contiene información de cuadro resumen";

// A line without its leading and trailing blanks.
std::string RecortarLinea(const std::string& s);
// The next line from i that is not empty once trimmed (trimmed); false at the end.
bool SiguienteNoVacia(const std::vector<std::string>& lineas, std::size_t& i, std::string& linea);

// The kind of a "Cuadro resumen tipo 2" text by its second non-empty line: a
// number is the grouping factor of the summary table; a word is the table
// kind of the scales summary.
bool EsTextoCuadroResumenEscalas(const std::vector<std::string>& lineas);

// A row of a summary: the variable under its own bases (the total base when
// it has none).
TEntradaTabula EntradaResumen(int variable);
// The table of a summary: the rows tabulated over the total, no columns;
// null after the message when it could not be made.
std::unique_ptr<TTabulacion> DefinirTablaResumen(const TListaTabula& filas);

class TDefinicionResumen {
public:
    static constexpr int kColumnasIniciales = 7;
    static constexpr int kFilasIniciales = 8;

    TDefinicionResumen() { Reiniciar(); }

    // ---- the grid: cell (c, 0) column titles, (0, r) row names, the rest variables
    int NumColumnas() const { return columnas_; }
    int NumFilas() const { return filas_; }
    const std::string& Celda(int c, int r) const;
    void PonerCelda(int c, int r, const std::string& texto);
    void Redimensionar(int columnas, int filas);
    int UltimaColumna() const { return ultimaColumna_; }
    int UltimaFila() const { return ultimaFila_; }
    void RecalcularLimites();
    // The current cell (the column and row of the dialog's grid).
    int X = 1;
    int Y = 1;

    // A grid of 7 x 8 empty cells, current cell (1, 1); the row list stays.
    void Reiniciar();

    // Places the chosen variables (study indices, in choosing order) at the
    // current cell: as one run, or with factor > 0 in runs of that many, one
    // column each. Variables that are expressions or virtual are left out.
    // False, with the message, when the factor does not divide their number.
    bool AnadirBloque(const std::vector<int>& variables, int factor);
    // Empties the variable cells of the rectangle (titles and names stay).
    void EliminarCeldas(int c0, int r0, int c1, int r1);

    // The checks of "Aceptar", each with its message; the current cell goes
    // to the offending name.
    bool Validar();
    bool Vacia() const { return ultimaColumna_ == 0 && ultimaFila_ == 0; }

    // The row list: one entry per placed variable, with its bases.
    const TListaTabula& Filas() const { return filasTabla_; }

    // The grid cut to its titled columns and named rows.
    TDefinicionResumen Recortada() const;

    // The settings text; factor 0 when the grouping is off.
    EscritorParametros Escritor(int factor) const;
    std::string Texto(int factor) const;
    // Reads a settings text; false, with the message under "Cuadro
    // resumen", when it is no summary text or its factor line is no number.
    // factor: 0 when the grouping is off.
    bool LeerTexto(const std::vector<std::string>& lineas, int& factor);

    // Computes the summary's table over the row list; null after the
    // message when it could not.
    std::unique_ptr<TTabulacion> Definir() const;

private:
    void ColocarRun(const std::vector<int>& variables, std::size_t primero, std::size_t ultimo);
    void AnadirFila(int variable, const TIntegerList* bases);
    bool TieneFila(const std::string& nombre) const;

    int columnas_ = 0;
    int filas_ = 0;
    std::vector<std::string> celdas_;
    int ultimaColumna_ = 0;
    int ultimaFila_ = 0;
    std::vector<int> variablesBloque_;
    TListaTabula filasTabla_;
};
