#pragma once
// "Guardar información" and "Abrir información" of a dialog with a settings
// text: each asks for its file (macros/ui/DialogosInformacion.h) and hands
// the chosen one on; nothing happens when the file dialog is cancelled.
#include <functional>
#include <string>

class QPushButton;
class QWidget;

using AccionFichero = std::function<void(const std::string& fichero)>;

void ConectarBotonesInformacion(QWidget* dialogo, QPushButton* guardar, QPushButton* abrir, AccionFichero guardarEn,
                                AccionFichero abrirDe);
