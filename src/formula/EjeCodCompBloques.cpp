// Runs over blocks of records: each step of the program runs over every record
// of a block that reaches it before the next step runs. Only plain arithmetic
// and comparisons qualify, on numbers loaded from the record or computed before
// they are read, so no record sees what an earlier one left; each record then
// takes exactly the path and the numbers it takes when run alone. Jumps only go
// forward, so taking the steps in order sees every record that reaches a step
// before the step runs.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <numeric>
#include <type_traits>

#include "formula/EjeCodComp.h"
#include "formula/EjeCodCompCalculo.h"
#include "model/SpecialValues.h"
#include "shell/ShellServices.h"

namespace {

// Passes per step of the progress bar. AvanzarPasadas uses it to work out how many steps a whole
// block of records is worth.
constexpr int kPasosPorAvance = 25;

// Calculo's rule for one record: the missing value when an operand is missing.
template <class Operacion>
inline void Uno(const double* a, std::size_t pasoA, const double* b, std::size_t pasoB, double* r, std::size_t k,
                Operacion operacion) {
    // A step of 0 reads the same number for every k, which is how a constant operand shares this
    // code with a column, whose step is 1.
    const double x = a[k * pasoA];
    const double y = b[k * pasoB];
    double v = kValorAusente;
    // Marks lie below the missing value, so one test per operand covers both, and the operation
    // does not run on them.
    if (!(x <= kValorAusente || y <= kValorAusente)) {
        v = operacion(x, y);
        // An overflow ends as missing too: 1.0E200 times 1.0E200 is infinite, so the record gets
        // kValorAusente.
        if (!std::isfinite(v)) v = kValorAusente;
    }
    // Both operands are read before this write, so the result column may be one of the operand
    // columns, as when an entry is added to itself.
    r[k] = v;
}

// todos: the records are every one of the block's, in some order, so they
// are taken in a plain loop.
// Uno with no branch, for the plain operations: the operation runs on the
// marks too and its result is then dropped, so the compiler can take several
// records at a time.
template <class Operacion>
inline void UnoSinSalto(const double* a, std::size_t pasoA, const double* b, std::size_t pasoB, double* r,
                        std::size_t k, Operacion operacion) {
    const double x = a[k * pasoA];
    const double y = b[k * pasoB];
    const double v = operacion(x, y);
    // The single & evaluates all three tests without a jump. The last one is false for infinity
    // and for NaN, so it accepts the same results as std::isfinite in Uno.
    const bool valido = (x > kValorAusente) & (y > kValorAusente) & (std::fabs(v) <= std::numeric_limits<double>::max());
    r[k] = valido ? v : kValorAusente;
}

// Only these three run on missing operands and have the result dropped afterwards. The others go
// through Uno, whose test comes before the operation, so a division or a logarithm is not worked
// out on a mark.
template <class Operacion>
constexpr bool kSinSalto = std::is_same_v<Operacion, std::plus<>> || std::is_same_v<Operacion, std::minus<>> ||
                           std::is_same_v<Operacion, std::multiplies<>>;

// UnoSinSalto over n records, each operand a column (step 1) or one number
// (step 0) fixed at compile time, so that the loop runs several records at a
// time. A single number is copied first: no result can overwrite it.
template <std::size_t PasoA, std::size_t PasoB, class Operacion>
void SinSalto(const double* a, const double* b, double* r, std::size_t n, Operacion operacion) {
    // A column is not read here: with n = 0 it may point past its end.
    const double x = PasoA == 0 ? *a : 0.0;
    const double y = PasoB == 0 ? *b : 0.0;
    // A constant is read through the local copy with step 0, a column through its own pointer with
    // step 1.
    const double* pa = PasoA == 0 ? &x : a;
    const double* pb = PasoB == 0 ? &y : b;
    for (std::size_t k = 0; k < n; ++k) UnoSinSalto(pa, PasoA, pb, PasoB, r, k, operacion);
}

// Chooses the loop for one step. The offset k is the same in both operands and in the result, so a
// record's numbers stay in its own place of every column.
template <class Operacion>
void Calcular(const double* a, std::size_t pasoA, const double* b, std::size_t pasoB, double* r,
              std::span<const std::uint16_t> registros, bool todos, Operacion operacion) {
    // The list is not read here, only its size: when every record of the block is present once,
    // the offsets are 0 to n - 1 whatever their order.
    if (todos && kSinSalto<Operacion>) {
        const std::size_t n = registros.size();
        if (pasoA == 1 && pasoB == 1) {
            SinSalto<1, 1>(a, b, r, n, operacion);
        } else if (pasoA == 1) {
            SinSalto<1, 0>(a, b, r, n, operacion);
        } else if (pasoB == 1) {
            SinSalto<0, 1>(a, b, r, n, operacion);
        } else {
            SinSalto<0, 0>(a, b, r, n, operacion);
        }
    } else if (todos) {
        for (std::size_t k = 0; k < registros.size(); ++k) Uno(a, pasoA, b, pasoB, r, k, operacion);
    } else {
        // Offsets outside the list keep what the column held, so records that took another path do
        // not lose their number.
        for (const std::uint16_t k : registros) Uno(a, pasoA, b, pasoB, r, k, operacion);
    }
}

}  // namespace

// Gives the column that holds an entry, adding it at first use, or -1 when the entry would need a
// number left by an earlier record. A counter that adds 1 to itself and is not loaded gives -1,
// and the program then cannot run by blocks.
int TEjeCodComp::ColumnaDe(EntradaSimbolo* e, bool leida) {
    ColumnaBloque columna;
    columna.entrada = e;
    // An entry with a load takes its place in bloque_; the rest get a place in propias_ later, in
    // PrepararBases.
    for (const Carga& carga : numeros_) {
        if (carga.entrada != e) continue;
        columna.esCargada = true;
        columna.cargada = carga.bloque;
    }
    // An entry neither loaded nor set before every read carries its number
    // from the record before.
    if (!columna.esCargada && leida && !AsignadaAntesDeLeer(e)) return -1;
    // The search comes after the test above, so an entry first added as a result is still tested
    // when a later step reads it. One column per entry lets a step read what an earlier one wrote.
    for (std::size_t c = 0; c < columnasBloque_.size(); ++c) {
        if (columnasBloque_[c].entrada == e) return static_cast<int>(c);
    }
    columnasBloque_.push_back(columna);
    return static_cast<int>(columnasBloque_.size()) - 1;
}

// Decides whether the program can run by blocks and prepares its columns and lists. Each early
// return leaves porBloques_ false, and the partly filled tables are then not to be used.
void TEjeCodComp::DecodificarBloques() {
    porBloques_ = false;
    plan_.clear();
    entradasCompletas_ = false;
    pasosBloque_.assign(pasos_.size(), PasoBloque{});
    columnasBloque_.clear();
    columnaPrimera_ = -1;
    // Any load in cargas_, or a text result, rules blocks out: the columns hold only numbers.
    if (!cargas_.empty() || escritura_ == FormaEscritura::Texto) return;
    for (std::size_t i = 0; i < pasos_.size(); ++i) {
        const Paso& p = pasos_[i];
        if (p.via == Via::Clase) return;
        if (p.via != Via::Calculo && p.via != Via::Comparacion) continue;
        PasoBloque& b = pasosBloque_[i];
        // An operand without an entry is a constant. It gets no column, and Lectura then takes the
        // operand's own number.
        for (const auto& [operando, columna] : {std::pair{&p.op1, &b.op1}, std::pair{&p.op2, &b.op2}}) {
            if (!operando->entrada) continue;
            *columna = ColumnaDe(operando->entrada, true);
            if (*columna < 0) return;
        }
        // A result is written and not read, so the entry needs no earlier number and the call
        // cannot give -1.
        if (p.via == Via::Calculo && p.res.entrada) b.res = ColumnaDe(p.res.entrada, false);
    }
    std::vector<EntradaSimbolo>& variables = TablaVariables();
    if (variables.empty()) return;
    // The first entry is written back or read after each record: it needs its
    // numbers, none of them left by an earlier record.
    columnaPrimera_ = ColumnaDe(&variables.front(), true);
    if (columnaPrimera_ < 0) return;
    DecodificarEnSitio();
    // Each column that is not loaded takes one block's length of propias_. PrepararBases deals the
    // places out in the same column order, so the two loops must count alike.
    std::size_t propias = 0;
    for (const ColumnaBloque& c : columnasBloque_) propias += c.esCargada ? 0 : kRegistrosBloque;
    propias_.assign(propias, 0.0);
    // One list of offsets per step, a whole block long since a record reaches a step at most once,
    // plus one more list for the records that leave the program.
    activos_.assign((pasos_.size() + 1) * kRegistrosBloque, 0);
    numActivos_.assign(pasos_.size(), 0);
    // Set only here, once every step has qualified and the buffers have their size.
    porBloques_ = true;
    // True when each column is loaded or set before it is read, so that a record's result depends
    // on its loaded numbers alone. EntradasDeCargas needs this to work out one result for all
    // records with equal entries.
    entradasCompletas_ = std::all_of(columnasBloque_.begin(), columnasBloque_.end(), [this](const ColumnaBloque& c) {
        return c.esCargada || AsignadaAntesDeLeer(c.entrada);
    });
    DecodificarEleccion();
    DecodificarPlan();
}

// The loaded columns that only calculations read and none writes, and each
// load's column.
void TEjeCodComp::DecodificarEnSitio() {
    // Starts from every loaded column and strikes out those that need a copy. Stored numbers may
    // carry a different mark from the one Numero gives. A calculation treats all marks as missing,
    // so for it the difference does not matter.
    for (ColumnaBloque& c : columnasBloque_) c.enSitio = c.esCargada;
    // The first entry's column is where the results are read from after each block, so its numbers
    // must be in the block's own buffer.
    columnasBloque_[static_cast<std::size_t>(columnaPrimera_)].enSitio = false;
    for (std::size_t i = 0; i < pasos_.size(); ++i) {
        const PasoBloque& b = pasosBloque_[i];
        const bool calculo = pasos_[i].via == Via::Calculo;
        for (const int c : {b.op1, b.op2, b.res}) {
            // Any use in a comparison rules the column out, and so does being a result, since a
            // step may not write into the variable's stored numbers.
            if (c >= 0 && (!calculo || c == b.res)) columnasBloque_[static_cast<std::size_t>(c)].enSitio = false;
        }
    }
    for (Carga& carga : numeros_) {
        // A load whose entry has no column stays at -1. CargarColumnas still loads it, because
        // DejarEntradas gives its number to the entry.
        carga.columna = -1;
        for (std::size_t c = 0; c < columnasBloque_.size(); ++c)
            if (columnasBloque_[c].esCargada && columnasBloque_[c].entrada == carga.entrada)
                carga.columna = static_cast<int>(c);
    }
}

// Each way of the comparison assigns a constant to the first entry, and a
// constant's number never changes: the two numbers are worked out once.
void TEjeCodComp::DecodificarEleccion() {
    condicionFija_ = false;
    if (!comparacionSimple_) return;
    const EntradaSimbolo* primera = &TablaVariables().front();
    // Accepts only an assignment of a constant to the first entry, and leaves in valor the number
    // that assignment gives.
    const auto fija = [primera](const Paso& q, double& valor) {
        if (q.opcode != codop::RASIG || q.op1.entrada || q.op2.entrada || q.res.entrada != primera) return false;
        const double x = Numero(q.op1);
        const double y = Numero(q.op2);
        // The rule of Uno applied once: a missing operand, the unused second one included, or a
        // number that is not finite gives the missing value.
        valor = x <= kValorAusente || y <= kValorAusente || !std::isfinite(x) ? kValorAusente : x;
        return true;
    };
    // Both targets are used as indexes without a test, so comparacionSimple_ must imply that each
    // is a step of the program.
    const Paso& p = pasos_[static_cast<std::size_t>(inicio_)];
    // When the first way fails the second is not worked out, so valorSi_ and valorNo_ mean
    // something only while condicionFija_ is true.
    condicionFija_ = fija(pasos_[static_cast<std::size_t>(p.salto)], valorSi_) &&
                     fija(pasos_[static_cast<std::size_t>(p.sigue)], valorNo_);
}

// Where an operand is read from: the column's current place, which may be the variable's stored
// numbers, or the constant itself. Callers pair it with step 1 for a column and step 0 for a
// constant.
const double* TEjeCodComp::Lectura(int columna, const Operando& o) const {
    return columna >= 0 ? lecturas_[static_cast<std::size_t>(columna)] : o.numero;
}

void TEjeCodComp::CalculoBloque(const Paso& p, const PasoBloque& b, std::span<const std::uint16_t> registros) {
    const double* a = Lectura(b.op1, p.op1);
    const double* c = Lectura(b.op2, p.op2);
    const std::size_t pasoA = b.op1 >= 0 ? 1 : 0;
    const std::size_t pasoB = b.op2 >= 0 ? 1 : 0;
    if (b.res < 0) return;  // no entry takes the result
    // Results go through bases_ and not lecturas_. A column that takes results is not read in
    // place, so both point to the same buffer and later steps read what is written here.
    double* r = bases_[static_cast<std::size_t>(b.res)];
    int& ultimo = ultimos_[static_cast<std::size_t>(b.res)];
    // Records come to a step from several others, so not in order; each comes once.
    const bool todos = static_cast<int>(registros.size()) == cuentaBloque_;
    // Keeps the highest offset that set the column, for DejarEntradas. Several steps may set the
    // same one: offsets 5 and 2 from one step and 3 from another leave 5. The list must not be
    // empty, which EjecutarBloque ensures.
    ultimo = std::max<int>(ultimo, todos ? cuentaBloque_ - 1 : *std::max_element(registros.begin(), registros.end()));
    // Each function of one or two numbers as its own loop; Uno makes a result
    // that is not finite missing, as the record-by-record way does.
    switch (p.opcode) {
        case codop::RSUM: Calcular(a, pasoA, c, pasoB, r, registros, todos, std::plus<>()); return;
        case codop::RDIF: Calcular(a, pasoA, c, pasoB, r, registros, todos, std::minus<>()); return;
        case codop::RMULT: Calcular(a, pasoA, c, pasoB, r, registros, todos, std::multiplies<>()); return;
        // A zero divisor gives the missing value, which is finite and so passes through Uno
        // unchanged.
        case codop::RDIVI: Calcular(a, pasoA, c, pasoB, r, registros, todos, [](double x, double y) { return y == 0.0 ? kValorAusente : x / y; }); return;
        // The second number is ignored, but Uno still tests it: a missing second operand makes the
        // assignment missing.
        case codop::RASIG: Calcular(a, pasoA, c, pasoB, r, registros, todos, [](double x, double) { return x; }); return;
        case codop::CONV: Calcular(a, pasoA, c, pasoB, r, registros, todos, [](double x, double) { return ejecuta::Cercano(x); }); return;
        case codop::RSIG: Calcular(a, pasoA, c, pasoB, r, registros, todos, [](double x, double) { return -x; }); return;
        case codop::RABS: Calcular(a, pasoA, c, pasoB, r, registros, todos, [](double x, double) { return std::fabs(x); }); return;
        case codop::RMAX: Calcular(a, pasoA, c, pasoB, r, registros, todos, [](double x, double y) { return x > y ? x : y; }); return;
        case codop::RMIN: Calcular(a, pasoA, c, pasoB, r, registros, todos, [](double x, double y) { return x >= y ? y : x; }); return;
        case codop::POWER: Calcular(a, pasoA, c, pasoB, r, registros, todos, [](double x, double y) { return std::pow(x, y); }); return;
        case codop::EXPON: Calcular(a, pasoA, c, pasoB, r, registros, todos, [](double x, double) { return std::exp(x); }); return;
        case codop::LN: Calcular(a, pasoA, c, pasoB, r, registros, todos, [](double x, double) { return x > 0.0 ? std::log(x) : kValorAusente; }); return;
        case codop::LOG: Calcular(a, pasoA, c, pasoB, r, registros, todos, [](double x, double) { return x > 0.0 ? std::log10(x) : kValorAusente; }); return;
        case codop::RAIZC: Calcular(a, pasoA, c, pasoB, r, registros, todos, [](double x, double) { return x >= 0.0 ? std::sqrt(x) : kValorAusente; }); return;
        case codop::REDON: Calcular(a, pasoA, c, pasoB, r, registros, todos, [](double x, double y) { return ejecuta::Redondeo(x, y); }); return;
        case codop::TRUNCA: Calcular(a, pasoA, c, pasoB, r, registros, todos, [](double x, double) { return std::trunc(x); }); return;
        // Turns a scale round, with y as its top: on a scale up to 5, the value 2 becomes 5 + 1 -
        // 2 = 4.
        case codop::CAMESC: Calcular(a, pasoA, c, pasoB, r, registros, todos, [](double x, double y) { return y + 1.0 - x; }); return;
        // The sign stays with the fraction: -2.75 gives -0.75, because trunc goes towards zero.
        case codop::DECIM: Calcular(a, pasoA, c, pasoB, r, registros, todos, [](double x, double) { return x - std::trunc(x); }); return;
        default: break;
    }
    const std::uint8_t opcode = p.opcode;
    // The remaining opcodes share one loop that looks the operation up for each record. Aritmetica
    // is asked first and CalcularNumerico only when it declines; v starts as missing.
    Calcular(a, pasoA, c, pasoB, r, registros, todos, [opcode](double x, double y) {
        double v = kValorAusente;
        if (!ejecuta::Aritmetica(opcode, x, y, v)) ejecuta::CalcularNumerico(opcode, x, y, v);
        return v;
    });
}

std::span<const std::uint16_t> TEjeCodComp::Desplazamientos(std::size_t cuenta) {
    // Built once and shared by all runs, so the span returned stays valid and must not outlive
    // nothing but the program. It lists the offsets in ascending order.
    static const std::array<std::uint16_t, kRegistrosBloque> todos = [] {
        std::array<std::uint16_t, kRegistrosBloque> a{};
        std::iota(a.begin(), a.end(), std::uint16_t{0});
        return a;
    }();
    // A count above one block is cut to the table's size.
    return {todos.data(), std::min(cuenta, todos.size())};
}

// The start of a step's list. The number of steps itself is also valid here and gives the extra
// list for records that leave the program.
std::uint16_t* TEjeCodComp::Activos(int paso) {
    return activos_.data() + static_cast<std::size_t>(paso) * kRegistrosBloque;
}

void TEjeCodComp::ComparacionBloque(const Paso& p, const PasoBloque& b, std::span<const std::uint16_t> registros) {
    const double* a = Lectura(b.op1, p.op1);
    const double* c = Lectura(b.op2, p.op2);
    const std::size_t pasoA = b.op1 >= 0 ? 1 : 0;
    const std::size_t pasoB = b.op2 >= 0 ? 1 : 0;
    const auto n = static_cast<int>(pasos_.size());
    // A negative target means there is no jump, so both ways go on to the next step.
    const int salto = p.salto >= 0 ? p.salto : p.sigue;
    // Repartir cannot serve one list as both targets: with 3 records of which 2 jump, both ways
    // would write from the same place and the count would end as 1, not 3.
    if (salto == p.sigue) {  // both ways lead to the same step
        Pasar(registros, p.sigue);
        return;
    }
    // The records past the end go nowhere: the slot after the last step takes them.
    Reparto si{Activos(std::min(salto, n)), salto < n ? &numActivos_[static_cast<std::size_t>(salto)] : nullptr};
    // A null count marks a way out of the program. What lands in that list is not read, so its
    // count is not kept.
    Reparto no{Activos(std::min(p.sigue, n)), p.sigue < n ? &numActivos_[static_cast<std::size_t>(p.sigue)] : nullptr};
    const bool todos = static_cast<int>(registros.size()) == cuentaBloque_;
    // Fixes the opcode at compile time, so the loop over the records does not choose the
    // comparison again for each one.
    ejecuta::PorComparacion(p.opcode, [&](auto opcode) { Repartir<decltype(opcode)::value>(a, pasoA, c, pasoB, registros, todos, si, no); });
}

// Each record goes to both lists and is kept by the one its comparison picks.
template <std::uint8_t Opcode>
void TEjeCodComp::Repartir(const double* a, std::size_t pasoA, const double* b, std::size_t pasoB,
                           std::span<const std::uint16_t> registros, bool todos, Reparto si, Reparto no) {
    // Writing goes on after the records that other steps have already sent to the same list.
    std::uint16_t* ps = si.datos + (si.cuenta ? *si.cuenta : 0);
    std::uint16_t* pn = no.datos + (no.cuenta ? *no.cuenta : 0);
    const auto uno = [&](std::uint16_t k) {
        const bool salta = ejecuta::Comparar(Opcode, a[k * pasoA], b[k * pasoB]);
        *ps = k;
        *pn = k;
        // Only the chosen list moves on, so the next record overwrites the copy in the other. That
        // extra write stays inside the list, as the record at hand is not yet counted in it.
        ps += salta ? 1 : 0;
        pn += salta ? 0 : 1;
    };
    if (todos) {
        for (std::size_t k = 0; k < registros.size(); ++k) uno(static_cast<std::uint16_t>(k));
    } else {
        for (const std::uint16_t k : registros) uno(k);
    }
    // The counts change only after the loop, when the distance from the start gives the earlier
    // records plus the new ones.
    if (si.cuenta) *si.cuenta = static_cast<int>(ps - si.datos);
    if (no.cuenta) *no.cuenta = static_cast<int>(pn - no.datos);
}

void TEjeCodComp::Pasar(std::span<const std::uint16_t> registros, int paso) {
    // Records sent past the last step have finished, and their numbers already stand in the
    // columns.
    if (paso >= static_cast<int>(pasos_.size())) return;
    int& cuenta = numActivos_[static_cast<std::size_t>(paso)];
    // The list being read belongs to an earlier step than the one written, since jumps only go
    // forward, so the copy does not overlap.
    std::copy(registros.begin(), registros.end(), Activos(paso) + cuenta);
    cuenta += static_cast<int>(registros.size());
}

namespace {

// One of two numbers by a flag, bit for bit, with no branch.
inline double Escoger(bool cierto, std::uint64_t si, std::uint64_t no) {
    // True gives 0 - 1, which is all bits set and keeps si; false gives 0 and keeps no.
    const std::uint64_t mascara = std::uint64_t{0} - static_cast<std::uint64_t>(cierto);
    return std::bit_cast<double>((si & mascara) | (no & ~mascara));
}

}  // namespace

// Writes si or no for every record of the block. It tries a quick comparison first and falls back
// to the exact one.
template <std::uint8_t Opcode>
void TEjeCodComp::Elegir(const double* a, std::size_t pasoA, const double* b, std::size_t pasoB, int cuenta,
                         double si, double no, double* r) {
    const auto bitsSi = std::bit_cast<std::uint64_t>(si);
    const auto bitsNo = std::bit_cast<std::uint64_t>(no);
    if (pasoA == 1 && pasoB == 0) {  // a column against a constant, the common case
        ejecuta::CompararConConstante<Opcode>(a, *b, cuenta, r, si, no);
        return;
    }
    // Raised by the quick comparison when it cannot vouch for some result.
    int dudoso = 0;
    if (r != a && r != b) {  // else the exact test, since the result overwrites an operand
        for (int k = 0; k < cuenta; ++k) {
            const auto i = static_cast<std::size_t>(k);
            r[i] = Escoger(ejecuta::CompararSinSalto<Opcode>(a[i * pasoA], b[i * pasoB], &dudoso), bitsSi, bitsNo);
        }
        // One doubtful record is enough to do the whole block again below, which works because the
        // operands have not been overwritten.
        if (dudoso == 0) return;
    }
    for (int k = 0; k < cuenta; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Each record's operands are read before its result is written, so this loop also serves
        // when r is one of the operand columns.
        r[i] = ejecuta::Comparar(Opcode, a[i * pasoA], b[i * pasoB]) ? si : no;
    }
}

// Runs the starting comparison over a full block and writes the outcome directly, with no lists of
// records.
void TEjeCodComp::EleccionBloque(int cuenta, double si, double no, double* r) {
    const Paso& p = pasos_[static_cast<std::size_t>(inicio_)];
    const PasoBloque& b = pasosBloque_[static_cast<std::size_t>(inicio_)];
    const double* a = Lectura(b.op1, p.op1);
    const double* c = Lectura(b.op2, p.op2);
    const std::size_t pasoA = b.op1 >= 0 ? 1 : 0;
    const std::size_t pasoB = b.op2 >= 0 ? 1 : 0;
    ejecuta::PorComparacion(p.opcode, [&](auto opcode) { Elegir<decltype(opcode)::value>(a, pasoA, c, pasoB, cuenta, si, no, r); });
}

// The choice as the first entry's numbers, the last record's left for the entries.
void TEjeCodComp::EleccionEnColumna(int cuenta) {
    const auto columna = static_cast<std::size_t>(columnaPrimera_);
    // Both ways assign the first entry, so the last record to set it is the last of the block.
    ultimos_[columna] = cuenta - 1;
    EleccionBloque(cuenta, valorSi_, valorNo_, bases_[columna]);
}

// Runs the program over the offsets given, whose columns must already be loaded. The results stay
// in the columns; DejarEntradas passes them to the entries.
void TEjeCodComp::EjecutarBloque(std::span<const std::uint16_t> registros, int cuenta) {
    const auto n = static_cast<int>(pasos_.size());
    cuentaBloque_ = cuenta;
    if (inicio_ >= n || registros.empty()) return;
    // Offsets count from the start of each block, so those of the block before mean nothing here.
    std::fill(ultimos_.begin(), ultimos_.end(), -1);
    // The short way writes every offset of the block, so a partial selection goes step by step
    // instead.
    if (condicionFija_ && static_cast<int>(registros.size()) == cuenta) {
        EleccionEnColumna(cuenta);
        return;
    }
    std::fill(numActivos_.begin(), numActivos_.end(), 0);
    Pasar(registros, inicio_);
    // By the time step i is taken, every step that can send records to it has run, so its list is
    // complete.
    for (int i = inicio_; i < n; ++i) {
        const std::span<const std::uint16_t> aqui(Activos(i), static_cast<std::size_t>(numActivos_[static_cast<std::size_t>(i)]));
        if (aqui.empty()) continue;
        const Paso& p = pasos_[static_cast<std::size_t>(i)];
        const PasoBloque& b = pasosBloque_[static_cast<std::size_t>(i)];
        if (p.via == Via::Calculo) {
            CalculoBloque(p, b, aqui);
            // A calculation has one way out, while a comparison shares its records out itself.
            Pasar(aqui, p.sigue);
        } else {
            ComparacionBloque(p, b, aqui);
        }
    }
}

// The entries end as after the block's last record: a loaded one holds that
// record's number, one computed the number of the last record that set it.
void TEjeCodComp::DejarEntradas(int ultimo) {
    for (const Carga& c : numeros_) {
        const bool enSitio = c.columna >= 0 && guardados_[static_cast<std::size_t>(c.columna)];
        // A column read in place has no copy in bloque_, so its number is asked of the loader,
        // which also gives the mark in the executor's own form.
        c.entrada->valor = enSitio ? c.cargador->Numero(bloqueDesde_ + ultimo)
                                   : bloque_[c.bloque + static_cast<std::size_t>(ultimo)];
    }
    for (std::size_t c = 0; c < columnasBloque_.size(); ++c) {
        // An offset of -1 means no record of this block set the entry, which then keeps the number
        // from an earlier block.
        if (!columnasBloque_[c].esCargada && ultimos_[c] >= 0)
            columnasBloque_[c].entrada->valor = bases_[c][ultimos_[c]];
    }
}

// Points each column to its buffer and finds those that can be read in place. It must run before a
// series of blocks, since the stored numbers are valid only until their variable changes.
void TEjeCodComp::PrepararBases() {
    bases_.resize(columnasBloque_.size());
    ultimos_.assign(columnasBloque_.size(), -1);
    std::size_t propia = 0;
    for (std::size_t c = 0; c < columnasBloque_.size(); ++c) {
        const ColumnaBloque& col = columnasBloque_[c];
        bases_[c] = col.esCargada ? bloque_.data() + col.cargada : propias_.data() + propia;
        propia += col.esCargada ? 0 : kRegistrosBloque;
    }
    // Reading starts at the same place as writing; CargarColumnas moves it to the stored numbers
    // where there are any.
    lecturas_.assign(bases_.begin(), bases_.end());
    guardados_.assign(columnasBloque_.size(), nullptr);
    // The stored numbers are asked for all the study's records, so any block can be read from the
    // same pointer.
    const int registros = acceso_->NumRegistros();
    for (const Carga& c : numeros_) {
        const auto columna = static_cast<std::size_t>(c.columna);
        if (c.columna >= 0 && columnasBloque_[columna].enSitio)
            guardados_[columna] = c.cargador->NumerosGuardados(registros);
    }
}

void TEjeCodComp::CargarColumnas(int desde, int cuenta) {
    bloqueDesde_ = desde;
    bloqueCuenta_ = cuenta;
    for (const Carga& c : numeros_) {
        const auto columna = static_cast<std::size_t>(c.columna);
        if (c.columna >= 0 && guardados_[columna]) {
            // No number is copied: offset k of the column reads record desde + k of the variable's
            // own storage.
            lecturas_[columna] = guardados_[columna] + desde;
            continue;
        }
        // Every record of the range is loaded, selected or not, so that offsets match records.
        c.cargador->Numeros(desde, cuenta, bloque_.data() + c.bloque);
        if (c.columna >= 0) lecturas_[columna] = bases_[columna];
    }
}

// A step of progress at every pass whose count is a multiple of 25, the first included.
void TEjeCodComp::AvanzarPasadas(int cuenta, bool progreso, int& pasadas) {
    // Counts the multiples of 25 among the passes below hasta. From 0 passes to 60 it goes from 0
    // to (60 + 24) / 25 = 3, for passes 0, 25 and 50.
    const auto multiplos = [](int hasta) { return (hasta + kPasosPorAvance - 1) / kPasosPorAvance; };
    const int pasos = multiplos(pasadas + cuenta) - multiplos(pasadas);
    // The count goes on even when no progress is shown.
    pasadas += cuenta;
    for (int k = 0; progreso && k < pasos; ++k) TformBarPro::Avanzar();
}

// Finds whether the records can be grouped by the entries of one or two loaded variables. The
// program then runs once for each combination of entries instead of once for each record.
bool TEjeCodComp::EntradasDeCargas(int registros, EntradasCargadas& entradas) const {
    if (!entradasCompletas_ || numeros_.empty() || numeros_.size() > 2) return false;
    const bool escribe = escritura_ == FormaEscritura::Numero || escritura_ == FormaEscritura::Entero;
    const std::uint8_t* bytes[2] = {nullptr, nullptr};
    for (std::size_t c = 0; c < numeros_.size(); ++c) {
        // The written column's own bytes may go while it is written.
        if (escribe && numeros_[c].entrada->clave == claveEscritor_) return false;
        bytes[c] = numeros_[c].cargador->Entradas(registros, entradas.numeros[c]);
        // One variable without entry bytes is enough to give up; the caller then loads the numbers
        // as usual.
        if (!bytes[c]) return false;
    }
    // A key is the first variable's entry plus the second's times the number of entries of the
    // first.
    entradas.claves = {bytes[0], bytes[1], entradas.numeros[0].size()};
    // With 5 and 3 entries there are 15 combinations, whether or not a record has each of them.
    entradas.cuenta = entradas.numeros[0].size() * (bytes[1] ? entradas.numeros[1].size() : 1);
    return entradas.cuenta > 0;
}

// The combinations as records of blocks of their own, each loaded variable's
// numbers taken from its entries.
void TEjeCodComp::ValoresDeClaves(const EntradasCargadas& entradas, std::vector<double>& valores) {
    // Expects PrepararBases to have just run, so that each column is read from the buffer filled
    // here and not from stored numbers.
    valores.resize(entradas.cuenta);
    const std::size_t ancho = entradas.claves.ancho;
    for (std::size_t desde = 0; desde < entradas.cuenta; desde += kRegistrosBloque) {
        const std::size_t cuenta = std::min<std::size_t>(entradas.cuenta - desde, kRegistrosBloque);
        for (std::size_t c = 0; c < numeros_.size(); ++c) {
            double* destino = bloque_.data() + numeros_[c].bloque;
            const std::vector<double>& numeros = entradas.numeros[c];
            for (std::size_t k = 0; k < cuenta; ++k) {
                const std::size_t clave = desde + k;
                // Takes a key apart into its entries: with 5 entries in the first variable, key 13
                // is entry 3 of the first and entry 2 of the second.
                destino[k] = numeros[c == 0 ? clave % ancho : clave / ancho];
            }
        }
        // These rows are combinations and not records, so no range of records is declared as
        // loaded.
        bloqueDesde_ = 0;
        bloqueCuenta_ = 0;
        // DejarEntradas is not called after this, so the combinations leave the entries' values
        // untouched.
        EjecutarBloque(Desplazamientos(cuenta), static_cast<int>(cuenta));
        const double* primera = bases_[static_cast<std::size_t>(columnaPrimera_)];
        std::copy(primera, primera + cuenta, valores.begin() + static_cast<std::ptrdiff_t>(desde));
    }
}

// Runs one record alone, as a block of one, so that the entries and the current record end as a
// run over all of them would leave them.
void TEjeCodComp::TerminarEnRegistro(int registro) {
    static constexpr std::uint16_t kPrimero = 0;
    for (const Carga& c : numeros_) {
        bloque_[c.bloque] = c.cargador->Numero(registro);
        if (c.columna < 0) continue;
        const auto columna = static_cast<std::size_t>(c.columna);
        // The number was put in the block's buffer, so reading goes back there; clearing
        // guardados_ makes DejarEntradas use that copy too.
        lecturas_[columna] = bases_[columna];
        guardados_[columna] = nullptr;
    }
    bloqueDesde_ = registro;
    bloqueCuenta_ = 1;
    EjecutarBloque(std::span(&kPrimero, 1), 1);
    DejarEntradas(0);
    registro_ = registro;
    bloqueCuenta_ = 0;
}

void TEjeCodComp::RecorrerPorClaves(const EntradasCargadas& entradas, bool progreso, int& pasadas) {
    const int n = acceso_->NumRegistros();
    PrepararBases();
    std::vector<double> valores;
    ValoresDeClaves(entradas, valores);
    // Done before anything is written, so the last record is worked out from the numbers the
    // variables held at the start. The caller makes sure there is at least one record.
    TerminarEnRegistro(n - 1);
    // No record runs in this loop: it only reports the passes, in the same portions as a run by
    // blocks.
    for (int inicio = 0; inicio < n; inicio += kRegistrosBloque)
        AvanzarPasadas(std::min(n - inicio, kRegistrosBloque), progreso, pasadas);
    EscribirPorClaves(entradas.claves, n, valores);
}

namespace {

// Up to this many keys that hold are looked for one by one.
constexpr std::size_t kPocasClavesCiertas = 4;

// destino[k] = cumple[claves.Clave(desde + k)] for k below cuenta. With one
// column and few keys that hold, each record's entry is compared with each of
// them, which the compiler runs many records at a time.
void CumplePorClaves(const ClavesEntradas& claves, std::size_t desde, std::size_t cuenta,
                     const std::vector<std::uint8_t>& cumple, std::uint8_t* destino) {
    // Each element is 0 or 1, so the sum is the number of keys that hold.
    std::size_t ciertas = 0;
    for (std::uint8_t c : cumple) ciertas += c;
    // With two columns, or many keys that hold, each record's key is looked up in the table
    // instead.
    if (claves.segunda || ciertas > kPocasClavesCiertas) return claves.Tomar(desde, cuenta, cumple.data(), destino);
    const std::uint8_t* a = claves.primera + desde;
    if (ciertas == 0) {
        std::fill_n(destino, cuenta, std::uint8_t{0});
        return;
    }
    // The first key that holds is written, the others added to it.
    bool primera = true;
    for (std::size_t c = 0; c < cumple.size(); ++c) {
        if (!cumple[c]) continue;
        // With a single column the key is the entry byte itself, so the two can be compared
        // directly.
        const auto clave = static_cast<std::uint8_t>(c);
        if (primera)
            for (std::size_t k = 0; k < cuenta; ++k) destino[k] = static_cast<std::uint8_t>(a[k] == clave);
        else
            for (std::size_t k = 0; k < cuenta; ++k) destino[k] |= static_cast<std::uint8_t>(a[k] == clave);
        primera = false;
    }
}

}  // namespace

void TEjeCodComp::EvaluarPorClaves(const EntradasCargadas& entradas, int primero, int fin, int desde,
                                   std::uint8_t* destino) {
    PrepararBases();
    std::vector<double> valores;
    ValoresDeClaves(entradas, valores);
    std::vector<std::uint8_t> cumple(valores.size());
    // The condition holds only for exactly 1, so a missing result or a mark counts as false.
    for (std::size_t c = 0; c < valores.size(); ++c) cumple[c] = valores[c] == 1.0 ? 1 : 0;
    // destino[0] belongs to record desde: with desde 1000 and primero 1200, writing starts at
    // destino[200].
    CumplePorClaves(entradas.claves, static_cast<std::size_t>(primero), static_cast<std::size_t>(fin - primero),
                    cumple, destino + (primero - desde));
    TerminarEnRegistro(fin - 1);
}

void TEjeCodComp::TramoPorClaves(const EntradasCargadas& entradas, int primero, int fin, int desde,
                                 const std::uint8_t* activos, int& pasadas) {
    PrepararBases();
    std::vector<double> valores;
    ValoresDeClaves(entradas, valores);
    const auto cuenta = static_cast<std::size_t>(fin - primero);
    registrosTramo_.resize(cuenta);
    resultadosTramo_.resize(cuenta);
    // Every record is put down and only the active ones kept, with no branch.
    int* registros = registrosTramo_.data();
    double* resultados = resultadosTramo_.data();
    // Gives every record of the range the result of its key, active or not; the loop below then
    // closes the gaps.
    entradas.claves.Tomar(static_cast<std::size_t>(primero), cuenta, valores.data(), resultados);
    const std::uint8_t* flags = activos + (primero - desde);
    std::size_t m = 0;
    for (std::size_t k = 0; k < cuenta; ++k) {
        registros[m] = primero + static_cast<int>(k);
        // m is never ahead of k, so no result is overwritten before it is read. With flags 1, 0, 1
        // the third record moves to place 1 and m ends as 2.
        resultados[m] = resultados[k];
        m += flags[k] != 0 ? 1 : 0;
    }
    registrosTramo_.resize(m);
    resultadosTramo_.resize(m);
    // With no active record nothing is written and the entries keep their values.
    if (m == 0) return;
    pasadas += static_cast<int>(registrosTramo_.size());
    // The last active record, and not the last of the range, decides what the entries hold at the
    // end.
    TerminarEnRegistro(registrosTramo_.back());
    // The results were not looked at while they were gathered, so the writer is told not to count
    // on it.
    EscribirResultados(resultadosTramo_, registrosTramo_, 0, {.vista = false});
}

void TEjeCodComp::RecorrerPorBloques(bool todos, bool progreso, int& pasadas) {
    const int n = acceso_->NumRegistros();
    EntradasCargadas entradas;
    // A selection or a text result does not take the way by keys.
    const bool porValores = escritura_ != FormaEscritura::Seleccion && escritura_ != FormaEscritura::Texto;
    // That way covers whole studies only, and n must be above 0 because it ends by running record
    // n - 1.
    if (todos && porValores && n > 0 && EntradasDeCargas(n, entradas)) {
        RecorrerPorClaves(entradas, progreso, pasadas);
        return;
    }
    PrepararBases();
    std::vector<double> resultados;
    if (todos) resultados.reserve(static_cast<std::size_t>(n));
    std::vector<int> registros;
    Revision revision;
    std::vector<std::uint16_t> bloque;
    bloque.reserve(kRegistrosBloque);
    for (int desde = 0; desde < n; desde += kRegistrosBloque) {
        const int cuenta = std::min(n - desde, kRegistrosBloque);
        std::span<const std::uint16_t> aqui = Desplazamientos(static_cast<std::size_t>(cuenta));
        if (!todos) {
            bloque.clear();
            for (int k = 0; k < cuenta; ++k) {
                // Offsets are added in ascending order, which makes the last of the list the last
                // record run.
                if (acceso_->RegistroSeleccionado(desde + k)) bloque.push_back(static_cast<std::uint16_t>(k));
            }
            aqui = bloque;
        }
        // A block with no selected record is not even loaded.
        if (aqui.empty()) continue;
        RecogerBloque(desde, cuenta, aqui, todos, resultados, registros, revision);
        AvanzarPasadas(static_cast<int>(aqui.size()), progreso, pasadas);
    }
    bloqueCuenta_ = 0;
    // Writing waits until all blocks have run, so no block reads a number this run has changed.
    // When every record ran, registros is empty and result k belongs to record k.
    EscribirResultados(resultados, registros, 0, revision);
}

// Loads, runs and closes one block. The list must hold at least one offset, with its highest at
// the end. The numbers returned last until the next block overwrites them.
const double* TEjeCodComp::CorrerBloque(int desde, int cuenta, std::span<const std::uint16_t> bloque) {
    CargarColumnas(desde, cuenta);
    EjecutarBloque(bloque, cuenta);
    DejarEntradas(bloque.back());
    registro_ = desde + bloque.back();
    return bases_[static_cast<std::size_t>(columnaPrimera_)];
}

void TEjeCodComp::RecogerBloque(int desde, int cuenta, std::span<const std::uint16_t> bloque, bool todos,
                                std::vector<double>& resultados, std::vector<int>& registros, Revision& revision) {
    const double* primera = CorrerBloque(desde, cuenta, bloque);
    if (todos) {
        // The results follow one another from the first record, so no record numbers are needed.
        AnadirRevisando(primera, static_cast<std::size_t>(cuenta), resultados, revision);
    } else if (bloque.size() == static_cast<std::size_t>(cuenta)) {
        // Every record of the block, in order.
        AnadirRevisando(primera, static_cast<std::size_t>(cuenta), resultados, revision);
        const std::size_t antes = registros.size();
        registros.resize(antes + bloque.size());
        std::iota(registros.begin() + static_cast<std::ptrdiff_t>(antes), registros.end(), desde);
    } else {
        for (const std::uint16_t k : bloque) {
            resultados.push_back(primera[k]);
            registros.push_back(desde + k);
        }
        // Results added one by one are not examined, so the review no longer covers the whole set,
        // even if other blocks were examined.
        revision.vista = false;
    }
}

// Every record active and numbers written: they go straight into the
// writer's final storage where it has one.
bool TEjeCodComp::TramoEnEspacio(int primero, int fin, int& pasadas) {
    // Only plain numbers can go into the column's storage as they are.
    if (escritura_ != FormaEscritura::Numero) return false;
    const auto n = static_cast<std::size_t>(fin - primero);
    double* espacio = escritor_->Espacio(primero, n);
    // Nothing has run yet at this point, so the caller can carry on with the ordinary way.
    if (!espacio) return false;
    Revision revision;
    for (int inicio = primero; inicio < fin; inicio += kRegistrosBloque) {
        const int cuenta = std::min(fin - inicio, kRegistrosBloque);
        const double* primera = CorrerBloque(inicio, cuenta, Desplazamientos(static_cast<std::size_t>(cuenta)));
        // The first place of the storage is record primero, so each block goes at its distance
        // from it.
        CopiarRevisando(primera, static_cast<std::size_t>(cuenta), espacio + (inicio - primero), revision);
        pasadas += cuenta;
    }
    bloqueCuenta_ = 0;
    // Hands back the same storage the writer offered, with no record list, since the numbers
    // follow from primero.
    EscribirResultados(std::span(espacio, n), {}, primero, revision);
    return true;
}

void TEjeCodComp::TramoPorBloques(int primero, int fin, int desde, const std::uint8_t* activos, int& pasadas) {
    EntradasCargadas entradas;
    // The entry bytes are asked up to fin, because they are indexed by record from 0.
    if (fin > primero && EntradasDeCargas(fin, entradas)) {
        TramoPorClaves(entradas, primero, fin, desde, activos, pasadas);
        return;
    }
    PrepararBases();
    // All active means that no flag of the range is zero. The flags start at record desde, hence
    // the shift.
    const bool todos = fin > primero &&
                       std::memchr(activos + (primero - desde), 0, static_cast<std::size_t>(fin - primero)) == nullptr;
    if (todos && TramoEnEspacio(primero, fin, pasadas)) return;
    resultadosTramo_.clear();
    registrosTramo_.clear();
    Revision revision;
    std::vector<std::uint16_t>& bloque = bloqueTramo_;
    // While every record is active the results follow from record primero
    // on, with no record numbers kept.
    bool seguidos = true;
    for (int inicio = primero; inicio < fin; inicio += kRegistrosBloque) {
        const int cuenta = std::min(fin - inicio, kRegistrosBloque);
        const std::uint8_t* flags = activos + (inicio - desde);
        const bool llenos = std::memchr(flags, 0, static_cast<std::size_t>(cuenta)) == nullptr;
        if (llenos && seguidos) {
            RecogerBloque(inicio, cuenta, Desplazamientos(static_cast<std::size_t>(cuenta)), true, resultadosTramo_,
                          registrosTramo_, revision);
            pasadas += cuenta;
            continue;
        }
        // The first block with a gap ends the plain sequence: result k gathered so far gets its
        // number, primero + k, and from here on each result carries its own.
        if (seguidos) {
            registrosTramo_.resize(resultadosTramo_.size());
            std::iota(registrosTramo_.begin(), registrosTramo_.end(), primero);
            seguidos = false;
        }
        bloque.resize(static_cast<std::size_t>(cuenta));
        std::size_t m = 0;
        for (int k = 0; k < cuenta; ++k) {
            bloque[m] = static_cast<std::uint16_t>(k);
            // Every offset is written and only the active ones are kept. m does not pass k, so the
            // write stays within the list.
            m += flags[k] != 0 ? 1 : 0;
        }
        if (m == 0) continue;
        bloque.resize(m);
        RecogerBloque(inicio, cuenta, bloque, false, resultadosTramo_, registrosTramo_, revision);
        pasadas += static_cast<int>(m);
    }
    bloqueCuenta_ = 0;
    // While no gap was found the record list is empty and the results count from primero;
    // otherwise the list says where each one goes.
    EscribirResultados(resultadosTramo_, registrosTramo_, seguidos ? primero : 0, revision);
}

// Writes 1 or 0 per record for a condition. It tries one run per combination of entries first,
// then the plan, and blocks of loaded numbers last.
void TEjeCodComp::EvaluarPorBloques(int primero, int fin, int desde, std::uint8_t* destino, int& pasadas) {
    EntradasCargadas entradas;
    if (fin > primero && EntradasDeCargas(fin, entradas)) {
        EvaluarPorClaves(entradas, primero, fin, desde, destino);
        pasadas += fin - primero;
        return;
    }
    // The plan is asked only when grouping by entries was not possible.
    if (fin > primero && PorPlan()) {
        EvaluarPorPlan(primero, fin, desde, destino);
        pasadas += fin - primero;
        return;
    }
    PrepararBases();
    for (int inicio = primero; inicio < fin; inicio += kRegistrosBloque) {
        const int cuenta = std::min(fin - inicio, kRegistrosBloque);
        CargarColumnas(inicio, cuenta);
        std::uint8_t* aqui = destino + (inicio - desde);
        // All records of the range run here, with no flags, so every place of destino in it
        // receives a value.
        EjecutarBloque(Desplazamientos(static_cast<std::size_t>(cuenta)), cuenta);
        // Called for each block, so an entry that no record of the last block sets keeps its
        // number from the block that did.
        DejarEntradas(cuenta - 1);
        const double* primera = bases_[static_cast<std::size_t>(columnaPrimera_)];
        for (int k = 0; k < cuenta; ++k) aqui[k] = primera[k] == 1.0 ? 1 : 0;
        pasadas += cuenta;
        registro_ = inicio + cuenta - 1;
    }
    bloqueCuenta_ = 0;
}
