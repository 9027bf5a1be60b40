#pragma once
// "Recodificar variables" without its window: the pairs (source, target) and
// the code table (name, value, condition) that every pair shares, the
// undefined code, the settings text and the accept. For each active record
// and pair the table's conditions are tried in order; each one that holds
// writes its value into the target at once, so later rows see it. The
// targets' code lists become the table.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "transform/MarcoDialogo.h"

class EscritorParametros;
class LectorParametros;

inline constexpr const char* kTituloRecodVar = "Recodificar variables";
inline constexpr const char* kCabeceraRecodVar = "Recodificar variables";
// Placeholders of a condition: the row's source and its target, each quoted.
inline constexpr const char* kMarcaFuente = "\"?\"";
inline constexpr const char* kMarcaDestino = "\"\xC2\xBF\"";

const TDescriptorDialogo& DescriptorRecodVar();

struct TParRecod {
    int fuente = -1;        // the source's study index
    std::string destino{};  // the target's name
    int tipo = 0;           // the target's type; 0 none
};

struct TCodigoRecod {
    std::string nombre{};
    std::string valor{};
    std::string condicion{};
};

// The type a new target of the source gets: its own for types 1 to 7,
// numeric for an expression, categorical for a virtual, none otherwise.
int TipoDestinoPorDefecto(int tipoFuente);
// The condition with both placeholders replaced by the names, quoted.
std::string CondicionDePar(const std::string& condicion, const std::string& fuente, const std::string& destino);

class TRecodVar : public TDialogoMarco {
public:
    TRecodVar() : TDialogoMarco(DescriptorRecodVar()) {}

    std::vector<TParRecod> Pares{};
    std::vector<TCodigoRecod> Codigos{};
    bool Indefinido = false;
    std::string NombreIndefinido{};
    std::string ValorIndefinido{};

    // A pair per variable, in the order given, with a free "$" name; a
    // variable that already names a pair's target is passed over.
    void AnadirPares(const std::vector<int>& variables);
    // "Restablecer": no pairs, no codes, no undefined code.
    void Restablecer();

    EscritorParametros Escritor() const override;
    // Pairs are read by position; a missing source is reported and its pair dropped.
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;
    // The last refusal, and whether its cell is the pair grid's.
    const std::optional<TRechazoDialogo>& Rechazo() const { return rechazo_; }
    bool RechazoEnPares() const { return rechazoEnPares_; }

    // The new targets made; the pairs as (source, target) indices, or none
    // after "No hay memoria para crear variables".
    std::optional<std::vector<std::pair<int, int>>> CrearDestinos();
    // The targets made, the record pass and the targets' codes rebuilt.
    bool Recodificar();
    // With blocks off every pair runs record by record through its compiled
    // conditions; the results are the same either way, so this only lets the
    // two ways be compared.
    void UsarBloques(bool usar) { bloques_ = usar; }
    // The pairs the last pass ran a block of records at a time.
    int ParesEnBloques() const { return paresEnBloques_; }

protected:
    bool Trabajar() override { return Recodificar(); }

private:
    std::optional<TRechazoDialogo> Comprobar();

    std::optional<TRechazoDialogo> rechazo_{};
    bool rechazoEnPares_ = false;
    bool bloques_ = true;
    int paresEnBloques_ = 0;
};
