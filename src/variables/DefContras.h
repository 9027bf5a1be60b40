#pragma once
// "Operaciones con Tablas" without its windows: the table contrasts of one
// variable, or of several, edited on a working copy. Several variables are
// edited together only when their contrast lists are equal; otherwise the
// list starts empty and its contrasts are added to each variable's own.
// Every contrast, typed or pasted, passes the same checks: a name of 1 to 40
// characters and an expression of at most 255 that each listed variable
// accepts. Works on the current study.
#include <cstdint>
#include <string>
#include <vector>

#include "model/TextoRejilla.h"

struct TContrasteEditado {
    std::string nombre;
    std::string expresion;
    bool visible = true;

    bool operator==(const TContrasteEditado&) const = default;
};

class TDefContras {
public:
    static constexpr const char* kTitulo = "Operaciones con Tablas";
    static constexpr int kMaxNombre = 40;
    static constexpr int kMaxExpresion = 255;

    explicit TDefContras(std::vector<int> lista);

    bool Valida() const { return !lista_.empty(); }
    bool Iguales() const { return iguales_; }
    const std::vector<int>& Lista() const { return lista_; }
    // The notice that the lists differ and the new contrasts will be added.
    void Avisar() const;

    std::vector<TContrasteEditado> Contrastes;
    // Titles, one row per contrast (number, name, expression, "Visible" or
    // "Invisible") and the blank row.
    CeldasRejilla Celdas() const;

    // The checks of "Contraste": false after reporting the first failure
    // (1 the name, 2 the expression in *campo when given).
    bool Comprobar(const TContrasteEditado& c, int* campo = nullptr) const;
    // At an index at or past the end the contrast is appended.
    void Modificar(int indice, const TContrasteEditado& c);
    void Nuevo(const TContrasteEditado& c) { Modificar(static_cast<int>(Contrastes.size()), c); }
    // The contrasts at the rows (1-based) removed; the blank row removes nothing.
    void Borrar(int arriba, int abajo);
    std::string Copiar(int arriba, int abajo) const;
    // The pieces go into the grid as shown from the first column of fila on;
    // the rows from there to the last contrast row become new contrasts when
    // every one passes the checks. False, nothing added, otherwise.
    bool Pegar(const std::string& texto, int fila);

    bool Cambiado() const { return !(Contrastes == inicial_); }
    // The contrasts into every listed variable: its list replaced when the
    // lists were equal, added to otherwise.
    void Aceptar();

private:
    std::vector<int> lista_;
    bool iguales_ = true;
    std::vector<TContrasteEditado> inicial_;
};
