#pragma once
// "Agrupar códigos" without its window: jobs of (origin, group variable, kind
// of total). Each code of the group variable is a group whose definition
// lists the origin's code values in it; each job copies the origin into "$" +
// its name with one total code per group, placed as the kind says, and the
// origin's values on the active records.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

class EscritorParametros;
class LectorParametros;

inline constexpr const char* kTituloAgrupCod = "Agrupar códigos";
inline constexpr const char* kCabeceraAgrupCod = "Agrupar codigos";
// Names holding it are taken to hold group definitions.
inline constexpr const char* kMarcaGrupos = "GDC_";
// The kinds of total, by number.
inline constexpr const char* kTiposTotal[] = {"Al principio",
                                             "Al final",
                                             "En los grupos (al principio)",
                                             "En los grupos (al final)",
                                             "Sólo totales",
                                             "Al final numerada"};

const TDescriptorDialogo& DescriptorAgrupCod();

// The kind's number; -1 for a text that is none of them.
int TipoTotalDeTexto(const std::string& texto);
// The coded variables whose upper-cased names hold "GDC_" (grupos) or not, study order.
std::vector<int> CandidatasAgrupar(bool grupos);

struct TFilaAgrupCod {
    std::string origen{};
    std::string grupos{};
    std::string tipo{};
};

class TAgrupCod : public TDialogoMarco {
public:
    // The group list starts with the "GDC_" variables.
    TAgrupCod();

    bool Reemplazar = false;
    std::vector<std::string> Grupos{};  // the group list, in order
    std::vector<TFilaAgrupCod> Filas{};

    // Appends a name the group list does not hold yet.
    void AnadirGrupo(const std::string& nombre);
    // "Restablecer": no groups, no rows.
    void Restablecer();

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    // Every row's variables, kind and group definitions, before anything is made.
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;
};
