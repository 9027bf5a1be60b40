// The import of a whole card file: read a block of records at a time, each
// variable's cells decoded from its card straight into a typed column where
// they are plain numbers, through the text writer otherwise.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <span>

#include "io/ImpIBM.h"
#include "model/Recortes.h"
#include "model/SpecialValues.h"
#include "model/VariableFisica.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

// Cards held at a time, whatever the number of cards per record: a block
// small enough to stay in the cache while every variable takes its cells.
constexpr int kTarjetasPorBloque = 2048;
constexpr std::size_t kBytesLectura = 1 << 20;
constexpr const char* kTituloVariables = "Importación de fichero de texto";
constexpr int kTipoEstudio[] = {3, 1, 2, 5};

using Fichero = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The cards of one block, one after another in one buffer.
class BloqueTarjetas {
public:
    int Numero() const { return static_cast<int>(inicios_.size()) - 1; }
    std::string_view Tarjeta(int k) const {
        const auto i = static_cast<std::size_t>(k);
        return std::string_view(bytes_).substr(inicios_[i], inicios_[i + 1] - inicios_[i]);
    }

private:
    friend class LectorTarjetas;
    std::string bytes_;
    std::vector<std::size_t> inicios_{0};
};

// The cards of a file a block at a time: column-binary cards of 2N bytes,
// text cards cut at every byte below 13.
class LectorTarjetas {
public:
    LectorTarjetas(std::FILE* f, const OpcionesIBM& o)
        : f_(f), binario_(o.Binario), tamano_(static_cast<std::size_t>(2 * o.Columnas)) {}

    // At most n cards into the block; fewer at the end of the file.
    void Leer(BloqueTarjetas& b, int n) {
        b.bytes_.clear();
        b.inicios_.assign(1, 0);
        if (binario_) {
            b.bytes_.resize(static_cast<std::size_t>(n) * tamano_);
            const std::size_t leidos = std::fread(b.bytes_.data(), 1, b.bytes_.size(), f_);
            resto_ = leidos % tamano_ != 0;
            for (std::size_t k = 1; k <= leidos / tamano_; ++k) b.inicios_.push_back(k * tamano_);
            return;
        }
        while (b.Numero() < n && SiguienteTexto(b.bytes_)) b.inicios_.push_back(b.bytes_.size());
    }
    bool Error() const { return std::ferror(f_) != 0; }
    // Bytes at the end that make no whole column-binary card.
    bool RestoIncompleto() const { return resto_; }

private:
    bool Rellenar() {
        if (pos_ < datos_.size()) return true;
        datos_.resize(kBytesLectura);
        datos_.resize(std::fread(datos_.data(), 1, datos_.size(), f_));
        pos_ = 0;
        return !datos_.empty();
    }

    // Appends the next line; false at the end of the file.
    bool SiguienteTexto(std::string& destino) {
        const std::size_t antes = destino.size();
        bool algo = false;
        while (Rellenar()) {
            algo = true;
            std::size_t i = pos_;
            while (i < datos_.size() && static_cast<unsigned char>(datos_[i]) >= 13) ++i;
            destino.append(datos_, pos_, i - pos_);
            pos_ = i;
            if (i < datos_.size()) {
                ++pos_;
                return true;
            }
        }
        // The last line without its end is a card too.
        return algo && destino.size() > antes;
    }

    std::FILE* f_;
    bool binario_;
    std::size_t tamano_;
    std::string datos_;
    std::size_t pos_ = 0;
    bool resto_ = false;
};

enum class Celda { Numero, Vacia, Texto };

// The cell of a numeric or categorical field when it is plain digits (each
// column one digit row, blank columns skipped), as the text writer would
// read it; Texto for any other cell.
// cifras: the length of the cell's text.
Celda NumeroBinario(std::string_view tarjeta, const VariableIBM& v, const OpcionesIBM& o, std::int64_t& n,
                    int& cifras) {
    n = 0;
    cifras = 0;
    for (int c = v.Primera; c <= v.Ultima; ++c) {
        const FilasIBM filas = FilasColumnaBinaria(tarjeta, c - 1, o.Orden);
        if (filas == 0) continue;
        // One row among 0 to 9 (bits 9 to 0), and no "0" when it reads as 10.
        if ((filas & (filas - 1)) != 0 || filas > (1 << 9) || (o.CodigosEspeciales && filas == (1 << 9)))
            return Celda::Texto;
        int digito = 9;
        for (FilasIBM f = filas; f > 1; f >>= 1) --digito;
        n = n * 10 + digito;
        ++cifras;
    }
    if (cifras > 9) return Celda::Texto;
    return cifras == 0 ? Celda::Vacia : Celda::Numero;
}

Celda NumeroTexto(std::string_view tarjeta, const VariableIBM& v, const OpcionesIBM& o, std::int64_t& n,
                  int& cifras) {
    n = 0;
    cifras = 0;
    const TarjetaTextoIBM t = PartirTarjetaTexto(tarjeta);
    const auto desde = static_cast<std::size_t>(std::max(v.Primera, 1) - 1);
    if (desde >= t.Texto.size() || v.Ultima < v.Primera) return o.CodigosEspeciales ? Celda::Texto : Celda::Vacia;
    const std::string_view campo = SinBlancos(t.Texto.substr(desde, static_cast<std::size_t>(v.Ultima - v.Primera + 1)));
    if (campo.empty()) return o.CodigosEspeciales ? Celda::Texto : Celda::Vacia;
    if (campo.size() > 9 || (o.CodigosEspeciales && campo == "0")) return Celda::Texto;
    for (const char c : campo) {
        if (c < '0' || c > '9') return Celda::Texto;
        n = n * 10 + (c - '0');
    }
    cifras = static_cast<int>(campo.size());
    return Celda::Numero;
}

// One variable's values over a block of records.
class ColumnaIBM {
public:
    ColumnaIBM(const VariableIBM& v, int indice) : v_(v), indice_(indice) {}

    void Llenar(const BloqueTarjetas& tarjetas, int registros, int porRegistro, const OpcionesIBM& o) {
        const bool numerica = v_.Tipo == kCampoNumericoIBM || v_.Tipo == kCampoSimpleIBM;
        if (v_.Tipo == kCampoNumericoIBM) numeros_.resize(static_cast<std::size_t>(registros));
        if (v_.Tipo == kCampoSimpleIBM) codigos_.resize(static_cast<std::size_t>(registros));
        textos_.resize(static_cast<std::size_t>(registros));
        aparte_.clear();
        largo_ = 0;
        for (int k = 0; k < registros; ++k) {
            const std::string_view tarjeta = tarjetas.Tarjeta(k * porRegistro + v_.Tarjeta - 1);
            const auto i = static_cast<std::size_t>(k);
            std::int64_t n = 0;
            int cifras = 0;
            const Celda c = !numerica ? Celda::Texto
                            : o.Binario ? NumeroBinario(tarjeta, v_, o, n, cifras)
                                        : NumeroTexto(tarjeta, v_, o, n, cifras);
            largo_ = std::max(largo_, cifras);
            if (v_.Tipo == kCampoNumericoIBM)
                numeros_[i] = c == Celda::Numero ? static_cast<double>(n) : kMarcaVacio;
            else if (v_.Tipo == kCampoSimpleIBM)
                codigos_[i] = c == Celda::Numero ? static_cast<std::int32_t>(n) : kEnteroVacio;
            if (c != Celda::Texto) continue;
            TextoCeldaIBM(tarjeta, v_, o, textos_[i]);
            if (numerica) aparte_.push_back(k);
        }
    }

    // Numbers and codes in one typed step; the other cells as texts.
    void Escribir(TEstudi& e, int desde, int registros) const {
        const auto n = static_cast<std::size_t>(registros);
        if (v_.Tipo == kCampoNumericoIBM)
            e.EscribirNumeros(indice_, desde, std::span<const double>(numeros_.data(), n));
        else if (v_.Tipo == kCampoSimpleIBM)
            e.EscribirCodigos(indice_, desde, std::span<const std::int32_t>(codigos_.data(), n));
        else
            e.EscribirTextos(indice_, desde, std::span<const std::string>(textos_.data(), n));
        // The column widens for the numbers' texts as the text writer widens it.
        if (largo_ > 0) e.Variable(indice_)->AjustarAnchoColumna(largo_);
        for (const int k : aparte_) e.EscribirValor(desde + k, indice_, textos_[static_cast<std::size_t>(k)]);
    }

private:
    const VariableIBM& v_;
    int indice_;
    std::vector<double> numeros_;
    std::vector<std::int32_t> codigos_;
    std::vector<std::string> textos_;
    std::vector<int> aparte_;  // the cells of a numeric field that go through the text writer
    int largo_ = 0;            // the longest number's text
};

bool CrearVariables(TEstudi& e, const std::vector<VariableIBM>& variables) {
    TformBarPro::Iniciar("Creando variables de importación", static_cast<int>(variables.size()));
    for (const VariableIBM& v : variables) {
        const int i = e.CrearVariable(v.Nombre, kTipoEstudio[v.Tipo]);
        if (i < 0) {
            TformBarPro::Terminar();
            MostrarError(Traducir("No se pueden crear todas las variables"), kTituloVariables);
            return false;
        }
        e.Variable(i)->Longitud = v.Ultima - v.Primera + 1;
        e.Variable(i)->SetDecimales(2);
        TformBarPro::Avanzar();
    }
    TformBarPro::Terminar();
    return true;
}

// The records of the file into the study's variables; false, with the
// message, when the file cannot be read or the records cannot be added.
// incompleto tells of cards at the end that make no whole record.
bool CargarDatos(TEstudi& e, std::FILE* f, const std::vector<VariableIBM>& variables, const OpcionesIBM& o,
                 std::size_t tamano, bool& incompleto) {
    const int porRegistro = TarjetasPorRegistroIBM(variables);
    const std::size_t bytesRegistro =
        static_cast<std::size_t>(porRegistro) * static_cast<std::size_t>(o.Binario ? 2 * o.Columnas : o.Columnas + 2);
    TformBarPro::Iniciar("Cargando datos de importación", static_cast<int>(std::min<std::size_t>(tamano / bytesRegistro, 1 << 30)));
    TformBarPro::MostrarMensaje(Traducir("Registros leidos"));
    std::vector<ColumnaIBM> columnas;
    for (std::size_t v = 0; v < variables.size(); ++v) columnas.emplace_back(variables[v], static_cast<int>(v));
    const int porBloque = std::max(1, kTarjetasPorBloque / porRegistro) * porRegistro;
    BloqueTarjetas tarjetas;
    LectorTarjetas lector(f, o);
    int leidas = 0;
    for (bool fin = false; !fin;) {
        lector.Leer(tarjetas, porBloque);
        leidas = tarjetas.Numero();
        fin = leidas < porBloque;
        const int registros = leidas / porRegistro;
        if (registros == 0) break;
        const int desde = e.AnadirRegistros(registros);
        if (desde < 0) {
            TformBarPro::Terminar();
            MostrarError(Traducir("No se pueden crear más registros de datos"), kTituloImportacionIBM);
            return false;
        }
        for (ColumnaIBM& c : columnas) {
            c.Llenar(tarjetas, registros, porRegistro, o);
            c.Escribir(e, desde, registros);
        }
        TformBarPro::Avanzar(registros);
        TformBarPro::MostrarSubmensaje(numfmt::IntToStr(e.NumRegistros()));
    }
    incompleto = leidas % porRegistro != 0 || lector.RestoIncompleto();
    TformBarPro::Terminar();
    if (!lector.Error()) return true;
    MostrarError(Traducir("Error al leer el fichero"), kTituloImportacionIBM);
    return false;
}

}  // namespace

bool ImportarTarjetasIBM(TEstudi& estudio, const std::string& fichero, const std::vector<VariableIBM>& variables,
                         const OpcionesIBM& o) {
    if (variables.empty()) {
        MostrarError(Traducir("No hay variables que importar"), kTituloImportacionIBM);
        return false;
    }
    Fichero f(std::fopen(fichero.c_str(), "rb"), &std::fclose);
    if (!f) {
        MostrarError(Traducir("No se puede abrir el archivo") + " \r" + fichero, kTituloImportacionIBM);
        return false;
    }
    std::fseek(f.get(), 0, SEEK_END);
    const long tamano = std::ftell(f.get());
    std::fseek(f.get(), 0, SEEK_SET);
    TEstudi nuevo;
    bool incompleto = false;
    {
        EstudioMostrado mostrado(nuevo);
        if (!CrearVariables(nuevo, variables)) return false;
        if (!CargarDatos(nuevo, f.get(), variables, o, tamano > 0 ? static_cast<std::size_t>(tamano) : 0, incompleto))
            return false;
    }
    nuevo.Modificado = true;
    estudio.Intercambiar(nuevo);
    if (incompleto)
        MostrarMensaje(Traducir("El final del fichero no llega a un registro entero y no se ha importado"),
                       kTituloImportacionIBM);
    return true;
}
