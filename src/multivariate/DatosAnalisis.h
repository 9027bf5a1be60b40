#pragma once
// The analysis data builder: the data matrix that the factor, regression,
// cluster, k-means and discriminant analyses compute on, built from the
// records of one calculation-group pass in the active selection, in record
// order. Each analysed variable gives one column of its numeric values or,
// when the analysis asks for it, a coded variable (types 1, 2 and 14) one
// 0/1 column per code. A record with a special answer (no value, "-", "&",
// "+" or blank) is dropped, or its cells take the marker −1.0E300, which is
// replaced at the end by the column's mean of the valid values (0 when the
// column had none: ColumnaDatos::validos tells).
//
// The matrix is addressed as the analyses address it: (column, row), both
// counted from 1, column 0 and row 0 carrying nothing.
#include <memory>
#include <string>
#include <vector>

#include "study/Memoria.h"

class PasadaGrupo;

inline constexpr double kMarcaPerdido = -1.0E300;

enum class PerdidosAnalisis { EliminarRegistro = 0, SustituirMedia = 1 };

struct PeticionDatosAnalisis {
    std::vector<int> variables{};  // study indices, in the analysis's order
    PerdidosAnalisis perdidos = PerdidosAnalisis::EliminarRegistro;
    // Types 1, 2 and 14 give one 0/1 column per code, named name + "_" + k.
    bool columnasPorCodigo = false;
    // Each kept row gets a name: the record's value of this variable as text,
    // or without one (-1) the row number from 1. Only with nombrarFilas.
    bool nombrarFilas = false;
    int variableNombres = -1;
    // The progress display over the selected records.
    std::string progreso = "Obteniendo valores de las variables";
};

// The analysed variables with one 0/1 column per code of a coded one, and
// the dialogs' missing-value choice (0 drop, 1 substitute).
PeticionDatosAnalisis PeticionPorCodigos(const std::vector<int>& variables, int valores);

struct ColumnaDatos {
    int variable = -1;   // the study variable it comes from
    int codigo = -1;     // the code index of a 0/1 column; -1 a value column
    std::string nombre;  // the variable's name, or name + "_" + (code + 1)
    // The valid values met (substitution counts a coded variable's answered
    // records in every one of its columns).
    int validos = 0;
};

struct DatosAnalisis {
    std::unique_ptr<TMatDouble> matriz{};  // (columns + 1) x (rows + 1)
    std::vector<ColumnaDatos> columnas{};
    std::vector<int> registros{};          // the study record of each row, from row 1
    std::vector<std::string> nombres{};    // each row's name, with nombrarFilas
    int examinados = 0;                    // the records the pass counted

    int Filas() const { return static_cast<int>(registros.size()); }
    int Columnas() const { return static_cast<int>(columnas.size()); }
    double Valor(int columna, int fila) const { return matriz->Leer(columna, fila); }
    // Removes the columns (1-based, any order) and their cells.
    void QuitarColumnas(std::vector<int> columnas);
};

// A zero-filled matrix; std::bad_alloc when it cannot be had, so that the
// analysis ends with its memory message instead of a crash.
std::unique_ptr<TMatDouble> ReservarMatrizAnalisis(std::int64_t columnas, std::int64_t filas);

// Builds the data of one pass (the study's variables and codes must not
// change meanwhile). std::bad_alloc when the matrix does not fit.
DatosAnalisis ConstruirDatosAnalisis(const PasadaGrupo& pasada, const PeticionDatosAnalisis& peticion);

// The label the reports print for a variable: its alias, else its name.
std::string EtiquetaAnalisis(int variable);
