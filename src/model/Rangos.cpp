/*
 * Holds labelled numeric intervals in an ordered list, with a text form and a binary record for
 * them. A typed text and a stream record take the same path: Definir puts the bounds in order,
 * then Anadir refuses a taken label, appends the range and sets the modified flag. A caller that
 * wants a freshly loaded list to count as unmodified must therefore reset the flag after
 * LeerDeStream.
 */
#include "model/Rangos.h"

#include <algorithm>

#include "formula/Evaluador.h"
#include "model/SpecialValues.h"
#include "model/TypeCodes.h"
#include "platform/NumberFormat.h"
#include "study/Workspace.h"

namespace {

// Label length, label and two doubles.
constexpr std::size_t kRegistroMinimo = 4 + 8 + 8;

char MayusculaAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool MismaEtiqueta(const std::string& a, const std::string& b) {
    // The four-iterator form also compares lengths, so a label that is only the beginning of
    // another does not match it.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return MayusculaAscii(x) == MayusculaAscii(y); });
}

std::string Lado(double valor, double abierto) {
    // An end that equals its open marker gives no text: a low of 4 with a high of +1.0E300 reads
    // "4_". Other numbers take the decimal separator of the current workspace, so the text changes
    // with the regional profile.
    if (RealesIguales(valor, abierto)) return std::string();
    return numfmt::FloatToStr(valor, CurrentWorkspace().Regional.decimal);
}

}  // namespace

bool TRang::Definir(const std::string& etiqueta, double a, double b) {
    etiqueta_ = etiqueta;
    bajo_ = std::min(a, b);
    alto_ = std::max(a, b);
    return true;
}

std::string TRang::Texto() const {
    return Lado(bajo_, kAbiertoBajo) + "_" + Lado(alto_, kAbiertoAlto);
}

bool TRang::GuardarEnStream(ByteWriter& w) const {
    w.WriteText(etiqueta_);
    w.WriteDouble(bajo_);
    w.WriteDouble(alto_);
    return true;
}

const TRang* TRangsList::Rango(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    // The pointer goes into the vector's own storage, so it must not be kept across Anadir,
    // AnadirRango, LeerDeStream or Vaciar.
    return &rangos_[static_cast<std::size_t>(index)];
}

TRang* TRangsList::Rango(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    return &rangos_[static_cast<std::size_t>(index)];
}

int TRangsList::Posicion(const std::string& etiqueta) const {
    for (int i = 0; i < Count(); ++i) {
        if (MismaEtiqueta(rangos_[static_cast<std::size_t>(i)].Etiqueta(), etiqueta)) return i;
    }
    return -1;
}

bool TRangsList::Anadir(const TRang& rango) {
    if (Posicion(rango.Etiqueta()) >= 0) return false;
    rangos_.push_back(rango);
    modificado_ = true;
    return true;
}

bool TRangsList::AnadirRango(const std::string& etiqueta, const std::string& texto) {
    if (Posicion(etiqueta) >= 0) return false;
    double bajo = 0.0;
    double alto = 0.0;
    // Positions in the text count from 1.
    int pos = 1;
    if (!TEvaluador::LeerRangoReales(texto, pos, bajo, alto)) return false;
    TRang rango;
    rango.Definir(etiqueta, bajo, alto);
    return Anadir(rango);
}

void TRangsList::Vaciar() {
    if (rangos_.empty()) return;
    rangos_.clear();
    modificado_ = true;
}

bool TRangsList::Iguales(const TRangsList& a, const TRangsList& b) {
    return std::equal(a.rangos_.begin(), a.rangos_.end(), b.rangos_.begin(), b.rangos_.end(),
                      [](const TRang& x, const TRang& y) { return x.Bajo() == y.Bajo() && x.Alto() == y.Alto(); });
}

void TRangsList::GuardarEnStream(ByteWriter& w) const {
    w.WriteI32(Count());
    for (const TRang& rango : rangos_) rango.GuardarEnStream(w);
}

bool TRangsList::LeerDeStream(ByteReader& r) {
    std::int32_t n = 0;
    if (!r.ReadCount(n, kRegistroMinimo)) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        std::string etiqueta;
        double bajo = 0.0;
        double alto = 0.0;
        // The three fields are read before a range is built, so a record cut short adds nothing.
        if (!r.ReadText(etiqueta) || !r.ReadDouble(bajo) || !r.ReadDouble(alto)) return false;
        TRang rango;
        rango.Definir(etiqueta, bajo, alto);
        // The result is ignored on purpose of the format: a record with a taken label has been
        // read in full, so the next one still starts at the right byte. Count() can then grow by
        // less than n.
        Anadir(rango);
    }
    return true;
}
