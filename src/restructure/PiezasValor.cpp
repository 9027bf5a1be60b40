/*
 * Turns the value of one variable at a record into a text and its class, and measures, cuts and
 * pads such texts by character. The constructor settles once which typed column can be read
 * directly; Leer then follows that path for each record or falls back to LeerValor, leaving the
 * result in one reused buffer. The cutting functions all rest on OffsetCaracter, so a cut does not
 * fall inside a UTF-8 sequence.
 */
#include "restructure/PiezasValor.h"

#include <charconv>
#include <cmath>

#include "model/SpecialValues.h"
#include "model/VariableAlfanumerica.h"
#include "model/VariableMultiple.h"
#include "model/VariableValores.h"
#include "platform/NumberFormat.h"
#include "study/EstudioActual.h"

namespace {

// Below this limit whole doubles are exact and fit in 64 bits, so the cast in Leer loses nothing:
// 12.0 is written "12", while 12.5 goes through FloatToStr with the regional decimal.
constexpr double kMayorEnteroExacto = 1e15;

ClaseValor ClaseDeTexto(std::string_view t) {
    if (t.empty()) return ClaseValor::Vacio;
    if (t == "&") return ClaseValor::Amp;
    if (t == "-") return ClaseValor::Guion;
    if (t == "+") return ClaseValor::Mas;
    return ClaseValor::Valor;
}

void TextoEntero(std::int64_t v, std::string& texto) {
    // The longest 64-bit value takes 20 characters with its sign, so 24 are enough. to_chars
    // writes no terminator, hence the copy up to fin.
    char buffer[24];
    const auto fin = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    texto.assign(buffer, fin);
}

}  // namespace

// Keeps a plain pointer to the variable's object, which the study owns, so a reader must not be
// used after that variable is deleted or replaced. The list separator and decimal are taken here;
// a later change of the regional settings does not reach an existing reader.
TLectorPieza::TLectorPieza(int variable)
    : variable_(variable),
      objeto_(VariablePorIndice(variable)->Objeto.get()),
      separador_(CurrentWorkspace().Regional.list),
      decimal_(CurrentWorkspace().Regional.decimal) {
    const int tipo = objeto_->TipoVisual();
    if (tipo == 1 || tipo == 3 || tipo == 4 || tipo == 9 || tipo == 10) {
        // At most one of the two casts succeeds. If both fail, the pointers stay null and Leer
        // uses the general path.
        enteros_ = dynamic_cast<const TVariableValores<std::int32_t>*>(objeto_);
        reales_ = dynamic_cast<const TVariableValores<double>*>(objeto_);
    } else if (tipo == 5) {
        alfa_ = dynamic_cast<const TVariableAlfanumerica*>(objeto_);
    } else if (tipo == 2) {
        multiple_ = dynamic_cast<const TVariableMultiple*>(objeto_);
        // Dropping the pointer sends multiples with other marks to LeerValor instead of the flat
        // text.
        if (multiple_ && !multiple_->MarcasEstandar()) multiple_ = nullptr;
    }
}

ClaseValor TLectorPieza::Leer(int registro) {
    if (enteros_) {
        const std::int32_t v = enteros_->Valor(registro);
        // Shortcut for a plain code: with no equivalents and a value of 0 or more, the mark tests
        // are skipped and the class is known without looking at the text.
        if (enteros_->SinEquivalentes() && v >= 0) {
            TextoEntero(v, texto_);
            clase_ = ClaseValor::Valor;
            return clase_;
        }
        if (objeto_->EsAmp(registro)) texto_ = "&";
        else if (objeto_->EsGuion(registro)) texto_ = "-";
        else if (objeto_->EsMas(registro)) texto_ = "+";
        else if (objeto_->EsVacio(registro) || v < 0) texto_.clear();
        else TextoEntero(v, texto_);
    } else if (reales_) {
        const double v = reales_->Valor(registro);
        if (reales_->SinEquivalentes() && TMarcas<double>::EsNumero(v) && v != kValorAusente) {
            if (std::fabs(v) < kMayorEnteroExacto && v == std::trunc(v)) TextoEntero(static_cast<std::int64_t>(v), texto_);
            else texto_ = numfmt::FloatToStr(v, decimal_);
            clase_ = ClaseValor::Valor;
            return clase_;
        }
        if (objeto_->EsAmp(registro)) texto_ = "&";
        else if (objeto_->EsGuion(registro)) texto_ = "-";
        else if (objeto_->EsMas(registro)) texto_ = "+";
        else if (objeto_->EsVacio(registro) || !TMarcas<double>::EsNumero(v) || v == kValorAusente) texto_.clear();
        else if (std::fabs(v) < kMayorEnteroExacto && v == std::trunc(v)) TextoEntero(static_cast<std::int64_t>(v), texto_);
        else texto_ = numfmt::FloatToStr(v, decimal_);
    } else if (alfa_) {
        // The stored text is taken first and replaced only when the record holds a mark or a
        // blank. As the class comes from the text, an answer that is literally "-" is also classed
        // as Guion.
        texto_ = alfa_->Valor(registro);
        if (objeto_->EsAmp(registro)) texto_ = "&";
        else if (objeto_->EsGuion(registro)) texto_ = "-";
        else if (objeto_->EsMas(registro)) texto_ = "+";
        else if (objeto_->EsVacio(registro)) texto_.clear();
    } else if (multiple_ && multiple_->RegistroPlano(registro)) {
        TextoPlanoDeNumeros(multiple_->Numeros(registro), separador_, texto_);
    } else {
        texto_ = LeerValor(registro, variable_);
    }
    Clasificar();
    return clase_;
}

void TLectorPieza::Clasificar() { clase_ = ClaseDeTexto(texto_); }

int CaracteresPieza(std::string_view texto) {
    int n = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted, so "ñ", two bytes in
    // UTF-8, counts as one.
    for (const char c : texto)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// For "añb" and character 2 the result is 3: "a" is at byte 0, "ñ" takes bytes 1 and 2, and "b"
// starts at byte 3.
std::size_t OffsetCaracter(std::string_view texto, int caracter) {
    int n = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if ((static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80) continue;
        if (n == caracter) return i;
        ++n;
    }
    return texto.size();
}

// The flag derecha tells where the fill goes: "7" at width 3 with fill "0" gives "700" when true
// and "007" when false. A longer text keeps its first characters, so "12345" becomes "123". An
// empty fill leaves a short text short.
void AnadirPieza(std::string& salida, std::string_view texto, int ancho, std::string_view relleno, bool derecha) {
    const std::string_view pieza = texto.substr(0, OffsetCaracter(texto, ancho));
    const int faltan = ancho - CaracteresPieza(pieza);
    if (derecha) salida.append(pieza);
    for (int k = 0; k < faltan; ++k) salida.append(relleno);
    if (!derecha) salida.append(pieza);
}

std::string RellenoRepetido(std::string_view relleno, int ancho) {
    std::string r;
    for (int k = 0; k < ancho; ++k) r.append(relleno);
    return r;
}

bool NumeroDePieza(std::string_view texto, double& valor) {
    if (texto.empty()) return false;
    // A text that reads as a mark is not a number, so the value read must pass EsNumero too.
    return TMarcas<double>::Leer(texto, valor) && TMarcas<double>::EsNumero(valor);
}

// The result is a view into texto and lives no longer than it. A start past the end gives an empty
// view, and "abcdef" from 2 for 3 gives "cde".
std::string_view TramoCaracteres(std::string_view texto, int desde, int cuenta) {
    const std::size_t inicio = OffsetCaracter(texto, desde);
    const std::string_view resto = texto.substr(inicio);
    return resto.substr(0, OffsetCaracter(resto, cuenta));
}
