#pragma once
// "Tratamiento de códigos" without its window: the three exclusive options
// that remove, keep or replace a piece of every label, their fields, the
// check of Aceptar and the settings file, which names the variable it was
// made for:
//   TRATAMIENTO DE CODIGOS / variable / # / E text "" | C from to | S text by / "" / FIN
#include <string>

#include "variables/GesCod.h"

class EscritorParametros;
class LectorParametros;

class TTracod {
public:
    static constexpr const char* kTitulo = "Tratamiento de códigos";
    static constexpr const char* kCabecera = "TRATAMIENTO DE CODIGOS";
    using Opcion = TTratamientoCodigos::Opcion;

    explicit TTracod(std::string variable);
    const std::string& Variable() const { return variable_; }

    Opcion Marcada = Opcion::Ninguna;
    // "Eliminar" "Cadena :"; "Conservar" "Desde:" and "hasta:"; "Sustituir" "Cadena :" and "por: ".
    std::string Texteli, textdesde, texthasta, textquitar, textponer;

    // Ticking an option clears the others and empties the fields of
    // "Conservar" and "Sustituir" that are not its own; clearing one ticks
    // the next ("Eliminar" then "Conservar", "Conservar" then "Sustituir")
    // and clearing "Sustituir" leaves none ticked.
    void Marcar(Opcion opcion, bool marcado);
    bool Habilitado(Opcion opcion) const { return Marcada == Opcion::Ninguna || Marcada == opcion; }

    // The ticked option's fields must all be filled ("Faltan datos"); false
    // then, with the first empty field in CampoVacio (0 or 1).
    bool Comprobar();
    int CampoVacio() const { return campoVacio_; }
    TTratamientoCodigos Tratamiento() const;

    std::string Texto() const;
    // False, with the fields as they were, for a file of another kind or for
    // another variable (both reported).
    bool LeerTexto(LectorParametros& lector);
    bool AbrirInformacion(const std::string& fichero);
    // The path written, empty when the file could not be made (reported).
    std::string GuardarInformacion(const std::string& fichero) const;

private:
    EscritorParametros Escritor() const;

    std::string variable_;
    int campoVacio_ = 0;
};
