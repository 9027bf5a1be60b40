#pragma once
// The XML work the three package writers share: parts loaded and saved with
// pugixml, relationships and content types added.
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

class PaqueteOoxml;

inline constexpr const char* kNsRelaciones = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char* kRelacionImagen =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
inline constexpr const char* kCabeceraXml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

std::string TextoDeXml(const pugi::xml_document& doc);
// False when the package has no such part or it is no XML.
bool CargarParte(const PaqueteOoxml& p, const std::string& parte, pugi::xml_document& doc);
// The folder of a part ("word/" for "word/document.xml"), and its relationships part.
std::string CarpetaParte(const std::string& parte);
std::string RelacionesDe(const std::string& parte);
// A part name with its "." and ".." steps resolved.
std::string NormalizarParte(const std::string& parte);
// The part named by the first relationship whose type ends as given; "" when none.
std::string DestinoRelacion(const pugi::xml_document& rels, const std::string& carpeta, std::string_view tipo);
// A new relationship under <Relationships>; its id.
std::string AnadirRelacion(pugi::xml_node relaciones, const char* tipo, const std::string& destino);
// A relationships part of the relationships given (id, full type, target).
struct Relacion {
    std::string id;
    std::string tipo;
    std::string destino;
};
std::string TextoRelaciones(const std::vector<Relacion>& relaciones);
std::string RelacionesVacias();
// In <Types>: an Override for the part, a Default for the extension unless there is one.
void AnadirTipo(pugi::xml_node tipos, const std::string& parte, const char* tipo);
void AnadirExtension(pugi::xml_node tipos, const char* extension, const char* tipo);
