/*
 * Provides the shared machinery of the general tables: definition of columns and rows, the pass
 * over the selected records, and the statistics kept for each cell. A cell is a flat vector of
 * weighted sums for one of n variables, started by IniciarVectorGeneral, fed by AcumularGeneral
 * and turned into figures by EstadisticoGeneral, so these three must agree on its layout.
 * TPasadaGeneral makes each record current in the study before calling the visitor, and the
 * functions that read values or classes depend on that current record. Row creation takes the
 * bases out of the entries it is given.
 */
#include "tabulation/TablaGeneral.h"

#include <algorithm>
#include <cmath>

#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "model/StatFormulas.h"
#include "model/StringUtils.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "formula/Evaluador.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "tabulation/BasesRegistro.h"
#include "tabulation/GruposCalculo.h"

namespace {

// Both limits are themselves outside the valid range, and NaN fails the comparisons too.
bool Valido(double x) { return x > kValorAusente && x < kAbiertoAlto; }

}  // namespace

// Maximum and minimum start as missing rather than 0, which would otherwise win as the minimum of
// positive data.
void IniciarVectorGeneral(double* vector, int n) {
    std::fill(vector, vector + LongitudVectorGeneral(n), 0.0);
    vector[2] = kValorAusente;
    vector[3] = kValorAusente;
}

// Adds one record to the vector of variable e, whose value the caller must have found valid. Slots
// 0 to 5 hold sum, weight, maximum, minimum, twice the sum and sum of squares. Pair weights, pair
// products and three runs of n sums follow, up to slot 5n + 3: for n = 3 these are 6-7, 8-9,
// 10-12, 13-15 and 16-18.
void AcumularGeneral(double* vector, int e, int n, double w, const TValoresGenerales& valores, bool sinCero,
                     bool paresSinCero) {
    const double x = valores.Valor[static_cast<std::size_t>(e)];
    const double v = w * x;
    vector[0] += v;
    vector[1] += w;
    // A zero then leaves the base of the mean, yet still takes part in the maximum and minimum.
    if (sinCero && v == 0.0) vector[1] -= w;
    if (!Valido(vector[2]) || vector[2] < x) vector[2] = x;
    if (!Valido(vector[3]) || x < vector[3]) vector[3] = x;
    vector[4] += 2.0 * v;
    vector[5] += v * x;
    // A pair is stored once, in the vector of the variable with the lower index, at the distance k
    // between the two.
    for (int t = e + 1; t < n; ++t) {
        if (!valores.Valido[static_cast<std::size_t>(t)]) continue;
        const double y = valores.Valor[static_cast<std::size_t>(t)];
        const int k = t - e;
        vector[5 + k] += w;
        if (paresSinCero && sinCero && w * y == 0.0) vector[5 + k] -= w;
        vector[n + 4 + k] += v * y;
    }
    // Sums of this variable over just the records where variable i is valid too. A correlation
    // needs them because the overall sums may cover more records than the pair shares.
    for (int i = 0; i < n; ++i) {
        if (!valores.Valido[static_cast<std::size_t>(i)]) continue;
        vector[2 * n + 4 + i] += v;
        vector[3 * n + 4 + i] += 2.0 * v;
        vector[4 * n + 4 + i] += v * x;
    }
}

namespace {

// Weighted correlation over the records where both variables are valid. Each vector supplies its
// own variable's sums restricted to the other; the pair weight and product come from the vector
// with the lower index.
double Correlacion(const double* va, int a, const double* vp, int p, int n) {
    const double* lo = a < p ? va : vp;
    const int d = std::abs(p - a);
    const double pares = lo[5 + d];
    if (pares == 0.0) return kValorAusente;
    const double sxy = lo[n + 4 + d];
    const double sa = va[2 * n + 4 + p], sp = vp[2 * n + 4 + a];
    const double ta = va[3 * n + 4 + p], tp = vp[3 * n + 4 + a];
    const double qa = va[4 * n + 4 + p], qp = vp[4 * n + 4 + a];
    const double ma = sa / pares, mp = sp / pares;
    // Each factor is a sum of squared deviations. For values 1, 2, 3 with weight 1 the mean is 2,
    // twice the sum 12 and the squares 14, giving 3*4 + 14 - 2*12 = 2.
    const double producto = (pares * ma * ma + qa - ma * ta) * (pares * mp * mp + qp - mp * tp);
    // Also catches a constant variable, a product pushed below zero by rounding, and NaN, before
    // the square root and division.
    if (!(producto > 0.0)) return kValorAusente;
    // With 1, 2, 3 against 2, 4, 6 the numerator is 28 - 24 - 24 + 24 = 4 and the root is that of
    // 2*8, so the result is 1.
    return (sxy - sa * mp - sp * ma + pares * ma * mp) / std::sqrt(producto);
}

}  // namespace

// Statistics of one variable are answered first and need no partner, so vp may be null for them.
// Pair statistics give the missing value without a valid partner vector and index.
double EstadisticoGeneral(const double* v, int a, const double* vp, int p, int n, int codigo) {
    switch (codigo) {
    case kEstTablaBase: return v[1];
    case kEstTablaSuma: return v[0];
    case kEstTablaMedia: return CalcularMedia(v[0], v[1]);
    case kEstTablaMaximo: return v[2];
    case kEstTablaMinimo: return v[3];
    case kEstTablaDesviacion: return CalcularDesviacionTipica(v[5], v[4], v[0], v[1]);
    case kEstTablaVarianzaExplicada: return CalcularVarianza(v[5], v[4], v[0], v[1]);
    case kEstTablaCoefVariacion: return CalcularCoefVariacion(v[5], v[4], v[0], v[1]);
    case kEstTablaIntervalo: return CalcularErrorMuestral(v[5], v[4], v[0], v[1]);
    default: break;
    }
    if (!vp || p < 0 || p >= n) return kValorAusente;
    switch (codigo) {
    case kEstTablaTStudent: {
        const double sa = CalcularDesviacionTipica(v[5], v[4], v[0], v[1]);
        const double sp = CalcularDesviacionTipica(vp[5], vp[4], vp[0], vp[1]);
        if (!Valido(sa) || !Valido(sp)) return kValorAusente;
        return CalcularTDiferenciaMedias(sp, CalcularMedia(vp[0], vp[1]), vp[1], sa, CalcularMedia(v[0], v[1]),
                                         v[1]);
    }
    // A variable with itself gives 1 without looking at its data.
    case kEstTablaCorrelacion: return p == a ? 1.0 : Correlacion(v, a, vp, p, n);
    case kEstTablaRatio: return CalcularRazon(vp[0], v[0]);
    default: return kValorAusente;
    }
}

// Orders the rows so that neighbouring entries with the same base stay together. Entries A with
// bases 1 and 2, B with 1 and C with 1 and 2 give A1, B1, C1, A2, C2. The base lists are emptied
// on the way, so a second call on the same entries returns nothing, and an entry without bases
// gets no row.
std::vector<TFilaPorBase> FilasPorBase(std::vector<TItemTabula>& entradas) {
    std::vector<TFilaPorBase> filas;
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        while (entradas[i].Bases.Count() > 0) {
            const std::int32_t b = entradas[i].Bases.Elemento(0);
            entradas[i].Bases.Delete(0);
            filas.push_back({static_cast<int>(i), b});
            for (std::size_t j = i + 1; j < entradas.size(); ++j) {
                // The run ends at the first entry lacking the base; a later entry that has it
                // keeps it for its own turn.
                if (entradas[j].Bases.Quitar(b) < 0) break;
                filas.push_back({static_cast<int>(j), b});
            }
        }
    }
    return filas;
}

// Replaces each pair statistic by one code per partner, c + 256 * q, where q is the position of a
// list that asked for the same statistic. If lists 0 and 2 ask for c, both end up with c and c +
// 512; a list is its own partner too. The three pair codes must be consecutive to fit posiciones.
void ExpandirPareados(const std::vector<TIntegerList*>& listas) {
    std::vector<int> posiciones[3];
    for (int c = kEstTablaTStudent; c <= kEstTablaRatio; ++c)
        for (std::size_t p = 0; p < listas.size(); ++p)
            if (listas[p]->Quitar(c) >= 0) {
                // Repeated requests are dropped so the list is recorded once.
                while (listas[p]->Quitar(c) >= 0) {
                }
                posiciones[c - kEstTablaTStudent].push_back(static_cast<int>(p));
            }
    // Adding waits until all removals are done, since partner 0 produces the plain code c again
    // and the first loop would take it for a request.
    for (int c = kEstTablaTStudent; c <= kEstTablaRatio; ++c) {
        const std::vector<int>& ps = posiciones[c - kEstTablaTStudent];
        for (int p : ps)
            for (int q : ps) listas[static_cast<std::size_t>(p)]->Anadir(c + 256 * q);
    }
}

// Takes a copy of the study's options, so a table keeps the ones it was made with when the study's
// change later. ConPun alone comes from the settings file.
TOpcionesTablaGeneral TomarOpcionesGenerales() {
    const TPropietats& p = EstudioActual().Opciones;
    TOpcionesTablaGeneral o;
    o.DecEst = p.DecEst;
    o.DecPor = p.DecPer;
    // Two flags carry the alignment; the remaining settings leave both off.
    o.AliTextCero = p.AliText == 0;
    o.AliTextDos = p.AliText == 2;
    o.ConPun = LeerIniBool("TabIAna", "ConPun");
    o.BCNcForaBas = p.BCNcForaBas;
    o.BCGuioForaBas = p.BCGuioForaBas;
    o.BCNoDefForaBas = p.BCNoDefForaBas;
    o.EliColSenseInf = p.EliColSenseInf;
    o.EliFilSenseInf = p.EliFilSenseInf;
    o.EliColSenseInfEsp = p.EliColSenseInfEsp;
    o.EliFilSenseInfEsp = p.EliFilSenseInfEsp;
    o.EliNomVar = p.EliNomVar;
    o.EliTexExt = p.EliTexExt;
    o.EliFilTot = p.EliFilTot;
    o.EliColTot = p.EliColTot;
    o.EliInfBas = p.EliInfBas;
    o.MosColNc = p.MosColNc;
    o.MosColFilt = p.MosColFilt;
    o.MosColNoDefs = p.MosColNoDef;
    o.MosFilNc = p.MosFilNc;
    o.MosFilFilt = p.MosFilFilt;
    o.MosFilNoDef = p.MosFilNoDef;
    return o;
}

bool ClaseExcluida(const TOpcionesTablaGeneral& o, std::int32_t clase) {
    return (clase == kClaseNsNc && o.BCNcForaBas) || (clase == kClaseGuion && o.BCGuioForaBas) ||
           (clase == kClaseNoDefinido && o.BCNoDefForaBas);
}

// A code position is shown if it has a count or empty ones are not suppressed. A special position
// needs a count, the matching special flag on and the display option of its class.
bool PosicionVisible(const TOpcionesTablaGeneral& o, bool columnas, int posicion, double cuenta) {
    if (posicion >= kClasePrimerCodigo) return cuenta != 0.0 || !(columnas ? o.EliColSenseInf : o.EliFilSenseInf);
    if (cuenta == 0.0 || !(columnas ? o.EliColSenseInfEsp : o.EliFilSenseInfEsp)) return false;
    switch (posicion) {
    case kClaseNsNc: return columnas ? o.MosColNc : o.MosFilNc;
    case kClaseGuion: return columnas ? o.MosColFilt : o.MosFilFilt;
    default: return columnas ? o.MosColNoDefs : o.MosFilNoDef;
    }
}

// Sets the layer and the texts its title uses. Variable -1 means no layer and succeeds with empty
// texts. For an unknown variable it returns false with the numbers already stored and the texts
// empty.
bool TCapaGeneral::Fijar(std::int32_t variable, std::int32_t codigo) {
    VarSeleccion = variable;
    CodSeleccion = codigo;
    NombreVarSeleccion.clear();
    TextoCodSeleccion.clear();
    TextoGrupos.clear();
    if (variable == -1) return true;
    const TEntradaVariable* e = VariablePorIndice(variable);
    if (!e || !e->Objeto) return false;
    NombreVarSeleccion = e->Objeto->Nombre();
    TextoCodSeleccion = TMisc::QuitarCircunflejos(TextoCodigo(EstudioActual(), variable, codigo));
    return true;
}

TPasadaGeneral::TPasadaGeneral(const TCapaGeneral& capa, std::string titulo, bool progreso)
    : capa_(capa), titulo_(std::move(titulo)), progreso_(progreso), sinCero_(LeerIniBool("TabIAna", "NoIncCer")) {}

// Evaluates the base once for all records and returns its slot for EnBase. An unknown base, or one
// that cannot be evaluated, still gets a slot, but an empty one that admits no record.
int TPasadaGeneral::AnadirBase(int base) {
    TEstudi& e = EstudioActual();
    std::vector<std::uint8_t> cumple;
    if (base >= 0 && base < e.NumBases() && !RegistrosQueCumplen(e, e.DefinicionBase(base), cumple)) cumple.clear();
    bases_.push_back(std::move(cumple));
    return static_cast<int>(bases_.size()) - 1;
}

bool TPasadaGeneral::EnBase(int slot, int registro) const {
    const std::vector<std::uint8_t>& c = bases_[static_cast<std::size_t>(slot)];
    return registro >= 0 && static_cast<std::size_t>(registro) < c.size() && c[static_cast<std::size_t>(registro)];
}

// Visits each selected record that belongs to the layer, with its weight. Code -1 means the layer
// is the current group combination; otherwise the record must have the layer's code. The study's
// current record moves during the pass and is put back at the end.
void TPasadaGeneral::Recorrer(const std::function<void(int, double)>& visita) {
    TEstudi& e = EstudioActual();
    const int actual = e.RegistroActual();
    std::unique_ptr<TCodComList> clasif;
    if (capa_.CodSeleccion != -1 && capa_.VarSeleccion != -1) clasif = CrearCodComList(capa_.VarSeleccion);
    const int ponderacion = VariablePonderacion();
    if (progreso_) TformBarPro::Iniciar(titulo_, e.NumRegistrosSeleccionados());
    for (bool hay = e.PrimerSeleccionado(); hay; hay = e.SiguienteSeleccionado()) {
        if (capa_.CodSeleccion == -1) {
            if (!RegistroEnCombinacionGrupos()) continue;
        } else if (clasif) {
            const auto clases = CodigosDeValor(capa_.VarSeleccion, *clasif);
            bool dentro = false;
            // Codes follow the special classes, hence the shift. One match among the record's
            // classes is enough, so a multiple answer belongs to every layer it names.
            for (std::int32_t c : clases->Items()) dentro = dentro || c == kClasePrimerCodigo + capa_.CodSeleccion;
            if (!dentro) {
                if (progreso_) TformBarPro::Avanzar();
                continue;
            }
        }
        double w = 1.0;
        if (ponderacion != -1) {
            w = e.ValorActualRedondeado(ponderacion);
            // A missing weight counts as 1, so the record is not lost.
            if (!Valido(w)) w = 1.0;
        }
        visita(e.RegistroActual(), w);
        if (progreso_) TformBarPro::Avanzar();
    }
    if (progreso_) TformBarPro::Terminar();
    e.FijarRegistroActual(actual);
}

// Reads the current record, so it belongs inside a visit. An invalid value is still stored; Valido
// must be consulted before using it.
void LeerValoresGenerales(const std::vector<int>& variables, TValoresGenerales& valores) {
    const TEstudi& e = EstudioActual();
    valores.Valor.resize(variables.size());
    valores.Valido.resize(variables.size());
    for (std::size_t i = 0; i < variables.size(); ++i) {
        const double x = e.ValorActualRedondeado(variables[i]);
        valores.Valor[i] = x;
        valores.Valido[i] = Valido(x) ? 1 : 0;
    }
}

// Gives empty data for an unknown variable. Name and text are cut to the lengths a table record
// takes.
TDatosFila DatosFila(int variable) {
    TDatosFila d;
    const TEntradaVariable* e = VariablePorIndice(variable);
    if (e && e->Objeto) {
        d.Nombre = cp1252::Left(e->Objeto->Nombre(), kMaxNombreRegistroTabla);
        d.TipoVar = static_cast<std::uint8_t>(e->Objeto->TipoVisual());
        d.Texto = cp1252::Left(e->Objeto->Texto(), kMaxTextoRegistroTabla);
    }
    return d;
}

std::string NombreSinDolar(std::string nombre) {
    ReemplazarTexto(nombre, "$", "");
    return nombre;
}

// Names only the ends of the list: A, B, C gives "A-C", a single name stands alone, and an empty
// list gives an empty text.
std::string TramoTitulo(const std::vector<std::string>& nombres) {
    if (nombres.empty()) return {};
    std::string t = NombreSinDolar(nombres.front());
    if (nombres.size() >= 2) t += "-" + NombreSinDolar(nombres.back());
    return t;
}

std::string TextoSeleccionActual() {
    const std::string d = DescripcionSeleccion();
    return d.empty() ? CondicionSeleccion() : d;
}

// Composes the title and refreshes the layer's group text. With head X and groups G, types up to 3
// give "X G", type 4 gives "G X " with a closing space, and higher types "G X". A code layer goes
// in square brackets before the head, and the selection in parentheses before everything.
std::string TituloGeneral(int tipo, std::string cabeza, TCapaGeneral& capa) {
    std::string t;
    if (capa.CodSeleccion == -1) {
        capa.TextoGrupos = TextoCombinacionGrupos();
        if (tipo <= 3) t = cabeza + " " + capa.TextoGrupos;
        else if (tipo == 4) t = capa.TextoGrupos + " " + cabeza + " ";
        else t = capa.TextoGrupos + " " + cabeza;
    } else {
        capa.TextoGrupos.clear();
        t = cabeza;
        if (capa.VarSeleccion != -1)
            t = "[" + capa.NombreVarSeleccion + "=" + capa.TextoCodSeleccion + "] " + t;
    }
    if (!CondicionSeleccion().empty()) t = "(" + TextoSeleccionActual() + ") " + t;
    return t;
}

// Finds a width that fits the largest sum or variance among the reference vectors. Four integer
// digits with two decimals take 4 + 3 = 7 places, plus suma, but never less than minimo.
int AnchoColumnaGeneral(const std::vector<const double*>& referencias, int n, int decimales, int suma, int minimo) {
    double mayor = 0.0;
    bool hay = false;
    bool signo = false;
    for (const double* v : referencias) {
        const double s = v[0];
        const double r = EstadisticoGeneral(v, 0, nullptr, -1, n, kEstTablaVarianzaExplicada);
        double g = 0.0;
        if (Valido(s) && Valido(r)) g = std::max(s, r);
        else if (Valido(s)) g = s;
        else if (Valido(r)) g = r;
        else continue;
        // Any negative figure reserves a place for the sign, even if the widest figure is
        // positive.
        if (g < 0.0) {
            signo = true;
            g = -g;
        }
        mayor = hay ? std::max(mayor, g) : g;
        hay = true;
    }
    int l = TMisc::DigitosEnteros(mayor) + (signo ? 1 : 0);
    if (decimales > 0) l += decimales + 1;
    return std::max(l + suma, minimo);
}

std::string EtiquetaCodigoGeneral(const TCodComList* lista, int k) {
    if (!lista) return {};
    for (int i = 0; i < lista->Count(); ++i)
        if (lista->Elemento(i).Codigo == k) return lista->Elemento(i).Etiqueta;
    return {};
}

// Places the column variables after the total column 0, each taking its codes and three special
// classes. Variables with 2 and 4 codes start at 1 and 6, and the returned 13 is the number of
// columns.
int CrearColumnasGenerales(const std::vector<int>& variables, TVarColTabList& columnas) {
    int c = 1;
    for (int v : variables) {
        TVarColTab* r = columnas.Anadir();
        if (!r) throw std::bad_alloc();
        const TDatosFila d = DatosFila(v);
        r->Variable = v;
        r->Nombre = d.Nombre;
        r->TipoVar = d.TipoVar;
        r->Posicion = c;
        r->NumCodigos = NumCodigos(EstudioActual(), v);
        r->Clasificacion = CrearCodComList(v);
        if (!r->Clasificacion) throw std::bad_alloc();
        c += r->NumCodigos + 3;
    }
    return c;
}

// Places one block per variable and base after the total row 0: base, valid, three special classes
// and the codes. A block of 3 codes at row 1 puts the next at row 9. The return value is the
// number of rows.
int CrearFilasCodificadas(std::vector<TItemTabula>& entradas, TVarFilTabList& filas) {
    int f = 1;
    for (const TFilaPorBase& p : FilasPorBase(entradas)) {
        TVarFilTab* r = filas.Anadir();
        if (!r) throw std::bad_alloc();
        const int v = entradas[static_cast<std::size_t>(p.Entrada)].Variable;
        const TDatosFila d = DatosFila(v);
        r->Variable = v;
        r->Nombre = d.Nombre;
        r->TipoVar = d.TipoVar;
        r->Texto = d.Texto;
        r->Posicion = f;
        FijarBaseRegistro(*r, p.Base);
        r->NumCodigos = NumCodigos(EstudioActual(), v);
        r->Clasificacion = CrearCodComList(v);
        if (!r->Clasificacion) throw std::bad_alloc();
        f += r->NumCodigos + 5;
    }
    return f;
}

// Copies the requested statistics and then expands the pair ones across all variables. The
// collected pointers lead into the new records, so this relies on the list keeping earlier records
// in place as it grows.
void CrearVariablesEstadisticas(const std::vector<TItemTabula>& entradas, TVarTabGenList& variables) {
    std::vector<TIntegerList*> listas;
    for (const TItemTabula& e : entradas) {
        TVarTabGen* r = variables.Anadir();
        if (!r) throw std::bad_alloc();
        r->Variable = e.Variable;
        r->Nombre = DatosFila(e.Variable).Nombre;
        TIntegerList::CopiarEn(e.Estadisticos, r->Estadisticos);
        listas.push_back(&r->Estadisticos);
    }
    ExpandirPareados(listas);
}

std::vector<std::int32_t> ClasesRegistro(int variable, const TCodComList* lista) {
    // Without a classification the record counts as not defined.
    if (!lista) return {kClaseNoDefinido};
    return CodigosDeValor(variable, *lista)->Items();
}

// Multiplies the dimensions of a table and returns -1 if one is negative or the product passes the
// limit.
std::int64_t ValoresTablaGeneral(std::initializer_list<std::int64_t> factores) {
    std::int64_t total = 1;
    for (std::int64_t f : factores) {
        if (f < 0) return -1;
        // Dividing the limit tests the product before it is formed, so it cannot overflow. With a
        // limit of 100, 20 times 5 passes because 20 is not above 20, while 20 times 6 fails
        // because 20 is above 16.
        if (f != 0 && total > kMaxValoresTablaGeneral / f) return -1;
        total *= f;
    }
    return total;
}

namespace {

// Appends the rows a record falls in for one row record.
void FilasDeRegistro(const TVarFilTab& fila, bool primera, bool dentro, const TOpcionesTablaGeneral& o,
                     std::vector<int>& filas) {
    if (dentro) {
        // One excluded class keeps the record out of the valid row, though its other classes and
        // the base row still count it. For a block at row 9, a record of class 4 goes to rows 15,
        // 10 and 9.
        bool excluida = false;
        for (std::int32_t s : ClasesRegistro(fila.Variable, fila.Clasificacion.get())) {
            if (ClaseExcluida(o, s)) excluida = true;
            else filas.push_back(fila.Posicion + 2 + s);
        }
        if (!excluida) filas.push_back(fila.Posicion + 1);
        filas.push_back(fila.Posicion);
    }
    // The total row is added by the first block alone, whatever its base, so each visited record
    // counts there once.
    if (primera) filas.push_back(0);
}

}  // namespace

// Runs the pass and hands the visitor the weight, the values and the matrix rows of each record.
// Both containers are reused and refilled for the next record.
void RecorrerFilasCodificadas(TPasadaGeneral& pasada, const TVarFilTabList& filas, const std::vector<int>& variables,
                              const TOpcionesTablaGeneral& o, const VisitaFilasCodificadas& visita) {
    const std::vector<int> bases = pasada.AnadirBasesDe(filas);
    TValoresGenerales valores;
    std::vector<int> lista;
    pasada.Recorrer([&](int registro, double w) {
        LeerValoresGenerales(variables, valores);
        lista.clear();
        for (int i = 0; i < filas.Count(); ++i) {
            const int b = bases[static_cast<std::size_t>(i)];
            // A negative slot means the row has no base and takes every record.
            FilasDeRegistro(filas.Elemento(i), i == 0, b < 0 || pasada.EnBase(b, registro), o, lista);
        }
        visita(w, valores, lista);
    });
}

// Creates one row per variable and base, and returns the variable of each row in the same order,
// so a variable with two bases appears twice. The statistics are copied as requested, without
// expanding pairs.
std::vector<int> CrearFilasEstadisticas(std::vector<TItemTabula>& entradas, TVarFilTabGenList& filas) {
    std::vector<int> variables;
    for (const TFilaPorBase& f : FilasPorBase(entradas)) {
        TVarFilTabGen* r = filas.Anadir();
        if (!r) throw std::bad_alloc();
        const TItemTabula& entrada = entradas[static_cast<std::size_t>(f.Entrada)];
        const TDatosFila d = DatosFila(entrada.Variable);
        r->Variable = entrada.Variable;
        r->Nombre = d.Nombre;
        r->TipoVar = d.TipoVar;
        r->Texto = d.Texto;
        FijarBaseRegistro(*r, f.Base);
        TIntegerList::CopiarEn(entrada.Estadisticos, r->Estadisticos);
        variables.push_back(entrada.Variable);
    }
    return variables;
}

// Keeps the list's order, because the partner numbers in the pair codes are positions in it.
std::vector<int> VariablesDe(const TVarTabGenList& variables) {
    std::vector<int> v;
    for (int e = 0; e < variables.Count(); ++e) v.push_back(variables.Elemento(e).Variable);
    return v;
}
