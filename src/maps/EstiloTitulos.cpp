#include "maps/EstiloTitulos.h"

#include "study/EstudioActual.h"

EstiloTitulos EstiloTitulosEstudio(int tamanoLetra, bool visibles) {
    return {visibles, EstudioActual().Opciones.FontNom, tamanoLetra};
}
