#pragma once
// Replay of history entries by their action codes (macros/RegistroDialogos.h):
// a run creates each entry's dialog unshown, reads the entry's settings file,
// accepts and releases the structure, with the history-replay flag on, so the
// run adds no entries; reopening one entry shows its dialog filled instead.
#include <string>
#include <vector>

#include "macros/Historico.h"

inline constexpr const char* kTituloReproducirHistorico = "Histórico de acciones";

struct ResultadoHistorico {
    bool completa = true;
    int ejecutadas = 0;
    std::string titulo;  // of the entry where the run stopped
    std::string motivo;
};

// Runs the entries at the indices in order. An entry whose dialog the study
// does not allow now is passed over; a failure stops the run, shown under the
// history's caption and returned.
ResultadoHistorico EjecutarAcciones(const THistorico& historico, const std::vector<int>& indices);
// Opens one entry's dialog filled from its file; false, with the reason
// shown, when it cannot.
bool AbrirAccion(const THistorico& historico, int indice);
std::string MensajeParadaHistorico(const ResultadoHistorico& r);
