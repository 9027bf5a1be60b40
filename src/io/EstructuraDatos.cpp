/*
 * Writes the variables of the current study as a table study with one record a variable, and
 * builds variables back from such a table. Export first finds how many checks, jumps and filters
 * the fullest variable has, which fixes the columns, then fills them and saves the table. Import
 * loads the table into a study of its own, puts names in place of the wildcards and creates the
 * variables record by record in the current study. Conditions that cannot be added are gathered
 * and shown at the end without stopping the import. The column order of ColumnasTabla and the cell
 * order of Fila must stay in step.
 */
#include "io/EstructuraDatos.h"

#include <algorithm>
#include <array>
#include <span>

#include "io/FormatoEstructura.h"
#include "model/CodComList.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/FicheroEstudio.h"
#include "study/InterfazClaves.h"

namespace {

std::string Recortado(std::string t) {
    RecortarBlancos(t);
    return t;
}

// ---- export

// The columns of the table and, for each, its text of a variable.
struct ColumnaTabla {
    std::string nombre;
    // One text a variable, in the study's order, so position v is record v of the table.
    std::vector<std::string> valores;
};

// The most checks, jumps and filters of any variable: the numbered columns.
struct Maximos {
    int controles = 0;
    int saltos = 0;
    int filtros = 0;
};

// With one variable of 2 filters and another of 5, the table gets 5 pairs of filter columns, and
// the first variable leaves 3 of them empty.
Maximos MaximosEstudio(const TEstudi& e) {
    Maximos m;
    for (int v = 0; v < e.NumVariables(); ++v) {
        m.controles = std::max(m.controles, e.NumControles(v));
        m.saltos = std::max(m.saltos, e.NumSaltos(v));
        m.filtros = std::max(m.filtros, e.NumFiltros(v));
    }
    return m;
}

// Maxima of 1 check, 2 jumps and no filter give, after the six fixed columns, Control1, VarSalto1,
// Salto1, VarSalto2 and Salto2. Leer looks the columns up by these names, so a change here needs
// one there.
std::vector<ColumnaTabla> ColumnasTabla(const Maximos& m) {
    std::vector<ColumnaTabla> c;
    for (const char* n : {"Nombre", "Tipo", "Texto1", "Alias", "CodVal", "TamCamGra"}) c.push_back({n, {}});
    const auto numerada = [&](const std::string& n, int k) { c.push_back({n + numfmt::IntToStr(k), {}}); };
    for (int k = 1; k <= m.controles; ++k) numerada("Control", k);
    for (int k = 1; k <= m.saltos; ++k) {
        numerada("VarSalto", k);
        numerada("Salto", k);
    }
    for (int k = 1; k <= m.filtros; ++k) {
        numerada("VarFiltro", k);
        numerada("Filtro", k);
    }
    return c;
}

// Variable v's record, a cell per column in the columns' order.
void Fila(const TEstudi& e, int v, const Maximos& m, std::vector<ColumnaTabla>& c) {
    const TVariable& var = *e.Variable(v);
    // The form Tamanos reads back: size 8 with 2 decimals is "8,2", without decimals "8".
    std::string tam = numfmt::IntToStr(var.TamCampoGrabacion);
    if (var.Decimales() > 0) tam += "," + numfmt::IntToStr(var.Decimales());
    std::size_t k = 0;
    // Each call fills the next column, so the calls below must be as many as the columns, and in
    // their order.
    const auto celda = [&](std::string texto) { c[k++].valores.push_back(std::move(texto)); };
    celda(var.Nombre());
    celda(LetraEstructura(var));
    celda(var.Texto());
    celda(var.Alias);
    // CodVal does two jobs: variables of type 13 put their expression there, the others their
    // valid values. CrearVariableTabla makes the same distinction.
    celda(var.TipoVisual() == 13 ? var.Expresion() : var.ValoresValidos());
    celda(tam);
    // The empty cells of variables with fewer checks keep the columns equally long.
    for (int n = 0; n < m.controles; ++n) celda(n < e.NumControles(v) ? e.CondicionControl(v, n) : std::string());
    for (int n = 0; n < m.saltos; ++n) {
        const bool hay = n < e.NumSaltos(v);
        celda(hay ? e.VariableDestinoSalto(v, n) : std::string());
        celda(hay ? e.CondicionSalto(v, n) : std::string());
    }
    for (int n = 0; n < m.filtros; ++n) {
        const bool hay = n < e.NumFiltros(v);
        celda(hay ? e.VariableFiltro(v, n) : std::string());
        celda(hay ? e.CondicionFiltro(v, n) : std::string());
    }
}

// ---- import

struct LetraTabla {
    std::string_view letra;
    int tipo;
    // Goes to the new variable's TipoGrabacion.
    std::uint8_t grabacion;
};
// Matched whole against the upper-case cell, so "C1" never falls back to "C". "N" and "NM" both
// create type 3.
constexpr std::array<LetraTabla, 14> kLetrasTabla = {{{"C", 1, 0},
                                                      {"C1", 1, 1},
                                                      {"C2", 1, 2},
                                                      {"M", 2, 0},
                                                      {"M1", 2, 1},
                                                      {"M2", 2, 2},
                                                      {"N", 3, 0},
                                                      {"NM", 3, 0},
                                                      {"NO", 4, 0},
                                                      {"A", 5, 0},
                                                      {"F", 6, 0},
                                                      {"H", 7, 0},
                                                      {"E", 13, 0},
                                                      {"V", 14, 0}}};

// The cells of one column of the table, by record.
using Celdas = std::vector<std::string>;

// The table's columns found by name: the numbered ones while the next number exists.
struct TablaEstructura {
    // The loaded table, kept after reading because the textoc columns take their values and code
    // labels from it later.
    TEstudi estudio;
    Celdas nombres;
    Celdas tipos;
    Celdas alias;
    Celdas codval;
    Celdas tamcamgra;
    std::vector<Celdas> textos, controles, saltos, varSaltos, filtros, varFiltros;
    std::vector<int> textosc;  // columns of the table study

    // A column that was not found comes as a negative index and gives no cells; Celda then answers
    // an empty text for any record.
    Celdas Columna(int variable) const {
        Celdas c;
        for (int r = 0; variable >= 0 && r < estudio.NumRegistros(); ++r) c.push_back(estudio.LeerValor(r, variable));
        return c;
    }
    // Stops at the first number missing: with Control1 and Control3 only the first is read.
    std::vector<Celdas> Numeradas(const std::string& prefijo) const {
        std::vector<Celdas> c;
        for (int k = 1; estudio.IndiceVariable(prefijo + numfmt::IntToStr(k)) >= 0; ++k)
            c.push_back(Columna(estudio.IndiceVariable(prefijo + numfmt::IntToStr(k))));
        return c;
    }
    bool Leer(const std::string& fichero) {
        if (!CargarEstudio(estudio, fichero, true, false)) return false;
        const int nombre = estudio.IndiceVariable("nombre");
        const int tipo = estudio.IndiceVariable("Tipo");
        // Only the name and the type are required; the other columns may be missing.
        if (nombre < 0 || tipo < 0) return false;
        nombres = Columna(nombre);
        // Trimmed once here, since both the new variables and the wildcards take their names from
        // this list.
        for (std::string& n : nombres) n = Recortado(n);
        tipos = Columna(tipo);
        alias = Columna(estudio.IndiceVariable("Alias"));
        codval = Columna(estudio.IndiceVariable("CodVal"));
        tamcamgra = Columna(estudio.IndiceVariable("TamCamGra"));
        textos = Numeradas("texto");
        controles = Numeradas("control");
        saltos = Numeradas("salto");
        varSaltos = Numeradas("VarSalto");
        filtros = Numeradas("filtro");
        varFiltros = Numeradas("VarFiltro");
        // Kept as column indexes and not as cells: their values are codes, and the label has to be
        // looked up in the table study.
        for (int k = 1; estudio.IndiceVariable("textoc" + numfmt::IntToStr(k)) >= 0; ++k)
            textosc.push_back(estudio.IndiceVariable("textoc" + numfmt::IntToStr(k)));
        return true;
    }
    // Covers missing columns too, so callers need not ask whether one exists.
    static std::string Celda(const Celdas& c, int r) {
        return static_cast<std::size_t>(r) < c.size() ? c[static_cast<std::size_t>(r)] : std::string();
    }
    // The wildcards of the text, check, jump and filter cells.
    void Comodines(std::vector<std::string>& errores) {
        // A failed cell keeps its wildcard and adds a message with its record's name; the rest go
        // on.
        for (std::vector<Celdas>* grupo : {&textos, &controles, &saltos, &varSaltos, &filtros, &varFiltros})
            for (Celdas& columna : *grupo)
                for (std::size_t r = 0; r < columna.size(); ++r)
                    if (!SustituirComodin(columna[r], static_cast<int>(r), nombres))
                        errores.push_back(Traducir("Error en la definición del comodín para la variable: ") +
                                          Celda(nombres, static_cast<int>(r)));
    }
};

// TamCamGra "n": recording size and integer part n, no decimals; "a,b":
// decimals b, integer part a - b - 1, recording size a. A cell that is not
// such a number leaves the new variable's sizes.
void Tamanos(TVariable& v, const std::string& celda) {
    const std::size_t coma = celda.find(',');
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (coma == std::string::npos) {
        // Nothing is set before the whole cell has proved valid, here and in the form with a
        // comma.
        if (!TextoAEntero(Recortado(celda), a) || a < 0) return;
        v.TamCampoGrabacion = a;
        v.Longitud = a;
        v.SetDecimales(0);
        return;
    }
    if (!TextoAEntero(Recortado(celda.substr(0, coma)), a) || !TextoAEntero(Recortado(celda.substr(coma + 1)), b) ||
        a < 0 || b < 0)
        return;
    v.SetDecimales(b);
    // One place goes to the decimal point: "8,2" leaves 5 for the integer part.
    v.Longitud = a - b - 1;
    v.TamCampoGrabacion = a;
}

// Creates record r's variable and then its checks, jumps and filters, before the next record is
// looked at. Its conditions are therefore added while the variables of later records do not exist
// yet.
void CrearVariableTabla(TablaEstructura& t, int r, std::vector<std::string>& errores) {
    TEstudi& e = EstudioActual();
    const std::string nombre = TablaEstructura::Celda(t.nombres, r);
    const std::string letra = cp1252::Upper(Recortado(TablaEstructura::Celda(t.tipos, r)));
    const auto l =
        std::find_if(kLetrasTabla.begin(), kLetrasTabla.end(), [&](const LetraTabla& x) { return x.letra == letra; });
    // Skipped without a message: an unknown type, an empty name or a name already in the study. An
    // import into an open study thus keeps its variables, and of two records with the same name
    // the first one wins.
    if (l == kLetrasTabla.end() || nombre.empty() || e.IndiceVariable(nombre) >= 0) return;
    const int i = e.CrearVariable(nombre, l->tipo);
    TVariable* v = e.Variable(i);
    if (!v) return;
    v->TipoGrabacion = l->grabacion;
    v->Alias = TablaEstructura::Celda(t.alias, r);
    Tamanos(*v, TablaEstructura::Celda(t.tamcamgra, r));
    std::string etiqueta;
    // The text columns are joined with blanks: "Edad" and "en años" give "Edad en años". The blank
    // left over at the end is trimmed below.
    for (const Celdas& c : t.textos) etiqueta += TablaEstructura::Celda(c, r) + " ";
    for (int columna : t.textosc) {
        const std::string valor = t.estudio.LeerValor(r, columna);
        if (valor.empty()) continue;
        // Adds the label of the code in the cell, not the code itself.
        etiqueta += TextoCodigo(t.estudio, columna, PosicionCodigoDefinicion(t.estudio, columna, valor)) + " ";
    }
    etiqueta = Recortado(etiqueta);
    // A record without text leaves the label the variable was created with.
    if (!etiqueta.empty()) v->SetTexto(etiqueta);
    const std::string codval = TablaEstructura::Celda(t.codval, r);
    if (l->tipo == 13) {
        v->SetTexto2(codval);
    } else {
        v->SetValoresValidos(codval);
        // The codes are generated from the same ranges just set as valid values.
        if (!codval.empty()) GenerarCodigosDeRangos(i, codval);
    }
    const std::string nombreVar = e.NombreVariable(i);
    for (const Celdas& c : t.controles) {
        const std::string condicion = TablaEstructura::Celda(c, r);
        // A check that is refused only adds a message; the variable and its other conditions stay.
        if (!condicion.empty() && !e.AnadirControl(i, condicion, true, "", 0))
            errores.push_back(Traducir("Control en") + " " + nombreVar + " : " + condicion);
    }
    // Condition and target pair up by number, Salto2 with VarSalto2. The conditions lead: a target
    // without one is ignored, and a condition whose target column is missing is added with an
    // empty target.
    for (std::size_t k = 0; k < t.saltos.size(); ++k) {
        const std::string condicion = TablaEstructura::Celda(t.saltos[k], r);
        const std::string destino = k < t.varSaltos.size() ? TablaEstructura::Celda(t.varSaltos[k], r) : std::string();
        if (!condicion.empty() && !e.AnadirSalto(i, destino, condicion, true, ""))
            errores.push_back(Traducir("Salto en") + " " + nombreVar + " : " + condicion);
    }
    // Paired like the jumps, with the variable the filter comes from.
    for (std::size_t k = 0; k < t.filtros.size(); ++k) {
        const std::string condicion = TablaEstructura::Celda(t.filtros[k], r);
        const std::string origen = k < t.varFiltros.size() ? TablaEstructura::Celda(t.varFiltros[k], r) : std::string();
        if (!condicion.empty() && !e.AnadirFiltro(i, origen, condicion, true, ""))
            errores.push_back(Traducir("Filtro en") + " " + nombreVar + " : " + condicion);
    }
}

}  // namespace

// Replaces a wildcard such as <#NVAR+2#> by the name found that many records away: in record 4 it
// takes nombres[6], while <#NVAR#> takes the record's own name. False means the wildcard points
// before the first record, as <#NVAR-5#> does in record 4; the cell is then left as it was.
bool SustituirComodin(std::string& celda, int registro, const std::vector<std::string>& nombres) {
    const std::size_t inicio = celda.find("<#");
    // The search for the end starts after the opening mark, so the "#" of "<#>" does not serve for
    // both. Without an opening mark fin is npos too, and one test covers both cases.
    const std::size_t fin = inicio == std::string::npos ? inicio : celda.find("#>", inicio + 2);
    if (fin == std::string::npos) return true;
    const std::string comodin = celda.substr(inicio, fin + 2 - inicio);
    // Something else between the marks is ordinary text, not an error.
    if (comodin.find("NVAR") == std::string::npos) return true;
    long long destino = registro;
    const std::size_t signo = comodin.find_first_of("+-");
    // A sign without a digit right after it counts as no offset.
    if (signo != std::string::npos && signo + 1 < comodin.size() && comodin[signo + 1] >= '0' &&
        comodin[signo + 1] <= '9') {
        long long k = 0;
        // Stops taking digits once k reaches 1000000000, so a long number cannot overflow.
        for (std::size_t p = signo + 1; p < comodin.size() && comodin[p] >= '0' && comodin[p] <= '9' && k < 1000000000; ++p)
            k = k * 10 + (comodin[p] - '0');
        destino += comodin[signo] == '-' ? -k : k;
    }
    if (destino < 0) return false;
    const std::size_t d = static_cast<std::size_t>(destino);
    // Past the last record the wildcard becomes an empty text and still counts as replaced.
    ReemplazarTexto(celda, comodin, d < nombres.size() ? nombres[d] : std::string());
    return true;
}

bool ExportarEstructuraDatos(const std::string& fichero) {
    const TEstudi& e = EstudioActual();
    const Maximos maximos = MaximosEstudio(e);
    std::vector<ColumnaTabla> columnas = ColumnasTabla(maximos);
    TformBarPro::Iniciar("Creando estructura", e.NumVariables());
    for (int v = 0; v < e.NumVariables(); ++v) {
        Fila(e, v, maximos, columnas);
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    // A separate study, so the current one is only read. Its columns are created with type 5, the
    // one the letter "A" stands for in kLetrasTabla.
    TEstudi tabla;
    for (const ColumnaTabla& c : columnas) tabla.CrearVariable(c.nombre, 5);
    // A study without variables still gives a table, with its six fixed columns and no records.
    if (e.NumVariables() > 0 && tabla.AnadirRegistros(e.NumVariables()) >= 0)
        for (std::size_t k = 0; k < columnas.size(); ++k)
            tabla.EscribirTextos(static_cast<int>(k), 0, std::span<const std::string>(columnas[k].valores));
    return GuardarEstudio(tabla, fichero, true);
}

bool ImportarEstructuraDatos(const std::string& fichero, bool nuevo) {
    TablaEstructura tabla;
    // Read before the current study is closed: a file that cannot be used leaves that study open.
    if (!tabla.Leer(fichero)) return false;
    if (nuevo) CerrarEstudio();
    // The conditions compile against the study that takes the variables.
    ActivarEstudio(&EstudioActual());
    std::vector<std::string> errores;
    // Before any variable is created, because the conditions are added with the names already in
    // place.
    tabla.Comodines(errores);
    const int registros = static_cast<int>(tabla.nombres.size());
    TformBarPro::Iniciar("Cargando variables", registros);
    for (int r = 0; r < registros; ++r) {
        CrearVariableTabla(tabla, r, errores);
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    // Refused conditions and wildcards are shown, yet the import counts as done; false means only
    // that the table could not be read.
    if (!errores.empty()) MostrarInformacion(errores, "errores");
    return true;
}
