#pragma once
// One compiled formula program: its instructions, the tables of the values it
// works on (study variables and temporaries), its string constants, and the
// bookkeeping the compiler needs while it emits (jump lists, list values).
// The executor derives from it; the stream form stores it in the study file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Lists.h"
#include "model/SpecialValues.h"
#include "platform/ByteStream.h"

class TEstudi;

// Opcodes; the mnemonics are those of the listing.
namespace codop {
inline constexpr std::uint8_t RSUM = 0, RDIF = 1, RMULT = 2, RDIVI = 3, CONV = 5, RSIG = 6, RABS = 7,
                              RMAX = 8, RMIN = 9, POWER = 10, RASIG = 11, GOTOS = 12, RIGUAL = 13,
                              RDIST = 14, RMEN = 15, RMENEQ = 16, RMAY = 17, RMAYEQ = 18, ELON = 19,
                              MENCIO = 20, TIPCAD = 21, SUBCAD = 22, MEDIA = 23, MAXIMO = 24,
                              MINIMO = 25, MINRAN = 26, MAXRAN = 27, DESV = 28, VARIAN = 29,
                              EXPON = 30, LN = 31, LOG = 32, RANDOM = 33, RAIZC = 34, RAIZN = 35,
                              REDON = 36, TRUNCA = 37, VALORZ1 = 38, ACUM = 39, CAMESC = 40,
                              INDEF = 41, NUMERA = 42, ANYOS = 43, MESES = 44, DIAS = 45, HORAS = 46,
                              MINUT = 47, SEGUN = 48, FIN = 51, NADA = 66, MARCA = 68, GRUPOS = 69,
                              SUMA = 70, XSUMA = 71, XMEDIA = 72, XDESV = 73, XVARI = 74,
                              PRODUCTO = 75, VMEDIA = 76, VSUMA = 77, VMAX = 78, VMIN = 79,
                              VDESV = 80, VVARI = 81, CMEDIA = 82, CSUMA = 83, CMAX = 84, CMIN = 85,
                              CDESV = 86, CVARI = 87, LAST = 88, IS = 89, SI = 90, SUBSTR = 91,
                              FS = 92, SF = 93, MAXIDX = 94, MINIDX = 95, SUMFEC = 96, SUMHOR = 97,
                              EXTFEC = 98, EXTHOR = 99, CREAF = 100, CREAH = 101, CREAANO = 102,
                              CREAMES = 103, DECIM = 104, RIIGUAL = 105, RDDIST = 106;
// The mnemonic of an opcode; empty for an unused code.
const char* Mnemonico(std::uint8_t opcode);
}  // namespace codop

// Operand kinds.
inline constexpr std::uint8_t kOpEntero = 0;
inline constexpr std::uint8_t kOpReal = 1;
inline constexpr std::uint8_t kOpCadena = 2;
inline constexpr std::uint8_t kOpRango = 3;
inline constexpr std::uint8_t kOpEntrada = 4;
inline constexpr std::uint8_t kOpDireccion = 5;
inline constexpr std::uint8_t kOpRangoCadena = 6;
inline constexpr std::uint8_t kOpNinguno = 7;

// Table flags of a kind-4 operand.
inline constexpr std::int32_t kTablaVariables = 0;
inline constexpr std::int32_t kTablaTemporales = 1;

// Keys of the hidden variables in the variable table.
inline constexpr std::int32_t kClaveRegAct = -1;
inline constexpr std::int32_t kClaveResult = -2;

// Class bytes of an instruction.
inline constexpr std::uint8_t kClaseN = 0;
inline constexpr std::uint8_t kClaseI = 1;
inline constexpr std::uint8_t kClaseM = 2;
inline constexpr std::uint8_t kClase3 = 3;
inline constexpr std::uint8_t kClaseA = 4;
inline constexpr std::uint8_t kClaseNinguna = 255;

// Marks of the language as the engine's reserved doubles ("-" is kMarcaGuion
// of SpecialValues.h, the same double in both forms).
inline constexpr double kMarcaMas = kFormulaNS;         // "+"
inline constexpr double kMarcaAmpersand = kFormulaNC;   // "&"
inline constexpr double kMarcaBlanco = kFormulaVacio;   // blank
inline constexpr double kLimiteMarcas = -1.66E308;      // at or below: a mark

// Size of one instruction in the stream form.
inline constexpr std::size_t kBytesInstruccion = 68;
// Longest text an entry of kind 5 holds, in characters.
inline constexpr std::size_t kMaxTextoEntrada = 150;

// A kind byte and the fields of its kind:
//   0 integer: entero = value;      1 real: real = value;
//   2 string: entero = string index; 3 range: real = lower, real2 = upper;
//   4 entry: entero = key, entero2 = table flag;  5 address: entero = 1-based number;
//   6 string range: entero = lower index, entero2 = upper index;  7 none.
struct OperandoCompilado {
    std::uint8_t tipo = kOpNinguno;
    std::int32_t entero = 0;
    std::int32_t entero2 = 0;
    double real = 0.0;
    double real2 = 0.0;

    static OperandoCompilado Ninguno() { return {}; }
    static OperandoCompilado Entero(std::int32_t v) { return {kOpEntero, v, 0, 0.0, 0.0}; }
    static OperandoCompilado Real(double v) { return {kOpReal, 0, 0, v, 0.0}; }
    static OperandoCompilado Cadena(std::int32_t indice) { return {kOpCadena, indice, 0, 0.0, 0.0}; }
    static OperandoCompilado Rango(double bajo, double alto) { return {kOpRango, 0, 0, bajo, alto}; }
    static OperandoCompilado Entrada(std::int32_t clave, std::int32_t tabla) {
        return {kOpEntrada, clave, tabla, 0.0, 0.0};
    }
    static OperandoCompilado Variable(std::int32_t clave) { return Entrada(clave, kTablaVariables); }
    static OperandoCompilado Temporal(std::int32_t numero) { return Entrada(numero, kTablaTemporales); }
    static OperandoCompilado Direccion(std::int32_t numero) { return {kOpDireccion, numero, 0, 0.0, 0.0}; }
    static OperandoCompilado RangoCadena(std::int32_t bajo, std::int32_t alto) {
        return {kOpRangoCadena, bajo, alto, 0.0, 0.0};
    }

    bool EsEntrada() const { return tipo == kOpEntrada; }
    // Same variable or temporary: both entries with the same key and table.
    bool MismaEntrada(const OperandoCompilado& otro) const {
        return tipo == kOpEntrada && otro.tipo == kOpEntrada && entero == otro.entero && entero2 == otro.entero2;
    }
    friend bool operator==(const OperandoCompilado&, const OperandoCompilado&) = default;
};

struct InstruccionCompilada {
    std::uint8_t opcode = codop::NADA;
    OperandoCompilado op1;
    OperandoCompilado op2;
    OperandoCompilado res;
    std::uint8_t clase = kClaseNinguna;

    friend bool operator==(const InstruccionCompilada&, const InstruccionCompilada&) = default;
};

// An entry of the variable or the temporaries table. The kind chooses the value:
// 5 the text, 2 and 9 the code list, any other the double.
struct EntradaSimbolo {
    std::int32_t clave = 0;
    std::uint8_t tipo = 0;
    double valor = 0.0;
    std::string texto;
    TIntegerList lista;

    bool TieneLista() const { return tipo == 2 || tipo == 9; }
};

class TCodComp {
public:
    explicit TCodComp(TEstudi* estudio = nullptr);
    virtual ~TCodComp();
    TCodComp(const TCodComp&) = delete;
    TCodComp& operator=(const TCodComp&) = delete;

    TEstudi* Estudio() const { return estudio_; }
    void AsignarEstudio(TEstudi* estudio) { estudio_ = estudio; }

    // ---- compile time
    // Starts a compilation; the instructions of the last one stay until Terminar.
    void Iniciar();
    // Appends an instruction with its class byte (note the order: result second).
    void Emitir(std::uint8_t opcode, const OperandoCompilado& op1, const OperandoCompilado& res,
                const OperandoCompilado& op2);
    // Adds the entry once per upper-cased name, in order of first mention.
    void DeclararVariable(const std::string& nombre, std::int32_t clave, std::uint8_t tipo);
    // The next temporary number (1, 2, ... per compilation), entered with the kind.
    std::int32_t NuevoTemporal(std::uint8_t tipo);
    // A list holding one pending jump: the next instruction to be emitted.
    std::int32_t NuevaListaSaltos();
    std::int32_t UnirListasSaltos(std::int32_t a, std::int32_t b);
    // Sets the result of every jump of the list (0: none) to the operand.
    void Rellenar(std::int32_t lista, const OperandoCompilado& direccion);
    // 1-based number the next emitted instruction will get.
    std::int32_t SiguienteInstruccion() const { return siguiente_; }
    // Number of instructions emitted so far in the current compilation.
    int NumPendientes() const { return static_cast<int>(pendientes_.size()); }
    // The n-th (1-based) instruction emitted in the current compilation; null outside.
    InstruccionCompilada* Pendiente(int numero);

    void AnadirValorLista(const OperandoCompilado& operando);
    // The n-th (1-based) value; kind 7 outside 1..count.
    OperandoCompilado ValorLista(int n) const;
    int NumValoresLista() const { return static_cast<int>(valoresLista_.size()); }
    void VaciarValoresLista() { valoresLista_.clear(); }

    // Appends (duplicates kept) and answers the index.
    std::int32_t AnadirCadena(const std::string& texto);
    // Empty for an invalid index.
    std::string Cadena(std::int32_t indice) const;
    const std::vector<std::string>& Cadenas() const { return cadenas_; }

    // Emits FIN, moves the pending chain into the instruction array, optimises
    // and, when asked, builds the listing.
    void Terminar();

    // ---- run-time table access (by key, first match)
    const EntradaSimbolo* Entrada(std::int32_t tabla, std::int32_t clave) const;
    EntradaSimbolo* Entrada(std::int32_t tabla, std::int32_t clave);
    // -1.0 when absent.
    double ValorEntrada(std::int32_t tabla, std::int32_t clave) const;
    // An empty list when absent.
    const TIntegerList& ListaEntrada(std::int32_t tabla, std::int32_t clave) const;
    // 0 when absent.
    std::uint8_t TipoEntrada(std::int32_t tabla, std::int32_t clave) const;
    std::string TextoValorEntrada(std::int32_t tabla, std::int32_t clave) const;
    // Stores do nothing when absent; the text is cut to 150 characters.
    void PonerValorEntrada(std::int32_t tabla, std::int32_t clave, double valor);
    void PonerListaEntrada(std::int32_t tabla, std::int32_t clave, const TIntegerList& lista);
    void PonerTextoEntrada(std::int32_t tabla, std::int32_t clave, const std::string& texto);

    const std::vector<EntradaSimbolo>& TablaVariables() const { return variables_; }
    const std::vector<EntradaSimbolo>& TablaTemporales() const { return temporales_; }
    std::vector<EntradaSimbolo>& TablaVariables() { return variables_; }
    std::vector<EntradaSimbolo>& TablaTemporales() { return temporales_; }

    // ---- the finished program
    int NumInstrucciones() const { return static_cast<int>(instrucciones_.size()); }
    const std::vector<InstruccionCompilada>& Instrucciones() const { return instrucciones_; }
    // Clears the list and adds the key of every study-variable operand (key >= 0)
    // of every instruction except GOTOS, NADA and FIN; repeats kept.
    void VariablesReferidas(TIntegerList& lista) const;
    std::string Listado() const;
    // String constants over 255 characters are cut to 255 in the stream form.
    void GuardarEnStream(ByteWriter& w) const;
    // False when the stream ran short or is malformed; the program is then empty.
    bool CargarDeStream(ByteReader& r);
    void LiberarCodigo() { instrucciones_.clear(); }

    bool HacerListado() const { return hacerListado_; }
    void SetHacerListado(bool valor) { hacerListado_ = valor; }
    bool MostrarProgreso() const { return mostrarProgreso_; }
    void SetMostrarProgreso(bool valor) { mostrarProgreso_ = valor; }
    bool GuardarEstadisticas() const { return guardarEstadisticas_; }
    void SetGuardarEstadisticas(bool valor) { guardarEstadisticas_ = valor; }
    // The listing of the last Terminar made with HacerListado set.
    const std::string& TextoListado() const { return textoListado_; }

    // The class byte Emitir gives an instruction (needs the tables for kind 4).
    std::uint8_t ClaseInstruccion(std::uint8_t opcode, const OperandoCompilado& op1,
                                  const OperandoCompilado& op2) const;

private:
    int AporteClase(const OperandoCompilado& op) const;
    void Optimizar();
    std::vector<EntradaSimbolo>& Tabla(std::int32_t tabla);
    const std::vector<EntradaSimbolo>& Tabla(std::int32_t tabla) const;

    TEstudi* estudio_;
    std::vector<std::string> declarados_;
    std::int32_t ultimoTemporal_ = 0;
    std::vector<InstruccionCompilada> pendientes_;
    // Each jump list holds the 0-based pending-chain positions of its jumps.
    std::vector<std::vector<std::size_t>> listasSaltos_;
    std::vector<OperandoCompilado> valoresLista_;
    std::vector<InstruccionCompilada> instrucciones_;
    std::vector<EntradaSimbolo> variables_;
    std::vector<EntradaSimbolo> temporales_;
    std::vector<std::string> cadenas_;
    std::int32_t siguiente_ = 1;
    bool hacerListado_ = false;
    bool mostrarProgreso_ = true;
    bool guardarEstadisticas_ = false;
    std::string textoListado_;
};
