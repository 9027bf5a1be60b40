/*
 * Delivers the class codes, numeric values and answer counts of one variable, record by record or
 * for a run of records. Crear picks the reader: one for stored numeric columns, one for multiple
 * responses and a general one that goes through the study. The first two give each distinct value
 * or answer set a number and classify it once; -1 stands for a record whose codes could not be
 * kept and were handed over with the run. Kept codes live in vectors that grow, so spans into them
 * hold only until something new is stored, and runs are numbered completely before spans are made.
 */
#include "tabulation/LectorVariable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <unordered_map>

#include "model/CodComList.h"
#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "model/VariableMultiple.h"
#include "model/VariableValores.h"
#include "platform/NumberFormat.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/VariableTabla.h"

namespace {

// Classifications kept once per distinct value: a dense table of slots over
// small integers, a hash of the others up to a bound.
class Memoria {
public:
    // A dense index is the value plus 8, so -8 goes to 0 and 4087 to 4095, the last one. Integers
    // outside that range, and doubles, go to the hash.
    static constexpr int kMinimo = -8;
    static constexpr int kDenso = 4096;
    static constexpr std::size_t kMaxDispersos = 4096;

    // The slot of a value, -1 when it has none yet.
    template <typename T>
    int Buscar(T valor) const {
        if constexpr (std::is_integral_v<T>) {
            const std::int64_t i = static_cast<std::int64_t>(valor) - kMinimo;
            // A small value beyond the present size goes on to the hash and is not found there,
            // because Guardar puts values of the dense range only in the table.
            if (i >= 0 && i < static_cast<std::int64_t>(densos_.size())) return densos_[static_cast<std::size_t>(i)];
        }
        const auto it = dispersos_.find(Clave(valor));
        return it == dispersos_.end() ? -1 : it->second;
    }
    // Keeps the codes of a value; false when no more values are kept.
    template <typename T>
    bool Guardar(T valor, std::span<const std::int32_t> codigos) {
        int* destino = nullptr;
        if constexpr (std::is_integral_v<T>) {
            const std::int64_t i = static_cast<std::int64_t>(valor) - kMinimo;
            if (i >= 0 && i < kDenso) {
                // The table grows just to the largest value met, and the cells added on the way
                // hold -1, meaning no slot.
                if (densos_.size() <= static_cast<std::size_t>(i)) densos_.resize(static_cast<std::size_t>(i) + 1, -1);
                destino = &densos_[static_cast<std::size_t>(i)];
            }
        }
        if (!destino) {
            // The bound applies to the hash alone: small integers are still accepted when it is
            // full. Refusing here comes before any change, so the memory stays consistent.
            if (dispersos_.size() >= kMaxDispersos) return false;
            destino = &dispersos_[Clave(valor)];
        }
        *destino = static_cast<int>(inicios_.size());
        // Positions are kept instead of pointers because codigos_ moves as it grows. The slot
        // number is the index shared by inicios_ and finales_, so both must get one entry per
        // call.
        inicios_.push_back(static_cast<std::uint32_t>(codigos_.size()));
        // The codes passed in must not be a span of codigos_ itself, which this insertion can
        // move.
        codigos_.insert(codigos_.end(), codigos.begin(), codigos.end());
        finales_.push_back(static_cast<std::uint32_t>(codigos_.size()));
        return true;
    }
    // The slot must come from Buscar with a result of 0 or more. The span is valid until the next
    // Guardar.
    std::span<const std::int32_t> Codigos(int hueco) const {
        const auto h = static_cast<std::size_t>(hueco);
        return {codigos_.data() + inicios_[h], finales_[h] - inicios_[h]};
    }

private:
    template <typename T>
    static std::uint64_t Clave(T valor) {
        if constexpr (std::is_integral_v<T>) {
            return static_cast<std::uint64_t>(static_cast<std::int64_t>(valor));
        } else {
            // Doubles are compared by their bits, so a NaN finds itself again, while 0.0 and -0.0
            // take separate slots.
            std::uint64_t bits = 0;
            std::memcpy(&bits, &valor, sizeof bits);
            return bits;
        }
    }

    std::vector<int> densos_;
    std::unordered_map<std::uint64_t, int> dispersos_;
    std::vector<std::uint32_t> inicios_;
    std::vector<std::uint32_t> finales_;
    std::vector<std::int32_t> codigos_;
};

// A stored column of integers or doubles: the classification depends only on
// the value, so each distinct value goes through the classifier once.
template <typename T>
class LectorTipado : public TLectorVariable {
public:
    LectorTipado(int variable, const TCodComList& lista, const TVariableValores<T>& v)
        : v_(v), clasificador_(variable, lista, true) {}

    std::span<const std::int32_t> Codigos(int registro) override {
        const T x = v_.Valor(registro);
        const int hueco = memoria_.Buscar(x);
        if (hueco >= 0) return memoria_.Codigos(hueco);
        const std::span<const std::int32_t> codigos = clasificador_.Clasificar(registro);
        // When the memory is full the classifier's own span is returned, and the value will be
        // classified again the next time it appears.
        if (!memoria_.Guardar(x, codigos)) return codigos;
        return memoria_.Codigos(memoria_.Buscar(x));
    }
    // One typed read and one look-up per record; a value met for the first
    // time is classified first, so the kept codes are final before any span
    // into them is made.
    void LeerTramo(std::span<const int> registros, bool espacios) override {
        const std::size_t n = registros.size();
        EmpezarTramo(n);
        huecos_.resize(n);
        bool copiados = false;
        const TColumnaDatos<T>& columna = v_.Columna();
        const std::uint8_t* entradas = columna.Entradas();
        const int num = columna.Num();
        // First tries to number the whole run from the compact entries. A failure part way does no
        // harm: the loop below writes all the numbers again, and entries already looked at keep
        // theirs.
        if (HuecosDeEntradas(registros, huecos_.data())) {
            conSinNumero_ = false;
            if (espacios)
                for (std::size_t k = 0; k < n; ++k) espacios_[k] = memoria_.Codigos(huecos_[k]);
            return;
        }
        for (std::size_t k = 0; k < n; ++k) {
            const int r = registros[k];
            int hueco = -1;
            // Compact storage: the record's entry number gives its value's number.
            if (entradas && r < num) {
                hueco = HuecoDeEntrada(entradas[r], r);
            } else {
                hueco = Numerar(r, v_.Valor(r));
            }
            if (hueco < 0) {
                CopiarAlTramo(k, clasificador_.Clasificar(r));
                copiados = true;
            }
            huecos_[k] = hueco;
        }
        // Tells that the run has records numbered -1. Their codes can be reached only through the
        // spans, which are therefore filled even when the caller did not ask for them.
        conSinNumero_ = copiados;
        if (!espacios && !copiados) return;
        for (std::size_t k = 0; k < n; ++k)
            espacios_[k] = huecos_[k] >= 0 ? memoria_.Codigos(huecos_[k]) : Copiado(k);
    }
    std::span<const std::int32_t> CodigosDeHueco(int hueco) const override { return memoria_.Codigos(hueco); }
    bool NumeraValores() const override { return true; }
    const std::uint8_t* EntradasCompactas(int& num) const override {
        num = v_.Columna().Num();
        return v_.Columna().Entradas();
    }
    // The record must hold this entry, because the classifier works on the record and not on the
    // value. A result of -1 is remembered too, so an entry that could not be kept is not tried
    // again.
    int HuecoDeEntrada(std::uint8_t entrada, int registro) override {
        int& deEntrada = huecoDeEntrada_[entrada];
        if (deEntrada == kSinMirar) deEntrada = Numerar(registro, v_.Columna().Lista().Valor(entrada));
        return deEntrada;
    }
    // False means that there is no compact storage, or that a record lies past the entries or has
    // no number; huecos may then be partly written and must not be used.
    bool HuecosDeEntradas(std::span<const int> registros, int* huecos) override {
        const TColumnaDatos<T>& columna = v_.Columna();
        const std::uint8_t* entradas = columna.Entradas();
        if (!entradas) return false;
        const int num = columna.Num();
        for (std::size_t k = 0; k < registros.size(); ++k) {
            const int r = registros[k];
            if (r >= num) return false;
            int hueco = huecoDeEntrada_[entradas[r]];
            if (hueco == kSinMirar) hueco = HuecoDeEntrada(entradas[r], r);
            if (hueco < 0) return false;
            huecos[k] = hueco;
        }
        return true;
    }
    // The table is filled as entries are met, so a reader of it can find -2 for an entry not
    // looked at yet and -1 for one without a number.
    const int* NumerosDeEntradas() const override { return v_.Columna().Entradas() ? huecoDeEntrada_.data() : nullptr; }
    // Records that follow one another are read as one block of the column.
    void ValoresTramo(std::span<const int> registros, bool, std::vector<double>& valores) override {
        const std::size_t n = registros.size();
        valores.resize(n);
        // Doubles go straight into the result, while integers pass through bloque_ to be
        // converted. The length test keeps registros[0] from being read in an empty run.
        if (n > 0 && RegistrosSeguidos(registros)) {
            if constexpr (std::is_same_v<T, double>) {
                v_.LeerValores(registros[0], static_cast<int>(n), valores.data());
            } else {
                bloque_.resize(n);
                v_.LeerValores(registros[0], static_cast<int>(n), bloque_.data());
                for (std::size_t k = 0; k < n; ++k) valores[k] = static_cast<double>(bloque_[k]);
            }
            return;
        }
        for (std::size_t k = 0; k < n; ++k) valores[k] = static_cast<double>(v_.Valor(registros[k]));
    }
    double Valor(int registro) override { return static_cast<double>(v_.Valor(registro)); }
    double Respuestas(int) override { return 0.0; }

private:
    // Kept apart from -1, which means looked at but not kept.
    static constexpr int kSinMirar = -2;

    // The number of the value, classified at the record when it is new; -1
    // when no more values are kept.
    int Numerar(int registro, T x) {
        // Guardar only reports success, so the new number is found by a second search.
        const int hueco = memoria_.Buscar(x);
        if (hueco >= 0) return hueco;
        return memoria_.Guardar(x, clasificador_.Clasificar(registro)) ? memoria_.Buscar(x) : -1;
    }
    static std::array<int, 256> SinMirar() {
        std::array<int, 256> a{};
        a.fill(kSinMirar);
        return a;
    }

    // Held by reference: the variable must outlive the reader.
    const TVariableValores<T>& v_;
    TClasificadorCodigos clasificador_;
    Memoria memoria_;
    std::vector<T> bloque_;  // a run's values as stored (ValoresTramo)
    // By compact entry number: its value's number, or kSinMirar.
    std::array<int, 256> huecoDeEntrada_ = SinMirar();
};

// A multiple-response column read as its parsed numbers.
class LectorMultiple : public TLectorVariable {
public:
    LectorMultiple(const TCodComList& lista, const TVariableMultiple& v) : v_(v) {
        const int n = v.NumCodigos();
        cuentas_.assign(static_cast<std::size_t>(n), 0);
        compuesto_.assign(static_cast<std::size_t>(n), false);
        const std::string separador = TMisc::SeparadorLista();
        for (int c = 0; c < n; ++c) {
            const std::string d = v.DefinicionCodigo(c);
            // Marks the codes whose definition has the list separator or an underscore, such as
            // "1_5". Respuestas counts answers one by one for these codes only.
            compuesto_[static_cast<std::size_t>(c)] = d.find(separador) != std::string::npos || d.find('_') != std::string::npos;
        }
        // The order of the list is kept, and it decides which code comes first when several hold
        // the same number.
        for (int i = 0; i < lista.Count(); ++i) {
            const TCodCom& e = lista.Elemento(i);
            intervalos_.push_back({e.NumBajo, e.NumAlto, e.Codigo});
        }
        if (const TIntegerList* excluidos = CodigosNoMencion(v)) excluidos_ = excluidos->Items();
    }

    // The span leads into resultado_, which the next call overwrites.
    std::span<const std::int32_t> Codigos(int registro) override {
        const std::span<const std::int32_t> numeros = v_.Numeros(registro);
        resultado_.clear();
        if (numeros.empty()) {
            resultado_.push_back(kDetalleNoDefinido);
        } else if (numeros.size() == 1 && numeros[0] < 0) {
            // A negative number standing alone is a mark with a class of its own.
            resultado_.push_back(Marca(numeros[0]));
        } else {
            for (std::int32_t x : numeros) {
                // The first negative number ends the answers: {2, 5, -3} is read as 2 and 5, and
                // {-3, 4} leaves nothing and becomes kDetalleNoDefinido.
                if (x < 0) break;
                for (std::int32_t c : CodigosDe(x))
                    if (std::find(resultado_.begin(), resultado_.end(), c) == resultado_.end()) resultado_.push_back(c);
            }
            // Also reached when none of the numbers falls in a code.
            if (resultado_.empty()) resultado_.push_back(kDetalleNoDefinido);
        }
        return resultado_;
    }
    double Valor(int) override { return kValorAusente; }

    // Records with the same set of answers (numbers 0 to 62 before any mark)
    // or the same mark share one number.
    void LeerTramo(std::span<const int> registros, bool espacios) override {
        const std::size_t n = registros.size();
        EmpezarTramo(n);
        huecos_.resize(n);
        bool copiados = false;
        for (std::size_t k = 0; k < n; ++k) {
            const int r = registros[k];
            std::uint64_t clave = 0;
            int hueco = -1;
            if (Clave(v_.Numeros(r), clave)) {
                const auto it = huecoDeClave_.find(clave);
                if (it != huecoDeClave_.end()) {
                    hueco = it->second;
                } else if (huecoDeClave_.size() < Memoria::kMaxDispersos) {
                    // The next free index becomes the number of this answer set. Order is not part
                    // of the key, so {5, 2} and {2, 5} share the codes in the order given by
                    // whichever record was met first.
                    hueco = static_cast<int>(desdeGuardado_.size());
                    const std::span<const std::int32_t> codigos = Codigos(r);
                    desdeGuardado_.push_back(static_cast<std::uint32_t>(guardados_.size()));
                    guardados_.insert(guardados_.end(), codigos.begin(), codigos.end());
                    hastaGuardado_.push_back(static_cast<std::uint32_t>(guardados_.size()));
                    huecoDeClave_.emplace(clave, hueco);
                }
            }
            if (hueco < 0) {
                // Reached when a number is above 62 or the limit of kept sets is used up; the
                // record is then classified each time it is read.
                CopiarAlTramo(k, Codigos(r));
                copiados = true;
            }
            huecos_[k] = hueco;
        }
        conSinNumero_ = copiados;
        if (!espacios && !copiados) return;
        for (std::size_t k = 0; k < n; ++k) espacios_[k] = huecos_[k] >= 0 ? CodigosDeHueco(huecos_[k]) : Copiado(k);
    }
    // The span holds until LeerTramo stores another answer set, since guardados_ may move then.
    std::span<const std::int32_t> CodigosDeHueco(int hueco) const override {
        const auto h = static_cast<std::size_t>(hueco);
        return {guardados_.data() + desdeGuardado_[h], guardados_.data() + hastaGuardado_[h]};
    }
    bool NumeraValores() const override { return true; }

    double Respuestas(int registro) override {
        LimpiarCuentas();
        int validas = 0;
        for (std::int32_t x : v_.Numeros(registro)) {
            // Excluded numbers count neither as valid nor as outside the codes. A negative mark
            // that is not excluded has no codes, so it adds to fuera_.
            if (std::find(excluidos_.begin(), excluidos_.end(), x) != excluidos_.end()) continue;
            const std::span<const std::int32_t> codigos = CodigosDe(x);
            if (codigos.empty()) {
                ++fuera_;
                continue;
            }
            ++validas;
            // An answer held by several codes is counted at the first one, and only when that code
            // is composite; the valid total grows in either case.
            if (compuesto_[static_cast<std::size_t>(codigos[0])]) Contar(codigos[0]);
        }
        return validas;
    }

private:
    struct Intervalo {
        double bajo;
        double alto;
        std::int32_t codigo;
    };

    // The answers as a set of bits, a mark or the empty answer apart; false
    // for a number the set cannot hold.
    static bool Clave(std::span<const std::int32_t> numeros, std::uint64_t& clave) {
        // Answers use bits 0 to 62, so bit 63 keeps marks and the empty answer from meeting a set.
        // {2, 5} gives 4 + 32 = 36, a lone -3 gives bit 63 plus 3, and no answers give bit 63
        // alone.
        constexpr std::uint64_t kAparte = std::uint64_t{1} << 63;
        if (numeros.empty()) return clave = kAparte, true;
        if (numeros.size() == 1 && numeros[0] < 0) return clave = kAparte | static_cast<std::uint64_t>(-numeros[0]), true;
        clave = 0;
        for (std::int32_t x : numeros) {
            if (x < 0) break;
            if (x > 62) return false;
            clave |= std::uint64_t{1} << x;
        }
        // Without a number before the first mark the record classifies like an empty one, as
        // kDetalleNoDefinido, so both can share a key.
        if (clave == 0) clave = kAparte;
        return true;
    }

    static std::int32_t Marca(std::int32_t numero) {
        switch (numero) {
            case -3: return kDetalleNs;
            case -4: return kDetalleNc;
            case -5: return kDetalleGuion;
            default: return kDetalleNoDefinido;
        }
    }

    // The codes holding the number, in code order.
    std::span<const std::int32_t> CodigosDe(std::int32_t x) {
        if (x < 0) return {};
        const int hueco = memoria_.Buscar(x);
        if (hueco >= 0) return memoria_.Codigos(hueco);
        trabajo_.clear();
        for (const Intervalo& i : intervalos_)
            if (x >= i.bajo && x <= i.alto && std::find(trabajo_.begin(), trabajo_.end(), i.codigo) == trabajo_.end())
                trabajo_.push_back(i.codigo);
        // A number in no interval is kept with an empty list, so it is not searched again. When
        // the memory is full, the span leads into trabajo_ and lasts only until the next number is
        // looked up.
        if (!memoria_.Guardar(x, trabajo_)) return trabajo_;
        return memoria_.Codigos(memoria_.Buscar(x));
    }

    const TVariableMultiple& v_;
    // The codes kept per set of answers.
    std::unordered_map<std::uint64_t, int> huecoDeClave_;
    // Start and end positions in guardados_, both indexed by the number of the answer set.
    std::vector<std::uint32_t> desdeGuardado_;
    std::vector<std::uint32_t> hastaGuardado_;
    std::vector<std::int32_t> guardados_;
    std::vector<Intervalo> intervalos_;
    std::vector<bool> compuesto_;
    std::vector<std::int32_t> excluidos_;
    std::vector<std::int32_t> resultado_;
    std::vector<std::int32_t> trabajo_;
    Memoria memoria_;
};

// Any other variable, through the study's accessors at the record.
class LectorGeneral : public TLectorVariable {
public:
    LectorGeneral(int variable, const TCodComList& lista)
        : variable_(variable), estudio_(EstudioActual()), clasificador_(variable, lista, true),
          recuento_(estudio_) {
        const TVariable* v = estudio_.Variable(variable);
        // An unknown variable gets no counters instead of failing here.
        cuentas_.assign(static_cast<std::size_t>(v ? v->NumCodigos() : 0), 0);
    }

    std::span<const std::int32_t> Codigos(int registro) override { return clasificador_.Clasificar(registro); }
    double Valor(int registro) override { return estudio_.ValorNumerico(registro, variable_); }
    double ValorRedondeado(int registro) override {
        // Moves the study's current record and does not put it back, as Respuestas does too; code
        // relying on the current record must set it again.
        estudio_.FijarRegistroActual(registro);
        return estudio_.ValorActualRedondeado(variable_);
    }
    double Respuestas(int registro) override {
        LimpiarCuentas();
        estudio_.FijarRegistroActual(registro);
        // Emptied first, so that an entry found after the call belongs to this record.
        recuento_.FueraDeCodigos.clear();
        const double validas = estudio_.ContarRespuestasActual(variable_, recuento_);
        if (static_cast<std::size_t>(variable_) < recuento_.PorCodigo.size()) {
            std::vector<int>& porCodigo = recuento_.PorCodigo[static_cast<std::size_t>(variable_)];
            for (std::size_t c = 0; c < porCodigo.size(); ++c) {
                // Repeats the study's totals as single counts, so {0, 2, 0} counts code 1 twice,
                // and then clears them because recuento_ is reused for the next record.
                for (int k = 0; k < porCodigo[c]; ++k) Contar(static_cast<int>(c));
                porCodigo[c] = 0;
            }
        }
        // Takes the last entry of the list, not its length.
        if (!recuento_.FueraDeCodigos.empty()) fuera_ = recuento_.FueraDeCodigos.back();
        return validas;
    }

private:
    int variable_;
    TEstudi& estudio_;
    TClasificadorCodigos clasificador_;
    TRecuentoRespuestas recuento_;
};

}  // namespace

void TLectorVariable::LeerTramo(std::span<const int> registros, bool) {
    EmpezarTramo(registros.size());
    for (std::size_t k = 0; k < registros.size(); ++k) CopiarAlTramo(k, Codigos(registros[k]));
    // Spans are taken in a second pass, once the whole run has been copied. They are filled
    // whatever the caller asked, since this version gives no numbers.
    for (std::size_t k = 0; k < registros.size(); ++k) espacios_[k] = Copiado(k);
}

void TLectorVariable::ValoresTramo(std::span<const int> registros, bool redondeados, std::vector<double>& valores) {
    valores.resize(registros.size());
    for (std::size_t k = 0; k < registros.size(); ++k)
        valores[k] = redondeados ? ValorRedondeado(registros[k]) : Valor(registros[k]);
}

// The stored types are tried first, then multiple responses with standard marks. A null variable
// fails both casts and ends in the general reader, whose constructor accepts it.
std::unique_ptr<TLectorVariable> TLectorVariable::Crear(int variable, const TCodComList& clasificacion) {
    const TVariable* v = EstudioActual().Variable(variable);
    if (v && (v->TipoDato() == 1 || v->TipoDato() == 3 || v->TipoDato() == 4)) {
        if (const auto* e = dynamic_cast<const TVariableValores<std::int32_t>*>(v))
            return std::make_unique<LectorTipado<std::int32_t>>(variable, clasificacion, *e);
        if (const auto* r = dynamic_cast<const TVariableValores<double>*>(v))
            return std::make_unique<LectorTipado<double>>(variable, clasificacion, *r);
    }
    if (const auto* m = dynamic_cast<const TVariableMultiple*>(v); m && m->MarcasEstandar())
        return std::make_unique<LectorMultiple>(clasificacion, *m);
    return std::make_unique<LectorGeneral>(variable, clasificacion);
}
