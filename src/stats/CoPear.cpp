/*
 * Turns the settings of one correlation kind into engine runs. The kind's row in a single table
 * gives its title, action code and descriptor, and the kind also decides which inputs count: kinds
 * 4 and 10 use the list in Columnas, the others the boxes. Validar copies the boxes into Columnas,
 * so it must run before Trabajar hands that list to the engine. Trabajar builds one engine object
 * per calculation-group pass, and all passes write to the same output. Escritor and Leer depend on
 * the same line order and have to change together.
 */
#include "stats/CoPear.h"

#include <algorithm>

#include "model/Misc.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/CoInfo.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"
#include "study/EstudioActual.h"

namespace {

constexpr const char* kVariablesColumnas = "Variables de columnas";
constexpr const char* kVariablesFilas = "Variables de filas";
constexpr const char* kTituloGeneral = "Coeficientes de correlación";

struct DatosTipo {
    int tipo;
    const char* titulo;
    int codigo;
};

// Kinds 5, 6 and 7 have no row, so TipoCoPearValido rejects them. DescriptorCoPear uses a row's
// position as the index of its descriptor.
constexpr DatosTipo kTipos[] = {
    {1, "Coeficiente de correlación de Pearson", 58}, {2, "Coeficiente de correlación Parcial", 59},
    {3, "Coeficiente de correlación múltiple", 60},   {4, "Matriz de correlaciones", 61},
    {8, "Coeficiente de correlación de Spearman", 62}, {9, "Coeficiente de correlación Tau Kendall", 63},
    {10, "Coeficiente de correlación W Kendall", 64},  {11, "Prueba T de una muestra", 65},
};

const DatosTipo* Datos(int tipo) {
    for (const DatosTipo& d : kTipos)
        if (d.tipo == tipo) return &d;
    return nullptr;
}

bool Es(int tipo, std::initializer_list<int> tipos) { return std::find(tipos.begin(), tipos.end(), tipo) != tipos.end(); }

bool EsNumero(const std::string& texto) {
    // An empty separator falls back to the point, since front() on an empty string is undefined.
    const std::string s = TMisc::SeparadorDecimal();
    double x = 0.0;
    return numfmt::ParseNumber(texto, s.empty() ? '.' : s.front(), x);
}

}  // namespace

const std::vector<int>& TiposCoPear() {
    // A second list of the kinds in kTipos; a kind added to one has to be added to the other.
    static const std::vector<int> tipos{1, 2, 3, 4, 8, 9, 10, 11};
    return tipos;
}

bool TipoCoPearValido(int tipo) { return Datos(tipo) != nullptr; }

std::string CabeceraCoPear(int tipo) { return std::string(kCabeceraCorrelaciones) + " " + numfmt::IntToStr(tipo); }

std::string TituloCoPear(int tipo) { return TipoCoPearValido(tipo) ? Datos(tipo)->titulo : std::string(); }

int CodigoCoPear(int tipo) { return TipoCoPearValido(tipo) ? Datos(tipo)->codigo : -1; }

// The descriptors are built once, on the first call, in the order of kTipos. An unknown kind gets
// position 0, Pearson, which agrees with the constructor's fallback to kind 1.
const TDescriptorDialogo& DescriptorCoPear(int tipo) {
    static const std::vector<TDescriptorDialogo> descriptores = [] {
        std::vector<TDescriptorDialogo> d;
        for (const DatosTipo& t : kTipos)
            d.push_back({.titulo = t.titulo,
                         .cabecera = CabeceraCoPear(t.tipo),
                         .palabra = "correl",
                         .interprete = true,
                         .codigo = t.codigo,
                         .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::PasoMacro,
                                   PasoAceptacion::Trabajo, PasoAceptacion::Modal, PasoAceptacion::Historico,
                                   PasoAceptacion::Cerrar}});
        return d;
    }();
    const DatosTipo* datos = Datos(tipo);
    return descriptores[static_cast<std::size_t>(datos ? datos - kTipos : 0)];
}

// The prefix includes the space, so a bare "Correlaciones" gives none here, although Leer accepts
// it. "Correlaciones 8" gives 8; "Correlaciones 5" gives none, because 5 has no row in kTipos.
std::optional<int> TipoDeCabeceraCoPear(const std::string& linea) {
    const std::string prefijo = std::string(kCabeceraCorrelaciones) + " ";
    if (!linea.starts_with(prefijo)) return std::nullopt;
    int tipo = 0;
    if (!LeerEnteroDeLinea(std::string_view(linea).substr(prefijo.size()), tipo) || !TipoCoPearValido(tipo))
        return std::nullopt;
    return tipo;
}

std::vector<int> CandidatasCoPear() {
    std::vector<int> r;
    for (int i = 0; i < NumVariables(); ++i) {
        const int tipo = VariablePorIndice(i)->Objeto->TipoVisual();
        if (tipo == 3 || tipo == 4) r.push_back(i);
    }
    return r;
}

TCoPear::TCoPear(int tipo) : TDialogoMarco(DescriptorCoPear(tipo)), tipo_(TipoCoPearValido(tipo) ? tipo : 1) {
    Restablecer();
}

void TCoPear::Restablecer() {
    Columnas.clear();
    Var1.clear();
    Var3.clear();
    // For kind 11 this box holds the control value, not a variable, so it starts at zero instead
    // of empty.
    Var2 = tipo_ == 11 ? "0" : std::string();
}

// An empty box still takes its line, because Leer tells the three boxes apart by position. After
// Validar the column list also holds the boxes' contents, for kind 11 the control value too.
EscritorParametros TCoPear::Escritor() const {
    EscritorParametros e(CabeceraCoPear(tipo_));
    e.LineaVacia();
    e.Linea(kVariablesColumnas);
    for (const std::string& c : Columnas) e.Linea(c);
    e.LineaVacia();
    e.Linea(Var1);
    e.Linea(Var2);
    e.Linea(Var3);
    e.LineaVacia();
    e.Linea(TextoColas(Bilateral));
    return e;
}

bool TCoPear::Leer(LectorParametros& l) {
    const std::string titulo = Traducir(TituloCoPear(tipo_));
    std::string linea;
    // The number in the header only has to be a known kind; tipo_ keeps the value set at
    // construction.
    const bool cabecera = l.LeerLineaNoVacia(linea) && (linea == kCabeceraCorrelaciones || TipoDeCabeceraCoPear(linea));
    if (!cabecera) {
        MostrarError(Traducir("El fichero no contiene información de las correlaciones"), titulo);
        return false;
    }
    // The old settings are dropped only after the header is accepted, so a text of another sort
    // leaves them as they were.
    Restablecer();
    if (!l.LeerLineaNoVacia(linea) || linea != kVariablesColumnas) {
        MostrarError(Traducir("No se encuentran las variables de columnas"), titulo);
        return false;
    }
    // The blank line after the columns ends the list. An unknown name is reported and left out
    // without failing the read. For kind 11 a number here is the control value that Validar put
    // among the columns, so it passes without a message.
    while (l.LeerLinea(linea) && !linea.empty()) {
        if (linea == kVariablesFilas) continue;
        if (IndiceVariable(linea) >= 0) {
            Columnas.push_back(linea);
        } else if (!(tipo_ == 11 && EsNumero(linea))) {
            MostrarMensaje(Traducir("No se ha encontrado la variable de columna") + " " + linea, titulo);
        }
    }
    std::string* cajas[] = {&Var1, &Var2, &Var3};
    for (int c = 0; c < 3; ++c) {
        if (!l.LeerLinea(linea)) break;
        if (linea.empty()) continue;
        // The control value is taken as written; Validar checks later that it is a number.
        if (c == 1 && tipo_ == 11) {
            Var2 = linea;
        } else if (IndiceVariable(linea) >= 0) {
            *cajas[c] = linea;
        } else {
            MostrarMensaje(Traducir("No se ha encontrado la variable") + " " + linea, titulo);
        }
    }
    std::string cola;
    // Without a tails line Bilateral keeps its earlier value, since Restablecer does not touch it.
    if (l.LeerLineaNoVacia(cola)) Bilateral = EsBilateral(cola);
    return true;
}

std::optional<TRechazoDialogo> TCoPear::Validar() {
    const std::string titulo = Traducir(TituloCoPear(tipo_));
    const std::string general = Traducir(kTituloGeneral);
    // Clearing first keeps a repeated validation from adding the boxes again: for kind 1 a second
    // accept still leaves two columns, not four.
    if (!Es(tipo_, {4, 10})) Columnas.clear();
    if (Es(tipo_, {1, 2, 3, 8, 9})) {
        if (Var1.empty() || Var2.empty()) return Rechazar(Traducir("Falta definir variables"), titulo);
        Columnas.push_back(Var1);
        Columnas.push_back(Var2);
        if (Es(tipo_, {2, 3})) {
            if (Var3.empty()) return Rechazar(Traducir("Falta definir la variable") + " 2", titulo);
            Columnas.push_back(Var3);
        }
    }
    if (tipo_ == 11) {
        if (Var1.empty()) return Rechazar(Traducir("Falta definir la variable"), titulo);
        if (Var2.empty()) return Rechazar(Traducir("Falta definir el valor de control"), titulo);
        if (!EsNumero(Var2)) return Rechazar(Traducir("El valor de control no es correcto"), titulo);
        Columnas.push_back(Var1);
        Columnas.push_back(Var2);
    }
    if (Columnas.empty()) return Rechazar(Traducir("Debe las definir variables a analizar"), general);
    // Kinds 1, 8 and 9 have already received two columns from their boxes, so this can only reject
    // kind 4.
    if (Es(tipo_, {1, 4, 8, 9}) && Columnas.size() < 2)
        return Rechazar(Traducir("Debe definir 2 o más variables a analizar"), general);
    if (Es(tipo_, {2, 3}) && Columnas.size() != 3) return Rechazar(Traducir("Debe definir 3 variables a analizar"), titulo);
    if (tipo_ == 10 && Columnas.size() > kMaxVariablesWKendall)
        return Rechazar(Traducir("El máximo número de variables para W-Kendall es 25"), titulo);
    if (NumRegistrosSeleccionados() == 0) return Rechazar(Traducir("No hay registros de datos activos"), titulo);
    return std::nullopt;
}

bool TCoPear::Trabajar() {
    std::optional<SalidaResultados> resultados;
    // The output object is made here only when the caller set none, and it outlives the passes
    // that write to it.
    if (!Salida) resultados.emplace();
    SalidaEstadisticos& salida = Salida ? *Salida : *resultados;
    PasadasGruposCalculo(PrimerModo::Codigos).Recorrer([&](const PasadaGrupo& pasada) {
        // The engine expects the one-tailed choice, hence the negation. It keeps a reference to
        // pasada, so info must not outlive this callback.
        TFormCoInfo info(Columnas, tipo_, !Bilateral, pasada);
        // The result is not passed on: a group that cannot be computed says so in its own block
        // and does not stop the groups after it.
        info.Calcular(salida);
        return true;
    });
    return true;
}
