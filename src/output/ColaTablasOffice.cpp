/*
 * Holds the single shared slot for the export function, created on first use.
 */
#include "output/ColaTablasOffice.h"

FuncionColaTablasOffice& ColaTablasOffice() {
    static FuncionColaTablasOffice cola;
    return cola;
}
