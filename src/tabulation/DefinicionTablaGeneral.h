#pragma once
// What the general table dialog defines: numeric variables described by
// statistics, attached to exactly one of the column, row and cell lists,
// optionally crossed with coded variables; the row bases; the percentages
// flag; and the definition text "Tabulación general" that saves and reopens
// it. The dialog shows and edits this object; every list operation of the
// dialog (adding, removing, attaching statistics and bases, repeating) is
// here so that tests run it headless.
#include <string>
#include <vector>

#include "model/Lists.h"
#include "tabulation/SeccionesDefinicion.h"
#include "tabulation/Tabulacion.h"


inline constexpr const char* kTituloTablaGeneral = "Tabulación general";

enum LadoTablaGeneral : int { kLadoColumnas = 0, kLadoFilas = 1, kLadoCeldas = 2 };

// The caption of an entry: the name, "  (B)" for a row whose bases are not
// the total base alone, "  (E)" with statistics.
std::string RotuloEntradaGeneral(const TItemTabula& item, bool fila);

class TDefinicionTablaGeneral : public TextoDefinicion<TDefinicionTablaGeneral> {
public:
    // Columns and cells use Variable and Estadisticos; rows also Bases.
    TListaTabula Columnas;
    TListaTabula Filas;
    TListaTabula Celdas;
    bool CalPor = false;
    // Where statistics may be attached: all three while none are; the one
    // list that holds them otherwise.
    bool EstadisticosActivos[3] = {true, true, true};

    TListaTabula& Lista(LadoTablaGeneral lado);
    const TListaTabula& Lista(LadoTablaGeneral lado) const;
    bool Activo(LadoTablaGeneral lado) const { return EstadisticosActivos[lado]; }
    // Where statistics sit: -1 for nowhere.
    int LadoConEstadisticos() const;

    // Empties the lists, clears the percentages, allows statistics anywhere.
    void Restablecer();
    void ActualizarTextos();
    // Appends the variable with a new entry; false when the list holds it
    // (and for cells while their statistics are not allowed).
    bool AnadirVariable(LadoTablaGeneral lado, int variable);
    // Removes the entries at those positions; frees the other lists'
    // statistics when the last entry with statistics went.
    void Quitar(LadoTablaGeneral lado, const std::vector<int>& posiciones);
    // The statistics of the entries at those positions (their union, in order
    // of first appearance); false after the message naming an entry whose
    // variable takes no statistics.
    bool EstadisticosDe(LadoTablaGeneral lado, const std::vector<int>& posiciones, TIntegerList& codigos) const;
    // Gives those entries exactly the codes and moves the statistics there
    // (or frees every list when the codes are empty).
    void AsignarEstadisticos(LadoTablaGeneral lado, const std::vector<int>& posiciones, const TIntegerList& codigos);
    TIntegerList BasesDe(const std::vector<int>& filas) const;
    void AsignarBases(const std::vector<int>& filas, const TIntegerList& bases);
    // The repeat memory of this dialog.
    void Recordar() const;
    bool HayRepeticion(LadoTablaGeneral lado) const;
    // Refills the list from the repeat memory; false after "No se pueden
    // poner variables con estadísticos".
    bool Repetir(LadoTablaGeneral lado);

    std::string Titulo() const { return kTituloTablaGeneral; }

private:
    friend class TextoDefinicion<TDefinicionTablaGeneral>;
    EscritorParametros Escritor() const;
    void FijarLado(LadoTablaGeneral lado, bool conEstadisticos);
    bool Leer(LectorParametros& l, const std::string& fichero);
};
