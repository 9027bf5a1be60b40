/*
 * Copies the rows of a LectorTabla into a TEstudi, in up to two passes over the same reader. The
 * constructor gives each field a decision from its class, Analizar reads the rows to settle the
 * 0/1 mark, and Importar creates the variables and then moves the values through one buffer per
 * variable, a block at a time. Decisions, buffers and the values of a row share the field's index,
 * so the reader has to give its values in the order of Campos(). Importar uses the variable type
 * and not the 0/1 mark, so it doesn't depend on Analizar having run.
 */
#include "io/ImportacionTabla.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "model/Variable.h"
#include "platform/Cp1252.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"

namespace {

constexpr int kAlfanumerico = 5;
constexpr int kNumerico = 3;
constexpr int kCategorico = 1;
constexpr int kFecha = 6;
constexpr int kHora = 7;
// Marks a field that becomes two variables: CrearVariable gets kFecha and kHora for it, not this
// number.
constexpr int kFechaHora = 8;
constexpr int kMaxNombre = 20;
// Rows held in memory at once: 150000 rows go as blocks of 65536, 65536 and 18928.
constexpr int kBloque = 65536;

bool EsNumerica(ClaseCampo c) { return c == ClaseCampo::Entero || c == ClaseCampo::Real; }

// Sets both texts again from the class and the 0/1 mark, so it can be called once more after the
// mark changes. The Spanish word is assigned anew before Traducir, which therefore doesn't get its
// own result back.
void Decidir(DecisionCampo& d) {
    switch (d.campo.clase) {
        case ClaseCampo::Texto: d.tipoCampo = "Alfanumérico"; d.tipoVariable = kAlfanumerico; break;
        case ClaseCampo::Entero: d.tipoCampo = d.binario ? "binario" : "Entero"; d.tipoVariable = kNumerico; break;
        case ClaseCampo::Real: d.tipoCampo = d.binario ? "binario" : "Numérico"; d.tipoVariable = kNumerico; break;
        case ClaseCampo::Booleano: d.tipoCampo = "Booleano"; d.tipoVariable = kCategorico; break;
        case ClaseCampo::Fecha: d.tipoCampo = "Fecha"; d.tipoVariable = kFecha; break;
        case ClaseCampo::Hora: d.tipoCampo = "Hora"; d.tipoVariable = kHora; break;
        case ClaseCampo::FechaHora: d.tipoCampo = "Fecha/Hora"; d.tipoVariable = kFechaHora; break;
        case ClaseCampo::Desconocido: d.tipoCampo = "Desconocido"; d.tipoVariable = 0; break;
    }
    d.tipoCampo = Traducir(d.tipoCampo);
    if (d.tipoVariable == 0) d.tipoVariableTexto = Traducir("No se importa");
    else NombreTipoVariable(d.tipoVariable, d.tipoVariableTexto);
}

// One study variable's values of a block of rows.
struct Columna {
    int variable = -1;
    int tipo = 0;
    // One of the two vectors is sized for a block, chosen by tipo; the other stays empty.
    std::vector<double> numeros;
    std::vector<std::string> textos;
};

}  // namespace

TImportacionTabla::TImportacionTabla(std::unique_ptr<LectorTabla> lector, bool access)
    : lector_(std::move(lector)), access_(access) {
    for (const CampoTabla& c : lector_->Campos()) {
        // Numeric fields start as 0/1 and can lose the mark in Analizar, not gain it.
        DecisionCampo d{.campo = c, .binario = EsNumerica(c.clase)};
        Decidir(d);
        decisiones_.push_back(std::move(d));
    }
}

std::vector<std::string> TImportacionTabla::NombresVariables(const std::string& campo, bool fechaHora) {
    std::string nombre;
    for (char c : campo)
        if (c != '"') nombre += c;
    nombre = cp1252::Upper(cp1252::Left(nombre, kMaxNombre));
    if (!fechaHora) return {nombre};
    // Makes room for the digit: a name of 20 characters is cut to 19 and ends at 20 again, while
    // ALTA simply gives ALTA1 and ALTA2.
    if (cp1252::Length(nombre) == kMaxNombre) nombre = cp1252::Left(nombre, kMaxNombre - 1);
    return {nombre + "1", nombre + "2"};
}

bool TImportacionTabla::Analizar(std::string& motivo) {
    const int filas = lector_->NumFilas();
    const int campos = static_cast<int>(decisiones_.size());
    TformBarPro::Iniciar(Traducir("Comprobando tipo de los campos"), filas + 2);
    TformBarPro::Avanzar();
    std::vector<ValorTabla> valores;
    bool leido = true;
    for (int f = 0; f < filas && leido; ++f) {
        leido = lector_->LeerFila(f, valores, motivo);
        for (int i = 0; leido && i < campos; ++i) {
            DecisionCampo& d = decisiones_[static_cast<std::size_t>(i)];
            const ValorTabla& v = valores[static_cast<std::size_t>(i)];
            // One value such as 2 clears the mark for good; nulls don't count, so 0, null, 1 keeps
            // it.
            if (d.binario && !v.nulo && v.numero != 0.0 && v.numero != 1.0) d.binario = false;
        }
        TformBarPro::Avanzar();
    }
    for (DecisionCampo& d : decisiones_) Decidir(d);
    TformBarPro::Terminar();
    return leido;
}

bool TImportacionTabla::Importar(TEstudi& estudio, std::string& motivo) {
    recortados_.clear();
    // Entry i stays empty for a field not imported, and holds two columns, date first, for a date
    // and time.
    std::vector<std::vector<Columna>> columnas(decisiones_.size());
    for (std::size_t i = 0; i < decisiones_.size(); ++i) {
        const DecisionCampo& d = decisiones_[i];
        if (d.tipoVariable == 0) continue;
        const bool fechaHora = d.tipoVariable == kFechaHora;
        const std::vector<std::string> nombres = NombresVariables(d.campo.nombre, fechaHora);
        for (std::size_t k = 0; k < nombres.size(); ++k) {
            const int tipo = fechaHora ? (k == 0 ? kFecha : kHora) : d.tipoVariable;
            const int v = estudio.CrearVariable(nombres[k], tipo);
            if (v < 0) {
                motivo = Traducir("No se ha podido crear la variable") + " " + nombres[k];
                return false;
            }
            TVariable& var = *estudio.Variable(v);
            if (tipo == kNumerico) {
                var.Longitud = 8;
                var.SetDecimales(2);
            } else if (!fechaHora && d.campo.tamano > 0) {
                var.Longitud = d.campo.tamano;
            }
            columnas[i].push_back({v, tipo, {}, {}});
        }
    }
    const int filas = lector_->NumFilas();
    // All records are added before the copy, which then writes by record number from 0; that fits
    // a study that had none. A table without rows still leaves its variables.
    if (filas > 0 && estudio.AnadirRegistros(filas) < 0) {
        motivo = Traducir("No se pueden crear más registros de datos");
        return false;
    }
    TformBarPro::Iniciar(Traducir("Importando registros de datos"), filas);
    std::vector<bool> recortado(decisiones_.size(), false);
    std::vector<ValorTabla> valores;
    bool leido = true;
    for (int desde = 0; desde < filas && leido; desde += kBloque) {
        const int cuenta = std::min(kBloque, filas - desde);
        for (auto& cs : columnas)
            for (Columna& c : cs) {
                // Refilling puts the empty mark in each cell, so a value skipped below, or a row
                // not read after a failure, can't keep data of the previous block.
                c.numeros.assign(c.tipo == kAlfanumerico ? 0 : static_cast<std::size_t>(cuenta), kMarcaVacio);
                c.textos.assign(c.tipo == kAlfanumerico ? static_cast<std::size_t>(cuenta) : 0, std::string());
            }
        for (int k = 0; k < cuenta && leido; ++k) {
            leido = lector_->LeerFila(desde + k, valores, motivo);
            for (std::size_t i = 0; leido && i < columnas.size(); ++i) {
                if (columnas[i].empty()) continue;
                const ValorTabla& v = valores[i];
                Columna& primera = columnas[i].front();
                const auto fila = static_cast<std::size_t>(k);
                if (v.nulo) {
                    if (!access_) continue;
                    if (primera.tipo == kAlfanumerico) primera.textos[fila] = "-";
                    else primera.numeros[fila] = kMarcaGuion;
                    continue;
                }
                if (primera.tipo == kAlfanumerico) {
                    primera.textos[fila] = cp1252::Left(v.texto, kMaxTextoTabla);
                    if (primera.textos[fila].size() < v.texto.size()) recortado[i] = true;
                } else if (columnas[i].size() == 2) {
                    int a = 0, m = 0, d = 0, h = 0, n = 0, s = 0, ms = 0;
                    double fecha = kMarcaVacio;
                    double hora = kMarcaVacio;
                    // A date that can't be decoded leaves the date variable empty; the time is
                    // still taken from the same number.
                    if (DecodificarFecha(v.numero, a, m, d)) CodificarFecha(a, m, d, fecha);
                    DecodificarHora(v.numero, h, n, s, ms);
                    CodificarHora(h, n, s, ms, hora);
                    primera.numeros[fila] = fecha;
                    columnas[i][1].numeros[fila] = hora;
                } else {
                    primera.numeros[fila] = v.numero;
                }
            }
            TformBarPro::Avanzar();
        }
        // Runs also after a failed read, so the rows of this block read before the failure reach
        // the study.
        for (auto& cs : columnas)
            for (Columna& c : cs) {
                if (c.tipo == kAlfanumerico) {
                    estudio.EscribirTextos(c.variable, desde, std::span<const std::string>(c.textos));
                } else if (c.tipo == kCategorico) {
                    std::vector<std::int32_t> codigos(c.numeros.size());
                    // The two marks are changed to their integer counterparts before the cast,
                    // which is undefined for a value out of the integer's range.
                    std::transform(c.numeros.begin(), c.numeros.end(), codigos.begin(), [](double x) {
                        return x == kMarcaVacio ? kEnteroVacio : x == kMarcaGuion ? kEnteroGuion
                                                                                  : static_cast<std::int32_t>(x);
                    });
                    estudio.EscribirCodigos(c.variable, desde, codigos);
                } else {
                    estudio.EscribirNumeros(c.variable, desde, c.numeros);
                }
            }
    }
    TformBarPro::Terminar();
    // Names a field once, however many of its texts were cut.
    for (std::size_t i = 0; i < decisiones_.size(); ++i)
        if (recortado[i]) recortados_.push_back(decisiones_[i].campo.nombre);
    return leido;
}
