#include "formula/CompiladorCompartido.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <span>
#include <type_traits>

#include "formula/EjeCodComp.h"
#include "formula/Evaluador.h"
#include "model/CodigoList.h"
#include "model/CodigoVir.h"
#include "model/SpecialValues.h"
#include "model/VariableEntera.h"
#include "model/VariableFisica.h"
#include "model/VariableReal.h"
#include "model/VariableSinonimo.h"
#include "model/VariableValores.h"
#include "platform/Memory.h"
#include "study/Estudi.h"

namespace {

std::int32_t CodigoDeFormula(std::int32_t codigo) {
    switch (codigo) {
        case CodigoGuion: return kEnteroGuion;
        case CodigoNC: return kEnteroNC;
        case CodigoNS: return kEnteroNS;
        case CodigoVacio: return kEnteroVacio;
        default: return codigo;
    }
}

// Any variable, read through the study's own readers.
class CargadorEstudio : public CargadorVariable {
public:
    CargadorEstudio(const TEstudi& estudio, int indice) : estudio_(estudio), indice_(indice) {}

    double Numero(int registro) const override {
        if (estudio_.EsGuion(registro, indice_)) return kMarcaGuion;
        if (estudio_.EsNoSabe(registro, indice_)) return kMarcaMas;
        if (estudio_.EsNoContesta(registro, indice_)) return kMarcaAmpersand;
        if (estudio_.EsVacio(registro, indice_)) return kMarcaBlanco;
        return estudio_.ValorNumerico(registro, indice_);
    }
    void Texto(int registro, std::string& destino) const override { destino = estudio_.LeerValor(registro, indice_); }
    // The numbers of the answers; a virtual variable's marks as the integer
    // codes of the formula's marks.
    void Codigos(int registro, TIntegerList& destino) const override {
        destino.Clear();
        for (std::int32_t c : estudio_.Respuestas(registro, indice_)) destino.Anadir(CodigoDeFormula(c));
    }
    int NumRespuestas(int registro) const override {
        return static_cast<int>(estudio_.NumRespuestas(registro, indice_));
    }
    int BuscarCodigoDeValor(const std::string& valor, int desde) const override {
        const TVariable* v = Variable();
        if (!v) return -1;
        const TIntegerList codigos = v->Codigos().CodigosDeTexto(valor);
        for (std::int32_t c : codigos.Items()) {
            if (c >= desde) return c;
        }
        return -1;
    }
    std::string ValorNumericoCodigo(int codigo) const override {
        const TVariable* v = Variable();
        return v ? v->ValorNumericoCodigo(codigo) : std::string();
    }
    int CodigoDeValorNumerico(const std::string& valor) const override {
        const TVariable* v = Variable();
        return v ? v->CodigoDeValorTexto(valor) : -1;
    }

protected:
    const TVariable* Variable() const { return estudio_.Variable(indice_); }

private:
    const TEstudi& estudio_;
    int indice_;
};

// Numeric and integer-coded columns, read by their typed value; only a mark or
// a value with equivalents set asks the variable what it is.
template <typename T>
class CargadorValores final : public CargadorEstudio {
public:
    CargadorValores(const TEstudi& estudio, int indice, const TVariableValores<T>& variable)
        : CargadorEstudio(estudio, indice), variable_(variable) {}

    double Numero(int registro) const override {
        if (registro < 0) return CargadorEstudio::Numero(registro);
        const T x = variable_.Valor(registro);
        if (variable_.SinEquivalentes()) return NumeroSinEquivalentes(x);
        if (variable_.EsGuion(registro)) return kMarcaGuion;
        if (variable_.EsMas(registro)) return kMarcaMas;
        if (variable_.EsAmp(registro)) return kMarcaAmpersand;
        if (variable_.EsVacio(registro)) return kMarcaBlanco;
        return static_cast<double>(x);
    }
    // The stored values in one typed read; only marks and no values are asked again.
    void Numeros(int desde, int cuenta, double* destino) const override {
        if (desde < 0 || !variable_.SinEquivalentes()) {
            for (int i = 0; i < cuenta; ++i) destino[i] = CargadorValores::Numero(desde + i);
            return;
        }
        // Records the column holds: each number follows from its stored value,
        // worked out once per entry where a compact column has few of them.
        const TColumnaDatos<T>& columna = variable_.Columna();
        if (cuenta > 0 && desde + cuenta <= columna.Num()) {
            const auto n = static_cast<std::size_t>(cuenta);
            if (const std::uint8_t* entradas = columna.Entradas()) {
                const TListaGeneral<T>& lista = columna.Lista();
                entradas += desde;
                if (static_cast<std::size_t>(lista.Cuenta()) * kRegistrosPorEntrada <= n) {
                    std::array<double, 256> porEntrada;
                    NumerosDeEntradas(lista, porEntrada.data());
                    for (std::size_t i = 0; i < n; ++i) destino[i] = porEntrada[entradas[i]];
                } else {
                    for (std::size_t i = 0; i < n; ++i) destino[i] = NumeroSinEquivalentes(lista.Valor(entradas[i]));
                }
            } else {
                const T* valores = columna.Valores() + desde;
                for (std::size_t i = 0; i < n; ++i) destino[i] = NumeroSinEquivalentes(valores[i]);
            }
            return;
        }
        if constexpr (std::is_same_v<T, double>) {
            variable_.LeerValores(desde, cuenta, destino);
        } else {
            leidos_.resize(static_cast<std::size_t>(std::max(cuenta, 0)));
            variable_.LeerValores(desde, cuenta, leidos_.data());
            for (int i = 0; i < cuenta; ++i) destino[i] = static_cast<double>(leidos_[static_cast<std::size_t>(i)]);
        }
        for (int i = 0; i < cuenta; ++i) {
            if (!EsValor(static_cast<T>(destino[i]))) destino[i] = CargadorValores::Numero(desde + i);
        }
    }

    // Without equivalents a record's number follows from its stored value alone.
    const std::uint8_t* Entradas(int registros, std::vector<double>& numeros) const override {
        const TColumnaDatos<T>& columna = variable_.Columna();
        if (!variable_.SinEquivalentes() || !columna.Compacta() || columna.Num() < registros) return nullptr;
        const TListaGeneral<T>& lista = columna.Lista();
        numeros.resize(static_cast<std::size_t>(lista.Cuenta()));
        NumerosDeEntradas(lista, numeros.data());
        return columna.Entradas();
    }

    // Without equivalents a number above the marks is itself and a mark maps to a mark.
    const double* NumerosGuardados([[maybe_unused]] int registros) const override {
        if constexpr (std::is_same_v<T, double>) {
            const TColumnaDatos<T>& columna = variable_.Columna();
            if (variable_.SinEquivalentes() && !columna.Compacta() && columna.Num() >= registros)
                return columna.Valores();
        }
        return nullptr;
    }

private:
    // A block of at least this many records per entry of a compact column
    // takes its numbers from a table of the entries' numbers.
    static constexpr std::size_t kRegistrosPorEntrada = 4;

    // The number of each entry of the value list, into destino.
    static void NumerosDeEntradas(const TListaGeneral<T>& lista, double* destino) {
        for (int e = 0; e < lista.Cuenta(); ++e) destino[e] = NumeroSinEquivalentes(lista.Valor(e));
    }
    // The number of a stored value when the variable has no equivalents: its
    // marks are their own stored values (as EsGuion .. EsVacio test them).
    static double NumeroSinEquivalentes(T x) {
        using Marcas = typename TVariableValores<T>::Marcas;
        if (EsValor(x)) return static_cast<double>(x);
        if (TRasgosValor<T>::Iguales(x, Marcas::kGuion)) return kMarcaGuion;
        if (TRasgosValor<T>::Iguales(x, Marcas::kMas)) return kMarcaMas;
        if (TRasgosValor<T>::Iguales(x, Marcas::kAmp)) return kMarcaAmpersand;
        if (Marcas::EsVacioPropio(x) || TRasgosValor<T>::Iguales(x, Marcas::kVacio)) return kMarcaBlanco;
        return static_cast<double>(x);
    }
    // A double above the marks is a number; of the integers, -1 (no value) is blank too.
    static bool EsValor(T x) {
        using Marcas = typename TVariableValores<T>::Marcas;
        if constexpr (std::is_same_v<T, double>) {
            return Marcas::EsNumero(x);
        } else {
            return Marcas::EsNumero(x) && !Marcas::EsVacioPropio(x);
        }
    }

    const TVariableValores<T>& variable_;
    mutable std::vector<T> leidos_;
};

// Logical columns: 1 or 0; the stored marks as the language's marks.
class CargadorLogico final : public CargadorEstudio {
public:
    CargadorLogico(const TEstudi& estudio, int indice, const TVariableBooleana& variable)
        : CargadorEstudio(estudio, indice), variable_(variable) {}

    double Numero(int registro) const override {
        if (registro < 0) return CargadorEstudio::Numero(registro);
        switch (variable_.Byte(registro)) {
            case TVariableBooleana::kVerdadero: return 1.0;
            case TVariableBooleana::kFalso: return 0.0;
            case kLogicoNS: return kMarcaMas;
            case kLogicoNC: return kMarcaAmpersand;
            case kLogicoGuion: return kMarcaGuion;
            default: return kMarcaBlanco;
        }
    }

private:
    const TVariableBooleana& variable_;
};

std::unique_ptr<CargadorVariable> NuevoCargador(const TEstudi& estudio, int indice, const TVariable& v) {
    if (const auto* d = dynamic_cast<const TVariableValores<double>*>(&v))
        return std::make_unique<CargadorValores<double>>(estudio, indice, *d);
    if (const auto* e = dynamic_cast<const TVariableValores<std::int32_t>*>(&v))
        return std::make_unique<CargadorValores<std::int32_t>>(estudio, indice, *e);
    if (const auto* b = dynamic_cast<const TVariableBooleana*>(&v))
        return std::make_unique<CargadorLogico>(estudio, indice, *b);
    return std::make_unique<CargadorEstudio>(estudio, indice);
}

// Nearest integer, halves to the even neighbour; false outside 32 bits.
bool EnteroCercano(double x, std::int32_t& entero) {
    const double r = std::nearbyint(x);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return false;
    entero = static_cast<std::int32_t>(r);
    return true;
}

// Every empty value (at or below kValorAusente) becomes the blank mark, in a
// loop without branches that takes several values at a time; whether there
// was any. The marks put in are gathered as bits, which the compiler can OR
// several at a time where it cannot count comparisons of doubles.
bool VaciosAMarca(std::span<double> valores) {
    std::uint64_t marcas = 0;
    for (double& v : valores) {
        const double marca = v <= kValorAusente ? kMarcaVacio : 0.0;
        marcas |= std::bit_cast<std::uint64_t>(marca);
        v = v <= kValorAusente ? kMarcaVacio : v;
    }
    return marcas != 0;
}

// Each record past the one before.
bool Ascendentes(std::span<const int> registros) {
    for (std::size_t k = 1; k < registros.size(); ++k)
        if (registros[k] <= registros[k - 1]) return false;
    return true;
}

// A numeric column's numbers gathered in ascending records into a vector of
// the column's size, the records between keeping the column's own values,
// then given to the column whole.
class ColumnaRetenida {
public:
    // Every record in the column, in full storage or one value throughout,
    // so that the column's own values go back as they are.
    static bool Admite(const TVariableValores<double>& v, int registros) {
        return v.NumRegistros() == registros && (!v.Compacta() || v.ListaValores().Cuenta() <= 1);
    }
    explicit ColumnaRetenida(TVariableValores<double>& v)
        : variable_(v), valores_(memory::ReserveHugePages<double>(static_cast<std::size_t>(v.NumRegistros()))) {}

    // Records desde .. desde + cuenta - 1 are past those gathered and in the column.
    bool Cabe(int desde, std::size_t cuenta) const {
        const std::size_t reunidos = espacio_ >= 0 ? static_cast<std::size_t>(espacio_) : valores_.size();
        return desde >= 0 && static_cast<std::size_t>(desde) >= reunidos &&
               static_cast<std::size_t>(desde) + cuenta <= static_cast<std::size_t>(variable_.NumRegistros());
    }
    // Where the numbers of records desde .. desde + cuenta - 1 (as Cabe
    // takes them) go in the final storage, for the caller to put them there
    // and give them to Bloque in place; room not given so is dropped.
    double* Espacio(int desde, std::size_t cuenta) {
        Descartar();
        Hasta(desde);
        valores_.resize(valores_.size() + cuenta);
        espacio_ = desde;
        return valores_.data() + desde;
    }
    void Bloque(int desde, std::span<const double> valores) {
        if (espacio_ == desde && valores.data() == valores_.data() + desde &&
            static_cast<std::size_t>(desde) + valores.size() == valores_.size()) {
            espacio_ = -1;
            escritos_ = true;
            return;
        }
        Descartar();
        Hasta(desde);
        valores_.insert(valores_.end(), valores.begin(), valores.end());
        escritos_ = true;
    }
    void Uno(int registro, double valor) {
        Descartar();
        Hasta(registro);
        valores_.push_back(valor);
        escritos_ = true;
    }
    void Entregar() {
        Descartar();
        if (!escritos_) return;
        Hasta(variable_.NumRegistros());
        variable_.TomarValores(std::move(valores_));
    }

private:
    void Descartar() {
        if (espacio_ < 0) return;
        valores_.resize(static_cast<std::size_t>(espacio_));
        espacio_ = -1;
    }
    void Hasta(int registro) {
        const std::size_t antes = valores_.size();
        valores_.resize(static_cast<std::size_t>(registro));
        variable_.LeerValores(static_cast<int>(antes), registro - static_cast<int>(antes), valores_.data() + antes);
    }

    TVariableValores<double>& variable_;
    std::vector<double> valores_;
    int espacio_ = -1;  // the first record of the room given out, until its numbers come
    bool escritos_ = false;
};

// The study's write-back for one variable, its type worked out once: numbers
// into numeric columns and, rounded, integer ones; codes into coded and
// logical columns; texts through the study's own reading of them. Synonyms
// take no numbers.
class EscritorEstudio final : public EscritorVariable {
public:
    EscritorEstudio(TEstudi& estudio, int indice, TVariable& v)
        : estudio_(estudio),
          indice_(indice),
          variable_(v),
          reales_(Numerica(v, 3, 4) ? dynamic_cast<TVariableValores<double>*>(&v) : nullptr),
          enteros_(Numerica(v, 1, 1) ? dynamic_cast<TVariableValores<std::int32_t>*>(&v) : nullptr),
          codigos_(dynamic_cast<TVariableCatNom*>(&v)),
          logica_(dynamic_cast<TVariableBooleana*>(&v)),
          real_(reales_ ? dynamic_cast<TVariableReal*>(&v) : nullptr) {}

    void Texto(int registro, const std::string& texto) override {
        Soltar();
        estudio_.EscribirValor(registro, indice_, texto);
    }
    void Entero(int registro, std::int32_t valor) override {
        Soltar();
        if (registro < 0) return;
        if (codigos_) {
            codigos_->PonerValor(registro, valor);
        } else if (logica_) {
            logica_->SetValor(registro, valor == 1);
        }
    }
    void Numero(int registro, double valor) override {
        Soltar();
        if (registro < 0) return;
        std::int32_t entero = 0;
        if (reales_) {
            reales_->PonerValor(registro, valor);
        } else if (enteros_ && EnteroCercano(valor, entero)) {
            enteros_->PonerValor(registro, entero);
        }
    }
    // Metric and ordinal numbers and categorical codes go into the column in
    // one step, an emptied record as the blank mark the empty text stores.
    void Bloque(int desde, std::span<double> valores, bool enteros) override {
        Escribir(desde, valores, enteros, true);
    }
    // Numbers with no empty value among them have no blank mark to take.
    void BloqueAlmacenable(int desde, std::span<double> valores, bool vacios) override {
        Escribir(desde, valores, false, vacios);
    }
    double* Espacio(int desde, std::size_t cuenta) override {
        return retenida_ && retenida_->Cabe(desde, cuenta) ? retenida_->Espacio(desde, cuenta) : nullptr;
    }
    // Metric and ordinal numbers of a plain numeric variable: each key's value
    // goes into the column once.
    void PorClaves(int desde, int cuenta, const ClavesEntradas& claves, std::span<double> valores,
                   bool enteros) override {
        Soltar();
        const int tipo = variable_.TipoVisual();
        if (desde < 0 || enteros || !real_ || !(tipo == 3 || tipo == 4)) {
            EscritorVariable::PorClaves(desde, cuenta, claves, valores, enteros);
            return;
        }
        const bool vacios = VaciosAMarca(valores);
        real_->EscribirPorClaves(desde, cuenta, claves, valores);
        if (vacios) estudio_.Modificado = true;
    }
    // Metric and ordinal numbers go straight into their records; ascending
    // records with no gap go as one block.
    void Dispersos(std::span<const int> registros, std::span<double> valores, bool enteros) override {
        const int tipo = variable_.TipoVisual();
        if (enteros || !reales_ || !(tipo == 3 || tipo == 4) || (!registros.empty() && registros.front() < 0)) {
            Soltar();
            EscritorVariable::Dispersos(registros, valores, enteros);
            return;
        }
        if (!registros.empty() && registros.back() - registros.front() + 1 == static_cast<int>(registros.size())) {
            Bloque(registros.front(), valores, false);
            return;
        }
        if (retenida_ && !registros.empty() && Ascendentes(registros) &&
            retenida_->Cabe(registros.front(), static_cast<std::size_t>(registros.back() - registros.front() + 1))) {
            if (VaciosAMarca(valores)) estudio_.Modificado = true;
            for (std::size_t k = 0; k < registros.size(); ++k) retenida_->Uno(registros[k], valores[k]);
            return;
        }
        Soltar();
        const bool vacios = VaciosAMarca(valores);
        reales_->EscribirDispersos(registros, valores);
        if (vacios) estudio_.Modificado = true;
    }

    // A metric or ordinal variable whose column takes its numbers back whole.
    void Retener() override {
        const int tipo = variable_.TipoVisual();
        if (!retenida_ && reales_ && (tipo == 3 || tipo == 4) && ColumnaRetenida::Admite(*reales_, estudio_.NumRegistros()))
            retenida_.emplace(*reales_);
    }
    void Soltar() override {
        if (!retenida_) return;
        retenida_->Entregar();
        retenida_.reset();
    }

private:
    // Bloque; without marcar no value is empty (at or below kValorAusente).
    void Escribir(int desde, std::span<double> valores, bool enteros, bool marcar) {
        if (retenida_ && !enteros && retenida_->Cabe(desde, valores.size())) {
            if (marcar && VaciosAMarca(valores)) estudio_.Modificado = true;
            retenida_->Bloque(desde, valores);
            return;
        }
        Soltar();
        const int tipo = variable_.TipoVisual();
        if (desde < 0 || !(enteros ? codigos_ && tipo == 1 : reales_ && (tipo == 3 || tipo == 4))) {
            EscritorVariable::Bloque(desde, valores, enteros);
            return;
        }
        bool vacios = false;
        if (enteros) {
            std::vector<std::int32_t> codigos(valores.size());
            for (std::size_t k = 0; k < valores.size(); ++k) {
                vacios = vacios || valores[k] <= kValorAusente;
                codigos[k] = valores[k] <= kValorAusente ? kEnteroVacio : static_cast<std::int32_t>(valores[k]);
            }
            codigos_->PonerValores(desde, codigos);
        } else {
            vacios = marcar && VaciosAMarca(valores);
            reales_->PonerValores(desde, valores);
        }
        if (vacios) estudio_.Modificado = true;
    }
    static bool Numerica(const TVariable& v, int tipo, int otro) {
        return v.TipoVisual() != TVariableSinonimo::kTipoVisual && (v.TipoDato() == tipo || v.TipoDato() == otro);
    }

    TEstudi& estudio_;
    int indice_;
    TVariable& variable_;
    TVariableValores<double>* reales_;
    TVariableValores<std::int32_t>* enteros_;
    TVariableCatNom* codigos_;
    TVariableBooleana* logica_;
    TVariableReal* real_;
    std::optional<ColumnaRetenida> retenida_;
};

// A condition compiled once with a compiler of its own, run record by record.
class CondicionEstudio final : public CondicionRegistros {
public:
    explicit CondicionEstudio(TEstudi* estudio) : compilador_(estudio) {}

    bool Compilar(const std::string& texto) {
        return compilador_.CompilarCondicion(texto).sinErrores;
    }
    bool Cumple(int registro) override {
        compilador_.Ejecutor().EjecutarRegistros(registro, TEjeCodComp::kModoRegistro);
        return compilador_.Compilador().Resultado() == 1.0;
    }

private:
    TCompiladorEstudio compilador_;
};


// Puts the keyword table back when it goes out of scope.
class TablaRestaurada {
public:
    TablaRestaurada(TCompExpAri& compilador, std::uint8_t tabla)
        : compilador_(compilador), anterior_(compilador.TablaPalabras()) {
        compilador_.SetTablaPalabras(tabla);
    }
    ~TablaRestaurada() { compilador_.SetTablaPalabras(anterior_); }
    TablaRestaurada(const TablaRestaurada&) = delete;
    TablaRestaurada& operator=(const TablaRestaurada&) = delete;

private:
    TCompExpAri& compilador_;
    std::uint8_t anterior_;
};

}  // namespace

TCondicionCompilada CondicionDeCompilador(TCompExpAri& compilador) {
    TCondicionCompilada c;
    c.sinErrores = !compilador.TieneErrores();
    c.tipoResultado = compilador.TipoResultado();
    if (c.sinErrores) {
        ByteWriter w;
        compilador.GuardarEnStream(w);
        c.codigo = w.Take();
    }
    return c;
}

// ---- access

TAccesoEstudio::TAccesoEstudio(TEstudi* estudio) : estudio_(estudio) {}

TAccesoEstudio::~TAccesoEstudio() = default;

void TAccesoEstudio::AsignarEstudio(TEstudi* estudio) {
    estudio_ = estudio;
    cargadores_.clear();
}

int TAccesoEstudio::NumRegistros() const { return estudio_ ? estudio_->NumRegistros() : 0; }

int TAccesoEstudio::NumRegistrosSeleccionados() const {
    return estudio_ ? estudio_->NumRegistrosSeleccionados() : 0;
}

bool TAccesoEstudio::RegistroSeleccionado(int registro) const {
    return estudio_ && estudio_->RegistroSeleccionado(registro);
}

void TAccesoEstudio::MarcarSeleccionado(int registro, bool seleccionado) {
    if (estudio_) estudio_->MarcarSeleccionado(registro, seleccionado);
}

int TAccesoEstudio::RegistroActual() const { return estudio_ ? estudio_->RegistroActual() : 0; }

void TAccesoEstudio::FijarRegistroActual(int registro) {
    if (estudio_) estudio_->FijarRegistroActual(registro);
}

TAccesoEstudio::Entrada* TAccesoEstudio::Preparada(int variable) {
    TVariable* v = estudio_ ? estudio_->Variable(variable) : nullptr;
    if (!v) return nullptr;
    if (cargadores_.size() < static_cast<std::size_t>(estudio_->NumVariables()))
        cargadores_.resize(static_cast<std::size_t>(estudio_->NumVariables()));
    Entrada& e = cargadores_[static_cast<std::size_t>(variable)];
    // The same address may be another object once the list has changed.
    const std::uint64_t cambios = estudio_->CambiosVariables();
    if (e.variable != v || e.cambios != cambios || !e.cargador) {
        e.variable = v;
        e.cambios = cambios;
        e.cargador = NuevoCargador(*estudio_, variable, *v);
        e.escritor = std::make_unique<EscritorEstudio>(*estudio_, variable, *v);
    }
    return &e;
}

const CargadorVariable* TAccesoEstudio::Cargador(int variable) {
    Entrada* e = Preparada(variable);
    return e ? e->cargador.get() : nullptr;
}

EscritorVariable* TAccesoEstudio::Escritor(int variable) {
    Entrada* e = Preparada(variable);
    return e ? e->escritor.get() : nullptr;
}

void TAccesoEstudio::EscribirTexto(int registro, int variable, const std::string& texto) {
    if (EscritorVariable* e = Escritor(variable)) e->Texto(registro, texto);
}

void TAccesoEstudio::EscribirEntero(int registro, int variable, std::int32_t valor) {
    if (EscritorVariable* e = Escritor(variable)) e->Entero(registro, valor);
}

void TAccesoEstudio::EscribirNumero(int registro, int variable, double valor) {
    if (EscritorVariable* e = Escritor(variable)) e->Numero(registro, valor);
}

std::unique_ptr<CondicionRegistros> TAccesoEstudio::CompilarCondicion(const std::string& texto) {
    auto condicion = std::make_unique<CondicionEstudio>(estudio_);
    if (!condicion->Compilar(texto)) return nullptr;
    return condicion;
}

// ---- compiler bound to a study

TCompiladorEstudio::TCompiladorEstudio(TEstudi* estudio) : acceso_(estudio) {
    auto ejecutor = std::make_unique<TEjeCodComp>(estudio, &acceso_);
    ejecutor_ = ejecutor.get();
    compilador_ = std::make_unique<TCompExpAri>(estudio, estudio, false, std::string(), std::move(ejecutor));
}

TCompiladorEstudio::~TCompiladorEstudio() { compilador_->LiberarCodigo(); }

void TCompiladorEstudio::AsignarEstudio(TEstudi* estudio) {
    acceso_.AsignarEstudio(estudio);
    compilador_->AsignarEstudio(estudio, estudio);
    // The same text names other variables in another study.
    compilador_->AsignarTexto(std::string());
}

TCondicionCompilada TCompiladorEstudio::CompilarCondicion(const std::string& condicion) {
    compilador_->AsignarTexto("RESULT:=" + condicion + ";");
    compilador_->Compilar();
    return CondicionDeCompilador(*compilador_);
}

// ---- the shared compiler

TCondicionCompilada TCompiladorCompartidoEstudio::CompilarCondicion(const std::string& condicion) {
    return compilador_.CompilarCondicion(condicion);
}

TCondicionCompilada TCompiladorCompartidoEstudio::CompilarCondicionAlmacenada(const std::string& almacenada) {
    const TablaRestaurada tabla(Compilador(), kTablaInterna);
    return compilador_.CompilarCondicion(almacenada);
}

void TCompiladorCompartidoEstudio::ConNombresInternos(const std::function<void()>& trabajo) {
    const TablaRestaurada tabla(Compilador(), kTablaInterna);
    trabajo();
}

TCompiladorCompartidoEstudio& CompiladorCompartido() {
    Workspace& ws = CurrentWorkspace();
    if (auto* propio = dynamic_cast<TCompiladorCompartidoEstudio*>(ws.Compilador.get())) return *propio;
    TEstudi* actual = ws.EntradaActual ? ws.EntradaActual->Estudio() : nullptr;
    auto nuevo = std::make_unique<TCompiladorCompartidoEstudio>(actual);
    TCompiladorCompartidoEstudio& referencia = *nuevo;
    ws.Compilador = std::move(nuevo);
    return referencia;
}

void InstalarCompiladorCompartido() {
    CompiladorCompartido();
    CurrentWorkspace().SeleccionPorCondicion = SeleccionarPorCondicion;
    InstalarCompiladorCondiciones(
        [](const std::string& condicion) { return CompiladorCompartido().CompilarCondicion(condicion); });
}
