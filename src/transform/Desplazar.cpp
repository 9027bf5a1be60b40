/*
 * Makes a shifted copy of each chosen variable, moving values between active records only.
 * Desplazar creates the copies, collects the active records in ascending order and lets Emparejar
 * turn them into source and target positions. These pairs are worked out once and serve all the
 * variables. Each copy is then filled by the first route that fits its storage: doubles, 32-bit
 * integers or plain text. Source variables are only read, and records that receive no value stay
 * blank in the copy.
 */
#include "transform/Desplazar.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "macros/FicheroParametrosDialogo.h"
#include "model/SpecialValues.h"
#include "model/Variable.h"
#include "model/VariableValores.h"
#include "platform/NumberFormat.h"
#include "platform/RoundColumn.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kVariablesADesplazar = "Variables a desplazar";
constexpr const char* kFinVariables = "#";
constexpr const char* kDesplazamientos = "Desplazamientos";
constexpr const char* kTipoDesplazamiento = "Tipo de desplazamiento";
constexpr const char* kAdelante = "Adelante";
constexpr const char* kAtras = "Atras";

std::string Titulo() { return Traducir(kTituloDesplazar); }

TVariable& Var(int indice) { return *VariablePorIndice(indice)->Objeto; }

// CandidatasDesplazar and Leer share this test, so a settings text cannot bring in a kind that the
// list would not offer.
bool Ofrecida(int indice) {
    const int tipo = VariablePorIndice(indice)->Objeto->TipoVisual();
    return tipo != 13 && tipo != 14;
}

// The shift's record pairs: the value of fuentes[k] goes to destinos[k],
// activos[k] to activos[k + n] forward, the mirror backward.
struct Parejas {
    // Both pointers look into the caller's vector of active records, which must outlive the pairs
    // and not change meanwhile.
    const int* fuentes;
    const int* destinos;
    std::size_t cuenta;
};

Parejas Emparejar(const std::vector<int>& activos, int n, bool atras) {
    const auto d = static_cast<std::size_t>(n);
    // With no more active records than the shift, no value has a place to go. This also keeps the
    // subtraction below from wrapping round.
    if (activos.size() <= d) return {activos.data(), activos.data(), 0};
    // With active records 0 to 4 and a shift of 2, forward takes 0, 1, 2 to 2, 3, 4, and backward
    // takes 2, 3, 4 to 0, 1, 2. Either way there are 5 - 2 = 3 pairs.
    return {activos.data() + (atras ? d : 0), activos.data() + (atras ? 0 : d), activos.size() - d};
}

// True when the records follow one another (they ascend).
bool Seguidos(const int* registros, std::size_t cuenta) {
    // Records 4, 5, 6 give 6 - 4 = 2, which is 3 - 1, so they are consecutive; 4, 6, 7 give 3 and
    // are not. The count must be above zero, or the first index would wrap.
    return registros[cuenta - 1] - registros[0] == static_cast<int>(cuenta) - 1;
}

// The whole target column made in destino and handed to the copy as its
// storage: the shifted values changed by transformar, blanks elsewhere.
template <class T, class Transformar>
void Desplazada(const TVariableValores<T>& de, TVariableValores<T>& a, const Parejas& p, Transformar transformar) {
    // The vector covers all the records, not just the active ones, and starts as blanks, so
    // records without a source need no further step.
    std::vector<T> destino(static_cast<std::size_t>(NumRegistros()), TVariableValores<T>::Marcas::kVacio);
    if (p.cuenta > 0 && Seguidos(p.fuentes, p.cuenta) && Seguidos(p.destinos, p.cuenta)) {
        // When both sides are runs without gaps, one block read does the work of the loop below. A
        // gap on either side would put values in the wrong records.
        de.LeerValores(p.fuentes[0], static_cast<int>(p.cuenta), destino.data() + p.destinos[0]);
    } else {
        for (std::size_t k = 0; k < p.cuenta; ++k)
            destino[static_cast<std::size_t>(p.destinos[k])] = de.Valor(p.fuentes[k]);
    }
    // The change is made after placing the values and runs over the whole column, so it meets
    // blanks too and has to leave them alone.
    transformar(std::span<T>(destino));
    a.TomarValores(std::move(destino));
}

template <class T>
bool DesplazarTipado(int fuente, int copia, const Parejas& p) {
    const auto* de = dynamic_cast<const TVariableValores<T>*>(&Var(fuente));
    auto* a = dynamic_cast<TVariableValores<T>*>(&Var(copia));
    // False means that one of the two does not store T. Nothing has been written yet, so the
    // caller can try the next route.
    if (!de || !a) return false;
    if constexpr (std::is_same_v<T, double>) {
        const int tipo = de->TipoDato();
        // Types other than 3 and 4 get -1, which switches the rounding off and copies their values
        // unchanged.
        const int decimales = tipo == 3 || tipo == 4 ? de->Decimales() : -1;
        // The numbers as their texts show them, the marks as they are.
        Desplazada(*de, *a, p, [decimales](std::span<double> v) {
            // Decimals outside 0 to 15 also skip the rounding. The two constants go along so that
            // the marks come through it unchanged.
            if (decimales >= 0 && decimales <= 15) numfmt::RoundHalfAway(v, decimales, kValorAusente, kAbiertoAlto);
        });
    } else {
        Desplazada(*de, *a, p, [](std::span<T>) {});
    }
    return true;
}

// Any other kind travels as its text.
void DesplazarTextos(int fuente, int copia, const Parejas& p) {
    // The texts start empty, and those without a source are written to the copy that way.
    std::vector<std::string> destino(static_cast<std::size_t>(NumRegistros()));
    for (std::size_t k = 0; k < p.cuenta; ++k)
        destino[static_cast<std::size_t>(p.destinos[k])] = LeerValor(p.fuentes[k], fuente);
    EstudioActual().EscribirTextos(copia, 0, destino);
}

}  // namespace

const TDescriptorDialogo& DescriptorDesplazar() {
    static const TDescriptorDialogo d{
        .titulo = kTituloDesplazar,
        .cabecera = kCabeceraDesplazar,
        .palabra = "desplazar",
        .interprete = true,
        .codigo = 28,
        .nuncaSobrescribir = true,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Trabajo, PasoAceptacion::PasoMacro,
                  PasoAceptacion::Modificado, PasoAceptacion::Rejilla, PasoAceptacion::TablaVariables,
                  PasoAceptacion::Arbol, PasoAceptacion::Modal, PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

std::vector<int> CandidatasDesplazar() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i)
        if (Ofrecida(i)) r.push_back(i);
    return r;
}

std::string MensajeMaximoDesplazar() {
    return Traducir("El máximo de variables que se pueden desplazar") + " " + Traducir("a la vez es") + " " +
           numfmt::IntToStr(kMaxVariablesDesplazar);
}

void TDesplazar::Restablecer() {
    // These are also the values that stay when a settings text leaves out the later sections.
    Variables.clear();
    Desplazamiento = 1;
    Atras = false;
}

EscritorParametros TDesplazar::Escritor() const {
    EscritorParametros e(kCabeceraDesplazar);
    e.LineaVacia();
    e.Linea(kVariablesADesplazar);
    for (const std::string& v : Variables) e.Linea(v);
    e.Linea(kFinVariables);
    e.Linea(kDesplazamientos);
    e.Linea(numfmt::IntToStr(Desplazamiento));
    e.Linea(kTipoDesplazamiento);
    e.Linea(Atras ? kAtras : kAdelante);
    return e;
}

bool TDesplazar::Leer(LectorParametros& l) {
    if (!l.LeerCabecera(kCabeceraDesplazar, MensajeNoContiene(l.Fichero(), Traducir("información de desplazar variables")),
                        Titulo()))
        return false;
    // The reset comes after the header has matched, so a text of another kind does not disturb the
    // current choice.
    Restablecer();
    std::string linea;
    if (!l.LeerLineaNoVacia(linea) || linea != kVariablesADesplazar) {
        MostrarError(Traducir("No se encuentran las variables a desplazar"), Titulo());
        return false;
    }
    // The list ends at "#" or at the end of the text. An unknown name, or a kind that is not
    // offered, brings a message and the reading goes on.
    while (l.LeerLinea(linea) && linea != kFinVariables) {
        const int i = IndiceVariable(linea);
        if (i >= 0 && Ofrecida(i))
            Variables.push_back(linea);
        else
            MostrarMensaje(Traducir("La variable") + " " + linea + " " + Traducir("no existe"), Titulo());
    }
    // When the next line is not the shift heading, linea still holds it and the type test below
    // tries that same line, so the shift section can be absent.
    if (l.LeerLineaNoVacia(linea) && linea == kDesplazamientos && l.LeerLinea(linea)) {
        int n = 1;
        // A number out of range is brought to the nearest limit, so 0 becomes 1; a line that is no
        // number also gives 1.
        Desplazamiento = LeerEnteroDeLinea(linea, n) ? std::clamp(n, 1, kMaxDesplazamiento) : 1;
        // A text that ends after the shift is accepted, with the direction left forward.
        if (!l.LeerLineaNoVacia(linea)) return true;
    }
    // Only the exact word "Atras" shifts backward; any other word means forward.
    if (linea == kTipoDesplazamiento && l.LeerLinea(linea)) Atras = linea == kAtras;
    return true;
}

std::optional<TRechazoDialogo> TDesplazar::Validar() {
    if (Variables.empty()) return Rechazar(Traducir("Debe seleccionar las variables a desplazar"), Titulo());
    // The limit is tested here rather than while reading, so a text with too many names loads and
    // is refused on accept.
    if (static_cast<int>(Variables.size()) > kMaxVariablesDesplazar) return Rechazar(MensajeMaximoDesplazar(), Titulo());
    return std::nullopt;
}

std::vector<int> TDesplazar::Desplazar() {
    std::vector<int> fuentes;
    // A name that has gone since it was chosen is skipped.
    for (const std::string& nombre : Variables)
        if (const int i = IndiceVariable(nombre); i >= 0) fuentes.push_back(i);
    std::vector<int> copias;
    for (const int f : fuentes) {
        const TVariable& s = Var(f);
        // The copy takes a free name derived from the source's, so no existing variable is
        // overwritten.
        const int c = CrearVariable(NombreVariableLibre(s.Nombre()), TipoVariable(EstudioActual(), f));
        if (c < 0) continue;
        // Length and decimals are set before the copy is emptied and filled, so it holds and shows
        // its values as the source does.
        Var(c).Longitud = s.Longitud;
        Var(c).SetDecimales(s.Decimales());
        VaciarVariable(c);
        copias.push_back(c);
    }
    std::vector<int> activos;
    activos.reserve(static_cast<std::size_t>(NumRegistrosSeleccionados()));
    const std::vector<std::uint8_t>& seleccion = EstudioActual().Seleccion().Bytes();
    // The smaller of the two sizes bounds the loop, so neither the records nor the selection bytes
    // are read past their end.
    const int registros = std::min(NumRegistros(), static_cast<int>(seleccion.size()));
    // Records are added in ascending order, which Seguidos needs for its test on the first and
    // last alone.
    for (int r = 0; r < registros; ++r)
        if (seleccion[static_cast<std::size_t>(r)] == TVariableBooleana::kVerdadero) activos.push_back(r);
    // Desplazamiento is a public field and can be set without passing through Leer, so it is
    // limited again here. Emparejar needs a positive shift for its unsigned conversion.
    const Parejas p = Emparejar(activos, std::clamp(Desplazamiento, 1, kMaxDesplazamiento), Atras);
    TformBarPro::Iniciar(Traducir("Desplazando variables"), static_cast<int>(copias.size()));
    for (std::size_t k = 0; k < copias.size(); ++k) {
        // The order matters: the text route accepts any kind and comes last, because it passes
        // each value through its text.
        if (!DesplazarTipado<double>(fuentes[k], copias[k], p) && !DesplazarTipado<std::int32_t>(fuentes[k], copias[k], p))
            DesplazarTextos(fuentes[k], copias[k], p);
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    return copias;
}

bool TDesplazar::Trabajar() {
    Desplazar();
    return true;
}
