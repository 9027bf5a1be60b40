// The shown statistic of a tabulation with statistics in cells as a new
// study: one record per base, code and special-item row, one numeric
// variable per shown column.
#include <vector>

#include "model/SpecialValues.h"
#include "model/TypeCodes.h"
#include "platform/Files.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "study/FicheroEstudio.h"
#include "tables/ExportarTexto.h"
#include "tables/RejillaEstCeldas.h"
#include "tabulation/TabulacionEstCeldas.h"

namespace {

constexpr int kTipoAlfanumerico = 5;
constexpr int kTipoMetrico = 3;
constexpr int kEspeciales = kEspecialesEstCeldas;

// The new study stays current while it is built; on every way out it is
// freed and the study that was current before is current again.
class EstudioTemporal {
public:
    EstudioTemporal() : anterior_(IndiceEstudio(EntradaEstudioActual())), nueva_(CrearEstudio()) {}
    ~EstudioTemporal() {
        LiberarEstudio(nueva_);
        SeleccionarEstudio(anterior_);
    }
    // A copy would free the same study twice.
    EstudioTemporal(const EstudioTemporal&) = delete;
    EstudioTemporal& operator=(const EstudioTemporal&) = delete;
    TEstudi& Estudio() { return *nueva_->Estudio(); }

private:
    // Must stay above nueva_: members are initialised in declaration order, and the index has to
    // be taken before CrearEstudio makes another study current.
    int anterior_;
    TEntradaEstudio* nueva_;
};

// Gathers the records in memory, column by column, and writes them at the end. Its lists run in
// parallel: variables_ holds the three text variables, then Total, then one per entry of matriz_,
// while valores_ starts at Total. So valores_[0] belongs to variables_[3], and valores_[m + 1]
// holds matrix column matriz_[m] and belongs to variables_[m + 4].
class ConstructorEstudio {
public:
    ConstructorEstudio(const TTabulaEstCel& t, TEstudi& e) : t_(t), e_(e) {}

    bool Construir() {
        for (const char* nombre : {"Variable", "TEXTOEXTRA", "Ítem"})
            if (!Crear(nombre, kTipoAlfanumerico, {})) return false;
        if (!Crear("Total", kTipoMetrico, {})) return false;
        const int a = t_.VarCelActual;
        // In the matrix a column variable's special items come before its codes, but the new study
        // gets the codes first; matriz_ keeps the link.
        for (int c = 0; c < t_.NumVarCol(); ++c) {
            const std::string nombre = t_.NombreVarCol(c);
            for (int k = 0; k < t_.NumCodigosVarCol(c); ++k)
                if (t_.MostrarColumna(c, kEspeciales + k, a)) {
                    // The suffix is the code's position from 0, not its value: for a variable P1,
                    // "P1_0" is the first code and "P1_E0" the first special item.
                    if (!Crear(nombre + "_" + std::to_string(k), kTipoMetrico,
                               nombre + " : " + t_.EtiquetaCodigoCol(c, k)))
                        return false;
                    matriz_.push_back(t_.PrimeraColumnaVarCol(c) + kEspeciales + k);
                }
            for (int i = 0; i < kEspeciales; ++i)
                if (t_.MostrarColumna(c, i, a)) {
                    if (!Crear(nombre + "_E" + std::to_string(i), kTipoMetrico,
                               nombre + " : " + TextoEspecialEstCeldas(i)))
                        return false;
                    matriz_.push_back(t_.PrimeraColumnaVarCol(c) + i);
                }
        }
        valores_.assign(matriz_.size() + 1, {});
        Registros();
        return Escribir();
    }

private:
    bool Crear(const std::string& nombre, int tipo, const std::string& texto) {
        // "Ítem" and column names the formula language cannot read get a readable name.
        std::string legible;
        e_.NombreLegible(nombre, legible);
        const int v = e_.CrearVariable(legible, tipo);
        if (v < 0) return false;
        if (!texto.empty()) e_.Variable(v)->SetTexto(texto);
        variables_.push_back(v);
        return true;
    }

    double Valor(int columna, int fila) const {
        const double x = t_.Estadistico(columna, fila, t_.EstadisticoActual, t_.VarCelActual);
        return EsValorValido(x) ? x : kMarcaVacio;
    }

    // Adds one entry to each list, so all keep the same length and Escribir can take the record
    // count from textos_[0]. Matrix column 0 is the total.
    void Registro(const std::string& variable, const std::string& texto, const std::string& item, int fila) {
        textos_[0].push_back(variable);
        textos_[1].push_back(texto);
        textos_[2].push_back(item);
        valores_[0].push_back(Valor(0, fila));
        for (std::size_t m = 0; m < matriz_.size(); ++m) valores_[m + 1].push_back(Valor(matriz_[m], fila));
    }

    void Registros() {
        TformBarPro::Iniciar(Traducir("Creando lista de variables"), t_.NumVarFil());
        const int a = t_.VarCelActual;
        std::string ultimo;
        for (int r = 0; r < t_.NumVarFil(); ++r) {
            const int g = t_.PrimeraFilaVarFil(r);
            const std::string filtro = t_.FiltroVarFil(r);
            // The first row variable always gets a base record; a later one only when its filter
            // changes and EliInfBas is off. Filters "", "", "X", "X", "" then give base records
            // for the first, third and fifth.
            if (r == 0 || (filtro != ultimo && !t_.EliInfBas)) {
                Registro(filtro.empty() ? Traducir("BASE TOTAL") : filtro, "", "", g);
                ultimo = filtro;
            }
            // Within the group, row g is the base, the special items start at g + 2 and the codes
            // follow them; here too the codes are recorded first.
            for (int k = 0; k < t_.NumCodigosVarFil(r); ++k)
                if (t_.MostrarFila(r, kEspeciales + k, a))
                    Registro(t_.NombreVarFil(r), t_.TextoVarFil(r), t_.EtiquetaCodigoFil(r, k),
                             g + 2 + kEspeciales + k);
            for (int i = 0; i < kEspeciales; ++i)
                if (t_.MostrarFila(r, i, a))
                    Registro(t_.NombreVarFil(r), t_.TextoVarFil(r), TextoEspecialEstCeldas(i), g + 2 + i);
            TformBarPro::Avanzar();
        }
        TformBarPro::Terminar();
    }

    bool Escribir() {
        const int n = static_cast<int>(textos_[0].size());
        if (n > 0 && e_.AnadirRegistros(n) < 0) return false;
        for (std::size_t i = 0; i < 3; ++i) e_.EscribirTextos(variables_[i], 0, textos_[i]);
        // The numeric variables start behind the three text ones.
        for (std::size_t m = 0; m < valores_.size(); ++m) e_.EscribirNumeros(variables_[m + 3], 0, valores_[m]);
        return true;
    }

    const TTabulaEstCel& t_;
    TEstudi& e_;
    std::vector<int> variables_;
    std::vector<int> matriz_;  // the matrix column of each value variable
    std::vector<std::string> textos_[3];
    std::vector<std::vector<double>> valores_;
};

}  // namespace

bool GuardarEstCeldasComoEstudio(const TTabulaEstCel& t, std::string fichero, const std::string& item) {
    // The extension is added before the existence check, so the question is about the name really
    // written: "datos" becomes "datos.qtv".
    if (SinExtension(fichero) == fichero) fichero += ".qtv";
    if (files::FileExists(fichero) && Preguntar(Traducir("El fichero") + " " + fichero + " " + Traducir("ya existe") +
                                                    "\n" + Traducir("¿ Desea sobreescribirlo ?"),
                                                Traducir("Guardar Como")) != kRespuestaSi)
        return false;
    EstudioTemporal temporal;
    TEstudi& e = temporal.Estudio();
    e.Descripcion = t.Titulo + "\r\n" + Traducir("Est. en celda ") + item;
    if (!ConstructorEstudio(t, e).Construir()) {
        MostrarError(Traducir("No se ha podido crear el estudio"), Traducir("Guardar Como"));
        return false;
    }
    // The result is computed before temporal is destroyed, so the study still exists while it is
    // saved.
    return GuardarEstudio(e, fichero, true);
}
