// The pieces shared by the basic, marginal and Student t contrast tables.
#include "tabulation/TablasBasicas.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "model/CodComList.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "model/VariableFisica.h"
#include "platform/ByteStream.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "tabulation/GruposCalculo.h"
#include "tabulation/Tabulacion.h"
#include "tabulation/PasadaTabulacion.h"
#include "tabulation/VariableTabla.h"

namespace {

// Upper limit of records handed to a table at once; the buffers indexed by place in the run never
// need more.
constexpr std::size_t kRegistrosPorTramo = 2048;
// A short text keeps its length in one byte, so 255 is the most it can hold.
constexpr std::size_t kMaxTextoCorto = 255;
// Each classification entry in a record takes at least an int32 and a length byte.
constexpr std::size_t kMinBytesEntrada = 5;

std::string SinCircunflejos(std::string texto) {
    texto.erase(std::remove(texto.begin(), texto.end(), '^'), texto.end());
    return texto;
}

// Longer texts are cut here, so what is read back may be shorter than what the table holds in
// memory.
void EscribirCorto(ByteWriter& w, const std::string& texto) {
    w.WriteShortText(cp1252::Left(texto, kMaxTextoCorto));
}

// The whole stored text is consumed before the cut, so the reader stands at the next field even
// when the text exceeds the maximum.
bool LeerCorto(ByteReader& r, std::string& texto, std::size_t maximo) {
    if (!r.ReadShortText(texto)) return false;
    texto = cp1252::Left(texto, maximo);
    return true;
}

}  // namespace

// Takes the rows by copy because it strikes out the bases it has used. Neighbouring rows that
// share a base come out together: V1 and V2, both with bases -1 and 2, give V1/-1, V2/-1, V1/2,
// V2/2.
std::vector<TParVariableBase> AgruparBases(std::vector<TFilaBasica> filas) {
    std::vector<TParVariableBase> bloques;
    for (std::size_t i = 0; i < filas.size(); ++i) {
        for (std::size_t b = 0; b < filas[i].Bases.size(); ++b) {
            const int base = filas[i].Bases[b];
            bloques.push_back({filas[i].Variable, base});
            for (std::size_t j = i + 1; j < filas.size(); ++j) {
                std::vector<int>& otras = filas[j].Bases;
                const auto it = std::find(otras.begin(), otras.end(), base);
                // The group ends at the first row without the base, so only adjacent rows join:
                // with bases 0, 1 and 0 the third row keeps its base for its own turn.
                if (it == otras.end()) break;
                // Struck out so that the later row does not produce the same block again. The row
                // being walked is never changed, only those after it.
                otras.erase(it);
                bloques.push_back({filas[j].Variable, base});
            }
        }
    }
    return bloques;
}

// Takes a copy of the options in force, so changing the study's options later does not alter a
// finished table. Most come from the study; ConPun, NoIncCer and UnaTab come from the ini
// settings.
TOpcionesTablaBasica TOpcionesTablaBasica::Leer() {
    const TPropietats& o = EstudioActual().Opciones;
    TOpcionesTablaBasica p;
    p.BCNcForaBas = o.BCNcForaBas;
    p.BCGuioForaBas = o.BCGuioForaBas;
    p.BCNoDefForaBas = o.BCNoDefForaBas;
    p.DecPer = o.DecPer;
    // AliText 0 sets left and 2 sets right; with another value both flags stay false.
    p.TextoIzquierda = o.AliText == 0;
    p.ConPun = LeerIniBool("TabIAna", "ConPun");
    p.TextoDerecha = o.AliText == 2;
    p.EliColSenseInf = o.EliColSenseInf;
    p.EliFilSenseInf = o.EliFilSenseInf;
    p.EliColSenseInfEsp = o.EliColSenseInfEsp;
    p.EliFilSenseInfEsp = o.EliFilSenseInfEsp;
    p.EliNomVar = o.EliNomVar;
    p.EliTexExt = o.EliTexExt;
    p.MosColNc = o.MosColNc;
    p.MosColFilt = o.MosColFilt;
    p.MosColNoDefs = o.MosColNoDef;
    p.MosFilNc = o.MosFilNc;
    p.MosFilFilt = o.MosFilFilt;
    p.MosFilNoDef = o.MosFilNoDef;
    p.DecEst = o.DecEst;
    p.NoIncCer = LeerIniBool("TabIAna", "NoIncCer");
    p.EstBasMit = o.EstBasMit;
    p.EstBasDes = o.EstBasDes;
    p.EstBasBas = o.EstBasBas;
    p.MulMitMen = o.MulMitMen;
    p.MulBasMen = o.MulBasMen;
    p.EliFilTot = o.EliFilTot;
    p.EliColTot = o.EliColTot;
    p.EliInfBas = o.EliInfBas;
    p.UnaTab = LeerIniBool("EstCel", "UnaTab");
    // The sense is turned round: the study option on means that each response counts in the valid
    // total, off means once per record.
    p.ValidoUnaVez = !o.MulPerBR;
    return p;
}

// An item that is neither of the two tested falls to the last option, so callers should pass only
// special items, not codes.
bool TOpcionesTablaBasica::MostrarColumnaEspecial(int item) const {
    return item == kItemNsNc ? MosColNc : item == kItemGuion ? MosColFilt : MosColNoDefs;
}

bool TOpcionesTablaBasica::MostrarFilaEspecial(int item) const {
    return item == kItemNsNc ? MosFilNc : item == kItemGuion ? MosFilFilt : MosFilNoDef;
}

// Codigo is kept as given, even -1, which elsewhere means the current combination of calculation
// groups. The names stay empty for a negative or unknown variable, and the label stays empty for a
// code out of range.
TSeleccionTabla TSeleccionTabla::De(int variable, int codigo) {
    TSeleccionTabla s;
    s.Variable = variable;
    s.Codigo = codigo;
    const TVariable* v = variable >= 0 ? EstudioActual().Variable(variable) : nullptr;
    if (v) {
        s.NombreVariable = v->Nombre();
        if (codigo >= 0 && codigo < v->NumCodigos()) s.EtiquetaCodigo = SinCircunflejos(v->EtiquetaCodigo(codigo));
    }
    return s;
}

// Fills everything but Posicion, which depends on the columns before it and is set by the caller.
// Returns false for an unknown variable or when its classification cannot be made.
bool CrearVarCol(int variable, TVarColTab& r) {
    const TVariable* v = EstudioActual().Variable(variable);
    if (!v) return false;
    r.Variable = variable;
    r.Nombre = cp1252::Left(v->Nombre(), kMaxNombreRegistroTabla);
    r.TipoVar = static_cast<std::uint8_t>(TipoTabla(*v));
    r.NumCodigos = v->NumCodigos();
    r.Clasificacion = CrearCodComList(variable);
    return r.Clasificacion != nullptr;
}

// A negative base is the total base: it is accepted and leaves the base name and definition empty.
// As with columns, Posicion is left to the caller.
bool CrearVarFil(int variable, int base, TVarFilTab& r) {
    TEstudi& e = EstudioActual();
    const TVariable* v = e.Variable(variable);
    if (!v || base >= e.NumBases()) return false;
    r.Variable = variable;
    r.Nombre = cp1252::Left(v->Nombre(), kMaxNombreRegistroTabla);
    r.TipoVar = static_cast<std::uint8_t>(TipoTabla(*v));
    r.Texto = cp1252::Left(v->Texto(), kMaxTextoRegistroTabla);
    if (base >= 0) {
        r.NombreBase = cp1252::Left(e.NombreBase(base), kMaxNombreRegistroTabla);
        r.DefinicionBase = cp1252::Left(e.DefinicionBase(base), kMaxDefinicionBaseRegistroTabla);
    }
    r.NumCodigos = v->NumCodigos();
    r.Clasificacion = CrearCodComList(variable);
    return r.Clasificacion != nullptr;
}

// Matches by the entry's own code, not by its place, since a list may hold fewer entries than the
// variable has codes. No list or no match gives an empty label.
std::string EtiquetaDeCodigo(const TCodComList* lista, int codigo) {
    if (!lista) return {};
    for (int i = 0; i < lista->Count(); ++i)
        if (lista->Elemento(i).Codigo == codigo) return lista->Elemento(i).Etiqueta;
    return {};
}

// The description of the selection wins; the caller's text is used only when there is none.
std::string TextoFiltroTabla(const std::string& sinDescripcion) {
    const std::string d = DescripcionSeleccion();
    return d.empty() ? sinDescripcion : d;
}

// ---- the walk over the records

TRecorridoBasico::TRecorridoBasico(const TSeleccionTabla& seleccion)
    : seleccion_(seleccion), estudio_(EstudioActual()) {}

// Hands back the list of expressions that Preparar collected from the base definitions. It runs
// for a walk that failed half way too, so whatever was collected by then is covered.
TRecorridoBasico::~TRecorridoBasico() {
    if (expresiones_.Count() > 0) estudio_.CalcularExpresiones(expresiones_, false);
}

// Gives the slot of a base, the same one for each block that asks for it, so a definition is
// evaluated once per run however many blocks use it. All calls must come before Preparar, which
// compiles the definitions.
int TRecorridoBasico::Base(int base) {
    for (std::size_t i = 0; i < bases_.size(); ++i)
        if (bases_[i].base == base) return static_cast<int>(i);
    Condicion c;
    c.base = base;
    bases_.push_back(std::move(c));
    return static_cast<int>(bases_.size()) - 1;
}

// One reader serves all blocks of a variable, and its needs add up: a later request for values or
// responses switches them on for everyone. The classification of the first request stays in use;
// that of a later one is ignored. Slots are returned instead of pointers because the vector may
// move as it grows.
int TRecorridoBasico::Lector(int variable, const TCodComList& clasificacion, bool valores, bool redondeados,
                             bool respuestas) {
    for (std::size_t i = 0; i < lectores_.size(); ++i) {
        Lectura& l = lectores_[i];
        // Only two requests for values with different rounding need separate readers, since a
        // reader keeps one array of values.
        if (l.variable != variable || (valores && l.conValores && l.redondeados != redondeados)) continue;
        l.conValores = l.conValores || valores;
        // A request without values must not disturb the rounding that an earlier one asked for.
        l.redondeados = valores ? redondeados : l.redondeados;
        l.conRespuestas = l.conRespuestas || respuestas;
        return static_cast<int>(i);
    }
    Lectura l;
    l.variable = variable;
    l.lector = TLectorVariable::Crear(variable, clasificacion);
    l.conValores = valores;
    l.redondeados = redondeados;
    l.conRespuestas = respuestas;
    lectores_.push_back(std::move(l));
    return static_cast<int>(lectores_.size()) - 1;
}

// Call it once, after the last Base and Lector and before Recorrer. On failure error_ holds the
// number of a missing base or the name of one whose definition is empty or invalid; it stays empty
// when the selection's classification cannot be made.
bool TRecorridoBasico::Preparar() {
    for (Condicion& c : bases_) {
        if (c.base < 0) continue;
        if (c.base >= estudio_.NumBases()) {
            error_ = std::to_string(c.base);
            return false;
        }
        c.texto = estudio_.DefinicionBase(c.base);
        c.siempre = false;
        c.evaluador = std::make_unique<TEvaluador>(&estudio_);
        std::vector<std::uint8_t> nada;
        // Evaluates over zero records: this only shows whether the definition can be evaluated,
        // before any run depends on it.
        if (c.texto.empty() || !c.evaluador->EvaluarCondicionRegistros(c.texto, 0, 0, nada)) {
            error_ = estudio_.NombreBase(c.base);
            return false;
        }
        CalcularNombradas(estudio_, c.texto, expresiones_);
    }
    const int peso = VariablePonderacion();
    if (peso >= 0 && estudio_.Variable(peso)) {
        listaPeso_ = std::make_unique<TCodComList>();
        // The size tells whether Lector made a new reader or returned one that a table variable
        // already uses. Only a new one may drop its codes; on a shared one the table still needs
        // them.
        const std::size_t antes = lectores_.size();
        lectorPeso_ = Lector(peso, *listaPeso_, true, true);
        if (lectores_.size() > antes) lectores_.back().codigos = false;
    }
    // A code filter is built only when no ready list of the layer's records exists; otherwise
    // Recorrer walks that list and needs no test per record.
    if (seleccion_.Codigo != -1 && seleccion_.Variable != -1 &&
        !RegistrosCapa(seleccion_.Variable, seleccion_.Codigo)) {
        listaSeleccion_ = CrearCodComList(seleccion_.Variable);
        if (!listaSeleccion_) return false;
        clasificadorSeleccion_ = std::make_unique<TClasificadorCodigos>(seleccion_.Variable, *listaSeleccion_, false);
    }
    return true;
}

// Classes are offset by kClasePrimerCodigo, so the selected code is compared with the same offset.
// A record with several codes passes when any of them matches. Needs the classifier that Preparar
// makes.
bool TRecorridoBasico::Filtrar(int registro) {
    for (std::int32_t c : clasificadorSeleccion_->Clasificar(registro))
        if (c == kClasePrimerCodigo + seleccion_.Codigo) return true;
    return false;
}

// Null tells the table to take another path: either the run was read as compact entries, or some
// record in it has no number.
const int* TRecorridoBasico::Huecos(int slot) const {
    const Lectura& lectura = lectores_[static_cast<std::size_t>(slot)];
    const TLectorVariable& l = *lectura.lector;
    return lectura.tramo.entradas || l.TramoConSinNumero() ? nullptr : l.HuecosTramo();
}

// Tries to describe the run by the column's own bytes plus a table from entry to number, without
// copying a row per record. An empty result is no error: LeerTramo then reads the run the ordinary
// way.
TRecorridoBasico::EntradasDeTramo TRecorridoBasico::EntradasNumeradas(TLectorVariable& lector) const {
    // Byte k of the run is taken as record desde_ + k, which holds only when the run has no gaps.
    if (!seguidos_) return {};
    int registros = 0;
    const std::uint8_t* entradas = lector.EntradasCompactas(registros);
    // The compact column must reach the last record of the run, or the bytes read below would lie
    // past its end.
    const int* numeros = entradas && lote_.back() < registros ? lector.NumerosDeEntradas() : nullptr;
    if (!numeros) return {};
    const std::uint8_t* propias = entradas + desde_;
    const std::size_t n = lote_.size();
    std::uint8_t alta = 0;
    for (std::size_t k = 0; k < n; ++k) alta = std::max(alta, propias[k]);
    // Held in an int because the highest entry may be 255, which makes a count of 256.
    const int cuenta = alta + 1;
    // An entry without its number yet takes it at its first record in the
    // run; an entry the column keeps but no record of the run holds has none.
    int mayor = 0;
    for (int e = 0; e < cuenta; ++e) {
        if (numeros[e] < 0) {
            // An entry first met at place 7 of a run that starts at record 2048 takes its number
            // from record 2055. Entries absent from the run keep their negative number, which no
            // record of this run will look up.
            const void* primera = std::memchr(propias, e, n);
            if (!primera) continue;
            const auto k = static_cast<int>(static_cast<const std::uint8_t*>(primera) - propias);
            // One entry without a number makes the whole run unfit for this form.
            if (lector.HuecoDeEntrada(static_cast<std::uint8_t>(e), desde_ + k) < 0) return {};
        }
        // Read again after HuecoDeEntrada, so a number given just now counts towards the highest.
        mayor = std::max(mayor, numeros[e]);
    }
    return {propias, numeros, mayor, cuenta};
}

// Returns one byte per place in the run, or null when the base takes in every record. The buffer
// belongs to the base and is overwritten by the next call for the same slot.
const std::uint8_t* TRecorridoBasico::DentroTramo(int slot) {
    Condicion& c = bases_[static_cast<std::size_t>(slot)];
    if (c.siempre) return nullptr;
    // cumple is indexed by distance from the first record and dentro by place. For records 10, 12
    // and 15 the places 0, 1 and 2 read cumple at 0, 2 and 5.
    c.dentro.resize(lote_.size());
    for (std::size_t k = 0; k < lote_.size(); ++k)
        c.dentro[k] = c.cumple[static_cast<std::size_t>(lote_[k] - desde_)] != 0 ? 1 : 0;
    return c.dentro.data();
}

// Loads everything the table may ask for about the records in lote_, which must not be empty. With
// espacios set, the compact form is skipped and codes are read for access record by record.
void TRecorridoBasico::LeerTramo(bool espacios) {
    desde_ = lote_.front();
    // Bases are evaluated over the full span from first to last record, gaps included, so the run
    // must be in ascending order.
    const int cuenta = lote_.back() - desde_ + 1;
    for (Condicion& c : bases_)
        if (!c.siempre && !c.evaluador->EvaluarCondicionRegistros(c.texto, desde_, cuenta, c.cumple))
            c.cumple.assign(static_cast<std::size_t>(cuenta), 0);
    for (Lectura& l : lectores_) {
        l.tramo = l.codigos && !espacios ? EntradasNumeradas(*l.lector) : EntradasDeTramo{};
        if (l.codigos && !l.tramo.entradas) l.lector->LeerTramo(lote_, espacios);
        if (l.conValores) l.lector->ValoresTramo(lote_, l.redondeados, l.valores);
        if (!l.conRespuestas) continue;
        l.respuestas.resize(lote_.size());
        for (std::size_t k = 0; k < lote_.size(); ++k) {
            // The response count is asked of the study's current record, so that record moves
            // here; Recorrer puts it back at the end.
            estudio_.FijarRegistroActual(lote_[k]);
            l.respuestas[k] = estudio_.NumRespuestasActual(l.variable);
        }
    }
    // Without a weighting variable the weights only ever hold 1.
    unitarios_ = lectorPeso_ < 0;
    if (unitarios_) {
        pesos_.resize(lote_.size(), 1.0);
        return;
    }
    pesos_.resize(lote_.size());
    // Taken only after the loop above, which refills the values for this run.
    const std::vector<double>& p = lectores_[static_cast<std::size_t>(lectorPeso_)].valores;
    std::size_t unos = 0;
    for (std::size_t k = 0; k < lote_.size(); ++k) {
        // A record with an invalid weight counts as 1 instead of dropping out.
        pesos_[k] = Valido(p[k]) ? p[k] : 1.0;
        unos += pesos_[k] == 1.0 ? 1 : 0;
    }
    // Worked out anew for each run: weights that are all 1 in one run may differ in the next.
    unitarios_ = unos == lote_.size();
}

// Gathers the chosen records in runs, loads each run and hands it to the table, whole if the table
// accepts it or record by record if not. Preparar must have succeeded first. The order of the
// records is kept.
void TRecorridoBasico::Recorrer(const std::string& titulo, TRegistro& tabla) {
    const int n = estudio_.NumRegistros();
    const std::vector<int>* lista = nullptr;
    // Code -1 takes the records of the current group combination; a variable with a code takes its
    // layer's list. A null list means going through the study's records.
    if (seleccion_.Codigo == -1) lista = RegistrosCombinacionGrupos();
    else if (seleccion_.Variable != -1) lista = RegistrosCapa(seleccion_.Variable, seleccion_.Codigo);
    const int total = lista ? static_cast<int>(lista->size()) : estudio_.NumRegistrosSeleccionados();
    TformBarPro::Iniciar(titulo, total);
    const int actual = estudio_.RegistroActual();
    auto ultimo = std::chrono::steady_clock::now();
    int avisados = 0;
    int visitados = 0;
    const std::size_t fin = lista ? lista->size() : static_cast<std::size_t>(n);
    const std::vector<std::uint8_t>& seleccionados = estudio_.Seleccion().Bytes();
    // Without a combination of the calculation groups in force every record
    // is in the current one, so only a code of a variable filters.
    const bool filtrar = seleccion_.Codigo != -1 && clasificadorSeleccion_ != nullptr;
    // Records past the end of the selection bytes count as not selected, which also keeps every
    // index into them in range.
    const int hasta = std::min(n, static_cast<int>(seleccionados.size()));
    for (std::size_t i = 0; i < fin;) {
        lote_.resize(kRegistrosPorTramo);
        std::size_t m = 0;
        seguidos_ = false;
        if (!lista && !filtrar) {
            const std::size_t inicio = i;
            const auto tope = static_cast<std::size_t>(std::max(hasta, 0));
            // The quick path for a plain walk: it collects selected records straight from the
            // selection bytes and moves i past those it looked at.
            m = SeleccionadosDesde(seleccionados.data(), 0xFF, TVariableBooleana::kVerdadero, i, tope, lote_.data(),
                                   kRegistrosPorTramo);
            // As many records taken as looked at means none was skipped, so the run is contiguous
            // and the compact form may be tried. 2048 taken out of 2050 looked at is not.
            seguidos_ = m == i - inicio;
            // Records from tope on have no selection byte, so the walk ends here instead of
            // passing through the loop below.
            if (i == tope) i = fin;
        }
        // Serves lists and code filters. After the quick path it has nothing to do, as either the
        // run is full or i is at the end.
        for (; i < fin && m < kRegistrosPorTramo; ++i) {
            const int r = lista ? (*lista)[i] : static_cast<int>(i);
            // Written before the test: a rejected record leaves m where it was and the next one
            // overwrites it. The bound on m keeps the write inside the buffer.
            lote_[m] = r;
            // The range test comes before the selection byte is read, because a list may carry
            // numbers outside it.
            m += r >= 0 && r < hasta && seleccionados[static_cast<std::size_t>(r)] == TVariableBooleana::kVerdadero &&
                 (!filtrar || Filtrar(r));
        }
        lote_.resize(m);
        // An empty run occurs only when i has reached the end, so this cannot loop for ever.
        if (lote_.empty()) continue;
        const bool porTramos = tabla.PorTramos();
        LeerTramo(!porTramos);
        // A table that answers false must not have added anything from the run, since every record
        // of it is then counted again one at a time.
        if (!porTramos || !tabla.Tramo(pesos_)) {
            if (porTramos)
                for (Lectura& l : lectores_) {
                    // The run was loaded in its compact or block form, so the codes are read again
                    // for access by record and the compact view is dropped. Values, bases and
                    // weights stay valid.
                    if (l.codigos) l.lector->LeerTramo(lote_, true);
                    l.tramo = {};
                }
            for (int k = 0; k < static_cast<int>(lote_.size()); ++k) tabla.Registro(k, pesos_[static_cast<std::size_t>(k)]);
        }
        visitados += static_cast<int>(lote_.size());
        const auto ahora = std::chrono::steady_clock::now();
        if (ahora - ultimo >= std::chrono::milliseconds(100)) {
            ultimo = ahora;
            // Reports only the advance since the last notice, capped at the total, and at most
            // once every 100 ms.
            TformBarPro::Avanzar(std::min(visitados, total) - avisados);
            avisados = std::min(visitados, total);
        }
    }
    // Reading responses moves the current record, so the caller's position is put back.
    estudio_.FijarRegistroActual(actual);
    TformBarPro::Terminar();
}

// ---- library record pieces

void EscribirClasificacion(ByteWriter& w, const TCodComList* lista) {
    // A missing list is written as zero entries and comes back as an empty list, not as null.
    const int n = lista ? lista->Count() : 0;
    w.WriteI32(n);
    for (int i = 0; i < n; ++i) {
        w.WriteI32(lista->Elemento(i).Codigo);
        EscribirCorto(w, lista->Elemento(i).Etiqueta);
    }
}

// LeerVarCol mirrors this field by field; the number of codes goes before the classification
// because the reader checks each code against it.
void EscribirVarCol(ByteWriter& w, const TVarColTab& r) {
    w.WriteI32(r.Variable);
    EscribirCorto(w, r.Nombre);
    // The type has its own coding in the file; LeerTipo turns it back.
    w.WriteU8(TipoVarAFichero(r.TipoVar));
    w.WriteI32(r.Posicion);
    w.WriteI32(r.NumCodigos);
    EscribirClasificacion(w, r.Clasificacion.get());
}

void EscribirVarFil(ByteWriter& w, const TVarFilTab& r) {
    w.WriteI32(r.Variable);
    EscribirCorto(w, r.Nombre);
    w.WriteU8(TipoVarAFichero(r.TipoVar));
    EscribirCorto(w, r.Texto);
    w.WriteI32(r.Posicion);
    EscribirCorto(w, r.NombreBase);
    EscribirCorto(w, r.DefinicionBase);
    w.WriteI32(r.NumCodigos);
    EscribirClasificacion(w, r.Clasificacion.get());
}

// TextoCombinacion is not stored, so a loaded selection has it empty.
void EscribirSeleccion(ByteWriter& w, const TSeleccionTabla& s) {
    w.WriteI32(s.Variable);
    w.WriteI32(s.Codigo);
    EscribirCorto(w, s.NombreVariable);
    EscribirCorto(w, s.EtiquetaCodigo);
}

// Columns go first, then rows, then the cells in the order they have in memory.
void EscribirMatriz(ByteWriter& w, const TMatDouble& m) {
    w.WriteI32(m.Columnas());
    w.WriteI32(m.Filas());
    w.WriteDoubles(m.Datos(), static_cast<std::size_t>(m.Tamano()));
}

// The entry count is checked against the bytes left before anything is built. Codes must lie from
// 0 to numCodigos - 1, so numCodigos has to be read and checked first. After a refusal the list
// may be partly filled and the caller must discard it.
bool LeerClasificacion(ByteReader& r, int numCodigos, std::unique_ptr<TCodComList>& lista) {
    std::int32_t n = 0;
    if (!r.ReadCount(n, kMinBytesEntrada)) return false;
    lista = std::make_unique<TCodComList>();
    for (std::int32_t i = 0; i < n; ++i) {
        std::int32_t codigo = 0;
        std::string etiqueta;
        if (!r.ReadI32(codigo) || !r.ReadShortText(etiqueta)) return false;
        if (codigo < 0 || codigo >= numCodigos) return r.Fail();
        TCodCom* e = lista->NuevoElemento();
        if (!e) return r.Fail();
        e->Codigo = codigo;
        e->Etiqueta = std::move(etiqueta);
    }
    return true;
}

namespace {

bool LeerTipo(ByteReader& r, std::uint8_t& tipo) {
    std::uint8_t almacenado = 0;
    if (!r.ReadU8(almacenado)) return false;
    tipo = TipoVarDeFichero(almacenado);
    return true;
}

// Rejects a negative number, or one whose cells could not fit in what is left of the record: 1000
// codes need at least 8000 bytes more. This bounds the running position before the matrix is
// reached.
bool LeerNumCodigos(ByteReader& r, std::int32_t& n) {
    // Every code takes a matrix row or column of 8 bytes at least.
    return r.ReadI32(n) && (n >= 0 && r.FitsItems(n, 8) ? true : r.Fail());
}

}  // namespace

bool LeerVarCol(ByteReader& r, TVarColTab& v) {
    return r.ReadI32(v.Variable) && LeerCorto(r, v.Nombre, kMaxNombreRegistroTabla) && LeerTipo(r, v.TipoVar) &&
           r.ReadI32(v.Posicion) && LeerNumCodigos(r, v.NumCodigos) &&
           LeerClasificacion(r, v.NumCodigos, v.Clasificacion);
}

bool LeerVarFil(ByteReader& r, TVarFilTab& v) {
    return r.ReadI32(v.Variable) && LeerCorto(r, v.Nombre, kMaxNombreRegistroTabla) && LeerTipo(r, v.TipoVar) &&
           LeerCorto(r, v.Texto, kMaxTextoRegistroTabla) && r.ReadI32(v.Posicion) &&
           LeerCorto(r, v.NombreBase, kMaxNombreRegistroTabla) &&
           LeerCorto(r, v.DefinicionBase, kMaxDefinicionBaseRegistroTabla) && LeerNumCodigos(r, v.NumCodigos) &&
           LeerClasificacion(r, v.NumCodigos, v.Clasificacion);
}

bool LeerSeleccion(ByteReader& r, TSeleccionTabla& s) {
    return r.ReadI32(s.Variable) && r.ReadI32(s.Codigo) && r.ReadShortText(s.NombreVariable) &&
           r.ReadShortText(s.EtiquetaCodigo);
}

// The caller passes the size worked out from the blocks or columns, and the stored size must agree
// with it, so positions already checked also fit the matrix.
bool LeerMatriz(ByteReader& r, std::int64_t columnas, std::int64_t filas, std::unique_ptr<TMatDouble>& m) {
    std::int32_t c = 0;
    std::int32_t f = 0;
    if (!r.ReadI32(c) || !r.ReadI32(f)) return false;
    // Widened before multiplying: 70000 by 70000 is 4,900,000,000, more than an int32 holds.
    if (c != columnas || f != filas || !r.FitsItems(static_cast<std::int64_t>(c) * f, sizeof(double)))
        return r.Fail();
    m = std::make_unique<TMatDouble>(c, f);
    if (!m->Valido()) return r.Fail();
    return r.ReadRaw(m->Datos(), static_cast<std::size_t>(m->Tamano()) * sizeof(double));
}

// The shared switches have fixed places and each kind of table passes its own two lists for the
// rest. Writer and reader must be given the same lists in the same order, because the record
// carries no names or counts for them.
void EscribirOpciones(ByteWriter& w, const TOpcionesTablaBasica& o, const CamposOpciones& antes,
                      const CamposOpciones& despues) {
    w.WriteBool(o.BCNcForaBas);
    w.WriteBool(o.BCGuioForaBas);
    w.WriteBool(o.BCNoDefForaBas);
    w.WriteI32(o.DecPer);
    for (bool TOpcionesTablaBasica::*campo : antes) w.WriteBool(o.*campo);
    w.WriteI32(o.DecEst);
    for (bool TOpcionesTablaBasica::*campo : despues) w.WriteBool(o.*campo);
}

// A failure leaves the options half filled, so load into a local and copy it once all is read.
// Options in neither list keep the value the caller gave them.
bool LeerOpciones(ByteReader& r, TOpcionesTablaBasica& o, const CamposOpciones& antes,
                  const CamposOpciones& despues) {
    if (!r.ReadBool(o.BCNcForaBas) || !r.ReadBool(o.BCGuioForaBas) || !r.ReadBool(o.BCNoDefForaBas) ||
        !r.ReadI32(o.DecPer))
        return false;
    for (bool TOpcionesTablaBasica::*campo : antes)
        if (!r.ReadBool(o.*campo)) return false;
    if (!r.ReadI32(o.DecEst)) return false;
    for (bool TOpcionesTablaBasica::*campo : despues)
        if (!r.ReadBool(o.*campo)) return false;
    return true;
}

const CamposOpciones& CamposVisualizacionCruce() {
    // This order is also that of the bytes when the list is used for a record, so entries must
    // keep their places.
    static const CamposOpciones kCampos = {
        &TOpcionesTablaBasica::TextoIzquierda,    &TOpcionesTablaBasica::ConPun,
        &TOpcionesTablaBasica::TextoDerecha,      &TOpcionesTablaBasica::EliColSenseInf,
        &TOpcionesTablaBasica::EliFilSenseInf,    &TOpcionesTablaBasica::EliColSenseInfEsp,
        &TOpcionesTablaBasica::EliFilSenseInfEsp, &TOpcionesTablaBasica::EliNomVar,
        &TOpcionesTablaBasica::EliTexExt,         &TOpcionesTablaBasica::MosColNc,
        &TOpcionesTablaBasica::MosColFilt,        &TOpcionesTablaBasica::MosColNoDefs,
        &TOpcionesTablaBasica::MosFilNc,          &TOpcionesTablaBasica::MosFilFilt,
        &TOpcionesTablaBasica::MosFilNoDef,
    };
    return kCampos;
}

// Column 0 is the total, so the first variable starts at 1 and the next follows after its special
// items and codes. On return columna is the full width of the matrix, and the caller must check it
// against its limit: positions are clamped at INT32_MAX while the 64-bit count goes on.
bool CrearColumnas(const std::vector<int>& variables, TVarColTabList& columnas, std::int64_t& columna,
                   std::string& error) {
    columna = 1;
    for (int v : variables) {
        TVarColTab* r = columnas.Anadir();
        if (!r || !CrearVarCol(v, *r)) {
            // The message is the number of the variable that failed; columns made before it stay
            // in the list for the caller to empty.
            error = std::to_string(v);
            return false;
        }
        r->Posicion = static_cast<std::int32_t>(std::min<std::int64_t>(columna, INT32_MAX));
        columna += r->NumCodigos + kPrimerItemCodigo;
    }
    return true;
}

// No names give an empty text, one gives itself, and P1, P2, P3 give "P1-P3".
std::string PrimeroUltimo(const std::vector<std::string>& nombres) {
    if (nombres.empty()) return {};
    return nombres.size() == 1 ? nombres.front() : nombres.front() + "-" + nombres.back();
}

// Besides returning the title it sets or clears the selection's combination text. Columns P1 to P3
// by row P7 in a layer give "[SEXO=Hombre] P1-P3 x P7", with inicio placed after the bracket.
std::string TituloCruce(const std::string& inicio, const std::vector<std::string>& columnas,
                        const std::vector<std::string>& filas, TSeleccionTabla& seleccion) {
    std::string t = inicio + PrimeroUltimo(columnas) + " x " + PrimeroUltimo(filas);
    if (seleccion.Codigo == -1) {
        seleccion.TextoCombinacion = TextoCombinacionGrupos();
        return seleccion.TextoCombinacion + " " + t;
    }
    seleccion.TextoCombinacion.clear();
    if (seleccion.Variable != -1) t = "[" + seleccion.NombreVariable + "=" + seleccion.EtiquetaCodigo + "] " + t;
    return t;
}

void EscribirColumnas(ByteWriter& w, const TVarColTabList& columnas) {
    w.WriteI32(columnas.Count());
    for (int a = 0; a < columnas.Count(); ++a) EscribirVarCol(w, columnas.Elemento(a));
}

// Rebuilds the running position as CrearColumnas does and leaves the expected matrix width in
// columna, ready for LeerMatriz.
bool LeerColumnas(ByteReader& r, TVarColTabList& columnas, std::int64_t& columna) {
    std::int32_t n = 0;
    columna = 1;
    // A column record takes at least 18 bytes.
    if (!r.ReadCount(n, 18)) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        TVarColTab* v = columnas.Anadir();
        // A stored position that differs from the running one is refused, so columns can neither
        // overlap nor point outside the matrix.
        if (!v || !LeerVarCol(r, *v) || v->Posicion != columna) return r.Fail();
        columna += v->NumCodigos + kPrimerItemCodigo;
    }
    return true;
}
