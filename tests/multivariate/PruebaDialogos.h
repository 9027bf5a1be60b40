#pragma once
// What the tests of the multivariate dialogs' engines share: a settings
// text given to a dialog's reader, and the message boxes said meanwhile
// (their texts), the record emptied.
#include <string>
#include <vector>

#include "macros/FicheroParametrosDialogo.h"
#include "shell/RecordingShell.h"

template <class D>
bool LeerTexto(D& dialogo, const std::string& texto) {
    LectorParametros l;
    l.AbrirTexto(texto);
    return dialogo.Leer(l);
}

inline std::vector<std::string> AvisosDichos(RecordingShell& shell) {
    std::vector<std::string> r;
    for (const AvisoGrabado& a : shell.Avisos()) r.push_back(a.texto);
    shell.Limpiar();
    return r;
}
