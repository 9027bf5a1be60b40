#pragma once
// The options of one study: how its tables are built and shown, how pages are
// printed, chart and cell colours, data entry, weighting, autosave, Office
// export and the records locked against editing. A new study takes them from
// the program settings; the study file carries them in the options record and
// its extension record.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ByteStream.h"
#include "study/TextoOpcion.h"

// The series colours of the settings' first run and of a study whose
// settings hold none: distinct from each other and visible on white.
inline constexpr std::array<std::int32_t, 12> kColoresSeriePorDefecto = {
    11034399, 27872, 3836718, 1774771, 9976957, 2381197, 8002520, 6184542, 35466, 9145088, 7020299, 0};

class TPropietats {
public:
    // Creation values (every flag 0, the Spanish statistic labels), then the
    // program settings.
    TPropietats();

    // Every option from the program settings, with the fallbacks and clamping
    // of each key. Always true.
    bool LeerConfiguracion();
    // Clears MosDadesOr, both locked-record lists and the lock condition.
    void Vaciar();
    void SetEstructuraBloqueada(bool bloqueada);
    // Settings and option key of series colour i + 1: "ColorSer1" ... "ColorSer12".
    static std::string ClaveColorSerie(std::size_t i);

    // The options record. True; the writer cannot fail.
    bool GuardarEnStream(ByteWriter& w) const;
    // False when the record is short or damaged; the fields read before the
    // failure keep their new values and the rest their old ones.
    bool LeerDeStream(ByteReader& r);
    // The extension record: statistic labels and four flags.
    void GuardarAmpliacion(ByteWriter& w) const;
    // A short record leaves the fields after its end unchanged; false then.
    bool LeerAmpliacion(ByteReader& r);

    std::uint8_t MosDadesOr = 0;
    std::uint8_t HayBloqueos = 0;
    // Selections leave the locked records out; set by the main window, never stored.
    std::uint8_t AplicarBloqueos = 0;
    std::vector<int> BloqRegistros;      // locked record numbers, 0-based
    std::vector<int> BloqRegistrosCond;  // records locked by CondBloq
    std::string CondBloq;
    std::uint8_t NoColumnat = 0;
    std::uint8_t BloqEstructura = 0;
    bool GuardarAuto = false;
    std::int32_t GuardarMin = 0;
    // 2 the current study file, 3 or 4 an older one, importers set their own.
    std::uint8_t FormatoFichero = 0;
    std::int32_t ReservadoFormato = 0;
    std::uint8_t TipusGrav = 0;     // 0..3
    std::uint8_t TipusGravNDD = 0;  // 0..2
    std::uint8_t TipusExp = 0;
    std::string IntGra;
    std::uint8_t DlgCodNoDef = 0;  // 0 refuse, 1 accept, 2 accept and add
    bool MosTamCapGrav = false;
    char SepDecimal = ',';  // one Windows-1252 byte
    std::int32_t DecEst = 0;
    std::int32_t DecPer = 0;
    bool Pon = false;
    std::int32_t VarPon = 0;
    bool AgrEsp = false;
    bool GrpCod = false;
    std::uint8_t AliText = 0;  // 0 left, 2 right
    bool EliColSenseInf = false;
    bool EliFilSenseInf = false;
    bool EliColSenseInfEsp = false;
    bool EliFilSenseInfEsp = false;
    bool EliNomVar = false;
    bool EliTexExt = false;
    bool EliFilTot = false;
    bool EliColTot = false;
    bool EliInfBas = false;
    bool EliTotsNoPon = false;
    bool EliInfBasEsp = false;
    bool BCNsForaBas = false;
    bool BCNcForaBas = false;
    bool BCGuioForaBas = false;
    bool BCNoDefForaBas = false;
    bool MosColNs = false;
    bool MosFilNs = false;
    bool MosColNc = false;
    bool MosFilNc = false;
    bool MosColFilt = false;
    bool MosFilFilt = false;
    bool MosColNoDef = false;
    bool MosFilNoDef = false;
    bool EstBasMit = false;
    bool EstBasDes = false;
    bool EstBasBas = false;
    bool EstNom = false;
    bool MulMitMen = false;
    bool MulBasMen = false;
    bool MulPerBR = false;
    bool VarNoCodFre = false;
    bool VarNoCodEst = false;
    bool VarNoCod = false;
    std::uint8_t ReservadoVarNoCod = 0;
    // The header logo as the bytes of a Windows bitmap file; empty for no picture.
    std::string Logo;
    std::int32_t ColsTrunc = 0;
    std::int32_t ColorFon = 0;
    // ColorSer[0] is series colour 1, ColorSer[11] series colour 12.
    std::array<std::int32_t, 12> ColorSer{};
    // 1 window, 2 file, 3 only a setting gives it.
    std::uint8_t DesTaules = 0;
    std::string FitxerDesTaules;
    std::string PaperTam;
    std::int32_t PaperOr = 0;  // 0 portrait, 1 landscape
    std::string FontNom;
    std::int32_t FontTam = 0;
    std::int32_t ColorFont = 0;
    float MarSup = 0.0F;  // margins in cm
    float MarInf = 0.0F;
    float MarEsq = 0.0F;
    float MarDre = 0.0F;
    std::string CapTex;  // "(#)" stands for the page number
    std::uint8_t CapAli = 0;
    std::string PeuTex;
    std::uint8_t PeuAli = 0;
    std::int32_t PriPag = 0;
    std::string CabTab;
    std::uint8_t AliCabTab = 0;
    std::int32_t ReservadoCabTab = 0;
    std::string PieTab;
    std::uint8_t AliPieTab = 0;
    std::int32_t ReservadoPieTab = 0;
    std::array<std::uint8_t, 2> ReservadoPie{};
    std::int32_t ColorFondoCap = 0;
    std::int32_t ColorFondoDades = 0;
    std::int32_t PerMinCol = 0;
    std::int32_t PerMinFil = 0;
    bool LinHor = false;
    bool LinVer = false;
    bool LinHorGrp = false;
    bool LinVerGrp = false;
    bool LinVerMarg = false;
    bool LinHorMarg = false;
    bool EliSimPercen = false;
    bool EliCelZero = false;
    // Bit set: 1 frequencies, 2 % vertical, 4 % horizontal, 8 % total; never 0.
    std::uint8_t ContenidoExpOffice = 0;
    // 0 no split, 1 variable by variable, 2 by columns, 3 by rows.
    std::uint8_t ExpOffice = 0;
    bool ActCol = false;
    // The statistic-row labels; a new variable takes them (see TextoOpcion.h).
    TTextoOpcion TextMedia{"Media"};
    TTextoOpcion TextDesTip{"Desviación"};
    TTextoOpcion TextCasos{"Casos"};
    TTextoOpcion TextCasosVal{"Casos válidos"};
    std::uint8_t PriorPon = 0;  // 0 rows over columns, 1 columns over rows
    bool BaseNP = false;
    bool CodBas = false;
    TTextoOpcion TextMax{"Máximo"};
    TTextoOpcion TextMin{"Mínimo"};
    TTextoOpcion TextSum{"Suma"};
    TTextoOpcion TextporSum{"%Suma"};
    TTextoOpcion TextVar{"Varianza"};
    TTextoOpcion TextCoefVar{"Coef. de variación"};
    TTextoOpcion TextConfMed{"Intervalo de confianza media"};
    TTextoOpcion TextCofcorr{"Correlación"};
    TTextoOpcion TextStu{"T-Student"};
    TTextoOpcion TextRat{"Ratio"};

private:
    void LeerGenerales();
    void LeerTabulacion();
    void LeerEtiquetas();
    void LeerVisualizacion();
    void LeerGraficos();
    void LeerPagina();
    void FijarValoresNuevos();

    // One description of each record's layout serves its writer and its reader.
    template <class Self, class Campos>
    static void Registro(Self& p, Campos& c);
    template <class Self, class Campos>
    static void Ampliacion(Self& p, Campos& c);
};
