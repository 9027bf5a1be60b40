/*
 * Sorts the records of the current study into lists, one per combination of group codes or one per
 * code of a single variable, and runs a job once per list. Two function-local statics hold the
 * state: the combination set with its selection, and the layers of one variable. Both are
 * snapshots taken when they are built, so a change in the data or the group marks needs a new
 * start. RepetirPorGruposCalculo shows the order of calls: build, select, run the job, end the
 * selection, release.
 */
#include "tabulation/GruposCalculo.h"

#include <cstdint>
#include <memory>

#include "model/CodComList.h"
#include "model/Misc.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

// Two kinds of index meet here: clasificaciones goes by study variable and is null for those
// outside the groups, while codigos runs parallel to variables, which holds the group variables in
// ascending study order.
struct Conjunto {
    bool existe = false;
    // Per variable of the study: its classification when it is a group variable.
    std::vector<std::unique_ptr<TCodComList>> clasificaciones;
    std::vector<int> variables;
    int combinaciones = -1;
    // The records of each combination.
    std::vector<std::vector<int>> registros;
    bool seleccionada = false;
    int actual = -1;
    std::vector<int> codigos;
    std::string texto;
};

Conjunto& Estado() {
    static Conjunto c;
    return c;
}

// With nothing listed, variable is -1 and registros is empty; otherwise registros goes by code
// index.
struct Capas {
    int variable = -1;
    std::vector<std::vector<int>> registros;
};

Capas& EstadoCapas() {
    static Capas c;
    return c;
}

int NumCodigosVariable(int variable) {
    const TEntradaVariable* e = VariablePorIndice(variable);
    return e && e->Objeto ? e->Objeto->NumCodigos() : 0;
}

// The code indices of every record's value, one pass per variable.
std::vector<std::vector<int>> CodigosPorRegistro(int variable, const TCodComList& lista) {
    const int n = NumRegistros();
    std::vector<std::vector<int>> codigos(static_cast<std::size_t>(n));
    TClasificadorCodigos clasificador(variable, lista, false);
    // Classes below kClasePrimerCodigo are dropped and the rest shifted to start at 0. A record
    // left with no code gets an empty list and so enters no combination or layer.
    for (int r = 0; r < n; ++r)
        for (std::int32_t c : clasificador.Clasificar(r))
            if (c >= kClasePrimerCodigo) codigos[static_cast<std::size_t>(r)].push_back(c - kClasePrimerCodigo);
    return codigos;
}

// Every combination each record belongs to: the product of its code sets.
void ListarRegistros(Conjunto& s) {
    s.registros.assign(static_cast<std::size_t>(s.combinaciones), {});
    if (s.combinaciones <= 0) return;
    std::vector<std::vector<std::vector<int>>> porVariable;
    std::vector<int> multiplo(s.variables.size(), 1);
    // Place values of the combination number: the last variable counts by 1, an earlier one by the
    // product of the code counts after it. With 3, 2 and 4 codes they are 8, 4 and 1, so codes 2,
    // 1, 3 give 16 + 4 + 3 = 23, the last of the 24.
    for (std::size_t k = s.variables.size(); k-- > 1;)
        multiplo[k - 1] = multiplo[k] * NumCodigosVariable(s.variables[k]);
    for (int v : s.variables)
        porVariable.push_back(CodigosPorRegistro(v, *s.clasificaciones[static_cast<std::size_t>(v)]));
    std::vector<int> parciales;
    std::vector<int> siguientes;
    for (int r = 0; r < NumRegistros(); ++r) {
        // Starting from the single partial 0, each variable replaces the partials by their sums
        // with its codes. With place values 4 and 1, codes {0, 2} and then {1} give 0, 8 and then
        // 1, 9. An empty code list leaves no partials, and without group variables the 0 remains,
        // putting the record in combination 0.
        parciales.assign(1, 0);
        for (std::size_t k = 0; k < s.variables.size() && !parciales.empty(); ++k) {
            siguientes.clear();
            for (int p : parciales)
                for (int c : porVariable[k][static_cast<std::size_t>(r)]) siguientes.push_back(p + c * multiplo[k]);
            parciales.swap(siguientes);
        }
        for (int n : parciales) s.registros[static_cast<std::size_t>(n)].push_back(r);
    }
}

}  // namespace

std::int64_t ProductoCodigosGrupos() {
    std::int64_t producto = 1;
    for (int v = 0; v < NumVariables(); ++v) {
        const TEntradaVariable* e = VariablePorIndice(v);
        if (!e || !e->Objeto || !e->Objeto->EnGrupoCalculo) continue;
        // On overflow the stored result is the wrapped one, so it is replaced by the largest
        // value, which stays above the limit. A variable without codes makes the product 0.
        if (__builtin_mul_overflow(producto, static_cast<std::int64_t>(e->Objeto->NumCodigos()), &producto))
            producto = INT64_MAX;
    }
    return producto;
}

bool ComprobarCombinacionesGrupos(const std::string& titulo) {
    const std::int64_t producto = ProductoCodigosGrupos();
    if (producto <= kMaxCombinacionesGrupos) return true;
    // The 500 is part of the translated text, so a change of kMaxCombinacionesGrupos has to be
    // made here too.
    const std::string texto = Traducir("Se ha excedido el número de combinaciones permitidas") + "\r" +
                              Traducir("Se iban a crear") + " " + numfmt::IntToStr(producto) + " " +
                              Traducir("combinaciones y el máximo son 500");
    MostrarError(texto, titulo);
    return false;
}

bool IniciarGruposCombinados() {
    LiberarGruposCombinados();
    Conjunto& s = Estado();
    s.existe = true;
    // Set before the check, so that a refused set reports 0 combinations and not the -1 of a set
    // that does not exist.
    s.combinaciones = 0;
    if (!ComprobarCombinacionesGrupos("Grupos de cálculo")) return false;
    s.clasificaciones.resize(static_cast<std::size_t>(NumVariables()));
    std::int64_t producto = 1;
    for (int v = 0; v < NumVariables(); ++v) {
        const TEntradaVariable* e = VariablePorIndice(v);
        if (!e || !e->Objeto || !e->Objeto->EnGrupoCalculo) continue;
        s.clasificaciones[static_cast<std::size_t>(v)] = CrearCodComList(v);
        s.variables.push_back(v);
        producto *= e->Objeto->NumCodigos();
    }
    // The product passed the limit of 500, so it fits an int. Without group variables it is 1, a
    // single combination holding all the records.
    s.combinaciones = static_cast<int>(producto);
    ListarRegistros(s);
    return true;
}

int NumeroCombinacionesGrupos() { return Estado().existe ? Estado().combinaciones : -1; }

void SeleccionarCombinacionGrupos(int n) {
    Conjunto& s = Estado();
    if (!s.existe || n < 0 || n >= s.combinaciones) return;
    s.seleccionada = true;
    s.actual = n;
    s.codigos.assign(s.variables.size(), 0);
    s.texto.clear();
    // Undoes the numbering of ListarRegistros by taking remainders from the last variable back.
    // With 3, 2 and 4 codes, 23 gives 3 and leaves 5, then 1 and leaves 2, then 2. No code count
    // is 0 here, since n is below their product. Each part goes in front of the text, which
    // therefore reads in study order.
    for (std::size_t k = s.variables.size(); k-- > 0;) {
        const int variable = s.variables[k];
        const TVariable& v = *VariablePorIndice(variable)->Objeto;
        const int c = n % v.NumCodigos();
        n /= v.NumCodigos();
        s.codigos[k] = c;
        const std::string parte = v.Nombre() + "=" + TMisc::QuitarCircunflejos(v.EtiquetaCodigo(c));
        s.texto = s.texto.empty() ? parte : s.texto + "," + parte;
    }
}

std::string TextoCombinacionGrupos() { return " [ " + Estado().texto + " ] "; }

bool RegistroEnCombinacionGrupos() {
    const Conjunto& s = Estado();
    if (!s.seleccionada) return true;
    for (std::size_t k = 0; k < s.variables.size(); ++k) {
        const int variable = s.variables[k];
        const auto codigos = CodigosDeValor(variable, *s.clasificaciones[static_cast<std::size_t>(variable)]);
        // The selection holds codes from 0, so the shift is added back before looking for the
        // class; one variable without it rules the record out.
        if (codigos->Posicion(kClasePrimerCodigo + s.codigos[k]) < 0) return false;
    }
    return true;
}

// The pointer leads into the set: a new selection does not disturb it, but releasing or rebuilding
// the set ends its life.
const std::vector<int>* RegistrosCombinacionGrupos() {
    const Conjunto& s = Estado();
    return s.seleccionada ? &s.registros[static_cast<std::size_t>(s.actual)] : nullptr;
}

void FinCombinacionGrupos() {
    Conjunto& s = Estado();
    s.seleccionada = false;
    s.actual = -1;
    s.codigos.clear();
}

void LiberarGruposCombinados() {
    const std::string texto = Estado().texto;
    Estado() = Conjunto{};
    // The text stays until the next selection.
    Estado().texto = texto;
}

// The set keeps ownership, so the pointer must not be used after the set is released.
const TCodComList* ClasificacionGrupo(int variable) {
    const Conjunto& s = Estado();
    if (!s.existe || variable < 0 || variable >= static_cast<int>(s.clasificaciones.size())) return nullptr;
    return s.clasificaciones[static_cast<std::size_t>(variable)].get();
}

bool IniciarCapas(int variable) {
    // Released first, so that a failed start leaves no layers from an earlier variable.
    LiberarCapas();
    const std::unique_ptr<TCodComList> lista = VariablePorIndice(variable) ? CrearCodComList(variable) : nullptr;
    if (!lista) return false;
    Capas& c = EstadoCapas();
    c.variable = variable;
    c.registros.assign(static_cast<std::size_t>(NumCodigosVariable(variable)), {});
    const std::vector<std::vector<int>> codigos = CodigosPorRegistro(variable, *lista);
    for (std::size_t r = 0; r < codigos.size(); ++r)
        for (int k : codigos[r])
            if (k < static_cast<int>(c.registros.size())) c.registros[static_cast<std::size_t>(k)].push_back(static_cast<int>(r));
    return true;
}

const std::vector<int>* RegistrosCapa(int variable, int codigo) {
    const Capas& c = EstadoCapas();
    // Asking for variable -1 with no layers passes the first test but fails on the empty list, so
    // it also gives null.
    if (variable != c.variable || codigo < 0 || codigo >= static_cast<int>(c.registros.size())) return nullptr;
    return &c.registros[static_cast<std::size_t>(codigo)];
}

void LiberarCapas() { EstadoCapas() = Capas{}; }

void RepetirPorGruposCalculo(const TrabajoPorGrupos& trabajo) {
    if (GruposCalculoCom()) {
        // The result can be ignored: a refused set has 0 combinations and the loop does not run.
        IniciarGruposCombinados();
        for (int n = 0; n < NumeroCombinacionesGrupos(); ++n) {
            SeleccionarCombinacionGrupos(n);
            const bool seguir = trabajo(-1, -1, true);
            // The selection ends before the answer is looked at, so stopping early does not leave
            // one active.
            FinCombinacionGrupos();
            if (!seguir) break;
        }
        LiberarGruposCombinados();
        return;
    }
    if (!GruposCalculoUni()) {
        trabajo(-1, 0, false);
        return;
    }
    // Tested by both loops, so a false answer also skips the remaining variables, while the layers
    // in use are still released.
    bool seguir = true;
    for (int v = 0; seguir && v < NumVariables(); ++v) {
        const TVariable* var = EstudioActual().Variable(v);
        if (!var || !var->EnGrupoCalculo) continue;
        IniciarCapas(v);
        for (int m = 0; seguir && m < var->NumCodigos(); ++m) seguir = trabajo(v, m, true);
        LiberarCapas();
    }
}
