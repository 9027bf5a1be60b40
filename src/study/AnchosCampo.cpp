// Widths of a variable's values for the definition and export dialogs, the
// type a text value suits, and the fixed-column layout of the variables.
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "formula/Evaluador.h"
#include "model/Codigo.h"
#include "model/Misc.h"
#include "model/StringUtils.h"
#include "model/VariableFecha.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "study/Estudi.h"
#include "study/MantenimientoFormulas.h"
#include "study/Workspace.h"

namespace {

constexpr int kMaxValoresCodigo = 150;
constexpr int kMaxCodigosTexto = 76;
constexpr std::int32_t kAnchoTextoSinCodigos = 150;
// Code bounds beyond this are far outside any code; it keeps the sums in 64 bits.
constexpr double kLimiteCodigo = 1.0E15;

int Longitud(const std::string& texto) { return static_cast<int>(cp1252::Length(texto)); }

bool Valido(double v) { return v > kRangoAbiertoInferior && v < kRangoAbiertoSuperior; }

// The longest value of the code definition read as a list of values and ranges.
int AnchoDefinicion(const std::string& definicion, bool texto) {
    int pos = 1;
    int cuenta = kMaxValoresCodigo;
    int ancho = 0;
    if (texto) {
        std::vector<std::string> limites;
        TEvaluador::LeerListaRangosCadenas(definicion, pos, limites, cuenta);
        for (const std::string& l : limites) ancho = std::max(ancho, Longitud(l));
        return ancho;
    }
    std::vector<double> limites;
    TEvaluador::LeerListaRangosReales(definicion, pos, limites, cuenta);
    const char decimal = CurrentWorkspace().Regional.decimal;
    for (double l : limites)
        if (Valido(l)) ancho = std::max(ancho, Longitud(numfmt::FloatToStr(l, decimal)));
    return ancho;
}

int AnchoMarcas(const TVariable& v) {
    return std::max({Longitud(v.GetValorGuion()), Longitud(v.GetValorVacio()), Longitud(v.GetValorMas()),
                     Longitud(v.GetValorAmp())});
}

// Sum of NumeroDigitos over the magnitudes lo..hi (0 <= lo <= hi).
std::int64_t DigitosMagnitudes(std::int64_t lo, std::int64_t hi) {
    std::int64_t suma = 0;
    std::int64_t desde = 0;
    for (int digitos = 1; digitos <= 9 && desde <= hi; ++digitos) {
        const std::int64_t hasta = digitos == 9 ? hi : desde == 0 ? 9 : desde * 10 - 1;
        const std::int64_t a = std::max(lo, desde);
        const std::int64_t b = std::min(hi, hasta);
        if (a <= b) suma += (b - a + 1) * digitos;
        desde = desde == 0 ? 10 : desde * 10;
    }
    return suma;
}

// Sum of NumeroDigitos + 1 over the integers a..b, without walking them.
std::int64_t CaracteresEnteros(std::int64_t a, std::int64_t b) {
    if (a > b) return 0;
    std::int64_t suma = b - a + 1;
    if (a < 0) suma += DigitosMagnitudes(std::max<std::int64_t>(1, -b), -a);
    if (b >= 0) suma += DigitosMagnitudes(std::max<std::int64_t>(0, a), b);
    return suma;
}

std::int64_t Redondeado(double v) { return Redondear(std::clamp(v, -kLimiteCodigo, kLimiteCodigo)); }

// Characters of the integers of one range; an open end counts only the
// finite bound.
std::int64_t CaracteresRango(double bajo, double alto) {
    const bool bajoAbierto = !Valido(bajo);
    const bool altoAbierto = !Valido(alto);
    if (bajoAbierto && altoAbierto) return 0;
    if (bajoAbierto || altoAbierto) return NumeroDigitos(Redondeado(bajoAbierto ? alto : bajo)) + 1;
    return CaracteresEnteros(Redondeado(bajo), Redondeado(alto));
}

std::int32_t AnchoMultiple(const TVariable& v) {
    std::int64_t suma = 0;
    for (int c = 0; c < v.NumCodigos(); ++c) {
        const auto* rangos = dynamic_cast<const TCodigoRangos*>(v.Codigo(c));
        if (!rangos) continue;
        for (int k = 0; k < rangos->NumeroElementos(); ++k)
            suma += CaracteresRango(rangos->Limite(k, true), rangos->Limite(k, false));
    }
    if (suma > 0) --suma;
    return static_cast<std::int32_t>(std::min<std::int64_t>(suma, std::numeric_limits<std::int32_t>::max()));
}

bool LeeCompleto(std::string_view t, bool (*leer)(std::string_view, int&, double&)) {
    int pos = 1;
    double valor = 0.0;
    return leer(t, pos, valor) && pos == static_cast<int>(t.size()) + 1;
}

// 2 for a whole list of codes within 0..2^31-1, 5 for one with others, 0 for no list.
int TipoListaCodigos(std::string_view t) {
    int pos = 1;
    int cuenta = kMaxCodigosTexto;
    std::vector<double> valores;
    if (!TEvaluador::LeerListaEnteros(t, pos, valores, cuenta) || pos != static_cast<int>(t.size()) + 1) return 0;
    const bool naturales = std::all_of(valores.begin(), valores.end(), [](double v) {
        return v >= 0.0 && v <= static_cast<double>(std::numeric_limits<std::int32_t>::max());
    });
    return naturales ? 2 : 5;
}

// Moves the columns of the variables after the given one; columns 0 stay 0.
void DesplazarSiguientes(TEstudi& e, int variable, std::int32_t d) {
    for (int i = variable + 1; i < e.NumVariables(); ++i) {
        TVariable* v = e.Variable(i);
        if (v->ColumnaInicial != 0) v->ColumnaInicial += d;
        if (v->ColumnaFinal != 0) v->ColumnaFinal += d;
    }
}

}  // namespace

int NumeroDigitos(std::int64_t n) {
    const std::uint64_t m = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    int digitos = 1;
    for (std::uint64_t limite = 10; digitos < 9 && m >= limite; limite *= 10) ++digitos;
    return digitos;
}

std::int32_t AnchoCampo(const TEstudi& e, int variable) {
    const TVariable* v = e.Variable(variable);
    if (!v) return 0;
    const int tipo = v->TipoDato();
    if (tipo >= 10) return 0;
    if (tipo == 6 || tipo == 8) return Longitud(FechaATexto(AhoraLocal()));
    if (tipo == 7) return Longitud(HoraATexto(AhoraLocal()));
    std::int32_t ancho = 1;
    if ((tipo == 3 || tipo == 4) && v->NumCodigos() == 0) ancho = v->Longitud + v->Decimales() + 2;
    for (int c = 0; c < v->NumCodigos(); ++c) ancho = std::max(ancho, AnchoDefinicion(v->DefinicionCodigo(c), tipo == 5));
    ancho = std::max(ancho, AnchoMarcas(*v));
    if (tipo == 5 && ancho == 1) ancho = kAnchoTextoSinCodigos;
    return ancho;
}

std::int32_t AnchoCodificado(const TEstudi& e, int variable) {
    const TVariable* v = e.Variable(variable);
    if (!v) return 1;
    switch (v->TipoDato()) {
        case 1:
        case 7:
            return 8;
        case 2:
            return AnchoMultiple(*v);
        case 3:
        case 4:
            return v->Decimales() + v->Longitud + 1 + (v->Decimales() > 0 ? 1 : 0);
        case 5:
            return v->Longitud;
        case 6:
            return 10;
        default:
            return 1;
    }
}

int TipoValorTexto(const std::string& texto) {
    std::string t = texto;
    RecortarBlancos(t);
    if (t.empty() || t == "&" || t == "-" || t == "+") return 3;
    if (LeeCompleto(t, TEvaluador::LeerReal)) return 3;
    if (const int lista = TipoListaCodigos(t)) return lista;
    if (LeeCompleto(t, TEvaluador::LeerFecha)) return 6;
    if (LeeCompleto(t, TEvaluador::LeerHora)) return 7;
    return 5;
}

void FijarColumnaInicial(TEstudi& e, int variable, std::int32_t columna, bool desplazar) {
    TVariable* v = e.Variable(variable);
    if (!v) return;
    const std::int32_t d = columna - v->ColumnaInicial;
    v->ColumnaInicial = columna;
    v->ColumnaFinal += d;
    if (desplazar && d > 0) DesplazarSiguientes(e, variable, d);
}

void FijarColumnaFinal(TEstudi& e, int variable, std::int32_t columna, bool desplazar) {
    TVariable* v = e.Variable(variable);
    if (!v) return;
    const std::int32_t d = columna - v->ColumnaFinal;
    v->ColumnaFinal = columna;
    if (desplazar && d > 0) DesplazarSiguientes(e, variable, d);
}

std::int32_t UltimaColumna(const TEstudi& e) {
    std::int32_t ultima = 0;
    for (int i = 0; i < e.NumVariables(); ++i) {
        const TVariable* v = e.Variable(i);
        if (v->ColumnaInicial == 0 || v->ColumnaFinal == 0) break;
        ultima = std::max({ultima, v->ColumnaInicial, v->ColumnaFinal});
    }
    return ultima;
}

void BorrarColumnas(TEstudi& e) {
    for (int i = 0; i < e.NumVariables(); ++i) {
        TVariable* v = e.Variable(i);
        v->ColumnaInicial = 0;
        v->ColumnaFinal = 0;
    }
}
