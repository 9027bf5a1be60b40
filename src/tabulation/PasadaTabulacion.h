#pragma once
// The record pass of a general table, prepared once from its blocks: each
// block becomes a small program (its base by index, its variable's reader,
// its weighting, its cells by role), so that per record the work is reading
// typed values, collecting the hit cells and adding into the matrix. Bases
// and code-bases are evaluated over runs of records, once per record however
// many blocks use them. Total cells that every record hits alike in several
// blocks are accumulated once and copied after the pass.
#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "formula/Evaluador.h"
#include "tabulation/ConteoClaves.h"
#include "tabulation/LectorVariable.h"
#include "tabulation/Tabulacion.h"

// The expression and virtual variables a condition names hold their values
// over all records while a pass runs; those computed here are listed in
// calculadas, to be dropped after it.
void CalcularNombradas(TEstudi& e, const std::string& condicion, TIntegerList& calculadas);

// A number that is no missing value, open range end or mark (EsValorValido).
inline bool Valido(double x) { return x > -1.0E300 && x < 1.0E300; }

// Cells the pass adds nothing to: values shown as they are and operations
// computed from the other cells once the pass is over.
inline bool SinSumasEnPasada(std::uint8_t tipo) { return tipo == kCeldaValor || tipo == kCeldaCalculada; }

// Positions of a block's cells hit by one record: sized once to the block's
// cells, as no cell is hit twice.
class TListaAciertos {
public:
    void Reservar(std::size_t n) { datos_.assign(n + 1, 0); }
    void Vaciar() { n_ = 0; }
    void Anadir(int i) {
        if (n_ < datos_.size()) datos_[n_++] = i;
    }
    std::span<const int> Lista() const { return {datos_.data(), n_}; }

private:
    std::vector<int> datos_;
    std::size_t n_ = 0;
};

// Counting tables add run by run (the default) or record by record; the
// tests hold the two ways to the same sums.
void FijarRecuentoPorTramos(bool porTramos);
bool RecuentoPorTramos();

// Unweighted totals, and the margins of the totals copied from the margins,
// copied from the margins that take the same sums (the default) or added up;
// the tests hold the two ways to the same sums.
void FijarCopiasDesdeMargen(bool desdeMargen);

// A run's combinations from entry bytes summed as a straight line over the
// bytes where every block's steps lie on one over the run's entries (the
// default), or looked up byte by byte; the tests hold the two ways to the
// same counts.
void FijarCombinacionEnLinea(bool enLinea);

class TPasadaTabulacion {
public:
    explicit TPasadaTabulacion(TTabulacion& tabla);
    ~TPasadaTabulacion();
    TPasadaTabulacion(const TPasadaTabulacion&) = delete;
    TPasadaTabulacion& operator=(const TPasadaTabulacion&) = delete;

    // False when a base or code-base condition does not compile.
    bool Preparar();
    // The pass over the records; false when the user cancelled it.
    bool Ejecutar();
    // Ready to visit other records into the table's zeroed matrix: the
    // blocks linked again to the table's (its lists may have grown) and the
    // compensations zeroed.
    void Reiniciar();
    // The compensation of each sum, same layout as the matrix; empty when the
    // table has no statistics.
    std::vector<double>& Compensaciones() { return compensacion_; }
    // Group mode: the rows and the columns the last pass (and the table's
    // closing steps, which copy into the stub blocks' first rows) may have
    // left other than zero; empty in other modes.
    const std::vector<int>& FilasEscritas() const { return filasEscritas_.lista; }
    const std::vector<int>& ColumnasEscritas() const { return columnasEscritas_.lista; }
    // A counting table whose bases always hold, without filter: what a record
    // adds follows from its blocks' values alone. Numbers each record's
    // combination of those values (the same number, the same additions) into
    // combinaciones, one per record, each below cuantas; false, with nothing
    // numbered, for other tables or a value its reader does not number.
    bool CombinacionesDeValores(std::span<const int> registros, std::vector<int>& combinaciones, int& cuantas);

    // A byte per record (from the run's first record when the run's records
    // follow one another) and the step in the combination of each byte's value.
    struct FuenteClave {
        const std::uint8_t* bytes;
        const int* pasos;
    };
    // A byte per record of a run whose records follow one another, whose
    // step is the step of menor plus paso * (byte - menor), modulo 2^16:
    // each combination is below 2^16, so a sum of such terms is exact
    // whatever their signs.
    struct FuenteAfin {
        const std::uint8_t* bytes;
        std::uint8_t menor;
        std::uint16_t paso;
    };

    // The roles of a hit cell in the crossings.
    enum class Papel : std::uint8_t { Codigo, Total, NoPonderado, Otro };

    struct Celda {
        std::int32_t indice = 0;  // IndicePropio for kind 24
        std::uint8_t tipo = 0;    // kCeldaCuenta for code cells
        bool clase1 = false;
        bool derivada = false;
        Papel papel = Papel::Otro;
        double minimo = 0.0;
        double maximo = 0.0;
        std::int32_t codigo = 0;
        // Kind 24: the assignment of its code to its code-base is weighted.
        bool ponderadaBaseCodigo = false;
        // Kinds 10 and 18 to 21: the partner block and its range.
        int pareja = -1;
        bool parejaConRango = false;
        double parejaMinimo = 0.0;
        double parejaMaximo = 0.0;
        // False when an equivalent cell of another block accumulates for it.
        bool acumula = true;
        // A total whose crossings equal the other side's margins: they are
        // copied from there after the pass.
        bool desdeMargen = false;
        // An unweighted total whose crossings with the other side's code cells
        // and totals equal a margin of its own line or of theirs: copied from
        // there after the pass.
        bool noPonderadoDesdeMargen = false;
    };

    // The hits of a block for one distinct value, as four runs of its pool.
    struct Patron {
        bool fuera = false;
        std::uint32_t inicio = 0;
        std::array<std::uint16_t, 6> cuentas{};
    };

    // What a block of a counting table adds for one distinct value: runs of
    // matrix indices in the pool, in the order of the lists below.
    enum ListaRecuento : std::size_t {
        kColumnasPonderadas,
        kColumnasNoPonderadas,
        kMargenesNoPonderados,
        kMargenesPonderados,
        kFilasCodigo,
        kFilasTotal,
        kFilasDesdeMargen,
        kFilasNoPonderadas,
        kFilasNoPonderadasDesdeMargen,
        kListasRecuento
    };
    static constexpr std::size_t kLlenasDesiguales = std::numeric_limits<std::size_t>::max();
    struct PatronRecuento {
        bool fuera = false;
        std::uint32_t inicio = 0;
        std::array<std::uint16_t, kListasRecuento> cuentas{};
    };
    struct Bloque {
        TDefCabTabVar* origen = nullptr;
        int base = 0;  // position in the table's Bases
        int lector = -1;
        int lectorPeso = -1;  // the block's own weighting variable
        bool clasifica = false;
        bool conValor = false;
        bool multiple = false;
        bool almohadilla = false;
        bool decide = false;  // its weighting decides a crossing
        bool modoRespuestas = false;
        bool multiplicador = false;
        bool respuestasEnMargen = false;
        std::uint8_t fuera = 0;  // bit k: special answer -1 - k counts outside the base
        std::vector<Celda> celdas;
        // Cell per code index and per special answer -1 .. -5.
        std::vector<int> porCodigo;
        std::array<int, 5> especial{-1, -1, -1, -1, -1};
        std::vector<int> siempre;   // class-1 cells tested every record
        std::vector<int> baseCodigo;
        // Per record.
        bool alguno = false;  // in base at some record
        bool enBase = false;
        double valor = kValorAusente;
        double peso = kValorAusente;
        std::span<const std::int32_t> codigos;
        std::vector<double> numeros;  // categorical with statistics: per code
        // The hits that accumulate, by role on the banner: totals and code
        // cells, unweighted totals, the other class-1 cells.
        std::span<const int> activos;
        std::span<const int> recuentos;
        std::span<const int> noPonderados;
        std::span<const int> otros;
        // The matrix indices of the banner's totals, code cells and unweighted totals.
        std::span<const int> indicesRecuentos;
        std::span<const int> indicesNoPonderados;
        TListaAciertos bufIndicesRecuentos;
        TListaAciertos bufIndicesNoPonderados;
        TListaAciertos bufActivos;
        TListaAciertos bufRecuentos;
        TListaAciertos bufNoPonderados;
        TListaAciertos bufOtros;
        // A block whose hits depend on the code span alone keeps them per
        // distinct value of its reader.
        bool conPatrones = false;
        std::vector<int> patronDeHueco;
        std::vector<Patron> patrones;
        std::vector<int> pool;
        std::vector<int> recuentoDeHueco;
        std::vector<PatronRecuento> patronesRecuento;
        std::vector<int> poolRecuentos;
        PatronRecuento patronRegistro;  // for a reader that does not number its values
        // Counting by runs: each list's widest pattern, and per pattern (after
        // an empty one for records out of the block) its indices padded to it
        // and how many it holds.
        std::array<std::size_t, kListasRecuento> anchos{};
        std::array<std::vector<int>, kListasRecuento> plantillas;
        std::vector<std::size_t> llenas;
        // What every pattern in the block holds, when they hold alike.
        std::size_t llenasComunes = 0;
        std::vector<int> filaDeHueco;  // -1 while not known; the value's row (0 out) for a base block
        // A compact column read by its entry bytes in this run (null
        // otherwise), and per entry the row in the padded patterns (-1 while
        // not known).
        const std::uint8_t* entradas = nullptr;
        std::vector<int> filaDeEntrada;
        bool ceroEnEntradas = false;  // some entry's value falls outside the block
        // The reader's run (set per run).
        const int* huecos = nullptr;
        const std::span<const std::int32_t>* espacios = nullptr;
    };

private:
    bool PrepararBloques(std::vector<TDefCabTabVar>& origen, std::vector<Bloque>& destino);
    void PrepararCelda(const TDefCabTabVar& b, const TDefCabTab& c, const std::vector<TDefCabTabVar>& lado,
                       Celda& p) const;
    void MarcarEquivalentes(std::vector<Bloque>& bloques, bool banner);
    void MarcarTotalesDesdeMargen();
    void MarcarNoPonderadosDesdeMargen();
    void CopiarTotalesDesdeMargen();
    // Every record is in the block: its base holds always and no special
    // answer takes a record out.
    bool SiempreEnBase(const Bloque& b) const;
    int Lector(int variable);
    bool PrepararCondiciones();
    // creciente: the run's records rise (taken from the selection bytes).
    void EvaluarTramo(bool creciente);
    // The run's records in lote_, numbered now if they were left for later.
    const std::vector<int>& Lote();
    // The entry bytes of the reader's compact column when a counting run
    // takes each block's pattern row straight from them; null when the run
    // reads the reader's codes.
    const std::uint8_t* EntradasDelTramo(std::size_t lector) const;
    // Each block's view of its reader's run; loteNumerado_.
    void EnlazarLectores();
    // The run read as the way record by record needs it.
    void LeerPorRegistros();
    // Every selected record passes Filtrar.
    bool SinFiltro() const;
    bool Filtrar(int registro);
    // The run is a few of the given records, added record by record.
    bool Corto() const;
    // k is the record's place in the run.
    void LeerBloques(std::vector<Bloque>& bloques, int k, bool banner);
    void LeerBloque(Bloque& b, int k, bool banner);
    void Acierto(Bloque& b, int i, bool banner);
    // The hits of the block for the codes it read, into its own lists.
    bool Aciertos(Bloque& b, bool banner);
    const Patron& PatronDe(Bloque& b, int hueco, bool banner);
    void UsarPatron(Bloque& b, const Patron& p);
    // A table that only counts, with one weighting for all its blocks.
    bool SoloRecuentos() const;
    // Every record weighs 1 in the table and its blocks without a weight read.
    bool PesosUnidad() const;
    // The twin's counts zeroed when the pass can count them (a counting
    // table of unit weights); else marked failed.
    bool PrepararGemela();
    // After the pass: each table's blocks met, and the twin's totals and
    // equivalents copied as the table's are.
    void CerrarGemela();
    PatronRecuento CrearPatronRecuento(Bloque& b, bool banner);
    // Null when the record is not in the block.
    const PatronRecuento* PatronRecuentoDe(Bloque& b, int k, bool banner);
    const PatronRecuento* PatronRecuentoRapido(Bloque& b, int k, bool banner);
    void RegistroRecuentos(int k);
    // The run of a counting table at once; false when it goes record by
    // record (a value without its number, or lists too uneven to lay out).
    bool RecuentosTramo();
    void PesosTramo(std::size_t n);
    // The position in the block's patterns of a distinct value's (made when new).
    std::size_t IndicePatron(Bloque& b, int hueco, bool banner);
    int FilaPlantilla(Bloque& b, int k, bool banner);
    int FilaDeHueco(Bloque& b, int hueco, bool banner);
    // -1 when the entry's value has no number.
    int FilaDeEntrada(Bloque& b, int k, bool banner);
    bool FilasDeEntradas(const Bloque& b, const std::uint8_t* dentro, std::size_t n, int* destino,
                         std::size_t& enBloque) const;
    bool PatronesTramo(std::size_t n);
    void Plantillas(Bloque& b, bool banner);
    void DisponerBanner(std::size_t n);
    void DisponerStub(std::size_t n);
    void SumarTramo(std::size_t n);
    // Every record of the run weighs 1 (as PesosTramo found) and the pairs of
    // patterns fit the counts.
    bool TramoUnitario() const;
    // Block i of the banner's blocks followed by the stub's.
    const Bloque& BloqueN(std::size_t i) const { return i < col_.size() ? col_[i] : fil_[i - col_.size()]; }
    // The counts were laid out for every block's patterns as they are now.
    bool ConteosAlDia() const;
    // Such a run's records counted per block's pattern and per pair of a
    // banner and a stub block's patterns, added when the counts are emptied;
    // false, with nothing counted, when a twin is counted and the run's
    // combinations are too many.
    bool ContarTramoUnitario(std::size_t n);
    // The counts added into the matrix (before any other way of adding).
    void VaciarUnitario();
    // A run's records counted per combination of every block's pattern row
    // (and, with a twin, of the record's waves).
    void CombinarTramo(std::size_t n);
    // The same straight from the blocks' entry bytes, when the combinations
    // are laid out, every record counts alike in every base and each block's
    // row follows from its entry byte (or is the same for all); false, with
    // nothing counted, otherwise.
    bool CombinarEntradas(std::size_t n);
    // The same for a run of records that follow one another, when each
    // source's steps lie on a straight line over the bytes the run holds;
    // false, with nothing counted, otherwise.
    bool CombinarEnLinea(std::span<const FuenteClave> fuentes, std::size_t n);
    // Each entry block's steps per entry byte and the steps of the blocks
    // that are the same for every record; false when some block's row does
    // not follow so (a base that does not always hold, no compact entries,
    // an entry whose row is not known yet).
    bool PasosDeEntradas();
    // The combinations' counts shared out to each block's patterns and each
    // pair's, as counting them apart gives; with a twin only those of the
    // records of wave ola (1 this table, 2 the twin). Answers how many
    // records they hold.
    std::int64_t RepartirCombinaciones(int ola);
    // The records into the table's totals and the counts per key into the matrix, emptied.
    void VaciarConteos(std::int64_t registros);
    void VaciarBanner(const Bloque& b, const std::int32_t* veces, std::span<const std::int32_t> claves);
    void VaciarStub(const Bloque& b, const std::int32_t* veces, std::span<const std::int32_t> claves);
    void VaciarPareja(const Bloque& col, const Bloque& fil, int ancho, const std::int32_t* veces,
                      std::span<const std::int32_t> claves);
    void ATrabajo();
    void DesdeTrabajo();
    void Registro(int k);
    void MarcarFila(int fila) { filasEscritas_.Marcar(fila); }
    void MarcarColumna(int columna) { columnasEscritas_.Marcar(columna); }
    // The banner columns and stub rows of each record's patterns in the run.
    void MarcarTramo(std::size_t n);
    // What every pass may write: the table's totals, the stub blocks' first
    // rows and the totals and equivalents copied after the pass.
    void MarcarFijas();
    double Peso(int lector, int k) const;
    void Cruces();
    // The banner's hits of all its blocks in base, when one weight serves them all.
    void ReunirBanner();
    void CruzarBloques(const Bloque& col, const Bloque& fil);
    void CruzarBanner(const Bloque& fil);
    double PesoCruce(const Bloque& col, const Bloque& fil) const;
    void AcumularCruce(const Bloque& col, const Celda& cc, const Bloque& fil, const Celda& cf, double w);
    void Aplicar(int columna, int fila, std::uint8_t tipo, double cantidad, double x, double error);
    void MargenesCol(const Bloque& b);
    void MargenesFil(const Bloque& b);
    void AcumularMargenCol(const Bloque& b, const Celda& c);
    void AcumularMargenFil(const Bloque& b, const Celda& c);
    // The kind, value and partner value a cell gives; false when nothing is added.
    bool Importe(const std::vector<Bloque>& lado, const Bloque& b, const Celda& c, double& w, double& x, double& y,
                 std::uint8_t& k) const;
    void Sumar(int columna, int fila, double cantidad, bool compensada, double error);
    int Multiplicador(const Bloque& b, const Celda& c) const;
    void CopiarEquivalentes();
    bool Progreso(std::int64_t visitados, std::int64_t total);

    TTabulacion& t_;
    TEstudi& estudio_;
    double* m_ = nullptr;
    int columnas_ = 0;
    std::vector<Bloque> col_;
    std::vector<Bloque> fil_;
    std::vector<std::unique_ptr<TLectorVariable>> lectores_;
    std::vector<int> variablesLector_;
    // What the blocks read of each variable, run by run.
    struct UsoLector {
        bool codigos = false;
        // Some block reads its codes rather than its patterns.
        bool espacios = false;
        bool pesos = false;
        bool valores = false;
    };
    std::vector<UsoLector> usos_;
    std::vector<std::vector<double>> pesos_;
    std::vector<std::vector<double>> valores_;
    std::vector<const std::uint8_t*> entradasTramo_;  // per reader (EntradasDelTramo)
    // The run's records. A run of records that follow one another, all
    // selected, holds its size at once and its numbers only when some step
    // reads them (Lote); counting straight from entry bytes does not.
    std::vector<int> lote_;
    bool porNumerar_ = false;
    bool loteContiguo_ = false;  // lote_ is desdeTramo_, desdeTramo_ + 1, ...
    int ultimoTramo_ = 0;        // the run's highest record
    int desdeTramo_ = 0;
    int lectorTabla_ = -1;
    // The banner's hits gathered over its blocks (ReunirBanner).
    struct OtroBanner {
        const Bloque* bloque;
        int celda;
    };
    bool bannerUniforme_ = false;
    const Bloque* primerBanner_ = nullptr;
    bool soloRecuentos_ = false;
    // Every value of the run has its number in its reader.
    bool loteNumerado_ = true;
    TListaAciertos columnasPonderadas_;
    TListaAciertos columnasNoPonderadas_;
    TListaAciertos recuentosBanner_;
    TListaAciertos noPonderadosBanner_;
    std::vector<OtroBanner> otrosBanner_;
    double pesoTabla_ = 1.0;
    // Counting by runs: a copy of the matrix one column and one row wider;
    // the last ones take what a record adds to cells it misses, so that each
    // block's lists have one width over the run.
    std::vector<double> trabajo_;
    bool enTrabajo_ = false;
    std::vector<double> pesoTablaTramo_;
    std::vector<double> pesoTramo_;
    std::vector<double> inversaTramo_;
    std::vector<std::uint8_t> cuentaTramo_;
    std::vector<std::uint8_t> dentroTramo_;  // per base and record: it counts there
    std::vector<std::uint8_t> baseEntera_;   // per base: every record of the run counts there
    bool todosCuentan_ = true;               // no record of the run has a zero or invalid weight
    bool unosTramo_ = true;                  // every record of the run weighs 1 in the table and its blocks
    std::vector<int> patronTramo_;  // per block (banner, then stub) and record: its row in the block's patterns
    // Runs of unit weights not yet added: per block and per pair of a banner
    // and a stub block, the records per pattern (or pair of patterns) and the
    // keys met; the records of those runs, and each block's patterns when the
    // counts were laid out.
    std::vector<TConteoClaves> conteos_;
    std::int64_t registrosUnitarios_ = 0;
    std::vector<std::size_t> patronesContados_;
    // While the blocks' pattern rows combine in few ways, the records per
    // combination (empty otherwise), each block's step in the combination's
    // number and each record's number in the run.
    std::vector<std::int32_t> combinaciones_;
    std::vector<int> pasosCombinacion_;
    std::vector<int> combinacionTramo_;
    // Per block, each entry byte's row times the block's step, the entry
    // blocks with the entry bytes they were made for, and the sum of the
    // others' steps (PasosDeEntradas); made again when rows become known or
    // the combinations are laid out anew (filasNuevas_ counts those).
    std::vector<std::array<int, 256>> pasosEntradas_;
    std::vector<std::pair<int, const std::uint8_t*>> fuentesClave_;
    std::vector<FuenteClave> fuentesTramo_;
    // The run's sources as straight lines and its combinations in 16 bits
    // (CombinarEnLinea).
    std::vector<FuenteAfin> fuentesAfines_;
    std::vector<std::uint16_t> claveCorta_;
    int inicioClave_ = 0;
    std::int64_t filasNuevas_ = 0;
    std::int64_t filasEnPasos_ = -1;
    bool pasosListos_ = false;
    // Some run was counted per combination since they were shared out.
    bool combinados_ = false;
    // A twin counted in this pass: the records' mark bytes, each byte's
    // waves (bit 0 this table, bit 1 the twin) and its step in the
    // combination's number, and per wave and block whether some record of
    // the wave was in the block.
    TTabulacion::TCuentasGemela* gemela_ = nullptr;
    const std::uint8_t* marcas_ = nullptr;
    std::array<std::uint8_t, 256> olasDeByte_{};
    std::array<int, 256> pasoOla_{};
    std::array<std::vector<std::uint8_t>, 2> algunoOla_;
    // Per record, the banner's row (DisponerBanner: weighted columns, which
    // take their margins too, unweighted ones, unweighted ones that cross no
    // row) and the totals that take only their weighted margins.
    std::size_t anchoPonderadas_ = 0;
    std::size_t anchoNoPonderadas_ = 0;
    std::size_t anchoMargenesNoPonderados_ = 0;
    std::size_t anchoColumnas_ = 0;
    std::size_t anchoMargenes_ = 0;
    std::vector<int> columnasTramo_;
    std::vector<int> margenesTramo_;
    // Per kind of stub row (code, total, total from the margins, unweighted,
    // unweighted from the margins), each record's rows (DisponerStub).
    std::array<std::size_t, 5> anchoFilas_{};
    std::array<std::vector<int>, 5> filasTramo_;
    // Conditions of the bases and code-bases, evaluated over runs of records.
    struct Condicion {
        bool siempre = false;
        std::string texto;
        std::unique_ptr<TEvaluador> evaluador;
        std::vector<std::uint8_t> cumple;
    };
    std::vector<Condicion> bases_;
    std::vector<Condicion> basesCodigos_;
    std::vector<std::uint8_t> enBase_;
    std::vector<std::uint8_t> enBaseCodigo_;
    std::unique_ptr<TCodComList> listaSeleccion_;
    std::unique_ptr<TClasificadorCodigos> seleccion_;
    std::vector<int> totalesCol_;
    std::vector<int> totalesFil_;
    std::vector<std::uint8_t> columnaNoPonderada_;  // per matrix column: the banner's unweighted total
    // Unweighted totals copied from the margins: the stub's rows, the
    // banner's columns, and the rows those columns cross with the margin
    // column (0 or 1) each copies; the banner's code cells and totals.
    std::vector<int> noPonderadosFil_;
    std::vector<int> noPonderadosCol_;
    std::vector<std::pair<int, int>> filasNoPonderadosCol_;
    std::vector<int> columnasRecuento_;
    // A banner total copied from the margins, which every record that counts
    // adds to: the stub's rows copied from the margins take their margins
    // from its margins (-1 when there is none).
    int totalBanner_ = -1;
    std::vector<std::pair<int, int>> copiasCol_;
    std::vector<std::pair<int, int>> copiasFil_;
    std::vector<double> compensacion_;
    // Group mode: per row and per column, whether the pass may have written
    // it, and the list.
    struct Escritas {
        std::vector<std::uint8_t> marca;
        std::vector<int> lista;
        void Marcar(int i) {
            if (i < 0 || static_cast<std::size_t>(i) >= marca.size() || marca[static_cast<std::size_t>(i)]) return;
            marca[static_cast<std::size_t>(i)] = 1;
            lista.push_back(i);
        }
        void Vaciar() {
            for (int i : lista) marca[static_cast<std::size_t>(i)] = 0;
            lista.clear();
        }
    };
    bool marcarEscritas_ = false;
    Escritas filasEscritas_;
    Escritas columnasEscritas_;
    TIntegerList expresiones_;
    std::chrono::steady_clock::time_point ultimoAviso_;
    std::int64_t pasosAvisados_ = 0;
};
