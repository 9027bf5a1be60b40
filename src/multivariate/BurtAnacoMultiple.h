#pragma once
// The first steps of the multiple correspondence analysis: the questions
// prepared (the codes observed in the run, renumbered from 1 when they are
// not all of the variable's, their labels, the active questions first) and
// the Burt table of the active questions counted in one pass over the
// records, checking every answer: an invalid answer to an active question
// stops the counting of that record and of all that follow, and after 50 of
// them the pass itself stops.
#include <string>
#include <vector>

#include "multivariate/RespuestasAnacoMultiple.h"

struct PreguntaAnacoMultiple {
    int columna = 0;   // its column of the answer matrix (list order)
    int variable = -1;
    bool activa = true;
    std::string nombre;  // the alias, else the name
    std::vector<std::string> etiquetas;  // one per category; a question without answers has one
    int desde = 0;       // the categories before its own
    int Categorias() const { return static_cast<int>(etiquetas.size()); }
};

struct PreguntasAnacoMultiple {
    std::vector<PreguntaAnacoMultiple> preguntas;  // the active ones first, each group in list order
    int activas = 0;         // Qa
    int categorias = 0;      // J
    int categoriasActivas = 0;  // Ja
};

// Renumbers the answer matrix's columns in place where needed.
PreguntasAnacoMultiple PrepararPreguntas(RespuestasAnacoMultiple& r);

inline constexpr int kMaxErroresBurt = 50;

struct TablaBurtAnacoMultiple {
    int categorias = 0;  // Ja
    std::vector<double> celdas;  // symmetric, (j, l) at j * Ja + l
    int errores = 0;     // invalid answers to active questions
    bool detenida = false;
    std::vector<int> invalidas;  // per question, in the prepared order
    std::vector<std::string> lineas;  // the error line of each of the first 50

    double Celda(int j, int l) const {
        return celdas[static_cast<std::size_t>(j) * static_cast<std::size_t>(categorias) + static_cast<std::size_t>(l)];
    }
};

TablaBurtAnacoMultiple ContarBurt(const RespuestasAnacoMultiple& r, const PreguntasAnacoMultiple& p);
