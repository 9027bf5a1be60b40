/*
 * Picks the codes to remove from each chosen variable by a frequency limit and four tests on the
 * integers in a code's definition. TLimpiezaVariables runs the accept and calls Validar and then
 * Elegir, which returns its choice as code indices for the base to delete. The fields stay as text
 * and are parsed again at each use, so the tests depend on Validar having accepted them.
 */
#include "transform/NetCod.h"

#include <algorithm>

#include "model/Misc.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/InterfazClaves.h"

namespace {

constexpr const char* kValorIncorrecto = "Valor incorrecto en";

// The integers of a text split at the list separator; nullopt when one part
// does not read.
std::optional<std::vector<std::int32_t>> Enteros(const std::string& texto) {
    const std::string separador = TMisc::SeparadorLista();
    std::vector<std::int32_t> r;
    std::size_t inicio = 0;
    for (;;) {
        // When no separator is left, find gives npos and min turns it into the text's end, which
        // makes the last part and ends the loop. With a semicolon as separator, 3;5 gives 3 and 5.
        const std::size_t fin = std::min(texto.find(separador, inicio), texto.size());
        std::int32_t valor = 0;
        if (!TextoAEntero(std::string_view(texto).substr(inicio, fin - inicio), valor)) return std::nullopt;
        r.push_back(valor);
        if (fin == texto.size()) return r;
        inicio = fin + separador.size();
    }
}

// An empty field reads as nothing.
std::vector<std::int32_t> Campo(const std::string& texto) {
    return texto.empty() ? std::vector<std::int32_t>{} : Enteros(texto).value_or(std::vector<std::int32_t>{});
}

bool Contiene(const std::vector<std::int32_t>& valores, std::int32_t v) {
    return std::find(valores.begin(), valores.end(), v) != valores.end();
}

}  // namespace

const TDescriptorDialogo& DescriptorNetCod() {
    // Takes over the step order of the sister dialog, so a change there applies here too.
    static const TDescriptorDialogo d{.titulo = kTituloNetCod, .orden = DescriptorNetVar().orden};
    return d;
}

std::optional<TRechazoDialogo> TNetCod::Validar() const {
    if (auto r = TLimpiezaVariables::Validar()) return r;
    struct Entrada {
        const std::string& texto;
        const char* nombre;
        bool lista;
    };
    for (const Entrada& c : {Entrada{Frecuencia, "Con frecuencia <=", false},
                             Entrada{Codigo, "Que contengan el código", false},
                             Entrada{Combinacion, "Que contengan la combinación", true},
                             Entrada{NoCodigo, "Que NO contengan el código", false},
                             Entrada{NoCombinacion, "Que NO contengan la combinación", true}}) {
        if (c.texto.empty()) continue;
        const auto valores = Enteros(c.texto);
        // Fields not marked as lists must hold exactly one integer: two values in Codigo are
        // refused, but are valid in Combinacion.
        if (!valores || (!c.lista && valores->size() != 1))
            return Rechazar(Traducir(kValorIncorrecto) + " \"" + Traducir(c.nombre) + "\": " + c.texto,
                            Traducir(kTituloNetCod));
    }
    return std::nullopt;
}

bool TNetCod::HayPruebasValor() const {
    return !Codigo.empty() || !Combinacion.empty() || !NoCodigo.empty() || !NoCombinacion.empty();
}

// True means the code is to be removed. The tests are joined by AND, and an empty field leaves its
// test out.
bool TNetCod::Cumple(const std::vector<std::int32_t>& valores) const {
    const auto todos = [&valores](const std::vector<std::int32_t>& buscados) {
        return std::all_of(buscados.begin(), buscados.end(), [&](std::int32_t v) { return Contiene(valores, v); });
    };
    // front needs a non-empty list, which holds because Validar refuses a filled Codigo that does
    // not read as one integer. The same goes for NoCodigo below.
    if (!Codigo.empty() && !Contiene(valores, Campo(Codigo).front())) return false;
    if (!Combinacion.empty() && !todos(Campo(Combinacion))) return false;
    if (!NoCodigo.empty() && Contiene(valores, Campo(NoCodigo).front())) return false;
    // Excludes a code only when it has the entire combination: for 1 and 2, a code with 1 and 3
    // still passes.
    return NoCombinacion.empty() || !todos(Campo(NoCombinacion));
}

bool TNetCod::Elegir(const TVariable& v, const std::vector<double>& cuentas, std::vector<int>& codigos) const {
    std::int32_t limite = 0;
    const bool conLimite = !Frecuencia.empty() && TextoAEntero(Frecuencia, limite);
    for (std::size_t k = 0; k < cuentas.size(); ++k) {
        // The limit is inclusive: with 5, a count of 5 stays a candidate and 6 does not. Testing
        // it first means the definitions of frequent codes are never parsed.
        if (conLimite && cuentas[k] > limite) continue;
        const int codigo = static_cast<int>(k);
        if (HayPruebasValor()) {
            // Definitions are read only when a value test is filled in, so a cleanup by frequency
            // alone works with definitions that are not integers.
            const auto valores = Enteros(v.DefinicionCodigo(codigo));
            if (!valores) {
                MostrarError(Traducir("La definición del código") + " " + v.EtiquetaCodigo(codigo) + " " +
                                 Traducir("de la variable") + " " + v.Nombre() + " " +
                                 Traducir("no se lee como números enteros"),
                             Traducir(kTituloNetCod));
                return false;
            }
            if (!Cumple(*valores)) continue;
        }
        codigos.push_back(codigo);
    }
    return true;
}
