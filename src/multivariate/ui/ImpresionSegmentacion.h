#pragma once
// Printing and sending to the results what both segmentation tree windows
// show: a plain text (the results page, a tree as text) printed as one
// document under a title, and the code table printed with one row group per
// variable or sent to the results as a table.
#include <string>
#include <vector>

#include "output/RejillaTexto.h"

class QWidget;

// False, after its message, when there is no printer or the user cancelled.
bool ImprimirTextoSegmentacion(QWidget* owner, const std::vector<std::string>& lineas, const std::string& titulo);
bool ImprimirTablaCodigos(QWidget* owner, const RejillaTexto& tabla);
void EnviarTablaCodigos(const RejillaTexto& tabla);
