// Where the basic, marginal and t contrast tables go: their windows or the
// destination file's library, as the study asks.
#include <memory>

#include "study/EstudioActual.h"
#include "study/Propietats.h"
#include "tabulation/BibliotecaTablas.h"
#include "tabulation/DialogoTablaBasica.h"
#include "tabulation/TablaBasica.h"
#include "tabulation/TablaContrasteT.h"
#include "tabulation/TablaMarginal.h"

namespace {

constexpr std::uint8_t kDestinoVentana = 1;
constexpr std::uint8_t kDestinoFichero = 2;

// By the study's destination: its window, the destination file's library,
// or nothing.
template <class T>
void Entregar(std::unique_ptr<T> t, bool forzarVentana) {
    const TPropietats& o = EstudioActual().Opciones;
    if (o.DesTaules == kDestinoVentana || forzarVentana) {
        T* tabla = t.release();
        tabla->Retener();
        MostrarVentanaResultado(*tabla);
        tabla->Soltar();
        return;
    }
    if (o.DesTaules == kDestinoFichero) t->Guardar(FicheroBibliotecaDe(o.FitxerDesTaules), t->TituloTabla());
}

}  // namespace

TSalidaTablasBasicas SalidaTablasBasicasPorDefecto() {
    TSalidaTablasBasicas s;
    s.basica = [](std::unique_ptr<TTabBas> t) { Entregar<TTabBas>(std::move(t), false); };
    s.marginal = [](std::unique_ptr<TTabBasMar> t) { Entregar<TTabBasMar>(std::move(t), false); };
    return s;
}

void MostrarTablaContrasteT(std::unique_ptr<TTabConTStu> t, bool forzarVentana) {
    Entregar<TTabConTStu>(std::move(t), forzarVentana);
}
