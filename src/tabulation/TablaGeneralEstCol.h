#pragma once
// The general table "Est. en columnas": numeric column variables with their
// statistics by coded row variables, each under one base. Cells are n + 1
// columns by R rows: column 0 holds each row's count, column e + 1 the sums
// vector of column variable e. Row 0 is the grand total; row record i spans
// Q_i (base row), Q_i + 1 (total row) and Q_i + 2 + s (position s).
#include <cstdint>
#include <string>
#include <vector>

#include "tabulation/RegistrosTabla.h"
#include "tabulation/TablaGeneral.h"

class TTabGenEstCol {
public:
    // Column entries: a variable and its statistic codes; row entries with
    // their bases (consumed). False when memory runs out or the sums would
    // pass the limit, with no lists and sums.
    bool Calcular(const std::vector<TItemTabula>& columnas, std::vector<TItemTabula> filas,
                  std::int32_t varSeleccion, std::int32_t codSeleccion, bool calPor);

    int NumVarCol() const { return VarsCol.Count(); }
    std::string NombreVarCol(int e) const { return NombreSinDolar(VarsCol.Elemento(e).Nombre); }
    const TIntegerList& EstadisticosCol(int e) const { return VarsCol.Elemento(e).Estadisticos; }
    int NumEstadisticosCol(int e) const { return EstadisticosCol(e).Count(); }
    std::int32_t EstadisticoCol(int e, int q) const { return EstadisticosCol(e).Elemento(q); }
    int NumVarFil() const { return VarsFil.Count(); }
    std::string NombreVarFil(int i) const { return NombreSinDolar(VarsFil.Elemento(i).Nombre); }
    std::string TextoVarFil(int i) const { return VarsFil.Elemento(i).Texto; }
    std::string FiltroVarFil(int i) const { return VarsFil.Elemento(i).NombreBase; }
    int NumCodigosVarFil(int i) const { return VarsFil.Elemento(i).NumCodigos; }
    std::string EtiquetaCodigoFil(int i, int k) const {
        return EtiquetaCodigoGeneral(VarsFil.Elemento(i).Clasificacion.get(), k);
    }
    int PrimeraFilaVarFil(int i) const { return VarsFil.Elemento(i).Posicion; }
    double ValorElemento(int c, int r, int elemento) const;
    double Estadistico(int c, int r, std::int32_t entrada) const;
    bool MostrarFila(int i, int s) const;
    int NumFilasVisibles(int i) const;
    int AnchoColumna() const;
    std::string ComponerTitulo();

    TVarTabGenList VarsCol;
    TVarFilTabList VarsFil;
    std::int32_t Columnas = 0;
    std::int32_t Filas = 0;
    // Row by row.
    std::vector<std::vector<double>> Matriz;
    TCapaGeneral Capa;
    bool CalPor = false;
    TOpcionesTablaGeneral Opciones;
    std::string TextoSeleccion;
    std::int32_t NumUsos = 0;
    std::string Titulo;

    const std::vector<double>& Celda(int c, int r) const {
        return Matriz[static_cast<std::size_t>(r) * static_cast<std::size_t>(Columnas) + static_cast<std::size_t>(c)];
    }

private:
    std::vector<double>& CeldaMut(int c, int r) {
        return Matriz[static_cast<std::size_t>(r) * static_cast<std::size_t>(Columnas) + static_cast<std::size_t>(c)];
    }
    void Tabular();
};
