// The marginal table: set-up, pass, shown rows, title and record.
#include "tabulation/TablaMarginal.h"

#include <algorithm>

#include "model/StatFormulas.h"
#include "model/Variable.h"
#include "platform/ByteStream.h"
#include "tabulation/BibliotecaTablas.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/GruposCalculo.h"
#include "tabulation/PasadaTabulacion.h"
#include "tabulation/TablaBasica.h"
#include "tabulation/Tabulacion.h"

namespace {

// Row 0 of a block is its base, row 1 its valid count and rows 2 to 4 the special items, so codes
// begin at row 5; ValorCodigo in the header relies on the same 5.
constexpr int kFilasBloque = 5;

class PasadaMarginal : public TRecorridoBasico::TRegistro {
public:
    // Holds references to the walk and the options and a bare pointer to the matrix data, so all
    // three must outlive the pass.
    PasadaMarginal(TRecorridoBasico& recorrido, const TOpcionesTablaBasica& o, TMatDouble& m)
        : r_(recorrido), o_(o), m_(m.Datos()) {}

    struct Bloque {
        // Points into the table's own block list, which must not be emptied or lose this record
        // until the pass ends.
        TVarFilTabBasMar* registro = nullptr;
        // Slots handed out by the walk's Lector and Base, not variable or base numbers.
        int lector = 0;
        int base = -1;  // -1 the total base
        bool multiple = false;
        bool numerica = false;
        // Bit 4 + d for the detailed special answer d (-4 .. -1) that leaves the base.
        unsigned fuera = 0;
    };
    std::vector<Bloque> bloques;

    // k is the record's place in the current run, not its number in the study; the readers and the
    // bases are asked by that place. Cell 0 gathers the weight of every record walked, whatever
    // its blocks do.
    void Registro(int k, double w) override {
        m_[0] += w;
        for (const Bloque& b : bloques) RegistroBloque(b, k, w);
    }

private:
    // The sign is tested first so that a code never reaches the shift: d = -4 looks at bit 0 and d
    // = -1 at bit 3.
    static bool Fuera(const Bloque& b, std::int32_t d) { return d < 0 && (b.fuera & (1U << (4 + d))) != 0; }

    void RegistroBloque(const Bloque& b, int k, double w) {
        double* g = m_ + b.registro->Posicion;
        // A block under the total base leaves its own base row at 0. Under a named base the weight
        // goes in before the answers are looked at, so a record whose special answer is left out
        // still counts in the base.
        if (b.base >= 0) {
            if (!r_.EnBase(b.base, k)) return;
            g[0] += w;
        }
        const std::span<const std::int32_t> fila = r_.Codigos(b.lector, k);
        bool contado = false;
        for (std::int32_t d : fila) {
            // A special answer outside the base ends the row before it reaches the valid count or
            // its item row.
            if (Fuera(b, d)) break;
            // With codes 1, 4 and 6 in a multiple answer of weight w, the valid count grows by w
            // when ValidoUnaVez is set and by 3w when it is not; the code rows get w each either
            // way.
            if (!contado || (b.multiple && !o_.ValidoUnaVez)) g[1] += w;
            g[2 + ItemDeDetalle(d)] += w;
            contado = true;
        }
        // A multiple answer that opens with a special one has no number of responses to average,
        // so it stays out of the statistics although its item row was counted.
        if (b.multiple && !fila.empty() && fila[0] < 0) contado = false;
        if (contado) Estadisticos(b, k, w);
    }

    // The numeric and multiple branches exclude each other by variable type, so BaseEstadisticos
    // grows at most once per record. The options are those read at the start of Calcular; sums
    // they did not ask for stay at 0.
    void Estadisticos(const Bloque& b, int k, double w) {
        TVarFilTabBasMar& s = *b.registro;
        const bool ceroFuera = o_.NoIncCer;
        if (b.numerica && (o_.EstBasMit || o_.EstBasDes || o_.EstBasBas)) {
            const double x = r_.Valor(b.lector, k);
            if (Valido(x) && (x != 0.0 || !ceroFuera)) s.BaseEstadisticos += w;
        }
        if (b.multiple && (o_.MulMitMen || o_.MulBasMen)) {
            const double x = r_.Respuestas(b.lector, k);
            if (x != 0.0 || !ceroFuera) s.BaseEstadisticos += w;
        }
        if ((b.multiple || b.numerica) && (o_.EstBasMit || o_.MulMitMen || o_.EstBasDes)) {
            const double x = b.multiple ? r_.Respuestas(b.lector, k) : r_.Valor(b.lector, k);
            // No zero test is needed here: a zero adds nothing to the sum, and leaving it out
            // matters only for the base.
            if (Valido(x)) s.Suma += x * w;
        }
        if (b.numerica && o_.EstBasDes) {
            const double x = r_.Valor(b.lector, k);
            if (Valido(x) && (x != 0.0 || !ceroFuera)) {
                // DobleSuma carries the middle term of the squared differences, so one pass is
                // enough: the sum of w(x - m)² equals SumaCuadrados - m * DobleSuma + m² * base. A
                // value 3 of weight 2 adds 12 here and 18 to the squares.
                s.DobleSuma += 2.0 * x * w;
                s.SumaCuadrados += x * x * w;
            }
        }
    }

    TRecorridoBasico& r_;
    const TOpcionesTablaBasica& o_;
    double* m_;
};

// The bit order must match Fuera: bit 0 answers for d = -4, bit 1 for -3, bit 2 for -2 and bit 3
// for -1.
unsigned FlagsFuera(const TVariable& v) {
    return (v.NsFueraBase ? 1U : 0U) | (v.NcFueraBase ? 2U : 0U) | (v.GuionFueraBase ? 4U : 0U) |
           (v.NoDefFueraBase ? 8U : 0U);
}

}  // namespace

// Leaves error_ alone, so a failing Calcular can set its message before or after this call.
// Without a matrix the cell getters return 0.
void TTabBasMar::Vaciar() {
    bloques_.Vaciar();
    matriz_.reset();
}

bool TTabBasMar::Calcular(const std::vector<TFilaBasica>& filas, int seleccionVariable, int seleccionCodigo) {
    Vaciar();
    error_.clear();
    seleccion_ = TSeleccionTabla::De(seleccionVariable, seleccionCodigo);
    opciones_ = TOpcionesTablaBasica::Leer();
    TRecorridoBasico recorrido(seleccion_);
    std::vector<PasadaMarginal::Bloque> bloques;
    // Row 0 is the grand total, so the first block starts at 1. Blocks of 3 and 2 codes start at
    // rows 1 and 9 and give a matrix of 16 rows.
    std::int64_t fila = 1;
    for (const TParVariableBase& p : AgruparBases(filas)) {
        TVarFilTabBasMar* r = bloques_.Anadir();
        // Tested ahead of CrearVarFil, which would refuse the base too, so that the message names
        // the base and not the variable.
        if (p.Base >= NumBases()) {
            error_ = kTextoNoSeEncuentraBase + std::string(" ") + std::to_string(p.Base);
            return Vaciar(), false;
        }
        if (!r || !CrearVarFil(p.Variable, p.Base, *r)) return error_ = std::to_string(p.Variable), Vaciar(), false;
        // The 64-bit count goes on past the clamp, and the check after the loop refuses the table,
        // so a clamped position is never used.
        r->Posicion = static_cast<std::int32_t>(std::min<std::int64_t>(fila, INT32_MAX));
        fila += r->NumCodigos + kFilasBloque;
        PasadaMarginal::Bloque b;
        b.registro = r;
        b.multiple = r->TipoVar == 2 || r->TipoVar == 14;
        b.numerica = r->TipoVar == 3 || r->TipoVar == 13;
        // CrearVarFil has already refused a variable that does not exist, so the pointer is not
        // null here.
        b.fuera = FlagsFuera(*EstudioActual().Variable(p.Variable));
        b.lector = recorrido.Lector(p.Variable, *r->Clasificacion, b.numerica, true, b.multiple);
        if (p.Base >= 0) b.base = recorrido.Base(p.Base);
        bloques.push_back(b);
    }
    if (fila > INT32_MAX) return Vaciar(), false;
    matriz_ = std::make_unique<TMatDouble>(1, fila);
    if (!matriz_->Valido()) return Vaciar(), false;
    // Comes after the loop because it checks the bases registered there.
    if (!recorrido.Preparar()) {
        error_ = kTextoNoSeEncuentraBase + std::string(" ") + recorrido.Error();
        return Vaciar(), false;
    }
    PasadaMarginal calculo(recorrido, opciones_, *matriz_);
    calculo.bloques = std::move(bloques);
    recorrido.Recorrer(kTituloTablaMarginal, calculo);
    textoFiltro_ = TextoFiltroTabla(CondicionSeleccion());
    Titulo();
    return true;
}

std::string TTabBasMar::NombreVar(int b) const { return QuitarDolares(bloques_.Elemento(b).Nombre); }

std::string TTabBasMar::EtiquetaCodigo(int b, int codigo) const {
    return EtiquetaDeCodigo(bloques_.Elemento(b).Clasificacion.get(), codigo);
}

double TTabBasMar::Media(int b) const {
    const TVarFilTabBasMar& s = bloques_.Elemento(b);
    return CalcularMedia(s.Suma, s.BaseEstadisticos);
}

double TTabBasMar::DesviacionTipica(int b) const {
    const TVarFilTabBasMar& s = bloques_.Elemento(b);
    return CalcularDesviacionTipica(s.SumaCuadrados, s.DobleSuma, s.Suma, s.BaseEstadisticos);
}

// A code row shows when it holds something or empty rows are kept; a special row needs both a
// count and its own option. Code counts 4, 0 and 2 with EliFilSenseInf on show two rows.
int TTabBasMar::NumFilasVisibles(int b) const {
    int n = 0;
    for (int k = 0; k < NumCodigosVar(b); ++k) n += ValorCodigo(b, k) > 0.0 || !opciones_.EliFilSenseInf ? 1 : 0;
    for (int j = 0; j < kPrimerItemCodigo; ++j) n += ValorEspecial(b, j) > 0.0 && opciones_.MostrarFilaEspecial(j) ? 1 : 0;
    return n;
}

// Also refreshes titulo_ and the selection's combination text. Variables P1 to P3, a layer and a
// condition give "P1-P3 # [SEXO=Hombre](EDAD>30) ".
std::string TTabBasMar::Titulo() {
    std::vector<std::string> nombres;
    for (int b = 0; b < NumVars(); ++b) nombres.push_back(NombreVar(b));
    std::string t = PrimeroUltimo(nombres);
    const std::string condicion = CondicionSeleccion();
    if (!condicion.empty() || seleccion_.Codigo == -1 || seleccion_.Variable != -1) t += " #";
    if (seleccion_.Codigo == -1) {
        seleccion_.TextoCombinacion = TextoCombinacionGrupos();
        t += " " + seleccion_.TextoCombinacion;
    } else {
        seleccion_.TextoCombinacion.clear();
        if (seleccion_.Variable != -1) t += " [" + seleccion_.NombreVariable + "=" + seleccion_.EtiquetaCodigo + "]";
    }
    if (!condicion.empty()) t += "(" + TextoFiltroTabla(condicion) + ") ";
    titulo_ = t;
    return t;
}

// ---- the kind-0 and kind-7 record

namespace {

// The order of these two lists is the order of the bytes in a saved record; moving, adding or
// dropping an entry makes existing records unreadable.
const CamposOpciones kAntes = {
    &TOpcionesTablaBasica::TextoIzquierda,  &TOpcionesTablaBasica::ConPun,
    &TOpcionesTablaBasica::TextoDerecha,    &TOpcionesTablaBasica::EliFilSenseInf,
    &TOpcionesTablaBasica::EliFilSenseInfEsp, &TOpcionesTablaBasica::EliNomVar,
    &TOpcionesTablaBasica::EliTexExt,       &TOpcionesTablaBasica::MosFilNc,
    &TOpcionesTablaBasica::MosFilFilt,      &TOpcionesTablaBasica::MosFilNoDef,
};
const CamposOpciones kDespues = {
    &TOpcionesTablaBasica::NoIncCer,  &TOpcionesTablaBasica::EstBasMit, &TOpcionesTablaBasica::EstBasDes,
    &TOpcionesTablaBasica::EstBasBas, &TOpcionesTablaBasica::MulMitMen, &TOpcionesTablaBasica::MulBasMen,
    &TOpcionesTablaBasica::EliInfBas,
};

}  // namespace

// Needs a table that was calculated or loaded, since the matrix is dereferenced unchecked. Cargar
// reads the same fields in the same order.
void TTabBasMar::EscribirCuerpo(ByteWriter& w) const {
    w.WriteI32(NumVars());
    for (int b = 0; b < NumVars(); ++b) {
        const TVarFilTabBasMar& v = bloques_.Elemento(b);
        EscribirVarFil(w, v);
        w.WriteDouble(v.BaseEstadisticos);
        w.WriteDouble(v.Suma);
        w.WriteDouble(v.DobleSuma);
        w.WriteDouble(v.SumaCuadrados);
    }
    EscribirSeleccion(w, seleccion_);
    EscribirMatriz(w, *matriz_);
    EscribirOpciones(w, opciones_, kAntes, kDespues);
    w.WriteShortText(textoFiltro_);
}

bool TTabBasMar::Cargar(ByteReader& r, const std::string& titulo) {
    Vaciar();
    std::int32_t n = 0;
    // A block takes at least 50 bytes.
    if (!r.ReadCount(n, 50)) return false;
    std::int64_t fila = 1;
    for (std::int32_t i = 0; i < n; ++i) {
        TVarFilTabBasMar* v = bloques_.Anadir();
        // The stored position must equal the running row, which keeps every later cell lookup of
        // the block inside the matrix.
        if (!v || !LeerVarFil(r, *v) || v->Posicion != fila || !r.ReadDouble(v->BaseEstadisticos) ||
            !r.ReadDouble(v->Suma) || !r.ReadDouble(v->DobleSuma) || !r.ReadDouble(v->SumaCuadrados))
            return Vaciar(), r.Fail();
        fila += v->NumCodigos + kFilasBloque;
    }
    TSeleccionTabla s;
    TOpcionesTablaBasica o;
    // The record does not carry this option, so a loaded table gets a fixed value.
    o.ValidoUnaVez = false;
    std::string filtro;
    // Selection, options and filter go to locals first: a refused body empties the blocks and the
    // matrix but leaves the earlier selection, options and title as they were.
    if (!LeerSeleccion(r, s) || !LeerMatriz(r, 1, fila, matriz_) || !LeerOpciones(r, o, kAntes, kDespues) ||
        !r.ReadShortText(filtro))
        return Vaciar(), false;
    seleccion_ = s;
    opciones_ = o;
    textoFiltro_ = filtro;
    titulo_ = titulo;
    NumUsos = 0;
    return true;
}

bool TTabBasMar::Guardar(const std::string& fichero, const std::string& titulo) const {
    return AnadirTablaBiblioteca(fichero, TipoRegistro(), titulo, [this](ByteWriter& w) { EscribirCuerpo(w); });
}

void TTabBasMar::Soltar() {
    if (--NumUsos <= 0) delete this;
}
