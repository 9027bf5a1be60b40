#pragma once
// The saved-tables browser without its window: lists a table library up to
// its first damaged record, reads chosen records back into the table objects
// of their kinds and hands them to their windows, and deletes records or the
// whole file. The library is read once when listed; every later step finds a
// record by the offsets of that reading.
#include <string>
#include <vector>

#include "shell/ShellServices.h"
#include "tabulation/BibliotecaTablas.h"

inline constexpr const char* kTextoSeleccionarTabla = "Debe seleccionar al menos una tabla";
inline constexpr const char* kTextoNoSePuedeBorrarFichero = "No se puede borrar el fichero";
inline constexpr const char* kTextoBorrarSeleccionadas = "¿ Está seguro que desea borrar las tablas seleccionadas ?";
inline constexpr const char* kTextoLecturaDetenida = "Lectura detenida en la tabla";

// What became of a record handed to its window.
enum class AperturaTabla { Mostrada, NoMostrada, NoCargada };

class TNavegadorTablas {
public:
    // Reads and lists the library. False, after "No se puede abrir el
    // fichero" or "Incorrecto el formato del fichero" (caption "Abrir
    // tablas"), when it is no library. A record that cannot be read (its
    // length outside the file, a kind beyond 9, its description cut) ends the
    // list there with "Incorrecto el formato del fichero" and where the
    // reading stopped; the records before it stay listed.
    bool Listar(const std::string& fichero);
    const std::string& Fichero() const { return biblioteca_.Fichero(); }
    int NumTablas() const { return numTablas_; }
    // The list's line: description, a tab and the kind's text.
    std::string Linea(int i) const { return biblioteca_.LineaLista(i); }
    const TRegistroBiblioteca& Registro(int i) const { return biblioteca_.Registro(i); }

    // Reads record i into the table object of its kind and shows it in its
    // window whatever the study's table destination. A record its reader
    // refuses: "No hay memoria para cargar la tabla" with the description.
    AperturaTabla AbrirTabla(int i) const;

    // Deletes the chosen records; every record of a wholly listed file
    // chosen deletes the file itself (fichero tells that this was tried). False after the
    // message (caption "Borrar tablas"); the library is then unchanged.
    bool Borrar(const std::vector<int>& indices, bool& fichero);

private:
    TBibliotecaTablas biblioteca_;
    int numTablas_ = 0;
    // Every record of the file was listed.
    bool completa_ = false;
};
