#pragma once
// The accept work of the general table dialog, headless: the checks that
// keep the dialog open, the temporary coding of uncoded coded-side
// variables, the choice of the table kind, that kind's checks of paired
// statistics, the repeat memory, and the tables once or per
// calculation-group combination or code, each handed to its output.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/ShellServices.h"
#include "tabulation/DefinicionTablaGeneral.h"
#include "tabulation/TablaGeneralEstCel.h"
#include "tabulation/TablaGeneralEstCol.h"
#include "tabulation/TablaGeneralEstFil.h"
#include "tabulation/TablaGeneralFil.h"

enum class ClaseTablaGeneral { Filas, EstadisticosFilas, EstadisticosColumnas, EstadisticosCeldas };

// Where the tables go; an empty member sends its kind to the study's table
// destination (a window, the destination library, or nowhere).
struct SalidasTablaGeneral {
    std::function<void(std::unique_ptr<TTabGenFil>)> Filas;
    std::function<void(std::unique_ptr<TTabGenEstFil>)> EstadisticosFilas;
    std::function<void(std::unique_ptr<TTabGenEstCol>)> EstadisticosColumnas;
    std::function<void(std::unique_ptr<TTabGenEstCel>)> EstadisticosCeldas;
};

// The kind a definition builds: cells when it has cell entries, else row
// variables alone without columns, else statistics in columns when they may
// sit there, else in rows.
ClaseTablaGeneral ClaseDeDefinicion(const TDefinicionTablaGeneral& definicion);

class TAceptacionTablaGeneral {
public:
    explicit TAceptacionTablaGeneral(TDefinicionTablaGeneral& definicion) : definicion_(definicion) {}
    ~TAceptacionTablaGeneral() { Cerrar(); }
    TAceptacionTablaGeneral(const TAceptacionTablaGeneral&) = delete;
    TAceptacionTablaGeneral& operator=(const TAceptacionTablaGeneral&) = delete;

    // False after the message of a check that keeps the dialog open; true
    // when the dialog closes, whether the kind's checks let tables be built
    // or refused them with their message.
    bool Aceptar();
    // Removes the temporary codes; once.
    void Cerrar();

    SalidasTablaGeneral Destino;
    int TablasDefinidas() const { return tablas_; }

private:
    bool Comprobar() const;
    void Codificar();
    bool ComprobarClase(ClaseTablaGeneral clase) const;
    void Construir(ClaseTablaGeneral clase, int variable, int codigo, bool repetida);

    TDefinicionTablaGeneral& definicion_;
    int tablas_ = 0;
    std::vector<std::string> codificadas_;
};

// The study's table destination for a general table (its Mostrar): its
// window, or its record appended to the destination library; otherwise it
// is dropped.
void MostrarTablaGeneral(std::unique_ptr<TTabGenFil> tabla);
void MostrarTablaGeneral(std::unique_ptr<TTabGenEstFil> tabla);
void MostrarTablaGeneral(std::unique_ptr<TTabGenEstCol> tabla);
void MostrarTablaGeneral(std::unique_ptr<TTabGenEstCel> tabla);

