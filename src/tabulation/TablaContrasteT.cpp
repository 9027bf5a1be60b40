// The Student t contrast table: set-up, pass, shown items, title and record.
#include "tabulation/TablaContrasteT.h"

#include <algorithm>

#include "model/StatFormulas.h"
#include "platform/ByteStream.h"
#include "tabulation/BibliotecaTablas.h"
#include "study/EstudioActual.h"
#include "tabulation/GruposCalculo.h"
#include "tabulation/PasadaTabulacion.h"
#include "tabulation/TablaBasica.h"

namespace {

constexpr const char* kTextoFiltroSinDescripcion = " (Filtro)";

// Drops one leading dollar sign and no more: "$EDAD" becomes "EDAD", "$$A" becomes "$A", and a
// sign further in stays.
std::string SinDolarInicial(std::string nombre) {
    if (!nombre.empty() && nombre[0] == '$') nombre.erase(0, 1);
    return nombre;
}

// Adds each visited record straight into the table's matrix. Calcular fills columnas and entradas
// before the pass starts; m_ points into the matrix data, so the matrix must outlive this object
// and keep its storage meanwhile.
class PasadaContraste : public TRecorridoBasico::TRegistro {
public:
    PasadaContraste(TRecorridoBasico& recorrido, const TOpcionesTablaBasica& o, TMatDouble& m,
                    TTabConTStu::Modo modo, bool porcentajes, bool independientes)
        : r_(recorrido), o_(o), m_(m.Datos()), c_(m.Columnas()), modo_(modo), porcentajes_(porcentajes),
          independientes_(independientes) {}

    struct Columna {
        int lector = 0;
        int primera = 0;
    };
    // One row entry as the pass sees it. Its offsets are relative to cero and may be negative, as
    // the sums, base and valid rows lie before offset 0.
    struct Entrada {
        int lector = 0;
        int base = 0;
        // The matrix row of its row offset 0.
        int cero = 0;
        // Entries of the same base, with their partner numbers.
        std::vector<int> parejas;
    };
    std::vector<Columna> columnas;
    std::vector<Entrada> entradas;

    void Registro(int k, double w) override {
        m_[0] += w;
        for (std::size_t e = 0; e < entradas.size(); ++e) RegistroEntrada(e, k, w);
    }

private:
    // Only the special items can be excluded; a real code never consults the options.
    bool Excluido(int clase) const { return clase < kPrimerItemCodigo && o_.Excluido(clase); }
    double* Celda(int columna, int cero, int r) { return m_ + static_cast<std::ptrdiff_t>(cero + r) * c_ + columna; }
    // Adds one weighted value to four consecutive rows of a column: count, sum, twice the sum, sum
    // of squares. With d = 3 and w = 2 they grow by 2, 6, 12 and 18. Media and DesviacionTipica
    // read the rows back in this layout.
    void Sumas(int columna, int cero, int r, double d, double w) {
        double* p = Celda(columna, cero, r);
        p[0] += w;
        p[c_] += w * d;
        p[2 * c_] += 2.0 * w * d;
        p[3 * c_] += w * d * d;
    }
    // A zero counts as a value unless NoIncCer is on.
    bool Util(double x) const { return Valido(x) && !(x == 0.0 && o_.NoIncCer); }

    // Counts the record for one entry: first its base, valid and code rows in the total column,
    // then the same rows under the classes of every column variable, and last the mode's own cells
    // through Cruces.
    void RegistroEntrada(std::size_t i, int k, double w) {
        const Entrada& e = entradas[i];
        const bool enBase = r_.EnBase(e.base, k);
        if (enBase) *Celda(0, e.cero, -2) += w;
        const std::span<const std::int32_t> fila = r_.Codigos(e.lector, k);
        // Only the first class of the row variable decides whether the record is left out of the
        // valid row in the columns; a record without classes is not left out.
        const bool r0Excluido = !fila.empty() && Excluido(ItemDeDetalle(fila[0]));
        if (enBase) {
            bool primera = true;
            for (std::int32_t d : fila) {
                const int c = ItemDeDetalle(d);
                if (Excluido(c)) break;
                // The flag keeps a record with several row codes from entering the valid row of
                // the total column more than once.
                if (primera && independientes_) *Celda(0, e.cero, -1) += w;
                primera = false;
                if (porcentajes_) *Celda(0, e.cero, c) += w;
            }
        }
        for (std::size_t j = 0; j < columnas.size(); ++j) {
            const Columna& col = columnas[j];
            const std::span<const std::int32_t> cs = r_.Codigos(col.lector, k);
            for (std::int32_t d : cs) {
                const int c = col.primera + ItemDeDetalle(d);
                // Row 0 belongs to no entry, so only the first entry feeds it; otherwise each
                // column total would be multiplied by the number of entries.
                if (i == 0) {
                    if (Excluido(ItemDeDetalle(d))) break;
                    m_[c] += w;
                }
                if (enBase && !r0Excluido && independientes_) *Celda(c, e.cero, -1) += w;
                if (enBase) *Celda(c, e.cero, -2) += w;
            }
            // Only the first column variable may feed the total column, or a record would be added
            // there once per variable.
            if (enBase) Cruces(e, j == 0, col.primera, cs, fila, k, w);
        }
    }

    void Cruces(const Entrada& e, bool primeraVariable, int primera, std::span<const std::int32_t> cs,
                std::span<const std::int32_t> fila, int k, double w) {
        // Stays true for the first class of the first column variable only, so a record with codes
        // 1 and 4 there adds its value to both columns but just once to the total.
        bool primeraClase = primeraVariable;
        for (std::int32_t d : cs) {
            const int t = ItemDeDetalle(d);
            const int c = primera + t;
            if (modo_ == TTabConTStu::Modo::Porcentajes) {
                if (!Excluido(t))
                    for (std::int32_t f : fila) {
                        const int rc = ItemDeDetalle(f);
                        // Codes met before an excluded class are already counted; the ones after
                        // it are not.
                        if (Excluido(rc)) break;
                        *Celda(c, e.cero, rc) += w;
                    }
            } else if (modo_ == TTabConTStu::Modo::MediasIndependientes) {
                const double x = r_.Valor(e.lector, k);
                if (Util(x)) {
                    Sumas(c, e.cero, -6, x, w);
                    if (primeraClase) Sumas(0, e.cero, -6, x, w);
                }
            } else {
                const double x = r_.Valor(e.lector, k);
                for (int p : e.parejas) {
                    const double y = r_.Valor(entradas[static_cast<std::size_t>(p)].lector, k);
                    if (!Util(x) || !Util(y)) continue;
                    // Partner p has its four sums at -4p-6 to -4p-3: partner 0 at -6 to -3,
                    // partner 1 at -10 to -7. The difference is entry minus partner, so the same
                    // pair seen from the other entry has the opposite sign.
                    Sumas(c, e.cero, -4 * p - 6, x - y, w);
                    if (primeraClase) Sumas(0, e.cero, -4 * p - 6, x - y, w);
                }
            }
            primeraClase = false;
        }
    }
    TRecorridoBasico& r_;
    const TOpcionesTablaBasica& o_;
    double* m_;
    std::ptrdiff_t c_;
    TTabConTStu::Modo modo_;
    bool porcentajes_;
    // Kept beside the mode because it also decides, in a percentage table, whether the valid row
    // is counted.
    bool independientes_;
};

}  // namespace

// Drops the records and the matrix but leaves error_, so a failed Calcular can clean up and still
// report its reason. basesFil_ runs parallel to filas_ and is emptied with it.
void TTabConTStu::Vaciar() {
    columnas_.Vaciar();
    filas_.Vaciar();
    basesFil_.clear();
    matriz_.reset();
}

// The percentages flag wins; the independent flag chooses the mode only when it is off.
TTabConTStu::Modo TTabConTStu::ModoTabla() const {
    if (porcentajes_) return Modo::Porcentajes;
    return independientes_ ? Modo::MediasIndependientes : Modo::MediasDependientes;
}

// Rows one entry takes. Percentages need base, valid, three special items and the codes, so 4
// codes give 9 rows. Dependent means need four sums per partner plus two rows, so 3 entries give
// 14 rows each; filas_ must therefore be complete before this is called.
int TTabConTStu::FilasEntrada(int codigos) const {
    switch (ModoTabla()) {
        case Modo::Porcentajes: return codigos + 5;
        case Modo::MediasIndependientes: return 6;
        default: return 4 * filas_.Count() + 2;
    }
}

// The shift that brings an entry's lowest row offset to 0. In dependent mode the last partner of E
// entries starts at -4(E-1)-6, which is -(4E+2).
int TTabConTStu::Desplazamiento() const {
    switch (ModoTabla()) {
        case Modo::Porcentajes: return 2;
        case Modo::MediasIndependientes: return 6;
        default: return 4 * filas_.Count() + 2;
    }
}

// Creates the column and row records, then places the rows, then allocates the matrix. A false
// return may leave records behind, which Calcular clears.
bool TTabConTStu::Definir(const std::vector<int>& columnas, const std::vector<TFilaBasica>& filas) {
    std::int64_t columna = 1;
    if (!CrearColumnas(columnas, columnas_, columna, error_)) return false;
    for (int a = 0; a < columnas_.Count(); ++a) columnas_.Elemento(a).Nombre = SinDolarInicial(columnas_.Elemento(a).Nombre);
    for (const TParVariableBase& p : AgruparBases(filas)) {
        TVarFilTab* r = filas_.Anadir();
        if (p.Base >= NumBases()) return error_ = kTextoNoSeEncuentraBase + std::string(" ") + std::to_string(p.Base), false;
        if (!r || !CrearVarFil(p.Variable, p.Base, *r)) return error_ = std::to_string(p.Variable), false;
        r->Nombre = SinDolarInicial(r->Nombre);
        basesFil_.push_back(p.Base);
    }
    if (columnas_.Count() == 0 || filas_.Count() == 0) return false;
    std::int64_t fila = 1;
    // Positions need a second loop because in dependent mode the height of an entry depends on how
    // many entries there are.
    for (int e = 0; e < filas_.Count(); ++e) {
        TVarFilTab& r = filas_.Elemento(e);
        // The clamp only keeps the narrowing defined; a start beyond the limit also makes the
        // final count too large, and the table is refused below.
        r.Posicion = static_cast<std::int32_t>(std::min<std::int64_t>(fila, INT32_MAX));
        fila += FilasEntrada(r.NumCodigos);
    }
    if (columna > INT32_MAX || fila > INT32_MAX) return false;
    matriz_ = std::make_unique<TMatDouble>(columna, fila);
    return matriz_->Valido();
}

bool TTabConTStu::Calcular(const std::vector<int>& columnas, const std::vector<TFilaBasica>& filas,
                           int seleccionVariable, int seleccionCodigo, bool porcentajes, bool independientes) {
    Vaciar();
    error_.clear();
    seleccion_ = TSeleccionTabla::De(seleccionVariable, seleccionCodigo);
    // Both flags must be set before Definir, which sizes the entries by mode.
    porcentajes_ = porcentajes;
    independientes_ = independientes;
    if (!Definir(columnas, filas)) return Vaciar(), false;
    opciones_ = TOpcionesTablaBasica::Leer();
    TRecorridoBasico recorrido(seleccion_);
    PasadaContraste pasada(recorrido, opciones_, *matriz_, ModoTabla(), porcentajes_, independientes_);
    const bool valores = !porcentajes_;
    for (int a = 0; a < NumVarCol(); ++a) {
        const TVarColTab& c = columnas_.Elemento(a);
        pasada.columnas.push_back({recorrido.Lector(c.Variable, *c.Clasificacion, false, false), c.Posicion});
    }
    for (int e = 0; e < NumVarFil(); ++e) {
        const TVarFilTab& f = filas_.Elemento(e);
        PasadaContraste::Entrada p;
        p.lector = recorrido.Lector(f.Variable, *f.Clasificacion, valores, false);
        p.base = recorrido.Base(basesFil_[static_cast<std::size_t>(e)]);
        // For an independent-means entry at row 1 this gives 7, so offset -6 falls on row 1.
        p.cero = f.Posicion + Desplazamiento();
        // Partners are numbered among all entries and include the entry itself. The rows reserved
        // for an entry of another base are never fed and stay as the matrix was created.
        for (int k = 0; k < NumVarFil(); ++k)
            if (basesFil_[static_cast<std::size_t>(k)] == basesFil_[static_cast<std::size_t>(e)]) p.parejas.push_back(k);
        pasada.entradas.push_back(std::move(p));
    }
    // Readers and bases are all registered by now; Preparar comes after them and before the pass.
    if (!recorrido.Preparar()) {
        error_ = kTextoNoSeEncuentraBase + std::string(" ") + recorrido.Error();
        return Vaciar(), false;
    }
    recorrido.Recorrer(kTituloContrasteTStudent, pasada);
    textoFiltro_ = TextoFiltroTabla(kTextoFiltroSinDescripcion);
    // Called for its effect of storing titulo_.
    Titulo();
    return true;
}

// Checks the final cell against the matrix, not the class against its variable: with 2 codes a
// variable has classes 0 to 4, and class 5 would read the next variable's first column. The class
// is ignored for a = -1 and the row offset for e = -1.
double TTabConTStu::Valor(int a, int clase, int r, int e) const {
    if (!matriz_) return kValorAusente;
    if (a < -1 || a >= NumVarCol() || e < -1 || e >= NumVarFil()) return kValorAusente;
    const std::int64_t columna = a == -1 ? 0 : static_cast<std::int64_t>(columnas_.Elemento(a).Posicion) + clase;
    const std::int64_t fila = e == -1 ? 0 : static_cast<std::int64_t>(filas_.Elemento(e).Posicion) + r + Desplazamiento();
    if (columna < 0 || columna >= matriz_->Columnas() || fila < 0 || fila >= matriz_->Filas()) return kValorAusente;
    return matriz_->Leer(static_cast<int>(columna), static_cast<int>(fila));
}

// Offsets -5 and -6 are sum and count of the entry's own values only in independent mode; in
// dependent mode the same cells hold the differences with partner 0.
double TTabConTStu::Media(int a, int clase, int e) const {
    return CalcularMedia(Valor(a, clase, -5, e), Valor(a, clase, -6, e));
}

double TTabConTStu::DesviacionTipica(int a, int clase, int e) const {
    return CalcularDesviacionTipica(Valor(a, clase, -3, e), Valor(a, clase, -4, e), Valor(a, clase, -5, e),
                                    Valor(a, clase, -6, e));
}

// For partner k = 2 the sum is at -13 and the count at -14.
double TTabConTStu::MediaDiferencias(int a, int clase, int k, int e) const {
    return CalcularMedia(Valor(a, clase, -4 * k - 5, e), Valor(a, clase, -4 * k - 6, e));
}

double TTabConTStu::DesviacionTipicaDiferencias(int a, int clase, int k, int e) const {
    return CalcularDesviacionTipica(Valor(a, clase, -4 * k - 3, e), Valor(a, clase, -4 * k - 4, e),
                                    Valor(a, clase, -4 * k - 5, e), Valor(a, clase, -4 * k - 6, e));
}

std::string TTabConTStu::EtiquetaCodigoCol(int a, int codigo) const {
    return EtiquetaDeCodigo(columnas_.Elemento(a).Clasificacion.get(), codigo);
}

std::string TTabConTStu::EtiquetaCodigoFil(int e, int codigo) const {
    return EtiquetaDeCodigo(filas_.Elemento(e).Clasificacion.get(), codigo);
}

// Judged by the header row. A code column with no records disappears only under EliColSenseInf; a
// special column needs records and its own display option.
bool TTabConTStu::MostrarColumna(int a, int clase) const {
    const double total = Valor(a, clase, 0, -1);
    if (clase >= kPrimerItemCodigo) return total != 0.0 || !opciones_.EliColSenseInf;
    return total != 0.0 && opciones_.MostrarColumnaEspecial(clase);
}

// Judged by the total column, where class offsets hold counts in percentage mode. A special row
// needs records, its display option and EliFilSenseInfEsp on.
bool TTabConTStu::MostrarFila(int e, int clase) const {
    const double total = Valor(-1, 0, clase, e);
    if (clase >= kPrimerItemCodigo) return total != 0.0 || !opciones_.EliFilSenseInf;
    return total != 0.0 && opciones_.MostrarFilaEspecial(clase) && opciones_.EliFilSenseInfEsp;
}

// Builds the title from the study's present selection condition and overwrites titulo_, including
// a title set by Cargar.
std::string TTabConTStu::Titulo() {
    std::vector<std::string> columnas;
    std::vector<std::string> filas;
    for (int a = 0; a < NumVarCol(); ++a) columnas.push_back(NombreVarCol(a));
    for (int e = 0; e < NumVarFil(); ++e) filas.push_back(NombreVarFil(e));
    std::string t = TituloCruce("Con. T Stu ", columnas, filas, seleccion_);
    if (!CondicionSeleccion().empty()) t = "(" + TextoFiltroTabla(kTextoFiltroSinDescripcion) + ") " + t;
    titulo_ = t;
    return t;
}

// ---- the kind-6 record

namespace {

// Option fields that follow the display fields in the record. Writer and reader share this list,
// so its order is part of the stored format.
const CamposOpciones kDespues = {
    &TOpcionesTablaBasica::NoIncCer,
    &TOpcionesTablaBasica::EliFilTot,
    &TOpcionesTablaBasica::EliColTot,
    &TOpcionesTablaBasica::EliInfBas,
};

}  // namespace

// Needs a built or loaded table, as the matrix is dereferenced unchecked. Cargar reads the parts
// in this same order.
void TTabConTStu::EscribirCuerpo(ByteWriter& w) const {
    EscribirColumnas(w, columnas_);
    w.WriteI32(NumVarFil());
    for (int e = 0; e < NumVarFil(); ++e) EscribirVarFil(w, filas_.Elemento(e));
    EscribirSeleccion(w, seleccion_);
    EscribirMatriz(w, *matriz_);
    EscribirOpciones(w, opciones_, CamposVisualizacionCruce(), kDespues);
    w.WriteBool(porcentajes_);
    w.WriteBool(independientes_);
    w.WriteShortText(textoFiltro_);
}

bool TTabConTStu::Cargar(ByteReader& r, const std::string& titulo) {
    Vaciar();
    std::int32_t n = 0;
    std::int64_t columna = 1;
    if (!LeerColumnas(r, columnas_, columna) || !r.ReadCount(n, 18)) return Vaciar(), false;
    std::vector<std::int32_t> primeras;
    std::vector<std::int32_t> codigos;
    for (std::int32_t i = 0; i < n; ++i) {
        TVarFilTab* v = filas_.Anadir();
        if (!v || !LeerVarFil(r, *v)) return Vaciar(), r.Fail();
        primeras.push_back(v->Posicion);
        codigos.push_back(v->NumCodigos);
    }
    TSeleccionTabla s;
    TOpcionesTablaBasica o;
    std::int32_t c = 0;
    std::int32_t f = 0;
    // The mode comes after the matrix: the rows are checked once it is known.
    if (!LeerSeleccion(r, s)) return Vaciar(), false;
    // A copy of the reader looks ahead past the matrix for the two mode flags, while r itself
    // stays at the matrix dimensions.
    ByteReader dimensiones = r;
    if (!dimensiones.ReadI32(c) || !dimensiones.ReadI32(f) || c != columna || f < 1 ||
        !dimensiones.FitsItems(static_cast<std::int64_t>(c) * f, sizeof(double)) ||
        !dimensiones.Skip(static_cast<std::size_t>(c) * static_cast<std::size_t>(f) * sizeof(double)) ||
        !LeerOpciones(dimensiones, o, CamposVisualizacionCruce(), kDespues) || !dimensiones.ReadBool(porcentajes_) ||
        !dimensiones.ReadBool(independientes_))
        return Vaciar(), r.Fail();
    // Each entry must start where the previous one ends. In a percentage table with 3 and 2 codes
    // the starts are 1 and 9, and the matrix must have 16 rows.
    std::int64_t fila = 1;
    for (std::size_t e = 0; e < primeras.size(); ++e) {
        if (primeras[e] != fila) return Vaciar(), r.Fail();
        fila += FilasEntrada(codigos[e]);
    }
    std::string filtro;
    // Now r reads the matrix and options for good; the two skipped bytes are the flags already
    // taken from the copy.
    if (!LeerMatriz(r, columna, fila, matriz_) ||
        !LeerOpciones(r, o, CamposVisualizacionCruce(), kDespues) || !r.Skip(2) || !r.ReadShortText(filtro))
        return Vaciar(), false;
    seleccion_ = s;
    opciones_ = o;
    textoFiltro_ = filtro;
    titulo_ = titulo;
    NumUsos = 0;
    return true;
}

bool TTabConTStu::Guardar(const std::string& fichero, const std::string& titulo) const {
    return AnadirTablaBiblioteca(fichero, kTablaContrasteTStudent, titulo, [this](ByteWriter& w) { EscribirCuerpo(w); });
}

// A table that was never retained is freed by the first call, and the object must not be touched
// after a call that frees it.
void TTabConTStu::Soltar() {
    if (--NumUsos <= 0) delete this;
}
