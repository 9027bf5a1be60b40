#pragma once
// The study's page decoration that both map windows print and the vector
// map also shows: the margins, the logo at the top (aligned as the header),
// the header lines below it and the footer lines at the bottom, "(#)" the
// page's number. It narrows the sheet's printable area to what is left.
#include <QFont>

#include "maps/ImpresionMapa.h"

class QPainter;

// m holds the sheet's width and height; pixelesPorCm turns the study's
// margins (cm) into the painter's pixels; the logo is drawn escalaLogo
// times its pixel size.
void DecorarHoja(QPainter& p, MarcoHojaMapa& m, int pagina, double pixelesPorCm, double escalaLogo, const QFont& fuente);

class QPrinter;
// The message of a print job that failed, naming the printer (or file) and the reason.
void InformarFalloImpresion(const QPrinter& impresora, const std::string& motivo, const std::string& titulo);
