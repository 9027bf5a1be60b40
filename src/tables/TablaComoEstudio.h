#pragma once
// A general cross table turned into a study: every shown row cell becomes a
// record and every shown column cell one or two numeric variables, in one of
// two layouts. The columns are worked out from the table alone; the study is
// then made, filled through the bulk writers, saved and freed, and the study
// that was current before is current again on every way out.
#include <string>
#include <vector>

class TTabulacion;

inline constexpr const char* kTituloDefinicionVariables = "Definición de variables";
inline constexpr const char* kTextoCreandoVariables = "Creando lista de variables";
inline constexpr const char* kDescripcionEstudioTabla = "Estudio de tabulación";

// One variable of the new study with its values, one per record.
struct TColumnaEstudioTabla {
    std::string Nombre;
    int Tipo = 3;  // 3 numeric, 5 text
    std::string Texto;
    int Decimales = -1;  // -1: the type's default
    std::vector<double> Numeros;  // type 3; the missing value for empty
    std::vector<std::string> Textos;  // type 5
};

struct TEstudioTabla {
    std::string Titulo;
    int NumRegistros = 0;
    std::vector<TColumnaEstudioTabla> Columnas;
};

// "Guardar tabla frecuencias como estudio": VARIABLE, TEXTOEXTRA,
// ESTADISTICO, ITEM and TOTAL, then one variable per shown column cell.
TEstudioTabla EstudioFrecuenciasTabla(TTabulacion& t);

// The choices of "Definición de variables".
struct TOpcionesFicheroTabla {
    bool MantenerTotales = false;  // a first record with the grand total
    bool TotalFila1 = false;       // TOT_0 from each block's second base line
    std::vector<int> VariablesFila1;  // row variables whose TOT_<n> use it
};

// The row variables of the table (distinct, in row order).
std::vector<int> VariablesFilasTabla(const TTabulacion& t);

// COD_VAR, FIL_VAR, TXT_FIL, TOT_0, COL_0, then TOT_<n> and COL_<n> per
// shown column cell.
TEstudioTabla EstudioFicheroTabla(TTabulacion& t, const TOpcionesFicheroTabla& o);

// Makes the study (its descriptions "Estudio de tabulación" and the title),
// with the progress display, and saves it to the file. False after the save's
// message; the current study is the one before, the new one freed, either way.
bool GuardarEstudioTabla(const TEstudioTabla& datos, const std::string& fichero);
