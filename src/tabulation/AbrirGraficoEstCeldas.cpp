/*
 * Keeps the chart opener in a function-local static, built on first use.
 */
#include "tabulation/AbrirGraficoEstCeldas.h"

FuncionInstalada<bool(TTabulaEstCel&)>& AbridorGraficoEstCeldas() {
    static FuncionInstalada<bool(TTabulaEstCel&)> abridor;
    return abridor;
}
