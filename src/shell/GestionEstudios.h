#pragma once
// New, Open, Save, Save As and Close of a study with its companion files:
// ".bakIni" (copy at the last correct open), ".bakFin" (copy at the last
// correct save) and ".cps" (the autosave), and the autosave's clock.
// Companions take the study's name with the extension replaced.
#include <functional>
#include <string>

class TEstudi;

inline constexpr const char* kExtAutoguardado = ".cps";
inline constexpr const char* kExtCopiaInicial = ".bakIni";
inline constexpr const char* kExtCopiaFinal = ".bakFin";

inline constexpr const char* kTextoEstudioModificado = "El estudio ha sido modificado\n¿ Desea guardarlo ?";
inline constexpr const char* kTituloCerrarEstudio = "Cerrar estudio";
inline constexpr const char* kTituloAbrirEstudio = "Abrir estudio";
inline constexpr const char* kTextoNoSePuedeAbrir = "No se puede abrir el archivo";
inline constexpr const char* kTextoNoExiste = "El archivo no existe.";
inline constexpr const char* kTextoNoEsEstudio = "El archivo no es un estudio de este programa.";
inline constexpr const char* kTextoRecuperar =
    "Existe una copia de guardado automático más reciente que el estudio.\n¿ Desea recuperarla ?";
inline constexpr const char* kTextoConvertir =
    "El estudio no está en el formato actual.\n¿ Desea guardarlo en el formato actual ?";
inline constexpr const char* kTituloGuardadoAutomatico = "Guardado automático";

// The study's name with its extension replaced by ext.
std::string NombreCompanero(const std::string& estudio, const std::string& ext);
// No file name yet ("" or "(Sin título)").
bool EstudioSinTitulo(const TEstudi& estudio);

// Copies a file atomically; false (the target as it was) when it cannot.
bool CopiarFichero(const std::string& origen, const std::string& destino);
// std::rename; false when it fails.
bool RenombrarFichero(const std::string& origen, const std::string& destino);
using FuncionRenombrar = std::function<bool(const std::string&, const std::string&)>;
// Renames, or copies and deletes the source when the rename fails (another
// file system). True when the target holds the file.
bool MoverFichero(const std::string& origen, const std::string& destino,
                  const FuncionRenombrar& renombrar = RenombrarFichero);

// Opens a study file into the study. When its ".cps" companion is newer the
// user is offered the recovery; a recovered study keeps the file's name and
// is marked modified. A correct open of the file itself copies it to ".bakIni".
// A file that does not open is reported once and leaves the study exactly as
// it was; false then. The message names the file and the cause: missing, not
// readable (the system's reason), not a study, or damaged (where the read
// stopped).
bool AbrirEstudio(TEstudi& estudio, const std::string& nombre);

// The ".cps" companion exists and was written after the study file.
bool AutoguardadoMasReciente(const std::string& nombre);
// Deletes the ".cps" companion of a named study.
void BorrarAutoguardado(const TEstudi& estudio);

// Saves under the name (the writer reports failures) and copies the written
// file to its ".bakFin" companion. Nothing is written, and the answer is
// false, while a dialog holds the study's structure (BloquearEstructura):
// the study may then hold the dialog's temporary codes.
bool GuardarEstudioComo(TEstudi& estudio, const std::string& nombre);

enum class ResultadoGuardar { Guardado, Fallido, PedirNombre };
// Saves in place; an untitled study or one in an older format asks for a
// name instead (PedirNombre), so the caller runs Save As.
ResultadoGuardar GuardarEstudioActual(TEstudi& estudio);

// Whether the study may be closed: unmodified, or the user answered No, or
// Yes and guardar succeeded. Cancel keeps it (false).
bool ConfirmarCierre(const TEstudi& estudio, const std::string& titulo, const std::function<bool()>& guardar);
// New and Close, after ConfirmarCierre: deletes the ".cps" companion and
// empties the study for a new, untitled one.
void CerrarEstudioActual(TEstudi& estudio);

// Writes the study as "~tmp" in its own folder and moves it to its ".cps"
// companion. The modified flag and the file name stay as they were: the
// study itself has not been saved. False when nothing was written, as while
// a dialog holds the study's structure.
bool Autoguardar(TEstudi& estudio, const FuncionRenombrar& renombrar = RenombrarFichero);

// The autosave timer's rule, one tick a minute: every GuardarMin minutes (10
// when not above 0) while autosave is on and the study has records; a save
// due while the structure is held waits for the first minute after.
class TRelojAutoguardado {
public:
    enum class Accion { Nada, Guardar, GuardarComo, OfrecerConversion };
    Accion Minuto(const TEstudi& estudio);
    // Starts counting the interval again.
    void Reiniciar() { minutos_ = 0; }
    int Minutos() const { return minutos_; }

private:
    int minutos_ = 0;
};
