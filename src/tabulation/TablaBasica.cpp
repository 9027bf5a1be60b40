// The basic cross table: set-up, pass, shown items, width, title and record.
#include "tabulation/TablaBasica.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/Misc.h"
#include "model/StatFormulas.h"
#include "platform/ByteStream.h"
#include "tabulation/BibliotecaTablas.h"
#include "study/EstudioActual.h"
#include "tabulation/GruposCalculo.h"
#include "tabulation/PasadaBasica.h"
#include "tabulation/PasadaTabulacion.h"
#include "tabulation/Tabulacion.h"

namespace {

constexpr const char* kTextoFiltroSinDescripcion = " (Filtro)";
// Rows a record takes besides its codes. One at row 1 with 4 codes fills rows 1 to 13, and the
// next starts at 14.
constexpr int kFilasBloque = 9;
constexpr int kDesplazamientoItems = 6;

bool EsMultiple(int tipo) { return tipo == 2 || tipo == 14; }
bool EsNumerica(int tipo) { return tipo == 3 || tipo == 13; }

}  // namespace


// Leaves error_ alone, so Calcular can empty a failed table and still report the cause.
void TTabBas::Vaciar() {
    columnas_.Vaciar();
    filas_.Vaciar();
    matriz_.reset();
    basesFil_.clear();
}

// Sets out the columns and rows and allocates the matrix for them. Positions start at 1 because
// row 0 and column 0 hold the totals, read with b or a equal to -1. On failure the layout stays
// half built and Calcular empties it; a table that is too large, or whose matrix is not valid,
// returns false without a message set here.
bool TTabBas::Definir(const std::vector<int>& columnas, const std::vector<TFilaBasica>& filas) {
    std::int64_t columna = 1;
    if (!CrearColumnas(columnas, columnas_, columna, error_)) return false;
    std::int64_t fila = 1;
    for (const TParVariableBase& p : AgruparBases(filas)) {
        TVarFilTab* r = filas_.Anadir();
        if (p.Base >= NumBases()) return error_ = kTextoNoSeEncuentraBase + std::string(" ") + std::to_string(p.Base), false;
        if (!r || !CrearVarFil(p.Variable, p.Base, *r)) return error_ = std::to_string(p.Variable), false;
        // The running position is 64-bit and may pass the 32-bit range; the clamp keeps the cast
        // in range until the check after the loop refuses the table.
        r->Posicion = static_cast<std::int32_t>(std::min<std::int64_t>(fila, INT32_MAX));
        fila += r->NumCodigos + kFilasBloque;
        // Kept in step with filas_: Calcular looks up the base of row record b at index b.
        basesFil_.push_back(p.Base);
    }
    if (columna > INT32_MAX || fila > INT32_MAX) return false;
    matriz_ = std::make_unique<TMatDouble>(columna, fila);
    return matriz_->Valido();
}

bool TTabBas::Calcular(const std::vector<int>& columnas, const std::vector<TFilaBasica>& filas,
                       int seleccionVariable, int seleccionCodigo, std::uint8_t flagsCelda) {
    Vaciar();
    error_.clear();
    seleccion_ = TSeleccionTabla::De(seleccionVariable, seleccionCodigo);
    flagsCelda_ = flagsCelda;
    if (!Definir(columnas, filas)) {
        Vaciar();
        return false;
    }
    opciones_ = TOpcionesTablaBasica::Leer();
    TRecorridoBasico recorrido(seleccion_);
    PasadaBasica pasada(recorrido, opciones_, *matriz_);
    // The readers and bases are requested first, then both objects are prepared, and only then are
    // the records traversed.
    for (int a = 0; a < NumVarCol(); ++a) {
        const TVarColTab& c = columnas_.Elemento(a);
        pasada.columnas.push_back({recorrido.Lector(c.Variable, *c.Clasificacion, false, false), c.Posicion});
    }
    for (int b = 0; b < NumVarFil(); ++b) {
        const TVarFilTab& f = filas_.Elemento(b);
        PasadaBasica::Bloque p;
        p.multiple = EsMultiple(f.TipoVar);
        // Extra statistics are gathered only if an option shows one of them: 1 for numeric
        // variables, 2 for multiple ones.
        if (EsNumerica(f.TipoVar) && (opciones_.EstBasMit || opciones_.EstBasDes || opciones_.EstBasBas))
            p.estadistico = 1;
        else if (p.multiple && (opciones_.MulMitMen || opciones_.MulBasMen))
            p.estadistico = 2;
        p.lector = recorrido.Lector(f.Variable, *f.Clasificacion, p.estadistico == 1, true, p.estadistico == 2);
        p.base = recorrido.Base(basesFil_[static_cast<std::size_t>(b)]);
        p.primera = f.Posicion;
        pasada.bloques.push_back(p);
    }
    pasada.Preparar();
    if (!recorrido.Preparar()) {
        error_ = kTextoNoSeEncuentraBase + std::string(" ") + recorrido.Error();
        Vaciar();
        return false;
    }
    recorrido.Recorrer(kTituloTabulacionBasica, pasada);
    pasada.Vaciar();
    textoFiltro_ = TextoFiltroTabla(kTextoFiltroSinDescripcion);
    Titulo();
    return true;
}

int TTabBas::Columna(int a, int item) const { return a == -1 ? 0 : columnas_.Elemento(a).Posicion + item; }

int TTabBas::Fila(int item, int b) const {
    // Negative items reach the rows at the head of the block. For a block at row 14, item 0 is row
    // 20 and item -6 is row 14.
    return b == -1 ? 0 : filas_.Elemento(b).Posicion + kDesplazamientoItems + item;
}

double TTabBas::Valor(int a, int itemCol, int itemFil, int b) const {
    if (!matriz_) return 0.0;
    return matriz_->Leer(Columna(a, itemCol), Fila(itemFil, b));
}

void TTabBas::Sumar(int a, int itemCol, double valor, int itemFil, int b) {
    if (matriz_) matriz_->Sumar(Columna(a, itemCol), Fila(itemFil, b), valor);
}

double TTabBas::Media(int a, int itemCol, int b) const {
    return CalcularMedia(Valor(a, itemCol, -5, b), Valor(a, itemCol, -6, b));
}

double TTabBas::DesviacionTipica(int a, int itemCol, int b) const {
    // Uses the first four rows of the block, items -6 to -3; Media needs just the first two.
    return CalcularDesviacionTipica(Valor(a, itemCol, -3, b), Valor(a, itemCol, -4, b), Valor(a, itemCol, -5, b),
                                    Valor(a, itemCol, -6, b));
}

std::string TTabBas::NombreVarCol(int a) const { return QuitarDolares(columnas_.Elemento(a).Nombre); }
std::string TTabBas::NombreVarFil(int b) const { return QuitarDolares(filas_.Elemento(b).Nombre); }

std::string TTabBas::EtiquetaCodigoCol(int a, int codigo) const {
    return EtiquetaDeCodigo(columnas_.Elemento(a).Clasificacion.get(), codigo);
}

std::string TTabBas::EtiquetaCodigoFil(int b, int codigo) const {
    return EtiquetaDeCodigo(filas_.Elemento(b).Clasificacion.get(), codigo);
}

bool TTabBas::MostrarColumna(int a, int t) const {
    // Taken from row 0, so a code column stays or goes for the whole table, not per row variable.
    // With a total of 0 it is hidden only if EliColSenseInf is set.
    const double total = Valor(a, t, 0, -1);
    if (t >= kPrimerItemCodigo) return total != 0.0 || !opciones_.EliColSenseInf;
    return total != 0.0 && opciones_.MostrarColumnaEspecial(t) && opciones_.EliColSenseInfEsp;
}

bool TTabBas::MostrarFila(int b, int t) const {
    const double total = Valor(-1, 0, t, b);
    if (t >= kPrimerItemCodigo) return total != 0.0 || !opciones_.EliFilSenseInf;
    return total != 0.0 && opciones_.MostrarFilaEspecial(t) && opciones_.EliFilSenseInfEsp;
}

int TTabBas::NumColumnasVisibles(int a) const {
    int n = 0;
    for (int t = 0; t < NumCodigosVarCol(a) + kPrimerItemCodigo; ++t) n += MostrarColumna(a, t) ? 1 : 0;
    return n;
}

int TTabBas::NumFilasVisibles(int b) const {
    int n = 0;
    for (int t = 0; t < NumCodigosVarFil(b) + kPrimerItemCodigo; ++t) n += MostrarFila(b, t) ? 1 : 0;
    return n;
}

// Fits the largest mean in absolute value or the general total, whichever is greater. With 1500 as
// the largest, a negative mean somewhere and two decimals, it adds 4 digits, 1 for the sign, 3 for
// the decimals and their separator, and 2 more: 10.
int TTabBas::AnchoColumna() const {
    double m = kValorAusente;
    bool negativo = false;
    for (int b = 0; b < NumVarFil(); ++b)
        for (int a = 0; a < NumVarCol(); ++a)
            for (int t = 0; t < NumCodigosVarCol(a) + kPrimerItemCodigo; ++t) {
                double media = Media(a, t, b);
                if (!Valido(media)) continue;
                if (media < 0.0) {
                    negativo = true;
                    media = -media;
                }
                m = std::max(m, media);
            }
    m = std::max(m, TotalGeneral());
    int w = TMisc::DigitosEnteros(m) + (negativo ? 1 : 0);
    // DecEst counts only if one of these statistics is shown; DecPer always counts.
    int d = opciones_.EstBasMit || opciones_.EstBasDes || opciones_.MulMitMen ? opciones_.DecEst : 0;
    d = std::max(d, opciones_.DecPer);
    if (d > 0) w += d + 1;
    return std::max(w + 2, 5);
}

std::string TTabBas::Titulo() {
    std::vector<std::string> columnas;
    std::vector<std::string> filas;
    for (int a = 0; a < NumVarCol(); ++a) columnas.push_back(NombreVarCol(a));
    for (int b = 0; b < NumVarFil(); ++b) filas.push_back(NombreVarFil(b));
    std::string t = TituloCruce("Tab. ", columnas, filas, seleccion_);
    // A selection described as "Mujeres" puts "(Mujeres) " before the title; one without a
    // description puts the fixed filter text there.
    if (!CondicionSeleccion().empty()) {
        const std::string d = DescripcionSeleccion();
        t = d.empty() ? std::string(kTextoFiltroSinDescripcion) + " " + t : "(" + d + ") " + t;
    }
    titulo_ = t;
    return t;
}

// ---- the kind-1 record

namespace {

// The record stores these fields in this order and Cargar reads them with the same list, so a
// change here makes records already saved unreadable or misread.
const CamposOpciones kDespues = {
    &TOpcionesTablaBasica::NoIncCer,  &TOpcionesTablaBasica::EstBasMit, &TOpcionesTablaBasica::EstBasDes,
    &TOpcionesTablaBasica::EstBasBas, &TOpcionesTablaBasica::MulMitMen, &TOpcionesTablaBasica::MulBasMen,
    &TOpcionesTablaBasica::EliFilTot, &TOpcionesTablaBasica::EliColTot, &TOpcionesTablaBasica::EliInfBas,
    &TOpcionesTablaBasica::UnaTab,
};
constexpr std::uint8_t kFlags[] = {kCeldaFre, kCeldaPorVer, kCeldaPorHor, kCeldaPorTot, kCeldaIndJhi};

}  // namespace

// Needs a table that has been calculated or loaded, since the matrix is dereferenced. The order of
// the parts is the record's format and has to match Cargar step by step.
void TTabBas::EscribirCuerpo(ByteWriter& w) const {
    EscribirColumnas(w, columnas_);
    w.WriteI32(NumVarFil());
    for (int b = 0; b < NumVarFil(); ++b) EscribirVarFil(w, filas_.Elemento(b));
    EscribirSeleccion(w, seleccion_);
    EscribirMatriz(w, *matriz_);
    EscribirOpciones(w, opciones_, CamposVisualizacionCruce(), kDespues);
    for (std::uint8_t f : kFlags) w.WriteBool((flagsCelda_ & f) != 0);
    w.WriteShortText(textoFiltro_);
}

// Layout and matrix are read straight into the members and emptied on failure; the selection,
// options, flags and filter text wait in locals until the whole record has been read. basesFil_
// stays empty, as only Calcular uses it, to set up a pass.
bool TTabBas::Cargar(ByteReader& r, const std::string& titulo) {
    Vaciar();
    std::int32_t n = 0;
    std::int64_t columna = 1;
    // A row record takes at least 18 bytes too.
    if (!LeerColumnas(r, columnas_, columna) || !r.ReadCount(n, 18)) return Vaciar(), false;
    std::int64_t fila = 1;
    for (std::int32_t i = 0; i < n; ++i) {
        TVarFilTab* v = filas_.Anadir();
        // Each block must start where the previous one ended, as Definir lays them out; otherwise
        // Fila would address rows of another block.
        if (!v || !LeerVarFil(r, *v) || v->Posicion != fila) return Vaciar(), r.Fail();
        fila += v->NumCodigos + kFilasBloque;
    }
    TSeleccionTabla s;
    TOpcionesTablaBasica o;
    o.ValidoUnaVez = false;
    bool flags[std::size(kFlags)] = {};
    bool correcto = LeerSeleccion(r, s) && LeerMatriz(r, columna, fila, matriz_) && LeerOpciones(r, o, CamposVisualizacionCruce(), kDespues);
    for (bool& f : flags) correcto = correcto && r.ReadBool(f);
    std::string filtro;
    if (!correcto || !r.ReadShortText(filtro)) return Vaciar(), false;
    seleccion_ = s;
    opciones_ = o;
    flagsCelda_ = 0;
    for (std::size_t i = 0; i < std::size(kFlags); ++i) flagsCelda_ |= flags[i] ? kFlags[i] : 0;
    textoFiltro_ = filtro;
    titulo_ = titulo;
    NumUsos = 0;
    return true;
}

bool TTabBas::Guardar(const std::string& fichero, const std::string& titulo) const {
    return AnadirTablaBiblioteca(fichero, kTablaBasica, titulo, [this](ByteWriter& w) { EscribirCuerpo(w); });
}

// Requires a table created with new. After the last holder lets go the object is gone, so the
// caller must not touch it again. Retener comes first: with no holder, a single call already
// deletes.
void TTabBas::Soltar() {
    if (--NumUsos <= 0) delete this;
}
