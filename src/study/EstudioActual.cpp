// The open-study list of the current workspace.
#include <algorithm>

#include "study/EstudioActual.h"

namespace {

int Posicion(const Workspace& ws, const TEntradaEstudio* entrada) {
    for (std::size_t i = 0; i < ws.Estudios.size(); ++i)
        if (ws.Estudios[i].get() == entrada) return static_cast<int>(i);
    return -1;
}

void HacerEntradaActual(Workspace& ws, TEntradaEstudio* entrada) {
    ws.EntradaActual = entrada;
    ActivarEstudio(entrada ? entrada->Estudio() : nullptr);
}

}  // namespace

void ActivarEstudio(TEstudi* estudio) {
    Workspace& ws = CurrentWorkspace();
    if (ws.Compilador) ws.Compilador->AsignarEstudio(estudio);
    FijarEntornoVariables(estudio);
}

EstudioMostrado::EstudioMostrado(TEstudi& estudio) {
    EstudioActual();
    entrada_ = EntradaEstudioActual();
    anterior_ = entrada_->Estudio();
    if (anterior_ == &estudio) return;
    entrada_->Mostrar(&estudio);
    ActivarEstudio(&estudio);
}

EstudioMostrado::~EstudioMostrado() {
    if (entrada_->Estudio() == anterior_) return;
    entrada_->Mostrar(anterior_);
    ActivarEstudio(anterior_);
}

void IniciarEstudios() {
    Workspace& ws = CurrentWorkspace();
    ws.EstudiosLiberados = false;
    TEntradaEstudio* entrada = CrearEstudio();
    ws.PrimerEstudio = entrada->Estudio();
}

TEntradaEstudio* CrearEstudio() {
    Workspace& ws = CurrentWorkspace();
    ws.Estudios.push_back(std::make_unique<TEntradaEstudio>(std::make_unique<TEstudi>()));
    if (!ws.PrimerEstudio) ws.PrimerEstudio = ws.Estudios.back()->Estudio();
    HacerEntradaActual(ws, ws.Estudios.back().get());
    return ws.EntradaActual;
}

void LiberarEstudio(TEntradaEstudio* entrada) {
    Workspace& ws = CurrentWorkspace();
    const int i = Posicion(ws, entrada);
    if (i < 0) return;
    const bool eraActual = ws.EntradaActual == entrada;
    if (ws.PrimerEstudio == entrada->Propio()) ws.PrimerEstudio = nullptr;
    if (eraActual) HacerEntradaActual(ws, nullptr);
    ws.Estudios.erase(ws.Estudios.begin() + i);
    if (!eraActual) return;
    if (i > 0)
        SeleccionarEstudio(i - 1);
    else if (!ws.Estudios.empty())
        SeleccionarEstudio(0);
}

int IndiceEstudio(const TEntradaEstudio* entrada) { return Posicion(CurrentWorkspace(), entrada); }

void SeleccionarEstudio(int posicion) {
    Workspace& ws = CurrentWorkspace();
    if (posicion < 0 || posicion >= static_cast<int>(ws.Estudios.size())) return;
    HacerEntradaActual(ws, ws.Estudios[static_cast<std::size_t>(posicion)].get());
}

void LiberarEstudios() {
    Workspace& ws = CurrentWorkspace();
    HacerEntradaActual(ws, nullptr);
    ws.Estudios.clear();
    ws.PrimerEstudio = nullptr;
    ws.Compilador.reset();
    ws.EstudiosLiberados = true;
}

bool EstudiosLiberados() { return CurrentWorkspace().EstudiosLiberados; }

TEntradaEstudio* EntradaEstudioActual() { return CurrentWorkspace().EntradaActual; }

TEstudi& EstudioActual() {
    // A fresh workspace gets its first study on first use.
    TEntradaEstudio* entrada = CurrentWorkspace().EntradaActual;
    if (!entrada) entrada = CrearEstudio();
    return *entrada->Estudio();
}

// ---- study

std::string DescripcionEstudio() { return EstudioActual().Descripcion; }
void FijarDescripcionEstudio(const std::string& texto) { EstudioActual().Descripcion = texto; }
bool EstudioModificado() { return EstudioActual().Modificado; }
void MarcarModificado(bool modificado) { EstudioActual().Modificado = modificado; }
bool CerrarEstudio() { return EstudioActual().Cerrar(); }

// ---- records, current record and selection

int NumRegistros() { return EstudioActual().NumRegistros(); }
int NumRegistrosSeleccionados() { return EstudioActual().NumRegistrosSeleccionados(); }
int RegistroActual() { return EstudioActual().RegistroActual(); }
void FijarRegistroActual(int registro) { EstudioActual().FijarRegistroActual(registro); }
int AnadirRegistro(bool todas) { return EstudioActual().AnadirRegistro(todas); }
void BorrarRegistro(int registro) { EstudioActual().BorrarRegistro(registro); }
void BorrarRegistros(int primero, int ultimo) { EstudioActual().BorrarRegistros(primero, ultimo); }
void Seleccionar(const std::string& condicion, const std::string& descripcion) {
    EstudioActual().Seleccionar(condicion, descripcion);
}
std::string CondicionSeleccion() { return EstudioActual().CondicionSeleccion; }
std::string DescripcionSeleccion() { return EstudioActual().DescripcionSeleccion; }
bool RegistroSeleccionado(int registro) { return EstudioActual().RegistroSeleccionado(registro); }
void MarcarSeleccionado(int registro, bool seleccionado) { EstudioActual().MarcarSeleccionado(registro, seleccionado); }
bool PrimerSeleccionado() { return EstudioActual().PrimerSeleccionado(); }
bool SiguienteSeleccionado() { return EstudioActual().SiguienteSeleccionado(); }
bool AnteriorSeleccionado() { return EstudioActual().AnteriorSeleccionado(); }
bool UltimoSeleccionado() { return EstudioActual().UltimoSeleccionado(); }

// ---- values

void EscribirValor(int registro, int variable, const std::string& texto) {
    EstudioActual().EscribirValor(registro, variable, texto);
}
void EscribirValorNumerico(int registro, int variable, double valor) {
    EstudioActual().EscribirValorNumerico(registro, variable, valor);
}
void EscribirValorEntero(int registro, int variable, std::int32_t valor) {
    EstudioActual().EscribirValorEntero(registro, variable, valor);
}
std::string LeerValor(int registro, int variable) { return EstudioActual().LeerValor(registro, variable); }
std::string LeerValorBruto(int registro, int variable) { return EstudioActual().LeerValorBruto(registro, variable); }
std::string LeerValorActual(int variable) { return EstudioActual().LeerValorActual(variable); }
double ValorNumerico(int registro, int variable) { return EstudioActual().ValorNumerico(registro, variable); }
double ValorActual(int variable) { return EstudioActual().ValorActual(variable); }
double ValorNumericoActual(int variable) { return EstudioActual().ValorNumericoActual(variable); }
double ValorActualRedondeado(int variable) { return EstudioActual().ValorActualRedondeado(variable); }
std::int32_t ValorCodificado(int registro, int variable) { return EstudioActual().ValorCodificado(registro, variable); }
std::unique_ptr<TIntegerList> CodigosRegistro(int registro, int variable) {
    return EstudioActual().CodigosRegistro(registro, variable);
}
int CodigosActuales(int variable, std::vector<double>& codigos) {
    return EstudioActual().CodigosActuales(variable, codigos);
}
bool EsGuion(int registro, int variable) { return EstudioActual().EsGuion(registro, variable); }
bool EsNoSabe(int registro, int variable) { return EstudioActual().EsNoSabe(registro, variable); }
bool EsNoContesta(int registro, int variable) { return EstudioActual().EsNoContesta(registro, variable); }
bool EsVacio(int registro, int variable) { return EstudioActual().EsVacio(registro, variable); }
bool EsEspecialActual(int variable) { return EstudioActual().EsEspecialActual(variable); }
double NumRespuestasActual(int variable) { return EstudioActual().NumRespuestasActual(variable); }
double ContarRespuestasActual(int variable, TRecuentoRespuestas& recuento) {
    return EstudioActual().ContarRespuestasActual(variable, recuento);
}
void CalcularExpresiones(const TIntegerList& variables, bool calcular) {
    EstudioActual().CalcularExpresiones(variables, calcular);
}
bool VaciarVariable(int variable) { return EstudioActual().VaciarVariable(variable); }
void ProgresoBorrarVariable(int variable, bool mostrar) { EstudioActual().ProgresoBorrarVariable(variable, mostrar); }

// ---- weighting and calculation groups

int VariablePonderacion() { return EstudioActual().Opciones.VarPon; }
void FijarVariablePonderacion(int indice) {
    TPropietats& op = EstudioActual().Opciones;
    op.VarPon = indice < 0 ? -1 : indice;
    op.Pon = indice >= 0;
}
bool GruposCalculoUni() { return EstudioActual().GruposCalculoUni; }
bool GruposCalculoCom() { return EstudioActual().GruposCalculoCom; }
void FijarGruposCalculoUni(bool activo) { EstudioActual().GruposCalculoUni = activo; }
void FijarGruposCalculoCom(bool activo) { EstudioActual().GruposCalculoCom = activo; }

// ---- structure lock

namespace {
bool ModoProducto() { return CurrentWorkspace().ModoPrograma == 1; }
}  // namespace

void BloquearEstructura() {
    Workspace& ws = CurrentWorkspace();
    TEstudi& e = EstudioActual();
    e.Opciones.SetEstructuraBloqueada(true);
    if (ws.BloqueosEstructura++ == 0 && ModoProducto()) ws.VariablesAlBloquear = e.NumVariables();
}

// Only the outermost release unlocks; one more than were taken only clears the flag.
void DesbloquearEstructura() {
    Workspace& ws = CurrentWorkspace();
    const bool externo = ws.BloqueosEstructura == 1;
    ws.BloqueosEstructura = std::max(0, ws.BloqueosEstructura - 1);
    if (ws.BloqueosEstructura > 0) return;
    TEstudi& e = EstudioActual();
    e.Opciones.SetEstructuraBloqueada(false);
    if (!externo || !ModoProducto()) return;
    for (int i = std::max(0, ws.VariablesAlBloquear); i < e.NumVariables(); ++i) {
        TVariable* v = e.Variable(i);
        if (v->Texto().empty() || v->Texto()[0] != '*') v->SetTexto("*" + v->Texto());
    }
}

bool EstructuraBloqueada() { return EstudioActual().Opciones.BloqEstructura != 0; }

// ---- variables

int NumVariables() { return EstudioActual().NumVariables(); }
TEntradaVariable* VariablePorIndice(int indice) { return EstudioActual().VariablePorIndice(indice); }
int IndiceVariable(const std::string& nombre) { return EstudioActual().IndiceVariable(nombre); }
int CrearVariable(const std::string& nombre, int tipo) { return EstudioActual().CrearVariable(nombre, tipo); }
int CrearSinonimo(const std::string& nombre, bool rellenar, TEntradaVariable* destino) {
    return EstudioActual().CrearSinonimo(nombre, rellenar, destino);
}
void BorrarVariable(int indice) { EstudioActual().BorrarVariable(indice); }
void EliminarVariable(int indice) { EstudioActual().EliminarVariable(indice); }
std::string NombreVariableLibre(const std::string& raiz) { return EstudioActual().NombreVariableLibre(raiz); }
int NumVariablesDeTipos(std::uint16_t clases) { return EstudioActual().NumVariablesDeClases(clases); }
void TextoTipoVariable(int tipo, std::string& texto) { NombreTipoVariable(tipo, texto); }
int TipoVariablePorNombre(const std::string& texto) { return TipoVariableDeNombre(texto); }

// ---- jumps, filters and checks

bool AnadirSalto(int variable, const std::string& destino, const std::string& condicion, bool compilar,
                 const std::string& comentario) {
    return EstudioActual().AnadirSalto(variable, destino, condicion, compilar, comentario);
}
void CambiarSalto(int variable, int n, const std::string& destino, bool compilar, const std::string& comentario,
                  const std::string& condicion) {
    EstudioActual().CambiarSalto(variable, n, destino, compilar, comentario, condicion);
}
int NumSaltos(int variable) { return EstudioActual().NumSaltos(variable); }
std::string VariableDestinoSalto(int variable, int n) { return EstudioActual().VariableDestinoSalto(variable, n); }
std::string CondicionSalto(int variable, int n) { return EstudioActual().CondicionSalto(variable, n); }
std::string ComentarioSalto(int variable, int n) { return EstudioActual().ComentarioSalto(variable, n); }
TSalto* Salto(int variable, int n) { return EstudioActual().Salto(variable, n); }
int IndiceSalto(int variable, const std::string& destino, const std::string& condicion) {
    return EstudioActual().IndiceSalto(variable, destino, condicion);
}
bool AnadirFiltro(int variable, const std::string& origen, const std::string& condicion, bool compilar,
                  const std::string& comentario) {
    return EstudioActual().AnadirFiltro(variable, origen, condicion, compilar, comentario);
}
void CambiarFiltro(int variable, int n, const std::string& origen, bool compilar, const std::string& comentario,
                   const std::string& condicion) {
    EstudioActual().CambiarFiltro(variable, n, origen, compilar, comentario, condicion);
}
int NumFiltros(int variable) { return EstudioActual().NumFiltros(variable); }
std::string VariableFiltro(int variable, int n) { return EstudioActual().VariableFiltro(variable, n); }
std::string CondicionFiltro(int variable, int n) { return EstudioActual().CondicionFiltro(variable, n); }
std::string ComentarioFiltro(int variable, int n) { return EstudioActual().ComentarioFiltro(variable, n); }
TSalto* Filtro(int variable, int n) { return EstudioActual().Filtro(variable, n); }
int IndiceFiltro(int variable, const std::string& origen, const std::string& condicion) {
    return EstudioActual().IndiceFiltro(variable, origen, condicion);
}
bool AnadirControl(int variable, const std::string& condicion, bool compilar, const std::string& mensaje,
                   std::int32_t tipo) {
    return EstudioActual().AnadirControl(variable, condicion, compilar, mensaje, tipo);
}
void CambiarControl(int variable, int n, const std::string& condicion, const std::string& mensaje,
                    std::int32_t tipo, bool compilar) {
    EstudioActual().CambiarControl(variable, n, mensaje, tipo, compilar, condicion);
}
int NumControles(int variable) { return EstudioActual().NumControles(variable); }
std::string CondicionControl(int variable, int n) { return EstudioActual().CondicionControl(variable, n); }
std::string MensajeControl(int variable, int n) { return EstudioActual().MensajeControl(variable, n); }
std::int32_t TipoControl(int variable, int n) { return EstudioActual().TipoControl(variable, n); }
TControl* Control(int variable, int n) { return EstudioActual().Control(variable, n); }
int IndiceControl(int variable, const std::string& condicion) {
    return EstudioActual().IndiceControl(variable, condicion);
}

// ---- bases and code bases

int NumBases() { return EstudioActual().NumBases(); }
std::string NombreBase(int n) { return EstudioActual().NombreBase(n); }
std::string DefinicionBase(int n) { return EstudioActual().DefinicionBase(n); }
TBase& BasePorIndice(int n) { return EstudioActual().BasePorIndice(n); }
bool AnadirOCambiarBase(const std::string& nombre, const std::string& condicion) {
    return EstudioActual().AnadirOCambiarBase(nombre, condicion, true);
}
void BorrarBase(int n) { EstudioActual().BorrarBase(n); }
int IndiceBase(const std::string& nombre) { return EstudioActual().IndiceBase(nombre); }
int IndiceBaseCorta(const std::string& nombre) { return EstudioActual().IndiceBaseCorta(nombre); }
int IndiceBaseDefinida(const std::string& nombre, const std::string& condicion) {
    return EstudioActual().IndiceBaseDefinida(nombre, condicion);
}
TBase& BaseCodigos(int n) { return EstudioActual().BaseCodigosPorIndice(n); }
