#pragma once
// What the basic table, the marginal table and the Student t contrast table
// share: the rows of their dialogs and the grouping of bases into row blocks,
// the copy of the study options that decides how they are shown, the walk
// over the selected records (selection, calculation groups, weights, bases
// evaluated by index over runs of records, typed readers of the variables),
// the item numbering of classified values and the pieces of their library
// records.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "formula/Evaluador.h"
#include "model/Lists.h"
#include "tabulation/LectorVariable.h"
#include "study/Memoria.h"
#include "tabulation/RegistrosTabla.h"

class ByteReader;
class ByteWriter;
class TEstudi;

// A row of a table dialog: a variable and the bases it is tabulated under
// (-1 the total base, else a study base index).
struct TFilaBasica {
    int Variable = -1;
    std::vector<int> Bases;
};

// A row block: one variable under one base.
struct TParVariableBase {
    int Variable = -1;
    int Base = -1;
    bool operator==(const TParVariableBase&) const = default;
};

// The row blocks of the rows in order: for each row and each of its bases,
// the block, then the blocks of the rows that follow it with the same base
// (each of them then loses that base), up to the first that lacks it. A row
// without bases makes no block.
std::vector<TParVariableBase> AgruparBases(std::vector<TFilaBasica> filas);

// Items of a classified value: 0 "+" or "&", 1 "-", 2 blank or no code,
// 3 + k code k.
inline constexpr int kItemNsNc = 0;
inline constexpr int kItemGuion = 1;
inline constexpr int kItemNoDefinido = 2;
inline constexpr int kPrimerItemCodigo = 3;
constexpr int ItemDeDetalle(std::int32_t detalle) {
    return detalle >= 0 ? kPrimerItemCodigo + detalle : detalle == -1 ? kItemNoDefinido : detalle == -2 ? kItemGuion
                                                                                                       : kItemNsNc;
}

// The copy of the study options and settings that the basic tables keep.
struct TOpcionesTablaBasica {
    bool BCNcForaBas = false;
    bool BCGuioForaBas = false;
    bool BCNoDefForaBas = false;
    std::int32_t DecPer = 0;
    bool TextoIzquierda = false;
    bool ConPun = false;
    bool TextoDerecha = false;
    bool EliColSenseInf = false;
    bool EliFilSenseInf = false;
    bool EliColSenseInfEsp = false;
    bool EliFilSenseInfEsp = false;
    bool EliNomVar = false;
    bool EliTexExt = false;
    bool MosColNc = false;
    bool MosColFilt = false;
    bool MosColNoDefs = false;
    bool MosFilNc = false;
    bool MosFilFilt = false;
    bool MosFilNoDef = false;
    std::int32_t DecEst = 0;
    bool NoIncCer = false;
    bool EstBasMit = false;
    bool EstBasDes = false;
    bool EstBasBas = false;
    bool MulMitMen = false;
    bool MulBasMen = false;
    bool EliFilTot = false;
    bool EliColTot = false;
    bool EliInfBas = false;
    bool UnaTab = false;
    // Not kept in the library: true unless "% sobre respuestas".
    bool ValidoUnaVez = true;

    // From the current study's options and the "TabIAna" and "EstCel" settings.
    static TOpcionesTablaBasica Leer();
    // The study's exclusion of special item 0, 1 or 2 from the base.
    bool Excluido(int item) const {
        return (item == kItemNsNc && BCNcForaBas) || (item == kItemGuion && BCGuioForaBas) ||
               (item == kItemNoDefinido && BCNoDefForaBas);
    }
    // Shown special column or row of item 0..2 by the show options.
    bool MostrarColumnaEspecial(int item) const;
    bool MostrarFilaEspecial(int item) const;
};

// What a table keeps of its record selection.
struct TSeleccionTabla {
    std::int32_t Variable = -1;
    // -1: the current combination of the combined calculation groups.
    std::int32_t Codigo = 0;
    std::string NombreVariable;
    std::string EtiquetaCodigo;
    std::string TextoCombinacion;

    // Keeps the variable's name and the code's label without "^".
    static TSeleccionTabla De(int variable, int codigo);
};

// Builds a column or row record of a study variable; false when the variable
// does not exist or its classification cannot be had. The row's base (-1
// the total base) gives its name and condition.
bool CrearVarCol(int variable, TVarColTab& r);
bool CrearVarFil(int variable, int base, TVarFilTab& r);
// The label of the first classification entry of the code; empty when none.
std::string EtiquetaDeCodigo(const TCodComList* lista, int codigo);
// The active record selection's description, or texto when it has none.
std::string TextoFiltroTabla(const std::string& sinDescripcion);

// The walk over the selected records of the current study that the basic
// tables share. Bases and variables are registered before Preparar; during
// the walk each run of records is read at once and the table's function is
// called per record with its place k in the run.
class TRecorridoBasico {
public:
    explicit TRecorridoBasico(const TSeleccionTabla& seleccion);
    ~TRecorridoBasico();
    TRecorridoBasico(const TRecorridoBasico&) = delete;
    TRecorridoBasico& operator=(const TRecorridoBasico&) = delete;

    // The slot of a base (-1 the total base).
    int Base(int base);
    // The slot of a variable's reader; valores: its numeric values are read,
    // redondeados: rounded; respuestas: its number of answers.
    int Lector(int variable, const TCodComList& clasificacion, bool valores, bool redondeados,
               bool respuestas = false);
    // False with Error() naming the base when a base is gone or its condition
    // does not compile.
    bool Preparar();
    const std::string& Error() const { return error_; }

    class TRegistro {
    public:
        virtual ~TRegistro() = default;
        virtual void Registro(int k, double peso) = 0;
        // A table that may take a whole run at once: its readers' codes are
        // then read as distinct-value numbers only, until Tramo refuses a run.
        virtual bool PorTramos() const { return false; }
        // The run of pesos.size() records at once; false when it goes record
        // by record.
        virtual bool Tramo(std::span<const double>) { return false; }
    };
    // The walk, with a progress display under the caption.
    void Recorrer(const std::string& titulo, TRegistro& tabla);

    bool EnBase(int slot, int k) const {
        const Condicion& c = bases_[static_cast<std::size_t>(slot)];
        return c.siempre || c.cumple[static_cast<std::size_t>(lote_[static_cast<std::size_t>(k)] - desde_)] != 0;
    }
    std::span<const std::int32_t> Codigos(int slot, int k) const {
        return lectores_[static_cast<std::size_t>(slot)].lector->CodigosEn(k);
    }
    double Valor(int slot, int k) const {
        return lectores_[static_cast<std::size_t>(slot)].valores[static_cast<std::size_t>(k)];
    }
    double Respuestas(int slot, int k) const {
        return lectores_[static_cast<std::size_t>(slot)].respuestas[static_cast<std::size_t>(k)];
    }
    // The run's distinct-value numbers of the reader, null when some value
    // of the run has none or the run was left in its entries; the codes of
    // such a number.
    const int* Huecos(int slot) const;
    // A run of records that follow one another, left in the compact entries
    // of a reader whose entries there all have their distinct-value number.
    struct EntradasDeTramo {
        const std::uint8_t* entradas = nullptr;  // the run's; null when the reader was read
        const int* numeros = nullptr;            // the number of each entry
        int mayor = 0;                           // the highest number of the run's entries
        int cuenta = 0;                          // the run's highest entry, plus one
    };
    const EntradasDeTramo& EntradasTramo(int slot) const { return lectores_[static_cast<std::size_t>(slot)].tramo; }
    std::span<const std::int32_t> CodigosDeHueco(int slot, int hueco) const {
        return lectores_[static_cast<std::size_t>(slot)].lector->CodigosDeHueco(hueco);
    }
    // Every record of the run weighs 1.
    bool PesosUnitarios() const { return unitarios_; }
    // 1 for each record of the run in the base, 0 for the others; null when
    // every record is.
    const std::uint8_t* DentroTramo(int slot);

private:
    struct Condicion {
        int base = -1;
        bool siempre = true;
        std::string texto;
        std::unique_ptr<TEvaluador> evaluador;
        std::vector<std::uint8_t> cumple;
        std::vector<std::uint8_t> dentro;
    };
    struct Lectura {
        int variable = -1;
        std::unique_ptr<TLectorVariable> lector;
        bool conValores = false;
        bool redondeados = false;
        bool conRespuestas = false;
        bool codigos = true;
        EntradasDeTramo tramo;
        std::vector<double> valores;
        std::vector<double> respuestas;
    };
    // The record holds the code of the selection variable.
    bool Filtrar(int registro);
    // With espacios false, the codes only as distinct-value numbers where
    // the readers keep them, or left in their entries.
    void LeerTramo(bool espacios);
    // The run left in the reader's entries when its records follow one
    // another in the reader's compact storage and every entry among them has
    // its number; no entries otherwise.
    EntradasDeTramo EntradasNumeradas(TLectorVariable& lector) const;

    TSeleccionTabla seleccion_;
    TEstudi& estudio_;
    std::vector<Condicion> bases_;
    std::vector<Lectura> lectores_;
    int lectorPeso_ = -1;
    std::unique_ptr<TCodComList> listaSeleccion_;
    std::unique_ptr<TClasificadorCodigos> clasificadorSeleccion_;
    std::unique_ptr<TCodComList> listaPeso_;
    std::vector<int> lote_;
    std::vector<double> pesos_;
    int desde_ = 0;
    bool seguidos_ = false;  // lote_ is desde_, desde_ + 1, ...
    bool unitarios_ = true;  // every weight of the run is 1

    TIntegerList expresiones_;
    std::string error_;
};

// The column records of a cross table, from column 1 on; columna ends
// after the last. False, with error naming the variable, when one is missing.
bool CrearColumnas(const std::vector<int>& variables, TVarColTabList& columnas, std::int64_t& columna,
                   std::string& error);
// "inicio" + the first and last names of both lists joined by " x ", then the
// selection in front (it keeps the combination text when the code is -1).
std::string TituloCruce(const std::string& inicio, const std::vector<std::string>& columnas,
                        const std::vector<std::string>& filas, TSeleccionTabla& seleccion);
// The first name, and "-" and the last when there are two or more.
std::string PrimeroUltimo(const std::vector<std::string>& nombres);

// ---- pieces of the library records (kinds 0, 1, 6 and 7)
// The options as a record holds them: the three exclusions, DecPer, the
// flags antes, DecEst, the flags despues, one byte each flag.
using CamposOpciones = std::vector<bool TOpcionesTablaBasica::*>;
// The display flags of the cross tables (kinds 1 and 6), between DecPer and DecEst.
const CamposOpciones& CamposVisualizacionCruce();
void EscribirOpciones(ByteWriter& w, const TOpcionesTablaBasica& o, const CamposOpciones& antes,
                      const CamposOpciones& despues);
bool LeerOpciones(ByteReader& r, TOpcionesTablaBasica& o, const CamposOpciones& antes,
                  const CamposOpciones& despues);
void EscribirClasificacion(ByteWriter& w, const TCodComList* lista);
void EscribirVarCol(ByteWriter& w, const TVarColTab& r);
void EscribirVarFil(ByteWriter& w, const TVarFilTab& r);
void EscribirSeleccion(ByteWriter& w, const TSeleccionTabla& s);
// Each reader checks every count against the bytes left and answers false
// at the first damage.
bool LeerClasificacion(ByteReader& r, int numCodigos, std::unique_ptr<TCodComList>& lista);
bool LeerVarCol(ByteReader& r, TVarColTab& v);
// The count and the column records of a cross table, each starting where the
// one before ends; columna ends after the last.
void EscribirColumnas(ByteWriter& w, const TVarColTabList& columnas);
bool LeerColumnas(ByteReader& r, TVarColTabList& columnas, std::int64_t& columna);
// Rows are read with their first row as stored; the caller checks it.
bool LeerVarFil(ByteReader& r, TVarFilTab& v);
bool LeerSeleccion(ByteReader& r, TSeleccionTabla& s);
// The matrix dimensions and its doubles, row after row; false unless they
// are the expected ones and all the doubles are there.
void EscribirMatriz(ByteWriter& w, const TMatDouble& m);
bool LeerMatriz(ByteReader& r, std::int64_t columnas, std::int64_t filas, std::unique_ptr<TMatDouble>& m);
