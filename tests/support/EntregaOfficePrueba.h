#pragma once
// The demo study's banner table of the Office tests (sex, age group and
// region across; satisfaction with the price and the brands known down),
// and the main window's export rows run as a person runs them, the
// created-files window read and closed.
#include <QAction>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../shell/ui/UiTestSupport.h"
#include "output/office/ColaOffice.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "tabulation/Tabulacion.h"

// The entry of the current study's variable of that name, over the total base.
inline TEntradaTabula EntradaDemo(const char* nombre) {
    TEntradaTabula e;
    e.Texto = nombre;
    e.Item.Variable = IndiceVariable(nombre);
    e.Item.Bases.Anadir(-1);
    return e;
}

inline TTabulacion* BannerDemo() {
    auto* t = new TTabulacion;
    t->Definir({EntradaDemo("SEXO"), EntradaDemo("EDAD"), EntradaDemo("REGION")},
               {EntradaDemo("SAT_PRECIO"), EntradaDemo("MARCAS")}, -1, 0, false);
    t->ModoTabulacion = 2;
    t->PruebaT = true;
    t->Titulo = "Satisfacción y marcas # Sexo, edad, región";
    return t;
}

// The files the main window's export row saved, as its created-files window lists them.
inline std::vector<FicheroCreado> ExportarConFila(TFormPrinc& principal, const char* fila) {
    std::vector<FicheroCreado> creados;
    AlAbrirModal([&creados](QWidget* w) {
        creados = FicherosCreados();
        w->close();
    });
    VaciarFicherosCreados();
    QAction* a = principal.findChild<QAction*>(QString::fromLatin1(fila));
    EXPECT_NE(a, nullptr) << fila;
    if (a) a->trigger();
    return creados;
}
