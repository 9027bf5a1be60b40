#pragma once
// The Office export queue: the tables and chart pictures of many result
// windows, written in one go into Word documents, Excel workbooks or
// PowerPoint presentations, one per run of consecutive entries with the same
// key. Without an open document of the target each one is saved under a
// unique name in the Office folder and listed among the created files;
// into an open document everything is appended and nothing is saved.
#include <functional>
#include <string>
#include <vector>

#include "output/RejillaTexto.h"
#include "output/office/SesionesOffice.h"

// Empties the queue; the pictures it was to delete go now.
void IniciarColaOffice();
// The queue keeps its own copy of the grid. The file name comes from the title.
void EncolarTablaOffice(const RejillaTexto& rejilla, const std::string& titulo, const std::string& encabezado,
                        int clave, const std::string& textoDebajo, const std::string& textoEncima);
// With borrar the picture file is deleted after the export.
void EncolarGraficoOffice(const std::string& nombre, const std::string& fichero, const std::string& rotulo,
                          bool borrar, int clave);
// The queued tables; without tables, the queued pictures.
int NumeroElementosColaOffice();

// Writes and empties the queue. A failing entry ends its phase with the
// reason shown; the documents saved before stay listed. False when anything failed.
bool ExportarColaOffice(AplicacionOffice destino);

// The file name of a queued table: "Edad # Sexo [Total]" gives "(Total)_Sexo_Edad".
std::string NombreTablaOffice(const std::string& titulo);

// The created files: shown (through the interface's window) at the end of an
// export when MostrarFicherosCreados is set; gathered between exports until then.
struct FicheroCreado {
    std::string nombre;  // as the writer names it
    std::string ruta;    // where it was saved
};
bool& MostrarFicherosCreados();
const std::vector<FicheroCreado>& FicherosCreados();
AplicacionOffice AplicacionFicherosCreados();
void VaciarFicherosCreados();
// Opens the files with the desktop's opener; failures are ignored.
void AbrirFicherosCreados(const std::vector<int>& indices);
// Exports counted since the list was last shown.
int NumeroExportacion();
// The window that shows the list; installed by the interface, none by default.
using MostradorFicherosCreados = std::function<void()>;
MostradorFicherosCreados InstalarMostradorFicherosCreados(MostradorFicherosCreados mostrador);
