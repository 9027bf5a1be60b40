/*
 * Checks how a list of compiled definitions is written to bytes, read back and refused when
 * damaged. The list has two separate sections: definitions, led by a count, and extras, which
 * carry only a size per item and no count. Definitions therefore have to be loaded before extras,
 * because extras go by position to the items already held. A small item type and its list supply
 * the virtual hooks, and two helpers turn each section into a string for comparison. The list's
 * modified flag is followed too: new lists start with it set and saving clears it.
 */
#include "formula/CodigoCompilado.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr std::uint8_t kTipoPrueba = 7;

// A definition whose record is its kind byte, a label and the compiled form,
// and whose extra data is a text (nothing when the text is empty).
class DefinicionPrueba : public TCodigoCompiladoConMod {
public:
    DefinicionPrueba() = default;
    DefinicionPrueba(std::string etiqueta, std::string codigo, std::string extra)
        : etiqueta(std::move(etiqueta)), extra(std::move(extra)) {
        SetBytes(std::move(codigo));
    }

    // Writes the kind byte first. On the way back the list's factory consumes that byte to choose
    // the type, so LeerDeStream below starts at the label and must not read the kind again.
    void GuardarEnStream(ByteWriter& w) override {
        w.WriteU8(kTipoPrueba);
        w.WriteText(etiqueta);
        GuardarCodigo(w);
    }
    bool LeerDeStream(ByteReader& r) override { return r.ReadText(etiqueta) && LeerCodigo(r); }
    void GuardarExtra(ByteWriter& w) override {
        // Writing nothing lets the list record a size of zero for this item, with no text length
        // after it.
        if (!extra.empty()) w.WriteText(extra);
    }
    bool LeerExtra(ByteReader& r) override { return r.ReadText(extra); }

    std::string etiqueta;
    std::string extra;
};

class ListaPrueba : public TCodigoCompiladoConModList {
public:
    bool LeerDeStream(ByteReader& r) override {
        return LeerDefiniciones(r, [](ByteReader& lector) -> std::unique_ptr<TCodigoCompiladoConMod> {
            std::uint8_t tipo = 0;
            // A missing or unknown kind byte gives no object, which makes the whole section fail
            // to load.
            if (!lector.ReadU8(tipo) || tipo != kTipoPrueba) return nullptr;
            return std::make_unique<DefinicionPrueba>();
        });
    }
    // The cast is unchecked. It holds because Nueva and the factory above put only
    // DefinicionPrueba objects in the list.
    DefinicionPrueba& Def(int i) const { return static_cast<DefinicionPrueba&>(Elemento(i)); }
    void Nueva(const std::string& etiqueta, const std::string& codigo, const std::string& extra = "") {
        Agregar(std::make_unique<DefinicionPrueba>(etiqueta, codigo, extra));
    }
};

std::string Definiciones(ListaPrueba& lista) {
    ByteWriter w;
    lista.GuardarEnStream(w);
    return w.Take();
}

std::string Extras(ListaPrueba& lista) {
    ByteWriter w;
    lista.GuardarExtras(w);
    return w.Take();
}

TEST(CodigoCompiladoTest, NewCarriersAreModified) {
    ListaPrueba lista;
    EXPECT_TRUE(lista.Modificado());
    EXPECT_TRUE(DefinicionPrueba().Modificado());
    EXPECT_TRUE(DefinicionPrueba().Empty());
}

TEST(CodigoCompiladoTest, EmptyListSections) {
    ListaPrueba lista;
    // The four zero bytes are the 32-bit count. The extras section has no count, so for an empty
    // list it is empty.
    EXPECT_EQ(Definiciones(lista), std::string(4, '\0'));
    EXPECT_FALSE(lista.Modificado());
    EXPECT_EQ(Extras(lista), "");
}

TEST(CodigoCompiladoTest, DefinitionsSectionIsByteExact) {
    ListaPrueba lista;
    lista.Nueva("A", "\x01\xFF", "x");
    ByteWriter esperado;
    esperado.WriteI32(1);          // count
    esperado.WriteU8(kTipoPrueba); // the item's record
    esperado.WriteI32(1);
    esperado.WriteBytes("A");
    esperado.WriteI32(2);          // compiled size and bytes
    esperado.WriteBytes("\x01\xFF");
    EXPECT_EQ(Definiciones(lista), esperado.Bytes());

    ByteWriter extras;
    // Two lengths are nested here: the outer 5 covers the inner 4-byte text length plus the one
    // character.
    extras.WriteI32(5);            // size of the item's extra: a text of one character
    extras.WriteI32(1);
    extras.WriteBytes("x");
    EXPECT_EQ(Extras(lista), extras.Bytes());
}

TEST(CodigoCompiladoTest, ItemsWithoutExtrasWriteZeroSizes) {
    ListaPrueba lista;
    for (const char* e : {"a", "b", "c"}) lista.Nueva(e, "");
    // Three items with nothing extra still take one 4-byte zero size each, 12 bytes in all, so
    // positions stay aligned.
    EXPECT_EQ(Extras(lista), std::string(12, '\0'));
}

TEST(CodigoCompiladoTest, SectionsReadBack) {
    ListaPrueba origen;
    // The explicit length keeps the zero byte in the middle; built from the bare literal, the
    // string would stop after one byte.
    origen.Nueva("uno", std::string("\x01\x00\x02", 3), "extra uno");
    origen.Nueva("dos", "", "");
    origen.Nueva("tres", "abc", "extra tres");
    const std::string definiciones = Definiciones(origen);
    const std::string extras = Extras(origen);

    ListaPrueba destino;
    // This earlier item must disappear on loading: the count expected below is 3, not 4.
    destino.Nueva("viejo", "zz");
    ByteReader r(definiciones);
    ASSERT_TRUE(destino.LeerDeStream(r));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(destino.Modificado());
    ByteReader e(extras);
    ASSERT_TRUE(destino.LeerExtrasDeStream(e));
    EXPECT_TRUE(e.AtEnd());

    ASSERT_EQ(destino.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(destino.Def(i).etiqueta, origen.Def(i).etiqueta);
        EXPECT_EQ(destino.Def(i).Bytes(), origen.Def(i).Bytes());
        EXPECT_EQ(destino.Def(i).extra, origen.Def(i).extra);
    }
}

TEST(CodigoCompiladoTest, ExtrasReadOnlyForTheItemsHeld) {
    ListaPrueba origen;
    origen.Nueva("a", "", "primero");
    origen.Nueva("b", "", "segundo");
    const std::string extras = Extras(origen);

    ListaPrueba destino;
    destino.Nueva("a", "");
    ByteReader r(extras);
    ASSERT_TRUE(destino.LeerExtrasDeStream(r));
    EXPECT_EQ(destino.Def(0).extra, "primero");
    // Outer size (4), text length (4) and "primero" (7) make 15 bytes. The second item's extra
    // stays unread because the list holds one item.
    EXPECT_EQ(r.Position(), 4u + 4u + 7u);
}

TEST(CodigoCompiladoTest, ExtraSizeZeroOrNegativeKeepsTheItemsExtra) {
    ListaPrueba lista;
    lista.Nueva("a", "", "queda");
    lista.Nueva("b", "", "tambien");
    ByteWriter w;
    w.WriteI32(0);
    // A negative size counts as zero: no bytes follow it and the item keeps the extra it had.
    w.WriteI32(-3);
    ByteReader r(w.Bytes());
    ASSERT_TRUE(lista.LeerExtrasDeStream(r));
    EXPECT_EQ(lista.Def(0).extra, "queda");
    EXPECT_EQ(lista.Def(1).extra, "tambien");
}

TEST(CodigoCompiladoTest, TruncatedDefinitionsAreRefused) {
    ListaPrueba origen;
    origen.Nueva("uno", "abcd");
    origen.Nueva("dos", "efgh");
    const std::string bytes = Definiciones(origen);
    // Tries each proper prefix, from no bytes up to one short of the full 36 (a 4-byte count and
    // two records of 16).
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        ListaPrueba lista;
        ByteReader r(std::string_view(bytes).substr(0, n));
        EXPECT_FALSE(lista.LeerDeStream(r));
        EXPECT_TRUE(r.Failed());
        // A failed load may leave some items behind, but never more than the count announced.
        EXPECT_LE(lista.Count(), 2);
    }
}

TEST(CodigoCompiladoTest, TruncatedExtrasAreRefused) {
    ListaPrueba origen;
    origen.Nueva("uno", "", "extra");
    origen.Nueva("dos", "", "otra");
    const std::string bytes = Extras(origen);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        // Two items are needed here: with just one, a prefix holding the first extra whole would
        // be enough to succeed.
        ListaPrueba lista;
        lista.Nueva("uno", "");
        lista.Nueva("dos", "");
        ByteReader r(std::string_view(bytes).substr(0, n));
        EXPECT_FALSE(lista.LeerExtrasDeStream(r));
    }
}

TEST(CodigoCompiladoTest, HostileCountsAndKindsAreRefused) {
    struct Caso {
        const char* nombre;
        std::string bytes;
    };
    ByteWriter enorme;
    enorme.WriteI32(0x7FFFFFFF);
    ByteWriter negativo;
    negativo.WriteI32(-1);
    ByteWriter otroTipo;
    otroTipo.WriteI32(1);
    otroTipo.WriteU8(9);  // unknown kind byte
    ByteWriter tamanoGrande;
    tamanoGrande.WriteI32(1);
    tamanoGrande.WriteU8(kTipoPrueba);
    // A label of length zero, so that reading gets as far as the compiled size that follows.
    tamanoGrande.WriteI32(0);
    tamanoGrande.WriteI32(1000);  // compiled size past the end
    tamanoGrande.WriteBytes("ab");
    for (const Caso& c : {Caso{"huge count", enorme.Bytes()}, Caso{"negative count", negativo.Bytes()},
                          Caso{"unknown kind", otroTipo.Bytes()}, Caso{"compiled size past end", tamanoGrande.Bytes()}}) {
        SCOPED_TRACE(c.nombre);
        ListaPrueba lista;
        ByteReader r(c.bytes);
        EXPECT_FALSE(lista.LeerDeStream(r));
        EXPECT_TRUE(r.Failed());
    }
}

TEST(CodigoCompiladoTest, CompiledFormFraming) {
    TCodigoCompilado codigo("previo");
    ByteWriter w;
    w.WriteI32(-5);
    ByteReader r(w.Bytes());
    // A negative size is read as an empty compiled form and succeeds, replacing the previous
    // content.
    EXPECT_TRUE(codigo.LeerCodigo(r));
    EXPECT_TRUE(codigo.Empty());

    ByteWriter corto;
    corto.WriteI32(3);
    corto.WriteBytes("ab");
    ByteReader rc(corto.Bytes());
    // Three bytes are announced and two are present: the read fails and the partial bytes are not
    // kept.
    EXPECT_FALSE(codigo.LeerCodigo(rc));
    EXPECT_TRUE(codigo.Empty());
}

TEST(CodigoCompiladoTest, ModifiedFlagOfTheList) {
    ListaPrueba lista;
    // Saving clears the flag that a new list starts with, so the check after Nueva shows that
    // adding an item sets it.
    Definiciones(lista);
    lista.Nueva("a", "");
    EXPECT_TRUE(lista.Modificado());
    Definiciones(lista);
    Extras(lista);
    EXPECT_FALSE(lista.Modificado());
    lista.Eliminar(0);
    EXPECT_TRUE(lista.Modificado());
    EXPECT_EQ(lista.Count(), 0);
    Definiciones(lista);
    // The list is already empty at this point, yet emptying it again still marks it as modified.
    lista.Vaciar();
    EXPECT_TRUE(lista.Modificado());
}

TEST(CodigoCompiladoTest, IndexOutsideTheListRaises) {
    ListaPrueba lista;
    lista.Nueva("a", "");
    EXPECT_THROW(lista.Elemento(1), std::out_of_range);
    EXPECT_THROW(lista.Elemento(-1), std::out_of_range);
    EXPECT_THROW(lista.Eliminar(1), std::out_of_range);
    // The refused removal must leave the single item in place.
    EXPECT_EQ(lista.Count(), 1);
}

}  // namespace
