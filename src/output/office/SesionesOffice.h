#pragma once
// The Word, Excel and PowerPoint documents kept open to send into (one per
// application, opened and closed from the main window), and the immediate
// sendings of a grid's selected block and of pictures. While an
// application's document is open every sending writes into it; otherwise a
// sending writes a new document, saves it under a unique name in the folder
// of the Office documents and opens it with the desktop's opener.
#include <functional>
#include <string>
#include <vector>

#include "model/TextoRejilla.h"
#include "output/RejillaTexto.h"

class TMsWord;
class TMsExcel;
class TMSPPT;

enum class AplicacionOffice { Word = 0, Excel = 1, PowerPoint = 2 };

// The statuses of opening a document.
inline constexpr int kSesionIniciada = 0;
inline constexpr int kSesionYaAbierta = 1;
inline constexpr int kSesionSinAplicacion = 2;
inline constexpr int kSesionArchivoIncorrecto = 3;

// Opens the file (a new page, sheet or slide at its end) or, without a name,
// a new document; false with the status when one is open already or the file
// does not open (nothing is left open then).
bool IniciarSesionWord(const std::string& fichero, int& estado);
bool IniciarSesionExcel(const std::string& fichero, int& estado);
bool IniciarSesionPowerPoint(const std::string& fichero, int& estado);
// With salir the document is saved (under its file, or the name asked for)
// and opened with the desktop's opener; without it it is dropped.
void CerrarSesionWord(bool salir);
void CerrarSesionExcel(bool salir);
void CerrarSesionPowerPoint(bool salir);
bool WordDisponible();
bool ExcelDisponible();
bool PowerPointDisponible();
bool SesionAbierta(AplicacionOffice aplicacion);
// The main window's message of a failed opening.
std::string MensajeSesionOffice(AplicacionOffice aplicacion, int estado);

// The open documents; null while closed.
TMsWord* SesionWord();
TMsExcel* SesionExcel();
TMSPPT* SesionPowerPoint();

// The file a document opened without one is saved to when it is closed;
// "" saves it under a unique name in the folder of the Office documents. The interface
// installs the question; by default no name is given.
using PeticionFicheroOffice = std::function<std::string(AplicacionOffice aplicacion)>;
PeticionFicheroOffice InstalarPeticionFicheroOffice(PeticionFicheroOffice peticion);

// "MS Word", "MS Excel", "MS PowerPoint".
const char* TituloOffice(AplicacionOffice aplicacion);
// The extension of the application's files: ".docx", ".xlsx", ".pptx".
const char* ExtensionOffice(AplicacionOffice aplicacion);
inline constexpr const char* kMensajeSeleccionCelda = "Ha de seleccionar un conjunto de celdas";

// The work grid of a selection: the fixed corner, the fixed rows over the
// selected columns, the fixed columns beside the selected rows and the block;
// with prefijos the cells' style prefixes dropped; line breaks as the
// application takes them (Excel LF, Word "¬", PowerPoint a blank).
RejillaTexto RejillaSeleccionOffice(const RejillaTexto& origen, const SeleccionRejilla& seleccion, bool prefijos,
                                    AplicacionOffice aplicacion);

// Documents are the user's: created with the usual permissions, less the umask.
inline constexpr int kPermisosDocumentoOffice = 0666;
// Where documents written without an open one are saved: the Office folder
// when it is set, else the current study's folder, else the current folder;
// with its "/".
std::string CarpetaDocumentosOffice();

// The selected block to the application; a single cell is refused with the
// error box. A new document takes nombre (cleaned, "Celvane" when empty) as
// its file's name. False, with the reason shown, when nothing could be written.
bool CopiarSeleccionAExcel(const RejillaTexto& rejilla, const SeleccionRejilla& seleccion, bool prefijos,
                           const std::string& nombre = {});
bool CopiarSeleccionAWord(const RejillaTexto& rejilla, const SeleccionRejilla& seleccion, bool prefijos,
                          const std::string& nombre = {});
bool CopiarSeleccionAPowerPoint(const RejillaTexto& rejilla, const SeleccionRejilla& seleccion, bool prefijos,
                                const std::string& nombre = {});
bool CopiarSeleccionAOffice(AplicacionOffice aplicacion, const RejillaTexto& rejilla,
                            const SeleccionRejilla& seleccion, bool prefijos, const std::string& nombre = {});

// The PNG picture files in list order; Word writes each non-empty caption
// before its picture. A picture that does not read is skipped and named in
// one message; a new document that got no picture is neither saved nor
// opened. An empty list starts nothing. True when every picture went.
bool EnviarImagenesAWord(const std::vector<std::string>& imagenes, const std::vector<std::string>& rotulos,
                         const std::string& nombre = {});
bool EnviarImagenesAExcel(const std::vector<std::string>& imagenes, const std::vector<std::string>& rotulos,
                          const std::string& nombre = {});
bool EnviarImagenesAPowerPoint(const std::vector<std::string>& imagenes, const std::vector<std::string>& rotulos,
                               const std::string& nombre = {});
bool EnviarImagenesAOffice(AplicacionOffice aplicacion, const std::vector<std::string>& imagenes,
                           const std::vector<std::string>& rotulos, const std::string& nombre = {});
// The PNG pictures given as bytes (a chart window's), each through a file of
// its own in the temporary folder, deleted once sent.
bool EnviarPngAOffice(AplicacionOffice aplicacion, const std::vector<std::string>& pngs,
                      const std::vector<std::string>& rotulos, const std::string& nombre = {});

// A new empty picture file of the temporary folder, "~temp.png" or a numbered
// variant, created exclusively; "" when the folder takes none.
std::string CrearImagenTemporal();
// The PNG bytes in a new picture file of the temporary folder; its path, or
// "" with the reason naming the file or the folder.
std::string GuardarImagenTemporal(const std::string& png, std::string& motivo);
