/*
 * Turns texts into OLE dates and back for one column of doubles, and stamps the recording kinds
 * with the present moment. Text coming in goes through LeerTexto, which takes the marks first and
 * then the parser chosen by TipoDato, and ends in EscribirValor. Text going out separates NaN,
 * marks and equivalents from real dates before formatting. The intro value and the four
 * equivalents change through FijarMarca alone, apart from a stream read. Recording kinds drop the
 * value they are given and read AhoraLocal, whose replaceable clock is shared by all variables.
 */
#include "model/VariableFecha.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

#include "model/CodigoList.h"
#include "model/Misc.h"
#include "model/TypeCodes.h"
#include "platform/Cp1252.h"
#include "study/Propietats.h"
#include "study/Workspace.h"

namespace {

// OLE dates of 1 January 100 and 1 January 10000.
constexpr double kPrimeraFecha = -657434.0;
// Exclusive bound: 2958465.99 is still shown as a date, 2958466.0 gives an empty text.
constexpr double kFinFechas = 2958466.0;

// Answers the missing value when the local time cannot be had or encoded. Seconds are capped at 59
// because tm_sec may be 60 on a leap second. Adding the time to the day is right only for days
// from 30/12/1899 on, where the OLE fraction is positive.
double AhoraSistema() {
    const auto ahora = std::chrono::system_clock::now();
    const std::time_t segundos = std::chrono::system_clock::to_time_t(ahora);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(ahora.time_since_epoch()).count() % 1000;
    std::tm local{};
    if (!::localtime_r(&segundos, &local)) return kValorAusente;
    double fecha = 0.0;
    double hora = 0.0;
    if (!CodificarFecha(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, fecha) ||
        !CodificarHora(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), static_cast<int>(ms), hora))
        return kValorAusente;
    return fecha + hora;
}

// A static inside the function is built on first use, so the clock can be read even while other
// globals are still being constructed.
RelojLocal& Reloj() {
    static RelojLocal reloj;
    return reloj;
}

double Hoy() { return std::floor(AhoraLocal()); }

// Reads the clock once, so that the day taken away belongs to the same moment: 45000.75 gives
// 0.75.
double HoraActual() {
    const double ahora = AhoraLocal();
    return ahora - std::floor(ahora);
}

// Has the exact signature IniciarIntro expects for its parser pointer, as do the two readers
// below.
bool LeerFecha(const std::string& texto, double& valor) { return TextoAFecha(texto, valor); }

bool LeerFechaHora(const std::string& texto, double& valor) { return TextoAFechaHora(texto, valor); }

// A time alone: no date separator in it.
bool LeerHora(const std::string& texto, double& valor) {
    // The separator comes from the workspace's regional settings, so the same text may pass or
    // fail as those settings change.
    return texto.find(CurrentWorkspace().Regional.date) == std::string::npos && TextoAFechaHora(texto, valor);
}

}  // namespace

double AhoraLocal() {
    const RelojLocal& reloj = Reloj();
    return reloj ? reloj() : AhoraSistema();
}

// Passing the answer back later restores the former state, including an empty clock, which stands
// for the system one.
RelojLocal FijarRelojLocal(RelojLocal reloj) { return std::exchange(Reloj(), std::move(reloj)); }

// Only negative values above the mark threshold change. For -1.25 the day is ceil = -1 and the
// fraction 0.25, giving -0.75. Without this, later hours of an early day would compare as smaller.
double FechaHoraContinua(double ole) {
    if (!std::isfinite(ole) || ole >= 0.0 || ole <= kUmbralMarca) return ole;
    const double dia = std::ceil(ole);
    return dia + (dia - ole);
}

double OleDeFechaHoraContinua(double continua) {
    if (!std::isfinite(continua) || continua >= 0.0 || continua <= kUmbralMarca) return continua;
    const double dia = std::floor(continua);
    return dia - (continua - dia);
}

// ---- TVariableTiempo

TVariableTiempo::TVariableTiempo(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones)
    : TVariableValores<double>(nombre, tipoCodigo, opciones) {
    Longitud = 8;
    SetDecimales(2);
}

// The parser is an argument because the recording kinds read the option as a date and time, not
// with the parser of their data kind.
void TVariableTiempo::IniciarIntro(const std::string& texto, bool (*leer)(const std::string&, double&),
                                   const std::string& muestra) {
    double valor = 0.0;
    if (!leer(texto, valor)) valor = kMarcaNC;
    FijarMarca(Marca::Intro, valor);
    AjustarAnchoColumna(static_cast<int>(cp1252::Length(muestra)));
}

// Rewrites all five values through a small in-memory record, replacing just one: Marca::Amp is
// index 3, so only that entry differs. The array, the enum and the order LeerMarcas reads must
// stay the same.
void TVariableTiempo::FijarMarca(Marca cual, double valor) {
    double marcas[5] = {ValorIntro(), EquivalenteVacio(), EquivalenteMas(), EquivalenteAmp(), EquivalenteGuion()};
    marcas[static_cast<int>(cual)] = valor;
    ByteWriter w;
    for (const double v : marcas) w.WriteDouble(v);
    ByteReader r(w.Bytes());
    LeerMarcas(r);
    modificado_ = true;
}

// The text is read as a date and time whatever the kind. A refused text returns before FijarMarca,
// so the variable is not flagged as modified.
void TVariableTiempo::FijarEquivalente(Marca cual, double marca, const std::string& texto, bool esPropia) {
    double valor = marca;
    if (!esPropia && !TextoAFechaHora(texto, valor)) return;
    FijarMarca(cual, valor);
}

// Marks are settled before any parser runs, and the value is meaningful only when the answer is
// true.
bool TVariableTiempo::LeerTexto(const std::string& texto, double& valor) const {
    if (texto.empty() || texto == " ") {
        valor = kMarcaVacio;
        return true;
    }
    if (texto == "+" || texto == "&" || texto == "-") {
        valor = texto == "+" ? kMarcaNS : texto == "&" ? kMarcaNC : kMarcaGuion;
        return true;
    }
    switch (TipoDato()) {
        case 6:
            return LeerFecha(texto, valor);
        case 7:
            return LeerHora(texto, valor);
        case 8:
            return LeerFechaHora(texto, valor);
        default:
            return false;
    }
}

bool TVariableTiempo::EsTextoValido(const std::string& texto) const {
    double valor = 0.0;
    return LeerTexto(texto, valor);
}

void TVariableTiempo::PonerValorTexto2(int registro, const std::string& texto) {
    double valor = 0.0;
    if (registro < 0 || !LeerTexto(texto, valor)) return;
    // Writes with EscribirValor rather than the virtual PonerValor, which the recording kinds
    // override to discard the value.
    EscribirValor(registro, valor);
}

bool TVariableTiempo::ValorDeFechaHora(std::string_view texto, double& valor) const {
    double x = 0.0;
    if (!TextoAFechaHora(texto, x)) return false;
    // Truncation, not floor, splits an OLE date: -1.25 is day -1 and time 0.25, while floor would
    // give day -2.
    const double dia = std::trunc(x);
    valor = TipoDato() == 6 ? dia : std::fabs(x - dia);
    return true;
}

void TVariableTiempo::InsertarValorTexto(int registro, const std::string& texto) {
    if (registro < 0) return;
    // Only a record inside the column needs a row opened; at or past the end the write itself
    // extends the column. The row is opened blank, and the virtual call below then fills it, so
    // recording kinds stamp it.
    if (registro < NumRegistros()) TVariableValores<double>::InsertarValorTexto(registro, "");
    PonerValorTexto2(registro, texto);
}

std::string TVariableTiempo::TextoTiempo(double valor) const {
    return TipoDato() == 7 ? HoraATexto(valor) : FechaATexto(valor);
}

std::string TVariableTiempo::TextoValorSinEquivalentes(int registro) const {
    const double v = Valor(registro);
    if (std::isnan(v)) return {};
    if (!Marcas::EsNumero(v)) return TextoMarca(v);
    return v >= kPrimeraFecha && v < kFinFechas ? TextoTiempo(v) : std::string();
}

// The range test comes before the equivalents, so a value outside the shown years gives an empty
// text even if it equals one of them.
std::string TVariableTiempo::TextoValor(int registro) const {
    const double v = Valor(registro);
    if (std::isnan(v) || !Marcas::EsNumero(v) || SinEquivalentes()) return TextoValorSinEquivalentes(registro);
    if (v < kPrimeraFecha || v >= kFinFechas) return {};
    return TextoEquivalente(v, {Marcas::kMas, Marcas::kAmp, Marcas::kGuion, Marcas::kVacio}, TextoTiempo(v));
}

// Applies no year range, so a number that TextoValor would leave empty still gets a text here.
std::string TVariableTiempo::TextoNumero(int registro) const {
    const double v = Valor(registro);
    if (!Marcas::EsNumero(v)) return TextoMarca(v);
    if (SinEquivalentes()) return Marcas::Texto(v);
    return TextoEquivalente(v, {Marcas::kMas, Marcas::kAmp, Marcas::kGuion, Marcas::kVacio}, Marcas::Texto(v));
}

// Only kind 8 joins a day and a time in one value, so only there can the two forms differ.
double TVariableTiempo::ValorClasificacion(int registro) const {
    const double v = Valor(registro);
    return TipoDato() == 8 ? FechaHoraContinua(v) : v;
}

std::string TVariableTiempo::GetValorGuion() const {
    return RealesIguales(EquivalenteGuion(), kMarcaGuion) ? "-" : FechaATexto(EquivalenteGuion());
}

std::string TVariableTiempo::GetValorVacio() const {
    return RealesIguales(EquivalenteVacio(), kMarcaVacio) ? "" : FechaATexto(EquivalenteVacio());
}

std::string TVariableTiempo::GetValorMas() const {
    return RealesIguales(EquivalenteMas(), kMarcaNS) ? "+" : FechaATexto(EquivalenteMas());
}

std::string TVariableTiempo::GetValorAmp() const {
    return RealesIguales(EquivalenteAmp(), kMarcaNC) ? "&" : FechaATexto(EquivalenteAmp());
}

void TVariableTiempo::SetValorGuion(const std::string& texto) {
    FijarEquivalente(Marca::Guion, kMarcaGuion, texto, texto == "-");
}

void TVariableTiempo::SetValorVacio(const std::string& texto) {
    FijarEquivalente(Marca::Vacio, kMarcaVacio, texto, texto.empty() || texto == " ");
}

void TVariableTiempo::SetValorMas(const std::string& texto) {
    FijarEquivalente(Marca::Mas, kMarcaNS, texto, texto == "+");
}

void TVariableTiempo::SetValorAmp(const std::string& texto) {
    FijarEquivalente(Marca::Amp, kMarcaNC, texto, texto == "&");
}

std::unique_ptr<TIntegerList> TVariableTiempo::CodigosDeRegistro(int registro) const {
    auto codigos = std::make_unique<TIntegerList>();
    Codigos().CodigosDeNumero(ValorClasificacion(registro), *codigos);
    return codigos;
}

// Falls back to the number, not the date text, when no code matches.
std::string TVariableTiempo::TextosCodigos(int registro) const {
    const std::unique_ptr<TIntegerList> codigos = CodigosDeRegistro(registro);
    return codigos->Count() == 0 ? TextoNumero(registro) : EtiquetasCodigos(*codigos, {});
}

// The count is written even without data, so the reader finds one in both cases. Three records add
// 4 + 24 bytes after the marks. A failure of the base part does not stop the rest from being
// written.
bool TVariableTiempo::GuardarEnStream(ByteWriter& w, bool conDatos) {
    const bool bien = TVariableFisica::GuardarEnStream(w, conDatos);
    GuardarMarcas(w);
    const int n = conDatos ? NumRegistros() : 0;
    w.WriteI32(n);
    for (int i = 0; i < n; ++i) w.WriteDouble(Valor(i));
    return bien;
}

bool TVariableTiempo::LeerDeStream(ByteReader& r, bool conDatos) {
    // The order of the calls is the order of the record, and the first failure stops the reading.
    // Only a complete read leaves the variable unmodified.
    const bool bien = TVariableFisica::LeerDeStream(r, conDatos) && LeerMarcas(r) && LeerColumna(r, conDatos, false);
    modificado_ = !bien;
    return bien;
}

// ---- leaf kinds

TVariableFecha::TVariableFecha(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones)
    : TVariableTiempo(nombre, tipoCodigo, opciones) {
    IniciarIntro(opciones.IntGra, LeerFecha, FechaATexto(AhoraLocal()));
}

TVariableFecha::TVariableFecha(const std::string& nombre, std::uint8_t tipoCodigo)
    : TVariableFecha(nombre, tipoCodigo, TPropietats()) {}

TVariableHora::TVariableHora(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones)
    : TVariableTiempo(nombre, tipoCodigo, opciones) {
    IniciarIntro(opciones.IntGra, LeerHora, HoraATexto(AhoraLocal()));
}

TVariableHora::TVariableHora(const std::string& nombre, std::uint8_t tipoCodigo)
    : TVariableHora(nombre, tipoCodigo, TPropietats()) {}

TVariableFechaHora::TVariableFechaHora(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones)
    : TVariableTiempo(nombre, tipoCodigo, opciones) {
    IniciarIntro(opciones.IntGra, LeerFechaHora, FechaATexto(AhoraLocal()));
}

TVariableFechaHora::TVariableFechaHora(const std::string& nombre, std::uint8_t tipoCodigo)
    : TVariableFechaHora(nombre, tipoCodigo, TPropietats()) {}

// ---- recording kinds

TVariableFecGrab::TVariableFecGrab(const std::string& nombre, int n, std::uint8_t tipoCodigo,
                                   const TPropietats& opciones)
    : TVariableFecha(nombre, tipoCodigo, opciones) {
    // Replaces the intro value the base constructor has just set, this time accepting a time in
    // the option text.
    IniciarIntro(opciones.IntGra, LeerFechaHora, FechaATexto(AhoraLocal()));
    // One reading serves all n records, so they agree even if midnight passes during the loop.
    const double hoy = Hoy();
    for (int i = 0; i < n; ++i) EscribirValor(i, hoy);
}

TVariableFecGrab::TVariableFecGrab(const std::string& nombre, int n, std::uint8_t tipoCodigo)
    : TVariableFecGrab(nombre, n, tipoCodigo, TPropietats()) {}

void TVariableFecGrab::PonerValor(int registro, double) { TVariableFecha::PonerValor(registro, Hoy()); }

// Only the number of values counts; the whole block gets one date.
void TVariableFecGrab::PonerValores(int desde, std::span<const double> valores) {
    LlenarValores(desde, static_cast<int>(valores.size()), Hoy());
}

// The date travels as text and is read back by the kind's parser, so the current regional format
// must suit both directions.
void TVariableFecGrab::PonerValorTexto2(int registro, const std::string&) {
    TVariableFecha::PonerValorTexto2(registro, FechaATexto(Hoy()));
}

// Stamps the records instead of blanking them, since PonerValorTexto2 ignores the empty text. A
// negative start or a count of zero or less does nothing.
void TVariableFecGrab::RellenarBlancos(int desde, int cuenta) {
    for (int r = desde; desde >= 0 && r < desde + cuenta; ++r) PonerValorTexto2(r, std::string());
}

TVariableHorGrab::TVariableHorGrab(const std::string& nombre, int n, std::uint8_t tipoCodigo,
                                   const TPropietats& opciones)
    : TVariableHora(nombre, tipoCodigo, opciones) {
    IniciarIntro(opciones.IntGra, LeerFechaHora, HoraATexto(AhoraLocal()));
    const double hora = HoraActual();
    for (int i = 0; i < n; ++i) EscribirValor(i, hora);
}

TVariableHorGrab::TVariableHorGrab(const std::string& nombre, int n, std::uint8_t tipoCodigo)
    : TVariableHorGrab(nombre, n, tipoCodigo, TPropietats()) {}

void TVariableHorGrab::PonerValor(int registro, double) { TVariableHora::PonerValor(registro, HoraActual()); }

void TVariableHorGrab::PonerValores(int desde, std::span<const double> valores) {
    LlenarValores(desde, static_cast<int>(valores.size()), HoraActual());
}

// Passing through text keeps only the precision HoraATexto shows, whereas PonerValor stores the
// full fraction of the day.
void TVariableHorGrab::PonerValorTexto2(int registro, const std::string&) {
    TVariableHora::PonerValorTexto2(registro, HoraATexto(HoraActual()));
}

// Each record reads the clock anew, so a long run may hold differing times, unlike PonerValores,
// which takes one moment for the block.
void TVariableHorGrab::RellenarBlancos(int desde, int cuenta) {
    for (int r = desde; desde >= 0 && r < desde + cuenta; ++r) PonerValorTexto2(r, std::string());
}
