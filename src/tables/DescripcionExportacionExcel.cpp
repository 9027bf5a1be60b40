/*
 * Turns the lines of an export description into a DescripcionExportacionExcel and sends a grid to
 * the workbook it names. AbrirmacTabla reads the file, has LeerDescripcionExportacionExcel parse
 * its lines, and stops with a message when either step fails. Otherwise it hands the names and
 * positions to ExportarSeleccionLibroExcel and returns that result.
 */
#include "tables/DescripcionExportacionExcel.h"

#include "macros/FicheroParametrosDialogo.h"
#include "macros/RegistroDialogos.h"
#include "model/Misc.h"
#include "model/StringUtils.h"
#include "output/office/SeleccionLibroExcel.h"
#include "platform/Files.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"

namespace {

constexpr const char* kCabecera = "EXPORTAR EXCEL";

std::string Recortada(std::string t) {
    RecortarBlancos(t);
    return t;
}

// Gives 0 for text that is no number or has a fraction: "7" gives 7, "2.5" gives 0, the same as a
// missing key.
int Entero(const std::string& texto) {
    double x = 0;
    return numfmt::ParseNumber(texto, '.', x) && x == static_cast<int>(x) ? static_cast<int>(x) : 0;
}

}  // namespace

bool LeerDescripcionExportacionExcel(const std::vector<std::string>& lineas, DescripcionExportacionExcel& d) {
    // Reset first, so nothing from an earlier read survives, not even when the header is refused.
    d = {};
    std::size_t i = 0;
    while (i < lineas.size() && Recortada(lineas[i]).empty()) ++i;
    if (i == lineas.size() || CabeceraInterprete(lineas[i]) != kCabecera) return false;
    for (++i; i < lineas.size(); ++i) {
        const std::string linea = CabeceraInterprete(lineas[i]);
        if (linea.empty()) continue;
        if (linea == "FIN") break;
        // Split at the first "=", so a value may hold further ones; a line without one is skipped.
        const std::size_t igual = linea.find('=');
        if (igual == std::string::npos) continue;
        const std::string clave = Recortada(linea.substr(0, igual));
        const std::string valor = Recortada(linea.substr(igual + 1));
        if (clave == "NOM_LIBRO") d.libro = valor;
        else if (clave == "NOM_HOJA") d.hoja = valor;
        else if (clave == "NUM_HOJA") d.numeroHoja = Entero(valor);
        else if (clave == "PRI_FILA") d.primeraFila = Entero(valor);
        else if (clave == "PRI_COL") d.primeraColumna = IndiceColumnaExcel(valor);
    }
    return true;
}

bool AbrirmacTabla(const std::string& fichero, const std::string& titulo, const RejillaTexto& rejilla) {
    std::string bytes;
    DescripcionExportacionExcel d;
    if (!files::ReadWholeFile(fichero, bytes) || !LeerDescripcionExportacionExcel(LineasDeTexto(bytes), d)) {
        MostrarError(Traducir("El archivo") + " " + fichero + " " + Traducir("no contiene") + " " +
                         Traducir("información de exportación de datos"),
                     titulo);
        return false;
    }
    const SeleccionRejilla todo{rejilla.columnasFijas, rejilla.filasFijas, rejilla.Columnas() - 1, rejilla.Filas() - 1};
    // The file counts rows from 1 and the export from 0: PRI_FILA=5 passes 4, and a missing or
    // zero row passes 0.
    return ExportarSeleccionLibroExcel(rejilla, todo, d.libro, true, d.primeraColumna,
                                       d.primeraFila > 0 ? d.primeraFila - 1 : 0, d.numeroHoja, d.hoja);
}
