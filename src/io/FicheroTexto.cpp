#include "io/FicheroTexto.h"

#include <cerrno>
#include <cstring>

#include "platform/Cp1252.h"
#include "platform/Cp850.h"
#include "platform/Files.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"

bool FicheroTexto::Abrir(const std::string& nombre, bool msdos, std::string& mensaje) {
    nombre_ = nombre;
    texto_.clear();
    lineas_.clear();
    std::string bytes;
    errno = 0;
    if (!files::ReadWholeFile(nombre, bytes)) {
        const int error = errno;
        mensaje = Traducir("No se puede abrir el fichero") + " " + nombre;
        if (error != 0) mensaje += "\r" + Traducir(files::MotivoError(error));
        return false;
    }
    texto_ = msdos ? cp850::Decode(bytes) : cp1252::DecodeTextFile(bytes);
    std::string().swap(bytes);
    const std::string_view t = texto_;
    for (std::size_t inicio = 0; inicio < t.size();) {
        const void* salto = std::memchr(t.data() + inicio, '\n', t.size() - inicio);
        const std::size_t fin = salto ? static_cast<std::size_t>(static_cast<const char*>(salto) - t.data()) : t.size();
        std::string_view linea = t.substr(inicio, fin - inicio);
        if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
        if (linea.size() > kMaxLongitudLinea) {
            mensaje = Traducir("La línea es demasiado larga") + "\r" +
                      UbicacionEnFichero(nombre, static_cast<int>(lineas_.size()) + 1, 0);
            lineas_.clear();
            return false;
        }
        lineas_.push_back(linea);
        inicio = fin + 1;
    }
    return true;
}

std::string_view FicheroTexto::Linea(int n) const {
    return n >= 1 && n <= NumLineas() ? lineas_[static_cast<std::size_t>(n - 1)] : std::string_view();
}

std::string UbicacionEnFichero(const std::string& fichero, int linea, int columna) {
    std::string texto = Traducir("Fichero") + ": " + fichero + ", " + Traducir("línea") + " " + numfmt::IntToStr(linea);
    if (columna > 0) texto += ", " + Traducir("columna") + " " + numfmt::IntToStr(columna);
    return texto;
}
