#pragma once
// The tabulation macro of the RLQ studies, headless: the rows filled from
// the rank variables ("$RLQ..."), each followed by its score variable, item
// after item within each generation and brand, a page break after each
// brand; and the accept that checks the definition and writes it, as the
// ordinary tabulation dialog's text, to a dated file in the study's folder,
// with its macro step ("tabul") and its history entry (38 + kind), which the
// ordinary tabulation dialog replays.
#include <string>

#include "tabulation/DefinicionTabulacion.h"

inline constexpr const char* kPrefijoTabulacionRLQ = "RLQ_Tab";

// Replaces the rows by the study's rank variables and their score variables
// (their captions are the dialog's to rewrite).
void LlenarFilasRLQ(TDefinicionTabulacion& definicion);

// The checks in their order; then the study's table texts, the macro step,
// the dated file and the history entry. The path written, or "" after the
// message that stopped it (nothing written then).
std::string AceptarTabulacionRLQ(TDefinicionTabulacion& definicion);
