/*
 * Builds a study from an SPSS listing and then fills it from a text data file. The version picks
 * one of two listing parsers, which creates the variables and returns their SPSS names in order.
 * The data file is imported into a separate study, and its columns are paired with the variables
 * through a normalised form of the names. Values are then copied column by column, and whatever
 * found no pair or doesn't fit is gathered into one message. The structure has to come first,
 * because the names it yields are the only link to the data.
 */
#include "io/ListadoManualSPSS.h"

#include <filesystem>
#include <map>

#include "io/FicheroTexto.h"
#include "io/ImportacionSPSS.h"
#include "io/ImportacionTexto.h"
#include "io/ListadoSPSS.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ComprobacionDatos.h"
#include "study/Estudi.h"

namespace {

constexpr const char* kTituloDatosExternos = "Importación de datos externos";

// Makes names from both files comparable. The listing parsers have already changed some "@" to "A"
// or "." to "_", while the header still has them as written: "@edad.1" and "AEDAD_1" both give
// "AEDAD_1".
std::string Clave(const std::string& nombre) {
    std::string c = nombre;
    for (char& ch : c)
        if (ch == '@') ch = 'A';
        else if (ch == '.') ch = '_';
    return cp1252::Upper(c);
}

// The header fields of the data file, as the SPSS names they are.
std::vector<std::string> Cabecera(const FicheroTexto& f) {
    OpcionesTexto o;
    std::vector<std::string> campos;
    PartidorLinea(o).Partir(f.Linea(1), campos);
    return campos;
}

std::string Lista(const std::vector<std::string>& nombres) {
    std::string t;
    for (const std::string& n : nombres) t += (t.empty() ? "" : ", ") + n;
    return t;
}

bool AnadirDatos(TEstudi& estructura, const std::vector<std::string>& nombres, const std::string& ficheroDatos) {
    OpcionesTexto o;
    o.fichero = ficheroDatos;
    o.lineaNombres = 1;
    o.primeraLinea = 2;
    o.decimal = ',';
    o.lista = ';';
    TEstudi datos;
    if (!ImportarTexto(datos, o)) return false;
    // The file is opened again for its raw header, so that matching uses the names as SPSS wrote
    // them and not those of the variables just imported.
    FicheroTexto f;
    std::string mensaje;
    if (!f.Abrir(ficheroDatos, o, mensaje)) {
        MostrarError(mensaje, kTituloDatosExternos);
        return false;
    }
    if (!AnadirRegistrosPorNombre(estructura, nombres, datos, Cabecera(f), ficheroDatos)) {
        MostrarError("Problemas al añadir los registros", kTituloDatosExternos);
        return false;
    }
    return true;
}

}  // namespace

// The position in this list is the version number that ImportarListadoSPSS takes.
const std::vector<std::string>& VersionesSPSS() {
    static const std::vector<std::string> versiones{"<=10", "11", "12", "13", "14"};
    return versiones;
}

std::vector<std::string> SintaxisManualSPSS() {
    return {"DISPLAY DICTIONARY.", "SAVE TRANSLATE OUTFILE='fichero.dat' /TYPE=TAB /MAP /REPLA /FIELDNAMES."};
}

ResultadoListado ImportarListadoSPSS(TEstudi& estructura, int version, const std::string& ficheroEstructura,
                                     const std::string& ficheroDatos) {
    // The overloads with an error code report a bad path through their result instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ficheroEstructura, ec)) {
        MostrarError("El fichero de estructura no existe", kTituloAbrirSPSS);
        return ResultadoListado::Fallo;
    }
    // Emptied only after the listing is known to exist, so a wrong path leaves the open study as
    // it was.
    estructura.Cerrar();
    estructura.Descripcion = "Importación SPSS";
    std::vector<std::string> nombres;
    // An index into VersionesSPSS, not an SPSS version: 3 stands for "13", the first with the
    // table layout.
    const bool tablas = version >= 3;
    if (!(tablas ? LeerTablas(estructura, ficheroEstructura, nombres)
                 : LeerListado(estructura, ficheroEstructura, nombres))) {
        MostrarError("Importación incorrecta.", kTituloAbrirSPSS);
        return ResultadoListado::Fallo;
    }
    // From here on nothing counts as Fallo: the structure is built and kept, and only the records
    // may be lacking.
    if (ficheroDatos.empty() || !std::filesystem::is_regular_file(ficheroDatos, ec)) {
        MostrarError(Traducir("El fichero de datos no existe o no ha sido definido.") + "\r" +
                         Traducir("Sólamente se importará la estructura."),
                     kTituloAbrirSPSS);
        return ResultadoListado::SoloEstructura;
    }
    if (std::filesystem::file_size(ficheroDatos, ec) == 0) {
        MostrarError(Traducir("El fichero") + " " + ficheroDatos + " " + Traducir("está vacío"), "Importación de datos");
        return ResultadoListado::SoloEstructura;
    }
    return AnadirDatos(estructura, nombres, ficheroDatos) ? ResultadoListado::Completo : ResultadoListado::SoloEstructura;
}

bool AnadirRegistrosPorNombre(TEstudi& destino, const std::vector<std::string>& nombres, const TEstudi& datos,
                              const std::vector<std::string>& columnas, const std::string& fichero) {
    // Maps a normalised name to its variable, taking the position in nombres as the variable
    // index. emplace keeps the first of two equal names.
    std::map<std::string, int> porNombre;
    for (std::size_t i = 0; i < nombres.size() && static_cast<int>(i) < destino.NumVariables(); ++i)
        porNombre.emplace(Clave(nombres[i]), static_cast<int>(i));
    std::vector<std::string> sinVariable;
    std::vector<std::pair<int, int>> pares;  // data column, variable
    // One mark for each variable, so it takes one column at most. A second column with the same
    // name is reported as having no variable.
    std::vector<bool> conDatos(static_cast<std::size_t>(destino.NumVariables()), false);
    for (int k = 0; k < datos.NumVariables(); ++k) {
        const std::string nombre = static_cast<std::size_t>(k) < columnas.size() ? columnas[static_cast<std::size_t>(k)] : "";
        const auto it = porNombre.find(Clave(nombre));
        if (it == porNombre.end() || conDatos[static_cast<std::size_t>(it->second)]) {
            // A column beyond the header has no name and is reported by its number, counted from
            // 1.
            sinVariable.push_back(nombre.empty() ? numfmt::IntToStr(k + 1) : nombre);
            continue;
        }
        conDatos[static_cast<std::size_t>(it->second)] = true;
        pares.emplace_back(k, it->second);
    }
    std::vector<std::string> sinColumna;
    for (std::size_t i = 0; i < conDatos.size() && i < nombres.size(); ++i)
        if (!conDatos[i]) sinColumna.push_back(nombres[i]);
    // Leaves before any record is added, so destino is still unchanged. The same goes for a
    // negative answer from AnadirRegistros.
    if (pares.empty()) return false;
    // A data file with names but no records is a success, and mismatched names are still reported.
    const int n = datos.NumRegistros();
    const int primero = n > 0 ? destino.AnadirRegistros(n) : 0;
    if (primero < 0) return false;
    int noCaben = 0;
    int lineaMala = 0;
    int columnaMala = 0;
    for (const auto& [k, v] : pares) {
        std::vector<std::string> textos(static_cast<std::size_t>(n));
        for (int r = 0; r < n; ++r) {
            textos[static_cast<std::size_t>(r)] = datos.LeerValor(r, k);
            // A value that doesn't fit is only counted; the whole column is written below all the
            // same.
            if (ValorValido(destino, textos[static_cast<std::size_t>(r)], v)) continue;
            if (noCaben++ == 0) {
                lineaMala = r + 2;
                columnaMala = k + 1;
            }
        }
        // Writing starts at the first of the new records, past those destino already had.
        destino.EscribirTextos(v, primero, textos);
    }
    std::string aviso;
    if (!sinVariable.empty())
        aviso += Traducir("Columnas del fichero de datos sin variable en el listado") + ": " + Lista(sinVariable);
    if (!sinColumna.empty())
        aviso += (aviso.empty() ? "" : "\r") + Traducir("Variables del listado sin columna en el fichero de datos") +
                 ": " + Lista(sinColumna);
    if (noCaben > 0)
        aviso += (aviso.empty() ? "" : "\r") + Traducir("Hay valores que no caben en el tipo de su variable") + ": " +
                 numfmt::IntToStr(noCaben) + "\r" + UbicacionEnFichero(fichero, lineaMala, columnaMala);
    if (!aviso.empty()) MostrarError(aviso, kTituloDatosExternos);
    destino.Seleccionar("", "");
    return true;
}
