/*
 * Claims a free file name by creating the file, so that testing a name and taking it are one step.
 */
#include "macros/FicherosUnicos.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "platform/NumberFormat.h"

std::string CrearFicheroUnico(const std::string& carpeta, const std::string& base, const std::string& extension,
                              const std::string& separador, int permisos) {
    for (int n = 0;; ++n) {
        const std::string ruta = carpeta + base + (n == 0 ? "" : separador + numfmt::IntToStr(n)) + extension;
        const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(permisos));
        if (fd >= 0) {
            ::close(fd);
            return ruta;
        }
        // Only a taken name calls for the next number; other errors end the search.
        if (errno != EEXIST) return {};
    }
}
