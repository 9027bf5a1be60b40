/*
 * Adds records into the cells of a basic table, by one of two routes that end in the same
 * SumarTotales, SumarFila and SumarCruce. Registro adds one weighted record at once. Tramo counts
 * unit-weight records by the numbers of their distinct values and leaves the matrix alone until
 * Vaciar turns each count into one addition, so Vaciar has to follow the last run. Preparar comes
 * first, once columnas and bloques are filled. A run that Tramo refuses has not been counted,
 * while the earlier ones have been written out.
 */
#include "tabulation/PasadaBasica.h"

#include <algorithm>

#include "model/SpecialValues.h"
#include "tabulation/PasadaTabulacion.h"

namespace {

// The counts of all the crossings together stay below this many.
constexpr std::size_t kMaxCeldasConteo = std::size_t{1} << 22;
// Capacities start here and double: 8, 16, 32.
constexpr int kCapacidadInicial = 8;
// A crossing is counted by pairs of entries while they are no more than this.
constexpr int kMaxParesEntradas = 4096;

// The highest of the run's n numbers.
int Mayor(const int* huecos, std::size_t n) {
    // Starting at 0 makes the answer 0 for an empty run too, so at least one number gets room.
    int m = 0;
    for (std::size_t k = 0; k < n; ++k) m = std::max(m, huecos[k]);
    return m;
}

// Keys run from 1 to claves; place 0 takes the records outside the base, hence the extra one.
void Reservar(TConteoClaves& x, std::size_t claves, int ancho) {
    x.veces.assign(claves + 1, 0);
    x.claves.clear();
    x.ancho = ancho;
}

}  // namespace

// The data pointer and the column count are taken once, so the matrix must keep its size and
// storage for as long as this object adds to it.
PasadaBasica::PasadaBasica(TRecorridoBasico& recorrido, const TOpcionesTablaBasica& o, TMatDouble& m)
    : r_(recorrido), o_(o), m_(m.Datos()), c_(m.Columnas()) {
    for (int item = 0; item < kPrimerItemCodigo; ++item) excluido_[static_cast<std::size_t>(item)] = o.Excluido(item);
}

// The arrays are sized from columnas and bloques, so a change to either needs a new call.
// Capacities of 0 make the first run set up the counts.
void PasadaBasica::Preparar() {
    // Runs are possible only when no block asks for a statistic: counting merges records by the
    // codes of their values, and Estadisticos needs the figure of each record.
    porTramos_ = RecuentoPorTramos() &&
                 std::all_of(bloques.begin(), bloques.end(), [](const Bloque& b) { return b.estadistico == 0; });
    tramoColumna_.assign(columnas.size(), {});
    tramoBloque_.assign(bloques.size(), {});
    dentro_.assign(bloques.size(), nullptr);
    capacidadColumna_.assign(columnas.size(), 0);
    capacidadBloque_.assign(bloques.size(), 0);
}

// ---- record by record

std::size_t PasadaBasica::AnadirCeldas(int primera, std::span<const std::int32_t> codigos) {
    // The answer is the number of cells before the first excluded item, or all of them when there
    // is none. Excluded items are still added, but flagged: with the second of three codes
    // excluded the answer is 1 and the flags are 0, 1, 0.
    const std::size_t desde = celdas_.size();
    std::size_t validas = std::string::npos;
    for (std::int32_t d : codigos) {
        const int t = ItemDeDetalle(d);
        if (Excluido(t) && validas == std::string::npos) validas = celdas_.size() - desde;
        celdas_.push_back(primera + t);
        fuera_.push_back(Excluido(t) ? 1 : 0);
    }
    return validas == std::string::npos ? celdas_.size() - desde : validas;
}

// A variable's cells end where the next one's begin, or at the end of the buffer for the last. The
// result points into celdas_ and fuera_, so it is valid until cells are next added or cleared.
PasadaBasica::Celdas PasadaBasica::CeldasColumna(std::size_t j) const {
    const std::size_t hasta = j + 1 < columnas.size() ? desde_[j + 1] : celdas_.size();
    return {celdas_.data() + desde_[j], fuera_.data() + desde_[j], hasta - desde_[j], validas_[j]};
}

void PasadaBasica::LeerColumnas(int k) {
    celdas_.clear();
    fuera_.clear();
    desde_.resize(columnas.size());
    validas_.resize(columnas.size());
    // The variables share one buffer and are read before any pointer into it is taken, since
    // adding cells may move it.
    for (std::size_t j = 0; j < columnas.size(); ++j) {
        desde_[j] = celdas_.size();
        validas_[j] = AnadirCeldas(columnas[j].primera, r_.Codigos(columnas[j].lector, k));
    }
}

void PasadaBasica::LeerFilas(std::span<const std::int32_t> fila) {
    filas_.clear();
    // Rows stop at the first excluded item and drop what follows, unlike the column cells, which
    // are kept with a flag. What is stored is the row's offset in the matrix: with 10 columns,
    // item 3 is 30.
    for (std::int32_t d : fila) {
        const int r = ItemDeDetalle(d);
        if (Excluido(r)) break;
        filas_.push_back(static_cast<std::ptrdiff_t>(r) * c_);
    }
}

void PasadaBasica::Registro(int k, double w) {
    // The grand total takes the record before any base is tested, so it also counts records that
    // are in no block.
    m_[0] += w;
    LeerColumnas(k);
    if (bloques.empty()) return;
    // The column totals, up to an excluded item of each variable.
    for (std::size_t j = 0; j < columnas.size(); ++j) SumarTotales(CeldasColumna(j), w);
    for (std::size_t i = 0; i < bloques.size(); ++i) RegistroBloque(bloques[i], i == 0, k, w);
}

void PasadaBasica::RegistroBloque(const Bloque& b, bool primero, int k, double w) {
    if (!r_.EnBase(b.base, k)) return;
    const std::span<const std::int32_t> fila = r_.Codigos(b.lector, k);
    // The rows are read once per block and used by SumarFila and by the crossing with each column
    // variable.
    LeerFilas(fila);
    SumarFila(b, w);
    for (std::size_t j = 0; j < columnas.size(); ++j) SumarCruce(b, primero, CeldasColumna(j), w);
    if (b.estadistico == 0) return;
    // Statistic 2 works on the number of valid responses, the others on the variable's numeric
    // value.
    double x = b.estadistico == 2 ? r_.Respuestas(b.lector, k) : r_.Valor(b.lector, k);
    // With NoIncCer a zero becomes the absent value, so that the test below leaves the record out
    // of the statistics.
    if (x == 0.0 && o_.NoIncCer) x = kValorAusente;
    const int r0 = fila.empty() ? kItemNoDefinido : ItemDeDetalle(fila[0]);
    // For a multiple variable the first code decides: when it is a special item, or there is no
    // code, the record has no statistics.
    if (!Valido(x) || (b.multiple && r0 < kPrimerItemCodigo)) return;
    const bool hayFilas = !filas_.empty();
    for (std::size_t j = 0; j < columnas.size(); ++j) {
        const Celdas c = CeldasColumna(j);
        for (std::size_t i = 0; i < c.n; ++i) {
            // A multiple variable enters a column when the cell is not excluded and the record has
            // valid rows; other variables enter without that condition.
            const bool cruza = c.fuera[i] == 0 && hayFilas;
            if (!cruza && b.multiple) continue;
            // Column 0 is tied to the first cell of the first column variable, so a record enters
            // it at most once however many cells it has.
            if (j == 0 && i == 0) Estadisticos(b, 0, x, w);
            Estadisticos(b, c.celdas[i], x, w);
        }
    }
}

void PasadaBasica::SumarTotales(const Celdas& c, double w) {
    for (std::size_t i = 0; i < c.validas; ++i) m_[c.celdas[i]] += w;
}

void PasadaBasica::SumarFila(const Bloque& b, double w) {
    // A block's rows 0 to 3 hold the statistics, row 4 the base, row 5 the valid records and the
    // items start at row 6. SumarCruce relies on the same layout.
    double* const base = Fila(b, 4);
    double* const validos = base + c_;
    double* const items = validos + c_;
    const std::size_t nFila = filas_.size();
    // The base takes the record even when it has no valid row.
    base[0] += w;
    // A multiple variable counts once per answer unless ValidoUnaVez is set: weight 1.5 with three
    // rows adds 4.5, or 1.5 with the option.
    if (nFila > 0) validos[0] += b.multiple && !o_.ValidoUnaVez ? w * static_cast<double>(nFila) : w;
    for (std::ptrdiff_t f : filas_) items[f] += w;
}

void PasadaBasica::SumarCruce(const Bloque& b, bool primero, const Celdas& c, double w) {
    double* const base = Fila(b, 4);
    double* const validos = base + c_;
    double* const items = validos + c_;
    const bool hayFilas = !filas_.empty();
    // In the first block the base and valid rows stop at the first excluded cell; in the others
    // they take every cell. With the second of three cells excluded that is one cell against
    // three, while the item rows take the first and third in both cases.
    const std::size_t fin = primero ? c.validas : c.n;
    for (std::size_t i = 0; i < c.n; ++i) {
        const int celda = c.celdas[i];
        if (i < fin) {
            if (hayFilas) validos[celda] += w;
            base[celda] += w;
        }
        if (c.fuera[i] == 0 && hayFilas)
            for (std::ptrdiff_t f : filas_) items[f + celda] += w;
    }
}

void PasadaBasica::Estadisticos(const Bloque& b, int c, double x, double w) {
    // Four consecutive rows collect w, xw, 2xw and x²w: x = 3 with weight 2 adds 2, 6, 12 and 18.
    double* p = Fila(b, 0) + c;
    p[0] += w;
    p[c_] += x * w;
    p[2 * c_] += 2.0 * x * w;
    p[3 * c_] += x * x * w;
}

// ---- by runs

bool PasadaBasica::Rechazar() {
    // The earlier runs are written out before the route is closed, so their records are kept. The
    // refused run is not yet in registros_.
    Vaciar();
    porTramos_ = false;
    return false;
}

bool PasadaBasica::Tramo(std::span<const double> pesos) {
    // A count stands for records of weight 1, so other weights cannot go this way; of pesos only
    // the length is used.
    if (!r_.PesosUnitarios()) return Rechazar();
    for (std::size_t j = 0; j < columnas.size(); ++j)
        if (!Leer(columnas[j].lector, tramoColumna_[j], pesos.size())) return Rechazar();
    for (std::size_t i = 0; i < bloques.size(); ++i) {
        if (!Leer(bloques[i].lector, tramoBloque_[i], pesos.size())) return Rechazar();
        // A null pointer means that the base takes the whole run.
        dentro_[i] = r_.DentroTramo(bloques[i].base);
    }
    if (!Dimensionar()) return Rechazar();
    // Reached when nothing can refuse the run any more, so a run is counted whole or not at all.
    registros_ += static_cast<std::int64_t>(pesos.size());
    if (!bloques.empty()) ContarTramo(pesos.size());
    return true;
}

bool PasadaBasica::Leer(int lector, LecturaTramo& t, std::size_t n) {
    const TRecorridoBasico::EntradasDeTramo& e = r_.EntradasTramo(lector);
    t.entradas = e.entradas ? &e : nullptr;
    // Set to null when there are entries, which also discards the numbers Huecos worked out for
    // the previous run.
    t.huecos = t.entradas ? nullptr : r_.Huecos(lector);
    if (!t.entradas && !t.huecos) return false;
    t.mayor = t.entradas ? e.mayor : Mayor(t.huecos, n);
    return true;
}

const int* PasadaBasica::Huecos(LecturaTramo& t, std::size_t n) {
    // Entries are translated into value numbers on first need and kept in t.huecos, so further
    // crossings in the same run reuse them.
    if (t.huecos) return t.huecos;
    t.propios.resize(n);
    const std::uint8_t* entradas = t.entradas->entradas;
    const int* numeros = t.entradas->numeros;
    for (std::size_t k = 0; k < n; ++k) t.propios[k] = numeros[entradas[k]];
    return t.huecos = t.propios.data();
}

bool PasadaBasica::Dimensionar() {
    bool cabe = true;
    // Numbers start at 0, so the highest must stay below the capacity.
    for (std::size_t j = 0; j < columnas.size(); ++j) cabe = cabe && tramoColumna_[j].mayor < capacidadColumna_[j];
    for (std::size_t i = 0; i < bloques.size(); ++i) cabe = cabe && tramoBloque_[i].mayor < capacidadBloque_[i];
    if (cabe) return true;
    // The old counts are written out first: growing changes the width by which keys are split, and
    // the old keys would then name other values.
    Vaciar();
    const auto crecer = [](std::vector<int>& capacidad, const std::vector<LecturaTramo>& tramos) {
        for (std::size_t i = 0; i < capacidad.size(); ++i) {
            // A highest number of 20 takes the capacity from 0 through 8 and 16 to 32.
            const int mayor = tramos[i].mayor;
            while (capacidad[i] <= mayor) capacidad[i] = capacidad[i] == 0 ? kCapacidadInicial : 2 * capacidad[i];
        }
    };
    crecer(capacidadColumna_, tramoColumna_);
    crecer(capacidadBloque_, tramoBloque_);
    std::size_t celdas = 0;
    for (int fila : capacidadBloque_)
        for (int columna : capacidadColumna_) celdas += static_cast<std::size_t>(fila) * static_cast<std::size_t>(columna);
    // With four lanes, a single crossing of 1024 by 1024 values reaches the limit exactly and
    // passes; the next doubling is refused. The capacities have then grown but the counts have
    // not, and Vaciar does not read them because registros_ is 0.
    if (celdas * CuentaCruce::kCarriles > kMaxCeldasConteo) return false;
    conteoColumnas_.resize(columnas.size());
    conteoBloques_.resize(bloques.size());
    conteoCruces_.resize(bloques.size() * columnas.size());
    for (std::size_t j = 0; j < columnas.size(); ++j)
        Reservar(conteoColumnas_[j], static_cast<std::size_t>(capacidadColumna_[j]), 0);
    for (std::size_t i = 0; i < bloques.size(); ++i) {
        const int ancho = capacidadBloque_[i];
        Reservar(conteoBloques_[i], static_cast<std::size_t>(ancho), 0);
        for (std::size_t j = 0; j < columnas.size(); ++j) {
            CuentaCruce& x = Cruce(i, j);
            // A key is 1 + column number * ancho + row number, and 0 is for records outside the
            // base. Capacities of 8 and 16 give 129 places, the highest key being 1 + 7 * 16 + 15
            // = 128.
            x.claves = static_cast<std::size_t>(capacidadColumna_[j]) * static_cast<std::size_t>(ancho) + 1;
            x.veces.assign(CuentaCruce::kCarriles * x.claves, 0);
            x.ancho = ancho;
        }
    }
    return true;
}

// The key of each of the n records counted, four records at a time into the
// four lanes.
template <typename Clave>
void PasadaBasica::ContarCarriles(CuentaCruce& x, std::size_t n, Clave clave) {
    // Neighbouring records often share a key; in separate lanes their increments fall on different
    // places and need not wait for one another.
    std::int32_t* const v0 = x.veces.data();
    std::int32_t* const v1 = v0 + x.claves;
    std::int32_t* const v2 = v1 + x.claves;
    std::int32_t* const v3 = v2 + x.claves;
    std::size_t k = 0;
    for (; k + 4 <= n; k += 4) {
        ++v0[clave(k)];
        ++v1[clave(k + 1)];
        ++v2[clave(k + 2)];
        ++v3[clave(k + 3)];
    }
    // The last zero to three records go to the first lane: of 10, eight are spread and two end
    // here.
    for (; k < n; ++k) ++v0[clave(k)];
}

void PasadaBasica::ContarTramo(std::size_t n) {
    // Every record is in some block: the column variables' counts are that
    // block's crossings summed; every block's counts are its crossings with
    // the first column variable summed.
    bloqueEntero_ = static_cast<int>(std::find(dentro_.begin(), dentro_.end(), nullptr) - dentro_.begin());
    // Without a block that takes the whole run, the crossings miss records, so the column
    // variables are counted on their own below. Vaciar goes by this value, so it must hold for all
    // the runs since the last flush.
    if (bloqueEntero_ == static_cast<int>(bloques.size())) bloqueEntero_ = -1;
    for (std::size_t j = 0; j < columnas.size() && bloqueEntero_ < 0; ++j) {
        const int* h = Huecos(tramoColumna_[j], n);
        Contar(conteoColumnas_[j], n, [h](std::size_t k) { return 1 + h[k]; });
    }
    for (std::size_t i = 0; i < bloques.size(); ++i) {
        LecturaTramo& bloque = tramoBloque_[i];
        const std::uint8_t* dentro = dentro_[i];
        const int ancho = capacidadBloque_[i];
        // Without columns there is no crossing to derive the block's counts from.
        if (columnas.empty()) {
            const int* fila = Huecos(bloque, n);
            // The factor dentro[k], 0 or 1, sends a record outside the base to key 0 without a
            // branch.
            if (dentro)
                Contar(conteoBloques_[i], n, [fila, dentro](std::size_t k) { return dentro[k] * (1 + fila[k]); });
            else
                Contar(conteoBloques_[i], n, [fila](std::size_t k) { return 1 + fila[k]; });
        }
        for (std::size_t j = 0; j < columnas.size(); ++j) {
            LecturaTramo& columna = tramoColumna_[j];
            // Counting pairs of entry bytes saves translating each record: 64 by 64 entries go
            // this way, 65 by 64 do not. A crossing may change route from run to run, as Plegar
            // brings the pairs into the same crossing.
            if (bloque.entradas && columna.entradas &&
                columna.entradas->cuenta * bloque.entradas->cuenta <= kMaxParesEntradas) {
                ContarEntradas(i, j, columna, bloque, dentro, n);
                continue;
            }
            const int* c = Huecos(columna, n);
            const int* fila = Huecos(bloque, n);
            if (dentro)
                ContarCarriles(Cruce(i, j), n, [=](std::size_t k) { return dentro[k] * (1 + c[k] * ancho + fila[k]); });
            else
                ContarCarriles(Cruce(i, j), n, [=](std::size_t k) { return 1 + c[k] * ancho + fila[k]; });
        }
    }
}

void PasadaBasica::ContarEntradas(std::size_t i, std::size_t j, const LecturaTramo& columna, const LecturaTramo& fila,
                                  const std::uint8_t* dentro, std::size_t n) {
    conteoEntradas_.resize(conteoCruces_.size());
    CuentaEntradas& e = conteoEntradas_[i * columnas.size() + j];
    CuentaCruce& pares = e.pares;
    const int columnasTramo = columna.entradas->cuenta;
    const int filasTramo = fila.entradas->cuenta;
    if (columnasTramo > e.columnas || filasTramo > pares.ancho) {
        // Wider keys: the pairs so far go to the crossing first.
        Plegar(e, Cruce(i, j));
        // Sizes never shrink: after 10 by 6 entries, a run of 8 by 9 makes them 10 by 9, with 91
        // places.
        e.columnas = std::max(e.columnas, columnasTramo);
        pares.ancho = std::max(pares.ancho, filasTramo);
        pares.claves = static_cast<std::size_t>(e.columnas * pares.ancho) + 1;
        pares.veces.assign(CuentaCruce::kCarriles * pares.claves, 0);
        // The number tables are held by pointer and read when the pairs are folded, so they must
        // stay in place across the runs until then.
        e.numerosColumna = columna.entradas->numeros;
        e.numerosFila = fila.entradas->numeros;
    }
    const std::uint8_t* c = columna.entradas->entradas;
    const std::uint8_t* f = fila.entradas->entradas;
    // The width is the stored one, not this run's number of entries, because Plegar splits the
    // keys of several runs by it.
    const int ancho = pares.ancho;
    if (dentro)
        ContarCarriles(pares, n, [=](std::size_t k) { return dentro[k] * (1 + c[k] * ancho + f[k]); });
    else
        ContarCarriles(pares, n, [=](std::size_t k) { return 1 + c[k] * ancho + f[k]; });
}

void PasadaBasica::Plegar(CuentaEntradas& e, CuentaCruce& x) {
    CuentaCruce& pares = e.pares;
    for (std::size_t clave = 1; clave < pares.claves; ++clave) {
        const std::int64_t v = pares.Veces(clave);
        if (v == 0) continue;
        const int entradas = static_cast<int>(clave) - 1;
        // With a pair width of 9, key 21 is 20 after the offset: column entry 2, row entry 2. If
        // their numbers are 5 and 3 and the crossing's width is 8, the key becomes 1 + 5 * 8 + 3 =
        // 44. Entries with the same number meet in one key.
        const int destino = 1 + e.numerosColumna[entradas / pares.ancho] * x.ancho + e.numerosFila[entradas % pares.ancho];
        x.veces[static_cast<std::size_t>(destino)] += static_cast<std::int32_t>(v);
    }
    // Zeroed so that the next fold does not add the same records again.
    std::fill(pares.veces.begin(), pares.veces.end(), 0);
}

namespace {

// The records per value of one side of a count's keys, value(key - 1).
template <typename Valor>
void Marginal(const TConteoClaves& x, std::vector<std::int64_t>& cuentas, Valor valor) {
    for (std::int32_t clave : x.claves)
        cuentas[static_cast<std::size_t>(valor(clave - 1))] += x.veces[static_cast<std::size_t>(clave)];
}

void Limpiar(TConteoClaves& x) {
    // Clears just the keys that were met, so the cost does not depend on the capacity.
    for (std::int32_t clave : x.claves) x.veces[static_cast<std::size_t>(clave)] = 0;
    x.claves.clear();
}

}  // namespace

// Each count is a whole number of records, added as the weight of one.
void PasadaBasica::Vaciar() {
    // Besides saving work, this keeps the counts from being read before they are set up, or after
    // Dimensionar has refused to grow.
    if (registros_ == 0) return;
    m_[0] += static_cast<double>(registros_);
    registros_ = 0;
    if (bloques.empty()) return;
    // Folded before anything else, since what follows reads the crossings alone.
    for (std::size_t k = 0; k < conteoEntradas_.size(); ++k) Plegar(conteoEntradas_[k], conteoCruces_[k]);
    // Each call reuses the shared cell buffer, so its result must be used before the next one.
    const auto celdasDe = [this](std::size_t j, int hueco) {
        celdas_.clear();
        fuera_.clear();
        const std::size_t validas = AnadirCeldas(columnas[j].primera, r_.CodigosDeHueco(columnas[j].lector, hueco));
        return Celdas{celdas_.data(), fuera_.data(), celdas_.size(), validas};
    };
    // The records per value of one side of a crossing's keys, value(key - 1).
    const auto marginalCruce = [this](const CuentaCruce& x, auto valor) {
        for (std::size_t clave = 1; clave < x.claves; ++clave)
            marginal_[static_cast<std::size_t>(valor(static_cast<int>(clave) - 1))] += x.Veces(clave);
    };
    // Each value's count of a side, f(value, records).
    const auto porValor = [this](int capacidad, auto f) {
        for (std::size_t h = 0; h < static_cast<std::size_t>(capacidad); ++h)
            if (marginal_[h] > 0) f(static_cast<int>(h), static_cast<double>(marginal_[h]));
    };
    for (std::size_t j = 0; j < columnas.size(); ++j) {
        marginal_.assign(static_cast<std::size_t>(capacidadColumna_[j]), 0);
        // The column totals cover records of any base, so they can come only from a block that
        // takes them all. Dividing gives the column's number: key 44 with width 8 is 43 / 8 = 5.
        if (bloqueEntero_ >= 0) {
            const CuentaCruce& x = Cruce(static_cast<std::size_t>(bloqueEntero_), j);
            marginalCruce(x, [&x](int clave) { return clave / x.ancho; });
        } else {
            Marginal(conteoColumnas_[j], marginal_, [](int clave) { return clave; });
            Limpiar(conteoColumnas_[j]);
        }
        porValor(capacidadColumna_[j], [&](int hueco, double v) { SumarTotales(celdasDe(j, hueco), v); });
    }
    for (std::size_t i = 0; i < bloques.size(); ++i) {
        const Bloque& b = bloques[i];
        marginal_.assign(static_cast<std::size_t>(capacidadBloque_[i]), 0);
        if (!columnas.empty()) {
            // A record of the block has one value in the first column variable, so this crossing
            // holds it exactly once. The other crossings would repeat it. The remainder is the
            // row's number: 43 % 8 = 3.
            const CuentaCruce& x = Cruce(i, 0);
            marginalCruce(x, [&x](int clave) { return clave % x.ancho; });
        } else {
            Marginal(conteoBloques_[i], marginal_, [](int clave) { return clave; });
            Limpiar(conteoBloques_[i]);
        }
        // The number of records takes the place of the weight, so one call adds what Registro
        // would add record by record.
        porValor(capacidadBloque_[i], [&](int hueco, double v) {
            LeerFilas(r_.CodigosDeHueco(b.lector, hueco));
            SumarFila(b, v);
        });
        for (std::size_t j = 0; j < columnas.size(); ++j) {
            const CuentaCruce& x = Cruce(i, j);
            for (std::size_t clave = 1; clave < x.claves; ++clave) {
                const std::int64_t v = x.Veces(clave);
                if (v == 0) continue;
                const int valores = static_cast<int>(clave) - 1;
                // The rows go to filas_ and the cells to celdas_, so preparing one side does not
                // disturb the other.
                LeerFilas(r_.CodigosDeHueco(b.lector, valores % x.ancho));
                SumarCruce(b, i == 0, celdasDe(j, valores / x.ancho), static_cast<double>(v));
            }
        }
    }
    // Cleared at the end because the crossings are read more than once, for the column totals, the
    // block rows and the cells.
    for (CuentaCruce& x : conteoCruces_) std::fill(x.veces.begin(), x.veces.end(), 0);
}
