#pragma once
// A general table of a small study and its grid as golden text: one row per
// line, cells joined by "|", the CR of a cell written "\r".
#include <memory>
#include <string>

#include "../support/EstudioPrueba.h"
#include "tables/ConstructorRejilla.h"
#include "tables/MedidorTexto.h"

class TablaPrueba {
public:
    // A cross table of the entries; kind 2 (frequencies).
    TTabulacion& Cruzar(const TListaTabula& columnas, const TListaTabula& filas) {
        tabla = std::make_unique<TTabulacion>();
        tabla->Definir(columnas, filas, -1, 0, false);
        tabla->ModoTabulacion = 2;
        vista = VistaInicial(*tabla);
        return *tabla;
    }
    RejillaTabla Rejilla() const {
        const OpcionesRejilla o = OpcionesRejillaActuales(*tabla);
        return LlenarRejilla(*tabla, vista, o, MedidorFijo());
    }
    std::string Volcado() const { return VolcadoRejilla(Rejilla().rejilla); }

    std::unique_ptr<TTabulacion> tabla;
    VistaTabla vista;
};
