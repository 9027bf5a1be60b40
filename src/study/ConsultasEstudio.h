#pragma once
// Questions and small edits of a study's variables by index: their types and
// names, their codes and code groups, comparisons over several variables, the
// study's variable groups and the copy of one variable's definition onto
// another. An index out of range gives the neutral result and changes nothing.
#include <string>
#include <vector>

#include "model/Lists.h"

class TEstudi;
struct TEntradaVariable;

// ---- variables
// The data type (a synonym answers its target's); 0 out of range.
int TipoVariable(const TEstudi& e, int indice);
// Variables that are neither expressions nor virtual.
int NumVariablesNoCalculadas(const TEstudi& e);
// The name compiler gives the name back unchanged and no other variable has it.
bool NombreVariableValido(const TEstudi& e, int indice, const std::string& nombre);
// Refusals naming a group or another variable are reported.
bool RenombrarVariable(TEstudi& e, int indice, const std::string& nombre);
// Moves the variable, its group entry and the weighting index with it; with
// recompilar every formula of the study is compiled again, without progress.
void MoverVariable(TEstudi& e, int actual, int nueva, bool recompilar);
// Copies the source's definition record onto the target, which keeps its own
// name; a target of another code kind is converted first. False when the
// conversion or the copy failed.
bool CopiarDefinicionVariable(TEstudi& e, const TEntradaVariable& origen, TEntradaVariable& destino,
                              bool conDatos);
// The paste of copied definitions: every block of the text, each opened by the
// definition marker, becomes a new variable. Where a block's name was taken,
// the formulas of the pasted variables name the new variable instead; then
// every formula of the study is compiled again. Answers the names of the
// variables created, in order; origenes, when given, gets each one's block
// name ("" where that name was free).
std::vector<std::string> PegarVariables(TEstudi& e, const std::string& texto,
                                        std::vector<std::string>* origenes = nullptr);

// ---- codes of one variable
int NumCodigos(const TEstudi& e, int indice);
std::string TextoCodigo(const TEstudi& e, int indice, int codigo);
std::string DefinicionCodigo(const TEstudi& e, int indice, int codigo);
// True out of range.
bool CodigoVisible(const TEstudi& e, int indice, int codigo);
void SetCodigoVisible(TEstudi& e, int indice, int codigo, bool visible);
// False for a repeated or invalid definition and for an error while adding.
bool AnadirCodigo(TEstudi& e, int indice, const std::string& etiqueta, const std::string& definicion);
void ModificarCodigo(TEstudi& e, int indice, int codigo, const std::string& etiqueta,
                     const std::string& definicion);
int PosicionCodigoEtiqueta(const TEstudi& e, int indice, const std::string& etiqueta);
int PosicionCodigoDefinicion(const TEstudi& e, int indice, const std::string& definicion);
int NumVariablesConCodigos(const TEstudi& e);
// Only for categorical variables: "#0.##", empty when not set.
std::string ValorNumericoCodigo(const TEstudi& e, int indice, int codigo);
// Only for a categorical variable that is no synonym; empty unsets.
void FijarValorNumericoCodigo(TEstudi& e, int indice, int codigo, const std::string& texto);
// The first code whose values hold the value; -1 when none.
int CodigoDeValor(const TEstudi& e, const std::string& valor, int indice);
// One digit per code, "1" for the codes of the value's numbers, joined by the
// separator (at most one character; empty joins with nothing).
std::string CadenaDicotomica(const TEstudi& e, int indice, const std::string& valor, const std::string& separador);
// The numbers of the codes marked "1", joined by the list separator; "&" when none.
std::string ValoresDeDicotomica(const TEstudi& e, int indice, const std::string& dicotomia);

// ---- code groups of one variable; nothing without codes
int NumGruposCodigos(const TEstudi& e, int indice);
int AnadirGrupoCodigos(TEstudi& e, int indice, const std::string& nombre, int padre);
void BorrarGrupoCodigos(TEstudi& e, int indice, int grupo);
std::string NombreGrupoCodigos(const TEstudi& e, int indice, int grupo);
int PosicionGrupoCodigos(const TEstudi& e, int indice, const std::string& nombre);
int GrupoPadreGrupoCodigos(const TEstudi& e, int indice, int grupo);
void SetNombreGrupoCodigos(TEstudi& e, int indice, int grupo, const std::string& nombre);
void SetGrupoPadreGrupoCodigos(TEstudi& e, int indice, int grupo, int padre);
void SetGrupoDeCodigo(TEstudi& e, int indice, int codigo, int grupo);
int GrupoDeCodigo(const TEstudi& e, int indice, int codigo);

// ---- comparisons
bool MismosCodigosDos(const TEstudi& e, int a, int b);
// primero gets the list's first index, ultimo the last one compared.
bool MismosCodigos(const TEstudi& e, const TIntegerList& indices, int& primero, int& ultimo);
bool MismosValoresNumericos(const TEstudi& e, int a, int b);
bool SinonimosMismaVariable(const TEstudi& e, const TIntegerList& indices);

// ---- variable groups
int NumGrupos(const TEstudi& e);
void AnadirGrupo(TEstudi& e, const std::string& nombre, const std::string& texto);
// Refusals (empty name, a variable's or another group's name) are reported.
bool CambiarGrupo(TEstudi& e, int grupo, const std::string& nombre, const std::string& texto);
std::string NombreGrupo(const TEstudi& e, int grupo);
std::string TextoGrupo(const TEstudi& e, int grupo);
int IndiceGrupo(const TEstudi& e, const std::string& nombre);
bool GrupoConVariables(const TEstudi& e, int grupo);
void AsignarGrupo(TEstudi& e, int indice, int grupo);
int GrupoDeVariable(const TEstudi& e, int indice);
void MoverGrupo(TEstudi& e, int desde, int hasta);
void BorrarGrupo(TEstudi& e, int grupo);
bool MismoGrupo(const TEstudi& e, const TIntegerList& indices);
