#pragma once
// Shared set-up of the calculation-centre tests: the transformation tests'
// study, folders and history, with helpers for the RLQ layout.
#include <filesystem>
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "centre/NombresRLQ.h"
#include "platform/NumberFormat.h"
#include "study/EstudioActual.h"

class CentroPrueba : public TransformPrueba {
protected:
    // The score variables of one generation, brand after brand, items inside.
    void Puntuaciones(int generacion, int marcas, int items) {
        for (int m = 1; m <= marcas; ++m)
            for (int i = 1; i <= items; ++i) Variable(NombrePuntuacionRLQ(generacion, m, i), 3);
    }
    // The files of the private folder whose names begin so.
    std::vector<std::string> FicherosDe(const std::string& prefijo) const {
        std::vector<std::string> r;
        for (const auto& f : std::filesystem::directory_iterator(carpeta_))
            if (f.path().filename().string().starts_with(prefijo)) r.push_back(f.path().string());
        return r;
    }
    // A variable's values at one record; "" for what is no value.
    std::vector<std::string> Fila(int registro, const std::vector<std::string>& nombres) {
        std::vector<std::string> t;
        for (const std::string& n : nombres) {
            const int v = IndiceVariable(n);
            t.push_back(v < 0 || E().EsEspecial(registro, v) ? "" : numfmt::FloatToStr(ValorNumerico(registro, v)));
        }
        return t;
    }
};
