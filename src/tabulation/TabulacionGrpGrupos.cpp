#include "tabulation/TabulacionGrpGrupos.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "formula/Evaluador.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "model/VariableReal.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/NumerosPorClave.h"
#include "tabulation/PasadaTabulacion.h"

namespace {

constexpr int kRegistrosPorBloque = 4096;

bool SinGrupo(const std::string& t) { return t.empty() || t == "+" || t == "&" || t == "-"; }

bool EnterosEnDigitos(const std::string& formato) {
    return formato == "0" || (formato.size() > 2 && formato.compare(0, 2, "0.") == 0 &&
                              formato.find_first_not_of('#', 2) == std::string::npos);
}

// The groups' stretches of the records by group, built from the slots taken
// in the groups' order: Inicio as the slots come, each slot's first place in
// Lugar (-1 for a slot of no group), and the groups of several slots, whose
// records are put back in record order once placed.
class TramosGrupos {
public:
    TramosGrupos(const std::vector<int>& cuentas, std::vector<int>& inicio)
        : cuentas_(cuentas), inicio_(inicio), lugar_(cuentas.size(), -1) {
        inicio_.reserve(cuentas.size() + 1);
        inicio_.assign(1, 0);
    }
    // Slot n opens the next group, or joins the last one.
    void Abrir(int n) {
        inicio_.push_back(inicio_.back());
        Juntar(n, false);
    }
    void Juntar(int n) { Juntar(n, true); }
    int* Lugar() { return lugar_.data(); }
    // Each group of several slots back in record order.
    void Ordenar(int* orden) const {
        for (std::size_t g : varias_)
            std::sort(orden + inicio_[g], orden + inicio_[g + 1]);
    }

private:
    void Juntar(int n, bool otra) {
        const auto k = static_cast<std::size_t>(n);
        const std::size_t g = inicio_.size() - 2;
        if (otra && (varias_.empty() || varias_.back() != g)) varias_.push_back(g);
        lugar_[k] = inicio_.back();
        inicio_.back() += cuentas_[k];
    }

    const std::vector<int>& cuentas_;
    std::vector<int>& inicio_;
    std::vector<int> lugar_;
    std::vector<std::size_t> varias_;
};

// The text of each selected record's group, numbered: a slot per distinct
// stored value of a stored integer or real variable (its text is a function
// of that value alone, made once), a slot per distinct text otherwise. Two
// slots may hold the same text; Agrupar joins them.
class RanurasGrupo {
public:
    RanurasGrupo(const TEstudi& estudio, int variable) : estudio_(estudio), variable_(variable) {
        const TVariable* v = estudio.Variable(variable);
        const int tipo = v ? v->TipoDato() : 0;
        if (tipo == 3 || tipo == 4 || tipo == 6 || tipo == 7 || tipo == 8)
            reales_ = dynamic_cast<const TVariableValores<double>*>(v);
        else
            enteros_ = dynamic_cast<const TVariableValores<std::int32_t>*>(v);
        const auto esperadas = static_cast<std::size_t>(std::min(estudio.NumRegistrosSeleccionados(), 1 << 20));
        textos_.reserve(esperadas);
        cuentas_.reserve(esperadas);
        if (reales_ && reales_->SinEquivalentes()) {
            if (const auto* r = dynamic_cast<const TVariableReal*>(reales_)) digitos_ = EnterosEnDigitos(r->FormatoVisual());
        }
    }
    // The slot of each record desde .. desde + cuenta - 1 into ranura (-1
    // for one not selected, seleccion[r] false), counted in Cuentas; the
    // number of those selected.
    int Anadir(int desde, int cuenta, const std::vector<std::uint8_t>& seleccion, int* ranura) {
        if (reales_) {
            const double* x = reales_->Columna().Bloque(desde, cuenta, leidosReales_);
            const auto conocida = [this, x](int k) {
                std::int64_t e = 0;
                return Entero(x[k], e) ? Conocida(e) : -1;
            };
            return Recorrer(desde, cuenta, seleccion, ranura, conocida,
                            [this, desde, x](int k) { return DeReal(desde + k, x[k]); });
        }
        if (enteros_) {
            const std::int32_t* x = enteros_->Columna().Bloque(desde, cuenta, leidosEnteros_);
            return Recorrer(desde, cuenta, seleccion, ranura, [this, x](int k) { return x[k] >= 0 ? Conocida(x[k]) : -1; },
                            [this, desde, x](int k) { return DeEnteroLeido(desde + k, x[k]); });
        }
        return Recorrer(desde, cuenta, seleccion, ranura, [](int) { return -1; },
                        [&](int k) { return DeTexto(estudio_.LeerValor(desde + k, variable_)); });
    }
    // The selected records of each slot.
    const std::vector<int>& Cuentas() { return cuentas_; }
    // The text of every slot; ranura holds the slot of each of the study's
    // records (Anadir), a table slot taking its text at its first record.
    std::vector<std::string>& Textos(const int* ranura) {
        textos_.resize(static_cast<std::size_t>(ranuras_));
        std::vector<std::uint8_t> sinTexto(static_cast<std::size_t>(ranuras_), 0);
        for (int n : porEntero_)
            if (n >= 0) sinTexto[static_cast<std::size_t>(n)] = 1;
        for (int r = 0, pendientes = static_cast<int>(deTabla_); pendientes > 0; ++r) {
            const int n = ranura[static_cast<std::size_t>(r)];
            if (n < 0 || !sinTexto[static_cast<std::size_t>(n)]) continue;
            sinTexto[static_cast<std::size_t>(n)] = 0;
            textos_[static_cast<std::size_t>(n)] = Texto(r, reales_ ? reales_->Valor(r) : kValorAusente);
            --pendientes;
        }
        return textos_;
    }

    // Every slot that gives a group is a whole number from 0 up in plain
    // digits: the texts' order is that of the numbers' digits, walked
    // without sorting (0, 1, 10, 100, ..., 101, ..., 11, ..., 2, ...), the
    // groups' numbers into enteros. False when another slot is there.
    bool OrdenarEnteros(TramosGrupos& tramos, std::vector<std::int64_t>& enteros) {
        if (!digitos_ || porEntero_.empty() || menor_ < 0 ||
            deTabla_ + sinGrupo_ != static_cast<std::size_t>(ranuras_))
            return false;
        const std::int64_t mayor = mayorTabla_;
        enteros.clear();
        enteros.reserve(deTabla_);
        const auto visitar = [&](std::int64_t x) {
            if (x < menor_) return;
            const int n = porEntero_[static_cast<std::size_t>(x - menor_)];
            if (n < 0) return;
            tramos.Abrir(n);
            enteros.push_back(x);
        };
        // 0, 1, then each number's successor in that order.
        for (std::int64_t i = 0, x = 0; i <= mayor; ++i) {
            visitar(x);
            if (x == 0) {
                x = 1;
            } else if (x * 10 <= mayor) {
                x *= 10;
            } else {
                while (x % 10 == 9 || x + 1 > mayor) x /= 10;
                ++x;
            }
        }
        return true;
    }

private:
    // Anadir with the slot of the block's k-th record: first, in a tight
    // loop, those the table of whole numbers holds (conocida, -1 for the
    // others); then the others from de, in record order, so the slots are
    // numbered as they are met either way.
    template <class Conocida, class De>
    int Recorrer(int desde, int cuenta, const std::vector<std::uint8_t>& seleccion, int* ranura, Conocida conocida,
                 De de) {
        const int marcados = static_cast<int>(
            std::clamp<std::ptrdiff_t>(std::ssize(seleccion) - desde, 0, cuenta));
        const std::uint8_t* seleccionado = seleccion.data() + std::min<std::ptrdiff_t>(desde, std::ssize(seleccion));
        int seleccionados = 0;
        bool otros = false;
        int* veces = cuentas_.data();
        for (int k = 0; k < marcados; ++k) {
            const bool si = seleccionado[k] == TVariableBooleana::kVerdadero;
            const int n = si ? conocida(k) : -1;
            ranura[k] = n;
            if (n >= 0) ++veces[n];
            otros |= si && n < 0;
            seleccionados += si ? 1 : 0;
        }
        for (int k = 0; otros && k < marcados; ++k) {
            if (ranura[k] >= 0 || seleccionado[k] != TVariableBooleana::kVerdadero) continue;
            const int n = de(k);
            ranura[k] = n;
            ++cuentas_[static_cast<std::size_t>(n)];
        }
        std::fill(ranura + marcados, ranura + cuenta, -1);
        return seleccionados;
    }
    int DeReal(int registro, double x) {
        std::int64_t k = 0;
        if (Entero(x, k) && EnTabla(k)) return DeEntero(k);
        const double clave = Valido(x) && x == 0.0 ? 0.0 : x;
        return DeValor(std::bit_cast<std::uint64_t>(clave), registro, x);
    }
    int DeEnteroLeido(int registro, std::int32_t x) {
        if (x >= 0 && EnTabla(x)) return DeEntero(x);
        return DeValor(static_cast<std::uint32_t>(x), registro, kValorAusente);
    }
    // The slot of a whole number the table already numbers, else -1.
    int Conocida(std::int64_t k) const {
        const auto i = static_cast<std::uint64_t>(k - menor_);
        return i < porEntero_.size() ? porEntero_[i] : -1;
    }
    // A valid whole number below 1E15 in magnitude.
    static bool Entero(double x, std::int64_t& k) {
        if (!(x > -1.0E15 && x < 1.0E15)) return false;
        k = static_cast<std::int64_t>(x);
        return static_cast<double>(k) == x;
    }
    // Whether k is in the table of whole numbers (codes of an integer
    // variable), indexed from the least, which a number past it widens while
    // its range is not much wider than the study's records.
    bool EnTabla(std::int64_t k) {
        return static_cast<std::uint64_t>(k - menor_) < porEntero_.size() || Ampliar(k);
    }
    // Room for as many again on the side the table widens to, never below 0
    // while the numbers are not negative.
    bool Ampliar(std::int64_t k) {
        const std::int64_t limite = 2 * static_cast<std::int64_t>(estudio_.NumRegistros()) + 1024;
        const auto tamano = static_cast<std::int64_t>(porEntero_.size());
        std::int64_t menor = tamano == 0 ? k : std::min(menor_, k);
        std::int64_t mayor = tamano == 0 ? k : std::max(menor_ + tamano - 1, k);
        if (mayor - menor >= limite) return false;
        const std::int64_t holgura = std::min(mayor - menor + 1024, limite - 1 - (mayor - menor));
        if (k == mayor) mayor += holgura;
        else menor = menor < 0 ? menor - holgura : std::max<std::int64_t>(0, menor - holgura);
        std::vector<int> tabla(static_cast<std::size_t>(mayor - menor + 1), -1);
        if (tamano > 0) std::copy(porEntero_.begin(), porEntero_.end(), tabla.begin() + (menor_ - menor));
        porEntero_.swap(tabla);
        menor_ = menor;
        return true;
    }
    int DeEntero(std::int64_t k) {
        int& n = porEntero_[static_cast<std::size_t>(k - menor_)];
        if (n < 0) {
            n = NuevaRanura();
            ++deTabla_;
            mayorTabla_ = std::max(mayorTabla_, k);
        }
        return n;
    }
    int DeValor(std::uint64_t clave, int registro, double x) {
        const int n = porValor_.Numero(clave, ranuras_);
        if (n == ranuras_) Poner(Texto(registro, x));
        return n;
    }
    // What TextoValor gives for the record, trimmed: plain digits for a whole
    // number under the format "0" or "0.#...", which shows no fraction of 0.
    std::string Texto(int registro, double x) const {
        std::string t;
        if (digitos_ && Valido(x) && std::abs(x) < 1.0E15 && std::trunc(x) == x)
            t = numfmt::IntToStr(static_cast<std::int64_t>(x));
        else
            t = reales_ ? reales_->TextoValor(registro) : enteros_->TextoValor(registro);
        RecortarBlancos(t);
        return t;
    }
    int DeTexto(std::string t) {
        RecortarBlancos(t);
        const auto [it, nuevo] = porTexto_.emplace(t, ranuras_);
        if (nuevo) Poner(std::move(t));
        return it->second;
    }
    // The text of a new slot; those of the table's slots before it are made
    // when asked for.
    void Poner(std::string t) {
        if (SinGrupo(t)) ++sinGrupo_;
        textos_.resize(static_cast<std::size_t>(NuevaRanura()));
        textos_.push_back(std::move(t));
    }
    int NuevaRanura() {
        cuentas_.push_back(0);
        return ranuras_++;
    }

    const TEstudi& estudio_;
    int variable_;
    const TVariableValores<double>* reales_ = nullptr;
    const TVariableValores<std::int32_t>* enteros_ = nullptr;
    bool digitos_ = false;
    std::int64_t menor_ = 0;
    std::int64_t mayorTabla_ = 0;  // the greatest number in the table
    std::vector<int> porEntero_;
    int ranuras_ = 0;
    std::vector<int> cuentas_;
    // The slots numbered by porEntero_; their texts are made when asked for,
    // plain digits in order need none.
    std::size_t deTabla_ = 0;
    // The other slots whose text gives no group.
    std::size_t sinGrupo_ = 0;
    TNumerosPorClave porValor_;
    std::unordered_map<std::string, int> porTexto_;
    std::vector<std::string> textos_;
    std::vector<double> leidosReales_;
    std::vector<std::int32_t> leidosEnteros_;
};

// The slots into tramos in their groups' order and the distinct group texts
// in Windows-1252 character order, by their bytes in that code page (texts
// alike in it fall back to the full comparison, then to their own bytes).
// The first 16 bytes of each text, big-endian, decide most comparisons.
void Agrupar(std::vector<std::string>& textos, std::vector<std::string>& grupos, TramosGrupos& tramos) {
    struct Clave {
        std::uint64_t alta = 0;
        std::uint64_t baja = 0;
        int ranura = 0;
    };
    // The texts that are not plain characters, in the code page.
    std::unordered_map<int, std::string> codificados;
    std::vector<Clave> claves;
    claves.reserve(textos.size());
    for (std::size_t i = 0; i < textos.size(); ++i) {
        const std::string& t = textos[i];
        if (SinGrupo(t)) continue;
        const bool ascii =
            std::all_of(t.begin(), t.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
        const std::string& b = ascii ? t : (codificados[static_cast<int>(i)] = cp1252::Encode(t));
        unsigned char prefijo[16] = {};
        std::memcpy(prefijo, b.data(), std::min<std::size_t>(16, b.size()));
        Clave c;
        for (int k = 0; k < 8; ++k) {
            c.alta = c.alta << 8 | prefijo[k];
            c.baja = c.baja << 8 | prefijo[8 + k];
        }
        c.ranura = static_cast<int>(i);
        claves.push_back(c);
    }
    const auto bytes = [&](int i) -> const std::string& {
        const auto it = codificados.find(i);
        return it == codificados.end() ? textos[static_cast<std::size_t>(i)] : it->second;
    };
    // By the first 8 bytes a byte at a time from the last (a byte all share
    // is passed over), then each run alike in them by the full comparison.
    std::vector<Clave> otras(claves.size());
    for (int byte = 0; byte < 8; ++byte) {
        const int d = 8 * byte;
        std::array<std::size_t, 257> desde{};
        for (const Clave& c : claves) ++desde[((c.alta >> d) & 0xFF) + 1];
        if (std::find(desde.begin(), desde.end(), claves.size()) != desde.end()) continue;
        for (std::size_t b = 1; b < desde.size(); ++b) desde[b] += desde[b - 1];
        for (const Clave& c : claves) otras[desde[(c.alta >> d) & 0xFF]++] = c;
        claves.swap(otras);
    }
    const auto menor = [&](const Clave& x, const Clave& y) {
        if (x.baja != y.baja) return x.baja < y.baja;
        const int c = bytes(x.ranura).compare(bytes(y.ranura));
        if (c != 0) return c < 0;
        const std::string& ta = textos[static_cast<std::size_t>(x.ranura)];
        const std::string& tb = textos[static_cast<std::size_t>(y.ranura)];
        const int t = cp1252::Compare(ta, tb);
        return t != 0 ? t < 0 : ta < tb;
    };
    for (auto tramo = claves.begin(); tramo != claves.end();) {
        const auto fin = std::find_if(tramo, claves.end(), [&](const Clave& c) { return c.alta != tramo->alta; });
        if (fin - tramo > 1) std::sort(tramo, fin, menor);
        tramo = fin;
    }
    grupos.clear();
    grupos.reserve(claves.size());
    for (std::size_t k = 0; k < claves.size(); ++k) {
        const Clave& c = claves[k];
        const auto i = static_cast<std::size_t>(c.ranura);
        const bool otro = k == 0 || c.alta != claves[k - 1].alta || c.baja != claves[k - 1].baja ||
                          textos[i] != grupos.back();
        if (otro) {
            grupos.push_back(std::move(textos[i]));
            tramos.Abrir(c.ranura);
        } else {
            tramos.Juntar(c.ranura);
        }
    }
}

}  // namespace

void AgruparRegistros(TEstudi& estudio, int variable, TGruposRegistros& grupos) {
    grupos = {};
    RanurasGrupo ranuras(estudio, variable);
    const int registros = estudio.NumRegistros();
    TformBarPro::Iniciar("Buscando grupos", estudio.NumRegistrosSeleccionados() / 100);
    const std::vector<std::uint8_t>& seleccion = estudio.Seleccion().Bytes();
    const auto ranura = std::make_unique_for_overwrite<int[]>(static_cast<std::size_t>(registros));
    int seleccionados = 0;
    for (int desde = 0; desde < registros; desde += kRegistrosPorBloque) {
        const int antes = seleccionados;
        seleccionados += ranuras.Anadir(desde, std::min(kRegistrosPorBloque, registros - desde), seleccion,
                                        ranura.get() + desde);
        const int pasos = (seleccionados + 199) / 200 - (antes + 199) / 200;
        if (pasos > 0) TformBarPro::Avanzar(pasos);
    }
    grupos.NumSeleccionados = seleccionados;
    // Counting sort by slot, each slot's records placed in its group's
    // stretch after those of the group's earlier slots.
    TramosGrupos tramos(ranuras.Cuentas(), grupos.Inicio);
    if (!ranuras.OrdenarEnteros(tramos, grupos.Enteros)) Agrupar(ranuras.Textos(ranura.get()), grupos.Textos, tramos);
    grupos.Orden.resize(static_cast<std::size_t>(grupos.Inicio.back()));
    int* orden = grupos.Orden.data();
    int* siguiente = tramos.Lugar();
    for (int r = 0; r < registros; ++r) {
        const int n = ranura[static_cast<std::size_t>(r)];
        if (n < 0) continue;
        const int l = siguiente[n];
        if (l < 0) continue;
        orden[l] = r;
        siguiente[n] = l + 1;
    }
    tramos.Ordenar(orden);
    TformBarPro::Terminar();
}

std::string TGruposRegistros::Texto(int g) const {
    const auto k = static_cast<std::size_t>(g);
    return Enteros.empty() ? Textos[k] : numfmt::IntToStr(Enteros[k]);
}

BusquedaGrupos BuscarGrupos(TEstudi& estudio, int variable, TGruposRegistros& grupos, const std::string& titulo) {
    AgruparRegistros(estudio, variable, grupos);
    if (grupos.NumGrupos() == 0) {
        MostrarMensaje(kSinGruposConElementos, titulo);
        return BusquedaGrupos::SinGrupos;
    }
    if (grupos.NumGrupos() > 0.8 * grupos.NumSeleccionados &&
        Preguntar("Pueden haber muchos grupos con un solo elemento.\r¿ Desea continuar ?", "Atención") !=
            kRespuestaSi)
        return BusquedaGrupos::Rechazada;
    return BusquedaGrupos::Hallados;
}

double PesoGrupo(const TEstudi& estudio, const TGruposRegistros& grupos, int g) {
    const int ponderacion = VariablePonderacion();
    if (ponderacion == -1 || grupos.NumRegistrosGrupo(g) == 0) return 1.0;
    const double w = estudio.ValorNumerico(grupos.PrimerRegistro(g), ponderacion);
    return w > -1.0E300 && w < 1.0E300 ? w : 1.0;
}

void RegistrosDeGrupo(const TGruposRegistros& grupos, int g, std::vector<int>& registros) {
    const auto desde = grupos.Orden.begin() + grupos.Inicio[static_cast<std::size_t>(g)];
    registros.assign(desde, desde + grupos.NumRegistrosGrupo(g));
}

void TCondicionGrupo::Preparar(const std::string& condicion) {
    conCondicion_ = !condicion.empty();
    cumple_.clear();
    if (!conCondicion_) return;
    TEstudi& e = EstudioActual();
    TIntegerList calculadas;
    CalcularNombradas(e, condicion, calculadas);
    TEvaluador evaluador(&e);
    if (!evaluador.EvaluarCondicionRegistros(condicion, 0, e.NumRegistros(), cumple_)) cumple_.clear();
    if (calculadas.Count() > 0) e.CalcularExpresiones(calculadas, false);
}

bool TCondicionGrupo::AlgunoCumple(std::span<const int> registros) const {
    for (int r : registros)
        if (static_cast<std::size_t>(r) < cumple_.size() && cumple_[static_cast<std::size_t>(r)]) return true;
    return false;
}
