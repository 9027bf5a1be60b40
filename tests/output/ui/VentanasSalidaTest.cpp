// The results and printing windows in the all-windows test.
#include <memory>
#include <gtest/gtest.h>

#include "VentanasPrueba.h"
#include "output/RejillaTexto.h"
#include "output/ui/FRDlgImpLisVar.h"
#include "output/ui/FREditor.h"
#include "output/ui/FRGenRes.h"
#include "output/ui/FRImp.h"
#include "output/ui/FRImpTabNue.h"
#include "output/ui/FRImprimir.h"
#include "output/ui/FRPegInf.h"
#include "output/ui/FRVisPreGrid.h"
#include "shell/ui/FRPrinc.h"

namespace {

// Builds 4 columns by 6 rows: column 0 reads "Fila" and the other three "12", which gives the
// preview something to draw.
RejillaTexto Tabla() {
    RejillaTexto r(4, 6, 1, 1);
    for (int f = 0; f < 6; ++f)
        for (int c = 0; c < 4; ++c) r.PonerCelda(c, f, c == 0 ? "Fila" : "12");
    return r;
}

// The editor is the one window here built with the main window as its parent, taken from the
// context; the others get no parent.
const RegistroVentanaPrueba kEditor("TFormEditor", [](ContextoVentana& c) {
    return std::make_unique<TFormEditor>(&c.Principal()); });
const RegistroVentanaPrueba kPegInf("TFormPegInf", [](ContextoVentana&) { return std::make_unique<TFormPegInf>(nullptr, true); });
// The text is set before the window is handed over, since the notice takes its wording from the
// mode passed to MostrarCargando.
const RegistroVentanaPrueba kGenRes("TFormGenRes", [](ContextoVentana&) {
    auto v = std::make_unique<TFormGenRes>(); v->MostrarCargando("0"); return v; });
const RegistroVentanaPrueba kImp("TformImp", [](ContextoVentana&) { return std::make_unique<TformImp>(nullptr, "Tabla"); });
// The chooser needs a page count to offer, here 4, and the title it will use.
const RegistroVentanaPrueba kImprimir("TformImprimir", [](ContextoVentana&) {
    return std::make_unique<TformImprimir>(nullptr, 1, 4, "Imprimir Tabla"); });
// The preview works from a grid plus a print request, so both are made up here; with this title
// its window is called "Imprimir Tabla".
const RegistroVentanaPrueba kVisPreGrid("TformVisPreGrid", [](ContextoVentana&) {
    PeticionImpresion p; p.titulo = "Tabla"; return std::make_unique<TformVisPreGrid>(nullptr, Tabla(), p); });
const RegistroVentanaPrueba kDlgImpLisVar("TFormDlgImpLisVar", [](ContextoVentana&) {
    return std::make_unique<TFormDlgImpLisVar>(nullptr); });
const RegistroVentanaPrueba kImpTabNue("TFormImpTabNue", [](ContextoVentana&) {
    return std::make_unique<TFormImpTabNue>(nullptr, "Tabla 1"); });

}  // namespace
