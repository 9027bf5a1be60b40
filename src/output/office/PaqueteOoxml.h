#pragma once
// The parts of an Office package (a zip of XML parts and media) held in
// memory: read whole from a file, changed or added, and saved atomically.
#include <string>
#include <utility>
#include <vector>

class PaqueteOoxml {
public:
    // Every part of the package in the file, each read to its end and its
    // CRC checked; false with the reason when it cannot be read or is no
    // package (no "[Content_Types].xml").
    bool Leer(const std::string& fichero, std::string& motivo);
    // The last Leer opened a zip whose part did not read whole (a CRC error,
    // a cut part): a damaged package, not a file of another kind.
    bool Danado() const { return danado_; }

    // The part's bytes; null when the package has no such part.
    const std::string* Parte(const std::string& nombre) const;
    // Adds the part, or replaces it where it stands.
    void Poner(const std::string& nombre, std::string bytes);
    // The first name "prefijo" + number + "sufijo" that no part has, from 1 on.
    std::string NombreLibre(const std::string& prefijo, const std::string& sufijo) const;

    // The package as zip bytes; false with the reason when libzip fails.
    bool Empaquetar(std::string& bytes, std::string& motivo) const;
    // Writes the package to the file atomically; false with the reason (old file intact).
    bool Guardar(const std::string& fichero, std::string& motivo) const;

private:
    std::vector<std::pair<std::string, std::string>> partes_;
    bool danado_ = false;
};
