#pragma once
// The commands and Office buttons that the analyses' grid windows share:
// print, copy, select all, send to results and text export always; the three
// Office exports only while Office is installed and the export queue takes
// tables. A window runs them through its own operations.
#include <string>

class QWidget;

#include "output/ColaTablasOffice.h"
#include "output/ImpresionRejillas.h"
#include "model/TextoRejilla.h"
#include "output/RejillaTexto.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "tables/ExportarTexto.h"

struct BotonOfficeResultado {
    const char* nombre;
    const char* texto;
    const char* ayuda;
    DestinoOffice destino;
};
inline constexpr BotonOfficeResultado kBotonesOfficeResultado[] = {
    {"btnExcel", "Excel", "Pasar a Excel", DestinoOffice::Excel},
    {"btnWord", "Word", "Pasar a Word", DestinoOffice::Word},
    {"btnPowerPoint", "PowerPoint", "Pasar a PowerPoint", DestinoOffice::PowerPoint},
};

bool OfrecerOfficeResultado();
ComandosVentana ComandosRejillaResultado();
// A window's own "Pasar a ..." button: the grid's selected block, with its
// fixed rows and columns, goes at once to the application (its open document,
// else a new one); prefijos for grids whose cells carry the table cells'
// style prefixes. The main window's exports queue the whole grid instead.
void CopiarSeleccionResultado(DestinoOffice destino, const RejillaTexto& rejilla, const SeleccionRejilla& seleccion,
                              bool prefijos);
// The numbered caption of the frame the main window put the window in, else titulo.
std::string CaptionResultado(const QWidget* ventana, const std::string& titulo);
// The grid appended to the text export under the caption; a failure is shown.
void ExportarTextoResultado(const std::string& base, int modo, const std::string& caption, const RejillaTexto& rejilla);
// The print request of a table grid under the title.
PeticionImpresion PeticionTablaResultado(const std::string& titulo);

// The window's operation for the command; office is the one that queues its grid.
template <class V>
void EjecutarComandoRejilla(V& v, ComandoVentana comando, const std::string& fichero, void (V::*office)(DestinoOffice)) {
    bool preguntar = true;
    switch (comando) {
        case ComandoVentana::Imprimir: v.Imprimir(preguntar); break;
        case ComandoVentana::Copiar: v.CopiarSeleccion(); break;
        case ComandoVentana::SeleccionarTodo: v.SeleccionarTodo(); break;
        case ComandoVentana::EnviarResultados: v.EnviarAResultados(); break;
        case ComandoVentana::ExportarTexto: v.ExportarTexto(fichero, ModoExportacionVentanas()); break;
        case ComandoVentana::ExportarExcel: (v.*office)(DestinoOffice::Excel); break;
        case ComandoVentana::ExportarWord: (v.*office)(DestinoOffice::Word); break;
        case ComandoVentana::ExportarPowerPoint: (v.*office)(DestinoOffice::PowerPoint); break;
        default: break;
    }
}
