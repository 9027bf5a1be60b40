/*
 * Lays a study's variables out as data sheets and streams them into a sink. HojasDelEstudio makes
 * one reader per variable and deals the columns out over as many sheets as the column limits
 * require; the sheets share the readers. HojaEstudio::Escribir loads a block of records into the
 * readers it needs, asks them for the cells row by row and passes these on. A reader holds one
 * block at a time, so two sheets must not be written at the same time. The readers refer to the
 * study and its variables, which have to outlive the sheets.
 */
#include "output/office/HojasEstudio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <type_traits>
#include <unordered_map>

#include "model/CodComList.h"
#include "model/CodigoList.h"
#include "model/SpecialValues.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "model/VariableAlfanumerica.h"
#include "model/VariableMultiple.h"
#include "model/VariableSinonimo.h"
#include "model/VariableValores.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "study/Estudi.h"
#include "study/Workspace.h"

namespace {

// Records a reader loads at once; this bounds the memory whatever the size of the study.
constexpr int kRegistrosBloque = 4096;
// The most columns a sheet may hold when the next one is a plain column, and when it is the 0/1
// column of a code.
constexpr int kColumnasSimples = 255;
constexpr int kColumnasCodigos = 256;
constexpr int kTipoMultiple = 2;
constexpr int kTipoCategorico = 1;
constexpr int kTipoMetrica = 3;
constexpr int kTipoOrdinal = 4;
constexpr int kTipoAlfanumerico = 5;
constexpr int kTipoFecha = 6;
constexpr int kTipoOrden = 9;
constexpr int kTipoAleatorio = 10;
constexpr int kTipoFechaGrabacion = 11;
constexpr int kTipoExpresion = 13;
constexpr int kTipoVirtual = 14;
// OLE serial of 1 January 1900, of 1 March 1900, and past 31 December 9999.
constexpr double kOle1900 = 2;
constexpr double kOleMarzo1900 = 61;
constexpr double kOleFin = 2958466;

// Cells carry views of these, so they need storage that lasts.
constexpr std::string_view kMas = "+";
constexpr std::string_view kAmp = "&";
constexpr std::string_view kGuion = "-";

}  // namespace

// The cell a reader gives for one record of its block.
struct CeldaLibro {
    enum class Clase : std::uint8_t { Vacia, Numero, Texto, Fecha };
    Clase clase = Clase::Vacia;
    // Holds the serial too when clase is Fecha.
    double numero = 0;
    // Only a view, into storage of the reader or the variable; the next Cargar may invalidate it,
    // so a cell has to be used before loading again.
    std::string_view texto{};
};

// A variable's columns, read a block of records at a time.
class LectorColumnasLibro {
public:
    virtual ~LectorColumnasLibro() = default;
    // Has to come before Celda, whose i counts from the start of this block and not from that of
    // the study.
    virtual void Cargar(int desde, int cuenta) = 0;
    // Column k of record i of the loaded block.
    virtual CeldaLibro Celda(int i, int k) const = 0;
};

namespace {

CeldaLibro Texto(std::string_view t) { return {CeldaLibro::Clase::Texto, 0, t}; }
CeldaLibro Numero(double x) { return {CeldaLibro::Clase::Numero, x, {}}; }

// The mark a stored value stands for, through the variable's equivalents as
// its display text does; empty for none.
template <typename T>
struct MarcasColumna {
    using M = TMarcas<T>;
    // The equivalents are copied here, so a later change to them in the variable does not reach
    // this reader.
    explicit MarcasColumna(const TVariableValores<T>& v)
        : sin(v.SinEquivalentes()),
          vacio(v.EquivalenteVacio()),
          mas(v.EquivalenteMas()),
          amp(v.EquivalenteAmp()),
          guion(v.EquivalenteGuion()) {}
    static bool Igual(T a, T b) { return TRasgosValor<T>::Iguales(a, b); }
    // True, with the mark's cell, when the value is a mark or an equivalent of one.
    bool Marca(T x, CeldaLibro& c) const {
        // In integer columns any negative value counts as a mark. A mark other than the three
        // known ones gives an empty cell.
        bool marca = !M::EsNumero(x);
        if constexpr (std::is_same_v<T, std::int32_t>) marca = x < 0;
        if (marca) {
            c = Igual(x, M::kMas)     ? Texto(kMas)
                : Igual(x, M::kAmp)   ? Texto(kAmp)
                : Igual(x, M::kGuion) ? Texto(kGuion)
                                      : CeldaLibro{};
            return true;
        }
        // Without equivalents the value is a plain number. Otherwise the first match wins, in the
        // order -, +, &, empty, which matters when two equivalents are equal. When the result is
        // false, c is left as it was.
        if (sin) return false;
        if (Igual(x, guion)) c = Texto(kGuion);
        else if (Igual(x, mas)) c = Texto(kMas);
        else if (Igual(x, amp)) c = Texto(kAmp);
        else if (Igual(x, vacio)) c = CeldaLibro{};
        else return false;
        return true;
    }
    bool sin;
    T vacio, mas, amp, guion;
};

// A column of stored values, a block at a time, with its marks.
template <typename T>
class LectorValores : public LectorColumnasLibro {
public:
    explicit LectorValores(const TVariableValores<T>& v) : v_(v), marcas_(v) {}
    void Cargar(int desde, int cuenta) override {
        // Sized first because LeerValores fills the buffer through a bare pointer.
        valores_.resize(static_cast<std::size_t>(cuenta));
        v_.LeerValores(desde, cuenta, valores_.data());
    }

protected:
    const TVariableValores<T>& v_;
    MarcasColumna<T> marcas_;
    std::vector<T> valores_;
};

// Codes and numbers: the stored value as a number.
template <typename T>
class LectorNumeros : public LectorValores<T> {
public:
    using LectorValores<T>::LectorValores;
    CeldaLibro Celda(int i, int) const override {
        const T x = this->valores_[static_cast<std::size_t>(i)];
        CeldaLibro c;
        // The mark is tested first, or its stored value would appear in the sheet as a number.
        return this->marcas_.Marca(x, c) ? c : Numero(static_cast<double>(x));
    }
};

// Dates as Excel serials of the day; a date no sheet can show is left empty and counted.
class LectorFechas : public LectorValores<double> {
public:
    LectorFechas(const TVariableValores<double>& v, int* vacias) : LectorValores<double>(v), vacias_(vacias) {}
    CeldaLibro Celda(int i, int) const override {
        const double x = valores_[static_cast<std::size_t>(i)];
        CeldaLibro c;
        if (marcas_.Marca(x, c)) return c;
        double serie = 0;
        if (!SerieExcelDeFecha(x, serie)) {
            // Counted at each call, so writing a sheet twice counts its dates twice. Marks have
            // already returned and are not counted.
            if (vacias_) ++*vacias_;
            return {};
        }
        return {CeldaLibro::Clase::Fecha, serie, {}};
    }

private:
    int* vacias_;
};

class LectorAlfanumerico : public LectorColumnasLibro {
public:
    explicit LectorAlfanumerico(const TVariableAlfanumerica& v) : v_(v) {}
    // Loads nothing and only keeps the start of the block; the texts are fetched cell by cell.
    void Cargar(int desde, int) override { desde_ = desde; }
    CeldaLibro Celda(int i, int) const override {
        // The cell keeps a view of the string Valor gives, which therefore has to outlive this
        // call.
        const std::string& t = v_.Valor(desde_ + i);
        return t.empty() ? CeldaLibro{} : Texto(t);
    }

private:
    const TVariableAlfanumerica& v_;
    int desde_ = 0;
};

// One 0/1 column per code: 1 where a number of the record falls into the
// code (each number counting for its first code); a mark gives all 0.
class LectorMultiple : public LectorColumnasLibro {
public:
    explicit LectorMultiple(const TVariableMultiple& v) : v_(v), codigos_(v.NumCodigos()) {}
    void Cargar(int desde, int cuenta) override {
        // One row per record, cleared for each block. With 3 codes, record 2 and code 1 stand at 2
        // * 3 + 1 = 7.
        marcas_.assign(static_cast<std::size_t>(cuenta) * static_cast<std::size_t>(codigos_), 0);
        for (int i = 0; i < cuenta; ++i) {
            const std::span<const std::int32_t> numeros = v_.Numeros(desde + i);
            // One negative number leaves the whole record at 0, even beside valid ones: {3, -1}
            // marks nothing.
            if (std::any_of(numeros.begin(), numeros.end(), [](std::int32_t n) { return n < 0; })) continue;
            for (const std::int32_t n : numeros) {
                const int c = CodigoDe(n);
                if (c >= 0 && c < codigos_)
                    marcas_[static_cast<std::size_t>(i) * static_cast<std::size_t>(codigos_) + static_cast<std::size_t>(c)] = 1;
            }
        }
    }
    CeldaLibro Celda(int i, int k) const override {
        return Numero(marcas_[static_cast<std::size_t>(i) * static_cast<std::size_t>(codigos_) + static_cast<std::size_t>(k)]);
    }

private:
    // Looks a number up in the codes once and remembers the answer, also the -1 for no code. The
    // codes must therefore not change while the reader is in use.
    int CodigoDe(std::int32_t n) {
        const auto it = cache_.find(n);
        if (it != cache_.end()) return it->second;
        v_.Codigos().CodigosDeNumero(static_cast<double>(n), lista_);
        const int c = lista_.Count() > 0 ? lista_.Primero() : -1;
        cache_.emplace(n, c);
        return c;
    }

    const TVariableMultiple& v_;
    int codigos_;
    std::vector<std::uint8_t> marcas_;
    std::unordered_map<std::int32_t, int> cache_;
    TIntegerList lista_;
};

// Variables without a column of their own (virtual, expressions, synonyms)
// and the kinds shown by their text: the value text of each record, read
// through the study.
class LectorTextos : public LectorColumnasLibro {
public:
    LectorTextos(const TEstudi& e, int variable, int tipo, int codigos)
        : e_(e), variable_(variable), tipo_(tipo), codigos_(codigos) {}
    void Cargar(int desde, int cuenta) override {
        // Sized before the loop because the cells view these strings, and resizing later could
        // move them.
        textos_.resize(static_cast<std::size_t>(cuenta));
        // Kinds without codes have codigos_ 0 and still need one cell per record.
        celdas_.resize(static_cast<std::size_t>(cuenta) * static_cast<std::size_t>(std::max(1, codigos_)));
        for (int i = 0; i < cuenta; ++i) {
            std::string& t = textos_[static_cast<std::size_t>(i)];
            t = e_.LeerValor(desde + i, variable_);
            if (tipo_ == kTipoVirtual) {
                // Read as one character per code, "1" where it applies. Codes past the end of the
                // string count as 0, so "101" with 4 codes gives 1, 0, 1, 0.
                const std::string flags = ValorMultipleABinario(variable_, t, 0);
                for (int k = 0; k < codigos_; ++k)
                    celdas_[static_cast<std::size_t>(i * codigos_ + k)] =
                        Numero(static_cast<std::size_t>(k) < flags.size() && flags[static_cast<std::size_t>(k)] == '1' ? 1 : 0);
                continue;
            }
            // The parser below expects a point as the decimal mark, so "3,5" becomes "3.5". A text
            // that turns out to be no number keeps the replaced commas.
            if (tipo_ == kTipoExpresion) std::replace(t.begin(), t.end(), ',', '.');
            celdas_[static_cast<std::size_t>(i)] = CeldaDeTextoLibro(t);
        }
    }
    CeldaLibro Celda(int i, int k) const override {
        return celdas_[static_cast<std::size_t>(i * std::max(1, codigos_) + k)];
    }

private:
    // A text that is a whole number in "." form is that number.
    static CeldaLibro CeldaDeTextoLibro(const std::string& t) {
        if (t.empty()) return {};
        double x = 0;
        // Infinity and NaN stay text, as a sheet cell cannot hold them as numbers.
        if (numfmt::ParseNumber(t, '.', x) && std::isfinite(x)) return Numero(x);
        // The cell views t itself, so callers must pass a string that stays, such as an element of
        // textos_, and not a temporary.
        return Texto(t);
    }

    const TEstudi& e_;
    int variable_;
    int tipo_;
    int codigos_;
    std::vector<std::string> textos_;
    std::vector<CeldaLibro> celdas_;
};

// The reader of a variable and its column count.
std::unique_ptr<LectorColumnasLibro> Lector(const TEstudi& e, int k, int tipo, int* fechasVacias) {
    // The kind chooses a direct reader only when the variable's class fits it. A failed cast
    // leaves the switch and ends at LectorTextos, which reads through the study instead.
    const TVariable* v = e.Variable(k);
    switch (tipo) {
        case kTipoCategorico:
            if (const auto* x = dynamic_cast<const TVariableValores<std::int32_t>*>(v))
                return std::make_unique<LectorNumeros<std::int32_t>>(*x);
            break;
        case kTipoMetrica:
        case kTipoOrdinal:
        case kTipoOrden:
        case kTipoAleatorio:
            if (const auto* x = dynamic_cast<const TVariableValores<double>*>(v))
                return std::make_unique<LectorNumeros<double>>(*x);
            break;
        case kTipoFecha:
        case kTipoFechaGrabacion:
            if (const auto* x = dynamic_cast<const TVariableValores<double>*>(v))
                return std::make_unique<LectorFechas>(*x, fechasVacias);
            break;
        case kTipoAlfanumerico:
            if (const auto* x = dynamic_cast<const TVariableAlfanumerica*>(v))
                return std::make_unique<LectorAlfanumerico>(*x);
            break;
        case kTipoMultiple:
            if (const auto* x = dynamic_cast<const TVariableMultiple*>(v); x && x->MarcasEstandar())
                return std::make_unique<LectorMultiple>(*x);
            break;
        default: break;
    }
    // A multiple that gets here is read like a virtual one, so it still gives one 0/1 cell per
    // code and matches the columns HojasDelEstudio lays out for it.
    const bool porCodigos = tipo == kTipoMultiple || tipo == kTipoVirtual;
    return std::make_unique<LectorTextos>(e, k, porCodigos ? kTipoVirtual : tipo, porCodigos ? v->NumCodigos() : 0);
}

// Places the next column: a new sheet once the current one holds the most
// columns of its kind.
void Colocar(std::vector<std::vector<HojaEstudio::Columna>>& hojas, int limite, HojaEstudio::Columna c) {
    // The limit is that of the arriving column: a sheet with 255 plain columns still takes a code
    // column as its 256th. 300 plain columns give sheets of 255 and 45, and the codes of one
    // variable may run on into the next sheet.
    if (hojas.empty() || static_cast<int>(hojas.back().size()) >= limite) hojas.emplace_back();
    hojas.back().push_back(std::move(c));
}

}  // namespace

bool SerieExcelDeFecha(double ole, double& serie) {
    if (!std::isfinite(ole) || ole < kOle1900 || ole >= kOleFin) return false;
    // The time of day is dropped. Excel counts a 29 February 1900, which did not exist, as serial
    // 60, so earlier days are one lower than in OLE: 2 gives 1 and 60 gives 59, while 61 stays 61.
    const double dia = std::floor(ole);
    serie = dia >= kOleMarzo1900 ? dia : dia - 1;
    return true;
}

// Each sheet holds a share of the readers, so they live as long as the last sheet that uses them.
HojaEstudio::HojaEstudio(std::shared_ptr<std::vector<std::unique_ptr<LectorColumnasLibro>>> lectores,
                         std::vector<Columna> columnas, int registros)
    : lectores_(std::move(lectores)), columnas_(std::move(columnas)), registros_(registros) {}

bool HojaEstudio::Escribir(SumideroHoja& s) const {
    for (std::size_t c = 0; c < columnas_.size(); ++c)
        if (!s.Texto(0, static_cast<int>(c), columnas_[c].cabecera)) return false;
    std::vector<int> propios;
    // The columns of one reader stand together, so comparing with the last entry is enough:
    // readers 0, 0, 0, 1 give 0, 1. Without this a multiple would be loaded again for each of its
    // codes.
    for (const Columna& c : columnas_)
        if (propios.empty() || propios.back() != c.lector) propios.push_back(c.lector);
    for (int desde = 0; desde < registros_; desde += kRegistrosBloque) {
        // The last block may be shorter: 10000 records give 4096, 4096 and 1808.
        const int cuenta = std::min(kRegistrosBloque, registros_ - desde);
        for (const int l : propios) (*lectores_)[static_cast<std::size_t>(l)]->Cargar(desde, cuenta);
        for (int i = 0; i < cuenta; ++i) {
            // Row 0 holds the headers, so record 0 goes to row 1.
            const int fila = desde + i + 1;
            for (std::size_t c = 0; c < columnas_.size(); ++c) {
                const Columna& col = columnas_[c];
                const CeldaLibro celda = (*lectores_)[static_cast<std::size_t>(col.lector)]->Celda(i, col.subcolumna);
                const int columna = static_cast<int>(c);
                bool ok = true;
                switch (celda.clase) {
                    // Empty cells are not sent, so the sink may see gaps in a row.
                    case CeldaLibro::Clase::Vacia: break;
                    case CeldaLibro::Clase::Numero: ok = s.Numero(fila, columna, celda.numero); break;
                    case CeldaLibro::Clase::Texto: ok = s.Texto(fila, columna, celda.texto); break;
                    case CeldaLibro::Clase::Fecha: ok = s.Fecha(fila, columna, celda.numero); break;
                }
                if (!ok) return false;
            }
        }
        // Advances by records for each sheet, so 3 sheets of 1000 records advance by 3000 in all.
        TformBarPro::Avanzar(cuenta);
    }
    return true;
}

// The count behind fechasVacias grows while the sheets are written, not here, so it has to live
// until then; null means no counting.
std::vector<std::shared_ptr<HojaEstudio>> HojasDelEstudio(const TEstudi& e, int* fechasVacias) {
    auto lectores = std::make_shared<std::vector<std::unique_ptr<LectorColumnasLibro>>>();
    std::vector<std::vector<HojaEstudio::Columna>> columnas;
    for (int k = 0; k < e.NumVariables(); ++k) {
        const TVariable* v = e.Variable(k);
        const int tipo = v->TipoVisual();
        // Taken before the push, so it is the index of the reader added next.
        const int lector = static_cast<int>(lectores->size());
        lectores->push_back(Lector(e, k, tipo, fechasVacias));
        if (tipo == kTipoMultiple || tipo == kTipoVirtual) {
            // A variable without codes gets no column, though its reader stays in the list. The
            // headers count the codes from 1: code 0 of "P" is "P_1".
            for (int c = 0; c < v->NumCodigos(); ++c)
                Colocar(columnas, kColumnasCodigos, {lector, c, v->Nombre() + "_" + numfmt::IntToStr(c + 1)});
        } else {
            Colocar(columnas, kColumnasSimples, {lector, 0, v->Nombre()});
        }
    }
    std::vector<std::shared_ptr<HojaEstudio>> hojas;
    for (auto& c : columnas)
        hojas.push_back(std::make_shared<HojaEstudio>(lectores, std::move(c), e.NumRegistros()));
    return hojas;
}
