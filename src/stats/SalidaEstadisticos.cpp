/*
 * Picks the output mode and its line break, and implements the two sinks behind the common
 * interface. One passes each call on to a document it refers to but does not own; the other turns
 * the calls into text lines in the order they arrive, ready to be compared. Grouped tables share
 * one path in the base class, which transposes the work grid and then calls the sink's own
 * AgregarTabla.
 */
#include "stats/SalidaEstadisticos.h"

#include "output/DocumentoResultados.h"
#include "output/TablasResultados.h"
#include "study/ProgramSettings.h"

ModoSalida ModoSalidaConfigurado() {
    const std::string modo = LeerIniCadena("Office", "ModoEditResult");
    if (modo == "1") return ModoSalida::Word;
    if (modo == "2") return ModoSalida::Excel;
    if (modo == "3") return ModoSalida::PowerPoint;
    return ModoSalida::Html;
}

std::string_view SaltoCelda(ModoSalida modo) {
    switch (modo) {
        case ModoSalida::Html: return "<BR>";
        case ModoSalida::Excel: return "\n";
        // Both leave the switch for the carriage return below, which also covers a value outside
        // the enumeration.
        case ModoSalida::Word:
        case ModoSalida::PowerPoint: break;
    }
    return "\r";
}

// Salto() asks the sink's own mode, so the break suits the target. With grupo 3 in HTML, the texts
// 12, 10 and 0.6 become the one cell "12<BR>10<BR>0.6".
void SalidaEstadisticos::AgregarTablaAgrupada(const RejillaTexto& trabajo, std::string_view titulo,
                                              std::string_view nombre, int grupo) {
    AgregarTabla(Transponer(trabajo, grupo, Salto()), titulo, nombre, false);
}

SalidaResultados::SalidaResultados() : documento_(Resultados()) {}

void SalidaResultados::AbrirBloque(int objetos) { documento_.AbrirBloque(objetos); }
void SalidaResultados::CerrarBloque() { documento_.CerrarBloque(); }
void SalidaResultados::AgregarTitulo(std::string_view texto) { documento_.AgregarTitulo(texto); }
void SalidaResultados::AgregarSubtitulo(std::string_view texto) { documento_.AgregarSubtitulo(texto); }
void SalidaResultados::AgregarTexto(std::string_view texto) { documento_.AgregarTexto(texto); }
void SalidaResultados::AgregarNegrita(std::string_view texto) { documento_.AgregarTextoNegrita(texto); }
void SalidaResultados::AgregarCursiva(std::string_view texto) { documento_.AgregarTextoCursiva(texto); }
void SalidaResultados::AgregarError(std::string_view texto) { documento_.AgregarError(texto); }
void SalidaResultados::NuevaPagina() { documento_.NuevaPagina(); }

void SalidaResultados::AgregarTabla(const RejillaTexto& rejilla, std::string_view titulo, std::string_view nombre,
                                    bool mostrar) {
    // The document takes mostrar before nombre, the reverse of the sink's order.
    documento_.AgregarTabla(rejilla, titulo, mostrar, nombre);
}

// The counter returns to 0 when openings and closings match, and goes below 0 after one closing
// too many.
void SalidaGrabada::AbrirBloque(int objetos) {
    ++abiertos_;
    lineas_.push_back("bloque " + std::to_string(objetos));
}

void SalidaGrabada::CerrarBloque() {
    --abiertos_;
    lineas_.emplace_back("fin bloque");
}

void SalidaGrabada::Anotar(std::string_view clase, std::string_view texto) {
    lineas_.push_back(std::string(clase) + " " + std::string(texto));
}

// The mostrar flag is not recorded, so two calls that differ only in it give the same lines.
void SalidaGrabada::AgregarTabla(const RejillaTexto& rejilla, std::string_view titulo, std::string_view nombre,
                                 bool) {
    lineas_.push_back("tabla " + std::string(titulo) + "|" + std::string(nombre));
    for (int f = 0; f < rejilla.Filas(); ++f) {
        std::string fila;
        for (int c = 0; c < rejilla.Columnas(); ++c) fila += (c ? "|" : "") + rejilla.Celda(c, f);
        lineas_.push_back(std::move(fila));
    }
}

void SalidaResultados::AgregarLineasFijas(const std::vector<std::string>& lineas) {
    documento_.AgregarLineasFijas(lineas);
}

void SalidaResultados::AgregarImagen(std::string_view titulo, std::string datos) {
    documento_.AgregarImagenTitulada(titulo, std::move(datos));
}

void SalidaGrabada::AgregarLineasFijas(const std::vector<std::string>& lineas) {
    for (const std::string& l : lineas) Anotar("fijo", l);
}

void SalidaGrabada::AgregarImagen(std::string_view titulo, std::string datos) {
    Anotar("imagen", titulo);
    // Pictures keep the order of their "imagen" lines, so the two can be matched by position.
    imagenes_.push_back(std::move(datos));
}

std::vector<std::string> SalidaGrabada::Errores() const {
    std::vector<std::string> errores;
    for (const std::string& l : lineas_)
        if (l.rfind("error ", 0) == 0) errores.push_back(l.substr(6));
    // 6 is the length of "error " with its space, the form Anotar gives it.
    return errores;
}
