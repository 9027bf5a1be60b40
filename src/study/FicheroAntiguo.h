#pragma once
// The version-1 study files: "QTV1.0" and "QTV1.5" of the sibling product,
// "KCX1.0" of this one. Short texts (a length byte and at most 255
// characters), int32 counts, and one word-sized record per interview. The
// files carry no options and no separators: the reader takes the options
// from the settings and finds the file's decimal sign and list separator
// from the data.
#include <cstddef>
#include <string>

class TEstudi;

inline constexpr const char* kMagicAntiguoQtv10 = "QTV1.0";
inline constexpr const char* kMagicAntiguoQtv15 = "QTV1.5";
inline constexpr const char* kMagicAntiguoKcx = "KCX1.0";
// Format bytes of a study read from or written to such a file.
inline constexpr int kFormatoAntiguo15 = 3;
inline constexpr int kFormatoAntiguo10 = 4;
inline constexpr std::size_t kMaxTextoAntiguo = 255;
inline constexpr std::size_t kMaxRegistroAntiguo = 65535;

// What one read has found out about the file's separators; 0 is none yet.
struct TSeparadoresLectura {
    bool decimalPendiente = true;
    bool convertirDecimal = false;
    char decimalFichero = 0;
    bool listaPendiente = true;
    bool convertirLista = false;
    char listaFichero = 0;
};

// The first character of a text of two or more that is not a digit becomes
// the file's list separator; conversion is on when it is not the system's.
void DetectarSeparadorLista(TSeparadoresLectura& s, const std::string& texto);
// Every file list separator becomes the system's; false when nothing changed.
bool ConvertirSeparadorLista(const TSeparadoresLectura& s, std::string& texto);
// A numeric text: detects the file's decimal sign while pending, then
// converts it to the study's while conversion is on.
void AjustarDecimalLeido(TSeparadoresLectura& s, char decimalEstudio, std::string& texto);
// A multiple-response value: detects and converts the list separator.
void AjustarListaLeida(TSeparadoresLectura& s, std::string& texto);
// A condition or base line: the decimal sign (once found) and, while list
// conversion is on, the list separator, as the study's.
void AjustarFormulaLeida(const TSeparadoresLectura& s, char decimalEstudio, std::string& texto);

// Writes the study; version 0 is "QTV1.0", any other "QTV1.5", and in this
// product's mode always "KCX1.0". A name without extension gets ".qtv". The
// whole study is checked first: a text over 255 characters or a record over
// 65535 bytes is refused with a message naming the variable and the field,
// and nothing is written. False silently when the file cannot be created;
// false after the message "No se puede guardar el estudio" otherwise.
bool GuardarFormatoAntiguo(TEstudi& e, const std::string& nombre, int version);

// Reads a version-1 file of the running product's mode into the emptied
// study. False, with the study unchanged but for its file name, when the
// file cannot be opened or its magic is not accepted; false after a message
// naming the file and the byte offset, with the study emptied, when the file
// is cut short or damaged or a rule or code line is refused; given byteFallo,
// that offset goes there instead of the message.
bool CargarFormatoAntiguo(TEstudi& e, const std::string& nombre, bool conProgreso,
                          std::size_t* byteFallo = nullptr);

// The options of a study read from a version-1 file: those the file format
// never held come from the program settings, the rest keep their values.
void OpcionesPorDefecto(TEstudi& e);
