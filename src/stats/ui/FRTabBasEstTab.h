#pragma once
// "Tabla básica: Est. de tabla": writes the association statistics chosen
// in the "EstTab" settings of one basic table to the results while it is
// created, and then shows the chi-square work grid as the last section left
// it, numbered by the main window. It reads the table and does not keep it.
#include "stats/ui/VentanaResultadoRejilla.h"

class SalidaEstadisticos;
class TTabBas;

class TformTabBasEstTab : public TVentanaResultadoRejilla {
    Q_OBJECT
public:
    // Without a sink, the results document.
    TformTabBasEstTab(QWidget* owner, int variableGrupo, int codigoGrupo, const TTabBas& tabla,
                      SalidaEstadisticos* salida = nullptr);
};
