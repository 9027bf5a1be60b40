// The macro step "EXPORTAR EXCEL" goes to the last table window's exporter.
#include "tables/ui/ExportadorDescripcionExcel.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>
#include <utility>

#include "macros/EjecutarMacro.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "tables/DescripcionExportacionExcel.h"

namespace {

inline constexpr const char* kTextoSinVentanaTabla = "No hay ninguna ventana de tabla abierta";
inline constexpr const char* kTextoSinExportar = "No se ha exportado la tabla a Excel";

// A function-local static is built on first call, so the registration below can use it whenever it
// runs. The QPointer becomes null once the main window is destroyed.
QPointer<TFormPrinc>& Principal() {
    static QPointer<TFormPrinc> principal;
    return principal;
}

// Returns null on success and otherwise the text that explains the failure.
const char* ExportarExcel(const std::string& fichero) {
    QMdiSubWindow* ventana = Principal() ? Principal()->UltimaVentanaTabla() : nullptr;
    if (!ventana || !ventana->widget()) return kTextoSinVentanaTabla;
    // The search works because the constructor makes the exporter a child of the table window,
    // which also deletes it.
    const auto* exportador = ventana->widget()->findChild<ExportadorDescripcionExcel*>();
    if (!exportador) return kTextoSinExportar;
    return exportador->Abrirmac(fichero) ? nullptr : kTextoSinExportar;
}

const RegistroExtensionPrincipal kExtension({
    .creada =
        [](TFormPrinc& p) {
            Principal() = &p;
            ServiciosMacroActuales().exportarExcel = ExportarExcel;
        },
});

}  // namespace

// Keeps a function instead of the grid, so each export asks for the grid at that moment.
ExportadorDescripcionExcel::ExportadorDescripcionExcel(QWidget* ventana, std::function<const RejillaTexto&()> rejilla)
    : QObject(ventana), ventana_(ventana), rejilla_(std::move(rejilla)) {}

bool ExportadorDescripcionExcel::Abrirmac(const std::string& fichero) const {
    return AbrirmacTabla(fichero, ventana_->windowTitle().toStdString(), rejilla_());
}
