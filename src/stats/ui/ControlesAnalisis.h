#pragma once
// Pieces the analysis dialogs share: the main window's active child window
// brought back from maximised once a dialog hides, before the results are
// written; and the "Pruebas de significación" frame with its one-tailed and
// two-tailed buttons.
class QGroupBox;
class QRadioButton;
class QWidget;

void RestaurarVentanaActiva(QWidget* principal);
// The frame "TipoProb" holding both buttons, named "Unilateral" and "Bilateral".
QGroupBox* GrupoTipoProb(QWidget* padre, QRadioButton* unilateral, QRadioButton* bilateral);
