#pragma once
// The codes of one variable in display order, with an optional tree of named
// code groups. The variable's type code chooses the code class; the list
// answers which codes hold a value, the question tabulation asks per record.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formula/CodigoCompilado.h"
#include "model/Codigo.h"
#include "model/Lists.h"

class TCodigoList : public TCodigoCompiladoConModList {
public:
    // Empty, no groups, modified flag set; tipo is the variable's type code.
    explicit TCodigoList(std::uint8_t tipo);

    std::uint8_t Tipo() const { return tipo_; }

    int NumCodigos() const { return Count(); }
    // An index outside the list raises the list index error.
    TCodigo& Codigo(int index) const;
    // Adds a code of the type's class when the type's check accepts the text;
    // a text the code's own compiler then refuses gives a code without elements.
    bool AnadirCodigo(const std::string& etiqueta, const std::string& definicion);
    bool AnadirCopia(const TCodigo& codigo);
    // Copies each code in order; stops with false at the first that fails.
    bool AnadirCodigosDe(const TCodigoList& otra);
    // Empty for an index outside the list.
    std::string EtiquetaCodigo(int index) const;
    // First code with exactly that label; -1.
    int PosicionEtiqueta(std::string_view etiqueta) const;
    // As PosicionEtiqueta, comparing labels with every "<BR>" removed.
    int PosicionEtiquetaSinBR(std::string_view etiqueta) const;
    // First code at or after inicio whose definition text is exactly that one; -1.
    int PosicionDefinicion(std::string_view definicion, int inicio) const;

    // The codes holding the value, in increasing order. The second forms
    // clear and fill the caller's list and allocate nothing once it has room.
    TIntegerList CodigosDeNumero(double valor) const;
    void CodigosDeNumero(double valor, TIntegerList& codigos) const;
    // The value as text (UTF-8). A text that does not read as the type's
    // value gives no code.
    TIntegerList CodigosDeTexto(std::string_view texto) const;
    void CodigosDeTexto(std::string_view texto, TIntegerList& codigos) const;

    // Low and high of every element, in pairs; empty for a text list.
    TDoubleList ValoresCodigo(int index) const;
    // Per element its low and high: quoted for a text list, otherwise in the
    // general number form.
    std::vector<std::string> TextosLimites(int index) const;
    // The attached value of a code of a categorical list (type 1).
    std::string ValorNumericoCodigo(int index) const;
    void SetValorNumericoCodigo(int index, const std::string& texto);

    // Groups. Indices are positions in the group lists.
    int NumGrupos() const { return static_cast<int>(nombres_.size()); }
    // Appends without validating name or parent; answers the new index.
    int AnadirGrupo(const std::string& nombre, int padre);
    std::string NombreGrupo(int grupo) const;
    void SetNombreGrupo(int grupo, const std::string& nombre);
    // First group with that name, without regard to case; -1.
    int PosicionGrupo(std::string_view nombre) const;
    // The parent (-1 top level); -2 for an index outside the groups.
    int GrupoPadre(int grupo) const;
    // Ignored unless 0 <= grupo < count and -1 <= padre < count.
    void SetGrupoPadre(int grupo, int padre);
    // Its codes lose their group, its children become top level, and the
    // indices above it move down by one in codes and parents.
    bool BorrarGrupo(int grupo);
    bool QuitarGrupos();
    // Ignored unless the code exists and -1 <= grupo < count.
    void SetGrupoCodigo(int codigo, int grupo);
    // -1 for none and for an index outside the list.
    int GrupoCodigo(int codigo) const;

    void Vaciar() override;
    // Codes section, then int32 G and G names, int32 P (= G) and P parents.
    void GuardarEnStream(ByteWriter& w);
    // False for a record cut short, a code of an unknown kind, or more parent
    // entries than groups; what was read before stays.
    bool LeerDeStream(ByteReader& r) override;

    // Exchanges the codes, groups, flag and type with the other list.
    void IntercambiarLista(TCodigoList& otra);

private:
    bool LeerGrupos(ByteReader& r);

    std::uint8_t tipo_;
    std::vector<std::string> nombres_;
    TIntegerList padres_;
};
