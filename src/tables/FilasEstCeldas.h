#pragma once
// The rows of the grids of statistics in cells, the general table's and the
// tabulation's: the total row, and for each row variable its base-group
// header, label and name rows, then its code rows and special-item rows
// shown for the current cell variable, every value in the current view.
// The two grids differ only in their styles and special items.
#include <string>
#include <utility>
#include <vector>

#include "shell/Traduccion.h"
#include "tables/RejillaGeneral.h"
#include "tabulation/EstadisticosTabla.h"

// A shown column of a column variable: the variable and the position in it
// (the special items first, then the codes).
struct ColumnaCodigo {
    int variable = 0;
    int posicion = 0;
};

struct EstilosEstCeldas {
    const char* codigo;        // before a code or special row's label
    const char* total;         // the values of the total row
    const char* base;          // the values of a base-group header row
    const char* columnaTotal;  // the totals column's values
    int especiales;            // the special items before the codes
    std::string (*especial)(int item);
};

template <class Tabla>
class FilasEstCeldas {
public:
    FilasEstCeldas(EscritorGeneral& w, const Tabla& t, const EstilosEstCeldas& estilos)
        : w_(w), t_(t), e_(estilos) {}

    // The columns after the stub and, unless hidden, the totals column.
    void FijarColumnas(bool conTotal, std::vector<ColumnaCodigo> columnas) {
        conTotal_ = conTotal;
        columnas_ = std::move(columnas);
    }

    // "Total" at the matrix's row 0.
    void FilaTotal() { FilaValor("NF" + Traducir("Total"), 0, e_.total, -1); }

    void Variable(int r) {
        const int g = t_.PrimeraFilaVarFil(r);
        const int e = t_.VarCelActual;
        const std::string filtro = t_.FiltroVarFil(r);
        if (w_.CabeceraBase(filtro)) FilaValor(EscritorGeneral::StubBase(filtro), filtro.empty() ? 0 : g, e_.base, -1);
        w_.IniciarGrupo();
        w_.FilaEtiqueta(t_.TextoVarFil(r));
        w_.FilaNombre(t_.NombreVarFil(r));
        const std::string codigo = e_.codigo;
        for (int k = 0; k < t_.NumCodigosVarFil(r); ++k)
            if (t_.MostrarFila(r, e_.especiales + k, e))
                FilaValor(codigo + t_.EtiquetaCodigoFil(r, k), g + 2 + e_.especiales + k, "", g + 1);
        for (int i = 0; i < e_.especiales; ++i)
            if (t_.MostrarFila(r, i, e)) FilaValor(codigo + e_.especial(i), g + 2 + i, "", g + 1);
    }

private:
    // A row of matrix row m with the row style; vertical is the vertical
    // view's base row (-1: the statistic itself).
    void FilaValor(const std::string& etiqueta, int m, const std::string& estilo, int vertical) {
        w_.PonerStub(w_.Fila(), etiqueta, EscritorGeneral::Stub::Otra);
        const std::string df = t_.EstadisticoActual == kEstTablaIntervalo ? "DF±" : "DF";
        const auto s = [this](int columna, int fila) {
            return t_.Estadistico(columna, fila, t_.EstadisticoActual, t_.VarCelActual);
        };
        if (conTotal_)
            w_.Poner(1, w_.Fila(),
                     e_.columnaTotal + df + ValorEnVista(w_, t_.ModoPorcentaje, 0, m, true, vertical, s));
        int columna = conTotal_ ? 2 : 1;
        for (const ColumnaCodigo& x : columnas_) {
            const int mc = t_.PrimeraColumnaVarCol(x.variable) + x.posicion;
            w_.Poner(columna++, w_.Fila(), estilo + df + ValorEnVista(w_, t_.ModoPorcentaje, mc, m, false, vertical, s));
        }
        w_.Siguiente();
    }

    EscritorGeneral& w_;
    const Tabla& t_;
    EstilosEstCeldas e_;
    bool conTotal_ = true;
    std::vector<ColumnaCodigo> columnas_;
};
