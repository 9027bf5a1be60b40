// The basic table dialog's definition text and accept.
#include "tabulation/DialogoTablaBasica.h"

#include <algorithm>

#include "macros/FicheroParametrosDialogo.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"
#include "tabulation/CodificacionUnitaria.h"
#include "tabulation/EstadisticosCelda.h"
#include "tabulation/GruposCalculo.h"
#include "tabulation/TablaBasica.h"
#include "tabulation/TablaMarginal.h"
#include "tabulation/Tabulacion.h"
#include "tabulation/VariableTabla.h"

namespace {

// The leading space marks a base line under its row; the reader drops it and compares the rest
// with kNombreBaseTotal, so the two texts must stay in step.
constexpr const char* kLineaBaseTotal = " BASE TOTAL";
constexpr const char* kTextoCabeceraIncorrecta = "El fichero no contiene información de tabulación básica";
constexpr const char* kTextoSinColumnas = "No se encuentran las variables de columnas";
constexpr const char* kTextoColumnaNoEncontrada = "No se ha encontrado la variable de columna";
constexpr const char* kTextoSinFilasEnFichero = "No se han encontrado las variables de filas";
constexpr const char* kTextoFilaNoEncontrada = "No se encuentra la variable de fila";
constexpr const char* kNombreCodigoCasosValidos = "BASE";

std::string NombreVariable(int v) {
    const TVariable* var = EstudioActual().Variable(v);
    return var ? var->Nombre() : std::string();
}

// A variable the study lacks gives false, so a true result also guarantees that the variable
// exists; AceptarTablaBasica dereferences it on that ground.
bool SinCodigos(int v) {
    const TVariable* var = EstudioActual().Variable(v);
    return var && var->NumCodigos() == 0;
}

// Ends a row being read: the total base when it has none.
void CerrarFila(TDefinicionTablaBasica& d, TFilaBasica& fila, bool& leyendo) {
    // Does nothing when no row is open, so the reader can call it before every row, the first
    // included, and once more at the end.
    if (!leyendo) return;
    // Also covers a row whose bases were all unknown.
    if (fila.Bases.empty()) fila.Bases.push_back(-1);
    d.Filas.push_back(fila);
    leyendo = false;
}

}  // namespace

// Folds three options into one number, the earlier ones winning: 2 without VarNoCod, whatever the
// others say, then 0 without VarNoCodEst, then 1 or 3 by VarNoCodFre. AceptarTablaBasica leaves
// uncoded variables alone for 2 and treats rows differently for 3.
int ModoNoCodificadas() {
    const TPropietats& o = EstudioActual().Opciones;
    if (!o.VarNoCod) return 2;
    if (!o.VarNoCodEst) return 0;
    return o.VarNoCodFre ? 1 : 3;
}

std::string TextoVariableNoCodificada(const std::string& nombre) {
    return Traducir("La variable") + " " + nombre + " " + Traducir(kTextoNoCodificada);
}

namespace {

// Packs a row as the variable followed by its bases, -1 being the total base; DeCajas relies on
// this order to unpack it.
TIntegerList ListaFila(const TFilaBasica& fila) {
    TIntegerList l;
    l.Anadir(fila.Variable);
    for (int b : fila.Bases) l.Anadir(b);
    return l;
}

}  // namespace

std::string RotuloFilaBasica(const TFilaBasica& fila) { return RotuloFilaBasica(NombreVariable(fila.Variable), ListaFila(fila)); }

// Each base appears once, in order of first use: rows with -1, 2 and 2, 5 give -1, 2, 5. The row
// positions must be valid.
std::vector<int> BasesDeFilas(const TDefinicionTablaBasica& d, const std::vector<int>& filas) {
    std::vector<int> bases;
    for (int i : filas)
        for (int b : d.Filas[static_cast<std::size_t>(i)].Bases)
            if (std::find(bases.begin(), bases.end(), b) == bases.end()) bases.push_back(b);
    return bases;
}

TListaVariablesTabla CajaColumnas(const TDefinicionTablaBasica& d) {
    TListaVariablesTabla caja;
    for (int v : d.Columnas) caja.push_back({NombreVariable(v), v});
    return caja;
}

TListaEnterosTabla CajaFilas(const TDefinicionTablaBasica& d) {
    TListaEnterosTabla caja;
    for (const TFilaBasica& f : d.Filas) caja.push_back({RotuloFilaBasica(f), ListaFila(f)});
    return caja;
}

// Inverse of CajaColumnas and CajaFilas. Captions are ignored and only the numbers count; whatever
// d held before is lost.
void DeCajas(const TListaVariablesTabla& columnas, const TListaEnterosTabla& filas, TDefinicionTablaBasica& d) {
    d = {};
    for (const TEntradaVariableTabla& c : columnas) d.Columnas.push_back(c.Variable);
    for (const TEntradaListaTabla& f : filas) {
        // An entry without elements has no variable to take as element 0, so it is dropped.
        if (f.Lista.Count() == 0) continue;
        TFilaBasica fila{f.Lista.Elemento(0), {}};
        for (int i = 1; i < f.Lista.Count(); ++i) fila.Bases.push_back(f.Lista.Elemento(i));
        d.Filas.push_back(std::move(fila));
    }
}

std::string TextoDefinicionTablaBasica(const TDefinicionTablaBasica& d) { return EscritorDefinicionTablaBasica(d).Texto(); }

EscritorParametros EscritorDefinicionTablaBasica(const TDefinicionTablaBasica& d) {
    // The heading is written translated, and LeerDefinicionTablaBasica compares with the same
    // translation; change both together.
    EscritorParametros w(Traducir(kTituloTabulacionBasica));
    EscribirColumnasYFilasBasicas(w, d);
    return w;
}

// Variable names start at the margin and bases are indented by one space, which is the only thing
// that tells them apart when read.
void EscribirColumnasYFilasBasicas(EscritorParametros& w, const TDefinicionTablaBasica& d) {
    w.LineaVacia();
    w.Linea(kVariablesDeColumnas);
    for (int v : d.Columnas) w.Linea(NombreVariable(v));
    w.LineaVacia();
    w.Linea(kVariablesDeFilas);
    for (const TFilaBasica& f : d.Filas) {
        w.Linea(NombreVariable(f.Variable));
        for (int b : f.Bases) w.Linea(b == -1 ? std::string(kLineaBaseTotal) : " " + NombreBase(b));
    }
}

bool LeerDefinicionTablaBasica(LectorParametros& lector, const std::string& titulo, TDefinicionTablaBasica& d) {
    if (!lector.LeerCabecera(Traducir(kTituloTabulacionBasica), kTextoCabeceraIncorrecta, titulo)) return false;
    // With false, blank lines between rows are skipped and rows run to the end of the text.
    return LeerColumnasYFilasBasicas(lector, titulo, d, false);
}

bool LeerColumnasYFilasBasicas(LectorParametros& lector, const std::string& titulo, TDefinicionTablaBasica& d,
                               bool filasHastaVacia) {
    // Cleared before the first check, so a missing column heading leaves d empty, and a missing
    // row heading leaves only the columns.
    d = {};
    std::string linea;
    if (!lector.LeerLineaNoVacia(linea) || linea != kVariablesDeColumnas) {
        MostrarError(kTextoSinColumnas, titulo);
        return false;
    }
    bool filas = false;
    // Unknown columns are reported and skipped. No column at all is accepted as long as the row
    // heading follows; such a definition gives marginal tables.
    while (lector.LeerLineaNoVacia(linea)) {
        if (linea == kVariablesDeFilas) {
            filas = true;
            break;
        }
        const int v = IndiceVariable(linea);
        if (v < 0) MostrarMensaje(Traducir(kTextoColumnaNoEncontrada) + " " + linea, titulo);
        else d.Columnas.push_back(v);
    }
    if (!filas) {
        MostrarError(kTextoSinFilasEnFichero, titulo);
        return false;
    }
    TFilaBasica fila;
    bool leyendo = false;
    bool ignorando = false;
    // Blank lines matter here, hence LeerLinea. Only the end of the line is trimmed, because a
    // leading space marks a base; the unsigned cast keeps bytes of accented letters, negative
    // where char is signed, from being trimmed.
    while (lector.LeerLinea(linea)) {
        while (!linea.empty() && static_cast<unsigned char>(linea.back()) <= ' ') linea.pop_back();
        if (linea.empty()) {
            if (filasHastaVacia) break;
            continue;
        }
        if (linea[0] == ' ') {
            // Bases under an unknown row are dropped in silence. With row A, base B1, unknown row
            // X and base B2, A is closed with B1 when X is read, and B2 finds no open row instead
            // of joining A.
            if (!leyendo) continue;
            const std::string nombre = linea.substr(1);
            const int b = nombre == kNombreBaseTotal ? -1 : IndiceBase(nombre);
            // b is -1 for the total base and negative for an unknown one, so the name has to be
            // compared again to tell them apart.
            if (nombre != kNombreBaseTotal && b < 0) MostrarMensaje(Traducir(kTextoNoSeEncuentraBase) + " " + nombre, titulo);
            else fila.Bases.push_back(b);
            continue;
        }
        // The previous row is complete once another name appears at the margin, even if that name
        // turns out to be unknown.
        CerrarFila(d, fila, leyendo);
        const int v = IndiceVariable(linea);
        ignorando = v < 0;
        if (ignorando) {
            MostrarMensaje(Traducir(kTextoFilaNoEncontrada) + " " + linea, titulo);
            continue;
        }
        fila = {v, {}};
        leyendo = true;
    }
    // No further line closes the last row.
    CerrarFila(d, fila, leyendo);
    return true;
}

namespace {

// One table of each kind; a memory failure is reported and the loop goes on.
void TablaBasica(const TDefinicionTablaBasica& d, int variable, int codigo, std::uint8_t flags,
                 const TSalidaTablasBasicas& salida) {
    auto t = std::make_unique<TTabBas>();
    if (!t->Calcular(d.Columnas, d.Filas, variable, codigo, flags)) {
        // An empty error text is taken as lack of memory.
        MostrarError(t->Error().empty() ? kTextoSinMemoriaBasica : t->Error(), kTituloTabulacionBasica);
        return;
    }
    // Ownership passes to the receiver; a table that failed is destroyed here and never reaches
    // it.
    salida.basica(std::move(t));
}

// Used when there are no columns, so only the rows are passed and there are no cell statistics
// flags.
void TablaMarginal(const TDefinicionTablaBasica& d, int variable, int codigo, const TSalidaTablasBasicas& salida) {
    auto t = std::make_unique<TTabBasMar>();
    if (!t->Calcular(d.Filas, variable, codigo)) {
        MostrarError(t->Error().empty() ? kTextoSinMemoriaMarginal : t->Error(), kTituloTabulacionBasica);
        return;
    }
    salida.marginal(std::move(t));
}

// One table per combination, per code of each calculation-group variable, or one.
void EjecutarTablas(const TDefinicionTablaBasica& d, std::uint8_t flags, const TSalidaTablasBasicas& salida) {
    // The presence of columns fixes the kind of table for all passes.
    const bool basicas = !d.Columnas.empty();
    RecorrerPasadasTablas([&](int variable, int codigo) {
        if (basicas) TablaBasica(d, variable, codigo, flags, salida);
        else TablaMarginal(d, variable, codigo, salida);
    });
}

}  // namespace

// Combined groups take precedence over single ones. The callback gets -1, -1 for a combination,
// the variable and code position for a single group, and -1, 0 when there is no grouping. It
// returns nothing, so it must report its own failures, and the remaining passes still run.
void RecorrerPasadasTablas(const std::function<void(int variable, int codigo)>& una) {
    if (GruposCalculoCom()) {
        IniciarGruposCombinados();
        for (int n = 0; n < NumeroCombinacionesGrupos(); ++n) {
            // The combination is selected before the callback and closed after it, all between
            // starting and freeing the combined groups.
            SeleccionarCombinacionGrupos(n);
            una(-1, -1);
            FinCombinacionGrupos();
        }
        LiberarGruposCombinados();
        return;
    }
    if (GruposCalculoUni()) {
        for (int v = 0; v < NumVariables(); ++v) {
            const TVariable* var = EstudioActual().Variable(v);
            // Only variables in the calculation group get passes, each between its own
            // IniciarCapas and LiberarCapas: two of them with 3 and 2 codes give five calls.
            if (!var || !var->EnGrupoCalculo) continue;
            IniciarCapas(v);
            for (int j = 0; j < var->NumCodigos(); ++j) una(v, j);
            LiberarCapas();
        }
        return;
    }
    una(-1, 0);
}

// Adds temporary codes to uncoded variables, computes the tables and takes the codes away again.
// False means nothing was computed; true does not promise that every table succeeded, since each
// failure is reported on its own.
bool AceptarTablaBasica(const TDefinicionTablaBasica& d, const TSalidaTablasBasicas& salida) {
    if (d.Filas.empty()) {
        MostrarError(kTextoSinFilas, kTituloTabulacionBasica);
        return false;
    }
    if (NumRegistrosSeleccionados() == 0) {
        MostrarError(TraducirMensaje(kTextoNoHayRegistrosSeleccionados) + " " + Traducir(kTextoNuevaSeleccion),
                     kTituloTabulacionBasica);
        return false;
    }
    const int modo = ModoNoCodificadas();
    std::vector<std::string> unitarias;
    std::vector<std::string> rangos;
    if (modo != 2) {
        // Names are kept once, so a variable used both as column and row, or in several rows, is
        // coded and restored a single time.
        const auto anadir = [](std::vector<std::string>& lista, int v) {
            const std::string n = NombreVariable(v);
            if (std::find(lista.begin(), lista.end(), n) == lista.end()) lista.push_back(n);
        };
        // Uncoded columns get unit coding in every mode but 2; the special case of mode 3 below
        // concerns rows only.
        for (int v : d.Columnas)
            if (SinCodigos(v)) anadir(unitarias, v);
        for (const TFilaBasica& f : d.Filas) {
            if (!SinCodigos(f.Variable)) continue;
            const TVariable* var = EstudioActual().Variable(f.Variable);
            const int tipo = TipoTabla(*var);
            if (modo != 3) anadir(unitarias, f.Variable);
            else if ((tipo == 3 || tipo == 4) && AnadirCodigoCasosValidos(f.Variable, kNombreCodigoCasosValidos))
                anadir(rangos, f.Variable);
        }
        // The variables listed had no codes: taking every code away restores them.
        if (!unitarias.empty() && !CodificacionUnitaria(unitarias)) {
            QuitarCodificacionUnitaria(unitarias);
            // The codes in rangos were added during the loop above, so they must go even though
            // the unit coding failed.
            if (!rangos.empty()) QuitarCodificacionUnitaria(rangos);
            return false;
        }
    }
    // The choices are remembered before computing, so they can be repeated even if a table fails.
    RepeticionTablas().GuardarColumnas(CajaColumnas(d));
    RepeticionTablas().GuardarFilas(CajaFilas(d));
    EjecutarTablas(d, d.Columnas.empty() ? 0 : FlagsEstadisticosCelda(), salida);
    UltimaTablaBasica().Recordar(CajaColumnas(d), CajaFilas(d));
    // Only after EjecutarTablas, because the tables are computed with these temporary codes.
    if (!unitarias.empty()) QuitarCodificacionUnitaria(unitarias);
    if (!rangos.empty()) QuitarCodificacionUnitaria(rangos);
    return true;
}
