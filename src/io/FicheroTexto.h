#pragma once
// A text file read whole for an import: decoded once to UTF-8 (from the DOS
// code page when asked, else as UTF-8 when it is valid and Windows-1252
// otherwise) and cut into lines at LF, a CR before it dropped. Outside input:
// a line longer than kMaxLongitudLinea refuses the file.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kMaxLongitudLinea = 1 << 20;

class FicheroTexto {
public:
    // False with the message to show (naming the file, and the line when one
    // is too long).
    bool Abrir(const std::string& nombre, bool msdos, std::string& mensaje);
    // Line n from 1; empty past the end.
    std::string_view Linea(int n) const;
    int NumLineas() const { return static_cast<int>(lineas_.size()); }
    const std::string& Nombre() const { return nombre_; }

private:
    std::string nombre_;
    std::string texto_;
    std::vector<std::string_view> lineas_;
};

// The place of a problem in a file, translated: "Fichero: name, línea n,
// columna k" (no column when columna is 0).
std::string UbicacionEnFichero(const std::string& fichero, int linea, int columna);
