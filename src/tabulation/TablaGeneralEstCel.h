#pragma once
// The general table "Est. en celdas": coded column variables by coded row
// variables, each row variable under one base, with in every cell the sums
// vectors of the numeric cell variables. Columns as in the table with
// statistics in rows (0 the total, P_j + s), rows as in the table with
// statistics in columns (0 the grand total, Q_i base, Q_i + 1 total,
// Q_i + 2 + s position s). The sums are one block of C x R x n vectors.
#include <cstdint>
#include <string>
#include <vector>

#include "tabulation/TablaGeneralComun.h"

class TTabGenEstCel : public TTablaGeneralComun<TVarColTab, TVarFilTab>, public TResultadoVentana {
public:
    std::string ClaseVentana() const override { return "TformTablaGenEstCel"; }
    std::string TituloResultado() const override { return Titulo; }
    void Retener() override { ++NumUsos; }
    // Frees a table made with new once no window holds it.
    void Soltar() override;
    // The output step of a table made with new, which the caller gives up:
    // its window, the library of the options' destination file, or freed
    // (see SalidaTabla).
    void Mostrar(bool forzarVentana);

    // False when memory runs out or the sums would pass the limit (checked
    // before anything is allocated), with no lists and sums.
    bool Calcular(const std::vector<int>& columnas, std::vector<TItemTabula> filas,
                  const std::vector<TItemTabula>& celdas, std::int32_t varSeleccion, std::int32_t codSeleccion,
                  bool calPor);

    // The table without its lists and sums: a calculation that ran out of
    // memory, a library body refused.
    void Vaciar();

    int NumVarCel() const { return VarsCel.Count(); }
    std::string NombreVarCel(int e) const { return NombreSinDolar(VarsCel.Elemento(e).Nombre); }
    int NumEstadisticosCel(int e) const { return VarsCel.Elemento(e).Estadisticos.Count(); }
    std::int32_t EstadisticoCel(int e, int q) const { return VarsCel.Elemento(e).Estadisticos.Elemento(q); }
    double Estadistico(int c, int r, std::int32_t entrada, int e) const;
    bool MostrarColumna(int j, int s, int e) const;
    bool MostrarFila(int i, int s, int e) const;
    int NumColumnasVisibles(int j) const;
    int NumFilasVisibles(int i) const;
    int AnchoColumna() const;
    std::string ComponerTitulo();
    // Vector e of cell (c, r): 5n + 4 doubles.
    const double* Vector(int c, int r, int e) const { return Sumas.data() + Desplazamiento(c, r, e); }

    TVarTabGenList VarsCel;
    std::vector<double> Sumas;
    std::uint8_t ModoPorcentaje = 0;
    std::int32_t VarCelActual = 0;
    std::int32_t EstadisticoActual = 0;
    bool MostrarProgreso = true;

private:
    std::size_t Desplazamiento(int c, int r, int e) const {
        const std::size_t n = static_cast<std::size_t>(VarsCel.Count());
        return ((static_cast<std::size_t>(r) * static_cast<std::size_t>(Columnas) + static_cast<std::size_t>(c)) * n +
                static_cast<std::size_t>(e)) *
               static_cast<std::size_t>(LongitudVectorGeneral(VarsCel.Count()));
    }
    double* VectorMut(int c, int r, int e) { return Sumas.data() + Desplazamiento(c, r, e); }
    void Tabular();
};
