#pragma once
// Where the calculation-centre tools write their files: the folder of the
// study's file (none for an untitled study: the current folder), a prefix
// and the day, month, year, "_", hour, minute and second without leading
// zeros. A name already taken is never overwritten: "_2", "_3" ... go
// before the extension.
#include <string>

struct MomentoFichero {
    int dia = 1;
    int mes = 1;
    int anio = 2000;
    int hora = 0;
    int minuto = 0;
    int segundo = 0;
};

// The local clock now.
MomentoFichero MomentoActual();

// The folder of the current study's file with its "/"; "" when untitled.
std::string CarpetaEstudioActual();

// The first free name in carpeta: prefijo + "532024_973" + extension, or
// with "_2", "_3" ... before the extension.
std::string NombreFicheroCentro(const std::string& carpeta, const std::string& prefijo,
                                const std::string& extension, const MomentoFichero& momento);
