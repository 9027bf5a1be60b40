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
        textos_.reserve(static_cast<std::size_t>(std::min(estudio.NumRegistrosSeleccionados(), 1 << 20)));
        if (reales_ && reales_->SinEquivalentes()) {
            if (const auto* r = dynamic_cast<const TVariableReal*>(reales_)) digitos_ = EnterosEnDigitos(r->FormatoVisual());
        }
    }
    // The slot of each record desde .. desde + cuenta - 1 into ranura (-1
    // for one not selected, seleccion[r] false), counted in Cuentas; the
    // number of those selected.
    int Anadir(int desde, int cuenta, const std::vector<std::uint8_t>& seleccion, int* ranura) {
        if (reales_) {
            const double* x = Leer(*reales_, desde, cuenta, leidosReales_);
            return Recorrer(desde, cuenta, seleccion, ranura, [&](int k) { return DeReal(desde + k, x[k]); });
        }
        if (enteros_) {
            const std::int32_t* x = Leer(*enteros_, desde, cuenta, leidosEnteros_);
            return Recorrer(desde, cuenta, seleccion, ranura, [&](int k) { return DeEnteroLeido(desde + k, x[k]); });
        }
        return Recorrer(desde, cuenta, seleccion, ranura,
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
    bool OrdenarEnteros(std::vector<int>& grupo, std::vector<std::int64_t>& enteros) {
        if (!digitos_ || porEntero_.empty() || menor_ < 0 ||
            deTabla_ + sinGrupo_ != static_cast<std::size_t>(ranuras_))
            return false;
        const std::int64_t mayor = mayorTabla_;
        grupo.assign(static_cast<std::size_t>(ranuras_), -1);
        enteros.clear();
        enteros.reserve(deTabla_);
        const auto visitar = [&](std::int64_t x) {
            if (x < menor_) return;
            const int n = porEntero_[static_cast<std::size_t>(x - menor_)];
            if (n < 0) return;
            grupo[static_cast<std::size_t>(n)] = static_cast<int>(enteros.size());
            enteros.push_back(x);
        };
        visitar(0);
        std::int64_t x = 1;
        for (std::int64_t i = 0; i < mayor; ++i) {
            visitar(x);
            if (x * 10 <= mayor) {
                x *= 10;
            } else {
                while (x % 10 == 9 || x + 1 > mayor) x /= 10;
                ++x;
            }
        }
        return true;
    }

private:
    // Anadir with the slot of the block's k-th record from de.
    template <class De>
    int Recorrer(int desde, int cuenta, const std::vector<std::uint8_t>& seleccion, int* ranura, De de) {
        const int marcados = static_cast<int>(
            std::clamp<std::ptrdiff_t>(std::ssize(seleccion) - desde, 0, cuenta));
        const std::uint8_t* seleccionado = seleccion.data() + std::min<std::ptrdiff_t>(desde, std::ssize(seleccion));
        int seleccionados = 0;
        for (int k = 0; k < marcados; ++k) {
            if (seleccionado[k] != TVariableBooleana::kVerdadero) {
                ranura[k] = -1;
                continue;
            }
            const int n = de(k);
            ranura[k] = n;
            ++cuentas_[static_cast<std::size_t>(n)];
            ++seleccionados;
        }
        std::fill(ranura + marcados, ranura + cuenta, -1);
        return seleccionados;
    }
    // The values of records desde .. desde + cuenta - 1: in place when the
    // column holds them in full storage, otherwise read into leidos.
    template <class T>
    static const T* Leer(const TVariableValores<T>& v, int desde, int cuenta, std::vector<T>& leidos) {
        const TColumnaDatos<T>& columna = v.Columna();
        if (const T* valores = columna.Valores(); valores && desde + cuenta <= columna.Num()) return valores + desde;
        leidos.resize(static_cast<std::size_t>(cuenta));
        v.LeerValores(desde, cuenta, leidos.data());
        return leidos.data();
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

// The group of each slot (-1 for none) and the distinct group texts in
// Windows-1252 character order, by their bytes in that code page (texts
// alike in it fall back to the full comparison, then to their own bytes).
// The first 16 bytes of each text, big-endian, decide most comparisons.
std::vector<int> Agrupar(std::vector<std::string>& textos, std::vector<std::string>& grupos) {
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
    std::vector<int> grupo(textos.size(), -1);
    grupos.clear();
    grupos.reserve(claves.size());
    for (std::size_t k = 0; k < claves.size(); ++k) {
        const Clave& c = claves[k];
        const auto i = static_cast<std::size_t>(c.ranura);
        const bool otro = k == 0 || c.alta != claves[k - 1].alta || c.baja != claves[k - 1].baja ||
                          textos[i] != grupos.back();
        if (otro) grupos.push_back(std::move(textos[i]));
        grupo[i] = static_cast<int>(grupos.size()) - 1;
    }
    return grupo;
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
    std::vector<int> grupo;
    if (!ranuras.OrdenarEnteros(grupo, grupos.Enteros)) grupo = Agrupar(ranuras.Textos(ranura.get()), grupos.Textos);
    // Counting sort by group: Inicio[g + 1] is group g's next place while
    // its records are placed, then the start of group g + 1.
    const std::size_t numGrupos = grupos.Enteros.size() + grupos.Textos.size();
    grupos.Inicio.assign(numGrupos + 2, 0);
    const std::vector<int>& cuentas = ranuras.Cuentas();
    for (std::size_t n = 0; n < cuentas.size(); ++n) {
        const int g = grupo[n];
        if (g >= 0) grupos.Inicio[static_cast<std::size_t>(g) + 2] += cuentas[n];
    }
    for (std::size_t g = 1; g < grupos.Inicio.size(); ++g) grupos.Inicio[g] += grupos.Inicio[g - 1];
    grupos.Orden.resize(static_cast<std::size_t>(grupos.Inicio.back()));
    for (int r = 0; r < registros; ++r) {
        const int n = ranura[static_cast<std::size_t>(r)];
        const int g = n < 0 ? -1 : grupo[static_cast<std::size_t>(n)];
        if (g >= 0) grupos.Orden[static_cast<std::size_t>(grupos.Inicio[static_cast<std::size_t>(g) + 1]++)] = r;
    }
    grupos.Inicio.pop_back();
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

bool TCondicionGrupo::Cumple(std::span<const int> registros) const {
    if (!conCondicion_) return true;
    for (int r : registros)
        if (static_cast<std::size_t>(r) < cumple_.size() && cumple_[static_cast<std::size_t>(r)]) return true;
    return false;
}
