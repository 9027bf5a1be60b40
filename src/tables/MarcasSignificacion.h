#pragma once
// The significance letters of a cross table. Each lettered column (or row)
// has a number; a body cell lists the numbers of the columns (rows) whose
// proportion or mean it exceeds: lower case when the test statistic z lies
// above the lower critical value and up to the higher one, upper case above
// the higher one; from the 27th on the letter carries n div 26 ("b1").
// Proportions compare percentages of the columns' bases with
// z = (p1 - p2) / sqrt(p1 (100 - p1) / n1 + p2 (100 - p2) / n2), and a 100 %
// against a 0 % gets the standard error 0.0001 so that it still marks; means
// compare with z = (m1 - m2) / sqrt(s1^2 / n1 + s2^2 / n2), n the cell's
// count of valid values. The critical values are the product's published
// ones, rounded, for one or two tails.
#include <string>
#include <vector>

#include "tabulation/Tabulacion.h"

class ContextoRejilla;

struct UmbralesT {
    double inferior = 0.0;
    double superior = 0.0;
};

// The levels and tails of the settings ("TabIAna": "1cola", "Stu67" ...).
UmbralesT LeerUmbralesT();
// The critical value of a level key ("Stu95") for one or two tails; 0 for another key.
double ValorCritico(const std::string& clave, bool unaCola);
// The level keys, lowest level first.
const std::vector<std::string>& ClavesNiveles();

// The mark of z against the compared number n; empty when z earns none.
std::string LetraMarca(double z, int n, const UmbralesT& u);
// "A".."Z", then the letter and n div 26 as separate parts.
std::string LetraNumero(int n);
std::string SufijoNumero(int n);

// The selected pairs allow comparing k with m (every pair when the table
// lists them all for the lettered columns).
bool ParSeleccionado(const TTabulacion& t, int columnasLetra, int k, int m);

// CR followed by the letters of the columns (rows) whose proportion the cell's
// value x exceeds, or (means) an empty text when the cell's deviation is missing.
std::string MarcasPropCol(ContextoRejilla& c, const TDefCabTabVar& bloqueCol, const TDefCabTabVar& bloqueFil,
                          double x, const TDefCabTab& celdaFil, const TDefCabTab& celdaCol);
std::string MarcasPropFil(ContextoRejilla& c, const TDefCabTabVar& bloqueCol, const TDefCabTabVar& bloqueFil,
                          double x, const TDefCabTab& celdaFil, const TDefCabTab& celdaCol);
std::string MarcasMediaCol(ContextoRejilla& c, const TDefCabTabVar& bloqueCol, const TDefCabTabVar& bloqueFil,
                           double x, const TDefCabTab& celdaFil, const TDefCabTab& celdaCol);
std::string MarcasMediaFil(ContextoRejilla& c, const TDefCabTabVar& bloqueCol, const TDefCabTabVar& bloqueFil,
                           double x, const TDefCabTab& celdaFil, const TDefCabTab& celdaCol);
