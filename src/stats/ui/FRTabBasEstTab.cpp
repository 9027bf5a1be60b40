/*
 * Runs the statistics of one basic table while the window's base class is being built, and hands
 * that base the finished grid.
 */
#include "stats/ui/FRTabBasEstTab.h"

#include "stats/EstadisticosTablaBasica.h"
#include "stats/SalidaEstadisticos.h"
#include "tabulation/EstadisticosCelda.h"

namespace {

// The work grid, its corner's lines broken as the window's cells break them.
RejillaTexto Calcular(const TTabBas& tabla, SalidaEstadisticos* salida) {
    SalidaResultados resultados;
    // Both the calculation and the line break below must use the same sink, since the corner text
    // carries that sink's break.
    SalidaEstadisticos& destino = salida ? *salida : resultados;
    TEstadisticosTablaBasica e(tabla, destino);
    e.CalcularEstadisticos(LeerEstadisticosTabla());
    RejillaTexto rejilla = e.Tabla();
    std::string esquina = rejilla.Celda(0, 0);
    const std::string salto(destino.Salto());
    // An empty break is skipped because it would match everywhere. With a break of "\r\n",
    // "A\r\nB" becomes "A\rB".
    for (std::size_t i = esquina.find(salto); !salto.empty() && i != std::string::npos; i = esquina.find(salto, i + 1))
        esquina.replace(i, salto.size(), "\r");
    rejilla.PonerCelda(0, 0, esquina);
    return rejilla;
}

}  // namespace

TformTabBasEstTab::TformTabBasEstTab(QWidget* owner, int variableGrupo, int codigoGrupo, const TTabBas& tabla,
                                     SalidaEstadisticos* salida)
    : TVentanaResultadoRejilla(TituloEstadisticosTabla(variableGrupo, codigoGrupo), Calcular(tabla, salida), owner) {
    setObjectName(QStringLiteral("TformTabBasEstTab"));
}
