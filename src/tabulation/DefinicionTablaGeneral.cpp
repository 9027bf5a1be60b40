/*
 * Holds the column, row and cell lists of the general table and enforces that statistics sit in
 * one list at a time. The rule lives in EstadisticosActivos: FijarLado closes the other two lists
 * when one receives statistics and opens them again when it loses its last ones, and the editing,
 * repeating and reading methods go through it. Captions are derived from the items, so methods
 * that change items in bulk end with ActualizarTextos. Recordar and Repetir exchange the lists
 * with the shared repeat memory, while Escritor and Leer carry them to and from the definition
 * text in the same section order.
 */
#include "tabulation/DefinicionTablaGeneral.h"

#include <algorithm>

#include "macros/FicheroParametrosDialogo.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "tabulation/RepeticionTablas.h"
#include "tabulation/SeccionesDefinicion.h"
#include "tabulation/VariableTabla.h"

namespace {


// The same test decides what EstadisticosDe accepts in the dialog and, through Reglas, what a
// definition text may attach.
bool TipoConEstadisticos(int tipo) { return tipo == 3 || tipo == 13; }
// The picker's item numbers.
bool CodigoValido(int codigo) { return codigo >= kEntradaBase && codigo <= 13; }

bool ConEstadisticos(const TEntradaTabula& e) { return e.Item.Estadisticos.Count() > 0; }

// Packs each entry as one integer list, the variable first and its statistics after it: variable 7
// with codes 2 and 5 becomes {7, 2, 5}. Bases have no place in this form, so it serves columns and
// cells but not rows.
TListaEnterosTabla ComoEnteros(const TListaTabula& lista) {
    TListaEnterosTabla caja;
    for (const TEntradaTabula& e : lista) {
        TEntradaListaTabla entrada{e.Texto, {}};
        entrada.Lista.Anadir(e.Item.Variable);
        for (int codigo : e.Item.Estadisticos.Items()) entrada.Lista.Anadir(codigo);
        caja.push_back(std::move(entrada));
    }
    return caja;
}

TListaTabula DeEnteros(const TListaEnterosTabla& caja) {
    TListaTabula lista;
    for (const TEntradaListaTabla& entrada : caja) {
        // Element 0 is the variable, so an empty list describes no entry.
        if (entrada.Lista.Count() == 0) continue;
        TEntradaTabula e;
        e.Item.Variable = entrada.Lista.Elemento(0);
        // The packed form carries no bases, so the entry gets the total base -1, as a newly added
        // variable does. Its caption stays blank until Repetir calls ActualizarTextos.
        e.Item.Bases.Anadir(-1);
        for (int i = 1; i < entrada.Lista.Count(); ++i) e.Item.Estadisticos.Anadir(entrada.Lista.Elemento(i));
        lista.push_back(std::move(e));
    }
    return lista;
}

ReglasSeccion Reglas(LadoTablaGeneral lado, bool estadisticos) {
    // Indexed by lado, so the messages must keep the order of LadoTablaGeneral.
    static constexpr const char* kNoEncontrada[] = {"No se encuentra la variable de columna",
                                                    "No se encuentra la variable de fila",
                                                    "No se encuentra la variable de celda"};
    ReglasSeccion r;
    r.noEncontrada = kNoEncontrada[lado];
    r.estadisticos = estadisticos;
    r.tipoConEstadisticos = TipoConEstadisticos;
    r.codigoValido = CodigoValido;
    r.bases = lado == kLadoFilas;
    r.saltos = false;
    // lado is captured by value because the rules, and this function with them, outlive the call.
    r.rotulo = [lado](const TItemTabula& item) { return RotuloEntradaGeneral(item, lado == kLadoFilas); };
    return r;
}

}  // namespace

std::string RotuloEntradaGeneral(const TItemTabula& item, bool fila) {
    std::string texto = NombreVariableEstudio(item.Variable);
    // Only the single base -1 goes unmarked: {-1} shows nothing, while {-1, 2} and an empty list
    // both show the (B) mark on a row.
    const bool soloTotal = item.Bases.Count() == 1 && item.Bases.Elemento(0) == -1;
    if (fila && !soloTotal) texto += "  " + Traducir("(B)");
    if (item.Estadisticos.Count() > 0) texto += "  " + Traducir("(E)");
    return texto;
}

TListaTabula& TDefinicionTablaGeneral::Lista(LadoTablaGeneral lado) {
    return lado == kLadoColumnas ? Columnas : lado == kLadoFilas ? Filas : Celdas;
}

const TListaTabula& TDefinicionTablaGeneral::Lista(LadoTablaGeneral lado) const {
    return lado == kLadoColumnas ? Columnas : lado == kLadoFilas ? Filas : Celdas;
}

int TDefinicionTablaGeneral::LadoConEstadisticos() const {
    // One open list means that it holds the statistics: {false, true, false} gives 1, the rows,
    // while three open lists give -1.
    const int activos = static_cast<int>(std::count(std::begin(EstadisticosActivos), std::end(EstadisticosActivos), true));
    if (activos != 1) return -1;
    return static_cast<int>(std::find(std::begin(EstadisticosActivos), std::end(EstadisticosActivos), true) -
                            std::begin(EstadisticosActivos));
}

// Changes the flags of the two other lists and leaves that of lado as it was. From all open,
// (rows, true) gives {false, true, false}, and (rows, false) then opens all three again.
void TDefinicionTablaGeneral::FijarLado(LadoTablaGeneral lado, bool conEstadisticos) {
    for (int otro = 0; otro < 3; ++otro)
        if (otro != lado) EstadisticosActivos[otro] = !conEstadisticos;
}

void TDefinicionTablaGeneral::Restablecer() {
    Columnas.clear();
    Filas.clear();
    Celdas.clear();
    CalPor = false;
    std::fill(std::begin(EstadisticosActivos), std::end(EstadisticosActivos), true);
}

void TDefinicionTablaGeneral::ActualizarTextos() {
    for (int lado = 0; lado < 3; ++lado)
        for (TEntradaTabula& e : Lista(static_cast<LadoTablaGeneral>(lado)))
            e.Texto = RotuloEntradaGeneral(e.Item, lado == kLadoFilas);
}

bool TDefinicionTablaGeneral::AnadirVariable(LadoTablaGeneral lado, int variable) {
    // Columns and rows still take variables when closed to statistics, because they can cross the
    // described ones; cells then take none.
    if (lado == kLadoCeldas && !Activo(kLadoCeldas)) return false;
    TListaTabula& lista = Lista(lado);
    if (std::any_of(lista.begin(), lista.end(), [variable](const TEntradaTabula& e) { return e.Item.Variable == variable; }))
        return false;
    TEntradaTabula e;
    e.Item.Variable = variable;
    e.Item.Bases.Anadir(-1);
    e.Texto = RotuloEntradaGeneral(e.Item, lado == kLadoFilas);
    lista.push_back(std::move(e));
    return true;
}

void TDefinicionTablaGeneral::Quitar(LadoTablaGeneral lado, const std::vector<int>& posiciones) {
    TListaTabula& lista = Lista(lado);
    bool conEstadisticos = false;
    std::vector<int> orden = posiciones;
    // Erasing from the highest position down keeps the pending ones valid: for 1 and 3, entry 3
    // goes first and entry 1 has not moved. Each position is expected once; those outside the list
    // are skipped.
    std::sort(orden.rbegin(), orden.rend());
    for (int p : orden) {
        if (p < 0 || p >= static_cast<int>(lista.size())) continue;
        conEstadisticos = conEstadisticos || ConEstadisticos(lista[static_cast<std::size_t>(p)]);
        lista.erase(lista.begin() + p);
    }
    // The others are opened only if this removal took away the list's last statistics. Without the
    // first condition, removing a plain column while the rows hold statistics would open the cells
    // too.
    if (conEstadisticos && std::none_of(lista.begin(), lista.end(), ConEstadisticos)) FijarLado(lado, false);
}

bool TDefinicionTablaGeneral::EstadisticosDe(LadoTablaGeneral lado, const std::vector<int>& posiciones,
                                              TIntegerList& codigos) const {
    // The result starts empty, and after a refusal it holds the codes gathered before the refused
    // entry. Entries with {1, 2} and {2, 5} give {1, 2, 5}.
    codigos = TIntegerList{};
    const TListaTabula& lista = Lista(lado);
    for (int p : posiciones) {
        const TEntradaTabula& e = lista[static_cast<std::size_t>(p)];
        if (!TipoConEstadisticos(TipoDeVariableEstudio(e.Item.Variable))) {
            MostrarError(Traducir("No se puede aplicar estadísticos sobre la variable") + " \"" + e.Texto + "\" " +
                             Traducir("por no ser Numérica Métrica o Expresión aritmética"),
                         kTituloTablaGeneral);
            return false;
        }
        for (int codigo : e.Item.Estadisticos.Items())
            if (codigos.Posicion(codigo) < 0) codigos.Anadir(codigo);
    }
    return true;
}

void TDefinicionTablaGeneral::AsignarEstadisticos(LadoTablaGeneral lado, const std::vector<int>& posiciones,
                                                  const TIntegerList& codigos) {
    TListaTabula& lista = Lista(lado);
    for (int p : posiciones) lista[static_cast<std::size_t>(p)].Item.Estadisticos = codigos;
    FijarLado(lado, codigos.Count() > 0);
    // Statistics on columns or rows exclude cell variables, the same rule by which AnadirVariable
    // refuses them, so cells added earlier have to go.
    if (codigos.Count() > 0 && lado != kLadoCeldas) Celdas.clear();
    ActualizarTextos();
}

TIntegerList TDefinicionTablaGeneral::BasesDe(const std::vector<int>& filas) const {
    TIntegerList bases;
    for (int p : filas)
        for (int b : Filas[static_cast<std::size_t>(p)].Item.Bases.Items())
            if (bases.Posicion(b) < 0) bases.Anadir(b);
    return bases;
}

void TDefinicionTablaGeneral::AsignarBases(const std::vector<int>& filas, const TIntegerList& bases) {
    for (int p : filas) Filas[static_cast<std::size_t>(p)].Item.Bases = bases;
    ActualizarTextos();
}

void TDefinicionTablaGeneral::Recordar() const {
    TRepParTab& memoria = RepeticionTablas();
    memoria.GuardarColumnasGeneral(ComoEnteros(Columnas));
    // Rows are stored as whole entries to keep their bases. The tabulation dialogs store rows and
    // cells through these same calls, so the latest dialog to do so decides what is repeated;
    // columns go through a call of their own.
    memoria.GuardarFilasTabulacion(Filas);
    memoria.GuardarCeldas(ComoEnteros(Celdas));
}

bool TDefinicionTablaGeneral::HayRepeticion(LadoTablaGeneral lado) const {
    const TRepParTab& memoria = RepeticionTablas();
    return lado == kLadoColumnas ? memoria.HayColumnasGeneral()
           : lado == kLadoFilas  ? memoria.HayFilasTabulacion()
                                 : memoria.HayCeldas();
}

bool TDefinicionTablaGeneral::Repetir(LadoTablaGeneral lado) {
    TRepParTab& memoria = RepeticionTablas();
    const bool conEstadisticos = lado == kLadoColumnas ? memoria.ColumnasGeneralConEstadisticos()
                                 : lado == kLadoFilas  ? memoria.FilasConEstadisticos()
                                                       : memoria.CeldasConEstadisticos();
    // Tested before anything changes, so a refusal leaves lists and flags as they were.
    if (conEstadisticos && !Activo(lado)) {
        MostrarError(Traducir("No se pueden poner variables con estadísticos"), kTituloTablaGeneral);
        return false;
    }
    if (lado == kLadoFilas) {
        memoria.RepetirFilasTabulacion(Filas);
    } else {
        TListaEnterosTabla caja;
        if (lado == kLadoColumnas)
            memoria.RepetirColumnasGeneral(caja);
        else
            memoria.RepetirCeldas(caja);
        Lista(lado) = DeEnteros(caja);
    }
    // A refill without statistics opens the other lists only if this one was open. If it was
    // closed, another list holds the statistics and the flags must stay.
    if (conEstadisticos)
        FijarLado(lado, true);
    else if (Activo(lado))
        FijarLado(lado, false);
    ActualizarTextos();
    return true;
}

EscritorParametros TDefinicionTablaGeneral::Escritor() const {
    EscritorParametros e(kTituloTablaGeneral);
    // The order columns, rows, cells is the one Leer expects.
    EscribirColumnasYFilas(e, Columnas, false, Filas);
    EscribirEntradas(e, Celdas, false);
    return e;
}

bool TDefinicionTablaGeneral::Leer(LectorParametros& l, const std::string& fichero) {
    const std::string titulo = kTituloTablaGeneral;
    const std::string rechazo = MensajeNoContiene(fichero, Traducir("información de tabulación general"));
    if (!l.LeerCabecera(kTituloTablaGeneral, rechazo, titulo)) return false;
    // Comes after the heading check, so a text of another kind leaves the current definition
    // untouched; a failure further down leaves the sections read so far.
    Restablecer();
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kVariablesColumnas) {
        MostrarError(Traducir("No se encuentran las variables de columnas"), titulo);
        return false;
    }
    // Each section ends at the heading of the next one; nothing follows the cells, hence their
    // null end.
    const struct {
        LadoTablaGeneral lado;
        const char* fin;
        const char* sinFin;
    } secciones[] = {{kLadoColumnas, kVariablesFilas, "No se encuentran las variables de filas"},
                     {kLadoFilas, kVariablesCeldas, "No se encuentran las variables de celdas"},
                     {kLadoCeldas, nullptr, ""}};
    for (const auto& s : secciones) {
        // Rows may bring statistics only if the columns brought none: columns with statistics set
        // the flags to {true, false, false} before the rows are read.
        LectorSeccion seccion(Lista(s.lado), Reglas(s.lado, s.lado != kLadoFilas || Activo(kLadoFilas)), titulo);
        const bool cerrada = LeerSeccion(l, seccion, s.fin);
        // Done before the end of the section is judged, so the flags agree with the list even when
        // reading stops here.
        if (AlgunaConEstadisticos(Lista(s.lado))) FijarLado(s.lado, true);
        if (!cerrada) {
            MostrarError(Traducir(s.sinFin), titulo);
            return false;
        }
    }
    return true;
}
