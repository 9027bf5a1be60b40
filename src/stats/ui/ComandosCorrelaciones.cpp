// The main window's rows of the correlation coefficients dialog, one a
// kind, and the dialog as the macro interpreter and the history replay it:
// the kind from the first line "Correlaciones n" or from the action code.
#include "macros/ui/DialogoReproducibleQt.h"
#include "shell/ui/ComandosMenu.h"
#include "stats/ui/FRCoPear.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

// Fila reads this string while the rows below are being initialised, so it has to stay above them.
const QString kMenu = QStringLiteral("A&nálisis");

// The kind is a template argument because Fila takes a plain function pointer, which has no room
// for captured data; each kind thus gets its own function.
template <int Tipo>
void Abrir(TFormPrinc& principal) {
    // The same test enables the row, and it is repeated here at the moment the action runs.
    if (!DialogoLibre(principal)) return;
    TformCoPearDlg dialogo(&principal, Tipo);
    dialogo.exec();
}

// The menu text holds accented letters and is decoded as UTF-8; the object name is plain ASCII,
// for which Latin-1 is enough.
ComandoMenu Fila(int posicion, const char* texto, const char* nombre, void (*accion)(TFormPrinc&)) {
    return {.menu = kMenu, .posicion = posicion, .texto = QString::fromUtf8(texto),
            .nombre = QString::fromLatin1(nombre), .accion = accion, .habilitado = DialogoLibre};
}

// Positions run on from 40 to 47, but the kinds jump from 4 to 8; the template argument picks the
// dialog's kind, not the position.
const RegistroComandoMenu kPearson(Fila(40, "Coef. de correlación de &Pearson", "omCoPearson", Abrir<1>));
const RegistroComandoMenu kParcial(Fila(41, "Coef. de correlación p&arcial", "omCoParcial", Abrir<2>));
const RegistroComandoMenu kMultiple(Fila(42, "Coef. de correlación &múltiple (R)", "omCoMultiple", Abrir<3>));
const RegistroComandoMenu kMatriz(Fila(43, "Matri&z de correlaciones de Pearson", "omCoMatriz", Abrir<4>));
const RegistroComandoMenu kSpearman(Fila(44, "Coef. de correlación de &Spearman", "omCoSpearman", Abrir<8>));
const RegistroComandoMenu kTau(Fila(45, "Coef. de correlación &Tau-Kendall", "omCoTauKendall", Abrir<9>));
const RegistroComandoMenu kW(Fila(46, "Coef. de concordancia W de &Kendall", "omCoWKendall", Abrir<10>));
const RegistroComandoMenu kUnaMuestra(Fila(47, "&Una muestra", "omPruTUnaMuestra", Abrir<11>));

DialogoMacro Registro() {
    // These are the kinds of the eight rows above; a kind added there needs an entry here to be
    // replayed by its header or code.
    const std::vector<int> tipos{1, 2, 3, 4, 8, 9, 10, 11};
    DialogoMacro d{.cabecera = CabeceraCoPear(1),
                   .palabra = DescriptorCoPear(1).palabra,
                   .codigo = CodigoCoPear(1),
                   .crear = Reproducible<TformCoPearDlg>({.crear = [](const ContextoDialogo& c) {
                       return std::make_unique<TformCoPearDlg>(PropietarioReproduccion(), c.clase);
                   }}),
                   .clase = 1};
    for (int tipo : tipos) {
        // Kind 1 is already the main header and code of the record, so only the other seven are
        // added as alternatives.
        if (tipo == 1) continue;
        d.otrasCabeceras.push_back({.texto = CabeceraCoPear(tipo), .clase = tipo});
        d.otrosCodigos.push_back({.codigo = CodigoCoPear(tipo), .clase = tipo});
    }
    return d;
}

const RegistroDialogoMacro kMacro(Registro());

}  // namespace
