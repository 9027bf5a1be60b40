// The main window's rows of the analysis of variance dialog (one and two
// factors) and of the point-biserial dialog, and both dialogs as the macro
// interpreter and the history replay them: the analysis of variance kind
// from its first line or action code, the point-biserial filter applied
// before its accept.
#include "macros/ui/DialogoReproducibleQt.h"
#include "shell/ui/ComandosMenu.h"
#include "stats/ui/FRAnova.h"
#include "stats/ui/FRCorBiPun.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

const QString kMenu = QStringLiteral("A&nálisis");

template <int Tipo>
void AbrirAnova(TFormPrinc& principal) {
    if (!DialogoLibre(principal)) return;
    TformAnovaDlg dialogo(&principal, Tipo);
    dialogo.exec();
}

void AbrirBiserial(TFormPrinc& principal) {
    if (!DialogoLibre(principal)) return;
    TformCorBiPunDlg dialogo(&principal);
    dialogo.exec();
}

ComandoMenu Fila(int posicion, const char* texto, const char* nombre, void (*accion)(TFormPrinc&)) {
    return {.menu = kMenu, .posicion = posicion, .texto = QString::fromUtf8(texto),
            .nombre = QString::fromLatin1(nombre), .accion = accion, .habilitado = DialogoLibre};
}

const RegistroComandoMenu kUnFactor(Fila(50, "&Un factor", "omAnovaUnFactor", AbrirAnova<5>));
const RegistroComandoMenu kDosFactores(Fila(51, "&Dos factores", "omAnovaDosFactores", AbrirAnova<6>));
const RegistroComandoMenu kBiserial(Fila(52, "Coef. de correlación &biserial-puntual", "omCoBiserial", AbrirBiserial));

const RegistroDialogoMacro kMacroAnova({
    .cabecera = kCabeceraAnovaUnFactor,
    .palabra = DescriptorAnova(5).palabra,
    .codigo = DescriptorAnova(5).codigo,
    .crear = Reproducible<TformAnovaDlg>({.crear = [](const ContextoDialogo& c) {
        return std::make_unique<TformAnovaDlg>(PropietarioReproduccion(), c.clase);
    }}),
    .clase = 5,
    .otrasCabeceras = {{.texto = kCabeceraAnovaDosFactores, .clase = 6}},
    .otrosCodigos = {{.codigo = DescriptorAnova(6).codigo, .clase = 6}},
});

const RegistroDialogoMacro kMacroBiserial({
    .cabecera = kCabeceraBiserial,
    .palabra = DescriptorCorBiPun().palabra,
    .codigo = DescriptorCorBiPun().codigo,
    .crear = Reproducible<TformCorBiPunDlg>({.aceptar = [](TformCorBiPunDlg& d, const ContextoDialogo&) {
        d.btnAplicarClick();
        d.btnAceptarClick();
    }}),
});

}  // namespace
