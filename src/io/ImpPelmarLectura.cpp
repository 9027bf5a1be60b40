// The data file of a Pelmar study: records assembled from its lines, a line
// beginning with "A" starting the next one, decoded into the current study.
#include <chrono>

#include "io/ImpPelmar.h"
#include "io/ImpPelmarDatos.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"

namespace {

// The report's count of records is written at most this often.
constexpr auto kIntervaloInforme = std::chrono::milliseconds(200);

}  // namespace

// Hands each assembled record to decodificar as a view of a buffer that is cleared right after the
// call, so the callee must not keep the view.
bool LeerRegistrosPelmar(const std::string& fichero, TLineasPelmar::Corte corte, TInformePelmar& informe,
                         const std::function<void(std::string_view)>& decodificar) {
    TLineasPelmar datos(corte);
    if (!datos.Abrir(fichero)) {
        informe.Anadir(Traducir("No se puede abrir el fichero") + " " + fichero);
        return false;
    }
    informe.Anadir("");
    informe.Anadir(Traducir("Importando datos..."));
    // An empty line for the count to overwrite; without it the first CambiarUltima would replace
    // "Importando datos...".
    informe.Anadir("");
    const std::string leidos = Traducir("Registros leidos") + ": ";
    auto ultimo = std::chrono::steady_clock::now();
    std::string linea, registro;
    int registros = 0;
    const auto siguiente = [&] {
        decodificar(registro);
        registro.clear();
        // The clock is read only at every tenth record, which keeps its cost out of the loop.
        if (++registros % 10 != 0) return;
        const auto ahora = std::chrono::steady_clock::now();
        if (ahora - ultimo < kIntervaloInforme) return;
        ultimo = ahora;
        informe.CambiarUltima(leidos + numfmt::IntToStr(registros));
        informe.Atender();
    };
    bool hay = true;
    while (hay) {
        hay = datos.LeerLinea(linea);
        // An unterminated last line is a line too.
        if (linea.empty()) continue;
        // The lines "A1", "B2", "A3" give the records "A1B2" and "A3". An "A" line closes a record
        // only if something has been gathered, so the first one does not produce an empty record.
        if (linea.front() == 'A' && !registro.empty()) siguiente();
        registro += linea;
    }
    // No "A" line follows the last record, so it is closed here.
    if (!registro.empty()) siguiente();
    informe.CambiarUltima(leidos + numfmt::IntToStr(registros));
    return true;
}

bool TImpPelmar::LeerDatos(const std::string& fichero) {
    TLectorRegistrosPelmar lector(*this, textos_, Modo == kModoSurelo, [this](const std::string& l) { Informar(l); });
    if (!LeerRegistrosPelmar(fichero, TLineasPelmar::Corte::Retorno, informe_,
                             [&lector](std::string_view registro) { lector.Decodificar(registro); }))
        return false;
    // Writes the last run of records, which may still be waiting in the reader.
    lector.Volcar();
    if (lector.Cortos() > 0)
        Informar(Traducir("Registros más cortos que las columnas de las variables") + ": " +
                 numfmt::IntToStr(lector.Cortos()) + " (" + Traducir("el primero") + " " +
                 numfmt::IntToStr(lector.PrimerCorto()) + ")");
    return true;
}

// In the three bulk lists the place is the offset from desde. Clearing them at the end lets the
// next run count from 0 again.
void ValoresPelmar::Volcar(TEstudi& estudio, int variable, int desde) {
    if (!codigos.empty()) estudio.EscribirCodigos(variable, desde, codigos);
    if (!numeros.empty()) estudio.EscribirNumeros(variable, desde, numeros);
    if (!textos.empty()) estudio.EscribirTextos(variable, desde, textos);
    // These are sparse, so each carries its own offset: k = 3 with desde = 100 goes to record 103.
    for (const auto& [k, texto] : sueltos) estudio.EscribirValor(desde + k, variable, texto);
    codigos.clear();
    numeros.clear();
    textos.clear();
    sueltos.clear();
}
