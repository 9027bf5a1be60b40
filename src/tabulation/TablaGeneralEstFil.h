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

#include "tabulation/RegistrosTabla.h"
#include "tabulation/TablaGeneral.h"

class TTabGenEstFil {
public:
    // Builds the table; opciones, when given, replace the study's table
    // options (callers that need other exclusions pass them here). False when
    // memory runs out or the sums would pass the limit, with no lists and sums.
    bool Calcular(const std::vector<int>& columnas, std::vector<TItemTabula> filas, std::int32_t varSeleccion,
                  std::int32_t codSeleccion, bool calPor, const TOpcionesTablaGeneral* opciones = nullptr);

    int NumVarCol() const { return VarsCol.Count(); }
    std::string NombreVarCol(int j) const { return NombreSinDolar(VarsCol.Elemento(j).Nombre); }
    int NumCodigosVarCol(int j) const { return VarsCol.Elemento(j).NumCodigos; }
    std::string EtiquetaCodigoCol(int j, int k) const {
        return EtiquetaCodigoGeneral(VarsCol.Elemento(j).Clasificacion.get(), k);
    }
    int NumVarFil() const { return VarsFil.Count(); }
    std::string NombreVarFil(int i) const { return NombreSinDolar(VarsFil.Elemento(i).Nombre); }
    std::string TextoVarFil(int i) const { return VarsFil.Elemento(i).Texto; }
    std::string FiltroVarFil(int i) const { return VarsFil.Elemento(i).NombreBase; }
    const TIntegerList& EstadisticosFil(int i) const { return VarsFil.Elemento(i).Estadisticos; }
    int NumEstadisticosFil(int i) const { return EstadisticosFil(i).Count(); }
    std::int32_t EstadisticoFil(int i, int q) const { return EstadisticosFil(i).Elemento(q); }
    // r is 0 (all records) or 2i + 1 (row record i's base); j −1 for the total.
    double BaseColumna(int r, int j, int s) const;
    double Estadistico(int i, int j, int s, int codigo, int pareja) const;
    bool MostrarColumna(int j, int s) const;
    int NumColumnasVisibles(int j) const;
    int AnchoColumna() const;
    std::string ComponerTitulo();

    TVarColTabList VarsCol;
    TVarFilTabGenList VarsFil;
    std::int32_t Columnas = 0;
    std::int32_t Filas = 0;
    // Row by row; an empty vector is a cell without a vector.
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
    int Columna(int j, int s) const { return j < 0 ? 0 : VarsCol.Elemento(j).Posicion + s; }
    void Contar(std::vector<double>& cuenta, double w, const std::vector<std::vector<std::int32_t>>& clases) const;
    void Tabular(const std::vector<int>& variables);
};
