#pragma once
// Statistics of table cells and analyses from sums accumulated in one pass over
// the records (n, Σx, Σx², Σxy ...). Undefined results are the missing value
// -1.0E300; nothing raises.

double CalcularMedia(double a, double b);
double CalcularRazon(double a, double b);
double CalcularPorcentaje(double base, double valor);

// dobleSumaX is 2·Σx, as callers accumulate it.
double CalcularVarianza(double sumaX2, double dobleSumaX, double sumaX, double n);
double CalcularDesviacionTipica(double sumaX2, double dobleSumaX, double sumaX, double n);
double CalcularErrorTipico(double sumaX2, double sumaX, double n);
double CalcularCoefVariacion(double sumaX2, double dobleSumaX, double sumaX, double n);
double CalcularErrorMuestral(double sumaX2, double dobleSumaX, double sumaX, double n);
double CalcularCurtosis(double sumaX4, double sumaX3, double sumaX2, double sumaX, double n);

double CalcularTDiferenciaMedias(double s1, double media1, double n1, double s2, double media2, double n2);
double CalcularCorrelacion(double sumaX2, double sumaY2, double dobleSumaX, double dobleSumaY, double sumaXY,
                           double sumaX, double sumaY, double n);

// Chi-square of the table with rows (a, b) and (c, d), no continuity
// correction; 0 when it is undefined.
double CalcularChiCuadrado2x2(double a, double b, double c, double d);
bool ChiCuadradoSignificativo(double a, double b, double c, double d);

// Kinds of statistic of ProbabilidadEstadistico.
enum TipoEstadistico { kEstadisticoNormal = 1, kEstadisticoChi = 2, kEstadisticoT = 3, kEstadisticoF = 4 };

// P(statistic <= |valor|): standard normal (kind 1), chi-square with gl1
// degrees of freedom (2), Student t with gl1 (3), F with gl1 numerator and gl2
// denominator degrees of freedom (4). 0 for kinds 2 and 4 and 0.5 for kinds 1
// and 3 when |valor| < 1e-7; 200 when it cannot be computed (a degree of
// freedom of 0 or less, a value that is not finite, an unknown kind).
double ProbabilidadEstadistico(int tipo, double gl2, double gl1, double valor);
// 1 - ProbabilidadEstadistico, computed without cancellation: the p-value.
// 200 where ProbabilidadEstadistico gives 200.
double ProbabilidadEstadisticoSuperior(int tipo, double gl2, double gl1, double valor);

// Φ(z), the standard normal distribution function at a signed z.
double DistribucionNormalEstandar(double z);
// P(X <= k) for X binomial with n trials and probability p, exact (through
// the incomplete beta function); 1 - P(X <= k - 1), without cancellation,
// as P(X >= k) when superior. 0 or 1 for k outside 0..n; 200 for p outside
// [0, 1] or n below 0.
double ProbabilidadBinomial(int k, int n, double p, bool superior = false);
