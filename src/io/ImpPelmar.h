#pragma once
// The import of a study of the older DOS sibling, Pelmar: a variables file
// ("abcVAR.BAR", named from the first three characters of the data file's
// name) and a data file. The variables file is read into the importer's own
// staging of each variable (its column, the columns its field spans, its
// codes as label and definition); the conditions and formulas of the file
// are translated into the formula language, the codes renumbered, checked
// against their variable's type and made at the end. The steps work on the
// current study; Importar builds into a fresh study, shown as current
// meanwhile, and swaps it into the current one only when the import ends well.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "io/ImpPelmarCondicion.h"
#include "io/ImpPelmarFichero.h"
#include "io/ImpPelmarInforme.h"
#include "io/ImpPelmarLineas.h"
#include "io/ImpPelmarTextos.h"
#include "platform/IndiceTextos.h"

class TEstudi;

// The type codes the importers create.
namespace tipo_pelmar {
inline constexpr int kCategorica = 1;
inline constexpr int kMultiple = 2;
inline constexpr int kNumerica = 3;
inline constexpr int kOrdinal = 4;
inline constexpr int kAlfanumerica = 5;
inline constexpr int kFecha = 6;
inline constexpr int kHora = 7;
inline constexpr int kExpresion = 13;
inline constexpr int kVirtual = 14;
}  // namespace tipo_pelmar

// The labels of a no-answer code ("N/C", "N/S,N/C", "NS/NC"), upper-cased first.
bool EsEtiquetaNoContesta(std::string_view etiqueta);

struct CodigoPelmar {
    std::string etiqueta;
    std::string definicion;
};

// What the importer keeps of a variable of the current study while it reads.
struct FichaPelmar {
    std::string nombre;      // as the variables file writes it
    int columna = 0;         // first column in the record (1-based); 0 none
    int ancho = 0;           // the columns its field spans
    bool mitadHora = false;  // the time half of a date-and-time pair
    bool numerada = false;   // its codes carry their numbers already
    std::string formula{};   // an expression variable's formula as the file writes it
    std::vector<CodigoPelmar> codigos{};
};

// The variables file of a data file: its folder, the first three characters
// of its name and the suffix ("VAR.BAR"); a name differing only in the case
// of its letters is taken when the exact one is not there.
std::string FicheroCompaneroPelmar(const std::string& datos, const std::string& sufijo);

// The definitions of alphanumeric, date and time codes in the formula
// language, for both importers: cut at "-" (texts) or "_" (dates, times) and
// at the list separator, each piece quoted or read as YYMMDD or HHMMSS padded
// to six characters, the cutting characters kept between them.
void DefinicionesAlfanumericas(std::vector<CodigoPelmar>& codigos);
void DefinicionesFecha(std::vector<CodigoPelmar>& codigos, const TTextosPelmar& textos);
void DefinicionesHora(std::vector<CodigoPelmar>& codigos);

class TImpPelmar : public TColumnasPelmar {
public:
    static constexpr std::uint8_t kModoPlano = 0;
    static constexpr std::uint8_t kModoSurelo = 1;

    explicit TImpPelmar(TInformePelmar& informe);

    // The whole import of the data file; false, the current study unchanged,
    // when the variables file or the data file cannot be opened.
    bool Importar(const std::string& datos, std::uint8_t modo);
    // The variables file was read (a failure after it is told in the report).
    bool VariablesLeidas() const { return variablesLeidas_; }

    // The steps of Importar on the current study.
    bool LeerVariables(const std::string& fichero);
    // Appends the file's records; false, "No se puede abrir el fichero ..."
    // in the report, when it cannot be opened.
    bool LeerDatos(const std::string& fichero);
    void TerminarEstudio();

    // True when the text is a well-formed record condition; cumple tells
    // whether it holds on the record (false without one).
    bool EvaluarCondicion(const std::string& condicion, bool& cumple, const std::string* registro) const;
    // The form column, bracket, one character, bracket ("25(X)"); cumple
    // when the record holds that character there and it is not "&".
    bool EsCodigoCaracter(const std::string& definicion, const std::string* registro, bool& cumple) const;
    // Six characters YYMMDD and HHMMSS as the study's date and time texts.
    std::string TextoFecha(std::string_view seis) const { return textos_.TextoFecha(seis); }
    static std::string TextoHora(std::string_view seis) { return TTextosPelmar::TextoHora(seis); }

    // Lines of the file being read (see TLineasPelmar).
    bool LeerLinea(std::string_view& linea);
    void RetrocederLinea() { lineas_.RetrocederLinea(); }
    std::int32_t PosicionLinea() const { return static_cast<std::int32_t>(lineas_.PosicionLinea()); }

    // The staged codes of a variable by index.
    int NumCodigos(int variable) const;
    std::string EtiquetaCodigo(int variable, int indice) const;
    std::string DefinicionCodigo(int variable, int indice) const;
    // Stores the code at the index, or appends it past the end; an empty
    // definition is "99999" and a lone "." is "10".
    void PonerCodigo(int variable, int indice, const std::string& definicion, const std::string& etiqueta);

    const FichaPelmar& Ficha(int variable) const { return fichas_[static_cast<std::size_t>(variable)]; }
    // The first variable in study order whose field covers the column; -1 none.
    int VariableEnColumna(int columna) const;
    // The variable of a name as the file writes it; -1 none.
    int IndiceVariablePelmar(std::string_view nombre) const;

    // A condition or formula of the file in the formula language; "0=1" or
    // "0" when it cannot be translated.
    std::string TraducirCondicion(const std::string& condicion) const;
    std::string TraducirExpresion(const std::string& formula) const;
    // The definition is a well-formed record condition.
    bool EsCondicion(const std::string& definicion) const;

    // The rewritings of one variable's staged definitions.
    void CodigosAlfanumericos(int variable);
    void CodigosFecha(int variable);
    void CodigosHora(int variable);
    void CodigosVirtuales(int variable);
    void NormalizarCodigos(int variable);

    bool PorNombre(std::string_view nombre, ReferenciaPelmar& r) const override;
    bool PorColumna(int columna, bool multiple, ReferenciaPelmar& r) const override;

    std::uint8_t Modo = kModoPlano;

private:
    // A variable's block: the codes of its own lines, before their type's
    // reading, or copied from another variable as it has them (propios tells
    // which); its mark.
    struct Bloque {
        std::vector<CodigoPelmar> codigos;
        std::vector<bool> propios;
        int marca = 0;
    };

    void LineaBase(std::string_view linea, const std::string& nombre);
    void LineaVariable(std::string_view linea, const std::string& nombre, PendientePelmar& pendiente);
    // Into bloque_, whose line serves every variable.
    void LeerBloqueCodigos();
    // clave: the name upper-cased, as nombres_ keeps it.
    void CrearVariables(const std::string& nombre, std::string_view clave, int tipo, std::string_view columna,
                        const std::string& etiqueta, const PendientePelmar& pendiente);
    // The variable with the block's codes read by its type; the last variable
    // of the block takes them, others copy them.
    int Crear(const std::string& nombre, std::string_view clave, int tipo, const std::string& etiqueta, bool ultima);
    void FijarColumna(int variable, std::string_view texto, int desplazamiento);

    bool TraducirConector(std::string_view t, std::size_t& p, std::string& r) const;
    bool TraducirTermino(std::string_view t, std::size_t& p, std::string& r) const;
    bool TraducirReferencia(std::string_view t, std::size_t& p, int& variable) const;
    std::string TraducirLista(int variable, std::string_view lista) const;
    std::string TraducirOperando(std::string_view operando) const;

    void ConvertirCodigosCaracter();
    void ActualizarVariable(int variable);
    void RenumerarCodigos(int variable);
    void FijarDecimales(int variable);
    void ComprobarCodigos(int variable);
    void CrearCodigos();

    std::string Oem(std::string_view bytes) const { return textos_.Oem(bytes); }
    TEstudi& Estudio() const;
    int Tipo(int variable) const;
    std::string NombreEntreComillas(int variable) const;
    void Informar(const std::string& linea) { informe_.Anadir(linea); }

    TInformePelmar& informe_;
    TTextosPelmar textos_;
    TLineasPelmar lineas_;
    std::vector<FichaPelmar> fichas_;
    TIndiceTextos nombres_;  // upper-cased file names
    std::size_t ultimaPosicion_ = 0;  // where the last line read begins
    std::string ultimaLinea_;         // its start, for the end test
    std::string nivelSuperior_;       // a top-level line that had NUL bytes, kept while its block is read
    bool variablesLeidas_ = false;
    Bloque bloque_;
};
