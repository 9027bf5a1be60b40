/*
 * Splits a macro file's lines into named blocks and an ordered list of things to run, and
 * recognises single commands. Elements refer to blocks by index. Command lines outside blocks are
 * stored as written; LeerLibreriaMacros consults LeerOrdenMacro, through EsOrden, just to tell a
 * lone settings text from commands. Reading stops at the first error, which Fallo keeps with its
 * line.
 */
#include "macros/LibreriaMacros.h"

#include <algorithm>

#include "macros/RegistroDialogos.h"
#include "model/StringUtils.h"
#include "shell/Traduccion.h"

namespace {

inline constexpr const char* kTextoFaltaCierre = "Falta la línea </MACRO> que cierra el bloque";
inline constexpr const char* kTextoCierreSinBloque = "Línea </MACRO> sin un bloque abierto";

std::string Recortado(std::string_view linea) {
    std::string t(linea);
    RecortarBlancos(t);
    return t;
}

bool EmpiezaPor(std::string_view linea, std::string_view prefijo) {
    const std::string t = CabeceraInterprete(linea);
    return t.starts_with(prefijo);
}

bool EsOrden(const std::vector<std::string>& lineas) {
    for (const std::string& l : lineas)
        if (!Recortado(l).empty()) return LeerOrdenMacro(l).orden != OrdenMacro::Ninguna;
    return false;
}

void Fallo(LibreriaMacros& m, const char* texto, int linea, std::string bloque) {
    if (!m.error.empty()) return;
    m.error = Traducir(texto);
    m.lineaError = linea;
    m.bloqueError = std::move(bloque);
}

}  // namespace

int LibreriaMacros::Bloque(std::string_view nombre) const {
    for (std::size_t i = 0; i < bloques.size(); ++i)
        if (bloques[i].nombre == nombre) return static_cast<int>(i);
    return -1;
}

bool EsAperturaBloque(std::string_view linea) { return EmpiezaPor(linea, kAbreMacro); }

bool EsCierreBloque(std::string_view linea) { return EmpiezaPor(linea, kCierraMacro); }

// Expects a line that EsAperturaBloque accepts, as a fixed length is cut off. The second trim
// removes the blank before ">": "<MACRO Uno >" gives "Uno".
std::string NombreBloque(std::string_view linea) {
    std::string t = Recortado(linea).substr(std::string_view(kAbreMacro).size());
    RecortarBlancos(t);
    if (t.ends_with('>')) t.pop_back();
    RecortarBlancos(t);
    return t;
}

LibreriaMacros LeerLibreriaMacros(const std::vector<std::string>& lineas) {
    LibreriaMacros m;
    BloqueMacro* abierto = nullptr;
    for (std::size_t i = 0; i < lineas.size() && m.error.empty(); ++i) {
        const std::string& l = lineas[i];
        const int numero = static_cast<int>(i) + 1;
        if (abierto && EsCierreBloque(l)) {
            abierto = nullptr;
        } else if (abierto && EsAperturaBloque(l)) {
            Fallo(m, kTextoFaltaCierre, abierto->linea, abierto->nombre);
        } else if (abierto) {
            // Kept as written, empty lines included, since an empty line can close a list of a
            // settings text.
            abierto->lineas.push_back(l);
        } else if (EsAperturaBloque(l)) {
            m.bloques.push_back({NombreBloque(l), numero, {}});
            m.elementos.push_back({static_cast<int>(m.bloques.size()) - 1, {}, numero});
            // The pointer holds only while no block is added, and none is until this one closes;
            // push_back may move the vector.
            abierto = &m.bloques.back();
        } else if (EsCierreBloque(l)) {
            Fallo(m, kTextoCierreSinBloque, numero, {});
        } else if (!Recortado(l).empty()) {
            m.elementos.push_back({-1, l, numero});
        }
    }
    if (abierto) Fallo(m, kTextoFaltaCierre, abierto->linea, abierto->nombre);
    if (m.error.empty() && m.bloques.empty() && !m.elementos.empty() && !EsOrden(lineas)) {
        // A settings text on its own: one step.
        m.bloques.push_back({{}, m.elementos.front().linea, lineas});
        m.elementos = {{0, {}, m.bloques.front().linea}};
    }
    return m;
}

OrdenLeida LeerOrdenMacro(std::string_view linea) {
    const std::string t = Recortado(linea);
    const std::string mayusculas = CabeceraInterprete(t);
    // Cut from t, not from the upper-cased text, so a name keeps its letter case: "call Uno" gives
    // "Uno". The lengths count the blank after the word, so "CALL" alone is no command.
    auto resto = [&](std::size_t largo) { return Recortado(std::string_view(t).substr(largo)); };
    if (mayusculas.starts_with("CALL ")) return {OrdenMacro::Llamar, resto(5)};
    if (mayusculas.starts_with("ABRIR INFORME ")) return {OrdenMacro::AbrirInforme, resto(14)};
    if (mayusculas == "SALIR") return {OrdenMacro::Salir, {}};
    const std::vector<std::string>& palabras = PalabrasAccionVentana();
    // The whole line must be the word, so "PRINT 2" is no command.
    if (std::find(palabras.begin(), palabras.end(), mayusculas) != palabras.end())
        return {OrdenMacro::AccionVentana, mayusculas};
    return {};
}

const std::vector<std::string>& PalabrasAccionVentana() {
    static const std::vector<std::string> palabras{"CLOSE",       "PRINT",       "EXCEL",       "WORD",
                                                   "INFORM",      "GRAPH-OPEN",  "GRAPH-CLOSE", "GRAPH-PRINT",
                                                   "GRAPH-EXCEL", "GRAPH-WORD",  "GRAPH-INFORM"};
    return palabras;
}
