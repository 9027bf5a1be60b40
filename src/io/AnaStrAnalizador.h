#pragma once
// The recursive-descent parser behind TAnaStr: one routine per section, the
// first error kept (with the span of the current symbol), every loop left as
// soon as an error is kept. The definition is built in the analyser's work
// study, which is the current study while the text is parsed.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "io/AnaStr.h"
#include "io/AnaStrLexico.h"
#include "study/Estudi.h"


// A value read after "key =".
struct ValorStr {
    bool si = false;
    std::int32_t entero = 0;
    double real = 0;
    std::string texto;
};

enum class TipoValorStr { Bandera, Interruptor, Entero, Decimal, Color, Texto };

// One key of a settings body: its value kind and the value a bad number
// takes, what it sets in the study options and what in each variable of
// the block (null where the key does not reach that level).
struct ClaveStr {
    Pal palabra;
    TipoValorStr tipo;
    std::int32_t defecto = 0;
    double defectoReal = 0;
    void (*estudio)(TPropietats&, const ValorStr&) = nullptr;
    void (*variable)(TVariable&, const ValorStr&, int tipoBloque) = nullptr;
};

class TAnalizadorStr {
public:
    TAnalizadorStr(TAnaStr& anaStr, TEstudi& trabajo, std::string_view texto);

    // Parses the whole text; then, when it ended well, defines the bases.
    void Ejecutar();

private:
    struct Bloque {
        int tipo = 0;  // the type code of its letter
        std::vector<int> indices;
    };
    struct Lugar {
        std::size_t inicio = 0;
        std::size_t fin = 0;
        int linea = 0;
    };
    struct BaseLeida {
        std::string nombre;
        std::string condicion;
        Lugar lugar;
    };

    // ---- symbols and errors
    void Siguiente();
    bool Es(TipoSimbolo t) const { return sim_.tipo == t; }
    bool EsPalabra(Pal p) const { return sim_.tipo == TipoSimbolo::Palabra && sim_.palabra == p; }
    bool Esperar(TipoSimbolo t, int error);
    void Error(int numero);
    void ErrorEn(int numero, const Lugar& lugar);
    Lugar LugarActual() const;
    bool LeerTexto(int error, std::string& texto);
    bool LeerValor(const ClaveStr& clave, int error, ValorStr& valor);
    // A top-level keyword or the end of the text follows: the section has no body.
    bool SinCuerpo() const;
    // "{" item {"," item} "}", an empty list allowed.
    void Lista(int error, const std::function<void()>& elemento);
    // "{" key = value ... "}" over the table's keys; otros reads a keyword
    // that is no key of the table and answers whether it did.
    void CuerpoClaves(std::span<const ClaveStr> claves, int error, bool enVariable,
                      const std::function<bool()>& otros = {});

    // ---- variables and codes (AnaStrVariables.cpp)
    void BloqueVariables();
    bool CabeceraVariables(std::vector<std::pair<int, int>>& columnas);
    bool CrearVariablesBloque(const std::vector<std::string>& nombres, const std::vector<std::pair<int, int>>& columnas);
    void AtributosVariables();
    void BloqueCodigosComunes();
    void Codigos(int tipoDefinicion);
    void MarcasClase();
    void Saltos(bool filtros);
    void Controles();
    // f(index, variable) for every variable of the current block.
    template <class F>
    void CadaVariable(F f);

    // ---- settings sections (AnaStrAjustes.cpp)
    void SeccionTabulacion(bool enVariable);
    void SubseccionTabulacion(bool enVariable);
    void Ponderacion(bool enVariable);
    void RangosEstadisticos();
    void OrdenCodigos();
    void Bases();
    void SeccionPagina();
    void SeccionVisualizacion();
    void SeccionGenerales();
    void DefinirBases();

    TAnaStr& anaStr_;
    TEstudi& trabajo_;
    TLexicoStr lexico_;
    SimboloStr sim_;
    bool error_ = false;
    Bloque bloque_;
    std::vector<BaseLeida> bases_;
};

template <class F>
void TAnalizadorStr::CadaVariable(F f) {
    for (int i : bloque_.indices)
        if (TVariable* v = trabajo_.Variable(i)) f(i, *v);
}
