#pragma once
// The general table "Descriptivos": numeric row variables, each under one
// base, each described by its statistics; no column variables. The sums are
// a matrix of 2n rows of 5n + 4 doubles: row 2e is row record e's base row
// (element 0 its count), row 2e + 1 its sums vector, in which every row
// record is a statistic variable.
#include <cstdint>
#include <string>
#include <vector>

#include "tabulation/TablaGeneralComun.h"

class TTabGenFil : public TFilasTablaGeneral<TVarFilTabGen>, public TResultadoVentana {
public:
    std::string ClaseVentana() const override { return "TformTablaGenFil"; }
    std::string TituloResultado() const override { return Titulo; }
    void Retener() override { ++NumUsos; }
    // Frees a table made with new once no window holds it.
    void Soltar() override;
    // The output step of a table made with new, which the caller gives up:
    // its window, the library of the options' destination file, or freed
    // (see SalidaTabla).
    void Mostrar(bool forzarVentana);

    // Builds the table from the row entries (their base lists are consumed)
    // for the layer given; false when memory runs out, with no lists and sums.
    bool Calcular(std::vector<TItemTabula> filas, std::int32_t varSeleccion, std::int32_t codSeleccion);

    double BaseVarFil(int i) const { return Fila(2 * i)[0]; }
    double ValidosVarFil(int i) const { return Fila(2 * i + 1)[1]; }
    double Estadistico(int i, int codigo, int pareja) const;
    // The statistic columns of the window: bare codes and, for 9 to 11, the
    // pairs among row records of the same base asking the code; ascending.
    std::vector<std::int32_t> EstadisticosPareados() const;
    int AnchoColumna() const;
    std::string ComponerTitulo();
    // The table without its lists and sums: a calculation that ran out of
    // memory, a library body refused.
    void Vaciar();

    std::vector<double> Matriz;
    double Total = 0.0;

private:
    const double* Fila(int r) const { return Matriz.data() + static_cast<std::size_t>(r) * Columnas; }
    double* Fila(int r) { return Matriz.data() + static_cast<std::size_t>(r) * Columnas; }
    void Tabular(const std::vector<int>& variables);
};
