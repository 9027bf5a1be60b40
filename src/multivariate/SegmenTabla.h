#pragma once
// "Segmentación Jhi² de tabla" without its window: the settings text
// "Segmentación de tabla" (the two check boxes of the cutting options
// written after the old lines, which older readers stop before), the accept
// checks in their order, and the run: the tree over the active records, its
// page "Resultados" sent to the results, the window, and on request the
// segment variable.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

class SalidaEstadisticos;

inline constexpr const char* kTituloSegmentacionTabla = "Segmentación Jhi² de tabla";
inline constexpr const char* kCabeceraSegmentacionTabla = "Segmentación de tabla";

const TDescriptorDialogo& DescriptorSegmenTabla();

class TSegmenTabla : public TDialogoMarco {
public:
    TSegmenTabla();

    std::vector<int> Independientes{};
    int Dependiente = -1;
    bool CasosCheck = true;
    std::string EditCasos = "30";
    bool SigCheck = true;
    std::string EditSig{};
    bool Mostrar = true;
    bool DivCheck = true;
    int NodDiv = 3;
    bool CreaVar = false;
    // Where the page "Resultados" goes; the results document when none.
    SalidaEstadisticos* Salida = nullptr;

    bool AnadirIndependiente(int variable);
    void QuitarIndependiente(int variable);
    void Restablecer();

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    int casosMinimos_ = 30;
    double significacion_ = 0.05;
};
