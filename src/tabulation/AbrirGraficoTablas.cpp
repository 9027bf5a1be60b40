/*
 * Keeps two openers as function-local statics, built on first use and returned by reference, so
 * the plain functions call whatever is installed at that moment.
 */
#include "tabulation/AbrirGraficoTablas.h"

FuncionInstalada<bool(TResultadoVentana&)>& AbridorGraficoTablas() {
    static FuncionInstalada<bool(TResultadoVentana&)> abridor;
    return abridor;
}

bool AbrirGraficoTabla(TResultadoVentana& tabla) { return AbridorGraficoTablas()(tabla); }

FuncionInstalada<void(TTabulacion&)>& AbridorSeleccionGraficoXY() {
    static FuncionInstalada<void(TTabulacion&)> abridor;
    return abridor;
}

void AbrirSeleccionGraficoXY(TTabulacion& tabla) { AbridorSeleccionGraficoXY()(tabla); }
