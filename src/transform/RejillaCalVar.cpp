#include "transform/RejillaCalVar.h"

#include "model/Misc.h"
#include "model/TextoRejilla.h"
#include "platform/Cp1252.h"

namespace {

constexpr std::size_t kMaxPegado = 65191;
constexpr int kColumnas = 3;

// The lines of a text split at CR, LF or CR LF.
std::vector<std::string> Lineas(std::string_view texto) {
    std::vector<std::string> lineas;
    std::string actual;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c != '\r' && c != '\n') {
            actual += c;
            continue;
        }
        if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        lineas.push_back(std::move(actual));
        actual.clear();
    }
    if (!actual.empty()) lineas.push_back(std::move(actual));
    return lineas;
}

int Campos(const std::string& linea) {
    int n = 1;
    for (char c : linea) n += c == '\t';
    return n;
}

}  // namespace

std::string NombreEnFormula(const std::string& nombre) {
    return nombre.find(' ') == std::string::npos ? nombre : "\"" + nombre + "\"";
}

std::string CondicionDeCodigos(const std::string& nombre, int tipo, const std::vector<std::string>& lineas) {
    const std::string comillas = tipo == 6 || tipo == 7 ? "\"" : "";
    std::string valores;
    for (const std::string& linea : lineas) {
        if (!valores.empty()) valores += TMisc::SeparadorLista();
        const std::size_t tab = linea.find('\t');
        valores += comillas + (tab == std::string::npos ? linea : linea.substr(tab + 1)) + comillas;
    }
    return NombreEnFormula(nombre) + "=(" + valores + ")";
}

TRejillaCalVar::TRejillaCalVar()
    : rejilla_({"Variable", "Expresión", "Condición"}, false, {0, kLargoCeldaCalVar, kLargoCeldaCalVar},
               FilaConColumnas({kNombre, kExpresion})) {}

std::vector<TFilaCalVar> TRejillaCalVar::Filas() const {
    std::vector<TFilaCalVar> filas;
    for (int f = 1; f < rejilla_.Filas(); ++f) {
        TFilaCalVar fila{rejilla_.Celda(kNombre, f), rejilla_.Celda(kExpresion, f), rejilla_.Celda(kCondicion, f)};
        if (f == rejilla_.UltimaFila() && fila.Vacia()) break;
        filas.push_back(std::move(fila));
    }
    return filas;
}

void TRejillaCalVar::Cargar(const std::vector<TFilaCalVar>& filas) {
    std::vector<std::vector<std::string>> textos;
    for (const TFilaCalVar& f : filas) textos.push_back({f.nombre, f.expresion, f.condicion});
    rejilla_.Cargar(textos);
    rejilla_.FijarActual(kCondicion, std::max(1, rejilla_.UltimaFila() - (filas.empty() ? 0 : 1)));
}

void TRejillaCalVar::Restablecer() {
    rejilla_.Cargar({});
    rejilla_.FijarActual(kNombre, 1);
}

void TRejillaCalVar::Poner(int columna, int fila, const std::string& texto) {
    rejilla_.PonerCelda(columna, fila, texto);
    rejilla_.CompletarUltima();
}

bool TRejillaCalVar::Anadir(const std::string& texto) {
    const int c = rejilla_.Columna();
    const int f = rejilla_.Fila();
    const std::string nuevo = rejilla_.Celda(c, f) + texto;
    if (static_cast<int>(cp1252::Length(nuevo)) > kLargoCeldaCalVar) return false;
    Poner(c, f, nuevo);
    return true;
}

void TRejillaCalVar::PonerVariable(const std::string& nombre) {
    if (rejilla_.Columna() == kNombre) {
        if (cp1252::Length(nombre) <= static_cast<std::size_t>(kLargoCeldaCalVar))
            Poner(kNombre, rejilla_.Fila(), NombreEnFormula(nombre));
        return;
    }
    Anadir(NombreEnFormula(nombre));
}

void TRejillaCalVar::BorrarCaracter() {
    const std::string& celda = rejilla_.Celda(rejilla_.Columna(), rejilla_.Fila());
    if (celda.empty()) return;
    std::size_t fin = celda.size() - 1;
    while (fin > 0 && (static_cast<unsigned char>(celda[fin]) & 0xC0) == 0x80) --fin;  // one whole character
    rejilla_.PonerCelda(rejilla_.Columna(), rejilla_.Fila(), celda.substr(0, fin));
}

std::string TRejillaCalVar::Copiar() const {
    std::string texto;
    for (int f = 1; f < rejilla_.UltimaFila(); ++f)
        texto += rejilla_.Celda(kNombre, f) + "\t" + rejilla_.Celda(kExpresion, f) + "\t" +
                 rejilla_.Celda(kCondicion, f) + "\r\n";
    return texto;
}

bool TRejillaCalVar::Pegar(std::string_view texto, const SeleccionRejilla& seleccion) {
    const std::vector<std::string> lineas = Lineas(texto.substr(0, kMaxPegado));
    const bool cabe = lineas.empty() || Campos(lineas.front()) <= kColumnas;
    int fila = rejilla_.Fila();
    const int abajo = std::min(seleccion.abajo, rejilla_.UltimaFila() - 1);
    if (abajo > seleccion.arriba && seleccion.arriba >= 1) {
        rejilla_.BorrarFilas(seleccion.arriba, abajo);
        fila = seleccion.arriba;
    }
    CeldasRejilla celdas = rejilla_.Celdas();
    InsertarFilasRejilla(celdas, false, lineas, fila);
    std::vector<TFilaCalVar> filas;
    for (int f = 1; f < celdas.Filas(); ++f)
        filas.push_back({celdas.Celda(kNombre, f), celdas.Celda(kExpresion, f), celdas.Celda(kCondicion, f)});
    while (!filas.empty() && filas.back().Vacia()) filas.pop_back();
    std::vector<std::vector<std::string>> textos;
    for (const TFilaCalVar& f : filas) textos.push_back({f.nombre, f.expresion, f.condicion});
    rejilla_.Cargar(textos);
    rejilla_.FijarActual(kNombre, std::min(fila, rejilla_.UltimaFila()));
    return cabe;
}

void TRejillaCalVar::Duplicar() {
    const int ultima = rejilla_.UltimaFila();
    if (ultima <= 1) return;
    const bool completa = !rejilla_.Celda(kNombre, ultima).empty() && !rejilla_.Celda(kExpresion, ultima).empty();
    const int origen = completa ? ultima : ultima - 1;
    const int destino = completa ? ultima + 1 : ultima;
    std::vector<std::vector<std::string>> textos;
    for (int f = 1; f <= ultima; ++f)
        textos.push_back({rejilla_.Celda(kNombre, f), rejilla_.Celda(kExpresion, f), rejilla_.Celda(kCondicion, f)});
    textos.resize(static_cast<std::size_t>(destino));
    textos[static_cast<std::size_t>(destino - 1)] = textos[static_cast<std::size_t>(origen - 1)];
    rejilla_.Cargar(textos);
    rejilla_.FijarActual(kNombre, destino);
}

bool TRejillaCalVar::BorrarFila(int fila) {
    if (fila < 1 || fila >= rejilla_.UltimaFila()) return false;
    return rejilla_.BorrarFilas(fila, fila) > 0;
}
