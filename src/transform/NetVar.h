#pragma once
// "Limpiar Variables" without its window, and what "Limpiar códigos de
// variables" shares with it: the chosen variables, their codes counted over
// the active records by the marginal table, codes taken out with every
// reference to them kept in step, and the offer to delete the variables left
// without codes. Neither dialog writes a settings file, a macro step or a
// history entry.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "transform/MarcoDialogo.h"

class TCodComList;
class TLectorVariable;
class TVariable;

inline constexpr const char* kTituloNetVar = "Limpiar Variables";
inline constexpr const char* kTituloEliminarVariables = "Eliminar variables";
inline constexpr const char* kTextoVariablesSinCodigos =
    "Hay variables sin códigos. ¿Desea eliminar dichas variables?";

const TDescriptorDialogo& DescriptorNetVar();

// The count of each code of each variable, in code order, over the records
// of the active selection; nullopt when the table cannot be built.
std::optional<std::vector<std::vector<double>>> FrecuenciasCodigos(const std::vector<int>& variables);
// The same counts, always from the marginal table built and run over the records.
std::optional<std::vector<std::vector<double>>> FrecuenciasMarginales(const std::vector<int>& variables);

// The marginal table's counts of the codes of one variable stored as a typed
// column, unweighted: each distinct value is counted, then added to the codes
// that hold it (whole counts, so the order of the sums does not matter).
class TCuentasPorValor {
public:
    // Null for a weighted study or a variable whose values the reader does not number.
    static std::unique_ptr<TCuentasPorValor> Crear(int variable);
    ~TCuentasPorValor();

    // The counts in code order over the records whose flag is true, for each
    // set of flags (the study's selection bytes), in one pass over the records.
    std::vector<std::vector<double>> Contar(std::span<const std::span<const std::uint8_t>> selecciones) const;

private:
    TCuentasPorValor(std::unique_ptr<TCodComList> lista, std::unique_ptr<TLectorVariable> lector, int codigos);

    static void Sumar(std::vector<double>& cuentas, std::span<const std::int32_t> codigos, double veces);
    // The first registros records, held in compact storage.
    void ContarEntradas(const std::uint8_t* entradas, int registros,
                        std::span<const std::span<const std::uint8_t>> selecciones,
                        std::vector<std::vector<double>>& cuentas) const;
    void ContarRegistros(int desde, int total, std::span<const std::span<const std::uint8_t>> selecciones,
                         std::vector<std::vector<double>>& cuentas) const;

    std::unique_ptr<TCodComList> lista_;
    std::unique_ptr<TLectorVariable> lector_;
    int codigos_;
};

// Takes the codes at those positions out of the variable; its code groups,
// visible flags, code-base attachments and codes left out of sorting follow.
void QuitarCodigos(int variable, const std::vector<int>& codigos);

// When any variable is given, asks whether to delete them (No by default)
// and on Yes deletes them from the highest index down.
void OfrecerBorrarVariables(std::vector<int> variables);

// The choice of variables and the accept both cleaning dialogs share: the
// checks, then the hidden dialog's work, the refreshes and the close.
class TLimpiezaVariables {
public:
    explicit TLimpiezaVariables(const TDescriptorDialogo& descriptor) : descriptor_(descriptor) {}
    virtual ~TLimpiezaVariables() = default;

    std::vector<std::string> Variables{};  // the chosen names, in the order added

    // Appends a name not yet chosen.
    void Anadir(const std::string& nombre);
    // The study indices of the chosen variables that exist, in order.
    std::vector<int> Indices() const;

    // The first failed check, shown.
    virtual std::optional<TRechazoDialogo> Validar() const;
    bool Aceptar(AccionesAceptacion interfaz = {});

protected:
    // The positions of the variable's codes to take out, from their counts in
    // code order; false after its message when the work must stop.
    virtual bool Elegir(const TVariable& v, const std::vector<double>& cuentas, std::vector<int>& codigos) const = 0;

private:
    // Every variable's codes chosen first, then taken out: a stop removes nothing.
    bool Limpiar();

    const TDescriptorDialogo& descriptor_;
};

// Removes every code that no active record holds.
class TNetVar : public TLimpiezaVariables {
public:
    TNetVar() : TLimpiezaVariables(DescriptorNetVar()) {}

protected:
    bool Elegir(const TVariable& v, const std::vector<double>& cuentas, std::vector<int>& codigos) const override;
};
