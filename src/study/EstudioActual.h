#pragma once
// The open studies of the current workspace and the routines through which
// every subsystem reaches the current study. Each routine reads the current
// study anew, so HacerActual or SeleccionarEstudio redirects all later calls.
// With no current study none of the accessors may be called.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "study/Estudi.h"
#include "study/Workspace.h"

// ---- open studies
// Once at start-up: one study, current, kept as the first study.
void IniciarEstudios();
// Appends a new study and makes it current.
TEntradaEstudio* CrearEstudio();
// Frees the entry's study and removes it; the one before (else after) becomes
// current. An entry not in the list is ignored.
void LiberarEstudio(TEntradaEstudio* entrada);
int IndiceEstudio(const TEntradaEstudio* entrada);
// Ignored out of range.
void SeleccionarEstudio(int posicion);
// Frees every study; afterwards EstudiosLiberados answers true.
void LiberarEstudios();
bool EstudiosLiberados();
TEstudi& EstudioActual();
TEntradaEstudio* EntradaEstudioActual();
// Binds the shared compiler and the variables' environment to the study.
void ActivarEstudio(TEstudi* estudio);

// Shows a study in the current entry for its lifetime (the entry's own study
// is not freed), so that what reaches the current study reaches this one;
// then shows the former one again.
class EstudioMostrado {
public:
    explicit EstudioMostrado(TEstudi& estudio);
    ~EstudioMostrado();
    EstudioMostrado(const EstudioMostrado&) = delete;
    EstudioMostrado& operator=(const EstudioMostrado&) = delete;

private:
    TEntradaEstudio* entrada_;
    TEstudi* anterior_;
};

// ---- study
std::string DescripcionEstudio();
void FijarDescripcionEstudio(const std::string& texto);
bool EstudioModificado();
void MarcarModificado(bool modificado);
bool CerrarEstudio();

// ---- records, current record and selection
int NumRegistros();
int NumRegistrosSeleccionados();
int RegistroActual();
void FijarRegistroActual(int registro);
int AnadirRegistro(bool todas);
void BorrarRegistro(int registro);
void BorrarRegistros(int primero, int ultimo);
void Seleccionar(const std::string& condicion, const std::string& descripcion);
std::string CondicionSeleccion();
std::string DescripcionSeleccion();
bool RegistroSeleccionado(int registro);
void MarcarSeleccionado(int registro, bool seleccionado);
bool PrimerSeleccionado();
bool SiguienteSeleccionado();
bool AnteriorSeleccionado();
bool UltimoSeleccionado();

// ---- values
void EscribirValor(int registro, int variable, const std::string& texto);
void EscribirValorNumerico(int registro, int variable, double valor);
void EscribirValorEntero(int registro, int variable, std::int32_t valor);
std::string LeerValor(int registro, int variable);
std::string LeerValorBruto(int registro, int variable);
std::string LeerValorActual(int variable);
double ValorNumerico(int registro, int variable);
double ValorActual(int variable);
double ValorNumericoActual(int variable);
double ValorActualRedondeado(int variable);
std::int32_t ValorCodificado(int registro, int variable);
std::unique_ptr<TIntegerList> CodigosRegistro(int registro, int variable);
int CodigosActuales(int variable, std::vector<double>& codigos);
bool EsGuion(int registro, int variable);
bool EsNoSabe(int registro, int variable);
bool EsNoContesta(int registro, int variable);
bool EsVacio(int registro, int variable);
bool EsEspecialActual(int variable);
double NumRespuestasActual(int variable);
double ContarRespuestasActual(int variable, TRecuentoRespuestas& recuento);
void CalcularExpresiones(const TIntegerList& variables, bool calcular);
bool VaciarVariable(int variable);
void ProgresoBorrarVariable(int variable, bool mostrar);

// ---- weighting and calculation groups
int VariablePonderacion();
// The index; weighting is on exactly when it is 0 or more.
void FijarVariablePonderacion(int indice);
bool GruposCalculoUni();
bool GruposCalculoCom();
void FijarGruposCalculoUni(bool activo);
void FijarGruposCalculoCom(bool activo);

// ---- structure lock
// Locks nest: a dialog opened inside another takes and releases its own
// lock, and only the outermost release unlocks.
void BloquearEstructura();
// In this product's mode the outermost release puts "*" before the label of
// every variable created while locked.
void DesbloquearEstructura();
bool EstructuraBloqueada();

// ---- variables
int NumVariables();
TEntradaVariable* VariablePorIndice(int indice);
int IndiceVariable(const std::string& nombre);
int CrearVariable(const std::string& nombre, int tipo);
int CrearSinonimo(const std::string& nombre, bool rellenar, TEntradaVariable* destino);
void BorrarVariable(int indice);
void EliminarVariable(int indice);
std::string NombreVariableLibre(const std::string& raiz);
// By formula value class (bit n = class n), not by type number.
int NumVariablesDeTipos(std::uint16_t clases);
void TextoTipoVariable(int tipo, std::string& texto);
int TipoVariablePorNombre(const std::string& texto);

// ---- jumps, filters and checks
bool AnadirSalto(int variable, const std::string& destino, const std::string& condicion, bool compilar,
                 const std::string& comentario);
void CambiarSalto(int variable, int n, const std::string& destino, bool compilar, const std::string& comentario,
                  const std::string& condicion);
int NumSaltos(int variable);
std::string VariableDestinoSalto(int variable, int n);
std::string CondicionSalto(int variable, int n);
std::string ComentarioSalto(int variable, int n);
TSalto* Salto(int variable, int n);
int IndiceSalto(int variable, const std::string& destino, const std::string& condicion);
bool AnadirFiltro(int variable, const std::string& origen, const std::string& condicion, bool compilar,
                  const std::string& comentario);
void CambiarFiltro(int variable, int n, const std::string& origen, bool compilar, const std::string& comentario,
                   const std::string& condicion);
int NumFiltros(int variable);
std::string VariableFiltro(int variable, int n);
std::string CondicionFiltro(int variable, int n);
std::string ComentarioFiltro(int variable, int n);
TSalto* Filtro(int variable, int n);
int IndiceFiltro(int variable, const std::string& origen, const std::string& condicion);
bool AnadirControl(int variable, const std::string& condicion, bool compilar, const std::string& mensaje,
                   std::int32_t tipo);
// Accessor order: condition, message, kind, compile flag.
void CambiarControl(int variable, int n, const std::string& condicion, const std::string& mensaje,
                    std::int32_t tipo, bool compilar);
int NumControles(int variable);
std::string CondicionControl(int variable, int n);
std::string MensajeControl(int variable, int n);
std::int32_t TipoControl(int variable, int n);
TControl* Control(int variable, int n);
int IndiceControl(int variable, const std::string& condicion);

// ---- bases and code bases
int NumBases();
std::string NombreBase(int n);
std::string DefinicionBase(int n);
TBase& BasePorIndice(int n);
// Always compiled.
bool AnadirOCambiarBase(const std::string& nombre, const std::string& condicion);
void BorrarBase(int n);
int IndiceBase(const std::string& nombre);
int IndiceBaseCorta(const std::string& nombre);
int IndiceBaseDefinida(const std::string& nombre, const std::string& condicion);
TBase& BaseCodigos(int n);
