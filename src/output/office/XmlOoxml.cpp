/*
 * Reads and edits the XML of an Office package: its parts, the relationships that link them and
 * the list of content types. Part names are kept without a leading slash, so relationship targets
 * are resolved to that form before a part is looked up, and the slash is put back where content
 * types are declared.
 */
#include "output/office/XmlOoxml.h"

#include <sstream>
#include <vector>

#include "output/office/OfficeComun.h"
#include "output/office/PaqueteOoxml.h"
#include "platform/NumberFormat.h"

// Raw format adds no indentation or line breaks, which could otherwise become part of the
// document.
std::string TextoDeXml(const pugi::xml_document& doc) {
    std::ostringstream s;
    doc.save(s, "", pugi::format_raw);
    return s.str();
}

// False both when the package lacks the part and when its XML does not parse.
bool CargarParte(const PaqueteOoxml& p, const std::string& parte, pugi::xml_document& doc) {
    const std::string* bytes = p.Parte(parte);
    return bytes && doc.load_buffer(bytes->data(), bytes->size());
}

// Keeps the final slash, so a name can be appended directly; a part at the root gives an empty
// folder.
std::string CarpetaParte(const std::string& parte) {
    const std::size_t barra = parte.rfind('/');
    return barra == std::string::npos ? std::string() : parte.substr(0, barra + 1);
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels".
std::string RelacionesDe(const std::string& parte) {
    const std::string carpeta = CarpetaParte(parte);
    return carpeta + "_rels/" + parte.substr(carpeta.size()) + ".rels";
}

// "a/b/../c.xml" as "a/c.xml".
std::string NormalizarParte(const std::string& parte) {
    std::vector<std::string> tramos;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t fin = parte.find('/', inicio);
        const std::string t = parte.substr(inicio, fin == std::string::npos ? fin : fin - inicio);
        if (t == "..") {
            // A ".." above the root is dropped.
            if (!tramos.empty()) tramos.pop_back();
        } else if (t != "." && !t.empty()) {
            tramos.push_back(t);
        }
        if (fin == std::string::npos) break;
        inicio = fin + 1;
    }
    std::string s;
    for (const auto& t : tramos) s += (s.empty() ? "" : "/") + t;
    return s;
}

// The first relationship whose type ends in tipo wins, so the namespace before it may vary; empty
// when none matches.
std::string DestinoRelacion(const pugi::xml_document& rels, const std::string& carpeta, std::string_view tipo) {
    for (const pugi::xml_node r : rels.child("Relationships").children("Relationship")) {
        const std::string_view t = r.attribute("Type").value();
        if (t.size() >= tipo.size() && t.substr(t.size() - tipo.size()) == tipo) {
            const std::string destino = r.attribute("Target").value();
            // A target with a leading slash counts from the package root, others from carpeta:
            // "../media/a.png" in "xl/drawings/" becomes "xl/media/a.png".
            return NormalizarParte(destino.starts_with('/') ? destino.substr(1) : carpeta + destino);
        }
    }
    return {};
}

std::string AnadirRelacion(pugi::xml_node relaciones, const char* tipo, const std::string& destino) {
    std::string id;
    // Tries rIdCv1, rIdCv2 and so on until one is free, as ids must be unique within their
    // relationships.
    for (int i = 1; id.empty(); ++i) {
        const std::string candidato = "rIdCv" + numfmt::IntToStr(i);
        if (!relaciones.find_child_by_attribute("Relationship", "Id", candidato.c_str())) id = candidato;
    }
    pugi::xml_node r = relaciones.append_child("Relationship");
    r.append_attribute("Id") = id.c_str();
    r.append_attribute("Type") = tipo;
    r.append_attribute("Target") = destino.c_str();
    return id;
}

std::string TextoRelaciones(const std::vector<Relacion>& relaciones) {
    std::string s = std::string(kCabeceraXml) +
                    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (const Relacion& r : relaciones)
        s += "<Relationship Id=\"" + TextoXml(r.id) + "\" Type=\"" + TextoXml(r.tipo) + "\" Target=\"" +
             TextoXml(r.destino) + "\"/>";
    return s + "</Relationships>";
}

std::string RelacionesVacias() { return TextoRelaciones({}); }

void AnadirTipo(pugi::xml_node tipos, const std::string& parte, const char* tipo) {
    pugi::xml_node o = tipos.append_child("Override");
    o.append_attribute("PartName") = ("/" + parte).c_str();
    o.append_attribute("ContentType") = tipo;
}

// An extension already declared keeps its type, since a second default for it would make the
// package invalid.
void AnadirExtension(pugi::xml_node tipos, const char* extension, const char* tipo) {
    for (const pugi::xml_node d : tipos.children("Default"))
        if (std::string_view(d.attribute("Extension").value()) == extension) return;
    pugi::xml_node d = tipos.prepend_child("Default");
    d.append_attribute("Extension") = extension;
    d.append_attribute("ContentType") = tipo;
}
