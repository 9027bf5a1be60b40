// The options record and its extension record.
#include <cstddef>
#include <utility>

#include "study/Propietats.h"

namespace {

// The writing half of a pair: it offers the same calls as LectorCampos, so one layout template can
// drive either. A new kind of field needs a matching function in both classes, with the same
// number of bytes.
class EscritorCampos {
public:
    explicit EscritorCampos(ByteWriter& w) : w_(w) {}

    void operator()(bool v) { w_.WriteBool(v); }
    void operator()(std::uint8_t v) { w_.WriteU8(v); }
    // Through unsigned char values, so a separator above 127 is stored as the same byte where char
    // is signed.
    void operator()(char v) { w_.WriteU8(static_cast<std::uint8_t>(v)); }
    void operator()(std::int32_t v) { w_.WriteI32(v); }
    void operator()(float v) { w_.WriteSingle(v); }
    // Option labels arrive here too, through the conversion of TTextoOpcion to a string; their
    // serial is not stored.
    void operator()(const std::string& v) { w_.WriteText(v); }
    // Written as 0, read into the field.
    void Cero(std::uint8_t) { w_.WriteU8(0); }
    // A 32-bit byte count followed by the bitmap; no picture is a count of 0 with nothing after
    // it.
    void Logo(const std::string& bmp) {
        w_.WriteI32(static_cast<std::int32_t>(bmp.size()));
        w_.WriteBytes(bmp);
    }
    // The field itself is ignored: the byte tells whether there are locked records at the time of
    // writing.
    void Bloqueos(std::uint8_t, bool hayRegistros) { w_.WriteU8(hayRegistros ? 1 : 0); }
    void Orientacion(std::int32_t v) { w_.WriteI32(v); }
    void Contenido(std::uint8_t v) { w_.WriteU8(v); }
    void Reservado(std::size_t n) { w_.WriteZeros(n); }

private:
    ByteWriter& w_;
};

// Each read assigns its field only when it succeeds; the reader's failure is
// sticky, so the fields after a short end keep their values.
class LectorCampos {
public:
    explicit LectorCampos(ByteReader& r) : r_(r) {}

    void operator()(bool& v) { r_.ReadBool(v); }
    void operator()(std::uint8_t& v) { r_.ReadU8(v); }
    // Read into a byte first, so that a failed read leaves the separator as it was.
    void operator()(char& v) {
        std::uint8_t b;
        if (r_.ReadU8(b)) v = static_cast<char>(b);
    }
    void operator()(std::int32_t& v) { r_.ReadI32(v); }
    void operator()(float& v) { r_.ReadSingle(v); }
    void operator()(std::string& v) { r_.ReadText(v); }
    // The assignment gives the label a new serial, so it is made only after a successful read; a
    // label the record no longer reaches keeps both text and serial.
    void operator()(TTextoOpcion& v) {
        std::string texto;
        if (r_.ReadText(texto)) v = std::move(texto);
    }
    void Cero(std::uint8_t& v) { r_.ReadU8(v); }
    void Logo(std::string& bmp) {
        std::int32_t n;
        if (!r_.ReadI32(n)) return;
        // Zero or less means no picture and clears the one held. A negative count must be stopped
        // here, since the cast below would turn -1 into an enormous size.
        if (n <= 0) {
            bmp.clear();
            return;
        }
        r_.ReadBytes(static_cast<std::size_t>(n), bmp);
    }
    // Any non-zero byte becomes 1. The second argument serves only the writer.
    void Bloqueos(std::uint8_t& hay, bool) {
        std::uint8_t b;
        if (r_.ReadU8(b)) hay = b > 0 ? 1 : 0;
    }
    // Anything but landscape (1) is portrait.
    void Orientacion(std::int32_t& v) {
        std::int32_t leido;
        if (r_.ReadI32(leido)) v = leido == 1 ? 1 : 0;
    }
    // Tables always send something to Office.
    void Contenido(std::uint8_t& v) {
        std::uint8_t leido;
        // 0 is replaced by 7, the same choice a new study starts with.
        if (r_.ReadU8(leido)) v = leido == 0 ? 7 : leido;
    }
    void Reservado(std::size_t n) { r_.Skip(n); }

private:
    ByteReader& r_;
};

}  // namespace

// The order and the type of these calls are the file format: moving, adding or retyping one shifts
// everything after it. Self is const when writing and not when reading, so the same lines hand
// over values or fields to be filled.
template <class Self, class Campos>
void TPropietats::Registro(Self& p, Campos& c) {
    c.Cero(p.BloqEstructura);
    c(p.ReservadoFormato);
    c(p.GuardarAuto);
    c(p.GuardarMin);
    c(p.TipusGrav);
    c(p.IntGra);
    c(p.DlgCodNoDef);
    c(p.SepDecimal);
    c(p.DecEst);
    c(p.DecPer);
    c(p.VarPon);
    c(p.DesTaules);
    c(p.FitxerDesTaules);
    for (auto* campo : {&p.EliNomVar, &p.EliTexExt, &p.Pon, &p.AgrEsp, &p.GrpCod}) c(*campo);
    c(p.AliText);
    // The order is that of the record, not of the class: EliColTot comes before EliFilTot here.
    // EstNom is absent because the extension record carries it.
    for (auto* campo : {&p.EliColSenseInf, &p.EliFilSenseInf, &p.EliColTot, &p.EliFilTot, &p.EliInfBas,
                        &p.EliTotsNoPon, &p.EliInfBasEsp, &p.BCNsForaBas, &p.BCNcForaBas,
                        &p.BCGuioForaBas, &p.BCNoDefForaBas, &p.MosColNs, &p.MosFilNs, &p.MosColNc,
                        &p.MosFilNc, &p.MosColFilt, &p.MosFilFilt, &p.MosColNoDef, &p.MosFilNoDef,
                        &p.EstBasMit, &p.EstBasDes, &p.EstBasBas, &p.MulMitMen, &p.MulBasMen,
                        &p.MulPerBR, &p.VarNoCodFre, &p.VarNoCodEst, &p.VarNoCod})
        c(*campo);
    c(p.ReservadoVarNoCod);
    c.Logo(p.Logo);
    c(p.ColsTrunc);
    // When reading, both copies go into the same field, so the second one stays.
    c(p.ColorFon);
    // The record holds the background twice and no series colour 12.
    c(p.ColorFon);
    // Stops at ColorSer[10]. After reading, ColorSer[11] still holds the colour it had before,
    // which for a new object comes from the program settings.
    for (std::size_t i = 0; i < 11; ++i) c(p.ColorSer[i]);
    c(p.PaperTam);
    c.Orientacion(p.PaperOr);
    c(p.FontNom);
    c(p.FontTam);
    c(p.ColorFont);
    for (auto* margen : {&p.MarSup, &p.MarInf, &p.MarEsq, &p.MarDre}) c(*margen);
    c(p.CapTex);
    c(p.CapAli);
    c(p.PeuTex);
    c(p.PeuAli);
    c(p.PriPag);
    c(p.CabTab);
    c(p.AliCabTab);
    c(p.ReservadoCabTab);
    c(p.PieTab);
    c(p.AliPieTab);
    c(p.ReservadoPieTab);
    c(p.ReservadoPie[0]);
    c(p.ReservadoPie[1]);
    for (auto* campo : {&p.ColorFondoCap, &p.ColorFondoDades, &p.PerMinCol, &p.PerMinFil}) c(*campo);
    // Here LinHorMarg precedes LinVerMarg, the reverse of their declaration.
    for (auto* campo : {&p.LinHor, &p.LinVer, &p.LinHorGrp, &p.LinVerGrp, &p.LinHorMarg, &p.LinVerMarg,
                        &p.EliSimPercen, &p.EliCelZero})
        c(*campo);
    c(p.NoColumnat);
    c(p.MosTamCapGrav);
    c(p.TipusGravNDD);
    // The writer uses the second argument and the reader the first. The locked record numbers are
    // not part of this record, so HayBloqueos can be 1 after reading while the list is still
    // empty.
    c.Bloqueos(p.HayBloqueos, !p.BloqRegistros.empty());
    c(p.MosDadesOr);
    c(p.TipusExp);
    c.Contenido(p.ContenidoExpOffice);
    c(p.ActCol);
    c(p.ExpOffice);
    // Zeros when writing, skipped when reading. A field added in front of this must take its bytes
    // from these 23 if the record is to keep its length.
    c.Reservado(23);
}

// As in Registro, the order is the format. The labels are texts of varying length, so a later
// field can be found only by reading all those before it.
template <class Self, class Campos>
void TPropietats::Ampliacion(Self& p, Campos& c) {
    for (auto* texto : {&p.TextMedia, &p.TextDesTip, &p.TextCasos, &p.TextCasosVal}) c(*texto);
    c(p.PriorPon);
    c(p.BaseNP);
    c(p.CodBas);
    c(p.EstNom);
    for (auto* texto : {&p.TextMax, &p.TextMin, &p.TextSum, &p.TextporSum, &p.TextVar, &p.TextCoefVar,
                        &p.TextConfMed, &p.TextCofcorr, &p.TextStu, &p.TextRat})
        c(*texto);
}

bool TPropietats::GuardarEnStream(ByteWriter& w) const {
    EscritorCampos c(w);
    Registro(*this, c);
    return true;
}

bool TPropietats::LeerDeStream(ByteReader& r) {
    LectorCampos c(r);
    Registro(*this, c);
    // One test at the end covers all the fields, since a failure anywhere in the walk is still
    // reported here.
    return !r.Failed();
}

void TPropietats::GuardarAmpliacion(ByteWriter& w) const {
    EscritorCampos c(w);
    Ampliacion(*this, c);
}

bool TPropietats::LeerAmpliacion(ByteReader& r) {
    LectorCampos c(r);
    Ampliacion(*this, c);
    return !r.Failed();
}
