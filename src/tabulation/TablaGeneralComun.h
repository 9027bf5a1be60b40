#pragma once
// What the general tables share: their size, layer, options, selection text,
// title and holders, their row and column records and the accessors over
// them. An accessor that needs a field only some records have (codes,
// positions, statistics) exists only where the records have it.
#include <cstdint>
#include <string>
#include <vector>

#include "tabulation/RegistrosTabla.h"
#include "tabulation/TablaGeneral.h"

struct TDatosTablaGeneral {
    std::int32_t Columnas = 0;
    std::int32_t Filas = 0;
    TCapaGeneral Capa;
    TOpcionesTablaGeneral Opciones;
    std::string TextoSeleccion;
    std::int32_t NumUsos = 0;
    std::string Titulo;
};

// The end of a calculation once the layout stands: the options, the pass
// over the records, then the selection text and the title.
template <class Tabla, class Pasada>
bool CompletarTablaGeneral(Tabla& t, const TOpcionesTablaGeneral& opciones, Pasada pasada) {
    t.Opciones = opciones;
    pasada();
    t.TextoSeleccion = TextoSeleccionActual();
    t.Titulo = t.ComponerTitulo();
    return true;
}

template <class Fila>
class TFilasTablaGeneral : public TDatosTablaGeneral {
public:
    int NumVarFil() const { return VarsFil.Count(); }
    std::string NombreVarFil(int i) const { return NombreSinDolar(VarsFil.Elemento(i).Nombre); }
    std::string TextoVarFil(int i) const { return VarsFil.Elemento(i).Texto; }
    std::string FiltroVarFil(int i) const { return VarsFil.Elemento(i).NombreBase; }
    int NumCodigosVarFil(int i) const
        requires requires(Fila f) { f.NumCodigos; }
    {
        return VarsFil.Elemento(i).NumCodigos;
    }
    std::string EtiquetaCodigoFil(int i, int k) const
        requires requires(Fila f) { f.Clasificacion; }
    {
        return EtiquetaCodigoGeneral(VarsFil.Elemento(i).Clasificacion.get(), k);
    }
    int PrimeraFilaVarFil(int i) const
        requires requires(Fila f) { f.Posicion; }
    {
        return VarsFil.Elemento(i).Posicion;
    }
    const TIntegerList& EstadisticosFil(int i) const
        requires requires(Fila f) { f.Estadisticos; }
    {
        return VarsFil.Elemento(i).Estadisticos;
    }
    int NumEstadisticosFil(int i) const
        requires requires(Fila f) { f.Estadisticos; }
    {
        return EstadisticosFil(i).Count();
    }
    std::int32_t EstadisticoFil(int i, int q) const
        requires requires(Fila f) { f.Estadisticos; }
    {
        return EstadisticosFil(i).Elemento(q);
    }

    TListaRegistrosTabla<Fila> VarsFil;
};

template <class Columna, class Fila>
class TTablaGeneralComun : public TFilasTablaGeneral<Fila> {
public:
    int NumVarCol() const { return VarsCol.Count(); }
    std::string NombreVarCol(int j) const { return NombreSinDolar(VarsCol.Elemento(j).Nombre); }
    int NumCodigosVarCol(int j) const
        requires requires(Columna c) { c.NumCodigos; }
    {
        return VarsCol.Elemento(j).NumCodigos;
    }
    std::string EtiquetaCodigoCol(int j, int k) const
        requires requires(Columna c) { c.Clasificacion; }
    {
        return EtiquetaCodigoGeneral(VarsCol.Elemento(j).Clasificacion.get(), k);
    }
    int PrimeraColumnaVarCol(int j) const
        requires requires(Columna c) { c.Posicion; }
    {
        return VarsCol.Elemento(j).Posicion;
    }

    TListaRegistrosTabla<Columna> VarsCol;
    bool CalPor = false;
};

// The kinds whose cells are vectors of their own lengths, row by row; an
// empty vector is a cell without a vector.
template <class Columna, class Fila>
class TTablaGeneralCeldas : public TTablaGeneralComun<Columna, Fila> {
public:
    const std::vector<double>& Celda(int c, int r) const { return Matriz[Posicion(c, r)]; }

    std::vector<std::vector<double>> Matriz;

protected:
    std::vector<double>& CeldaMut(int c, int r) { return Matriz[Posicion(c, r)]; }

private:
    std::size_t Posicion(int c, int r) const {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(this->Columnas) + static_cast<std::size_t>(c);
    }
};
