#pragma once
// "Equilibrar" without its window: weights that bring the weighted counts of
// chosen coded variables to the targets typed in the quota grid. Cross quotas
// give every record the target of its combination of codes over the
// combination's count; direct quotas fit the weights variable by variable
// (transform/EquilIte.h). A calculation base rescales the weights at the end.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "transform/EquilIte.h"
#include "transform/MarcoDialogo.h"

class EscritorParametros;
class LectorParametros;

inline constexpr const char* kTituloEquilibrar = "Equilibrar";
inline constexpr const char* kCabeceraEquilibrar = "Equilibrar";
inline constexpr int kMaxVariablesEquilibrar = 50;
// Cross quotas above this many combinations are refused before anything is built.
inline constexpr std::int64_t kMaxFilasCruzadas = 100000;

const TDescriptorDialogo& DescriptorEquilibrar();

// The variables that may be balanced: those with at least one code, in study order.
std::vector<int> CandidatasEquilibrar();

// One row of the quota grid below its header.
struct FilaCuota {
    std::string codigos{};  // "Códigos": the code's label, or the combination's labels joined by ";"
    double real = 0.0;      // "Real": the observed count (or sum of weights)
};

class TEquilibrar : public TDialogoMarco {
public:
    TEquilibrar();

    std::vector<std::string> Variables{};  // the variables to balance, in the order chosen
    bool Cruzadas = true;                  // "Cuotas &cruzadas"; else "Cuotas &directas"
    std::string Destino{};                 // "Variable destino:"
    std::string Iteraciones = "5";         // "Parar cada:"
    std::string Base{};                    // "Base cálculo:"
    bool ActivarBase = true;               // "Ac&tivar"
    bool Ponderacion = false;              // "Utilizar ponderación existente"
    std::vector<std::string> Teoricas{};   // the "Teórica" column, grid row 1 onwards

    // The interface's iteration window over a batch engine; without one (a
    // test, a macro, the history) one batch runs and the balancing ends.
    std::function<void(TIteracionEquilibrio&)> VentanaIteracion{};

    // "Restablecer": no variables, cross quotas, a free "PESO" name, the grid emptied.
    void Restablecer();
    // "Actualizar": the quota rows and their observed counts; the "Teórica"
    // column keeps its texts, one per row. False after its message.
    bool Actualizar();
    // Moving variables or changing the method makes the grid stale.
    void Invalidar() { actualizado_ = false; }
    bool Actualizado() const { return actualizado_; }
    const std::vector<FilaCuota>& Filas() const { return filas_; }
    // "Real" as the grid shows it.
    static std::string TextoReal(double real);

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;
    // The last refusal of the checks, with the "Teórica" cell it points at.
    const std::optional<TRechazoDialogo>& Rechazo() const { return rechazo_; }
    // "Parar cada": the iterations of one batch, 1 to 9999.
    int ParadaCada() const;

    // The passes over the records; each answers the annulled records.
    int EquilibrarCombinacion(int destino);
    void EquilibrarIteracion(int destino);
    void AplicarBaseCalculo(int destino);

protected:
    bool Trabajar() override;

private:
    bool Crear();
    std::vector<int> Indices() const;
    std::vector<VariableEquilibrada> Balanceadas() const;
    std::vector<double> ValoresTeoricos() const;
    double SumaTeorica() const;
    std::optional<TRechazoDialogo> ValidarTeoricas();
    std::optional<TRechazoDialogo> ValidarDestino() const;
    void Frecuencias(const std::vector<int>& indices);
    std::optional<TRechazoDialogo> Comprobar();

    std::vector<FilaCuota> filas_{};
    std::vector<int> numCodigos_{};
    bool actualizado_ = false;
    std::optional<TRechazoDialogo> rechazo_{};
};

// The message for a typed target that is no number or is negative; "" when it is fine.
std::string ErrorValorTeorico(const std::string& texto);
// "Copiar": every target followed by CR LF.
std::string TextoCopiaTeoricas(const std::vector<std::string>& teoricas);
// "Pegar": the pieces of the text between line ends, trimmed, from the first
// row down; a last piece after the last line end only when it holds something.
std::vector<std::string> TeoricasPegadas(const std::string& texto);

// "Se han anulado" n "registros por Ns/Nc, Guión o no definidos" under "Equilibrar".
void AvisarAnulados(int anulados);
