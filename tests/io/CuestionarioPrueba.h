#pragma once
// Questionnaire files written from a readable recipe in the tests: blocks of
// the keyword text with their lines ended by CR LF, and XML elements.
#include <string>
#include <utility>
#include <vector>

// Key lines closed by "FIN=#".
inline std::string Claves(const std::vector<std::string>& lineas) {
    std::string t;
    for (const std::string& l : lineas) t += l + "\r\n";
    return t + "FIN=#\r\n";
}
inline std::string Bloque(const std::string& palabra, const std::string& cuerpo) {
    return palabra + "\r\n{\r\n" + cuerpo + "}\r\n";
}
// Own keys, then the expression part.
inline std::string Expresion(const std::string& palabra, const std::vector<std::string>& propias,
                             const std::vector<std::string>& expresion) {
    return Bloque(palabra, Claves(propias) + Claves(expresion));
}

inline std::string E(const std::string& nombre, const std::string& contenido) {
    return "<" + nombre + ">" + contenido + "</" + nombre + ">";
}
// Translation elements by language id.
inline std::string Traducciones(const std::string& nombre, const std::vector<std::pair<int, std::string>>& textos) {
    std::string t;
    for (const auto& [id, texto] : textos) t += "<t id=\"" + std::to_string(id) + "\">" + E("traduccion", texto) + "</t>";
    return E(nombre, t);
}
