#pragma once
// The one bounds-checked reader and writer of every byte format. Little-endian
// numbers; "text" is an int32 length and Windows-1252 bytes; a short text is a
// length byte and its bytes; a block is an int32 size and that many bytes.
// A reader never reads past its end: every length and count is checked against
// the bytes left, and the first failure sticks, keeping the offset where it
// happened.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(std::string_view bytes, std::size_t baseOffset = 0);

    std::size_t Position() const { return pos_; }
    std::size_t Size() const { return data_.size(); }
    std::size_t Remaining() const { return data_.size() - pos_; }
    bool AtEnd() const { return pos_ >= data_.size(); }
    // Offset of the current position (or of the failure) in the outermost buffer.
    std::size_t Offset() const { return base_ + pos_; }
    bool Failed() const { return failed_; }
    std::size_t FailOffset() const { return failOffset_; }

    bool ReadU8(std::uint8_t& v);
    bool ReadI8(std::int8_t& v);
    bool ReadBool(bool& v);  // any non-zero byte is true
    bool ReadU16(std::uint16_t& v);
    bool ReadI16(std::int16_t& v);
    bool ReadU32(std::uint32_t& v);
    bool ReadI32(std::int32_t& v);
    bool ReadI64(std::int64_t& v);
    bool ReadDouble(double& v);
    bool ReadSingle(float& v);

    // Raw bytes, no conversion.
    bool ReadBytes(std::size_t n, std::string& out);
    bool ReadRaw(void* dest, std::size_t n);
    // Whole arrays of little-endian numbers in one step, for columns of values;
    // the vectors are built straight from the bytes (out is replaced).
    bool ReadDoubles(std::vector<double>& out, std::size_t n);
    bool ReadI32s(std::vector<std::int32_t>& out, std::size_t n);
    bool ReadBytes(std::vector<std::uint8_t>& out, std::size_t n);
    bool Skip(std::size_t n);
    // Windows-1252 bytes decoded to UTF-8.
    bool ReadChars(std::size_t n, std::string& utf8);
    bool ReadText(std::string& utf8);
    bool ReadShortText(std::string& utf8);
    // An int32-sized block as a reader of its own.
    bool ReadBlock(ByteReader& block);
    // A count that is refused when negative or when that many items of at least
    // minBytesEach bytes could not fit in what is left.
    bool ReadCount(std::int32_t& n, std::size_t minBytesEach);
    bool FitsItems(std::int64_t n, std::size_t minBytesEach) const;

    // Marks the reader failed at the current position (for format errors found by
    // the caller) and answers false.
    bool Fail();
    // The same at an offset of the outermost buffer (where a block's read stopped).
    bool FailAt(std::size_t offset);

private:
    bool Take(std::size_t n, const char*& p);

    std::string_view data_;
    std::size_t pos_ = 0;
    std::size_t base_ = 0;
    bool failed_ = false;
    std::size_t failOffset_ = 0;
};

// Where a ByteWriter sends its bytes when it does not keep them all: bytes are
// appended in order, and Patch overwrites bytes already sent.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual bool Append(std::string_view bytes) = 0;
    virtual bool Patch(std::size_t offset, std::string_view bytes) = 0;
};

class ByteWriter {
public:
    ByteWriter() = default;
    // With a sink, the bytes go to it whenever more than flushAt are pending,
    // so a large file is never held whole in memory.
    explicit ByteWriter(ByteSink* sink, std::size_t flushAt = std::size_t{1} << 20)
        : sink_(sink), flushAt_(flushAt) {}

    void WriteU8(std::uint8_t v) {
        bytes_.push_back(static_cast<char>(v));
        Grew();
    }
    void WriteBool(bool v) { WriteU8(v ? 1 : 0); }
    void WriteU16(std::uint16_t v);
    void WriteI16(std::int16_t v) { WriteU16(static_cast<std::uint16_t>(v)); }
    void WriteU32(std::uint32_t v);
    void WriteI32(std::int32_t v) { WriteU32(static_cast<std::uint32_t>(v)); }
    void WriteI64(std::int64_t v);
    void WriteDouble(double v);
    void WriteSingle(float v);
    void WriteBytes(std::string_view raw) {
        bytes_.append(raw);
        Grew();
    }
    // Whole arrays in one step, for columns of values.
    void WriteDoubles(const double* values, std::size_t n);
    void WriteI32s(const std::int32_t* values, std::size_t n);
    void WriteZeros(std::size_t n) {
        bytes_.append(n, '\0');
        Grew();
    }

    // UTF-8 encoded to Windows-1252; characters it cannot hold become "?" and are
    // counted in LostCharacters().
    void WriteText(std::string_view utf8);
    // False, writing nothing, when the text has more than 255 characters.
    bool WriteShortText(std::string_view utf8);
    // Exactly n bytes: the encoded text cut or padded with padByte.
    void WriteFixedChars(std::string_view utf8, std::size_t n, char padByte = '\0');
    std::string EncodeChars(std::string_view utf8);

    // An int32 size placeholder, filled in by EndBlock with the bytes written since.
    std::size_t BeginBlock();
    void EndBlock(std::size_t mark);
    void PatchI32(std::size_t at, std::int32_t v);

    // The bytes written (without a sink; with one, those not yet sent).
    const std::string& Bytes() const { return bytes_; }
    std::string Take() { return std::move(bytes_); }
    std::size_t Size() const { return sent_ + bytes_.size(); }
    std::size_t LostCharacters() const { return lost_; }
    // Sends what is pending to the sink; false once the sink has failed.
    bool Flush();
    bool SinkFailed() const { return sinkFailed_; }

private:
    void Grew() {
        if (sink_ && bytes_.size() >= flushAt_) Flush();
    }
    void Patch(std::size_t at, const char* data, std::size_t n);

    std::string bytes_;
    std::size_t lost_ = 0;
    ByteSink* sink_ = nullptr;
    std::size_t flushAt_ = 0;
    std::size_t sent_ = 0;
    bool sinkFailed_ = false;
};
