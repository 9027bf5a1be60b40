#pragma once
// The two lists of the pickers that move items from one to the other: a move
// appends the selected items (or all of them) to the end of the other list
// and takes them out of the first, in their order or, reversed, from the last
// selected one.
#include <algorithm>
#include <vector>

template <class T>
void TraspasarSeleccion(std::vector<T>& de, std::vector<T>& a, std::vector<int> seleccion, bool invertido = false) {
    std::sort(seleccion.begin(), seleccion.end());
    seleccion.erase(std::unique(seleccion.begin(), seleccion.end()), seleccion.end());
    std::vector<T> movidos;
    std::vector<T> quedan;
    std::size_t k = 0;
    for (int i = 0; i < static_cast<int>(de.size()); ++i) {
        const bool elegido = k < seleccion.size() && seleccion[k] == i;
        if (elegido) ++k;
        (elegido ? movidos : quedan).push_back(de[static_cast<std::size_t>(i)]);
    }
    if (invertido) std::reverse(movidos.begin(), movidos.end());
    a.insert(a.end(), movidos.begin(), movidos.end());
    de = std::move(quedan);
}

template <class T>
void TraspasarTodos(std::vector<T>& de, std::vector<T>& a, bool invertido = false) {
    if (invertido) std::reverse(de.begin(), de.end());
    a.insert(a.end(), de.begin(), de.end());
    de.clear();
}

// The item to select in the list moved from: the first formerly selected one,
// pulled back to the last item; the first item when none was selected; -1 when empty.
inline int SeleccionTrasTraspaso(int primeraSeleccion, int cuenta) {
    if (cuenta <= 0) return -1;
    return primeraSeleccion < 0 ? 0 : std::min(primeraSeleccion, cuenta - 1);
}
