/*
 * Reads and writes the line-based text files that hold the settings of a dialog. LectorParametros
 * decodes the whole text first and then moves forward through its lines by LeerLinea, so each read
 * uses up its line even when the content is refused. EscritorParametros gathers its text in
 * memory, and only Guardar touches the disk. LineasDeTexto and AnadirLinea mirror each other,
 * which lets written lines come back unchanged. The functions that parse one value leave the
 * output argument alone when they return false.
 */
#include "macros/FicheroParametrosDialogo.h"

#include <charconv>

#include "model/Recortes.h"
#include "model/StringUtils.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {

// Keeps dots in folder names from being taken for an extension: in "/a.b/c" the name starts at 5,
// after the only dot.
std::size_t InicioNombre(const std::string& ruta) {
    const std::size_t barra = ruta.find_last_of('/');
    return barra == std::string::npos ? 0 : barra + 1;
}

// A line as the reader gets it back: one that ends in CR is followed by CR LF
// (the reader takes a CR before each LF), and a first one that starts with a
// byte order mark gets another before it (the reader drops the first).
void AnadirLinea(std::string& texto, std::string_view linea) {
    if (texto.empty() && linea.starts_with(cp1252::kByteOrderMark)) texto += cp1252::kByteOrderMark;
    texto += linea;
    if (linea.ends_with('\r')) texto += '\r';
    texto += '\n';
}

}  // namespace

// ---- reader

bool LectorParametros::Abrir(const std::string& fichero, const std::string& titulo) {
    std::string bytes;
    if (!files::FileExists(fichero) || !files::ReadWholeFile(fichero, bytes)) {
        // Empties the reader, so that later reads find the end and not lines of a file opened
        // before. The name is kept for the messages.
        AbrirTexto({}, fichero);
        MostrarError(Traducir(kTextoNoSePuedeAbrirArchivo) + " " + fichero, titulo);
        return false;
    }
    AbrirTexto(bytes, fichero);
    return true;
}

void LectorParametros::AbrirTexto(std::string_view bytes, std::string nombre) {
    lineas_ = LineasDeTexto(bytes);
    siguiente_ = 0;
    fichero_ = std::move(nombre);
}

bool LectorParametros::LeerCabecera(const std::string& cabecera, const std::string& rechazo,
                                    const std::string& titulo) {
    std::string linea;
    // Blank lines before the header are skipped and trailing blanks ignored, but an indented
    // header does not match.
    if (LeerLineaNoVacia(linea) && linea == cabecera) return true;
    MostrarError(rechazo, titulo);
    return false;
}

bool LectorParametros::LeerCabeceraQueEmpiezaPor(const std::string& cabecera, const std::string& rechazo,
                                                 const std::string& titulo) {
    std::string linea;
    if (LeerLineaNoVacia(linea) && linea.starts_with(cabecera)) return true;
    MostrarError(rechazo, titulo);
    return false;
}

bool LectorParametros::LeerLinea(std::string& linea) {
    linea.clear();
    if (FinDeFichero()) return false;
    linea = lineas_[siguiente_++];
    return true;
}

bool LectorParametros::LeerLineaNoVacia(std::string& linea) {
    // Goes on while the trimmed line is empty, so an empty result can only mean the end of the
    // text.
    linea.clear();
    while (linea.empty() && LeerLinea(linea)) RecortarDerecha(linea);
    return !linea.empty();
}

// The closing line is consumed but not returned, and the end of the text closes the list too. With
// kFinLista as the end, blank lines are items like any other.
std::vector<std::string> LectorParametros::LeerLista(FinLista fin) {
    std::vector<std::string> items;
    std::string linea;
    while (LeerLinea(linea)) {
        RecortarDerecha(linea);
        if (fin == FinLista::LineaVacia ? linea.empty() : linea == kFinLista) break;
        items.push_back(linea);
    }
    return items;
}

bool LectorParametros::LeerIndicador(const std::string& clave, bool& valor) {
    std::string linea;
    return LeerLinea(linea) && LeerIndicadorDeLinea(linea, clave, valor);
}

bool LectorParametros::LeerTextoTrasAlmohadilla(std::string& texto, const std::string& titulo,
                                                std::size_t maxCaracteres) {
    texto.clear();
    std::string linea;
    // The end of the text is not an error: the answer is true with an empty text. A wrong line, by
    // contrast, shows a message and gives false.
    if (!LeerLineaNoVacia(linea)) return true;
    // Taken by a fixed offset, a line without its mark would lose the start of
    // its first character.
    if (!linea.starts_with('#')) {
        MostrarError(MensajeLineaIncorrecta(fichero_, NumeroLinea()), titulo);
        return false;
    }
    texto = cp1252::Left(std::string_view(linea).substr(1), maxCaracteres);
    return true;
}

// ---- writer

void EscritorParametros::Linea(std::string_view linea) { AnadirLinea(texto_, linea); }

// An item equal to the closing line, trailing blanks aside, would end the list early when
// LeerLista reads it back, so callers must not pass one.
void EscritorParametros::Lista(const std::vector<std::string>& items, FinLista fin) {
    for (const std::string& item : items) Linea(item);
    Linea(fin == FinLista::LineaVacia ? "" : kFinLista);
}

void EscritorParametros::Indicador(std::string_view clave, bool valor) {
    Linea(std::string(clave) + (valor ? "=1" : "=0"));
}

std::string EscritorParametros::Guardar(const std::string& fichero, const std::string& titulo,
                                        bool nuncaSobrescribir) const {
    // The file written may not be the one asked for, so callers should go by the returned name; it
    // is empty when the write failed.
    const std::string destino =
        nuncaSobrescribir && files::FileExists(fichero) ? NombreLibreParametros(fichero) : fichero;
    if (!files::WriteFileAtomically(destino, texto_)) {
        MostrarError(Traducir(kTextoNoSePuedeCrearArchivo) + " " + destino, titulo);
        return {};
    }
    return destino;
}

// ---- lines and values

std::vector<std::string> LineasDeTexto(std::string_view bytes) {
    const std::string texto = cp1252::DecodeTextFile(bytes);
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    // A line break at the very end does not open another line: "a\n" gives one line, while "a\n\n"
    // gives "a" and an empty one.
    while (inicio < texto.size()) {
        std::size_t fin = texto.find('\n', inicio);
        if (fin == std::string::npos) fin = texto.size();
        std::size_t largo = fin - inicio;
        // Takes off one CR only, so "a\r\r\n" gives back "a\r", the case for which AnadirLinea
        // writes an extra CR.
        if (largo > 0 && texto[fin - 1] == '\r') --largo;
        lineas.emplace_back(texto, inicio, largo);
        inicio = fin + 1;
    }
    return lineas;
}

std::string TextoDeLineas(const std::vector<std::string>& lineas) {
    std::string texto;
    for (const std::string& l : lineas) AnadirLinea(texto, l);
    return texto;
}

bool LeerIndicadorDeLinea(std::string_view linea, std::string_view clave, bool& valor) {
    const std::string_view l = SinBlancos(linea);
    // The "=" must follow the key directly, so the key "K" accepts "K= 1" but neither "K =1" nor
    // "K2=1". The size is tested before the index is used.
    if (!l.starts_with(clave) || l.size() <= clave.size() || l[clave.size()] != '=') return false;
    const std::string_view v = SinBlancos(l.substr(clave.size() + 1));
    if (v != "0" && v != "1") return false;
    valor = v == "1";
    return true;
}

const char* TextoBooleano(bool valor) { return valor ? "True" : "False"; }

bool LeerBooleanoDeLinea(std::string_view linea, bool& valor) {
    const std::string_view l = SinBlancos(linea);
    if (cp1252::EqualNoCase(l, "True") || l == "1" || l == "-1") {
        valor = true;
        return true;
    }
    if (cp1252::EqualNoCase(l, "False") || l == "0") {
        valor = false;
        return true;
    }
    return false;
}

bool LeerEnteroDeLinea(std::string_view linea, int& valor) {
    std::string_view l = SinBlancos(linea);
    // std::from_chars does not accept a plus sign, so it is removed first.
    if (l.starts_with('+')) l.remove_prefix(1);
    int v = 0;
    const auto [fin, error] = std::from_chars(l.data(), l.data() + l.size(), v);
    // The number must take up the whole text: "12a" stops early and is refused, as are an empty
    // text and a value too large for an int.
    if (l.empty() || error != std::errc() || fin != l.data() + l.size()) return false;
    valor = v;
    return true;
}

// ---- names and messages

std::string NombreLibreParametros(const std::string& fichero) {
    const std::size_t inicio = InicioNombre(fichero);
    const std::size_t ultimo = fichero.rfind('.');
    const std::string extension = ultimo == std::string::npos || ultimo < inicio ? "" : fichero.substr(ultimo);
    const std::size_t primero = fichero.find('.', inicio);
    // The base ends at the first dot of the name while the extension starts at the last, so
    // "/d/inf.old.txt" leads to "/d/inf001.txt" and drops the middle part.
    const std::string base = fichero.substr(0, primero == std::string::npos ? fichero.size() : primero);
    for (int n = 1;; ++n) {
        std::string candidato = base + EnteroConCeros(n, 3) + extension;
        // A folder of the same name also counts as taken, since no file could be written there.
        if (!files::FileExists(candidato) && !files::DirectoryExists(candidato)) return candidato;
    }
}

std::string NombrePropuestoInformacion(const std::string& ficheroEstudio, bool hastaPrimerPunto) {
    std::string nombre = ficheroEstudio.substr(InicioNombre(ficheroEstudio));
    // For "/d/est.v2.qtv" the first dot gives "est-" and the last one "est.v2-".
    const std::size_t punto = hastaPrimerPunto ? nombre.find('.') : nombre.rfind('.');
    if (punto != std::string::npos) nombre.erase(punto);
    return nombre + "-";
}

std::string MensajeNoContiene(const std::string& fichero, const std::string& operacion) {
    return Traducir(kTextoElArchivo) + " " + fichero + " " + Traducir(kTextoNoContiene) + " " + operacion;
}

std::string MensajeLineaIncorrecta(const std::string& fichero, int linea) {
    return Traducir("La línea") + " " + std::to_string(linea) + " " + Traducir("del archivo") + " " + fichero + " " +
           Traducir("no es correcta");
}

int VariableDeTexto(const std::string& nombre, const std::string& mensaje, const std::string& titulo) {
    const int indice = IndiceVariable(nombre);
    // The message does not replace the check: the negative index is still returned, and the caller
    // has to test it before using it.
    if (indice < 0) MostrarMensaje(mensaje + " " + nombre, titulo);
    return indice;
}
