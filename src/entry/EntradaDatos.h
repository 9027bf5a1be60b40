#pragma once
// The entry of one record: the record being entered, the text typed for each
// variable (what TextoLineaDeVariable answers), the checks a typed value must
// pass, and the variable the entry goes to next after the jumps and filters.
//
// A value reaches the study only once it is accepted: it is written
// provisionally so that the checks run on the record that holds it, and taken
// back exactly when refused. Failures are shown under "Entrada de datos"; the
// paste path gives its reason back instead. Record index NumRegistros() stands
// for a new record, created with its first accepted value.
#include <memory>
#include <string>
#include <vector>

class TEstudi;
class TReglasEntrada;
class TVariable;
class TVariableFisica;

inline constexpr const char* kTituloEntrada = "Entrada de datos";

struct TResultadoEntrada {
    bool aceptado = false;
    // The record that holds the value (the new one's index once created).
    int registro = -1;
    // The variable the entry asks next; NumVariables() past the last.
    int siguiente = -1;
    // Why the value was refused, in the interface language.
    std::string motivo;
};

// Variables whose values are typed: stored ones that are entered at recording.
bool EsVariableDeEntrada(const TVariable* variable);

class TEntradaDatos {
public:
    explicit TEntradaDatos(TEstudi& estudio);
    ~TEntradaDatos();
    TEntradaDatos(const TEntradaDatos&) = delete;
    TEntradaDatos& operator=(const TEntradaDatos&) = delete;

    TEstudi& Estudio() const { return estudio_; }
    // Makes the record the one entered (0..NumRegistros()); the typed lines
    // start from its stored values, empty for a new record.
    void IniciarRegistro(int registro);
    int Registro() const { return registro_; }
    bool RegistroNuevo() const;
    // Empty for a variable with no typed text.
    std::string TextoLinea(int variable) const;

    // Why the cell cannot be edited now (structure lock, locked record, a
    // variable that is not typed); empty when it can.
    std::string MotivoNoEditable(int registro, int variable) const;

    // Types a value into the entered record: an empty text stands for the
    // variable's "Intro" value. On acceptance the checks that only warn are
    // shown, a code that did not exist is added when the variable says so,
    // the recording stamps of the record are renewed, the variables that a
    // jump or a filter passes over get "-", and siguiente names the next.
    TResultadoEntrada Aceptar(int variable, const std::string& texto);
    // The same checks for one pasted cell (record 0..NumRegistros()), silent:
    // no warnings, no jumps or filters; motivo says why it was refused.
    TResultadoEntrada Pegar(int registro, int variable, const std::string& texto);
    // The first variable from desde that the entry asks: typed, and not
    // passed over by a filter that holds on the entered record. Nothing is written.
    int SiguientePregunta(int desde);

    // Double entry: typed values are compared with the stored ones instead of
    // being written; a different value is written only when the user agrees.
    bool Verificando() const { return verificando_; }
    void SetVerificando(bool verificando);
    TResultadoEntrada Verificar(int variable, const std::string& texto);
    bool Verificada(int variable) const;
    int Discrepancias() const { return discrepancias_; }
    // Whether the window shows the stored values of the record under
    // verification (the first study's option).
    bool MostrarOriginal() const;

private:
    enum class Modo { Grabacion, Pegado };
    TResultadoEntrada Procesar(int variable, std::string texto, Modo modo);
    std::string Comprobar(int registro, int variable, std::string& texto) const;
    std::vector<std::string> CodigosQueFaltan(const TVariable& v, const std::string& texto) const;
    std::string ComprobarReglas(int variable, const std::string& texto, Modo modo, std::vector<std::string>& avisos);
    void TrasAceptar(int variable, const std::string& texto);
    // Past the jump of the variable (if one holds); writes "-" on the way.
    int Saltar(int variable);
    // SiguientePregunta; with escribir the variables passed over get "-".
    int Avanzar(int desde, bool escribir);
    void PonerGuiones(int desde, int hasta);
    void Estampar();
    TVariableFisica* Fisica(int variable) const;

    TEstudi& estudio_;
    std::unique_ptr<TReglasEntrada> reglas_;
    int registro_ = 0;
    std::vector<std::string> lineas_;
    bool verificando_ = false;
    std::vector<bool> verificadas_;
    int discrepancias_ = 0;
};
