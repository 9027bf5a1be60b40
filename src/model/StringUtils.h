#pragma once
// Small text routines over UTF-8 text. Positions and lengths count characters
// (code points, one per Windows-1252 character), positions from 1; characters
// are given as code points. Routines taking std::string& change it in place.
#include <string>
#include <string_view>
#include <vector>

void CambiarCaracter(std::string& texto, char32_t a, char32_t b);
void BorrarCaracter(std::string& texto, char32_t c);
// Characters with codes below 33 at the start / the end.
void RecortarIzquierda(std::string& texto);
void RecortarDerecha(std::string& texto);
void RecortarBlancos(std::string& texto);
// No-break blanks (U+00A0) at the end, then at the start.
void RecortarEspaciosDuros(std::string& texto);
// Left to right; stops at the first occurrence that lies inside replaced text.
void ReemplazarTexto(std::string& texto, std::string_view viejo, std::string_view nuevo);
int ContarCaracter(std::string_view texto, char32_t c);

// Code page 850 bytes to UTF-8 text, and back ("?" for what 850 cannot hold).
void OemAAnsi(std::string& texto);
void AnsiAOem(std::string& texto);

// Position of the first occurrence of sub at or after position desde; 0 when none.
int PosicionDesde(std::string_view texto, std::string_view sub, int desde);
// Field n (from 0) of the text split at the separator; empty when there is none.
std::string CampoDeCadena(std::string_view texto, std::string_view separador, int n);
std::string RepetirCadena(std::string_view texto, int n);
// x with d decimals and the regional decimal separator; empty for a value that
// is not valid. Unless mantener, a number with decimals shows blanks in their place.
std::string FormatearReal(int decimales, bool mantener, double x);
// The text, a blank and dots up to the width, when there is room.
std::string RellenarConPuntos(std::string_view texto, int ancho);
// Day, month and year in the regional order and separator; empty for a bad date.
std::string FormatearFecha(double x);
// "hh:mm:ss" with leading zeros.
std::string FormatearHora(double x);
std::string EnteroConCeros(int n, int ancho);
// Prefixes (text before the last "_") shared by two or more items, without
// regard to case, as written in the item where each was seen the second time.
std::vector<std::string> PrefijosRepetidos(const std::vector<std::string>& lista);
// Start of the last occurrence of sub; -1 when none.
int UltimaOcurrencia(std::string_view sub, std::string_view texto);
std::string RellenarCaracter(std::string_view texto, bool derecha, char32_t c, int ancho);

// Sorted lists of texts in Windows-1252 order; positions are 0-based indices.
int InsertarOrdenado(const std::string& texto, std::vector<std::string>& lista);
int BuscarPosicionOrdenada(std::string_view texto, const std::vector<std::string>& lista, int bajo, int alto);

// At the first separator: the text before it and at most 1000 characters after
// it; both empty when the separator does not occur.
void PartirCadena(std::string_view texto, std::string_view separador, std::string& antes, std::string& despues);
// The start of the last occurrence, except that an occurrence ending the text
// gives its start minus one; -1 when none or when sub is not shorter than the text.
int UltimaPosicion(std::string_view sub, std::string_view texto);
// The real number at the start of the text, with the regional decimal
// separator; 0 when none reads there.
double LeerRealTexto(std::string_view texto);
// After trimming: empty, "+", "-" or "&".
bool EsMarcaEspecial(std::string_view texto);
