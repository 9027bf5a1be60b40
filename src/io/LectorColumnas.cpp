/*
 * Reads a text file whose fields lie at fixed positions of the line, and passes values to a study
 * in blocks. TFicheroColumnas gives the lines one after another and cuts fields from them,
 * ComprobadorValor tells whether a value suits its variable, and TBloqueColumnas collects values
 * until Volcar adds them as records. Checking and collecting both take the decimal sign from the
 * regional settings of the current workspace, so they read a number alike.
 */
#include "io/LectorColumnas.h"

#include <algorithm>
#include <span>

#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "platform/RegionalProfile.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "io/OpcionesTexto.h"
#include "study/ComprobacionDatos.h"
#include "study/Estudi.h"
#include "study/Workspace.h"

namespace {

bool Ascii(std::string_view t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Control characters count as blanks too. The cast keeps out the bytes from 0x80 on, which are
// negative where char is signed.
bool Blanco(char c) { return static_cast<unsigned char>(c) <= 32; }

// Integer-coded and numeric columns read their plain numbers at once.
bool Numerica(const TEstudi& e, int variable) {
    const TVariable* v = e.Variable(variable);
    const int tipo = v ? v->TipoVisual() : 0;
    return tipo == 1 || tipo == 3 || tipo == 4;
}

// Digits of the integer part of a plain number, leading zeros apart.
int DigitosEnteros(std::string_view numero, char decimal) {
    if (!numero.empty() && numero.front() == '-') numero.remove_prefix(1);
    numero = numero.substr(0, numero.find(decimal));
    // With a point as decimal sign, -007.5 gives 1 and 120.5 gives 3; zero, or a number with
    // nothing before the sign, counts as one digit.
    const std::size_t cero = numero.find_first_not_of('0');
    return cero == std::string_view::npos ? 1 : static_cast<int>(numero.size() - cero);
}

bool EnteroSimple(std::string_view t) {
    if (!t.empty() && t.front() == '-') t.remove_prefix(1);
    // Nine digits fit a 32-bit integer whatever they are, so no range test is needed.
    return !t.empty() && t.size() <= 9 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

ComprobadorValor::ComprobadorValor(const TEstudi& estudio, int variable)
    : estudio_(&estudio),
      variable_(variable),
      tipo_(estudio.Variable(variable) ? estudio.Variable(variable)->TipoVisual() : 0),
      longitud_(estudio.Variable(variable) ? estudio.Variable(variable)->Longitud : 0) {}

bool ComprobadorValor::Valido(const std::string& valor) const {
    if (valor.empty() || tipo_ == 5) return true;
    if (tipo_ == 1 && EnteroSimple(valor)) return true;
    const char decimal = CurrentWorkspace().Regional.decimal;
    double x = 0;
    // Failing this quick test decides nothing: a number with too many integer digits, or written
    // in another form, still goes to ValorValido.
    if ((tipo_ == 3 || tipo_ == 4) && NumeroSimple(valor, decimal, x) && DigitosEnteros(valor, decimal) <= longitud_)
        return true;
    return ValorValido(*estudio_, valor, variable_);
}

bool TFicheroColumnas::Abrir(const std::string& nombre) {
    if (!fichero_.Read(nombre)) return false;
    bytes_ = fichero_.Bytes();
    pos_ = 0;
    utf8_ = cp1252::IsValidUtf8(bytes_);
    // A byte order mark is no part of the first line's columns.
    if (utf8_ && bytes_.substr(0, cp1252::kByteOrderMark.size()) == cp1252::kByteOrderMark)
        pos_ = cp1252::kByteOrderMark.size();
    return true;
}

bool TFicheroColumnas::Siguiente(std::string_view& linea) {
    if (pos_ >= bytes_.size()) return false;
    // On a last line without a break, find gives npos and min turns it into the end of the data.
    const std::size_t fin = std::min(bytes_.find('\n', pos_), bytes_.size());
    linea = bytes_.substr(pos_, fin - pos_);
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    // Steps over the break, so one at the very end of the file adds no empty line.
    pos_ = fin + 1;
    return true;
}

std::string_view TFicheroColumnas::CampoBruto(std::string_view linea, int primera, int ultima) {
    const auto desde = static_cast<std::size_t>(std::max(primera, 1) - 1);
    if (desde >= linea.size() || ultima < primera) return {};
    // Positions count bytes from 1 with both ends included: 3 to 5 starts at offset 2 and takes 3
    // bytes, fewer if the line ends before.
    return linea.substr(desde, static_cast<std::size_t>(ultima - primera) + 1);
}

std::string TFicheroColumnas::Campo(std::string_view linea, int primera, int ultima) const {
    std::string_view campo = CampoBruto(linea, primera, ultima);
    while (!campo.empty() && Blanco(campo.front())) campo.remove_prefix(1);
    while (!campo.empty() && Blanco(campo.back())) campo.remove_suffix(1);
    if (campo == ".") return {};
    // Pure ASCII passes as it is. Other text is kept only if the file and this field are both
    // valid UTF-8; a field whose edge cuts a multi-byte character isn't, so it is decoded.
    if (Ascii(campo) || (utf8_ && cp1252::IsValidUtf8(campo))) return std::string(campo);
    return cp1252::Decode(campo);
}

TBloqueColumnas::TBloqueColumnas(TEstudi& estudio, std::vector<int> variables) : estudio_(estudio) {
    const RegionalProfile& regional = CurrentWorkspace().Regional;
    for (int v : variables)
        columnas_.push_back({v, Numerica(estudio, v), ColumnaNumerica(regional.decimal, regional.list), {}});
    Vaciar();
}

void TBloqueColumnas::Vaciar() {
    for (Columna& c : columnas_) {
        if (c.numerica)
            c.numeros.Iniciar(kRegistros);
        else
            c.textos.assign(kRegistros, std::string());
    }
}

void TBloqueColumnas::Poner(std::size_t k, int registro, std::string_view valor) {
    // The record number counts within the block from 0 and must stay below kRegistros, the size
    // Vaciar gives the columns.
    Columna& c = columnas_[k];
    if (c.numerica)
        c.numeros.Poner(registro, valor);
    else
        c.textos[static_cast<std::size_t>(registro)].assign(valor);
}

bool TBloqueColumnas::Volcar(int registros) {
    if (registros <= 0) return true;
    // Records are added before the columns are touched, so a refusal leaves the block as it was.
    const int primero = estudio_.AnadirRegistros(registros);
    if (primero < 0) return false;
    for (Columna& c : columnas_) {
        if (c.numerica) {
            // Cut to the records in use, as the block may not be full; Vaciar below gives the size
            // back.
            c.numeros.Acortar(registros);
            c.numeros.Escribir(estudio_, c.variable, primero);
        }
        else
            estudio_.EscribirTextos(c.variable, primero,
                                    std::span<const std::string>(c.textos).first(static_cast<std::size_t>(registros)));
    }
    Vaciar();
    return true;
}

ProgresoRegistros::ProgresoRegistros() {
    TformBarPro::Iniciar("Importando registros", 0);
    TformBarPro::MostrarMensaje("Registros leidos");
    TformBarPro::MostrarSubmensaje("0");
}

// Closes the bar on any normal way out of the scope that holds the object, early returns included.
ProgresoRegistros::~ProgresoRegistros() { TformBarPro::Terminar(); }

void ProgresoRegistros::Registro(int n) {
    if (n % 10 == 0) TformBarPro::MostrarSubmensaje(numfmt::IntToStr(n));
}

bool SeguirTrasDatoIncorrecto(int linea, const std::string& variable, int columna) {
    const std::string texto = Traducir("Se ha encontrado un dato incorrecto en") + " " + Traducir("la línea") + " " +
                              numfmt::IntToStr(linea) + " " + Traducir("de la variable") + " " + variable + " (" +
                              Traducir("Columna") + numfmt::IntToStr(columna) + ")\r" +
                              Traducir("¿ Desea continuar ?");
    return Preguntar(texto, "Importando datos") == kRespuestaSi;
}
