// Pelmar studies in the Open command: two entries of the open dialog, the
// plain dialect and the Pelmar-Surelo one, for the same data files; the
// import writes to its report window, which stays open when it ends.
#include <string>

#include "io/ImpPelmar.h"
#include "io/ImpPelmarPep.h"
#include "io/ui/FRInfImpPelmar.h"
#include "platform/Files.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/TiposFichero.h"

namespace {

// Either importer, which answers whether it ended well and whether its
// variables file was read (without it the error box said it and the report closes).
template <class Importador, class... Modo>
bool Importar(TformInfImpPelmar& informe, const QString& fichero, Modo... modo) {
    Importador importador(informe);
    const bool bien = importador.Importar(fichero.toStdString(), modo...);
    informe.Terminar(bien);
    if (!importador.VariablesLeidas()) informe.close();
    return bien;
}

// The plain entry reads a study with a companion "abcQTV.BAR" by its own layout.
bool AbrirPelmar(TFormPrinc& principal, const QString& fichero, std::uint8_t modo) {
    auto* informe = new TformInfImpPelmar(&principal);
    informe->show();
    const std::string companero = FicheroCompaneroPelmar(fichero.toStdString(), "QTV.BAR");
    if (modo == TImpPelmar::kModoPlano && files::FileExists(companero))
        return Importar<TImpPelmarPep>(*informe, fichero);
    return Importar<TImpPelmar>(*informe, fichero, modo);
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
