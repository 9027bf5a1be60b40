#pragma once
// "Análisis de correspondencias" without its window: the column and row
// variables, what the rows hold (frequencies, means, sums, the current
// study's data, column percentages), the output choices and the minimum
// cases, the settings text "Anaco", the checks in their order, the temporary
// codes of variables without codes (taken away on every way out), and the
// run: one basic or statistics table per calculation-group pass, each
// analysed and handed to its result window.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "multivariate/DatosAnaco.h"
#include "transform/MarcoDialogo.h"

class PasadaGrupo;
class SalidaEstadisticos;
class TAnalisisAnaco;

inline constexpr const char* kTituloDialogoAnaco = "Análisis de correspondencias";
inline constexpr const char* kCabeceraAnaco = "Anaco";

// "Los datos de fila serán...".
enum EleccionAnaco : int {
    kEleccionFrecuencias = 0,
    kEleccionMedias = 1,
    kEleccionSumas = 2,
    kEleccionFichero = 3,
    kEleccionPorcentajes = 4,
};
constexpr bool EleccionFrecuencias(int e) { return e == kEleccionFrecuencias || e == kEleccionPorcentajes; }
constexpr bool EleccionEstadisticos(int e) { return e == kEleccionMedias || e == kEleccionSumas; }

inline constexpr int kMaxFilasAnaco = 400;
inline constexpr int kMaxColumnasAnaco = 150;

const TDescriptorDialogo& DescriptorAnaco();

class TDialogoAnaco : public TDialogoMarco {
public:
    TDialogoAnaco();
    ~TDialogoAnaco() override;
    TDialogoAnaco(const TDialogoAnaco&) = delete;
    TDialogoAnaco& operator=(const TDialogoAnaco&) = delete;

    std::vector<int> Columnas{};
    std::vector<int> Filas{};
    int Eleccion() const { return eleccion_; }
    bool MosDat = true;   // "Mostrar tabulación"
    bool CheckRej = true;  // "Salida a rejilla"
    bool MosGra = true;   // "Representación gráfica"
    MinimoCasosAnaco MinimoColumnas{};
    MinimoCasosAnaco MinimoFilas{};

    // The states of the table's lines once the checks passed (the selection
    // window); false when it was cancelled. Without one every line is active.
    std::function<bool(const TDialogoAnaco&, std::vector<int>& estados)> SeleccionarEstados{};
    // The results; the results document when none is given.
    SalidaEstadisticos* Salida = nullptr;

    // Each once; a row of the statistic kinds must be numeric metric or an
    // arithmetic expression (refused with its message).
    bool AnadirColumna(int variable);
    bool AnadirFila(int variable);
    void Restablecer();
    // The choice of another kind: the lists taken again in study order
    // through the new kind's add rules (or emptied for "Fichero actual").
    void CambiarEleccion(int eleccion);
    // A row entry as the list shows it: the name, and "  (E)" in the statistic kinds.
    std::string TextoFila(int variable) const;

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

    // "Fichero actual": the analysis of the study's data, all lines active;
    // no macro step and no history entry. False when it did not run.
    bool AnalizarFichero();

protected:
    bool Trabajar() override;

private:
    void QuitarCodigos();
    std::optional<TRechazoDialogo> ValidarCodigos();
    void Pasada(const PasadaGrupo& pasada, SalidaEstadisticos& salida);
    // True when the analysis ran; kept, it goes to its window.
    bool Analizar(std::unique_ptr<TAnalisisAnaco> analisis, SalidaEstadisticos& salida);

    int eleccion_ = kEleccionFrecuencias;
    std::vector<int> estados_{};
    std::vector<std::string> codificadas_{};
};

// The statistics table's row items of the kind, its statistic on each.
int EstadisticoEleccion(int eleccion);

// What both correspondence analyses' settings texts open with: the header
// (then the lists are emptied by vaciar), "Variables de columnas" and the
// column names up to an empty line ("Variables de filas" passed over, a name
// the study lacks said and skipped). None, after its message under the
// dialog's caption, when the text is refused.
std::optional<std::vector<int>> LeerColumnasAnaco(LectorParametros& l, const std::string& cabecera,
                                                  const std::string& titulo, const std::function<void()>& vaciar);
