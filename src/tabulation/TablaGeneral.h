#pragma once
// What the general tables of statistics share: the row records grouped by
// base, the pairing of the two-variable statistics, the vector of sums each
// statistic variable keeps at each place of a table and how a record
// accumulates into it, the statistics derived from it, the record pass over
// the selected records (layer, weight, progress), the snapshot of the study's
// table options, the title, the column width and the visibility of positions.
//
// A sums vector of a table with n statistic variables holds 5n + 4 doubles:
//   0 Σwx, 1 Σw, 2 largest x, 3 smallest x, 4 Σ2wx, 5 Σwx²,
//   5 + k   pair count with variable e + k (Σw where both have a value),
//   n + 4 + k  cross sum with variable e + k (Σwxy),
//   2n + 4 + i Σwx, 3n + 4 + i Σ2wx, 4n + 4 + i Σwx² over the records where
//   variable i has a value.
// The cross sums and squares are weighted once (w·x·y, w·x²), so the
// correlation is the weighted Pearson r.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/CodComList.h"
#include "model/Lists.h"
#include "tabulation/EstadisticosTabla.h"
#include "tabulation/RegistrosTabla.h"
#include "tabulation/Tabulacion.h"

inline constexpr int LongitudVectorGeneral(int n) { return 5 * n + 4; }

// A new vector: zeros, with the missing value as largest and smallest.
void IniciarVectorGeneral(double* vector, int n);

// The values of the n statistic variables at one record.
struct TValoresGenerales {
    std::vector<double> Valor;
    std::vector<std::uint8_t> Valido;
};

// Accumulates one record of weight w into the vector of statistic variable e
// (whose value is valid). sinCero: the "NoIncCer" setting; paresSinCero: the
// setting also takes a record out of the pair count when the later
// variable's weighted value is 0.
void AcumularGeneral(double* vector, int e, int n, double w, const TValoresGenerales& valores, bool sinCero,
                     bool paresSinCero);

// A statistic (codes 0..11) of variable a from its vector; for codes 9 to 11
// partner is the other variable's position and vectorPareja its vector at
// the same place. The missing value where it cannot be computed.
double EstadisticoGeneral(const double* vector, int a, const double* vectorPareja, int pareja, int n, int codigo);

// A row record to be made: the entry it comes from and its base.
struct TFilaPorBase {
    int Entrada = 0;
    std::int32_t Base = -1;
};
// The row records of the entries, those of consecutive entries sharing a
// base together; the entries' base lists are consumed.
std::vector<TFilaPorBase> FilasPorBase(std::vector<TItemTabula>& entradas);

// Rewrites the statistic codes 9, 10, 11 of the lists into entries
// code + 256 x partner, after each list's other codes.
void ExpandirPareados(const std::vector<TIntegerList*>& listas);

// The study's table options as a general table keeps them.
struct TOpcionesTablaGeneral {
    std::int32_t DecEst = 0;
    std::int32_t DecPor = 0;
    bool AliTextCero = false;
    bool AliTextDos = false;
    bool ConPun = false;
    bool BCNcForaBas = false;
    bool BCGuioForaBas = false;
    bool BCNoDefForaBas = false;
    bool EliColSenseInf = false;
    bool EliFilSenseInf = false;
    bool EliColSenseInfEsp = false;
    bool EliFilSenseInfEsp = false;
    bool EliNomVar = false;
    bool EliTexExt = false;
    bool EliFilTot = false;
    bool EliColTot = false;
    bool EliInfBas = false;
    bool MosColNc = false;
    bool MosColFilt = false;
    bool MosColNoDefs = false;
    bool MosFilNc = false;
    bool MosFilFilt = false;
    bool MosFilNoDef = false;
};
// From the current study's options and the leader-dots setting.
TOpcionesTablaGeneral TomarOpcionesGenerales();

// A special class left out of its position and of the totals.
bool ClaseExcluida(const TOpcionesTablaGeneral& o, std::int32_t clase);
// Whether a position (0..2 special, 3 + k code k) of a column or row
// variable is shown, given its reference count.
bool PosicionVisible(const TOpcionesTablaGeneral& o, bool columnas, int posicion, double cuenta);

// The layer of a general table: a variable and code, or (−1, −1) for the
// current combination of calculation groups; (−1, 0) for none.
struct TCapaGeneral {
    std::int32_t VarSeleccion = -1;
    std::int32_t CodSeleccion = 0;
    std::string NombreVarSeleccion;
    std::string TextoCodSeleccion;
    std::string TextoGrupos;
    // Stores the layer and fills its names; false for a variable outside the study.
    bool Fijar(std::int32_t variable, std::int32_t codigo);
};

// The pass: every selected record in order that passes the layer test, with
// its number and weight. The bases' conditions are run once over all records
// beforehand; EnBase answers them by record. The current record is restored.
class TPasadaGeneral {
public:
    TPasadaGeneral(const TCapaGeneral& capa, std::string titulo, bool progreso);
    // The study base's condition (by index) becomes testable; a condition
    // that cannot be run holds on no record. Answers the slot for EnBase.
    int AnadirBase(int base);
    bool EnBase(int slot, int registro) const;
    // A slot per row record: its base's, or -1 for a record on the total base.
    template <class Lista>
    std::vector<int> AnadirBasesDe(const Lista& filas) {
        std::vector<int> indices;
        for (int i = 0; i < filas.Count(); ++i) {
            const auto& r = filas.Elemento(i);
            indices.push_back(r.NombreBase.empty() ? -1 : AnadirBase(r.Base));
        }
        return indices;
    }
    void Recorrer(const std::function<void(int registro, double peso)>& registro);
    // The "NoIncCer" setting read at construction.
    bool SinCero() const { return sinCero_; }

private:
    const TCapaGeneral& capa_;
    std::string titulo_;
    bool progreso_;
    bool sinCero_;
    std::vector<std::vector<std::uint8_t>> bases_;
};

// The values of the statistic variables at the current record, rounded.
void LeerValoresGenerales(const std::vector<int>& variables, TValoresGenerales& valores);

// Name (cut), type and text (cut) of a variable.
struct TDatosFila {
    std::string Nombre;
    std::uint8_t TipoVar = 0;
    std::string Texto;
};
TDatosFila DatosFila(int variable);

// The first name [+ "-" + the last] of a list, without "$".
std::string TramoTitulo(const std::vector<std::string>& nombres);
// The layer and selection parts around a head (kind: 2..5).
std::string TituloGeneral(int tipo, std::string cabeza, TCapaGeneral& capa);
// The description of the active selection, or its condition.
std::string TextoSeleccionActual();
// A variable name without "$".
std::string NombreSinDolar(std::string nombre);

// The column width from the reference vectors (the largest sum or variance):
// decimales the decimals shown, suma the width added, minimo the least.
int AnchoColumnaGeneral(const std::vector<const double*>& referencias, int n, int decimales, int suma, int minimo);

// The label of code k in a classification list; empty when none.
std::string EtiquetaCodigoGeneral(const TCodComList* lista, int k);

// Column records of coded variables, each with its first column (the first
// at 1) and classification list; answers the number of columns C. Raises
// std::bad_alloc when memory runs out.
int CrearColumnasGenerales(const std::vector<int>& variables, TVarColTabList& columnas);
// Row records of coded variables by base (the entries' base lists are
// consumed), each with its first row (the first at 1: base row, total row,
// three special rows, one row per code) and classification list; answers the
// number of rows R. Raises std::bad_alloc when memory runs out.
int CrearFilasCodificadas(std::vector<TItemTabula>& entradas, TVarFilTabList& filas);
// Row records of numeric variables by base (the entries' base lists are
// consumed), each with a copy of its entry's statistic codes; answers their
// variables in order. Raises std::bad_alloc when memory runs out.
std::vector<int> CrearFilasEstadisticas(std::vector<TItemTabula>& entradas, TVarFilTabGenList& filas);
// The variables of the statistic records.
std::vector<int> VariablesDe(const TVarTabGenList& variables);
// The statistic variables of column or cell entries with their codes paired.
void CrearVariablesEstadisticas(const std::vector<TItemTabula>& entradas, TVarTabGenList& variables);
// The classes of the current record's value of a variable.
std::vector<std::int32_t> ClasesRegistro(int variable, const TCodComList* lista);

// The pass of the kinds with coded rows. For each record: the values of the
// statistic variables read, then visita(w, valores, filas) with the matrix
// rows it falls in over all the row records: inside a record's base its
// classes' rows, its total row (unless the value's class is excluded) and
// its base row; for the first row record, inside or not, the grand total row.
using VisitaFilasCodificadas =
    std::function<void(double w, const TValoresGenerales& valores, const std::vector<int>& filas)>;
void RecorrerFilasCodificadas(TPasadaGeneral& pasada, const TVarFilTabList& filas, const std::vector<int>& variables,
                              const TOpcionesTablaGeneral& o, const VisitaFilasCodificadas& visita);

// Accumulates the record into the vectors of one place, vector(e) that of
// statistic variable e, for each variable whose value is valid (pairs
// without zero as AcumularGeneral's paresSinCero).
template <class Vector>
void AcumularValidos(int n, double w, const TValoresGenerales& valores, bool sinCero, Vector vector) {
    for (int e = 0; e < n; ++e)
        if (valores.Valido[static_cast<std::size_t>(e)]) AcumularGeneral(vector(e), e, n, w, valores, sinCero, true);
}

// The most doubles the sums of one general table may take (1 GiB); a table
// asking more is refused before anything is allocated.
inline constexpr std::int64_t kMaxValoresTablaGeneral = std::int64_t{1} << 27;
// The product of the factors when it stays within the limit; -1 otherwise.
std::int64_t ValoresTablaGeneral(std::initializer_list<std::int64_t> factores);
