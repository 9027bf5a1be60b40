#pragma once
// One principal components analysis as its result window runs it, without
// the window: the title, the data of one calculation-group pass (built by
// the analysis data builder, records dropped or means substituted), the
// computation, the list of the largest correlations, the colours of the
// rotated solution, the score variables "$Comp<k>_n" and the report in the
// results window. The window shows what it leaves; a run that did not
// complete leaves only its error lines.
#include <cstdint>
#include <string>
#include <vector>

#include "multivariate/DatosAnalisis.h"
#include "multivariate/Factorial.h"

class PasadaGrupo;
class SalidaEstadisticos;

inline constexpr const char* kTituloFactorialPag = "Factorial de componentes principales";
inline constexpr const char* kTituloSolucionRotada = "Solución rotada [Método VARIMAX]";

// Text colours of the rotated solution (Windows RGB, red in the low byte).
inline constexpr std::int32_t kColorMayorCarga = 0x000000FF;
inline constexpr std::int32_t kColorOtraCarga = 0x00FF0000;

struct PeticionFactorialPag {
    bool mostrarGraficos = true;
    bool guardarPuntuaciones = false;
    PerdidosAnalisis perdidos = PerdidosAnalisis::EliminarRegistro;
    CriterioFactorial criterio = CriterioFactorial::ValorPropio;
    std::string textoCriterio{};  // the number typed for criterion 2 or 3
    std::vector<std::string> nombres{};
};

class TAnalisisFactorial {
public:
    // Runs the whole analysis of the pass, writing to the results.
    TAnalisisFactorial(const PeticionFactorialPag& peticion, const PasadaGrupo& pasada, SalidaEstadisticos& salida);

    const std::string& Titulo() const { return titulo_; }
    bool Completo() const { return completo_; }
    int Q() const { return resultado_.q; }
    int Casos() const { return n_; }
    const ResultadoFactorial& Resultado() const { return resultado_; }
    const TablasFactorial& Tablas() const { return resultado_.tablas; }
    // "Correlaciones máximas" (StringGrid9).
    const RejillaTexto& CorrelacionesMaximas() const { return maximas_; }
    // The text colour of each cell of GridSolRot (0 where none is set).
    std::int32_t ColorSolucionRotada(int columna, int fila) const;
    // The score variables made, in component order.
    const std::vector<int>& Variables() const { return variables_; }
    // The window stays open: complete, with charts asked for and two components or more.
    bool Ventana() const { return completo_ && peticion_.mostrarGraficos && resultado_.q > 1; }

private:
    void Ejecutar(const PasadaGrupo& pasada, SalidaEstadisticos& salida);
    bool LeerDatos(const PasadaGrupo& pasada, DatosAnalisis& datos);
    void Calcular(const DatosAnalisis& datos, SalidaEstadisticos& salida);
    void LlenarMaximas();
    void Colorear();
    void CrearVariablesPuntuaciones(SalidaEstadisticos& salida, const std::vector<int>& registros);
    void Informe(SalidaEstadisticos& salida) const;

    PeticionFactorialPag peticion_;
    std::string titulo_;
    int n_ = 0;
    int p_ = 0;
    bool completo_ = false;
    ResultadoFactorial resultado_{};
    RejillaTexto maximas_{};
    std::vector<std::int32_t> colores_{};
    std::vector<int> variables_{};
};
