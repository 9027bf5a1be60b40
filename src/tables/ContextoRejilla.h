#pragma once
// What one build of a table grid shares between its steps: the table, the
// window's view, the options, the number formatter, the base columns of the
// horizontal percentages and the letter of every lettered header cell. A
// build makes its own, from its own table, so two windows never see each
// other's columns, and a rebuild starts from nothing.
#include <string>
#include <vector>

#include "tables/FormatoTabla.h"
#include "tables/VistaTabla.h"
#include "tabulation/Tabulacion.h"

// The letter number of each header cell of a side ([block][cell]), -1 for a
// cell without letter. The letters of the headers, the cells' marks and the
// selected pairs all read these numbers.
class NumeracionLetras {
public:
    void Dimensionar(const std::vector<TDefCabTabVar>& columnas, const std::vector<TDefCabTabVar>& filas);
    int Numero(bool columnas, int bloque, int celda) const;
    void Fijar(bool columnas, int bloque, int celda, int numero);

private:
    std::vector<std::vector<int>> columnas_;
    std::vector<std::vector<int>> filas_;
};

class ContextoRejilla {
public:
    ContextoRejilla(TTabulacion& tabla, const VistaTabla& vista, const OpcionesRejilla& opciones);

    TTabulacion& tabla;
    const VistaTabla& vista;
    const OpcionesRejilla& opciones;
    FormateadorTabla formato;
    // The distinct bases of the column blocks in block order, and for each the
    // first matrix column of its first block, then 2.
    std::vector<int> basesCol;
    std::vector<int> colBase;
    bool baseEnColTres = false;
    NumeracionLetras letras;
    int columnasLetra = 0;
    int filasLetra = 0;

    // The matrix value; the missing value outside the matrix.
    double V(int columna, int fila) const;
    static bool Ponderado(const TDefCabTabVar& b) { return b.VarPonderacion != -1; }
    bool NoPonderados() const { return !tabla.EliTotsNoPon; }
    // The significance letters are drawn.
    bool ConLetras() const { return tabla.PruebaT && vista.ventanaFrecuencias; }
    // Appends "%" unless the study removes the sign or the last number was blanked.
    void Porciento(std::string& texto) const;
    int IndiceBloqueCol(const TDefCabTabVar& b) const { return static_cast<int>(&b - tabla.BloquesCol.data()); }
    int IndiceBloqueFil(const TDefCabTabVar& b) const { return static_cast<int>(&b - tabla.BloquesFil.data()); }
};

// Appends a line: a CR, then the text.
inline void Linea(std::string& texto, const std::string& linea) {
    texto += '\r';
    texto += linea;
}
// Removes one leading CR.
inline void QuitarSaltoInicial(std::string& texto) {
    if (!texto.empty() && texto.front() == '\r') texto.erase(0, 1);
}
inline bool EsEstadistico(const TDefCabTab& c, int tipo) { return c.Clase == kClaseEstadistico && c.Tipo == tipo; }
