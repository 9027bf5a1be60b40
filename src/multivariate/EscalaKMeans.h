#pragma once
// The cases of a k-means run on its clustering scale, and its distances.
// The scale is the population z-score of each column for the two euclidean
// distances (a constant column stays as it is) and the data as given for
// the chi-square distance, whose profiles and column masses are kept too.
// Centres are rows of p values on the clustering scale, one after another.
// Distances between a case or centre and a centre: √(Σ (x - c)² / p),
// Σ (x - c)² / p, and the chi-square distance between profiles
// √(Σ (x/T_x - c/T_c)² / m); the nearest centre compares Σ (x - c)² or the
// chi-square sum, which have the same smallest.
#include <cstddef>
#include <string>
#include <vector>

#include "multivariate/KMeans.h"

class EscalaKMeans {
public:
    EscalaKMeans(const TMatDouble& datos, int n, int p, DistanciaKMeans distancia);

    int Casos() const { return n_; }
    int Columnas() const { return p_; }
    DistanciaKMeans Distancia() const { return distancia_; }
    const double* Caso(int i) const { return x_.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(p_); }
    // The column's mean and population deviation as given.
    double Media(int j) const { return media_[static_cast<std::size_t>(j)]; }
    double Desviacion(int j) const { return desviacion_[static_cast<std::size_t>(j)]; }
    // A column the euclidean distances leave unstandardised: all its values equal.
    bool Constante(int j) const { return constante_[static_cast<std::size_t>(j)] != 0; }
    bool Estandarizada(int j) const { return distancia_ != DistanciaKMeans::JiCuadrado && !Constante(j); }

    // From the data as given to the clustering scale and back; a deviation back.
    double AEscala(int j, double v) const;
    double ADatos(int j, double v) const;
    double DesviacionADatos(int j, double v) const;

    // The sum that finds the nearest centre.
    double Suma(const double* x, const double* c) const;
    // The reported distance.
    double Distancia(const double* x, const double* c) const;

private:
    // Σ (a/T_a - c/T_c)² / m over the columns of mass m > 0; a total of 0 gives the profile 0.
    double SumaJi(const double* a, const double* c) const;

    int n_;
    int p_;
    DistanciaKMeans distancia_;
    std::vector<double> x_;
    std::vector<double> media_;
    std::vector<double> desviacion_;
    std::vector<char> constante_;
    std::vector<double> masas_;  // chi-square
};
