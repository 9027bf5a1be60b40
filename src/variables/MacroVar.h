#pragma once
// The bulk property dialogs without their windows: "Asignación de
// Propiedades" (texts, aliases and names with wildcards), "Textos de
// Variables" (texts and aliases) and the bases of variables. Each tests every
// row against the study before anything is applied, applies the rows in grid
// order and enters the history; its settings text is read and written here.
#include <functional>
#include <string>

#include "variables/RejillaPropiedades.h"

class EscritorParametros;
class LectorParametros;

class TAsignacionPropiedades {
public:
    static constexpr const char* kTituloMacro = "Macro de Propiedades";
    static constexpr int kContextoAyuda = 1000;

    explicit TAsignacionPropiedades(ClaseRejilla clase);

    ClaseRejilla Clase() const { return rejilla_.Clase(); }
    TRejillaPropiedades& Rejilla() { return rejilla_; }
    const TRejillaPropiedades& Rejilla() const { return rejilla_; }
    // The window's caption: "Asignación de Propiedades" or "Textos de Variables".
    const char* Titulo() const;
    // The history's action code: 23, 101 or 102.
    int CodigoAccion() const;

    // The undefined code of "Asignación de Propiedades": read and written
    // with the settings text only.
    bool Indefinido = false;
    std::string NombreIndefinido;
    std::string ValorIndefinido;

    // "Restablecer": one empty row, the undefined code cleared; the wildcards stay.
    void Restablecer();

    // The views of the variables after the rows were applied.
    void FijarRefresco(std::function<void()> refresco) { refresco_ = std::move(refresco); }

    // The rows without a variable are dropped; every row is tested, the
    // first failure is reported (its row becomes current) and nothing is
    // applied; otherwise the rows are applied, the views refreshed, the study
    // marked modified and the history entry added.
    bool Aceptar();

    std::string TextoInformacion() const;
    // The text into the file, never over an existing one (a counter is added
    // to the name); the path written, "" when none was.
    std::string GuardarInformacion(const std::string& fichero) const;
    bool AbrirInformacion(const std::string& fichero);
    bool LeerTexto(const std::string& texto);

private:
    EscritorParametros Escritor() const;
    bool Rehusar(int fila, const std::string& texto);
    bool Comprobar();
    // The rows at their turns, against the names as the earlier renames leave
    // them: false (reported) when a row's variable is gone or a new name is taken.
    bool ComprobarNombres();
    void Aplicar();
    bool Leer(LectorParametros& l);

    TRejillaPropiedades rejilla_;
    std::function<void()> refresco_;
};
