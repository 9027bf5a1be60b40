#pragma once
// Studies of the segmentation tests: the fixture's 400 cases (Y, YB and the
// predictors A1-A3), and a small study of 40 cases whose AID tree is known:
// A splits the root, B splits A's first code only, C never splits (its two
// codes hold the same values in every cell). A scripted person answers the
// interactive run and notes every segment it was shown.
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../support/EstudioPrueba.h"
#include "../support/RutasPrueba.h"
#include "multivariate/ArbolSegmentacion.h"
#include "multivariate/Segmentacion.h"

inline std::map<std::string, double> EsperadoSegmentacion() {
    std::map<std::string, double> esperado;
    std::ifstream e(RutaFixtures() + "/multivariate/expected.tsv");
    std::string linea;
    while (std::getline(e, linea)) {
        std::stringstream s(linea);
        std::string clave;
        double v = 0;
        if (s >> clave >> v && clave.rfind("seg", 0) == 0) esperado[clave] = v;
    }
    return esperado;
}

// The fixture's cases: Y (RESP) and YB (RESPB) numeric, A1 (4 codes), A2 (3), A3 (5) coded 1..k.
struct EstudioFixtureSegmentacion {
    EstudioFixtureSegmentacion() {
        y = p.Variable("RESP", 3);
        yb = p.Variable("RESPB", 3);
        a = {p.Categorica("A1", 4), p.Categorica("A2", 3), p.Categorica("A3", 5)};
        std::ifstream f(RutaFixtures() + "/multivariate/segmentation_data.tsv");
        std::string linea;
        cargado = static_cast<bool>(std::getline(f, linea));
        while (std::getline(f, linea)) {
            std::stringstream s(linea);
            double vy = 0, vb = 0, v1 = 0, v2 = 0, v3 = 0;
            s >> vy >> vb >> v1 >> v2 >> v3;
            const int r = p.E().AnadirRegistro(true);
            p.E().EscribirValorNumerico(r, y, vy);
            p.E().EscribirValorNumerico(r, yb, vb);
            p.E().EscribirValorNumerico(r, a[0], v1);
            p.E().EscribirValorNumerico(r, a[1], v2);
            p.E().EscribirValorNumerico(r, a[2], v3);
        }
        p.E().RecontarSeleccionados();
    }
    EstudioPrueba p;
    int y = -1, yb = -1;
    std::vector<int> a;
    bool cargado = false;
};

// 40 cases: 10 per cell of A (1, 2) and B (1, 2); VALOR = 10 + noise for
// A=1 B=1, 13 + noise for A=1 B=2, 20 + noise for A=2; C splits each cell's
// ten noises into two identical halves. Made in the current study.
struct ArbolPequeno {
    int y = -1, a = -1, b = -1, c = -1;

    static ArbolPequeno Crear() {
        TEstudi& e = EstudioActual();
        const auto categorica = [&e](const char* nombre) {
            const int v = e.CrearVariable(nombre, 1);
            e.Variable(v)->AnadirCodigo("C1", "1");
            e.Variable(v)->AnadirCodigo("C2", "2");
            return v;
        };
        ArbolPequeno s;
        s.y = e.CrearVariable("VALOR", 3);
        s.a = categorica("A");
        s.b = categorica("B");
        s.c = categorica("C");
        const double ruido[5] = {0.3, -0.1, 0.2, -0.3, 0.1};
        for (int celda = 0; celda < 4; ++celda) {
            const int va = celda < 2 ? 1 : 2, vb = celda % 2 + 1;
            for (int i = 0; i < 10; ++i) {
                const int r = e.AnadirRegistro(true);
                const double base = va == 2 ? 20.0 : vb == 1 ? 10.0 : 13.0;
                e.EscribirValorNumerico(r, s.y, base + ruido[i % 5]);
                e.EscribirValorNumerico(r, s.a, va);
                e.EscribirValorNumerico(r, s.b, vb);
                e.EscribirValorNumerico(r, s.c, i < 5 ? 1 : 2);
            }
        }
        e.RecontarSeleccionados();
        return s;
    }
    AjustesSegmentacion Ajustes(std::vector<int> independientes) const {
        AjustesSegmentacion s;
        s.dependiente = y;
        s.independientes = std::move(independientes);
        s.casosMinimos = 5;
        return s;
    }
};

// The same in a study of its own (made before the variables).
struct ConEstudioPrueba {
    EstudioPrueba p;
};
struct EstudioArbolPequeno : ConEstudioPrueba, ArbolPequeno {
    EstudioArbolPequeno() : ArbolPequeno(Crear()) {}
};

// Answers the segments in order, then continues with the rule's choice.
class PersonaGuion : public TInteraccionSegmentacion {
public:
    explicit PersonaGuion(std::vector<DecisionSegmento> respuestas = {}) : respuestas_(std::move(respuestas)) {}

    void Iniciar(DatosSegmentacion& datos) override { raizInicial = datos.raiz.get(); }
    void Actualizar(const DatosSegmentacion& datos) override { niveles.push_back(datos.nivelMaximo); }
    DecisionSegmento Informar(const DatosSegmentacion&, const Nodo& nodo) override {
        vistos.push_back(nodo.etiqueta);
        candidatos.push_back(nodo.candidatos.size());
        if (siguiente_ < respuestas_.size()) return respuestas_[siguiente_++];
        return {kContinuarSegmento, -1};
    }

    const Nodo* raizInicial = nullptr;
    std::vector<std::string> vistos{};
    std::vector<std::size_t> candidatos{};
    std::vector<int> niveles{};

private:
    std::vector<DecisionSegmento> respuestas_;
    std::size_t siguiente_ = 0;
};

// The tree's labels in pre-order.
inline void EtiquetasPreorden(const Nodo& n, std::vector<std::string>& e) {
    e.push_back(n.etiqueta);
    if (n.izquierdo) EtiquetasPreorden(*n.izquierdo, e);
    if (n.derecho) EtiquetasPreorden(*n.derecho, e);
}
inline std::vector<std::string> EtiquetasPreorden(const Nodo& n) {
    std::vector<std::string> e;
    EtiquetasPreorden(n, e);
    return e;
}
