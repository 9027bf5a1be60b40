#pragma once
// The settings text of a dialog, shared by "Guardar información", the macro
// step and the history entry. Line 1 names the operation; the dialog's own
// sections follow, usually a title line and one item per line, a list closed
// by an empty line or "FIN"; a flag is its key, "=" and 0 or 1 ("SUSTIT=1").
// Texts are written as UTF-8 with LF and read as UTF-8 or Windows-1252 with
// CR LF or LF; a value keeps every character it was read with. Every dialog reads and writes its text through these two
// classes, so the conventions and the messages live in one place.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kTextoNoSePuedeAbrirArchivo = "No se puede abrir el archivo";
inline constexpr const char* kTextoNoSePuedeCrearArchivo = "No se puede crear el archivo";
inline constexpr const char* kTextoElArchivo = "El archivo";
inline constexpr const char* kTextoNoContiene = "no contiene";
inline constexpr const char* kFinLista = "FIN";

// How a list of the text ends.
enum class FinLista { LineaVacia, Fin };

class LectorParametros {
public:
    // Reads the file. One that cannot be read shows "No se puede abrir el
    // archivo" + " " + path under titulo and answers false.
    bool Abrir(const std::string& fichero, const std::string& titulo);
    // Takes a text already in memory (tests, macro steps).
    void AbrirTexto(std::string_view bytes, std::string nombre = {});

    // The first non-empty line must equal cabecera exactly (letter case
    // counts). Otherwise rechazo is shown under titulo and the answer is false.
    bool LeerCabecera(const std::string& cabecera, const std::string& rechazo, const std::string& titulo);
    // The same for readers that accept a first line beginning with cabecera.
    bool LeerCabeceraQueEmpiezaPor(const std::string& cabecera, const std::string& rechazo,
                                   const std::string& titulo);

    bool FinDeFichero() const { return siguiente_ >= lineas_.size(); }
    // The next line as written, without its line end; false at the end.
    bool LeerLinea(std::string& linea);
    // The next line that is not empty once trailing blanks and control
    // characters are removed (it comes back without them); false at the end.
    bool LeerLineaNoVacia(std::string& linea);
    // The lines up to the end of the list (an empty line, or "FIN"), which is
    // consumed; trailing blanks are removed from each.
    std::vector<std::string> LeerLista(FinLista fin);
    // The next line as "clave=0/1": false when it is another key or no flag.
    bool LeerIndicador(const std::string& clave, bool& valor);
    // The next non-empty line as "#" + text: the text, at most maxCaracteres
    // characters ("" when the file ends). A line without its "#" is refused
    // with MensajeLineaIncorrecta under titulo and the answer is false.
    bool LeerTextoTrasAlmohadilla(std::string& texto, const std::string& titulo,
                                  std::size_t maxCaracteres = std::string::npos);

    // The number (from 1) of the last line read; 0 before any.
    int NumeroLinea() const { return static_cast<int>(siguiente_); }
    const std::string& Fichero() const { return fichero_; }
    const std::vector<std::string>& Lineas() const { return lineas_; }

private:
    std::vector<std::string> lineas_;
    std::size_t siguiente_ = 0;
    std::string fichero_;
};

class EscritorParametros {
public:
    // A text whose first line is the operation's name.
    explicit EscritorParametros(const std::string& cabecera) { Linea(cabecera); }

    void Linea(std::string_view linea);
    void LineaVacia() { Linea({}); }
    // The items, then the end of the list.
    void Lista(const std::vector<std::string>& items, FinLista fin);
    void Indicador(std::string_view clave, bool valor);

    const std::string& Texto() const { return texto_; }
    // Writes the text; a file that cannot be made shows "No se puede crear el
    // archivo" + " " + path under titulo. With nuncaSobrescribir an existing
    // file is kept and the text goes to NombreLibreParametros(fichero). The
    // path written, or "" when nothing was.
    std::string Guardar(const std::string& fichero, const std::string& titulo, bool nuncaSobrescribir = false) const;

private:
    std::string texto_;
};

// Splits the lines of a text file, decoded, without their line ends.
std::vector<std::string> LineasDeTexto(std::string_view bytes);
// The text of lines as the writer leaves it: each line followed by LF (CR LF
// after a line ending in CR), so that LineasDeTexto gives the lines back.
std::string TextoDeLineas(const std::vector<std::string>& lineas);

// "clave=0" or "clave=1" (blanks around the value allowed).
bool LeerIndicadorDeLinea(std::string_view linea, std::string_view clave, bool& valor);
// Booleans some dialogs write as "True" / "False"; the reader also takes any
// letter case and "1" / "0".
const char* TextoBooleano(bool valor);
bool LeerBooleanoDeLinea(std::string_view linea, bool& valor);
// A whole line that is an integer (blanks around it allowed).
bool LeerEnteroDeLinea(std::string_view linea, int& valor);

// The first free name for a writer that never overwrites: the folder, the
// file name up to its first ".", a counter from "001" and the extension.
std::string NombreLibreParametros(const std::string& fichero);
// The name "Guardar información" proposes: the study's file name without
// folder, cut before its last "." (its first with hastaPrimerPunto), and "-".
std::string NombrePropuestoInformacion(const std::string& ficheroEstudio, bool hastaPrimerPunto = false);
// "El archivo" + " " + path + " " + "no contiene" + " " + operacion, translated.
std::string MensajeNoContiene(const std::string& fichero, const std::string& operacion);
// A line of the file that a reader refuses: "La línea" + " " + n + " " +
// "del archivo" + " " + path + " " + "no es correcta", translated.
std::string MensajeLineaIncorrecta(const std::string& fichero, int linea);
// The study's index of a name read from a text; a name it lacks is reported
// with MostrarMensaje(mensaje + " " + name, titulo) and gives -1.
int VariableDeTexto(const std::string& nombre, const std::string& mensaje, const std::string& titulo);
