// Classification of one record's value: the marks decide first, then the value
// read by the variable's type is matched against the classification list.
// Numeric and integer-coded variables are read by their typed values; the
// text path serves the other classes.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>

#include "formula/Evaluador.h"
#include "model/CodComList.h"
#include "model/CodComListInterno.h"
#include "model/TypeCodes.h"
#include "model/VariableValores.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "study/EstudioActual.h"

namespace {

// Limit handed to the list reader when one multiple value is read.
constexpr int kMaxValoresMultiple = 2048;

// Ninguna sends the value on to the intervals; the other marks settle the result with a single
// code.
enum class Marca { Ninguna, Ns, Nc, Guion, Vacio };

// The result codes of one form of classification.
struct Salidas {
    std::int32_t ns;
    std::int32_t nc;
    std::int32_t guion;
    std::int32_t vacio;
    // Added to each matching list code; with base 0 the result is the list code itself.
    std::int32_t base;

    // Ninguna would also come out as vacio here, so callers test for it first.
    std::int32_t De(Marca m) const {
        switch (m) {
            case Marca::Ns: return ns;
            case Marca::Nc: return nc;
            case Marca::Guion: return guion;
            default: return vacio;
        }
    }
};

// The summary form gives Ns and Nc one shared code, while the detailed form keeps them apart.
constexpr Salidas kResumen{kClaseNsNc, kClaseNsNc, kClaseGuion, kClaseNoDefinido, kClasePrimerCodigo};
constexpr Salidas kDetalle{kDetalleNs, kDetalleNc, kDetalleGuion, kDetalleNoDefinido, 0};

// Both bounds are inclusive; for date and time variables they come from the element's time bounds.
struct Intervalo {
    double bajo;
    double alto;
    std::int32_t codigo;
};

// Without this check a multiple value holding 3 and 4 would give the code of the interval 1 to 5
// twice.
void AnadirUnico(TIntegerList& r, std::int32_t codigo) {
    if (r.Posicion(codigo) < 0) r.Anadir(codigo);
}

// The value as the Part's text round trip leaves it: the general form (15
// significant digits) or, for the detailed form, "0.############".
double ValorTextual(double x, bool detalle) {
    // The point is fixed for writing and reading alike, so regional settings cannot disturb the
    // round trip. If the text does not parse, x comes back unchanged.
    const std::string texto =
        detalle ? numfmt::FormatFloat("0.############", x, '.', ',') : numfmt::FloatToStr(x, '.');
    double y = x;
    return numfmt::ParseNumber(texto, '.', y) ? y : x;
}

// low <= x <= high for the value's text form; the text is made only when x
// lies so near a bound that its rounding could decide.
bool EnIntervalo(double x, double bajo, double alto, bool detalle) {
    const auto cerca = [x, detalle](double b) {
        // Rounding to 15 significant digits moves x by at most 5e-15 of its size, and rounding to
        // 12 decimals by at most 5e-13; both stay within these tolerances. A narrower one could
        // miss a value that rounding carries across the bound.
        const double tolerancia = std::max(1e-14 * std::max(std::fabs(x), std::fabs(b)), detalle ? 1e-12 : 0.0);
        return std::fabs(x - b) <= tolerancia;
    };
    if (!cerca(bajo) && !cerca(alto)) return x >= bajo && x <= alto;
    // For example 0.1 + 0.2 is stored slightly above 0.3. Against a high bound of 0.3 it counts as
    // near, its text is "0.3", and it falls inside, where a direct comparison would leave it out.
    const double y = ValorTextual(x, detalle);
    return y >= bajo && y <= alto;
}

// The first match wins, so an equivalent shared by two marks counts as the earlier one tested.
// SinEquivalentes switches off only the equivalents; the marks themselves and the type's own empty
// value are tested in any case.
template <typename T>
Marca MarcaDe(const TVariableValores<T>& v, T x) {
    using M = TMarcas<T>;
    const bool eq = !v.SinEquivalentes();
    const auto es = [x, eq](T marca, T equivalente) {
        return TRasgosValor<T>::Iguales(x, marca) || (eq && TRasgosValor<T>::Iguales(x, equivalente));
    };
    if (es(M::kMas, v.EquivalenteMas())) return Marca::Ns;
    if (es(M::kAmp, v.EquivalenteAmp())) return Marca::Nc;
    if (es(M::kGuion, v.EquivalenteGuion())) return Marca::Guion;
    if (M::EsVacioPropio(x) || es(M::kVacio, v.EquivalenteVacio())) return Marca::Vacio;
    return Marca::Ninguna;
}

Marca MarcaDeRegistro(int registro, int variable) {
    if (EsNoSabe(registro, variable)) return Marca::Ns;
    if (EsNoContesta(registro, variable)) return Marca::Nc;
    if (EsGuion(registro, variable)) return Marca::Guion;
    if (EsVacio(registro, variable)) return Marca::Vacio;
    return Marca::Ninguna;
}

}  // namespace

// Keeps what is fixed for one variable and list, so that each record needs only its value. It
// holds pointers to the variable and, for texts, to elements of the caller's list; both must
// outlive it, and the list must not change meanwhile.
class TClasificadorCodigos::Motor {
public:
    Motor(int variable, const TCodComList& lista, bool detalle)
        : variable_(variable), salidas_(detalle ? kDetalle : kResumen), detalle_(detalle) {
        const TVariable* v = codcom::VariableDeIndice(variable);
        // With an index outside the study the type stays -1 and no typed pointer is set, so no
        // interval is tried and a record without a mark ends as vacio.
        tipo_ = v ? codcom::TipoDe(*v) : -1;
        if (v && (tipo_ == codcom::kCategoria || tipo_ == codcom::kMetrica || tipo_ == codcom::kOrdinal)) {
            // A cast gives null when the values are stored as another type; with both null,
            // records go through ClasificarTexto.
            enteros_ = dynamic_cast<const TVariableValores<std::int32_t>*>(v);
            reales_ = dynamic_cast<const TVariableValores<double>*>(v);
        }
        for (int i = 0; i < lista.Count(); ++i) {
            const TCodCom& e = lista.Elemento(i);
            const bool tiempo = tipo_ == codcom::kFecha || tipo_ == codcom::kHora;
            intervalos_.push_back({tiempo ? e.TiempoBajo : e.NumBajo, tiempo ? e.TiempoAlto : e.NumAlto, e.Codigo});
            if (tipo_ == codcom::kTexto) textos_.push_back(&e);
        }
    }

    // Classifies the record without the pass cache.
    void Clasificar(int registro, TIntegerList& r) const {
        r.Clear();
        // A negative record must not reach the typed columns, so it takes the text path.
        if (registro >= 0 && enteros_) {
            ClasificarTipado(*enteros_, enteros_->Valor(registro), r);
        } else if (registro >= 0 && reales_) {
            ClasificarTipado(*reales_, reales_->Valor(registro), r);
        } else {
            ClasificarTexto(registro, r);
        }
        // A value that matches nothing counts as empty, so the result holds at least one code.
        if (r.Count() == 0) r.Anadir(salidas_.vacio);
    }

    // Classifies each distinct value of a compact typed column once.
    void PrepararPasada() {
        if (enteros_ && enteros_->Compacta()) Cachear(*enteros_, valoresEnteros_);
        if (reales_ && reales_->Compacta()) Cachear(*reales_, valoresReales_);
    }

    // The cached codes of the record's value; false when it has none.
    bool DesdeCache(int registro, std::span<const std::int32_t>& codigos) const {
        if (registro < 0) return false;
        // A filled vector tells which column type was cached. With both empty the caller has to
        // classify the record directly.
        if (!valoresEnteros_.empty()) return Buscar(valoresEnteros_, enteros_->Valor(registro), codigos);
        if (!valoresReales_.empty()) return Buscar(valoresReales_, reales_->Valor(registro), codigos);
        return false;
    }

private:
    // Leaves r empty when nothing matches; both callers then add vacio.
    template <typename T>
    void ClasificarTipado(const TVariableValores<T>& v, T x, TIntegerList& r) const {
        const Marca m = MarcaDe(v, x);
        if (m != Marca::Ninguna) {
            r.Anadir(salidas_.De(m));
            return;
        }
        const double d = static_cast<double>(x);
        // Values that are not finite, or not above kUmbralMarca, match no interval even if MarcaDe
        // did not recognise them. Integers are compared exactly, and only floating values go
        // through the text rounding.
        if (std::isfinite(d) && d > kUmbralMarca) CoincidirNumero(d, std::is_floating_point_v<T>, r);
    }

    // The search does not stop at the first hit, so overlapping intervals give several codes.
    void CoincidirNumero(double x, bool redondeo, TIntegerList& r) const {
        for (const Intervalo& i : intervalos_) {
            const bool dentro = redondeo ? EnIntervalo(x, i.bajo, i.alto, detalle_) : (x >= i.bajo && x <= i.alto);
            if (dentro) AnadirUnico(r, salidas_.base + i.codigo);
        }
    }

    void CoincidirTexto(const std::string& texto, TIntegerList& r) const {
        for (const TCodCom* e : textos_) {
            // An open high end skips the upper comparison, so TextoAlto plays no part in that
            // case.
            if (cp1252::Compare(texto, e->TextoBajo) >= 0 &&
                (e->TextoAltoAbierto || cp1252::Compare(texto, e->TextoAlto) <= 0))
                AnadirUnico(r, salidas_.base + e->Codigo);
        }
    }

    void ClasificarTexto(int registro, TIntegerList& r) const {
        // In the summary form expression and virtual variables skip the marks and are judged by
        // their own value or codes alone.
        if (detalle_ || (tipo_ != codcom::kExpresion && tipo_ != codcom::kVirtual)) {
            const Marca m = MarcaDeRegistro(registro, variable_);
            if (m != Marca::Ninguna) {
                r.Anadir(salidas_.De(m));
                return;
            }
        }
        switch (tipo_) {
            case codcom::kExpresion: return ClasificarExpresion(registro, r);
            case codcom::kVirtual: return ClasificarVirtual(registro, r);
            case codcom::kTexto: return CoincidirTexto(LeerValor(registro, variable_), r);
            // Metric and ordinal variables arrive here when no typed column was found or the
            // record is negative.
            case codcom::kMetrica:
            case codcom::kOrdinal: return CoincidirNumero(ValorNumerico(registro, variable_), true, r);
            default: break;
        }
        const std::string texto = LeerValor(registro, variable_);
        // TEvaluador counts positions from 1. The final position is not examined, so only what is
        // read from the start of the text matters.
        int pos = 1;
        double valor = 0.0;
        switch (tipo_) {
            case codcom::kCategoria:
                if (TEvaluador::LeerReal(texto, pos, valor)) CoincidirNumero(valor, false, r);
                break;
            case codcom::kMultiple: {
                std::vector<double> valores;
                int cuenta = kMaxValoresMultiple;
                if (!TEvaluador::LeerListaEnteros(texto, pos, valores, cuenta)) break;
                // Each value is matched separately into the same r, so the record gets the union
                // of their codes.
                for (double x : valores) CoincidirNumero(x, false, r);
                break;
            }
            case codcom::kFecha:
                if (TEvaluador::LeerFecha(texto, pos, valor)) CoincidirNumero(valor, false, r);
                break;
            case codcom::kHora:
                if (TEvaluador::LeerHora(texto, pos, valor)) CoincidirNumero(valor, false, r);
                break;
            default: break;
        }
    }

    // The rounded value at the record, read as the current record.
    void ClasificarExpresion(int registro, TIntegerList& r) const {
        const int actual = RegistroActual();
        // The evaluation works on the current record, so the previous one is put back straight
        // afterwards; otherwise the caller's position would have moved.
        FijarRegistroActual(registro);
        const double x = ValorActualRedondeado(variable_);
        FijarRegistroActual(actual);
        if (EsValorValido(x)) CoincidirNumero(x, false, r);
    }

    // The codes whose conditions hold at the record, as the variable answers them.
    void ClasificarVirtual(int registro, TIntegerList& r) const {
        const TVariable* v = codcom::VariableDeIndice(variable_);
        const std::unique_ptr<TIntegerList> codigos = v ? v->CodigosDeRegistro(registro) : nullptr;
        if (!codigos) return;
        for (std::int32_t c : codigos->Items()) {
            // A code that the list does not define is dropped. The bounds are ignored, since the
            // variable has already decided which codes apply.
            const bool enLista =
                std::any_of(intervalos_.begin(), intervalos_.end(), [c](const Intervalo& i) { return i.codigo == c; });
            if (enLista) AnadirUnico(r, salidas_.base + c);
        }
    }

    template <typename T>
    void Cachear(const TVariableValores<T>& v, std::vector<T>& valores) {
        const TListaGeneral<T>& dic = v.ListaValores();
        for (int p = 0; p < dic.Cuenta(); ++p) valores.push_back(dic.Valor(dic.EntradaEnPosicion(p)));
        // Buscar needs the order for its binary search, and removing repeats gives each value
        // exactly one range in codigos_.
        std::sort(valores.begin(), valores.end());
        valores.erase(std::unique(valores.begin(), valores.end()), valores.end());
        TIntegerList r;
        // The leading 0 makes inicios_ one longer than valores, so the end of the last range
        // exists too. Two values with 2 and 1 codes give 0, 2, 3.
        inicios_.push_back(0);
        for (T x : valores) {
            r.Clear();
            ClasificarTipado(v, x, r);
            // Clasificar is bypassed here, so its fallback has to be repeated.
            if (r.Count() == 0) r.Anadir(salidas_.vacio);
            codigos_.insert(codigos_.end(), r.Items().begin(), r.Items().end());
            inicios_.push_back(codigos_.size());
        }
    }

    template <typename T>
    bool Buscar(const std::vector<T>& valores, T x, std::span<const std::int32_t>& codigos) const {
        const auto it = std::lower_bound(valores.begin(), valores.end(), x);
        // A value that was not in the dictionary when the cache was built is left to direct
        // classification.
        if (it == valores.end() || *it != x) return false;
        const auto p = static_cast<std::size_t>(it - valores.begin());
        codigos = std::span<const std::int32_t>(codigos_.data() + inicios_[p], inicios_[p + 1] - inicios_[p]);
        return true;
    }

    int variable_;
    int tipo_ = -1;
    Salidas salidas_;
    bool detalle_;
    const TVariableValores<std::int32_t>* enteros_ = nullptr;
    const TVariableValores<double>* reales_ = nullptr;
    std::vector<Intervalo> intervalos_;
    std::vector<const TCodCom*> textos_;
    std::vector<std::int32_t> valoresEnteros_;
    std::vector<double> valoresReales_;
    std::vector<std::size_t> inicios_;
    std::vector<std::int32_t> codigos_;
};

// The cache is filled once, here; later changes to the list or the equivalents do not reach the
// values already in it.
TClasificadorCodigos::TClasificadorCodigos(int variable, const TCodComList& lista, bool detalle)
    : motor_(std::make_unique<Motor>(variable, lista, detalle)) {
    motor_->PrepararPasada();
}

TClasificadorCodigos::~TClasificadorCodigos() = default;

// The span points into the cache, which lasts as long as the classifier, or into resultado_, which
// the next uncached call clears and refills. Use it before calling again.
std::span<const std::int32_t> TClasificadorCodigos::Clasificar(int registro) {
    std::span<const std::int32_t> codigos;
    if (motor_->DesdeCache(registro, codigos)) return codigos;
    motor_->Clasificar(registro, resultado_);
    return resultado_.Items();
}

// Works without PrepararPasada, since a single record does not repay classifying the whole
// dictionary.
std::unique_ptr<TIntegerList> CodigosDeValor(int variable, const TCodComList& lista) {
    auto r = std::make_unique<TIntegerList>();
    TClasificadorCodigos::Motor(variable, lista, false).Clasificar(RegistroActual(), *r);
    return r;
}

// Differs from CodigosDeValor in the codes used, in rounding to 12 decimals and in testing marks
// for expression and virtual variables too.
std::unique_ptr<TIntegerList> CodigosDeValorDetalle(int variable, const TCodComList& lista) {
    auto r = std::make_unique<TIntegerList>();
    TClasificadorCodigos::Motor(variable, lista, true).Clasificar(RegistroActual(), *r);
    return r;
}
