#pragma once
// The keyword interface to the current study: study and variable properties
// read and set by keyword as short texts (at most 255 characters), and the
// study's own operations behind plain arguments. Nothing here raises: a
// failure gives the neutral result.
#include <cstdint>
#include <string>
#include <string_view>

// The system's integer conversion: optional blanks, an optional sign and
// decimal digits within 32 bits; false for anything else.
bool TextoAEntero(std::string_view texto, std::int32_t& valor);

void ClearEstudio();
// Empty for a keyword that is not a study property.
std::string GetPropEstudio(const std::string& clave);
void SetPropEstudio(const std::string& clave, const std::string& valor);
bool CheckValor(const std::string& valor, int variable);

int GetNumVariables();
// Index of the new variable; -1 for an unknown type name or a failure.
int AddVariable(const std::string& nombre, const std::string& tipo);
int GetIndiceVariable(const std::string& nombre);
// Empty for a keyword that is not a variable property or an index out of range.
std::string GetPropVariable(int variable, const std::string& clave);
void SetPropVariable(int variable, const std::string& clave, const std::string& valor);
std::string GetNombreVariable(int variable);
std::string GetNombreTipo(int variable);
void DelVariable(int variable);
void MoveVariable(int desde, int hasta, bool recompilar);
// True when the variable now has that name.
bool SetNombreVariable(int variable, const std::string& nombre);

bool AddCodigo(int variable, const std::string& etiqueta, const std::string& definicion);
std::string GetDefCodigo(int variable, int codigo);
int GetNumCodigos(int variable);
bool AddSalto(int variable, const std::string& destino, const std::string& condicion, bool compilar);
bool AddFiltro(int variable, const std::string& origen, const std::string& condicion, bool compilar);
bool AddControl(int variable, const std::string& condicion, std::int32_t tipo);

int GetNumRegistros();
int GetNumSeleccionados();
bool FirstSeleccionado();
bool NextSeleccionado();
void SetSeleccion(const std::string& condicion, const std::string& descripcion);
int GetRegistroActual();
// Index of the new empty record, -1 on failure.
int AddRegistro();
std::string GetValor(int variable, int registro);
void SetValor(int variable, int registro, const std::string& valor);
int GetTipoVariable(int variable);
// The type number of a display name of the current language; 0 for any other.
int TipoVariableDeTexto(const std::string& nombre);
