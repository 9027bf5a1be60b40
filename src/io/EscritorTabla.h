#pragma once
// A new table of a database written a row at a time: its fields defined
// first, then the rows. The dBase and Paradox back ends answer the same calls.
#include <memory>
#include <string>
#include <vector>

#include "platform/Cp1252.h"

enum class TipoCampoEscrito { Entero, Real, Texto, Fecha, Hora };

class EscritorTabla {
public:
    virtual ~EscritorTabla() = default;

    // False when the table cannot take a field of that name (too long, or
    // already taken without regard to case); nothing is defined then.
    virtual bool DefinirCampo(const std::string& nombre, TipoCampoEscrito tipo, int longitud) = 0;
    // Starts the file under a temporary name; false with the reason.
    virtual bool Crear(std::string& error) = 0;
    // A new row with every field empty.
    virtual void NuevaFila() = 0;
    // Numbers of integer and real fields, OLE dates and times of day (a text
    // field takes only texts).
    virtual void PonerNumero(int campo, double valor) = 0;
    virtual void PonerTexto(int campo, const std::string& texto) = 0;
    virtual void GuardarFila() = 0;
    // Puts the complete file in place of the target; false (the old file as
    // it was) with the reason.
    virtual bool Cerrar(std::string& error) = 0;
    // Characters the table's code page could not hold, written as "?".
    virtual std::size_t CaracteresPerdidos() const = 0;
};

// The writer of the format the extension names (".dbf", ".db"); null for another.
std::unique_ptr<EscritorTabla> NuevoEscritorTabla(const std::string& ruta);

// The name's Windows-1252 bytes when a new field may take it: not empty, at
// most `maximo` bytes, every character held, and no field of `campos` (their
// `nombre` in those bytes) named so without regard to case; empty otherwise.
template <class Campo>
std::string BytesNombreCampo(const std::string& nombre, std::size_t maximo, const std::vector<Campo>& campos) {
    std::size_t perdidos = 0;
    std::string bytes = cp1252::Encode(nombre, &perdidos);
    if (bytes.size() > maximo || perdidos > 0) return {};
    for (const Campo& c : campos)
        if (cp1252::EqualNoCase(cp1252::Decode(c.nombre), nombre)) return {};
    return bytes;
}
