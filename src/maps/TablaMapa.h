#pragma once
// The work of the table-map dialog without its window: the checks of
// "Aceptar", the link variable's settings for uncoded variables switched on
// for the run and given back on every path, the general table of the chosen
// columns by the link variable's codes, and its grid of texts (5 fixed rows
// and columns) that the table map shows. The temporary codes it needs are
// kept by the caller (TCodificacionTabula) until the dialog closes.
#include <optional>
#include <string>
#include <vector>

#include "model/TextoRejilla.h"
#include "tabulation/Tabulacion.h"

inline constexpr const char* kTituloMapaTabla = "Mapa de tabla";

// Columns, selected records, coded variables: false after the message.
bool ComprobarMapaTabla(const TListaTabula& columnas);

// For its lifetime the row variable tabulates without codes: frequencies by
// unit coding and statistics on, the refusal off; its own settings come back
// when it ends.
class AjustesFilaMapa {
public:
    explicit AjustesFilaMapa(int variable);
    ~AjustesFilaMapa();
    AjustesFilaMapa(const AjustesFilaMapa&) = delete;
    AjustesFilaMapa& operator=(const AjustesFilaMapa&) = delete;

private:
    int variable_;
    bool frecuencias_ = false;
    bool estadisticos_ = false;
    bool noProcesar_ = false;
};

// The grid of a computed table: each shown column cell a data column from
// column 5 (variable, base, base, kind, label), each shown row cell a data
// row from row 5 (variable, base, kind, label, definition), the values with
// "%8.<d>f" and the row block's decimals.
CeldasRejilla RejillaDeTabulacion(TTabulacion& tabla);

// The general table of the columns by the row, and its grid; none after the
// message (no memory, or "No hay ninguna selección" when the grid has no data column).
std::optional<CeldasRejilla> TabularMapaTabla(const TListaTabula& columnas, const TEntradaTabula& fila);

// "%8.<d>f": the number with d decimals and the regional separator, right-aligned in 8 characters.
std::string FormatoCeldaMapa(double valor, int decimales);
