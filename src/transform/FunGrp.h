#pragma once
// "Calcular en grupo de registros" without its window: the active records that
// share a value of the group variable form a group, and each variable to
// compute gets, per group, an identification of its codes or values, the
// group's statistics, order numbers or a running sum. The results go to new
// variables of the current study, or to a new study of one record per group
// ("Grupo" first) saved to a file. A condition limits the records that
// contribute; with unit calculation groups the run repeats per code.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

class EscritorParametros;
class LectorParametros;

inline constexpr const char* kTituloFunGrp = "Calcular en grupo de registros";
inline constexpr const char* kCabeceraFunGrp = "Funciones grupos";
inline constexpr const char* kPlantillaFunGrp = "VARGRP";

const TDescriptorDialogo& DescriptorFunGrp();

// The statistics in the order their targets are made.
enum class EstadisticoGrupo { Suma, Maximo, Minimo, Media, Desviacion, Varianza, Casos };
inline constexpr int kNumEstadisticosGrupo = 7;

// One group's accumulators over its valid values: count, sum, extremes and the
// sums of the values less the first one (so a large mean keeps the digits of a
// small spread).
class TAcumuladorGrupo {
public:
    void Anadir(double v);
    int Casos() const { return n_; }
    // Empty (nullopt) where the group has no valid value; Suma is 0 then.
    std::optional<double> Valor(EstadisticoGrupo e) const;
    // The seven in their order, the blank mark where Valor is empty.
    std::array<double, kNumEstadisticosGrupo> Valores() const;

private:
    int n_ = 0;
    double suma_ = 0.0;
    double maximo_ = 0.0;
    double minimo_ = 0.0;
    // Welford's running mean and Σ(v - mean)², which keep their digits
    // whatever the first value.
    double media_ = 0.0;
    double cuadrados_ = 0.0;
};

// For the tests: false accumulates the statistics a group at a time, the
// way the records-in-order pass must match.
void FijarEstadisticosPorRegistros(bool porRegistros);

enum class SalidaGrupos { EstudioActual = 0, NuevoEstudio = 1 };

class TFunGrp : public TDialogoMarco {
public:
    TFunGrp() : TDialogoMarco(DescriptorFunGrp()) {}

    std::string Grupo{};                   // the group variable's name
    std::vector<std::string> Variables{};  // to compute, in the order added
    std::string Condicion{};
    bool Identificar = true;
    bool IdentificarValor = false;
    bool Estadisticos[kNumEstadisticosGrupo] = {};
    bool OrdenAscendente = false;
    bool OrdenDescendente = false;
    bool Acumular = false;
    SalidaGrupos Salida = SalidaGrupos::EstudioActual;
    bool UsarGruposCalculo = false;
    std::string Plantilla = kPlantillaFunGrp;
    // The new study's file; written after the settings when known, asked for
    // (ElegirFichero) when empty.
    std::string Fichero{};
    // The window's save dialog; "" cancels. Without one an empty Fichero ends the accept.
    std::function<std::string()> ElegirFichero{};

    // Appends a name not yet chosen.
    void Anadir(const std::string& nombre);
    // "Restablecer": no group variable, no variables, no condition.
    void Restablecer();

    EscritorParametros Escritor() const override;
    // A group variable or a variable to compute that is missing is reported
    // and the reading stops, keeping what was read.
    bool Leer(LectorParametros& lector) override;

    // The checks in their order; with "Nuevo estudio" also the file and the
    // overwrite question. A cancelled choice refuses without a message.
    std::optional<TRechazoDialogo> Validar() override;
    // Every run (per calculation-group code, or one); false when the new
    // study could not be saved (the message shown, an old file intact).
    bool Calcular();

protected:
    bool Trabajar() override;
};
