#pragma once
// The reference results of fixtures/multivariate (and of another fixture
// folder with the same layout, such as accuracy): a data set as a table of
// numbers (its header apart) and the expected values by key ("pca.eigenvalues"
// with its elements ".1", ".2" ..., matrices column by column). A test skips
// when the fixtures are missing.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "RutasPrueba.h"
#include "study/Memoria.h"

struct TablaReferencia {
    std::vector<std::string> cabecera;
    std::vector<std::vector<std::string>> filas;

    int Filas() const { return static_cast<int>(filas.size()); }
    double Numero(int fila, int columna) const {
        return std::strtod(filas[static_cast<std::size_t>(fila)][static_cast<std::size_t>(columna)].c_str(), nullptr);
    }
};

// The given columns of a table as a 1-based data matrix, (column, row) from 1.
inline std::unique_ptr<TMatDouble> MatrizDeTabla(const TablaReferencia& t, const std::vector<int>& columnas) {
    auto m = std::make_unique<TMatDouble>(static_cast<int>(columnas.size()) + 1, t.Filas() + 1);
    for (int r = 0; r < t.Filas(); ++r)
        for (std::size_t c = 0; c < columnas.size(); ++c) m->Escribir(static_cast<int>(c) + 1, r + 1, t.Numero(r, columnas[c]));
    return m;
}

// Rows of values as a 1-based data matrix.
inline std::unique_ptr<TMatDouble> MatrizDeFilas(const std::vector<std::vector<double>>& filas) {
    const int n = static_cast<int>(filas.size());
    const int p = static_cast<int>(filas[0].size());
    auto m = std::make_unique<TMatDouble>(p + 1, n + 1);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < p; ++c) m->Escribir(c + 1, r + 1, filas[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    return m;
}

inline TablaReferencia LeerTablaReferencia(const std::string& fichero, const std::string& carpeta = "multivariate") {
    TablaReferencia t;
    std::ifstream f(RutaFixtures() + "/" + carpeta + "/" + fichero);
    std::string linea;
    bool primera = true;
    while (std::getline(f, linea)) {
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        std::vector<std::string> campos;
        std::stringstream s(linea);
        std::string campo;
        while (std::getline(s, campo, '\t')) campos.push_back(campo);
        if (primera)
            t.cabecera = campos;
        else if (!campos.empty())
            t.filas.push_back(campos);
        primera = false;
    }
    return t;
}

class EsperadosMultivariante {
public:
    explicit EsperadosMultivariante(const std::string& carpeta = "multivariate") {
        const TablaReferencia t = LeerTablaReferencia("expected.tsv", carpeta);
        for (const auto& fila : t.filas) {
            if (fila.size() != 2) continue;
            char* fin = nullptr;
            const double x = std::strtod(fila[1].c_str(), &fin);
            if (fin != fila[1].c_str()) valores_[fila[0]] = x;
        }
    }
    bool Vacio() const { return valores_.empty(); }
    double Valor(const std::string& clave) const {
        const auto it = valores_.find(clave);
        EXPECT_NE(it, valores_.end()) << clave;
        return it == valores_.end() ? 0.0 : it->second;
    }
    // The elements ".1" .. ".n" as a vector.
    std::vector<double> Vector(const std::string& clave, int n) const {
        std::vector<double> v;
        for (int i = 1; i <= n; ++i) v.push_back(Valor(clave + "." + std::to_string(i)));
        return v;
    }
    // A rows x columns matrix stored column by column.
    Eigen::MatrixXd Matriz(const std::string& clave, int filas, int columnas) const {
        Eigen::MatrixXd m(filas, columnas);
        for (int j = 0; j < columnas; ++j)
            for (int i = 0; i < filas; ++i) m(i, j) = Valor(clave + "." + std::to_string(j * filas + i + 1));
        return m;
    }

private:
    std::map<std::string, double> valores_;
};

inline void CercaRelativo(double valor, double esperado, double tolerancia, const std::string& que) {
    EXPECT_NEAR(valor, esperado, std::max(tolerancia * std::fabs(esperado), 1e-300)) << que;
}

// Each column of m against the same column of e, up to its sign (absolute tolerance).
inline void ColumnasCercaSalvoSigno(const Eigen::MatrixXd& m, const Eigen::MatrixXd& e, double tolerancia,
                                    const std::string& que) {
    ASSERT_EQ(m.rows(), e.rows()) << que;
    ASSERT_EQ(m.cols(), e.cols()) << que;
    for (int j = 0; j < m.cols(); ++j) {
        const double signo = m.col(j).dot(e.col(j)) < 0 ? -1.0 : 1.0;
        EXPECT_LT((signo * m.col(j) - e.col(j)).cwiseAbs().maxCoeff(), tolerancia) << que << " column " << j;
    }
}

// The columns of m matched with those of e up to sign and order: each
// column of e finds the column of m that is nearest to it or to its opposite.
inline Eigen::MatrixXd OrdenarColumnasComo(const Eigen::MatrixXd& m, const Eigen::MatrixXd& e) {
    Eigen::MatrixXd r(m.rows(), m.cols());
    for (int j = 0; j < e.cols(); ++j) {
        int mejor = 0;
        double distancia = 1e300;
        for (int k = 0; k < m.cols(); ++k) {
            const double d = std::min((m.col(k) - e.col(j)).norm(), (m.col(k) + e.col(j)).norm());
            if (d < distancia) {
                distancia = d;
                mejor = k;
            }
        }
        r.col(j) = m.col(mejor);
    }
    return r;
}
