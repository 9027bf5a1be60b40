// The dialogs of codes, bases, groups, ranges, entry rules, contrasts and
// code bases in the all-windows test, each built over the demo study as its
// button or menu row would.
#include <memory>

#include "VentanasPrueba.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "variables/ui/FRBases.h"
#include "variables/ui/FRBasesCod.h"
#include "variables/ui/FRCodVis.h"
#include "variables/ui/FRCritOrdCod.h"
#include "variables/ui/FRDefBases.h"
#include "variables/ui/FRDefContras.h"
#include "variables/ui/FRGesCod.h"
#include "variables/ui/FRGesCodBas.h"
#include "variables/ui/FRGrpCod.h"
#include "variables/ui/FRGrpVar.h"
#include "variables/ui/FRGrpVar2.h"
#include "variables/ui/FRInfoUnCod.h"
#include "variables/ui/FRModContras.h"
#include "variables/ui/FRNewCodBas.h"
#include "variables/ui/FRRangsVar.h"
#include "variables/ui/FRReglasVar.h"
#include "variables/ui/FRRepCod.h"
#include "variables/ui/FRSelBases.h"
#include "variables/ui/FRtracod.h"

namespace {

int Indice(const char* nombre) { return EstudioActual().IndiceVariable(nombre); }

// Holds what a window refers to for as long as the window lives.
template <class T>
class Dueno : public QObject {
public:
    Dueno(QObject* ventana, std::unique_ptr<T> objeto) : QObject(ventana), objeto_(std::move(objeto)) {}

private:
    std::unique_ptr<T> objeto_;
};

std::unique_ptr<QWidget> Centro(std::unique_ptr<QWidget> w) {
    CurrentWorkspace().ModoCentroCalculo = false;
    return w;
}

const RegistroVentanaPrueba kBases("TformBases", [](ContextoVentana& c) { return std::make_unique<TformBases>(&c.Principal()); });
const RegistroVentanaPrueba kBasesCod("TformBasesCod", [](ContextoVentana& c) { CurrentWorkspace().ModoCentroCalculo = true; return std::make_unique<TformBasesCod>(&c.Principal()); });
const RegistroVentanaPrueba kSelBases("TFormSelBases", [](ContextoVentana& c) { auto d = std::make_unique<TFormSelBases>(&c.Principal(), std::vector<int>{Indice("SEXO")}); d->Abrir(); return d; });
const RegistroVentanaPrueba kGesCod("TFormGesCod", [](ContextoVentana& c) { return std::make_unique<TFormGesCod>(&c.Principal(), std::vector<int>{Indice("SAT_CALIDAD")}); });
const RegistroVentanaPrueba kGesCodTexto("TFormGesCod_Texto", [](ContextoVentana& c) { return std::make_unique<TFormGesCod>(&c.Principal(), std::vector<int>{Indice("MARCAS")}); });
const RegistroVentanaPrueba kCritOrdCod("TFormCritOrdCod", [](ContextoVentana& c) { return std::make_unique<TFormCritOrdCod>(&c.Principal()); });
const RegistroVentanaPrueba kRepCod("TformRepCod", [](ContextoVentana& c) { return std::make_unique<TformRepCod>(&c.Principal(), -1, 1); });
const RegistroVentanaPrueba kTracod("TFormtracod", [](ContextoVentana& c) { return std::make_unique<TFormtracod>(&c.Principal(), "SEXO"); });
const RegistroVentanaPrueba kGrpCod("TFormGrpCod", [](ContextoVentana& c) { return std::make_unique<TFormGrpCod>(&c.Principal(), Indice("SAT_CALIDAD")); });
const RegistroVentanaPrueba kInfoUnCod("TFormInfoUnCod", [](ContextoVentana& c) { return std::make_unique<TFormInfoUnCod>(&c.Principal(), 1, "Muy satisfecho", "5", "5"); });
const RegistroVentanaPrueba kCodVis("TFormCodVis", [](ContextoVentana& c) { return std::make_unique<TFormCodVis>(&c.Principal(), std::vector<int>{Indice("SAT_CALIDAD")}); });
const RegistroVentanaPrueba kGrpVar("TformGrpVar", [](ContextoVentana& c) { return std::make_unique<TformGrpVar>(&c.Principal()); });
const RegistroVentanaPrueba kGrpVar2("TFormGrpVar2", [](ContextoVentana& c) { return std::make_unique<TFormGrpVar2>(&c.Principal()); });
const RegistroVentanaPrueba kDefBases("TFormDefBases", [](ContextoVentana& c) { return std::make_unique<TFormDefBases>(&c.Principal()); });
const RegistroVentanaPrueba kRangsVar("TFormRangsVar", [](ContextoVentana& c) { return std::make_unique<TFormRangsVar>(&c.Principal(), std::vector<int>{Indice("EDAD")}); });
const RegistroVentanaPrueba kSalVar("TformSalVar", [](ContextoVentana& c) { return Centro(std::make_unique<TformSalVar>(&c.Principal(), std::vector<int>{Indice("SEXO")})); });
const RegistroVentanaPrueba kFilVar("TformFilVar", [](ContextoVentana& c) { CurrentWorkspace().ModoCentroCalculo = true; return std::make_unique<TformFilVar>(&c.Principal(), std::vector<int>{Indice("SEXO"), Indice("EDAD")}); });
const RegistroVentanaPrueba kConVar("TformConVar", [](ContextoVentana& c) { return Centro(std::make_unique<TformConVar>(&c.Principal(), std::vector<int>{Indice("EDAD")})); });
const RegistroVentanaPrueba kDefContras("TFormDefContras", [](ContextoVentana& c) { return std::make_unique<TFormDefContras>(&c.Principal(), std::vector<int>{Indice("SAT_CALIDAD")}); });
const RegistroVentanaPrueba kModContras("TFormModContras", [](ContextoVentana& c) {
    auto lista = std::make_unique<TDefContras>(std::vector<int>{Indice("SAT_CALIDAD")});
    auto d = std::make_unique<TFormModContras>(&c.Principal(), *lista, TContrasteEditado{"DIF", "C1-C2", true});
    new Dueno<TDefContras>(d.get(), std::move(lista));
    return d;
});
const RegistroVentanaPrueba kGesCodBas("TFormGesCodBas", [](ContextoVentana& c) { return std::make_unique<TFormGesCodBas>(&c.Principal(), std::vector<int>{Indice("SAT_CALIDAD")}); });
const RegistroVentanaPrueba kNewCodBas("TFormNewCodBas", [](ContextoVentana& c) { return std::make_unique<TFormNewCodBas>(&c.Principal(), -1, true); });

}  // namespace
