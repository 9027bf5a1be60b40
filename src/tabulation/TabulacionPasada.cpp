// Preparation of the record pass and the walk over the records.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "model/CodComList.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "model/VariableExpAri.h"
#include "model/VariableFisica.h"
#include "model/VariableVirtual.h"
#include "shell/ShellServices.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/GruposCalculo.h"
#include "tabulation/PasadaTabulacion.h"
#include "tabulation/VariableTabla.h"

namespace {

// Records per run whose bases and values are read together; passes over
// many records take longer runs, which spread each run's fixed work thinner.
constexpr std::size_t kRegistrosPorLote = 512;
constexpr std::size_t kRegistrosPorLoteLargo = 4096;
// Compared with the number of records expected, not with those that pass the filter. At exactly
// 65536 records the long run applies and gives 16 runs where the short one would give 128.
constexpr std::int64_t kRegistrosPasadaLarga = 65536;
// A counting run of fewer given records (a group's) goes record by record:
// laying it out costs more than it saves.
constexpr std::size_t kRegistrosTramoCorto = 16;
// Shortest time between two moves of the progress bar; the cancel request is looked at after every
// run regardless.
constexpr auto kIntervaloAvisos = std::chrono::milliseconds(100);

// Read once, in Preparar, so a change reaches the passes prepared afterwards. It governs the
// unweighted totals; the weighted ones are copied from the margins either way.
bool copiasDesdeMargen = true;

// PrepararBloques keeps these types out of the list of cells tried for each record, so Aciertos
// never reports a hit on them.
bool EsDerivada(std::uint8_t tipo) {
    switch (tipo) {
        case kCeldaMedia:
        case kCeldaDesviacion:
        case kCeldaVarianza:
        case kCeldaCoefVariacion:
        case kCeldaIntervalo:
        case kCeldaTStudent:
        case kCeldaRatio: return true;
        default: return false;
    }
}

// The number attached to each code as the code's text gives it; missing when none.
std::vector<double> NumerosDeCodigos(const TVariable& v) {
    // Indexed by code. A code with no text, or with text that does not parse, keeps kValorAusente,
    // which LeerBloque skips when it looks for the record's value.
    std::vector<double> numeros(static_cast<std::size_t>(v.NumCodigos()), kValorAusente);
    for (int c = 0; c < v.NumCodigos(); ++c) {
        double x = 0.0;
        const std::string texto = v.ValorNumericoCodigo(c);
        if (!texto.empty() && numfmt::ParseNumber(texto, CurrentWorkspace().Regional.decimal, x))
            numeros[static_cast<std::size_t>(c)] = x;
    }
    return numeros;
}

// Whether some cell's hit or amount depends on the block's value: all but
// totals, unweighted totals counting records, and the cells the pass adds
// nothing to.
// A multiple variable's block always reads its answers, which also count
// the responses per code.
bool CeldasConValor(const TPasadaTabulacion::Bloque& b) {
    using Papel = TPasadaTabulacion::Papel;
    if (b.multiple) return true;
    for (const TPasadaTabulacion::Celda& c : b.celdas) {
        // Code cells are passed over as well, since their hits come from the record's codes and
        // not from its value.
        if (!c.clase1 || c.papel == Papel::Total) continue;
        if (c.papel == Papel::NoPonderado && !b.modoRespuestas) continue;
        if (SinSumasEnPasada(c.tipo)) continue;
        return true;
    }
    return false;
}

// Both parts must match: with VarPonderacion -1 on both sides, a block marked # still weighs every
// record 1 while an unmarked one takes the table's weight.
bool MismoPeso(const TPasadaTabulacion::Bloque& a, const TPasadaTabulacion::Bloque& b) {
    return a.origen->VarPonderacion == b.origen->VarPonderacion && a.almohadilla == b.almohadilla;
}

}  // namespace

void FijarCopiasDesdeMargen(bool desdeMargen) { copiasDesdeMargen = desdeMargen; }

// Computes the expression and virtual variables a condition names, and notes them in calculadas
// for the destructor to hand back with false. The list is shared by all conditions, so a variable
// named in two of them is computed once.
void CalcularNombradas(TEstudi& e, const std::string& condicion, TIntegerList& calculadas) {
    TEvaluador evaluador(&e);
    const TIntegerList nombradas = evaluador.VariablesDeExpresion(condicion);
    for (int v : nombradas.Items()) {
        const TVariable* var = e.Variable(v);
        const auto* x = dynamic_cast<const TVariableExpAri*>(var);
        const auto* w = dynamic_cast<const TVariableVirtual*>(var);
        // A variable whose cache was already active is not noted, so the destructor leaves it as
        // this pass found it.
        const bool activa = (x && x->CacheActiva()) || (w && w->CacheActiva());
        if ((x || w) && !activa && calculadas.Posicion(v) < 0) {
            TIntegerList una;
            una.Anadir(v);
            e.CalcularExpresiones(una, true);
            calculadas.Anadir(v);
        }
    }
}

TPasadaTabulacion::TPasadaTabulacion(TTabulacion& tabla) : t_(tabla), estudio_(EstudioActual()) {}

TPasadaTabulacion::~TPasadaTabulacion() {
    if (expresiones_.Count() > 0) estudio_.CalcularExpresiones(expresiones_, false);
}

// Returns the place of the variable's reader, creating it at first use, so blocks and weights on
// the same variable share one reader. lectores_, variablesLector_, usos_, pesos_ and valores_ run
// in parallel and must grow together, as they do here.
int TPasadaTabulacion::Lector(int variable) {
    const auto it = std::find(variablesLector_.begin(), variablesLector_.end(), variable);
    if (it != variablesLector_.end()) return static_cast<int>(it - variablesLector_.begin());
    const TVarTab* r = nullptr;
    for (const auto& v : t_.Variables)
        if (v->Variable == variable) r = v.get();
    static const TCodComList kVacia;
    lectores_.push_back(TLectorVariable::Crear(variable, r && r->Clasificacion ? *r->Clasificacion : kVacia));
    variablesLector_.push_back(variable);
    usos_.emplace_back();
    pesos_.emplace_back();
    valores_.emplace_back();
    return static_cast<int>(lectores_.size()) - 1;
}

// Fills bases_ in the order of t_.Bases, because a block finds its condition by the position of
// its base in that list. The first condition that cannot be used ends the preparation with false.
bool TPasadaTabulacion::PrepararCondiciones() {
    const auto preparar = [&](const std::string& texto) {
        Condicion c;
        // Empty text means that every record belongs; such a condition has no evaluator and must
        // not be evaluated, which is why later code tests siempre first.
        c.siempre = texto.empty();
        c.texto = texto;
        if (c.siempre) return std::make_optional(std::move(c));
        c.evaluador = std::make_unique<TEvaluador>(&estudio_);
        std::vector<std::uint8_t> nada;
        // Evaluating zero records tries the text out before the pass, so that a bad condition
        // stops the table here and not halfway through the records.
        if (!c.evaluador->EvaluarCondicionRegistros(texto, 0, 0, nada)) return std::optional<Condicion>();
        CalcularNombradas(estudio_, texto, expresiones_);
        return std::make_optional(std::move(c));
    };
    for (int base : t_.Bases.Items()) {
        std::string texto;
        // A negative base that is not a given one keeps empty text and so takes in every record.
        if (EsBaseDada(base)) texto = t_.BasesDadas[static_cast<std::size_t>(PosicionBaseDada(base))].Condicion;
        else if (base >= 0) texto = estudio_.DefinicionBase(base);
        // A study base without a definition is an error; let through, its empty text would count
        // every record.
        if (base >= 0 && texto.empty()) return false;
        auto c = preparar(texto);
        if (!c) return false;
        bases_.push_back(std::move(*c));
    }
    // Emptied even when the table has no code bases, so that lists from an earlier preparation do
    // not remain.
    t_.BasesCodigos.Clear();
    t_.NombresBasesCodigos.clear();
    if (t_.HayBasesCodigos) {
        for (int n = 0; n < estudio_.NumBasesCodigos(); ++n) {
            t_.BasesCodigos.Anadir(n);
            t_.NombresBasesCodigos.push_back(estudio_.NombreBaseCodigos(n));
            auto c = preparar(estudio_.DefinicionBaseCodigos(n));
            if (!c) return false;
            basesCodigos_.push_back(std::move(*c));
        }
    }
    enBase_.assign(bases_.size(), 0);
    enBaseCodigo_.assign(basesCodigos_.size(), 0);
    return true;
}

// Flattens a table cell into what the pass needs for each record. lado holds the blocks of the
// cell's own side, and BloqueParejo is a position in it.
void TPasadaTabulacion::PrepararCelda(const TDefCabTabVar& b, const TDefCabTab& c,
                                      const std::vector<TDefCabTabVar>& lado, Celda& p) const {
    p.clase1 = c.Clase == kClaseEstadistico;
    p.tipo = p.clase1 ? c.Tipo : static_cast<std::uint8_t>(kCeldaCuenta);
    // Base-code cells are counted on their own line, while Indice still points at another.
    p.indice = p.clase1 && c.Tipo == kCeldaBaseCodigo ? c.IndicePropio : c.Indice;
    p.derivada = p.clase1 && EsDerivada(c.Tipo);
    p.minimo = c.Minimo;
    p.maximo = c.Maximo;
    p.codigo = c.Codigo;
    if (!p.clase1) p.papel = Papel::Codigo;
    else if (c.Tipo == kCeldaTotal) p.papel = Papel::Total;
    else if (c.Tipo == kCeldaTotalNoPonderado) p.papel = Papel::NoPonderado;
    else p.papel = Papel::Otro;
    if (p.clase1 && c.Tipo == kCeldaBaseCodigo && b.RegVariable) {
        const TVarTab& r = *b.RegVariable;
        // Finds the assignment that joins this code with this base and takes its weighted flag; if
        // several match, the last one decides.
        for (int i = 0; i < r.AsigCodigos.Count(); ++i)
            if (r.AsigCodigos.Elemento(i) == c.CodigoBase && r.AsigBases.Elemento(i) == c.Codigo)
                p.ponderadaBaseCodigo = r.AsigPonderadas.Elemento(i) != 0;
    }
    // The range test relies on the pair types being numbered without other types between
    // kCeldaParN and kCeldaParDobleSuma.
    const bool conPareja = p.clase1 && (c.Tipo == kCeldaCorrelacion || (c.Tipo >= kCeldaParN && c.Tipo <= kCeldaParDobleSuma));
    if (conPareja && c.BloqueParejo >= 0 && c.BloqueParejo < static_cast<int>(lado.size())) {
        p.pareja = c.BloqueParejo;
        const TDefCabTabVar& pb = lado[static_cast<std::size_t>(c.BloqueParejo)];
        const TEntradaVariable* e = VariablePorIndice(pb.Variable);
        if (e && e->Objeto && e->Objeto->NumRangos() > 0) {
            p.parejaConRango = true;
            // Open limits first, so the partner's value is unrestricted unless LimitesRango
            // narrows it. RangoParejo counts from 0 and the call from 1: range 0 asks for 1.
            p.parejaMinimo = kAbiertoBajo;
            p.parejaMaximo = kAbiertoAlto;
            e->Objeto->LimitesRango(c.RangoParejo + 1, p.parejaMinimo, p.parejaMaximo);
        }
    }
}

// Builds one pass block per table block in the same order, which the partner indices and Reiniciar
// depend on. The pass blocks keep pointers into origen, so that vector must not be resized while
// they are in use.
bool TPasadaTabulacion::PrepararBloques(std::vector<TDefCabTabVar>& origen, std::vector<Bloque>& destino) {
    for (TDefCabTabVar& b : origen) {
        Bloque p;
        p.origen = &b;
        p.base = t_.Bases.Posicion(b.Base);
        if (p.base < 0) return false;
        const TVariable* v = b.Variable >= 0 ? estudio_.Variable(b.Variable) : nullptr;
        if (v) {
            p.lector = Lector(b.Variable);
            p.clasifica = b.ConFrecuencias || b.CategoriaConEstad;
            UsoLector& uso = usos_[static_cast<std::size_t>(p.lector)];
            // Several blocks may share the reader, so needs are added to it and never withdrawn.
            uso.codigos = uso.codigos || p.clasifica;
            p.multiple = b.Multiple;
            // One bit per special answer, matched in Aciertos by shifting 1 by -1 minus the code:
            // an answer of -3 tests bit 2, the value 4.
            p.fuera = static_cast<std::uint8_t>((v->NoDefFueraBase ? 1 : 0) | (v->GuionFueraBase ? 2 : 0) |
                                                (v->NcFueraBase ? 4 : 0) | (v->NsFueraBase ? 8 : 0));
            const TEstadisticosAutomaticos a = EstadisticosAutomaticos(*v);
            const bool esMultiple = TipoTabla(*v) == 2;
            const bool propioMenciones = v->TipoVisual() == 2 && a.Media && !a.SobreRespuestas;
            // This flag and respuestasEnMargen both make MarcarTotalesDesdeMargen give up copying
            // the banner totals, since such a block's margins do not equal its crossings with
            // them.
            p.multiplicador = esMultiple && b.ConEstadisticos && !propioMenciones && v->NumContrastes() == 0;
            p.modoRespuestas = b.RegVariable && b.RegVariable->ModoRespuestas;
            p.respuestasEnMargen = esMultiple && p.modoRespuestas && b.ConEstadisticos;
            if (b.CategoriaConEstad) p.numeros = NumerosDeCodigos(*v);
        }
        p.almohadilla = b.NombrePonderacion == "#";
        p.decide = b.VarPonderacion != -1 || p.almohadilla;
        // Groups mode gives every block weight 1 in LeerBloque, so no weight reader is set up for
        // it.
        if (b.VarPonderacion >= 0 && !t_.ModoGrupos) {
            p.lectorPeso = Lector(b.VarPonderacion);
            usos_[static_cast<std::size_t>(p.lectorPeso)].pesos = true;
        }
        for (const TDefCabTab& c : b.Celdas) {
            Celda celda;
            PrepararCelda(b, c, origen, celda);
            const int i = static_cast<int>(p.celdas.size());
            if (!celda.clase1) {
                if (c.Codigo >= 0) {
                    // Maps a code straight to its cell, with -1 in the gaps: cells for codes 1 and
                    // 3 give -1, first, -1, second.
                    if (p.porCodigo.size() <= static_cast<std::size_t>(c.Codigo))
                        p.porCodigo.resize(static_cast<std::size_t>(c.Codigo) + 1, -1);
                    p.porCodigo[static_cast<std::size_t>(c.Codigo)] = i;
                } else if (c.Codigo >= kCeldaEspecialesAgrupados) {
                    // Special codes use slots from 0 downwards through the codes, so -1 goes to
                    // slot 0 and -5 to slot 4.
                    p.especial[static_cast<std::size_t>(-1 - c.Codigo)] = i;
                }
            } else if (!celda.derivada) {
                // Statistics that do not follow from the record's codes; Aciertos tries them for
                // each record in the block, by value where they have limits.
                p.siempre.push_back(i);
            }
            p.celdas.push_back(celda);
        }
        for (TListaAciertos* l : {&p.bufActivos, &p.bufRecuentos, &p.bufNoPonderados, &p.bufOtros,
                                  &p.bufIndicesRecuentos, &p.bufIndicesNoPonderados})
            l->Reservar(p.celdas.size());
        p.conValor = v && b.ConEstadisticos && CeldasConValor(p);
        destino.push_back(std::move(p));
    }
    // A pair cell reads its partner block's value.
    for (const Bloque& p : destino)
        for (const Celda& c : p.celdas)
            if (c.pareja >= 0) {
                // Done once all blocks exist, because a partner may stand later in the list, and
                // before the loop below, which reads conValor to decide what the readers must
                // supply.
                Bloque& pareja = destino[static_cast<std::size_t>(c.pareja)];
                pareja.conValor = pareja.lector >= 0 && pareja.origen->ConEstadisticos;
            }
    for (Bloque& p : destino) {
        if (p.lector < 0) continue;
        UsoLector& uso = usos_[static_cast<std::size_t>(p.lector)];
        // Multiple variables and categories with statistics get their value another way in
        // LeerBloque, so they ask for no value per record.
        uso.valores = uso.valores || (p.conValor && !p.origen->Multiple && !p.origen->CategoriaConEstad);
        // Without a value the hits depend only on the codes.
        p.conPatrones = p.clasifica && !p.conValor;
        // Blocks that cannot look up a numbered slot need the codes laid out per record. This also
        // rules out the compact entries in EntradasDelTramo.
        if (p.clasifica && (!p.conPatrones || !lectores_[static_cast<std::size_t>(p.lector)]->NumeraValores()))
            uso.espacios = true;
    }
    return true;
}

// Total cells that every record hits alike in several blocks: same base, same
// weighting, and no special answer that can take a record out of the block.
void TPasadaTabulacion::MarcarEquivalentes(std::vector<Bloque>& bloques, bool banner) {
    // Maps base, weight, kind of total and # mark to the first cell found with them. Totals in
    // columns 2, 9 and 15 with the same key give the pairs 2 to 9 and 2 to 15.
    std::map<std::tuple<int, int, int, bool>, int> representantes;
    for (Bloque& b : bloques) {
        if (b.clasifica && b.fuera != 0) continue;
        for (Celda& c : b.celdas) {
            const bool total = c.papel == Papel::Total;
            if (!total && !(c.papel == Papel::NoPonderado && !b.modoRespuestas)) continue;
            const auto clave = std::make_tuple(b.base, b.origen->VarPonderacion, total ? 0 : 1, b.almohadilla);
            const auto [it, nuevo] = representantes.emplace(clave, c.indice);
            if (nuevo) continue;
            // Acierto ignores the cell from now on, and CopiarEquivalentes fills it after the
            // pass.
            c.acumula = false;
            (banner ? copiasCol_ : copiasFil_).emplace_back(it->second, c.indice);
        }
    }
}

// True when no counted record can miss the block: its base has no condition and no special answer
// can take the record out.
bool TPasadaTabulacion::SiempreEnBase(const Bloque& b) const {
    return bases_[static_cast<std::size_t>(b.base)].siempre && !(b.clasifica && b.fuera != 0);
}

// A total of a block always in base, weighted as every block of the other
// side, crosses each of their cells with the weight and amount that cell's
// own margin takes; a stub block whose code cells count responses or whose
// margins scale partner weights back breaks the equality and keeps it.
void TPasadaTabulacion::MarcarTotalesDesdeMargen() {
    const auto conPareja = [](const Bloque& b) {
        return std::any_of(b.celdas.begin(), b.celdas.end(), [](const Celda& c) { return c.pareja >= 0; });
    };
    for (Bloque& col : col_) {
        if (!SiempreEnBase(col)) continue;
        const bool todos = std::all_of(fil_.begin(), fil_.end(), [&](const Bloque& fil) {
            return MismoPeso(col, fil) && !fil.multiplicador && !fil.respuestasEnMargen && !conPareja(fil);
        });
        // One stub block that differs is enough to keep all of this banner block's totals in the
        // pass, since a column is copied over every row or not at all.
        if (!todos) continue;
        for (Celda& c : col.celdas)
            if (c.papel == Papel::Total && c.acumula) {
                // The cell stays among the active ones, but Acierto leaves it out of the counts.
                // Totals already replaced by an equivalent are not marked, as they are copied from
                // their representative.
                c.desdeMargen = true;
                totalesCol_.push_back(c.indice);
            }
    }
    for (Bloque& fil : fil_) {
        if (!SiempreEnBase(fil)) continue;
        // On the stub side equal weights suffice; the tests on responses and pairs concern the
        // stub's margins, which are not the source of these rows.
        if (!std::all_of(col_.begin(), col_.end(), [&](const Bloque& col) { return MismoPeso(col, fil); })) continue;
        for (Celda& c : fil.celdas)
            if (c.papel == Papel::Total && c.acumula) {
                c.desdeMargen = true;
                totalesFil_.push_back(c.indice);
            }
    }
}

// An unweighted total adds 1 per record of its block, whatever the weight.
// A stub block's, always in base and counting records (not responses), weighted
// as every banner block: its row crosses each banner code cell and total with
// the 1 that cell's unweighted margin takes, and its weighted margin takes the
// 1 its unweighted one does. A banner block's, always in base, weighted as
// every stub block and none counting responses: it crosses each stub code cell
// and unweighted total with the 1 of the row's unweighted margin, and each
// total with the weight of the row's weighted margin. A banner total copied
// from the margins takes the weight and 1 from every record that counts, as
// do the margins of the stub's totals copied from the margins, and 1 as the
// unweighted margins of its unweighted totals copied from the margins.
void TPasadaTabulacion::MarcarNoPonderadosDesdeMargen() {
    // The first of these banner totals serves as source for the margins of the copied stub rows.
    // This has to follow MarcarTotalesDesdeMargen, which fills the list.
    if (!totalesCol_.empty()) totalBanner_ = totalesCol_.front();
    const auto marcar = [](Bloque& b, std::vector<int>& copias) {
        for (Celda& c : b.celdas)
            if (c.papel == Papel::NoPonderado && c.acumula) {
                c.noPonderadoDesdeMargen = true;
                copias.push_back(c.indice);
            }
    };
    // Here the stub block itself must count records and not responses; for the banner's totals
    // below, every stub block must.
    for (Bloque& fil : fil_)
        if (SiempreEnBase(fil) && !fil.modoRespuestas &&
            std::all_of(col_.begin(), col_.end(), [&](const Bloque& col) { return MismoPeso(col, fil); }))
            marcar(fil, noPonderadosFil_);
    for (Bloque& col : col_)
        if (SiempreEnBase(col) && std::all_of(fil_.begin(), fil_.end(), [&](const Bloque& fil) {
                return MismoPeso(col, fil) && !fil.modoRespuestas;
            }))
            marcar(col, noPonderadosCol_);
    // Lists the banner columns that a copied unweighted row can take from row 1. Statistics are
    // left out, as they hold amounts and not counts.
    if (!noPonderadosFil_.empty())
        for (const Bloque& col : col_)
            for (const Celda& c : col.celdas)
                if ((c.papel == Papel::Codigo || c.papel == Papel::Total) && c.acumula) columnasRecuento_.push_back(c.indice);
    // Pairs each row with the margin column to copy: a total in row 5 gives 5 and 0, a code in row
    // 6 gives 6 and 1.
    if (!noPonderadosCol_.empty())
        for (const Bloque& fil : fil_)
            for (const Celda& c : fil.celdas)
                if (c.papel != Papel::Otro && c.acumula)
                    filasNoPonderadosCol_.emplace_back(c.indice, c.papel == Papel::Total ? 0 : 1);
}

// The stub's rows copied from the margins take the banner total's margins;
// its unweighted totals take their unweighted margin and the banner's
// unweighted margins, the banner's unweighted totals their rows' margins;
// then the stub's totals take the banner's column margins except under
// unweighted totals, and the banner's totals take the stub's row margins.
void TPasadaTabulacion::CopiarTotalesDesdeMargen() {
    const std::vector<std::uint8_t>& noPonderada = columnaNoPonderada_;
    const bool conCompensacion = !compensacion_.empty();
    // Sum and compensation belong together; copying one without the other would leave the target
    // with a foreign remainder.
    const auto copiar = [&](std::size_t origen, std::size_t destino) {
        m_[destino] = m_[origen];
        if (conCompensacion) compensacion_[destino] = compensacion_[origen];
    };
    const auto columnas = static_cast<std::size_t>(columnas_);
    if (totalBanner_ >= 0) {
        const auto total = static_cast<std::size_t>(totalBanner_);
        // Cells lie row by row, column plus row times columnas_. With 10 columns, the banner total
        // in column 4 and row 3, cell 4 goes to 30 and cell 14 to 31.
        for (int r : totalesFil_) {
            copiar(total, static_cast<std::size_t>(r) * columnas);
            copiar(columnas + total, static_cast<std::size_t>(r) * columnas + 1);
        }
        for (int r : noPonderadosFil_) copiar(columnas + total, static_cast<std::size_t>(r) * columnas + 1);
    }
    for (int r : noPonderadosFil_) {
        const std::size_t fila = static_cast<std::size_t>(r) * columnas;
        // The row's weighted margin takes its unweighted one, which the step above may just have
        // filled, so the two must keep this order.
        copiar(fila + 1, fila);
        for (int c : columnasRecuento_) copiar(columnas + static_cast<std::size_t>(c), fila + static_cast<std::size_t>(c));
    }
    // Reads the margins of the stub rows, including those written above, so it cannot run earlier.
    for (int c : noPonderadosCol_)
        for (const auto& [r, margen] : filasNoPonderadosCol_) {
            const std::size_t fila = static_cast<std::size_t>(r) * columnas;
            copiar(fila + static_cast<std::size_t>(margen), fila + static_cast<std::size_t>(c));
        }
    for (int r : totalesFil_)
        for (int c = 2; c < columnas_; ++c)
            if (!noPonderada[static_cast<std::size_t>(c)])
                copiar(static_cast<std::size_t>(c), static_cast<std::size_t>(c + r * columnas_));
    // Starts at row 2 because rows 0 and 1 of these columns are margins that were counted in the
    // pass and served as sources above.
    for (int c : totalesCol_)
        for (int r = 2; r < t_.NumFilas; ++r)
            copiar(static_cast<std::size_t>(r) * static_cast<std::size_t>(columnas_),
                   static_cast<std::size_t>(c + r * columnas_));
}

// Sets up everything Ejecutar needs and returns false if a condition, a block's base or the
// selection list fails. The steps build on each other: conditions before blocks, blocks before the
// marks that save work.
bool TPasadaTabulacion::Preparar() {
    columnas_ = t_.NumColumnas;
    // A raw pointer into the matrix: replacing the matrix makes it stale until Reiniciar fetches
    // it again.
    m_ = t_.Matriz->Datos();
    // Left empty without statistics, which the copying steps take as the sign that there is
    // nothing to carry along.
    if (t_.HayEstadisticos) compensacion_.assign(static_cast<std::size_t>(t_.Matriz->Tamano()), 0.0);
    if (!PrepararCondiciones()) return false;
    if (t_.VarPonderacion != -1 && !t_.ModoGrupos && estudio_.Variable(t_.VarPonderacion)) {
        lectorTabla_ = Lector(t_.VarPonderacion);
        usos_[static_cast<std::size_t>(lectorTabla_)].pesos = true;
    }
    if (!PrepararBloques(t_.BloquesCol, col_) || !PrepararBloques(t_.BloquesFil, fil_)) return false;
    // Equivalents come first, because the marks after them look only at cells that still
    // accumulate. Otherwise a total would be copied twice, from its margin and from its
    // representative.
    MarcarEquivalentes(col_, true);
    MarcarEquivalentes(fil_, false);
    MarcarTotalesDesdeMargen();
    if (copiasDesdeMargen) MarcarNoPonderadosDesdeMargen();
    // Includes unweighted totals that no longer accumulate, so that the copy of the stub's totals
    // spares their columns too.
    columnaNoPonderada_.assign(static_cast<std::size_t>(columnas_), 0);
    for (const Bloque& col : col_)
        for (const Celda& c : col.celdas)
            if (c.papel == Papel::NoPonderado) columnaNoPonderada_[static_cast<std::size_t>(c.indice)] = 1;
    std::size_t celdasBanner = 0;
    for (const Bloque& b : col_) celdasBanner += b.celdas.size();
    recuentosBanner_.Reservar(celdasBanner);
    noPonderadosBanner_.Reservar(celdasBanner);
    columnasPonderadas_.Reservar(celdasBanner);
    columnasNoPonderadas_.Reservar(celdasBanner);
    soloRecuentos_ = SoloRecuentos();
    // Groups mode keeps track of the rows and columns that receive something; MarcarFijas adds
    // those filled by copying.
    marcarEscritas_ = t_.ModoGrupos;
    if (marcarEscritas_) {
        filasEscritas_.marca.assign(static_cast<std::size_t>(t_.NumFilas), 0);
        columnasEscritas_.marca.assign(static_cast<std::size_t>(columnas_), 0);
    }
    // A classifier is needed only when the layer's records are not at hand as a list, or when
    // given records have to be tested against the layer.
    if (t_.CodSeleccion != -1 && t_.VarSeleccion != -1 &&
        (t_.RegistrosDados || !RegistrosCapa(t_.VarSeleccion, t_.CodSeleccion))) {
        listaSeleccion_ = CrearCodComList(t_.VarSeleccion);
        if (!listaSeleccion_) return false;
        seleccion_ = std::make_unique<TClasificadorCodigos>(t_.VarSeleccion, *listaSeleccion_, false);
    }
    return true;
}

// The bases over the span of the run's records, once for all its blocks.
// A run left to number starts at desdeTramo_.
void TPasadaTabulacion::EvaluarTramo(bool creciente) {
    // A run left to number has a size but no record numbers yet, so neither its first nor its last
    // entry may be read here; Ejecutar has already set desdeTramo_.
    if (!porNumerar_) desdeTramo_ = lote_.front();
    const int ultimo = porNumerar_ ? desdeTramo_ + static_cast<int>(lote_.size()) - 1 : lote_.back();
    // Conditions cover the whole span, gaps included: records 10, 12 and 15 give 6 places, and
    // record 12 is read at place 2.
    const int cuenta = ultimo - desdeTramo_ + 1;
    for (std::vector<Condicion>* lista : {&bases_, &basesCodigos_})
        for (Condicion& c : *lista)
            if (!c.siempre && !c.evaluador->EvaluarCondicionRegistros(c.texto, desdeTramo_, cuenta, c.cumple))
                c.cumple.assign(static_cast<std::size_t>(cuenta), 0);
    // In an ascending run the span equals the size exactly when there are no gaps; a list in
    // another order has to be checked record by record.
    loteContiguo_ = creciente ? static_cast<std::size_t>(cuenta) == lote_.size() : RegistrosSeguidos(lote_);
    ultimoTramo_ = loteContiguo_ || creciente ? ultimo : *std::max_element(lote_.begin(), lote_.end());
    entradasTramo_.resize(lectores_.size());
    for (std::size_t l = 0; l < lectores_.size(); ++l) {
        const UsoLector& uso = usos_[l];
        // With compact entries at hand the codes of the run are not read now; LeerPorRegistros
        // catches up if the run has to go record by record.
        entradasTramo_[l] = EntradasDelTramo(l);
        if (uso.codigos && !entradasTramo_[l]) lectores_[l]->LeerTramo(Lote(), uso.espacios);
        if (uso.pesos) lectores_[l]->ValoresTramo(Lote(), true, pesos_[l]);
        if (uso.valores) lectores_[l]->ValoresTramo(Lote(), false, valores_[l]);
    }
    EnlazarLectores();
}

const std::vector<int>& TPasadaTabulacion::Lote() {
    // Numbers the run at the first request and clears the flag, so a run that nobody reads by
    // record number is never written out.
    if (porNumerar_) NumerarSeguidos(lote_.data(), desdeTramo_, static_cast<int>(lote_.size()));
    porNumerar_ = false;
    return lote_;
}

const std::uint8_t* TPasadaTabulacion::EntradasDelTramo(std::size_t lector) const {
    const UsoLector& uso = usos_[lector];
    // Entries serve only count-only runs laid out as a whole. A reader that must supply codes per
    // record, or a short run, has to take the normal way.
    if (!uso.codigos || uso.espacios || !soloRecuentos_ || !RecuentoPorTramos() || Corto()) return nullptr;
    int registros = 0;
    const std::uint8_t* entradas = lectores_[lector]->EntradasCompactas(registros);
    // The entries are indexed by record number, so they must reach the highest record of the run.
    return ultimoTramo_ < registros ? entradas : nullptr;
}

// Hands the blocks the readers' data for this run. Must be repeated whenever a run is read, since
// the pointers refer to that run alone.
void TPasadaTabulacion::EnlazarLectores() {
    loteNumerado_ = true;
    for (std::vector<Bloque>* lado : {&col_, &fil_}) {
        for (Bloque& b : *lado) {
            if (!b.conPatrones) continue;
            const auto lector = static_cast<std::size_t>(b.lector);
            b.entradas = entradasTramo_[lector];
            // One slot for each value a byte entry can take, made once and kept over the runs.
            if (b.entradas && b.filaDeEntrada.empty()) b.filaDeEntrada.assign(256, -1);
            const TLectorVariable& l = *lectores_[lector];
            b.huecos = !b.entradas && l.NumeraValores() ? l.HuecosTramo() : nullptr;
            // A single record without a slot number in one block is enough to mark the whole run.
            if (b.huecos && l.TramoConSinNumero()) loteNumerado_ = false;
            b.espacios = b.entradas ? nullptr : l.EspaciosTramo();
        }
    }
}

// Reads what EvaluarTramo skipped because entries would do, then links the blocks again so that
// they stop using the entries. Uses lote_ directly, so the run must be numbered before.
void TPasadaTabulacion::LeerPorRegistros() {
    bool leidos = false;
    for (std::size_t l = 0; l < lectores_.size(); ++l) {
        if (!entradasTramo_[l]) continue;
        lectores_[l]->LeerTramo(lote_, usos_[l].espacios);
        entradasTramo_[l] = nullptr;
        leidos = true;
    }
    if (leidos) EnlazarLectores();
}

// Only given records count as short; the small last run of an ordinary pass is still laid out.
bool TPasadaTabulacion::Corto() const { return t_.RegistrosDados && lote_.size() < kRegistrosTramoCorto; }

// True when Filtrar would accept every record, which lets Ejecutar skip the call. Both must follow
// the same cases, or records would be wrongly let in.
bool TPasadaTabulacion::SinFiltro() const {
    if (t_.CodSeleccion == -1) return !t_.RegistrosDados || !RegistrosCombinacionGrupos();
    return !seleccion_;
}

bool TPasadaTabulacion::Filtrar(int registro) {
    if (t_.CodSeleccion == -1) {
        if (!t_.RegistrosDados && RegistrosCombinacionGrupos()) return true;
        // Moves the study's current record, which Ejecutar puts back at the end of the pass.
        estudio_.FijarRegistroActual(registro);
        return RegistroEnCombinacionGrupos();
    }
    if (!seleccion_) return true;
    // A record may have several classes; one that matches the layer's code is enough.
    for (std::int32_t c : seleccion_->Clasificar(registro))
        if (c == kClasePrimerCodigo + t_.CodSeleccion) return true;
    return false;
}

// A missing weight counts as 1, so the record is not lost. k is the place in the run, not the
// record number.
double TPasadaTabulacion::Peso(int lector, int k) const {
    const double p = pesos_[static_cast<std::size_t>(lector)][static_cast<std::size_t>(k)];
    return Valido(p) ? p : 1.0;
}

void TPasadaTabulacion::Acierto(Bloque& b, int i, bool banner) {
    const Celda& c = b.celdas[static_cast<std::size_t>(i)];
    // Such a cell gets its figures by copying after the pass; counting it here would be wasted
    // work.
    if (!c.acumula) return;
    b.bufActivos.Anadir(i);
    // The stub needs just the active list; the banner's hits are sorted by the way they are added,
    // with the matrix indices of the counted ones kept alongside.
    if (!banner) return;
    if (c.papel == Papel::NoPonderado) {
        b.bufNoPonderados.Anadir(i);
        b.bufIndicesNoPonderados.Anadir(c.indice);
    } else if (c.papel == Papel::Otro) {
        b.bufOtros.Anadir(i);
    } else if (!c.desdeMargen) {
        b.bufRecuentos.Anadir(i);
        b.bufIndicesRecuentos.Anadir(c.indice);
    }
}

// False when a special answer takes the record out of the block.
bool TPasadaTabulacion::Aciertos(Bloque& b, bool banner) {
    for (TListaAciertos* l : {&b.bufActivos, &b.bufRecuentos, &b.bufNoPonderados, &b.bufOtros,
                              &b.bufIndicesRecuentos, &b.bufIndicesNoPonderados})
        l->Vaciar();
    if (b.clasifica) {
        // A record without codes is treated as undefined, so it can hit that cell or leave the
        // block like an explicit special answer.
        const std::int32_t primero = b.codigos.empty() ? kDetalleNoDefinido : b.codigos[0];
        if (primero < 0 && primero >= kDetalleNs && (b.fuera & (1U << (-1 - primero)))) return false;
        // The grouped cell is hit in addition to the special answer's own cell, and once per
        // record, since just the first code decides.
        if (b.especial[4] >= 0 && primero < 0) Acierto(b, b.especial[4], banner);
        for (std::int32_t c : b.codigos) {
            int celda = -1;
            // Codes beyond the table or in a gap have no cell and are passed over; they do not
            // take the record out of the block.
            if (c >= 0 && static_cast<std::size_t>(c) < b.porCodigo.size()) celda = b.porCodigo[static_cast<std::size_t>(c)];
            else if (c < 0 && c >= kDetalleNs) celda = b.especial[static_cast<std::size_t>(-1 - c)];
            if (celda >= 0) Acierto(b, celda, banner);
        }
    }
    for (int i : b.siempre) {
        const Celda& c = b.celdas[static_cast<std::size_t>(i)];
        // Totals need no value. For the others both limits belong to the range: with 1 and 5, a
        // value of 5 hits and 6 does not.
        if (c.papel == Papel::Total || c.papel == Papel::NoPonderado || (c.minimo <= b.valor && b.valor <= c.maximo))
            Acierto(b, i, banner);
    }
    // These are views of the buffers and hold until the lists are emptied for the next record.
    b.activos = b.bufActivos.Lista();
    b.recuentos = b.bufRecuentos.Lista();
    b.noPonderados = b.bufNoPonderados.Lista();
    b.otros = b.bufOtros.Lista();
    b.indicesRecuentos = b.bufIndicesRecuentos.Lista();
    b.indicesNoPonderados = b.bufIndicesNoPonderados.Lista();
    return true;
}

// Works out the hits of a slot once and keeps them for all records that share it. The caller must
// have set b.codigos to the slot's codes. The reference returned lasts until another pattern is
// added.
const TPasadaTabulacion::Patron& TPasadaTabulacion::PatronDe(Bloque& b, int hueco, bool banner) {
    const auto h = static_cast<std::size_t>(hueco);
    if (b.patronDeHueco.size() <= h) b.patronDeHueco.resize(h + 1, -1);
    if (b.patronDeHueco[h] < 0) {
        Patron p;
        p.fuera = !Aciertos(b, banner);
        // An offset and not a pointer, because the pool moves in memory as it grows.
        p.inicio = static_cast<std::uint32_t>(b.pool.size());
        const std::span<const int> listas[] = {b.activos, b.recuentos, b.noPonderados,
                                               b.otros, b.indicesRecuentos, b.indicesNoPonderados};
        // Out of the block the lists still hold an earlier record's hits,
        // which may lie in the pool itself: the pattern keeps none.
        for (std::size_t i = 0; i < 6 && !p.fuera; ++i) {
            p.cuentas[i] = static_cast<std::uint16_t>(listas[i].size());
            // The six lists lie end to end: with 3 active hits and 1 count, the counts begin at
            // inicio plus 3. UsarPatron must read them in this same order.
            b.pool.insert(b.pool.end(), listas[i].begin(), listas[i].end());
        }
        b.patronDeHueco[h] = static_cast<int>(b.patrones.size());
        b.patrones.push_back(p);
    }
    return b.patrones[static_cast<std::size_t>(b.patronDeHueco[h])];
}

void TPasadaTabulacion::UsarPatron(Bloque& b, const Patron& p) {
    b.enBase = !p.fuera;
    // The lists are not reset here, so enBase is the only sign that they do not belong to this
    // record.
    if (!b.enBase) return;
    const int* inicio = b.pool.data() + p.inicio;
    std::span<const int>* listas[] = {&b.activos, &b.recuentos,         &b.noPonderados,
                                      &b.otros,   &b.indicesRecuentos, &b.indicesNoPonderados};
    for (std::size_t i = 0; i < 6; ++i) {
        *listas[i] = {inicio, p.cuentas[i]};
        inicio += p.cuentas[i];
    }
    b.alguno = true;
}

// Sets one block up for the record at place k: weight, codes, value and hits. It reads enBase_ and
// pesoTabla_, which must already be those of this record.
void TPasadaTabulacion::LeerBloque(Bloque& b, int k, bool banner) {
    b.valor = kValorAusente;
    b.enBase = enBase_[static_cast<std::size_t>(b.base)];
    if (b.enBase) {
        // Groups mode overrides any weight. Otherwise the block's own variable comes first, then
        // the # mark with 1, and last the table's weight.
        if (t_.ModoGrupos) b.peso = 1.0;
        else if (b.lectorPeso < 0) b.peso = b.almohadilla ? 1.0 : pesoTabla_;
        else b.peso = Peso(b.lectorPeso, k);
        if (b.conPatrones && b.huecos) {
            const int hueco = b.huecos[k];
            const auto h = static_cast<std::size_t>(hueco);
            // The usual case once a few records have passed: the pattern exists and neither codes
            // nor value are read. Such blocks have no use for a value, so b.valor may stay
            // missing.
            if (hueco >= 0 && h < b.patronDeHueco.size() && b.patronDeHueco[h] >= 0)
                return UsarPatron(b, b.patrones[static_cast<std::size_t>(b.patronDeHueco[h])]);
            if (hueco >= 0) {
                b.codigos = lectores_[static_cast<std::size_t>(b.lector)]->CodigosDeHueco(hueco);
                return UsarPatron(b, PatronDe(b, hueco, banner));
            }
        }
    }
    // Empties the views for a record out of base and for one whose hits are worked out below.
    b.activos = {};
    b.recuentos = {};
    b.noPonderados = {};
    b.otros = {};
    b.indicesRecuentos = {};
    b.indicesNoPonderados = {};
    if (!b.enBase) return;
    TLectorVariable* lector = b.lector >= 0 ? lectores_[static_cast<std::size_t>(b.lector)].get() : nullptr;
    if (b.clasifica) b.codigos = lector->CodigosEn(k);
    if (b.conValor && lector) {
        if (b.multiple) {
            b.valor = lector->Respuestas(lote_[static_cast<std::size_t>(k)]);
        } else if (!b.origen->CategoriaConEstad) {
            b.valor = valores_[static_cast<std::size_t>(b.lector)][static_cast<std::size_t>(k)];
        } else if (!b.codigos.empty() && b.codigos[0] >= 0) {
            // The first code that carries a number gives the value: codes 4 and 2, with none for 4
            // and 7.5 for 2, give 7.5. A record starting with a special answer keeps the missing
            // value.
            for (std::int32_t c : b.codigos) {
                if (static_cast<std::size_t>(c) < b.numeros.size() && b.numeros[static_cast<std::size_t>(c)] != kValorAusente) {
                    b.valor = b.numeros[static_cast<std::size_t>(c)];
                    break;
                }
            }
        }
    }
    // Being in the base is not enough: a special answer can still take the record out of this
    // block.
    b.enBase = Aciertos(b, banner);
    b.alguno = b.alguno || b.enBase;
}

void TPasadaTabulacion::LeerBloques(std::vector<Bloque>& bloques, int k, bool banner) {
    for (Bloque& b : bloques) LeerBloque(b, k, banner);
}

void TPasadaTabulacion::Registro(int k) {
    // The conditions were evaluated from the first record of the span, so its number is subtracted
    // to find this record's place.
    const std::size_t enTramo = static_cast<std::size_t>(lote_[static_cast<std::size_t>(k)] - desdeTramo_);
    for (std::size_t i = 0; i < bases_.size(); ++i) enBase_[i] = bases_[i].siempre || bases_[i].cumple[enTramo] != 0;
    for (std::size_t i = 0; i < basesCodigos_.size(); ++i)
        enBaseCodigo_[i] = basesCodigos_[i].siempre || basesCodigos_[i].cumple[enTramo] != 0;
    // Must be set before the blocks are read, because blocks without a weight of their own take
    // it.
    pesoTabla_ = lectorTabla_ >= 0 ? Peso(lectorTabla_, k) : 1.0;
    LeerBloques(col_, k, true);
    LeerBloques(fil_, k, false);
    // The corner holds the weighted number of records, and column 1 of row 1 the plain one. Both
    // take every record of the pass, whatever the blocks' bases.
    m_[0] += pesoTabla_;
    m_[1 + columnas_] += 1.0;
    Cruces();
}

// After each run: the user's cancel, and the bar when enough time has passed
// since it last moved.
bool TPasadaTabulacion::Progreso(std::int64_t visitados, std::int64_t total) {
    if (!t_.MostrarProgreso) return true;
    const auto ahora = std::chrono::steady_clock::now();
    if (ahora - ultimoAviso_ >= kIntervaloAvisos) {
        ultimoAviso_ = ahora;
        // The bar moves one step for two records, and only by the difference: at 1000 visited with
        // 200 steps already shown, it moves 300. The minimum keeps it from running past its end.
        const std::int64_t pasos = std::min(visitados, total) / 2;
        TformBarPro::Avanzar(static_cast<int>(pasos - pasosAvisados_));
        pasosAvisados_ = pasos;
    }
    return !TformBarPro::Cancelado();
}

// Runs of selected records that pass the filter: their bases and values are
// read together, then each record is added.
bool TPasadaTabulacion::Ejecutar() {
    const int n = estudio_.NumRegistros();
    // Given records come before a group combination, that before a layer's list; without any of
    // them, the whole study is walked by its selection.
    const std::vector<int>* lista = t_.RegistrosDados;
    if (!lista && t_.CodSeleccion == -1) lista = RegistrosCombinacionGrupos();
    else if (!lista && t_.VarSeleccion != -1) lista = RegistrosCapa(t_.VarSeleccion, t_.CodSeleccion);
    const TTabulacion::TRegistrosMarcados* marcados = t_.RegistrosMarcados;
    if (marcados && marcados->gemela && !PrepararGemela()) return false;
    const std::int64_t total = lista      ? static_cast<std::int64_t>(lista->size())
                               : marcados ? marcados->cuenta
                                          : static_cast<std::int64_t>(estudio_.NumRegistrosSeleccionados());
    if (t_.MostrarProgreso) {
        TformBarPro::IniciarCancelable("Tabulando", static_cast<int>(total / 2));
        ultimoAviso_ = std::chrono::steady_clock::now();
    }
    // Kept because filtering by groups moves the current record.
    const int registroActual = estudio_.RegistroActual();
    std::int64_t visitados = 0;
    bool completa = true;
    const std::size_t fin = lista ? lista->size() : static_cast<std::size_t>(n);
    // A record is visited when its byte masked equals igual.
    const std::vector<std::uint8_t>& seleccion = marcados ? *marcados->bytes : estudio_.Seleccion().Bytes();
    const std::uint8_t mascara = marcados ? marcados->bit : std::uint8_t{0xFF};
    const std::uint8_t igual = marcados ? marcados->bit : TVariableBooleana::kVerdadero;
    const std::size_t seleccionables = std::min(seleccion.size(), static_cast<std::size_t>(n));
    const bool sinFiltro = SinFiltro();
    const std::size_t porLote = total >= kRegistrosPasadaLarga ? kRegistrosPorLoteLargo : kRegistrosPorLote;
    for (std::size_t i = 0; i < fin && completa;) {
        lote_.resize(porLote);
        porNumerar_ = false;
        std::size_t enLote = 0;
        // With no list and no filter, stretches can be taken from the selection bytes at once. A
        // fully selected stretch is not even numbered; its start and length say everything.
        if (!lista && sinFiltro) {
            const std::size_t hasta = std::min(fin, seleccionables);
            enLote = TodosSeleccionados(seleccion.data(), mascara, igual, i, hasta, porLote);
            if (enLote > 0) {
                porNumerar_ = true;
                desdeTramo_ = static_cast<int>(i);
                i += enLote;
            } else {
                enLote = ElegirSeleccionados(seleccion.data(), mascara, igual, i, hasta, lote_.data(), porLote);
            }
            // Past hasta nothing can be selected, so jumping to the end spares the loop below a
            // walk over the rest.
            if (i == hasta) i = fin;
        }
        // Lists and filtered passes come through here. Records out of range or not selected are
        // skipped, so a run may end up shorter than porLote or empty.
        for (; i < fin && enLote < porLote; ++i) {
            const int r = lista ? (*lista)[i] : static_cast<int>(i);
            if (r < 0 || static_cast<std::size_t>(r) >= seleccionables ||
                (seleccion[static_cast<std::size_t>(r)] & mascara) != igual)
                continue;
            if (sinFiltro || Filtrar(r)) lote_[enLote++] = r;
        }
        lote_.resize(enLote);
        if (lote_.empty()) continue;
        // Without a list the records ascend by construction, which spares the check for order and
        // gaps.
        EvaluarTramo(!lista);
        // The run is first tried as a whole; if that is not possible, the branch numbers it, reads
        // what was postponed and adds its records one by one.
        if (!soloRecuentos_ || Corto() || !RecuentosTramo()) {
            Lote();
            if (gemela_) {
                // The twin cannot be filled record by record, so the whole pass is given up and
                // reported as not completed.
                gemela_->fallida = true;
                completa = false;
                break;
            }
            LeerPorRegistros();
            VaciarUnitario();
            DesdeTrabajo();
            for (int k = 0; k < static_cast<int>(lote_.size()); ++k) soloRecuentos_ ? RegistroRecuentos(k) : Registro(k);
        }
        visitados += static_cast<std::int64_t>(lote_.size());
        completa = Progreso(visitados, total);
    }
    // Repeated after the last run, also on a cancel, so that the matrix is up to date before the
    // copies below read from it.
    VaciarUnitario();
    DesdeTrabajo();
    estudio_.FijarRegistroActual(registroActual);
    if (t_.MostrarProgreso) TformBarPro::Terminar();
    if (gemela_ && gemela_->fallida) gemela_->matriz.clear();
    // A cancelled pass leaves here with a partly filled matrix; cells are not marked and copied
    // totals stay unfilled, so its figures are not to be used.
    if (!completa) return false;
    if (marcarEscritas_) MarcarFijas();
    if (gemela_) CerrarGemela();
    // Marks every cell of a block that took in at least one record, including cells that got
    // nothing.
    for (const std::vector<Bloque>* lado : {&col_, &fil_})
        for (const Bloque& b : *lado)
            if (b.alguno)
                for (TDefCabTab& c : b.origen->Celdas) c.Marca = true;
    // Totals first: a representative may itself be copied from the margins, and its equivalents
    // must receive the finished figures.
    CopiarTotalesDesdeMargen();
    CopiarEquivalentes();
    return true;
}

// Rows and columns filled by copying are never noted while records are added, so they are added
// here along with the margins and the first row of every stub block.
void TPasadaTabulacion::MarcarFijas() {
    for (int i : {0, 1}) {
        MarcarFila(i);
        MarcarColumna(i);
    }
    for (const Bloque& b : fil_)
        if (!b.origen->Celdas.empty()) MarcarFila(b.origen->Celdas[0].Indice);
    for (int r : totalesFil_) MarcarFila(r);
    for (int c : totalesCol_) MarcarColumna(c);
    for (const auto& [origen, destino] : copiasFil_) MarcarFila(destino);
    for (const auto& [origen, destino] : copiasCol_) MarcarColumna(destino);
}

// Gets the prepared pass ready for another run over the same table, keeping conditions, readers
// and patterns. The table must still have the same blocks in the same order and a matrix of the
// same size, since pointers are renewed by position. The matrix itself is not zeroed here.
void TPasadaTabulacion::Reiniciar() {
    m_ = t_.Matriz->Datos();
    filasEscritas_.Vaciar();
    columnasEscritas_.Vaciar();
    for (std::size_t i = 0; i < col_.size(); ++i) {
        col_[i].origen = &t_.BloquesCol[i];
        col_[i].alguno = false;
    }
    for (std::size_t i = 0; i < fil_.size(); ++i) {
        fil_[i].origen = &t_.BloquesFil[i];
        fil_[i].alguno = false;
    }
    if (t_.HayEstadisticos) compensacion_.assign(static_cast<std::size_t>(t_.Matriz->Tamano()), 0.0);
}

void TPasadaTabulacion::CopiarEquivalentes() {
    const int filas = t_.NumFilas;
    const bool conCompensacion = !compensacion_.empty();
    // A column is spread over the rows and copied cell by cell: with 10 columns, the pair 2 to 9
    // copies cell 32 to 39 in row 3.
    for (const auto& [origen, destino] : copiasCol_) {
        for (int r = 0; r < filas; ++r) {
            const std::size_t o = static_cast<std::size_t>(origen + r * columnas_);
            const std::size_t d = static_cast<std::size_t>(destino + r * columnas_);
            m_[d] = m_[o];
            if (conCompensacion) compensacion_[d] = compensacion_[o];
        }
    }
    for (const auto& [origen, destino] : copiasFil_) {
        // A row lies in one piece, so it is copied whole, margins included.
        std::copy_n(m_ + static_cast<std::ptrdiff_t>(origen) * columnas_, columnas_,
                    m_ + static_cast<std::ptrdiff_t>(destino) * columnas_);
        if (conCompensacion)
            std::copy_n(compensacion_.begin() + static_cast<std::ptrdiff_t>(origen) * columnas_, columnas_,
                        compensacion_.begin() + static_cast<std::ptrdiff_t>(destino) * columnas_);
    }
}
