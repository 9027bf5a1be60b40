/*
 * Checks a definition of columns and rows and computes one Student t table from it for each
 * calculation-group pass. The mode sets two flags, means and dependent samples, which decide how
 * strict Validar is and what Trabajar asks of the table. Reading a settings text fills Definicion
 * but only records the mode found in the header; the caller has to pass it to FijarModo for it to
 * take effect.
 */
#include "stats/ContrasteTStudent.h"

#include <memory>

#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/CruceDialogo.h"
#include "stats/PasadasGruposCalculo.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/RepeticionTablas.h"
#include "tabulation/SeccionesDefinicion.h"
#include "tabulation/TablaContrasteT.h"
#include "transform/TemporalesDialogo.h"

namespace {

constexpr const char* kTextoNoContieneContraste = "El fichero no contiene información de contraste T-Student";
constexpr const char* kTextoSeleccionParaCalcular = "Debe cambiar la selección de datos para calcular";
constexpr const char* kTextoFilasNumericas = "Las variables de filas deben ser numéricas";
constexpr const char* kTextoMasDeUnaFila = "Debe indicar más de una variable en filas para medias dependientes";
constexpr const char* kTextoMismasBases =
    "Para medias dependientes todas las variables de filas deben tener las mismas bases aplicadas";
constexpr const char* kTextoSinMemoriaContraste = "No hay suficiente memoria para realizar el contraste";

bool Numerica(int variable) {
    const int tipo = TipoDeVariableEstudio(variable);
    return tipo == 3 || tipo == 4;
}

}  // namespace

const TDescriptorDialogo& DescriptorContrasteTStudent() {
    static const TDescriptorDialogo d{
        .titulo = kTituloContrasteTStudentDialogo,
        .cabecera = kCabeceraContrasteTStudent,
        .palabra = "contstu",
        .interprete = true,
        .codigo = 57,
        .nuncaSobrescribir = true,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                  PasoAceptacion::PasoMacro, PasoAceptacion::Modal, PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

// A mode outside 1 to 3 gives the header without a number, which ModoDeCabeceraContrasteTStudent
// reads back as 0.
std::string CabeceraContrasteTStudent(int modo) {
    return modo >= 1 && modo <= 3 ? std::string(kCabeceraContrasteTStudent) + " " + std::to_string(modo)
                                  : std::string(kCabeceraContrasteTStudent);
}

// Builds the header of each mode and compares whole texts, so both directions stay in step:
// "Contraste T-Student 2" gives 2, while a 4 at the end matches nothing and gives -1.
int ModoDeCabeceraContrasteTStudent(const std::string& cabecera) {
    for (int modo = 0; modo <= 3; ++modo)
        if (cabecera == CabeceraContrasteTStudent(modo)) return modo;
    return -1;
}

TContrasteTStudent::TContrasteTStudent(int modo) : TDialogoMarco(DescriptorContrasteTStudent()), modo_(modo) {
    FijarModo(modo);
}

// Mode 1, like any value other than 2 or 3, leaves both flags false, which means percentages.
void TContrasteTStudent::FijarModo(int modo) {
    modo_ = modo;
    Medias = modo == 2 || modo == 3;
    Dependientes = modo == 3;
}

// The header comes from modo_, not from the public flags, so a change of mode should go through
// FijarModo to keep them in agreement.
EscritorParametros TContrasteTStudent::Escritor() const {
    EscritorParametros w(CabeceraContrasteTStudent(modo_));
    EscribirColumnasYFilasBasicas(w, Definicion);
    return w;
}

bool TContrasteTStudent::Leer(LectorParametros& lector) {
    std::string cabecera;
    lector.LeerLineaNoVacia(cabecera);
    const int modo = ModoDeCabeceraContrasteTStudent(cabecera);
    if (modo < 0) {
        MostrarError(kTextoNoContieneContraste, kTituloContrasteTStudentDialogo);
        return false;
    }
    // Kept apart from modo_, so that reading alone does not change the mode or its flags.
    modoLeido_ = modo;
    return LeerColumnasYFilasBasicas(lector, kTituloContrasteTStudentDialogo, Definicion, false);
}

std::optional<TRechazoDialogo> TContrasteTStudent::Validar() {
    const std::string titulo = kTituloContrasteTStudentDialogo;
    if (Definicion.Columnas.empty()) return Rechazar(kTextoSinVariablesColumnas, titulo);
    if (Definicion.Filas.empty()) return Rechazar(kTextoSinFilas, titulo);
    if (NumRegistrosSeleccionados() == 0)
        return Rechazar(Traducir(kTextoNoHayRegistrosSeleccionados) + " " + Traducir(kTextoSeleccionParaCalcular), titulo);
    // Percentages need no numeric rows, so the remaining checks apply to means only.
    if (!Medias) return std::nullopt;
    for (const TFilaBasica& f : Definicion.Filas)
        if (!Numerica(f.Variable)) return Rechazar(kTextoFilasNumericas, titulo);
    if (!Dependientes) return std::nullopt;
    // An empty list was rejected above, so a size of 1 is the only way to have too few rows here.
    if (Definicion.Filas.size() == 1) return Rechazar(kTextoMasDeUnaFila, titulo);
    // Comparing each row with the first is enough: if all equal the first, they equal each other.
    for (const TFilaBasica& f : Definicion.Filas)
        if (f.Bases != Definicion.Filas.front().Bases) return Rechazar(kTextoMismasBases, titulo);
    return std::nullopt;
}

bool TContrasteTStudent::Trabajar() {
    // Columns and rows are stored before the temporary coding, so they are kept for repetition
    // even when that coding fails.
    RepeticionTablas().GuardarColumnasContraste(CajaColumnas(Definicion));
    RepeticionTablas().GuardarFilasContraste(CajaFilas(Definicion));
    // Held as a local so that it lasts through all the passes; moving it into the callback would
    // repeat the coding for each group.
    const TCodificacionTemporal codigos(VariablesSinCodigos(Definicion));
    if (!codigos.Hecha()) return false;
    PasadasGruposCalculo(PrimerModo::Combinaciones).Recorrer([&](const PasadaGrupo& pasada) {
        auto t = std::make_unique<TTabConTStu>();
        // On success the table's ownership moves to the display call. On failure the pointer frees
        // it at the end of the callback, the message is shown, and the walk goes on to the next
        // group.
        if (t->Calcular(Definicion.Columnas, Definicion.Filas, pasada.Variable(), pasada.Codigo(), !Medias,
                        Independientes()))
            MostrarTablaContrasteT(std::move(t), false);
        else
            MostrarError(kTextoSinMemoriaContraste, kTituloContrasteTStudentDialogo);
        return true;
    });
    return true;
}
