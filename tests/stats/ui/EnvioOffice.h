#pragma once
// What an analysis window's "Pasar a Excel" button writes at once: the whole
// grid selected, the button pressed, and the workbook the desktop's opener
// was handed, read back as "A1=text" lines by openpyxl.
#include <QPushButton>
#include <QWidget>
#include <sys/wait.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "../../tables/ui/LectorPython.h"
#include "model/ui/RejillaVirtual.h"
#include "output/office/OfficeComun.h"

struct LibroEnviado {
    std::vector<std::string> abiertos;  // the documents handed to the opener
    std::string celdas;
    bool sinLector = false;  // python3 or openpyxl missing: celdas says why
};

// The cells read back: the lines that begin with a cell's coordinate (a
// cell's own line breaks start lines that do not).
inline bool EmpiezaConCelda(std::string_view linea) {
    std::size_t i = 0;
    while (i < linea.size() && linea[i] >= 'A' && linea[i] <= 'Z') ++i;
    const std::size_t letras = i;
    while (i < linea.size() && linea[i] >= '0' && linea[i] <= '9') ++i;
    return letras > 0 && i > letras && i < linea.size() && linea[i] == '=';
}

inline int CeldasLeidas(const std::string& celdas) {
    int n = 0;
    for (std::size_t inicio = 0; inicio < celdas.size();) {
        const std::size_t fin = std::min(celdas.find('\n', inicio), celdas.size());
        n += EmpiezaConCelda(std::string_view(celdas).substr(inicio, fin - inicio));
        inicio = fin + 1;
    }
    return n;
}

inline LibroEnviado PulsarExcel(QWidget& ventana, TRejillaVirtual& grid, const std::string& carpeta) {
    LibroEnviado r;
    AsignarCarpetaOffice(carpeta + "/");
    const AbridorDocumentos anterior = InstalarAbridorDocumentos([&r](const std::string& ruta) {
        r.abiertos.push_back(ruta);
        return true;
    });
    grid.SeleccionarTodo();
    ventana.findChild<QPushButton*>(QStringLiteral("btnExcel"))->click();
    InstalarAbridorDocumentos(anterior);
    AsignarCarpetaOffice("");
    if (r.abiertos.size() != 1) return r;
    int estado = 0;
    r.celdas = SalidaPython(
        "import sys\ntry:\n import openpyxl\nexcept ImportError:\n sys.exit(77)\n"
        "for f in openpyxl.load_workbook(sys.argv[1]).active.iter_rows():\n"
        " for c in f:\n  if c.value is not None: print(c.coordinate + \"=\" + str(c.value))",
        r.abiertos[0], estado);
    r.sinLector = WIFEXITED(estado) && (WEXITSTATUS(estado) == 77 || WEXITSTATUS(estado) == 127);
    return r;
}
