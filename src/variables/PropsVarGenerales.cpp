// The Generales page: the equivalents and table texts of the special answers,
// the lengths, the range of a random variable, the decimals and the digits
// not counted as mentions.
#include <cmath>

#include "model/CodComList.h"
#include "model/VariableMultiple.h"
#include "model/VariableVirtual.h"
#include "model/VariablesGeneradas.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "study/EstudioActual.h"
#include "variables/PropsVar.h"
#include "variables/PropsVarInterno.h"

using namespace propsvar;

namespace {

constexpr const char* kTituloEntrada = "Entrada de datos";
constexpr const char* kValorIncorrecto = "El valor introducido no es correcto";
// Longer table texts are not rejected. GuardarGenerales cuts them to this length without a
// message, while the two limits below make ValidarGenerales refuse the page.
constexpr std::size_t kMaxTextoTabla = 40;
constexpr int kMaxDecimales = 20;
constexpr int kMaxLongitud = 1024;

bool DecimalesDeDatos(int tipo) { return tipo == 3 || tipo == 4 || tipo == 13; }
bool ConMenciones(int tipo) { return tipo == 2 || tipo == 14; }

// These four are plain functions rather than lambdas because the table in ValidarGenerales stores
// them as function pointers. CargarGenerales passes the same ones to its loader, so loading and
// checking read the same values.
std::string Ns(const TVariable& v) { return v.GetValorMas(); }
std::string Nc(const TVariable& v) { return v.GetValorAmp(); }
std::string Guion(const TVariable& v) { return v.GetValorGuion(); }
std::string Vacio(const TVariable& v) { return v.GetValorVacio(); }

// A number typed in a field that holds 0 to maximo.
bool FueraDeLimites(const std::string& texto, int maximo) {
    // An empty field passes because over several variables it stands for differing values, and the
    // save then leaves each one alone. With a maximum of 20, "20" passes, while "21", "-1" and
    // "2.5" are out.
    if (Recortado(texto).empty()) return false;
    const auto n = Entero(texto);
    return !n || *n < 0 || *n > maximo;
}

}  // namespace

// Fills the page from the listed variables: a value that all of them share is shown, otherwise the
// field stays empty. Actual() is dereferenced unchecked, so a current variable must exist. What is
// visible depends on tipoEfectivo_, while the range fields depend on the variable's own display
// type.
void TPropsVar::CargarGenerales() {
    TPaginaGenerales& n = P.Gen;
    const TVariable& v = *Actual();
    const int visual = v.TipoVisual();
    n.EtiquetaLongitud = tipoEfectivo_ == 5;
    n.DecDatVisible = DecimalesDeDatos(tipoEfectivo_);
    n.MencionesVisible = ConMenciones(tipoEfectivo_);
    // TextoComun returns an empty text as soon as two variables differ, so lengths 8 and 10 leave
    // Lon1 empty and GuardarGenerales then changes neither.
    const auto texto = [&](auto valor) { return TextoComun(E(), lista_, valor); };
    n.ValNs.texto = texto(Ns);
    n.TENs.texto = texto([](const TVariable& x) { return x.TextoNs(); });
    n.ValNc.texto = texto(Nc);
    n.TENc.texto = texto([](const TVariable& x) { return x.TextoNc(); });
    n.ValGuio.texto = texto(Guion);
    n.TEGuio.texto = texto([](const TVariable& x) { return x.TextoGuion(); });
    n.ValNoDef.texto = texto(Vacio);
    n.TENoDef.texto = texto([](const TVariable& x) { return x.TextoNoDef(); });
    n.TEAgrEsp.texto = texto([](const TVariable& x) { return x.TextoAgrEsp(); });
    n.Lon1 = texto([](const TVariable& x) { return TextoEntero(x.Longitud); });
    // An order variable has no range. Its counter borrows the Maximo field, SoloMaximo tells the
    // page so, and GuardarGenerales must read it back from the same field.
    if (unaVariable_ && visual == 9) {
        n.Rango = n.SoloMaximo = true;
        n.Maximo = TextoEntero(std::llround(static_cast<const TVariableOrden&>(v).Contador()));
    } else if (visual == 10) {
        // Only the current variable's display type was tested, yet the unchecked casts below run
        // on every listed variable, so the list must hold a single display type here.
        n.Rango = true;
        n.Minimo = texto([](const TVariable& x) {
            return TextoEntero(static_cast<const TVariableAleatoria&>(x).Minimo());
        });
        n.Maximo = texto([](const TVariable& x) {
            return TextoEntero(static_cast<const TVariableAleatoria&>(x).Maximo());
        });
    }
    // Over several variables the decimals are loaded only for the types that have data decimals; a
    // single variable loads the percentage and statistics decimals whatever its type.
    if (unaVariable_ || n.DecDatVisible) {
        if (n.DecDatVisible) n.DecDat.texto = texto([](const TVariable& x) { return TextoEntero(x.Decimales()); });
        n.DecPer.texto = texto([](const TVariable& x) { return TextoEntero(x.DecimalesPorcentajes); });
        n.DecEst.texto = texto([](const TVariable& x) { return TextoEntero(x.DecimalesEstadisticos); });
    }
    if (n.MencionesVisible) n.Menciones.texto = texto(TextoNoMencion);
}

// Checks the page before anything is stored. The first failure shows its message, passes the page
// and control to Fallar and returns false. Limits come first, then each variable against the
// special answers and the range, and last the questions that the user may accept.
bool TPropsVar::ValidarGenerales() {
    TPaginaGenerales& n = P.Gen;
    // One row for each special answer: its field and control, two texts it may not take, the
    // getters of the other three answers, and whether a clash puts the variable's own value back
    // in the field.
    struct Especial {
        CampoTexto* campo;
        const char* control;
        const char* prohibidos[2];
        std::string (*otras[3])(const TVariable&);
        bool reponer;
        std::string (*propia)(const TVariable&);
    };
    const Especial especiales[] = {
        {&n.ValNs, "EditValNs", {"&", "-"}, {Nc, Vacio, Guion}, false, Ns},
        {&n.ValNc, "EditValNc", {"+", "-"}, {Ns, Vacio, Guion}, false, Nc},
        {&n.ValGuio, "EditValGuio", {"+", "&"}, {Ns, Nc, Vacio}, true, Guion},
        {&n.ValNoDef, "EditValNoDef", {"+", "&"}, {Ns, Nc, Guion}, true, Vacio},
    };
    // These limits do not depend on the variable, so they are tested once, before the loop over
    // the list.
    for (const auto& [texto, control, maximo] :
         {std::tuple{&n.Lon1, "spinLon1", kMaxLongitud}, std::tuple{&n.DecDat.texto, "SpinDecDat", kMaxDecimales},
          std::tuple{&n.DecEst.texto, "SpinDecEst", kMaxDecimales}, std::tuple{&n.DecPer.texto, "SpinDecPer", kMaxDecimales}}) {
        if (!FueraDeLimites(*texto, maximo)) continue;
        MostrarError(kValorIncorrecto, kTituloEntrada);
        Fallar(kHojaGen, control);
        return false;
    }
    bool longitudMenor = false, minimoMenor = false, maximoMayor = false;
    for (int i : lista_) {
        const TVariable* v = E().Variable(i);
        if (!v) continue;
        for (std::size_t k = 0; k < std::size(especiales); ++k) {
            const Especial& s = especiales[k];
            const std::string& t = s.campo->texto;
            // ValorTextoValido is asked only for the first row, the Ns value. The other rows are
            // held only to their two forbidden texts.
            const bool valido = (k != 0 || ValorTextoValido(t, i)) && t != s.prohibidos[0] && t != s.prohibidos[1];
            if (!valido) {
                MostrarError(kValorIncorrecto, kTituloEntrada);
                Fallar(kHojaGen, s.control);
                return false;
            }
            // The comparison is with the values stored in the variable, not with the other fields
            // of the page. Swapping two codes in one go is therefore refused: with "8" and "9"
            // stored, typing "9" in the first field clashes with the stored "9". An empty text
            // never clashes.
            if (t.empty() || (t != s.otras[0](*v) && t != s.otras[1](*v) && t != s.otras[2](*v))) continue;
            MostrarError("Este valor ya está siendo utilizado por uno de los códigos especiales.", "Códigos especiales");
            Fallar(kHojaGen, s.control);
            // Only the last two rows restore the stored value; for the first two the rejected text
            // stays in the field.
            if (s.reponer) s.campo->texto = s.propia(*v);
            return false;
        }
        const auto lon = Entero(n.Lon1);
        // Notes that some variable has a shorter length than the one typed, for example 5 against
        // a typed 8. The flags only gather over the loop, so each question is asked once at most.
        longitudMenor = longitudMenor || (lon && *lon > v->Longitud);
        if (!n.Rango || v->TipoVisual() != 10) continue;
        const auto& a = static_cast<const TVariableAleatoria&>(*v);
        const auto minimo = Entero(n.Minimo);
        const auto maximo = Entero(n.Maximo);
        // The same idea for the range: a stored minimum below the typed one, or a stored maximum
        // above it, is noted for the questions after the loop.
        minimoMenor = minimoMenor || (minimo && *minimo > a.Minimo());
        maximoMayor = maximoMayor || (maximo && *maximo < a.Maximo());
        // Equal limits are accepted, and an empty limit skips the test.
        if (minimo && maximo && *maximo < *minimo) {
            MostrarError("El valor mínimo y máximo son incorrectos", kTitulo);
            Fallar(kHojaGen, "spinValMin");
            return false;
        }
    }
    // The questions concern differences within a selection, so one variable is saved without
    // asking.
    if (lista_.size() < 2) return true;
    for (const auto& [notado, linea] : {std::pair{longitudMenor, "una longitud de la parte entera menor, por lo que"},
                                        std::pair{minimoMenor, "un valor mínimo de rango menor, por lo que"},
                                        std::pair{maximoMayor, "un valor máximo de rango mayor, por lo que"}}) {
        if (!notado) continue;
        const std::string texto = std::string("Alguna de las variables seleccionadas tiene establecida") + " " + linea +
                                  " " + "alguno de sus valores podría verse afectado." + "\n" + "¿ Desea continuar ?";
        // Answering no to any question stops the save; otherwise the next noted one is asked.
        if (Preguntar(texto, kTitulo) == kRespuestaNo) return false;
    }
    return true;
}

// Writes the page into each listed variable. Texts go in only when their field is marked, and
// numbers only when Entero can read them, so an empty field keeps each variable's own value.
void TPropsVar::GuardarGenerales() {
    const TPaginaGenerales& n = P.Gen;
    for (int i : lista_) {
        TVariable* v = E().Variable(i);
        if (!v) continue;
        if (n.ValNs.marcado) v->SetValorMas(n.ValNs.texto);
        if (n.ValNc.marcado) v->SetValorAmp(n.ValNc.texto);
        if (n.ValGuio.marcado) v->SetValorGuion(n.ValGuio.texto);
        if (n.ValNoDef.marcado) v->SetValorVacio(n.ValNoDef.texto);
        // Pairs each field with its setter, so the marked test and the cut to the maximum length
        // are the same for all five texts.
        for (const auto& [campo, destino] :
             {std::pair{&n.TENs, &TVariable::SetTextoNs}, std::pair{&n.TENc, &TVariable::SetTextoNc},
              std::pair{&n.TEGuio, &TVariable::SetTextoGuion}, std::pair{&n.TENoDef, &TVariable::SetTextoNoDef},
              std::pair{&n.TEAgrEsp, &TVariable::SetTextoAgrEsp}})
            if (campo->marcado) (v->*destino)(cp1252::Left(campo->texto, kMaxTextoTabla));
        if (const auto lon = Entero(n.Lon1)) v->Longitud = *lon;
        // The display type is tested again for each variable because it decides which class the
        // cast may assume. For an order variable Maximo holds the counter.
        if (n.Rango && v->TipoVisual() == 9) {
            if (const auto inicio = Entero(n.Maximo)) static_cast<TVariableOrden*>(v)->SetContador(*inicio);
        } else if (n.Rango && v->TipoVisual() == 10) {
            auto* a = static_cast<TVariableAleatoria*>(v);
            if (const auto minimo = Entero(n.Minimo)) a->SetMinimo(*minimo);
            if (const auto maximo = Entero(n.Maximo)) a->SetMaximo(*maximo);
        }
        if (const auto d = Entero(n.DecPer.texto); d && n.DecPer.marcado) v->DecimalesPorcentajes = *d;
        if (const auto d = Entero(n.DecEst.texto); d && n.DecEst.marcado) v->DecimalesEstadisticos = *d;
        if (const auto d = Entero(n.DecDat.texto); d && n.DecDatVisible && n.DecDat.marcado) v->SetDecimales(*d);
        if (n.MencionesVisible && n.Menciones.marcado) {
            // The two classes hold their codes separately, so each is tried. A synonym matches
            // neither cast unless it derives from one of them.
            if (auto* m = dynamic_cast<TVariableMultiple*>(v)) m->SetCodigosNoMencion(n.Menciones.texto);
            if (auto* w = dynamic_cast<TVariableVirtual*>(v)) w->SetCodigosNoMencion(n.Menciones.texto);
        }
    }
    E().Modificado = true;
}
