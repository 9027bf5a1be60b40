#pragma once
// The main window's active child window brought back from maximised, as the
// analysis dialogs do once they hide and before they write their results.
class QWidget;

void RestaurarVentanaActiva(QWidget* principal);
