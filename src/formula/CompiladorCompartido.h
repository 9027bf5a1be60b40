#pragma once
// Binds the formula compiler and the executor to a study: the study's values as
// the executor reads and writes them (one typed loader per variable), and the
// compiler the whole program shares, always bound to the current study, which
// compiles the conditions of jumps, filters, checks, condition codes and bases.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "formula/CompExpAri.h"
#include "formula/EjeCodCompAcceso.h"
#include "model/Saltos.h"
#include "study/Workspace.h"

class TEjeCodComp;
class TVariable;

// The executor's view of one study. The loaders are made on first request and
// made again when the variable at an index or the study's variable list changes.
class TAccesoEstudio final : public AccesoValores {
public:
    explicit TAccesoEstudio(TEstudi* estudio = nullptr);
    ~TAccesoEstudio() override;

    TEstudi* Estudio() const { return estudio_; }
    void AsignarEstudio(TEstudi* estudio);

    int NumRegistros() const override;
    int NumRegistrosSeleccionados() const override;
    bool RegistroSeleccionado(int registro) const override;
    void MarcarSeleccionado(int registro, bool seleccionado) override;
    int RegistroActual() const override;
    void FijarRegistroActual(int registro) override;
    const CargadorVariable* Cargador(int variable) override;
    void EscribirTexto(int registro, int variable, const std::string& texto) override;
    void EscribirEntero(int registro, int variable, std::int32_t valor) override;
    void EscribirNumero(int registro, int variable, double valor) override;
    EscritorVariable* Escritor(int variable) override;
    // A private compiler and executor on the same study.
    std::unique_ptr<CondicionRegistros> CompilarCondicion(const std::string& texto) override;

private:
    struct Entrada {
        const TVariable* variable = nullptr;
        std::uint64_t cambios = 0;  // the study's variable-list changes when made
        std::unique_ptr<CargadorVariable> cargador;
        std::unique_ptr<EscritorVariable> escritor;
    };
    // The entry of the variable at that index, made again when the variable
    // there changed; null when there is none.
    Entrada* Preparada(int variable);

    TEstudi* estudio_;
    std::vector<Entrada> cargadores_;
};

// What a compile gave, as a rule keeps it: the flags and, without errors, the stored form.
TCondicionCompilada CondicionDeCompilador(TCompExpAri& compilador);

// A compiler whose code is an executor reading the study through its own access.
class TCompiladorEstudio {
public:
    explicit TCompiladorEstudio(TEstudi* estudio);
    ~TCompiladorEstudio();
    TCompiladorEstudio(const TCompiladorEstudio&) = delete;
    TCompiladorEstudio& operator=(const TCompiladorEstudio&) = delete;

    void AsignarEstudio(TEstudi* estudio);
    TEstudi* Estudio() const { return acceso_.Estudio(); }
    TCompExpAri& Compilador() { return *compilador_; }
    TEjeCodComp& Ejecutor() { return *ejecutor_; }

    // "RESULT:=" + condition + ";" compiled with the keyword table in force;
    // the compiled form is the compiler's stored form.
    TCondicionCompilada CompilarCondicion(const std::string& condicion);

private:
    TAccesoEstudio acceso_;
    TEjeCodComp* ejecutor_;
    std::unique_ptr<TCompExpAri> compilador_;
};

// The workspace's shared compiler.
class TCompiladorCompartidoEstudio final : public TCompiladorCompartido {
public:
    explicit TCompiladorCompartidoEstudio(TEstudi* estudio) : compilador_(estudio) {}

    void AsignarEstudio(TEstudi* estudio) override { compilador_.AsignarEstudio(estudio); }
    TEstudi* Estudio() const { return compilador_.Estudio(); }
    TCompExpAri& Compilador() { return compilador_.Compilador(); }

    // A condition as the user typed it, in the user's language.
    TCondicionCompilada CompilarCondicion(const std::string& condicion);
    // A condition in its stored form: upper-cased, internal function names.
    TCondicionCompilada CompilarCondicionAlmacenada(const std::string& almacenada);
    // Runs the work with the compiler on the internal function names and puts
    // the user's language back on every path, also when the work throws.
    void ConNombresInternos(const std::function<void()>& trabajo);

private:
    TCompiladorEstudio compilador_;
};

// The current workspace's shared compiler, made on first use bound to the
// current study (none when the workspace has no current entry).
TCompiladorCompartidoEstudio& CompiladorCompartido();
// Makes the shared compiler the one that compiles the conditions of jumps,
// filters, checks, condition codes and bases, and the evaluator the current
// workspace's selector by condition; the program calls it at start-up.
void InstalarCompiladorCompartido();
