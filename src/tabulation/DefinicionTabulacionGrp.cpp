/*
 * Edits, saves, reads back and replays the column, row and cell lists of a group tabulation.
 * Operations take a side and positions, reach the list through Lista, and rewrite the captions
 * after changing what a caption shows, because Texto is derived from Item. The lists share the
 * Activo flags: statistics put on one side close the other two, and assigning, removing, repeating
 * and reading all update them. Escritor and Leer must keep the same order of lines, since the
 * reader goes by position and section headings.
 */
#include "tabulation/DefinicionTabulacionGrp.h"

#include <algorithm>

#include "macros/FicheroParametrosDialogo.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "tabulation/RepeticionTablas.h"
#include "tabulation/SeccionesDefinicion.h"
#include "tabulation/EstadisticosTabla.h"
#include "tabulation/VariableTabla.h"

namespace {


// Escritor writes this word and Leer compares against it, so both must get it from here; the call
// with true gives the wording for messages instead.
std::string PalabraTipo(int tipo) {
    std::string texto;
    TextoTipoTabulacion(tipo, false, texto);
    return texto;
}

bool TipoConEstadisticosEnTexto(int tipo) { return tipo == 3 || tipo == 13; }
// The ranges differ only at the top end: rows and columns accept kEntradaFrecuencias, cells stop
// just below it, as AsignarEstadisticos also enforces.
bool CodigoFilaColumnaValido(int codigo) { return codigo >= kEntradaBase && codigo <= kEntradaFrecuencias; }
bool CodigoCeldaValido(int codigo) { return codigo >= kEntradaBase && codigo < kEntradaFrecuencias; }

// Builds a stand-alone item with the single base -1, so that the caption depends on the statistics
// and Tipo only; the cell's real bases and page break never reach it.
std::string RotuloCelda(const TItemTabula& item) {
    TItemTabula marcas;
    marcas.Bases.Anadir(-1);
    marcas.Estadisticos = item.Estadisticos;
    marcas.Tipo = item.Tipo;
    return RotuloEntradaTabula(NombreVariableEstudio(item.Variable), marcas, false);
}

std::string Rotulo(LadoTabulaGrp lado, const TItemTabula& item) {
    if (lado == kGrpCeldas) return RotuloCelda(item);
    return RotuloEntradaTabula(NombreVariableEstudio(item.Variable), item, lado == kGrpColumnas);
}

// Rules for reading one section of the definition text. Cells have neither bases nor page breaks
// there, while the within-group line is accepted on all three sides.
ReglasSeccion ReglasGrupo(LadoTabulaGrp lado, bool estadisticosActivos) {
    ReglasSeccion r;
    r.noEncontrada = lado == kGrpColumnas ? "No se encuentra la variable de columna"
                     : lado == kGrpFilas  ? "No se encuentra la variable de fila"
                                          : "No se encuentra la variable de celda";
    r.estadisticos = estadisticosActivos;
    r.tipoConEstadisticos = TipoConEstadisticosEnTexto;
    r.codigoValido = lado == kGrpCeldas ? CodigoCeldaValido : CodigoFilaColumnaValido;
    r.bases = r.saltos = lado != kGrpCeldas;
    r.intra = true;
    // lado is captured by value because the rule outlives this call.
    r.rotulo = [lado](const TItemTabula& item) { return Rotulo(lado, item); };
    return r;
}

// Looks at between-group codes only; an entry that carries just a within-group Tipo does not
// count.
bool ConEstadisticos(const TEntradaTabula& e) { return e.Item.Estadisticos.Count() > 0; }

}  // namespace

// Also the starting point for column and row entries in AnadirVariables, which then replaces the
// cell caption. A variable that is missing from the study, or has no bases, gets the single base
// -1, so Bases is never empty.
TEntradaTabula EntradaCeldaGrupo(int variable) {
    TEntradaTabula e;
    e.Item.Variable = variable;
    if (const TVariable* v = VariableDelEstudio(variable))
        for (int b : v->Bases().Items()) e.Item.Bases.Anadir(b);
    if (e.Item.Bases.Count() == 0) e.Item.Bases.Anadir(-1);
    e.Texto = RotuloCelda(e.Item);
    return e;
}

// Bases, page break and Tipo are left behind; order and number of entries stay the same.
std::vector<TEntradaCeldaTabula> CeldasDeEntradas(const TListaTabula& celdas) {
    std::vector<TEntradaCeldaTabula> r;
    for (const TEntradaTabula& c : celdas) r.push_back({c.Item.Variable, c.Item.Estadisticos});
    return r;
}

TListaTabula& TDefinicionTabulacionGrp::Lista(LadoTabulaGrp lado) {
    return lado == kGrpColumnas ? Columnas : lado == kGrpFilas ? Filas : Celdas;
}

const TListaTabula& TDefinicionTabulacionGrp::Lista(LadoTabulaGrp lado) const {
    return lado == kGrpColumnas ? Columnas : lado == kGrpFilas ? Filas : Celdas;
}

void TDefinicionTabulacionGrp::Restablecer() {
    Columnas.clear();
    Filas.clear();
    Celdas.clear();
    std::fill(std::begin(Activo), std::end(Activo), true);
}

void TDefinicionTabulacionGrp::ActualizarTextos() {
    for (int lado = 0; lado < 3; ++lado)
        for (TEntradaTabula& e : Lista(static_cast<LadoTabulaGrp>(lado)))
            e.Texto = Rotulo(static_cast<LadoTabulaGrp>(lado), e.Item);
}

// Unknown variables and those already listed are skipped without a message. The test runs against
// the growing list, so a variable repeated within variables is added once too. A closed cell list
// takes nothing, whereas closed columns or rows still accept entries.
std::vector<int> TDefinicionTabulacionGrp::AnadirVariables(LadoTabulaGrp lado, const std::vector<int>& variables,
                                                           bool grupo) {
    std::vector<int> nuevas;
    if (lado == kGrpCeldas && !Activo[kGrpCeldas]) return nuevas;
    TListaTabula& lista = Lista(lado);
    const std::size_t previas = lista.size();
    for (int v : variables) {
        if (!VariableDelEstudio(v) || std::any_of(lista.begin(), lista.end(), [v](const TEntradaTabula& e) {
                return e.Item.Variable == v;
            }))
            continue;
        nuevas.push_back(static_cast<int>(lista.size()));
        lista.push_back(EntradaCeldaGrupo(v));
        if (lado != kGrpCeldas) lista.back().Texto = Rotulo(lado, lista.back().Item);
    }
    // Breaks go on the last entry added and on the one just before the first added. With 2 entries
    // and a group of 3 new ones, the positions returned are 2, 3 and 4, and the breaks fall on 1
    // and 4. If every variable was already listed, no break changes.
    if (grupo && !nuevas.empty() && lado != kGrpCeldas) {
        lista.back().Item.Salto = true;
        if (previas > 0) lista[previas - 1].Item.Salto = true;
        ActualizarTextos();
    }
    return nuevas;
}

void TDefinicionTabulacionGrp::Quitar(LadoTabulaGrp lado, const std::vector<int>& posiciones) {
    TListaTabula& lista = Lista(lado);
    bool conEstadisticos = false;
    // Goes from the last position to the first, so that an erase does not shift the positions
    // still to come: for 1 and 3, entry 3 goes first and 1 still means the same entry. Positions
    // outside the list are ignored.
    for (auto it = posiciones.rbegin(); it != posiciones.rend(); ++it) {
        if (*it < 0 || *it >= static_cast<int>(lista.size())) continue;
        conEstadisticos = conEstadisticos || ConEstadisticos(lista[static_cast<std::size_t>(*it)]);
        lista.erase(lista.begin() + *it);
    }
    // Needs both conditions: statistics were removed and none remain. Removing plain entries must
    // not open lists that another side's statistics closed.
    if (conEstadisticos && std::none_of(lista.begin(), lista.end(), ConEstadisticos))
        for (int otro = 0; otro < 3; ++otro)
            if (otro != lado) Activo[otro] = true;
}

bool TDefinicionTabulacionGrp::AdmitenEstadisticos(LadoTabulaGrp lado, const std::vector<int>& posiciones,
                                                   bool intra) const {
    const std::string titulo = Titulo();
    // The second title is used in the message for a variable whose type takes no statistics; it
    // differs only for between-group statistics on rows and cells.
    const std::string otro = intra || lado == kGrpColumnas ? titulo : std::string(kTituloTabulacionGeneral);
    for (int p : posiciones) {
        const TEntradaTabula& e = Lista(lado)[static_cast<std::size_t>(p)];
        // Stops at the first refusal, so one message appears at most. Passing false for ordinales
        // leaves out types 6 and 7.
        if (!AdmiteEstadisticos(e.Item.Variable, e.Texto, false, titulo, otro)) return false;
    }
    return true;
}

// Codes keep the order of first appearance: entries with 3, 5 and 5, 1 give 3, 5, 1.
TIntegerList TDefinicionTabulacionGrp::EstadisticosDe(LadoTabulaGrp lado, const std::vector<int>& posiciones) const {
    TIntegerList codigos;
    for (int p : posiciones)
        for (int c : Lista(lado)[static_cast<std::size_t>(p)].Item.Estadisticos.Items())
            if (codigos.Posicion(c) < 0) codigos.Anadir(c);
    return codigos;
}

// Statistics on columns or rows also empty the cell list, so positions into Celdas held by a
// caller are void afterwards.
void TDefinicionTabulacionGrp::FijarLado(LadoTabulaGrp lado, bool conEstadisticos) {
    for (int otro = 0; otro < 3; ++otro)
        if (otro != lado) Activo[otro] = !conEstadisticos;
    if (conEstadisticos && lado != kGrpCeldas) Celdas.clear();
}

void TDefinicionTabulacionGrp::AsignarEstadisticos(LadoTabulaGrp lado, const std::vector<int>& posiciones,
                                                   const TIntegerList& codigos) {
    TIntegerList propios;
    // Filters before assigning, so cells given only kEntradaFrecuencias end with no codes, and
    // FijarLado below then opens the other lists.
    for (int c : codigos.Items())
        if (lado != kGrpCeldas || c != kEntradaFrecuencias) propios.Anadir(c);
    // Replaces the codes of each entry rather than adding to them; every position must lie within
    // the list.
    for (int p : posiciones) Lista(lado)[static_cast<std::size_t>(p)].Item.Estadisticos = propios;
    FijarLado(lado, propios.Count() > 0);
    ActualizarTextos();
}

// Repeats are kept, unlike in EstadisticosDe: entries with Tipo 0, -1 and 0 give 0, 0.
TIntegerList TDefinicionTabulacionGrp::IntrasDe(LadoTabulaGrp lado, const std::vector<int>& posiciones) const {
    TIntegerList tipos;
    for (int p : posiciones) {
        const int tipo = Lista(lado)[static_cast<std::size_t>(p)].Item.Tipo;
        if (tipo != -1) tipos.Anadir(tipo);
    }
    return tipos;
}

void TDefinicionTabulacionGrp::AsignarIntra(LadoTabulaGrp lado, const std::vector<int>& posiciones, int tipo) {
    for (int p : posiciones) Lista(lado)[static_cast<std::size_t>(p)].Item.Tipo = tipo;
    // A within-group statistic on cells leaves the flags alone; on columns or rows it closes the
    // other lists and empties the cells.
    if (lado != kGrpCeldas) FijarLado(lado, tipo != -1);
    ActualizarTextos();
}

// Each entry is flipped on its own, so a mixed selection stays mixed.
void TDefinicionTabulacionGrp::AlternarSaltos(LadoTabulaGrp lado, const std::vector<int>& posiciones) {
    for (int p : posiciones) {
        bool& salto = Lista(lado)[static_cast<std::size_t>(p)].Item.Salto;
        salto = !salto;
    }
    ActualizarTextos();
}

void TDefinicionTabulacionGrp::AsignarBases(LadoTabulaGrp lado, const std::vector<int>& posiciones,
                                            const TIntegerList& bases) {
    for (int p : posiciones) Lista(lado)[static_cast<std::size_t>(p)].Item.Bases = bases;
    ActualizarTextos();
}

void TDefinicionTabulacionGrp::Recordar() const {
    TRepParTab& memoria = RepeticionTablas();
    memoria.GuardarColumnasTabulacion(Columnas);
    memoria.GuardarFilasTabulacion(Filas);
    TListaEnterosTabla celdas;
    // Each cell is packed as one integer list, the variable first and its codes after it; Repetir
    // unpacks it in that order.
    for (const TEntradaTabula& c : Celdas) {
        TEntradaListaTabla e{c.Texto, {}};
        e.Lista.Anadir(c.Item.Variable);
        for (int codigo : c.Item.Estadisticos.Items()) e.Lista.Anadir(codigo);
        celdas.push_back(std::move(e));
    }
    memoria.GuardarCeldas(celdas);
}

bool TDefinicionTabulacionGrp::HayRepeticion(LadoTabulaGrp lado) const {
    const TRepParTab& m = RepeticionTablas();
    return lado == kGrpColumnas ? m.HayColumnasTabulacion() : lado == kGrpFilas ? m.HayFilasTabulacion() : m.HayCeldas();
}

bool TDefinicionTabulacionGrp::Repetir(LadoTabulaGrp lado) {
    TRepParTab& m = RepeticionTablas();
    const bool conEstadisticos = lado == kGrpColumnas ? m.ColumnasConEstadisticos()
                                 : lado == kGrpFilas  ? m.FilasConEstadisticos()
                                                      : m.CeldasConEstadisticos();
    // Refused before any list is touched, so a false return leaves the definition as it was.
    if (conEstadisticos && !Activo[lado]) {
        MostrarError(Traducir("No se pueden poner variables con estadísticos"), Titulo());
        return false;
    }
    if (lado == kGrpColumnas) m.RepetirColumnasTabulacion(Columnas);
    if (lado == kGrpFilas) m.RepetirFilasTabulacion(Filas);
    if (lado == kGrpCeldas) {
        TListaEnterosTabla celdas;
        m.RepetirCeldas(celdas);
        Celdas.clear();
        for (const TEntradaListaTabla& e : celdas) {
            // The packed list has no bases, so they are taken afresh from the variable; element 0
            // is the variable and the codes start at 1.
            TEntradaTabula c = EntradaCeldaGrupo(e.Lista.Elemento(0));
            for (int k = 1; k < e.Lista.Count(); ++k) c.Item.Estadisticos.Anadir(e.Lista.Elemento(k));
            Celdas.push_back(std::move(c));
        }
    }
    // Plain entries repeated into a closed list leave the flags alone, because another side's
    // statistics closed it. If rows hold statistics, repeating columns without any must not reopen
    // the cells.
    if (conEstadisticos || Activo[lado])
        for (int otro = 0; otro < 3; ++otro)
            if (otro != lado) Activo[otro] = !conEstadisticos;
    ActualizarTextos();
    return true;
}

// The grouping variable and the condition each take a line even when empty, because Leer finds
// them by position.
EscritorParametros TDefinicionTabulacionGrp::Escritor() const {
    EscritorParametros e(kCabeceraTabulacionGrp);
    e.Linea(PalabraTipo(Tipo));
    e.LineaVacia();
    e.Linea(VariableGrupo);
    e.Linea(SeleccionGrupo);
    for (int n : {Intra, MetodoFrecuencias, MetodoEstadisticos}) e.Linea(std::to_string(n));
    e.LineaVacia();
    e.Linea(kTextosTablas);
    EscribirTextos(e);
    EscribirColumnasYFilas(e, Columnas, true, Filas);
    EscribirEntradas(e, Celdas, false);
    return e;
}

bool TDefinicionTabulacionGrp::Leer(LectorParametros& l, const std::string& fichero) {
    const std::string titulo = Titulo();
    const std::string rechazo = MensajeNoContiene(fichero, Traducir("información de tabulación"));
    if (!l.LeerCabecera(kCabeceraTabulacionGrp, rechazo, titulo)) return false;
    std::string linea;
    // Heading and kind are checked before Restablecer, so a text of another kind leaves the
    // current definition intact; later failures leave it partly read.
    l.LeerLineaNoVacia(linea);
    if (linea != PalabraTipo(Tipo)) {
        std::string palabras;
        TextoTipoTabulacion(Tipo, true, palabras);
        MostrarError(MensajeNoContiene(fichero, Traducir("información de") + " " + palabras), titulo);
        return false;
    }
    Restablecer();
    // Takes the blank line after the kind word. The next two lines are read with LeerLinea because
    // either may be empty, and skipping blanks would shift everything after them.
    l.LeerLinea(linea);
    l.LeerLinea(VariableGrupo);
    l.LeerLinea(SeleccionGrupo);
    for (int* n : {&Intra, &MetodoFrecuencias, &MetodoEstadisticos}) {
        if (!l.LeerLinea(linea) || !LeerEnteroDeLinea(linea, *n)) {
            MostrarError(rechazo, titulo);
            return false;
        }
    }
    l.LeerLineaNoVacia(linea);
    if (!LeerTextos(l)) {
        MostrarError(rechazo, titulo);
        return false;
    }
    if (!l.LeerLineaNoVacia(linea) || linea != kVariablesColumnas) {
        MostrarError(Traducir("No se encuentran las variables de columnas"), titulo);
        return false;
    }
    // Each section ends at the heading of the next one, so the three must be read in this order;
    // the cells come last and have no closing heading.
    const struct {
        LadoTabulaGrp lado;
        const char* fin;
        const char* falta;
    } secciones[3] = {{kGrpColumnas, kVariablesFilas, "No se encuentran las variables de filas"},
                      {kGrpFilas, kVariablesCeldas, "No se encuentran las variables de celdas"},
                      {kGrpCeldas, nullptr, ""}};
    for (const auto& s : secciones) {
        TListaTabula& lista = Lista(s.lado);
        LectorSeccion seccion(lista, ReglasGrupo(s.lado, s.lado == kGrpCeldas || Activo[s.lado]), titulo);
        const bool cerrada = LeerSeccion(l, seccion, s.fin);
        // The text holds no bases for cells, so each takes those assigned to its variable in the
        // study.
        if (s.lado == kGrpCeldas)
            for (TEntradaTabula& c : lista) c.Item.Bases = EntradaCeldaGrupo(c.Item.Variable).Item.Bases;
        // Must run before the next section's rules are built: columns with statistics set Activo
        // to false for rows, whose section is then read without statistics. Emptying the cells
        // here loses nothing, since they are read last.
        if (std::any_of(lista.begin(), lista.end(), ConEstadisticos)) FijarLado(s.lado, true);
        if (!cerrada) {
            MostrarError(Traducir(s.falta), titulo);
            return false;
        }
    }
    return true;
}
