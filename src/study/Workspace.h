#pragma once
// Everything the engine shares program-wide: the program modes and the regional
// profile (and, as they are built, the open studies and the shared formula
// compiler). The current-study accessors are thin functions over the current
// workspace, so a test makes a fresh, isolated one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/RegionalProfile.h"

class TEstudi;

// A cell of the open-study list. It owns the study it was made with; while a
// dialog works on another study, HacerActual shows that one here (not owned).
class TEntradaEstudio {
public:
    explicit TEntradaEstudio(std::unique_ptr<TEstudi> propio);
    ~TEntradaEstudio();
    TEntradaEstudio(const TEntradaEstudio&) = delete;
    TEntradaEstudio& operator=(const TEntradaEstudio&) = delete;

    TEstudi* Estudio() const { return actual_; }
    void Mostrar(TEstudi* estudio) { actual_ = estudio; }
    TEstudi* Propio() const { return propio_.get(); }

private:
    std::unique_ptr<TEstudi> propio_;
    TEstudi* actual_;
};

// The formula compiler the whole program shares; it is always bound to the
// current study. The formula subsystem fills the slot.
class TCompiladorCompartido {
public:
    virtual ~TCompiladorCompartido() = default;
    virtual void AsignarEstudio(TEstudi* estudio) = 0;
};

// Runs "REG_ACT:=" + condition + ";" over every record of the study, marking
// each record's flag; false when the condition does not compile or run.
using FuncionSeleccionCondicion = std::function<bool(TEstudi& estudio, const std::string& condicion)>;

class Workspace {
public:
    Workspace() = default;
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // 1 when the program runs as this product, 0 as the sibling product.
    int ModoPrograma = 1;
    // Set by the command-line switch "-RT-".
    bool ModoCentroCalculo = false;
    // Set by the command-line switch "-PLOMEX-".
    bool ModoInterno = false;
    RegionalProfile Regional;

    // The open studies and the current one (null when the last was freed).
    std::vector<std::unique_ptr<TEntradaEstudio>> Estudios;
    TEntradaEstudio* EntradaActual = nullptr;
    // The first study ever created (the record-verification form reads its options).
    TEstudi* PrimerEstudio = nullptr;
    // Set once LiberarEstudios has freed them all.
    bool EstudiosLiberados = false;
    std::unique_ptr<TCompiladorCompartido> Compilador;
    // Selection by condition; with none installed such a selection fails.
    FuncionSeleccionCondicion SeleccionPorCondicion;
    // Number of variables when the structure was locked.
    int VariablesAlBloquear = 0;
    // Locks taken and not yet released; a dialog inside another nests.
    int BloqueosEstructura = 0;
};

// The workspace the engine works in; a default one exists from the start.
Workspace& CurrentWorkspace();
// Makes ws current; answers the one that was. A null pointer restores the default.
Workspace* SetCurrentWorkspace(Workspace* ws);

// Makes a fresh workspace current for its lifetime (tests, batch runs).
class ScopedWorkspace {
public:
    ScopedWorkspace() : previous_(SetCurrentWorkspace(&own_)) {}
    ~ScopedWorkspace() { SetCurrentWorkspace(previous_); }
    ScopedWorkspace(const ScopedWorkspace&) = delete;
    ScopedWorkspace& operator=(const ScopedWorkspace&) = delete;
    Workspace& Get() { return own_; }

private:
    Workspace own_;
    Workspace* previous_;
};
