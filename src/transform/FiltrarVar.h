#pragma once
// "Depurar variable" without its window: a source variable, a target (the
// source itself, an existing variable of the same type or a new one), a
// filter that says which records keep a value, a new code for each old one
// and a code for values that belong to none. "Aplicar" counts the source's
// codes under the selection in force and under the filter (which then becomes
// the selection); the accept rewrites the target over every record and
// rebuilds its code list. The study's selection of the dialog's creation
// comes back when the object ends, on every path.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

class EscritorParametros;
class TCodificacionTemporal;
class LectorParametros;

inline constexpr const char* kTituloFiltrarVar = "Depurar variable";

const TDescriptorDialogo& DescriptorFiltrarVar();

// The target type the type button gives next: "Categoría/Nominal" becomes
// "Múltiple", "Múltiple" "Numérica métrica", any other "Categoría/Nominal".
int SiguienteTipoDepurado(int tipo);

// One row of the code table.
struct TFilaDepurado {
    std::string etiqueta{};    // "Nombre de códigos"
    std::string nuevo{};       // "Códigos nuevos": "=", "&", "-" or a value of the target's type
    double casosNuevos = 0.0;  // under the filter
    double casosAnterior = 0.0;  // under the selection before the Apply
    std::string definicion{};  // "Códigos antiguos"
};

// The code given to the records of a group ("No cumplen filtro", "No definidos").
struct TCodigoGrupo {
    bool marcado = false;
    std::string nombre{};
    std::string codigo{};
};

// The study's selection condition and description taken at construction and
// put back at its end once the object changed the selection.
class TSeleccionGuardada {
public:
    TSeleccionGuardada();
    ~TSeleccionGuardada();
    TSeleccionGuardada(const TSeleccionGuardada&) = delete;
    TSeleccionGuardada& operator=(const TSeleccionGuardada&) = delete;

    // Selects by the condition (all records when empty); restored at the end.
    void Seleccionar(const std::string& condicion);
    void Restaurar();

private:
    std::string condicion_;
    std::string descripcion_;
    bool cambiada_ = false;
};

// "Seleccionados n de N, p%" for the study's selection now (p: n·100 / N, 0
// with no records).
std::string LineaSeleccionados();

class TFiltrarVar : public TDialogoMarco {
public:
    // A held condition is saved and every record selected.
    TFiltrarVar();
    ~TFiltrarVar() override;

    std::string Origen{};
    std::string Destino{};
    int TipoDestino = 0;  // the type the target has or will have
    std::string Filtro{};
    std::vector<TFilaDepurado> Filas{};
    TCodigoGrupo NoFiltro{};    // "Transformar los que no cumplen filtro"
    TCodigoGrupo NoDefinido{};  // "Transformar los no definidos"
    bool Sustituir = false;     // "Permitir sustituir"
    std::string LineaCasos{};   // "Seleccionados n de N, p%" of the last Apply

    bool Aplicado() const { return aplicado_; }
    // The source chosen: its target proposal and type, the table emptied.
    // Nothing happens for a name that is no variable.
    void ElegirOrigen(const std::string& nombre);
    // The target chosen: its type shown; an existing one clears the Apply.
    void ElegirDestino(const std::string& nombre);
    // The type button is enabled: a source of type 1, 2 or 14 into a new variable.
    bool PuedeCambiarTipo() const;
    void CambiarTipo() { TipoDestino = SiguienteTipoDepurado(TipoDestino); }
    void CambiarFiltro(const std::string& filtro);
    // "Restablecer".
    void Restablecer();

    // Checks the choice and fills the table and the count line; the filter
    // becomes the study's selection. False after its message.
    bool Aplicar();
    // The selection of the creation back now (the dialog's close).
    void RestaurarSeleccion() { seleccion_.Restaurar(); }
    // The field that a refused Apply points at: 0 source, 1 target, 2 filter.
    int FocoRechazo() const { return foco_; }

    EscritorParametros Escritor() const override;
    // Stops at the first section missing, after its message, with what was read
    // so far; runs the Apply after the filter.
    bool Leer(LectorParametros& lector) override;
    // The checks in their order, kept for the window to point at the row.
    std::optional<TRechazoDialogo> Validar() override;
    const std::optional<TRechazoDialogo>& Rechazo() const { return rechazo_; }

    // The record passes, for a source that is not multiple and for a multiple one.
    void DepurarSimple(int origen, int destino);
    void DepurarMultiple(int origen, int destino);

protected:
    bool Trabajar() override;

private:
    std::optional<TRechazoDialogo> Comprobar();
    std::optional<TRechazoDialogo> ValidarGrupo(const TCodigoGrupo& grupo, int tipo) const;
    bool CrearDestino();
    void ReconstruirCodigos(int destino) const;

    // The unit coding the Apply made stays until the pass so that the rows
    // keep matching the codes.
    void QuitarCodificacion();

    TSeleccionGuardada seleccion_;
    std::unique_ptr<TCodificacionTemporal> unitaria_{};
    std::optional<TRechazoDialogo> rechazo_{};
    bool aplicado_ = false;
    int foco_ = -1;
};
