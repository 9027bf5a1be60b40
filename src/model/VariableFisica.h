#pragma once
// Variables that keep one value per interview record in memory, with their
// entry rules (jumps, filters, checks), and the logical variable, one byte per
// record.
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/Saltos.h"
#include "model/SpecialValues.h"
#include "model/Variable.h"

class TVariableFisica : public TVariable {
public:
    TVariableFisica(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones);
    TVariableFisica(const std::string& nombre, std::uint8_t tipoCodigo);

    bool TieneDatos() const override { return true; }
    TVariableFisica* ComoFisica() override { return this; }
    // Definition record: the base part, the recording comment, the rule for
    // codes that do not exist, then the jump, filter and check lists.
    bool LeerDeStream(ByteReader& r, bool conDatos) override;
    bool GuardarEnStream(ByteWriter& w, bool conDatos) override;
    // Data record: the base part, then one sized block of extras per rule list.
    bool LeerDatosDeStream(ByteReader& r, bool conDatos) override;
    bool GuardarDatosEnStream(ByteWriter& w, bool conDatos) override;

    // The "Intro" value of the recording as text; marks as "+", "&", "-".
    virtual std::string GetTextoActual() const = 0;
    virtual void SetTextoActual(const std::string& texto) = 0;
    virtual int NumRegistros() const = 0;
    // Stores the text's value after the last record: the new count, or -1
    // when the text was refused and nothing was added.
    virtual int AnadirValorTexto(const std::string& texto) = 0;
    // Below the count the values from the record on move up by one first.
    virtual void InsertarValorTexto(int registro, const std::string& texto) = 0;
    virtual void BorrarRegistro(int registro) = 0;
    virtual void IntercambiarRegistros(int a, int b) = 0;
    // Records a to b inclusive; ignored unless 0 <= a <= b < count.
    virtual void BorrarRegistros(int a, int b) = 0;
    // Drops every record whose flag is non-zero in one pass, the others keeping
    // their order; flags past the last record are ignored, records past the
    // last flag are kept.
    virtual void Compactar(const std::vector<std::uint8_t>& borrar) = 0;
    // Puts record orden[k] at position k in one pass, orden being a
    // permutation of 0..orden.size()-1; a shorter column first grows with
    // blank records, records past the order stay where they are.
    virtual void Permutar(const std::vector<int>& orden) = 0;
    virtual void VaciarDatos() = 0;
    void ReservarBloque1() { SetNumRegistros(200); }
    void ReservarBloque2() { SetNumRegistros(400); }
    // Records added by growing hold the blank answer.
    virtual void SetNumRegistros(int n) = 0;
    // Records desde .. desde + cuenta - 1 hold the empty answer, as the empty
    // text written into each of them leaves them, in one typed step; the
    // column grows as those writes would grow it, other records stay.
    virtual void RellenarBlancos(int desde, int cuenta) = 0;

    // Codes that do not exist at entry: 0 refuse, 1 accept, 2 accept and add.
    static constexpr std::uint8_t kNoAceptar = 0;
    static constexpr std::uint8_t kAceptar = 1;
    static constexpr std::uint8_t kAceptarYAnadir = 2;

    std::string ComentarioGrabacion;  // COMGRA
    std::uint8_t CodigosNoExistentes = kNoAceptar;
    TSaltoList Saltos;
    TSaltoList Filtros;
    TControlList Controles;
};

// Hands each record that the flags keep to mover(record, new position), in
// order, whenever the two differ; answers how many records are kept.
template <class Mover>
int MoverConservados(int n, const std::vector<std::uint8_t>& borrar, Mover mover) {
    int destino = 0;
    for (int r = 0; r < n; ++r) {
        if (static_cast<std::size_t>(r) < borrar.size() && borrar[static_cast<std::size_t>(r)] != 0) continue;
        if (destino != r) mover(r, destino);
        ++destino;
    }
    return destino;
}

// Keeps the records of a vector that the flags keep, in order.
template <class Vector>
void CompactarVector(Vector& v, const std::vector<std::uint8_t>& borrar) {
    const int n = static_cast<int>(v.size());
    const int quedan = MoverConservados(n, borrar, [&v](int r, int d) {
        v[static_cast<std::size_t>(d)] = std::move(v[static_cast<std::size_t>(r)]);
    });
    v.resize(static_cast<std::size_t>(quedan));
}

// Element orden[k] at position k; v holds at least orden.size() elements.
template <class Vector>
void PermutarVector(Vector& v, const std::vector<int>& orden) {
    Vector nuevo;
    nuevo.reserve(v.size());
    for (int k : orden) nuevo.push_back(std::move(v[static_cast<std::size_t>(k)]));
    for (std::size_t k = orden.size(); k < v.size(); ++k) nuevo.push_back(std::move(v[k]));
    v = std::move(nuevo);
}

// Logical variable: 1 true, 0 false, 253 "+", 254 "&", 255 "-", 252 blank.
class TVariableBooleana : public TVariableFisica {
public:
    static constexpr std::uint8_t kTipoCodigo = 16;
    static constexpr std::uint8_t kFalso = 0;
    static constexpr std::uint8_t kVerdadero = 1;

    explicit TVariableBooleana(const std::string& nombre, std::uint8_t tipoCodigo = kTipoCodigo);
    TVariableBooleana(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones);

    // Past the end the records up to it are first filled with false.
    void SetValor(int registro, bool valor) { Poner(registro, valor ? kVerdadero : kFalso, kFalso); }
    // Exactly n records, each holding valor.
    void LlenarTodos(int n, bool valor);
    // Bulk write of stored bytes (1, 0 or a mark byte): bytes[k] goes to
    // record desde + k, the column first growing with false up to desde, as
    // SetValor does. A negative desde writes nothing.
    void EscribirBytes(int desde, std::span<const std::uint8_t> bytes);
    // The number of records holding true.
    int CuentaVerdaderos() const;
    // The stored bytes, one per record.
    const std::vector<std::uint8_t>& Bytes() const { return datos_; }
    // Exchanges the stored bytes with the given ones, in one step.
    void IntercambiarBytes(std::vector<std::uint8_t>& bytes);
    // True only for a record holding 1.
    bool Valor(int registro) const { return Byte(registro) == kVerdadero; }
    // The stored byte; the blank byte past the end.
    std::uint8_t Byte(int registro) const {
        return registro >= 0 && registro < NumRegistros() ? datos_[static_cast<std::size_t>(registro)] : kLogicoVacio;
    }
    // "", "+", "&", "-", "1", "0", and "TRUE" and "FALSE" in any case.
    static bool TextoValido(const std::string& texto);
    // "True", "False", "+", "&", "-"; empty for blank, any other byte and past the end.
    std::string TextoValor(int registro) const;
    // Nothing for a refused text; records skipped past the end hold blank.
    void SetValorTexto(int registro, const std::string& texto);

    int TipoDato() const override { return 16; }
    int ClaseCodigos() const override { return 14; }
    bool Indicador16() const override { return true; }
    bool Indicador17() const override { return true; }
    // A logical variable has no equivalents of the marks: the getters give the
    // marks themselves and the setters change nothing.
    std::string GetValorGuion() const override { return "-"; }
    void SetValorGuion(const std::string&) override {}
    std::string GetValorVacio() const override { return {}; }
    void SetValorVacio(const std::string&) override {}
    std::string GetValorMas() const override { return "+"; }
    std::string GetValorAmp() const override { return "&"; }
    void SetValorMas(const std::string&) override {}
    void SetValorAmp(const std::string&) override {}
    // The marks of a logical variable are no special answers.
    bool EsGuion(int) const override { return false; }
    bool EsMas(int) const override { return false; }
    bool EsAmp(int) const override { return false; }
    bool EsVacio(int) const override { return false; }
    bool EsEspecial(int) const override { return false; }
    // A logical variable has no codes: empty text, empty list.
    std::string TextosCodigos(int registro) const override;
    std::unique_ptr<TIntegerList> CodigosDeRegistro(int registro) const override;
    // A logical variable has no "Intro" value: empty, and setting it does nothing.
    std::string GetTextoActual() const override { return {}; }
    void SetTextoActual(const std::string&) override {}
    // The definition record carries the data bytes after the stored-data part.
    bool LeerDeStream(ByteReader& r, bool conDatos) override;
    bool GuardarEnStream(ByteWriter& w, bool conDatos) override;

    int NumRegistros() const override { return static_cast<int>(datos_.size()); }
    int AnadirValorTexto(const std::string& texto) override;
    void InsertarValorTexto(int registro, const std::string& texto) override;
    void BorrarRegistro(int registro) override;
    void IntercambiarRegistros(int a, int b) override;
    void BorrarRegistros(int a, int b) override;
    void Compactar(const std::vector<std::uint8_t>& borrar) override;
    void Permutar(const std::vector<int>& orden) override;
    void VaciarDatos() override;
    void SetNumRegistros(int n) override;
    void RellenarBlancos(int desde, int cuenta) override;

private:
    static std::uint8_t ByteDeTexto(const std::string& texto);
    // Inline: the selection runs write every record's flag through it.
    void Poner(int registro, std::uint8_t byte, std::uint8_t relleno) {
        if (registro < 0) return;
        const auto r = static_cast<std::size_t>(registro);
        if (r >= datos_.size()) Ampliar(r + 1, relleno);
        datos_[r] = byte;
        modificado_ = true;
    }
    void Ampliar(std::size_t n, std::uint8_t relleno);

    std::vector<std::uint8_t> datos_;
};
