// Where the basic and marginal tables of the dialog go: the destination
// file's library when the study asks for it, otherwise the results document
// as a grid of their shown items (their windows take them over once built).
#include <functional>
#include <string>

#include "model/CodComList.h"
#include "output/DocumentoResultados.h"
#include "output/RejillaTexto.h"
#include "platform/NumberFormat.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"
#include "study/Workspace.h"
#include "tabulation/BibliotecaTablas.h"
#include "tabulation/DialogoTablaBasica.h"
#include "tabulation/TablaBasica.h"
#include "tabulation/TablaContrasteT.h"
#include "tabulation/TablaMarginal.h"

namespace {

std::string Numero(double x, int decimales) {
    const std::string patron = decimales > 0 ? "0." + std::string(static_cast<std::size_t>(decimales), '0') : "0";
    return numfmt::FormatFloat(patron, x, CurrentWorkspace().Regional.decimal, '\0');
}

std::string TextoItem(const TCodComList* lista, int item) {
    if (item >= kPrimerItemCodigo) return EtiquetaDeCodigo(lista, item - kPrimerItemCodigo);
    std::string t;
    TextoCodigoEspecial(item, t);
    return t;
}

// The total column and the shown columns, the rows of each block's shown items.
RejillaTexto RejillaBasica(const TTabBas& t) {
    std::vector<std::pair<int, int>> columnas = {{-1, 0}};
    for (int a = 0; a < t.NumVarCol(); ++a)
        for (int i = 0; i < t.NumCodigosVarCol(a) + kPrimerItemCodigo; ++i)
            if (t.MostrarColumna(a, i)) columnas.emplace_back(a, i);
    int filas = 1;
    for (int b = 0; b < t.NumVarFil(); ++b) filas += 2 + t.NumFilasVisibles(b);
    RejillaTexto r(1 + static_cast<int>(columnas.size()), filas, 1, 1);
    for (std::size_t c = 0; c < columnas.size(); ++c) {
        const auto [a, i] = columnas[c];
        r.PonerCelda(1 + static_cast<int>(c), 0, a < 0 ? "Total" : t.NombreVarCol(a) + ": " + TextoItem(t.CodComVarCol(a), i));
    }
    int fila = 1;
    for (int b = 0; b < t.NumVarFil(); ++b) {
        const std::string base = t.FiltroVarFil(b).empty() ? "" : " [" + t.FiltroVarFil(b) + "]";
        r.PonerCelda(0, fila, t.NombreVarFil(b) + base);
        for (std::size_t c = 0; c < columnas.size(); ++c)
            r.PonerCelda(1 + static_cast<int>(c), fila, Numero(t.BasePorcentajes(columnas[c].first, columnas[c].second, b), 0));
        ++fila;
        for (int i = 0; i < t.NumCodigosVarFil(b) + kPrimerItemCodigo; ++i) {
            if (!t.MostrarFila(b, i)) continue;
            r.PonerCelda(0, fila, TextoItem(t.CodComVarFil(b), i));
            for (std::size_t c = 0; c < columnas.size(); ++c)
                r.PonerCelda(1 + static_cast<int>(c), fila, Numero(t.Valor(columnas[c].first, columnas[c].second, i, b), 0));
            ++fila;
        }
        ++fila;
    }
    return r;
}

RejillaTexto RejillaMarginal(const TTabBasMar& t) {
    int filas = 1;
    for (int b = 0; b < t.NumVars(); ++b) filas += 2 + t.NumCodigosVar(b) + kPrimerItemCodigo;
    RejillaTexto r(3, filas, 1, 1);
    r.PonerCelda(1, 0, "Frecuencia");
    r.PonerCelda(2, 0, "%");
    const int decimales = t.Opciones().DecPer;
    int fila = 1;
    for (int b = 0; b < t.NumVars(); ++b) {
        const std::string base = t.FiltroVar(b).empty() ? "" : " [" + t.FiltroVar(b) + "]";
        r.PonerCelda(0, fila, t.NombreVar(b) + base);
        r.PonerCelda(1, fila, Numero(t.Total(b), 0));
        ++fila;
        for (int i = 0; i < t.NumCodigosVar(b) + kPrimerItemCodigo; ++i) {
            const double v = i < kPrimerItemCodigo ? t.ValorEspecial(b, i) : t.ValorCodigo(b, i - kPrimerItemCodigo);
            if (i < kPrimerItemCodigo && v == 0.0) continue;
            r.PonerCelda(0, fila, TextoItem(t.CodComVar(b), i));
            r.PonerCelda(1, fila, Numero(v, 0));
            if (t.Total(b) != 0.0) r.PonerCelda(2, fila, Numero(100.0 * v / t.Total(b), decimales));
            ++fila;
        }
        ++fila;
    }
    r.celdas.PonerFilas(fila);
    return r;
}

constexpr std::uint8_t kDestinoVentana = 1;
constexpr std::uint8_t kDestinoFichero = 2;

// By the study's destination: a window (the results document while no
// window takes the table), the destination file's library, or nothing.
template <class T>
void Entregar(std::unique_ptr<T> t, bool forzarVentana, const std::function<void(const T&)>& sinVentana) {
    const TPropietats& o = EstudioActual().Opciones;
    if (o.DesTaules == kDestinoVentana || forzarVentana) {
        T* tabla = t.release();
        tabla->Retener();
        if (!MostrarVentanaResultado(*tabla) && sinVentana) sinVentana(*tabla);
        tabla->Soltar();
        return;
    }
    if (o.DesTaules == kDestinoFichero) t->Guardar(FicheroBibliotecaDe(o.FitxerDesTaules), t->TituloTabla());
}

}  // namespace

TSalidaTablasBasicas SalidaTablasBasicasPorDefecto() {
    TSalidaTablasBasicas s;
    s.basica = [](std::unique_ptr<TTabBas> t) {
        Entregar<TTabBas>(std::move(t), false, [](const TTabBas& tabla) {
            Resultados().AgregarTabla(RejillaBasica(tabla), tabla.TituloTabla(), true, "Tabla básica");
        });
    };
    s.marginal = [](std::unique_ptr<TTabBasMar> t) {
        Entregar<TTabBasMar>(std::move(t), false, [](const TTabBasMar& tabla) {
            Resultados().AgregarTabla(RejillaMarginal(tabla), tabla.TituloTabla(), true, "Tabla marginal");
        });
    };
    return s;
}

void MostrarTablaContrasteT(std::unique_ptr<TTabConTStu> t, bool forzarVentana) {
    Entregar<TTabConTStu>(std::move(t), forzarVentana, {});
}
