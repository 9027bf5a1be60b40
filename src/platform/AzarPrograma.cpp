/*
 * Keeps one generator and hands every caller a reference to it.
 */
#include "platform/AzarPrograma.h"

std::mt19937& GeneradorPrograma() {
    static std::mt19937 generador{std::random_device{}()};
    return generador;
}
