// Reading the study file and the in-memory image. Everything is read into a
// fresh study, which replaces the target's contents only after a whole read.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formula/AnaLex.h"
#include "model/Misc.h"
#include "model/VariableFisica.h"
#include "platform/Cp1252.h"
#include "platform/Files.h"
#include "shell/ShellServices.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/FicheroEstudio.h"
#include "study/MantenimientoFormulas.h"

namespace {

constexpr const char* kPonderacion = "PONDERACIÓN";
// A variable-list entry holds at least its type byte and two text lengths.
constexpr std::size_t kMinEntrada = 9;

// Told the offset up to which the bytes were parsed, for good, after each
// variable; the file reader gives that memory back (nothing for an image).
using Leido = std::function<void(std::size_t hasta)>;

// Makes the study being read the variables' environment while it is read.
class EntornoDeLectura {
public:
    explicit EntornoDeLectura(const TEstudi& e) : anterior_(FijarEntornoVariables(&e)) {}
    ~EntornoDeLectura() { FijarEntornoVariables(anterior_); }
    EntornoDeLectura(const EntornoDeLectura&) = delete;
    EntornoDeLectura& operator=(const EntornoDeLectura&) = delete;

private:
    const TEntornoVariables* anterior_;
};

// The loading progress display, ended however the read ends.
class ProgresoCarga {
public:
    ProgresoCarga(bool activo, int variables) : activo_(activo) {
        if (activo_) TformBarPro::Iniciar("Cargando estudio", variables / 5);
    }
    ~ProgresoCarga() { Terminar(); }
    ProgresoCarga(const ProgresoCarga&) = delete;
    ProgresoCarga& operator=(const ProgresoCarga&) = delete;
    void Paso(int i) const {
        if (activo_ && i % 5 == 0) TformBarPro::Avanzar();
    }
    void Terminar() {
        if (activo_) TformBarPro::Terminar();
        activo_ = false;
    }

private:
    bool activo_;
};

bool LeerMagic(ByteReader& r) {
    std::string magic;
    return r.ReadBytes(kLongitudMagic, magic) && magic == MagicEstudio();
}

// Field 6: creates each variable by its type number; a type with no class
// refuses the file. "PONDERACIÓN" of a weighting type becomes the weight.
// The names as read go to leidos.
bool LeerListaVariables(TEstudi& e, ByteReader& r, int n, bool soloNumerica, std::vector<std::string>& leidos,
                        std::vector<NombreCambiado>& cambiados) {
    for (int i = 0; i < n; ++i) {
        std::uint8_t tipo = 0;
        std::string nombre;
        std::string validos;
        if (!r.ReadU8(tipo) || !r.ReadText(nombre) || !r.ReadText(validos)) return false;
        leidos.push_back(nombre);
        const int indice = CrearVariableLeida(e, nombre, tipo, cambiados);
        if (indice < 0) return r.Fail();
        e.Variable(indice)->SetValoresValidos(validos);
        const bool pesa = soloNumerica ? tipo == 3 : (tipo == 3 || tipo == 4 || tipo == 13);
        if (pesa && nombre == kPonderacion) {
            e.Opciones.Pon = true;
            e.Opciones.VarPon = indice;
        }
    }
    return true;
}

bool LeerEnteros(ByteReader& r, std::vector<int>& lista) {
    std::int32_t n = 0;
    if (!r.ReadCount(n, 4)) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        std::int32_t v = 0;
        if (!r.ReadI32(v)) return false;
        lista.push_back(v);
    }
    return true;
}

bool LeerBloqueados(TPropietats& p, ByteReader& r) {
    std::string condicion;
    if (!LeerEnteros(r, p.BloqRegistros) || !LeerEnteros(r, p.BloqRegistrosCond) || !r.ReadText(condicion))
        return false;
    if (!condicion.empty()) p.CondBloq = condicion;
    return true;
}

// A definition record repeats the name of the variable list; one that names
// another variable is damage. The variable keeps the name it was created with.
bool LeerDefinicion(TEstudi& e, int i, const std::string& leido, ByteReader& r, bool conDatos) {
    TVariable& v = *e.Variable(i);
    const std::string nombre = v.Nombre();
    if (!v.LeerDeStream(r, conDatos) || v.Nombre() != leido) return false;
    if (nombre != leido) e.FijarNombreVariable(i, nombre);
    return true;
}

// Fields 5 to 10, after the options record.
bool LeerSeccionPrincipal(TEstudi& e, ByteReader& r, bool conDatos, bool conProgreso, bool soloNumerica,
                          std::vector<NombreCambiado>& cambiados, const Leido& leido = {}) {
    std::int32_t n = 0;
    if (!r.ReadCount(n, kMinEntrada)) return false;
    ProgresoCarga progreso(conProgreso, n);
    std::vector<std::string> leidos;
    if (!LeerListaVariables(e, r, n, soloNumerica, leidos, cambiados) || !e.Bases.LeerDeStream(r)) return false;
    for (int i = 0; i < n; ++i) {
        if (!LeerDefinicion(e, i, leidos[static_cast<std::size_t>(i)], r, conDatos)) return r.Fail();
        if (leido) leido(r.Offset());
        progreso.Paso(i);
    }
    if (!e.Grupos.LeerDeStream(r)) return r.Fail();
    return e.Opciones.HayBloqueos == 0 || LeerBloqueados(e.Opciones, r);
}

// A trailing block: int32 size and that many bytes. A size of 0 or less
// carries nothing and leaves bloque empty.
bool LeerBloque(ByteReader& r, std::optional<ByteReader>& bloque) {
    bloque.reset();
    ByteReader mira = r;
    std::int32_t n = 0;
    if (!mira.ReadI32(n)) return r.Fail();
    if (n <= 0) return r.Skip(4);
    ByteReader b;
    if (!r.ReadBlock(b)) return false;
    bloque = b;
    return true;
}

// A trailing block whose contents do not read stops the file where the
// block's own read stopped.
bool Detenido(ByteReader& r, const std::optional<ByteReader>& b) {
    if (b) r.FailAt(b->Failed() ? b->FailOffset() : b->Offset());
    return false;
}

// Fields 11 to 14.
bool LeerBloquesAmpliacion(TEstudi& e, ByteReader& r, bool conDatos, const Leido& leido) {
    std::optional<ByteReader> b;
    if (!LeerBloque(r, b)) return false;
    // A short options extension keeps the settings' values for what it lacks.
    if (b) e.Opciones.LeerAmpliacion(*b);
    if (!LeerBloque(r, b)) return false;
    if (b && !e.Bases.LeerExtrasDeStream(*b)) return Detenido(r, b);
    for (int i = 0; i < e.NumVariables(); ++i) {
        if (!LeerBloque(r, b)) return false;
        if (b && !e.Variable(i)->LeerDatosDeStream(*b, conDatos)) return Detenido(r, b);
        leido(r.Offset());
    }
    return LeerBloque(r, b);
}

// Fields 11 to 16, each group only while the file goes on.
bool LeerBloquesFinales(TEstudi& e, ByteReader& r, bool conDatos, const Leido& leido) {
    if (r.AtEnd()) return true;
    if (!LeerBloquesAmpliacion(e, r, conDatos, leido)) return false;
    if (r.AtEnd()) return true;
    std::optional<ByteReader> b;
    if (!LeerBloque(r, b)) return false;
    if (b && !(e.BasesCodigos.LeerDeStream(*b) && e.BasesCodigos.LeerExtrasDeStream(*b))) return Detenido(r, b);
    if (r.AtEnd()) return true;
    if (!LeerBloque(r, b)) return false;
    for (int i = 0; b && i < e.NumVariables(); ++i)
        if (!e.Variable(i)->LeerAmpliacion(*b)) return Detenido(r, b);
    return true;
}

bool CopiarLista(TBaseList& origen, TBaseList& destino) {
    ByteWriter w;
    origen.GuardarEnStream(w);
    origen.GuardarExtras(w);
    ByteReader r(w.Bytes());
    return destino.LeerDeStream(r) && destino.LeerExtrasDeStream(r);
}

// Moves what a read filled from the fresh study into the target.
void Trasladar(TEstudi& origen, TEstudi& destino) {
    destino.VaciarVariables();
    destino.Opciones = origen.Opciones;
    std::vector<std::unique_ptr<TVariable>> variables;
    while (origen.NumVariables() > 0) variables.push_back(origen.QuitarVariable(origen.NumVariables() - 1));
    for (auto it = variables.rbegin(); it != variables.rend(); ++it) destino.AnadirVariable(std::move(*it));
    CopiarLista(origen.Bases, destino.Bases);
    CopiarLista(origen.BasesCodigos, destino.BasesCodigos);
    destino.Grupos = origen.Grupos;
    destino.NombreFichero = origen.NombreFichero;
    destino.Descripcion = origen.Descripcion;
    // The variables changed cells and study: synonyms, expressions and
    // virtual variables are bound again to the target.
    destino.EnlazarVariables();
}

void AjustarReglas(TSaltoList& reglas, char anterior, char nuevo) {
    for (int i = 0; i < reglas.Count(); ++i) {
        TSalto& s = reglas.Salto(i);
        std::string condicion = s.Condicion();
        if (AjustarSeparadorDecimal(condicion, anterior, nuevo)) s.SetTextos(s.Destino(), condicion);
    }
}

// Stored conditions follow the decimal sign of the machine that reads them.
void AjustarSeparadorEstudio(TEstudi& e) {
    const char nuevo = TMisc::SeparadorDecimal()[0];
    const char anterior = e.Opciones.SepDecimal;
    if (anterior == nuevo) return;
    e.Opciones.SepDecimal = nuevo;
    for (int i = 0; i < e.NumBases(); ++i) {
        TBase& b = e.BasePorIndice(i);
        std::string definicion = b.GetDefinicion();
        if (AjustarSeparadorDecimal(definicion, anterior, nuevo)) b.SetTextoDefinicion(definicion);
    }
    for (int v = 0; v < e.NumVariables(); ++v) {
        auto* f = dynamic_cast<TVariableFisica*>(e.Variable(v));
        if (!f) continue;
        AjustarReglas(f->Saltos, anterior, nuevo);
        AjustarReglas(f->Filtros, anterior, nuevo);
        for (int i = 0; i < f->Controles.Count(); ++i) {
            TControl& c = f->Controles.Control(i);
            std::string condicion = c.Condicion();
            if (AjustarSeparadorDecimal(condicion, anterior, nuevo)) c.SetTextoCondicion(condicion);
        }
    }
}

// A recording field size of 0 becomes the one the study computes; multiple
// variables keep theirs.
void CompletarTamanosGrabacion(TEstudi& e) {
    for (int i = 0; i < e.NumVariables(); ++i) {
        TVariable& v = *e.Variable(i);
        if (v.TamCampoGrabacion == 0 && v.TipoDato() != 2) v.TamCampoGrabacion = AnchoCampo(e, i);
    }
}

std::string NombreCorto(const std::string& nombre) {
    return cp1252::Upper(std::filesystem::path(nombre).stem().string());
}

// Runs a read of the fresh study with it as the variables' environment; an
// exception from a record reader counts as damage.
template <class Lectura>
bool LeerEnNuevo(TEstudi& nuevo, Lectura&& lectura) {
    EntornoDeLectura entorno(nuevo);
    // Synonyms find their targets in the study being read.
    EstudioMostrado mostrado(nuevo);
    try {
        return lectura();
    } catch (const std::exception&) {
        return false;
    }
}

std::unique_ptr<TEstudi> EstudioNuevo(const TEstudi& destino) {
    auto nuevo = std::make_unique<TEstudi>();
    nuevo->Opciones.AplicarBloqueos = destino.Opciones.AplicarBloqueos;
    nuevo->Opciones.FormatoFichero = 2;
    return nuevo;
}

bool DigitoEn(const std::string& s, std::size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; }

}  // namespace

bool CargarEstudio(TEstudi& estudio, const std::string& nombre, bool conDatos, bool conProgreso,
                   std::size_t* byteFallo) {
    files::WholeFile fichero;
    if (!fichero.Read(nombre)) return false;
    ByteReader r(fichero.Bytes());
    if (!LeerMagic(r)) return false;
    std::unique_ptr<TEstudi> nuevo = EstudioNuevo(estudio);
    nuevo->NombreFichero = nombre;
    nuevo->Opciones.VarPon = -1;
    nuevo->Opciones.Pon = false;
    std::vector<NombreCambiado> cambiados;
    // The columns are built as the file is parsed: its bytes go as they are read.
    const Leido soltar = [&fichero](std::size_t hasta) { fichero.DropBefore(hasta); };
    const bool ok = LeerEnNuevo(*nuevo, [&] {
        std::int32_t registros = 0;
        return r.ReadText(nuevo->Descripcion) && r.ReadI32(registros) && nuevo->Opciones.LeerDeStream(r) &&
               LeerSeccionPrincipal(*nuevo, r, conDatos, conProgreso, false, cambiados, soltar) &&
               LeerBloquesFinales(*nuevo, r, conDatos, soltar);
    });
    if (!ok) {
        if (byteFallo) *byteFallo = r.Failed() ? r.FailOffset() : r.Offset();
        return false;
    }
    Trasladar(*nuevo, estudio);
    estudio.GruposCalculoUni = false;
    estudio.GruposCalculoCom = false;
    estudio.Seleccionar("", "");
    ActivarEstudio(&estudio);
    AjustarSeparadorEstudio(estudio);
    ComprobarPonderacion(estudio);
    estudio.Opciones.Pon = estudio.Opciones.VarPon >= 0;
    estudio.Modificado = false;
    CompletarTamanosGrabacion(estudio);
    estudio.Codigo = NombreCorto(nombre);
    AvisarNombresCambiados(cambiados);
    return true;
}

bool LeerEstudioDeStream(TEstudi& estudio, std::string_view imagen, bool conDatos) {
    ByteReader r(imagen);
    if (!LeerMagic(r)) return false;
    std::unique_ptr<TEstudi> nuevo = EstudioNuevo(estudio);
    std::vector<NombreCambiado> cambiados;
    const bool ok = LeerEnNuevo(*nuevo, [&] {
        std::int32_t registros = 0;
        return r.ReadText(nuevo->NombreFichero) && r.ReadText(nuevo->Descripcion) && r.ReadI32(registros) &&
               nuevo->Opciones.LeerDeStream(r) && LeerSeccionPrincipal(*nuevo, r, conDatos, false, true, cambiados);
    });
    if (!ok) return false;
    const std::string condicion = estudio.CondicionSeleccion;
    const std::string descripcion = estudio.DescripcionSeleccion;
    Trasladar(*nuevo, estudio);
    estudio.Seleccionar(condicion, descripcion);
    ActivarEstudio(&estudio);
    estudio.Modificado = false;
    return true;
}

bool AjustarSeparadorDecimal(std::string& texto, char anterior, char nuevo) {
    if (cp1252::Length(texto) < 2 || anterior == nuevo) return false;
    TAnaLex lex(anterior);
    lex.SetTablaPalabras(kTablaInterna);
    lex.Iniciar(texto);
    std::string salida;
    int copiado = 0;
    bool cambio = false;
    for (int antes = 0;; antes = lex.Posicion()) {
        lex.SiguienteToken();
        if (lex.Token() == kTokFin || lex.Posicion() <= antes) break;
        if (lex.Token() != kTokNumero && lex.Token() != kTokRango) continue;
        // Only a sign between two digits is a decimal sign: "1..5" keeps its "..".
        std::string numero = lex.FuenteEntre(lex.InicioToken(), lex.FinToken());
        for (std::size_t i = 1; i + 1 < numero.size(); ++i) {
            if (numero[i] != anterior || !DigitoEn(numero, i - 1) || !DigitoEn(numero, i + 1)) continue;
            numero[i] = nuevo;
            cambio = true;
        }
        salida += lex.FuenteEntre(copiado, lex.InicioToken()) + numero;
        copiado = lex.FinToken();
    }
    if (!cambio) return false;
    texto = salida + lex.FuenteEntre(copiado, lex.LongitudTexto());
    return true;
}
