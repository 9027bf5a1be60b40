#pragma once
// The program settings: booleans and texts by section and key under the current
// settings key, kept in an INI file per key (see platform/SettingsStore.h).
// Every error is swallowed: reads give false or the empty text, writes do nothing.
// Section names may start with "\" ("\Internes"); it is ignored.
#include <string>
#include <vector>

// Where a settings key lives: the user's settings or the machine-wide ones.
enum class RaizRegistro { Usuario, Maquina };

// False when the value is missing or is not an integer.
bool LeerIniBool(const std::string& seccion, const std::string& clave);
void EscribirIniBool(const std::string& seccion, const std::string& clave, bool valor);
// Empty when the value is missing or is not a text.
std::string LeerIniCadena(const std::string& seccion, const std::string& clave);
void LeerIniCadena(const std::string& seccion, const std::string& clave, std::string& texto);
void EscribirIniCadena(const std::string& seccion, const std::string& clave, const std::string& texto);

// Makes claveConfiguracion the settings key and writes the defaults of every
// section. When its "Internes" section cannot be created nothing changes.
void EscribirValoresPorDefecto(const std::string& claveConfiguracion);
// Copies the texts and integers of every section of the machine key into the
// user key; values of other kinds are skipped. Answers false always (callers
// ignore it).
bool CopiarConfiguracionMaquina(RaizRegistro raizMaquina, const std::string& claveMaquina,
                                RaizRegistro raizUsuario, const std::string& claveUsuario);

// The current settings key text, "\Software\Vurn\Quorva Celvane 6.0" at start.
const std::string& ClaveConfiguracion();

// Multi-string values of a full key path ("\Software\Vurn\Quorva Celvane 6.0\Internes").
// Empties lista and appends the strings of the value. False when the value is
// missing or is not a multi-string; a key that does not exist gives true and an
// empty list.
bool LeerMultiSZ(RaizRegistro raiz, const std::string& clave, const std::string& nombre,
                 std::vector<std::string>& lista);
// Writes texto as a multi-string value of one string, creating the key when
// missing; false when it cannot be written.
bool EscribirMultiSZ(RaizRegistro raiz, const std::string& clave, const std::string& nombre,
                     const std::string& texto);

// Points the program settings at another folder for its lifetime (tests, batch runs).
// An empty machineFolder keeps the machine-wide folder (/etc/xdg). The settings key
// in force when it was made is restored when it ends.
class ScopedSettingsFolder {
public:
    explicit ScopedSettingsFolder(const std::string& configFolder, const std::string& machineFolder = "");
    ~ScopedSettingsFolder();
    ScopedSettingsFolder(const ScopedSettingsFolder&) = delete;
    ScopedSettingsFolder& operator=(const ScopedSettingsFolder&) = delete;

private:
    std::string previousConfig_;
    std::string previousMachine_;
    std::string previousKey_;
};
