#pragma once
// "Codificación (rectificar registros)" without its window: rows that each
// name one record by the display value of an identifier variable (and an
// optional condition), a variable and correction orders ("=n" sets, "+n" adds
// a code, "-n" removes it). The check finds each row's record through a hash
// of the identifier's values; the execution writes the corrections, keeping
// the old values; the restore writes the old values back. The history entry
// follows the execution (so a replay checks and writes again) and none
// follows the restore.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloRepararEst = "Codificación (rectificar registros)";
inline constexpr const char* kCabeceraRepararEst = "Reparar";
inline constexpr const char* kHistoricoRepararEst = "Reparar codificaciones";
inline constexpr const char* kTextoHayErrores = "Hay algún error que hay que corregir antes de ejecutar";

const TDescriptorDialogo& DescriptorRepararEst();

struct FilaReparacion {
    // Typed: the identifier's value, the variable, the condition, the orders.
    std::string identificador{};
    std::string variable{};
    std::string filtro{};
    std::string rectificacion{};
    // Found by the check and the execution.
    int registros = 0;
    std::string error{};
    std::string antiguo{};
    std::string nuevo{};
    int registro = -1;
    std::vector<std::string> extras{};
};

// The step the dialog's button takes next.
enum class PasoReparacion { Comprobar, Ejecutar, Restaurar };

class TRepararEst : public TDialogoMarco {
public:
    TRepararEst();

    std::vector<std::string> Extras{};  // names of the extra columns' variables
    std::string Identificador{};        // the identifier variable's name
    std::vector<FilaReparacion> Filas{FilaReparacion{}};
    PasoReparacion Paso = PasoReparacion::Comprobar;
    // Whether a dash found by the check is to be corrected all the same; asked by default.
    std::function<bool()> RectificarFiltrado{};

    // The rows the steps take: all but a last one without identifier.
    int NumFilasUsadas() const;
    // The orders of a text, trimmed; an item without a sign takes the text's first sign.
    static std::vector<std::string> PartirOrdenes(const std::string& texto);

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    // The checks of the rows, in order; the first failure is shown.
    std::optional<TRechazoDialogo> Validar() override;

    // The button: without active records it says so and does nothing;
    // otherwise it checks, executes or restores. False when the step failed.
    bool Pulsar();
    // The checks and the pass over the records: true when every row has one record and no error.
    bool Comprobar();
    // Writes every row's orders, then the macro step and the history entry.
    bool Ejecutar();
    bool AplicarOrdenes(int registro, int variable, const std::vector<std::string>& ordenes) const;
    // Writes the old values back.
    void Restaurar();
    // Every edit returns the button to the check.
    void Modificado();

protected:
    bool Trabajar() override;

private:
    void Buscar(int usadas);
    // The old values of the first rows written back, last first.
    void EscribirAntiguos(int filas);
};
