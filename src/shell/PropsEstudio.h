#pragma once
// The work of the study options dialog: which options it edits, copying the
// edited ones into the study's options and keeping them in the program
// settings as the starting values of new studies.
#include <string>
#include <vector>

#include "study/Propietats.h"

// Pages of the dialog, in the order of its page control.
enum PaginaPropsEst { kPagTabulacion = 0, kPagPagina = 1, kPagVisualizacion = 2, kPagGraficos = 3, kPagGeneral = 4 };

// A yes/no option: its page, the caption of its group and its own caption, and
// the program setting that keeps it.
struct OpcionSiNo {
    int pagina;
    const char* grupo;
    const char* titulo;
    bool TPropietats::*campo;
    const char* seccion;
    const char* clave;
};
const std::vector<OpcionSiNo>& OpcionesSiNoEstudio();

// Copies into estudio what the dialog edits; locks, weighting, the logo and
// the file kind stay as they were.
void AplicarOpcionesEstudio(const TPropietats& editadas, TPropietats& estudio);
// Writes every option that has a program setting, so that a new study starts
// with them. A statistic label equal to the interface language's built-in one
// is written empty, so that it follows the language.
void GuardarOpcionesEnConfiguracion(const TPropietats& opciones);
