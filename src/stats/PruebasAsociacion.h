#pragma once
// "Pruebas de Asociación", headless: the column variables and rows (with
// their bases) it crosses, its settings text, its checks and its run, which
// computes one basic table per calculation-group pass and hands each to the
// table statistics. Does-not-answer answers count as a category of their
// own for the run, dash and undefined answers stay out.
#include <functional>
#include <optional>
#include <string>

#include "macros/FicheroParametrosDialogo.h"
#include "stats/EstadisticosTablaBasica.h"
#include "tabulation/DialogoTablaBasica.h"
#include "transform/MarcoDialogo.h"

class SalidaEstadisticos;
class TTabBas;

inline constexpr const char* kTituloDialogoPruebasAsociacion = "Pruebas de Asociación";
inline constexpr const char* kCabeceraPruebasAsociacion = "Pruebas de asociación";

// What receives each computed table, with its calculation-group variable
// and code: by default its statistics go to the output.
using EstadisticosDeTabla = std::function<void(const TTabBas& tabla, int variableGrupo, int codigoGrupo)>;

class TPruebasAsociacion {
public:
    TDefinicionTablaBasica Definicion;

    EscritorParametros Escritor() const;
    std::string Texto() const { return Escritor().Texto(); }
    // False after the message that stopped it; names the study lacks are said and skipped.
    bool Leer(LectorParametros& lector);
    bool AbrirInformacion(const std::string& fichero);
    // The path written, "" after its message.
    std::string GuardarInformacion(const std::string& fichero) const;

    std::optional<TRechazoDialogo> Validar() const;
    // The run after the checks: the repeat store, the options and unit codes
    // of the run, the tables and their statistics, the last basic table kept.
    void Ejecutar(const EstadisticosDeTabla& estadisticos) const;
    // The statistics chosen in "EstTab" of each table to salida.
    static EstadisticosDeTabla A(SalidaEstadisticos& salida);
};
