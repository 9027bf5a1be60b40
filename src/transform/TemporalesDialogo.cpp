#include "transform/TemporalesDialogo.h"

#include "tabulation/CodificacionUnitaria.h"

TCodificacionTemporal::TCodificacionTemporal(std::vector<std::string> nombres)
    : nombres_(std::move(nombres)), hecha_(nombres_.empty() || CodificacionUnitaria(nombres_)) {}

TCodificacionTemporal::~TCodificacionTemporal() {
    // A coding that failed halfway leaves codes too.
    if (!nombres_.empty()) QuitarCodificacionUnitaria(nombres_);
}
