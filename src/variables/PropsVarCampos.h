#pragma once
// The plain values behind the pages of the variable properties dialog. A
// field holds what its control shows; text-like fields carry the change mark
// that decides whether they are stored, so that a field left empty because
// the listed variables differ keeps each variable's own value.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

// A check box: checked, unchecked, or grayed (the variables differ; not stored).
enum class Marca { No, Si, Gris };

inline Marca MarcaDe(bool valor) { return valor ? Marca::Si : Marca::No; }

// An edit or spin edit whose text is stored only when the user changed it.
struct CampoTexto {
    std::string texto;
    bool marcado = false;
};

// A check box with a change mark (stored when marked, never grayed).
struct CampoCasilla {
    bool valor = false;
    bool marcado = false;
};

// Pages in tab order.
enum PaginaPropsVar { kHojaCarac = 0, kHojaGrab, kHojaGen, kHojaTab, kHojaMacro };
inline constexpr int kNumPaginasPropsVar = 5;

struct TPaginaCaracteristicas {
    CampoTexto Nombre;
    bool NombreHabilitado = true;
    int Tipo = 0;  // type code shown in the type combo, 0 for none
    bool TipoHabilitado = true;
    CampoTexto Texto;
    CampoTexto Alias;
    // The group combo: -1 no entry, 0 the none entry, g + 1 group g.
    int Grupo = -1;
    std::vector<std::string> Grupos;
    CampoTexto Valores;
    bool ValoresHabilitado = true;
    bool ValoresSonCodigos = false;  // the caption for codes, the narrow field
    CampoTexto Expresion;
    bool PanelExpresion = false;
    // The synonym's target, by name; the candidates in study order.
    std::string Sinonimo;
    std::vector<std::string> Destinos;
    bool PanelSinonimo = false;
    bool SinonimoHabilitado = false;
    bool GruposRojo = false;
    bool CodigosRojo = false;
};

struct TPaginaGrabacion {
    CampoTexto ValDef;
    CampoCasilla Constante;
    CampoTexto ValIntro;
    CampoCasilla Imprescindible;
    std::string TamCampo;
    std::string TamCampoGrabacion;
    CampoTexto Comentario;
    int Dlg = -1;  // 0 "No aceptar", 1 "Aceptar", 2 "Aceptar y Añadir"; -1 none
    bool PanelDlg = false;
    Marca CambioPagina = Marca::No;
    Marca SenalSonora = Marca::No;
    std::string ColIni;
    std::string ColFin;
    bool SaltosRojo = false;
    bool FiltrosRojo = false;
    bool ControlesRojo = false;
};

struct TPaginaGenerales {
    CampoTexto ValNs, TENs, ValNc, TENc, ValGuio, TEGuio, ValNoDef, TENoDef, TEAgrEsp;
    std::string Lon1;
    bool EtiquetaLongitud = false;  // "Longitud" rather than "Longitud parte entera"
    bool Rango = false;             // the "Rango de valores" group
    bool SoloMaximo = false;        // an order variable shows its start value only
    std::string Minimo;
    std::string Maximo;
    CampoTexto DecDat, DecEst, DecPer;
    bool DecDatVisible = false;
    CampoTexto Menciones;
    bool MencionesVisible = false;
};

// An "Eliminar" box (inverted flag) and its record threshold.
struct TParEliminar {
    Marca Eliminar = Marca::No;
    std::string Umbral;
    bool UmbralHabilitado = false;
};

inline constexpr std::size_t kNumTextosTab = 14;
using TextosTab = std::array<std::string, kNumTextosTab>;

struct TPaginaTabulacion {
    Marca Ponderar = Marca::No;
    // "-Ninguna-", then the candidates; -1 no entry.
    std::vector<std::string> VariablesPonderacion;
    int VarPon = -1;
    bool VarPonHabilitado = false;
    // No sabe col./fil., No contesta, Filtrados, No def.
    std::array<Marca, 8> Mostrar{};
    Marca AgrEsp = Marca::No;
    Marca GrpCod = Marca::No;
    // Columns, rows and bases without information, special-code columns and rows.
    std::array<TParEliminar, 5> Eliminar{};
    Marca EliNomVar = Marca::No;
    Marca EliTexExt = Marca::No;
    Marca EliInfBas = Marca::No;
    // Out of the base: No sabe, No contesta, Filtrados, No definidos.
    std::array<Marca, 4> FueraBase{};
    int Orden = -1;  // 0 none, 1 ascending, 2 descending, -1 none checked
    bool NoCodVisible = false;
    std::array<Marca, 3> NoCod{};  // frequencies, statistics, do not process
    bool MultipleVisible = false;
    std::array<Marca, 3> Multiple{};  // mean over mentions, cases that mention, % over answers
    bool EstadisticosVisible = false;
    std::array<Marca, 4> Estadisticos{};  // mean, deviation, valid cases, statistic names
    // The fourteen texts shown, and those the texts dialog handed back.
    TextosTab TextosMostrados{};
    TextosTab Textos{};
    bool TextosAceptados = false;
    bool BasesRojo = false;
    bool RangosRojo = false;
    bool RangosHabilitado = false;
    bool ContrastesRojo = false;
    bool CodBasRojo = false;
    bool NoOrdreRojo = false;
    bool NoOrdreHabilitado = false;
};

struct TPaginaMacro {
    CampoTexto Bloque;
    std::string Ancho;
    bool AnchoVisible = false;
    int TipoGrabacion = -1;    // 0 Normal, 1 Decenas, 2 Docenas
    int TipoExportacion = -1;  // 0 Normal .. 4 Fija
    bool TipoGrabacionHabilitado = false;
    bool TipoExportacionVisible = false;
    bool BaseNoPonderada = false;
    bool CodigosBases = false;
    bool NombreCodigosBases = false;
};

// A refused check: the page to show and the control (by its name) to focus.
struct FalloPropsVar {
    int pagina = kHojaCarac;
    std::string control;
};
