/*
 * Reads and writes binary data in little-endian order, with text stored as Windows-1252 and
 * handled as UTF-8 in memory. Reads take their bytes through Take, which checks the bounds; the
 * first failure is remembered with its offset and makes later reads fail, so a caller may check
 * once after several. The writer collects bytes in a buffer that Flush can pass on to a sink.
 * Lengths unknown in advance are written as zero and patched later, wherever those bytes are by
 * then.
 */
#include "platform/ByteStream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <limits>

#include "platform/Cp1252.h"
#include "platform/Memory.h"

// The base offset is added to the positions that Fail records, so a reader over part of a stream
// can report places in the whole.
ByteReader::ByteReader(std::string_view bytes, std::size_t baseOffset) : data_(bytes), base_(baseOffset) {}

// Returns false in every case, so callers can fail and return in one statement. Only the first
// failure sets the offset, which keeps the place of the original problem.
bool ByteReader::Fail() {
    if (!failed_) {
        failed_ = true;
        failOffset_ = base_ + pos_;
    }
    return false;
}

// The offset is stored as given, without adding the base.
bool ByteReader::FailAt(std::size_t offset) {
    if (!failed_) {
        failed_ = true;
        failOffset_ = offset;
    }
    return false;
}

bool ByteReader::Take(std::size_t n, const char*& p) {
    // Comparing n with what remains avoids the sum pos_ + n, which could wrap for a huge n. On
    // failure neither the position nor p changes.
    if (failed_ || n > Remaining()) return Fail();
    p = data_.data() + pos_;
    pos_ += n;
    return true;
}

bool ByteReader::ReadRaw(void* dest, std::size_t n) {
    const char* p;
    if (!Take(n, p)) return false;
    // A zero length may come with a null destination, which memcpy doesn't allow.
    if (n) std::memcpy(dest, p, n);
    return true;
}

bool ByteReader::ReadU8(std::uint8_t& v) { return ReadRaw(&v, 1); }
bool ByteReader::ReadI8(std::int8_t& v) { return ReadRaw(&v, 1); }

bool ByteReader::ReadBool(bool& v) {
    // Read as a byte first, because a bool may hold only 0 or 1; any nonzero byte counts as true.
    std::uint8_t b;
    if (!ReadU8(b)) return false;
    v = b != 0;
    return true;
}

bool ByteReader::ReadU16(std::uint16_t& v) {
    const char* p;
    if (!Take(2, p)) return false;
    // The casts to unsigned char stop bytes of 0x80 and above from being sign-extended. Bytes 34
    // 12 (hex) give 0x1234.
    v = static_cast<std::uint16_t>(static_cast<unsigned char>(p[0]) | (static_cast<unsigned char>(p[1]) << 8));
    return true;
}

bool ByteReader::ReadI16(std::int16_t& v) {
    std::uint16_t u;
    if (!ReadU16(u)) return false;
    // The same 16 bits are taken as signed: FF FF reads as 65535 and becomes -1.
    v = static_cast<std::int16_t>(u);
    return true;
}

bool ByteReader::ReadU32(std::uint32_t& v) {
    const char* p;
    if (!Take(4, p)) return false;
    v = 0;
    // Goes from the last byte to the first, so the first ends up lowest: bytes 01 02 00 00 give 2
    // * 256 + 1 = 513.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return true;
}

bool ByteReader::ReadI32(std::int32_t& v) {
    std::uint32_t u;
    if (!ReadU32(u)) return false;
    v = static_cast<std::int32_t>(u);
    return true;
}

bool ByteReader::ReadI64(std::int64_t& v) {
    const char* p;
    if (!Take(8, p)) return false;
    std::uint64_t u = 0;
    for (int i = 7; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(p[i]);
    v = static_cast<std::int64_t>(u);
    return true;
}

bool ByteReader::ReadDouble(double& v) {
    std::int64_t bits;
    if (!ReadI64(bits)) return false;
    // Copies the bit pattern; a cast would convert the integer's value instead.
    std::memcpy(&v, &bits, 8);
    return true;
}

bool ByteReader::ReadSingle(float& v) {
    std::uint32_t bits;
    if (!ReadU32(bits)) return false;
    std::memcpy(&v, &bits, 4);
    return true;
}

bool ByteReader::ReadBytes(std::size_t n, std::string& out) {
    const char* p;
    if (!Take(n, p)) return false;
    out.assign(p, n);
    return true;
}

namespace {

template <typename T>
void DecodeArray(const char* p, T* dest, std::size_t n) {
    if constexpr (std::endian::native == std::endian::little) {
        // When the machine's byte order is that of the stream, one copy does the whole array, and
        // p needs no alignment.
        if (n) std::memcpy(dest, p, n * sizeof(T));
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            std::uint64_t u = 0;
            for (std::size_t b = sizeof(T); b-- > 0;) u = (u << 8) | static_cast<unsigned char>(p[i * sizeof(T) + b]);
            std::memcpy(&dest[i], &u, sizeof(T));
        }
    }
}

// The values of little-endian bytes, one after the other, for building a
// vector from them without filling it first.
template <typename T>
class LittleEndianValues {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = T;

    explicit LittleEndianValues(const char* p) : p_(p) {}
    // Returns a value, not a reference, since the bytes may be unaligned and no T object exists
    // there.
    T operator*() const {
        T v;
        DecodeArray(p_, &v, 1);
        return v;
    }
    LittleEndianValues& operator++() {
        p_ += sizeof(T);
        return *this;
    }
    LittleEndianValues operator++(int) {
        LittleEndianValues before = *this;
        ++*this;
        return before;
    }
    LittleEndianValues& operator--() {
        p_ -= sizeof(T);
        return *this;
    }
    LittleEndianValues operator--(int) {
        LittleEndianValues before = *this;
        --*this;
        return before;
    }
    LittleEndianValues& operator-=(difference_type n) { return *this += -n; }
    LittleEndianValues operator-(difference_type n) const { return LittleEndianValues(*this) -= n; }
    T operator[](difference_type n) const { return *(*this + n); }
    bool operator<(const LittleEndianValues& o) const { return p_ < o.p_; }
    LittleEndianValues& operator+=(difference_type n) {
        p_ += n * static_cast<difference_type>(sizeof(T));
        return *this;
    }
    LittleEndianValues operator+(difference_type n) const { return LittleEndianValues(*this) += n; }
    difference_type operator-(const LittleEndianValues& o) const {
        // The distance is in elements, not bytes: 24 bytes of doubles are 3. The vector uses it to
        // know how many values a range holds.
        return (p_ - o.p_) / static_cast<difference_type>(sizeof(T));
    }
    bool operator==(const LittleEndianValues& o) const { return p_ == o.p_; }
    bool operator!=(const LittleEndianValues& o) const { return p_ != o.p_; }

private:
    const char* p_;
};

template <typename T>
void BuildArray(const char* p, std::size_t n, std::vector<T>& out) {
    // The values are built in a local vector and moved to out last, so an allocation that throws
    // leaves out as it was.
    std::vector<T> values = memory::ReserveHugePages<T>(n);
    values.insert(values.end(), LittleEndianValues<T>(p), LittleEndianValues<T>(p + n * sizeof(T)));
    out = std::move(values);
}

}  // namespace

bool ByteReader::ReadDoubles(std::vector<double>& out, std::size_t n) {
    const char* p;
    // Divides instead of multiplying, because n * 8 can wrap: with a 64-bit size, n = 2^61 would
    // give 0 and pass Take's check. It also rejects an absurd count before any memory is reserved.
    if (n > Remaining() / sizeof(double)) return Fail();
    if (!Take(n * sizeof(double), p)) return false;
    BuildArray(p, n, out);
    return true;
}

bool ByteReader::ReadI32s(std::vector<std::int32_t>& out, std::size_t n) {
    const char* p;
    // Whole values only: with 10 bytes left, at most 2 fit.
    if (n > Remaining() / sizeof(std::int32_t)) return Fail();
    if (!Take(n * sizeof(std::int32_t), p)) return false;
    BuildArray(p, n, out);
    return true;
}

bool ByteReader::ReadBytes(std::vector<std::uint8_t>& out, std::size_t n) {
    const char* p;
    if (!Take(n, p)) return false;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(n);
    // The reserve only allocates, so the advice is given before the insert first writes to the
    // memory.
    memory::AdviseHugePages(bytes.data(), n);
    const auto* u = reinterpret_cast<const std::uint8_t*>(p);
    bytes.insert(bytes.end(), u, u + n);
    out = std::move(bytes);
    return true;
}


bool ByteReader::Skip(std::size_t n) {
    const char* p;
    // The pointer is discarded; a skip past the end fails and doesn't move the position.
    return Take(n, p);
}

// n counts stored bytes, one per character; the UTF-8 result can be longer, as E9 (é) becomes two
// bytes.
bool ByteReader::ReadChars(std::size_t n, std::string& utf8) {
    const char* p;
    if (!Take(n, p)) return false;
    utf8 = cp1252::Decode(std::string_view(p, n));
    return true;
}

bool ByteReader::ReadText(std::string& utf8) {
    std::int32_t n;
    if (!ReadI32(n)) return false;
    // A negative length would turn into an enormous size_t. The failure offset lies just after the
    // length, which has already been consumed.
    if (n < 0) return Fail();
    return ReadChars(static_cast<std::size_t>(n), utf8);
}

// The length is a single byte, so the text has at most 255 characters.
bool ByteReader::ReadShortText(std::string& utf8) {
    std::uint8_t n;
    if (!ReadU8(n)) return false;
    return ReadChars(n, utf8);
}

bool ByteReader::ReadBlock(ByteReader& block) {
    std::int32_t n;
    if (!ReadI32(n)) return false;
    if (n < 0) return Fail();
    std::size_t start = pos_;
    const char* p;
    if (!Take(static_cast<std::size_t>(n), p)) return false;
    // The inner reader starts at its own position 0 but keeps offsets of the whole stream: with
    // base 0 and a length at 100, the contents start at 104, and a failure 6 bytes in is reported
    // as 110. This reader is already past the block, however much of it gets read.
    block = ByteReader(std::string_view(p, static_cast<std::size_t>(n)), base_ + start);
    return true;
}

// Checks a count from the stream before anything is allocated for it: 100 bytes left at 8 or more
// per item allow 12. A minimum of zero bytes accepts any count that isn't negative.
bool ByteReader::FitsItems(std::int64_t n, std::size_t minBytesEach) const {
    if (n < 0) return false;
    if (minBytesEach == 0) return true;
    return static_cast<std::uint64_t>(n) <= Remaining() / minBytesEach;
}

bool ByteReader::ReadCount(std::int32_t& n, std::size_t minBytesEach) {
    std::size_t at = pos_;
    if (!ReadI32(n)) return false;
    if (!FitsItems(n, minBytesEach)) {
        // Steps back so that the failure offset points to the count itself. n still holds the
        // rejected value, so it must not be used after a false.
        pos_ = at;
        return Fail();
    }
    return true;
}

namespace {

// Appends the n low bytes of v, least significant first, in one append.
void LittleEndian(char* buf, std::uint64_t v, int n) {
    // Shifts work on the value, not on its layout in memory, so the order is the same on any
    // machine: 0x1234 with n = 2 gives 34 12 (hex).
    for (int i = 0; i < n; ++i) buf[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

void ByteWriter::WriteU16(std::uint16_t v) {
    char buf[2];
    LittleEndian(buf, v, 2);
    WriteBytes(std::string_view(buf, 2));
}

void ByteWriter::WriteU32(std::uint32_t v) {
    char buf[4];
    LittleEndian(buf, v, 4);
    WriteBytes(std::string_view(buf, 4));
}

void ByteWriter::WriteI64(std::int64_t v) {
    char buf[8];
    LittleEndian(buf, static_cast<std::uint64_t>(v), 8);
    WriteBytes(std::string_view(buf, 8));
}

namespace {

template <typename T>
void AppendArray(std::string& bytes, const T* values, std::size_t n) {
    const std::size_t at = bytes.size();
    bytes.resize(at + n * sizeof(T));
    // The pointer is taken after the resize, which may have moved the buffer.
    char* out = bytes.data() + at;
    if constexpr (std::endian::native == std::endian::little) {
        if (n) std::memcpy(out, values, n * sizeof(T));
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            std::uint64_t u = 0;
            std::memcpy(&u, &values[i], sizeof(T));
            for (std::size_t b = 0; b < sizeof(T); ++b) *out++ = static_cast<char>((u >> (8 * b)) & 0xFF);
        }
    }
}

}  // namespace

void ByteWriter::WriteDoubles(const double* values, std::size_t n) {
    AppendArray(bytes_, values, n);
    // The array went straight into bytes_, so Grew is called once for the whole of it.
    Grew();
}

void ByteWriter::WriteI32s(const std::int32_t* values, std::size_t n) {
    AppendArray(bytes_, values, n);
    Grew();
}

bool ByteWriter::Flush() {
    // With no sink the bytes stay in the buffer and the result is true. After a sink failure
    // nothing more is sent and every call returns false.
    if (!sink_ || sinkFailed_) return !sinkFailed_;
    if (!bytes_.empty() && !sink_->Append(bytes_)) sinkFailed_ = true;
    // Counted even if the append failed, because the buffer is emptied either way and Patch needs
    // sent_ to be the stream position of its first byte.
    sent_ += bytes_.size();
    bytes_.clear();
    return !sinkFailed_;
}

// The range must already have been written. With sent_ at 100, patching 4 bytes at 98 sends two to
// the sink, and the other two go to bytes_[0] and bytes_[1].
void ByteWriter::Patch(std::size_t at, const char* data, std::size_t n) {
    // The part already sent is patched in the sink, the rest in the buffer.
    const std::size_t enviados = at < sent_ ? std::min(n, sent_ - at) : 0;
    if (enviados > 0 && !sinkFailed_ && !sink_->Patch(at, std::string_view(data, enviados))) sinkFailed_ = true;
    for (std::size_t i = enviados; i < n; ++i) bytes_[at + i - sent_] = data[i];
}

void ByteWriter::WriteDouble(double v) {
    std::int64_t bits;
    std::memcpy(&bits, &v, 8);
    WriteI64(bits);
}

void ByteWriter::WriteSingle(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    WriteU32(bits);
}

std::string ByteWriter::EncodeChars(std::string_view utf8) { return cp1252::Encode(utf8, &lost_); }

void ByteWriter::WriteText(std::string_view utf8) {
    std::string enc = EncodeChars(utf8);
    // The length is that of the encoded text, as ReadText expects, not that of the UTF-8 given.
    WriteI32(static_cast<std::int32_t>(enc.size()));
    WriteBytes(enc);
}

bool ByteWriter::WriteShortText(std::string_view utf8) {
    // Losses are counted apart and added only once the text is accepted, so a refused text changes
    // neither the count nor the output.
    std::size_t lost = 0;
    std::string enc = cp1252::Encode(utf8, &lost);
    if (enc.size() > 255) return false;
    lost_ += lost;
    WriteU8(static_cast<std::uint8_t>(enc.size()));
    WriteBytes(enc);
    return true;
}

void ByteWriter::WriteFixedChars(std::string_view utf8, std::size_t n, char padByte) {
    std::string enc = EncodeChars(utf8);
    // Shorter text is padded and longer text cut: with n = 5, "abc" gets two pad bytes and
    // "abcdef" loses its f. No length is written, so the reader has to know n.
    enc.resize(n, padByte);
    WriteBytes(enc);
}

// Reserves the length and returns its position for EndBlock. Blocks can nest, since each keeps its
// own mark.
std::size_t ByteWriter::BeginBlock() {
    std::size_t mark = Size();
    WriteI32(0);
    return mark;
}

// The length leaves out its own 4 bytes: a mark of 20 and a size of 34 give 10. Call it before
// writing anything that follows the block, or that would be counted too.
void ByteWriter::EndBlock(std::size_t mark) { PatchI32(mark, static_cast<std::int32_t>(Size() - mark - 4)); }

// Overwrites 4 bytes in place and never lengthens the stream.
void ByteWriter::PatchI32(std::size_t at, std::int32_t v) {
    char buf[4];
    LittleEndian(buf, static_cast<std::uint32_t>(v), 4);
    Patch(at, buf, 4);
}
