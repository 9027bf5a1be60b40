/*
 * Creates the export buttons from a fixed list and tells which window commands belong to them.
 * Grid and text are asked for at each click, not when the buttons are made.
 */
#include "tables/ui/BotonesOffice.h"

#include <QObject>
#include <QPushButton>
#include <utility>

#include "model/ui/RejillaVirtual.h"
#include "output/office/SesionesOffice.h"
#include "shell/ui/Botones.h"
#include "tables/ui/ExportadorDescripcionExcel.h"

void BotonesOffice(QWidget* padre, const std::function<void(QPushButton*)>& anadir,
                   std::function<const TRejillaVirtual*()> grid, std::function<const RejillaTexto&()> rejilla) {
    struct Boton {
        const char* nombre;
        const char* texto;
        const char* ayuda;
        AplicacionOffice aplicacion;
    };
    static const Boton kBotones[] = {
        {"btnExcel", "Excel", "Pasar a Excel", AplicacionOffice::Excel},
        {"btnWord", "Word", "Pasar a Word", AplicacionOffice::Word},
        {"btnPPT", "PowerPoint", "Pasar a PowerPoint", AplicacionOffice::PowerPoint},
    };
    for (const Boton& b : kBotones) {
        QPushButton* boton = BotonTabla(padre, b.nombre, b.texto, b.ayuda);
        anadir(boton);
        // Both functions are copied into each handler, and what they reach must live as long as
        // padre; grid() must not return null.
        QObject::connect(boton, &QPushButton::clicked, padre, [grid, rejilla, aplicacion = b.aplicacion] {
            CopiarSeleccionAOffice(aplicacion, rejilla(), grid()->Seleccion(), true);
        });
    }
    // Moved only here, once the loop has made its copies.
    new ExportadorDescripcionExcel(padre, std::move(rejilla));
}

void BotonesOffice(QWidget* padre, const std::function<void(QPushButton*)>& anadir, const TRejillaVirtual* grid,
                   std::function<const RejillaTexto&()> rejilla) {
    // Captures the bare pointer, so the grid must outlive the buttons.
    BotonesOffice(padre, anadir, [grid] { return grid; }, std::move(rejilla));
}

ComandosVentana ComandosCopiaYOffice() {
    return Comandos({ComandoVentana::Copiar, ComandoVentana::SeleccionarTodo, ComandoVentana::ExportarExcel,
                     ComandoVentana::ExportarWord, ComandoVentana::ExportarPowerPoint});
}

// An export command added to ComandosCopiaYOffice must be added here too.
bool EsExportacionOffice(ComandoVentana comando) {
    return comando == ComandoVentana::ExportarExcel || comando == ComandoVentana::ExportarWord ||
           comando == ComandoVentana::ExportarPowerPoint;
}
