/*
 * Keeps the choice of frequency statistics as a set of bits and turns it into a short settings
 * text and back. Button presses and the combine flag change the set in memory, and Aceptar settles
 * the flag before the result is taken. Texto and Guardar share one writer, while Leer opens a file
 * and passes its lines to LeerTexto, which does the parsing. The table kEstadisticosFrecuencia
 * ties bits to words and sets the order used for writing and for choosing a single statistic.
 */
#include "tabulation/EstadisticosFrecuencia.h"

#include <filesystem>

#include "macros/FicheroParametrosDialogo.h"
#include "shell/Traduccion.h"

namespace {

// Goes by table order and not by bit value: for FE (2) with VER (4) the answer is VER. An empty
// set gives 0.
std::uint16_t PrimeroCanonico(std::uint16_t conjunto) {
    for (const EstadisticoFrecuencia& e : kEstadisticosFrecuencia)
        if (conjunto & e.bit) return e.bit;
    return 0;
}

int Contar(std::uint16_t conjunto) {
    int n = 0;
    for (const EstadisticoFrecuencia& e : kEstadisticosFrecuencia) n += (conjunto & e.bit) ? 1 : 0;
    return n;
}

std::string SinBlancos(const std::string& s) {
    std::string r;
    for (char c : s)
        if (c != ' ' && c != '\t') r += c;
    return r;
}

// Writes the flag line and then the words, such as "ABS+ VER". Without combining, the loop stops
// after the first active word even if more bits are set.
EscritorParametros EscritorDe(const TEstadisticosFrecuencia& d) {
    EscritorParametros e(kCabeceraEstadisticosFrecuencia);
    e.Linea(d.Combinar() ? "Combinar" : "#");
    std::string linea;
    for (const EstadisticoFrecuencia& s : kEstadisticosFrecuencia) {
        if (!d.Activo(s.bit)) continue;
        if (!linea.empty()) {
            if (!d.Combinar()) break;
            linea += "+ ";
        }
        linea += s.palabra;
    }
    e.Linea(linea);
    return e;
}

}  // namespace

TEstadisticosFrecuencia::TEstadisticosFrecuencia(std::uint16_t conjunto, std::uint16_t recordado, bool combinar)
    : conjunto_(conjunto == 0 ? static_cast<std::uint16_t>(kFrecAbs) : conjunto), recordado_(recordado), combinar_(combinar) {}

// Without combining, a press replaces the set and a release is ignored, so the current statistic
// stays active. When combining, each button adds or removes its own bit, and releasing the last
// one leaves the set empty.
void TEstadisticosFrecuencia::Pulsar(std::uint16_t bit, bool abajo) {
    if (abajo && !Activo(bit)) conjunto_ = combinar_ ? static_cast<std::uint16_t>(conjunto_ | bit) : bit;
    if (!abajo && Activo(bit) && combinar_) conjunto_ = static_cast<std::uint16_t>(conjunto_ & ~bit);
    cambiado_ = true;
}

void TEstadisticosFrecuencia::MarcarCombinar(bool combinar) {
    if (!combinar) {
        // The full set is saved before it is narrowed: ABS with VER (5) leaves 5 remembered and 1
        // active. Turning the flag on again does not bring the remembered set back.
        recordado_ = conjunto_;
        conjunto_ = PrimeroCanonico(conjunto_);
    }
    combinar_ = combinar;
    cambiado_ = true;
}

void TEstadisticosFrecuencia::Aceptar() {
    if (Contar(conjunto_) == 1) combinar_ = false;
}

std::string TEstadisticosFrecuencia::Texto() const { return EscritorDe(*this).Texto(); }

std::string TEstadisticosFrecuencia::Guardar(const std::string& fichero) const {
    std::string nombre = fichero;
    // Any extension counts, so "datos.v2" is kept as it is.
    if (std::filesystem::path(nombre).extension().empty()) nombre += ".txt";
    return EscritorDe(*this).Guardar(nombre, kTituloEstadisticosFrecuencia, true);
}

bool TEstadisticosFrecuencia::Leer(const std::string& fichero) {
    LectorParametros l;
    if (!l.Abrir(fichero, kTituloEstadisticosFrecuencia)) return false;
    return LeerTexto(TextoDeLineas(l.Lineas()), fichero);
}

bool TEstadisticosFrecuencia::LeerTexto(const std::string& texto, const std::string& nombre) {
    LectorParametros l;
    l.AbrirTexto(texto, nombre);
    // A refused header returns before any member is touched, so the previous choice stays.
    if (!l.LeerCabecera(kCabeceraEstadisticosFrecuencia,
                        MensajeNoContiene(nombre, Traducir("información de tabulación")),
                        kTituloEstadisticosFrecuencia))
        return false;
    std::string linea;
    l.LeerLineaNoVacia(linea);
    combinar_ = linea == "Combinar";
    std::uint16_t conjunto = 0;
    if (l.LeerLineaNoVacia(linea)) {
        std::size_t inicio = 0;
        // The bound includes the size itself, so a line ending in '+' yields one last empty part,
        // which matches no word. Unknown words are skipped in the same way.
        while (inicio <= linea.size()) {
            const std::size_t fin = linea.find('+', inicio);
            const std::string parte = SinBlancos(linea.substr(inicio, fin == std::string::npos ? fin : fin - inicio));
            for (const EstadisticoFrecuencia& e : kEstadisticosFrecuencia)
                if (parte == e.palabra) conjunto = static_cast<std::uint16_t>(conjunto | e.bit);
            if (fin == std::string::npos) break;
            inicio = fin + 1;
        }
    }
    conjunto_ = conjunto;
    cambiado_ = true;
    return true;
}
