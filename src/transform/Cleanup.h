#pragma once
// "Validar" without its window: rows of variables and a condition that
// describes a faulty case; every record of the study is tried against each
// condition (compiled once) and the records that meet it are listed in the
// results, one table per row with a running number and the row's variables,
// then their count.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloCleanup = "Validar";
inline constexpr const char* kCabeceraCleanup = "Cleanup";
inline constexpr const char* kTituloResultadoCleanup = "Resultado de depuración";

const TDescriptorDialogo& DescriptorCleanup();

struct FilaValidacion {
    std::string variables{};  // names joined by ";"
    std::string condicion{};
    bool operator==(const FilaValidacion&) const = default;
};

class TCleanup : public TDialogoMarco {
public:
    TCleanup() : TDialogoMarco(DescriptorCleanup()) {}

    // The grid's rows below its header, the blank entry row usually last.
    std::vector<FilaValidacion> Filas{FilaValidacion{}};

    // The rows an accept takes: all but a blank last one.
    std::vector<FilaValidacion> FilasUsadas() const;

    EscritorParametros Escritor() const override;
    // A count that is no number, or more rows than the text holds, loads nothing.
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;
    // The listing of every row's records into the results' open block.
    void ValidarRegistros() const;

protected:
    bool Trabajar() override;
};
