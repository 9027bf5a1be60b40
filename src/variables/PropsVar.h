#pragma once
// The variable properties dialog without its window: the variables it edits
// (one, walking over the whole study, or a list of one type), the loading of
// every page by the rule "shown only when all listed variables share it", the
// checks, the store order, the type change, automatic codes, navigation, new
// variables, deletion and the variable libraries. It works on the current
// study; questions and messages go through the shell's routines. The window
// binds its controls to the page values by the controls' names.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Lists.h"
#include "variables/PropsVarCampos.h"

class TEstudi;
class TPropietats;
class TVariable;
struct TEntradaVariable;
struct TDialogosLibreria;

struct TPaginasPropsVar {
    TPaginaCaracteristicas Carac;
    TPaginaGrabacion Grab;
    TPaginaGenerales Gen;
    TPaginaTabulacion Tab;
    TPaginaMacro Macro;
};

// A text-like field of the pages by its control's name; marca is null for
// fields without a change mark.
struct EnlaceTexto {
    const char* control;
    int pagina;
    std::string* texto;
    bool* marca;
};
std::vector<EnlaceTexto> EnlacesTexto(TPaginasPropsVar& p);

class TPropsVar {
public:
    static constexpr const char* kTitulo = "Propiedades de variables.";
    static constexpr int kContextoAyuda = 1020;
    enum class Movimiento { Primera, Anterior, Siguiente, Ultima };
    enum class Creacion { Creada, Fallida, Cancelada };
    // How a command leaves the dialog: open, closed with OK, closed with Cancel.
    enum class Cierre { Seguir, Aceptar, Cancelar };

    // Which dialog the model serves: the one over the listed variables of one
    // type (which can also walk over the study and make new variables), or
    // the one-variable dialog, which reports its internal errors, writes the
    // fourteen statistic texts whenever it applies, always applies on
    // "&Aceptar" and closes after deleting its variable.
    enum class Dialogo { Varias, Una };

    // pagina: 0 Características .. 3 Tabulación; lista: study indices, or the
    // single entry -1 for a new variable of type tipoNuevo.
    TPropsVar(int pagina, int tipoNuevo, std::vector<int> lista, Dialogo dialogo = Dialogo::Varias);
    ~TPropsVar();
    TPropsVar(const TPropsVar&) = delete;
    TPropsVar& operator=(const TPropsVar&) = delete;

    // The checks of opening; false (reported) closes the dialog at once.
    bool Abrir();
    // On show: a new variable of the type in new-variable mode, else the load.
    void Mostrar();
    // The variables window and the main window's lists, after the variable set changed.
    void FijarRefresco(std::function<void()> refresco) { refresco_ = std::move(refresco); }
    const std::function<void()>& Refresco() const { return refresco_; }

    // ---- state
    const std::vector<int>& Lista() const { return lista_; }
    int Indice() const { return indice_; }
    int Posicion() const { return posicion_; }
    int TipoEfectivo() const { return tipoEfectivo_; }
    bool UnaVariable() const { return unaVariable_; }
    Dialogo Clase() const { return dialogo_; }
    // The help context of the page shown.
    int ContextoAyudaPagina() const;
    bool VariableNueva() const { return variableNueva_; }
    bool GuardadaUnaVez() const { return guardadaUnaVez_; }
    bool RecienCreada() const { return recienCreada_; }
    void FijarRecienCreada(bool v) { recienCreada_ = v; }
    bool Modificado() const { return modificado_; }
    bool Cargando() const { return cargando_; }
    bool TodoDeshabilitado() const { return todoDeshabilitado_; }
    bool CaracteristicasEditables() const { return caracteristicasEditables_; }
    int Pagina() const { return pagina_; }
    void FijarPagina(int pagina) { pagina_ = pagina; }
    bool PaginaVisible(int pagina) const { return paginaVisible_[static_cast<std::size_t>(pagina)]; }
    std::string Titulo() const;
    // The current variable; null when none is loaded.
    TVariable* Actual() const;

    // Buttons of the panel.
    bool NuevaHabilitada() const;
    bool NavegacionHabilitada() const;
    bool BorrarHabilitado() const;
    bool LibreriaHabilitada() const;
    bool TamanosVisibles() const;

    TPaginasPropsVar P;

    // ---- change events: the user changed a control (ignored while loading)
    void Cambiado();
    void CambiadoTexto(const std::string& control);
    // Esc: the field as it was loaded.
    void Restaurar(const std::string& control);

    // ---- loading, checks, store
    void CargarVariable();
    bool AplicarCambios();
    const FalloPropsVar& UltimoFallo() const { return fallo_; }
    bool ValidarNombre(const std::string& nombre);
    void CrearCodigosAutomaticos(int indice, const std::string& texto);

    // ---- Aceptar and Cancelar. A variable this dialog created is deleted by
    // Cancel with No, wherever it stands in the study by then.
    Cierre Aceptar();
    Cierre Cancelar();

    // ---- navigation and keys
    bool Navegar(Movimiento movimiento);
    // Enter in the name field; true when the focus should go to the type combo.
    bool EnterNombre();
    // Enter in the valid-values field; true when the focus should go to the group combo.
    bool EnterValores();

    // ---- new variables, deletion, type change, synonym target
    void NovaVar(int tipo);
    Creacion CrearVariableNueva();
    // True when the dialog closes: several-variable mode, and the one-variable
    // dialog once its variable is deleted.
    bool Borrar();
    // Leaving the type combo with the type shown; false when refused (the
    // combo shows the variable's type again).
    bool CambiarTipo();
    void CambioComboTipo();
    bool ElegirSinonimo(const std::string& nombre);

    // ---- Grabación tools
    void CambiarColumnaInicio(const std::string& texto);
    void CambiarColumnaFin(const std::string& texto);
    void CalcularTamanosGrabacion();
    void LimpiarTamanosGrabacion();
    // 0 from the data, 1 from the recording field sizes.
    void RecalcularColumnas(int opcion);
    void EliminarColumnas();

    // ---- Tabulación interlocks and the texts dialog
    void ClicPonderar();
    void ClicEliminar(int par);
    void ClicNombreTexto();
    // 0 frequencies, 1 statistics, 2 do not process.
    void ClicNoCodificada(int casilla);
    void CambioTipoGrabacion();
    // After the texts dialog; its texts are stored only when it was accepted,
    // and only those that differ from the ones shown.
    void TrasTextos(bool aceptado, const TextosTab& textos);

    // ---- the sub-dialogs, by the name of the button that opens them
    // The variables a sub-dialog works on.
    std::vector<int> ListaSubdialogo() const;
    // The checks before opening one (reported).
    bool PuedeAbrir(const std::string& boton) const;
    // After it closed: the button marks again and what that button refreshes.
    void TrasSubdialogo(const std::string& boton, bool aceptado, bool cambiado);

    // ---- libraries
    bool CargarLibreria(const std::string& fichero, const TDialogosLibreria& dialogos);
    bool GuardarLibreria(const std::string& fichero);

private:
    TEstudi& E() const;
    TIntegerList ListaEnteros() const;
    bool ProductoModo() const;
    void LimpiarControles();
    void HabilitarControles();
    void DeshabilitarControles();
    void Refrescar();
    bool PreguntarGuardar();
    void Fallar(int pagina, const std::string& control);
    int TipoDatoActual() const;
    int TipoVisualActual() const;
    void FijarActual(int indice);
    void TrasNavegar(bool nuevoIndice);
    int ConvertirListadas(int tipo, bool preguntarSoloPrimera);
    // An unexpected failure inside step n of loading (0..4), checking (0..2)
    // or storing (0..4), as each dialog reports it.
    void FalloCarga(int paso);
    void FalloValidacion(int paso);
    void FalloGuardado(int paso);

    // Pages (each in its own source).
    void CargarCaracteristicas();
    bool ValidarCaracteristicas();
    bool GuardarCaracteristicas();
    void CargarGrabacion();
    bool ValidarGrabacion();
    void GuardarGrabacion();
    void CargarGenerales();
    bool ValidarGenerales();
    void GuardarGenerales();
    void CargarTabulacion();
    void GuardarTabulacion();
    void CargarVersionMacro();
    void GuardarVersionMacro();
    void MarcarBotones();
    void LlenarDestinosSinonimo();
    void LlenarVariablesPonderacion();
    void CargarNoCodificadas();
    bool ValidarPaginas();

    std::vector<int> lista_;
    Dialogo dialogo_;
    int paginaInicial_;
    int pagina_;
    int tipoNuevo_;
    int posicion_ = 0;
    int indice_ = -1;
    int tipoEfectivo_ = 0;
    bool unaVariable_ = false;
    bool variableNueva_ = false;
    bool guardadaUnaVez_ = false;
    bool recienCreada_ = false;
    bool cargando_ = false;
    bool todoDeshabilitado_ = false;
    bool modificado_ = false;
    bool caracteristicasEditables_ = false;
    bool paginaVisible_[kNumPaginasPropsVar] = {true, true, true, true, false};
    int anchoColumna_ = 0;
    TPaginasPropsVar cargadas_;
    // The variable this dialog created; the listed ones a type change skipped.
    TEntradaVariable* creada_ = nullptr;
    std::vector<int> saltadas_;
    FalloPropsVar fallo_;
    std::function<void()> refresco_;
};

// The study's texts of the statistic rows, in the order of a variable's fourteen.
TextosTab TextosTabulacionPorDefecto(const TPropietats& opciones);
// The type codes of the type combo, in its order (1 to 15 without 8).
const std::vector<int>& TiposComboPropsVar();
// The type codes of the new-variable menu, in its order.
const std::vector<int>& TiposMenuNuevaVariable();
