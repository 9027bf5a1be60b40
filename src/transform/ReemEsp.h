#pragma once
// "Sustituir" and "Filtrar" without their windows. "Sustituir" replaces, in
// the chosen variables, the dash, "+", "&", the blank, the value 0 and one
// value X by the texts given, at the active records where an optional
// condition holds, code by code in multiple answers. "Filtrar" writes one text
// into the chosen variables where a required condition holds. Both keep the
// chosen names, their settings texts and their checks of the replacement
// texts against the kinds of variables chosen; a condition is compiled once
// per variable and evaluated record by record.
#include <optional>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

inline constexpr const char* kTituloReemEsp = "Sustituir";
inline constexpr const char* kCabeceraReemEsp = "Reemplazar especiales de variables";
inline constexpr const char* kTituloReemFiltro = "Filtrar";
inline constexpr const char* kCabeceraReemFiltro = "Reemplazar valores filtrados";

const TDescriptorDialogo& DescriptorReemEsp();
const TDescriptorDialogo& DescriptorReemFiltro();

// The variables each dialog offers: types 1 to 5, and 1 to 4, study order.
std::vector<int> CandidatasReemEsp();
std::vector<int> CandidatasReemFiltro();

// The chosen variables' names, kept in the order chosen.
class TVariablesReemplazo : public TDialogoMarco {
public:
    using TDialogoMarco::TDialogoMarco;
    std::vector<std::string> Variables{};
    std::string Condicion{};

    // Appends a name not chosen yet.
    void Anadir(const std::string& nombre);

protected:
    // "Variables a reemplazar", the names and "#".
    void EscribirVariables(EscritorParametros& w) const;
    // The header, "Restablecer" (no names) and the names up to "#"; a name
    // that is no variable is said and skipped; ofrecidas: the names taken
    // only when the list offers them (all when null).
    bool LeerVariables(LectorParametros& l, const char* cabecera, const std::vector<int>* ofrecidas);
    std::vector<int> Indices() const;
    // The first refusal of the replacement texts for the kinds chosen; the
    // exceptions are texts taken as they are.
    std::optional<std::string> ComprobarTextos(const std::vector<std::string>& textos,
                                               const std::vector<std::string>& excepciones) const;
};

class TReemEsp : public TVariablesReemplazo {
public:
    TReemEsp() : TVariablesReemplazo(DescriptorReemEsp()) {}

    std::string Guion{};
    std::string Ns{};
    std::string NsNc{};
    std::string Espacio{};
    std::string Cero{};
    std::string Valor{};
    std::string Nuevo{};

    // "Restablecer": no names and the seven fields empty; the condition stays.
    void Restablecer();

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;
    // The replacements over the chosen variables.
    void Sustituir();

protected:
    bool Trabajar() override {
        Sustituir();
        return true;
    }

private:
    // registros: the selected records that meet the condition.
    void SustituirVariable(int variable, const std::vector<int>& registros);
};

class TReemFiltro : public TVariablesReemplazo {
public:
    TReemFiltro() : TVariablesReemplazo(DescriptorReemFiltro()) {}

    std::string Reemplazo{};

    EscritorParametros Escritor() const override;
    bool Leer(LectorParametros& lector) override;
    std::optional<TRechazoDialogo> Validar() override;
    // The text into every chosen variable where the condition holds.
    void Filtrar();

protected:
    bool Trabajar() override {
        Filtrar();
        return true;
    }
};
