#pragma once
// The multiple-response variable: at each record several code numbers joined by
// the regional list separator, or one of the special answers "+", "&", "-" and
// the empty text. Values are held parsed: per record a run of numbers in one
// flat array, the marks as -2 blank, -3 "+", -4 "&", -5 "-". The text of a
// record is kept only when it is not the plain form of its numbers.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Lists.h"
#include "model/VariableFisica.h"

class TPropietats;

// A value text read as numbers: the trimmed text's mark, or each piece between
// list separators that is a whole number, in order and with repeats. Pieces
// that are no whole number give nothing. The list is cleared first.
void NumerosDeValor(std::string_view texto, char separador, std::vector<std::int32_t>& numeros);
// The plain text of numbers: a single mark as its text, otherwise the numbers
// joined by the separator. The text is cleared first.
void TextoPlanoDeNumeros(std::span<const std::int32_t> numeros, char separador, std::string& texto);

// The parsed records of a multiple-response variable. Runs of numbers left by
// overwritten or removed records are reclaimed once they outweigh the live ones.
class TColumnaMultiple {
public:
    int Num() const { return static_cast<int>(registros_.size()); }
    // The record's numbers (0 <= registro < Num()); valid until the next change.
    std::span<const std::int32_t> Numeros(int registro) const;
    // The most numbers a record holds, a mark counting none.
    int MaximoNumeros() const;
    // The record's own text when it is not the plain form of its numbers, else null.
    const std::string* TextoPropio(int registro) const;
    // The record becomes the plain form of the numbers (0 <= registro < Num()):
    // codes, or one mark; no number or the blank mark is the empty answer.
    void PonerPlano(int registro, std::span<const std::int32_t> numeros);
    // The stored text with the given separator in place of the list separator.
    void Texto(int registro, char separador, std::string& texto) const;
    // A text parsed with the list separator; true when that text is the plain
    // form of the numbers. A text set without Analizar is parsed on first use.
    struct TAnalizado {
        std::string texto;
        std::vector<std::int32_t> numeros;
        bool plano = false;
        bool analizado = false;
        char separador = 0;
        void Analizar(std::string_view valor, char separadorLista);
    };
    // The record's text equals the analysed one (parsed with the same separator).
    bool Igual(int registro, const TAnalizado& valor) const;

    void Poner(int registro, std::string_view texto, char separador);
    void Anadir(std::string_view texto, char separador);
    // 0 <= registro <= Num().
    void Insertar(int registro, std::string_view texto, char separador);
    // 0 <= a <= b < Num().
    void Borrar(int a, int b);
    void Intercambiar(int a, int b);
    // The records whose flag is non-zero dropped, in one pass.
    void Compactar(const std::vector<std::uint8_t>& borrar);
    // Record orden[k] at position k, growing with empty records first.
    void Permutar(const std::vector<int>& orden);
    // Grows with empty records or drops records from n on.
    void Redimensionar(int n);
    void Vaciar();

private:
    struct Registro {
        std::uint32_t inicio = 0;
        std::uint32_t cuenta = 0;  // 0 without an own text: the empty answer
        std::int32_t texto = -1;   // index into textos_, -1 when plain
    };
    void PonerNumeros(Registro& r);
    void PonerTexto(Registro& r, std::string_view texto);
    void Liberar(Registro& r);
    void Recuperar();

    std::vector<Registro> registros_;
    std::vector<std::int32_t> numeros_;
    std::vector<std::string> textos_;
    std::vector<std::int32_t> libres_;
    std::size_t sobrantes_ = 0;
    std::vector<std::int32_t> analisis_;
    std::string plano_;
};

class TVariableMultiple : public TVariableFisica {
public:
    static constexpr std::uint8_t kTipoCodigo = 2;

    // The "Intro" value and the three flags come from the study options.
    TVariableMultiple(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones);
    explicit TVariableMultiple(const std::string& nombre, std::uint8_t tipoCodigo = kTipoCodigo);

    // The equivalents are stored unchanged, whatever the text.
    std::string GetValorGuion() const override { return Equivalentes().guion.texto; }
    void SetValorGuion(const std::string& texto) override;
    std::string GetValorVacio() const override { return Equivalentes().vacio.texto; }
    void SetValorVacio(const std::string& texto) override;
    std::string GetValorMas() const override { return Equivalentes().mas.texto; }
    std::string GetValorAmp() const override { return Equivalentes().amp.texto; }
    void SetValorMas(const std::string& texto) override;
    void SetValorAmp(const std::string& texto) override;
    // True while the four equivalents are "-", empty, "+" and "&".
    bool MarcasEstandar() const { return !propias_; }

    int TipoDato() const override { return 2; }
    int ClaseCodigos() const override { return 2; }
    bool Indicador16() const override { return true; }
    bool Indicador17() const override { return true; }

    // Definition record: the stored-data part, the "Intro" value, the "+", "&",
    // "-" and blank equivalents, the codes that are no mentions, the three
    // flags and the values as CR LF lines with ";" as the separator.
    bool LeerDeStream(ByteReader& r, bool conDatos) override;
    bool GuardarEnStream(ByteWriter& w, bool conDatos) override;

    // A record beyond the last raises the list index error.
    bool EsGuion(int registro) const override;
    bool EsMas(int registro) const override;
    bool EsAmp(int registro) const override;
    bool EsVacio(int registro) const override;
    // False beyond the last record; a negative record raises.
    bool EsEspecial(int registro) const override;
    // Labels of the codes holding the record's numbers, joined by the list
    // separator; the display text when none does.
    std::string TextosCodigos(int registro) const override;
    // Indexes of the codes holding any of the numbers, first seen first.
    std::unique_ptr<TIntegerList> CodigosDeRegistro(int registro) const override;
    int NumeroValores() const override { return NumRegistros(); }
    // Appends empty records up to n; false when there were already n.
    bool AmpliarRespuestas(int n) override;

    std::string GetTextoActual() const override { return valorIntro_; }
    void SetTextoActual(const std::string& texto) override;
    int NumRegistros() const override { return columna_.Num(); }
    // Answers the new record's 0-based index.
    int AnadirValorTexto(const std::string& texto) override;
    // Negative does nothing; beyond the count raises the list index error.
    void InsertarValorTexto(int registro, const std::string& texto) override;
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

    // The record's numbers, marks included; empty out of range. Never allocates.
    std::span<const std::int32_t> Numeros(int registro) const;
    // The most answers a record holds (marks are none).
    int MaximoRespuestas() const { return columna_.MaximoNumeros(); }
    TIntegerList ValoresRegistro(int registro) const;
    void ValoresRegistro(int registro, TIntegerList& numeros) const;
    // Builds the record's text from the numbers: -5, -4, -3 replace what was
    // built by "-", "&", "+", -2 empties it.
    void SetValorCodigos(int registro, const TIntegerList& numeros);
    // The stored text, an equivalent shown as its mark.
    std::string TextoValor(int registro) const;
    std::string TextoValorAlmacenado(int registro) const;
    // "," alone is stored as "&"; records up to the index are appended empty.
    void SetValorTexto(int registro, const std::string& texto);
    // SetValorTexto for many records in one step, for importers and pastes:
    // textos[k] goes to record desde + k. A negative desde writes nothing.
    void SetValoresTexto(int desde, std::span<const std::string> textos);
    // The plain answers of many records in one step, without their texts:
    // record registros[k] gets numeros[fines[k - 1] .. fines[k]) (from 0 for
    // the first), codes or a single mark, as SetValorTexto of their plain text
    // would store them. Records up to the highest are appended empty.
    void SetValoresNumeros(std::span<const int> registros, std::span<const std::uint32_t> fines,
                           std::span<const std::int32_t> numeros);
    // The record holds the plain form of its numbers (no text of its own).
    bool RegistroPlano(int registro) const {
        return registro >= 0 && registro < NumRegistros() && !columna_.TextoPropio(registro);
    }
    // The first number, -2 when there is none.
    std::int32_t PrimerCodigo(int registro) const;

    // Codes that do not count as mentions; a text that does not parse changes nothing.
    bool SetCodigosNoMencion(const std::string& texto);
    std::string TextoCodigosNoMencion() const;
    const TIntegerList& CodigosNoMencion() const { return codigosNoMencion_; }
    // A code-list text: pieces and ranges low_high joined by the list
    // separator, each a natural number or a mark ("", " ", "+", "&", ",", "-").
    // On success the list is replaced; on failure it stays as it was.
    static bool TextoACodigos(const std::string& texto, TIntegerList& lista);
    // The numbers joined by the list separator; a mark ends the text as its own.
    static std::string CodigosATexto(const TIntegerList& numeros);

    bool MediaSobreMenciones = false;
    bool BaseSobreMenciones = false;
    bool PorcentajeSobreRespuestas = false;

private:
    using TAnalizado = TColumnaMultiple::TAnalizado;
    // The "+", "&", "-" and blank equivalents.
    struct TEquivalentes {
        TAnalizado mas;
        TAnalizado amp;
        TAnalizado guion;
        TAnalizado vacio;
    };
    // The variable's own equivalents, or the standard ones that every variable
    // without its own shares.
    TEquivalentes& Equivalentes() const;
    // Keeps the equivalents as the variable's own unless they are the standard ones.
    void TomarEquivalentes(std::unique_ptr<TEquivalentes> propias);

    bool TextoEs(int registro, TAnalizado& valor) const;
    // The record's text is the mark itself: a plain record of that one number.
    bool MarcaPropia(int registro, std::int32_t marca) const;
    void ComprobarRegistro(int registro) const;
    void FijarEquivalente(TAnalizado TEquivalentes::*destino, const std::string& texto);
    void Ampliar(int n);
    bool LeerValores(ByteReader& bloque, std::int32_t registros);
    void GuardarValores(ByteWriter& w) const;

    TColumnaMultiple columna_;
    std::string valorIntro_;
    // The analyses follow the list separator of the profile when it changes.
    // Null while the equivalents are the standard ones.
    mutable std::unique_ptr<TEquivalentes> propias_;
    TIntegerList codigosNoMencion_;
};

// The pieces of a multiple value that are whole numbers equal to the definition
// of one of the variable's codes, joined by the list separator; the text
// itself when no piece is.
std::string CodigosDefinidosDeValor(const TVariable& variable, const std::string& texto);
