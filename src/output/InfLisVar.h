#pragma once
// The description of every variable of the current study written into the
// results as one block: name, type, width, decimals, text, default value or
// expression, codes, checks, filters and jumps.
#include <string>

class DocumentoResultados;

class TInfLisVar {
public:
    // nombreEstudio is the study's name as the main window shows it.
    TInfLisVar(DocumentoResultados& documento, std::string nombreEstudio)
        : documento_(documento), nombreEstudio_(std::move(nombreEstudio)) {}

    void EscribirLista();
    void EscribirCabecera();
    void EscribirVariable(int indice);

private:
    DocumentoResultados& documento_;
    std::string nombreEstudio_;
};
