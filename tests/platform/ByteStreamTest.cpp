/*
 * Checks ByteWriter and ByteReader against each other and against literal byte strings, so both
 * the round trip and the exact layout are pinned. Numbers go out little-endian, texts and blocks
 * carry a length before their contents, and a reader that fails remembers the offset of its first
 * failure. Reads answer true or false, which lets the tests chain them with && in the order of the
 * writes. The last part sends the same content through a ByteSink held in memory, where block
 * lengths must be patched after their place has already left the writer's buffer.
 */
#include "platform/ByteStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Gives the four little-endian bytes of v. The tests put it before contents to build length
// prefixes by hand, including negative and huge ones that a writer would not produce from a real
// text.
std::string I32(std::int32_t v) {
    ByteWriter w;
    w.WriteI32(v);
    return w.Take();
}

}  // namespace

TEST(ByteStreamTest, NumbersRoundTripLittleEndian) {
    ByteWriter w;
    w.WriteU8(0xAB);
    w.WriteBool(true);
    w.WriteU16(0x1234);
    w.WriteI16(-2);
    w.WriteU32(0xDEADBEEF);
    w.WriteI32(std::numeric_limits<std::int32_t>::min());
    w.WriteI64(-5);
    w.WriteDouble(-1.7E308);
    w.WriteSingle(1.5f);
    const std::string& b = w.Bytes();
    // The U8 is at 0, the bool at 1 and the U16 at 2, low byte first. The I16 takes 4 and 5, so
    // the U32 starts at 6.
    EXPECT_EQ(b.substr(0, 4), std::string("\xAB\x01\x34\x12", 4));
    EXPECT_EQ(b.substr(6, 4), "\xEF\xBE\xAD\xDE");
    EXPECT_EQ(b.size(), 1u + 1 + 2 + 2 + 4 + 4 + 8 + 8 + 4);

    ByteReader r(b);
    std::uint8_t u8;
    bool flag;
    std::uint16_t u16;
    std::int16_t i16;
    std::uint32_t u32;
    std::int32_t i32;
    std::int64_t i64;
    double d;
    float f;
    // The && chain reads strictly left to right, so this order must match the writes above; a
    // swapped pair would take the wrong bytes.
    ASSERT_TRUE(r.ReadU8(u8) && r.ReadBool(flag) && r.ReadU16(u16) && r.ReadI16(i16) && r.ReadU32(u32) &&
                r.ReadI32(i32) && r.ReadI64(i64) && r.ReadDouble(d) && r.ReadSingle(f));
    EXPECT_EQ(u8, 0xAB);
    EXPECT_TRUE(flag);
    EXPECT_EQ(u16, 0x1234);
    EXPECT_EQ(i16, -2);
    EXPECT_EQ(u32, 0xDEADBEEFu);
    EXPECT_EQ(i32, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(i64, -5);
    // Compared exactly, with no tolerance: a double must come back unchanged from its eight bytes.
    EXPECT_EQ(d, -1.7E308);
    EXPECT_EQ(f, 1.5f);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(r.Failed());
}

TEST(ByteStreamTest, AnyNonZeroByteIsTrue) {
    // The explicit length is needed because the first byte is zero; taken as a C string the text
    // would be empty.
    ByteReader r(std::string_view("\x00\x02\xFF", 3));
    // Each flag starts at the opposite of what is expected, so a read that left it untouched would
    // show.
    bool a = true, b = false, c = false;
    ASSERT_TRUE(r.ReadBool(a) && r.ReadBool(b) && r.ReadBool(c));
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    EXPECT_TRUE(c);
}

// A fixed-size read that lacks bytes fails at its own start. A read with a length prefix fails
// after the prefix, because the prefix itself was read: offset 1 for a short text and 4 for a text
// or block. Negative and oversized lengths end the same way as a cut text.
TEST(ByteStreamTest, ShortReadsFailWhereTheyStart) {
    struct Caso {
        const char* nombre;
        std::string bytes;
        bool (*leer)(ByteReader&);
        std::size_t offset;
    };
    // The literal "\x05" "abc" is split because a, b and c are hex digits and would otherwise be
    // taken into the escape.
    const Caso casos[] = {
        {"u8 at end", "", [](ByteReader& r) { std::uint8_t v; return r.ReadU8(v); }, 0},
        {"u16", "\x01", [](ByteReader& r) { std::uint16_t v; return r.ReadU16(v); }, 0},
        {"i32", "\x01\x02\x03", [](ByteReader& r) { std::int32_t v; return r.ReadI32(v); }, 0},
        {"double", "1234567", [](ByteReader& r) { double v; return r.ReadDouble(v); }, 0},
        {"bytes", "abc", [](ByteReader& r) { std::string v; return r.ReadBytes(4, v); }, 0},
        {"skip", "abc", [](ByteReader& r) { return r.Skip(4); }, 0},
        {"short text cut", "\x05" "abc", [](ByteReader& r) { std::string v; return r.ReadShortText(v); }, 1},
        {"text cut", I32(4) + "abc", [](ByteReader& r) { std::string v; return r.ReadText(v); }, 4},
        {"text negative", I32(-1) + "abc", [](ByteReader& r) { std::string v; return r.ReadText(v); }, 4},
        {"text huge", I32(0x7FFFFFFF), [](ByteReader& r) { std::string v; return r.ReadText(v); }, 4},
        {"block negative", I32(-8), [](ByteReader& r) { ByteReader b; return r.ReadBlock(b); }, 4},
        {"block too long", I32(3) + "ab", [](ByteReader& r) { ByteReader b; return r.ReadBlock(b); }, 4},
    };
    for (const auto& c : casos) {
        ByteReader r(c.bytes);
        EXPECT_FALSE(c.leer(r)) << c.nombre;
        EXPECT_TRUE(r.Failed()) << c.nombre;
        EXPECT_EQ(r.FailOffset(), c.offset) << c.nombre;
    }
}

// Two bytes are consumed, leaving three, so the four-byte read fails at offset 2. From then on
// even reads that would fit are refused, and the offset keeps naming the first failure.
TEST(ByteStreamTest, FailureSticksAndKeepsItsOffset) {
    ByteReader r(std::string_view("\x01\x02\x03\x04\x05", 5));
    std::uint8_t b;
    std::int32_t n;
    ASSERT_TRUE(r.ReadU8(b));
    ASSERT_TRUE(r.ReadU8(b));
    EXPECT_FALSE(r.ReadI32(n));
    EXPECT_EQ(r.FailOffset(), 2u);
    EXPECT_FALSE(r.ReadU8(b));
    // Skipping nothing needs no bytes, so only the earlier failure can make this false.
    EXPECT_FALSE(r.Skip(0));
    EXPECT_EQ(r.FailOffset(), 2u);
    // Fail() answers false, so a parser can return its result directly; on a reader that has
    // already failed it doesn't move the offset.
    EXPECT_FALSE(r.Fail());
    EXPECT_EQ(r.FailOffset(), 2u);
}

TEST(ByteStreamTest, FailMarksTheCurrentPosition) {
    // The second argument is the offset of the first byte in some larger input: after skipping 3
    // the reader reports 100 + 3 = 103.
    ByteReader r("abcd", 100);
    ASSERT_TRUE(r.Skip(3));
    EXPECT_EQ(r.Offset(), 103u);
    EXPECT_FALSE(r.Fail());
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(r.FailOffset(), 103u);
}

// A count is accepted when it isn't negative and count times porItem fits in the bytes left: 3
// items of 4 fit in 12, 4 items need 16 and do not. This lets a caller reserve memory for n items
// without trusting a corrupt count.
TEST(ByteStreamTest, ReadCountRefusesWhatCannotFit) {
    struct Caso {
        std::int32_t n;
        std::size_t resto;
        // Smallest number of bytes one item takes. With 0 the size sets no limit, so 5 items pass
        // with nothing left, but a negative count is still refused.
        std::size_t porItem;
        bool acepta;
    };
    // The lowest int32 is written as a subtraction because 2147483648 doesn't fit in an int
    // literal before the minus applies.
    const Caso casos[] = {
        {0, 0, 4, true},      {3, 12, 4, true},  {4, 12, 4, false},          {-1, 100, 1, false},
        {5, 0, 0, true},      {2, 3, 2, false},  {0x7FFFFFFF, 16, 8, false}, {-2147483647 - 1, 8, 0, false},
    };
    for (const auto& c : casos) {
        const std::string bytes = I32(c.n) + std::string(c.resto, 'x');
        ByteReader r(bytes);
        std::int32_t n = 0;
        EXPECT_EQ(r.ReadCount(n, c.porItem), c.acepta) << c.n;
        if (c.acepta) {
            EXPECT_EQ(n, c.n);
            EXPECT_EQ(r.Position(), 4u);
        } else {
            // Unlike a bad text length, a refused count is reported where the count itself begins.
            EXPECT_EQ(r.FailOffset(), 0u) << c.n;
        }
    }
}

// The bytes are 7 at offset 0, the block length at 1 to 4, its contents at 5 to 9, and 9 at offset
// 10.
TEST(ByteStreamTest, BlocksAreReadersWithOuterOffsets) {
    ByteWriter w;
    w.WriteU8(7);
    // The mark ties EndBlock to the length to fill in. That length counts only the contents, here
    // 4 + 1 = 5, not its own four bytes.
    const std::size_t mark = w.BeginBlock();
    w.WriteI32(42);
    w.WriteU8(1);
    w.EndBlock(mark);
    w.WriteU8(9);
    EXPECT_EQ(w.Bytes().substr(1, 4), I32(5));

    ByteReader r(w.Bytes());
    std::uint8_t b;
    ByteReader block;
    ASSERT_TRUE(r.ReadU8(b));
    ASSERT_TRUE(r.ReadBlock(block));
    EXPECT_EQ(block.Size(), 5u);
    EXPECT_EQ(block.Offset(), 5u);
    std::int32_t v;
    ASSERT_TRUE(block.ReadI32(v));
    EXPECT_EQ(v, 42);
    // One byte is left in the block, so this fails at 5 + 4 = 9 instead of running on into the
    // outer byte that follows.
    EXPECT_FALSE(block.ReadI32(v));
    EXPECT_EQ(block.FailOffset(), 9u);
    EXPECT_FALSE(r.Failed());
    // The outer reader already stands after the block, however much of the block was read and
    // whether or not that failed.
    ASSERT_TRUE(r.ReadU8(b));
    EXPECT_EQ(b, 9);
    EXPECT_TRUE(r.AtEnd());
}

// Lengths count the converted bytes, one per character: "año€" is 7 bytes in UTF-8 but is stored
// with length 4. A character outside the code page is stored as a question mark and counted as
// lost.
TEST(ByteStreamTest, TextsAreWindows1252) {
    ByteWriter w;
    w.WriteText("año€");
    ASSERT_TRUE(w.WriteShortText("é"));
    // Fixed fields have no length prefix. A shorter text is padded with the given character and a
    // longer one is cut.
    w.WriteFixedChars("ab", 4, ' ');
    w.WriteFixedChars("abcdef", 3);
    w.WriteText("日");
    EXPECT_EQ(w.Bytes(), I32(4) + "a\xF1o\x80" + "\x01\xE9" + "ab  " + "abc" + I32(1) + "?");
    EXPECT_EQ(w.LostCharacters(), 1u);

    ByteReader r(w.Bytes());
    std::string t, s, fijo, corto, perdido;
    ASSERT_TRUE(r.ReadText(t) && r.ReadShortText(s) && r.ReadChars(4, fijo) && r.ReadChars(3, corto) &&
                r.ReadText(perdido));
    EXPECT_EQ(t, "año€");
    EXPECT_EQ(s, "é");
    // The reader does not trim the padding; that is left to the caller.
    EXPECT_EQ(fijo, "ab  ");
    EXPECT_EQ(corto, "abc");
    EXPECT_EQ(perdido, "?");
}

// The length must fit in one byte and is measured in characters, so 255 ñ pass although they take
// 510 bytes in UTF-8. A refused text writes nothing and adds nothing to the lost characters, even
// when it holds one that can't be represented.
TEST(ByteStreamTest, ShortTextRefusesMoreThan255Characters) {
    ByteWriter w;
    EXPECT_TRUE(w.WriteShortText(""));
    EXPECT_TRUE(w.WriteShortText(std::string(255, 'x')));
    const std::size_t antes = w.Size();
    EXPECT_FALSE(w.WriteShortText(std::string(256, 'x')));
    std::string acentos;
    for (int i = 0; i < 256; ++i) acentos += "ñ";
    EXPECT_FALSE(w.WriteShortText(acentos));
    EXPECT_FALSE(w.WriteShortText(std::string(300, 'x') + "日"));
    EXPECT_EQ(w.Size(), antes);
    EXPECT_EQ(w.LostCharacters(), 0u);
    // Each ñ is two bytes, so dropping two bytes leaves exactly 255 characters.
    EXPECT_TRUE(w.WriteShortText(acentos.substr(2)));
    EXPECT_EQ(static_cast<unsigned char>(w.Bytes()[antes]), 255);
    EXPECT_EQ(w.Size(), antes + 256);
}

TEST(ByteStreamTest, EmptyReaderIsAtEnd) {
    ByteReader r;
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(r.Remaining(), 0u);
    std::string s;
    // Reading zero bytes succeeds at the end, while a short text needs at least its length byte.
    EXPECT_TRUE(r.ReadBytes(0, s));
    EXPECT_FALSE(r.ReadShortText(s));
}

namespace {

// Keeps what a writer sends, as a file would.
class MemorySink : public ByteSink {
public:
    // Takes the piece whole or not at all: one that would pass the limit is refused and leaves the
    // contents as they were.
    bool Append(std::string_view bytes) override {
        if (failAfter_ >= 0 && bytes_.size() + bytes.size() > static_cast<std::size_t>(failAfter_)) return false;
        bytes_.append(bytes);
        ++appends_;
        return true;
    }
    // Overwrites bytes already received and never lengthens the contents, so a range reaching past
    // the end is refused.
    bool Patch(std::size_t offset, std::string_view bytes) override {
        if (offset + bytes.size() > bytes_.size()) return false;
        bytes_.replace(offset, bytes.size(), bytes);
        return true;
    }
    std::string bytes_;
    int appends_ = 0;
    // Most bytes the sink accepts; a negative value means no limit.
    long failAfter_ = -1;
};

// The same content through any writer: blocks whose sizes are patched after
// their start was sent, arrays, texts.
void WriteSample(ByteWriter& w) {
    std::size_t outer = w.BeginBlock();
    w.WriteText("cabecera");
    std::size_t inner = w.BeginBlock();
    const double values[] = {1.5, -2.25, 1e300, 0.0, 7.0};
    // These 40 rounds of 5 doubles make 1600 bytes, so with a small flush size both open blocks
    // have had their lengths sent long before EndBlock knows them.
    for (int i = 0; i < 40; ++i) w.WriteDoubles(values, 5);
    w.EndBlock(inner);
    const std::int32_t codes[] = {1, 2, 3};
    w.WriteI32s(codes, 3);
    w.WriteShortText("año");
    w.EndBlock(outer);
    w.WriteU16(0xBEEF);
}

}  // namespace

TEST(ByteWriterSink, StreamedBytesEqualTheBufferedOnes) {
    ByteWriter buffered;
    WriteSample(buffered);
    for (std::size_t flushAt : {1u, 3u, 7u, 64u, 100000u}) {
        SCOPED_TRACE(flushAt);
        MemorySink sink;
        ByteWriter streamed(&sink, flushAt);
        WriteSample(streamed);
        // Size counts the bytes already sent as well as those still held, so it must agree even
        // before the flush.
        EXPECT_EQ(streamed.Size(), buffered.Size());
        // Without the flush the tail could still be in the writer, and the sink would hold only a
        // beginning.
        ASSERT_TRUE(streamed.Flush());
        EXPECT_EQ(sink.bytes_, buffered.Bytes());
        if (flushAt < 64) {
            EXPECT_GT(sink.appends_, 1);
        }
    }
}

TEST(ByteWriterSink, AFailingSinkIsReported) {
    MemorySink sink;
    // The sample takes 1638 bytes, so the sink starts refusing in the middle of the large block.
    // The writes return nothing here; the failure is seen afterwards through SinkFailed and Flush.
    sink.failAfter_ = 100;
    ByteWriter w(&sink, 16);
    WriteSample(w);
    EXPECT_TRUE(w.SinkFailed());
    EXPECT_FALSE(w.Flush());
}
