#pragma once
// "Calcular variables" without its window: rows of target := expression where
// the condition holds, their settings text ("Calcular variable"), the checks
// in their order (creating the missing targets, removed again on a refusal)
// and the run over the active records. A row's condition is compiled once and
// evaluated in the pass, so the study's selection is never rewritten; records
// outside it keep their values, and a value at or below -1.0E300 or not
// finite is stored empty. Rows are numbered from 1 as the grid shows them.
#include <optional>
#include <string>
#include <vector>

#include "transform/FilasEnBloques.h"
#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloCalVar = "Calcular variables";
inline constexpr const char* kCabeceraCalVar = "Calcular variable";
inline constexpr const char* kRepeticionCalVar = "~macroCalVar.txt";
inline constexpr int kLargoMaximoDestinoCalVar = 20;

const TDescriptorDialogo& DescriptorCalVar();

struct TFilaCalVar {
    std::string nombre{};
    std::string expresion{};
    std::string condicion{};
    bool Vacia() const { return nombre.empty() && expresion.empty() && condicion.empty(); }
};

struct TResultadoCalVar {
    std::vector<int> creadas{};  // the targets made by the accept, by index
    int filasFallidas = 0;       // rows whose program failed while running
    bool juntas = false;         // the rows ran together over blocks of records
    bool exito = false;
};

class TCalVar : public TDialogoMarco {
public:
    TCalVar() : TDialogoMarco(DescriptorCalVar()) {}

    std::vector<TFilaCalVar> Filas{};

    EscritorParametros Escritor() const override;
    // The rows are reset once the header matched.
    bool Leer(LectorParametros& lector) override;
    // The checks row by row, creating the missing targets (emptied); on a
    // refusal its message is shown and the targets made are deleted again.
    std::optional<TRechazoDialogo> Validar() override;
    // The rows over the active records; the study marked modified.
    void Calcular();
    // Off, the rows run one after the other over every record, as they do
    // when they cannot go together; the results are the same either way.
    void FilasJuntas(bool juntas) { juntas_ = juntas; }

    const TResultadoCalVar& Resultado() const { return resultado_; }
    const std::optional<TRechazoDialogo>& Rechazo() const { return rechazo_; }

protected:
    bool Trabajar() override {
        Calcular();
        return true;
    }

private:
    // The rows to run, as programs, with the rows whose condition is taken anew.
    std::vector<TFilaEnBloques> FilasAEjecutar() const;

    // The rows that validation let through (a trailing row with a name only is left out).
    int filasValidas_ = 0;
    bool juntas_ = true;
    TResultadoCalVar resultado_{};
    std::optional<TRechazoDialogo> rechazo_{};
};
