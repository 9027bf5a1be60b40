#include "maps/ImpresionMapa.h"

#include <algorithm>

#include "model/StringUtils.h"
#include "platform/NumberFormat.h"

namespace {

void ReemplazarNumero(std::string& texto, int pagina) {
    const std::size_t p = texto.find("(#)");
    if (p != std::string::npos) texto.replace(p, 3, numfmt::IntToStr(pagina));
}

}  // namespace

int HojasMapa(int paginas, int porHoja) {
    if (paginas <= 0) return 0;
    const int k = std::max(1, porHoja);
    return (paginas + k - 1) / k;
}

int SaltosTexto(const std::string& texto) {
    int n = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        if (texto[i] == '\r' || texto[i] == '\n') ++n;
    }
    return n;
}

LineasTextoPagina LineasTextoMapa(const std::string& texto, int pagina) {
    LineasTextoPagina l;
    std::string actual;
    const auto cerrar = [&] {
        RecortarBlancos(actual);
        ReemplazarNumero(actual, pagina);
        l.lineas.push_back(actual);
        actual.clear();
    };
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\r' || texto[i] == '\n') {
            if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
            cerrar();
        } else {
            actual += texto[i];
        }
    }
    std::string resto = actual;
    RecortarBlancos(resto);
    if (!resto.empty()) {
        cerrar();
        l.ultimaSinAvance = true;
    }
    return l;
}

int XLineaMapa(int alineacion, int anchoTexto, int W, int L, int R) {
    if (alineacion == 1) return W / 2 - anchoTexto / 2;
    if (alineacion == 2) return W - R - anchoTexto;
    return L;
}

int InicioPieMapa(int B, int saltos, int h) { return B - (saltos + 1) * h; }

std::vector<CuadroMapa> ColocarMapas(int porHoja, bool apaisado, const MarcoHojaMapa& m) {
    const int A = m.B - m.T;
    std::vector<CuadroMapa> c;
    if (porHoja == 4) {
        const int w = (m.W - m.L - m.R) / 2 - 40;
        const int a = A / 2 - 40;
        const int S = std::min(w, a);
        const int X = m.W / 2 - S;
        const int Y = m.H / 2 - S;
        return {{X, Y, S}, {X + S + 40, Y, S}, {X, Y + S + 40, S}, {X + S + 40, Y + S + 40, S}};
    }
    if (porHoja == 2) {
        if (apaisado) {
            const int S = std::min((m.W - m.L - m.R) / 2 - 40, A);
            const int X = m.L;
            const int Y = m.H / 2 - S / 2;
            return {{X, Y, S}, {X + S + 40, Y, S}};
        }
        const int S = std::min(m.W - m.L - m.R, A / 2 - 40);
        const int X = m.W / 2 - S / 2;
        const int Y = m.T;
        return {{X, Y, S}, {X, Y + S + 40, S}};
    }
    const int S = std::min(m.W - m.L - m.R, A);
    if (apaisado) return {{m.W / 2 - S / 2, m.T, S}};
    return {{m.L, m.H / 2 - S / 2, S}};
}

CajaLeyendaMapa CajaLeyenda(const CuadroMapa& cuadro, int entradas, int h, int m) {
    CajaLeyendaMapa c;
    c.derecha = cuadro.x + cuadro.lado - 60;
    c.abajo = cuadro.y + cuadro.lado - 60;
    c.izquierda = c.derecha - m - 160;
    c.arriba = c.abajo - (entradas + 4) * h;
    c.xTitulo = c.izquierda + 20;
    c.yTitulo = c.arriba + h;
    c.yEntradas = c.yTitulo + 2 * h;
    return c;
}
