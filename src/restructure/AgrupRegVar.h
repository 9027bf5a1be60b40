#pragma once
// "Crear subfichero agrupando (variables y registros)" without its window: a
// new study with one record per group of the selected records (grouped by the
// value of a grouping variable), holding the grouping variable, the fixed
// variables of the group's first record and, for every related variable and
// code of a pivot variable, the value of the group's record holding that code.
// The selected records are ordered through a permutation: the current study
// is never changed. The settings text "RECREAR FICHERO PRINCIPAL".
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloAgrupRegVar = "Crear subfichero agrupando (variables y registros)";
inline constexpr const char* kCabeceraAgrupRegVar = "RECREAR FICHERO PRINCIPAL";
inline constexpr const char* kAccionAgrupRegVar = "Recrear Fichero Principal";

const TDescriptorDialogo& DescriptorAgrupRegVar();

class TAgrupRegVar : public TDialogoMarco {
public:
    TAgrupRegVar() : TDialogoMarco(DescriptorAgrupRegVar()) {}

    std::string Agrupar{};
    std::string Pivote{};
    std::vector<std::string> Fijas{};
    std::vector<std::string> Relacionadas{};
    bool PorCodigos = true;  // spread variables by pivot code, else by related variable
    std::string Destino{};

    void Restablecer();
    // The grouping and pivot buttons over the chosen variables: false after
    // the message ("Listar datos") when they refuse.
    bool PonerAgrupacion(const std::vector<int>& elegidas);
    bool PonerPivote(const std::vector<int>& elegidas);
    // The chosen variables, then those their formulas name, to the list.
    static void AnadirALista(std::vector<std::string>& lista, const std::vector<int>& elegidas);

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

    // The selected records ordered by grouping value, then pivot value; ties
    // keep their order.
    std::vector<int> OrdenarRegistros() const;
    // -1, 0, 1: record a before, with, after b.
    int CompararRegistros(int a, int b) const;

protected:
    bool Trabajar() override;
};
