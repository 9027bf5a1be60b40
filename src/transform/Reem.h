#pragma once
// "Reemplazar" without its window: rows of target, type, value, condition and
// multiple mode, their settings text, the checks in their order (creating the
// missing targets, removed again on a refusal) and the run row after row over
// the active records where the row's condition holds. The condition is
// compiled once per row and the study's selection is never rewritten. A value
// "[NAME]" copies another variable's value record by record; for a multiple
// target "+" adds the value's codes and a code list swaps those codes for them.
// Rows are numbered from 1 as the grid shows them.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloReem = "Reemplazar";
inline constexpr const char* kCabeceraReem = "Reemplazar";
inline constexpr const char* kRepeticionReem = "~macroReem.txt";
inline constexpr int kMaxCodigosReem = 2048;
inline constexpr int kLargoMaximoDestinoReem = 20;

const TDescriptorDialogo& DescriptorReem();

// The type list of the grid: the display names of the type codes 1 to 7, 13
// and 14, translated, in that order; the last two are never targets.
const std::vector<int>& TiposReem();
std::vector<std::string> NombresTiposReem();
// The position in the type list of a type's display name, of a type code; -1 none.
int EntradaDeNombreReem(const std::string& nombre);
int EntradaDeTipoReem(int tipo);
// Empty, or one of the marks "&", "-", "+" that a row writes as they are.
bool EsMarcaOVacioReem(const std::string& valor);

struct TFilaReem {
    std::string destino{};
    std::string tipo{};
    std::string valor{};
    std::string condicion{};
    std::string multiple{};
    bool Vacia() const {
        return destino.empty() && tipo.empty() && valor.empty() && condicion.empty() && multiple.empty();
    }
};

// ---- code lists of multiple answers
// The whole text as at most 2048 codes from 0 to 2147483647, separated by the
// list separator.
bool LeerCodigosReem(const std::string& texto, std::vector<double>& codigos);
// The codes in general number form joined by the list separator.
std::string TextoCodigosReem(const std::vector<double>& codigos);
// Appends to lista the codes of nuevos it lacks, in their order; false, the
// list as it was, when the union would pass 2048 codes.
bool UnirCodigosReem(std::vector<double>& lista, const std::vector<double>& nuevos);
// The text between the first and the last character of "[NAME]", else "".
std::string NombreReferencia(const std::string& valor);
// The value read for the type entry as the value-syntax rules ask: a whole
// number, a code list, a number, a date or a time; any text for the others.
bool ValorSintacticoReem(const std::string& valor, int entrada);
// "El valor" + value + the refusal of a value that does not read for the type entry.
std::string MensajeValorReem(const std::string& texto, int entrada);

class TReem : public TDialogoMarco {
public:
    TReem() : TDialogoMarco(DescriptorReem()) {}

    std::vector<TFilaReem> Filas{};

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    // The checks row by row; the existing targets' type names go into their
    // rows and the missing targets are made (and emptied).
    std::optional<TRechazoDialogo> Validar() override;
    // The rows over the active records; the rejected count said at the end.
    void Reemplazar();

    // Records whose referenced value did not suit the target.
    int Rechazados() const { return rechazados_; }
    void ReiniciarRechazados() { rechazados_ = 0; }
    // The targets the last accept made, by index.
    const std::vector<int>& Creadas() const { return creadas_; }
    const std::optional<TRechazoDialogo>& Rechazo() const { return rechazo_; }

    // The referenced value checked for the type entry; a failure is counted.
    bool ValorValido(const std::string& valor, int entrada);

protected:
    bool Trabajar() override {
        Reemplazar();
        return true;
    }

private:
    void ReemplazarFila(const TFilaReem& fila, int destino);

    int rechazados_ = 0;
    int filasValidas_ = 0;
    std::vector<int> creadas_{};
    std::optional<TRechazoDialogo> rechazo_{};
};
