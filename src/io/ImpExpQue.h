#pragma once
// The questionnaire model: one questionnaire definition of an interviewing
// program (settings, variables with their codes, jumps, filters and checks,
// pages and questions with their visual elements, lists, batteries, tables,
// quotas), filled by the keyword-text reader (.QUE) or the XML reader (.QTX)
// and read back through the accessor routines at the end. The state of one
// import lives in a ContextoCuestionario that every routine takes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/Lists.h"

class TLectorQue;
class TEstudioQue;
class TVariableQue;
namespace pugi {
class xml_document;
}

// A font: style flags bold 1, italic 2, underline 4, strike-out 8.
struct TFuente {
    std::string Nombre = "Courier New";
    std::int32_t Tamano = 8;
    std::int32_t Color = 0;
    std::uint8_t Estilo = 0;
};

template <class T>
using ListaQue = std::vector<std::unique_ptr<T>>;

// ---- expressions: code lines, a condition and a description
class TExpComp {
public:
    virtual ~TExpComp() = default;
    // The block from its "{" to its "}"; false when the read failed.
    virtual bool Leer(TLectorQue& lector);

    std::string Codigo;  // the CODIGO lines, each followed by a carriage return
    std::string Condicion;
    std::string Descripcion;

protected:
    // One of the block's own keys; false when its value does not convert.
    virtual bool Clave(std::string_view clave, std::string_view valor);
    // The expression keys up to "FIN".
    bool LeerExpresion(TLectorQue& lector);

    // A quota is its expression part alone between the braces.
    friend class TEstudioQue;
};

class TOperaCond : public TExpComp {
public:
    std::string Accion;
    std::string Parametro;
    bool Antes = true;

protected:
    bool Clave(std::string_view clave, std::string_view valor) override;
};

class TControlQue : public TExpComp {
public:
    std::string Accion = "Advertir";
    std::string Mensaje;

protected:
    bool Clave(std::string_view clave, std::string_view valor) override;
};

// The target variable of a filter or a jump; empty for the special end targets.
class TFiltroQue : public TExpComp {
public:
    std::string NomVar;

protected:
    bool Clave(std::string_view clave, std::string_view valor) override;
};

class TSaltoQue : public TFiltroQue {};

class TCodigoQue : public TExpComp {
public:
    std::string NomCod;
    std::string DefCod;

protected:
    bool Clave(std::string_view clave, std::string_view valor) override;
};

class TValDefQue : public TExpComp {
public:
    std::string ValDef;
    bool Sistema = false;

protected:
    bool Clave(std::string_view clave, std::string_view valor) override;
};

class TRefTabQue : public TExpComp {
public:
    std::string NomCodRef;
    std::string DefCodRef;
    std::string CondSqlCodRef;
    bool Sistema = false;

protected:
    bool Clave(std::string_view clave, std::string_view valor) override;
};

// ---- visual elements
class TVisualComp {
public:
    // The font copied from the model element's, else the default one.
    explicit TVisualComp(const TFuente* modelo = nullptr);
    virtual ~TVisualComp() = default;
    // The block from its "{" to its "}"; false when the read failed.
    virtual bool Leer(TLectorQue& lector);

    std::string Nombre;
    double PosX = 0, PosY = 0, LongX = 0, LongY = 0;
    TFuente Fuente;
    bool Visible = true;
    ListaQue<TOperaCond> Operaciones;

protected:
    // The nested VISCOMP block: the visual keys and the OPECOND blocks.
    bool LeerParteVisual(TLectorQue& lector);
    bool ClaveVisual(std::string_view clave, std::string_view valor);
    // One of the element's own keys; false when its value does not convert.
    virtual bool Clave(std::string_view clave, std::string_view valor);
    virtual bool TieneClavesPropias() const { return true; }
    // A child block of the token's kind; true for a token of no child kind.
    virtual bool Hijo(TLectorQue& lector, int token);
    virtual bool TieneHijos() const { return false; }
    // After the block: decoding what its keys gathered.
    virtual bool Completar(TLectorQue&) { return true; }
};

class TTexto : public TVisualComp {
public:
    using TVisualComp::TVisualComp;
    std::string Texto;
    std::string Referencia;
    std::int32_t NumTex = 0, NumPre = 0, NumPag = 0;

protected:
    bool Clave(std::string_view clave, std::string_view valor) override;
};

// A picture kept as its file's bytes; the format by TipoImagen: 0 bitmap, 1 JPEG, 2 GIF.
struct TImagenQue {
    std::vector<std::uint8_t> Bytes;
    std::int32_t Ancho = 0;
    std::int32_t Alto = 0;
};

class TImagen : public TVisualComp {
public:
    using TVisualComp::TVisualComp;
    TImagenQue Imagen;
    std::string Fichero;
    std::string Valor;
    std::string Variable;
    bool Ajustar = true;
    bool Transparente = true;
    std::int32_t NumImg = 0, NumPre = 0, NumPag = 0;
    bool Externa = false;
    std::int32_t TipoImagen = 0;

protected:
    bool Clave(std::string_view clave, std::string_view valor) override;
    bool Completar(TLectorQue& lector) override;

private:
    std::string hex_;
};

class TBoton : public TVisualComp {
public:
    using TVisualComp::TVisualComp;
    std::string Texto;
    std::string Valor;
    std::string Variable;
    std::int32_t NumBot = 0, NumPre = 0, NumPag = 0;

protected:
    bool Clave(std::string_view clave, std::string_view valor) override;
};

class TSonido : public TVisualComp {
public:
    using TVisualComp::TVisualComp;
    // After reading, the questionnaire folder stands before the file name.
    std::string Fichero;
    std::string Descripcion;
    std::int32_t NumSon = 0, NumPre = 0, NumPag = 0;
    bool AutoPlay = false;
    bool Repetir = false;

protected:
    bool Clave(std::string_view clave, std::string_view valor) override;
    bool Completar(TLectorQue& lector) override;
};

class TVideo : public TVisualComp {
public:
    using TVisualComp::TVisualComp;
    std::string Fichero;
    std::string Descripcion;
    std::int32_t NumVid = 0, NumPre = 0, NumPag = 0;
    bool AutoPlay = false;
    bool Repetir = false;
    bool Ventana = false;

protected:
    bool Clave(std::string_view clave, std::string_view valor) override;
    bool Completar(TLectorQue& lector) override;
};

// Questionnaire type codes of TVariableQue::Tipo.
inline constexpr int kNumTiposCuestionario = 13;

class TVariableQue : public TVisualComp {
public:
    // At 30, 35, 40 by 30, with the questionnaire's font.
    explicit TVariableQue(const TFuente* modelo = nullptr);

    std::string NomVar;
    std::string TexExt;
    std::uint8_t Tipo = 0;
    std::int32_t TamCam = 5;
    std::int32_t Lon1 = 5;
    std::int32_t Lon2 = 0;
    std::int32_t Max = 1;
    std::int32_t Min = 0;
    bool SenSon = false;
    // The page-change mark of the study variable ("MARCAMPAG").
    bool CambioPagina = false;
    std::string ValIntro;
    std::string Valores;
    std::int32_t Metodo = 0, SubMetodo = 0, Orden = 0;
    ListaQue<TCodigoQue> Codigos;
    ListaQue<TSaltoQue> Saltos;
    ListaQue<TFiltroQue> Filtros;
    ListaQue<TControlQue> Controles;
    std::int32_t NumVari = 0, NumPre = 0, NumPag = 0;
    std::int32_t Indice = 0;
    std::int32_t Cuotas = -1;
    bool Auto = false;
    std::int32_t Bateria = -1;
    ListaQue<TRefTabQue> RefTablas;
    ListaQue<TValDefQue> ValoresDef;
    std::string RefCodNom;
    std::string RefCodDef;
    bool Necesaria = false;
    std::string VarCod;

protected:
    bool Clave(std::string_view clave, std::string_view valor) override;
    bool Hijo(TLectorQue& lector, int token) override;
    bool TieneHijos() const override { return true; }
};

class TPregunta : public TVisualComp {
public:
    // Numbered and coloured as the questionnaire says, with its font.
    explicit TPregunta(const TEstudioQue& cuestionario);

    std::int32_t NumPre = 0;
    std::int32_t NumPre2 = 0;
    std::int32_t NumPag = 0;
    std::string NomPre;
    bool Marco = true;
    bool Sonido = false;
    bool Voz = false;
    std::vector<std::uint8_t> Onda;
    std::string Frase;
    std::int32_t Color = 0;
    // Entries of the variable list, not owned; null for a name not in it.
    std::vector<TVariableQue*> Variables;
    ListaQue<TBoton> Botones;
    ListaQue<TTexto> Textos;
    ListaQue<TImagen> Imagenes;
    ListaQue<TSonido> Sonidos;
    ListaQue<TVideo> Videos;

protected:
    bool Clave(std::string_view clave, std::string_view valor) override;
    bool Hijo(TLectorQue& lector, int token) override;
    bool TieneHijos() const override { return true; }
    bool Completar(TLectorQue& lector) override;

private:
    std::string hex_;
};

class TPagina : public TVisualComp {
public:
    explicit TPagina(const TEstudioQue& cuestionario);

    ListaQue<TPregunta> Preguntas;

protected:
    bool TieneClavesPropias() const override { return false; }
    bool Hijo(TLectorQue& lector, int token) override;
    bool TieneHijos() const override { return true; }
};

// ---- the other blocks of the questionnaire section
struct TListPreg {
    std::string Nombre;
    std::int32_t PreIni = 0, PreFin = 0, Metodo = 0, NumPre = 0;
    bool Leer(TLectorQue& lector);
};

struct TBateria {
    std::int32_t NumBat = -1;
    std::int32_t NumFil = 0, NumCol = 0;
    std::int32_t Formato = 0, ForImp = 0, Salida = 0, Distri = 0;
    std::vector<std::string> VarPri, VarSec, TexSec;
    std::string TexPri;
    bool Leer(TLectorQue& lector);
};

struct TListaCadenas {
    std::string Nombre;
    std::vector<std::string> Cadenas;
    bool Leer(TLectorQue& lector);
};

// A look-up table, columns by rows, starting at 1 by 1.
class TTablaBD : public TMatString {
public:
    TTablaBD() : TMatString(1, 1) {}
    bool Leer(TLectorQue& lector);

    std::string Nombre;
    bool Externa = false;
    std::int32_t FilasUsadas = 1;
};

struct TIdiomas {
    std::int32_t Id = 0;
    std::string Descripcion;
    std::string PagCodigos;
    bool Defecto = false;
    bool Activo = false;
};

// ---- the questionnaire
class TEstudioQue {
public:
    TEstudioQue();

    std::int32_t Id = 0;
    std::string NomEst;
    std::string Codig;
    std::string Clave;
    std::string Version = "1.0";
    // 0 CAPI, 1 ZELK, 2 WAPI; 3 read from XML.
    std::uint8_t Tipo = 1;
    double Fecha = 0;  // the moment of creation
    std::int32_t Modo = 0;
    bool TamFijo = true;
    std::string ValDef;
    std::string ValIntro;
    bool Sonido = false;
    bool Marcos = true;
    bool SepPag = false;
    std::int32_t Color = 12632256;
    std::int32_t IniPanFij = -1;
    std::int32_t FinPanFij = -1;
    ListaQue<TPagina> Paginas;
    ListaQue<TListPreg> ListasPreg;
    ListaQue<TTablaBD> Tablas;
    std::vector<TIdiomas> Idiomas;
    std::int32_t NumPre = 0, NumTex = 0, NumBut = 0, NumImg = 0;
    std::int32_t TotalPreguntas = 0;
    std::int32_t NumBat = 0;
    std::int32_t LongX = 630;
    std::int32_t LongY = 200;
    TFuente Fuente;
    bool Cuotas = false;
    ListaQue<TExpComp> ExpCuotas;
    ListaQue<TControlQue> Controles;
    ListaQue<TBateria> Baterias;
    ListaQue<TListaCadenas> ListasCadenas;
    double MargIzq = 0, MargDer = 0, MargSup = 0, MargInf = 0;
    bool Modificado = false;

    // The keyword text from its first token on into this questionnaire and
    // the variable list; false when the read failed.
    bool LeerTexto(TLectorQue& lector, ListaQue<TVariableQue>& variables);

private:
    bool ClaveDefinicion(std::string_view clave, std::string_view valor);
    void ClaveCuestionario(std::string_view clave, std::string_view valor);
    bool LeerBloques(TLectorQue& lector);
};

// ---- the state of one import
struct ContextoCuestionario {
    std::unique_ptr<TEstudioQue> CuestionarioActual;
    // Owns its entries; questions refer to them.
    ListaQue<TVariableQue> VariablesCuestionario;
    // The folder of the file being read, with a trailing separator.
    std::string CarpetaCuestionario;
    // Asks which of the languages to load (the entries as listed); answers
    // the position chosen from 0, or -1 when none was. Unset: the language
    // picker the interface installed.
    std::function<int(const std::vector<std::string>&)> ElegirIdioma;
    // Why the last read failed.
    std::string Razon;
};

// The language picker the interface installs for every import.
void InstalarSelectorIdioma(std::function<int(const std::vector<std::string>&)> selector);
// The position chosen through the context's picker, else the installed
// one; -1 when none is installed or nothing was chosen.
int ElegirIdiomaCuestionario(const ContextoCuestionario& c, const std::vector<std::string>& entradas);
// Taken before a read: on a failure, Restaurar puts back the questionnaire
// as CrearCuestionario made it (its name, mode and date as they were) and
// the variable list as it was.
class RestauracionCuestionario {
public:
    explicit RestauracionCuestionario(ContextoCuestionario& c);
    void Restaurar();
    std::size_t Variables() const { return variables_; }

private:
    ContextoCuestionario& c_;
    std::string nombre_;
    std::uint8_t tipo_;
    double fecha_;
    std::size_t variables_;
};
// The file's folder with its trailing separator; empty for a bare name.
std::string CarpetaCuestionarioDe(const std::string& fichero);

// ---- routines
void CrearCuestionario(ContextoCuestionario& c, const std::string& nombre, std::uint8_t modo);
TEstudioQue* ObtenerCuestionario(const ContextoCuestionario& c);
// False with the reason in c.Razon, the questionnaire as created and the
// variable list as before, when the file cannot be read.
bool LeerCuestionarioTexto(ContextoCuestionario& c, const std::string& fichero);
// The questionnaire part of the loaded document. On failure shows "Error al
// cargar el fichero XML:" with the reason (also in c.Razon) and leaves the
// questionnaire and the variable list as they were before.
bool LeerCuestionarioXML(ContextoCuestionario& c, const std::string& fichero, const pugi::xml_document& documento);
void LiberarCuestionario(ContextoCuestionario& c);
int NumTablasCuestionario(const ContextoCuestionario& c);
void CrearVariablesCuestionario(ContextoCuestionario& c);
void VaciarVariablesCuestionario(ContextoCuestionario& c);
// Null out of range.
const TVariableQue* VariableCuestionario(const ContextoCuestionario& c, int indice);
int NumVariablesCuestionario(const ContextoCuestionario& c);
// The first entry whose name equals the text ignoring case; -1 when none.
int IndiceVariableCuestionario(const ContextoCuestionario& c, const std::string& nombre);
// Empty for a code outside 1..13.
std::string NombreTipoCuestionario(int tipo);
// 0 for a name that is not exactly one of the thirteen.
int TipoCuestionarioDeNombre(const std::string& nombre);

// Per variable: counts are 0 and texts empty when an index is out of range.
int NumCodigosVarCuestionario(const ContextoCuestionario& c, int variable);
int NumSaltosVarCuestionario(const ContextoCuestionario& c, int variable);
int NumFiltrosVarCuestionario(const ContextoCuestionario& c, int variable);
int NumControlesVarCuestionario(const ContextoCuestionario& c, int variable);
std::string NombreCodigoVarCuestionario(const ContextoCuestionario& c, int variable, int codigo);
std::string DefCodigoVarCuestionario(const ContextoCuestionario& c, int variable, int codigo);
std::string DestinoSaltoVarCuestionario(const ContextoCuestionario& c, int variable, int salto);
std::string CondSaltoVarCuestionario(const ContextoCuestionario& c, int variable, int salto);
std::string DescSaltoVarCuestionario(const ContextoCuestionario& c, int variable, int salto);
std::string DestinoFiltroVarCuestionario(const ContextoCuestionario& c, int variable, int filtro);
std::string CondFiltroVarCuestionario(const ContextoCuestionario& c, int variable, int filtro);
std::string DescFiltroVarCuestionario(const ContextoCuestionario& c, int variable, int filtro);
std::string CondControlVarCuestionario(const ContextoCuestionario& c, int variable, int control);
std::string MensajeControlVarCuestionario(const ContextoCuestionario& c, int variable, int control);
// The check's action in upper case is "ADVERTIR".
bool ControlAdvierteVarCuestionario(const ContextoCuestionario& c, int variable, int control);

struct CuestionarioLeido;
// The reader the study's questionnaire imports use: a questionnaire created
// for the file (mode 3 with a document, else 1), read, and taken into leido
// through the accessors above; false with the reason.
bool LeerCuestionarioParaEstudio(const std::string& fichero, const pugi::xml_document* documento,
                                 CuestionarioLeido& leido, std::string& razon);
