/*
 * Computes the value of a variable for a record by running a compiled expression. TEnlaceFormulas
 * holds the study, names and value access; TProgramaVariable joins compiler and executor over
 * them, and has to be bound again after each change of binding. Setting the text compiles it;
 * Valor then runs the program with the record made current, or reads the cache that
 * CalcularValores filled. Marks travel as special doubles until a text method turns them into
 * signs.
 */
#include "model/VariableExpAri.h"

#include "formula/AnaLex.h"
#include "formula/CompiladorCompartido.h"
#include "formula/EjeCodComp.h"
#include "model/CodigoList.h"
#include "model/TypeCodes.h"
#include "model/SpecialValues.h"
#include "model/StringUtils.h"
#include "platform/Cp1252.h"
#include "platform/NumberFormat.h"
#include "study/Estudi.h"
#include "study/Propietats.h"
#include "study/Workspace.h"

namespace {

// Null when the workspace has no current entry, which leaves the binding without a study.
TEstudi* EstudioDelEspacio() {
    const TEntradaEstudio* entrada = CurrentWorkspace().EntradaActual;
    return entrada ? entrada->Estudio() : nullptr;
}

// The expression becomes an assignment, "2+3" giving "RESULT:=2+3;", whose outcome EjecutarActual
// fetches from the compiler after the run.
std::string Programa(const std::string& expresion) { return "RESULT:=" + expresion + ";"; }

}  // namespace

// ---- binding

TEnlaceFormulas::TEnlaceFormulas() { AsignarEstudio(EstudioDelEspacio()); }

TEnlaceFormulas::~TEnlaceFormulas() = default;

void TEnlaceFormulas::AsignarEstudio(TEstudi* estudio) {
    // An owned access is bound again (its loaders dropped) rather than made anew.
    if (!estudio)
        propio_.reset();
    else if (propio_)
        propio_->AsignarEstudio(estudio);
    estudio_ = estudio;
    // The study itself resolves the names. Its value access is not made here but in Acceso, when
    // first needed.
    nombres_ = estudio;
    acceso_ = nullptr;
    accesoPropio_ = estudio != nullptr;
}

// The access given here is not owned, so it has to outlive its use by this binding. Any access
// made earlier for a study is dropped.
void TEnlaceFormulas::AsignarAcceso(TEstudi* estudio, const TResolutorNombres* nombres, AccesoValores* acceso) {
    propio_.reset();
    estudio_ = estudio;
    nombres_ = nombres;
    acceso_ = acceso;
    accesoPropio_ = false;
}

AccesoValores* TEnlaceFormulas::Acceso() const {
    // Without an own access this returns the one assigned, which is null when the study was set to
    // null.
    if (!accesoPropio_) return acceso_;
    if (!propio_) propio_ = std::make_unique<TAccesoEstudio>(estudio_);
    return propio_.get();
}

TProgramaVariable::TProgramaVariable(const TEnlaceFormulas& enlace) {
    auto ejecutor = std::make_unique<TEjeCodComp>(enlace.Estudio(), enlace.Acceso());
    // The plain pointer is taken before the executor moves into the compiler; it is how this class
    // still reaches the executor, and it must not be deleted here.
    ejecutor_ = ejecutor.get();
    ejecutor_->SetMostrarProgreso(false);
    ejecutor_->AvisarCambiosPrograma();
    compilador_ = std::make_unique<TCompExpAri>(enlace.Estudio(), enlace.Nombres(), false, std::string(),
                                                std::move(ejecutor));
}

TProgramaVariable::~TProgramaVariable() = default;

// Compiler and executor are bound together, or names would be resolved in one study and values
// read from another.
void TProgramaVariable::Enlazar(const TEnlaceFormulas& enlace) {
    compilador_->AsignarEstudio(enlace.Estudio(), enlace.Nombres());
    ejecutor_->AsignarAcceso(enlace.Acceso());
}

void TProgramaVariable::AsignarTexto(const std::string& programa) {
    compilador_->AsignarTexto(programa);
    // The executor is told after every change of text or program, here as in Compilar and
    // CargarDeStream.
    ejecutor_->ProgramaCambiado();
}

bool TProgramaVariable::Compilar(const std::string& programa) {
    compilador_->AsignarTexto(programa);
    compilador_->Compilar();
    // Told also when the compilation failed, since the earlier program is gone in either case.
    ejecutor_->ProgramaCambiado();
    return !compilador_->TieneErrores();
}

bool TProgramaVariable::CargarDeStream(ByteReader& r) {
    const bool bien = compilador_->CargarDeStream(r);
    ejecutor_->ProgramaCambiado();
    return bien;
}

double TProgramaVariable::EjecutarActual() {
    // Runs for the current record alone, so the caller has to fix that record first, as Calcular
    // does with TRegistroFijado.
    ejecutor_->EjecutarRegistros(0, TEjeCodComp::kModoActual);
    return compilador_->Resultado();
}

void TProgramaVariable::EvaluarRegistros(int desde, int cuenta, std::uint8_t* destino) {
    ejecutor_->EvaluarRegistros(desde, cuenta, destino, true);
}

// Remembers the current record of the access and sets another for as long as the object lives. The
// destructor puts the old one back on every way out, so nested calculations return to their own
// record.
TRegistroFijado::TRegistroFijado(AccesoValores& acceso, int registro)
    : acceso_(acceso), anterior_(acceso.RegistroActual()) {
    acceso_.FijarRegistroActual(registro);
}

TRegistroFijado::~TRegistroFijado() { acceso_.FijarRegistroActual(anterior_); }

// ---- the variable

TVariableExpAri::TVariableExpAri(const std::string& nombre, std::uint8_t tipoCodigo, const TPropietats& opciones)
    : TVariable(nombre, tipoCodigo, opciones),
      programa_(std::make_unique<TProgramaVariable>(enlace_)),
      eqMas_(kMarcaNS),
      eqAmp_(kMarcaNC),
      eqGuion_(kMarcaGuion),
      eqVacio_(kMarcaVacio) {
    IndicePonderacion = opciones.VarPon;
    MediaAritmetica = opciones.EstBasMit;
    DesviacionTipica = opciones.EstBasDes;
    CasosValidos = opciones.EstBasBas;
    NombreEstadisticos = opciones.EstNom;
    // A new variable starts with the expression "0". The text is assigned without compiling it,
    // and the base SetTexto2 is named explicitly because the one of this class would compile.
    programa_->AsignarTexto(Programa("0"));
    TVariable::SetTexto2("0");
    Longitud = 8;
    SetDecimales(2);
    modificado_ = true;
}

TVariableExpAri::TVariableExpAri(const std::string& nombre, std::uint8_t tipoCodigo)
    : TVariableExpAri(nombre, tipoCodigo, TPropietats()) {}

TVariableExpAri::~TVariableExpAri() = default;

void TVariableExpAri::AsignarEstudio(TEstudi* estudio) {
    enlace_.AsignarEstudio(estudio);
    // The program keeps what it was bound to, so without this step it would go on with the earlier
    // study.
    programa_->Enlazar(enlace_);
}

void TVariableExpAri::AsignarAcceso(TEstudi* estudio, const TResolutorNombres* nombres, AccesoValores* acceso) {
    enlace_.AsignarAcceso(estudio, nombres, acceso);
    programa_->Enlazar(enlace_);
}

bool TVariableExpAri::SetDecimales(std::int32_t n) {
    if (!DecimalesDeDatosValidos(n)) return false;
    TVariable::SetDecimales(n);
    // 3 decimals give "0.###" and 0 gives "0". A refused count returns earlier and changes neither
    // the count nor the format.
    formato_ = n > 0 ? "0." + std::string(static_cast<std::size_t>(n), '#') : "0";
    return true;
}

void TVariableExpAri::SetTexto2(const std::string& texto) {
    // An empty text is ignored, and the earlier expression stays in force.
    if (texto.empty()) return;
    if (programa_->Compilar(Programa(texto))) {
        compilada_ = true;
        TVariable::SetTexto2(texto);
        return;
    }
    // An expression that does not compile is replaced by "0" in both text and program, so the two
    // keep matching.
    TVariable::SetTexto2("0");
    compilada_ = programa_->Compilar(Programa("0"));
}

// ---- equivalents

namespace {

std::string TextoEquivalente(double valor, double marca, const char* textoMarca) {
    return valor == marca ? std::string(textoMarca) : numfmt::FloatToStr(valor, CurrentWorkspace().Regional.decimal);
}

bool EsMarcaNoBlanca(const std::string& t) { return t == "+" || t == "&" || t == "-"; }

}  // namespace

std::string TVariableExpAri::GetValorGuion() const { return TextoEquivalente(eqGuion_, kMarcaGuion, "-"); }
std::string TVariableExpAri::GetValorVacio() const { return TextoEquivalente(eqVacio_, kMarcaVacio, ""); }
std::string TVariableExpAri::GetValorMas() const { return TextoEquivalente(eqMas_, kMarcaNS, "+"); }
std::string TVariableExpAri::GetValorAmp() const { return TextoEquivalente(eqAmp_, kMarcaNC, "&"); }

// "99" makes 99 the equivalent, "-" or an empty text restores the mark, and "+", "&" or unreadable
// text changes nothing.
void TVariableExpAri::SetValorGuion(const std::string& texto) {
    FijarEquivalente(eqGuion_, kMarcaGuion, texto, texto == "-", texto == "+" || texto == "&");
}

void TVariableExpAri::SetValorVacio(const std::string& texto) {
    // The own text of the blank is one space, and all three signs are refused.
    FijarEquivalente(eqVacio_, kMarcaVacio, texto, texto == " ", EsMarcaNoBlanca(texto));
}

void TVariableExpAri::SetValorMas(const std::string& texto) {
    FijarEquivalente(eqMas_, kMarcaNS, texto, texto == "+", texto == "&" || texto == "-");
}

void TVariableExpAri::SetValorAmp(const std::string& texto) {
    FijarEquivalente(eqAmp_, kMarcaNC, texto, texto == "&", texto == "+" || texto == "-");
}

void TVariableExpAri::FijarEquivalente(double& destino, double marca, const std::string& texto, bool esPropia,
                                       bool esOtra) {
    if (esOtra) return;
    // Parsing goes into a local that starts as the mark, so text that cannot be read leaves
    // destino as it was.
    double valor = marca;
    if (!texto.empty() && !esPropia && !numfmt::ParseNumber(texto, CurrentWorkspace().Regional.decimal, valor))
        return;
    destino = valor;
    ActualizarMarcasEstandar();
    modificado_ = true;
}

// Keeps the answer ready for TextoValor, which skips the comparisons while all four are standard.
// It has to run after any change of an equivalent.
void TVariableExpAri::ActualizarMarcasEstandar() {
    marcasEstandar_ =
        eqMas_ == kMarcaNS && eqAmp_ == kMarcaNC && eqGuion_ == kMarcaGuion && eqVacio_ == kMarcaVacio;
}

// ---- values

double TVariableExpAri::Valor(int registro) const {
    // Without a compiled program the value is 0, not a missing value.
    if (!compilada_) return 0.0;
    if (cacheActiva_) return cache_.Elemento(registro);
    return Calcular(registro);
}

double TVariableExpAri::Calcular(int registro) const {
    AccesoValores* acceso = enlace_.Acceso();
    // calculando_ stops an expression that leads back to this same variable: the inner call gets a
    // missing value instead of recursing without end.
    if (!acceso || calculando_) return kValorAusente;
    const TCalculoEnCurso enCurso(calculando_);
    const TRegistroFijado fijado(*acceso, registro);
    // The executor gives no mark as a result: a mark operand makes it missing.
    const double resultado = programa_->EjecutarActual();
    if (resultado != kValorAusente) return resultado;
    // Asked just for a missing result. "-" and "&" become their marks, and any other answer leaves
    // the value missing.
    const std::string marca = programa_->Compilador().MarcaResultado(Expresion());
    if (marca == "-") return kMarcaGuion;
    if (marca == "&") return kMarcaNC;
    return kValorAusente;
}

void TVariableExpAri::CalcularValores(bool on, int n) {
    programa_->AsignarConservarListas(on);
    // Values are computed, never read from the cache being rebuilt.
    cacheActiva_ = false;
    cache_.Clear();
    if (on) {
        AccesoValores* acceso = enlace_.Acceso();
        for (int r = 0; r < n; ++r) {
            // Records that are not selected still get an entry, a blank, so that the position in
            // the cache stays equal to the record number.
            cache_.Anadir(acceso && acceso->RegistroSeleccionado(r) ? Valor(r) : kMarcaVacio);
        }
    }
    // Set after the loop. With on false the cache stays empty and each value is computed when
    // asked for.
    cacheActiva_ = on;
}

bool TVariableExpAri::EsGuion(int registro) const { return Valor(registro) == kMarcaGuion; }
bool TVariableExpAri::EsMas(int registro) const { return Valor(registro) == kMarcaNS; }
bool TVariableExpAri::EsAmp(int registro) const { return Valor(registro) == kMarcaNC; }

bool TVariableExpAri::EsVacio(int registro) const {
    const double v = Valor(registro);
    // A missing result counts as blank too.
    return v == kMarcaVacio || v == kValorAusente;
}

bool TVariableExpAri::EsEspecial(int registro) const { return Valor(registro) < kUmbralMarca; }

std::string TVariableExpAri::Formatear(double v) const {
    const RegionalProfile& regional = CurrentWorkspace().Regional;
    std::string texto = numfmt::FormatFloat(formato_, v, regional.decimal, regional.thousand);
    RecortarBlancos(texto);
    return texto;
}

bool TVariableExpAri::TextoDeMarca(double v, std::string& texto) {
    // Relies on the marks not lying above kValorAusente; whatever is greater is an ordinary
    // number, and texto is then left alone. Blank and missing values both give an empty text.
    if (v > kValorAusente) return false;
    if (v == kMarcaGuion) texto = "-";
    else if (v == kMarcaNS) texto = "+";
    else if (v == kMarcaNC) texto = "&";
    else texto.clear();
    return true;
}

std::string TVariableExpAri::TextoValorSinEquivalentes(int registro) const {
    const double v = Valor(registro);
    std::string texto;
    return TextoDeMarca(v, texto) ? texto : Formatear(v);
}

std::string TVariableExpAri::TextoValor(int registro) const {
    const double v = Valor(registro);
    std::string texto;
    if (TextoDeMarca(v, texto)) return texto;
    // Marks have been dealt with above, so this concerns computed numbers: with 99 as the
    // equivalent of "-", a result of exactly 99 shows as "-". If two equivalents share a number,
    // the first in this order wins.
    if (!marcasEstandar_) {
        if (v == eqMas_) return "+";
        if (v == eqAmp_) return "&";
        if (v == eqGuion_) return "-";
        if (v == eqVacio_) return {};
    }
    return Formatear(v);
}

// The caller owns the list, which is empty when no code takes in the value.
std::unique_ptr<TIntegerList> TVariableExpAri::CodigosDeRegistro(int registro) const {
    auto codigos = std::make_unique<TIntegerList>();
    Codigos().CodigosDeNumero(Valor(registro), *codigos);
    return codigos;
}

std::string TVariableExpAri::TextosCodigos(int registro) const {
    const std::unique_ptr<TIntegerList> codigos = CodigosDeRegistro(registro);
    // A value outside all codes is shown as its own text.
    if (codigos->Count() == 0) return TextoValor(registro);
    const std::string separador = TInfo::SeparadorLista();
    std::string texto;
    for (std::int32_t c : codigos->Items()) {
        if (!texto.empty()) texto += separador;
        texto += Codigos().EtiquetaCodigo(c);
    }
    return texto;
}

bool TVariableExpAri::UsaVariable(const std::string& nombre) const {
    const std::string buscado = cp1252::Upper(nombre);
    // The name is searched as plain text, so "P1" is also found inside "P10". The variable's own
    // name gives false.
    return buscado != Nombre() && cp1252::Upper(Expresion()).find(buscado) != std::string::npos;
}

// ---- records

bool TVariableExpAri::GuardarEnStream(ByteWriter& w, bool conDatos) {
    // The record holds the internal form; the expression in memory stays as it
    // is, compiled, whatever the internal form would compile to now.
    const std::string expresion = Expresion();
    const bool modificado = modificado_;
    // The base setter is named explicitly, here and for the restore below, so that neither text is
    // compiled.
    TVariable::SetTexto2(TraducirFormulaAInterna(cp1252::Upper(expresion)));
    const bool bien = TVariable::GuardarEnStream(w, conDatos);
    TVariable::SetTexto2(expresion);
    // Cleared when the base part was written, otherwise put back to what it was before the two
    // text changes.
    modificado_ = bien ? false : modificado;
    for (const double v : {eqVacio_, eqMas_, eqAmp_, eqGuion_}) w.WriteDouble(v);
    w.WriteI32(IndicePonderacion);
    programa_->Compilador().GuardarEnStream(w);
    w.WriteBool(compilada_);
    return bien;
}

bool TVariableExpAri::LeerDeStream(ByteReader& r, bool conDatos) {
    if (!TVariable::LeerDeStream(r, conDatos)) return false;
    // The word table comes first because SetTexto2 compiles the translated expression at once.
    programa_->SetTablaPalabras(kTablaIdioma);
    SetTexto2(TraducirFormulaAIdioma(cp1252::Upper(Expresion())));
    bool compilada = false;
    // The equivalents come in the order they are written: blank, "+", "&", "-". The program from
    // the stream is loaded after SetTexto2 has compiled, so it takes the place of that result.
    const bool bien = r.ReadDouble(eqVacio_) && r.ReadDouble(eqMas_) && r.ReadDouble(eqAmp_) &&
                      r.ReadDouble(eqGuion_) && r.ReadI32(IndicePonderacion) && programa_->CargarDeStream(r) &&
                      r.ReadBool(compilada);
    // Rebuilds the number format from the decimals that the base part has just read.
    SetDecimales(Decimales());
    // Overrides what SetTexto2 left: the stored flag counts, and just if everything was read.
    compilada_ = bien && compilada;
    ActualizarMarcasEstandar();
    modificado_ = !bien;
    return bien;
}

bool TVariableExpAri::GuardarDatosEnStream(ByteWriter& w, bool conDatos) {
    const bool bien = TVariable::GuardarDatosEnStream(w, conDatos);
    w.WriteBool(MediaAritmetica);
    w.WriteBool(DesviacionTipica);
    w.WriteBool(CasosValidos);
    // The 1 is the size of the block that follows; the reader fetches the flag through ReadBlock.
    w.WriteI32(1);
    w.WriteBool(NombreEstadisticos);
    return bien;
}

bool TVariableExpAri::LeerDatosDeStream(ByteReader& r, bool conDatos) {
    if (!TVariable::LeerDatosDeStream(r, conDatos)) return false;
    ByteReader bloque;
    // The base part alone decides the result: if these fields are cut short the answer is still
    // true, and an empty block leaves NombreEstadisticos as it was.
    if (r.ReadBool(MediaAritmetica) && r.ReadBool(DesviacionTipica) && r.ReadBool(CasosValidos) &&
        r.ReadBlock(bloque) && bloque.Size() > 0) {
        bloque.ReadBool(NombreEstadisticos);
    }
    return true;
}
