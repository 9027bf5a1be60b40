#pragma once
// Files of the temporary folder that must not meet another run's: each name
// is taken by creating the file exclusively, so two dialogs or two programs
// never write the same step file.
#include <string>

// Creates carpeta + base + extension, or, when taken, the same with
// separador + 1, 2 and so on before the extension; the path created (empty,
// with the permissions given less the umask; 0600 by default), or "" when the
// folder takes no file.
std::string CrearFicheroUnico(const std::string& carpeta, const std::string& base, const std::string& extension,
                              const std::string& separador, int permisos = 0600);
