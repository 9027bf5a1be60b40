#pragma once
// The ordered pairs of table columns (or rows) between which a table window
// runs its t-test, edited in the caller's two lists (first columns, second
// columns), with their labels "A".."Z", "A1".. and the settings text
// "Test t-Student columna".
#include <string>
#include <vector>

#include "model/Lists.h"

inline constexpr const char* kCabeceraParesColumnas = "Test t-Student columna";
inline constexpr const char* kTituloParesColumnas = "Seleccionar columnas para la prueba t-Student";

// "A" for 0 ... "Z" for 25, then the letter of index mod 26 and index div 26.
std::string EtiquetaColumna(int indice);

class TParesColumnas {
public:
    TParesColumnas(TIntegerList& primeras, TIntegerList& segundas, int columnas)
        : primeras_(primeras), segundas_(segundas), columnas_(columnas) {}

    int NumColumnas() const { return columnas_; }
    int NumPares() const { return primeras_.Count(); }
    // label(first) + label(second) of pair i.
    std::string EtiquetaPar(int i) const;
    std::vector<std::string> Etiquetas() const;

    // Every selected column with every later one, both ways, unless listed.
    void Combinar(const std::vector<int>& columnasElegidas);
    // Removes the pairs at the positions.
    void Eliminar(std::vector<int> posiciones);
    void Restablecer();

    std::string Texto() const;
    bool Guardar(const std::string& fichero) const;
    // After "Restablecer": the pairs of the text whose columns exist; false
    // after the message of a text of another kind (the pairs unchanged).
    bool Leer(const std::string& fichero);
    bool LeerTexto(const std::string& texto, const std::string& nombre);

private:
    bool Listado(const std::string& etiqueta) const;

    TIntegerList& primeras_;
    TIntegerList& segundas_;
    int columnas_;
};
