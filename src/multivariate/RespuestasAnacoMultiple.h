#pragma once
// The answers a multiple correspondence analysis runs on, as the dialog
// builds them for one pass: the answer matrix (one code index from 1 per
// question and record, 0 for no answer), the study record of every row, the
// active list (0 active, any other value supplementary) and the study
// variable of every question, all in the dialog's list order.
#include <cstdint>
#include <vector>

struct RespuestasAnacoMultiple {
    int registros = 0;
    int preguntas = 0;
    std::vector<std::int32_t> matriz;  // record r, question q at r * preguntas + q
    std::vector<int> registrosEstudio;
    std::vector<int> activas;
    std::vector<int> variables;

    std::int32_t& Respuesta(int registro, int pregunta) {
        return matriz[static_cast<std::size_t>(registro) * static_cast<std::size_t>(preguntas) +
                      static_cast<std::size_t>(pregunta)];
    }
    std::int32_t Respuesta(int registro, int pregunta) const {
        return matriz[static_cast<std::size_t>(registro) * static_cast<std::size_t>(preguntas) +
                      static_cast<std::size_t>(pregunta)];
    }
};
