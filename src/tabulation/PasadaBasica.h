#pragma once
// The pass of one basic table, with its blocks prepared by index. The column
// values of a record are turned into matrix columns once for all blocks.
//
// A run whose records all weigh 1 is counted instead: per column variable,
// per block and per pair of a column variable and a block, the records of
// each distinct value (or pair of values) of their readers, or of each pair
// of compact entries when both were left in them, added into the matrix once
// with the count as the weight. While every run so far was
// counted the matrix holds whole numbers only, so the sums are those of the
// way record by record to the last bit; the first run that is not (a weight
// other than 1, a value without its number) empties the counts and the table
// goes record by record from there on.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "study/Memoria.h"
#include "tabulation/ConteoClaves.h"
#include "tabulation/TablasBasicas.h"

class PasadaBasica : public TRecorridoBasico::TRegistro {
public:
    PasadaBasica(TRecorridoBasico& recorrido, const TOpcionesTablaBasica& o, TMatDouble& m);

    struct Columna {
        int lector = 0;
        int primera = 0;
    };
    struct Bloque {
        int lector = 0;
        int base = 0;
        int primera = 0;
        bool multiple = false;
        // 0 no statistics, 1 the value, 2 the number of answers.
        int estadistico = 0;
    };
    std::vector<Columna> columnas;
    std::vector<Bloque> bloques;

    // Once the columns and blocks are in: runs are counted unless a block has
    // statistics or the tests ask for the way record by record.
    void Preparar();
    void Registro(int k, double w) override;
    bool PorTramos() const override { return porTramos_; }
    bool Tramo(std::span<const double> pesos) override;
    // The counts of the runs added into the matrix; once the walk is over.
    void Vaciar();

private:
    // A column variable's cells for one value: matrix columns, whether each
    // is an excluded item, and how many come before the first excluded one.
    struct Celdas {
        const int* celdas = nullptr;
        const std::uint8_t* fuera = nullptr;
        std::size_t n = 0;
        std::size_t validas = 0;
    };

    bool Excluido(int item) const { return item < kPrimerItemCodigo && excluido_[static_cast<std::size_t>(item)]; }
    // The cells of a value of a column variable with first column primera,
    // appended to celdas_ and fuera_; how many come before the first
    // excluded one.
    std::size_t AnadirCeldas(int primera, std::span<const std::int32_t> codigos);
    Celdas CeldasColumna(std::size_t j) const;
    // The record's column cells of every variable.
    void LeerColumnas(int k);
    // The block's item rows before the first excluded one, into filas_.
    void LeerFilas(std::span<const std::int32_t> fila);
    void RegistroBloque(const Bloque& b, bool primero, int k, double w);
    // What a record of weight w adds: to the column totals of its cells, to
    // a block's base, valid and item rows, and to the block's crossings with
    // one column variable.
    void SumarTotales(const Celdas& c, double w);
    void SumarFila(const Bloque& b, double w);
    void SumarCruce(const Bloque& b, bool primero, const Celdas& c, double w);
    void Estadisticos(const Bloque& b, int c, double x, double w);
    double* Fila(const Bloque& b, int desplazamiento) const {
        return m_ + static_cast<std::ptrdiff_t>(b.primera + desplazamiento) * c_;
    }

    // The run refused: the counts emptied, the table record by record.
    bool Rechazar();
    // The counts sized to hold the run's distinct values; false when they
    // would take too much memory.
    bool Dimensionar();
    void ContarTramo(std::size_t n);
    struct CuentaCruce;
    template <typename Clave>
    static void ContarCarriles(CuentaCruce& x, std::size_t n, Clave clave);
    // A reader's run: its distinct-value numbers, or its compact entries
    // with the number of each (the numbers then made when asked for).
    struct LecturaTramo {
        const int* huecos = nullptr;
        const TRecorridoBasico::EntradasDeTramo* entradas = nullptr;
        int mayor = 0;  // the highest number of the run
        std::vector<int> propios;
    };
    // False when some value of the run has no number.
    bool Leer(int lector, LecturaTramo& t, std::size_t n);
    static const int* Huecos(LecturaTramo& t, std::size_t n);
    // The crossing of block i and column variable j, both left in their
    // entries, counted by pairs of entries.
    void ContarEntradas(std::size_t i, std::size_t j, const LecturaTramo& columna, const LecturaTramo& fila,
                        const std::uint8_t* dentro, std::size_t n);

    TRecorridoBasico& r_;
    const TOpcionesTablaBasica& o_;
    double* m_;
    std::ptrdiff_t c_;
    std::array<bool, kPrimerItemCodigo> excluido_{};
    std::vector<int> celdas_;
    std::vector<std::uint8_t> fuera_;
    std::vector<std::size_t> desde_;
    std::vector<std::size_t> validas_;
    // The row offsets of the block's items before the first excluded one.
    std::vector<std::ptrdiff_t> filas_;

    bool porTramos_ = false;
    // The run of each column variable and block, and which records of the
    // run are in each block's base (null: all).
    std::vector<LecturaTramo> tramoColumna_;
    std::vector<LecturaTramo> tramoBloque_;
    std::vector<const std::uint8_t*> dentro_;
    // The distinct values each column variable's and block's counts hold.
    std::vector<int> capacidadColumna_;
    std::vector<int> capacidadBloque_;
    // Key 1 + value per column variable (without a block every record is
    // in) and per block (without column variables); per block and column
    // variable (block after block, conteoCruces_) key 1 + column value *
    // ancho + block value.
    std::vector<TConteoClaves> conteoColumnas_;
    std::vector<TConteoClaves> conteoBloques_;
    // The records per key of a crossing, counted in four lanes of claves
    // keys each (records k, k + 1, k + 2 and k + 3 into lanes 0 to 3) so that
    // records of one key do not wait on each other; key 0 takes the records
    // out of the block.
    struct CuentaCruce {
        static constexpr std::size_t kCarriles = 4;
        std::vector<std::int32_t> veces;
        std::size_t claves = 0;
        int ancho = 0;
        std::int64_t Veces(std::size_t clave) const {
            std::int64_t v = 0;
            for (std::size_t c = 0; c < kCarriles; ++c) v += veces[c * claves + clave];
            return v;
        }
    };
    std::vector<CuentaCruce> conteoCruces_;
    // Per block and column variable, the records per pair of entries (key 1
    // + column entry * ancho + block entry) while the counts are kept; each
    // pair is added to the crossing's count of its pair of numbers before the
    // counts go into the matrix.
    struct CuentaEntradas {
        CuentaCruce pares;
        int columnas = 0;  // the column entries the keys hold
        const int* numerosColumna = nullptr;
        const int* numerosFila = nullptr;
    };
    std::vector<CuentaEntradas> conteoEntradas_;
    // The pairs added to the crossing's count, and emptied.
    static void Plegar(CuentaEntradas& e, CuentaCruce& x);
    CuentaCruce& Cruce(std::size_t bloque, std::size_t columna) {
        return conteoCruces_[bloque * columnas.size() + columna];
    }
    // A block every record is in (-1 none): the column variables' counts
    // come from its crossings, and are not kept apart.
    int bloqueEntero_ = -1;
    std::vector<std::int64_t> marginal_;
    std::int64_t registros_ = 0;
};
