#pragma once
// A database table turned into a new study, one variable per field (two for
// a date and time) and one record per row, without the dialog: each field's
// decision (kind shown, variable type, 0/1 fields found over every row), the
// names cut and upper-cased, and the rows written a block at a time. Numbers
// keep every digit (shown with 2 decimals); texts longer than 150
// characters are cut and the fields named in the closing message.
#include <memory>
#include <string>
#include <vector>

#include "io/LectorTabla.h"

class TEstudi;

inline constexpr const char* kTituloImportacionTabla = "Importación de archivos de bases de datos";
inline constexpr int kMaxTextoTabla = 150;

struct DecisionCampo {
    CampoTabla campo{};
    bool binario = false;   // numeric, every value 0 or 1
    std::string tipoCampo{};  // "Alfanumérico", "Entero", "binario" ...
    int tipoVariable = 0;    // 0: not imported; 8: a date and a time variable
    std::string tipoVariableTexto{};
};

class TImportacionTabla {
public:
    // Access tables give every empty value "-".
    TImportacionTabla(std::unique_ptr<LectorTabla> lector, bool access);

    // Reads every row to find the 0/1 fields; false with the reason.
    bool Analizar(std::string& motivo);
    const std::vector<DecisionCampo>& Decisiones() const { return decisiones_; }
    int NumFilas() const { return lector_->NumFilas(); }
    // Fills the empty study; false with the reason, the study as filled so far.
    bool Importar(TEstudi& estudio, std::string& motivo);
    // The fields whose texts were cut by the last import.
    const std::vector<std::string>& Recortados() const { return recortados_; }

    // The variable names of a field: one, or the date's and the time's.
    static std::vector<std::string> NombresVariables(const std::string& campo, bool fechaHora);

private:
    std::unique_ptr<LectorTabla> lector_;
    bool access_;
    std::vector<DecisionCampo> decisiones_;
    std::vector<std::string> recortados_;
};
