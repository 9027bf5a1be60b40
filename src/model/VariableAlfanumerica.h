#pragma once
// The text variable: one free text per record, classified by text codes. The
// values travel in the definition record as one CR LF line per record.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/VariableFisica.h"

class TPropietats;

// The lines of a value block, each ended by CR LF (the last may lack it);
// false when there are not exactly cuenta of them.
bool LineasDeBloque(std::string_view bloque, std::int32_t cuenta, std::vector<std::string_view>& lineas);
// A value as one line of a value block: a CR LF inside it becomes a blank, so
// that the block keeps one line per record.
std::string LineaDeBloque(std::string_view valor);

class TVariableAlfanumerica : public TVariableFisica {
public:
    static constexpr std::uint8_t kTipoCodigo = 5;
    static constexpr std::int32_t kLongitudInicial = 150;

    // The "Intro" value comes from the study options.
    TVariableAlfanumerica(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones);
    explicit TVariableAlfanumerica(const std::string& nombre, std::uint8_t tipoCodigo = kTipoCodigo);

    // Each setter refuses the texts of the two other marks it could be taken for.
    std::string GetValorGuion() const override { return guion_; }
    void SetValorGuion(const std::string& texto) override;
    std::string GetValorVacio() const override { return vacio_; }
    void SetValorVacio(const std::string& texto) override;
    std::string GetValorMas() const override { return mas_; }
    std::string GetValorAmp() const override { return amp_; }
    void SetValorMas(const std::string& texto) override;
    void SetValorAmp(const std::string& texto) override;

    int TipoDato() const override { return 5; }
    int ClaseCodigos() const override { return 5; }
    bool Indicador16() const override { return true; }
    bool Indicador17() const override { return true; }

    // Definition record: the stored-data part, the "Intro" value, the blank,
    // "+", "&" and "-" equivalents, the count and the sized block of lines.
    bool LeerDeStream(ByteReader& r, bool conDatos) override;
    bool GuardarEnStream(ByteWriter& w, bool conDatos) override;

    // A record out of range reads as the empty text.
    bool EsGuion(int registro) const override;
    bool EsMas(int registro) const override;
    bool EsAmp(int registro) const override;
    bool EsVacio(int registro) const override;
    bool EsEspecial(int registro) const override;
    // Labels of the text codes holding the record's text, joined by the list
    // separator; the text itself when none does.
    std::string TextosCodigos(int registro) const override;
    std::unique_ptr<TIntegerList> CodigosDeRegistro(int registro) const override;
    int NumeroValores() const override { return NumRegistros(); }

    std::string GetTextoActual() const override { return valorIntro_; }
    // " " is stored as the empty text.
    void SetTextoActual(const std::string& texto) override;
    int NumRegistros() const override { return static_cast<int>(valores_.size()); }
    // Answers the new record's 0-based index.
    int AnadirValorTexto(const std::string& texto) override;
    // Outside 0..count raises the list index error.
    void InsertarValorTexto(int registro, const std::string& texto) override;
    // A record that does not exist raises the list index error.
    void BorrarRegistro(int registro) override;
    // Empty records are appended until both exist.
    void IntercambiarRegistros(int a, int b) override;
    void BorrarRegistros(int a, int b) override;
    void Compactar(const std::vector<std::uint8_t>& borrar) override;
    void Permutar(const std::vector<int>& orden) override;
    void VaciarDatos() override;
    // Never adds records.
    void SetNumRegistros(int n) override;
    void RellenarBlancos(int desde, int cuenta) override;

    // The record's text; empty out of range.
    const std::string& Valor(int registro) const;
    // Records up to the index are appended empty; a negative one raises the
    // list index error.
    void SetValor(int registro, const std::string& texto);
    // SetValor for many records in one step, for importers and pastes:
    // textos[k] goes to record desde + k; a negative desde raises the list
    // index error before anything is stored.
    void SetValores(int desde, std::span<const std::string> textos);

private:
    std::vector<std::string> valores_;
    std::string valorIntro_;
    std::string mas_ = "+";
    std::string amp_ = "&";
    std::string guion_ = "-";
    std::string vacio_;
};
