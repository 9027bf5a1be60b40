#pragma once
// The start-up and shut-down steps of the program that need no window: the
// command line, the temporary folder, the settings on a first run, the run
// counter, the interface language, the recent files and the last folder.
#include <string>
#include <vector>

constexpr const char* kTituloPrograma = "Quorva Celvane V6";
constexpr const char* kMensajeSinCarpetaTemporal =
    "No se tiene acceso al directorio de trabajo temporal. Pónganse en contacto con su proveedor.";

// What the command line asks, its parts in their fixed order.
struct LineaComandos {
    bool centroCalculo = false;  // "-RT-"
    bool interno = false;        // "-PLOMEX-", any case
    std::string macro;           // "-mac" + file, or "-mac" and the file as the next argument
    std::string estudio;         // the first argument that is not a switch
};
// The arguments after the program name. Unknown switches are ignored.
LineaComandos LeerLineaComandos(const std::vector<std::string>& argumentos);

// The settings key of the product: this one (modo 1) or the sibling one (0).
std::string ClaveProducto(int modoPrograma);

// Makes the private temporary folder the program's one and deletes the repeat
// files left in it; when none can be made reports kMensajeSinCarpetaTemporal
// and answers false (the program goes on without one).
bool PrepararCarpetaTemporal(const std::string& base);
// The repeat files of the last dialogs, deleted at start-up and at shut-down.
void BorrarFicherosRepeticion(const std::string& carpeta);
// At shut-down: the temporary folder's files go, and the folder itself when it
// was made for this run only (the fixed name was another's).
void CerrarCarpetaTemporal();

// First run: when "Internes"/"reg" is not set the machine-wide settings of the
// product are copied to the user's; when it is still not set the defaults of
// every section are written under the product's key.
void PrepararConfiguracion(int modoPrograma);
// Adds one to "Internes"/"ejec" (a number text; anything else counts as 0)
// and answers the new count.
int ContarEjecucion();
// "Internes"/"lang"; an empty value is written as "es".
std::string IdiomaConfigurado();

// "Fitxer1".."Fitxer9": the non-empty names in order.
constexpr int kMaxFicherosRecientes = 9;
std::vector<std::string> LeerFicherosRecientes();
// Puts nombre at the top (once), keeps nine and writes the list; answers it.
std::vector<std::string> RegistrarFicheroReciente(const std::string& nombre);
// "Internes"/"UltimDir".
std::string LeerUltimaCarpeta();
void GuardarUltimaCarpeta(const std::string& carpeta);

// Background processes (print jobs) still running; threads add and subtract.
int ProcesosEnCurso();
void CambiarProcesosEnCurso(int cambio);
