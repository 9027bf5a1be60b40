/*
 * Builds new variables whose codes are combinations of m codes of a source variable, for sizes
 * from 2 up to a maximum. Settings come from the fields of TTurf, filled directly or by Leer from
 * the text that Escritor writes. Trabajar counts the codes with CodigosTurf and asks for
 * confirmation, then CombinarTurf calls CrearCombinada once per source and size. That function
 * turns the positions listed by CombinacionesTurf into code definitions and labels, then copies
 * the source's values. All of it works on the current study, where variables are found by index.
 */
#include "restructure/Turf.h"

#include <algorithm>
#include <limits>

#include "macros/FicheroParametrosDialogo.h"
#include "model/VariableMultiple.h"
#include "model/VariableValores.h"
#include "platform/NumberFormat.h"
#include "restructure/AniVar.h"
#include "restructure/SeccionColumnas.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"

namespace {


std::string Titulo() { return Traducir(kTituloTurf); }

bool EsCandidata(int indice) {
    const int tipo = VariablePorIndice(indice)->Objeto->TipoVisual();
    return tipo == 1 || tipo == 2 || tipo == 3;
}

// False means that one of the two variables is not stored as T, and then nothing has been written,
// so the caller can go on to try another storage. The values are gathered in the order of
// registros and written in a single call.
template <typename T>
bool CopiarValores(const TVariable* origen, TVariable* destino, const std::vector<int>& registros) {
    const auto* o = dynamic_cast<const TVariableValores<T>*>(origen);
    auto* d = dynamic_cast<TVariableValores<T>*>(destino);
    if (!o || !d) return false;
    std::vector<T> valores(registros.size());
    for (std::size_t k = 0; k < registros.size(); ++k) valores[k] = o->Valor(registros[k]);
    d->EscribirDispersos(registros, valores);
    return true;
}

bool CopiarMultiple(const TVariable* origen, TVariable* destino, const std::vector<int>& registros) {
    const auto* o = dynamic_cast<const TVariableMultiple*>(origen);
    auto* d = dynamic_cast<TVariableMultiple*>(destino);
    if (!o || !d || !o->MarcasEstandar()) return false;
    // Every record is checked before the first write, so that a refusal leaves the destination
    // untouched and the caller can still copy by text.
    for (const int r : registros)
        if (!o->RegistroPlano(r)) return false;
    std::vector<std::uint32_t> fines;
    std::vector<std::int32_t> numeros;
    fines.reserve(registros.size());
    // Each entry of fines is the end of its record's numbers within numeros. Records holding {1,
    // 3}, {} and {2} give numeros 1, 3, 2 and fines 2, 2, 3, so a record without numbers repeats
    // the end before it.
    for (const int r : registros) {
        const auto n = o->Numeros(r);
        numeros.insert(numeros.end(), n.begin(), n.end());
        fines.push_back(static_cast<std::uint32_t>(numeros.size()));
    }
    d->SetValoresNumeros(registros, fines, numeros);
    return true;
}

}  // namespace

void CopiarValoresActivos(int origen, int destino) {
    TEstudi& e = EstudioActual();
    std::vector<int> registros;
    registros.reserve(static_cast<std::size_t>(e.NumRegistrosSeleccionados()));
    for (int r = 0; r < e.NumRegistros(); ++r)
        if (e.RegistroSeleccionado(r)) registros.push_back(r);
    const TVariable* o = VariablePorIndice(origen)->Objeto.get();
    TVariable* d = VariablePorIndice(destino)->Objeto.get();
    // Each attempt returns false without writing when the storage does not fit, so the chain stops
    // at the first one that applies. The record by record copy through text below is reached only
    // when all three decline.
    if (CopiarValores<std::int32_t>(o, d, registros) || CopiarValores<double>(o, d, registros) ||
        CopiarMultiple(o, d, registros))
        return;
    for (const int r : registros) EscribirValor(r, destino, LeerValor(r, origen));
}

namespace {

// Returns the new variable's index, or -1 when it could not be created. A source named P1 with m =
// 3 gives P1_3C, of the same visual type.
int CrearCombinada(int fuente, int m) {
    const TVariable& s = *VariablePorIndice(fuente)->Objeto;
    const int k = s.NumCodigos();
    const int nueva = CrearVariable(s.Nombre() + "_" + numfmt::IntToStr(m) + "C", s.TipoVisual());
    if (nueva < 0) return -1;
    TVariable& v = *VariablePorIndice(nueva)->Objeto;
    std::vector<std::string> definiciones;
    std::vector<std::string> etiquetas;
    for (int c = 0; c < k; ++c) {
        definiciones.push_back(s.DefinicionCodigo(c));
        etiquetas.push_back(s.EtiquetaDeDefinicion(definiciones.back()));
    }
    const std::vector<int> posiciones = CombinacionesTurf(k, m);
    // The bar counts values of a combination's first position, not combinations: with k = 5 and m
    // = 3 that position runs over 0, 1 and 2, which is k - m + 1 = 3 steps.
    TformBarPro::Iniciar(s.Nombre() + ":" + " " + numfmt::IntToStr(m) + " " + Traducir("combinaciones"), k - m + 1);
    int primera = 0;
    for (std::size_t inicio = 0; inicio < posiciones.size(); inicio += static_cast<std::size_t>(m)) {
        std::string definicion;
        std::string etiqueta;
        for (int j = 0; j < m; ++j) {
            const auto p = static_cast<std::size_t>(posiciones[inicio + static_cast<std::size_t>(j)]);
            definicion += (j ? ";" : "") + definiciones[p];
            etiqueta += (j ? "/" : "") + etiquetas[p];
        }
        // Combinations that share a first position come one after another, so a change here means
        // that a whole group is done.
        if (posiciones[inicio] != primera) {
            primera = posiciones[inicio];
            TformBarPro::Avanzar();
        }
        v.AnadirCodigo(etiqueta, definicion);
    }
    CopiarValoresActivos(fuente, nueva);
    TformBarPro::Terminar();
    return nueva;
}

}  // namespace

const TDescriptorDialogo& DescriptorTurf() {
    static const TDescriptorDialogo d{
        .titulo = kTituloTurf,
        .cabecera = kCabeceraTurf,
        .palabra = "agrbin",
        .interprete = true,
        .codigo = 34,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                  PasoAceptacion::PasoMacro, PasoAceptacion::Refrescos, PasoAceptacion::Modificado,
                  PasoAceptacion::Modal, PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

std::vector<int> CandidatasTurf() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i)
        if (EsCandidata(i)) r.push_back(i);
    return r;
}

int MaximoTurf(const std::vector<std::string>& variables) {
    int menor = -1;
    for (const std::string& n : variables)
        if (const int i = IndiceVariable(n); i >= 0) {
            const int c = VariablePorIndice(i)->Objeto->NumCodigos();
            // The -1 stands for no variable found yet. Code counts of 5 and 3 give 3 and a result
            // of 2, while an empty list or one of unknown names gives 0.
            menor = menor < 0 ? c : std::min(menor, c);
        }
    return std::max(menor - 1, 0);
}

std::vector<int> CombinacionesTurf(int k, int m) {
    std::vector<int> r;
    // Sizes outside 1 to k give an empty list, which also keeps the starting combination 0, 1, ..
    // m - 1 within the k positions.
    if (m < 1 || m > k) return r;
    std::vector<int> p(static_cast<std::size_t>(m));
    for (int j = 0; j < m; ++j) p[static_cast<std::size_t>(j)] = j;
    while (true) {
        r.insert(r.end(), p.begin(), p.end());
        // Looks from the right for a position that can still grow, position j being exhausted at k
        // - m + j. With k = 4 and m = 2, after 0,3 the second is at its limit, so the first
        // becomes 1 and the second restarts at 2, giving 1,2. After 2,3 both are exhausted and the
        // loop ends with six combinations.
        int j = m - 1;
        while (j >= 0 && p[static_cast<std::size_t>(j)] == k - m + j) --j;
        if (j < 0) break;
        ++p[static_cast<std::size_t>(j)];
        for (int t = j + 1; t < m; ++t) p[static_cast<std::size_t>(t)] = p[static_cast<std::size_t>(t - 1)] + 1;
    }
    return r;
}

long long CodigosTurf(const std::vector<std::string>& variables, int maximo) {
    // Half the range, so that adding two values that are each at most kTope cannot overflow.
    constexpr long long kTope = std::numeric_limits<long long>::max() / 2;
    long long total = 0;
    for (const std::string& nombre : variables) {
        const int fuente = IndiceVariable(nombre);
        if (fuente < 0) continue;
        const int k = VariablePorIndice(fuente)->Objeto->NumCodigos();
        long long c = k;  // C(k, 1)
        for (int m = 2; m <= std::min(maximo, k); ++m) {
            // Steps from C(k, m - 1) to C(k, m). Multiplying before dividing keeps the division
            // exact: for k = 5, 5 * 4 / 2 = 10, then 10 * 3 / 3 = 10. The test against kTope / k
            // keeps the product in range, since k - m + 1 is below k. With k = 0 the loop does not
            // run, so k is never a zero divisor.
            c = c > kTope / k ? kTope : c * (k - m + 1) / m;
            total = std::min(kTope, total + c);
        }
    }
    return total;
}

std::vector<int> CombinarTurf(const std::vector<std::string>& variables, int maximo) {
    std::vector<int> creadas;
    for (const std::string& nombre : variables) {
        const int fuente = IndiceVariable(nombre);
        if (fuente < 0 || maximo <= 1) continue;
        const int k = VariablePorIndice(fuente)->Objeto->NumCodigos();
        // The size is also limited by the source's own codes: with 3 codes and a maximum of 5,
        // only sizes 2 and 3 are made. A size that cannot be created is left out of the result and
        // the next one is still tried.
        for (int m = kMinimoTurf; m <= std::min(maximo, k); ++m)
            if (const int v = CrearCombinada(fuente, m); v >= 0) creadas.push_back(v);
    }
    EstudioActual().Modificado = true;
    return creadas;
}

bool EsTextoTurf(const std::vector<std::string>& lineas) {
    // The text written by TTurfAmpliado carries this line too, so a match tells the dialogs apart
    // only among texts with this dialog's header.
    return std::any_of(lineas.begin(), lineas.end(),
                       [](const std::string& l) { return l.starts_with(kClaveMaximoTurf); });
}

void TTurf::Restablecer() {
    Variables.clear();
    NombreOculto = NombreVariableLibre(kRaizTurf);
    ValorOculto.clear();
}

EscritorParametros TTurf::Escritor() const {
    EscritorParametros e(kCabeceraTurf);
    e.LineaVacia();
    e.Linea(kSeccionVariablesColumnas);
    for (const std::string& v : Variables) e.Linea(v);
    e.LineaVacia();
    e.Linea(NombreOculto);
    e.Linea(ValorOculto);
    e.Linea(kClaveMaximoTurf + numfmt::IntToStr(Maximo));
    return e;
}

bool TTurf::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kCabeceraTurf, Traducir("El fichero no contiene información de agrupar") + " " +
                                           Traducir("binarias"),
                        Titulo()))
        return false;
    Restablecer();
    // Restablecer leaves Maximo alone, so it is set here; otherwise a text without the maximum's
    // line would keep the value of an earlier use.
    Maximo = kMinimoTurf;
    if (!LeerSeccionColumnas(l, Titulo(), Variables)) return false;
    std::string linea;
    // These lines have no titles and are known only by their position, so the order must match
    // Escritor. A text that ends early is accepted with the defaults for the rest.
    if (l.LeerLinea(linea)) NombreOculto = linea;
    if (l.LeerLinea(linea)) ValorOculto = linea;
    int maximo = 0;
    if (l.LeerLinea(linea) && linea.starts_with(kClaveMaximoTurf) &&
        LeerEnteroDeLinea(linea.substr(std::string(kClaveMaximoTurf).size()), maximo))
        Maximo = maximo;
    return true;
}

std::optional<TRechazoDialogo> TTurf::Validar() {
    if (Variables.empty()) return Rechazar(Traducir("Debe definir variables a analizar"), Titulo());
    return std::nullopt;
}

bool TTurf::Trabajar() {
    // A refusal stops the work before any variable has been created.
    if (!ConfirmarCodigosGenerados(CodigosTurf(Variables, Maximo))) return false;
    CombinarTurf(Variables, Maximo);
    return true;
}
