#pragma once
// The expression variable: no stored values; its value at a record is an
// arithmetic formula over the other variables of that record, run by a
// compiler of its own, or read from a list computed in advance while the
// cache is on. Beside it, what it shares with the virtual variable: the
// binding of its formulas to a study's names and values, and a program that
// runs on one record.
#include <cstdint>
#include <memory>
#include <string>

#include "formula/CompExpAri.h"
#include "formula/EjeCodCompAcceso.h"
#include "model/Lists.h"
#include "model/Variable.h"

class TAccesoEstudio;
class TEjeCodComp;
class TEstudi;
class TPropietats;

// What the formulas of a variable read: names through a resolver, values
// through an access. Bound to a study it owns that study's access; tests bind
// their own resolver and access.
class TEnlaceFormulas {
public:
    // Bound to the current study when the workspace has one.
    TEnlaceFormulas();
    ~TEnlaceFormulas();
    TEnlaceFormulas(const TEnlaceFormulas&) = delete;
    TEnlaceFormulas& operator=(const TEnlaceFormulas&) = delete;

    void AsignarEstudio(TEstudi* estudio);
    // Nothing is owned; the three must outlive the binding.
    void AsignarAcceso(TEstudi* estudio, const TResolutorNombres* nombres, AccesoValores* acceso);

    TEstudi* Estudio() const { return estudio_; }
    const TResolutorNombres* Nombres() const { return nombres_; }
    // Null while unbound. The study's own access is made on first request.
    AccesoValores* Acceso() const;

private:
    mutable std::unique_ptr<TAccesoEstudio> propio_;
    TEstudi* estudio_ = nullptr;
    const TResolutorNombres* nombres_ = nullptr;
    AccesoValores* acceso_ = nullptr;  // the one given, while not bound to a study's own
    bool accesoPropio_ = false;
};

// A compiler whose code is an executor reading through a binding. The program
// changes only through the calls here, which tell the executor, so that a run
// on one record does not compare the program with the one it decoded.
class TProgramaVariable {
public:
    explicit TProgramaVariable(const TEnlaceFormulas& enlace);
    ~TProgramaVariable();
    TProgramaVariable(const TProgramaVariable&) = delete;
    TProgramaVariable& operator=(const TProgramaVariable&) = delete;

    void Enlazar(const TEnlaceFormulas& enlace);
    const TCompExpAri& Compilador() const { return *compilador_; }
    // Sets the source without compiling it.
    void AsignarTexto(const std::string& programa);
    // True when the source compiled without errors.
    bool Compilar(const std::string& programa);
    bool CargarDeStream(ByteReader& r);
    void SetTablaPalabras(std::uint8_t tabla) { compilador_->SetTablaPalabras(tabla); }
    void AsignarConservarListas(bool valor) { compilador_->AsignarConservarListas(valor); }
    // Runs on the access's current record and answers RESULT.
    double EjecutarActual();
    // Runs on records desde .. desde + cuenta - 1, each as a run of its own:
    // destino[k] is 1 where RESULT is exactly 1 at record desde + k, else 0.
    void EvaluarRegistros(int desde, int cuenta, std::uint8_t* destino);

private:
    TEjeCodComp* ejecutor_;
    std::unique_ptr<TCompExpAri> compilador_;
};

// Makes a record current for its lifetime, then puts the former one back.
class TRegistroFijado {
public:
    TRegistroFijado(AccesoValores& acceso, int registro);
    ~TRegistroFijado();
    TRegistroFijado(const TRegistroFijado&) = delete;
    TRegistroFijado& operator=(const TRegistroFijado&) = delete;

private:
    AccesoValores& acceso_;
    int anterior_;
};

// Marks a computation under way; a formula that reaches its own variable again
// finds the flag set and gets no value instead of recursing without end.
class TCalculoEnCurso {
public:
    explicit TCalculoEnCurso(bool& bandera) : bandera_(bandera) { bandera_ = true; }
    ~TCalculoEnCurso() { bandera_ = false; }
    TCalculoEnCurso(const TCalculoEnCurso&) = delete;
    TCalculoEnCurso& operator=(const TCalculoEnCurso&) = delete;

private:
    bool& bandera_;
};

class TVariableExpAri : public TVariable {
public:
    static constexpr std::uint8_t kTipoCodigo = 13;

    TVariableExpAri(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones);
    explicit TVariableExpAri(const std::string& nombre, std::uint8_t tipoCodigo = kTipoCodigo);
    ~TVariableExpAri() override;

    // The study the formula reads; the study binds each expression variable it
    // creates or reads.
    void AsignarEstudio(TEstudi* estudio);
    void AsignarAcceso(TEstudi* estudio, const TResolutorNombres* nombres, AccesoValores* acceso);

    // Also rebuilds the display format: "0." and one "#" per decimal, or "0".
    // 0 to kMaxDecimalesDatos; the display format follows.
    bool SetDecimales(std::int32_t n) override;
    // An empty text does nothing; a text that compiles becomes the expression;
    // any other makes the expression "0", so that every value is 0.
    void SetTexto2(const std::string& texto) override;

    // The mark for the mark ("" for blank), otherwise the number as text.
    std::string GetValorGuion() const override;
    std::string GetValorVacio() const override;
    std::string GetValorMas() const override;
    std::string GetValorAmp() const override;
    // Each refuses the other marks, takes the empty text or its own mark (" "
    // for blank) as the mark, and otherwise a number; other texts change nothing.
    void SetValorGuion(const std::string& texto) override;
    void SetValorVacio(const std::string& texto) override;
    void SetValorMas(const std::string& texto) override;
    void SetValorAmp(const std::string& texto) override;

    int TipoDato() const override { return 13; }
    int ClaseCodigos() const override { return 8; }
    bool Indicador16() const override { return false; }
    bool Indicador17() const override { return false; }
    bool TieneDatos() const override { return false; }

    // The variable record with the expression in internal function names, the
    // four equivalents, the weighting index, the compiled form and its flag.
    bool LeerDeStream(ByteReader& r, bool conDatos) override;
    bool GuardarEnStream(ByteWriter& w, bool conDatos) override;
    // The base data record, three statistic flags and a block whose first byte
    // is NombreEstadisticos; a failure inside the addition is ignored.
    bool LeerDatosDeStream(ByteReader& r, bool conDatos) override;
    bool GuardarDatosEnStream(ByteWriter& w, bool conDatos) override;

    // On the computed value; equivalents are not consulted.
    bool EsGuion(int registro) const override;
    bool EsMas(int registro) const override;
    bool EsAmp(int registro) const override;
    // The blank mark or the missing result.
    bool EsVacio(int registro) const override;
    bool EsEspecial(int registro) const override;
    // Labels of the codes holding the value; the display text when none does.
    std::string TextosCodigos(int registro) const override;
    std::unique_ptr<TIntegerList> CodigosDeRegistro(int registro) const override;

    // 0 while not compiled; the cached value while the cache is on (a record
    // beyond it raises the list's index error); otherwise computed at the
    // record. A missing result is the "-" or "&" mark when the named variables
    // show it. Marks use the stored doubles.
    double Valor(int registro) const;
    std::string TextoValor(int registro) const;
    std::string TextoValorSinEquivalentes(int registro) const;
    // The upper-cased expression holds the upper-cased name anywhere, and the
    // name is not this variable's own.
    bool UsaVariable(const std::string& nombre) const;
    // Switches the cache off, empties it and, when on, fills it with the values
    // of records 0 .. n-1 (blank for those outside the selection) before
    // switching it on.
    void CalcularValores(bool on, int n);

    bool Compilada() const { return compilada_; }
    bool CacheActiva() const { return cacheActiva_; }
    const TDoubleList& Cache() const { return cache_; }
    const std::string& FormatoVisual() const { return formato_; }
    const TCompExpAri& Compilador() const { return programa_->Compilador(); }
    double EquivalenteGuion() const { return eqGuion_; }
    double EquivalenteVacio() const { return eqVacio_; }
    double EquivalenteMas() const { return eqMas_; }
    double EquivalenteAmp() const { return eqAmp_; }
    bool MarcasEstandar() const { return marcasEstandar_; }

    std::int32_t IndicePonderacion = -1;
    bool MediaAritmetica = false;
    bool DesviacionTipica = false;
    bool CasosValidos = false;
    bool NombreEstadisticos = false;

private:
    double Calcular(int registro) const;
    std::string Formatear(double v) const;
    // The text of a value at or below the missing result; false above it.
    static bool TextoDeMarca(double v, std::string& texto);
    void FijarEquivalente(double& destino, double marca, const std::string& texto, bool esPropia,
                          bool esOtra);
    void ActualizarMarcasEstandar();

    TEnlaceFormulas enlace_;
    std::unique_ptr<TProgramaVariable> programa_;
    bool compilada_ = false;
    bool cacheActiva_ = false;
    std::string formato_ = "0";
    TDoubleList cache_;
    double eqMas_;
    double eqAmp_;
    double eqGuion_;
    double eqVacio_;
    bool marcasEstandar_ = true;
    mutable bool calculando_ = false;
};
