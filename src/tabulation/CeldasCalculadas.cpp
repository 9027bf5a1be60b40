// The computed cells of a table: a contrast's formula evaluated over the
// other cells of its block, in the column (row block) or row (column block)
// of a cell of the other side.
#include "tabulation/CeldasCalculadas.h"

#include <algorithm>
#include <cmath>

#include "model/CodComList.h"
#include "model/CodComListInterno.h"
#include "model/SpecialValues.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "study/EstudioActual.h"
#include "tabulation/Tabulacion.h"

TFormMath::TFormMath() {
    MathParser1.OnGetVar = [this](TMathParser&, const std::string& nombre, long double& valor, bool& encontrado) {
        MathParser1GetVar(nombre, valor, encontrado);
    };
}

void TFormMath::AnadirVariable(const std::string& nombre, double valor) {
    nombres_.push_back(cp1252::Upper(nombre));
    valores_.push_back(valor);
}

void TFormMath::MathParser1GetVar(const std::string& nombre, long double& valor, bool& encontrado) const {
    const std::string buscado = cp1252::Upper(cp1252::Decode(nombre));
    const auto it = std::find(nombres_.begin(), nombres_.end(), buscado);
    encontrado = it != nombres_.end();
    if (encontrado) valor = valores_[static_cast<std::size_t>(it - nombres_.begin())];
}

double TFormMath::Evaluar(const std::string& expresion) {
    evaluado_ = false;
    MathParser1.ParseString = cp1252::Upper(expresion);
    MathParser1.Parse();
    const long double v = MathParser1.ParseValue();
    if (MathParser1.ParseError() || !std::isfinite(static_cast<double>(v))) return kValorAusente;
    evaluado_ = true;
    return static_cast<double>(v);
}

namespace {

constexpr const char* kNombresEspeciales[] = {"A", "B", "D", "E", "F"};

int IndiceMatriz(const TDefCabTab& c) {
    return c.Clase == kClaseEstadistico && c.Tipo == kCeldaBaseCodigo ? c.IndicePropio : c.Indice;
}

// "C" + the code's numeric value, for variables whose codes hold numbers.
std::string NombreCodigo(const TVarTab& r, int codigo) {
    const TEntradaVariable* e = VariablePorIndice(r.Variable);
    const int tipo = e && e->Objeto ? e->Objeto->TipoDato() & 0x7F : 0;
    if (!r.Clasificacion || !(codcom::EsNumerico(tipo) || tipo == codcom::kMultiple)) return {};
    for (int i = 0; i < r.Clasificacion->Count(); ++i) {
        const TCodCom& entrada = r.Clasificacion->Elemento(i);
        if (entrada.Codigo == codigo)
            return "C" + numfmt::FloatToStr(entrada.NumBajo, CurrentWorkspace().Regional.decimal);
    }
    return {};
}

}  // namespace

namespace tabulacion_detalle {

// The value of a computed cell of a block of one side; the other side's
// matrix index gives the column (row block) or row (column block).
double CalcularCelda(TTabulacion& t, bool fila, int bloque, int otro, bool principal, int contraste) {
    std::vector<TDefCabTabVar>& lado = fila ? t.BloquesFil : t.BloquesCol;
    if (bloque < 0 || bloque >= static_cast<int>(lado.size())) return kValorAusente;
    const TDefCabTabVar& b = lado[static_cast<std::size_t>(bloque)];
    if (!b.RegVariable || contraste < 1 || contraste > static_cast<int>(b.RegVariable->Contrastes.size()))
        return kValorAusente;
    const auto valor = [&](const TDefCabTab& c) {
        return fila ? t.Valor(otro, IndiceMatriz(c)) : t.Valor(IndiceMatriz(c), otro);
    };
    TFormMath f;
    double resultado = kValorAusente;
    try {
        for (const TDefCabTab& c : b.Celdas) {
            if (c.Clase == kClaseCodigo && c.Codigo >= 0) {
                const std::string nombre = NombreCodigo(*b.RegVariable, c.Codigo);
                if (!nombre.empty()) f.AnadirVariable(nombre, valor(c));
                f.AnadirVariable("I" + numfmt::IntToStr(c.Codigo + 1), valor(c));
            } else if (c.Clase == kClaseCodigo && c.Codigo >= kCeldaEspecialesAgrupados) {
                f.AnadirVariable(kNombresEspeciales[-1 - c.Codigo], valor(c));
            } else if (c.Clase == kClaseEstadistico) {
                f.AnadirVariable("S" + numfmt::IntToStr(c.Tipo), valor(c));
            }
        }
        const TContrasteTabla& k = b.RegVariable->Contrastes[static_cast<std::size_t>(contraste - 1)];
        std::string formula = k.Formula;
        if (cp1252::Upper(formula).find('N') != std::string::npos) {
            for (int i = 0; i < static_cast<int>(lado.size()); ++i) {
                const TDefCabTabVar& o = lado[static_cast<std::size_t>(i)];
                for (const TDefCabTab& c : o.Celdas) {
                    if (c.Clase != kClaseEstadistico || c.Tipo != kCeldaCalculada || !o.RegVariable) continue;
                    // In the main pass a computed cell of the block itself is
                    // offered only when it comes before this one: a later one is
                    // not computed yet and the cell waits for the retry.
                    if (principal && i == bloque && c.Codigo == contraste) break;
                    if (c.Codigo < 1 || c.Codigo > static_cast<int>(o.RegVariable->Contrastes.size())) continue;
                    f.AnadirVariable("N" + o.RegVariable->Contrastes[static_cast<std::size_t>(c.Codigo - 1)].Nombre,
                                     valor(c));
                }
                if (principal && i == bloque) break;
            }
        }
        if (!formula.empty() && (formula[0] == '%' || formula[0] == '#')) formula.erase(0, 1);
        resultado = f.Evaluar(formula);
        std::vector<TPendienteCalculada>& cola = fila ? t.PendientesFil : t.PendientesCol;
        const bool enCola = std::any_of(cola.begin(), cola.end(), [&](const TPendienteCalculada& p) {
            return p.Bloque == bloque && p.Contraste == contraste;
        });
        // Only the main pass queues: a retry that queued a cell again after
        // resolving its margin would sweep for ever over a column that fails.
        if (principal && !f.Evaluado() && !enCola) cola.push_back({bloque, contraste});
    } catch (const std::exception&) {
    }
    return resultado;
}

}  // namespace tabulacion_detalle

double TTabulacion::CalcularCeldaFil(int bloqueFil, int columna, bool principal, int contraste) {
    return tabulacion_detalle::CalcularCelda(*this, true, bloqueFil, columna, principal, contraste);
}

double TTabulacion::CalcularCeldaCol(int bloqueCol, int fila, bool principal, int contraste) {
    return tabulacion_detalle::CalcularCelda(*this, false, bloqueCol, fila, principal, contraste);
}
