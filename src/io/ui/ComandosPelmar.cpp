// Pelmar studies in the Open command: two entries of the open dialog, the
// plain dialect and the Pelmar-Surelo one, for the same data files; the
// import writes to its report window, which stays open when it ends.
#include <string>

#include "io/ImpPelmar.h"
#include "io/ui/FRInfImpPelmar.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/TiposFichero.h"

namespace {

bool AbrirPelmar(TFormPrinc& principal, const QString& fichero, std::uint8_t modo) {
    auto* informe = new TformInfImpPelmar(&principal);
    informe->show();
    TImpPelmar importador(*informe);
    const bool bien = importador.Importar(fichero.toStdString(), modo);
    informe->Terminar(bien);
    // Without its variables file the error box said it; any later failure stands in the report.
    if (!importador.VariablesLeidas()) informe->close();
    return bien;
}

const QStringList kExtensionBar{QStringLiteral("bar")};

const RegistroTipoFichero kPelmar(
    {.filtro = QStringLiteral("Estudios Pelmar DOS (??????p.bar ??????t.bar ??????P.BAR ??????T.BAR)"),
     .extensiones = kExtensionBar,
     .posicion = 50,
     .abrir = [](TFormPrinc& p, const QString& f) { return AbrirPelmar(p, f, TImpPelmar::kModoPlano); }});

const RegistroTipoFichero kPelmarSurelo(
    {.filtro = QStringLiteral("Estudios Pelmar-Surelo (??????p.bar ??????t.bar ??????P.BAR ??????T.BAR)"),
     .extensiones = kExtensionBar,
     .posicion = 51,
     .abrir = [](TFormPrinc& p, const QString& f) { return AbrirPelmar(p, f, TImpPelmar::kModoSurelo); }});

}  // namespace
