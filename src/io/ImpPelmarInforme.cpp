/*
 * Rewrites the last line of the report kept in memory and prints a finished report. Printing first
 * measures the longest line and gives up before writing anything when the printer's line cannot
 * hold it.
 */
#include "io/ImpPelmarInforme.h"

#include <algorithm>

#include "output/Impresora.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"

void TInformePelmarLineas::CambiarUltima(const std::string& linea) {
    if (lineas_.empty())
        lineas_.push_back(linea);
    else
        lineas_.back() = linea;
}

bool ImprimirInformePelmar(TImpresora& impresora, const std::vector<std::string>& lineas) {
    std::size_t largo = 0;
    for (const std::string& l : lineas) largo = std::max(largo, cp1252::Length(l));
    impresora.Iniciar(Traducir("Informe de importación Pelmar DOS"));
    if (impresora.Cancelada()) return false;
    // A negative count is raised to 0 first; cast straight to an unsigned type it would look
    // enormous and pass the check.
    if (static_cast<std::size_t>(std::max(impresora.CaracteresPorLinea(), 0)) < largo) {
        // The flag is raised just while the job is closed, so that it ends as cancelled, and
        // lowered again so that it does not linger.
        CancelarImpresion() = true;
        impresora.Terminar();
        CancelarImpresion() = false;
        MostrarError(Traducir("No hay suficientes columnas para imprimir") + "(" + Traducir("Mínimo") +
                         numfmt::IntToStr(static_cast<std::int64_t>(largo)) + ").\n" +
                         Traducir("Modifique el tamaño de letra desde el botón de") + " " +
                         Traducir("opciones de la barra de herramientas general"),
                     "Imprimir informe de importación Pelmar 90");
        return false;
    }
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        // The last report line may still take the last place on the page, so it is not carried
        // alone to a new one.
        if (impresora.LineasRestantes() <= 1 && i + 1 < lineas.size()) impresora.NuevaPagina(impresora.Pagina() + 1);
        impresora.EscribirLinea(lineas[i]);
    }
    impresora.Terminar();
    return !impresora.Cancelada() || !CancelarImpresion();
}
