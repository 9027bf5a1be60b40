#pragma once
// What the numeric and the integer-coded variables share: a column of values
// in compact or full storage, the four marks with their per-variable
// equivalents, the "Intro" value, texts to values and the record operations.
// TMarcas gives each value type its marks and its text rules.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/ListaGeneral.h"
#include "model/SpecialValues.h"
#include "model/VariableFisica.h"

template <typename T>
struct TMarcas;

template <>
struct TMarcas<double> {
    static constexpr double kVacio = kMarcaVacio;
    static constexpr double kMas = kMarcaNS;
    static constexpr double kAmp = kMarcaNC;
    static constexpr double kGuion = kMarcaGuion;
    // A number with the regional decimal separator.
    static bool Leer(std::string_view texto, double& valor);
    // General number form with the regional decimal separator.
    static std::string Texto(double valor);
    // Any double at or below the threshold is a mark, never a number.
    static bool EsNumero(double v) { return v > kUmbralMarca; }
    static bool BajoMarcas(double v) { return v < kUmbralMarca; }
    static bool EsVacioPropio(double v);
};

template <>
struct TMarcas<std::int32_t> {
    static constexpr std::int32_t kVacio = kEnteroVacio;
    static constexpr std::int32_t kMas = kEnteroNS;
    static constexpr std::int32_t kAmp = kEnteroNC;
    static constexpr std::int32_t kGuion = kEnteroGuion;
    // Codes are never negative: a text with a minus sign is refused.
    static bool Leer(std::string_view texto, std::int32_t& valor);
    static std::string Texto(std::int32_t valor);
    static bool EsNumero(std::int32_t v) { return v > kVacio || v < kGuion; }
    static bool BajoMarcas(std::int32_t v) { return v < kEnteroSinValor; }
    // -1, no value, also counts as blank.
    static bool EsVacioPropio(std::int32_t v) { return v == kVacio || v == kEnteroSinValor; }
};

template <typename T>
class TVariableValores : public TVariableFisica {
public:
    using Marcas = TMarcas<T>;

    TVariableValores(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones);

    // The record's value; the blank mark past the end. Never allocates.
    T Valor(int registro) const {
        return registro >= 0 && registro < columna_.Num() ? columna_.Leer(registro) : Marcas::kVacio;
    }
    // Storage-level read and write; the write sets the modified flag.
    T LeerValor(int registro) const { return Valor(registro); }
    // Valor of records desde .. desde + cuenta - 1 into destino, in one step.
    void LeerValores(int desde, int cuenta, T* destino) const { columna_.LeerBloque(desde, cuenta, destino); }
    void EscribirValor(int registro, T valor);
    // Storage-level bulk write, for importers and every path that fills many
    // records: valores[k] goes to record desde + k exactly as EscribirValor
    // would put it (marks as their stored values, compact storage turning full
    // at the 255th distinct value), the column first growing with blanks up to
    // desde. A negative desde writes nothing. Sets the modified flag.
    void EscribirValores(int desde, std::span<const T> valores);
    // EscribirValores(0, valores), the vector becoming the column's full
    // storage where the write leaves it full.
    void TomarValores(std::vector<T>&& valores);
    // EscribirValores from record 0 of tabla[indices[k]], each table entry
    // looked up once. Sets the modified flag.
    void EscribirPorTabla(std::span<const T> tabla, std::span<const std::int32_t> indices);
    // EscribirValor of valores[k] into record registros[k], in order.
    void EscribirDispersos(std::span<const int> registros, std::span<const T> valores);
    // EscribirValores of the cuenta values valores[claves.Clave(desde + k)],
    // each key's value looked up in the value list once.
    void EscribirPorClaves(int desde, int cuenta, const ClavesEntradas& claves, std::span<const T> valores);
    // Records desde .. desde + cuenta - 1 all take the value, in one step.
    void LlenarValores(int desde, int cuenta, T valor);
    // EscribirValor of the value into each record, in order.
    void LlenarRegistros(std::span<const int> registros, T valor);
    bool Compacta() const { return columna_.Compacta(); }
    // The stored column, for passes that read many records at once.
    const TColumnaDatos<T>& Columna() const { return columna_; }
    const TListaGeneral<T>& ListaValores() const { return columna_.Lista(); }

    // True for "", "&", "-", " ", "+", "," and "." and for a text that reads as a value.
    static bool TextoValido(const std::string& texto);
    // Records from the count up to the one before get the blank mark first.
    virtual void PonerValor(int registro, T valor);
    // PonerValor for each value in one step: valores[k] goes to record
    // desde + k, a class that refuses or replaces values doing so for each.
    virtual void PonerValores(int desde, std::span<const T> valores);
    // A refused text changes nothing; otherwise the value, then the column
    // width for the text's length.
    virtual void PonerValorTexto2(int registro, const std::string& texto);
    // The display text: marks and equivalents as their texts.
    virtual std::string TextoValor(int registro) const = 0;

    std::string GetValorGuion() const override;
    std::string GetValorVacio() const override;
    std::string GetValorMas() const override;
    std::string GetValorAmp() const override;
    // Each ignores the two other marks, unsets on the empty text or its own
    // mark, and otherwise takes a text that reads as a value.
    void SetValorGuion(const std::string& texto) override;
    void SetValorVacio(const std::string& texto) override;
    void SetValorMas(const std::string& texto) override;
    void SetValorAmp(const std::string& texto) override;
    T EquivalenteGuion() const { return eqGuion_; }
    T EquivalenteVacio() const { return eqVacio_; }
    T EquivalenteMas() const { return eqMas_; }
    T EquivalenteAmp() const { return eqAmp_; }
    bool SinEquivalentes() const { return sinEquivalentes_; }
    void ActualizarSinEquivalentes();

    bool EsGuion(int registro) const override { return EsMarca(Valor(registro), Marcas::kGuion, eqGuion_); }
    bool EsMas(int registro) const override { return EsMarca(Valor(registro), Marcas::kMas, eqMas_); }
    bool EsAmp(int registro) const override { return EsMarca(Valor(registro), Marcas::kAmp, eqAmp_); }
    bool EsVacio(int registro) const override;
    bool EsEspecial(int registro) const override;
    // Labels of the codes holding the value, joined by the list separator;
    // the display text when no code holds it.
    std::string TextosCodigos(int registro) const override;
    std::unique_ptr<TIntegerList> CodigosDeRegistro(int registro) const override;
    int NumeroValores() const override { return NumRegistros(); }

    T ValorIntro() const { return intro_; }
    std::string GetTextoActual() const override;
    void SetTextoActual(const std::string& texto) override;

    // The statistic names are shown in tables.
    bool NombreEstadisticos = false;

    int NumRegistros() const override { return columna_.Num(); }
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

protected:
    // The value of a valid text: marks for the one-character marks, else the number.
    static T ValorDeTexto(const std::string& texto);
    // The mark that an equivalent stands for, tested in the order given; the
    // value's own text when none matches.
    std::string TextoEquivalente(T valor, std::initializer_list<T> orden, std::string numero) const;
    // "Intro" value, then the blank, "+", "&" and "-" equivalents.
    void GuardarMarcas(ByteWriter& w) const;
    bool LeerMarcas(ByteReader& r);
    // The compact flag byte: 1 compact, 0 full; anything else is refused.
    void GuardarCompacta(ByteWriter& w) const { w.WriteU8(columna_.Compacta() ? 1 : 0); }
    static bool LeerCompacta(ByteReader& r, bool& compacta);
    void GuardarColumna(ByteWriter& w, bool conDatos) const { columna_.GuardarDatos(w, conDatos); }
    bool LeerColumna(ByteReader& r, bool conDatos, bool compacta) {
        return columna_.LeerDatos(r, conDatos, compacta);
    }
    // int32 size 1, then the statistic-names flag; the reader takes the first
    // byte of a block of any size above 0.
    void GuardarNombreEstadisticos(ByteWriter& w) const;
    bool LeerNombreEstadisticos(ByteReader& r);
    // "+", "&" and "-" for their marks, empty for any other value.
    static std::string TextoMarca(T valor);

private:
    bool EsMarca(T v, T marca, T equivalente) const;
    T EquivalenteDe(T marca) const;
    void FijarEquivalente(T& destino, T marca, const std::string& texto, std::string_view propia,
                          std::initializer_list<std::string_view> ignorados);

    TColumnaDatos<T> columna_{Marcas::kVacio};
    T intro_ = Marcas::kAmp;
    T eqVacio_ = Marcas::kVacio;
    T eqMas_ = Marcas::kMas;
    T eqAmp_ = Marcas::kAmp;
    T eqGuion_ = Marcas::kGuion;
    bool sinEquivalentes_ = true;
};

extern template class TVariableValores<double>;
extern template class TVariableValores<std::int32_t>;
