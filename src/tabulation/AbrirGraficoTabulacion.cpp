/*
 * Keeps the chart opener in a function-local static; TTabulacion::AbrirGrafico passes it the table
 * itself.
 */
#include "tabulation/AbrirGraficoTabulacion.h"

#include "tabulation/Tabulacion.h"

FuncionInstalada<bool(TTabulacion&)>& AbridorGraficoTabulacion() {
    static FuncionInstalada<bool(TTabulacion&)> abridor;
    return abridor;
}

bool TTabulacion::AbrirGrafico() { return AbridorGraficoTabulacion()(*this); }
