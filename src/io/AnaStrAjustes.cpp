// The settings sections of the structure-definition language: TABULACION
// (at study level, and inside a variable body for every variable of the
// block), PAGINA, VISUALIZACION and GENERALES, each key with its value rule
// and the value a bad number takes. Everything goes into the work study.
#include <algorithm>

#include "io/AnaStrAnalizador.h"
#include "study/Estudi.h"
#include "variables/PropsVarInterno.h"

namespace {

// These numbers are positions in kMensajes of AnaStr.cpp and must stay in step with it: 5 gives
// the message about Bases, 21 the one about Rangos de Variable. The section methods pass them to
// the readers, which report them at the symbol that did not fit. Here 0 is a real error, not a
// sign of success.
constexpr int kErrorFuente = 0;
constexpr int kErrorGraficos = 1;
constexpr int kErrorOtros = 2;
constexpr int kErrorGenerales = 3;
constexpr int kErrorPagina = 4;
constexpr int kErrorBases = 5;
constexpr int kErrorAlinea = 6;
constexpr int kErrorPonderacion = 7;
constexpr int kErrorBasicos = 8;
constexpr int kErrorMultiples = 9;
constexpr int kErrorNoCod = 10;
constexpr int kErrorBaseCal = 11;
constexpr int kErrorElimina = 12;
constexpr int kErrorMuestra = 13;
constexpr int kErrorRangos = 21;
constexpr int kErrorTabulacion = 22;
constexpr int kErrorVisualizacion = 23;
constexpr int kErrorOrden = 24;
// Used here for a subsection that is known but not allowed at the present level.
constexpr int kErrorGeneral = 26;
// Used for BASICOS or MULTIPLES in a block whose variable type does not admit them.
constexpr int kErrorTipo = 27;
constexpr int kErrorGrupos = 34;

// Packs red into the lowest byte, then green, then blue: Rgb(255, 255, 0) is 255 + 256 * 255 =
// 65535. Each part must lie in 0 to 255, or it would spill into the next colour.
constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

using TV = TipoValorStr;

// A flag of the variable classes that hold it; nothing for other kinds.
template <bool* propsvar::BanderasEstadisticos::*campo>
void Estadistico(TVariable& v, const ValorStr& x, int) {
    // Estadisticos gives pointers to the flags, so the assignment goes into the variable itself,
    // and a null pointer stands for a flag the variable lacks. As the member is a template
    // argument, each key gets its own plain function with the signature the tables need.
    if (bool* b = propsvar::Estadisticos(v).*campo) *b = x.si;
}
template <bool* propsvar::BanderasMultiple::*campo>
void Multiple(TVariable& v, const ValorStr& x, int) {
    // The same scheme as for Estadistico: campo picks the pointer, and a null one leaves the
    // variable unchanged.
    if (bool* b = propsvar::Multiple(v).*campo) *b = x.si;
}

// A row holds the keyword, the kind of value, the fallback for integers and colours in third
// place, and at the end the setters for the study and for a variable. CuerpoClaves finds the row
// by its keyword and picks the setter by level. MED = 1 sets EstBasMit at study level; inside a
// variable body it sets the media flag of the block's variables and leaves the study option alone.
const ClaveStr kBasicos[] = {
    {Pal::MED, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.EstBasMit = x.si; },
     Estadistico<&propsvar::BanderasEstadisticos::media>},
    {Pal::STD, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.EstBasDes = x.si; },
     Estadistico<&propsvar::BanderasEstadisticos::desviacion>},
    {Pal::CASOS, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.EstBasBas = x.si; },
     Estadistico<&propsvar::BanderasEstadisticos::casos>},
};

// By the time a variable setter of this table runs, SubseccionTabulacion has refused blocks of
// types other than 2 and 14.
const ClaveStr kMultiples[] = {
    {Pal::MEDMEN, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.MulMitMen = x.si; },
     Multiple<&propsvar::BanderasMultiple::media>},
    {Pal::BASMEN, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.MulBasMen = x.si; },
     Multiple<&propsvar::BanderasMultiple::casos>},
    {Pal::PCT, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.MulPerBR = x.si; },
     Multiple<&propsvar::BanderasMultiple::respuestas>},
};

// PROC is stored with opposite senses: PROC = 1 makes VarNoCod true in the study but
// NoProcesarNoCod false in a variable. FRE and EST are stored unchanged at both levels.
const ClaveStr kNoCod[] = {
    {Pal::FRE, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.VarNoCodFre = x.si; },
     [](TVariable& v, const ValorStr& x, int) { v.CalFrecNoCod = x.si; }},
    {Pal::EST, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.VarNoCodEst = x.si; },
     [](TVariable& v, const ValorStr& x, int) { v.CalEstNoCod = x.si; }},
    {Pal::PROC, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.VarNoCod = x.si; },
     [](TVariable& v, const ValorStr& x, int) { v.NoProcesarNoCod = !x.si; }},
};

// No key is negated here: NSFB = 1 sets BCNsForaBas to true at study level and NsFueraBase to true
// in a variable body.
const ClaveStr kBaseCal[] = {
    {Pal::NSFB, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.BCNsForaBas = x.si; },
     [](TVariable& v, const ValorStr& x, int) { v.NsFueraBase = x.si; }},
    {Pal::NCFB, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.BCNcForaBas = x.si; },
     [](TVariable& v, const ValorStr& x, int) { v.NcFueraBase = x.si; }},
    {Pal::FILTFB, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.BCGuioForaBas = x.si; },
     [](TVariable& v, const ValorStr& x, int) { v.GuionFueraBase = x.si; }},
    {Pal::NODEFFB, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.BCNoDefForaBas = x.si; },
     [](TVariable& v, const ValorStr& x, int) { v.NoDefFueraBase = x.si; }},
};

// In a variable body a key keeps the part (its display flag is the opposite);
// the totals are study options at both levels.
const ClaveStr kElimina[] = {
    {Pal::COLSI, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.EliColSenseInf = x.si; },
     [](TVariable& v, const ValorStr& x, int) { v.MosColSin = !x.si; }},
    {Pal::FILSI, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.EliFilSenseInf = x.si; },
     [](TVariable& v, const ValorStr& x, int) { v.MosFilSin = !x.si; }},
    {Pal::COLSIE, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.EliColSenseInfEsp = x.si; },
     [](TVariable& v, const ValorStr& x, int) { v.MosColSinEsp = !x.si; }},
    {Pal::FILSIE, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.EliFilSenseInfEsp = x.si; },
     [](TVariable& v, const ValorStr& x, int) { v.MosFilSinEsp = !x.si; }},
    {Pal::NOM, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.EliNomVar = x.si; },
     [](TVariable& v, const ValorStr& x, int) { v.MosNomVar = !x.si; }},
    {Pal::TEXT, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.EliTexExt = x.si; },
     [](TVariable& v, const ValorStr& x, int) { v.MosTexVar = !x.si; }},
    {Pal::COLTOT, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.EliColTot = x.si; }, nullptr},
    {Pal::FILTOT, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.EliFilTot = x.si; }, nullptr},
    {Pal::INFBASES, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.EliInfBas = x.si; },
     [](TVariable& v, const ValorStr& x, int) { v.MosInfBas = !x.si; }},
    {Pal::TOTNOPON, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.EliTotsNoPon = x.si; }, nullptr},
};

// Unlike kElimina, nothing is negated in a variable body: COLNS = 1 turns on MosColNs in the study
// or MosNsCol in the variable. A new key must follow the sense of its own table.
const ClaveStr kMuestra[] = {
    {Pal::COLNS, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.MosColNs = x.si; },
     [](TVariable& v, const ValorStr& x, int) { v.MosNsCol = x.si; }},
    {Pal::COLNC, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.MosColNc = x.si; },
     [](TVariable& v, const ValorStr& x, int) { v.MosNcCol = x.si; }},
    {Pal::COLFILT, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.MosColFilt = x.si; },
     [](TVariable& v, const ValorStr& x, int) { v.MosGuionCol = x.si; }},
    {Pal::COLNODEF, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.MosColNoDef = x.si; },
     [](TVariable& v, const ValorStr& x, int) { v.MosNoDefCol = x.si; }},
    {Pal::FILNS, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.MosFilNs = x.si; },
     [](TVariable& v, const ValorStr& x, int) { v.MosNsFil = x.si; }},
    {Pal::FILNC, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.MosFilNc = x.si; },
     [](TVariable& v, const ValorStr& x, int) { v.MosNcFil = x.si; }},
    {Pal::FILFILT, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.MosFilFilt = x.si; },
     [](TVariable& v, const ValorStr& x, int) { v.MosGuionFil = x.si; }},
    {Pal::FILNODEF, TV::Bandera, 0, 0, [](TPropietats& p, const ValorStr& x) { p.MosFilNoDef = x.si; },
     [](TVariable& v, const ValorStr& x, int) { v.MosNoDefFil = x.si; }},
};

// Only two results are possible: 0 stays 0 and any other integer becomes 2, so ALIN = 1 stores 2.
// There is no variable setter because ALINEA is refused inside a variable body.
const ClaveStr kAlinea[] = {
    {Pal::ALIN, TV::Entero, 0, 0, [](TPropietats& p, const ValorStr& x) { p.AliText = x.entero == 0 ? 0 : 2; },
     nullptr},
};

// Keeps 0, 1 and 2 and turns the rest into 0. The range is tested before the narrowing to 8 bits;
// otherwise 257 would come out as 1.
std::uint8_t Alineacion(std::int32_t n) { return static_cast<std::uint8_t>(n >= 0 && n <= 2 ? n : 0); }

// Page keys exist for the study alone, so no row has a variable setter and SeccionPagina must ask
// CuerpoClaves for the study level. PRIPAG falls back to 1 when its number is no integer. For
// ORPAG only 1 is stored as 1; any other number gives 0.
const ClaveStr kPagina[] = {
    {Pal::CABTEXTO, TV::Texto, 0, 0, [](TPropietats& p, const ValorStr& x) { p.CapTex = x.texto; }, nullptr},
    {Pal::CABALIN, TV::Entero, 0, 0, [](TPropietats& p, const ValorStr& x) { p.CapAli = Alineacion(x.entero); },
     nullptr},
    {Pal::PIETEXTO, TV::Texto, 0, 0, [](TPropietats& p, const ValorStr& x) { p.PeuTex = x.texto; }, nullptr},
    {Pal::PIEALIN, TV::Entero, 0, 0, [](TPropietats& p, const ValorStr& x) { p.PeuAli = Alineacion(x.entero); },
     nullptr},
    {Pal::MARSUP, TV::Decimal, 0, 2.54, [](TPropietats& p, const ValorStr& x) { p.MarSup = static_cast<float>(x.real); },
     nullptr},
    {Pal::MARINF, TV::Decimal, 0, 2.54, [](TPropietats& p, const ValorStr& x) { p.MarInf = static_cast<float>(x.real); },
     nullptr},
    {Pal::MARDER, TV::Decimal, 0, 2.54, [](TPropietats& p, const ValorStr& x) { p.MarDre = static_cast<float>(x.real); },
     nullptr},
    {Pal::MARIZQ, TV::Decimal, 0, 2.54, [](TPropietats& p, const ValorStr& x) { p.MarEsq = static_cast<float>(x.real); },
     nullptr},
    {Pal::PRIPAG, TV::Entero, 1, 0, [](TPropietats& p, const ValorStr& x) { p.PriPag = x.entero; }, nullptr},
    // The study's orientation only: printing applies it.
    {Pal::ORPAG, TV::Entero, 0, 0, [](TPropietats& p, const ValorStr& x) { p.PaperOr = x.entero == 1 ? 1 : 0; },
     nullptr},
};

// TAM falls back to 7 and COLOR to black when the number is no integer. A colour is one packed
// number, laid out as in Rgb, so COLOR = 255 is pure red.
const ClaveStr kFuente[] = {
    {Pal::NOM, TV::Texto, 0, 0, [](TPropietats& p, const ValorStr& x) { p.FontNom = x.texto; }, nullptr},
    {Pal::TAM, TV::Entero, 7, 0, [](TPropietats& p, const ValorStr& x) { p.FontTam = x.entero; }, nullptr},
    {Pal::COLOR, TV::Color, Rgb(0, 0, 0), 0, [](TPropietats& p, const ValorStr& x) { p.ColorFont = x.entero; },
     nullptr},
};

template <std::size_t serie>
void Serie(TPropietats& p, const ValorStr& x) {
    // The index is fixed at compile time and counts from 0: SERIE1 uses Serie<0> and SERIE12 uses
    // Serie<11>, so ColorSer needs at least 12 places.
    p.ColorSer[serie] = x.entero;
}

// The third value of a row is used only when the key is present with a number that is no integer:
// SERIE3 then takes 256 * 255 + 65536 * 64 = 4259584. A key missing from the text leaves its
// option as the work study had it.
const ClaveStr kGraficos[] = {
    {Pal::COLORFONDO, TV::Color, Rgb(255, 255, 255), 0,
     [](TPropietats& p, const ValorStr& x) { p.ColorFon = x.entero; }, nullptr},
    {Pal::SERIE1, TV::Color, Rgb(192, 192, 192), 0, Serie<0>, nullptr},
    {Pal::SERIE2, TV::Color, Rgb(255, 255, 0), 0, Serie<1>, nullptr},
    {Pal::SERIE3, TV::Color, Rgb(0, 255, 64), 0, Serie<2>, nullptr},
    {Pal::SERIE4, TV::Color, Rgb(0, 128, 128), 0, Serie<3>, nullptr},
    {Pal::SERIE5, TV::Color, Rgb(255, 0, 0), 0, Serie<4>, nullptr},
    {Pal::SERIE6, TV::Color, Rgb(0, 255, 255), 0, Serie<5>, nullptr},
    {Pal::SERIE7, TV::Color, Rgb(255, 0, 128), 0, Serie<6>, nullptr},
    {Pal::SERIE8, TV::Color, Rgb(255, 128, 0), 0, Serie<7>, nullptr},
    {Pal::SERIE9, TV::Color, Rgb(128, 0, 128), 0, Serie<8>, nullptr},
    {Pal::SERIE10, TV::Color, Rgb(128, 0, 0), 0, Serie<9>, nullptr},
    {Pal::SERIE11, TV::Color, Rgb(0, 0, 255), 0, Serie<10>, nullptr},
    {Pal::SERIE12, TV::Color, Rgb(0, 0, 0), 0, Serie<11>, nullptr},
};

// Palette entry 9 of the system palette, as the program stores such colours.
constexpr std::int32_t kColorPaleta9 = 16777225;

// The line and cell switches are of the Interruptor kind, not Bandera: LINHORCEL = -1 turns the
// lines on, where a Bandera would be off. The two minimum sizes fall back to 100 and COLTRUNC to
// 10.
const ClaveStr kOtros[] = {
    {Pal::MINCOLCEL, TV::Entero, 100, 0, [](TPropietats& p, const ValorStr& x) { p.PerMinCol = x.entero; }, nullptr},
    {Pal::MINFILCEL, TV::Entero, 100, 0, [](TPropietats& p, const ValorStr& x) { p.PerMinFil = x.entero; }, nullptr},
    {Pal::COLTRUNC, TV::Entero, 10, 0, [](TPropietats& p, const ValorStr& x) { p.ColsTrunc = x.entero; }, nullptr},
    {Pal::COLORCELFIJ, TV::Color, kColorPaleta9, 0,
     [](TPropietats& p, const ValorStr& x) { p.ColorFondoCap = x.entero; }, nullptr},
    {Pal::COLORCELDAT, TV::Color, Rgb(255, 255, 255), 0,
     [](TPropietats& p, const ValorStr& x) { p.ColorFondoDades = x.entero; }, nullptr},
    {Pal::LINHORCEL, TV::Interruptor, 0, 0, [](TPropietats& p, const ValorStr& x) { p.LinHor = x.si; }, nullptr},
    {Pal::LINVERCEL, TV::Interruptor, 0, 0, [](TPropietats& p, const ValorStr& x) { p.LinVer = x.si; }, nullptr},
    {Pal::LINHORGRP, TV::Interruptor, 0, 0, [](TPropietats& p, const ValorStr& x) { p.LinHorGrp = x.si; }, nullptr},
    {Pal::LINVERGRP, TV::Interruptor, 0, 0, [](TPropietats& p, const ValorStr& x) { p.LinVerGrp = x.si; }, nullptr},
    {Pal::ELIPERCEN, TV::Interruptor, 0, 0, [](TPropietats& p, const ValorStr& x) { p.EliSimPercen = x.si; },
     nullptr},
    {Pal::ELICEL0, TV::Interruptor, 0, 0, [](TPropietats& p, const ValorStr& x) { p.EliCelZero = x.si; }, nullptr},
};

// CODNOEXIS turns every number above 1 into 2, and TIPOGRAB turns every number above 3 into 0, so
// 7 is stored as 2 by the first and as 0 by the second. GRUPOS has no row because it is a list;
// SeccionGenerales reads it.
const ClaveStr kGenerales[] = {
    {Pal::DECEST, TV::Entero, 2, 0, [](TPropietats& p, const ValorStr& x) { p.DecEst = x.entero; }, nullptr},
    {Pal::DECPERCEN, TV::Entero, 0, 0, [](TPropietats& p, const ValorStr& x) { p.DecPer = x.entero; }, nullptr},
    {Pal::GUARDARAUTO, TV::Interruptor, 0, 0, [](TPropietats& p, const ValorStr& x) { p.GuardarAuto = x.si; },
     nullptr},
    {Pal::MINGUARDAR, TV::Entero, 10, 0, [](TPropietats& p, const ValorStr& x) { p.GuardarMin = x.entero; }, nullptr},
    {Pal::INTROGRAB, TV::Texto, 0, 0, [](TPropietats& p, const ValorStr& x) { p.IntGra = x.texto; }, nullptr},
    {Pal::CODNOEXIS, TV::Entero, 0, 0,
     [](TPropietats& p, const ValorStr& x) { p.DlgCodNoDef = static_cast<std::uint8_t>(x.entero <= 1 ? x.entero : 2); },
     nullptr},
    {Pal::TIPOGRAB, TV::Entero, 0, 0,
     [](TPropietats& p, const ValorStr& x) { p.TipusGrav = static_cast<std::uint8_t>(x.entero <= 3 ? x.entero : 0); },
     nullptr},
};

// The keywords after which a TABULACION subsection stands empty.
bool CierraSubseccion(const SimboloStr& s) {
    // The brace that closes TABULACION: the subsection was the last one and had no body. It is not
    // consumed here, as SeccionTabulacion still expects it.
    if (s.tipo == TipoSimbolo::CierraLlave) return true;
    if (s.tipo != TipoSimbolo::Palabra) return false;
    // In BASICOS MULTIPLES { ... } the first subsection is empty, and MULTIPLES stays in sim_ for
    // the next turn of the loop in SeccionTabulacion.
    switch (s.palabra) {
        case Pal::BASICOS:
        case Pal::MULTIPLES:
        case Pal::NOCOD:
        case Pal::BASECAL:
        case Pal::ELIMINA:
        case Pal::MUESTRA:
        case Pal::PONDERACION:
        case Pal::BASES:
        case Pal::ALINEA: return true;
        default: return false;
    }
}

// The same test for the subsections of VISUALIZACION. It only looks at the symbol, which stays
// unread for the loop of SeccionVisualizacion.
bool CierraSubseccionVisual(const SimboloStr& s) {
    return s.tipo == TipoSimbolo::CierraLlave ||
           (s.tipo == TipoSimbolo::Palabra &&
            (s.palabra == Pal::FUENTE || s.palabra == Pal::GRAFICOS || s.palabra == Pal::OTROS));
}

}  // namespace

// Entered with sim_ on the word TABULACION. At study level the section may have no body; inside a
// variable body the opening brace is required.
void TAnalizadorStr::SeccionTabulacion(bool enVariable) {
    Siguiente();
    if (!enVariable && SinCuerpo()) return;
    if (!Esperar(TipoSimbolo::AbreLlave, kErrorTabulacion)) return;
    while (!error_ && Es(TipoSimbolo::Palabra)) {
        const Pal p = sim_.palabra;
        // A word outside this list ends the loop and is then reported in place of the closing
        // brace. A new subsection must be added here as well as in SubseccionTabulacion.
        if (p != Pal::BASICOS && p != Pal::MULTIPLES && p != Pal::NOCOD && p != Pal::BASECAL && p != Pal::ELIMINA &&
            p != Pal::MUESTRA && p != Pal::PONDERACION && p != Pal::RANGOSEST && p != Pal::ORDENCOD &&
            p != Pal::BASES && p != Pal::ALINEA)
            break;
        SubseccionTabulacion(enVariable);
    }
    Esperar(TipoSimbolo::CierraLlave, kErrorTabulacion);
}

void TAnalizadorStr::SubseccionTabulacion(bool enVariable) {
    const Pal p = sim_.palabra;
    // The type belongs to the current block of variables, so it is tested only when enVariable is
    // true.
    const int tipo = bloque_.tipo;
    // Refusals of the context come before the subsection is read.
    if (enVariable && p == Pal::BASICOS && tipo != 1 && tipo != 3 && tipo != 4 && tipo != 13) return Error(kErrorTipo);
    // MULTIPLES is admitted in blocks of type 2 or 14. Nothing has been read past the keyword yet,
    // so the error is placed on the keyword itself.
    if (enVariable && p == Pal::MULTIPLES && tipo != 2 && tipo != 14) return Error(kErrorTipo);
    const bool soloEstudio = p == Pal::BASES || p == Pal::ALINEA;
    // BASES and ALINEA belong to the study alone and RANGOSEST to variables alone, while ORDENCOD
    // is accepted at both levels.
    if ((enVariable && soloEstudio) || (!enVariable && p == Pal::RANGOSEST)) return Error(kErrorGeneral);
    // These three step past their keyword themselves, so they must be called before the Siguiente
    // below; with that call moved up they would lose a symbol.
    switch (p) {
        case Pal::ORDENCOD: return OrdenCodigos();
        case Pal::RANGOSEST: return RangosEstadisticos();
        case Pal::BASES: return Bases();
        default: break;
    }
    Siguiente();
    if (CierraSubseccion(sim_)) return;
    switch (p) {
        case Pal::BASICOS: return CuerpoClaves(kBasicos, kErrorBasicos, enVariable);
        case Pal::MULTIPLES: return CuerpoClaves(kMultiples, kErrorMultiples, enVariable);
        case Pal::NOCOD: return CuerpoClaves(kNoCod, kErrorNoCod, enVariable);
        case Pal::BASECAL: return CuerpoClaves(kBaseCal, kErrorBaseCal, enVariable);
        case Pal::ELIMINA: return CuerpoClaves(kElimina, kErrorElimina, enVariable);
        case Pal::MUESTRA: return CuerpoClaves(kMuestra, kErrorMuestra, enVariable);
        // ALINEA has got this far only at study level, hence the fixed false.
        case Pal::ALINEA: return CuerpoClaves(kAlinea, kErrorAlinea, false);
        case Pal::PONDERACION: return Ponderacion(enVariable);
        default: return;
    }
}

// VARIABLE = 'name', repeatable: the study's weight, or each variable's own.
void TAnalizadorStr::Ponderacion(bool enVariable) {
    if (!Esperar(TipoSimbolo::AbreLlave, kErrorPonderacion)) return;
    // Any word other than VARIABLE ends the loop and fails the test for the closing brace. When
    // the key is repeated, the last name wins.
    while (!error_ && EsPalabra(Pal::VARIABLE)) {
        Siguiente();
        std::string nombre;
        if (!Esperar(TipoSimbolo::Igual, kErrorPonderacion) || !LeerTexto(kErrorPonderacion, nombre)) return;
        // The name is looked up at once, so the variable must already be declared at this point of
        // the text. A negative index means not found and is no error.
        const int indice = trabajo_.IndiceVariable(nombre);
        if (!enVariable) {
            trabajo_.Opciones.VarPon = indice;
            // An unknown name also switches weighting off: VarPon becomes negative and Pon false.
            trabajo_.Opciones.Pon = indice >= 0;
            continue;
        }
        // Index and name are changed together, and the name is emptied when the variable was not
        // found, so neither is left over from an earlier setting.
        CadaVariable([&](int, TVariable& v) {
            v.VarPon = indice;
            v.NombreVarPon = indice >= 0 ? trabajo_.NombreVariable(indice) : std::string();
        });
    }
    Esperar(TipoSimbolo::CierraLlave, kErrorPonderacion);
}

void TAnalizadorStr::RangosEstadisticos() {
    Siguiente();
    if (CierraSubseccion(sim_)) return;
    Lista(kErrorRangos, [&] {
        std::string etiqueta;
        std::string definicion;
        // Each element is a label, an equals sign and a definition. When one of the three reads
        // fails the error is already set, so leaving the element is enough for Lista to stop.
        if (!LeerTexto(kErrorRangos, etiqueta) || !Esperar(TipoSimbolo::Igual, kErrorRangos) ||
            !LeerTexto(kErrorRangos, definicion))
            return;
        CadaVariable([&](int, TVariable& v) {
            // The first definition of a label stays: after 'Alto' = 'x', a second 'Alto' = 'y' is
            // ignored. The return leaves only the current variable; the others of the block are
            // still examined.
            for (int r = 0; r < v.NumRangos(); ++r)
                if (v.EtiquetaRango(r) == etiqueta) return;
            v.AnadirRango(etiqueta, definicion);
        });
    });
}

// ORDENCOD = n over the names of the current (or, at study level, the last) block.
void TAnalizadorStr::OrdenCodigos() {
    Siguiente();
    if (!Esperar(TipoSimbolo::Igual, kErrorOrden)) return;
    // Tested with Es and not with Esperar, which would step past the number before its value is
    // read.
    if (!Es(TipoSimbolo::Numero)) return Error(kErrorOrden);
    std::int32_t n = 0;
    // EnteroDeSimbolo runs first and fills n, and only then is the range tested. 2 gives 2, while
    // 3 or a number that is no integer gives 0 without an error.
    const std::uint8_t orden = EnteroDeSimbolo(sim_, n) && n >= 0 && n <= 2 ? static_cast<std::uint8_t>(n) : 0;
    CadaVariable([&](int, TVariable& v) { v.OrdenCodigos = orden; });
    Siguiente();
}

void TAnalizadorStr::Bases() {
    Siguiente();
    if (CierraSubseccion(sim_)) return;
    // Bases are only collected here. Their conditions are compiled in DefinirBases, after the
    // whole text has been read.
    Lista(kErrorBases, [&] {
        BaseLeida base;
        if (!LeerTexto(kErrorBases, base.nombre) || !Esperar(TipoSimbolo::Igual, kErrorBases)) return;
        // Taken before LeerTexto moves on, so that a condition that fails to compile later is
        // reported at its own text and not at the symbol after it.
        base.lugar = LugarActual();
        if (!LeerTexto(kErrorBases, base.condicion)) return;
        bases_.push_back(std::move(base));
    });
}

void TAnalizadorStr::SeccionPagina() {
    Siguiente();
    if (SinCuerpo()) return;
    CuerpoClaves(kPagina, kErrorPagina, false);
}

void TAnalizadorStr::SeccionVisualizacion() {
    Siguiente();
    if (SinCuerpo()) return;
    if (!Esperar(TipoSimbolo::AbreLlave, kErrorVisualizacion)) return;
    while (!error_ && (EsPalabra(Pal::FUENTE) || EsPalabra(Pal::GRAFICOS) || EsPalabra(Pal::OTROS))) {
        // Copied because Siguiente overwrites sim_, while the choice of table below still needs
        // the keyword.
        const Pal p = sim_.palabra;
        Siguiente();
        // An empty subsection: the loop looks at the same symbol again, which is either the next
        // subsection or the brace that closes the section.
        if (CierraSubseccionVisual(sim_)) continue;
        if (p == Pal::FUENTE) CuerpoClaves(kFuente, kErrorFuente, false);
        if (p == Pal::GRAFICOS) CuerpoClaves(kGraficos, kErrorGraficos, false);
        if (p == Pal::OTROS) CuerpoClaves(kOtros, kErrorOtros, false);
    }
    Esperar(TipoSimbolo::CierraLlave, kErrorVisualizacion);
}

void TAnalizadorStr::SeccionGenerales() {
    Siguiente();
    if (SinCuerpo()) return;
    // GRUPOS is a list and does not fit the key and value form, so its reader is passed as the
    // otros callback, which CuerpoClaves calls for words that kGenerales lacks.
    CuerpoClaves(kGenerales, kErrorGenerales, false, [this] {
        // False, with nothing read, makes CuerpoClaves stop at the word and report it.
        if (!EsPalabra(Pal::GRUPOS)) return false;
        Siguiente();
        Lista(kErrorGrupos, [&] {
            std::string nombre;
            std::string descripcion;
            if (!LeerTexto(kErrorGrupos, nombre) || !Esperar(TipoSimbolo::Igual, kErrorGrupos) ||
                !LeerTexto(kErrorGrupos, descripcion))
                return;
            trabajo_.Grupos.AnadirGrupo(nombre, descripcion);
        });
        // True is returned even when the list failed; the loop of CuerpoClaves then ends because
        // error_ is set.
        return true;
    });
}

// After a run without errors: each base defined in the work study with its
// condition compiled. A condition that does not compile is the base
// section's error, at its text.
void TAnalizadorStr::DefinirBases() {
    for (const BaseLeida& b : bases_) {
        // Both tests count: the call must succeed, and the definition read back under the base's
        // name must be exactly the condition given. Otherwise the base is taken as not defined.
        const bool definida = trabajo_.AnadirOCambiarBase(b.nombre, b.condicion, true) &&
                              trabajo_.DefinicionBase(trabajo_.IndiceBase(b.nombre)) == b.condicion;
        if (!definida) {
            // By now sim_ has reached the end of the text, so the error uses the place saved by
            // Bases. It also sets the error flag of TAnaStr, which keeps AnalizarTexto from
            // handing the work study to the target.
            ErrorEn(kErrorBases, b.lugar);
            return;
        }
    }
}
