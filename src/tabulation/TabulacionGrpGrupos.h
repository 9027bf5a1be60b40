#pragma once
// The groups of a group tabulation: the selected records that share a value
// of the grouping variable form one group, numbered in the order of their
// texts. The records are ordered by group once, so each group's records are
// visited directly.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TEstudi;

struct TGruposRegistros {
    // The distinct group texts, in Windows-1252 character order (Texto);
    // when every group is a whole number shown in plain digits, the numbers
    // in Enteros instead.
    std::vector<std::string> Textos;
    std::vector<std::int64_t> Enteros;
    // Group g's records are Orden[Inicio[g]] .. Orden[Inicio[g + 1] - 1], in record order.
    std::vector<int> Inicio;
    std::vector<int> Orden;
    int NumSeleccionados = 0;

    int NumGrupos() const { return Inicio.empty() ? 0 : static_cast<int>(Inicio.size()) - 1; }
    std::string Texto(int g) const;
    int NumRegistrosGrupo(int g) const { return Inicio[static_cast<std::size_t>(g) + 1] - Inicio[static_cast<std::size_t>(g)]; }
    int PrimerRegistro(int g) const { return Orden[static_cast<std::size_t>(Inicio[static_cast<std::size_t>(g)])]; }
    std::span<const int> Registros(int g) const {
        return {Orden.data() + Inicio[static_cast<std::size_t>(g)], static_cast<std::size_t>(NumRegistrosGrupo(g))};
    }
};

enum class BusquedaGrupos { Hallados, SinGrupos, Rechazada };

// The groups of the selected records by the grouping variable's value
// (without surrounding blanks; "+", "&", "-" and blank give no group), with
// the progress display "Buscando grupos"; nothing is asked or shown.
void AgruparRegistros(TEstudi& estudio, int variable, TGruposRegistros& grupos);

// AgruparRegistros, then for no group: the message "No hay
// grupos con elementos" (caption titulo). More groups than 0.8 per
// selected record: the user is asked whether to go on.
BusquedaGrupos BuscarGrupos(TEstudi& estudio, int variable, TGruposRegistros& grupos,
                            const std::string& titulo = "Tab. grupos");

// The weight of a group: the weighting variable's value at its first record,
// 1 when the study is not weighted or that value is not valid.
double PesoGrupo(const TEstudi& estudio, const TGruposRegistros& grupos, int g);

inline constexpr const char* kSinGruposConElementos = "No hay grupos con elementos";

// Group g's records, in record order.
void RegistrosDeGrupo(const TGruposRegistros& grupos, int g, std::vector<int>& registros);

// The group condition, evaluated once over the study's records: a group
// holds it when one of its records does. Without a condition every group
// holds it; a condition that does not compile holds nowhere.
class TCondicionGrupo {
public:
    void Preparar(const std::string& condicion);
    bool Cumple(std::span<const int> registros) const { return !conCondicion_ || AlgunoCumple(registros); }
    // A condition was given.
    bool Activa() const { return conCondicion_; }

private:
    bool AlgunoCumple(std::span<const int> registros) const;

    bool conCondicion_ = false;
    std::vector<std::uint8_t> cumple_;
};
