#pragma once
// The dictionary listings SPSS writes ("DISPLAY DICTIONARY."), read into a
// study structure: the text layout of the versions up to 12 (a "List of
// variables on the working file" in the fixed or the bracket layout) and the
// table layout of versions 13 and 14. Each variable's SPSS name is kept, in
// study order, so that data can be matched to it by name.
#include <string>
#include <vector>

class TEstudi;

// One variable of the table layout.
struct TVble {
    std::string Nombre;
    std::string Etiqueta;
    std::string Medida;
    std::string Formato;  // the write format without its "F"
    std::string FormatoListado;  // as listed
    int Ancho = 0;
    int Decimales = 0;
    std::vector<std::string> Valores;
    std::vector<std::string> Etiquetas;
};

// Both parsers fail only when the file cannot be read; nombres gets the SPSS
// name of every variable created.
bool LeerListado(TEstudi& e, const std::string& fichero, std::vector<std::string>& nombres);
bool LeerTablas(TEstudi& e, const std::string& fichero, std::vector<std::string>& nombres);

// The variable rows and value rows of a table listing, before building.
std::vector<TVble> LeerFilasTablas(const std::vector<std::string>& lineas);
