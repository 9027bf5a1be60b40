#pragma once
// The virtual variable: no stored values; its codes are condition codes and
// the value of a record is the list of the codes whose conditions hold there.
// Each compiled condition is loaded once into an executor of its own, built
// again when the codes change, so a record costs one run per code; while the
// cache is on, each condition has been run over all records in one pass and a
// record's codes are read from its results.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/Lists.h"
#include "model/SpecialValues.h"
#include "model/Variable.h"
#include "model/VariableExpAri.h"

class TCodigo;
class TPropietats;

class TVariableVirtual : public TVariable {
public:
    static constexpr std::uint8_t kTipoCodigo = 14;

    TVariableVirtual(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones);
    explicit TVariableVirtual(const std::string& nombre, std::uint8_t tipoCodigo = kTipoCodigo);
    ~TVariableVirtual() override;

    // The study the conditions read; the study binds each virtual variable it
    // creates or reads.
    void AsignarEstudio(TEstudi* estudio);
    void AsignarAcceso(TEstudi* estudio, const TResolutorNombres* nombres, AccesoValores* acceso);

    // The equivalent lists as code-list texts.
    std::string GetValorGuion() const override { return CodigosATexto(Equivalentes().guion); }
    std::string GetValorVacio() const override { return CodigosATexto(Equivalentes().vacio); }
    std::string GetValorMas() const override { return CodigosATexto(Equivalentes().mas); }
    std::string GetValorAmp() const override { return CodigosATexto(Equivalentes().amp); }
    // An empty text restores the default; otherwise the parsed list replaces
    // the equivalent unless it is exactly one of the other marks. A text that
    // does not parse changes nothing.
    void SetValorGuion(const std::string& texto) override;
    void SetValorVacio(const std::string& texto) override;
    void SetValorMas(const std::string& texto) override;
    void SetValorAmp(const std::string& texto) override;

    int TipoDato() const override { return 14; }
    int ClaseCodigos() const override { return 9; }
    bool Indicador16() const override { return false; }
    bool Indicador17() const override { return false; }
    bool TieneDatos() const override { return false; }

    // The variable record and the three mention flags; the reader also loads
    // the conditions into their executors.
    bool LeerDeStream(ByteReader& r, bool conDatos) override;
    bool GuardarEnStream(ByteWriter& w, bool conDatos) override;

    // Exactly the special code, or (with equivalents set) equal to the list.
    bool EsGuion(int registro) const override;
    bool EsMas(int registro) const override;
    bool EsAmp(int registro) const override;
    bool EsVacio(int registro) const override;
    bool EsEspecial(int registro) const override;
    // Labels of the record's regular codes joined by the list separator; the
    // display text when it has none.
    std::string TextosCodigos(int registro) const override;
    // The same as CodigosRegistro, for the study's readers of code lists.
    std::unique_ptr<TIntegerList> CodigosDeRegistro(int registro) const override;

    // The numbers (position + 1) of the codes whose condition gives 1 at the
    // record. With none: [CodigoGuion] when every code's condition shows "-"
    // (a variable without codes too), else [CodigoNC] when one shows "&",
    // else empty. The second form fills the caller's list.
    std::unique_ptr<TIntegerList> CodigosRegistro(int registro) const;
    void CodigosRegistro(int registro, TIntegerList& codigos) const;
    std::string TextoValor(int registro) const;
    // Switches the cache off and empties it; when on, runs each code's
    // condition over records 0 .. n-1 and switches it on. The codes of those
    // records are then read from it as they were computed; others are still
    // computed at the record.
    void CalcularValores(bool on, int n);
    bool CacheActiva() const { return cacheActiva_; }
    // A single "+", "&" or "-" as its mark, otherwise the numbers joined by the
    // list separator.
    std::string TextoCodigos(int registro) const;
    // CodigoVacio when the record has no code.
    std::int32_t PrimerCodigo(int registro) const;

    // Pieces between list separators: "+", "&", "-" their special codes, empty
    // or " " CodigoVacio, a whole number itself; each once. Replaces the list
    // (an empty text gives [CodigoVacio]); any other piece fails the parse and
    // leaves the list as it was.
    static bool TextoACodigos(TIntegerList& lista, const std::string& texto);
    // The regular numbers joined by the list separator; "-", "+" or "&" alone
    // for a special code, which ends the text, as CodigoVacio does.
    static std::string CodigosATexto(const TIntegerList& lista);
    // Parsed as TextoACodigos; a text that does not parse changes nothing.
    void SetCodigosNoMencion(const std::string& texto);
    std::string TextoCodigosNoMencion() const { return CodigosATexto(noMencion_); }
    const TIntegerList& CodigosNoMencion() const { return noMencion_; }

    const TIntegerList& ListaGuion() const { return Equivalentes().guion; }
    const TIntegerList& ListaVacio() const { return Equivalentes().vacio; }
    const TIntegerList& ListaMas() const { return Equivalentes().mas; }
    const TIntegerList& ListaAmp() const { return Equivalentes().amp; }
    // True while each equivalent is its mark's special code alone.
    bool MarcasEstandar() const { return !propias_; }

    bool MediaSobreMenciones = false;
    bool BaseSobreMenciones = false;
    bool PorcentajeSobreRespuestas = false;

private:
    // One code's compiled condition as it was loaded.
    struct Condicion {
        const TCodigo* codigo = nullptr;
        std::string forma;
        std::string texto;  // the condition inside "RESULT:=...;"
        std::unique_ptr<TProgramaVariable> programa;  // null when not compiled
    };

    // Loads the conditions again when the codes differ from those loaded.
    void PrepararCondiciones() const;
    bool CondicionesAlDia() const;
    void Calcular(TIntegerList& codigos) const;
    // The special code of the current record when no condition holds there;
    // 0 for none.
    std::int32_t EspecialSinCodigos() const;
    void LeerCache(int registro, TIntegerList& codigos) const;
    bool EsMarca(int registro, std::int32_t especial, const TIntegerList& equivalente) const;
    // The "-", "+", "&" and blank equivalents.
    struct TEquivalentes {
        TIntegerList guion;
        TIntegerList mas;
        TIntegerList amp;
        TIntegerList vacio;
    };
    // Each mark's special code alone, shared by the variables that keep them.
    static const TEquivalentes& EquivalentesEstandar();
    const TEquivalentes& Equivalentes() const { return propias_ ? *propias_ : EquivalentesEstandar(); }
    void FijarEquivalente(TIntegerList TEquivalentes::*destino, std::int32_t defecto, const std::string& texto,
                          std::initializer_list<std::int32_t> rechazados);

    TEnlaceFormulas enlace_;
    // Null while the equivalents are the standard ones.
    std::unique_ptr<TEquivalentes> propias_;
    TIntegerList noMencion_;
    mutable std::vector<Condicion> condiciones_;
    mutable bool calculando_ = false;
    // The cache: per condition a byte per record, 1 where it holds; per record
    // the special code when none holds (0 for none).
    bool cacheActiva_ = false;
    std::vector<std::vector<std::uint8_t>> cumple_;
    std::vector<std::int32_t> especiales_;
};
