#pragma once
// Automatic coding of variables from their data, without its window: the
// chooser of the variables to code, the four ways (one code per value met,
// intervals by parameters, of equal classes, of equal frequency), the
// ordering of the new codes, the merging of spellings of alphanumeric codes,
// the labels taken from another study, and the settings text. Every check
// runs first and the new code lists are built aside: the variables' codes
// change only when the whole work succeeded.
#include <string>
#include <utility>
#include <vector>

class EscritorParametros;
class LectorParametros;

// Ways of coding, in the order of their radio buttons.
enum class FormaCodAut { Unitarios = 0, ConParametros, IgualClase, IgualFrecuencia };

// Units of the width of "Con parámetros", in the order of their list.
enum UnidadCodAut { kUnidades = 0, kSegundos, kMinutos, kHoras, kDias, kMeses, kAnyos };

// What the dialog's controls hold.
struct ParametrosCodAut {
    FormaCodAut forma = FormaCodAut::Unitarios;
    std::string minimo;
    std::string maximo;
    std::string ancho;
    int unidad = kUnidades;
    int intervalos = 2;
    bool acumulados = false;
    bool descendente = false;
    bool agrupar = false;        // merge spellings of alphanumeric unit codes
    bool separadorAlfa = false;  // split alphanumeric answers at the list separator
    bool desdeEstudio = false;   // labels from another study
    std::string estudio;
};

// A new code: label and value definition.
using CodigoNuevo = std::pair<std::string, std::string>;

class TCodAut {
public:
    static constexpr const char* kTitulo = "Codificar automáticamente / con parámetros";
    static constexpr const char* kTituloAccion = "Codificación automática";
    static constexpr const char* kCabecera = "Codificar";
    static constexpr const char* kPalabra = "codaut";
    static constexpr int kCodigoAccion = 12;
    static constexpr int kContextoAyuda = 10;
    static constexpr int kMinIntervalos = 2;
    static constexpr int kMaxIntervalos = 999;

    // The variables that can be coded (all but the virtual ones), in study order.
    TCodAut();

    const std::vector<int>& Disponibles() const { return disponibles_; }
    const std::vector<int>& Elegidas() const { return elegidas_; }
    // The two-list chooser: the entries at those positions go to the end of the other list.
    void AElegidas(const std::vector<int>& posiciones);
    void ADisponibles(const std::vector<int>& posiciones);
    // "Restablecer": every chosen entry back, "Unitarios", bounds empty, 2 intervals.
    void Restablecer();

    ParametrosCodAut P;

    // The control the last refusal asks to focus ("editMin", "listboxVar"...); empty when none.
    const std::string& Foco() const { return foco_; }

    // The accept flow over the current study: the checks, the question, the
    // work, then the codes swapped in, the study marked modified and the
    // macro step and history entry. False when refused or declined; the
    // study is then as it was.
    bool Aceptar();

    // The settings text of the dialog's state, and its reader (the messages of
    // the reader under the dialog's caption); false when the file was refused.
    std::string TextoInformacion() const;
    // The text into the file, never over an existing one (a counter is added
    // to the name); the path written, "" when none was.
    std::string GuardarInformacion(const std::string& fichero) const;
    bool AbrirInformacion(const std::string& fichero);
    bool LeerTexto(const std::string& texto);

    // The new codes of one variable by the chosen way (no checks; empty when
    // the data give none); for the tests and the benchmark.
    std::vector<CodigoNuevo> CodigosUnitarios(int indice);
    std::vector<CodigoNuevo> CodigosParametros(int indice, long long paso, double minimo, double maximo);
    std::vector<CodigoNuevo> CodigosIgualClase(int indice);
    std::vector<CodigoNuevo> CodigosIgualFrecuencia(int indice);

    // The step rule of the intervals over the variable's type: x moved by
    // paso units, no further than limite when paso > 1.
    double SumarPaso(int indice, long long paso, double x, double limite);
    // The value text of the intervals: whole numbers, dates or times.
    static std::string TextoIntervalo(int tipo, double x);

private:
    EscritorParametros Escritor() const;
    bool Leer(LectorParametros& l);
    bool Comprobar();
    bool ComprobarParametros(double& minimo, double& maximo, long long& paso);
    // The classes of one variable from its smallest and largest value (reported when none).
    std::vector<CodigoNuevo> ClasesIguales(int indice, double menor, double mayor);
    // Equal classes of every chosen variable from one pass over the records.
    std::vector<std::vector<CodigoNuevo>> CodigosIgualClaseTodas();
    bool ComprobarEstudio(std::vector<std::pair<std::string, std::string>>& etiquetas);
    bool Rehusar(const std::string& texto, const std::string& titulo, const std::string& foco);
    // The new lists of every chosen variable; false (reported) when a code is refused.
    bool Construir(double minimo, double maximo, long long paso, std::vector<std::vector<CodigoNuevo>>& nuevas,
                   std::vector<bool>& codificar);
    bool Sustituir(const std::vector<std::vector<CodigoNuevo>>& nuevas, const std::vector<bool>& codificar);
    void OrdenarCodigos(int tipo, std::vector<CodigoNuevo>& codigos) const;
    void AgruparGrafias(std::vector<CodigoNuevo>& codigos) const;

    std::vector<int> disponibles_;
    std::vector<int> elegidas_;
    std::string foco_;
    // The state of one accept's stepping.
    bool meses_ = false;
    bool anyos_ = false;
    int diaRecordado_ = 0;
    // Answers of alphanumeric variables whose double quotes coding replaces.
    struct Reescritura {
        int registro;
        int variable;
        std::string texto;
    };
    std::vector<Reescritura> reescrituras_;
};

// The accent folding and blank removal of the spelling merge: à, á, è, é,
// í, ò, ó, ú and their capitals lose their accent; ì, ù, ü and ñ keep it.
char32_t LetraSinAcento(char32_t c);
std::string QuitarAcentos(const std::string& texto);
std::string QuitarBlancos(const std::string& texto);
