#pragma once
// Merging another study into the current one by key variables: the merge
// study's other variables become new variables of the current study, filled
// from the matching record, and an indicator "$FUSION_n" says which records
// matched. The plain merge gives each current record its first matching
// record; the merge with repetitions gives it one record per matching record.
// Every record needed is appended before anything else changes, so a merge
// that cannot have them leaves the study as it was.
#include <functional>
#include <string>

#include "restructure/EmparejamientoClaves.h"

class TEstudi;

inline constexpr const char* kTituloFusion = "Fusionar estudios";
// A variable name holds only what the formula language reads: no accents.
inline constexpr const char* kRaizIndicadorFusion = "FUSION";

struct TOpcionesFusion {
    TParesClave pares{};
    bool todosActual = true;   // keep the unmatched current records
    bool todosFusion = false;  // append the unmatched merge records
    bool comprobarRepeticiones = true;  // the plain merge only
    bool conRepeticiones = false;
    std::string titulo = kTituloFusion;  // the caption of the questions and messages
    // Saves the current study when the user asks to; false when it was not saved.
    std::function<bool(TEstudi&)> guardar{};
    // Appends n empty records: the first one's index, -1 when it cannot.
    std::function<int(TEstudi&, int)> anadirRegistros{};
};

// The questions before a merge writes over the current study: go on, then
// save it first when it is modified. False when the user stops or the save
// fails.
bool ConfirmarFusion(TEstudi& actual, const std::string& titulo, const std::function<bool(TEstudi&)>& guardar);

// Merges the other study into the study. False when a check, the user or a
// failure stopped it; only a stop after the records were appended leaves a
// changed study. The merge study's clashing names are renamed ("$" in
// front) and keeps no other change of the merge.
bool RealizarFusion(TEstudi& actual, TEstudi& fusion, const TOpcionesFusion& opciones);
