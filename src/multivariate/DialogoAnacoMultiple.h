#pragma once
// "Análisis de correspondencias múltiple" without its window: the column
// variables (the questions), the four outputs ("Salida a rejilla", "Salida
// a la página de resultados", "Crear variables", "Representación gráfica",
// which only goes with the grid), the settings text "Anaco múltiple", the
// checks in their order with the temporary codes of variables without
// codes taken away on every way out, the questions marked active or
// supplementary, and the run: per calculation-group pass, the answer matrix
// of the pass's records, the report's heading, the core and the result
// window of a successful pass.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "multivariate/RespuestasAnacoMultiple.h"
#include "transform/MarcoDialogo.h"

class PasadaGrupo;
class SalidaEstadisticos;

inline constexpr const char* kTituloDialogoAnacoMultiple = "Análisis de correspondencias múltiple";
inline constexpr const char* kCabeceraAnacoMultiple = "Anaco múltiple";
inline constexpr int kMaxColumnasAnacoMultiple = 150;

const TDescriptorDialogo& DescriptorAnacoMultiple();

// The answers of the pass's records: for each question the first code its
// value falls in (index from 1), 0 for no value, a special answer or a value
// in no code; the active list is left to the caller.
RespuestasAnacoMultiple RespuestasPasada(const std::vector<int>& variables, const PasadaGrupo& pasada);
// The first and the last name joined by "-", then the pass's text.
std::string TituloPasadaAnacoMultiple(const std::vector<int>& variables, const PasadaGrupo& pasada);

class TDialogoAnacoMultiple : public TDialogoMarco {
public:
    TDialogoAnacoMultiple();
    ~TDialogoAnacoMultiple() override;
    TDialogoAnacoMultiple(const TDialogoAnacoMultiple&) = delete;
    TDialogoAnacoMultiple& operator=(const TDialogoAnacoMultiple&) = delete;

    std::vector<int> Columnas{};
    bool CheckRej = true;
    bool CheckInfor = true;
    bool CheckVar = false;
    bool MosGra = false;

    // The active list once the checks passed (the active-variables window):
    // false when it was cancelled. Without one every question is active.
    std::function<bool(const TDialogoAnacoMultiple&, std::vector<int>& activas)> SeleccionarActivas{};
    // The results; the results document when none is given.
    SalidaEstadisticos* Salida = nullptr;

    // Each once, in the order added.
    bool Anadir(int variable);
    void Restablecer() { Columnas.clear(); }

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    void QuitarCodigos();
    void Pasada(const PasadaGrupo& pasada, SalidaEstadisticos& salida);

    std::vector<int> activas_{};
    std::vector<std::string> codificadas_{};
};
