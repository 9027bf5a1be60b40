#pragma once
// The number and text patterns of the multivariate reports and result
// tables: "%W.Df" (fixed decimals with the regional decimal separator,
// right-aligned in W characters, W 0 for none), "%Ws", "%Wd", and the lines
// "Variables analizadas: " that open the factor, regression, cluster and
// discriminant reports. Widths count characters; a longer text stays whole.
#include <cstdint>
#include <string>
#include <vector>

std::string FormatoFijo(double x, int ancho, int decimales);
std::string FormatoDerecha(const std::string& texto, int ancho);
std::string FormatoEntero(std::int64_t n, int ancho = 0);

// "Variables analizadas: " and, per name, its first 14 characters as "%14s"
// and a blank; a new line starts before every porLinea-th name (porLinea 0
// or less: one line). The lead text is translated.
std::vector<std::string> LineasVariablesAnalizadas(const std::vector<std::string>& nombres, int porLinea);
