#pragma once
// "Jerarquizar (obtener rangos)" without its window: in every active record
// the values of the chosen variables are ranked against each other, and each
// variable, or a new numeric variable made from it, receives its rank.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

class EscritorParametros;
class LectorParametros;

inline constexpr const char* kTituloRangos = "Jerarquizar (obtener rangos)";
inline constexpr const char* kCabeceraRangos = "Rangos";
inline constexpr const char* kCabeceraRangosRLQ = "Rangos RLQ";

const TDescriptorDialogo& DescriptorRangos();

// The variables offered: categorical and numeric ones, in study order.
std::vector<int> CandidatasRangos();

enum class TipoRango { Rangos = 0, Medios = 1, Repeticion = 2, Quenouille = 3 };

// The ranks one record's values receive, in the order given: the values
// sorted ascending (or descending), equal values share their mean or lowest
// position, or draw their positions at random. Its buffers serve record
// after record.
class TOrdenRangos {
public:
    TOrdenRangos(TipoRango tipo, bool descendente, std::mt19937& azar)
        : tipo_(tipo), descendente_(descendente), azar_(azar) {}
    void Calcular(const std::vector<double>& valores, std::vector<double>& rangos);

private:
    struct Posicionado {
        double valor;  // negated for the descending order
        std::uint32_t posicion;
    };
    static constexpr std::size_t kInsercionHasta = 32;
    void Ordenar(const std::vector<double>& valores);
    void Sortear(std::size_t desde, std::size_t n, std::vector<double>& rangos);

    TipoRango tipo_;
    bool descendente_;
    std::mt19937& azar_;
    std::vector<Posicionado> orden_{};
    std::vector<std::uint8_t> tomado_{};
};

class TRangos : public TDialogoMarco {
public:
    TRangos();

    std::vector<std::string> Variables{};  // "Variables a utilizar", in the order chosen
    TipoRango Tipo = TipoRango::Rangos;
    bool Descendente = false;   // "De mayor a menor"
    bool EnOtras = true;        // "En otras": ranks go into new variables
    bool Especiales = false;    // "Incluir valores especiales en el cálculo"

    // "Restablecer": no variables; the options stay.
    void Restablecer() { Variables.clear(); }
    // The draws of "Rangos" among tied values start again from this seed.
    void Sembrar(std::uint32_t semilla) { azar_.seed(semilla); }

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

    void CalcularRangos();

protected:
    // A dialog of its own caption and first line over the same settings,
    // reader and pass (the calculation centre's ranks).
    explicit TRangos(const TDescriptorDialogo& descriptor);

    bool Trabajar() override;
    // Whether the text opens with this dialog's first line (read past it).
    virtual bool LeerCabecera(LectorParametros& lector);
    // The variable each source's rank goes into, in the sources' order.
    virtual std::vector<int> Destinos(const std::vector<int>& fuentes) const;
    // The study indices of the chosen variables the study has, in order.
    std::vector<int> Indices() const;
    std::string Titulo() const;

private:
    std::mt19937 azar_;
};
