/*
 * Keeps the grid of variable names behind a summary table, turns it into a settings text and back,
 * and has the tabulation engine compute it. Placing a block or reading a text fills the cells and
 * also a row list that holds a variable once; Definir hands that list, not the grid, to the
 * engine. The current cell X, Y says where the next block goes and moves right after each run.
 * Names of variables and bases are looked up in the current study, so placing, checking, writing
 * and reading all depend on it.
 */
#include "tables/CuadroResumen.h"

#include <algorithm>
#include <cctype>

#include "macros/FicheroParametrosDialogo.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

constexpr int kTipoExpresion = 13;
constexpr int kTipoVirtual = 14;
constexpr const char* kBaseTotal = "BASE TOTAL";
// LeerTexto drops this prefix with substr(5), so a change of its length has to be made there too.
constexpr const char* kPrefijoBase = "BASE:";
constexpr const char* kTituloTabulacionGeneral = "Tabulación general";


bool EmpiezaPor(const std::string& s, const char* prefijo) { return s.rfind(prefijo, 0) == 0; }

// Splits at tabs, keeping empty fields between them but adding none after a closing tab: a, tab,
// tab, b, tab gives a, an empty field and b.
std::vector<std::string> Campos(const std::string& linea) {
    std::vector<std::string> campos;
    std::size_t desde = 0;
    while (desde < linea.size()) {
        const std::size_t tab = linea.find('\t', desde);
        if (tab == std::string::npos) {
            campos.push_back(linea.substr(desde));
            break;
        }
        campos.push_back(linea.substr(desde, tab - desde));
        desde = tab + 1;
    }
    return campos;
}

std::string Formato(const char* patron, const std::string& a, const std::string& b = {}) {
    std::string t = Traducir(patron);
    for (const std::string* valor : {&a, &b}) {
        const std::size_t p = t.find("%s");
        if (p != std::string::npos) t.replace(p, 2, *valor);
    }
    return t;
}

// A base line read: its cell and its base's name.
struct TLineaBase {
    int Fila = 0;
    int Columna = 0;
    std::string Nombre;
};

// texto comes without its prefix: the fields 3, 1 and BASE TOTAL mean row 3, column 1, the total
// base. On false b may be half filled and must be dropped.
bool LeerLineaBase(const std::string& texto, TLineaBase& b) {
    const std::vector<std::string> c = Campos(texto);
    return c.size() >= 3 && LeerEnteroDeLinea(c[0], b.Fila) && LeerEnteroDeLinea(c[1], b.Columna) &&
           !(b.Nombre = c[2]).empty();
}

}  // namespace

namespace {

// The bases of the base lines of cell (c, r); names the study lacks are told.
TIntegerList BasesDeCelda(const std::vector<TLineaBase>& bases, int r, int c) {
    TIntegerList lista;
    for (const TLineaBase& b : bases) {
        if (b.Fila != r || b.Columna != c) continue;
        if (b.Nombre == kBaseTotal) {
            lista.Anadir(-1);
        } else if (const int k = IndiceBase(b.Nombre); k >= 0) {
            lista.Anadir(k);
        } else {
            MostrarMensaje(Traducir("No se ha encontrado la base") + " " + b.Nombre, kTituloCuadroResumen);
        }
    }
    return lista;
}

}  // namespace

std::string RecortarLinea(const std::string& s) {
    // The casts matter: isspace is undefined for negative values, which accented letters give
    // where char is signed.
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// i is left just past the line returned, so repeated calls walk through the text.
bool SiguienteNoVacia(const std::vector<std::string>& lineas, std::size_t& i, std::string& linea) {
    while (i < lineas.size())
        if (!(linea = RecortarLinea(lineas[i++])).empty()) return true;
    return false;
}

bool EsTextoCuadroResumenEscalas(const std::vector<std::string>& lineas) {
    int vistas = 0;
    for (const std::string& l : lineas) {
        const std::string t = RecortarLinea(l);
        if (t.empty() || ++vistas < 2) continue;
        int n = 0;
        return !LeerEnteroDeLinea(t, n);
    }
    return false;
}

// A position outside the grid reads as empty, so callers may probe cells the grid has not grown to
// yet. Cells lie row by row: with 7 columns, (2, 3) is at 3 * 7 + 2 = 23. The reference lasts
// until the next resize.
const std::string& TDefinicionResumen::Celda(int c, int r) const {
    static const std::string vacia;
    if (c < 0 || r < 0 || c >= columnas_ || r >= filas_) return vacia;
    return celdas_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columnas_) + static_cast<std::size_t>(c)];
}

// Writing past the edge grows the grid just enough: (8, 2) in a 7 x 8 grid makes it 9 x 8.
// Negative positions are ignored.
void TDefinicionResumen::PonerCelda(int c, int r, const std::string& texto) {
    if (c < 0 || r < 0) return;
    if (c >= columnas_ || r >= filas_) Redimensionar(std::max(columnas_, c + 1), std::max(filas_, r + 1));
    celdas_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columnas_) + static_cast<std::size_t>(c)] = texto;
}

// Keeps the cells both sizes share and loses the rest. The old sizes must stay in place until the
// copy is done, because Celda uses them to find each cell in the old vector.
void TDefinicionResumen::Redimensionar(int columnas, int filas) {
    std::vector<std::string> nuevas(static_cast<std::size_t>(columnas) * static_cast<std::size_t>(filas));
    for (int r = 0; r < std::min(filas, filas_); ++r)
        for (int c = 0; c < std::min(columnas, columnas_); ++c)
            nuevas[static_cast<std::size_t>(r) * static_cast<std::size_t>(columnas) + static_cast<std::size_t>(c)] =
                Celda(c, r);
    celdas_ = std::move(nuevas);
    columnas_ = columnas;
    filas_ = filas;
}

// The last column counts variable cells alone, but the last row counts row names too, so a lone
// name at (0, 3) gives column 0 and row 3. Zero means none, and also keeps the search from the far
// end going.
void TDefinicionResumen::RecalcularLimites() {
    ultimaColumna_ = 0;
    ultimaFila_ = 0;
    for (int c = columnas_ - 1; c >= 1 && ultimaColumna_ == 0; --c)
        for (int r = 1; r < filas_; ++r)
            if (!Celda(c, r).empty()) ultimaColumna_ = c;
    for (int r = filas_ - 1; r >= 1 && ultimaFila_ == 0; --r)
        for (int c = 0; c < columnas_; ++c)
            if (!Celda(c, r).empty()) ultimaFila_ = r;
}

void TDefinicionResumen::Reiniciar() {
    columnas_ = filas_ = 0;
    celdas_.clear();
    Redimensionar(kColumnasIniciales, kFilasIniciales);
    ultimaColumna_ = ultimaFila_ = 0;
    X = Y = 1;
}

bool TDefinicionResumen::TieneFila(const std::string& nombre) const {
    return std::any_of(filasTabla_.begin(), filasTabla_.end(),
                       [&](const TEntradaTabula& e) { return e.Texto == nombre; });
}

TEntradaTabula EntradaResumen(int variable) {
    TEntradaTabula e;
    const TVariable& v = *EstudioActual().Variable(variable);
    e.Texto = v.Nombre();
    e.Item.Variable = variable;
    if (v.Bases().Count() > 0)
        e.Item.Bases = v.Bases();
    else
        e.Item.Bases.Anadir(-1);
    return e;
}

void TDefinicionResumen::AnadirFila(int variable, const TIntegerList* bases) {
    TEntradaTabula e = EntradaResumen(variable);
    if (bases) e.Item.Bases = *bases;
    filasTabla_.push_back(std::move(e));
}

bool TDefinicionResumen::AnadirBloque(const std::vector<int>& variables, int factor) {
    // Column 0 and row 0 hold names and titles; nothing is placed there, and that is no failure.
    if (X == 0 || Y == 0) return true;
    // Outlives the call: Validar checks that the variables of the last block share a type.
    variablesBloque_.clear();
    for (const int v : variables) {
        const TVariable* variable = v >= 0 && v < EstudioActual().NumVariables() ? EstudioActual().Variable(v) : nullptr;
        if (variable && variable->TipoDato() != kTipoExpresion && variable->TipoDato() != kTipoVirtual)
            variablesBloque_.push_back(v);
    }
    const std::size_t n = variablesBloque_.size();
    if (factor <= 0) {
        // With n = 0 the unsigned n - 1 would wrap round, hence the test.
        if (n > 0) ColocarRun(variablesBloque_, 0, n - 1);
        return true;
    }
    const auto f = static_cast<std::size_t>(factor);
    // Tested before anything is placed, so a refused block leaves the grid as it was: 5 variables
    // with factor 2 leave 1 over.
    if (n % f != 0) {
        MostrarError(Traducir(kTextoFactorIncompleto), kTituloFactorAgrupacion);
        return false;
    }
    // 6 variables with factor 3 from cell (1, 1) fill rows 1 to 3 of column 1, then of column 2,
    // as ColocarRun moves X on and leaves Y.
    for (std::size_t desde = 0; desde < n; desde += f) ColocarRun(variablesBloque_, desde, desde + f - 1);
    return true;
}

void TDefinicionResumen::ColocarRun(const std::vector<int>& variables, std::size_t primero, std::size_t ultimo) {
    if (variables.empty() || X == 0 || Y == 0) return;
    ultimaColumna_ = std::max(ultimaColumna_, X);
    if (RecortarLinea(Celda(X, 0)).empty()) PonerCelda(X, 0, "COL" + std::to_string(X));
    for (std::size_t h = primero; h <= ultimo; ++h) {
        const int r = Y + static_cast<int>(h - primero);
        if (r >= filas_) Redimensionar(columnas_, r + 1);
        if (RecortarLinea(Celda(0, r)).empty()) PonerCelda(0, r, "VAR" + std::to_string(r));
        const std::string nombre = EstudioActual().Variable(variables[h])->Nombre();
        // A variable may stand in several cells but is tabulated once.
        if (!TieneFila(nombre)) AnadirFila(variables[h], nullptr);
        ultimaFila_ = std::max(ultimaFila_, r);
        PonerCelda(X, r, nombre);
    }
    // At the last column one more is added so that X can move on: with X = 6 in 7 columns the grid
    // gets 8 and X becomes 7.
    if (X == columnas_ - 1) Redimensionar(columnas_ + 1, filas_);
    if (X < columnas_ - 1) ++X;
}

// The limits are worked out first because the rectangle is cut to them; otherwise PonerCelda would
// grow the grid for a rectangle past its edge. Afterwards the last used cells may have gone.
void TDefinicionResumen::EliminarCeldas(int c0, int r0, int c1, int r1) {
    RecalcularLimites();
    c0 = std::max(c0, 1);
    r0 = std::max(r0, 1);
    c1 = std::min(c1, ultimaColumna_);
    r1 = std::min(r1, ultimaFila_);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) PonerCelda(c, r, {});
    RecalcularLimites();
}

// Stops at the first failure. An empty grid passes the checks on names; for a missing name X = 0
// puts the current cell on it.
bool TDefinicionResumen::Validar() {
    RecalcularLimites();
    if (Celda(0, 1).empty() && (ultimaColumna_ >= 1 || ultimaFila_ > 0)) {
        MostrarError(Traducir("Debe definir el identificador de los registros"), "Copiar variables y/o registros");
        X = 0;
        Y = 1;
        return false;
    }
    for (int r = 1; r <= ultimaFila_; ++r) {
        if (!RecortarLinea(Celda(0, r)).empty()) continue;
        MostrarError(Traducir("Nombre de variable incorrecto en fila."), "Comprobando nombres de variables");
        X = 0;
        Y = r;
        return false;
    }
    if (!variablesBloque_.empty()) {
        TIntegerList indices;
        for (const int v : variablesBloque_) indices.Anadir(v);
        int primero = 0, ultimo = 0;
        if (!EstudioActual().MismoTipo(indices, primero, ultimo)) {
            MostrarError(Formato("Los tipos de las variables %s y %s no coinciden.",
                                 EstudioActual().Variable(primero)->Nombre(), EstudioActual().Variable(ultimo)->Nombre()),
                         "Comprobando formato de variables");
            return false;
        }
    }
    return true;
}

TDefinicionResumen TDefinicionResumen::Recortada() const {
    // Two titles and an empty corner give 2 + 1 = 3 columns, the column of names included.
    int titulos = 0, nombres = 0;
    for (int c = 0; c < columnas_; ++c) titulos += Celda(c, 0).empty() ? 0 : 1;
    for (int r = 0; r < filas_; ++r) nombres += Celda(0, r).empty() ? 0 : 1;
    TDefinicionResumen d = *this;
    d.Redimensionar(titulos + 1, nombres + 1);
    d.RecalcularLimites();
    return d;
}

// Writes the layout LeerTexto expects: heading, factor, base lines, then the matrix with a tab
// after each cell. An empty row thus comes out as a line of tabs, not an empty line, which keeps
// the row numbers right on reading.
EscritorParametros TDefinicionResumen::Escritor(int factor) const {
    EscritorParametros w(kCabeceraCuadroResumen);
    w.Linea(std::to_string(factor > 0 ? factor : 0));
    w.LineaVacia();
    w.Linea("Bases");
    for (int r = 1; r < filas_; ++r) {
        for (int c = 1; c < columnas_; ++c) {
            if (Celda(c, r).empty()) continue;
            const std::string celda = kPrefijoBase + std::to_string(r) + "\t" + std::to_string(c) + "\t";
            const int v = IndiceVariable(Celda(c, r));
            // Bases come from the variable in the study, not from the row list; an unknown name
            // gets the total base.
            const TIntegerList* bases = v >= 0 ? &EstudioActual().Variable(v)->Bases() : nullptr;
            if (!bases || bases->Count() == 0) {
                w.Linea(celda + kBaseTotal);
                continue;
            }
            for (const int b : bases->Items()) w.Linea(celda + (b < 0 ? std::string(kBaseTotal) : NombreBase(b)));
        }
    }
    w.Linea("Matriz");
    for (int r = 0; r < filas_; ++r) {
        std::string linea;
        for (int c = 0; c < columnas_; ++c) linea += Celda(c, r) + "\t";
        w.Linea(linea);
    }
    w.LineaVacia();
    return w;
}

std::string TDefinicionResumen::Texto(int factor) const { return Escritor(factor).Texto(); }

bool TDefinicionResumen::LeerTexto(const std::vector<std::string>& lineas, int& factor) {
    std::size_t i = 0;
    std::string linea;
    // EsTextoCuadroResumenEscalas reads the list afresh, so i still stands after the heading when
    // the factor line is fetched.
    if (!SiguienteNoVacia(lineas, i, linea) || !EmpiezaPor(linea, kCabeceraCuadroResumen) ||
        EsTextoCuadroResumenEscalas(lineas) || !SiguienteNoVacia(lineas, i, linea) || !LeerEnteroDeLinea(linea, factor)) {
        MostrarError(Traducir(kTextoNoEsCuadroResumen), kTituloCuadroResumen);
        RecalcularLimites();
        return false;
    }
    std::vector<TLineaBase> bases;
    std::vector<std::vector<std::string>> matriz;
    bool enMatriz = false;
    for (; i < lineas.size(); ++i) {
        const std::string t = RecortarLinea(lineas[i]);
        if (enMatriz) {
            // The untrimmed line is tested and split: leading tabs are empty cells, and trimming
            // them would shift the others left.
            if (!lineas[i].empty()) matriz.push_back(Campos(lineas[i]));
            continue;
        }
        TLineaBase b;
        if (EmpiezaPor(t, "Matriz"))
            enMatriz = true;
        else if (EmpiezaPor(t, kPrefijoBase) && LeerLineaBase(t.substr(5), b))
            bases.push_back(b);
    }
    Reiniciar();
    std::size_t ancho = 0;
    for (const auto& fila : matriz) ancho = std::max(ancho, fila.size());
    const int n = static_cast<int>(matriz.size());
    // Never below 7 x 8. 10 rows of text give 11, one spare, while 8 give 8.
    Redimensionar(std::max(kColumnasIniciales, static_cast<int>(ancho)), n > kFilasIniciales ? n + 1 : kFilasIniciales);
    for (int r = 0; r < n; ++r) {
        const auto& fila = matriz[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(fila.size()); ++c) {
            const std::string& campo = fila[static_cast<std::size_t>(c)];
            if (r == 0 || c == 0) {
                PonerCelda(c, r, RecortarLinea(campo));
                continue;
            }
            if (campo.empty()) continue;
            const int v = IndiceVariable(campo);
            // An unknown variable leaves its cell empty and the reading goes on, still ending in
            // true.
            if (v < 0) {
                MostrarMensaje(Formato("No se encuentra la variable %s", campo), kTituloCuadroResumen);
                continue;
            }
            PonerCelda(c, r, campo);
            // The first cell that names a variable, row by row, settles its bases.
            if (TieneFila(campo)) continue;
            const TIntegerList lista = BasesDeCelda(bases, r, c);
            AnadirFila(v, &lista);
        }
    }
    RecalcularLimites();
    return true;
}

std::unique_ptr<TTabulacion> TDefinicionResumen::Definir() const { return DefinirTablaResumen(filasTabla_); }

// The error is shown only when neither Resultado nor Cancelada is set, so a cancelled run returns
// null without a message. The new object is released on failure.
std::unique_ptr<TTabulacion> DefinirTablaResumen(const TListaTabula& filas) {
    auto t = std::make_unique<TTabulacion>();
    if (t->Definir({}, filas, -1, 0, true)) return t;
    if (!t->Resultado && !t->Cancelada) MostrarError(Traducir(kTextoErrorTabulacion), kTituloTabulacionGeneral);
    return nullptr;
}
