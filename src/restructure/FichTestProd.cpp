#include "restructure/FichTestProd.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "formula/Evaluador.h"
#include "macros/FicheroParametrosDialogo.h"
#include "macros/Macro.h"
#include "model/Variable.h"
#include "model/VariableFisica.h"
#include "model/VariableValores.h"
#include "restructure/CopiaSubfichero.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/FicheroEstudio.h"
#include "transform/EscrituraValor.h"
#include "transform/ProgresoTemporizado.h"
#include "transform/Reem.h"

namespace {

constexpr const char* kSeccionExpresiones = "Expresiones";
constexpr const char* kSeccionProducto = "Producto";
constexpr const char* kSeccionDestino = "Archivo Destino";
constexpr const char* kClaveSobrescribir = "Sobrescribir";
constexpr const char* kCeldaVacia = "#";
constexpr int kEntradaCategoria = 0;
constexpr int kEntradaMultiple = 1;
constexpr int kEntradaFecha = 5;
constexpr int kEntradaHora = 6;
constexpr int kPrimeraNoDestino = 7;
constexpr int kLongitudNueva = 8;
constexpr int kDecimalesNueva = 4;

std::string Titulo() { return Traducir(kTituloFichTestProd); }

std::string ConGuiones(std::string nombre) {
    std::replace(nombre.begin(), nombre.end(), ' ', '_');
    return nombre;
}

// A name as the grid shows it, quoted when it holds a blank.
std::string SinComillas(const std::string& nombre) {
    const std::string t = SinBlancos(nombre);
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') return t.substr(1, t.size() - 2);
    return t;
}

// A value read from a variable suits the destination: coded, multiple, date
// and time destinations take only what reads as theirs, the others anything.
bool ValorAdmitido(const std::string& valor, int entrada) {
    const bool estricta =
        entrada == kEntradaCategoria || entrada == kEntradaMultiple || entrada == kEntradaFecha || entrada == kEntradaHora;
    return !estricta || (!EsMarcaOVacioReem(valor) && ValorSintacticoReem(valor, entrada));
}

// The copy column of a multiple row merges: "+" or a code list; a variable's
// name there only tells where the value came from.
bool EsFusion(const std::string& copiar) {
    return !copiar.empty() && (copiar == "+" || IndiceVariable(SinComillas(copiar)) < 0);
}

std::string Trimmed(const std::string& linea) { return SinBlancos(linea); }

std::string OAlmohadilla(const std::string& t) { return t.empty() ? kCeldaVacia : t; }
std::string SinAlmohadilla(const std::string& t) { return t == kCeldaVacia ? std::string() : t; }

}  // namespace

const TDescriptorDialogo& DescriptorFichTestProd() {
    using P = PasoAceptacion;
    static const TDescriptorDialogo d{.titulo = kTituloFichTestProd,
                                      .cabecera = kCabeceraFichTestProd,
                                      .palabra = "codaut",
                                      .interprete = true,
                                      .codigo = 90,
                                      .repeticion = kRepeticionReem,
                                      .nuncaSobrescribir = true,
                                      .orden = {P::Validacion, P::PasoMacro, P::Repeticion, P::Trabajo, P::Modal,
                                                P::Historico, P::Cerrar},
                                      .historico = kAccionFichTestProd};
    return d;
}

bool EsTextoFichTestProd(const std::vector<std::string>& lineas) {
    std::size_t i = 0;
    const auto siguienteNoVacia = [&]() -> std::string {
        while (i < lineas.size() && Trimmed(lineas[i]).empty()) ++i;
        return i < lineas.size() ? Trimmed(lineas[i++]) : std::string();
    };
    const std::string cabecera = siguienteNoVacia();
    if (cabecera == kCabeceraFichTestProd) return true;
    if (cabecera != kCabeceraAntiguaFichTestProd || siguienteNoVacia() != kSeccionExpresiones) return false;
    // Rows of ten cells, an empty line, then the product section.
    while (i < lineas.size() && !Trimmed(lineas[i]).empty()) i += kColumnasTestProd;
    return i + 1 < lineas.size() && Trimmed(lineas[i + 1]) == kSeccionProducto;
}

TFichTestProd::TFichTestProd() : TDialogoMarco(DescriptorFichTestProd()), segundo_(std::make_unique<TEstudi>()) {}

TFichTestProd::~TFichTestProd() = default;

EscritorParametros TFichTestProd::Escritor() const {
    EscritorParametros w(kCabeceraFichTestProd);
    w.LineaVacia();
    w.Linea(kSeccionExpresiones);
    std::vector<TFilaTestProd> filas = Filas;
    filas.push_back({});
    for (const TFilaTestProd& f : filas)
        for (const std::string& celda : f) w.Linea(OAlmohadilla(celda));
    w.LineaVacia();
    w.Linea(kSeccionProducto);
    w.Linea(Producto);
    w.LineaVacia();
    w.Linea(kSeccionDestino);
    w.Linea(Destino);
    if (Sobrescribir) w.Linea(kClaveSobrescribir);
    return w;
}

bool TFichTestProd::Leer(LectorParametros& lector) {
    const std::string titulo = Titulo();
    std::string linea;
    if (!EsTextoFichTestProd(lector.Lineas()) || !lector.LeerLineaNoVacia(linea)) {
        MostrarError(MensajeNoContiene(lector.Fichero(), Traducir("información de reemplazar")), titulo);
        return false;
    }
    Filas.clear();
    Producto.clear();
    Destino.clear();
    Sobrescribir = false;
    if (!lector.LeerLineaNoVacia(linea) || linea != kSeccionExpresiones) {
        MostrarError(Traducir("No se encuentran las expresiones"), titulo);
        return false;
    }
    std::string primera;
    while (lector.LeerLinea(primera) && !primera.empty()) {
        TFilaTestProd f{};
        f[0] = SinAlmohadilla(primera);
        for (int c = 1; c < kColumnasTestProd; ++c)
            if (lector.LeerLinea(linea)) f[static_cast<std::size_t>(c)] = SinAlmohadilla(linea);
        Filas.push_back(std::move(f));
    }
    if (lector.LeerLinea(linea) && Trimmed(linea) == kSeccionProducto && lector.LeerLinea(linea)) Producto = linea;
    if (lector.LeerLinea(linea) && lector.LeerLinea(linea) && Trimmed(linea) == kSeccionDestino &&
        lector.LeerLinea(linea))
        Destino = linea;
    if (lector.LeerLineaNoVacia(linea) && linea == kClaveSobrescribir) Sobrescribir = true;
    if (!Filas.empty() && FilaVaciaTestProd(Filas.back())) Filas.pop_back();
    return true;
}

void TFichTestProd::NombrarDestinos() {
    int binarizadas = 0;
    for (TFilaTestProd& f : Filas) {
        if (!SinBlancos(f[kTpDestino]).empty()) {
            f[kTpDestino] = ConGuiones(SinBlancos(f[kTpDestino]));
            continue;
        }
        for (int c = kTpProducto; c >= kTpCopiar; --c) {
            const std::string celda = SinBlancos(f[static_cast<std::size_t>(c)]);
            if (celda.empty()) continue;
            f[kTpDestino] = ConGuiones(celda);
            if (c == kTpBinarizar) f[kTpDestino] += "_" + std::to_string(binarizadas++ / 2 + 1);
            break;
        }
    }
}

std::optional<TRechazoDialogo> TFichTestProd::Validar() {
    rechazo_.reset();
    rechazo_ = ComprobarFilas();
    if (!rechazo_) rechazo_ = ComprobarDestino();
    return rechazo_;
}

std::optional<TRechazoDialogo> TFichTestProd::ComprobarFilas() {
    const std::string titulo = Titulo();
    const auto informar = [&](const std::string& mensaje, int columna, int fila) {
        MostrarMensaje(mensaje, titulo);
        return std::optional<TRechazoDialogo>(TRechazoDialogo{mensaje, titulo, columna, fila});
    };
    for (std::size_t i = 0; i < Filas.size(); ++i)
        if (SinBlancos(Filas[i][kTpProducto]) == kMarcaProducto && SinBlancos(Filas[i][kTpDestino]).empty())
            return informar(Traducir("Existen variables de producto sin variable destino"), kTpDestino,
                            static_cast<int>(i) + 1);
    NombrarDestinos();
    const bool sinValor = Filas.empty() || (Filas.size() == 1 && Filas[0][kTpDestino].empty() &&
                                            SinBlancos(Filas[0][kTpTipo]).empty() &&
                                            SinBlancos(Filas[0][kTpValor]).empty());
    if (sinValor) return informar(Traducir("Hay que introducir algún valor"), kTpDestino, 1);
    for (std::size_t i = 0; i < Filas.size(); ++i) {
        bool fin = false;
        if (auto rechazo = ComprobarFila(static_cast<int>(i), fin)) return rechazo;
        if (fin) break;
    }
    return std::nullopt;
}

std::optional<TRechazoDialogo> TFichTestProd::ComprobarFila(int i, bool& fin) {
    TFilaTestProd& f = Filas[static_cast<std::size_t>(i)];
    const int fila = i + 1;
    for (int c = kTpDestino; c <= kTpCopiar; ++c) f[static_cast<std::size_t>(c)] = SinBlancos(f[static_cast<std::size_t>(c)]);
    if (f[kTpDestino].empty() && f[kTpTipo].empty() && f[kTpValor].empty() && f[kTpCondicion].empty() &&
        f[kTpCopiar].empty())
        return std::nullopt;
    const std::string titulo = Titulo();
    const auto rechazar = [&](std::string mensaje, int columna) {
        return std::optional<TRechazoDialogo>(Rechazar(std::move(mensaje), titulo, columna, fila));
    };
    const int existente = segundo_->IndiceVariable(f[kTpDestino]);
    if (existente >= 0) TextoTipoVariable(segundo_->Variable(existente)->TipoVisual(), f[kTpTipo]);
    const int entrada = EntradaDeNombreReem(f[kTpTipo]);
    if (entrada >= kPrimeraNoDestino)
        return rechazar(Traducir("La variable destino no puede ser expresión aritmética ni virtual"), kTpTipo);
    if (entrada < 0) return rechazar(Traducir("El tipo de Variable es incorrecto"), kTpTipo);
    if (existente < 0) {
        if (!NombreVariableValido(*segundo_, -1, f[kTpDestino]))
            return rechazar(Traducir("Debe definir un nombre correcto para la variable"), kTpDestino);
        const int v = segundo_->CrearVariable(f[kTpDestino], TiposReem()[static_cast<std::size_t>(entrada)]);
        if (v < 0) return rechazar(Traducir("No hay memoria para crear nueva variable"), kTpDestino);
        segundo_->Variable(v)->Longitud = kLongitudNueva;
        segundo_->Variable(v)->SetDecimales(kDecimalesNueva);
    }
    const std::string& valor = f[kTpValor];
    const std::string& condicion = f[kTpCondicion];
    if (fila == static_cast<int>(Filas.size()) && Filas.size() > 1 && valor.empty() && condicion.empty()) {
        fin = true;
        return std::nullopt;
    }
    const std::string referencia = NombreReferencia(valor);
    if (!referencia.empty()) {
        if (IndiceVariable(referencia) < 0)
            return rechazar(Traducir("La variable") + " " + referencia + Traducir(", no es una variable del estudio"),
                            kTpValor);
    } else if (!EsMarcaOVacioReem(valor) && IndiceVariable(valor) < 0 && !ValorSintacticoReem(valor, entrada)) {
        return rechazar(MensajeValorReem(valor, entrada), kTpValor);
    }
    const std::string& copiar = f[kTpCopiar];
    if (entrada == kEntradaMultiple && EsFusion(copiar) && copiar != "+" &&
        !ValorSintacticoReem(copiar, kEntradaMultiple))
        return rechazar(MensajeValorReem(copiar, kEntradaMultiple), kTpCopiar);
    bool cumple = false;
    if (!condicion.empty() && !EvaluarCondicionActual(condicion, cumple))
        return rechazar(Traducir("La expresión lógica") + " " + condicion + " " + Traducir("no es correcta"),
                        kTpCondicion);
    if (NumRegistrosSeleccionados() == 0) return rechazar(Traducir("No hay registros de datos activos"), kTpDestino);
    return std::nullopt;
}

std::string TFichTestProd::DestinoConExtension() const {
    const std::string destino = SinBlancos(Destino);
    return destino.empty() ? destino : ConExtensionEstudio(destino);
}

std::optional<TRechazoDialogo> TFichTestProd::ComprobarDestino() {
    const std::string titulo = Titulo();
    const std::string fichero = DestinoConExtension();
    if (fichero.empty()) return Rechazar(Traducir("Debe definir el nombre del archivo de destino"), titulo);
    if (EsFicheroDelEstudio(fichero, EstudioActual().NombreFichero))
        return Rechazar(Traducir("El archivo de destino no puede ser el del estudio abierto"), titulo);
    std::error_code error;
    if (Sobrescribir || !std::filesystem::exists(fichero, error)) return std::nullopt;
    if (EjecutandoMacros() || ReproduciendoHistorico())
        return Rechazar(Traducir("El fichero ya existe"), Traducir("Guardar estudio"));
    if (Preguntar(MensajeSubfichero("El fichero %s ya existe. ¿Desea reemplazarlo?", {fichero}),
                  Traducir("Guardar estudio")) != kRespuestaSi)
        return TRechazoDialogo{Traducir("El fichero ya existe"), Traducir("Guardar estudio")};
    Sobrescribir = true;
    return std::nullopt;
}

void TFichTestProd::EvaluarFila(const TFilaTestProd& f, int destino, TProgresoTemporizado& progreso) {
    TEstudi& origen = EstudioActual();
    TEstudi& segundo = *segundo_;
    std::vector<std::uint8_t> cumple;
    const bool condicion = !f[kTpCondicion].empty();
    if (condicion && !RegistrosQueCumplen(origen, f[kTpCondicion], cumple)) return;

    const std::string& valor = f[kTpValor];
    const std::string referencia = NombreReferencia(valor);
    const int fuente = valor.empty() ? -1 : IndiceVariable(referencia.empty() ? valor : referencia);
    const int peso = f[kTpPeso].empty() ? -1 : IndiceVariable(SinComillas(f[kTpPeso]));
    const int multiple = f[kTpMultiple].empty() ? -1 : IndiceVariable(SinComillas(f[kTpMultiple]));
    const int comparada = f[kTpComparacion].empty() ? -1 : IndiceVariable(SinComillas(f[kTpComparacion]));
    const int producto = IndiceVariable(SinComillas(Producto));
    const int entrada = EntradaDeTipoReem(segundo.Variable(destino)->TipoVisual());
    const bool desdeVariable = fuente >= 0 || peso >= 0 || multiple >= 0;
    const bool fusion = entrada == kEntradaMultiple && EsFusion(f[kTpCopiar]);

    std::unordered_map<std::string, std::string> valoresPeso;
    if (peso >= 0)
        for (int c = 0; c < origen.Variable(peso)->NumCodigos(); ++c)
            valoresPeso.emplace(origen.Variable(peso)->DefinicionCodigo(c), ValorNumericoCodigo(origen, peso, c));
    std::unordered_set<std::string> codigosProducto;
    if (comparada >= 0 && producto >= 0)
        for (int c = 0; c < origen.Variable(producto)->NumCodigos(); ++c)
            codigosProducto.insert(origen.Variable(producto)->DefinicionCodigo(c));
    // A coded variable's text follows from its stored number: each number is
    // compared as text once.
    const auto* codificada =
        comparada >= 0 ? dynamic_cast<const TVariableValores<std::int32_t>*>(origen.Variable(comparada)) : nullptr;
    std::unordered_map<std::int32_t, bool> comparados;
    const auto esCodigoProducto = [&](int r) {
        const auto porTexto = [&] {
            const std::string comparado = origen.LeerValor(r, comparada);
            return !comparado.empty() && codigosProducto.contains(comparado);
        };
        if (!codificada) return porTexto();
        const std::int32_t numero = codificada->Valor(r);
        if (const auto it = comparados.find(numero); it != comparados.end()) return it->second;
        return comparados.emplace(numero, porTexto()).first->second;
    };
    std::vector<double> quitar;
    if (fusion && f[kTpCopiar] != "+") LeerCodigosReem(f[kTpCopiar], quitar);

    TEscrituraValor constante(segundo, destino, valor);
    TEscrituraValor cero(segundo, destino, "0");
    const std::vector<std::uint8_t>& seleccion = origen.Seleccion().Bytes();
    const int n = std::min<int>(origen.NumRegistros(), static_cast<int>(seleccion.size()));
    std::vector<double> actuales;
    std::vector<double> nuevos;
    for (int r = 0; r < n; ++r) {
        const auto k = static_cast<std::size_t>(r);
        if (seleccion[k] != TVariableBooleana::kVerdadero || (condicion && cumple[k] == 0)) continue;
        progreso.Avanzar();
        if (comparada >= 0 && !esCodigoProducto(r)) {
            if (!fusion) cero.Escribir(r);
            continue;
        }
        if (!desdeVariable && !fusion) {
            constante.Escribir(r);
            continue;
        }
        std::string texto = fuente >= 0 ? origen.LeerValor(r, fuente) : valor;
        if (peso >= 0) {
            texto = origen.LeerValor(r, peso);
            if (const auto it = valoresPeso.find(texto); it != valoresPeso.end()) texto = it->second;
        }
        if (multiple >= 0) {
            texto.clear();
            for (const char c : origen.LeerValor(r, multiple)) texto += c == ';' ? Separador : std::string(1, c);
        }
        if (desdeVariable && !ValorAdmitido(texto, entrada)) {
            ++rechazados_;
            continue;
        }
        if (!fusion || EsMarcaOVacioReem(texto)) {
            segundo.EscribirValor(r, destino, texto);
            continue;
        }
        // The codes at the record, the listed ones out, the value's ones in.
        if (!LeerCodigosReem(segundo.LeerValor(r, destino), actuales)) actuales.clear();
        std::erase_if(actuales, [&](double c) { return std::find(quitar.begin(), quitar.end(), c) != quitar.end(); });
        if (!LeerCodigosReem(texto, nuevos) || !UnirCodigosReem(actuales, nuevos)) {
            ++rechazados_;
            continue;
        }
        segundo.EscribirValor(r, destino, TextoCodigosReem(actuales));
    }
}

void TFichTestProd::EvaluarRejilla() {
    TEstudi& origen = EstudioActual();
    if (segundo_->NumVariables() > 0 && segundo_->NumRegistros() < origen.NumRegistros())
        segundo_->AnadirRegistros(origen.NumRegistros() - segundo_->NumRegistros());
    const long long pasos = static_cast<long long>(origen.NumRegistrosSeleccionados()) * static_cast<long long>(Filas.size());
    TProgresoTemporizado progreso(Traducir("Reemplazando"), static_cast<int>(std::min<long long>(pasos, INT32_MAX)));
    for (const TFilaTestProd& f : Filas) {
        const int destino = f[kTpDestino].empty() ? -1 : segundo_->IndiceVariable(f[kTpDestino]);
        if (destino >= 0) EvaluarFila(f, destino, progreso);
    }
    if (rechazados_ != 0)
        MostrarMensaje(Traducir("Han sido rechazados") + " " + std::to_string(rechazados_) +
                           Traducir(" registros erroneos"),
                       Titulo());
}

bool TFichTestProd::Trabajar() {
    TEstudi& origen = EstudioActual();
    EvaluarRejilla();
    const bool guardado = GuardarEstudio(*segundo_, DestinoConExtension(), true);
    ActivarEstudio(&origen);
    if (!guardado) {
        MostrarError(Traducir("Error al guardar el estudio"), Traducir("Guardar estudio..."));
        return false;
    }
    segundo_ = std::make_unique<TEstudi>();
    return true;
}
