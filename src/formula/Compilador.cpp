/*
 * Turns definition text holding numbers, quoted texts, dates and times into value records, and
 * joins those records into ranges and lists of bytes. The scanning base keeps the trimmed text and
 * one shared position; a reader moves it forward as it matches and puts it back when it fails,
 * which lets the caller try another form at the same place. A list is read element by element, an
 * element as one or two values, and the value type supplies through virtual methods the reading,
 * the open ends and the order test. Bytes reach the object itself only in Compilar and
 * CompilarLista.
 */
#include "formula/Compilador.h"

#include <cmath>

#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "platform/Cp1252.h"
#include "study/Workspace.h"

namespace {


// The casts matter where char is signed: a byte above 127 would be negative there and would be cut
// off as a blank. A text of blanks alone gives an empty view.
std::string_view Recortar(std::string_view texto) {
    std::size_t inicio = 0;
    std::size_t fin = texto.size();
    while (inicio < fin && static_cast<unsigned char>(texto[inicio]) <= ' ') ++inicio;
    while (fin > inicio && static_cast<unsigned char>(texto[fin - 1]) <= ' ') --fin;
    return texto.substr(inicio, fin - inicio);
}

// OLE day number of a Gregorian date; false when the date does not exist or
// lies outside years 1 to 9999.
bool DiaDeFecha(double anio, double mes, double dia, double& numero) {
    // The limits are tested while the parts are still doubles, because converting a double too
    // large for int is undefined. Month lengths and leap years are left to CodificarFecha.
    if (anio < 1 || anio > 9999 || mes < 1 || mes > 12 || dia < 1 || dia > 31) return false;
    return CodificarFecha(static_cast<int>(anio), static_cast<int>(mes), static_cast<int>(dia), numero);
}

double DiaFijo(int anio) {
    double numero = 0.0;
    DiaDeFecha(anio, 1, 1, numero);
    return numero;
}

TValorCompilado Numero(std::uint8_t tipo, double valor) {
    TValorCompilado v;
    v.tipo = tipo;
    v.numero = valor;
    return v;
}

TValorCompilado Texto(std::string bytes) {
    TValorCompilado v;
    v.tipo = kValorTexto;
    v.texto = std::move(bytes);
    return v;
}

}  // namespace

void TValorCompilado::Escribir(ByteWriter& w) const {
    w.WriteU8(tipo);
    if (tipo == kValorTexto) {
        w.WriteI32(static_cast<std::int32_t>(texto.size()));
        w.WriteBytes(texto);
    } else {
        w.WriteDouble(numero);
    }
}

// The position counts from the first character left after trimming, not from the start of the text
// passed in.
TCompilador::TCompilador(std::string_view texto, int posicion)
    : sepFecha_(CurrentWorkspace().Regional.date),
      sepHora_(CurrentWorkspace().Regional.time),
      sepDecimal_(CurrentWorkspace().Regional.decimal),
      sepLista_(CurrentWorkspace().Regional.list),
      ordenFecha_(TMisc::OrdenFecha()),
      fuente_(cp1252::Encode(Recortar(texto))),
      posicion_(posicion),
      guardada_(posicion) {}

bool TCompilador::LeerCaracter(char c) {
    // Caracter gives 0 to 255 or -1, so c must be widened as unsigned. As a signed char, byte 255
    // would equal the -1 that means no character.
    if (Caracter() != static_cast<unsigned char>(c)) return false;
    ++posicion_;
    return true;
}

bool TCompilador::FinTexto() const {
    return posicion_ > static_cast<int>(fuente_.size());
}

int TCompilador::Caracter() const {
    if (posicion_ < 1 || posicion_ > static_cast<int>(fuente_.size())) return -1;
    return static_cast<unsigned char>(fuente_[static_cast<std::size_t>(posicion_ - 1)]);
}

bool TCompilaElem::Compilar() {
    TValorCompilado valor;
    // A failed read leaves the object's earlier bytes as they were, whereas CompilarLista clears
    // them before it starts.
    if (!CompilarValor(valor)) return false;
    ByteWriter w;
    valor.Escribir(w);
    SetBytes(w.Take());
    return true;
}

bool TCompilaElem::CompilarElemento(std::string& elemento) {
    const int inicio = Posicion();
    TValorCompilado bajo;
    TValorCompilado alto;
    if (CompilarValor(bajo)) {
        if (!LeerCaracter(kCaracterRango)) {
            // A lone value is stored as a range with equal ends, so 7 and 7_7 give the same bytes.
            alto = bajo;
        } else if (!CompilarValor(alto)) {
            // The failed read has put the position back just after the range mark, so what follows
            // stays unread for the caller: in 5_;8 the next character is the list separator.
            alto = ValorMaximo();
        }
    } else if (LeerCaracter(kCaracterRango) && CompilarValor(alto)) {
        bajo = ValorMinimo();
    } else {
        SetPosicion(inicio);
        return false;
    }
    if (!OrdenValido(bajo, alto)) {
        SetPosicion(inicio);
        return false;
    }
    ByteWriter w;
    w.WriteU8(kCompiladoElemento);
    bajo.Escribir(w);
    alto.Escribir(w);
    elemento = w.Take();
    return true;
}

bool TCompilaElem::CompilarLista(std::int32_t& cuenta) {
    const int inicio = Posicion();
    Clear();
    cuenta = 0;
    ByteWriter w;
    w.WriteU8(kCompiladoLista);
    // Holds the place of the count, which is known only after the last element. PatchI32 fills it
    // at offset 1, just past the kind byte. For 1_3;7 the count is 2 and the list takes 5 + 2 * 19
    // = 43 bytes.
    w.WriteI32(0);
    for (;;) {
        std::string elemento;
        if (!CompilarElemento(elemento)) {
            SetPosicion(inicio);
            cuenta = 0;
            return false;
        }
        w.WriteBytes(elemento);
        ++cuenta;
        // Once a separator is read another element must follow, so 1; fails as a whole. Any other
        // character ends the list with success and stays unread; a caller that needs the whole
        // text used must check FinTexto.
        if (!LeerCaracter(SeparadorLista())) break;
    }
    w.PatchI32(1, cuenta);
    SetBytes(w.Take());
    return true;
}

bool TCompilaNatural::LeerNatural(double& valor, int& digitos) {
    const int inicio = Posicion();
    valor = 0.0;
    digitos = 0;
    for (int c = Caracter(); c >= '0' && c <= '9'; c = Caracter()) {
        valor = valor * 10.0 + (c - '0');
        ++digitos;
        SetPosicion(Posicion() + 1);
    }
    // A very long run of digits overflows to infinity and is refused here. On failure valor and
    // digitos may already have changed; only the position is restored.
    if (digitos > 0 && std::isfinite(valor)) return true;
    SetPosicion(inicio);
    return false;
}

bool TCompilaNatural::LeerEntero(double& valor, int& caracteres) {
    const int inicio = Posicion();
    const bool negativo = LeerCaracter('-');
    int digitos = 0;
    if (!LeerNatural(valor, digitos)) {
        SetPosicion(inicio);
        return false;
    }
    if (negativo) valor = -valor;
    // The count includes the sign: -12 gives 3.
    caracteres = Posicion() - inicio;
    return true;
}

bool TCompilaNatural::CompilarValor(TValorCompilado& valor) {
    double n = 0.0;
    int digitos = 0;
    if (!LeerNatural(n, digitos)) return false;
    valor = Numero(kValorNumero, n);
    return true;
}

TValorCompilado TCompilaNatural::ValorMaximo() const {
    return Numero(kValorNumero, kAbiertoAlto);
}

TValorCompilado TCompilaNatural::ValorMinimo() const {
    return Numero(kValorNumero, kAbiertoBajo);
}

// Dates, times and date-times inherit this test, which looks at the number and not at the kind
// byte. Equality must pass, since a lone value has equal ends.
bool TCompilaNatural::OrdenValido(const TValorCompilado& bajo, const TValorCompilado& alto) const {
    return bajo.numero <= alto.numero;
}

bool TCompilaEntero::CompilarValor(TValorCompilado& valor) {
    double n = 0.0;
    int caracteres = 0;
    if (!LeerEntero(n, caracteres)) return false;
    valor = Numero(kValorNumero, n);
    return true;
}

bool TCompilaReal::CompilarValor(TValorCompilado& valor) {
    const int inicio = Posicion();
    // The sign is taken off first so that the decimals are added to the magnitude. With a decimal
    // comma, -1,5 becomes 1 + 0.5 and then -1.5; adding to -1 would give -0.5.
    const bool negativo = LeerCaracter('-');
    double n = 0.0;
    int caracteres = 0;
    bool leido = LeerEntero(n, caracteres);
    if (leido && LeerCaracter(SeparadorDecimal())) {
        double decimales = 0.0;
        leido = LeerEntero(decimales, caracteres) && decimales >= 0.0;
        // The character count keeps the leading zeros that the number loses: in 3,025 the decimals
        // read as 25 with 3 characters, so 25 / 1000 is added.
        if (leido) n += decimales / std::pow(10.0, caracteres);
    }
    if (!leido || !std::isfinite(n)) {
        SetPosicion(inicio);
        return false;
    }
    valor = Numero(kValorNumero, negativo ? -n : n);
    return true;
}

bool TCompilaCadCar::CompilarValor(TValorCompilado& valor) {
    const int inicio = Posicion();
    if (!LeerCaracter(kComillas)) return false;
    // Two double quotes in a row stand for one quote inside the text.
    std::string texto;
    // From here on i and cierre are 0-based indexes into the source, while the position is
    // 1-based.
    std::size_t i = static_cast<std::size_t>(Posicion() - 1);
    for (;; ++i) {
        const std::size_t cierre = Fuente().find(kComillas, i);
        if (cierre == std::string::npos) {
            SetPosicion(inicio);
            return false;
        }
        texto.append(Fuente(), i, cierre - i);
        if (cierre + 1 >= Fuente().size() || Fuente()[cierre + 1] != kComillas) {
            valor = Texto(texto);
            // One is added to turn the index into a position and one to step past the closing
            // quote.
            SetPosicion(static_cast<int>(cierre) + 2);
            return true;
        }
        texto += kComillas;
        // Together with the loop's own increment this skips both quotes. In "a""b" the pair is at
        // indexes 2 and 3, reading resumes at 4, and the text is a"b.
        i = cierre + 1;
    }
}

TValorCompilado TCompilaCadCar::ValorMaximo() const {
    return Texto(std::string(1, '\xFF'));
}

TValorCompilado TCompilaCadCar::ValorMinimo() const {
    return Texto(std::string());
}

bool TCompilaCadCar::OrdenValido(const TValorCompilado& bajo, const TValorCompilado& alto) const {
    // char_traits<char> compares as unsigned char: byte order.
    return bajo.texto.compare(alto.texto) <= 0;
}

bool TCompilaFecha::LeerFecha(double& dia) {
    const int inicio = Posicion();
    double partes[3] = {0.0, 0.0, 0.0};
    int digitos = 0;
    bool leido = LeerNatural(partes[0], digitos);
    for (int i = 1; i < 3 && leido; ++i) {
        leido = LeerCaracter(SeparadorFecha()) && LeerNatural(partes[i], digitos);
    }
    double d = 0.0;
    double m = 0.0;
    double a = 0.0;
    for (int i = 0; i < 3 && leido; ++i) {
        // The parts are in typed order and the regional letters say which is which: with DMA,
        // 5/3/24 gives day 5, month 3 and year 24, which then becomes 2024.
        const char letra = OrdenFecha()[static_cast<std::size_t>(i)];
        (letra == 'D' ? d : letra == 'M' ? m : a) = partes[i];
    }
    // The value decides, not the number of digits, so 0024 is also 2024 and years 1 to 99 cannot
    // be written as such.
    if (a < 50) {
        a += 2000;
    } else if (a < 100) {
        a += 1900;
    }
    if (leido && DiaDeFecha(a, m, d, dia)) return true;
    SetPosicion(inicio);
    return false;
}

bool TCompilaFecha::CompilarValor(TValorCompilado& valor) {
    double dia = 0.0;
    if (!LeerFecha(dia)) return false;
    valor = Numero(kValorFecha, dia);
    return true;
}

TValorCompilado TCompilaFecha::ValorMaximo() const {
    return Numero(kValorFecha, DiaFijo(3000));
}

// DiaFijo does not go through LeerFecha, so year 1 is not turned into 2001.
TValorCompilado TCompilaFecha::ValorMinimo() const {
    return Numero(kValorFecha, DiaFijo(1));
}

bool TCompilaHora::CompilarValor(TValorCompilado& valor) {
    const int inicio = Posicion();
    double h = 0.0;
    double m = 0.0;
    double s = 0.0;
    int digitos = 0;
    bool leido = LeerNatural(h, digitos) && LeerCaracter(SeparadorHora()) && LeerNatural(m, digitos);
    // The seconds are optional, but a second separator makes them required: 10:30 is read and
    // 10:30: fails.
    if (leido && LeerCaracter(SeparadorHora())) leido = LeerNatural(s, digitos);
    double fraccion = 0.0;
    if (!leido || h > 23 || m > 59 || s > 59 ||
        !CodificarHora(static_cast<int>(h), static_cast<int>(m), static_cast<int>(s), 0, fraccion)) {
        SetPosicion(inicio);
        return false;
    }
    valor = Numero(kValorHora, fraccion);
    return true;
}

TValorCompilado TCompilaHora::ValorMaximo() const {
    double ultimo = 0.0;
    CodificarHora(23, 59, 59, 999, ultimo);
    return Numero(kValorHora, ultimo);
}

TValorCompilado TCompilaHora::ValorMinimo() const {
    return Numero(kValorHora, 0.0);
}

bool TCompilaFechaHora::CompilarValor(TValorCompilado& valor) {
    const int inicio = Posicion();
    double dia = 0.0;
    // The date may have been read before the separator is found missing, so the position has to be
    // restored here too. In a list, the first separator after a date belongs to the value and the
    // next one ends the element.
    if (!LeerFecha(dia) || !LeerCaracter(SeparadorLista())) {
        SetPosicion(inicio);
        return false;
    }
    // The time is read by a compiler of its own over the same text. The source is already trimmed,
    // so trimming it again removes nothing and positions mean the same in both objects.
    TCompilaHora hora(cp1252::Decode(Fuente()), Posicion());
    if (!hora.Compilar()) {
        SetPosicion(inicio);
        return false;
    }
    ByteReader registro(hora.Bytes());
    double fraccion = 0.0;
    // The time's record is a kind byte and a double; the kind is skipped because the joined value
    // gets its own.
    registro.Skip(1);
    registro.ReadDouble(fraccion);
    SetPosicion(hora.Posicion());
    // The day is the whole part and the time the fraction: day 45000 at 6:00 is 45000.25.
    valor = Numero(kValorFechaHora, dia + fraccion);
    return true;
}
