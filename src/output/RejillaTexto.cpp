#include "output/RejillaTexto.h"

int RejillaTexto::Ancho(int columna) const {
    return columna >= 0 && columna < static_cast<int>(anchos.size()) ? anchos[columna] : anchoDefecto;
}

int RejillaTexto::Alto(int fila) const {
    return fila >= 0 && fila < static_cast<int>(altos.size()) ? altos[fila] : altoDefecto;
}
