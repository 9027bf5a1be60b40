#pragma once
// The code executor: runs a compiled program over the records of a study. Each
// pass loads the variables the program names from the record, runs the
// instructions up to FIN and writes the first variable of the program back.
// A program of plain arithmetic and comparisons that carries nothing from one
// record to the next runs each instruction over a block of records instead,
// with the same results bit for bit, and writes back once the whole run is done.
// The program is decoded into resolved operands (entry pointers, string
// pointers, a loader per variable), so a pass does no lookups by key. The
// decoded form is kept between runs and made again only when the program, its
// tables, the access or a loader it took changed.
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formula/CodComp.h"
#include "formula/EjeCodCompAcceso.h"
#include "formula/EjeCodCompEstadisticas.h"

class TEjeCodComp : public TCodComp {
public:
    // Run modes.
    static constexpr int kModoTodos = 0;
    static constexpr int kModoSeleccionados = 1;
    static constexpr int kModoActual = 2;
    static constexpr int kModoRegistro = 3;

    // Without an access the program runs as on a study with no records.
    explicit TEjeCodComp(TEstudi* estudio = nullptr, AccesoValores* acceso = nullptr);

    void AsignarAcceso(AccesoValores* acceso);
    AccesoValores* Acceso() const { return acceso_; }

    // For an owner through whose calls alone the program changes, each of them
    // ending in ProgramaCambiado: runs then skip comparing the program with the
    // decoded one. The access and the loaders are checked on every run still.
    void AvisarCambiosPrograma() { conAviso_ = true; }
    void ProgramaCambiado() { decodificado_ = false; }

    // One run: mode 0 every record, 1 the selected records, 2 the current record,
    // 3 the record passed in. Modes 0 and 1 with no record to run run nothing and
    // leave the result missing, as does any other mode.
    void EjecutarRegistros(int registro, int modo);
    // Records desde .. desde + cuenta - 1 as one run of mode 0 over them that
    // writes nothing back: destino[k] is 1 where the first variable holds
    // exactly 1 after record desde + k, 0 elsewhere and for records the study
    // does not have. With aparte every record starts afresh what the functions
    // carry from record to record, as runs of one record each do. No progress.
    void EvaluarRegistros(int desde, int cuenta, std::uint8_t* destino, bool aparte = false);
    // Records desde .. desde + cuenta - 1 whose flag in activos (cuenta of
    // them) is not zero, as one run of mode 1 over them, written back before
    // it returns. No progress.
    void EjecutarTramo(int desde, int cuenta, const std::uint8_t* activos);
    // Decodes the program for the access as a run does; true when its runs
    // go over blocks of records.
    bool PreparadoPorBloques() {
        Preparar();
        return PorBloques();
    }
    // Runs the instructions once on the values already loaded and writes back
    // to the record of the last run.
    void EjecutarPrograma();
    // The number held by the first variable-table entry after the last record.
    double ResultadoEjecucion() const { return resultado_; }
    int Registro() const { return registro_; }

    // With blocks off every program runs record by record; the results are the
    // same either way, so this only lets the two ways be compared.
    void UsarBloques(bool usar) { usarBloques_ = usar; }
    // With plans off no condition runs as a plan over the columns; the results
    // are the same either way, so this only lets the two ways be compared.
    static void UsarPlanes(bool usar) { usarPlanes_ = usar; }
    // True when the decoded program is a condition that runs as a plan.
    bool PorPlan() const { return !plan_.empty() && PorBloques() && usarPlanes_; }
    // True when the decoded program runs over blocks of records.
    bool PorBloques() const { return porBloques_ && usarBloques_; }

    // RANDOM draws from this generator.
    void SembrarAleatorio(std::uint64_t semilla) { aleatorio_.seed(semilla); }
    const TCacheEstadisticas& Estadisticas() const { return estadisticas_; }

private:
    // Records whose numbers are read ahead together.
    static constexpr int kRegistrosBloque = 256;

    struct Operando {
        std::uint8_t tipo = kOpNinguno;
        double valor = 0.0;  // constants; lower end of a range
        double alto = 0.0;   // upper end of a range
        std::int32_t tabla = 0;
        std::int32_t clave = 0;
        const std::string* texto = nullptr;      // string constant; lower end of a string range
        const std::string* textoAlto = nullptr;  // upper end of a string range
        EntradaSimbolo* entrada = nullptr;       // null when no entry has the key
        const CargadorVariable* cargador = nullptr;  // a study variable's loader
        const double* numero = nullptr;  // where the operand's number is read
    };
    // How the run loop takes a step: the common ones in place, the rest by class.
    enum class Via : std::uint8_t { Nada, Salto, Fin, Calculo, Comparacion, Clase };
    struct Paso {
        Via via = Via::Clase;
        std::uint8_t opcode = codop::NADA;
        std::uint8_t clase = kClaseNinguna;
        Operando op1, op2, res;
        int salto = -1;  // 0-based target of a jump; -1 when the result is no address
        int sigue = 0;   // the step run next when it does not jump
        // Many-argument functions: their arguments and the last instruction holding one.
        bool funcionLista = false;
        int primerArgumento = 0;
        int numArgumentos = 0;
        int ultimoArgumento = 0;
    };
    enum class FormaCarga : std::uint8_t { Lista, Texto, Numero, Seleccion, Ausente };
    enum class FormaEscritura : std::uint8_t { Ninguna, Seleccion, Texto, Entero, Numero };
    struct Carga {
        EntradaSimbolo* entrada;
        const CargadorVariable* cargador;
        FormaCarga forma;
        std::size_t bloque = 0;  // where its numbers start in bloque_
        int columna = -1;        // its column of a run over blocks
    };
    // The texts of a class-A operand.
    struct TextoOperando {
        std::string_view texto;
        std::string_view alto;
        bool rango = false;
        int desde = 0, hasta = 0;  // positions from a numeric range
    };

    // What a decoded form was made from: a run checks it before using the form.
    struct TablaDecodificada {
        const EntradaSimbolo* datos = nullptr;
        std::vector<std::pair<std::int32_t, std::uint8_t>> claves;  // key and kind of each entry
    };
    struct CargadorPedido {
        std::int32_t clave;
        const CargadorVariable* cargador;
    };

    // ---- runs over blocks of records (EjeCodCompBloques.cpp, the write-back in
    // EjeCodCompEscritura.cpp)
    // Where a step finds an operand's numbers or puts its result: a column of
    // the block (an entry's numbers, one per record) or a single number.
    struct ColumnaBloque {
        EntradaSimbolo* entrada = nullptr;
        std::size_t cargada = 0;  // where a loaded entry's numbers are in bloque_
        bool esCargada = false;
        // Loaded, read only by calculations (which take any mark as the
        // missing value) and written by none: its numbers may be read where
        // the column stores them.
        bool enSitio = false;
    };
    struct PasoBloque {
        int op1 = -1, op2 = -1, res = -1;  // columns; -1 reads the operand's number or writes nothing
    };
    void DecodificarBloques();
    // The column of an entry, made on first mention; -1 when a column would
    // need the value of an earlier record.
    int ColumnaDe(EntradaSimbolo* e, bool leida);
    // Where each column starts in bloque_ or propias_, for a run.
    void PrepararBases();
    // The loaded columns over records desde .. desde + cuenta - 1: read
    // where the study stores them, or copied into bloque_.
    void CargarColumnas(int desde, int cuenta);
    void DejarEntradas(int ultimo);
    void RecorrerPorBloques(bool todos, bool progreso, int& pasadas);
    // What the values gathered for a write-back were seen to be.
    struct Revision {
        bool vista = true;    // every value was seen
        bool finitos = true;  // every value seen is finite
        bool vacios = false;  // some value seen is at or below kValorAusente
    };
    // Runs the block's records at those offsets (every one with todos) and
    // adds what each writes and, without todos, its record.
    void RecogerBloque(int desde, int cuenta, std::span<const std::uint16_t> bloque, bool todos,
                       std::vector<double>& resultados, std::vector<int>& registros, Revision& revision);
    // Runs the block's records at those offsets: the first entry's column.
    const double* CorrerBloque(int desde, int cuenta, std::span<const std::uint16_t> bloque);
    // The values appended to resultados, or copied to destino, seen on the way.
    static void AnadirRevisando(const double* valores, std::size_t cuenta, std::vector<double>& resultados,
                                Revision& revision);
    static void CopiarRevisando(const double* valores, std::size_t cuenta, double* destino, Revision& revision);
    // Records primero .. fin - 1, every one active, written where the writer
    // stores them; false (nothing run) when it has no room for them.
    bool TramoEnEspacio(int primero, int fin, int& pasadas);
    // Every value at or below kValorAusente made exactly that, as ValorEscrito
    // makes a number; all of them seen.
    static Revision VaciosExactos(std::span<double> valores);
    // Records primero .. fin - 1 flagged in activos, whose first flag is record desde's.
    void TramoPorBloques(int primero, int fin, int desde, const std::uint8_t* activos, int& pasadas);
    void EvaluarPorBloques(int primero, int fin, int desde, std::uint8_t* destino, int& pasadas);
    // Runs the steps over the block's records at those offsets, loaded already.
    void EjecutarBloque(std::span<const std::uint16_t> registros, int cuenta);
    void CalculoBloque(const Paso& p, const PasoBloque& b, std::span<const std::uint16_t> registros);
    void ComparacionBloque(const Paso& p, const PasoBloque& b, std::span<const std::uint16_t> registros);
    // A simple comparison that sets the first entry to one number or another
    // (condicionFija_), over every record of the block: si or no for each.
    void EleccionBloque(int cuenta, double si, double no, double* r);
    template <std::uint8_t Opcode>
    static void Elegir(const double* a, std::size_t pasoA, const double* b, std::size_t pasoB, int cuenta,
                       double si, double no, double* r);
    void EleccionEnColumna(int cuenta);
    void DecodificarEleccion();
    void DecodificarEnSitio();
    // ---- conditions run as a plan over the columns (EjeCodCompPlan.cpp)
    // Steps that only compare a loaded variable with a constant and ends that
    // set the first entry to a constant: each step's records of a stretch are
    // a mask, split by plain loops over the column's numbers or its entries.
    struct PasoPlan {
        int carga = -1;  // the compared variable in numeros_; -1 for an end
        std::uint8_t opcode = codop::NADA;
        double constante = 0.0;
        int si = 0, no = 0;   // the plan steps taken when it holds and when not
        bool cierto = false;  // an end that leaves the first entry exactly 1
    };
    void DecodificarPlan();
    int CargaDe(const EntradaSimbolo* e) const;
    void EvaluarPorPlan(int primero, int fin, int desde, std::uint8_t* destino);
    // The records reaching a step; the slot after the last step takes those that end.
    std::uint16_t* Activos(int paso);
    struct Reparto {
        std::uint16_t* datos;
        int* cuenta;  // null for the records that end
    };
    template <std::uint8_t Opcode>
    static void Repartir(const double* a, std::size_t pasoA, const double* b, std::size_t pasoB,
                         std::span<const std::uint16_t> registros, bool todos, Reparto si, Reparto no);
    // The offsets 0 .. cuenta - 1 of a block.
    static std::span<const std::uint16_t> Desplazamientos(std::size_t cuenta);
    // Adds the records to those reaching the step; none past the last step.
    void Pasar(std::span<const std::uint16_t> registros, int paso);
    const double* Lectura(int columna, const Operando& o) const;
    // The write-back of the run's records, once every record has run: value
    // k into record registros[k] or, with no records given, desde + k.
    // valores is changed into what each record writes; revision tells what
    // they were seen to be as they were gathered.
    void EscribirResultados(std::span<double> valores, const std::vector<int>& registros, int desde,
                            Revision revision);
    // Every loaded variable keeps one byte per record (at most two of them):
    // a record's numbers, so all it computes and writes, follow from its
    // entries. The program runs once for each combination of entries.
    struct EntradasCargadas {
        ClavesEntradas claves;
        std::vector<double> numeros[2];  // each loaded variable's number by entry
        std::size_t cuenta = 0;          // the combinations; keys run below this
    };
    bool EntradasDeCargas(int registros, EntradasCargadas& entradas) const;
    void RecorrerPorClaves(const EntradasCargadas& entradas, bool progreso, int& pasadas);
    void EvaluarPorClaves(const EntradasCargadas& entradas, int primero, int fin, int desde, std::uint8_t* destino);
    void TramoPorClaves(const EntradasCargadas& entradas, int primero, int fin, int desde,
                        const std::uint8_t* activos, int& pasadas);
    // Runs the record alone, so the entries end as after it; only when every
    // path sets every entry that is not loaded (entradasCompletas_).
    void TerminarEnRegistro(int registro);
    // What each combination writes, valores[clave] for the key.
    void ValoresDeClaves(const EntradasCargadas& entradas, std::vector<double>& valores);
    // The write-back of valores[claves.Clave(r)] into each record r;
    // valores is changed into what is written.
    void EscribirPorClaves(const ClavesEntradas& claves, int registros, std::vector<double>& valores);
    // What a run's value writes: false for the empty value (v then the missing
    // number), else v made what is stored.
    static bool ValorEscrito(double& v, bool enteros);
    void AvanzarPasadas(int cuenta, bool progreso, int& pasadas);

    void Preparar();
    bool DecodificadoAlDia();
    bool MismoPrograma() const;
    static bool MismaTabla(const std::vector<EntradaSimbolo>& tabla, const TablaDecodificada& decodificada);
    static void Anotar(const std::vector<EntradaSimbolo>& tabla, TablaDecodificada& decodificada);
    void AnotarFuente();
    // The access's loader of the variable, remembered for the check.
    const CargadorVariable* CargadorDe(std::int32_t clave);
    void Decodificar();
    void DecodificarCargas();
    bool AsignadaAntesDeLeer(const EntradaSimbolo* e) const;
    bool Lee(const Paso& p, const EntradaSimbolo* e) const;
    void DecodificarEscritura();
    Operando Resolver(const OperandoCompilado& op);
    static void FijarNumero(Operando& o);
    static Via ViaDe(const Paso& p);
    void Encadenar();
    int Destino(int paso) const;
    bool EsComparacionSimple() const;
    void DecodificarArgumentos(int indice, Paso& paso);
    void IniciarEstado();
    void CerrarEjecucion(int pasadas);
    void Recorrer(bool todos, bool progreso, int& pasadas);
    void CargarBloque(int desde, int cuenta);
    void Pasada(int registro, int cuenta, bool progreso);
    void CargarRegistro();
    void Ejecutar();
    void EjecutarPasos();
    void EscribirResultado();
    bool EjecutarClase(const Paso& p);

    static double Numero(const Operando& o) { return *o.numero; }
    void Guardar(const Operando& res, double valor);
    void GuardarTexto(const Operando& res, std::string_view texto);

    bool InstruccionNumerica(const Paso& p);
    // A class-N step of plain arithmetic on its two numbers.
    void Calculo(const Paso& p);
    std::optional<double> CalcularNumerica(const Paso& p, double a, double b);
    std::optional<double> CalcularConRegistro(const Paso& p, double a);
    std::optional<double> CalcularEstadistica(const Paso& p, double a);
    double FuncionLista(const Paso& p);
    double Aleatorio(double a);
    double Ultimo(const Operando& o);
    double Marca(const Operando& o);

    bool InstruccionIntervalo(const Paso& p) const;
    bool InstruccionMultiple(const Paso& p) const;
    bool InstruccionListaIntervalo(const Paso& p) const;
    bool InstruccionCadena(const Paso& p);
    TextoOperando TextoDe(const Operando& o, std::string& buffer) const;
    bool CompararTextos(std::uint8_t opcode, const TextoOperando& t1, const TextoOperando& t2) const;

    AccesoValores* acceso_;
    bool decodificado_ = false;
    bool conAviso_ = false;
    AccesoValores* accesoDecodificado_ = nullptr;
    std::vector<InstruccionCompilada> programaDecodificado_;
    const std::string* cadenasDecodificadas_ = nullptr;
    std::size_t numCadenasDecodificadas_ = 0;
    TablaDecodificada variablesDecodificadas_;
    TablaDecodificada temporalesDecodificadas_;
    std::vector<CargadorPedido> cargadoresPedidos_;
    std::vector<Paso> pasos_;
    std::vector<Operando> argumentos_;
    std::vector<Carga> numeros_;  // the numeric loads
    std::vector<Carga> cargas_;   // the others
    // The numbers of a block of records, read ahead variable by variable.
    std::vector<double> bloque_;
    bool porBloques_ = false;
    bool usarBloques_ = true;
    std::vector<PasoBloque> pasosBloque_;
    // A run over a stretch of records: what it writes, kept from run to run.
    std::vector<double> resultadosTramo_;
    std::vector<int> registrosTramo_;
    std::vector<std::uint16_t> bloqueTramo_;
    std::vector<ColumnaBloque> columnasBloque_;
    int columnaPrimera_ = -1;  // the column of the first variable-table entry
    // Every path sets every entry that is not loaded: what the entries hold
    // after a run is what its last record leaves.
    bool entradasCompletas_ = false;
    std::vector<PasoPlan> plan_;  // empty when the program is no such condition
    static inline bool usarPlanes_ = true;
    bool condicionFija_ = false;
    double valorSi_ = 0.0, valorNo_ = 0.0;  // what it sets when the comparison holds and when not
    std::vector<double> propias_;  // the columns of the entries that are not loaded
    std::vector<double*> bases_;   // where each column starts, for the run
    std::vector<const double*> lecturas_;   // where steps read each column over the block
    std::vector<const double*> guardados_;  // per column, the stored numbers read in place, or null
    std::vector<int> ultimos_;     // per column, the last offset written in the block
    int cuentaBloque_ = 0;         // records in the block being run
    std::vector<std::uint16_t> activos_;  // per step, room for a block's records reaching it
    std::vector<int> numActivos_;         // per step, how many there are
    int bloqueDesde_ = 0;
    int bloqueCuenta_ = 0;
    FormaEscritura escritura_ = FormaEscritura::Ninguna;
    EscritorVariable* escritor_ = nullptr;
    // The access's writer as it was given, checked like the loaders.
    EscritorVariable* escritorPedido_ = nullptr;
    std::int32_t claveEscritor_ = -1;
    std::optional<EscritorPorAcceso> escritorRespaldo_;
    std::vector<double> valoresLista_;
    TCacheEstadisticas estadisticas_;
    std::mt19937_64 aleatorio_;
    char decimal_ = ',';
    char separadorLista_ = ';';

    int registro_ = 0;
    int pc_ = 0;
    int inicio_ = 0;  // the first step that does something
    // The program is one comparison choosing between two calculations that end it.
    bool comparacionSimple_ = false;
    double ultimoEscrito_ = 0.0;
    double claveAnterior_ = -1.0E300;
    std::string textoAnterior_;
    double resultado_ = -1.0E300;
    std::string buffer1_, buffer2_, resultadoTexto_;
};
