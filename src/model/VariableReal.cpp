/*
 * Keeps one double per record, where a special answer is a mark that Marcas::EsNumero tells apart
 * from a number. Setting the valid values also compiles a condition from them and adds it as a
 * control. The number of decimals picks a format string, held in formato_, which the value texts
 * are built with. The stream methods write and read the same fields in the same order, so a change
 * to one side needs the same change in the other.
 */
#include "model/VariableReal.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "formula/CompiladorCompartido.h"
#include "formula/Evaluador.h"
#include "model/SpecialValues.h"
#include "model/StringUtils.h"
#include "platform/NumberFormat.h"
#include "study/Propietats.h"
#include "study/Workspace.h"

namespace {

constexpr int kMaxRangosValidos = 2048;

std::string Cota(double x) { return numfmt::FormatFixed(x, 0); }

// One range of the valid values as the condition writes it.
std::string TextoRango(double bajo, double alto) {
    // A single value comes first, so 9 to 9 gives "9" and not "9_9". An open end leaves its side
    // of the "_" bare: up to 10 is "_10", from 3 on is "3_".
    if (bajo == alto) return Cota(bajo);
    if (bajo == kAbiertoBajo) return "_" + Cota(alto);
    if (alto == kAbiertoAlto) return Cota(bajo) + "_";
    return Cota(bajo) + "_" + Cota(alto);
}

// The stored form of the check of a valid-values text that is wholly a list of
// integer ranges; none for any other text, whose partial reading would make a
// check that refuses valid values.
std::optional<std::string> CondicionValoresValidos(const std::string& nombre, const std::string& validos) {
    std::string texto = validos;
    RecortarBlancos(texto);
    // Positions count from 1, so a text of five characters is wholly read only when pos ends at 6.
    int pos = 1;
    int cuenta = kMaxRangosValidos;
    std::vector<double> limites;
    if (!TEvaluador::LeerListaRangosEnteros(texto, pos, limites, cuenta) ||
        pos != static_cast<int>(texto.size()) + 1) {
        return std::nullopt;
    }
    const std::string n = nombre.find(' ') == std::string::npos ? nombre : "\"" + nombre + "\"";
    std::string rangos;
    // The limits come in pairs, low then high: 1, 5, 9, 9 become "1_5;9". For a variable P1 the
    // result is "NO (P1=(1_5;9) O P1=& O P1=+)", which holds for values outside the ranges but not
    // for the two marks.
    for (std::size_t i = 0; i + 1 < limites.size(); i += 2) {
        if (!rangos.empty()) rangos += ';';
        rangos += TextoRango(limites[i], limites[i + 1]);
    }
    return "NO (" + n + "=(" + rangos + ") O " + n + "=& O " + n + "=+)";
}

// "0." and one "#" per decimal, or "0"; 0 <= n <= kMaxDecimalesDatos.
const std::string& FormatoDecimales(std::int32_t n) {
    // Built once, on the first call, so the returned reference stays valid; two decimals give
    // "0.##".
    static const auto formatos = [] {
        std::array<std::string, TVariable::kMaxDecimalesDatos + 1> f;
        f[0] = "0";
        for (std::size_t i = 1; i < f.size(); ++i) f[i] = "0." + std::string(i, '#');
        return f;
    }();
    return formatos[static_cast<std::size_t>(n)];
}

}  // namespace

TVariableReal::TVariableReal(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones)
    : TVariableValores<double>(nombre, tipoCodigo, opciones),
      MediaAritmetica(opciones.EstBasMit),
      DesviacionTipica(opciones.EstBasDes),
      CasosValidos(opciones.EstBasBas) {
    NombreEstadisticos = opciones.EstNom;
    // Also fills formato_, which would otherwise stay empty until the decimals were next set.
    SetDecimales(2);
}

TVariableReal::TVariableReal(const std::string& nombre, std::uint8_t tipoCodigo)
    : TVariableReal(nombre, tipoCodigo, TPropietats()) {}

void TVariableReal::SetValoresValidos(const std::string& texto) {
    // Setting the current text again ends here and adds no second control.
    if (texto == ValoresValidos()) return;
    TVariableValores<double>::SetValoresValidos(texto);
    const std::optional<std::string> condicion = CondicionValoresValidos(Nombre(), texto);
    // The text itself is already stored by now; only the control is left out.
    if (!condicion) return;
    auto control = std::make_unique<TControl>(static_cast<std::uint8_t>(TipoDato()));
    const TCondicionCompilada compilada = CompiladorCompartido().CompilarCondicionAlmacenada(*condicion);
    // Controles takes ownership only of a control that compiled; otherwise it is destroyed on
    // return.
    if (control->Compilar(CondicionDeUsuario(*condicion), compilada)) Controles.Agregar(std::move(control));
}

bool TVariableReal::SetDecimales(std::int32_t n) {
    // A refused count leaves both the decimals and the format as they were.
    if (!DecimalesDeDatosValidos(n)) return false;
    TVariable::SetDecimales(n);
    formato_ = FormatoDecimales(n);
    return true;
}

std::string TVariableReal::Formatear(double v) const {
    // The separators are read at each call, so a changed regional profile shows in the next text.
    const RegionalProfile& regional = CurrentWorkspace().Regional;
    std::string texto = numfmt::FormatFloat(formato_, v, regional.decimal, regional.thousand);
    if (texto.empty()) {
        texto = Marcas::Texto(v);
    }
    RecortarBlancos(texto);
    return texto;
}

std::string TVariableReal::TextoValor(int registro) const {
    const double v = Valor(registro);
    if (!Marcas::EsNumero(v)) {
        return TextoMarca(v);
    }
    if (SinEquivalentes()) {
        return Formatear(v);
    }
    // Reached only by numbers in a variable that has equivalents; the formatted number goes along
    // as the last argument.
    return TextoEquivalente(v, {Marcas::kMas, Marcas::kAmp, Marcas::kGuion, Marcas::kVacio}, Formatear(v));
}

// Equivalents are not consulted here, so a number is shown by its digits even when it stands for a
// mark.
std::string TVariableReal::TextoValorBruto(int registro) const {
    const double v = Valor(registro);
    return Marcas::EsNumero(v) ? Formatear(v) : TextoMarca(v);
}

bool TVariableReal::GuardarEnStream(ByteWriter& w, bool conDatos) {
    // A failure here does not stop the writing; the remaining fields still follow and the result
    // is returned at the end.
    const bool bien = TVariableFisica::GuardarEnStream(w, conDatos);
    GuardarMarcas(w);
    w.WriteBool(MediaAritmetica);
    w.WriteBool(DesviacionTipica);
    w.WriteBool(CasosValidos);
    GuardarCompacta(w);
    GuardarColumna(w, conDatos);
    return bien;
}

bool TVariableReal::LeerDeStream(ByteReader& r, bool conDatos) {
    bool compacta = true;
    // The chain stops at the first failed read. LeerCompacta must run before LeerColumna, which
    // needs the flag it sets.
    const bool bien = TVariableFisica::LeerDeStream(r, conDatos) && LeerMarcas(r) &&
                      r.ReadBool(MediaAritmetica) && r.ReadBool(DesviacionTipica) && r.ReadBool(CasosValidos) &&
                      LeerCompacta(r, compacta) && LeerColumna(r, conDatos, compacta);
    // The format is not in the stream, so it is rebuilt from the decimals just read.
    SetDecimales(Decimales());
    // A failed read leaves the variable marked as modified.
    modificado_ = !bien;
    return bien;
}

bool TVariableReal::GuardarDatosEnStream(ByteWriter& w, bool conDatos) {
    const bool bien = TVariableFisica::GuardarDatosEnStream(w, conDatos);
    GuardarNombreEstadisticos(w);
    return bien;
}

bool TVariableReal::LeerDatosDeStream(ByteReader& r, bool conDatos) {
    return TVariableFisica::LeerDatosDeStream(r, conDatos) && LeerNombreEstadisticos(r);
}
