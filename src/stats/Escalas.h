#pragma once
// "Análisis de Escalas" without its window, in its two modes: scales (the
// row variables' marginal table with the scales flag, shown or stored as the
// study's table destination says) and reliability (the rows are the items
// of stats/Fiabilidad.h). The settings text "Escalas" / "Fiabilidad" (the
// mode's header, "Variables de columnas", the names, the method index), the
// checks, and the run per calculation-group pass.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tabulation/TablasBasicas.h"
#include "transform/MarcoDialogo.h"

class PasadaGrupo;
class SalidaEstadisticos;
class TTabBasMar;

inline constexpr const char* kTituloEscalas = "Análisis de Escalas";
inline constexpr const char* kCabeceraEscalas = "Escalas";
inline constexpr const char* kCabeceraFiabilidad = "Fiabilidad";

enum class ModoEscalas { Fiabilidad = 0, Escalas = 1 };

const TDescriptorDialogo& DescriptorEscalas(ModoEscalas modo);

// The row variables the checks refuse in the scales mode, once those without
// codes are coded: a different number of codes than the first one's, or
// different labels position by position. The message, or none.
std::optional<std::string> CodigosDistintosEscalas(const std::vector<int>& variables);

class TEscalas : public TDialogoMarco {
public:
    explicit TEscalas(ModoEscalas modo);
    // Codes the checks made for an accept that never ran are taken away.
    ~TEscalas() override;
    TEscalas(const TEscalas&) = delete;
    TEscalas& operator=(const TEscalas&) = delete;

    ModoEscalas Modo() const { return modo_; }
    // listboxFil: each row variable with its bases (-1 the total base).
    std::vector<TFilaBasica> Filas{};
    // "Estudios": 0 "Método Normal", 1 "Método de las covarianzas".
    int Estudios = 0;
    // Scales mode: "Salida al editor", "Salida a una rejilla", "Realizar gráfico de perfil".
    bool EditCheck = false;
    bool TablaCheck = true;
    bool CheckGraf = false;
    // Scales mode: the table's header and footer with their alignments (0 left, 1 centre, 2 right),
    // taken from the study at creation and stored back by the accept.
    std::string CabTab{};
    int AliCabTab = 0;
    std::string PieTab{};
    int AliPieTab = 2;
    // Where the reliability report goes; the results document when none.
    SalidaEstadisticos* Salida = nullptr;
    // Where each scale table goes; the study's table destination when empty.
    std::function<void(std::unique_ptr<TTabBasMar>)> Entregar{};

    // Appends the variable with the total base unless the list holds it.
    bool Anadir(int variable);
    void Restablecer() { Filas.clear(); }

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;

protected:
    bool Trabajar() override;

private:
    std::vector<int> Variables() const;
    bool TrabajarEscalas();
    void TablaEscalas(int variable, int codigo);
    bool TrabajarFiabilidad();
    void Fiabilidad(const PasadaGrupo& pasada, SalidaEstadisticos& salida);

    ModoEscalas modo_;
    int decimales_ = 2;
    // The row variables coded for the checks and the table, uncoded again after.
    std::vector<std::string> codificadas_{};
};
