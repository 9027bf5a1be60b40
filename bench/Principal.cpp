// The main of the benchmarks that need no interface.
#include "Limites.h"

int main(int argc, char** argv) { return limites::Ejecutar(argc, argv); }
