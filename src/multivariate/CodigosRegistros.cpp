#include "multivariate/CodigosRegistros.h"

#include <algorithm>
#include <array>
#include <memory>

#include "model/CodComList.h"
#include "model/Variable.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/LectorVariable.h"

namespace {

constexpr std::size_t kRegistrosPorTramo = 4096;

bool codigosPorBloques = true;

// The item of a detailed special answer; kNinguno for a blank or no code.
std::uint16_t Especial(std::int32_t detalle, int codigos) {
    switch (detalle) {
        case kDetalleGuion: return static_cast<std::uint16_t>(codigos);
        case kDetalleNc: return static_cast<std::uint16_t>(codigos + 1);
        case kDetalleNs: return static_cast<std::uint16_t>(codigos + 2);
        default: return TCodigosRegistros::kNinguno;
    }
}

// The items of a record's detailed codes: its codes up to the first other
// number, then the special item that number names, when asked.
void Convertir(std::span<const std::int32_t> codigos, int n, bool especiales, std::vector<std::uint16_t>& elementos) {
    elementos.clear();
    for (std::int32_t c : codigos) {
        if (c >= 0 && c < n) {
            elementos.push_back(static_cast<std::uint16_t>(c));
            continue;
        }
        const std::uint16_t e = especiales ? Especial(c, n) : TCodigosRegistros::kNinguno;
        if (e != TCodigosRegistros::kNinguno) elementos.push_back(e);
        break;
    }
}

// The items of each distinct value a reader numbered, worked out once.
class ElementosPorHueco {
public:
    static constexpr std::uint16_t kVarios = 0xFFFE;
    // An entry whose item is not worked out yet.
    static constexpr std::uint16_t kSinMirar = 0xFFFD;

    ElementosPorHueco(int n, bool especiales) : n_(n), especiales_(especiales) { deEntrada_.fill(kSinMirar); }
    std::span<const std::uint16_t> De(const TLectorVariable& lector, int hueco) {
        const std::size_t h = static_cast<std::size_t>(hueco);
        if (h >= memoria_.size()) {
            memoria_.resize(h + 1);
            unico_.resize(h + 1, kSinMirar);
        }
        Memoria& m = memoria_[h];
        if (!m.visto) {
            Convertir(lector.CodigosDeHueco(hueco), n_, especiales_, m.elementos);
            m.visto = true;
            unico_[h] = m.elementos.size() > 1 ? kVarios : m.elementos.empty() ? TCodigosRegistros::kNinguno : m.elementos[0];
        }
        return m.elementos;
    }
    // The value's one item, kNinguno for none, kVarios for more.
    std::uint16_t Unico(const TLectorVariable& lector, int hueco) {
        const std::size_t h = static_cast<std::size_t>(hueco);
        if (h < unico_.size() && unico_[h] != kSinMirar) return unico_[h];
        De(lector, hueco);
        return unico_[h];
    }
    // Each compact entry's one item as far as worked out, kSinMirar before.
    const std::uint16_t* UnicosDeEntradas() const { return deEntrada_.data(); }
    // The one item of a compact entry's value, worked out at the entry's
    // first record; kVarios also when the reader gives the entry no number.
    std::uint16_t UnicoDeEntrada(TLectorVariable& lector, std::uint8_t entrada, int registro) {
        std::uint16_t& e = deEntrada_[entrada];
        if (e != kSinMirar) return e;
        const int hueco = lector.HuecoDeEntrada(entrada, registro);
        if (hueco < 0) return kVarios;
        return e = Unico(lector, hueco);
    }

private:
    struct Memoria {
        bool visto = false;
        std::vector<std::uint16_t> elementos{};
    };

    int n_;
    bool especiales_;
    std::vector<Memoria> memoria_{};
    std::vector<std::uint16_t> unico_{};
    std::array<std::uint16_t, 256> deEntrada_{};
};

// A variable's reader over its classification list (an empty list for a
// variable without one).
struct LectorCodigos {
    explicit LectorCodigos(int variable) : lista(CrearCodComList(variable)) {
        if (!lista) lista = std::make_unique<TCodComList>();
        lector = TLectorVariable::Crear(variable, *lista);
    }
    std::unique_ptr<TCodComList> lista;
    std::unique_ptr<TLectorVariable> lector;
};

// The items of a run of records held in compact storage, by their entries,
// into destino: each record's through the entries' items worked out so far,
// then the entries met for the first time; false when some record is past
// the storage or some entry has not one item.
bool UnicosPorEntradas(TLectorVariable& lector, std::span<const int> tramo, ElementosPorHueco& porHueco,
                       std::uint16_t* destino) {
    int num = 0;
    const std::uint8_t* entradas = lector.EntradasCompactas(num);
    if (!entradas || tramo.empty() || *std::max_element(tramo.begin(), tramo.end()) >= num) return false;
    const std::uint16_t* unicos = porHueco.UnicosDeEntradas();
    bool faltan = false;
    for (std::size_t k = 0; k < tramo.size(); ++k) {
        const std::uint16_t e = unicos[entradas[tramo[k]]];
        destino[k] = e;
        faltan |= (e == ElementosPorHueco::kSinMirar) | (e == ElementosPorHueco::kVarios);
    }
    for (std::size_t k = 0; faltan && k < tramo.size(); ++k) {
        if (destino[k] == ElementosPorHueco::kSinMirar)
            destino[k] = porHueco.UnicoDeEntrada(lector, entradas[tramo[k]], tramo[k]);
        if (destino[k] == ElementosPorHueco::kVarios) return false;
    }
    return true;
}

}  // namespace

void FijarCodigosPorBloques(bool porBloques) { codigosPorBloques = porBloques; }

bool CodigosPorBloques() { return codigosPorBloques; }

// What a reader of the variable keeps from one block to the next.
struct TCodigosRegistros::Lectura {
    Lectura(int variable, int codigos, bool especiales) : lector(variable), porHueco(codigos, especiales) {}
    LectorCodigos lector;
    ElementosPorHueco porHueco;
    std::vector<std::uint16_t> elementos{};
};

TCodigosRegistros::TCodigosRegistros(int variable, bool especiales)
    : codigos_(std::min(EstudioActual().Variable(variable)->NumCodigos(), kNinguno - 8)),
      especiales_(especiales),
      lectura_(std::make_unique<Lectura>(variable, codigos_, especiales)) {}

TCodigosRegistros::TCodigosRegistros(int variable, const std::vector<int>& registros, bool especiales)
    : TCodigosRegistros(variable, especiales) {
    unico_.reserve(registros.size());
    for (std::size_t i = 0; i < registros.size(); i += kRegistrosPorTramo)
        Anadir(std::span<const int>(registros).subspan(i, std::min(kRegistrosPorTramo, registros.size() - i)));
    lectura_.reset();
}

TCodigosRegistros::~TCodigosRegistros() = default;

const std::uint8_t* TCodigosRegistros::EntradasCompactas(int& num) const {
    num = 0;
    return lectura_ ? lectura_->lector.lector->EntradasCompactas(num) : nullptr;
}

void TCodigosRegistros::LeerTramo(std::span<const int> tramo) {
    multiple_ = false;
    unico_.clear();
    lista_.clear();
    inicio_.clear();
    Anadir(tramo);
}

// The items of a run of records after those read.
void TCodigosRegistros::Anadir(std::span<const int> tramo) {
    TLectorVariable& lector = *lectura_->lector.lector;
    ElementosPorHueco& porHueco = lectura_->porHueco;
    if (codigosPorBloques && !multiple_) {
        const std::size_t leidos = unico_.size();
        unico_.resize(leidos + tramo.size());
        if (UnicosPorEntradas(lector, tramo, porHueco, unico_.data() + leidos)) return;
        unico_.resize(leidos);
    }
    lector.LeerTramo(tramo, false);
    const int* huecos = lector.NumeraValores() ? lector.HuecosTramo() : nullptr;
    if (huecos && !lector.TramoConSinNumero()) {
        std::size_t k = 0;
        for (; k < tramo.size() && !multiple_; ++k) {
            const std::uint16_t e = porHueco.Unico(lector, huecos[k]);
            if (e == ElementosPorHueco::kVarios) break;
            unico_.push_back(e);
        }
        for (; k < tramo.size(); ++k) Guardar(porHueco.De(lector, huecos[k]));
        return;
    }
    lector.LeerTramo(tramo, true);
    for (std::size_t k = 0; k < tramo.size(); ++k) {
        Convertir(lector.CodigosEn(static_cast<int>(k)), codigos_, especiales_, lectura_->elementos);
        Guardar(lectura_->elementos);
    }
}

// The next record's items: one number while no record holds more than one.
void TCodigosRegistros::Guardar(std::span<const std::uint16_t> elementos) {
    if (!multiple_ && elementos.size() <= 1) {
        unico_.push_back(elementos.empty() ? kNinguno : elementos.front());
        return;
    }
    if (!multiple_) PasarAMultiple();
    lista_.insert(lista_.end(), elementos.begin(), elementos.end());
    inicio_.push_back(static_cast<std::uint32_t>(lista_.size()));
}

// The records read so far as lists.
void TCodigosRegistros::PasarAMultiple() {
    inicio_.reserve(unico_.capacity() + 1);
    inicio_.push_back(0);
    for (std::uint16_t e : unico_) {
        if (e != kNinguno) lista_.push_back(e);
        inicio_.push_back(static_cast<std::uint32_t>(lista_.size()));
    }
    unico_ = {};
    multiple_ = true;
}
