#pragma once
// The general table "Est. en filas": numeric row variables, each under one
// base and with its statistics, by coded column variables. Cells are C
// columns (0 the total, P_j + s position s of column variable j) by 2n + 1
// rows: (0, 0) the table's count vector, (0, 2i + 1) the count vector of row
// record i's base (zeros on the total base), (c, 2i + 2) row record i's sums
// vector at column c. Other cells hold nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "tabulation/TablaGeneralComun.h"

class TTabGenEstFil : public TTablaGeneralCeldas<TVarColTab, TVarFilTabGen>, public TResultadoVentana {
public:
    std::string ClaseVentana() const override { return "TformTablaGenEstFil"; }
    std::string TituloResultado() const override { return Titulo; }
    void Retener() override { ++NumUsos; }
    // Frees a table made with new once no window holds it.
    void Soltar() override;
    // The output step of a table made with new, which the caller gives up:
    // its window, the library of the options' destination file, or freed
    // (see SalidaTabla).
    void Mostrar(bool forzarVentana);

    // Builds the table; opciones, when given, replace the study's table
    // options (callers that need other exclusions pass them here). False when
    // memory runs out or the sums would pass the limit, with no lists and sums.
    bool Calcular(const std::vector<int>& columnas, std::vector<TItemTabula> filas, std::int32_t varSeleccion,
                  std::int32_t codSeleccion, bool calPor, const TOpcionesTablaGeneral* opciones = nullptr);

    // r is 0 (all records) or 2i + 1 (row record i's base); j −1 for the total.
    double BaseColumna(int r, int j, int s) const;
    double Estadistico(int i, int j, int s, int codigo, int pareja) const;
    bool MostrarColumna(int j, int s) const;
    int NumColumnasVisibles(int j) const;
    int AnchoColumna() const;
    std::string ComponerTitulo();
    // The table without its lists and sums: a calculation that ran out of
    // memory, a library body refused.
    void Vaciar();

    int Columna(int j, int s) const { return j < 0 ? 0 : VarsCol.Elemento(j).Posicion + s; }
    void Contar(std::vector<double>& cuenta, double w, const std::vector<std::vector<std::int32_t>>& clases) const;
    void Tabular(const std::vector<int>& variables);
};
