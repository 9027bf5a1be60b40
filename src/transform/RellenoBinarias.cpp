/*
 * Writes a "Sí" or "No" value into the yes/no variables of each source, according to the codes
 * each active record falls in. A classifier is built per source and a writer per target variable,
 * in lists that share the source's index. Records go in blocks: every writer opens the block, the
 * records are classified and written, and every writer closes it. The check of the two texts is a
 * separate function, and the pass itself reports no bad text.
 */
#include "transform/RellenoBinarias.h"

#include <algorithm>
#include <cstdint>

#include "model/SpecialValues.h"
#include "model/Variable.h"
#include "model/VariableValores.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

constexpr int kTipoMetrica = 3;
// Both ends are excluded: a value must lie strictly between minus and plus this limit.
constexpr double kLimiteValor = 1.0E300;
constexpr int kRegistrosPorPaso = 10;
// Records written at once; the display advances by the block's steps.
constexpr int kRegistrosPorBloque = 4000;

// A yes/no variable written a block of records at a time straight into its
// numbers; one of another kind (a variable of that name kept by "Permitir
// sustituir") through the study, record by record.
class Binaria {
public:
    // The index must be that of an existing variable. Whether the cast succeeds settles the route
    // for all three methods: with the pointer set, values wait in the block until it is closed;
    // with it null, each write goes to the study at once.
    explicit Binaria(int variable) : variable_(variable) {
        TVariable& v = *VariablePorIndice(variable)->Objeto;
        if (v.TipoVisual() == kTipoMetrica) numeros_ = dynamic_cast<TVariableValores<double>*>(&v);
    }
    // The block starts with the values the records hold, so those left out keep them.
    void Abrir(int inicio, int fin) {
        inicio_ = inicio;
        if (!numeros_) return;
        bloque_.resize(static_cast<std::size_t>(fin - inicio));
        for (int r = inicio; r < fin; ++r) bloque_[static_cast<std::size_t>(r - inicio)] = numeros_->Valor(r);
    }
    void Escribir(int registro, bool vacio, double valor) {
        // The record must lie in the open block, as its slot is its distance from the start:
        // record 4005 in a block opened at 4000 goes to slot 5.
        if (numeros_)
            bloque_[static_cast<std::size_t>(registro - inicio_)] = vacio ? kMarcaVacio : valor;
        else if (vacio)
            EscribirValor(registro, variable_, std::string());
        else
            EscribirValorNumerico(registro, variable_, valor);
    }
    void Cerrar() {
        // The whole block goes back, including records that were not written since it was opened.
        // Without this call the buffered values never reach the variable.
        if (numeros_) numeros_->PonerValores(inicio_, bloque_);
    }

private:
    int variable_;
    TVariableValores<double>* numeros_ = nullptr;
    int inicio_ = 0;
    std::vector<double> bloque_{};
};

// A value that is empty or a number within the open bounds.
std::optional<std::string> ComprobarValor(const std::string& texto, const char* propio) {
    if (texto.empty()) return std::nullopt;
    double v = 0.0;
    if (!numfmt::ParseNumber(texto, CurrentWorkspace().Regional.decimal, v)) return std::string("valores incorrectos");
    // Written as a negated range so that a NaN, which fails every comparison, would be refused
    // too.
    if (!(v > -kLimiteValor && v < kLimiteValor)) return std::string(propio);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> MotivoValoresSiNo(const std::string& si, const std::string& no) {
    if (auto mensaje = ComprobarValor(si, "Valor incorrecto para el Sí")) return mensaje;
    return ComprobarValor(no, "Valor incorrecto para el No");
}

void RellenarBinarias(const std::vector<TFuenteBinaria>& fuentes, const std::string& si, const std::string& no) {
    const char decimal = CurrentWorkspace().Regional.decimal;
    double valorSi = 0.0;
    double valorNo = 0.0;
    // A text that does not read as a number makes the value empty, not zero.
    const bool siVacio = !numfmt::ParseNumber(si, decimal, valorSi);
    const bool noVacio = !numfmt::ParseNumber(no, decimal, valorNo);
    std::vector<std::unique_ptr<TClasificadorCodigos>> clasificadores;
    std::vector<std::vector<Binaria>> destinos;
    for (const TFuenteBinaria& f : fuentes) {
        // The classification list must be set, as it is dereferenced here.
        clasificadores.push_back(std::make_unique<TClasificadorCodigos>(f.variable, *f.lista, true));
        destinos.emplace_back();
        for (const int b : f.binarias) destinos.back().emplace_back(b);
    }

    TformBarPro::Iniciar(Traducir("Generando valores"), NumRegistros() / kRegistrosPorPaso);
    for (int inicio = 0; inicio < NumRegistros(); inicio += kRegistrosPorBloque) {
        const int fin = std::min(NumRegistros(), inicio + kRegistrosPorBloque);
        for (std::vector<Binaria>& d : destinos)
            for (Binaria& v : d) v.Abrir(inicio, fin);
        for (int r = inicio; r < fin; ++r) {
            // Records outside the selection are passed over and keep what they had.
            if (!RegistroSeleccionado(r)) continue;
            for (std::size_t f = 0; f < fuentes.size(); ++f) {
                std::vector<Binaria>& d = destinos[f];
                const auto codigos = clasificadores[f]->Clasificar(r);
                const bool guion = std::find(codigos.begin(), codigos.end(), kDetalleGuion) != codigos.end();
                // "No" goes to all the source's variables first and "Sí" then overwrites the
                // matching ones, so the order matters. With three variables, codes 0 and 2, "Sí" 1
                // and "No" 0, the record ends as 1, 0, 1. A dash empties them all and skips the
                // second step.
                for (Binaria& v : d) v.Escribir(r, guion || noVacio, valorNo);
                if (guion) continue;
                // A code is used as the position of its variable, so negative codes and those past
                // the last variable are left out.
                for (const std::int32_t c : codigos)
                    if (c >= 0 && c < static_cast<std::int32_t>(d.size()))
                        d[static_cast<std::size_t>(c)].Escribir(r, siVacio, valorSi);
            }
        }
        for (std::vector<Binaria>& d : destinos)
            for (Binaria& v : d) v.Cerrar();
        // A full block advances 400 steps. As the block is a multiple of the step, the sum matches
        // the total announced: 4025 records give 400 + 2 = 402.
        TformBarPro::Avanzar((fin - inicio) / kRegistrosPorPaso);
    }
    TformBarPro::Terminar();
}
