#pragma once
// Reads one variable record by record during a table's pass over the records,
// without allocating per record: its codes in the detailed form of
// CodigosDeValorDetalle (the codes holding the value, or one negative number
// for a special answer: -4 "+", -3 "&", -2 "-", -1 blank or no code), its
// numeric value, its rounded value and, for multiple and virtual variables,
// the number of valid responses with the per-code counts. Stored integer,
// numeric and multiple-response columns are read by their typed values and
// each distinct value is classified once; other kinds go through the study's
// accessors. The variable and its values must not change during the pass.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TCodComList;

// The records follow one another: registros[k] is registros[0] + k. Every
// record is looked at, without a branch, so that the loop vectorises.
inline bool RegistrosSeguidos(std::span<const int> registros) {
    if (registros.empty()) return true;
    const int primero = registros[0];
    // Needed for any run that follows on: most lists that do not are told here.
    if (registros.back() - primero != static_cast<int>(registros.size()) - 1) return false;
    unsigned distintos = 0;
    for (std::size_t k = 1; k < registros.size(); ++k)
        distintos |= static_cast<unsigned>(registros[k] ^ (primero + static_cast<int>(k)));
    return distintos == 0;
}

// How many records from registro on, below hasta and up to cabida of them,
// are all selected (selection byte masked by mascara equal to verdadero),
// looked at without a branch per record; 0 when some is not.
inline std::size_t TodosSeleccionados(const std::uint8_t* seleccion, std::uint8_t mascara, std::uint8_t verdadero,
                                      std::size_t registro, std::size_t hasta, std::size_t cabida) {
    const std::size_t tramo = std::min(cabida, hasta - std::min(registro, hasta));
    const std::uint8_t* bytes = seleccion + registro;
    std::uint8_t otros = 0;
    for (std::size_t k = 0; k < tramo; ++k) otros |= static_cast<std::uint8_t>((bytes[k] & mascara) ^ verdadero);
    return otros == 0 ? tramo : 0;
}

// The selected records from registro on and below hasta into lote, up to
// cabida of them, one by one; registro ends after the last record looked at.
inline std::size_t ElegirSeleccionados(const std::uint8_t* seleccion, std::uint8_t mascara, std::uint8_t verdadero,
                                       std::size_t& registro, std::size_t hasta, int* lote, std::size_t cabida) {
    std::size_t m = 0;
    for (; registro < hasta && m < cabida; ++registro) {
        lote[m] = static_cast<int>(registro);
        m += (seleccion[registro] & mascara) == verdadero;
    }
    return m;
}

// lote[k] = primero + k for k below cuantos, in int, four to a vector step.
inline void NumerarSeguidos(int* lote, int primero, int cuantos) {
    for (int k = 0; k < cuantos; ++k) lote[k] = primero + k;
}

// The same, a stretch all selected numbered at once. Answers how many.
inline std::size_t SeleccionadosDesde(const std::uint8_t* seleccion, std::uint8_t mascara, std::uint8_t verdadero,
                                      std::size_t& registro, std::size_t hasta, int* lote, std::size_t cabida) {
    const std::size_t tramo = TodosSeleccionados(seleccion, mascara, verdadero, registro, hasta, cabida);
    if (tramo == 0) return ElegirSeleccionados(seleccion, mascara, verdadero, registro, hasta, lote, cabida);
    NumerarSeguidos(lote, static_cast<int>(registro), static_cast<int>(tramo));
    registro += tramo;
    return tramo;
}

class TLectorVariable {
public:
    // The classification list must outlive the reader.
    static std::unique_ptr<TLectorVariable> Crear(int variable, const TCodComList& clasificacion);
    virtual ~TLectorVariable() = default;

    // Valid until the next call for another record.
    virtual std::span<const std::int32_t> Codigos(int registro) = 0;
    // The codes of a run of records at once; CodigosEn(k) gives those of
    // registros[k] until the next run. Without espacios only the distinct-value
    // numbers are kept where the reader has them (HuecosTramo, CodigosDeHueco).
    virtual void LeerTramo(std::span<const int> registros, bool espacios = true);
    // The reader numbers the distinct values it classifies (HuecosTramo).
    virtual bool NumeraValores() const { return false; }
    // The codes of a distinct-value number.
    virtual std::span<const std::int32_t> CodigosDeHueco(int) const { return {}; }
    // The compact entry number of each of the first num records of the
    // column read (every record of an entry holds its value), or null.
    virtual const std::uint8_t* EntradasCompactas(int& num) const {
        num = 0;
        return nullptr;
    }
    std::span<const std::int32_t> CodigosEn(int k) const { return espacios_[static_cast<std::size_t>(k)]; }
    // The same for the whole run, and the distinct-value numbers (or null).
    const std::span<const std::int32_t>* EspaciosTramo() const { return espacios_.data(); }
    const int* HuecosTramo() const { return huecos_.empty() ? nullptr : huecos_.data(); }
    // Some value of the run has no number (HuecosTramo holds -1 for it).
    bool TramoConSinNumero() const { return conSinNumero_; }
    // The number of the distinct classified value of registros[k] when the
    // reader keeps one (the same number, the same codes); -1 otherwise.
    int HuecoEn(int k) const {
        return static_cast<std::size_t>(k) < huecos_.size() ? huecos_[static_cast<std::size_t>(k)] : -1;
    }
    // The number of the distinct value of an entry the record holds (the
    // value classified there when met first); -1 when it has none.
    virtual int HuecoDeEntrada(std::uint8_t, int) { return -1; }
    // The distinct-value numbers of a run of records all held in compact
    // storage, straight from their entries into huecos; false when some
    // record is past the storage or some value has no number.
    virtual bool HuecosDeEntradas(std::span<const int>, int*) { return false; }
    // The distinct-value number of each compact entry (negative: none yet,
    // HuecoDeEntrada gives it); null without compact storage.
    virtual const int* NumerosDeEntradas() const { return nullptr; }
    // The values (or rounded values) of a run of records.
    virtual void ValoresTramo(std::span<const int> registros, bool redondeados, std::vector<double>& valores);
    // ValorNumericoActual at the record.
    virtual double Valor(int registro) = 0;
    // ValorActualRedondeado at the record.
    virtual double ValorRedondeado(int registro) { return Valor(registro); }
    // The answers that are codes, less the excluded ones; Cuenta and
    // FueraDeCodigos then describe the same record.
    virtual double Respuestas(int registro) = 0;
    // How often the record's answers named the code (counted for codes that
    // group several values, as the study counts them).
    int Cuenta(int codigo) const {
        return codigo >= 0 && codigo < static_cast<int>(cuentas_.size()) ? cuentas_[static_cast<std::size_t>(codigo)]
                                                                          : 0;
    }
    int FueraDeCodigos() const { return fuera_; }

protected:
    // The codes of records whose value has no number of its own are copied
    // into the run; the spans are made once all are copied.
    void EmpezarTramo(std::size_t n) {
        tramo_.clear();
        inicios_.assign(n + 1, 0);
        espacios_.resize(n);
    }
    void CopiarAlTramo(std::size_t k, std::span<const std::int32_t> codigos) {
        inicios_[k] = static_cast<std::uint32_t>(tramo_.size());
        tramo_.insert(tramo_.end(), codigos.begin(), codigos.end());
        inicios_[k + 1] = static_cast<std::uint32_t>(tramo_.size());
    }
    std::span<const std::int32_t> Copiado(std::size_t k) const {
        return {tramo_.data() + inicios_[k], tramo_.data() + inicios_[k + 1]};
    }

    std::vector<std::int32_t> tramo_;
    std::vector<std::uint32_t> inicios_;
    std::vector<std::span<const std::int32_t>> espacios_;
    std::vector<int> huecos_;
    bool conSinNumero_ = false;
    std::vector<int> cuentas_;
    std::vector<int> tocadas_;
    int fuera_ = 0;
    void LimpiarCuentas() {
        for (int c : tocadas_) cuentas_[static_cast<std::size_t>(c)] = 0;
        tocadas_.clear();
        fuera_ = 0;
    }
    void Contar(int codigo) {
        if (codigo < 0 || codigo >= static_cast<int>(cuentas_.size())) return;
        if (cuentas_[static_cast<std::size_t>(codigo)]++ == 0) tocadas_.push_back(codigo);
    }
};
