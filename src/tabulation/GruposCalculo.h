#pragma once
// Calculation-group combinations: one job per combination of one code of
// every calculation-group variable of the current study, the last variable
// varying fastest. The set lives from IniciarGruposCombinados to
// LiberarGruposCombinados and one combination from SeleccionarCombinacionGrupos
// to FinCombinacionGrupos; one job uses it at a time. Building the set also
// lists, in one pass over the records, the records of every combination, so a
// table of one combination visits only its own records.
//
// Layers (a selection variable and code) have the same service: after
// IniciarCapas(variable) every code's records are listed once.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TCodComList;

// The most combinations a job may be repeated over.
inline constexpr std::int64_t kMaxCombinacionesGrupos = 500;

// The product of the code counts of the study's calculation-group variables,
// in 64 bits; 1 with none.
std::int64_t ProductoCodigosGrupos();
// False, after the message "Se ha excedido el número de combinaciones
// permitidas..." with the caption given, when the product exceeds the limit.
bool ComprobarCombinacionesGrupos(const std::string& titulo);

// Builds the set from the study's marks. Beyond the limit the message is shown
// and the set has no combinations, so no job runs; false then.
bool IniciarGruposCombinados();
// -1 when no set exists.
int NumeroCombinacionesGrupos();
// 0 <= n < NumeroCombinacionesGrupos(); ignored otherwise.
void SeleccionarCombinacionGrupos(int n);
// " [ " + the current combination's text + " ] ".
std::string TextoCombinacionGrupos();
// The current record of the current study belongs to the current combination;
// true with no combination selected.
bool RegistroEnCombinacionGrupos();
// The records (all records, ascending) of the current combination; null when
// no combination is selected.
const std::vector<int>* RegistrosCombinacionGrupos();
void FinCombinacionGrupos();
void LiberarGruposCombinados();
// The classification kept for a calculation-group variable; null otherwise.
const TCodComList* ClasificacionGrupo(int variable);

// Lists the records of every code of the variable; false for an index outside
// the study. Replaces the layers listed before.
bool IniciarCapas(int variable);
// The records (ascending) whose value falls in the code; null unless the
// layers of that variable are listed.
const std::vector<int>* RegistrosCapa(int variable, int codigo);
void LiberarCapas();

// Runs a job by the study's calculation-group modes: once per combination
// (variable -1, code -1) with combined groups on; else once per code of
// every calculation-group variable with unit groups on; else once (variable
// -1, code 0). repetida is true in the two group modes. The job answers
// false to stop the repetition.
using TrabajoPorGrupos = std::function<bool(int variable, int codigo, bool repetida)>;
void RepetirPorGruposCalculo(const TrabajoPorGrupos& trabajo);
