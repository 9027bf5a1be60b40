/*
 * Turns a variable's definition into lines of key and value, and builds a new variable from such
 * lines. Writing calls a fixed sequence of helpers that append to one Bloque. Reading pulls lines
 * from a Lector into Pegado, which creates the variable once name and type are both known and
 * applies the later lines to it. The tables of member pointers serve both directions, while the
 * other keys the reader looks for are repeated there as literals and must match the writers.
 * Paired lines depend on their order, because the reader takes the second one by position.
 */
#include "study/DefinicionesVariables.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/CodigoList.h"
#include "model/StringUtils.h"
#include "model/VariableFisica.h"
#include "model/VariableSinonimo.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/InterfazClaves.h"

namespace {

// Keys whose value is one field of the variable, in the order they are written.
struct CampoEntero {
    const char* clave;
    std::int32_t TVariable::*campo;
};
struct CampoLogico {
    const char* clave;
    bool TVariable::*campo;
};
struct CampoTexto {
    const char* clave;
    // Reading and setting go through member functions here, so a row needs both: the writer calls
    // leer and the reader calls fijar.
    const std::string& (TVariable::*leer)() const;
    void (TVariable::*fijar)(const std::string&);
};

constexpr CampoEntero kDecimalesTabla[] = {
    {"DECEST", &TVariable::DecimalesEstadisticos},
    {"DECPOR", &TVariable::DecimalesPorcentajes},
};
constexpr CampoTexto kTextosEspeciales[] = {
    {"TENODEF", &TVariable::TextoNoDef, &TVariable::SetTextoNoDef},
    {"TENS", &TVariable::TextoNs, &TVariable::SetTextoNs},
    {"TENC", &TVariable::TextoNc, &TVariable::SetTextoNc},
    {"TEGUIO", &TVariable::TextoGuion, &TVariable::SetTextoGuion},
    {"TEAGRESP", &TVariable::TextoAgrEsp, &TVariable::SetTextoAgrEsp},
};
// VALDEFCTE to COLFIN: flags and counts mixed, in the written order.
struct CampoOpcion {
    const char* clave;
    // Each row sets one of the two pointers and leaves the other null. Both directions test logico
    // first and otherwise follow entero without a check, so a row with two nulls would dereference
    // a null member pointer.
    bool TVariable::*logico;
    std::int32_t TVariable::*entero;
};
// EscribirTabla walks this table and TratarCampo searches it, so a row added here is both written
// and read. A new key must differ from those in TratarLista and TratarPropiedad, because
// TratarCampo is asked first and would take their lines.
constexpr CampoOpcion kOpciones[] = {
    {"VALDEFCTE", &TVariable::Constante, nullptr},      {"MOSCOLSIN", &TVariable::MosColSin, nullptr},
    {"MOSFILSIN", &TVariable::MosFilSin, nullptr},      {"MINREGFILAS", nullptr, &TVariable::MinRegFilas},
    {"MINREGCOLS", nullptr, &TVariable::MinRegCols},    {"MOSBASESIN", &TVariable::MosBaseSin, nullptr},
    {"MINREGBASES", nullptr, &TVariable::MinRegBases},  {"MOSNOMVAR", &TVariable::MosNomVar, nullptr},
    {"MOSTEXVAR", &TVariable::MosTexVar, nullptr},      {"MOSINFBAS", &TVariable::MosInfBas, nullptr},
    {"AGRESP", &TVariable::AgrEsp, nullptr},            {"GRPCOD", &TVariable::GrpCod, nullptr},
    {"NSFB", &TVariable::NsFueraBase, nullptr},         {"NCFB", &TVariable::NcFueraBase, nullptr},
    {"GUIONFB", &TVariable::GuionFueraBase, nullptr},   {"NDEFFB", &TVariable::NoDefFueraBase, nullptr},
    {"MOSNSCOL", &TVariable::MosNsCol, nullptr},        {"MOSNSFIL", &TVariable::MosNsFil, nullptr},
    {"MOSNCCOL", &TVariable::MosNcCol, nullptr},        {"MOSNCFIL", &TVariable::MosNcFil, nullptr},
    {"MOSGUICOL", &TVariable::MosGuionCol, nullptr},    {"MOSGUIFIL", &TVariable::MosGuionFil, nullptr},
    {"MOSNDEFCOL", &TVariable::MosNoDefCol, nullptr},   {"MOSNDEFFIL", &TVariable::MosNoDefFil, nullptr},
    {"CALFRENC", &TVariable::CalFrecNoCod, nullptr},    {"CALESTNC", &TVariable::CalEstNoCod, nullptr},
    {"COLINI", nullptr, &TVariable::ColumnaInicial},    {"COLFIN", nullptr, &TVariable::ColumnaFinal},
};

// ---- writing

class Bloque {
public:
    void Linea(std::string_view clave, const std::string& valor) {
        texto_.append(clave).append("=").append(valor).append("\r\n");
    }
    // Leaves the key out for an empty value, so on reading the new variable keeps what it was
    // created with. Linea, in contrast, writes "VALNS=" and makes the reader set an empty text.
    void SiHay(std::string_view clave, const std::string& valor) {
        if (!valor.empty()) Linea(clave, valor);
    }
    void Entero(std::string_view clave, std::int64_t n) { Linea(clave, std::to_string(n)); }
    // The reader compares with exactly "True" and takes any other spelling as false, so the case
    // of these words matters.
    void Logico(std::string_view clave, bool b) { Linea(clave, b ? "True" : "False"); }
    // Moves the buffer out, which is why it can be called only on an expiring block, as in
    // std::move(b).Texto().
    std::string Texto() && { return std::move(texto_); }

private:
    std::string texto_ = std::string(kMarcaDefinicion) + "\r\n";
};

// Called only for variables whose Indicador16 holds. f is null when the variable is not a
// TVariableFisica, and the keys that need one are then left out. SENSON and MARCAMPAG are written
// only when true; their absence leaves the new variable's own setting.
void EscribirEntrada(Bloque& b, const TVariable& v) {
    const auto* f = dynamic_cast<const TVariableFisica*>(&v);
    b.Entero("TAMCAM", v.TamCampo);
    if (v.SenalSonora) b.Logico("SENSON", true);
    if (f) b.SiHay("VALINTRO", f->GetTextoActual());
    if (v.CambioPagina) b.Logico("MARCAMPAG", true);
    if (f) b.SiHay("COMGRA", f->ComentarioGrabacion);
    if (f) b.Entero("DLG", f->CodigosNoExistentes);
    b.Linea("VALGUION", v.GetValorGuion());
    b.Linea("VALNS", v.GetValorMas());
    b.Linea("VALNC", v.GetValorAmp());
    b.Linea("VALVACIO", v.GetValorVacio());
}

// Each name line is followed at once by its definition line, which the reader consumes as a pair.
// PESCOD has to come after its own NOMCOD and DEFCOD and before the next code, since the reader
// gives it to the last code in the list.
void EscribirListas(Bloque& b, const TEstudi& e, int indice, const TVariable& v) {
    for (int i = 0; i < v.NumRangos(); ++i) {
        b.Linea("NOMRANG", v.EtiquetaRango(i));
        b.Linea("DEFRANG", v.Rangos().Rango(i)->Texto());
    }
    for (int i = 0; i < v.NumCodigos(); ++i) {
        b.Linea("NOMCOD", v.EtiquetaCodigoDirecta(i));
        b.Linea("DEFCOD", v.DefinicionCodigo(i));
        b.SiHay("PESCOD", ValorNumericoCodigo(e, indice, i));
    }
}

// Jumps and filters are pairs of destination and condition, in that order; a control is a single
// line. A variable that is not a TVariableFisica writes nothing here.
void EscribirReglas(Bloque& b, const TVariable& v) {
    const auto* f = dynamic_cast<const TVariableFisica*>(&v);
    if (!f) return;
    for (int i = 0; i < f->Saltos.Count(); ++i) {
        b.Linea("VARSAL", f->Saltos.Salto(i).Destino());
        b.Linea("CONSAL", f->Saltos.Salto(i).Condicion());
    }
    for (int i = 0; i < f->Filtros.Count(); ++i) {
        b.Linea("VARFIL", f->Filtros.Salto(i).Destino());
        b.Linea("CONFIL", f->Filtros.Salto(i).Condicion());
    }
    for (int i = 0; i < f->Controles.Count(); ++i) b.Linea("CONCON", f->Controles.Control(i).Condicion());
}

void EscribirContrastesYGrupos(Bloque& b, const TVariable& v) {
    for (int i = 0; i < v.NumContrastes(); ++i) {
        b.Linea("NOMBAL", v.NombreContraste(i));
        b.Linea("EXPBAL", v.ExpresionContraste(i));
        // Upper case, unlike the flags of Logico: the reader compares this line with "TRUE".
        b.Linea("VISBAL", v.TipoContraste(i) != 0 ? "TRUE" : "FALSE");
    }
    const TCodigoList& codigos = v.Codigos();
    for (int g = 0; g < codigos.NumGrupos(); ++g) {
        b.Linea("NOMGRP", codigos.NombreGrupo(g));
        b.Entero("VALGRP", codigos.GrupoPadre(g));
    }
    // Codes and groups are referred to by index, so these lines come after the lines that add
    // them. Code 2 in group 1 gives "CODGRUP=1" and then "INDCOD=2".
    for (int i = 0; i < v.NumCodigos(); ++i) {
        b.Entero("CODGRUP", codigos.GrupoCodigo(i));
        b.Entero("INDCOD", i);
    }
}

void EscribirTabla(Bloque& b, const TVariable& v) {
    for (const CampoEntero& c : kDecimalesTabla) b.Entero(c.clave, v.*c.campo);
    // One NUMBAS line per base; the reader adds a base for each line it meets, so a variable
    // without bases writes none.
    for (int i = 0; i < v.NumBases(); ++i) b.Entero("NUMBAS", v.Bases().Elemento(i));
    b.SiHay("VARPON", v.NombreVarPon);
    b.Logico("PONDER", v.Ponderar);
    b.Entero("ANCHO", v.AnchoColumna);
    // DECENAS carries TipoGrabacion and DECEXP carries TipoExportacion; the reader stores them
    // back in the same fields.
    b.Entero("DECENAS", v.TipoGrabacion);
    b.Entero("DECEXP", v.TipoExportacion);
    for (const CampoOpcion& c : kOpciones) {
        if (c.logico)
            b.Logico(c.clave, v.*c.logico);
        else
            b.Entero(c.clave, v.*c.entero);
    }
}

// ---- reading

struct Linea {
    std::string clave;
    std::string valor;
};

// Cuts the text into lines without copying it, so the text must outlive the reader. CR LF, a lone
// CR and a lone LF each end one line.
class Lector {
public:
    explicit Lector(std::string_view texto) : texto_(texto) {}
    // A line without "=" or without a line end reads as the key "FIN".
    Linea Siguiente() {
        const std::size_t fin = texto_.find_first_of("\r\n", pos_);
        if (fin == std::string_view::npos) return {"FIN", {}};
        const std::string_view linea = texto_.substr(pos_, fin - pos_);
        pos_ = fin + ((texto_[fin] == '\r' && fin + 1 < texto_.size() && texto_[fin + 1] == '\n') ? 2 : 1);
        // Only the first "=" separates, so "VALDEF=A=1" gives the key "VALDEF" and the value
        // "A=1". An empty line has no "=" and therefore ends the block too.
        const std::size_t igual = linea.find('=');
        if (igual == std::string_view::npos) return {"FIN", {}};
        Linea l{std::string(linea.substr(0, igual)), std::string(linea.substr(igual + 1))};
        RecortarBlancos(l.clave);
        RecortarBlancos(l.valor);
        return l;
    }
    // Takes the next line's value without looking at its key. The second line of a pair must
    // follow the first directly, or another line's value is used in its place; at the end of the
    // text the value is empty.
    std::string Valor() { return Siguiente().valor; }

private:
    std::string_view texto_;
    std::size_t pos_ = 0;
};

class Pegado {
public:
    Pegado(TEstudi& estudio, std::string_view texto) : e_(estudio), lector_(texto) {}

    bool Leer(bool& existia, std::string& nombre) {
        for (Linea l = lector_.Siguiente(); l.clave != "FIN"; l = lector_.Siguiente()) {
            // The line is treated before Crear runs, so the NOMBRE or TIPO line that completes the
            // pair creates the variable, and the line after it already finds one. A failed line
            // stops the reading and leaves what was applied so far.
            if (!Tratar(l)) return false;
            Crear(existia, nombre);
        }
        return indice_ >= 0;
    }

private:
    void Crear(bool& existia, std::string& nombre) {
        // Runs after every line, but does nothing once a variable exists or while the name or type
        // is missing.
        if (indice_ >= 0 || nombre_.empty() || tipo_ == 0) return;
        // Looked up before the creation; afterwards the new variable itself could be found under
        // this name.
        existia = e_.IndiceVariable(nombre_) >= 0;
        nombre = nombre_;
        indice_ = e_.CrearVariable(nombre_, tipo_);
        // Clearing the type stops a new attempt on each following line; only another TIPO line can
        // start one.
        if (indice_ < 0) tipo_ = 0;
    }
    TVariable* V() { return e_.Variable(indice_); }
    TVariableFisica* F() { return dynamic_cast<TVariableFisica*>(V()); }

    bool Entero(const std::string& valor, std::int32_t& n) const { return TextoAEntero(valor, n); }

    bool Tratar(const Linea& l) {
        if (l.clave == "NOMBRE") {
            nombre_ = l.valor;
            return true;
        }
        if (l.clave == "TIPO") {
            tipo_ = TipoVariableDeNombre(l.valor);
            return true;
        }
        // Keys that arrive before the variable exists are skipped without an error, which is why
        // the writer puts NOMBRE and TIPO first.
        if (!V()) return true;
        // The condition covers both calls: a key that either one recognises answers ok_, and only
        // an unrecognised key goes on to TratarPropiedad.
        return TratarCampo(l) || TratarLista(l) ? ok_ : TratarPropiedad(l);
    }

    // Keys of one field of the tables; false when the key is none of them.
    bool TratarCampo(const Linea& l) {
        TVariable& v = *V();
        for (const CampoEntero& c : kDecimalesTabla)
            if (l.clave == c.clave) return PonerEntero(l.valor, v.*c.campo);
        for (const CampoTexto& c : kTextosEspeciales)
            if (l.clave == c.clave) return ((v.*c.fijar)(l.valor), true);
        for (const CampoOpcion& c : kOpciones) {
            if (l.clave != c.clave) continue;
            if (c.logico) return (v.*c.logico = (l.valor == "True"), true);
            return PonerEntero(l.valor, v.*c.entero);
        }
        return false;
    }

    template <class T>
    bool PonerEntero(const std::string& valor, T& campo) {
        // The result says that the key was handled, not that the number was good. A bad number
        // leaves the field as it was and clears ok_, which Tratar then returns to stop the
        // reading.
        std::int32_t n = 0;
        if (Entero(valor, n))
            campo = static_cast<T>(n);
        else
            ok_ = false;
        return true;
    }

    // Keys that add to a list, with their paired lines.
    bool TratarLista(const Linea& l) {
        TVariable& v = *V();
        if (l.clave == "NOMRANG") return (v.AnadirRango(l.valor, lector_.Valor()), true);
        if (l.clave == "NOMCOD") return (AnadirCodigo(e_, indice_, l.valor, lector_.Valor()), true);
        if (l.clave == "PESCOD") return (FijarValorNumericoCodigo(e_, indice_, v.NumCodigos() - 1, l.valor), true);
        if (l.clave == "VARSAL") return (e_.AnadirSalto(indice_, l.valor, lector_.Valor(), false, ""), true);
        if (l.clave == "VARFIL") return (e_.AnadirFiltro(indice_, l.valor, lector_.Valor(), false, ""), true);
        if (l.clave == "CONCON") return (e_.AnadirControl(indice_, l.valor, false, "", 0), true);
        if (l.clave == "NOMBAL") {
            // The two lines are read in separate statements because C++ does not fix the order in
            // which call arguments are evaluated, and the formula must be taken before the
            // visibility.
            const std::string formula = lector_.Valor();
            const bool visible = lector_.Valor() == "TRUE";
            return (v.AnadirContraste(l.valor, formula, visible ? 1 : 0), true);
        }
        if (l.clave == "NOMGRP") return NumeroEnLinea(lector_.Valor(), [&](int padre) {
            AnadirGrupoCodigos(e_, indice_, l.valor, padre);
        });
        if (l.clave == "CODGRUP") {
            std::int32_t grupo = 0;
            // A bad group number only clears ok_ here; the INDCOD line is still consumed, and
            // NumeroEnLinea then skips the assignment because it tests ok_ as well.
            if (!Entero(l.valor, grupo)) ok_ = false;
            return NumeroEnLinea(lector_.Valor(), [&](int codigo) { SetGrupoDeCodigo(e_, indice_, codigo, grupo); });
        }
        if (l.clave == "NUMBAS") return NumeroEnLinea(l.valor, [&](int base) { v.AnadirBase(base); });
        return false;
    }

    template <class F>
    bool NumeroEnLinea(const std::string& valor, F&& f) {
        std::int32_t n = 0;
        if (Entero(valor, n) && ok_)
            f(n);
        else
            ok_ = false;
        return true;
    }

    bool TratarPropiedad(const Linea& l);

    TEstudi& e_;
    Lector lector_;
    std::string nombre_;
    int tipo_ = 0;
    int indice_ = -1;
    // Once false it is never set again, so one bad number decides the result of the whole reading.
    bool ok_ = true;
};

// Last stop for a key. An unknown one changes nothing and is no error, and so is a key that needs
// a TVariableFisica when f is null.
bool Pegado::TratarPropiedad(const Linea& l) {
    TVariable& v = *V();
    TVariableFisica* f = F();
    const std::string& x = l.valor;
    std::int32_t n = 0;
    if (l.clave == "TEXEXT") v.SetTexto(x);
    else if (l.clave == "ALIAS") v.Alias = x;
    else if (l.clave == "BLOQUE") v.SetBloqueGrabacion(x);
    else if (l.clave == "COMGRA" && f) f->ComentarioGrabacion = x;
    else if (l.clave == "VALINTRO" && f) f->SetTextoActual(x);
    else if (l.clave == "VALDEF") v.SetTexto2(x);
    else if (l.clave == "VALGUION") v.SetValorGuion(x);
    else if (l.clave == "VALNS") v.SetValorMas(x);
    else if (l.clave == "VALNC") v.SetValorAmp(x);
    else if (l.clave == "VALVACIO") v.SetValorVacio(x);
    else if (l.clave == "SENSON") v.SenalSonora = (x == "True");
    else if (l.clave == "MARCAMPAG") v.CambioPagina = (x == "True");
    else if (l.clave == "PONDER") v.Ponderar = (x == "True");
    else if (l.clave == "TAMCAM") PonerEntero(x, v.TamCampo);
    else if (l.clave == "LON1") PonerEntero(x, v.Longitud);
    else if (l.clave == "DECENAS") PonerEntero(x, v.TipoGrabacion);
    else if (l.clave == "DECEXP") PonerEntero(x, v.TipoExportacion);
    else if (l.clave == "DLG" && f) PonerEntero(x, f->CodigosNoExistentes);
    else if (l.clave == "LON2" && Entero(x, n)) v.SetDecimales(n);
    else if (l.clave == "ANCHO" && Entero(x, n)) {
        // The width only grows, and only to a value from 32 to 1024. With a current width of 10,
        // 40 is taken while 20 and 2000 are ignored without failing the reading.
        if (n > v.AnchoColumna && n >= 32 && n <= 1024) v.AnchoColumna = n;
    } else if (l.clave == "VARPON") {
        v.NombreVarPon = x;
        // The index is looked up in the study being pasted into, since the block carries only the
        // name.
        v.VarPon = e_.IndiceVariable(x);
    } else if (l.clave == "VALORES") {
        v.SetValoresValidos(x);
        // Drops the controls present at this point. The writer puts VALORES before the CONCON
        // lines, so the pasted controls are added afterwards and stay.
        if (f && f->Controles.Count() > 0) f->Controles.Vaciar();
    } else if (l.clave == "VARORI") {
        if (auto* s = dynamic_cast<TVariableSinonimo*>(&v)) s->SetVariableOrigen(e_.VariablePorIndice(e_.IndiceVariable(x)));
    } else if (l.clave == "LON2" || l.clave == "ANCHO") {
        ok_ = false;
    }
    return ok_;
}

}  // namespace

std::string CopiarVariablesTexto(const TEstudi& estudio, int indice) {
    const TVariable* v = estudio.Variable(indice);
    if (!v) return {};
    Bloque b;
    b.Linea("NOMBRE", v->Nombre());
    std::string tipo;
    NombreTipoVariable(v->TipoVisual(), tipo);
    b.Linea("TIPO", tipo);
    b.SiHay("TEXEXT", v->Texto());
    b.SiHay("ALIAS", v->Alias);
    if (v->Indicador16()) EscribirEntrada(b, *v);
    // Only the name of the other variable is written; the reader looks it up in its own study.
    if (const auto* s = dynamic_cast<const TVariableSinonimo*>(v); s && s->VariableDestino())
        b.Linea("VARORI", s->VariableDestino()->Nombre());
    b.SiHay("VALDEF", v->Expresion());
    b.SiHay("VALORES", v->ValoresValidos());
    b.Entero("LON1", v->Longitud);
    b.Entero("LON2", v->Decimales());
    b.SiHay("ALIAS", v->Alias);
    for (const CampoTexto& c : kTextosEspeciales) b.SiHay(c.clave, (v->*c.leer)());
    b.SiHay("BLOQUE", v->BloqueGrabacion());
    EscribirTabla(b, *v);
    EscribirListas(b, estudio, indice, *v);
    EscribirReglas(b, *v);
    EscribirContrastesYGrupos(b, *v);
    b.Linea("FIN", "");
    return std::move(b).Texto();
}

bool PegarVariablesTexto(TEstudi& estudio, const std::string& texto, bool& existia, std::string& nombre) {
    existia = false;
    nombre.clear();
    const std::string_view marca = kMarcaDefinicion;
    if (texto.compare(0, marca.size(), marca) != 0) return false;
    // The line end after the marker has to go: left in place, it would read as an empty line,
    // which ends the block before anything is created.
    std::string_view resto = std::string_view(texto).substr(marca.size());
    if (resto.starts_with("\r\n"))
        resto.remove_prefix(2);
    else if (!resto.empty() && (resto.front() == '\n' || resto.front() == '\r'))
        resto.remove_prefix(1);
    Pegado pegado(estudio, resto);
    const bool hecho = pegado.Leer(existia, nombre);
    // A name is set as soon as a creation is attempted, so a reading that fails halfway and leaves
    // its variable in the study still marks it modified.
    if (hecho || !nombre.empty()) estudio.Modificado = true;
    return hecho;
}
