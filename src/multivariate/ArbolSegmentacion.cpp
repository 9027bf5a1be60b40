/*
 * Builds the tree recursively: EvaluarNodo generates a node's candidate partitions, scores them,
 * picks one and passes it to DecidirNodo, whose DividirNodo creates the left child, evaluates it
 * to the bottom, and then does the same on the right. A false result means the person went back;
 * it unwinds the recursion to the node in volverA_, which either rebuilds a missing child
 * (redividir_) or, at the root, is evaluated again by Construir. Nodes own their children and hold
 * case indices into the shared DatosSegmentacion, so dropping a child frees its whole subtree.
 * Automatic runs report steps through Avanzar, interactive ones consult interaccion_ at each
 * evaluated node.
 */
#include "multivariate/ArbolSegmentacion.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/StatFormulas.h"
#include "model/Variable.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kTextoCalculando = "Calculando árbol de segmentación";
constexpr const char* kTextoTotal = "Total";
constexpr const char* kTextoRaiz = "Raiz";
// Positions of the progress bar, whatever the tree's size.
constexpr std::int64_t kPosicionesBarra = 1000;
// Compared with the result of ProbabilidadEstadisticoSuperior to detect a failed calculation; no
// probability can reach it, so it cannot be mistaken for a real one.
constexpr double kFalloProbabilidadValor = 200.0;

using Agregados = std::array<SumasGrupo, kMaxCodigosSegmentacion + 1>;

// Adds up whole codes instead of cases, so once the per-code sums exist a candidate costs only as
// many additions as it has codes.
SumasGrupo Sumar(const Agregados& a, const std::vector<std::uint8_t>& codigos) {
    SumasGrupo g;
    for (std::uint8_t c : codigos) {
        const SumasGrupo& s = a[c];
        g.casos += s.casos;
        g.cumplen += s.cumplen;
        g.suma += s.suma;
        g.cuadrados += s.cuadrados;
    }
    return g;
}

// The candidate with its F and the upper tail of F(1, n - 2).
void PonerF(Elemento& e, double ssb, double ssw, int n) {
    // With n = 2 this floating-point quotient gives infinity or NaN instead of stopping the
    // program, and the test below then rejects the candidate.
    const double f = ssb / (ssw / (n - 2));
    if (n - 2 <= 0 || ssw <= 0.0 || !std::isfinite(f)) {
        e.invalido = true;
        e.motivo = kFalloEstadistico;
        return;
    }
    e.estadistico = f;
    e.significacion = ProbabilidadEstadisticoSuperior(kEstadisticoF, n - 2, 1, f);
    if (e.significacion == kFalloProbabilidadValor) {
        e.invalido = true;
        e.motivo = kFalloProbabilidad;
    }
}

// A group without cases makes the candidate invalid.
bool Vacio(Elemento& e) {
    if (e.casosIzq > 0 && e.casosDer > 0) return false;
    e.invalido = true;
    e.motivo = kGrupoVacio;
    return true;
}

}  // namespace

// Example with k = 10, left values 10 and 12, right values 20 and 22: the sums are 2 and 22, the
// squares 4 and 244, so ml = 1, mr = 11 and m = 6. Then ssb = 2*25 + 2*25 = 100, ssw = (4 - 2) +
// (244 - 242) = 4 and F = 100 / (4 / 2) = 50. The reported means are 11 and 21, with k added back.
void EvaluarAid(Elemento& e, const SumasGrupo& izq, const SumasGrupo& der, double k) {
    e.invalido = false;
    e.casosIzq = izq.casos;
    e.casosDer = der.casos;
    if (izq.casos > 0) e.valorIzq = k + izq.suma / izq.casos;
    if (der.casos > 0) e.valorDer = k + der.suma / der.casos;
    // Must come before the means below, which divide by both counts.
    if (Vacio(e)) return;
    const int n = izq.casos + der.casos;
    // The groups' and the node's means as offsets from k.
    const double ml = izq.suma / izq.casos, mr = der.suma / der.casos, m = (izq.suma + der.suma) / n;
    const double ssb = izq.casos * (ml - m) * (ml - m) + der.casos * (mr - m) * (mr - m);
    // Each group's squares about its own mean, from the sums alone. Rounding can leave a tiny
    // negative number when the values are nearly equal, hence the floor at zero.
    const double ssw = std::max(0.0, izq.cuadrados - izq.suma * ml) + std::max(0.0, der.cuadrados - der.suma * mr);
    PonerF(e, ssb, ssw, n);
}

// Example: 20 cases on each side, 15 meeting the condition on the left and 5 on the right. Then p
// = q = 0.5, every expected count is 10, and the statistic is four times 25 / 10, that is 10.
void EvaluarJhi(Elemento& e, const SumasGrupo& izq, const SumasGrupo& der) {
    e.invalido = false;
    e.casosIzq = izq.casos;
    e.casosDer = der.casos;
    e.valorIzq = izq.cumplen;
    e.valorDer = der.cumplen;
    if (Vacio(e)) return;
    const double n = izq.casos + der.casos;
    const double p = (izq.cumplen + der.cumplen) / n, q = (n - izq.cumplen - der.cumplen) / n;
    const double eyl = izq.casos * p, eyr = der.casos * p, enl = izq.casos * q, enr = der.casos * q;
    e.esperadoIzq = eyl;
    e.esperadoDer = eyr;
    const double nol = izq.casos - izq.cumplen, nor = der.casos - der.cumplen;
    const double jhi = (izq.cumplen - eyl) * (izq.cumplen - eyl) / eyl + (der.cumplen - eyr) * (der.cumplen - eyr) / eyr +
                       (nol - enl) * (nol - enl) / enl + (nor - enr) * (nor - enr) / enr;
    // When no case or every case meets the condition, p or q is 0 and two of the terms are 0 / 0;
    // the NaN is caught here.
    if (!std::isfinite(jhi)) {
        e.invalido = true;
        e.motivo = kFalloEstadistico;
        return;
    }
    e.estadistico = jhi;
    e.significacion = ProbabilidadEstadisticoSuperior(kEstadisticoChi, 1, 1, jhi);
    if (e.significacion == kFalloProbabilidadValor) {
        e.invalido = true;
        e.motivo = kFalloProbabilidad;
    }
}

// Without an interaction the run is forced to automatic, so interaccion_ is never null where
// automatica_ is false; the other methods use it on that basis without checking.
TConstructorArbol::TConstructorArbol(DatosSegmentacion& datos, TInteraccionSegmentacion* interaccion)
    : d_(datos), interaccion_(interaccion), automatica_(datos.ajustes.automatica || !interaccion) {}

void TConstructorArbol::CrearRaiz() {
    auto raiz = std::make_unique<Nodo>();
    raiz->etiqueta = "1";
    raiz->nombreVariable = d_.ajustes.descripcion.empty() ? d_.ajustes.condicion : d_.ajustes.descripcion;
    raiz->numerosCodigos = Traducir(kTextoTotal);
    raiz->textoParticion = Traducir(kTextoRaiz);
    for (int f = 0; f < d_.NumIndependientes(); ++f) raiz->filas.push_back(f);
    // Members are positions in the run's valid cases, the same index that dependiente, marcas and
    // each column of codigos use.
    raiz->miembros.resize(static_cast<std::size_t>(d_.casosValidos));
    for (int c = 0; c < d_.casosValidos; ++c) raiz->miembros[static_cast<std::size_t>(c)] = c;
    d_.raiz = std::move(raiz);
    d_.nivelMaximo = 0;
}

void TConstructorArbol::Construir() {
    CrearRaiz();
    if (automatica_) {
        // At least 1, because Avanzar divides by it.
        total_ = std::max<std::int64_t>(1, NumNodosArbol(d_.NumIndependientes()));
        TformBarPro::Iniciar(Traducir(kTextoCalculando), static_cast<int>(std::min(total_, kPosicionesBarra)));
    } else {
        interaccion_->Iniciar(d_);
    }
    d_.nivelMaximo = 0;
    // A going back from the root's left child evaluates the root again.
    while (!EvaluarNodo(*d_.raiz) && volverA_ == d_.raiz.get() && !redividir_) volverA_ = nullptr;
    if (automatica_) TformBarPro::Terminar();
}

// Converts steps into bar positions and sends only the difference. With total_ = 5000 the bar has
// 1000 positions, so 12 steps done give 12 * 1000 / 5000 = 2; a call that doesn't reach a new
// position sends nothing.
void TConstructorArbol::Avanzar(std::int64_t pasos) {
    if (!automatica_) return;
    hechos_ = std::min(total_, hechos_ + pasos);
    const int posicion = static_cast<int>(hechos_ * std::min(total_, kPosicionesBarra) / total_);
    if (posicion > mostrados_) TformBarPro::Avanzar(posicion - mostrados_);
    mostrados_ = std::max(mostrados_, posicion);
}

// For AID every case counts as meeting the condition and the mean is set; for chi-square only the
// cases marked kCasoCumple count and the mean is left alone.
void TConstructorArbol::ContarNodo(Nodo& nodo) const {
    nodo.casos = static_cast<int>(nodo.miembros.size());
    if (d_.ajustes.tipo == TipoSegmentacion::Aid) {
        double suma = 0.0;
        for (int c : nodo.miembros) suma += d_.dependiente[static_cast<std::size_t>(c)];
        nodo.media = nodo.casos > 0 ? suma / nodo.casos : 0.0;
        nodo.casosCondicion = nodo.casos;
        return;
    }
    int cumplen = 0;
    for (int c : nodo.miembros) cumplen += d_.marcas[static_cast<std::size_t>(c)] == kCasoCumple;
    nodo.casosCondicion = cumplen;
}

bool TConstructorArbol::EvaluarNodo(Nodo& nodo) {
    GenerarParticiones(d_, nodo);
    nodo.terminal = false;
    nodo.motivoParada = kSinParada;
    ContarNodo(nodo);
    // Too few cases ends the node before any candidate is scored; CerrarNodo also discards the
    // partitions just generated.
    if (nodo.casos < d_.ajustes.casosMinimos) {
        nodo.terminal = true;
        nodo.motivoParada = kPocosCasos;
        CerrarNodo(nodo);
        return true;
    }
    // Unlike the stop above, this one still lets the candidates be scored and shown; terminal is
    // what makes DividirNodo refuse the split. Example: 40 cases of which 38 meet the condition
    // leave 2 that do not, so the node stops.
    if (d_.ajustes.tipo == TipoSegmentacion::Jhi &&
        (nodo.casosCondicion < 3 || nodo.casos - nodo.casosCondicion < 3)) {
        nodo.terminal = true;
        nodo.motivoParada = kPocosCumplen;
    }
    EvaluarCandidatos(nodo);
    ElegirMejor(nodo);
    nodo.elegida = nodo.mejor;
    return DecidirNodo(nodo);
}

// Each variable's per-code sums over the node's cases, then every candidate
// of that variable from them.
void TConstructorArbol::EvaluarCandidatos(Nodo& nodo) const {
    const bool aid = d_.ajustes.tipo == TipoSegmentacion::Aid;
    const std::vector<int>& m = nodo.miembros;
    // Shifting by a value of the node itself keeps the squares small when the dependent is large
    // with little spread, so less precision is lost in the subtraction that gives ssw.
    const double k = aid && !m.empty() ? d_.dependiente[static_cast<std::size_t>(m.front())] : 0.0;
    std::vector<double> y;
    std::vector<int> cumple;
    if (aid) {
        y.resize(m.size());
        for (std::size_t i = 0; i < m.size(); ++i) y[i] = d_.dependiente[static_cast<std::size_t>(m[i])] - k;
    } else {
        cumple.resize(m.size());
        for (std::size_t i = 0; i < m.size(); ++i) cumple[i] = d_.marcas[static_cast<std::size_t>(m[i])] == kCasoCumple;
    }
    Agregados a{};
    int fila = -1;
    for (Elemento& e : nodo.candidatos) {
        // The sums are refilled only when the variable changes, so candidates of one variable
        // standing together share a single pass over the cases.
        if (e.fila != fila) {
            fila = e.fila;
            a.fill({});
            const std::uint8_t* codigos = d_.codigos[static_cast<std::size_t>(fila)].data();
            for (std::size_t i = 0; i < m.size(); ++i) {
                // The code is used directly as an index, so codes must not exceed
                // kMaxCodigosSegmentacion.
                SumasGrupo& s = a[codigos[m[i]]];
                ++s.casos;
                if (aid) {
                    s.suma += y[i];
                    s.cuadrados += y[i] * y[i];
                } else {
                    s.cumplen += cumple[i];
                }
            }
        }
        if (aid) EvaluarAid(e, Sumar(a, e.izquierda), Sumar(a, e.derecha), k);
        else EvaluarJhi(e, Sumar(a, e.izquierda), Sumar(a, e.derecha));
    }
}

// The first candidate of the highest statistic that is significant and
// leaves both groups with the minimum cases; a later one of the same
// statistic, or of a higher one without a lower significance, is passed over.
void TConstructorArbol::ElegirMejor(Nodo& nodo) const {
    nodo.mejor = -1;
    // Starting below zero lets a statistic of 0 compete. Both bounds tighten with each acceptance:
    // with a limit of 0.05, F = 4 at 0.04 is taken, F = 9 at 0.01 replaces it, and F = 6 at 0.02
    // then fails against 9.
    double mejor = -1.0, limite = d_.ajustes.Limite();
    const int minimos = d_.ajustes.casosMinimos;
    for (std::size_t i = 0; i < nodo.candidatos.size(); ++i) {
        const Elemento& e = nodo.candidatos[i];
        // Written as a negated comparison so that a NaN significance is rejected too.
        if (e.invalido || e.estadistico < mejor || !(e.significacion < limite) || e.casosIzq < minimos ||
            e.casosDer < minimos)
            continue;
        mejor = e.estadistico;
        limite = e.significacion;
        nodo.mejor = static_cast<int>(i);
    }
    if (d_.ajustes.tipo == TipoSegmentacion::Aid) ConfirmarMejor(nodo);
}

// The chosen AID candidate's numbers again by two passes over the node's
// cases (the group means first, then the squares about them); should that
// leave it without a statistic, the rule looks again.
void TConstructorArbol::ConfirmarMejor(Nodo& nodo) const {
    if (nodo.mejor < 0) return;
    Elemento& e = nodo.candidatos[static_cast<std::size_t>(nodo.mejor)];
    std::array<bool, kMaxCodigosSegmentacion + 1> izquierda{};
    for (std::uint8_t c : e.izquierda) izquierda[c] = true;
    const std::uint8_t* codigos = d_.codigos[static_cast<std::size_t>(e.fila)].data();
    double suma[2] = {0.0, 0.0}, total = 0.0;
    int casos[2] = {0, 0};
    for (int c : nodo.miembros) {
        // Any code outside the left list counts as right, so the figures agree with EvaluarAid
        // only if the two lists cover every code present in the node.
        const int lado = izquierda[codigos[c]] ? 0 : 1;
        const double y = d_.dependiente[static_cast<std::size_t>(c)];
        suma[lado] += y;
        total += y;
        ++casos[lado];
    }
    // Neither count is zero, since ElegirMejor passes over candidates marked invalid for an empty
    // group.
    const double media[2] = {suma[0] / casos[0], suma[1] / casos[1]};
    const double m = total / (casos[0] + casos[1]);
    double ssw = 0.0;
    for (int c : nodo.miembros) {
        const double r = d_.dependiente[static_cast<std::size_t>(c)] - media[izquierda[codigos[c]] ? 0 : 1];
        ssw += r * r;
    }
    e.valorIzq = media[0];
    e.valorDer = media[1];
    PonerF(e, casos[0] * (media[0] - m) * (media[0] - m) + casos[1] * (media[1] - m) * (media[1] - m), ssw,
           casos[0] + casos[1]);
    // The recursion ends because the rejected candidate keeps its new numbers, or its invalid
    // mark, and so fails ElegirMejor's tests next time. Only the limit is tested again; the
    // confirmed statistic is not compared with the other candidates'.
    if (e.invalido || !(e.significacion < d_.ajustes.Limite())) ElegirMejor(nodo);
}

bool TConstructorArbol::DecidirNodo(Nodo& nodo) {
    if (automatica_) {
        Avanzar(1);
        return DividirNodo(nodo);
    }
    interaccion_->Actualizar(d_);
    const DecisionSegmento r = interaccion_->Informar(d_, nodo);
    // With no candidates there is nothing to split, and whatever the person answered, going back
    // included, has no effect.
    if (nodo.candidatos.empty()) return true;
    if (r.resultado == kContinuarSegmento) {
        const int n = static_cast<int>(nodo.candidatos.size());
        // The position counts from 1. A value out of range or an invalid candidate keeps the best
        // one as chosen; a valid candidate is accepted even if it is not significant.
        if (r.fila >= 1 && r.fila <= n && !nodo.candidatos[static_cast<std::size_t>(r.fila - 1)].invalido)
            nodo.elegida = r.fila - 1;
        return DividirNodo(nodo);
    }
    if (r.resultado == kVolverSegmento && nodo.EsIzquierdo()) {
        // This destroys nodo itself, so nothing may touch it afterwards.
        Volver(nodo);
        return false;
    }
    return true;
}

// The node and the subtree it could have had count as done.
void TConstructorArbol::CerrarNodo(Nodo& nodo) {
    nodo.candidatos.clear();
    nodo.elegida = nodo.mejor = -1;
    if (automatica_) {
        Avanzar(NumNodosArbol(d_.NumIndependientes() - nodo.nivel) + 1);
        return;
    }
    interaccion_->Actualizar(d_);
    // The answer is ignored: a closed node is only shown, and the run goes on to the next segment.
    interaccion_->Informar(d_, nodo);
}

bool TConstructorArbol::DividirNodo(Nodo& nodo) {
    if (nodo.terminal || nodo.elegida < 0 || nodo.filas.empty()) {
        // The node's own step was already counted in DecidirNodo, so only the subtree it will not
        // have is added here.
        Avanzar(NumNodosArbol(d_.NumIndependientes() - nodo.nivel));
        return true;
    }
    for (;;) {
        if (nodo.nivel == d_.nivelMaximo) ++d_.nivelMaximo;
        bool seguir = true;
        // On a second turn of the loop a child that still exists is kept as it is; only the
        // missing one is created and evaluated.
        if (!nodo.izquierdo) {
            nodo.izquierdo = CrearHijo(nodo, true);
            seguir = EvaluarNodo(*nodo.izquierdo);
        }
        // After a going back, nodo may already be destroyed. Testing seguir first keeps its
        // members unread, and further down only its address is compared.
        if (seguir && nodo.izquierdo && !nodo.derecho) {
            nodo.derecho = CrearHijo(nodo, false);
            seguir = EvaluarNodo(*nodo.derecho);
        }
        if (seguir) return true;
        // Going back below: this node rebuilds its discarded child; other
        // nodes on the way stop at once.
        if (volverA_ != &nodo || !redividir_) return false;
        volverA_ = nullptr;
    }
}

std::unique_ptr<Nodo> TConstructorArbol::CrearHijo(Nodo& padre, bool izquierdo) const {
    const Elemento& e = padre.candidatos[static_cast<std::size_t>(padre.elegida)];
    auto hijo = std::make_unique<Nodo>();
    hijo->nivel = padre.nivel + 1;
    hijo->padre = &padre;
    hijo->variable = e.variable;
    hijo->fila = e.fila;
    hijo->nombreVariable = EstudioActual().Variable(e.variable)->Nombre();
    hijo->etiqueta = padre.etiqueta + (izquierdo ? ".1" : ".2");
    // The variable just used is withheld from the child, so it appears once at most on a path and
    // the depth cannot exceed the number of independents.
    for (int f : padre.filas)
        if (f != e.fila) hijo->filas.push_back(f);
    hijo->codigos = izquierdo ? e.izquierda : e.derecha;
    for (std::uint8_t c : hijo->codigos) hijo->numerosCodigos += numfmt::IntToStr(c) + " ";
    hijo->textoParticion = hijo->nombreVariable + "=(" + EtiquetasCodigos(e.variable, hijo->codigos) + ")";
    hijo->perfil = padre.perfil + hijo->textoParticion + "\r";
    // A lookup table by code, so each of the parent's cases is tested in one step; the members
    // keep the parent's order.
    std::array<bool, kMaxCodigosSegmentacion + 1> dentro{};
    for (std::uint8_t c : hijo->codigos) dentro[c] = true;
    const std::uint8_t* codigos = d_.codigos[static_cast<std::size_t>(e.fila)].data();
    for (int c : padre.miembros)
        if (dentro[codigos[c]]) hijo->miembros.push_back(c);
    return hijo;
}

// The person went back from a left child: its parent's subtree goes (at the
// root only its left subtree and its candidates) and is built again.
void TConstructorArbol::Volver(Nodo& hijo) {
    // Examples: going back from 1.1.1 drops 1.1 and has node 1 build it again; from 1.2.1 it drops
    // 1.2 while 1.1 stays; from 1.1 the root loses its left child and is evaluated afresh.
    Nodo* padre = hijo.padre;
    if (!padre->padre) {
        padre->izquierdo.reset();
        padre->candidatos.clear();
        padre->elegida = padre->mejor = -1;
        d_.nivelMaximo = 0;
        volverA_ = padre;
        redividir_ = false;
        return;
    }
    // Taken before the reset below, which destroys padre and hijo with it.
    Nodo* abuelo = padre->padre;
    (abuelo->izquierdo.get() == padre ? abuelo->izquierdo : abuelo->derecho).reset();
    d_.nivelMaximo = AlturaArbol(*d_.raiz) - 1;
    volverA_ = abuelo;
    redividir_ = true;
}
