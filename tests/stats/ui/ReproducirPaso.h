#pragma once
// A dialog's settings text replayed as the macro interpreter dispatches it
// (by its first line) or the history does (by its action code): the text is
// written to a file in the folder, the dialog created and its reader run.
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "macros/FicheroParametrosDialogo.h"
#include "macros/RegistroDialogos.h"

inline std::unique_ptr<DialogoReproducible> ReproducirPaso(const std::string& carpeta, const std::string& texto,
                                                           int codigo = -1) {
    const std::string fichero = carpeta + "/paso.txt";
    std::ofstream(fichero) << texto;
    const DestinoDialogo destino = codigo < 0 ? DialogoDePaso(LineasDeTexto(texto))
                                              : DialogoDeCodigo(codigo, OrigenReproduccion::EjecutarHistorico);
    EXPECT_EQ(destino.despacho, Despacho::Ejecutar);
    if (destino.despacho != Despacho::Ejecutar) return nullptr;
    std::unique_ptr<DialogoReproducible> d = destino.dialogo->crear(destino.contexto);
    EXPECT_TRUE(d->AbrirInformacion(fichero));
    return d;
}
