#pragma once
// The way the rest of the system evaluates a formula: an expression is a
// program that assigns RESULT, a condition holds when RESULT is exactly 1. The
// last compiled text stays compiled, so evaluating it once per record compiles
// once. Beside it: one-shot helpers and the scanners that read numbers, dates,
// times, quoted texts and ranges with the regional separators. Scanner
// positions are 1-based byte positions in the UTF-8 text.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/Lists.h"

class TEstudi;
class TCompiladorEstudio;

class TEvaluador {
public:
    // Run modes: all records, the selected ones, the current record, record 0.
    static constexpr int kTodos = 0;
    static constexpr int kSeleccionados = 1;
    static constexpr int kActual = 2;
    static constexpr int kRegistroCero = 3;
    // Any negative mode compiles without running.
    static constexpr int kSoloCompilar = -1;

    // The compiler is made on first use, bound to the study given here or, with
    // none, to the study current at that moment.
    explicit TEvaluador(TEstudi* estudio = nullptr);
    ~TEvaluador();
    TEvaluador(const TEvaluador&) = delete;
    TEvaluador& operator=(const TEvaluador&) = delete;

    // True when the program compiled (and ran, for a mode >= 0); valor is the
    // run's RESULT, -1.0E300 when it did not compile or did not run. No progress.
    bool EvaluarExpresion(const std::string& texto, double& valor, int modo);
    // The same with the progress display as set; valor stays when it does not compile.
    bool EvaluarExpresionConProgreso(const std::string& texto, double& valor, int modo);
    // "RESULT:=" + condition + ";"; cumple = (value == 1).
    bool EvaluarCondicion(const std::string& condicion, bool& cumple, int modo);
    // A stored compiled form (source length, source, code); never compiles.
    bool EvaluarCompilado(const std::string& compilado, double& valor, int modo);
    bool EvaluarCondicionCompilada(const std::string& compilado, bool& cumple, int modo);
    // The program run over records desde .. desde + cuenta - 1 with nothing
    // written back: cumple[k] is 1 where its first variable holds exactly 1
    // after record desde + k (the missing result too gives 0). False, cumple
    // empty, when it does not compile or fails while running.
    bool EvaluarProgramaRegistros(const std::string& programa, int desde, int cuenta,
                                  std::vector<std::uint8_t>& cumple);
    // "RESULT:=" + condition + ";" the same way; false too for a condition
    // that is not logical.
    bool EvaluarCondicionRegistros(const std::string& condicion, int desde, int cuenta,
                                   std::vector<std::uint8_t>& cumple);
    bool EsExpresionNumerica(const std::string& texto);
    bool EsExpresionLogica(const std::string& texto);
    // The result type of the last compile; 0 before any.
    int TipoResultado() const;

    // The index of each study variable named in the text (repeats kept).
    TIntegerList VariablesDeExpresion(const std::string& texto) const;
    // The parts between ";" (the last one added even when empty).
    static std::vector<std::string> SepararPuntoYComa(const std::string& texto);

    // ---- scanners: true and the position past what was read; false keeps it.
    static bool LeerCaracter(std::string_view t, int& pos, char c);
    static bool LeerDigito(std::string_view t, int& pos, int& digito);
    // False on more than 15 significant digits.
    static bool LeerNatural(std::string_view t, int& pos, double& valor);
    static bool LeerEntero(std::string_view t, int& pos, double& valor);
    // With the regional decimal separator.
    static bool LeerReal(std::string_view t, int& pos, double& valor);
    static bool LeerRealSep(std::string_view t, int& pos, double& valor, char decimal);
    static bool LeerFecha(std::string_view t, int& pos, double& fecha);
    static bool LeerHora(std::string_view t, int& pos, double& hora);
    static bool LeerCaracterCadena(std::string_view t, int& pos);
    static bool LeerTextoCadena(std::string_view t, int& pos, std::string& texto);
    // A quoted text holding at least one character.
    static bool LeerCadena(std::string_view t, int& pos, std::string& texto);
    static bool LeerAbreParentesis(std::string_view t, int& pos);
    static bool LeerCierraParentesis(std::string_view t, int& pos);

    static bool LeerRangoEnteros(std::string_view t, int& pos, double& bajo, double& alto);
    static bool LeerRangoReales(std::string_view t, int& pos, double& bajo, double& alto);
    static bool LeerRangoFechas(std::string_view t, int& pos, double& bajo, double& alto);
    static bool LeerRangoHoras(std::string_view t, int& pos, double& bajo, double& alto);
    static bool LeerRangoCadenas(std::string_view t, int& pos, std::string& bajo, std::string& alto);

    // Up to cuenta items separated by the list separator (or the given one);
    // cuenta comes back as the number read.
    static bool LeerListaEnteros(std::string_view t, int& pos, std::vector<double>& valores, int& cuenta);
    static bool LeerListaReales(std::string_view t, int& pos, std::vector<double>& valores, int& cuenta);
    static bool LeerListaEnterosSep(std::string_view t, int& pos, std::vector<double>& valores, int& cuenta,
                                    char separador);
    // Up to cuenta ranges, two values each (low first).
    static bool LeerListaRangosEnteros(std::string_view t, int& pos, std::vector<double>& limites, int& cuenta);
    static bool LeerListaRangosReales(std::string_view t, int& pos, std::vector<double>& limites, int& cuenta);
    static bool LeerListaRangosFechas(std::string_view t, int& pos, std::vector<double>& limites, int& cuenta);
    static bool LeerListaRangosHoras(std::string_view t, int& pos, std::vector<double>& limites, int& cuenta);
    static bool LeerListaRangosCadenas(std::string_view t, int& pos, std::vector<std::string>& limites,
                                       int& cuenta);
    // The whole text split at the list separator into distinct codes; "&" -4,
    // "+" -3, "-" -5. False at the first part that is not an integer.
    static bool LeerListaCodigos(std::string_view t, TIntegerList& codigos);

private:
    TCompiladorEstudio& Compilador();
    bool Ejecutar(int modo, double& valor);
    bool Compilar(const std::string& texto);
    bool EsDeTipo(const std::string& texto, bool logico);

    TEstudi* estudio_;
    std::unique_ptr<TCompiladorEstudio> compilador_;
    std::string cache_;
    bool compilado_ = false;
};

// Runs "REG_ACT:=" + condition + ";" over every record of the study, compiled
// first; false when it does not compile or run. The expression variables it
// names hold their values over all records during the run. The workspace's
// selector: the count of selected records is left to the caller
// (TEstudi::Seleccionar recounts them).
bool SeleccionarPorCondicion(TEstudi& estudio, const std::string& condicion);
// Where the logical condition holds over every record of the study (1, else
// 0), the expression variables it names computed first as for a selection;
// nothing is written. False, cumple empty, when it does not compile, is not
// logical or fails while running.
bool RegistrosQueCumplen(TEstudi& estudio, const std::string& condicion, std::vector<std::uint8_t>& cumple);

// ---- one-shot helpers
bool EsCondicionValida(const std::string& condicion);
// In mode 2; true when it ran and its type is logical.
bool EvaluarCondicionActual(const std::string& condicion, bool& cumple);
// The program (not wrapped) in mode 2; true when it ran and its type is not logical.
bool EvaluarExpresionActual(const std::string& programa, double& valor);
bool EvaluarCondicionCompiladaActual(const std::string& compilado, bool& cumple);
bool EsFechaValida(const std::string& texto, double& fecha);
bool EsHoraValida(const std::string& texto, double& hora);
// Clears the list; an empty last part is ignored; false at the first part that
// is not an integer, keeping those before it.
bool LeerListaEnterosPuntoYComa(const std::string& texto, TIntegerList& lista);
// The trimmed text is entirely one list of ranges of the type.
bool EsListaRangosEnteros(const std::string& texto);
bool EsListaRangosReales(const std::string& texto);
bool EsListaRangosFechas(const std::string& texto);
bool EsListaRangosHoras(const std::string& texto);
bool EsListaRangosCadenas(const std::string& texto);
// Adds every integer of every range in order (the list is not cleared); false
// for a text that is no list of integer ranges and for a range with an open end
// or an end outside 32 bits, adding nothing then.
bool ExpandirListaRangosEnteros(const std::string& texto, TIntegerList& lista);
