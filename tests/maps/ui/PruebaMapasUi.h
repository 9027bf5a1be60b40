#pragma once
// What the map windows' tests share: the three regions as a MapInfo file in
// the test program's temporary folder (for the all-windows factories), the
// study of ZONA (Norte 1, Centro 2, Sur 3) and MARCA, a query selection made
// through a window's selection dialog, and running a tool that reads a PDF.
#include <QProcess>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../../shell/ui/UiTestSupport.h"
#include "shell/RecordingShell.h"
#include "shell/ShellServices.h"
#include "../MapasPrueba.h"
#include "maps/ui/DialogosSeleccion.h"
#include "maps/ui/MuestraColor.h"
#include "model/Variable.h"
#include "study/EstudioActual.h"

inline std::string MifTemporal(const std::string& nombre) {
    const std::string base = (std::filesystem::temp_directory_path() / nombre).string();
    files::WriteFileAtomically(base + ".mif", kMifTresRegiones);
    files::WriteFileAtomically(base + ".mid", kMidTresRegiones);
    return base + ".mif";
}

// ZONA and MARCA with one record per (zona, marca) pair, all selected.
inline void EstudioZonasMarcas(const std::vector<std::pair<const char*, const char*>>& registros) {
    TEstudi& e = EstudioActual();
    const int zona = e.CrearVariable("ZONA", 1);
    for (const auto& [etiqueta, def] : std::vector<std::pair<const char*, const char*>>{{"Norte", "1"}, {"Centro", "2"}, {"Sur", "3"}})
        e.Variable(zona)->AnadirCodigo(etiqueta, def);
    const int marca = e.CrearVariable("MARCA", 1);
    for (const auto& [z, m] : registros) {
        const int r = e.AnadirRegistro(true);
        e.EscribirValor(r, zona, z);
        e.EscribirValor(r, marca, m);
    }
    e.RecontarSeleccionados();
}

// The window's selection dialog answered with the condition, name and colour.
template <class Ventana>
void SeleccionPorDialogo(Ventana& ventana, const std::string& condicion, const std::string& nombre, std::int32_t color) {
    AlAbrirModal([=](QWidget* w) {
        auto* d = qobject_cast<DialogoSeleccionEstudio*>(w);
        ASSERT_NE(d, nullptr);
        d->EditSel()->setText(QString::fromStdString(condicion));
        d->EditNom()->setText(QString::fromStdString(nombre));
        d->ShapeCol()->FijarColor(color);
        d->accept();
    });
    ventana.btnSelClick();
}

inline QString Ejecutar(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The main window's map rows: a shell test's folders and a recording shell;
// Enlazar links ZONA (one code, Norte 1) to the three regions in the folder.
class MenuMapaUi : public ShellUiTest {
protected:
    void TearDown() override {
        BorrarEnlaceMapa();
        ShellUiTest::TearDown();
    }
    void Enlazar() {
        const int zona = EstudioActual().CrearVariable("ZONA", 1);
        EstudioActual().Variable(zona)->AnadirCodigo("Norte", "1");
        const std::string base = dir_ + "/regiones";
        files::WriteFileAtomically(base + ".mif", kMifTresRegiones);
        files::WriteFileAtomically(base + ".mid", kMidTresRegiones);
        EnlaceActual() = {base + ".mif", "ZONA", false};
    }
    RecordingShell shell_;
    ScopedShell instalado_{shell_};
};
