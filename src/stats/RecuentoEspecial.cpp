/*
 * Counts the distinct keys of a pass's records and lays them out in a grid with percentages.
 * Contar drives it: ValoresRegistro turns each record into values, these become keys that
 * ClavesRecuento folds and counts, and the result is copied into entradas_. Ordenar then sorts
 * entradas_ and MostrarRecuento rebuilds the grid from it. Later option changes touch only
 * entradas_ and the grid, so the records are read once per call of Contar. Copies and chart points
 * are taken from the grid, and so follow the current order and filters.
 */
#include "stats/RecuentoEspecial.h"

#include <algorithm>

#include "model/Misc.h"
#include "model/Recortes.h"
#include "model/StringUtils.h"
#include "model/Variable.h"
#include "model/VariableAlfanumerica.h"
#include "model/VariableMultiple.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "stats/RegistrosAnalisis.h"
#include "study/EstudioActual.h"
#include "variables/CodAut.h"

namespace {

constexpr const char* kTextoCalculando = "Calculando análisis";
constexpr const char* kCabeceras[kColumnasRecuentoEspecial] = {"Valor", "Frecuencia", "Porcentaje", "Porc. acum."};
constexpr int kPasoProgreso = 4096;

bool EsAscii(std::string_view t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// How a variable's answer becomes values.
enum class Forma { Multiple, Partida, Texto };

// One variable prepared for the pass. The pointers are borrowed, not owned; alfanumerica and
// multiple are the same object seen as its concrete type, and null when it is not of that type.
struct VariableContada {
    int indice;
    std::string nombre;
    Forma forma;
    const TVariable* variable;
    const TVariableAlfanumerica* alfanumerica;  // read in place, without a copy
    const TVariableMultiple* multiple;
};

// The progress display over the pass's records, moved every few thousand.
class ProgresoRecuento {
public:
    // The display lives exactly as long as this object, so it is also ended when counting leaves
    // by an exception.
    ProgresoRecuento() { TformBarPro::Iniciar(Traducir(kTextoCalculando), NumRegistrosSeleccionados()); }
    ~ProgresoRecuento() { TformBarPro::Terminar(); }
    ProgresoRecuento(const ProgresoRecuento&) = delete;
    ProgresoRecuento& operator=(const ProgresoRecuento&) = delete;
    // Records left over below a full step are not reported: 10000 records give two advances of
    // 4096 and 1808 stay pending.
    void Registro() {
        if (++pendientes_ < kPasoProgreso) return;
        TformBarPro::Avanzar(pendientes_);
        pendientes_ = 0;
    }

private:
    int pendientes_ = 0;
};

// One record's values of the list's variables, each with its variable's
// position; the texts they view are kept per variable until the next record.
class ValoresRegistro {
public:
    // Keeps a reference to the list, which must outlive this object and keep its size, since
    // textos_ gets one slot per variable here. That fixed size also keeps the texts of one
    // variable still while the next one is read.
    explicit ValoresRegistro(const std::vector<VariableContada>& variables)
        : variables_(variables), separador_(TMisc::SeparadorLista()), textos_(variables.size()) {}

    struct Par {
        std::size_t variable;
        std::string_view valor;
    };
    // The pairs of the previous record end here, because their texts are about to be overwritten.
    void Leer(int registro) {
        pares_.clear();
        for (std::size_t j = 0; j < variables_.size(); ++j) LeerVariable(registro, j);
    }
    const std::vector<Par>& Pares() const { return pares_; }
    // Whether the last variable's answer was valid.
    bool Valida() const { return valida_; }

private:
    // Appends the pairs of variable j. A special answer is not split or read as codes, whatever
    // the variable's form: it gives a single pair with its text.
    void LeerVariable(int registro, std::size_t j) {
        const VariableContada& v = variables_[j];
        valida_ = !v.variable->EsEspecial(registro);
        if (valida_ && v.forma == Forma::Multiple) {
            LeerCodigos(registro, j);
            return;
        }
        std::vector<std::string>& textos = textos_[j];
        std::string_view texto;
        if (v.alfanumerica) {
            texto = v.alfanumerica->Valor(registro);
        } else {
            // One slot is enough for an answer taken whole; the views of its parts point into it.
            textos.resize(1);
            textos[0] = LeerValor(registro, v.indice);
            texto = textos[0];
        }
        if (valida_ && v.forma == Forma::Partida)
            Partir(texto, j);
        else
            pares_.push_back({j, texto});
    }

    // The codes in ascending order, each as the text of its number.
    void LeerCodigos(int registro, std::size_t j) {
        // Negative codes are dropped, so an answer may give no pair at all, and a combination key
        // then lacks this variable.
        codigos_.clear();
        for (const std::int32_t c : variables_[j].multiple->Numeros(registro))
            if (c >= 0) codigos_.push_back(c);
        // A fixed order makes the same set of codes give the same combination key, however the
        // codes were stored.
        std::sort(codigos_.begin(), codigos_.end());
        std::vector<std::string>& textos = textos_[j];
        // The list gets its final size before any view is taken; growing it afterwards could move
        // the strings and leave the pairs pointing at nothing.
        textos.resize(codigos_.size());
        for (std::size_t k = 0; k < codigos_.size(); ++k) textos[k] = numfmt::IntToStr(codigos_[k]);
        for (const std::string& t : textos) pares_.push_back({j, t});
    }

    // Each part between list separators not yet taken (without regard to
    // case), the part after the last separator included.
    void Partir(std::string_view texto, std::size_t j) {
        // Repeats are looked for only from here on, so an equal value of another variable does not
        // hide a part. With ";" as separator, "a;A;b" gives a and b, and an empty text gives one
        // empty part.
        const std::size_t primero = pares_.size();
        for (std::size_t desde = 0;;) {
            const std::size_t hasta = texto.find(separador_, desde);
            const std::string_view parte = texto.substr(desde, hasta == texto.npos ? texto.npos : hasta - desde);
            const bool tomada = std::any_of(pares_.begin() + static_cast<std::ptrdiff_t>(primero), pares_.end(),
                                            [&](const Par& p) { return cp1252::EqualNoCase(p.valor, parte); });
            if (!tomada) pares_.push_back({j, parte});
            if (hasta == texto.npos) break;
            desde = hasta + separador_.size();
        }
    }

    const std::vector<VariableContada>& variables_;
    const std::string separador_;
    std::vector<std::vector<std::string>> textos_;
    std::vector<Par> pares_;
    std::vector<int> codigos_;
    bool valida_ = true;
};

}  // namespace

// Leaves the shown form in texto_ and the comparing form in plegada_, both members so that their
// storage is reused from key to key. Counting "sí" and then "SI" folds both to "SI": one key,
// shown as "si", with count 2.
void ClavesRecuento::Anadir(std::string_view clave) {
    clave = SinBlancos(clave);
    // Plain ASCII has no accents to remove, so it skips the decoding letter by letter.
    if (EsAscii(clave)) {
        texto_.assign(clave);
        plegada_.assign(clave);
        for (char& c : plegada_)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    } else {
        texto_.clear();
        for (std::size_t pos = 0; pos < clave.size();)
            cp1252::AppendUtf8(texto_, LetraSinAcento(cp1252::NextCodePoint(clave, pos)));
        plegada_ = cp1252::Upper(texto_);
    }
    // The stored index is the position the new key will take, so the three lists must grow
    // together, here and nowhere else.
    const auto [i, nueva] = indice_.try_emplace(plegada_, cuentas_.size());
    if (nueva) {
        textos_.push_back(texto_);
        plegadas_.push_back(plegada_);
        cuentas_.push_back(0.0);
    }
    cuentas_[i->second] += 1.0;
}

// Records are not counted here; the entries stay empty until Contar is called. The code's group
// text is built only for a pass by code.
TRecuentoEspecial::TRecuentoEspecial(std::vector<int> variables, const PasadaGrupo& pasada, bool agregado,
                                     bool separador)
    : variables_(std::move(variables)),
      agregado_(agregado),
      separador_(separador),
      modo_(pasada.Modo()),
      grupo_(pasada.Modo() == ModoPasada::PorCodigo ? pasada.NombreVariable() + " " + pasada.EtiquetaCodigo() : ""),
      combinacion_(pasada.TextoCombinacion()),
      decPor_(EstudioActual().Opciones.DecPer),
      rejilla_(kColumnasRecuentoEspecial, 2, 1, 1) {
    // Name and label come from the first variable alone, even when the list has several.
    if (!variables_.empty()) {
        const TVariable& primera = *VariablePorIndice(variables_.front())->Objeto;
        nombres_ = primera.Nombre();
        etiqueta_ = primera.Texto();
    }
    rejilla_.anchoDefecto = 110;
    for (int c = 0; c < kColumnasRecuentoEspecial; ++c) rejilla_.PonerCelda(c, 0, Traducir(kCabeceras[c]));
}

std::string TRecuentoEspecial::TituloResultado() const {
    const std::string inicio = Traducir("Recuentos de") + " " + nombres_;
    switch (modo_) {
        case ModoPasada::Combinacion: return inicio + combinacion_;
        case ModoPasada::PorCodigo: return inicio + " # (" + grupo_ + ")";
        case ModoPasada::Simple: break;
    }
    return inicio;
}

// Each record is counted in one of three ways: a single multiple or split variable counts each of
// its values, several variables count one joined key, and a single plain variable counts its one
// text.
void TRecuentoEspecial::Contar(const PasadaGrupo& pasada) {
    std::vector<VariableContada> variables;
    for (const int v : variables_) {
        const TVariable* variable = VariablePorIndice(v)->Objeto.get();
        const int tipo = variable->TipoDato();
        const auto* alfanumerica = dynamic_cast<const TVariableAlfanumerica*>(variable);
        const auto* multiple = dynamic_cast<const TVariableMultiple*>(variable);
        // Once set this stays set, and it makes Ordenar compare all keys as text.
        alfanumericos_ = alfanumericos_ || tipo == 5;
        Forma forma = tipo == 5 && separador_ ? Forma::Partida : Forma::Texto;
        // Being multiple prevails over the text form chosen just before.
        if (multiple) forma = Forma::Multiple;
        variables.push_back({v, variable->Nombre(), forma, variable, alfanumerica, multiple});
    }
    const bool varias = variables.size() > 1;
    const bool porValores = !varias && !variables.empty() && variables.front().forma != Forma::Texto;
    ClavesRecuento claves;
    ValoresRegistro valores(variables);
    std::string clave;
    long double total = 0;
    ProgresoRecuento progreso;
    for (const int registro : RegistrosAnalisis::DePasada(pasada).registros) {
        valores.Leer(registro);
        if (porValores) {
            // The total counts records with a valid answer, not values: a record with codes 1 and
            // 3 adds 1 to each key but 1 to the total, so percentages can add up to more than 100.
            // Valida speaks of the last variable read, which is the only one here.
            if (valores.Valida()) total += 1;
            for (const ValoresRegistro::Par& p : valores.Pares()) claves.Anadir(p.valor);
        } else if (varias) {
            clave.clear();
            for (const ValoresRegistro::Par& p : valores.Pares()) {
                if (!clave.empty()) clave += " Y ";
                clave.append(variables[p.variable].nombre).append("=").append(p.valor);
            }
            claves.Anadir(clave);
            total += 1;
        } else if (!variables.empty()) {
            // The plain text form gives exactly one pair per record, so there is a first one.
            claves.Anadir(valores.Pares().front().valor);
            total += 1;
        }
        progreso.Registro();
    }
    total_ = static_cast<double>(total);
    entradas_.clear();
    const char decimal = TMisc::SeparadorDecimal().front();
    entradas_.reserve(claves.Cuentas().size());
    for (std::size_t k = 0; k < claves.Cuentas().size(); ++k) {
        // The index k is the order of first appearance and serves later as the tie-breaker. The
        // sorting text is encoded to one byte per character.
        Entrada e{claves.Textos()[k], cp1252::Encode(claves.Plegadas()[k]), claves.Cuentas()[k], static_cast<int>(k),
                  false, 0.0};
        e.numero = numfmt::ParseNumber(e.clave, decimal, e.valor);
        entradas_.push_back(std::move(e));
    }
    Ordenar();
    MostrarRecuento();
}

// Every branch ends in porPrimera, whose positions are unique, so no two entries compare equal and
// the result does not depend on std::sort being unstable.
void TRecuentoEspecial::Ordenar() {
    const auto porPrimera = [](const Entrada& a, const Entrada& b) { return a.primera < b.primera; };
    const auto porTexto = [](const Entrada& a, const Entrada& b) { return a.orden < b.orden; };
    if (porFrecuencias_) {
        std::sort(entradas_.begin(), entradas_.end(), [&](const Entrada& a, const Entrada& b) {
            return a.cuenta != b.cuenta ? a.cuenta > b.cuenta : porPrimera(a, b);
        });
    } else if (alfanumericos_) {
        std::sort(entradas_.begin(), entradas_.end(),
                  [&](const Entrada& a, const Entrada& b) { return porTexto(a, b) || (!porTexto(b, a) && porPrimera(a, b)); });
    } else {
        // Numbers go before other keys and by value, so 9 comes before 10 and both before "abc".
        // Keys of equal value, such as "1" and "01", keep the order in which they were met.
        std::sort(entradas_.begin(), entradas_.end(), [&](const Entrada& a, const Entrada& b) {
            if (a.numero != b.numero) return a.numero;
            if (a.numero && a.valor != b.valor) return a.valor < b.valor;
            if (!a.numero && porTexto(a, b) != porTexto(b, a)) return porTexto(a, b);
            return porPrimera(a, b);
        });
    }
}

// Sorting again discards an earlier Invertir.
void TRecuentoEspecial::OrdenarPorFrecuencias(bool activo) {
    porFrecuencias_ = activo;
    Ordenar();
    MostrarRecuento();
}

void TRecuentoEspecial::FijarFiltros(bool soloRepetidos, bool sinEspeciales) {
    soloRepetidos_ = soloRepetidos;
    sinEspeciales_ = sinEspeciales;
    MostrarRecuento();
}

// Reverses whatever order is in force, so a second call restores it. The grid is rebuilt because
// the accumulated percentages depend on the row order.
void TRecuentoEspecial::Invertir() {
    std::reverse(entradas_.begin(), entradas_.end());
    MostrarRecuento();
}

void TRecuentoEspecial::MostrarRecuento() {
    long double base = total_;
    // With this filter the percentages are taken over the counts of the keys that read as numbers,
    // in place of total_.
    if (sinEspeciales_) {
        base = 0;
        for (const Entrada& e : entradas_)
            if (e.numero) base += e.cuenta;
    }
    const auto especial = [](const std::string& clave) {
        return clave.empty() || clave.find_first_of("&-+") != std::string::npos;
    };
    // Divides by base, so callers check for 0 first and leave the cell blank.
    const auto porcentaje = [&](long double cuenta) {
        return FormatearReal(decPor_, true, static_cast<double>(cuenta / base * 100)) + "%";
    };
    rejilla_.celdas.PonerFilas(1);
    // Room for every entry plus the heading; the rows that the filters leave unused are cut at the
    // end.
    rejilla_.celdas.PonerFilas(static_cast<int>(entradas_.size()) + 1);
    long double acumulado = 0;
    int fila = 0;
    for (const Entrada& e : entradas_) {
        if (soloRepetidos_ && e.cuenta < 2) continue;
        if (sinEspeciales_ && especial(e.clave)) continue;
        // Only shown rows accumulate. Counts 5, 3, 1, 1 with soloRepidos_ on show 50% and 30%, and
        // the accumulated column stops at 80%.
        acumulado += e.cuenta;
        ++fila;
        rejilla_.PonerCelda(kColClave, fila, e.clave);
        rejilla_.PonerCelda(kColCuenta, fila, FormatearReal(0, true, e.cuenta));
        rejilla_.PonerCelda(kColPorcentajeClave, fila, base == 0 ? std::string() : porcentaje(e.cuenta));
        rejilla_.PonerCelda(kColAcumuladoClave, fila, base == 0 ? std::string() : porcentaje(acumulado));
    }
    filasMostradas_ = fila;
    // Keeps one empty row under the heading when nothing is shown; filasMostradas_ stays 0 then
    // and tells the two cases apart.
    rejilla_.celdas.PonerFilas(std::max(fila, 1) + 1);
}

std::string TRecuentoEspecial::TextoCopia(const SeleccionRejilla& s) const {
    return TextoSeleccionRejilla([this](int c, int f) { return rejilla_.Celda(c, f); }, s, 0, 0, {});
}

std::string TRecuentoEspecial::TextoCopiaEspecial(const SeleccionRejilla& s) const {
    SeleccionRejilla datos = s;
    // The heading row and the "Valor" column are added to this copy anyway, so the selection is
    // moved past them to keep them from appearing twice.
    datos.izquierda = std::max(datos.izquierda, 1);
    datos.arriba = std::max(datos.arriba, 1);
    return TextoSeleccionRejilla([this](int c, int f) { return rejilla_.Celda(c, f); }, datos, 1, 1, {});
}

std::vector<FilaRecuento> TRecuentoEspecial::FilasGrafico() const {
    std::vector<FilaRecuento> filas;
    // Row 0 is the heading, and stopping at filasMostradas_ leaves out the empty row of a grid
    // without data. The counts go as the formatted text of the cells.
    for (int f = 1; f <= filasMostradas_; ++f)
        filas.push_back({rejilla_.Celda(kColClave, f), rejilla_.Celda(kColCuenta, f)});
    return filas;
}
