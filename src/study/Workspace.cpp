/*
 * Tracks the workspace the engine works in through one pointer, where null stands for a default
 * built on first use.
 */
#include "study/Workspace.h"

#include "study/Estudi.h"

TEntradaEstudio::TEntradaEstudio(std::unique_ptr<TEstudi> propio)
    : propio_(std::move(propio)), actual_(propio_.get()) {}

// Defined here because deleting the owned study needs the complete TEstudi.
TEntradaEstudio::~TEntradaEstudio() = default;

namespace {
Workspace& DefaultWorkspace() {
    static Workspace ws;
    return ws;
}
Workspace* g_current = nullptr;
}  // namespace

Workspace& CurrentWorkspace() { return g_current ? *g_current : DefaultWorkspace(); }

Workspace* SetCurrentWorkspace(Workspace* ws) {
    Workspace* previous = g_current ? g_current : &DefaultWorkspace();
    // The default is kept as null, so passing back an earlier answer restores it exactly.
    g_current = (ws == &DefaultWorkspace()) ? nullptr : ws;
    return previous;
}
