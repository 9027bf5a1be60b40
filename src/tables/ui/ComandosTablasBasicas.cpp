// Opens the windows of the basic tabulation's tables: a finished basic,
// marginal, scales or t contrast table handed to the shell opens its window
// in the main window, which numbers it and closes it.
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "tables/ui/FRTablaBas.h"
#include "tables/ui/FRTablaBasMar.h"
#include "tables/ui/FRTablaConTStu.h"
#include "tables/ui/FRTablaEscalas.h"
#include "tabulation/TablaBasica.h"
#include "tabulation/TablaContrasteT.h"
#include "tabulation/TablaMarginal.h"

namespace {

QPointer<TFormPrinc>& Principal() {
    static QPointer<TFormPrinc> principal;
    return principal;
}

template <class Ventana>
bool Agregar(Ventana* ventana) {
    Principal()->AgregarVentanaResultado(ventana, ventana->TituloVentana());
    return true;
}

template <class Tabla, class Ventana>
bool Abrir(TResultadoVentana& resultado) {
    auto* tabla = dynamic_cast<Tabla*>(&resultado);
    return tabla && Principal() && Agregar(new Ventana(tabla));
}

bool AbrirMarginal(TResultadoVentana& resultado) {
    auto* tabla = dynamic_cast<TTabBasMar*>(&resultado);
    return tabla && !tabla->Escalas && Abrir<TTabBasMar, TformTablaBasMar>(resultado);
}

// As the table asks: a saved one with the t page as a grid; the scales
// analysis's with its output choices (the results, the profile chart made
// once shown, the window closed when no grid was asked for).
bool AbrirEscalas(TResultadoVentana& resultado) {
    auto* tabla = dynamic_cast<TTabBasMar*>(&resultado);
    if (!tabla || !tabla->Escalas || !Principal()) return false;
    const TVentanaEscalas salida = tabla->VentanaEscalas;
    auto* ventana = new TformTablaEscalas(tabla, salida.tStudent);
    QMdiSubWindow* marco = Principal()->AgregarVentanaResultado(ventana, ventana->TituloVentana());
    if (salida.editor) ventana->AgregarAResultados();
    const auto cerrar = [marco, salida] {
        if (!salida.rejilla) marco->close();
    };
    if (salida.perfil)
        QTimer::singleShot(5, ventana, [ventana, cerrar] {
            ventana->btnGraficosClick();
            cerrar();
        });
    else
        cerrar();
    return true;
}

const RegistroExtensionPrincipal kPrincipal({.creada = [](TFormPrinc& p) { Principal() = &p; }});
const RegistroVentanaResultado kBasica("TformTablaBas", Abrir<TTabBas, TformTablaBas>);
const RegistroVentanaResultado kMarginal("TformTablaBasMar", AbrirMarginal);
const RegistroVentanaResultado kEscalas("TformTablaEscalas", AbrirEscalas);
const RegistroVentanaResultado kContraste("TformTablaConTStu", Abrir<TTabConTStu, TformTablaConTStu>);

}  // namespace
