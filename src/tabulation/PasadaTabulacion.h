#pragma once
// The record pass of a general table, prepared once from its blocks: each
// block becomes a small program (its base by index, its variable's reader,
// its weighting, its cells by role), so that per record the work is reading
// typed values, collecting the hit cells and adding into the matrix. Bases
// and code-bases are evaluated over runs of records, once per record however
// many blocks use them. Total cells that every record hits alike in several
// blocks are accumulated once and copied after the pass.
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "formula/Evaluador.h"
#include "tabulation/LectorVariable.h"
#include "tabulation/Tabulacion.h"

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
    // The compensation of each sum, same layout as the matrix; empty when the
    // table has no statistics.
    std::vector<double>& Compensaciones() { return compensacion_; }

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
        bool enBase = false;
        double valor = kValorAusente;
        double peso = kValorAusente;
        std::span<const std::int32_t> codigos;
        std::vector<double> numeros;  // categorical with statistics: per code
        std::vector<int> aciertos;
        std::vector<int> activos;     // the hits that accumulate
        std::vector<int> recuentos;   // banner: totals and code cells
        std::vector<int> noPonderados;
        std::vector<int> otros;
    };

private:
    bool PrepararBloques(std::vector<TDefCabTabVar>& origen, std::vector<Bloque>& destino);
    void PrepararCelda(const TDefCabTabVar& b, const TDefCabTab& c, const std::vector<TDefCabTabVar>& lado,
                       Celda& p) const;
    void MarcarEquivalentes(std::vector<Bloque>& bloques, bool banner);
    int Lector(int variable);
    bool PrepararCondiciones();
    void EvaluarTramo(int desde);
    bool Filtrar(int registro);
    void LeerBloques(std::vector<Bloque>& bloques, int registro, bool banner);
    void LeerBloque(Bloque& b, int registro, bool banner);
    void Registro(int registro);
    void Cruces();
    void CruzarBloques(const Bloque& col, const Bloque& fil);
    double PesoCruce(const Bloque& col, const Bloque& fil) const;
    void CruceGeneral(const Bloque& col, const Celda& cc, const Bloque& fil, const Celda& cf, double w);
    void Aplicar(int columna, int fila, std::uint8_t tipo, double cantidad, double x, double error);
    void MargenCol(const Bloque& b, const Celda& c);
    void MargenFil(const Bloque& b, const Celda& c);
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
    std::vector<std::int64_t> leidoEn_;
    int lectorTabla_ = -1;
    double pesoTabla_ = 1.0;
    // Conditions of the bases and code-bases, evaluated over runs of records.
    struct Condicion {
        bool siempre = false;
        std::string texto;
        std::unique_ptr<TEvaluador> evaluador;
        std::vector<std::uint8_t> cumple;
    };
    std::vector<Condicion> bases_;
    std::vector<Condicion> basesCodigos_;
    std::vector<bool> enBase_;
    std::vector<bool> enBaseCodigo_;
    int tramo_ = -1;
    std::unique_ptr<TCodComList> listaSeleccion_;
    std::unique_ptr<TClasificadorCodigos> seleccion_;
    std::vector<std::pair<int, int>> copiasCol_;
    std::vector<std::pair<int, int>> copiasFil_;
    std::vector<double> compensacion_;
    TIntegerList expresiones_;
    std::chrono::steady_clock::time_point ultimoAviso_;
    std::int64_t pasosAvisados_ = 0;
};
