#pragma once
// The segmentation records: a segment (Nodo), a candidate partition of its
// codes (Elemento) and the state of one run (DatosSegmentacion), with the
// valid cases of the active selection read once (the dependent's values,
// one code index per independent and case, the dichotomy flags) and the
// generator of the candidate partitions. Code indices are 0-based positions
// in a variable's code list; a variable has at most 255 codes. Nodes keep
// their cases as a list of case indices in ascending order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// AID judges a partition by the F of its two means; the chi-square kind
// ("Jhi") by the chi-square of its 2 x 2 table against the dichotomy.
enum class TipoSegmentacion { Jhi = 0, Aid = 1 };

inline constexpr int kMaxCodigosSegmentacion = 255;
inline constexpr int kCasosMinimosDefecto = 10;
inline constexpr double kSignificacionDefecto = 0.05;

// Case flags: a valid case, and one that also meets the dichotomy condition.
inline constexpr std::uint8_t kCasoValido = 1;
inline constexpr std::uint8_t kCasoCumple = 2;

// Why a candidate could not be judged.
enum MotivoInvalido { kGrupoVacio = 0, kFalloProbabilidad = 1, kFalloEstadistico = 2 };
// Why a stop rule ended a segment.
enum MotivoParada { kSinParada = 0, kPocosCasos = 1, kPocosCumplen = 2 };

struct AjustesSegmentacion {
    TipoSegmentacion tipo = TipoSegmentacion::Aid;
    int dependiente = -1;          // AID: a variable of type 1, 3 or 4
    std::string condicion{};       // chi-square: the dichotomy
    std::string descripcion{};     // of the condition, from the selection dialog
    std::vector<int> independientes{};  // in the order of the run
    std::vector<int> unicos{};          // partitions of one code against the rest
    std::vector<int> consecutivos{};    // partitions that keep codes consecutive
    int casosMinimos = kCasosMinimosDefecto;
    bool conSignificacion = true;
    double significacion = kSignificacionDefecto;
    bool automatica = true;
    bool crearVariable = false;

    // The maximum significance in force.
    double Limite() const { return conSignificacion ? significacion : kSignificacionDefecto; }
    bool EsUnico(int variable) const;
    bool EsConsecutivo(int variable) const;
};

// One candidate partition of a node.
struct Elemento {
    bool invalido = false;
    int motivo = kGrupoVacio;
    int variable = -1;  // study index of the partitioned variable
    int fila = -1;      // its position among the independents
    std::vector<std::uint8_t> izquierda{}, derecha{};
    int casosIzq = 0, casosDer = 0;
    // chi-square: expected cases meeting the condition in each group
    double esperadoIzq = 0.0, esperadoDer = 0.0;
    // AID: the dependent's mean in each group; chi-square: the cases meeting the condition
    double valorIzq = 0.0, valorDer = 0.0;
    double estadistico = 0.0;
    double significacion = 0.0;
};

// One segment.
struct Nodo {
    int nivel = 0;
    std::string etiqueta{};        // "1", "1.2.1"
    std::string nombreVariable{};  // at the root the condition's description (or text)
    std::string numerosCodigos{};  // "0 2 "; at the root "Total"
    bool terminal = false;
    int pagina = 2;                // the tree window's page that shows it
    int motivoParada = kSinParada;
    double media = 0.0;
    int casos = 0;
    int casosCondicion = 0;        // AID: equal to casos
    std::string perfil{};          // the parent's, this partition text and a CR
    std::string textoParticion{};  // "VAR=(a,b)"; at the root "Raiz"
    Nodo* padre = nullptr;
    std::unique_ptr<Nodo> izquierdo{}, derecho{};
    int variable = -1;  // study index of the variable that made it; -1 at the root
    int fila = -1;      // that variable's position among the independents
    std::vector<std::uint8_t> codigos{};
    int elegida = -1;  // index of the partition that splits it, -1 none
    int mejor = -1;    // index of the partition the rule found, -1 none
    std::vector<int> filas{};  // positions of the independents that may still split it
    std::vector<int> miembros{};  // its cases, ascending
    std::vector<Elemento> candidatos{};

    bool EsIzquierdo() const { return padre && padre->izquierdo.get() == this; }
    bool EsHoja() const { return !izquierdo && !derecho; }
    // The significance of the parent's chosen partition; false at the root.
    bool SignificacionPadre(double& significacion) const;
};

// 2 + 4 + ... + 2^n: the nodes of a complete binary tree below its root.
std::int64_t NumNodosArbol(int n);
// Levels of the tree under the node, 1 for a single node.
int AlturaArbol(const Nodo& nodo);
// The candidates a free variable of n codes gets.
int NumParticiones(int n);

// The state of one run: the settings, the valid cases and the tree.
struct DatosSegmentacion {
    AjustesSegmentacion ajustes{};
    int nivelMaximo = 0;
    int casosValidos = 0;
    int totalSeleccionados = 0;  // the records of the active selection
    std::vector<int> registros{};         // the record of every valid case
    std::vector<double> dependiente{};    // AID: the dependent's value of every case
    std::vector<std::vector<std::uint8_t>> codigos{};  // [independent position][case]
    std::vector<std::uint8_t> marcas{};   // kCasoValido or kCasoCumple per case
    std::vector<bool> unico{}, consecutivo{};  // per independent position
    std::unique_ptr<Nodo> raiz{};

    int NumIndependientes() const { return static_cast<int>(ajustes.independientes.size()); }
    int Variable(int fila) const { return ajustes.independientes[static_cast<std::size_t>(fila)]; }
};

// Reads the valid cases of the active selection in record order: the
// dependent (AID; the first independent in the chi-square kind) is a valid
// number and every independent's value lies in one of its codes. In the
// chi-square kind each valid case's record is tested against the condition,
// with the selection left as it is.
void PrepararDatos(DatosSegmentacion& datos);

// The candidates of a node, per variable of its list in order.
void GenerarParticiones(const DatosSegmentacion& datos, Nodo& nodo);
// The candidates of one variable of n codes.
std::vector<Elemento> ParticionesVariable(int n, bool unico, bool consecutivo);

// "(" + left labels joined by "," + ")/(" + right labels + ")".
std::string TextoElemento(const Elemento& e);
// The code labels without "^", joined by ",".
std::string EtiquetasCodigos(int variable, const std::vector<std::uint8_t>& codigos);
