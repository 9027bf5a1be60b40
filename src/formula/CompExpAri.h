#pragma once
// The formula compiler: a statement "name := expression ;" becomes the code of
// its TCodComp. Recursive descent with follow-set recovery; logic compiles to
// true and false jump lists; every error is counted with its number and the
// position where it was found, never raised. Names resolve through a
// TResolutorNombres, which the study implements.
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "formula/AnaLex.h"
#include "formula/CodComp.h"
#include "formula/Funciones.h"
#include "platform/ByteStream.h"

class TEstudi;

// What the compiler asks of a study about its variables.
class TResolutorNombres {
public:
    virtual ~TResolutorNombres() = default;
    // "REG_ACT" gives -1 and class 14, "RESULT" -2 and class 3, a study variable
    // its 0-based index and its code class; false when the name is none of them.
    virtual bool ResolverNombre(const std::string& nombre, int& indice, int& clase) const = 0;
    virtual int NumVariables() const = 0;
    virtual std::string NombreVariable(int indice) const = 0;
    // The variable's type code (TVariable::TipoDato); -1 out of range.
    virtual int TipoDato(int indice) const = 0;
    // A categorical variable with numbers attached to its codes.
    virtual bool TieneValoresNumericos(int indice) const = 0;
    // Index of the variable of that name; -1 when none.
    virtual int IndiceVariable(const std::string& nombre) const = 0;
    // Text of the variable's value at the current record.
    virtual std::string LeerValorActual(int indice) const = 0;
};

// An expression as compiled so far: its type, its operand and its jump lists.
struct TExpresionCompilada {
    std::uint8_t tipo = kTipoNada;
    OperandoCompilado op;
    std::int32_t falsa = 0;
    std::int32_t verdadera = 0;
};

class TCompExpAri : public TAnaLex {
public:
    // The code is a plain container unless the caller passes its own (the executor).
    TCompExpAri(TEstudi* estudio, const TResolutorNombres* nombres, bool listado = false,
                std::string texto = {}, std::unique_ptr<TCodComp> codigo = nullptr);

    void AsignarEstudio(TEstudi* estudio, const TResolutorNombres* nombres);
    TEstudi* Estudio() const { return estudio_; }
    void AsignarTexto(const std::string& texto);
    const std::string& TextoFuente() const { return fuente_; }

    // Compiles the source when it changed since the last compile.
    void Compilar();
    bool TieneErrores() const { return tieneErrores_; }
    std::uint8_t TipoResultado() const { return tipoResultado_; }
    const std::string& TextoResumen() const { return resumen_; }
    const std::string& TextoListado() const { return listado_; }
    std::string ListadoCodigo() const { return codigo_->Listado(); }

    TCodComp& Codigo() { return *codigo_; }
    const TCodComp& Codigo() const { return *codigo_; }
    // The value in the statement's target after a run; missing without one.
    double Resultado() const;

    void AsignarListado(bool valor) { codigo_->SetHacerListado(valor); }
    void AsignarProgreso(bool valor) { codigo_->SetMostrarProgreso(valor); }
    void AsignarConservarListas(bool valor) { codigo_->SetGuardarEstadisticas(valor); }
    void LiberarCodigo() { codigo_->LiberarCodigo(); }

    // The source text (int32 length and characters) and the code's stream form.
    void GuardarEnStream(ByteWriter& w) const;
    // False when the stream is short or damaged; the code is then empty.
    bool CargarDeStream(ByteReader& r);

    // Formula texts of older study files.
    std::string NormalizarTexto(const std::string& texto) const;
    std::string TextoConComillas(const std::string& texto) const;
    // "-", "&" or empty: the mark a missing result of the expression shows.
    std::string MarcaResultado(const std::string& texto) const;

private:
    using Conjunto = std::bitset<136>;

    // Token sets (CompExpAri.cpp): follow sets by context, start sets.
    static const Conjunto& Siguientes(int contexto);
    static const Conjunto& InicioFactor();
    static const Conjunto& InicioExpresion();
    static const Conjunto& InicioConstante();
    static const Conjunto& Relacionales();
    // Expression type of a code class; otro for a class outside the table.
    static std::uint8_t TipoDeClase(int clase, std::uint8_t otro);

    // Recovery (CompExpAri.cpp).
    void Aceptar(std::uint8_t token, int mensaje);
    void Comprobar(const Conjunto& conjunto, int mensaje, int contexto);
    void ErrorSemantico(int mensaje) { Error(mensaje); }
    bool Resolver(const std::string& nombre, int& indice, int& clase) const;
    OperandoCompilado Direccion() const { return OperandoCompilado::Direccion(codigo_->SiguienteInstruccion()); }
    void Instruccion(std::uint8_t& tipo);
    void EmitirAsignacion(std::uint8_t a, const TExpresionCompilada& valor, const OperandoCompilado& destino);

    // Expressions (CompExpAriExpresiones.cpp).
    void Expresion(TExpresionCompilada& e);
    void Conjuncion(TExpresionCompilada& e);
    void Relacion(TExpresionCompilada& e);
    void ExpresionSimple(TExpresionCompilada& e);
    void Termino(TExpresionCompilada& e);
    void Factor(TExpresionCompilada& e);
    void FactorNombre(TExpresionCompilada& e);
    void FactorParentesis(TExpresionCompilada& e);
    void Constante(TExpresionCompilada& e);
    void ListaValores(TExpresionCompilada& e);
    void AnadirALista(const TExpresionCompilada& e);
    void CombinarPar(TExpresionCompilada& e, std::uint8_t& izq, const TExpresionCompilada& d,
                     std::uint8_t operador, bool termino);
    void EmitirComparacion(TExpresionCompilada& e, std::uint8_t operador, const TExpresionCompilada& d);
    // The type of the comparison: logical, or error for an operator a list refuses.
    std::uint8_t EmitirComparacionLista(TExpresionCompilada& e, std::uint8_t operador, const OperandoCompilado& z);
    bool EsVariableEstudio(const OperandoCompilado& op) const;

    // Functions (CompExpAriFunciones.cpp).
    void Funcion(const TFuncionFormula& f, TExpresionCompilada& e);
    void FuncionUno(const TFuncionFormula& f, TExpresionCompilada& e);
    void FuncionDos(const TFuncionFormula& f, TExpresionCompilada& e);
    void FuncionVarios(const TFuncionFormula& f, TExpresionCompilada& e);
    void FuncionVariable(const TFuncionFormula& f, TExpresionCompilada& e);
    void FuncionCondicional(const TFuncionFormula& f, TExpresionCompilada& e);
    void FuncionTiempo(const TFuncionFormula& f, TExpresionCompilada& e);
    void FuncionMarca(const TFuncionFormula& f, TExpresionCompilada& e);
    std::uint8_t ListaArgumentos(std::vector<OperandoCompilado>& args);
    void AnadirRangoVariables(const OperandoCompilado& desde, const OperandoCompilado& hasta,
                              std::vector<OperandoCompilado>& args);
    std::uint8_t ListaVariables(std::vector<OperandoCompilado>& vars);
    std::uint8_t VariableDeLista(OperandoCompilado& op);
    void Argumento(TExpresionCompilada& a);
    int LeerUnidad();
    int CodigoUnidad(UnidadTiempo unidad, int palabra) const;
    bool Acepta(std::uint16_t tipos, const TExpresionCompilada& a) const;
    bool CondicionCompila(const std::string& texto) const;
    OperandoCompilado EmitirResultado(std::uint8_t opcode, const OperandoCompilado& op1,
                                      const OperandoCompilado& op2, std::uint8_t temporal);
    void Fallar(TExpresionCompilada& e) const;

    TEstudi* estudio_;
    const TResolutorNombres* nombres_;
    std::unique_ptr<TCodComp> codigo_;
    bool enLista_ = false;
    bool listaHecha_ = false;
    bool recompilar_ = true;
    std::uint8_t ultimoAceptado_ = kTokVacio;
    bool errorReportado_ = false;
    bool tieneErrores_ = false;
    std::uint8_t tipoResultado_ = kTipoNada;
    int profundidad_ = 0;
    std::string resumen_;
    std::string listado_;
    std::string fuente_;
};
