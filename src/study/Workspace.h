#pragma once
// Everything the engine shares program-wide: the program modes and the regional
// profile (and, as they are built, the open studies and the shared formula
// compiler). The current-study accessors are thin functions over the current
// workspace, so a test makes a fresh, isolated one.
#include "platform/RegionalProfile.h"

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
