// The main window's rows of the one-sample tests: "Jhi2",
// "Kolmogorov-Smirnov" and "Binomial" under "Pruebas no paramétricas " >
// "Una muestra", each a new modal dialog; they open while the program is
// busy too.
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "stats/ui/FrBinomial.h"
#include "stats/ui/FrJhi2vsEsp.h"
#include "stats/ui/FrKolgo.h"
#include "study/EstudioActual.h"

namespace {

const QString kAnalisis = QStringLiteral("A&nálisis");
const QString kNoParametricas = QStringLiteral("Pruebas no paramétricas ");
const QString kUnaMuestra = QStringLiteral("Una muestra");

bool HayEstudio(const TFormPrinc&) { return EntradaEstudioActual() != nullptr; }

template <class T>
void Abrir(TFormPrinc& principal) {
    if (!EntradaEstudioActual()) return;
    T dialogo(&principal);
    dialogo.exec();
}

ComandoMenu Fila(int posicion, const char* texto, const char* nombre, void (*accion)(TFormPrinc&)) {
    return {.menu = kAnalisis, .submenu = kNoParametricas, .anidado = kUnaMuestra, .posicion = posicion,
            .texto = QString::fromUtf8(texto), .nombre = QString::fromUtf8(nombre), .accion = accion,
            .habilitado = HayEstudio, .aunOcupado = true};
}

const RegistroComandoMenu kJhi2(Fila(60, "Jhi2", "omJhi2", Abrir<TFormJhi2vsEsp>));
const RegistroComandoMenu kKolgo(Fila(61, "Kolmogorov-Smirnov", "omKolgomorov", Abrir<TFormKolgo>));
const RegistroComandoMenu kBinomial(Fila(62, "Binomial", "Binomial1", Abrir<TFormBinomial>));

}  // namespace
