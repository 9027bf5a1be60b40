#pragma once
// The options of the delimited and fixed-width text import, how a line is cut
// into fields under them, and the class of a field's value. A line is UTF-8
// text (the file decoded once, from the DOS code page when asked); a fixed
// width counts characters.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Where the problem of a refused set of options lies, for the dialog's focus.
enum class CampoOpciones { Ninguno, PrimeraLinea, LineaNombres, Otro, TamanoFijo, Decimales };

// How the bytes of a text are read: by default as UTF-8 when they are valid
// UTF-8 and as Windows-1252 otherwise.
enum class Codificacion { Automatica, Utf8, Windows1252, Dos };

struct OpcionesTexto {
    std::string fichero;
    bool msdos = false;  // the DOS code page, whatever codificacion says
    Codificacion codificacion = Codificacion::Automatica;
    int lineaNombres = 0;  // 0: no names line
    int primeraLinea = 1;
    char comillas = '"';   // '"', '\'' or 0 for none
    // The column separator (one character, UTF-8); empty with otro chosen and
    // nothing typed. Ignored with a fixed width.
    std::string separador = "\t";
    bool tamanoFijo = false;
    int tamFijo = 4;
    char decimal = ',';
    char lista = ';';
};

// Options whose separators are the regional profile's.
OpcionesTexto OpcionesTextoPorDefecto();

// The first problem of the options, in the dialog's order, with its message;
// CampoOpciones::Ninguno when they are sound.
CampoOpciones ValidarOpcionesTexto(const OpcionesTexto& o, std::string& mensaje);

// The field k (from 0) of a line, trimmed of characters below 33 and of the
// quotes that wrap it; empty past the line's end. Doubled quotes inside a
// quoted field stand for one.
class PartidorLinea {
public:
    explicit PartidorLinea(const OpcionesTexto& o) : o_(o) {}
    // Every field of the line, in order.
    void Partir(std::string_view linea, std::vector<std::string>& campos) const;
    // Calls f(k, field) for each field of the line while k < maximo.
    // Answers the number of columns the line gives (NumeroColumnas) when it
    // gives fewer than maximo, else maximo.
    template <typename F>
    int Recorrer(std::string_view linea, int maximo, F&& f) const;
    // Recorrer with each field as a view, valid only during its call.
    template <typename F>
    int RecorrerVistas(std::string_view linea, int maximo, F&& f) const;
    // The number of columns a line gives: its separators outside quotes plus
    // one, or its characters divided by the fixed width.
    int NumeroColumnas(std::string_view linea) const;

private:
    // Calls f(k, raw field) for each field of the line while k < maximo.
    template <typename F>
    int Cortar(std::string_view linea, int maximo, F&& f) const;
    std::size_t FinCampo(std::string_view linea, std::size_t desde) const;
    std::size_t LongitudSeparador() const { return o_.separador.empty() ? 1 : o_.separador.size(); }
    const OpcionesTexto& o_;
};

// Trims, removes wrapping quotes and reads doubled ones inside.
std::string LimpiarCampo(std::string_view campo, char comillas);
// The same without a copy: a view into the field, or into escrito when
// doubled quotes had to be read.
std::string_view LimpiarCampo(std::string_view campo, char comillas, std::string& escrito);

// Classes of a value, as the type numbers they lead to.
enum class ClaseValor { Numerico = 3, Multiple = 2, Fecha = 6, Hora = 7, Alfanumerico = 5 };

// The class of a trimmed value under the decimal and list separators given.
ClaseValor ClasificarValor(std::string_view valor, char decimal, char lista);

// A plain number: an optional minus, then up to 15 digits with at most one
// decimal separator between two of them. Its value is the one the program's
// number reading gives the same text; false for any other field, and for a
// separator that is a digit or the minus.
bool NumeroSimple(std::string_view campo, char decimal, double& valor);

// The decimal or list separator of the field as the regional profile writes it
// when the field begins with a number or a list written with the dialog's.
std::string AjustarSeparadores(std::string campo, char decimal, char lista);

template <typename F>
int PartidorLinea::Cortar(std::string_view linea, int maximo, F&& f) const {
    if (o_.tamanoFijo) {
        std::size_t pos = 0;
        int caracteres = 0;
        int k = 0;
        for (; k < maximo && pos < linea.size(); ++k) {
            const std::size_t inicio = pos;
            for (int n = 0; n < o_.tamFijo && pos < linea.size(); ++n) {
                ++pos;
                ++caracteres;
                while (pos < linea.size() && (static_cast<unsigned char>(linea[pos]) & 0xC0) == 0x80) ++pos;
            }
            f(k, linea.substr(inicio, pos - inicio));
        }
        return k == maximo ? maximo : caracteres / std::max(o_.tamFijo, 1);
    }
    std::size_t pos = 0;
    int k = 0;
    for (; k < maximo && pos < linea.size(); ++k) {
        const std::size_t fin = FinCampo(linea, pos);
        f(k, linea.substr(pos, fin - pos));
        pos = fin + LongitudSeparador();
    }
    // A line that ends with a separator, or is empty, gives one more empty field.
    return k == maximo ? maximo : k + (pos == linea.size() ? 1 : 0);
}

template <typename F>
int PartidorLinea::Recorrer(std::string_view linea, int maximo, F&& f) const {
    return Cortar(linea, maximo, [&](int k, std::string_view campo) { f(k, LimpiarCampo(campo, o_.comillas)); });
}

template <typename F>
int PartidorLinea::RecorrerVistas(std::string_view linea, int maximo, F&& f) const {
    std::string escrito;
    return Cortar(linea, maximo,
                  [&](int k, std::string_view campo) { f(k, LimpiarCampo(campo, o_.comillas, escrito)); });
}
