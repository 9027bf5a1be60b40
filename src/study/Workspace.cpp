#include "study/Workspace.h"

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
    g_current = (ws == &DefaultWorkspace()) ? nullptr : ws;
    return previous;
}
