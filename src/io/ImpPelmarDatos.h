#pragma once
// The records of a Pelmar data file decoded into the current study: each
// variable's field cut from the record's bytes by a plan made once (its
// kind, column, width and its condition codes parsed), the values of a run
// of records gathered per variable and written through the study's bulk
// setters. Texts are decoded from OEM only once cut.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "io/ImpPelmarCondicion.h"
#include "io/ImpPelmarLineas.h"

class TImpPelmar;
class TEstudi;
class TTextosPelmar;

class TLectorRegistrosPelmar {
public:
    // The plan of every variable of the current study; a condition on a
    // column of a type without comparable values is reported once.
    TLectorRegistrosPelmar(const TImpPelmar& importador, const TTextosPelmar& textos, bool surelo,
                           const std::function<void(const std::string&)>& informar);

    // The next record of the study from its bytes.
    void Decodificar(std::string_view registro);
    // Writes the records decoded so far that are not in the study yet.
    void Volcar();
    int Decodificados() const { return decodificados_; }
    // Records shorter than the columns the variables take, and the first of them (1-based).
    int Cortos() const { return cortos_; }
    int PrimerCorto() const { return primerCorto_; }

private:
    enum class Clase { Nada, Categorica, Multiple, Numerica, Alfanumerica, Caracteres, Fecha, FechaSurelo, Hora };
    struct CodigoCondicion {
        TCondicionPelmar condicion;
        bool noContesta = false;
    };
    struct Campo : ValoresPelmar {
        int variable = 0;
        Clase clase = Clase::Nada;
        int columna = 0;
        int ancho = 0;
        bool mitadHora = false;
        std::vector<CodigoCondicion> condiciones{};
        std::vector<std::pair<int, char>> caracteres{};
    };

    void Categorica(Campo& c, std::string_view r);
    void Multiple(Campo& c, std::string_view r);
    void Numerica(Campo& c, std::string_view r);
    std::string Alfanumerica(const Campo& c, std::string_view r) const;
    std::string Caracteres(const Campo& c, std::string_view r) const;
    std::string Fecha(const Campo& c, std::string_view r) const;
    std::string Hora(const Campo& c, std::string_view r) const;

    TEstudi& estudio_;
    const TTextosPelmar& textos_;
    std::vector<Campo> campos_;
    char separador_;
    int necesarias_ = 0;  // the columns the variables take
    int decodificados_ = 0;
    int volcados_ = 0;
    int cortos_ = 0;
    int primerCorto_ = 0;
};
