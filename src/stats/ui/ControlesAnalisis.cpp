/*
 * Restores a maximised child window to its normal size and builds the frame that groups the two
 * significance buttons.
 */
#include "stats/ui/ControlesAnalisis.h"

#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/ui/FRPrinc.h"
#include "variables/ui/ControlesDialogo.h"

void RestaurarVentanaActiva(QWidget* principal) {
    // The cast gives null for another kind of widget or a null pointer, and then nothing happens.
    if (auto* p = qobject_cast<TFormPrinc*>(principal))
        if (QMdiSubWindow* activa = p->AreaDocumentos()->activeSubWindow(); activa && activa->isMaximized())
            activa->showNormal();
}

// The caller creates the buttons; adding them to the layout makes the frame their parent.
QGroupBox* GrupoTipoProb(QWidget* padre, QRadioButton* unilateral, QRadioButton* bilateral) {
    QGroupBox* grupo = controles::Grupo("TipoProb", "Pruebas de significación", padre);
    auto* columna = new QVBoxLayout(grupo);
    unilateral->setObjectName(QStringLiteral("Unilateral"));
    bilateral->setObjectName(QStringLiteral("Bilateral"));
    columna->addWidget(unilateral);
    columna->addWidget(bilateral);
    return grupo;
}
