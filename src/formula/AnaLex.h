#pragma once
// The formula lexer. It scans an upper-cased copy of a UTF-8 formula (letters
// a to z only) in which each Windows-1252 character counts as one character;
// string contents are taken from the text as typed. Keywords are the formula
// function names of the interface language (table 1) or the internal Spanish
// names (table 0), built from the built-in text lists.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Token kinds.
inline constexpr std::uint8_t kTokCorcheteAbre = 0;     // [
inline constexpr std::uint8_t kTokParentAbre = 1;       // (
inline constexpr std::uint8_t kTokAsignacion = 3;       // :=
inline constexpr std::uint8_t kTokCorcheteCierra = 6;   // ]
inline constexpr std::uint8_t kTokParentCierra = 7;     // )
inline constexpr std::uint8_t kTokComa = 8;             // ,
inline constexpr std::uint8_t kTokDistinto = 10;        // <>
inline constexpr std::uint8_t kTokDivision = 11;        // /
inline constexpr std::uint8_t kTokDosPuntos = 14;       // :
inline constexpr std::uint8_t kTokFin = 15;             // end of text, also "$"
inline constexpr std::uint8_t kTokIdentificador = 22;
inline constexpr std::uint8_t kTokIgual = 24;           // =
inline constexpr std::uint8_t kTokSuma = 26;            // + as addition
inline constexpr std::uint8_t kTokMayor = 27;           // >
inline constexpr std::uint8_t kTokMayorIgual = 28;      // >=
inline constexpr std::uint8_t kTokMenor = 29;           // <
inline constexpr std::uint8_t kTokMenorIgual = 30;      // <=
inline constexpr std::uint8_t kTokResta = 31;           // - as subtraction
inline constexpr std::uint8_t kTokProducto = 32;        // *
inline constexpr std::uint8_t kTokNumero = 33;          // number, date or time
inline constexpr std::uint8_t kTokNo = 35;
inline constexpr std::uint8_t kTokO = 36;
inline constexpr std::uint8_t kTokY = 37;
inline constexpr std::uint8_t kTokPunto = 40;           // .
inline constexpr std::uint8_t kTokPuntoComa = 41;       // ;
inline constexpr std::uint8_t kTokPuntoPunto = 42;      // ..
inline constexpr std::uint8_t kTokIgualIgual = 60;      // ==
inline constexpr std::uint8_t kTokNoIgual = 61;         // !=
inline constexpr std::uint8_t kTokRango = 62;           // numeric or date range
inline constexpr std::uint8_t kTokRangoCadena = 63;     // string range
inline constexpr std::uint8_t kTokCadena = 64;
inline constexpr std::uint8_t kTokMarcaNC = 65;         // the mark "&"
inline constexpr std::uint8_t kTokVacio = 66;           // "" or " "; also before the first token
inline constexpr std::uint8_t kTokMarcaGuion = 67;      // the mark "-"
inline constexpr std::uint8_t kTokArroba = 94;          // @
inline constexpr std::uint8_t kTokMarcaNS = 95;         // the mark "+"
inline constexpr std::uint8_t kTokBarra = 114;          // |

// Number kinds.
inline constexpr std::uint8_t kNumeroEntero = 25;
inline constexpr std::uint8_t kNumeroReal = 44;

// Keyword tables.
inline constexpr std::uint8_t kTablaInterna = 0;
inline constexpr std::uint8_t kTablaIdioma = 1;

// Open ends of numeric ranges.
inline constexpr double kRangoAbiertoInferior = -1.0E300;
inline constexpr double kRangoAbiertoSuperior = 1.0E300;

// One error: its message number, the 1-based position where it was found and
// the token being read then (0-based character indices, fin exclusive).
struct TErrorLex {
    int numero = 0;
    int posicion = 0;
    int inicio = 0;
    int fin = 0;
};

// One scanned token: inicio and fin are 0-based character indices (fin
// exclusive) in the scanned text.
struct TTokenLex {
    std::uint8_t tipo = kTokVacio;
    std::string texto;
    std::string textoSuperior;
    double numero = 0.0;
    double numeroSuperior = 0.0;
    int inicio = 0;
    int fin = 0;
};

class TAnaLex {
public:
    // Numbers are read with the regional decimal separator.
    TAnaLex();
    explicit TAnaLex(char separadorDecimal);
    virtual ~TAnaLex() = default;
    TAnaLex(const TAnaLex&) = default;
    TAnaLex& operator=(const TAnaLex&) = default;

    // Starts scanning a text; the keyword table is kept.
    bool Iniciar(std::string_view texto);
    void SiguienteToken();
    // Counts an error and, when messages are collected, appends its line.
    void Error(int n);

    std::uint8_t Token() const { return e_.token; }
    std::uint8_t TokenAnterior() const { return e_.anterior; }
    std::uint8_t TipoNumero() const { return e_.tipoNumero; }
    // Identifier (upper-cased), keyword name or string contents.
    const std::string& TextoToken() const { return e_.texto; }
    // Upper end of a string range.
    const std::string& TextoSuperior() const { return e_.textoSup; }
    // Value of a number, date or time; lower end of a range.
    double Numero() const { return e_.numero; }
    double NumeroSuperior() const { return e_.numeroSup; }
    int InicioToken() const { return e_.inicio; }
    int FinToken() const { return e_.fin; }
    // 1-based position of the next character to scan.
    int Posicion() const { return e_.pos; }
    int LongitudTexto() const { return static_cast<int>(scan_.size()); }
    TTokenLex TokenActual() const;
    // The source text (as typed) of the characters [inicio, fin).
    std::string FuenteEntre(int inicio, int fin) const;

    std::uint8_t TablaPalabras() const { return tabla_; }
    void SetTablaPalabras(std::uint8_t tabla) { tabla_ = tabla; }
    char SeparadorDecimal() const { return separador_; }
    void SetSeparadorDecimal(char separador) { separador_ = separador; }

    bool RecogerMensajes() const { return recoger_; }
    void SetRecogerMensajes(bool valor) { recoger_ = valor; }
    const std::string& TextoErrores() const { return e_.textoErrores; }
    int NumErrores() const { return static_cast<int>(e_.errores.size()); }
    const std::vector<TErrorLex>& Errores() const { return e_.errores; }

protected:
    void LeerIdentificador();
    void LeerNumero();
    bool BuscarPalabraClave();

private:
    struct Estado {
        int pos = 1;
        std::uint8_t token = kTokVacio;
        std::uint8_t anterior = kTokVacio;
        std::uint8_t tipoNumero = kNumeroEntero;
        std::string texto;
        std::string textoSup;
        double numero = 0.0;
        double numeroSup = 0.0;
        int inicio = 0;
        int fin = 0;
        std::string textoErrores;
        std::vector<TErrorLex> errores;
    };

    // The scan character at a 1-based position, or -1 outside the text.
    int Car(int p) const;
    void SaltarBlancos(int& p) const;
    void LeerSimbolo(int c);
    void LeerOperador(int c);
    void LeerComillas();
    void LeerCadena();
    void LeerRangoNumerico();
    void LeerRangoAbierto();
    bool SigueOperando();
    double LeerValorNumerico(bool negativo);
    double LeerNumeroConSigno();
    bool LeerFechaHora(int& p, double& valor) const;
    bool LeerHora(int& p, double& valor) const;
    bool LeerFecha(int& p, double& valor) const;
    bool LeerEnteroTexto(int& p, int& valor) const;
    // Position of the next double quote from p, or one past the end.
    int BuscarComillas(int p) const;

    std::string scan_;                // Windows-1252, one byte per character
    std::string fuente_;              // UTF-8 as passed in
    std::vector<std::size_t> offsets_;  // byte offset in fuente_ of each character, and the end
    Estado e_;
    char separador_;
    std::uint8_t tabla_ = kTablaIdioma;
    bool recoger_ = false;
    int profundidad_ = 0;
};

// Rebuild the keyword tables and the signature list from the current text
// lists; the shell calls them once at start-up after CargarTextosIdioma. Until
// then the first use builds them (with the Spanish texts while the lists are empty).
void CargarPalabrasClave();
void CargarFirmasFunciones();

// The function signatures of the interface language, sorted (59 entries).
const std::vector<std::string>& FirmasFunciones();

// First position 19..93 whose text in table 1 (interface language) or 0
// (internal) equals the text exactly; 0 when none.
int IndiceNombreFuncion(std::string_view texto, std::uint8_t tabla);

// Formula translation between the interface language and the internal names.
std::string TraducirFormulaAInterna(std::string_view texto);
std::string TraducirFormulaAIdioma(std::string_view texto);

// True when the first token of the text, with the internal keywords, is an identifier.
bool EsIdentificador(std::string_view texto);

// Every token of a text up to the end token (not included), for colouring.
std::vector<TTokenLex> TokenizarFormula(std::string_view texto, std::uint8_t tabla = kTablaIdioma);

// The interface language's names of the keywords Y and O.
struct TConectoresLogicos {
    std::string y;
    std::string o;
};
TConectoresLogicos ConectoresLogicos();
