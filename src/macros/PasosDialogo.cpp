/*
 * Carries a dialog's settings text to three places: the macro library, a repeat-last file and the
 * history. Each path first checks its own mode and does nothing when that is off. The library and
 * the history both work from a file, so the text is written to disk before GrabarPasoMacro or
 * THistorico sees it.
 */
#include "macros/PasosDialogo.h"

#include <cstdio>

#include "macros/FicheroParametrosDialogo.h"
#include "macros/FicherosUnicos.h"
#include "macros/Historico.h"
#include "macros/Macro.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"
#include "study/Workspace.h"

void GrabarPasoDialogo(const std::string& texto, const std::string& palabra) {
    if (!GrabandoMacro() || palabra.empty() || CarpetaTemporal().empty()) return;
    const std::string fichero = CrearFicheroUnico(CarpetaTemporal(), "~macro1974", ".txt", "_");
    if (fichero.empty()) return;
    if (files::WriteFileAtomically(fichero, texto)) GrabarPasoMacro(fichero, palabra);
    // Runs even when the write failed, so the step file never outlives the call; by now its lines
    // have been copied into the library.
    std::remove(fichero.c_str());
}

void EscribirFicheroRepeticion(const std::string& nombre, const std::string& texto) {
    if (!CurrentWorkspace().ModoCentroCalculo || CarpetaTemporal().empty()) return;
    // The name is joined without a separator, so the folder text has to end with its own.
    const std::string fichero = CarpetaTemporal() + nombre;
    std::remove(fichero.c_str());
    files::WriteFileAtomically(fichero, texto);
}

std::string FicheroRepeticion(const std::string& nombre, const std::string& cabecera) {
    const std::string fichero = CarpetaTemporal() + nombre;
    if (CarpetaTemporal().empty() || !files::FileExists(fichero)) return {};
    if (cabecera.empty()) return fichero;
    std::string bytes;
    if (!files::ReadWholeFile(fichero, bytes)) return {};
    LectorParametros l;
    l.AbrirTexto(bytes, fichero);
    std::string primera;
    // The comparison is exact in case and needs only the beginning: "Normalizar" accepts
    // "Normalizar 2" but not "NORMALIZAR".
    return l.LeerLineaNoVacia(primera) && primera.starts_with(cabecera) ? fichero : std::string();
}

bool AgregarAccionDialogo(int codigo, const std::string& titulo, const std::string& texto) {
    THistorico* h = HistoricoActual();
    if (!h || !h->Activo() || EjecutandoMacros() || ReproduciendoHistorico()) return false;
    const std::string fichero = h->NombreFicheroAccion(titulo);
    if (fichero.empty() || !files::WriteFileAtomically(fichero, texto)) return false;
    // The comparison takes a path, so the file has to exist first; a repeated entry then deletes
    // it again.
    if (h->ExisteAccionIgual(fichero)) {
        std::remove(fichero.c_str());
        return false;
    }
    return h->AgregarAccion(codigo, TextoEntrada(TextoEntradaDe(fichero)), TituloAccion(titulo), FicheroAccion(fichero));
}
