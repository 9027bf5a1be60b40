/*
 * Answers whether a record is locked by either of two lists, and edits the user's list in place,
 * returning how many entries really changed.
 */
#include "entry/BloqueoRegistros.h"

#include <algorithm>
#include <vector>

#include "study/Estudi.h"
#include "study/Propietats.h"

bool RegistroBloqueado(const TPropietats& opciones, int registro) {
    const auto en = [registro](const std::vector<int>& lista) {
        return std::find(lista.begin(), lista.end(), registro) != lista.end();
    };
    return en(opciones.BloqRegistros) || en(opciones.BloqRegistrosCond);
}

int BloquearRegistros(TEstudi& estudio, int primero, int ultimo, bool bloquear) {
    primero = std::max(primero, 0);
    ultimo = std::min(ultimo, estudio.NumRegistros() - 1);
    std::vector<int>& lista = estudio.Opciones.BloqRegistros;
    // The binary search and the merge below need a sorted list, and dropping duplicates before the
    // size is taken keeps them out of the count.
    std::sort(lista.begin(), lista.end());
    lista.erase(std::unique(lista.begin(), lista.end()), lista.end());
    const std::size_t antes = lista.size();
    if (bloquear) {
        std::vector<int> nuevos;
        for (int r = primero; r <= ultimo; ++r)
            if (!std::binary_search(lista.begin(), lista.end(), r)) nuevos.push_back(r);
        // Both halves are ascending, so one merge restores the order: locking 1..3 on {2, 5}
        // appends {1, 3}, gives {1, 2, 3, 5} and returns 2.
        const auto medio = lista.insert(lista.end(), nuevos.begin(), nuevos.end());
        std::inplace_merge(lista.begin(), medio, lista.end());
        if (estudio.Opciones.AplicarBloqueos != 0)
            for (int r : nuevos) estudio.MarcarSeleccionado(r, false);
    } else {
        std::erase_if(lista, [&](int r) { return r >= primero && r <= ultimo; });
    }
    const int cambiados = static_cast<int>(bloquear ? lista.size() - antes : antes - lista.size());
    // Emptying the user's list still leaves the flag at 1 while the condition's list holds
    // records.
    estudio.Opciones.HayBloqueos = lista.empty() && estudio.Opciones.BloqRegistrosCond.empty() ? 0 : 1;
    if (cambiados > 0) estudio.Modificado = true;
    return cambiados;
}
