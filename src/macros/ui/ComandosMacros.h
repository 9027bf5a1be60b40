#pragma once
// The main window's macro and history commands: recording (start, pause,
// stop) with its state in the status bar, running a macro file, the window of
// a folder's macro files, the two editors and the history window. Registered
// from ComandosMacros.cpp; callable here for tests.
#include <QString>
#include <functional>

class TFormEditMacro;
class TFormEditorASCII;
class TFormHistorico;
class TFormPrinc;
class QLabel;

// Answers a macro file name to record into (true) or to run (false); empty when cancelled.
using SelectorMacro = std::function<QString(bool guardar)>;
void FijarSelectorMacro(SelectorMacro selector);

void omGrabarMacroClick(TFormPrinc& principal);
void omPausarGrabacionClick(TFormPrinc& principal);
void omDetenerGrabacionClick(TFormPrinc& principal);
void omEjecutarMacroClick(TFormPrinc& principal);
void omMacrosDirectorioClick(TFormPrinc& principal);
TFormEditMacro* omEditMacroClick(TFormPrinc& principal);
TFormEditorASCII* omEditorASCIIClick(TFormPrinc& principal);
// Shows or hides the history window ("&Histórico").
void omHistoricoClick(TFormPrinc& principal);

// Runs a macro file over the current study and refreshes its views; a file
// that asks for it ends the program. Answers whether it ran whole.
bool EjecutarMacroPrincipal(TFormPrinc& principal, const QString& fichero);
// The macro of the command line, run with nobody to answer: the program ends
// when the file asks for it, when a step fails (exit status 1) or when no
// display shows it; otherwise it goes on with messages in boxes again.
void EjecutarMacroLineaComandos(TFormPrinc& principal, const QString& fichero);
// The status-bar text of the recording; hidden while nothing is recorded.
QLabel* EstadoGrabacion(TFormPrinc& principal);
// The history window, made on first use; null when no history is installed.
TFormHistorico* VentanaHistorico(TFormPrinc& principal);
