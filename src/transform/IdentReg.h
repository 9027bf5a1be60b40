#pragma once
// "Identificar varible registro a registro" without its window: each chosen
// coded variable becomes a multiple variable with the same codes under new
// numbers, and every active record gets the new numbers of all the codes its
// value falls into. The numbers are consecutive, or group codes (a list or a
// range) are numbered from a start while the others are consecutive or keep
// their own definition.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

class EscritorParametros;
class LectorParametros;

inline constexpr const char* kTituloIdentReg = "Identificar varible registro a registro";
inline constexpr const char* kCabeceraIdentReg = "IDENTIFICAR REGISTROS";
inline constexpr const char* kPlantillaIdentReg = "VARGRP";

const TDescriptorDialogo& DescriptorIdentReg();

enum class FormaIdentificar { Consecutiva = 0, InicializandoGrupos = 1, CodigoInicializandoGrupos = 2 };

// The settings word of each form.
const char* PalabraFormaIdentificar(FormaIdentificar forma);

class TIdentReg : public TDialogoMarco {
public:
    TIdentReg() : TDialogoMarco(DescriptorIdentReg()) {}

    std::vector<std::string> Variables{};  // the chosen names, in the order added
    bool Sustituir = false;
    FormaIdentificar Forma = FormaIdentificar::Consecutiva;
    std::string Inicio = "900";
    std::string Plantilla = kPlantillaIdentReg;

    // Appends a name not yet chosen.
    void Anadir(const std::string& nombre);

    EscritorParametros Escritor() const override;
    // Names no longer in the study are skipped; the chosen list is added to.
    bool Leer(LectorParametros& lector) override;

    std::optional<TRechazoDialogo> Validar() override;
    void Identificar() const;

protected:
    bool Trabajar() override;
};
