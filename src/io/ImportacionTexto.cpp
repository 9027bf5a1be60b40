#include "io/ImportacionTexto.h"

#include <algorithm>

#include "io/ColumnaNumerica.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConversionTipo.h"
#include "study/Estudi.h"

namespace {

constexpr int kBloqueRegistros = 1 << 12;
constexpr std::int32_t kLongitudAlfanumerica = 2048;
constexpr int kTipoAlfanumerico = 5;
constexpr int kTipoNumerico = 3;

bool MarcaQueConserva(std::string_view campo) { return campo == "-" || campo == "&"; }

// Line numbers of the data, from the first data line to the end of the file.
int NumRegistrosDatos(const OpcionesTexto& o, const FicheroTexto& f) {
    return std::max(0, f.NumLineas() - o.primeraLinea + 1);
}

std::vector<GuiaTipo> GuiarTipos(const OpcionesTexto& o, const FicheroTexto& f, int columnas) {
    const PartidorLinea partidor(o);
    std::vector<GuiaTipo> guias(static_cast<std::size_t>(columnas));
    for (int n = o.primeraLinea; n <= f.NumLineas(); ++n) {
        partidor.RecorrerVistas(f.Linea(n), columnas, [&](int k, std::string_view campo) {
            GuiaTipo& guia = guias[static_cast<std::size_t>(k)];
            if (campo.empty() || campo == "." || guia.Decidida()) return;
            guia.Ver(campo, ClasificarValor(campo, o.decimal, o.lista));
        });
    }
    return guias;
}

// The variables, each converted at once to the type its column guessed.
bool CrearVariables(TEstudi& e, const MuestraTexto& m, const PartidorLinea& partidor,
                    const std::vector<GuiaTipo>& guias) {
    std::vector<std::string> nombres;
    if (m.hayNombres) partidor.Partir(m.nombres, nombres);
    const int columnas = static_cast<int>(guias.size());
    TformBarPro::Iniciar("Creando variables de importación", columnas);
    for (int k = 0; k < columnas; ++k) {
        std::string nombre;
        e.NombreLegible(NombreColumna(nombres, k), nombre);
        const int v = e.CrearVariable(nombre, kTipoAlfanumerico);
        const int tipo = guias[static_cast<std::size_t>(k)].Tipo();
        if (v < 0 || (tipo != kTipoAlfanumerico && !CambiarTipoVariable(e, v, tipo, false, true, false))) {
            TformBarPro::Terminar();
            MostrarError("No se pueden crear todas las variables", kTituloImportacionTexto);
            return false;
        }
        if (tipo == kTipoAlfanumerico) {
            e.Variable(v)->Longitud = kLongitudAlfanumerica;
            e.Variable(v)->SetDecimales(0);
        }
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    return true;
}

// The fields of the data lines, a block of records at a time, column by
// column: numeric columns read their plain numbers, the others go as texts.
void EscribirRegistros(TEstudi& e, const OpcionesTexto& o, const FicheroTexto& f, const std::vector<GuiaTipo>& guias,
                       int primero) {
    const PartidorLinea partidor(o);
    const int columnas = static_cast<int>(guias.size());
    const int total = NumRegistrosDatos(o, f);
    TformBarPro::Iniciar("Cargando datos de importación", total);
    TformBarPro::MostrarSubmensaje("Registros leidos");
    std::vector<bool> numerica(guias.size());
    for (std::size_t k = 0; k < guias.size(); ++k) numerica[k] = guias[k].Tipo() == kTipoNumerico;
    std::vector<std::vector<std::string>> textos(guias.size());
    std::vector<ColumnaNumerica> numeros(guias.size(), ColumnaNumerica(o.decimal, o.lista));
    for (int desde = 0; desde < total; desde += kBloqueRegistros) {
        const int n = std::min(kBloqueRegistros, total - desde);
        for (std::size_t k = 0; k < guias.size(); ++k) {
            if (numerica[k]) numeros[k].Iniciar(n);
            else textos[k].assign(static_cast<std::size_t>(n), std::string());
        }
        for (int i = 0; i < n; ++i) {
            partidor.RecorrerVistas(f.Linea(o.primeraLinea + desde + i), columnas, [&](int k, std::string_view campo) {
                const auto c = static_cast<std::size_t>(k);
                if (numerica[c]) numeros[c].Poner(i, campo);
                else if (campo != ".")
                    textos[c][static_cast<std::size_t>(i)] = AjustarSeparadores(std::string(campo), o.decimal, o.lista);
            });
            TformBarPro::Avanzar();
        }
        for (int k = 0; k < columnas; ++k) {
            const auto c = static_cast<std::size_t>(k);
            if (numerica[c]) numeros[c].Escribir(e, k, primero + desde);
            else e.EscribirTextos(k, primero + desde, textos[c]);
        }
    }
    TformBarPro::Terminar();
}

}  // namespace

bool LeerMuestra(const OpcionesTexto& o, const FicheroTexto& f, MuestraTexto& m) {
    m = MuestraTexto{};
    if (o.lineaNombres > 0) {
        if (o.lineaNombres > f.NumLineas()) return false;
        m.hayNombres = true;
        m.nombres = std::string(f.Linea(o.lineaNombres));
    }
    for (int n = o.primeraLinea; n <= f.NumLineas() && static_cast<int>(m.lineas.size()) < kLineasMuestra; ++n)
        m.lineas.emplace_back(f.Linea(n));
    return !m.lineas.empty();
}

std::vector<std::string> PrimerasLineas(const FicheroTexto& f) {
    std::vector<std::string> lineas;
    for (int n = 1; n <= std::min(kLineasMuestra, f.NumLineas()); ++n)
        lineas.push_back(cp1252::Left(f.Linea(n), kAnchoLineaMuestra));
    return lineas;
}

std::string NombreColumna(const std::vector<std::string>& nombres, int k) {
    const std::size_t i = static_cast<std::size_t>(k);
    if (i < nombres.size() && !nombres[i].empty()) return cp1252::Upper(nombres[i]);
    return "VAR" + numfmt::IntToStr(k + 1);
}

std::vector<std::vector<std::string>> VistaPrevia(const OpcionesTexto& o, const MuestraTexto& m) {
    const PartidorLinea partidor(o);
    const int columnas = m.lineas.empty() ? 0 : std::min(kColumnasVistaPrevia, partidor.NumeroColumnas(m.lineas[0]));
    std::vector<std::string> nombres;
    if (m.hayNombres) partidor.Partir(m.nombres, nombres);
    std::vector<std::vector<std::string>> filas(1, std::vector<std::string>(1));
    for (int k = 0; k < columnas; ++k) filas[0].push_back(NombreColumna(nombres, k));
    for (std::size_t i = 0; i < m.lineas.size(); ++i) {
        std::vector<std::string> fila(static_cast<std::size_t>(columnas) + 1);
        fila[0] = numfmt::IntToStr(static_cast<std::int64_t>(i) + 1);
        partidor.Recorrer(m.lineas[i], columnas,
                          [&](int k, std::string campo) { fila[static_cast<std::size_t>(k) + 1] = std::move(campo); });
        filas.push_back(std::move(fila));
    }
    return filas;
}

void GuiaTipo::Ver(std::string_view campo, ClaseValor clase) {
    if (decidido_) return;
    const int c = static_cast<int>(clase);
    if (tipo_ == 0) {
        tipo_ = c;
        decidido_ = clase == ClaseValor::Alfanumerico;
        return;
    }
    const bool sigue = c == tipo_ || (tipo_ == static_cast<int>(ClaseValor::Multiple) && clase == ClaseValor::Numerico);
    if (sigue) return;
    if (tipo_ == static_cast<int>(ClaseValor::Numerico) && clase == ClaseValor::Multiple) {
        tipo_ = c;
    } else if (!MarcaQueConserva(campo)) {
        tipo_ = kTipoAlfanumerico;
        decidido_ = true;
    }
}

int GuiaTipo::Tipo() const { return tipo_ == 0 ? kTipoAlfanumerico : tipo_; }

bool ImportarTexto(TEstudi& e, const OpcionesTexto& o) {
    std::string mensaje;
    if (ValidarOpcionesTexto(o, mensaje) != CampoOpciones::Ninguno) {
        MostrarError(mensaje, kTituloVerResultados);
        return false;
    }
    FicheroTexto f;
    if (!f.Abrir(o.fichero, o.msdos, mensaje)) {
        MostrarError(mensaje, kTituloImportacionTexto);
        return false;
    }
    MuestraTexto m;
    if (!LeerMuestra(o, f, m)) {
        MostrarError(Traducir(kTextoLineasInsuficientes) + "\r" + UbicacionEnFichero(o.fichero, f.NumLineas(), 0),
                     kTituloVerResultados);
        return false;
    }
    const PartidorLinea partidor(o);
    const int columnas = partidor.NumeroColumnas(m.lineas.front());
    if (columnas > kMaxColumnasTexto) {
        MostrarError(Traducir("No se pueden crear todas las variables") + "\r" +
                         UbicacionEnFichero(o.fichero, o.primeraLinea, kMaxColumnasTexto + 1),
                     kTituloImportacionTexto);
        return false;
    }
    const std::vector<GuiaTipo> guias = GuiarTipos(o, f, columnas);
    if (!CrearVariables(e, m, partidor, guias)) return false;
    const int registros = NumRegistrosDatos(o, f);
    const int primero = registros > 0 ? e.AnadirRegistros(registros) : 0;
    if (primero < 0) {
        MostrarError("No se pueden crear más registros de datos", kTituloImportacionTexto);
        return false;
    }
    EscribirRegistros(e, o, f, guias, primero);
    e.Seleccionar("", "");
    return true;
}
