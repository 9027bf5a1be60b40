#pragma once
// The work of the basic table dialog, headless: its definition (column
// variables and rows with their bases), the definition text that its "Guardar
// información" and "Abrir información" write and read, the mode for
// variables without codes, and the accept, which codes what needs coding,
// makes one table per calculation-group combination or code (basic tables
// with columns, marginal tables without) and hands each table on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "macros/FicheroParametrosDialogo.h"
#include "tabulation/RepeticionTablas.h"
#include "tabulation/TablasBasicas.h"

class TTabBas;
class TTabBasMar;

inline constexpr const char* kVariablesDeColumnas = "Variables de columnas";
inline constexpr const char* kVariablesDeFilas = "Variables de filas";
inline constexpr const char* kMarcaBases = "(B)";
inline constexpr const char* kTextoSinFilas = "Debe definir variables en filas";
inline constexpr const char* kTextoNoHayRegistrosSeleccionados = "No hay registros de datos seleccionados.";
inline constexpr const char* kTextoNuevaSeleccion = "Debe aplicar una nueva selección de datos";
inline constexpr const char* kTextoSinMemoriaBasica = "No hay suficiente memoria para realizar toda la tabulación básica";
inline constexpr const char* kTextoSinMemoriaMarginal =
    "No hay suficiente memoria para realizar toda la tabulación básica marginal";
inline constexpr const char* kTextoNoCodificada = "no puede ser utilizada en tabulación ya que no está codificada";

struct TDefinicionTablaBasica {
    std::vector<int> Columnas;
    std::vector<TFilaBasica> Filas;
};

// How variables without codes are taken: 2 refused; 0 coded by value; 1 the
// same, with statistics; 3 rows of numbers get one "BASE" code instead.
int ModoNoCodificadas();
// The message that refuses an uncoded variable in mode 2.
std::string TextoVariableNoCodificada(const std::string& nombre);

// A row's caption: its variable's name, and "  (B)" when it has more than
// one base or its base is not the total base.
std::string RotuloFilaBasica(const TFilaBasica& fila);
// The bases of the given rows, each once, in the order the rows hold them.
std::vector<int> BasesDeFilas(const TDefinicionTablaBasica& d, const std::vector<int>& filas);

// The definition text: its first line "Tabulación básica" in the interface
// language, the column names, then each row's name and its base lines
// (" BASE TOTAL" or a blank and the base's name).
EscritorParametros EscritorDefinicionTablaBasica(const TDefinicionTablaBasica& d);
std::string TextoDefinicionTablaBasica(const TDefinicionTablaBasica& d);
// Reads a definition text with the dialog's messages under titulo. False
// when it is refused (the columns read before a missing row section stay in d).
bool LeerDefinicionTablaBasica(LectorParametros& lector, const std::string& titulo, TDefinicionTablaBasica& d);
// The sections after the first line, which other dialogs share: an empty
// line, "Variables de columnas" and the names, an empty line, "Variables de
// filas" and each row with its base lines. The reader's rows end at the end
// of the text, or with filasHastaVacia at the first empty line.
void EscribirColumnasYFilasBasicas(EscritorParametros& w, const TDefinicionTablaBasica& d);
bool LeerColumnasYFilasBasicas(LectorParametros& lector, const std::string& titulo, TDefinicionTablaBasica& d,
                               bool filasHastaVacia);

// Where each finished table goes.
struct TSalidaTablasBasicas {
    std::function<void(std::unique_ptr<TTabBas>)> basica;
    std::function<void(std::unique_ptr<TTabBasMar>)> marginal;
};
// By the study's table destination: its window (the results document while no
// window takes it), the destination file's library, or nothing.
TSalidaTablasBasicas SalidaTablasBasicasPorDefecto();

// The table passes: one per calculation-group combination (-1, -1), per code
// of each calculation-group variable (variable, code), or one (-1, 0).
void RecorrerPasadasTablas(const std::function<void(int variable, int codigo)>& una);

// The dialog's lists as the repeat memory keeps them, and back.
TListaVariablesTabla CajaColumnas(const TDefinicionTablaBasica& d);
TListaEnterosTabla CajaFilas(const TDefinicionTablaBasica& d);
void DeCajas(const TListaVariablesTabla& columnas, const TListaEnterosTabla& filas, TDefinicionTablaBasica& d);

// The accept: the checks with their messages (no rows, no selected record),
// the coding of uncoded variables and its removal, the tables. False when a
// check refused.
bool AceptarTablaBasica(const TDefinicionTablaBasica& d, const TSalidaTablasBasicas& salida);
