#pragma once
// The four grids of a scales table: the absolute count of each code per
// scale variable with means and deviations, the percentages, both together,
// and the percentages with t letters comparing each code of a variable with
// its other codes; below the absolutes the grand mean of the valid means and
// the mean weighted by the bases. Codes run over the first variable's; a
// variable with fewer codes leaves the codes it lacks empty. Also the t
// options ("TabEsc"), the letters of one cell and the legend of the preview.
#include <array>
#include <string>

#include "output/RejillaTexto.h"
#include "tables/RejillaTabla.h"

class TTabBasMar;

inline constexpr int kNumNivelesT = 8;
inline constexpr const char* kTextoDosNivelesT = "Tiene que selecionar al menos dos porcentajes";

// The confidence levels of the letters: settings key, name, one- and two-tailed critical values.
struct NivelT {
    const char* clave;
    const char* nombre;
    double unaCola;
    double dosColas;
};
const std::array<NivelT, kNumNivelesT>& NivelesT();

struct OpcionesTStudent {
    bool unaCola = false;
    std::array<bool, kNumNivelesT> niveles{};

    // The "TabEsc" keys.
    static OpcionesTStudent Leer();
    // The first chosen level and the next chosen one after it; -1 when none.
    int Inferior() const;
    int Superior() const;
    // Letters need two chosen levels.
    bool ConLetras() const { return Superior() >= 0; }
    double Critico(int nivel) const;
};

// "Aceptar" of the t options: with exactly two levels writes "student" = 1,
// "1cola" and the eight level keys and answers true; otherwise writes
// nothing and answers false.
bool AceptarTStudent(const OpcionesTStudent& eleccion);
// "Cancelar": "student" = 0.
void CancelarTStudent();

// The letters of code j of variable v with count c over base b: for each
// other code m of the variable whose percentage is beaten, "a".. above the
// lower critical value, "A".. above the upper one. None without two levels.
std::string MarcasT(const TTabBasMar& tabla, int v, int j, double c, double b, const OpcionesTStudent& t);
// "Prueba de Significación T (1 cola) 95% (t~z=1.64) - 99% (t~z=2.33)".
std::string LeyendaTStudent(const OpcionesTStudent& t);

struct OpcionesEscalas {
    bool ceroEnBlanco = false;        // "EliCelZero"
    bool sinSignoPorcentaje = false;  // "EliSimPercen"
    static OpcionesEscalas Leer();
};

enum RejillaEscala { kEscAbsolutos, kEscPorcentajes, kEscAbsPorcentajes, kEscTStudent, kNumRejillasEscala };

struct RejillasEscalas {
    std::array<RejillaTexto, kNumRejillasEscala> rejillas;
    DisposicionTabla disposicion;  // each body row, without base
};

RejillasEscalas LlenarRejillasEscalas(const TTabBasMar& tabla, const OpcionesEscalas& o, const OpcionesTStudent& t);
// "Exportar a Ascii" of the window: "Escalas", the absolutes, an empty line,
// "Porcentajes", ..., "Abs + Porcentajes", ..., "Hor + Psi2" and the t grid
// (written whether or not its page is shown), each grid without line breaks.
std::string TextoExportacionEscalas(const RejillasEscalas& r);
// A variable's text in column 0: beyond 25 characters one line break at the
// rightmost blank of characters 6..25, else after character 25 (at most 250 after it).
std::string TextoVariableEscala(const std::string& texto);
// The lines of the header memo: the selection text, then the layer text,
// else the selection variable line; then the study's header text.
std::string CabeceraEscalas(const TTabBasMar& tabla, const std::string& cabeceraEstudio);
