#include "stats/ui/VentanaActiva.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "shell/ui/FRPrinc.h"

void RestaurarVentanaActiva(QWidget* principal) {
    if (auto* p = qobject_cast<TFormPrinc*>(principal))
        if (QMdiSubWindow* activa = p->AreaDocumentos()->activeSubWindow(); activa && activa->isMaximized())
            activa->showNormal();
}
