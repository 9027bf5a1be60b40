/*
 * Turns the columns and the link variable chosen in a dialog into a grid of texts for the table
 * map. TabularMapaTabla saves the choice, computes the table with any expressions it needs, and
 * hands it to RejillaDeTabulacion, which flattens the visible cells of the blocks into grid rows
 * and columns. Values are looked up by each cell's own index, so hidden or reordered blocks do not
 * shift them. ComprobarMapaTabla and AjustesFilaMapa are not called from here: the caller runs the
 * checks first and keeps the settings object alive around the tabulation.
 */
#include "maps/TablaMapa.h"

#include "maps/MapaTematico.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "tabulation/AceptarTabulacion.h"
#include "tabulation/RepeticionTablas.h"
#include "tabulation/TabulacionEstCeldas.h"

namespace {

// Null for an index outside the study's variables, which callers must test.
TVariable* VariableDe(int indice) {
    return indice >= 0 && indice < NumVariables() ? EstudioActual().Variable(indice) : nullptr;
}

const char* TextoClase(std::uint8_t clase) {
    switch (clase) {
    case kClaseCodigo: return "Códigos";
    case kClaseEstadistico: return "Estad";
    case 2: return "Cadena";
    default: return "Función";
    }
}

// Tipo indexes the table of names only below its size; from there on the cell's own text serves as
// its name.
std::string NombreEstadistico(const TDefCabTab& c) {
    return c.Tipo < kNumEstadisticosCelda ? NombresEstadisticosCelda[c.Tipo] : c.Texto;
}

std::string EtiquetaCelda(TTabulacion& t, const TDefCabTabVar& b, const TDefCabTab& c) {
    if (c.Clase == kClaseCodigo) return t.EtiquetaCodigo(b.Variable, c.Codigo);
    if (c.Clase == kClaseEstadistico) return NombreEstadistico(c);
    return c.Texto;
}

// Differs from EtiquetaCelda only for code cells: this gives the code's definition, that one its
// label. A missing variable or a negative code gives an empty text.
std::string DefinicionCelda(const TDefCabTabVar& b, const TDefCabTab& c) {
    if (c.Clase == kClaseCodigo) {
        const TVariable* v = VariableDe(b.Variable);
        return v && c.Codigo >= 0 ? v->DefinicionCodigo(c.Codigo) : std::string();
    }
    return c.Clase == kClaseEstadistico ? NombreEstadistico(c) : c.Texto;
}

std::string NombreDe(const TDefCabTabVar& b) {
    return b.Variable >= 0 && b.Variable < NumVariables() ? EstudioActual().NombreVariable(b.Variable) : std::string();
}

// The blocks in the order the table shows them.
std::vector<int> Orden(const TIntegerList& orden, int bloques) {
    // The stored order is used only when it has exactly one entry per block; otherwise the blocks
    // go in their natural order 0, 1, 2 and so on.
    std::vector<int> o;
    if (orden.Count() == bloques)
        for (int b : orden.Items()) o.push_back(b);
    else
        for (int b = 0; b < bloques; ++b) o.push_back(b);
    return o;
}

// Borrowed pointers into the table's block vectors, valid only while the table lives and its
// blocks are not changed.
struct CeldaMostrada {
    const TDefCabTabVar* bloque;
    const TDefCabTab* celda;
};

// Flattens the blocks to one entry per visible cell; the position in the result becomes the grid
// row or column after the fixed ones.
std::vector<CeldaMostrada> Mostradas(const std::vector<TDefCabTabVar>& bloques, const TIntegerList& orden) {
    std::vector<CeldaMostrada> m;
    for (int b : Orden(orden, static_cast<int>(bloques.size()))) {
        const TDefCabTabVar& bloque = bloques[static_cast<std::size_t>(b)];
        for (const TDefCabTab& c : bloque.Celdas)
            if (c.Visible) m.push_back({&bloque, &c});
    }
    return m;
}

}  // namespace

bool ComprobarMapaTabla(const TListaTabula& columnas) {
    if (columnas.empty()) {
        MostrarError("Debe definir variables en columnas", kTituloTabulacionGeneral);
        return false;
    }
    // The coding check runs only once the selection check has passed.
    return ComprobarSeleccionTabula() && ComprobarCodificadasTabula(columnas, {}, kTituloMapaTabla);
}

// An index with no variable changes nothing.
AjustesFilaMapa::AjustesFilaMapa(int variable) : variable_(variable) {
    TVariable* v = VariableDe(variable);
    if (!v) return;
    frecuencias_ = v->CalFrecNoCod;
    estadisticos_ = v->CalEstNoCod;
    noProcesar_ = v->NoProcesarNoCod;
    v->CalFrecNoCod = true;
    v->CalEstNoCod = true;
    v->NoProcesarNoCod = false;
}

AjustesFilaMapa::~AjustesFilaMapa() {
    // Looked up again by index instead of keeping a pointer from the constructor, so a variable
    // that is no longer there is skipped.
    TVariable* v = VariableDe(variable_);
    if (!v) return;
    v->CalFrecNoCod = frecuencias_;
    v->CalEstNoCod = estadisticos_;
    v->NoProcesarNoCod = noProcesar_;
}

std::string FormatoCeldaMapa(double valor, int decimales) {
    std::string t = numfmt::FormatFixed(valor, decimales, CurrentWorkspace().Regional.decimal);
    // Pads but never cuts: 12.5 with one decimal gets four leading spaces, while a text of 8 or
    // more characters stays whole.
    if (t.size() < 8) t.insert(0, 8 - t.size(), ' ');
    return t;
}

CeldasRejilla RejillaDeTabulacion(TTabulacion& t) {
    const std::vector<CeldaMostrada> columnas = Mostradas(t.BloquesCol, t.OrdenCol);
    const std::vector<CeldaMostrada> filas = Mostradas(t.BloquesFil, t.OrdenFil);
    CeldasRejilla g(kFijasTablaMapa + static_cast<int>(columnas.size()), kFijasTablaMapa + static_cast<int>(filas.size()));
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        const int col = kFijasTablaMapa + static_cast<int>(i);
        const CeldaMostrada& c = columnas[i];
        g.PonerCelda(col, 0, NombreDe(*c.bloque));
        // The block's base fills both row 1 and row 2 of a column, whereas a row block shows its
        // base once, in column 1.
        g.PonerCelda(col, 1, numfmt::IntToStr(c.bloque->Base));
        g.PonerCelda(col, 2, numfmt::IntToStr(c.bloque->Base));
        g.PonerCelda(col, 3, TextoClase(c.celda->Clase));
        g.PonerCelda(col, 4, EtiquetaCelda(t, *c.bloque, *c.celda));
    }
    for (std::size_t j = 0; j < filas.size(); ++j) {
        const int fila = kFijasTablaMapa + static_cast<int>(j);
        const CeldaMostrada& f = filas[j];
        g.PonerCelda(0, fila, NombreDe(*f.bloque));
        g.PonerCelda(1, fila, numfmt::IntToStr(f.bloque->Base));
        g.PonerCelda(2, fila, TextoClase(f.celda->Clase));
        g.PonerCelda(3, fila, EtiquetaCelda(t, *f.bloque, *f.celda));
        g.PonerCelda(4, fila, DefinicionCelda(*f.bloque, *f.celda));
        // Valor takes the column cell's index first, then the row cell's. The decimals come from
        // the row block, so one grid row has the same number of decimals throughout.
        for (std::size_t i = 0; i < columnas.size(); ++i)
            g.PonerCelda(kFijasTablaMapa + static_cast<int>(i), fila,
                         FormatoCeldaMapa(t.Valor(columnas[i].celda->Indice, f.celda->Indice), f.bloque->DecEst));
    }
    return g;
}

std::optional<CeldasRejilla> TabularMapaTabla(const TListaTabula& columnas, const TEntradaTabula& fila) {
    // Saved before tabulating, so the choice is kept even when the table fails or is cancelled.
    RepeticionTablas().GuardarColumnasTabulacion(columnas);
    RepeticionTablas().GuardarFilasTabulacion({fila});
    const TListaTabula filas{fila};
    const TIntegerList expresiones = ExpresionesTabula(columnas, filas, {});
    if (expresiones.Count() > 0) CalcularExpresiones(expresiones, true);
    TTabulacion tabla;
    const bool definida = tabla.Definir(columnas, filas, -1, 0, true);
    // Runs before the result is tested, so the call with true above is paired with this one on
    // success, failure and cancellation alike.
    if (expresiones.Count() > 0) CalcularExpresiones(expresiones, false);
    if (!definida) {
        // A cancelled run ends without a message; the caller still gets no grid.
        if (!tabla.Cancelada)
            MostrarError(Traducir("No hay suficiente memoria para realizar la") + " " +
                             Traducir("tabulación general de estadísticos en celdas"),
                         kTituloTabulacionGeneral);
        return std::nullopt;
    }
    CeldasRejilla rejilla = RejillaDeTabulacion(tabla);
    // Looks at the label of the first data column, at column 5, row 4; when it is empty the grid
    // is not handed on.
    if (rejilla.Celda(kFijasTablaMapa, kFijasTablaMapa - 1).empty()) {
        MostrarMensaje(kSinSeleccionMapa, kTituloMapaTabla);
        return std::nullopt;
    }
    return rejilla;
}
