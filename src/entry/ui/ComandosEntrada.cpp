// The rows of the data commands in the main window's menus: record selection,
// going to a record, locking, double entry, the data listing and the data window;
// and the selection dialog as the condition editor of other dialogs.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "entry/OrdenesDatos.h"
#include "entry/TextosDatos.h"
#include "entry/ui/FRRejilla.h"
#include "entry/ui/FRResLisDat.h"
#include "entry/ui/FRSelDat.h"
#include "entry/ui/ModeloDatos.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/EditorSeleccion.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/Traductor.h"
#include "shell/ui/VentanasPermanentes.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/ServiciosRejilla.h"

namespace {

const QString kMenuDatos = QStringLiteral("&Datos");

QWidget* NuevaTablaDatos(TFormPrinc&) { return new TFormRejilla; }

const RegistroVentanaPermanente kTablaDatos(VentanaPermanente::Datos, NuevaTablaDatos);

bool ConRegistros(const TFormPrinc&) { return TModeloDatos::HayEstudio() && NumRegistros() > 0; }

bool ConVariables(const TFormPrinc&) { return TModeloDatos::HayEstudio() && NumVariables() > 0; }

void MostrarVentanaDatos(TFormPrinc& principal) {
    QMdiSubWindow* ventana = principal.VentanaDatos();
    if (!ventana) return;
    ventana->showNormal();
    principal.AreaDocumentos()->setActiveSubWindow(ventana);
}

void SeleccionDatos(TFormPrinc& principal) {
    if (!TModeloDatos::HayEstudio()) return;
    TEstudi& e = EstudioActual();
    TformSelDat dialogo(&principal, e.DescripcionSeleccion, e.CondicionSeleccion);
    if (dialogo.exec() == QDialog::Rejected) return;
    if (AplicarSeleccion(e, dialogo.Condicion(), dialogo.Descripcion())) ActualizarRejilla(true);
}

// A condition edited in the selection dialog for another dialog: only the text comes back.
bool EditarCondicionSeleccion(QWidget* owner, std::string& condicion) {
    TformSelDat dialogo(owner, std::string(), condicion);
    if (dialogo.exec() == QDialog::Rejected) return false;
    condicion = dialogo.Condicion();
    return true;
}

const bool kEditorInstalado = [] {
    InstalarEditarSeleccion(EditarCondicionSeleccion);
    return true;
}();

void IrAlRegistro(TFormPrinc& principal) {
    TFormRejilla* rejilla = FormRejillaActual();
    if (!rejilla) return;
    MostrarVentanaDatos(principal);
    rejilla->IrAlRegistro();
}

void Bloquear(TFormPrinc& principal, bool bloquear) {
    TFormRejilla* rejilla = FormRejillaActual();
    if (!rejilla) return;
    MostrarVentanaDatos(principal);
    rejilla->BloquearSeleccion(bloquear);
}

void Verificacion(TFormPrinc& principal) {
    TFormRejilla* rejilla = FormRejillaActual();
    if (!rejilla) return;
    MostrarVentanaDatos(principal);
    rejilla->SetVerificando(!rejilla->Verificando());
}

void ListaDatos(TFormPrinc& principal) {
    if (!TModeloDatos::HayEstudio()) return;
    const TFormRejilla* rejilla = FormRejillaActual();
    const bool etiquetas = rejilla && rejilla->Modelo()->Etiquetas();
    auto* lista = new TformResLisDat(nullptr, RegistrosSeleccionados(EstudioActual()), etiquetas);
    principal.AgregarVentanaResultado(lista, Tr(QString::fromUtf8(TformResLisDat::kTitulo)));
}

const RegistroComandoMenu kSeleccion({.menu = kMenuDatos, .posicion = 10, .texto = "&Selección de datos...",
                                      .nombre = "omSelDat", .accion = SeleccionDatos, .habilitado = ConVariables});
const RegistroComandoMenu kIrRegistro({.menu = kMenuDatos, .posicion = 20, .texto = "&Ir al registro...",
                                       .nombre = "omIrRegistro", .accion = IrAlRegistro, .habilitado = ConRegistros});
const RegistroComandoMenu kBloquear({.menu = kMenuDatos, .posicion = 30, .texto = "&Bloquear registros",
                                     .nombre = "omBloquearRegistros",
                                     .accion = [](TFormPrinc& p) { Bloquear(p, true); },
                                     .habilitado = ConRegistros, .separadorAntes = true});
const RegistroComandoMenu kDesbloquear({.menu = kMenuDatos, .posicion = 40, .texto = "&Desbloquear registros",
                                        .nombre = "omDesbloquearRegistros",
                                        .accion = [](TFormPrinc& p) { Bloquear(p, false); },
                                        .habilitado = ConRegistros});
const RegistroComandoMenu kVerificar({.menu = kMenuDatos, .posicion = 50, .texto = "&Verificación de datos",
                                      .nombre = "omVerificarDatos", .accion = Verificacion,
                                      .habilitado = ConRegistros, .separadorAntes = true});
const RegistroComandoMenu kLista({.menu = kMenuDatos, .posicion = 60, .texto = "&Lista de datos",
                                  .nombre = "omListaDatos", .accion = ListaDatos, .habilitado = ConRegistros});
const RegistroComandoMenu kVentana({.menu = QStringLiteral("&Ventanas"), .posicion = 10, .texto = "Tabla de &datos",
                                    .nombre = "omTablaDatos", .accion = MostrarVentanaDatos});

}  // namespace
