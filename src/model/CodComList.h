#pragma once
// Classification of a variable's values into its codes: the classification
// list built once before a pass over the records, the classification of one
// record (special answers and uncoded values kept apart), the lookups of a
// value given as text, value checks, multiple values as 0/1 flag strings,
// ordering of code definitions and codes generated from integer ranges. Every
// function works on a variable of the current study given by its index.
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/Lists.h"

class TVariable;

// One value interval of one code. Fields the variable's type does not use are
// left at their defaults.
struct TCodCom {
    std::int32_t Codigo = 0;
    std::string Etiqueta;  // at most 255 characters
    double NumBajo = 0.0;
    double NumAlto = 0.0;
    std::string TextoBajo;  // for a virtual variable: the code's condition
    std::string TextoAlto;
    bool TextoAltoAbierto = false;
    double TiempoBajo = 0.0;
    double TiempoAlto = 0.0;
};

// The intervals of every code in code order, then interval order.
class TCodComList {
public:
    int Count() const { return static_cast<int>(elementos_.size()); }
    // Appends an empty record; null when memory runs out. Records never move.
    TCodCom* NuevoElemento();
    // An index outside the list raises the list index error.
    const TCodCom& Elemento(int index) const;
    TCodCom& Elemento(int index);

private:
    std::deque<TCodCom> elementos_;
};

// Intervals kept for one code.
inline constexpr int kMaxIntervalosCodigo = 1024;

// Null when memory runs out. Variables of types without codes get an empty list.
std::unique_ptr<TCodComList> CrearCodComList(int variable);

// Result codes: 0 "+" or "&", 1 "-", 2 blank or in no code, 3 + c for code c.
inline constexpr std::int32_t kClaseNsNc = 0;
inline constexpr std::int32_t kClaseGuion = 1;
inline constexpr std::int32_t kClaseNoDefinido = 2;
inline constexpr std::int32_t kClasePrimerCodigo = 3;
// Detailed codes: -4 "+", -3 "&", -2 "-", -1 blank or in no code, c for code c.
inline constexpr std::int32_t kDetalleNs = -4;
inline constexpr std::int32_t kDetalleNc = -3;
inline constexpr std::int32_t kDetalleGuion = -2;
inline constexpr std::int32_t kDetalleNoDefinido = -1;

// The codes of the variable's value at the current record; never empty.
std::unique_ptr<TIntegerList> CodigosDeValor(int variable, const TCodComList& lista);
std::unique_ptr<TIntegerList> CodigosDeValorDetalle(int variable, const TCodComList& lista);
// "Ns/Nc", "-", "Nd" for 0, 1, 2; other values leave the text unchanged.
void TextoCodigoEspecial(int valor, std::string& texto);
// "Ns", "Nc", "-", "Nd" for 0 to 3; other values leave the text unchanged.
void TextoMarcaDetalle(int valor, std::string& texto);

// Classifies every record of one pass without allocating per record: numeric
// and integer-coded variables are classified by their typed values, a compact
// column once per distinct value. Other classes take the text path record by
// record. The variable, its values and the list must not change during the pass.
class TClasificadorCodigos {
public:
    TClasificadorCodigos(int variable, const TCodComList& lista, bool detalle);
    ~TClasificadorCodigos();
    TClasificadorCodigos(const TClasificadorCodigos&) = delete;
    TClasificadorCodigos& operator=(const TClasificadorCodigos&) = delete;

    // The record's codes as CodigosDeValor (or the detailed form) gives them;
    // valid until the next call.
    std::span<const std::int32_t> Clasificar(int registro);

    class Motor;

private:
    std::unique_ptr<Motor> motor_;
    TIntegerList resultado_;
};

// Lookups of a value given as text. "+", "&", "-" and the empty text give -1.
int BuscarCodigoDeValor(int variable, int n, const std::string& texto);
int BuscarCodigoDeNumero(int variable, int n, const std::string& texto);
int BuscarCodigoNumerico(int variable, int n, const std::string& texto);
int BuscarCodigoDeTexto(int variable, int n, const std::string& texto);
int BuscarCodigoDeTextoPorRef(int variable, const int& n, const std::string& texto);
// A text that is no date or time gives -1.
int BuscarCodigoDeFecha(int variable, int n, const std::string& texto);
int BuscarCodigoDeHora(int variable, int n, const std::string& texto);
// 0 for "+", "&", "-" and the empty text; else the first code holding the
// number read (0 when it does not read), -1 when none.
int CodigoDeValorNumerico(const std::string& texto, int variable);
// Labels of the codes of a stored value, joined by the list separator.
void TextoCodigosDeValor(int variable, const std::string& valor, bool noDefinido, std::string& salida,
                         bool bruto);
// The integers of a multiple value that no code holds, joined by ";".
std::string ValoresSinCodigo(const std::string& valor, int variable);

// Value checks.
bool ValorTextoValido(const std::string& texto, int variable);
bool EsTextoEntero(const std::string& texto);
bool EsTextoListaEnteros(const std::string& texto);
bool EsTextoFecha(const std::string& texto);
bool EsTextoHora(const std::string& texto);
// With variable -1 only the reading counts; otherwise the integer digits may
// not exceed the length and the decimals not the variable's decimals.
bool EsTextoNumeroValido(const std::string& texto, int variable);
// "hh:mm:ss" for a time, otherwise "00:00:00".
void NormalizarHora(std::string& texto);

// Multiple values and flag strings; separador 0 joins with nothing.
std::string ValorMultipleABinario(int variable, const std::string& valor, char separador);
std::string ValorMultipleABinarioPorNumero(int variable, int n, const std::string& valor, char separador);
std::string BinarioAValorMultiple(int variable, const std::string& flags);
std::string BinarioAValorMultiplePorNumero(int variable, const std::string& flags);
void QuitarRepetidosMultiple(std::string& valor);

// Code definitions: 0 when either does not read or both ranges are equal,
// 1 when a comes first, 2 when b does (low bounds, then high bounds).
int CompararCodigosNum(const std::string& a, const std::string& b);
int CompararCodigosFecha(const std::string& a, const std::string& b);
int CompararCodigosHora(const std::string& a, const std::string& b);
int CompararCodigosAlf(const std::string& a, const std::string& b);
// The low and high of every interval of the code, in pairs; the pair count.
int LimitesCodigo(int variable, int codigo, std::vector<double>& limites);
int LimitesCodigoFecha(int variable, int codigo, std::vector<double>& limites);
int LimitesCodigoHora(int variable, int codigo, std::vector<double>& limites);
// The quoted bound texts, in pairs; the pair count.
int LimitesCodigoTexto(int variable, int codigo, std::vector<std::string>& limites);
// A code per integer of the ranges whose decimal text no code has as its
// definition; more than 500 integers are refused with a warning.
void GenerarCodigosDeRangos(int variable, const std::string& texto);
inline constexpr int kMaxCodigosGenerados = 500;
