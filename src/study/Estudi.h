#pragma once
// One open study in memory: its ordered variables (each keeps its own values),
// the hidden selection flags "REG_ACT", bases and code bases, variable groups,
// options, names and description, the current record and the selected count.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formula/CompExpAri.h"
#include "model/Bases.h"
#include "model/GruposVar.h"
#include "model/Lists.h"
#include "model/Saltos.h"
#include "model/SpecialValues.h"
#include "model/Variable.h"
#include "platform/IndiceTextos.h"
#include "study/Propietats.h"

class TVariableBooleana;
class TVariableFisica;
class TEstudi;

// The answer tallies of one counting pass, owned by that pass: per variable
// one counter per code defined by a list or a range, and per call the number
// of codes that fell in none of the variable's codes.
struct TRecuentoRespuestas {
    // Sized to the study's variables, every counter 0.
    explicit TRecuentoRespuestas(const TEstudi& estudio);
    void Reiniciar(const TEstudi& estudio);

    std::vector<std::vector<int>> PorCodigo;
    std::vector<int> FueraDeCodigos;
};

// File name of a study that has none.
inline constexpr const char* kSinTitulo = "(Sin título)";

// A cell of the variable list. A synonym refers to the cell, so it follows the
// object when a type conversion replaces it.
struct TEntradaVariable {
    std::unique_ptr<TVariable> Objeto;
};

class TEstudi : public TEntornoVariables, public TResolutorNombres {
public:
    TEstudi();
    ~TEstudi() override;
    TEstudi(const TEstudi&) = delete;
    TEstudi& operator=(const TEstudi&) = delete;

    // ---- life cycle
    // Clears texts, flags, current record and selected count, and re-reads the
    // option defaults; variables, bases and groups stay.
    void Reiniciar();
    // Empties the study for a new one; the modified flag, the current record and
    // the weighting settings stay.
    bool Cerrar();
    // As Cerrar, keeping the options and the code.
    bool VaciarVariables();
    bool MostrarTamCapGrav() const { return Opciones.MosTamCapGrav; }
    // Makes this study the one of the current entry (the one held there is not
    // freed) and rebinds the shared compiler.
    void HacerActual();
    // Exchanges everything the two studies hold, each object staying where it
    // is: an import builds into a fresh study and, on success, swaps it into
    // the current one, which the windows keep referring to. Both variable
    // counters move on, so nothing compiled against either is taken as current.
    // Formula variables are bound to the study that now holds them.
    void Intercambiar(TEstudi& otro);

    // ---- variables
    int NumVariables() const override { return static_cast<int>(variables_.size()); }
    // Null out of range.
    TEntradaVariable* VariablePorIndice(int indice) const;
    const TVariable* Variable(int indice) const override;
    TVariable* Variable(int indice);
    int PosicionBase(const std::string& nombre) const override { return IndiceBase(nombre); }
    // Empty out of range.
    std::string NombreVariable(int indice) const override;
    // Trimmed, case-insensitive; -1 when none.
    int IndiceVariable(const std::string& nombre) const override;
    // For the formula compiler; -1 and false out of range.
    int TipoDato(int indice) const override {
        const TVariable* v = Leida(indice);
        return v ? v->TipoDato() : -1;
    }
    bool TieneValoresNumericos(int indice) const override {
        const TVariable* v = Leida(indice);
        return v && v->TieneValoresNumericos();
    }
    // Position of the cell, -1 when it is not in this study.
    int IndiceEntrada(const TEntradaVariable* entrada) const;
    // Moves on whenever a variable is added to or taken from the list, so that
    // a new object at a freed address is not taken for the one that was there.
    std::uint64_t CambiosVariables() const { return cambiosVariables_; }

    int CrearVariable(const std::string& nombre, int tipo) { return NuevaVariable(nombre, tipo, true); }
    // Index of the new (last) variable; -1 for a type number with no class.
    int NuevaVariable(const std::string& nombre, int tipo, bool rellenar);
    // Index of a new synonym of the target; -1 for a target that is not a
    // variable of this study or is itself a synonym.
    int CrearSinonimo(const std::string& nombre, bool rellenar, TEntradaVariable* destino);
    // Copy of the definition (no values) under a unique name. An expression
    // whose formula names a variable this study lacks, or a synonym whose
    // target is not here, is not copied: the user is told, and the answer is -1.
    int CopiarVariable(const TEntradaVariable* origen);
    // Deletes and frees the variable; weighting follows its variable. Synonyms
    // of it go too when the user agrees; otherwise nothing is deleted and the
    // answer is false.
    bool BorrarVariable(int indice);
    // Deletes and frees the variable; its synonyms are left without a target.
    void EliminarVariable(int indice);
    // Takes the variable out of the list and hands it to the caller; its
    // synonyms are left without a target.
    std::unique_ptr<TVariable> QuitarVariable(int indice);
    // Indices of the synonyms whose target is the entry, in list order.
    std::vector<int> SinonimosDe(const TEntradaVariable* entrada) const;
    // Binds every synonym to the variable at its stored target index and every
    // expression and virtual variable to this study (after a read).
    void EnlazarVariables();
    // For the listed expression and virtual variables: computes and caches
    // their values over all records, or drops the caches.
    void CalcularExpresiones(const TIntegerList& variables, bool calcular);
    // Appends a variable object as it is (readers, imports, type conversion);
    // its name must be unique already. Answers its index.
    int AnadirVariable(std::unique_ptr<TVariable> variable);
    // Renames through the study so that name lookup stays in step.
    void FijarNombreVariable(int indice, const std::string& nombre);

    // A name the formula language reads, for a name read from a file: the name
    // itself (normalised) when it reads; otherwise its accents folded and every
    // character a name cannot hold as "_", with "_1", "_2" ... until it reads
    // and is free; a stem no suffix makes readable gives way to "V" and its
    // letters and digits, and that to "V" alone. True when the name had to change.
    bool NombreLegible(const std::string& nombre, std::string& legible) const;
    // The stem itself when free, else stem + "_1", "_2" ...: the separator keeps
    // "S_1" taken from giving "S_11", which reads as another code's variable.
    std::string NombreNoUsado(const std::string& raiz) const;
    // "$" + stem + "_" + n, one past the number of the last such variable.
    std::string NombreVariableLibre(const std::string& raiz) const;
    // All listed variables have one type number: primero gets the first item,
    // ultimo the last index compared.
    bool MismoTipo(const TIntegerList& indices, int& primero, int& ultimo) const;
    // Variables whose formula value class is in the bit set (bit n = class n).
    int NumVariablesDeClases(std::uint16_t clases) const;
    // The study's option for codes not defined at entry, given to a stored variable (null: none).
    void AplicarOpcionCodNoDef(TVariableFisica* fisica) const;
    // For the formula compiler: "REG_ACT" -1/14, "RESULT" -2/3, else a variable.
    bool ResolverNombre(const std::string& nombre, int& indice, int& clase) const override;

    // The object of the class for a type number; null for a type number whose
    // class does not exist. Generated kinds receive the record count, a
    // synonym targets the first variable, expression and virtual variables
    // read this study.
    std::unique_ptr<TVariable> CrearObjetoVariable(const std::string& nombre, int tipo, int numRegistros);

    // ---- records (EstudiRegistros.cpp)
    // Values of the first stored variable; 0 without one.
    int NumRegistros() const;
    // Index of the new record, -1 on failure.
    int AnadirRegistro(bool todas);
    void BorrarRegistro(int registro);
    void BorrarRegistros(int primero, int ultimo);
    bool VaciarVariable(int indice);
    void ProgresoBorrarVariable(int indice, bool mostrar);

    // Appends n records at once, as n calls of AnadirRegistro(true): every
    // stored variable grows by n empty values, the new records are selected.
    // Index of the first new record; -1 when appending failed or the study
    // has no stored variable.
    int AnadirRegistros(int n);

    // ---- selection and current record
    // Empty condition: every record. Otherwise through the workspace's selector
    // (the formula subsystem installs one); when there is none or the condition
    // does not compile or run, the flags, the count and the stored texts stay
    // exactly as they were and the answer is false.
    bool Seleccionar(const std::string& condicion, const std::string& descripcion);
    void DeseleccionarTodos();
    bool RegistroSeleccionado(int registro) const;
    void MarcarSeleccionado(int registro, bool seleccionado);
    int NumRegistrosSeleccionados() const { return numSeleccionados_; }
    // Counts the flags anew (after a reader filled them).
    void RecontarSeleccionados();
    int RegistroActual() const { return registroActual_; }
    void FijarRegistroActual(int registro) { registroActual_ = registro; }
    bool PrimerSeleccionado();
    bool SiguienteSeleccionado();
    bool AnteriorSeleccionado();
    bool UltimoSeleccionado();
    TVariableBooleana& Seleccion() { return *regAct_; }
    const TVariableBooleana& Seleccion() const { return *regAct_; }

    // ---- values (EstudiValores.cpp)
    void EscribirValor(int registro, int variable, const std::string& texto);
    void EscribirValorNumerico(int registro, int variable, double valor);
    void EscribirValorEntero(int registro, int variable, std::int32_t valor);
    // Bulk writers, for building a study, imports,
    // conversions and pastes: valores[k] goes to record desde + k of one
    // variable, the variable's type worked out once, each value stored exactly
    // as the single-record writer named stores it; numbers and codes go into
    // the column in one typed step. They set the modified flag. A negative
    // desde or an index with no variable writes nothing.
    // As EscribirValorNumerico for each value.
    void EscribirNumeros(int variable, int desde, std::span<const double> valores);
    // The same from record 0, a numeric variable's column taking the vector
    // as its full storage where the write leaves it full.
    void EscribirNumeros(int variable, std::vector<double>&& valores);
    // As EscribirValorEntero for each value.
    void EscribirCodigos(int variable, int desde, std::span<const std::int32_t> codigos);
    // As EscribirValor for each text.
    void EscribirTextos(int variable, int desde, std::span<const std::string> textos);
    std::string LeerValor(int registro, int variable) const;
    std::string LeerValorBruto(int registro, int variable) const;
    std::string LeerValorActual(int variable) const override { return LeerValor(registroActual_, variable); }
    double ValorNumerico(int registro, int variable) const;
    // ValorNumerico of records desde .. desde + cuenta - 1 into destino, a
    // column of codes or numbers read in one step.
    void ValoresNumericos(int variable, int desde, int cuenta, double* destino) const;
    double ValorActual(int variable) const { return ValorNumerico(registroActual_, variable); }
    double ValorNumericoActual(int variable) const { return ValorActual(variable); }
    double ValorActualRedondeado(int variable) const;
    std::int32_t ValorCodificado(int registro, int variable) const;
    // Codes of a multiple or virtual variable; null for other types.
    std::unique_ptr<TIntegerList> CodigosRegistro(int registro, int variable) const;
    // The codes at the current record as doubles; answers their number.
    int CodigosActuales(int variable, std::vector<double>& codigos) const;
    // Record -1 reads the text typed in the data entry window.
    bool EsGuion(int registro, int variable) const;
    bool EsNoSabe(int registro, int variable) const;
    bool EsNoContesta(int registro, int variable) const;
    bool EsVacio(int registro, int variable) const;
    bool EsEspecialActual(int variable) const;
    // Makes the record current when both indices are valid.
    bool EsEspecial(int registro, int variable);
    // The answers at the record: of a multiple variable its numbers (the marks
    // -2 to -5), of a virtual one its code numbers; empty for other types.
    std::vector<std::int32_t> Respuestas(int registro, int variable) const;
    // Answers of a multiple, virtual or synonym variable at the record once its
    // excluded codes are out (a single mark counts none); 0 for others.
    double NumRespuestas(int registro, int variable) const;
    double NumRespuestasActual(int variable) const { return NumRespuestas(registroActual_, variable); }
    // As NumRespuestasActual without the mark rule, and the codes that fall in
    // none of the variable's codes are left out; the pass's tallies note both.
    double ContarRespuestasActual(int variable, TRecuentoRespuestas& recuento) const;
    // Texts of the first record equal to an earlier one over the variables.
    std::vector<std::string> BuscarValoresRepetidos(const TIntegerList& variables) const;

    // ---- entry rules (EstudiReglas.cpp)
    bool AnadirSalto(int variable, const std::string& destino, const std::string& condicion,
                     bool compilar, const std::string& comentario);
    void CambiarSalto(int variable, int n, const std::string& destino, bool compilar,
                      const std::string& comentario, const std::string& condicion);
    int NumSaltos(int variable) const;
    std::string VariableDestinoSalto(int variable, int n) const;
    std::string CondicionSalto(int variable, int n) const;
    std::string ComentarioSalto(int variable, int n) const;
    // Null for a variable that is not stored; the list error for a bad n.
    TSalto* Salto(int variable, int n) const;
    void BorrarSalto(int variable, int n);
    int IndiceSalto(int variable, const std::string& destino, const std::string& condicion) const;

    bool AnadirFiltro(int variable, const std::string& origen, const std::string& condicion,
                      bool compilar, const std::string& comentario);
    void CambiarFiltro(int variable, int n, const std::string& origen, bool compilar,
                       const std::string& comentario, const std::string& condicion);
    int NumFiltros(int variable) const;
    std::string VariableFiltro(int variable, int n) const;
    std::string CondicionFiltro(int variable, int n) const;
    std::string ComentarioFiltro(int variable, int n) const;
    TSalto* Filtro(int variable, int n) const;
    void BorrarFiltro(int variable, int n);
    int IndiceFiltro(int variable, const std::string& origen, const std::string& condicion) const;

    bool AnadirControl(int variable, const std::string& condicion, bool compilar,
                       const std::string& mensaje, std::int32_t tipo);
    void CambiarControl(int variable, int n, const std::string& mensaje, std::int32_t tipo,
                        bool compilar, const std::string& condicion);
    int NumControles(int variable) const;
    std::string CondicionControl(int variable, int n) const;
    std::string MensajeControl(int variable, int n) const;
    std::int32_t TipoControl(int variable, int n) const;
    TControl* Control(int variable, int n) const;
    void BorrarControl(int variable, int n);
    int IndiceControl(int variable, const std::string& condicion) const;

    bool AlgunaConSaltos(const TIntegerList& variables) const;
    bool AlgunaConFiltros(const TIntegerList& variables) const;
    bool AlgunaConControles(const TIntegerList& variables) const;
    bool MismosSaltos(const TIntegerList& variables) const;
    bool MismosFiltros(const TIntegerList& variables) const;
    bool MismosControles(const TIntegerList& variables) const;
    bool MismasBases(const TIntegerList& variables) const;
    bool MismosRangos(const TIntegerList& variables) const;
    TIntegerList BasesComunes(const TIntegerList& variables) const;

    // ---- bases and code bases (EstudiBases.cpp)
    int NumBases() const { return Bases.Count(); }
    std::string NombreBase(int n) const;
    std::string DefinicionBase(int n) const;
    TBase& BasePorIndice(int n) const { return Bases.Base(n); }
    bool AnadirBase(const std::string& nombre, const std::string& condicion);
    bool AnadirOCambiarBase(const std::string& nombre, const std::string& condicion, bool compilar);
    void BorrarBase(int n);
    int IndiceBase(const std::string& nombre) const;
    int IndiceBaseCorta(const std::string& nombre) const;
    // -1 when both texts are empty, -2 when no base has both.
    int IndiceBaseDefinida(const std::string& nombre, const std::string& condicion) const;

    int NumBasesCodigos() const { return BasesCodigos.Count(); }
    std::string NombreBaseCodigos(int n) const;
    std::string DefinicionBaseCodigos(int n) const;
    TBase& BaseCodigosPorIndice(int n) const { return BasesCodigos.Base(n); }
    bool AnadirBaseCodigos(const std::string& nombre, const std::string& condicion);
    bool AnadirOCambiarBaseCodigos(const std::string& nombre, const std::string& condicion, bool compilar);
    void BorrarBaseCodigos(int n);
    int IndiceBaseCodigos(const std::string& nombre) const;

    // ---- fields the study file holds
    std::string CondicionSeleccion;
    std::string DescripcionSeleccion;
    TBaseList Bases{0};
    TBaseList BasesCodigos{0};
    std::string Codigo;                      // CODIGO
    TPropietats Opciones;
    std::string NombreFichero = kSinTitulo;  // NOMBRE
    std::string Descripcion;                 // DESCRI
    bool Modificado = false;                 // MODIFICADO
    bool GruposCalculoUni = false;
    bool GruposCalculoCom = false;
    TGruposVar Grupos;
    std::uint8_t TipoExportacion = 1;        // TIPOEXP
    std::int32_t ColumnasTarjeta = 80;       // COLTARJ
    std::int32_t TarjetasRegistro = 8;       // NUMTARJ

private:
    // Leaves the synonyms of the entry without a target.
    void SoltarSinonimosDe(const TEntradaVariable* entrada);
    // The variables that a copy of the source refers to are in this study;
    // the first one missing is reported.
    bool ReferenciasPresentes(const TVariable& fuente) const;
    // The answers at the record less the variable's excluded ones.
    std::vector<std::int32_t> RespuestasContadas(int registro, int variable) const;
    // Stored variable at the index, null otherwise.
    TVariableFisica* Fisica(int indice) const;
    // Through a synonym to its target; null out of range.
    const TVariable* Leida(int indice) const;
    const TVariableFisica* PrimeraFisica() const;
    // After a change of the variable list; the count of records before it.
    // primeraFisicaSigue: the first stored variable is still the one known
    // (a variable appended after it).
    void CambioEstructura(int registrosAntes, bool primeraFisicaSigue = false);
    void ReconstruirNombres() const;
    // The index's entry of the key names a variable of that name (a variable
    // renamed on its own leaves its old key behind).
    bool EntradaVigente(std::string_view clave, int indice) const;
    // The variable of an upper-cased, trimmed name; -1 none.
    int IndiceClave(const std::string& clave) const;
    // Enters the key for the variable appended next; false when a variable has it.
    bool ReservarClave(std::string_view clave);
    // Makes an upper-cased name (NormalizarNombre's) free, stem + "_1", "_2"
    // ... when it is taken, and reserves it; nothing may look names up until
    // the variable is appended.
    void ReservarNombreUnico(std::string& nombre, bool cortar);
    // Appends the variable; its key is in the index already.
    int Anexar(std::unique_ptr<TVariable> variable);
    // For a variable just made under the reserved name, in a study of that
    // many records; -1 for none or one without a name.
    int AnadirNueva(std::unique_ptr<TVariable> variable, bool rellenar, int registros);
    // The stored variable's first records as blanks (null: nothing).
    void RellenarVacios(TVariableFisica* fisica, int registros);
    void AjustarPonderacionTrasQuitar(int indice, const std::string& nombrePonderacion);
    std::string NombrePonderacion() const;
    void VaciarListaVariables();
    void PonerFlag(int registro, bool seleccionado);
    void QuitarBloqueados();

    std::vector<std::unique_ptr<TEntradaVariable>> variables_;
    std::unique_ptr<TVariableBooleana> regAct_;
    std::int32_t registroActual_ = 0;
    std::int32_t numSeleccionados_ = 0;
    // Upper-cased, trimmed name to index; validated on every hit.
    mutable TIndiceTextos nombres_;
    mutable const TVariableFisica* primeraFisica_ = nullptr;
    mutable bool primeraFisicaValida_ = false;
    std::uint64_t cambiosVariables_ = 0;
};

// Display name of a type number (0..16 and 127); otherwise texto stays.
void NombreTipoVariable(int tipo, std::string& texto);
// Type number whose display name is exactly the text; 0 when none.
int TipoVariableDeNombre(const std::string& texto);
