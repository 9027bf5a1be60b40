#pragma once
// The statistics of a finished k-means partition and the report's tables,
// each after its subtitle: centres (on the scale of the data), descriptives,
// correlations, the distribution of the cases, each cluster's cases and
// columns, the analysis of variance and the distances between the centres.
// A value that cannot be had (a coefficient of variation of a column of mean
// 0, a correlation of a constant column, an undefined F) is an empty cell.
#include <optional>
#include <string>
#include <vector>

#include "multivariate/KMeans.h"

class EscalaKMeans;

// Per cluster c (from 0) and column j, at c · p + j, on the clustering scale.
struct EstadisticasKMeans {
    int k = 0;
    std::vector<int> casos{};
    std::vector<double> centros{};       // the cluster's means
    std::vector<double> desviaciones{};  // its deviations, divisor n(c)
    std::vector<double> maximos{};
    std::vector<double> minimos{};
    std::vector<double> mediaDistancia{};  // per cluster, of its cases to its centre
};

EstadisticasKMeans CalcularEstadisticas(const EscalaKMeans& escala, const std::vector<int>& grupo, int k);
// The mean distance of each cluster's cases to its final centre.
void MediasDistancias(const EscalaKMeans& escala, const std::vector<int>& grupo, EstadisticasKMeans& est);

struct FormatoCentros {
    const char* titulo;
    int ancho;
    int decimales;
};
void TablaCentros(const EscalaKMeans& escala, const std::vector<std::string>& columnas,
                  const std::vector<double>& centros, int k, const FormatoCentros& formato, SalidaEstadisticos& salida);
void TablaDescriptivos(const EscalaKMeans& escala, const std::vector<std::string>& columnas, SalidaEstadisticos& salida);
void TablaCorrelaciones(const EscalaKMeans& escala, const std::vector<std::string>& columnas,
                        SalidaEstadisticos& salida);
// False, after "Demasiados clusters, comprobar parámetros", when a cluster has no case.
bool TablaDistribucion(const EstadisticasKMeans& est, int n, SalidaEstadisticos& salida);
void InformeClusters(const EscalaKMeans& escala, const EntradaKMeans& e, const std::vector<int>& grupo,
                     const EstadisticasKMeans& est, SalidaEstadisticos& salida);
// The analysis of variance of every column on the clustering scale; its F and probabilities.
void TablaVarianza(const EscalaKMeans& escala, const std::vector<std::string>& columnas, const EstadisticasKMeans& est,
                   SalidaEstadisticos& salida, std::vector<std::optional<double>>& F,
                   std::vector<std::optional<double>>& probabilidad);
std::vector<std::vector<double>> TablaDistanciasCentros(const EscalaKMeans& escala, const EstadisticasKMeans& est,
                                                        SalidaEstadisticos& salida);
