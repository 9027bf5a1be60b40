#pragma once
// Small helpers shared by every subsystem: regional separators, date, time and
// duration texts, OLE Automation dates, rounding, combinations, spreadsheet
// column names and the probes of the installed programs. No state between calls.
#include <cstdint>
#include <string>
#include <string_view>

class TMisc {
public:
    TMisc() = delete;

    // One character each, from the regional profile of the current workspace.
    static std::string SeparadorFecha();
    // Always ":" (time texts of the program use no other).
    static std::string SeparadorHora();
    static std::string SeparadorDecimal();
    static std::string SeparadorLista();
    // Order of day, month and year in the short date format: three of "D", "M", "A".
    static std::string OrdenFecha();

    static bool EsDigito(char c);
    static std::string QuitarCircunflejos(std::string_view texto);
    // Gregorian calendar.
    static bool FechaValida(int dia, int mes, int anyo);
    static bool HoraValida(int hora, int minuto, int segundo);

    // Characters before / after the decimal separator in the general text of |x|.
    static int DigitosEnteros(double x);
    static int DigitosDecimales(double x);
    // The number in the text with n decimals, right-aligned in 5 characters;
    // the text unchanged when it is not a number.
    static std::string FormatearDecimales(std::string_view texto, int n);
};

int ContarApariciones(char c, std::string_view texto);
std::string QuitarExtension(std::string_view texto);
std::string DosDigitos(std::string_view texto);

// OLE Automation dates: days since 30 December 1899; for negative values the
// time fraction counts forward from the day (-1.25 is 29/12/1899 06:00).
bool CodificarFecha(int anyo, int mes, int dia, double& fecha);
// The date, or the missing number -1.0E300 when the date is not valid.
double CodificarFecha(int anyo, int mes, int dia);
bool DecodificarFecha(double fecha, int& anyo, int& mes, int& dia);
bool CodificarHora(int hora, int minuto, int segundo, int milisegundo, double& hora24);
// The time of day, to the nearest millisecond; all 0 for a value that is not finite.
void DecodificarHora(double fecha, int& hora, int& minuto, int& segundo, int& milisegundo);

// Date texts follow the regional short date format and separator.
std::string FechaATexto(double fecha);
bool TextoAFecha(std::string_view texto, double& fecha);
// A date with an optional time after a blank, or a time alone ("hh:nn[:ss[.zzz]]").
bool TextoAFechaHora(std::string_view texto, double& fechaHora);
// "hh:nn:ss".
std::string HoraATexto(double fechaHora);
// Hours (24 per whole day), minutes and seconds: 1.5 days is "36:00:00".
std::string DuracionATexto(double dias);

// Whole part, plus one when the fraction is at least 0.5 (negatives cut toward zero).
std::int64_t Redondear(double x);
// base to an exponent of 1 or more (1 below that); saturates on overflow.
std::int64_t Potencia(std::int64_t base, int exponente);
// Redondear(x * 10^decimales) / 10^decimales.
double RedondearDecimales(int decimales, double x);
// C(a, k); 0 when k is outside 0..a.
long double Combinaciones(int a, int k);
// P(X <= n) for X binomial with a trials and probability p; 0 when n < 0.
long double ProbabilidadBinomialAcumulada(int n, int a, double p);

// "A" 0 ... "IV" 255 without regard to case; -1 for any other text.
int IndiceColumnaExcel(std::string_view texto);

// Always: the program writes the Office documents itself; versionAntigua is false.
bool HayOfficeInstalado(bool& versionAntigua);
// An executable named "spss" on the PATH.
bool HaySPSSInstalado();
// "<system> <release> (Build <machine>) ".
std::string NombreVersionWindows();
// A running process whose command or executable file name is exactly that one.
bool ProcesoEnEjecucion(std::string_view ejecutable);
