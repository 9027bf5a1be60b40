// The record pass of a table that only counts: every block is a base block
// or a block of codes without statistics, code-bases or responses counted
// apart, and all blocks share one weighting. Each block then keeps, per
// distinct value of its variable, the matrix indices the record adds to, and
// a record costs a look-up per block and the additions themselves. The result
// is the general pass's, cell by cell.
#include <algorithm>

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
                if (c.clase1 && c.papel == Papel::Otro && c.tipo != kCeldaValor) return false;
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

// The list of a hit cell, or kListasRecuento when it adds nothing here.
std::size_t ListaDe(const TPasadaTabulacion::Celda& c, bool banner, bool margen) {
    using Papel = TPasadaTabulacion::Papel;
    if (c.papel == Papel::Otro) return Lista::kListasRecuento;
    if (banner) {
        if (c.papel == Papel::NoPonderado) return margen ? Lista::kListasRecuento : Lista::kColumnasNoPonderadas;
        if (margen) return Lista::kMargenesPonderados;
        return c.desdeMargen ? Lista::kListasRecuento : Lista::kColumnasPonderadas;
    }
    if (margen) return Lista::kListasRecuento;
    if (c.papel == Papel::Codigo) return Lista::kFilasCodigo;
    if (c.papel == Papel::Total) return c.desdeMargen ? Lista::kFilasDesdeMargen : Lista::kFilasTotal;
    return Lista::kFilasNoPonderadas;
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
        indice = static_cast<std::size_t>(b.recuentoDeHueco[h]);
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
        for (int n = p->cuentas[kColumnasPonderadas]; n > 0; --n) columnasPonderadas_.Anadir(*indices++);
        for (int n = p->cuentas[kColumnasNoPonderadas]; n > 0; --n) {
            const int c = *indices++;
            columnasNoPonderadas_.Anadir(c);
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
    // A row adds a against the weighted columns, b against the unweighted
    // ones, and m to its weighted margin (its unweighted margin takes 1).
    const auto fila = [&](int r, double a, double b, double m, bool conPonderadas) {
        double* f = m_ + static_cast<std::ptrdiff_t>(r) * columnas_;
        if (conPonderadas)
            for (int c : ponderadas) f[c] += a;
        for (int c : noPonderadas) f[c] += b;
        f[0] += m;
        f[1] += 1.0;
    };
    for (Bloque& b : fil_) {
        const PatronRecuento* p = PatronRecuentoRapido(b, k, false);
        if (!p) continue;
        const int* indices = b.poolRecuentos.data() + p->inicio;
        for (int n = p->cuentas[kFilasCodigo]; n > 0; --n) fila(*indices++, w, 1.0, w, true);
        for (int n = p->cuentas[kFilasTotal]; n > 0; --n) fila(*indices++, w, w, w, true);
        for (int n = p->cuentas[kFilasDesdeMargen]; n > 0; --n) fila(*indices++, 0.0, w, w, false);
        for (int n = p->cuentas[kFilasNoPonderadas]; n > 0; --n) fila(*indices++, 1.0, 1.0, 1.0, true);
    }
}
