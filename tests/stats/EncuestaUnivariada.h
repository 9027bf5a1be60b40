/*
 * Fills an empty test study from two tab-separated files and keeps the expected figures for lookup
 * by key. The constructor first defines the variables, then loads the records, then the expected
 * values. The enum gives tests the variable indices, so its order, the order of definition and the
 * file's columns have to agree. Callers should ask Disponible first, because the constructor
 * reports nothing when the files can't be opened.
 */
#pragma once
// The univariate reference survey (400 interviews) as a current study, with
// its expected results by key: the association tests and residuals compare
// against it. SATISM repeats SATIS as a numeric metric variable with codes.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../support/EstudioPrueba.h"
#include "study/Workspace.h"
#include "RutasPrueba.h"

class EncuestaUnivariada {
public:
    enum {
        ID, SEXO, ZONA, GRUPO, EDAD, INGRESOS, GASTO, SATIS, RECOM, PRE, POST,
        I1, I2, I3, I4, I5, SI, PESO, SATISM
    };
    static std::string Carpeta() { return RutaFixtures() + "/univariate"; }
    static bool Disponible() { return std::filesystem::exists(Carpeta() + "/survey.tsv"); }

    explicit EncuestaUnivariada(EstudioPrueba& p) {
        const auto numerica = [&](const char* nombre) { p.Variable(nombre, 3); };
        numerica("ID");
        p.Variable("SEXO", 1, EstudioPrueba::CodigosDel1Al(2));
        p.Variable("ZONA", 1, EstudioPrueba::CodigosDel1Al(3));
        p.Variable("GRUPO", 1, EstudioPrueba::CodigosDel1Al(4));
        for (const char* n : {"EDAD", "INGRESOS", "GASTO"}) numerica(n);
        p.Variable("SATIS", 4, EstudioPrueba::CodigosDel1Al(5));
        p.Variable("RECOM", 4, EstudioPrueba::CodigosDel1Al(5));
        for (const char* n : {"PRE", "POST", "I1", "I2", "I3", "I4", "I5"}) numerica(n);
        p.Variable("SI", 1, {{"No", "0"}, {"Sí", "1"}});
        numerica("PESO");
        p.Variable("SATISM", 3, EstudioPrueba::CodigosDel1Al(5));
        // The file writes decimals with a point, but the records are handed over as text in the
        // workspace's format: with a decimal comma, "1.5" goes in as "1,5".
        const char decimal = CurrentWorkspace().Regional.decimal;
        std::ifstream f(Carpeta() + "/survey.tsv");
        std::string linea;
        // Drops the heading line; the names come from the definitions above.
        std::getline(f, linea);
        std::vector<std::vector<std::string>> filas;
        while (std::getline(f, linea)) {
            std::vector<std::string> c = Campos(linea);
            // SATISM is 18, the number of columns before it. The resize restores empty fields lost
            // at the end of a line, so that the copy of SATIS lands exactly at index 18.
            c.resize(SATISM);
            c.push_back(c[SATIS]);
            for (std::string& t : c)
                for (char& ch : t)
                    if (ch == '.') ch = decimal;
            filas.push_back(std::move(c));
        }
        p.Registros(filas);
        std::ifstream e(Carpeta() + "/expected.tsv");
        while (std::getline(e, linea)) {
            const std::vector<std::string> c = Campos(linea);
            if (c.size() == 2) esperado_[c[0]] = std::strtod(c[1].c_str(), nullptr);
        }
    }

    // An unknown key gives NaN, which fails any EXPECT_NEAR, so a misspelt key can't pass
    // unnoticed.
    double Esperado(const std::string& clave) const {
        const auto i = esperado_.find(clave);
        return i == esperado_.end() ? std::nan("") : i->second;
    }

private:
    static std::vector<std::string> Campos(const std::string& linea) {
        std::vector<std::string> campos;
        std::stringstream s(linea);
        std::string campo;
        while (std::getline(s, campo, '\t')) campos.push_back(campo);
        return campos;
    }

    std::map<std::string, double> esperado_;
};
