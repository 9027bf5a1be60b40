#pragma once
// Date, time-of-day and date-time variables: one OLE Automation date per
// record over the numeric value column, with texts read and shown by the
// variable's kind, and the recording-date and recording-time variables that
// stamp each record written with the moment of the write.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/VariableValores.h"

// The local date and time as an OLE date. The recording variables read the
// moment through this clock; tests install a fixed one.
using RelojLocal = std::function<double()>;
double AhoraLocal();
// Installs a clock (an empty one restores the system clock); answers the previous one.
RelojLocal FijarRelojLocal(RelojLocal reloj);

// Date-time codes are compiled as the day number plus the fraction of the day,
// which differs from the OLE form before 30/12/1899 (-1.25 is 29/12/1899
// 06:00, compiled -0.75). The OLE value in that form; marks unchanged.
double FechaHoraContinua(double ole);
// The OLE value of a compiled date-time; marks unchanged.
double OleDeFechaHoraContinua(double continua);

// What the date and time kinds share; the leaf classes give the kind.
class TVariableTiempo : public TVariableValores<double> {
public:
    TVariableTiempo(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones);

    bool Indicador17() const override { return true; }

    // The marks "+", "&", "-" and " " or empty; otherwise a date (kind 6),
    // a time "hh:nn[:ss]" (kind 7) or a date with an optional time (kind 8).
    bool EsTextoValido(const std::string& texto) const;
    // A refused text writes nothing; records between the end and the one
    // written hold blank.
    void PonerValorTexto2(int registro, const std::string& texto) override;
    // A refused text leaves the opened record blank.
    void InsertarValorTexto(int registro, const std::string& texto) override;
    // The value the study's text writer stores for a date and time text: the
    // date (data kind 6) or the time of day; false when the text reads as
    // neither.
    bool ValorDeFechaHora(std::string_view texto, double& valor) const;

    // The date (kinds 6 and 8, without the time) or the time (kind 7); marks
    // and equivalents as their texts; values outside years 100..9999 and NaN
    // empty.
    std::string TextoValor(int registro) const override;
    std::string TextoValorSinEquivalentes(int registro) const;
    // The value as the codes compare it (see FechaHoraContinua).
    double ValorClasificacion(int registro) const;

    // Equivalents are shown as dates whatever the kind. Each setter takes its
    // own mark ("" or " " for blank) or a date and time text; any other text
    // is refused and changes nothing.
    std::string GetValorGuion() const override;
    void SetValorGuion(const std::string& texto) override;
    std::string GetValorVacio() const override;
    void SetValorVacio(const std::string& texto) override;
    std::string GetValorMas() const override;
    std::string GetValorAmp() const override;
    void SetValorMas(const std::string& texto) override;
    void SetValorAmp(const std::string& texto) override;

    // Labels of the codes holding the value; without one the value as a
    // plain number text (marks and equivalents as their texts).
    std::string TextosCodigos(int registro) const override;
    std::unique_ptr<TIntegerList> CodigosDeRegistro(int registro) const override;

    // Definition record: the stored-data part, the "Intro" value and the four
    // equivalents, int32 n and n doubles (n is 0 without data).
    bool LeerDeStream(ByteReader& r, bool conDatos) override;
    bool GuardarEnStream(ByteWriter& w, bool conDatos) override;

protected:
    // The "Intro" value from the option text read by the kind's parser, "&"
    // when it does not read; then the grid column widened to the sample text.
    void IniciarIntro(const std::string& texto, bool (*leer)(const std::string&, double&), const std::string& muestra);

private:
    bool LeerTexto(const std::string& texto, double& valor) const;
    std::string TextoTiempo(double valor) const;
    std::string TextoNumero(int registro) const;
    // In the order of the record.
    enum class Marca { Intro, Vacio, Mas, Amp, Guion };
    // Sets the "Intro" value or one equivalent exactly: the base keeps them
    // private and its record reader is the exact way in.
    void FijarMarca(Marca cual, double valor);
    // Its own mark when esPropia, else the date and time of the text.
    void FijarEquivalente(Marca cual, double marca, const std::string& texto, bool esPropia);
};

class TVariableFecha : public TVariableTiempo {
public:
    TVariableFecha(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones);
    TVariableFecha(const std::string& nombre, std::uint8_t tipoCodigo);

    int TipoDato() const override { return 6; }
    int ClaseCodigos() const override { return 6; }
    bool Indicador16() const override { return true; }
};

class TVariableHora : public TVariableTiempo {
public:
    TVariableHora(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones);
    TVariableHora(const std::string& nombre, std::uint8_t tipoCodigo);

    int TipoDato() const override { return 7; }
    int ClaseCodigos() const override { return 7; }
    bool Indicador16() const override { return true; }
};

class TVariableFechaHora : public TVariableTiempo {
public:
    TVariableFechaHora(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones);
    TVariableFechaHora(const std::string& nombre, std::uint8_t tipoCodigo);

    int TipoDato() const override { return 8; }
    int ClaseCodigos() const override { return 10; }
    bool Indicador16() const override { return true; }
};

// Recording date: each write stores today's date, whatever it was given.
class TVariableFecGrab : public TVariableFecha {
public:
    // The first n records hold today's date.
    TVariableFecGrab(const std::string& nombre, int n, std::uint8_t tipoCodigo, const TPropietats& opciones);
    TVariableFecGrab(const std::string& nombre, int n, std::uint8_t tipoCodigo);

    int TipoVisual() const override { return 11; }
    bool Indicador16() const override { return false; }
    bool Indicador17() const override { return false; }
    void PonerValor(int registro, double valor) override;
    void PonerValores(int desde, std::span<const double> valores) override;
    void PonerValorTexto2(int registro, const std::string& texto) override;
    void RellenarBlancos(int desde, int cuenta) override;
};

// Recording time: each write stores the time of day, whatever it was given.
class TVariableHorGrab : public TVariableHora {
public:
    // The first n records hold the time of day.
    TVariableHorGrab(const std::string& nombre, int n, std::uint8_t tipoCodigo, const TPropietats& opciones);
    TVariableHorGrab(const std::string& nombre, int n, std::uint8_t tipoCodigo);

    int TipoVisual() const override { return 15; }
    // Recording times are classed as dates by the formula compiler.
    int ClaseCodigos() const override { return 6; }
    bool Indicador16() const override { return false; }
    bool Indicador17() const override { return false; }
    void PonerValor(int registro, double valor) override;
    void PonerValores(int desde, std::span<const double> valores) override;
    void PonerValorTexto2(int registro, const std::string& texto) override;
    void RellenarBlancos(int desde, int cuenta) override;
};
