#pragma once
// "Propiedades de las variables" over variables of different types, without
// its window: the recording, general and tabulation properties they have in
// common, shown when all agree and unknown otherwise; only the boxes the user
// changed (white boxes), the check boxes that are not grayed and the chosen
// radio items are written, into every chosen variable that still exists.
#include <functional>
#include <string>
#include <vector>

#include "variables/PropsVarCampos.h"

struct TEntradaVariable;

// An edit or spin box: what it shows, and whether the user changed it (white).
struct CampoBlanco {
    std::string texto;
    bool blanco = false;
};

struct TPaginasDifTipus {
    // Grabación (entered variables only).
    CampoBlanco TamCampoGrabacion;
    CampoBlanco Comentario;
    int Dlg = 0;  // 0 "No aceptar", 1 "Aceptar", 2 "Aceptar y Añadir"; -1 unknown
    Marca CambioPagina = Marca::No;
    Marca SenalSonora = Marca::No;
    Marca Imprescindible = Marca::No;
    bool SaltosRojo = false;
    bool FiltrosRojo = false;
    bool ControlesRojo = false;
    // Generales.
    CampoBlanco DecEst, DecPor, TENs, TENc, TEGuio, TENoDef, TEAgrEsp;
    // Tabulación/análisis: the boxes both several-variable dialogs share.
    TPaginaTabulacion Tab;
};

class TPropsVarDifTipus {
public:
    static constexpr const char* kTitulo = "Propiedades de las variables";
    static constexpr const char* kTituloPreguntas = "Propiedades de variables.";

    // lista: at least two study indices; pagina 0 or 1 recording, 2 generals, 3 tabulation.
    TPropsVarDifTipus(const std::vector<int>& lista, int pagina);

    // False for an empty list (the dialog closes at once).
    bool Abrir() const { return !entradas_.empty(); }
    // The controls from the chosen variables; afterwards changes turn boxes white.
    void MostrarPropiedades();
    // The recording page is shown only outside this program's own mode.
    bool GrabacionVisible() const;
    int Pagina() const { return pagina_; }
    void FijarPagina(int pagina) { pagina_ = pagina; }
    // The chosen variables that still exist, as study indices.
    std::vector<int> Lista() const;
    // The views of the variables after a change.
    void FijarRefresco(std::function<void()> refresco) { refresco_ = std::move(refresco); }

    TPaginasDifTipus P;

    // The user changed a box (its control's name); ignored while loading.
    void Cambiado(const std::string& control);
    // "Tamaños de grabación a 0".
    void TamanoACero();
    // Interlocks of the tabulation page.
    void ClicPonderar();
    void ClicEliminar(int par);
    void ClicNombreTexto();
    void ClicNoCodificada(int casilla);
    // After the texts dialog (its texts taken on OK) and the other sub-dialogs.
    void TrasTextos(bool aceptado, const TextosTab& textos);
    void TrasSubdialogo(const std::string& boton);

    // "&Aplicar": the study marked modified, the three pages written.
    bool Aceptar();
    bool Aplicar();
    // Changes on the first two pages, which Cancel asks about.
    bool HayCambios() const;
    // Cancel or the close button: true when the dialog may close.
    bool Cancelar();
    // "Borrar variable(s)": true when the dialog closes.
    bool Borrar();

private:
    bool AplicarGrabacion();
    bool AplicarGenerales();
    bool AplicarTabulacion();
    void MarcarBotones();
    CampoBlanco* Campo(const std::string& control);

    std::vector<TEntradaVariable*> entradas_;
    int pagina_;
    bool cargando_ = true;
    // What the boxes showed when loaded: the reference of the changes.
    TPaginasDifTipus referencia_;
    std::function<void()> refresco_;
};
