#pragma once
// A text file read whole for an import: decoded once to UTF-8 (from the DOS
// code page, as UTF-8 or as Windows-1252 when asked; by default as UTF-8 when
// it is valid and Windows-1252 otherwise), its NUL bytes dropped and counted,
// and cut into records at LF, a CR before it dropped. Between separated
// fields a field that opens with the quote character runs to its closing
// quote, line breaks included; a quote never closed refuses the file, naming
// the line where it opened. Outside input: a record longer than
// kMaxLongitudLinea refuses the file.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "io/OpcionesTexto.h"

inline constexpr std::size_t kMaxLongitudLinea = 1 << 20;

class FicheroTexto {
public:
    // False with the message to show (naming the file, and the line of the problem).
    bool Abrir(const std::string& nombre, const OpcionesTexto& o, std::string& mensaje);
    // Cuts the decoded text into records again under other quote and
    // separator options; false as Abrir, the records before the problem kept.
    bool Cortar(const OpcionesTexto& o, std::string& mensaje);
    // Record n from 1; empty past the end.
    std::string_view Linea(int n) const;
    int NumLineas() const { return static_cast<int>(lineas_.size()); }
    // The line of the file where record n begins.
    int LineaEnFichero(int n) const;
    // The first lines of the file as they stand, quoted line breaks or not.
    std::vector<std::string_view> LineasFisicas(int maximo) const;
    const std::string& Nombre() const { return nombre_; }
    // The encoding the text was read in, and the NUL bytes dropped from it.
    Codificacion Tomada() const { return tomada_; }
    std::size_t Nulos() const { return nulos_; }
    // With UTF-8 taken by force, the bytes that were not UTF-8 (each read as
    // Windows-1252); by default, the line of the first such byte (0 for none).
    std::size_t BytesNoUtf8() const { return noUtf8_; }
    int LineaNoUtf8() const { return lineaNoUtf8_; }

private:
    void Decodificar(std::string&& leidos, const OpcionesTexto& o);

    std::string nombre_;
    std::string texto_;
    std::vector<std::string_view> lineas_;
    // (record from 0, lines of the file it spans beyond its first), for the
    // records that hold quoted line breaks, in order.
    std::vector<std::pair<int, int>> saltos_;
    Codificacion tomada_ = Codificacion::Utf8;
    std::size_t nulos_ = 0;
    std::size_t noUtf8_ = 0;
    int lineaNoUtf8_ = 0;
};

// The place of a problem in a file, translated: "Fichero: name, línea n,
// columna k" (no column when columna is 0).
std::string UbicacionEnFichero(const std::string& fichero, int linea, int columna);
