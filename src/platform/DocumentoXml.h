#pragma once
// An XML document read from a file of another program: the declaration is
// read first, and a text in Windows-1252 (declared so, or not valid UTF-8
// without a declaration of its own) becomes UTF-8 before it is parsed. A
// parse error says what failed and at which line and column. An element's
// first text is its value, not a child node: read texts with TextoElementoXml.
#include <pugixml.hpp>
#include <string>
#include <string_view>

inline constexpr const char* kTextoErrorXml = "Error al cargar el fichero XML:";

class DocumentoXml {
public:
    // False when the file cannot be read or its text does not parse.
    bool Cargar(const std::string& fichero);
    bool CargarTexto(std::string bytes);

    const pugi::xml_document& Documento() const { return doc_; }
    // The document element.
    pugi::xml_node Raiz() const { return doc_.document_element(); }
    // After a failure: whether the file was read at all, and the parser's
    // description of what failed with its line and column (from 1).
    bool FicheroLeido() const { return leido_; }
    const std::string& Descripcion() const { return descripcion_; }
    int Linea() const { return linea_; }
    int Columna() const { return columna_; }

private:
    void Situar(std::ptrdiff_t desplazamiento);

    std::string texto_;  // the parsed text, which the document points into
    pugi::xml_document doc_;
    bool leido_ = false;
    std::string descripcion_;
    int linea_ = 0;
    int columna_ = 0;
};

// The text of an element: its text and CDATA joined, in order (the first
// text is the element's value, the rest its children).
std::string TextoElementoXml(const pugi::xml_node& elemento);
// The element's child elements, in document order.
int NumHijosXml(const pugi::xml_node& elemento);
