#pragma once
// The import of a Pelmar study of the later layout, whose variables file is
// the companion "abcQTV.BAR": filters in place of bases (a filter's failing
// condition leaves the variables after it "-" on that record), union and
// formula variables, valid-value lines, its own record decoding and its own
// way of finishing the codes. It shares the line reader, the OEM texts, the
// year pivot, the record assembly and the condition parser with the older
// layout's importer, and writes to the same report. Importar builds into a
// fresh study swapped into the current one only when the import ends well.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "io/ImpPelmar.h"
#include "platform/IndiceTextos.h"

// What the importer keeps of a variable of the current study while it reads.
struct FichaPelmarPep {
    enum class Clase { Normal, Filtro, Union, Formula };
    std::string nombre;      // as the file writes it
    Clase clase = Clase::Normal;
    int columna = 0;         // first column in the record (1-based); 0 none
    int ancho = 0;           // the columns of its field
    bool mitadHora = false;  // the time half of a date-and-time pair
    std::vector<CodigoPelmar> codigos{};
    // Valid-value lines; a union's names or a formula as its first line.
    std::vector<std::string> extra{};
};

class TImpPelmarPep : public TColumnasPelmar {
public:
    explicit TImpPelmarPep(TInformePelmar& informe);

    // The whole import; false, the current study unchanged, when the
    // companion or the data file cannot be opened.
    bool Importar(const std::string& datos);
    bool VariablesLeidas() const { return variablesLeidas_; }

    bool LeerVariables(const std::string& fichero);
    bool LeerDatos(const std::string& fichero);
    void TerminarEstudio();

    // True when the text is a well-formed record condition of this layout;
    // cumple tells whether it holds on the record.
    bool EvaluarCondicion(const std::string& condicion, const std::string& registro, bool& cumple) const;

    const FichaPelmarPep& Ficha(int variable) const { return fichas_[static_cast<std::size_t>(variable)]; }
    // The first variable whose column is exactly the given one; -1 none.
    int VariableEnColumnaExacta(int columna) const;
    int IndiceVariablePelmar(std::string_view nombre) const;

    bool PorNombre(std::string_view nombre, ReferenciaPelmar& r) const override;
    bool PorColumna(int columna, bool multiple, ReferenciaPelmar& r) const override;

private:
    struct Bloque;

    void LineaFiltro(std::string_view linea, const std::string& nombre);
    void LineaVariable(std::string_view linea, const std::string& nombre, PendientePelmar& pendiente);
    Bloque LeerBloque();
    int Crear(const std::string& nombre, int tipo, const std::string& etiqueta, const Bloque& bloque,
              FichaPelmarPep::Clase clase);
    bool FijarColumna(int variable, const std::string& texto, int desplazamiento);
    void Borrar(int variable);

    void ActualizarVariable(int variable);
    void AnadirCodigosUnion(int variable);
    void ReescribirCodigos(int variable);
    void FijarAnchoYDecimales(int variable);

    std::string Oem(std::string_view bytes) const { return textos_.Oem(bytes); }
    TEstudi& Estudio() const;
    int Tipo(int variable) const;
    void Informar(const std::string& linea) { informe_.Anadir(linea); }
    void Reindexar();

    TInformePelmar& informe_;
    TTextosPelmar textos_;
    TLineasPelmar lineas_{TLineasPelmar::Corte::RetornoONulo};
    std::vector<FichaPelmarPep> fichas_;
    TIndiceTextos nombres_;  // upper-cased file names
    std::string ultimaLinea_;
    bool variablesLeidas_ = false;

    friend class TLectorRegistrosPep;
};
