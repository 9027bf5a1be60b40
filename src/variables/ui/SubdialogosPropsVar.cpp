/*
 * Keeps one process-wide map from button name to opener; a registration saves the opener it
 * displaces and puts it back when destroyed, so overlapping registrations of one name must end in
 * reverse order.
 */
#include "variables/ui/SubdialogosPropsVar.h"

#include <map>
#include <utility>

namespace {

// Built on first use, so static registrations in other sources can fill it whatever their start-up
// order.
std::map<std::string, AbridorSubdialogo>& Registro() {
    static std::map<std::string, AbridorSubdialogo> abridores;
    return abridores;
}

}  // namespace

AbridorSubdialogo SubdialogoPropsVar(const std::string& boton) {
    const auto it = Registro().find(boton);
    return it == Registro().end() ? AbridorSubdialogo() : it->second;
}

RegistroSubdialogoPropsVar::RegistroSubdialogoPropsVar(std::string boton, AbridorSubdialogo abridor)
    : boton_(std::move(boton)), anterior_(SubdialogoPropsVar(boton_)) {
    Registro()[boton_] = std::move(abridor);
}

RegistroSubdialogoPropsVar::~RegistroSubdialogoPropsVar() {
    if (anterior_)
        Registro()[boton_] = std::move(anterior_);
    else
        Registro().erase(boton_);
}
