#pragma once
// Growing a segmentation tree over the run's valid cases: each segment is
// evaluated (its candidates judged from per-code sums of its cases, the
// chosen one confirmed by two passes over them), closed by a stop rule or
// split by its chosen partition, depth-first, left before right. In the
// interactive mode a person (the segment information window, or a script in
// the tests) decides at every segment: continue, stop, or go back to the
// segment before; going back discards that segment's subtree and builds it
// again.
#include <cstdint>

#include "multivariate/Segmentacion.h"

class TResultadoArbolSeg;

// Results of the segment information window.
enum ResultadoSegmento { kContinuarSegmento = 1, kDetenerSegmento = 2, kVolverSegmento = 4 };

struct DecisionSegmento {
    int resultado = kDetenerSegmento;
    int fila = -1;  // the chosen candidate's 1-based position; -1 none
};

// Who decides in an interactive run.
class TInteraccionSegmentacion {
public:
    virtual ~TInteraccionSegmentacion() = default;
    // The interactive run starts with its root made (the tree window opens).
    virtual void Iniciar(DatosSegmentacion&) {}
    // Before each information window: the tree as it stands (the tree
    // window lays its first page out for the deepest level and repaints).
    virtual void Actualizar(const DatosSegmentacion&) {}
    // The segment's information window, modal.
    virtual DecisionSegmento Informar(const DatosSegmentacion& datos, const Nodo& nodo) = 0;
    // The finished tree for the window that Iniciar opened; false when none took it.
    virtual bool Entregar(TResultadoArbolSeg&) { return false; }
};

// The statistics of one candidate from its two groups' sums: AID from the
// counts, the sums and the sums of squares about a shift k of the dependent;
// chi-square from the counts of cases meeting the condition.
struct SumasGrupo {
    int casos = 0;
    int cumplen = 0;
    double suma = 0.0;      // of y - k
    double cuadrados = 0.0;  // of (y - k)^2
};
void EvaluarAid(Elemento& e, const SumasGrupo& izq, const SumasGrupo& der, double k);
void EvaluarJhi(Elemento& e, const SumasGrupo& izq, const SumasGrupo& der);

class TConstructorArbol {
public:
    // Interactive runs need an interaction; without one the run is automatic.
    TConstructorArbol(DatosSegmentacion& datos, TInteraccionSegmentacion* interaccion);

    // The root over every valid case.
    void CrearRaiz();
    // The root made and the whole tree grown from it, with the progress
    // display in the automatic mode.
    void Construir();

    // False when the evaluation was abandoned because the person went back.
    bool EvaluarNodo(Nodo& nodo);

private:
    void ContarNodo(Nodo& nodo) const;
    void EvaluarCandidatos(Nodo& nodo) const;
    void ElegirMejor(Nodo& nodo) const;
    void ConfirmarMejor(Nodo& nodo) const;
    bool DecidirNodo(Nodo& nodo);
    void CerrarNodo(Nodo& nodo);
    bool DividirNodo(Nodo& nodo);
    std::unique_ptr<Nodo> CrearHijo(Nodo& padre, bool izquierdo) const;
    void Volver(Nodo& hijo);
    void Avanzar(std::int64_t pasos);

    DatosSegmentacion& d_;
    TInteraccionSegmentacion* interaccion_;
    bool automatica_;
    // Where a going back unwinds to: the node split again, or the root
    // evaluated again.
    Nodo* volverA_ = nullptr;
    bool redividir_ = false;
    std::int64_t total_ = 0, hechos_ = 0;
    int mostrados_ = 0;
};
