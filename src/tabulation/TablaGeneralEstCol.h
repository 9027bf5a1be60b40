#pragma once
// The general table "Est. en columnas": numeric column variables with their
// statistics by coded row variables, each under one base. Cells are n + 1
// columns by R rows: column 0 holds each row's count, column e + 1 the sums
// vector of column variable e. Row 0 is the grand total; row record i spans
// Q_i (base row), Q_i + 1 (total row) and Q_i + 2 + s (position s).
#include <cstdint>
#include <string>
#include <vector>

#include "tabulation/TablaGeneralComun.h"

class TTabGenEstCol : public TTablaGeneralCeldas<TVarTabGen, TVarFilTab>, public TResultadoVentana {
public:
    std::string ClaseVentana() const override { return "TformTablaGenEstCol"; }
    std::string TituloResultado() const override { return Titulo; }
    void Retener() override { ++NumUsos; }
    // Frees a table made with new once no window holds it.
    void Soltar() override;
    // The output step of a table made with new, which the caller gives up:
    // its window, the library of the options' destination file, or freed
    // (see SalidaTabla).
    void Mostrar(bool forzarVentana);

    // Column entries: a variable and its statistic codes; row entries with
    // their bases (consumed). False when memory runs out or the sums would
    // pass the limit, with no lists and sums.
    bool Calcular(const std::vector<TItemTabula>& columnas, std::vector<TItemTabula> filas,
                  std::int32_t varSeleccion, std::int32_t codSeleccion, bool calPor);

    const TIntegerList& EstadisticosCol(int e) const { return VarsCol.Elemento(e).Estadisticos; }
    int NumEstadisticosCol(int e) const { return EstadisticosCol(e).Count(); }
    std::int32_t EstadisticoCol(int e, int q) const { return EstadisticosCol(e).Elemento(q); }
    double ValorElemento(int c, int r, int elemento) const;
    double Estadistico(int c, int r, std::int32_t entrada) const;
    bool MostrarFila(int i, int s) const;
    int NumFilasVisibles(int i) const;
    int AnchoColumna() const;
    std::string ComponerTitulo();
    // The table without its lists and sums: a calculation that ran out of
    // memory, a library body refused.
    void Vaciar();

    void Tabular();
};
