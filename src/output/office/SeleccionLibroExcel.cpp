/*
 * Writes a selected block of a grid into an Excel sheet, by one of two routes. When an Excel
 * session is open the block goes to a new sheet of its document and nothing is saved; otherwise a
 * local workbook is created or opened, written, and saved as the last step. Both routes share
 * EscribirEn, and failures are shown through Error, which gives the false that the callers return.
 */
#include "output/office/SeleccionLibroExcel.h"

#include <algorithm>

#include "macros/FicherosUnicos.h"
#include "output/office/LibroDatos.h"
#include "output/office/MsExcel.h"
#include "output/office/SesionesOffice.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"

namespace {

constexpr std::size_t kLargoNombre = 20;

bool Error(const std::string& motivo) {
    MostrarError(motivo, kTituloMsExcel);
    return false;
}

// One file-name component: folder separators as "_", a name of dots alone as "_".
std::string Componente(std::string nombre) {
    std::replace(nombre.begin(), nombre.end(), '/', '_');
    std::replace(nombre.begin(), nombre.end(), '\\', '_');
    // The test also holds for an empty name, which comes out as "_" too.
    if (std::all_of(nombre.begin(), nombre.end(), [](char c) { return c == '.'; })) nombre = "_";
    return nombre;
}

// The cast keeps accented characters, negative in a signed char, from counting as blanks.
bool EsBlancoOControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The current sheet moved after the last one.
void AlFinal(TMsExcel& x) {
    const auto& hojas = x.Hojas();
    const int n = static_cast<int>(hojas.size());
    // MoverHoja takes positions from 1, while i counts from 0.
    for (int i = 0; i < n; ++i)
        if (hojas[static_cast<std::size_t>(i)].get() == x.HojaActual()) x.MoverHoja(i + 1, n);
}

// The named workbook opened with a new sheet at its end; a legacy ".xls" one,
// on the offer, gives way to the ".xlsx" beside it (opened when it exists,
// else a new workbook). False after the message; ruta is where to save.
bool AbrirParaAnadir(TMsExcel& x, std::string& ruta) {
    if (!x.AbrirFichero(ruta)) return Error(x.Motivo() + ": " + RutaOffice(ruta));
    if (x.SoloLectura()) {
        const std::string xlsx = RutaConExtension(RutaOffice(ruta), ".xlsx");
        // Any answer but yes ends the export with nothing saved.
        if (Preguntar(Traducir("No se puede escribir el formato antiguo de Excel (.xls):") + " " + RutaOffice(ruta) +
                          "\n" + Traducir("¿Desea guardar la tabla en") + " " + xlsx + "?",
                      kTituloMsExcel) != kRespuestaSi)
            return false;
        // The caller saves to ruta, so it must name the ".xlsx" from here on, not the old file.
        ruta = xlsx;
        if (!files::FileExists(xlsx)) {
            x.CrearLibro();
            return true;
        }
        if (!x.AbrirFichero(xlsx)) return Error(x.Motivo() + ": " + xlsx);
    }
    x.NuevaHoja();
    AlFinal(x);
    return true;
}

// A current sheet with origen of 0 or more is not written on; a new one is added at the end for
// the block. The sheet gets its name after the grid has been written. EscribirRejillaEn takes row
// before column, the reverse of this function.
bool EscribirEn(TMsExcel& x, const RejillaTexto& trabajo, int columna, int fila, const std::string& hoja) {
    if (x.HojaActual() && x.HojaActual()->origen >= 0) {
        x.NuevaHoja();
        AlFinal(x);
    }
    if (!x.EscribirRejillaEn(trabajo, fila, columna)) return Error(x.Motivo());
    x.NombrarHoja(hoja);
    return true;
}

}  // namespace

std::string NombreGuardadoLibroExcel(const std::string& libro) {
    // The cut comes before the removals: "Tab.1=[Ventas].xls" fits in 20 characters and gives "1
    // Ventas  xls".
    std::string nombre = cp1252::Left(libro, kLargoNombre);
    // The search restarts from the beginning, so a "Tab." formed by an erasure goes as well.
    for (std::size_t p; (p = nombre.find("Tab.")) != std::string::npos;) nombre.erase(p, 4);
    for (char& c : nombre)
        if (c == '.' || c == '=' || c == '[' || c == ']') c = ' ';
    nombre = Componente(nombre);
    const auto inicio = std::find_if_not(nombre.begin(), nombre.end(), EsBlancoOControl);
    const auto fin = std::find_if_not(nombre.rbegin(), nombre.rend(), EsBlancoOControl).base();
    // A name of blanks alone leaves fin before inicio and gives an empty string, which sends the
    // export to a unique file name.
    return inicio < fin ? std::string(inicio, fin) : std::string();
}

bool ExportarSeleccionLibroExcel(const RejillaTexto& rejilla, const SeleccionRejilla& s, const std::string& libro,
                                 bool prefijos, int columna, int fila, int numeroHoja, const std::string& hoja) {
    // A selection of one cell is refused before any workbook is touched.
    if (s.izquierda == s.derecha && s.arriba == s.abajo) return Error(kMensajeSeleccionCelda);
    const RejillaTexto trabajo = RejillaSeleccionOffice(rejilla, s, prefijos, AplicacionOffice::Excel);
    if (TMsExcel* sesion = SesionExcel()) {
        sesion->NuevaHoja();
        AlFinal(*sesion);
        return EscribirEn(*sesion, trabajo, columna, fila, hoja);
    }
    TMsExcel x;
    // The name of an existing workbook keeps its dots and full length so that the file can be
    // found; a new name is cleaned.
    std::string ruta = numeroHoja >= 2 ? Componente(libro) : NombreGuardadoLibroExcel(libro);
    if (numeroHoja < 2)
        x.CrearLibro();
    else if (!AbrirParaAnadir(x, ruta))
        return false;
    if (!EscribirEn(x, trabajo, columna, fila, hoja)) return false;
    // Reached when cleaning left nothing of a new workbook's name. The file made up here is shown
    // after saving, as the user did not choose its name; a named one is just saved.
    if (ruta.empty()) {
        const std::string carpeta = CarpetaDocumentosOffice();
        ruta = CrearFicheroUnico(carpeta, "Celvane", ".xlsx", "_", kPermisosDocumentoOffice);
        if (ruta.empty()) return Error(Traducir("No se puede crear un fichero en la carpeta") + " " + carpeta);
        if (!x.GuardarLibro(ruta)) return Error(x.Motivo());
        x.Mostrar();
        return true;
    }
    if (!x.GuardarLibro(ruta)) return Error(x.Motivo());
    return true;
}
