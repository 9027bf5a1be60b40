#pragma once
// What "Guardar ASCII" of a table window asks: the file (the name proposed
// in the current folder; text, data, Ovidan ".inf" or any file), whether to
// add to a file that exists, and for an ".inf" file its separator.
#include <string>

class QWidget;

struct DestinoAscii {
    std::string fichero;
    bool anadir = false;
    std::string separador = ";";
};

// False when the file was not chosen.
bool PedirGuardarAscii(QWidget* padre, const std::string& propuesto, DestinoAscii& destino);
