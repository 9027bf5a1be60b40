#pragma once
// Study-wide upkeep of the formulas that name variables (expressions, virtual
// codes, jumps, filters, checks, bases, own weighting): finding references,
// recompiling after a deletion or type change, renaming at token level; and
// the small layout services of the definition and export dialogs: value
// widths, the type a text value suits, the fixed-column layout.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Lists.h"

class TEstudi;

// ---- names in one text (NombresEnFormulas.cpp)
// The text names the variable as an identifier, or as a quoted text that is
// the name of a variable of the study; case does not matter.
bool TextoMencionaVariable(const TEstudi& e, const std::string& nombre, const std::string& texto);
// The text of every identifier of the formula, and of every quoted text that
// names a variable of the study, in text order, repeats kept.
std::vector<std::string> NombresEnExpresion(const TEstudi& e, const std::string& texto);
// The text with each token occurrence of the old name replaced by the new
// name, every other character kept; an identifier occurrence gets a blank
// before the new name. A text not holding the old name comes back as it is.
// A quoted old name counts while the old or the new name is a variable of the
// study, so that it is found also after the variable took its new name.
std::string CambiarNombreEnTexto(const TEstudi& e, const std::string& texto, const std::string& viejo,
                                 const std::string& nuevo);
// The same with the new name put exactly in place of the old one.
std::string SustituirNombreEnTexto(const TEstudi& e, const std::string& texto, const std::string& viejo,
                                   const std::string& nuevo);

// ---- references (MantenimientoFormulas.cpp)
// Expression variables (synonyms excluded) other than the name itself whose
// formula holds the name as a plain substring, without regard to case.
TIntegerList ExpresionesQueUsan(const TEstudi& e, const std::string& nombre);
// The first variable other than saltar whose expression, virtual codes, jumps,
// filters or checks name the variable, or a synonym of it; -1 when none.
int VariableQueReferencia(const TEstudi& e, const std::string& nombre, int saltar);

// ---- recompiling (MantenimientoFormulas.cpp)
// Recompiles every formula of the study: expressions that no longer compile
// become "0", virtual codes lose their condition, jumps, filters, checks and
// bases that no longer compile are deleted. Answers the report lines (one per
// change and, when there are any, the count line); with mostrar the progress
// display runs and the lines are shown in the "Información" window.
std::vector<std::string> RecompilarExpresiones(TEstudi& e, bool mostrar);
// Each listed expression variable fills its cache of values over all records
// (llenar) or empties it.
void CalcularExpresiones(TEstudi& e, const TIntegerList& variables, bool llenar);

// ---- renaming (MantenimientoFormulas.cpp)
// After a variable was renamed: rewrites every formula of the study naming the
// old name (expressions, virtual codes, jumps, filters, checks, bases) and the
// own weighting names; conditions are compiled again, with progress.
void SustituirNombreEnExpresiones(TEstudi& e, const std::string& viejo, const std::string& nuevo);
// Renames inside the formulas of the named variables only, the k-th old name
// becoming the k-th new name; rules are stored uncompiled and, when anything
// changed, the whole study is recompiled. True when anything changed.
bool SustituirEnExpresiones(TEstudi& e, const std::vector<std::string>& nombres,
                            const std::vector<std::string>& viejos, const std::vector<std::string>& nuevos);

// ---- widths and layout (AnchosCampo.cpp)
// Decimal digits of the magnitude: 1 for 0..9, ... 8 below 100,000,000, else 9.
int NumeroDigitos(std::int64_t n);
// Characters that the variable's values need; 0 out of range.
std::int32_t AnchoCampo(const TEstudi& e, int variable);
// Characters of the variable's coded value; 1 out of range.
std::int32_t AnchoCodificado(const TEstudi& e, int variable);
// The type number that suits a value text: 3 number or mark, 2 list of codes,
// 6 date, 7 time, 5 any other text.
int TipoValorTexto(const std::string& texto);
// Sets the first (last) column; with desplazar, a move to the right moves
// every later variable's columns by as much; their columns 0 (none) stay 0.
void FijarColumnaInicial(TEstudi& e, int variable, std::int32_t columna, bool desplazar);
void FijarColumnaFinal(TEstudi& e, int variable, std::int32_t columna, bool desplazar);
// The largest column of the variables before the first one without columns.
std::int32_t UltimaColumna(const TEstudi& e);
void BorrarColumnas(TEstudi& e);
