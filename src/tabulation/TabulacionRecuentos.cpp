// The record pass of a table that only counts: every block is a base block
// or a block of codes without statistics, code-bases or responses counted
// apart, and all blocks share one weighting. Each block then keeps, per
// distinct value of its variable, the matrix indices the record adds to, and
// a record costs a look-up per block and the additions themselves. The result
// is the general pass's, cell by cell.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "tabulation/PasadaTabulacion.h"

bool TPasadaTabulacion::SoloRecuentos() const {
    if (t_.HayBasesCodigos) return false;
    const Bloque* primero = col_.empty() ? (fil_.empty() ? nullptr : &fil_.front()) : &col_.front();
    for (const std::vector<Bloque>* lado : {&col_, &fil_}) {
        for (const Bloque& b : *lado) {
            if (b.lector >= 0 && !b.conPatrones) return false;
            if (b.origen->VarPonderacion != primero->origen->VarPonderacion || b.almohadilla != primero->almohadilla)
                return false;
            for (const Celda& c : b.celdas)
                if (c.clase1 && c.papel == Papel::Otro && !SinSumasEnPasada(c.tipo)) return false;
        }
    }
    return true;
}

// What a block adds for one distinct value (or, for a base block, always):
// on the banner the columns that cross with the weight, those that cross as
// unweighted totals and those whose margins take the weight; on the stub the
// rows by their kind of amount and their margins.
namespace {

using Lista = TPasadaTabulacion::ListaRecuento;

// The banner's lists, each a column that takes its own two amounts.
constexpr std::array<std::size_t, 4> kListasBanner{Lista::kColumnasPonderadas, Lista::kColumnasNoPonderadas,
                                                   Lista::kMargenesNoPonderados, Lista::kMargenesPonderados};

// The list of a hit cell, or kListasRecuento when it adds nothing here.
// One list of a block's pattern in its pool.
std::span<const int> ListaPatron(const TPasadaTabulacion::Bloque& b, const TPasadaTabulacion::PatronRecuento& p,
                                 std::size_t lista) {
    const int* indices = b.poolRecuentos.data() + p.inicio;
    for (std::size_t l = 0; l < lista; ++l) indices += p.cuentas[l];
    return {indices, p.cuentas[lista]};
}

std::size_t ListaDe(const TPasadaTabulacion::Celda& c, bool banner, bool margen) {
    using Papel = TPasadaTabulacion::Papel;
    if (c.papel == Papel::Otro) return Lista::kListasRecuento;
    if (banner) {
        if (c.papel == Papel::NoPonderado && c.noPonderadoDesdeMargen)
            return margen ? Lista::kMargenesNoPonderados : Lista::kListasRecuento;
        if (c.papel == Papel::NoPonderado) return margen ? Lista::kListasRecuento : Lista::kColumnasNoPonderadas;
        // A weighted column's margins go with it.
        if (margen) return c.desdeMargen ? Lista::kMargenesPonderados : Lista::kListasRecuento;
        return c.desdeMargen ? Lista::kListasRecuento : Lista::kColumnasPonderadas;
    }
    if (margen) return Lista::kListasRecuento;
    if (c.papel == Papel::Codigo) return Lista::kFilasCodigo;
    if (c.papel == Papel::Total) return c.desdeMargen ? Lista::kFilasDesdeMargen : Lista::kFilasTotal;
    return c.noPonderadoDesdeMargen ? Lista::kFilasNoPonderadasDesdeMargen : Lista::kFilasNoPonderadas;
}

}  // namespace

// Written list by list straight into the pool: nothing is allocated once the
// pool has room.
TPasadaTabulacion::PatronRecuento TPasadaTabulacion::CrearPatronRecuento(Bloque& b, bool banner) {
    PatronRecuento p;
    p.inicio = static_cast<std::uint32_t>(b.poolRecuentos.size());
    for (std::size_t l = 0; l < kListasRecuento; ++l) {
        const std::size_t antes = b.poolRecuentos.size();
        for (int i : b.activos) {
            const Celda& c = b.celdas[static_cast<std::size_t>(i)];
            if (ListaDe(c, banner, false) == l || ListaDe(c, banner, true) == l) b.poolRecuentos.push_back(c.indice);
        }
        p.cuentas[l] = static_cast<std::uint16_t>(b.poolRecuentos.size() - antes);
    }
    return p;
}

const TPasadaTabulacion::PatronRecuento* TPasadaTabulacion::PatronRecuentoDe(Bloque& b, int k, bool banner) {
    if (!enBase_[static_cast<std::size_t>(b.base)]) return nullptr;
    std::size_t indice = 0;
    if (b.lector >= 0 && !b.huecos) {
        // A reader that does not number its values: the record's own hits.
        b.codigos = lectores_[static_cast<std::size_t>(b.lector)]->CodigosEn(k);
        b.valor = kValorAusente;
        if (!Aciertos(b, banner)) return nullptr;
        b.poolRecuentos.clear();
        b.patronRegistro = CrearPatronRecuento(b, banner);
        b.alguno = true;
        return &b.patronRegistro;
    }
    if (b.lector >= 0) {
        const int hueco = b.huecos[k];
        if (hueco < 0) return nullptr;
        indice = IndicePatron(b, hueco, banner);
    } else if (b.patronesRecuento.empty()) {
        b.valor = kValorAusente;
        Aciertos(b, banner);
        b.patronesRecuento.push_back(CrearPatronRecuento(b, banner));
    }
    const PatronRecuento& p = b.patronesRecuento[indice];
    if (p.fuera) return nullptr;
    b.alguno = true;
    return &p;
}

std::size_t TPasadaTabulacion::IndicePatron(Bloque& b, int hueco, bool banner) {
    const auto h = static_cast<std::size_t>(hueco);
    if (b.recuentoDeHueco.size() <= h) b.recuentoDeHueco.resize(h + 1, -1);
    if (b.recuentoDeHueco[h] < 0) {
        b.codigos = lectores_[static_cast<std::size_t>(b.lector)]->CodigosDeHueco(hueco);
        b.valor = kValorAusente;
        PatronRecuento p;
        if (Aciertos(b, banner)) p = CrearPatronRecuento(b, banner);
        else p.fuera = true;
        b.recuentoDeHueco[h] = static_cast<int>(b.patronesRecuento.size());
        b.patronesRecuento.push_back(p);
    }
    return static_cast<std::size_t>(b.recuentoDeHueco[h]);
}

// The block's pattern for the record: its distinct value's, when already made.
inline const TPasadaTabulacion::PatronRecuento* TPasadaTabulacion::PatronRecuentoRapido(Bloque& b, int k, bool banner) {
    if (!enBase_[static_cast<std::size_t>(b.base)]) return nullptr;
    if (b.huecos) {
        const auto h = static_cast<std::size_t>(b.huecos[k]);
        if (h < b.recuentoDeHueco.size() && b.recuentoDeHueco[h] >= 0) {
            const PatronRecuento& p = b.patronesRecuento[static_cast<std::size_t>(b.recuentoDeHueco[h])];
            if (p.fuera) return nullptr;
            b.alguno = true;
            return &p;
        }
    }
    return PatronRecuentoDe(b, k, banner);
}

void TPasadaTabulacion::RegistroRecuentos(int k) {
    if (!loteNumerado_) return Registro(k);
    const std::size_t enTramo = static_cast<std::size_t>(lote_[static_cast<std::size_t>(k)] - desdeTramo_);
    for (std::size_t i = 0; i < bases_.size(); ++i) enBase_[i] = bases_[i].siempre || bases_[i].cumple[enTramo] != 0;
    pesoTabla_ = lectorTabla_ >= 0 ? Peso(lectorTabla_, k) : 1.0;
    m_[0] += pesoTabla_;
    m_[1 + columnas_] += 1.0;
    const Bloque& modelo = col_.empty() ? fil_.front() : col_.front();
    double w = pesoTabla_;
    if (t_.ModoGrupos || modelo.almohadilla) w = 1.0;
    else if (modelo.lectorPeso >= 0) w = Peso(modelo.lectorPeso, k);
    if (w == 0.0 || !Valido(w)) return;

    columnasPonderadas_.Vaciar();
    columnasNoPonderadas_.Vaciar();
    const double inversa = 1.0 / w;
    for (Bloque& b : col_) {
        const PatronRecuento* p = PatronRecuentoRapido(b, k, true);
        if (!p) continue;
        const int* indices = b.poolRecuentos.data() + p->inicio;
        if (marcarEscritas_)
            for (std::size_t l : kListasBanner)
                for (int c : ListaPatron(b, *p, l)) MarcarColumna(c);
        for (int n = p->cuentas[kColumnasPonderadas]; n > 0; --n) {
            const int c = *indices++;
            columnasPonderadas_.Anadir(c);
            m_[c] += w;
            m_[c + columnas_] += 1.0;
        }
        for (int n = p->cuentas[kColumnasNoPonderadas] + p->cuentas[kMargenesNoPonderados]; n > 0; --n) {
            const int c = *indices++;
            if (n > p->cuentas[kMargenesNoPonderados]) columnasNoPonderadas_.Anadir(c);
            m_[c] += 1.0;
            m_[c + columnas_] += inversa;
        }
        for (int n = p->cuentas[kMargenesPonderados]; n > 0; --n) {
            const int c = *indices++;
            m_[c] += w;
            m_[c + columnas_] += 1.0;
        }
    }
    const std::span<const int> ponderadas = columnasPonderadas_.Lista();
    const std::span<const int> noPonderadas = columnasNoPonderadas_.Lista();
    const bool margenesCopiados = totalBanner_ >= 0;
    // A row adds its amounts against the weighted and the unweighted columns
    // and to its margins (the unweighted one takes 1), but for the margins
    // copied after the pass.
    const auto fila = [&](int r) {
        if (marcarEscritas_) MarcarFila(r);
        return m_ + static_cast<std::ptrdiff_t>(r) * columnas_;
    };
    const auto cruzar = [](double* f, std::span<const int> columnas, double a) {
        for (int c : columnas) f[c] += a;
    };
    for (Bloque& b : fil_) {
        const PatronRecuento* p = PatronRecuentoRapido(b, k, false);
        if (!p) continue;
        const int* indices = b.poolRecuentos.data() + p->inicio;
        for (int n = p->cuentas[kFilasCodigo]; n > 0; --n) {
            double* f = fila(*indices++);
            cruzar(f, ponderadas, w);
            cruzar(f, noPonderadas, 1.0);
            f[0] += w;
            f[1] += 1.0;
        }
        for (int n = p->cuentas[kFilasTotal]; n > 0; --n) {
            double* f = fila(*indices++);
            cruzar(f, ponderadas, w);
            cruzar(f, noPonderadas, w);
            f[0] += w;
            f[1] += 1.0;
        }
        for (int n = p->cuentas[kFilasDesdeMargen]; n > 0; --n) {
            double* f = fila(*indices++);
            cruzar(f, noPonderadas, w);
            if (margenesCopiados) continue;
            f[0] += w;
            f[1] += 1.0;
        }
        for (int n = p->cuentas[kFilasNoPonderadas]; n > 0; --n) {
            double* f = fila(*indices++);
            cruzar(f, ponderadas, 1.0);
            cruzar(f, noPonderadas, 1.0);
            f[0] += 1.0;
            f[1] += 1.0;
        }
        for (int n = p->cuentas[kFilasNoPonderadasDesdeMargen]; n > 0; --n) {
            double* f = fila(*indices++);
            cruzar(f, noPonderadas, 1.0);
            if (!margenesCopiados) f[1] += 1.0;
        }
    }
}

// A run at once: first each record's weights and each block's pattern, then
// each record's banner columns laid out in one row of one width over the run
// (each block's lists padded to their widest with the copy's last column),
// then the additions record by record. Every cell of the matrix belongs to
// one list of one block or to the table's totals and takes one amount per
// record, or the same amount once per repetition when a multiple response
// repeats a code: each cell takes the same amounts in the same order as
// record by record, so the sums are the same to the last bit.
namespace {

bool recuentoPorTramos = true;

using Bloque = TPasadaTabulacion::Bloque;
using Lista = TPasadaTabulacion::ListaRecuento;

constexpr std::array<std::size_t, 5> kListasFilas{Lista::kFilasCodigo, Lista::kFilasTotal, Lista::kFilasDesdeMargen,
                                                  Lista::kFilasNoPonderadas, Lista::kFilasNoPonderadasDesdeMargen};

// What a run adds, record by record (TPasadaTabulacion::SumarTramo).
struct SumaTramo {
    double* t;
    std::ptrdiff_t paso;
    std::size_t n;
    const double* pesosTabla;
    const double* pesos;
    const double* inversas;
    // The banner row of each record: weighted columns, then unweighted ones,
    // then unweighted ones that add only to their margins.
    const int* columnas;
    std::size_t anchoPonderadas;
    std::size_t anchoNoPonderadas;
    std::size_t anchoMargenesNoPonderados;
    const int* margenes;
    std::size_t anchoMargenes;
    // Per kind of stub row (code, total, total from the margins, unweighted,
    // unweighted from the margins), each record's rows as offsets in the copy.
    std::array<const int*, 5> filas;
    std::array<std::size_t, 5> anchoFilas;
    // The rows from the margins leave their margins to be copied.
    bool margenesCopiados;
};

constexpr std::size_t kAnchoVariable = std::numeric_limits<std::size_t>::max();

// celda += 1.0 veces over (below).
void SumarUnos(double& celda, std::int64_t veces);

// f[c] += a over n columns: kN of them when it is known here (the loop then
// unrolls), else the n given.
template <std::size_t kN>
inline void Anadir(double* f, const int* c, std::size_t n, double a) {
    const std::size_t cuantas = kN == kAnchoVariable ? n : kN;
    for (std::size_t i = 0; i < cuantas; ++i) f[c[i]] += a;
}

// kW and kU: the widths of the banner row's weighted and unweighted parts
// when known here. A code row weighs its weighted columns and margin, a
// total row all but its unweighted margin, a total copied from the margins
// adds only to its margins and unweighted columns, an unweighted row adds 1,
// and one copied from the margins adds 1 to its unweighted columns and margin;
// the margins of the last two kinds may be left to be copied. The table's
// unweighted total, which only ever takes 1, takes the run's count at once.
// kCodigos: the stub has code rows alone.
template <std::size_t kW, std::size_t kU, bool kCodigos>
void SumarRegistros(const SumaTramo& x) {
    const std::size_t nW = kW == kAnchoVariable ? x.anchoPonderadas : kW;
    const std::size_t nU = kU == kAnchoVariable ? x.anchoNoPonderadas : kU;
    const std::size_t margenesU = nU + x.anchoMargenesNoPonderados;
    const std::size_t ancho = nW + margenesU;
    double* t = x.t;
    for (std::size_t k = 0; k < x.n; ++k) {
        const double w = x.pesos[k];
        const int* p = x.columnas + k * ancho;
        const int* u = p + nW;
        t[0] += x.pesosTabla[k];
        for (std::size_t j = 0; j < nW; ++j) {
            t[p[j]] += w;
            t[x.paso + p[j]] += 1.0;
        }
        for (std::size_t j = 0; j < margenesU; ++j) {
            t[u[j]] += 1.0;
            t[x.paso + u[j]] += x.inversas[k];
        }
        const int* g = x.margenes + k * x.anchoMargenes;
        for (std::size_t j = 0; j < x.anchoMargenes; ++j) {
            t[g[j]] += w;
            t[x.paso + g[j]] += 1.0;
        }
        const auto filas = [&](std::size_t tipo) {
            return std::span<const int>(x.filas[tipo] + k * x.anchoFilas[tipo], x.anchoFilas[tipo]);
        };
        for (int r : filas(0)) {
            double* f = t + r;
            Anadir<kW>(f, p, nW, w);
            Anadir<kU>(f, u, nU, 1.0);
            f[0] += w;
            f[1] += 1.0;
        }
        if constexpr (!kCodigos) {
            for (int r : filas(1)) {
                double* f = t + r;
                Anadir<kW>(f, p, nW, w);
                Anadir<kU>(f, u, nU, w);
                f[0] += w;
                f[1] += 1.0;
            }
            for (int r : filas(2)) {
                double* f = t + r;
                Anadir<kU>(f, u, nU, w);
                if (x.margenesCopiados) continue;
                f[0] += w;
                f[1] += 1.0;
            }
            for (int r : filas(3)) {
                double* f = t + r;
                Anadir<kW>(f, p, nW, 1.0);
                Anadir<kU>(f, u, nU, 1.0);
                f[0] += 1.0;
                f[1] += 1.0;
            }
            for (int r : filas(4)) {
                double* f = t + r;
                Anadir<kU>(f, u, nU, 1.0);
                if (!x.margenesCopiados) f[1] += 1.0;
            }
        }
    }
    SumarUnos(t[x.paso + 1], static_cast<std::int64_t>(x.n));
}

using Sumador = void (*)(const SumaTramo&);

// The kernels for banner rows of up to 12 weighted and one unweighted column,
// with stub rows of every kind or of codes alone.
using SumadoresDeAncho = std::array<std::array<Sumador, 2>, 2>;
template <std::size_t kW>
constexpr SumadoresDeAncho SumadoresDe() {
    return {{{&SumarRegistros<kW, 0, false>, &SumarRegistros<kW, 0, true>},
             {&SumarRegistros<kW, 1, false>, &SumarRegistros<kW, 1, true>}}};
}
template <std::size_t... kW>
constexpr std::array<SumadoresDeAncho, sizeof...(kW)> Sumadores(std::index_sequence<kW...>) {
    return {SumadoresDe<kW>()...};
}
constexpr auto kSumadores = Sumadores(std::make_index_sequence<13>());

// Rows of one pattern of width ancho from a block's padded patterns.
template <typename T>
void CopiarPatron(const int* plantilla, int patron, std::size_t ancho, T* destino) {
    const int* o = plantilla + static_cast<std::size_t>(patron) * ancho;
    for (std::size_t j = 0; j < ancho; ++j) destino[j] = o[j];
}

// The block's list l of each record's pattern into the record's row of the
// destination (paso wide).
void ColocarPatrones(const Bloque& b, std::size_t l, const int* patrones, std::size_t n, int* destino,
                     std::size_t paso) {
    const std::size_t ancho = b.anchos[l];
    const int* plantilla = b.plantillas[l].data();
    if (ancho == 1) {
        // Four records a step: the loop's own work is most of a record's.
        std::size_t k = 0;
        for (; k + 4 <= n; k += 4, destino += 4 * paso) {
            destino[0] = plantilla[patrones[k]];
            destino[paso] = plantilla[patrones[k + 1]];
            destino[2 * paso] = plantilla[patrones[k + 2]];
            destino[3 * paso] = plantilla[patrones[k + 3]];
        }
        for (; k < n; ++k, destino += paso) *destino = plantilla[patrones[k]];
    } else if (ancho > 1) {
        for (std::size_t k = 0; k < n; ++k, destino += paso) CopiarPatron(plantilla, patrones[k], ancho, destino);
    }
}

}  // namespace

void FijarRecuentoPorTramos(bool porTramos) { recuentoPorTramos = porTramos; }

bool RecuentoPorTramos() { return recuentoPorTramos; }

void TPasadaTabulacion::ATrabajo() {
    if (enTrabajo_) return;
    const auto paso = static_cast<std::size_t>(columnas_) + 1;
    const auto filas = static_cast<std::size_t>(t_.NumFilas);
    trabajo_.assign((filas + 1) * paso, 0.0);
    for (std::size_t r = 0; r < filas; ++r)
        std::copy_n(m_ + r * static_cast<std::size_t>(columnas_), columnas_,
                    trabajo_.begin() + static_cast<std::ptrdiff_t>(r * paso));
    enTrabajo_ = true;
}

void TPasadaTabulacion::DesdeTrabajo() {
    if (!enTrabajo_) return;
    const auto paso = static_cast<std::size_t>(columnas_) + 1;
    for (std::size_t r = 0; r < static_cast<std::size_t>(t_.NumFilas); ++r)
        std::copy_n(trabajo_.begin() + static_cast<std::ptrdiff_t>(r * paso), columnas_,
                    m_ + r * static_cast<std::size_t>(columnas_));
    enTrabajo_ = false;
}

bool TPasadaTabulacion::RecuentosTramo() {
    if (!recuentoPorTramos || !loteNumerado_) return false;
    const auto paso = static_cast<std::int64_t>(columnas_) + 1;
    if ((static_cast<std::int64_t>(t_.NumFilas) + 1) * paso > std::numeric_limits<int>::max()) return false;
    for (const std::vector<Bloque>* lado : {&col_, &fil_})
        for (const Bloque& b : *lado)
            if (b.lector >= 0 && !b.huecos && !b.entradas) return false;
    const std::size_t n = lote_.size();
    PesosTramo(n);
    if (CombinarEntradas(n)) return true;
    Lote();
    const bool compacto = PatronesTramo(n);
    if (!loteNumerado_) return false;
    if (marcarEscritas_) MarcarTramo(n);
    if (TramoUnitario()) return ContarTramoUnitario(n);
    if (!compacto || gemela_) return false;
    if (unosTramo_) {
        std::fill_n(pesoTablaTramo_.begin(), n, 1.0);
        std::fill_n(pesoTramo_.begin(), n, 1.0);
        std::fill_n(inversaTramo_.begin(), n, 1.0);
    }
    VaciarUnitario();
    DisponerBanner(n);
    DisponerStub(n);
    ATrabajo();
    SumarTramo(n);
    return true;
}

bool TPasadaTabulacion::PesosUnidad() const {
    const Bloque& modelo = col_.empty() ? fil_.front() : col_.front();
    return lectorTabla_ < 0 && (t_.ModoGrupos || modelo.almohadilla || modelo.lectorPeso < 0);
}

// The table's weight, the blocks' one and its inverse; a record with a zero
// or invalid weight adds to the table's totals alone (todosCuentan_ when none
// has such a weight). When every record weighs 1 without reading a weight,
// the weights are filled only if the run adds them (RecuentosTramo).
void TPasadaTabulacion::PesosTramo(std::size_t n) {
    pesoTablaTramo_.resize(n);
    pesoTramo_.resize(n);
    inversaTramo_.resize(n);
    cuentaTramo_.resize(n);
    if (PesosUnidad()) {
        std::fill_n(cuentaTramo_.begin(), n, std::uint8_t{1});
        todosCuentan_ = true;
        unosTramo_ = true;
        return;
    }
    const Bloque& modelo = col_.empty() ? fil_.front() : col_.front();
    const double* pesosTabla = lectorTabla_ >= 0 ? pesos_[static_cast<std::size_t>(lectorTabla_)].data() : nullptr;
    const double* pesosBloques = t_.ModoGrupos || modelo.almohadilla || modelo.lectorPeso < 0
                                     ? nullptr
                                     : pesos_[static_cast<std::size_t>(modelo.lectorPeso)].data();
    const bool unos = t_.ModoGrupos || modelo.almohadilla;
    std::uint8_t todos = 1;
    bool unosLeidos = true;
    const auto peso = [](const double* pesos, std::size_t k) { return Valido(pesos[k]) ? pesos[k] : 1.0; };
    for (std::size_t k = 0; k < n; ++k) {
        const double tabla = pesosTabla ? peso(pesosTabla, k) : 1.0;
        const double w = unos ? 1.0 : (pesosBloques ? peso(pesosBloques, k) : tabla);
        const bool cuenta = w != 0.0 && Valido(w);
        pesoTablaTramo_[k] = tabla;
        pesoTramo_[k] = cuenta ? w : 0.0;
        inversaTramo_[k] = cuenta ? 1.0 / w : 0.0;
        cuentaTramo_[k] = cuenta ? 1 : 0;
        todos &= cuentaTramo_[k];
        unosLeidos = unosLeidos && tabla == 1.0 && pesoTramo_[k] == 1.0;
    }
    todosCuentan_ = todos != 0;
    unosTramo_ = unosLeidos;
}

// The record's row in the block's padded patterns (0 when it is out), for a
// value met for the first time.
int TPasadaTabulacion::FilaPlantilla(Bloque& b, int k, bool banner) {
    if (b.huecos) return FilaDeHueco(b, b.huecos[k], banner);
    enBase_[static_cast<std::size_t>(b.base)] = 1;
    const PatronRecuento* p = PatronRecuentoDe(b, k, banner);
    const int fila = p ? static_cast<int>(p - b.patronesRecuento.data()) + 1 : 0;
    if (b.filaDeHueco.empty()) b.filaDeHueco.assign(1, -1);
    b.filaDeHueco[0] = fila;
    return fila;
}

int TPasadaTabulacion::FilaDeHueco(Bloque& b, int hueco, bool banner) {
    const auto h = static_cast<std::size_t>(hueco);
    if (b.filaDeHueco.size() <= h) b.filaDeHueco.resize(h + 1, -1);
    if (b.filaDeHueco[h] >= 0) return b.filaDeHueco[h];
    const std::size_t indice = IndicePatron(b, hueco, banner);
    const bool fuera = b.patronesRecuento[indice].fuera;
    b.alguno = b.alguno || !fuera;
    b.filaDeHueco[h] = fuera ? 0 : static_cast<int>(indice) + 1;
    return b.filaDeHueco[h];
}

int TPasadaTabulacion::FilaDeEntrada(Bloque& b, int k, bool banner) {
    const int r = lote_[static_cast<std::size_t>(k)];
    const std::uint8_t entrada = b.entradas[r];
    const int hueco = lectores_[static_cast<std::size_t>(b.lector)]->HuecoDeEntrada(entrada, r);
    if (hueco < 0) return -1;
    const int fila = FilaDeHueco(b, hueco, banner);
    b.ceroEnEntradas = b.ceroEnEntradas || fila == 0;
    ++filasNuevas_;
    return b.filaDeEntrada[entrada] = fila;
}

// Block by block, each record's row in the block's padded patterns, from
// whether the record counts in the block's base and from its value's number
// or, in a compact column, its entry byte; false when padding would leave
// more than half the places of a side empty, which costs more than the way
// record by record. A value without its number clears loteNumerado_.
bool TPasadaTabulacion::PatronesTramo(std::size_t n) {
    dentroTramo_.resize(bases_.size() * n);
    baseEntera_.resize(bases_.size());
    for (std::size_t i = 0; i < bases_.size(); ++i) {
        const Condicion& base = bases_[i];
        std::uint8_t* dentro = dentroTramo_.data() + i * n;
        const std::uint8_t* cuenta = cuentaTramo_.data();
        if (base.siempre) {
            std::copy_n(cuenta, n, dentro);
        } else {
            const std::uint8_t* cumple = base.cumple.data();
            const int* lote = lote_.data();
            for (std::size_t k = 0; k < n; ++k)
                dentro[k] = static_cast<std::uint8_t>(cuenta[k] & (cumple[lote[k] - desdeTramo_] != 0));
        }
        baseEntera_[i] = base.siempre && todosCuentan_;
    }
    patronTramo_.resize((col_.size() + fil_.size()) * n);
    int* destino = patronTramo_.data();
    bool compacto = true;
    for (std::vector<Bloque>* lado : {&col_, &fil_}) {
        const bool banner = lado == &col_;
        std::size_t llenas = 0;
        std::size_t plazas = 0;
        for (Bloque& b : *lado) {
            const std::uint8_t* dentro = dentroTramo_.data() + static_cast<std::size_t>(b.base) * n;
            Plantillas(b, banner);
            int mayor = 0;
            // The row of record k known so far, -1 when not yet.
            const auto conocidas = [&](auto fila) {
                for (std::size_t k = 0; k < n;) {
                    const std::size_t* llenasDe = b.llenas.data();
                    for (; k < n; ++k) {
                        int f = fila(k);
                        if (f < 0 && dentro[k]) break;
                        f = dentro[k] ? f : 0;
                        destino[k] = f;
                        llenas += llenasDe[f];
                        mayor = std::max(mayor, f);
                    }
                    if (k == n) return true;
                    const int f = b.entradas ? FilaDeEntrada(b, static_cast<int>(k), banner)
                                             : FilaPlantilla(b, static_cast<int>(k), banner);
                    if (f < 0) return false;
                    Plantillas(b, banner);
                    destino[k++] = f;
                    llenas += b.llenas[static_cast<std::size_t>(f)];
                    mayor = std::max(mayor, f);
                }
                return true;
            };
            bool numerado = true;
            std::size_t enBloque = 0;
            if (b.entradas && FilasDeEntradas(b, baseEntera_[static_cast<std::size_t>(b.base)] ? nullptr : dentro, n,
                                              destino, enBloque)) {
                if (b.llenasComunes != kLlenasDesiguales) {
                    llenas += enBloque * b.llenasComunes;
                } else {
                    for (std::size_t k = 0; k < n; ++k) llenas += b.llenas[static_cast<std::size_t>(destino[k])];
                }
                mayor = enBloque > 0 ? 1 : 0;
            } else if (b.entradas && loteContiguo_) {
                const std::uint8_t* entradas = b.entradas + desdeTramo_;
                numerado = conocidas([&](std::size_t k) { return b.filaDeEntrada[entradas[k]]; });
            } else if (b.entradas) {
                numerado = conocidas([&](std::size_t k) { return b.filaDeEntrada[b.entradas[lote_[k]]]; });
            } else {
                numerado = conocidas([&](std::size_t k) {
                    const auto h = b.huecos ? static_cast<std::size_t>(b.huecos[k]) : 0;
                    return h < b.filaDeHueco.size() ? b.filaDeHueco[h] : -1;
                });
            }
            if (!numerado) {
                loteNumerado_ = false;
                return false;
            }
            for (std::size_t a : b.anchos) plazas += a * n;
            b.alguno = b.alguno || mayor > 0;
            destino += n;
        }
        compacto = compacto && plazas <= 2 * llenas;
    }
    return compacto;
}

namespace {

// poner(k, entry byte of the run's record k) for each record of the run.
template <typename Poner>
void PorEntrada(const std::uint8_t* entradas, bool seguidos, int desde, const std::vector<int>& lote, std::size_t n,
                Poner poner) {
    if (seguidos) {
        const std::uint8_t* e = entradas + desde;
        for (std::size_t k = 0; k < n; ++k) poner(k, e[k]);
    } else {
        for (std::size_t k = 0; k < n; ++k) poner(k, entradas[lote[k]]);
    }
}

}  // namespace

// Every record's row straight from its entry byte, branch-free (a record out
// of the block takes 0), with how many are in the block; false when some
// entry's row is not known yet. Without dentro every record counts in the
// base, and when no entry's value falls outside the block all are in it.
bool TPasadaTabulacion::FilasDeEntradas(const Bloque& b, const std::uint8_t* dentro, std::size_t n, int* destino,
                                        std::size_t& enBloque) const {
    const int* filas = b.filaDeEntrada.data();
    int desconocida = 0;
    if (!dentro && !b.ceroEnEntradas) {
        PorEntrada(b.entradas, loteContiguo_, desdeTramo_, lote_, n, [&](std::size_t k, std::uint8_t entrada) {
            const int fila = filas[entrada];
            desconocida |= fila;
            destino[k] = fila;
        });
        enBloque = n;
        return desconocida >= 0;
    }
    std::size_t cuenta = 0;
    PorEntrada(b.entradas, loteContiguo_, desdeTramo_, lote_, n, [&](std::size_t k, std::uint8_t entrada) {
        const int fila = dentro ? filas[entrada] & -static_cast<int>(dentro[k]) : filas[entrada];
        desconocida |= fila;
        cuenta += fila != 0;
        destino[k] = fila;
    });
    enBloque = cuenta;
    return desconocida >= 0;
}

// Each list's indices per pattern, padded to the list's widest pattern with
// the copy's last column (banner) or row (stub), after an empty first
// pattern for the records out of the block; rebuilt when patterns are added.
void TPasadaTabulacion::Plantillas(Bloque& b, bool banner) {
    const std::size_t patrones = b.patronesRecuento.size();
    if (b.llenas.size() == patrones + 1) return;
    const int paso = columnas_ + 1;
    const int vacio = banner ? columnas_ : t_.NumFilas * paso;
    for (std::size_t l = 0; l < kListasRecuento; ++l) {
        std::size_t ancho = 0;
        for (const PatronRecuento& p : b.patronesRecuento)
            if (!p.fuera) ancho = std::max<std::size_t>(ancho, p.cuentas[l]);
        b.anchos[l] = ancho;
        b.plantillas[l].assign((patrones + 1) * ancho, vacio);
    }
    b.llenas.assign(patrones + 1, 0);
    b.llenasComunes = 0;
    bool primero = true;
    for (std::size_t i = 0; i < patrones; ++i) {
        const PatronRecuento& p = b.patronesRecuento[i];
        if (p.fuera) continue;
        const int* indices = b.poolRecuentos.data() + p.inicio;
        for (std::size_t l = 0; l < kListasRecuento; ++l) {
            int* d = b.plantillas[l].data() + (i + 1) * b.anchos[l];
            for (std::size_t j = 0; j < p.cuentas[l]; ++j) d[j] = banner ? indices[j] : indices[j] * paso;
            indices += p.cuentas[l];
            b.llenas[i + 1] += p.cuentas[l];
        }
        if (!primero && b.llenas[i + 1] != b.llenasComunes) b.llenasComunes = kLlenasDesiguales;
        else if (primero) b.llenasComunes = b.llenas[i + 1];
        primero = false;
    }
}

// Each record's banner row: the weighted columns of every block, then the
// unweighted ones, then those that add only to their margins; and apart the
// totals whose weighted margins alone take the weight.
void TPasadaTabulacion::DisponerBanner(std::size_t n) {
    anchoPonderadas_ = 0;
    anchoNoPonderadas_ = 0;
    anchoMargenesNoPonderados_ = 0;
    anchoMargenes_ = 0;
    for (const Bloque& b : col_) {
        anchoPonderadas_ += b.anchos[kColumnasPonderadas];
        anchoNoPonderadas_ += b.anchos[kColumnasNoPonderadas];
        anchoMargenesNoPonderados_ += b.anchos[kMargenesNoPonderados];
        anchoMargenes_ += b.anchos[kMargenesPonderados];
    }
    anchoColumnas_ = anchoPonderadas_ + anchoNoPonderadas_ + anchoMargenesNoPonderados_;
    columnasTramo_.resize(n * anchoColumnas_);
    margenesTramo_.resize(n * anchoMargenes_);
    const auto colocar = [&](std::size_t l, int* destino, std::size_t paso) {
        const int* patrones = patronTramo_.data();
        for (const Bloque& b : col_) {
            ColocarPatrones(b, l, patrones, n, destino, paso);
            destino += b.anchos[l];
            patrones += n;
        }
    };
    colocar(kColumnasPonderadas, columnasTramo_.data(), anchoColumnas_);
    colocar(kColumnasNoPonderadas, columnasTramo_.data() + anchoPonderadas_, anchoColumnas_);
    colocar(kMargenesNoPonderados, columnasTramo_.data() + anchoPonderadas_ + anchoNoPonderadas_, anchoColumnas_);
    colocar(kMargenesPonderados, margenesTramo_.data(), anchoMargenes_);
}

// Each record's stub rows by kind, block after block; none of the kinds
// copied from the margins when they add nothing (no unweighted columns cross
// them and their margins are copied).
void TPasadaTabulacion::DisponerStub(std::size_t n) {
    const bool sinSumas = totalBanner_ >= 0 && anchoNoPonderadas_ == 0;
    for (std::size_t i = 0; i < kListasFilas.size(); ++i) {
        const std::size_t l = kListasFilas[i];
        if (sinSumas && (l == kFilasDesdeMargen || l == kFilasNoPonderadasDesdeMargen)) {
            anchoFilas_[i] = 0;
            continue;
        }
        std::size_t paso = 0;
        for (const Bloque& b : fil_) paso += b.anchos[l];
        anchoFilas_[i] = paso;
        filasTramo_[i].resize(n * paso);
        int* destino = filasTramo_[i].data();
        const int* patrones = patronTramo_.data() + col_.size() * n;
        for (const Bloque& b : fil_) {
            ColocarPatrones(b, l, patrones, n, destino, paso);
            destino += b.anchos[l];
            patrones += n;
        }
    }
}

void TPasadaTabulacion::SumarTramo(std::size_t n) {
    const SumaTramo x{trabajo_.data(),
                      static_cast<std::ptrdiff_t>(columnas_) + 1,
                      n,
                      pesoTablaTramo_.data(),
                      pesoTramo_.data(),
                      inversaTramo_.data(),
                      columnasTramo_.data(),
                      anchoPonderadas_,
                      anchoNoPonderadas_,
                      anchoMargenesNoPonderados_,
                      margenesTramo_.data(),
                      anchoMargenes_,
                      {filasTramo_[0].data(), filasTramo_[1].data(), filasTramo_[2].data(), filasTramo_[3].data(),
                       filasTramo_[4].data()},
                      anchoFilas_,
                      totalBanner_ >= 0};
    if (anchoPonderadas_ < kSumadores.size() && anchoNoPonderadas_ < 2) {
        const bool codigos = std::all_of(anchoFilas_.begin() + 1, anchoFilas_.end(), [](std::size_t a) { return a == 0; });
        return kSumadores[anchoPonderadas_][anchoNoPonderadas_][codigos ? 1 : 0](x);
    }
    SumarRegistros<kAnchoVariable, kAnchoVariable, false>(x);
}


// A run whose records all weigh 1 adds 1 each time a record hits a cell:
// each cell takes at once how many records hit it, which is the same sum as
// one by one while it is a whole number below 2^53, else the ones are added
// one by one.
namespace {

constexpr std::size_t kMaxParesPatrones = std::size_t{1} << 20;
// Combinations of every block's row counted in one array that stays in the
// first-level cache.
constexpr std::size_t kMaxCombinaciones = std::size_t{1} << 12;

void SumarUnos(double& celda, std::int64_t veces) {
    constexpr double kEnteroExacto = 9007199254740992.0;
    if (celda == std::trunc(celda) && std::fabs(celda) + static_cast<double>(veces) <= kEnteroExacto) {
        celda += static_cast<double>(veces);
        return;
    }
    for (; veces > 0; --veces) celda += 1.0;
}

// One list of a block's pattern (row from 1) in its pool.
std::span<const int> ListaPatron(const Bloque& b, int fila, std::size_t lista) {
    return ListaPatron(b, b.patronesRecuento[static_cast<std::size_t>(fila - 1)], lista);
}

}  // namespace

bool TPasadaTabulacion::TramoUnitario() const {
    if (!unosTramo_) return false;
    for (const Bloque& col : col_)
        for (const Bloque& fil : fil_)
            if ((col.patronesRecuento.size() + 1) * (fil.patronesRecuento.size() + 1) > kMaxParesPatrones) return false;
    return true;
}

bool TPasadaTabulacion::ConteosAlDia() const {
    const std::size_t bloques = col_.size() + fil_.size();
    if (patronesContados_.size() != bloques) return false;
    for (std::size_t i = 0; i < bloques; ++i)
        if (patronesContados_[i] != BloqueN(i).patronesRecuento.size()) return false;
    return true;
}

bool TPasadaTabulacion::ContarTramoUnitario(std::size_t n) {
    const std::size_t bloques = col_.size() + fil_.size();
    if (!ConteosAlDia()) {
        VaciarUnitario();
        patronesContados_.clear();
        for (const std::vector<Bloque>* lado : {&col_, &fil_})
            for (const Bloque& b : *lado) patronesContados_.push_back(b.patronesRecuento.size());
        conteos_.resize(bloques + col_.size() * fil_.size());
        for (std::size_t i = 0; i < bloques; ++i) {
            conteos_[i].ancho = 0;
            conteos_[i].veces.assign(patronesContados_[i] + 1, 0);
        }
        for (std::size_t c = 0; c < col_.size(); ++c)
            for (std::size_t f = 0; f < fil_.size(); ++f) {
                TConteoClaves& x = conteos_[bloques + c * fil_.size() + f];
                x.ancho = static_cast<int>(patronesContados_[col_.size() + f]) + 1;
                x.veces.assign((patronesContados_[c] + 1) * static_cast<std::size_t>(x.ancho), 0);
            }
        pasosCombinacion_.clear();
        std::size_t combinaciones = 1;
        const auto combinar = [&](std::size_t valores) {
            pasosCombinacion_.push_back(static_cast<int>(combinaciones));
            combinaciones = combinaciones <= kMaxCombinaciones / valores ? combinaciones * valores
                                                                         : kMaxCombinaciones + 1;
        };
        for (std::size_t contados : patronesContados_) combinar(contados + 1);
        // With a twin the record's waves are the last step.
        if (gemela_) {
            combinar(4);
            for (std::size_t b = 0; b < pasoOla_.size(); ++b) pasoOla_[b] = olasDeByte_[b] * pasosCombinacion_.back();
        }
        combinaciones_.assign(combinaciones <= kMaxCombinaciones ? combinaciones : 0, 0);
        ++filasNuevas_;
    }
    if (gemela_ && combinaciones_.empty()) return false;
    registrosUnitarios_ += static_cast<std::int64_t>(n);
    // A short run (a small group's pass) is counted block by block: sharing
    // the combinations out walks every one of them.
    if (!combinaciones_.empty() && (gemela_ || 4 * n >= combinaciones_.size())) {
        CombinarTramo(n);
        return true;
    }
    for (std::size_t i = 0; i < bloques; ++i) {
        const int* filas = patronTramo_.data() + i * n;
        Contar(conteos_[i], n, [&](std::size_t k) { return filas[k]; });
    }
    for (std::size_t c = 0; c < col_.size(); ++c)
        for (std::size_t f = 0; f < fil_.size(); ++f) {
            TConteoClaves& x = conteos_[bloques + c * fil_.size() + f];
            const int* filasCol = patronTramo_.data() + c * n;
            const int* filasFil = patronTramo_.data() + (col_.size() + f) * n;
            const int ancho = x.ancho;
            Contar(x, n, [&](std::size_t k) {
                return filasCol[k] > 0 && filasFil[k] > 0 ? filasCol[k] * ancho + filasFil[k] : 0;
            });
        }
    return true;
}

// Each record's combination first, block by block over the run (the first
// two blocks at once), then one count per record, with its waves' step when
// a twin is counted.
void TPasadaTabulacion::CombinarTramo(std::size_t n) {
    combinacionTramo_.resize(n);
    int* combinacion = combinacionTramo_.data();
    const int* filas = patronTramo_.data();
    const std::size_t bloques = col_.size() + fil_.size();
    if (bloques == 1) {
        std::copy_n(filas, n, combinacion);
    } else {
        const int paso = pasosCombinacion_[1];
        const int* f = filas + n;
        for (std::size_t k = 0; k < n; ++k) combinacion[k] = filas[k] + f[k] * paso;
    }
    for (std::size_t i = 2; i < bloques; ++i) {
        const int paso = pasosCombinacion_[i];
        const int* f = filas + i * n;
        for (std::size_t k = 0; k < n; ++k) combinacion[k] += f[k] * paso;
    }
    std::int32_t* veces = combinaciones_.data();
    if (gemela_)
        PorEntrada(marcas_, loteContiguo_, desdeTramo_, lote_, n,
                   [&](std::size_t k, std::uint8_t byte) { ++veces[combinacion[k] + pasoOla_[byte]]; });
    else
        for (std::size_t k = 0; k < n; ++k) ++veces[combinacion[k]];
    combinados_ = true;
}

std::int64_t TPasadaTabulacion::RepartirCombinaciones(int ola) {
    const std::size_t bloques = col_.size() + fil_.size();
    const std::size_t pasoOla = gemela_ ? static_cast<std::size_t>(pasosCombinacion_.back()) : 0;
    std::vector<std::uint8_t>* alguno = gemela_ ? &algunoOla_[static_cast<std::size_t>(ola - 1)] : nullptr;
    std::int64_t registros = 0;
    const auto anadir = [](TConteoClaves& x, int clave, std::int32_t v) {
        std::int32_t& veces = x.veces[static_cast<std::size_t>(clave)];
        if (veces == 0) x.claves.push_back(clave);
        veces += v;
    };
    std::vector<int> filas(bloques);
    for (std::size_t j = 0; j < combinaciones_.size(); ++j) {
        const std::int32_t v = combinaciones_[j];
        if (v == 0 || (alguno && (static_cast<int>(j / pasoOla) & ola) == 0)) continue;
        registros += v;
        for (std::size_t i = 0; i < bloques; ++i) {
            const auto paso = static_cast<std::size_t>(pasosCombinacion_[i]);
            filas[i] = static_cast<int>(j / paso % (patronesContados_[i] + 1));
            if (filas[i] == 0) continue;
            anadir(conteos_[i], filas[i], v);
            if (alguno) (*alguno)[i] = 1;
            else (i < col_.size() ? col_[i] : fil_[i - col_.size()]).alguno = true;
        }
        for (std::size_t c = 0; c < col_.size(); ++c)
            for (std::size_t f = 0; f < fil_.size(); ++f) {
                TConteoClaves& x = conteos_[bloques + c * fil_.size() + f];
                const int filaCol = filas[c];
                const int filaFil = filas[col_.size() + f];
                if (filaCol > 0 && filaFil > 0) anadir(x, filaCol * x.ancho + filaFil, v);
            }
    }
    return registros;
}

// With a twin each wave's combinations go to its own matrix.
void TPasadaTabulacion::VaciarUnitario() {
    if (registrosUnitarios_ == 0) return;
    DesdeTrabajo();
    if (gemela_) {
        double* propia = m_;
        for (const int ola : {1, 2}) {
            m_ = ola == 1 ? propia : gemela_->matriz.data();
            VaciarConteos(RepartirCombinaciones(ola));
        }
        m_ = propia;
    } else {
        if (combinados_) RepartirCombinaciones(0);
        VaciarConteos(registrosUnitarios_);
    }
    registrosUnitarios_ = 0;
    if (combinados_) std::fill(combinaciones_.begin(), combinaciones_.end(), 0);
    combinados_ = false;
}

void TPasadaTabulacion::VaciarConteos(std::int64_t registros) {
    SumarUnos(m_[0], registros);
    SumarUnos(m_[columnas_ + 1], registros);
    const std::size_t bloques = col_.size() + fil_.size();
    for (std::size_t i = 0; i < conteos_.size(); ++i) {
        TConteoClaves& x = conteos_[i];
        if (i < col_.size()) VaciarBanner(col_[i], x.veces.data(), x.claves);
        else if (i < bloques) VaciarStub(fil_[i - col_.size()], x.veces.data(), x.claves);
        else VaciarPareja(col_[(i - bloques) / fil_.size()], fil_[(i - bloques) % fil_.size()], x.ancho, x.veces.data(),
                          x.claves);
        for (std::int32_t c : x.claves) x.veces[static_cast<std::size_t>(c)] = 0;
        x.claves.clear();
    }
}

// Unweighted columns take 1 and 1/w, weighted columns and margins w and 1.
void TPasadaTabulacion::VaciarBanner(const Bloque& b, const std::int32_t* veces, std::span<const std::int32_t> claves) {
    for (int fila : claves)
        for (std::size_t l : kListasBanner)
            for (int c : ListaPatron(b, fila, l)) {
                SumarUnos(m_[c], veces[fila]);
                SumarUnos(m_[c + columnas_], veces[fila]);
            }
}

// Every stub row of the record takes its two margins.
void TPasadaTabulacion::VaciarStub(const Bloque& b, const std::int32_t* veces, std::span<const std::int32_t> claves) {
    for (int fila : claves)
        for (std::size_t l : kListasFilas)
            for (int r : ListaPatron(b, fila, l)) {
                double* f = m_ + static_cast<std::ptrdiff_t>(r) * columnas_;
                SumarUnos(f[0], veces[fila]);
                SumarUnos(f[1], veces[fila]);
            }
}

// A stub row crosses the banner's unweighted columns, and its weighted ones
// unless it is a total copied from the margins.
void TPasadaTabulacion::VaciarPareja(const Bloque& col, const Bloque& fil, int ancho, const std::int32_t* veces,
                                     std::span<const std::int32_t> claves) {
    for (int clave : claves) {
        const std::int32_t v = veces[clave];
        const std::span<const int> ponderadas = ListaPatron(col, clave / ancho, Lista::kColumnasPonderadas);
        const std::span<const int> noPonderadas = ListaPatron(col, clave / ancho, Lista::kColumnasNoPonderadas);
        for (std::size_t l : kListasFilas)
            for (int r : ListaPatron(fil, clave % ancho, l)) {
                double* f = m_ + static_cast<std::ptrdiff_t>(r) * columnas_;
                if (l != Lista::kFilasDesdeMargen)
                    for (int c : ponderadas) SumarUnos(f[c], v);
                for (int c : noPonderadas) SumarUnos(f[c], v);
            }
    }
}

void TPasadaTabulacion::MarcarTramo(std::size_t n) {
    const int* filas = patronTramo_.data();
    for (const Bloque& b : col_) {
        for (std::size_t k = 0; k < n; ++k)
            if (filas[k] > 0)
                for (std::size_t l : kListasBanner)
                    for (int c : ListaPatron(b, b.patronesRecuento[static_cast<std::size_t>(filas[k] - 1)], l))
                        MarcarColumna(c);
        filas += n;
    }
    for (const Bloque& b : fil_) {
        for (std::size_t k = 0; k < n; ++k)
            if (filas[k] > 0)
                for (std::size_t l : kListasFilas)
                    for (int r : ListaPatron(b, b.patronesRecuento[static_cast<std::size_t>(filas[k] - 1)], l))
                        MarcarFila(r);
        filas += n;
    }
}
