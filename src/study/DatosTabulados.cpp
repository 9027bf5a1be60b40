/*
 * Writes a study's data as tab-separated text and reads such text back as new records. Export puts
 * the variable names on the first line and one record on each line after it. Import skips that
 * first line and matches fields to variables by position, not by name. Fields are gathered into
 * columns so that each variable is written in one call.
 */
#include "study/DatosTabulados.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "model/StringUtils.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "shell/ShellServices.h"
#include "study/Estudi.h"

namespace {

void AnadirCampo(std::string& linea, const std::string& valor) {
    // A tab inside a value would start a new column on reading, so it is written as a space.
    for (char c : valor) linea += c == '\t' ? ' ' : c;
}

void AnadirLinea(std::string& texto, const TEstudi& estudio, int registro) {
    for (int v = 0; v < estudio.NumVariables(); ++v) {
        if (v > 0) texto += '\t';
        // A negative record number asks for the heading line of names.
        AnadirCampo(texto, registro < 0 ? estudio.NombreVariable(v) : estudio.LeerValor(registro, v));
    }
    texto += '\n';
}

// There is one part more than there are separators, so empty fields keep their place: a, tab, tab,
// b gives three parts. The parts are views into texto, which must outlive them.
std::vector<std::string_view> Partir(std::string_view texto, char separador) {
    std::vector<std::string_view> partes;
    std::size_t inicio = 0;
    for (std::size_t fin; (fin = texto.find(separador, inicio)) != std::string_view::npos; inicio = fin + 1)
        partes.push_back(texto.substr(inicio, fin - inicio));
    partes.push_back(texto.substr(inicio));
    return partes;
}

// The fields of the data lines by variable: columnas[k][i] is the k-th field
// of the i-th line that is not blank, empty for a line with fewer fields.
int LeerColumnas(const std::vector<std::string_view>& lineas, int variables,
                 std::vector<std::vector<std::string>>& columnas) {
    columnas.assign(static_cast<std::size_t>(variables), {});
    int registros = 0;
    // Starts at 1 to skip the heading line.
    for (std::size_t i = 1; i < lineas.size(); ++i) {
        std::string_view linea = lineas[i];
        // Lines are cut at the line feed alone, so a file with CR LF endings leaves a carriage
        // return to drop here.
        if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
        std::string recortada(linea);
        RecortarBlancos(recortada);
        if (recortada.empty()) continue;
        const std::vector<std::string_view> campos = Partir(linea, '\t');
        for (std::size_t k = 0; k < columnas.size(); ++k) {
            // With three variables, a line of two fields gives an empty third value and a fourth
            // field is ignored. Every column thus grows by one per record.
            std::string valor(k < campos.size() ? campos[k] : std::string_view());
            RecortarBlancos(valor);
            columnas[k].push_back(std::move(valor));
        }
        ++registros;
    }
    return registros;
}

}  // namespace

bool ExportarDatosTexto(const TEstudi& estudio, int tipo, const std::string& fichero, std::string* error) {
    // Other file types count as success, with nothing written.
    if (tipo != kTipoFicheroTabulado) return true;
    std::string texto;
    AnadirLinea(texto, estudio, -1);
    for (int r = 0; r < estudio.NumRegistros(); ++r) AnadirLinea(texto, estudio, r);
    return files::WriteFileAtomically(fichero, texto, error);
}

bool ImportarDatosTexto(TEstudi& estudio, const std::string& fichero, int tipo) {
    std::string bytes;
    if (!files::FileExists(fichero) || !files::ReadWholeFile(fichero, bytes)) {
        MostrarError("No es posible encontrar el fichero: \r" + fichero, "Importación de estudios");
        return false;
    }
    if (tipo != kTipoFicheroTabulado) return true;
    const std::string texto = cp1252::DecodeTextFile(bytes);
    std::vector<std::vector<std::string>> columnas;
    const int registros = LeerColumnas(Partir(texto, '\n'), estudio.NumVariables(), columnas);
    // With no data lines, no records are requested and primero is 0, so the error below is kept
    // for a real failure to add them.
    const int primero = registros > 0 ? estudio.AnadirRegistros(registros) : 0;
    if (primero < 0) {
        MostrarError("No se pueden crear más registros de datos", "Importación de fichero de texto");
        return false;
    }
    for (std::size_t k = 0; k < columnas.size() && registros > 0; ++k)
        estudio.EscribirTextos(static_cast<int>(k), primero, columnas[k]);
    estudio.Seleccionar("", "");
    return true;
}
