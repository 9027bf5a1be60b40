#pragma once
// The abstract base of every study variable: its name and texts, entry
// properties, table and statistic options, its codes, ranges, assigned bases,
// contrasts and code-base assignments, and the three stream records in which
// the study file keeps it (definition record, data record, extension block).
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/CodigoList.h"
#include "model/Lists.h"
#include "model/Rangos.h"
#include "platform/ByteStream.h"

class TCodigo;
class TPropietats;
class TVariable;
class TVariableFisica;

// Name of the hidden record-state variable, which gets only the identity part.
inline constexpr const char* kNombreRegAct = "REG_ACT";

// What a variable asks of the current study: its variables and its bases.
// The study installs itself with FijarEntornoVariables.
class TEntornoVariables {
public:
    virtual ~TEntornoVariables() = default;
    virtual int NumVariables() const = 0;
    // Null out of range.
    virtual const TVariable* Variable(int indice) const = 0;
    // Index of the study's base of that name, -1 when none.
    virtual int PosicionBase(const std::string& nombre) const = 0;
};

// The installed study, null when none; the setter answers the previous one.
const TEntornoVariables* EntornoVariables();
const TEntornoVariables* FijarEntornoVariables(const TEntornoVariables* entorno);

// A table contrast: its raw 320-byte record (name, formula and kind as stored)
// and the three lists parsed from the formula.
class TContraste {
public:
    static constexpr std::size_t kTamRegistro = 320;
    static constexpr std::size_t kMaxNombre = 40;
    static constexpr std::size_t kMaxFormula = 255;
    static constexpr std::size_t kPosFormula = 41;
    static constexpr std::size_t kPosTipo = 297;

    // Name cut to 40 characters, formula to 255; kind byte; eight zero bytes
    // after it. The parsed lists are left to the caller.
    void Definir(const std::string& nombre, const std::string& formula, std::uint8_t tipo);
    std::string Nombre() const;
    std::string Formula() const;
    std::uint8_t Tipo() const;

    std::array<char, kTamRegistro> Registro{};
    TDoubleList Valores;     // operand values
    TIntegerList Tipos;      // operand kinds 0..4
    TIntegerList Operadores; // operator character codes
};

// Parses a contrast formula into three lists the caller owns (cleared first).
// Stops at the first character that is no operand or operator; after a
// complete scan a leading "+" is inserted when operators are fewer than operands.
void AnalizarFormulaContraste(const std::string& formula, TDoubleList& valores, TIntegerList& tipos,
                              TIntegerList& operadores);

// An item of the importers' staging lists: a text that may carry an object.
struct TElementoAux {
    std::string Texto;
    std::shared_ptr<void> Objeto;
};
using TListaAux = std::vector<TElementoAux>;

class TVariable {
public:
    // Creates the variable, copying the table and statistic options from the
    // given study options (except for "REG_ACT"). The modified flag starts set.
    TVariable(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones);
    // The same with default study options (as a new study would get them).
    TVariable(const std::string& nombre, std::uint8_t tipoCodigo);
    virtual ~TVariable();
    TVariable(const TVariable&) = delete;
    TVariable& operator=(const TVariable&) = delete;

    // Virtual operations, each class supplying or changing them.
    virtual void SetValoresValidos(const std::string& texto);
    // False, and nothing changes, for a count the variable does not allow.
    virtual bool SetDecimales(std::int32_t n);
    virtual void SetTexto2(const std::string& texto);
    virtual std::string GetValorGuion() const = 0;
    virtual void SetValorGuion(const std::string& texto) = 0;
    virtual std::string GetValorVacio() const = 0;
    virtual void SetValorVacio(const std::string& texto) = 0;
    virtual std::string GetValorMas() const = 0;
    virtual std::string GetValorAmp() const = 0;
    virtual void SetValorMas(const std::string& texto) = 0;
    virtual void SetValorAmp(const std::string& texto) = 0;
    // Slots with no behaviour of their own; only the synonym variable forwards them.
    virtual void Operacion11(int a, int b);
    virtual void Operacion12();
    virtual int TipoDato() const = 0;
    virtual int TipoVisual() const { return TipoDato(); }
    virtual int ClaseCodigos() const = 0;
    // True for variables whose values are entered at recording.
    virtual bool Indicador16() const = 0;
    // True for the stored kinds that take typed values.
    virtual bool Indicador17() const = 0;
    virtual bool TieneDatos() const = 0;
    // The definition record; false when the reader failed or a text could not
    // be written.
    virtual bool LeerDeStream(ByteReader& r, bool conDatos);
    virtual bool GuardarEnStream(ByteWriter& w, bool conDatos);
    // The data record; the reader keeps what it read before a failure.
    virtual bool LeerDatosDeStream(ByteReader& r, bool conDatos);
    virtual bool GuardarDatosEnStream(ByteWriter& w, bool conDatos);
    virtual bool EsGuion(int registro) const = 0;
    virtual bool EsMas(int registro) const = 0;
    virtual bool EsAmp(int registro) const = 0;
    virtual bool EsVacio(int registro) const = 0;
    virtual bool EsEspecial(int registro) const = 0;
    // Labels of the codes the record's value falls in.
    virtual std::string TextosCodigos(int registro) const = 0;
    virtual std::unique_ptr<TIntegerList> CodigosDeRegistro(int registro) const = 0;
    virtual int NumeroValores() const { return -1; }
    // The variable as a stored one, null for the others.
    virtual TVariableFisica* ComoFisica() { return nullptr; }
    virtual bool AmpliarRespuestas(int n);

    // Identity and texts.
    const std::string& Nombre() const { return nombre_; }
    // 1 to 20 characters before trimming, and a name the variable-name compiler accepts.
    static bool NombreValido(const std::string& texto);
    void SetNombre(const std::string& texto);
    const std::string& Texto() const { return texto_; }
    // Shorter than 1025 characters.
    static bool TextoValido(const std::string& texto);
    void SetTexto(const std::string& texto);
    const std::string& ValoresValidos() const { return valoresValidos_; }
    const std::string& Texto2() const { return texto2_; }
    const std::string& Expresion() const { return texto2_; }
    std::int32_t Decimales() const { return decimales_; }
    // The decimals of the variables that show their data with decimals.
    static constexpr std::int32_t kMaxDecimalesDatos = 20;
    static bool DecimalesDeDatosValidos(std::int32_t n) { return n >= 0 && n <= kMaxDecimalesDatos; }
    std::uint8_t TipoCodigo() const { return tipoCodigo_; }
    bool Modificado() const { return modificado_; }
    void SetModificado(bool valor) { modificado_ = valor; }

    // Widens the grid column to characters x 7 pixels when that is wider and
    // within 32..1024; never narrows it.
    void AjustarAnchoColumna(int caracteres);
    // What AjustarAnchoColumna makes of a text of that many characters, 0 for
    // one it ignores as too wide: many texts adjust the column as one call
    // with the largest of these.
    static int CaracteresAjustables(int caracteres);

    // Recording block: at most 127 characters (false, unchanged, otherwise).
    const std::string& BloqueGrabacion() const { return bloqueGrabacion_; }
    bool SetBloqueGrabacion(const std::string& texto);
    // Coded-variable text: at most 255 characters (false, unchanged, otherwise).
    const std::string& VariableCodificada() const { return variableCodificada_; }
    bool SetVariableCodificada(const std::string& texto);

    // The extension block, after all data records.
    bool LeerAmpliacion(ByteReader& r);
    bool GuardarAmpliacion(ByteWriter& w) const;

    // Codes.
    TCodigoList& Codigos() { return codigos_; }
    const TCodigoList& Codigos() const { return codigos_; }
    int NumCodigos() const;
    TCodigo* Codigo(int indice) const;
    std::string EtiquetaCodigo(int indice) const;
    std::string EtiquetaCodigoDirecta(int indice) const;
    // The labels of the codes joined by the list separator, or sinCodigos when there are none.
    std::string EtiquetasCodigos(const TIntegerList& codigos, const std::string& sinCodigos) const;
    std::string DefinicionCodigo(int indice) const;
    bool CodigoVisible(int indice) const;
    void SetCodigoVisible(int indice, bool visible);
    std::string ValorNumericoCodigo(int indice) const;
    bool TieneValoresNumericos() const;
    bool TieneRangosEnCodigos() const;
    int PosicionCodigo(const std::string& etiqueta) const;
    int PosicionCodigoSinSaltos(const std::string& texto) const;
    int PosicionCodigoDefinido(const std::string& etiqueta, const std::string& definicion) const;
    std::string EtiquetaDeDefinicion(const std::string& definicion) const;
    int CodigoDeValorTexto(const std::string& valor) const;
    bool ValorEnCodigoCompuesto(const std::string& valor) const;
    int AnadirCodigo(const std::string& etiqueta, const std::string& definicion);
    int PonerCodigo(const std::string& etiqueta, const std::string& definicion);
    void ModificarCodigo(int indice, const std::string& etiqueta, const std::string& definicion);
    bool CopiarCodigosDe(int indiceVariable);

    // Ranges.
    TRangsList& Rangos() { return ListasPropias().rangos; }
    const TRangsList& Rangos() const { return Listas().rangos; }
    int NumRangos() const { return Listas().rangos.Count(); }
    bool AnadirRango(const std::string& etiqueta, const std::string& definicion);
    void LimitesRango(int indice, double& bajo, double& alto) const;
    std::string EtiquetaRango(int indice) const;
    std::string DefinicionRango(int indice) const;
    bool BorrarRangos();

    // Assigned bases (indices into the study's bases; -1 is allowed).
    const TIntegerList& Bases() const { return Listas().bases; }
    int NumBases() const { return Listas().bases.Count(); }
    bool TieneBase(int base) const;
    bool AnadirBase(int base);
    bool AnadirBasePorNombre(const std::string& nombre);
    bool BorrarBases();

    // Code-base assignments.
    int NumBasesCodigo() const { return Listas().basesCodigo.Count(); }
    void AnadirBaseCodigo(int codigo, int base, bool ponderada);
    void ModificarBaseCodigo(int indice, int codigo, int base, bool ponderada);
    void BorrarBaseCodigo(int indice);
    std::unique_ptr<TIntegerList> BasesDeCodigo(int codigo) const;
    bool BaseCodigoPonderada(int indice) const;
    int PosicionBaseCodigo(int codigo, int base) const;
    int CodigoDeBaseCodigo(int indice) const;
    int BaseDeBaseCodigo(int indice) const;

    // Contrasts.
    int NumContrastes() const { return Listas().contrastes.Count(); }
    int AnadirContraste(const std::string& nombre, const std::string& formula, std::uint8_t tipo);
    int ModificarContraste(int indice, const std::string& nombre, const std::string& formula,
                           std::uint8_t tipo);
    void BorrarContraste(int indice);
    std::string NombreContraste(int indice) const;
    std::string ExpresionContraste(int indice) const;
    std::uint8_t TipoContraste(int indice) const;
    void PrepararContraste(int indice, const std::string& formula);
    void ElementosContraste(int indice, TDoubleList& valores, TIntegerList& tipos,
                            TIntegerList& operadores) const;
    void CopiarContrastes(TObjectList<TContraste>& lista) const;
    bool ContrasteValido(const std::string& formula) const;

    // Texts and layout.
    std::string Alias;
    bool Constante = false;  // the default value is constant
    std::uint8_t Reservado1 = 1;
    std::uint8_t Reservado2 = 0;
    std::int32_t Longitud = 8;
    std::int32_t TamCampo = 0;
    std::int32_t TamCampoGrabacion = 0;
    std::int32_t AnchoColumna = 32;
    std::int32_t ColumnaInicial = 0;
    std::int32_t ColumnaFinal = 0;
    std::int32_t DecimalesEstadisticos = 0;
    std::int32_t DecimalesPorcentajes = 0;

    // Entry properties.
    bool CambioPagina = false;
    bool SenalSonora = false;
    bool Imprescindible = false;
    std::int32_t Cuotas = -1;        // in no stream record
    std::uint8_t TipoGrabacion = 0;  // 0 Normal, 1 Decenas, 2 Docenas
    std::uint8_t TipoExportacion = 0;  // 0 Normal, 1 Decenas, 2 Docenas, 3 Binaria, 4 Fija
    // VAL0, VALX, VALY: one Windows-1252 byte each.
    char Val0 = 0;
    char ValX = 0;
    char ValY = 0;

    // Table-output options.
    std::uint8_t OrdenCodigos = 0;  // 0 none, 1 ascending, 2 descending
    TIntegerList CodigosExceptoOrden;
    bool NsFueraBase = false;
    bool NcFueraBase = false;
    bool GuionFueraBase = false;
    bool NoDefFueraBase = false;
    bool MosNsCol = false;
    bool MosNsFil = false;
    bool MosNcCol = false;
    bool MosNcFil = false;
    bool MosGuionCol = false;
    bool MosGuionFil = false;
    bool MosNoDefCol = false;
    bool MosNoDefFil = false;
    bool MosNomVar = false;
    bool MosTexVar = false;
    bool MosColSin = false;
    bool MosFilSin = false;
    bool MosBaseSin = false;
    bool MosColSinEsp = false;
    bool MosFilSinEsp = false;
    bool MosInfBas = false;
    std::int32_t MinRegCols = 0;
    std::int32_t MinRegFilas = 0;
    std::int32_t MinRegBases = 0;
    std::int32_t MinRegColsEsp = 0;
    std::int32_t MinRegFilasEsp = 0;
    bool AgrEsp = false;
    bool GrpCod = false;
    bool CalFrecNoCod = false;
    bool CalEstNoCod = false;
    bool NoProcesarNoCod = false;
    bool Ponderar = false;
    std::int32_t VarPon = -1;
    std::string NombreVarPon;
    bool PorcBaseNoPonderada = false;
    bool CalcularCodigosBases = false;
    bool NombreCodigosBases = false;
    std::uint8_t ReservadoBases = 0;
    // Labels of the special rows: not defined, "+", "&", filtered, "+"/"&"
    // together. A new variable takes them translated, and the statistic rows'
    // labels from its study's options; it shares them with the other variables
    // that keep them until one of its own is set.
    const std::string& TextoNoDef() const { return textos_->especiales[kNoDef]; }
    const std::string& TextoNs() const { return textos_->especiales[kNs]; }
    const std::string& TextoNc() const { return textos_->especiales[kNc]; }
    const std::string& TextoGuion() const { return textos_->especiales[kGuion]; }
    const std::string& TextoAgrEsp() const { return textos_->especiales[kAgrEsp]; }
    void SetTextoNoDef(const std::string& texto) { FijarEspecial(kNoDef, texto); }
    void SetTextoNs(const std::string& texto) { FijarEspecial(kNs, texto); }
    void SetTextoNc(const std::string& texto) { FijarEspecial(kNc, texto); }
    void SetTextoGuion(const std::string& texto) { FijarEspecial(kGuion, texto); }
    void SetTextoAgrEsp(const std::string& texto) { FijarEspecial(kAgrEsp, texto); }
    // Labels of the statistic rows: mean, deviation, cases, valid cases, maximum,
    // minimum, sum, % of the sum, variance, coefficient of variation, confidence
    // interval of the mean, correlation, Student's t, ratio.
    static constexpr std::size_t kNumTextosTabulacion = 14;
    using TTextosTabulacion = std::array<std::string, kNumTextosTabulacion>;
    const TTextosTabulacion& TextosTabulacion() const { return textos_->tabulacion; }
    void SetTextoTabulacion(std::size_t indice, const std::string& texto);
    void SetTextosTabulacion(const TTextosTabulacion& textos);

    // Marked in the calculation-groups dialog; false at creation and after a load.
    bool EnGrupoCalculo = false;
    // Staging lists of the importers; in no stream record.
    TListaAux ListaAux1;
    TListaAux ListaAux2;

protected:
    // Puts the given list, of any type, in place of the code list (the synonym
    // takes its target's type); the given list then holds the old codes.
    void ReemplazarListaCodigos(TCodigoList& nueva) { codigos_.IntercambiarLista(nueva); }

    bool modificado_ = true;

private:
    static constexpr std::size_t kNoDef = 0;
    static constexpr std::size_t kNs = 1;
    static constexpr std::size_t kNc = 2;
    static constexpr std::size_t kGuion = 3;
    static constexpr std::size_t kAgrEsp = 4;
    struct Textos {
        std::array<std::string, 5> especiales;
        TTextosTabulacion tabulacion;
    };
    // The texts of new variables with these options, the same block while
    // neither they nor the interface language change.
    static std::shared_ptr<const Textos> TextosDeOpciones(const TPropietats& opciones);
    // The variable's own block, copied from the shared one first.
    Textos& TextosPropios();
    void FijarEspecial(std::size_t indice, const std::string& texto);

    void CopiarOpciones(const TPropietats& opciones);
    // One description of each record's layout serves its writer and its reader.
    template <class Self, class Campos>
    static void Definicion(Self& v, Campos& c);
    template <class Self, class Campos>
    static void Ampliacion(Self& v, Campos& c);
    template <class Campos, class Self>
    static auto& ListasDe(Self& v);

    std::shared_ptr<const Textos> textos_;
    std::string nombre_;
    std::string texto_;
    std::string valoresValidos_;
    std::string texto2_;
    std::int32_t decimales_ = 0;
    std::uint8_t tipoCodigo_ = 0;
    std::string bloqueGrabacion_;
    std::string variableCodificada_;
    TCodigoList codigos_;
    // The lists that most variables leave empty, made when one is first written.
    struct TListas {
        TRangsList rangos;
        TIntegerList bases;
        TObjectList<TContraste> contrastes;
        TIntegerList basesCodigo;           // code index
        TIntegerList basesCodigoBase;       // base index
        TIntegerList basesCodigoPonderada;  // 0 or 1
    };
    // Empty lists while none are made.
    const TListas& Listas() const;
    TListas& ListasPropias();
    std::unique_ptr<TListas> listas_;
};
