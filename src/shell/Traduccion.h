#pragma once
// Translation of the interface: one dictionary per language, keyed by the
// Spanish text, read from the gettext catalogues of data/lang/<code>/: the main
// catalogue celvane.po and one more .po file per part of the program.
// A text without an entry stays in Spanish.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Diccionario {
public:
    // Adds the entries of a .po text. Fuzzy entries, the header and empty
    // translations are left out; for plural entries the first form counts.
    // Lines that do not parse are skipped and counted in *lineasMalas.
    void CargarTexto(std::string_view po, std::size_t* lineasMalas = nullptr);
    // False when the file cannot be read.
    bool CargarFichero(const std::string& ruta);
    // Every .po file of a language folder, in name order; false when its main
    // catalogue cannot be read.
    bool CargarCarpeta(const std::string& carpeta);
    // The translation of the Spanish text, or the text itself.
    std::string Traducir(const std::string& espanol) const;
    // A message: the whole text when it has an entry, else each line (split
    // at "\r\n", "\r" or "\n", separators kept) that has one.
    std::string TraducirMensaje(const std::string& espanol) const;
    bool Contiene(const std::string& espanol) const { return entradas_.count(espanol) != 0; }
    std::size_t Tamano() const { return entradas_.size(); }

private:
    std::unordered_map<std::string, std::string> entradas_;
};

// The file name of every language's main catalogue.
constexpr const char* kNombreCatalogo = "celvane.po";

// A language code is two or three lower-case letters, optionally "_" and two
// upper-case letters ("pt", "pt_BR"); anything else never names a folder.
bool CodigoIdiomaValido(std::string_view codigo);
// "es" (built in) and the valid codes of the sub-folders of carpetaIdiomas that
// hold a catalogue, sorted, without repeats.
std::vector<std::string> IdiomasDisponibles(const std::string& carpetaIdiomas);

// The interface language: "es" until another is loaded.
const std::string& IdiomaInterfaz();
// Makes codigo the interface language with its catalogue from carpetaIdiomas.
// "es", an invalid code or a missing catalogue give Spanish (false for the
// last two).
bool CargarIdiomaInterfaz(const std::string& carpetaIdiomas, const std::string& codigo);
// The text in the interface language.
std::string Traducir(const std::string& espanol);
// A message in the interface language, whole or line by line.
std::string TraducirMensaje(const std::string& espanol);
