#pragma once
// The printing of grids as the windows reach it: a window's string grid (its
// cells, fixed rows and columns, widths, heights and font) becomes the
// engine's grid, which is printed in the background, previewed, or sent to
// the results in pages. The print queue hands its work to the interface
// thread; the main window's status panel follows the running job.
#include <QString>

#include "output/ImpresionRejillas.h"
#include "output/RejillaTexto.h"

class TStringGrid;
class QWidget;
class TFormPrinc;

// The grid's texts (each cell's display text), counts, fixed rows and
// columns (as a TStringGrid gives them), layout and font.
RejillaTexto RejillaDeTabla(const TStringGrid& tabla);

// Once, by the main window: the queue's devices and its way to this thread,
// and the status panel that shows the head job every second.
void InstalarImpresion(TFormPrinc* principal);

// Queues a print of the grid with "Imprimiendo..." shown meanwhile, resumes
// the queue and starts the status panel. False (after a message) when there
// is no printer or no job could be made.
bool ImprimirGrid(QWidget* owner, const RejillaTexto& rejilla, const PeticionImpresion& peticion);
// The grid into the results window, cut into its print pages; the loading
// notice, when one is open, is closed.
bool EnviarGridAResultados(const RejillaTexto& rejilla, const PeticionImpresion& peticion);
// Starts the main window's print status panel.
void IniciarEstadoImpresion();
