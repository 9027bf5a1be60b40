/*
 * Turns INI text into an in-memory Content and back, and keeps one such file in step with it.
 * ParseIni splits the decoded text into lines for ParseHeader and ParseEntry, whose helpers move a
 * shared cursor, pos, and return false on a bad line. FormatIni goes the other way, so its quoting
 * must match what those helpers accept, or a saved file reads back differently. SettingsStore
 * reads its file once, in the constructor; Update edits a copy, writes it and only then adopts it.
 * LocateKey and the folder functions work out where such a file lies.
 */
#include "platform/SettingsStore.h"

#include "platform/Cp1252.h"
#include "platform/Files.h"

#include <charconv>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace settings {
namespace {

constexpr std::string_view kBlanks = " \t";

// The result is a view into s, so it lives no longer than the text behind it. A CR is not a blank
// here, which is why ParseIni takes it off itself.
std::string_view Trim(std::string_view s) {
    std::size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    std::size_t last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

void SkipBlanks(std::string_view s, std::size_t& pos) {
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t')) ++pos;
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The text as valid UTF-8: a byte that starts no valid sequence stands for
// its Windows-1252 character, as a file that is not UTF-8 is read.
std::string ValidUtf8(std::string_view text) {
    if (cp1252::IsValidUtf8(text)) return std::string(text);
    std::string out;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        char32_t cp = cp1252::NextCodePoint(text, pos);
        // A real U+FFFD takes three bytes in UTF-8, so an advance of a single byte marks one that
        // did not decode. Real replacement characters in the text are thus kept.
        if (cp == U'\uFFFD' && pos == start + 1) cp = cp1252::CodePointOf(static_cast<unsigned char>(text[start]));
        cp1252::AppendUtf8(out, cp);
    }
    return out;
}

// Line feeds must be escaped because ParseIni cuts the text at them before it looks at quotes.
// Bytes from 0x80 up are not control characters and pass unchanged, which keeps UTF-8 sequences
// whole.
void AppendQuoted(std::string& out, std::string_view raw) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::string text = ValidUtf8(raw);
    out += '"';
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (IsControl(c)) {
                    // Two digits are written even for small values, since ParseEscape reads
                    // exactly two: byte 0x07 becomes \x07.
                    out += "\\x";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// On entry pos is just past the backslash. After a false result out and pos may already have moved
// on, so the caller must give up the whole line.
bool ParseEscape(std::string_view s, std::size_t& pos, std::string& out) {
    if (pos >= s.size()) return false;
    char c = s[pos++];
    switch (c) {
        case '\\': out += '\\'; return true;
        case '"': out += '"'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'x': {
            if (pos + 2 > s.size()) return false;
            int hi = HexDigit(s[pos]), lo = HexDigit(s[pos + 1]);
            if (hi < 0 || lo < 0) return false;
            // The two digits name a code point, not a raw byte: \xE9 gives U+00E9, two bytes in
            // UTF-8.
            cp1252::AppendUtf8(out, static_cast<char32_t>(hi * 16 + lo));
            pos += 2;
            return true;
        }
        default: return false;
    }
}

// s[pos] is the opening quote; pos ends past the closing one.
bool ParseQuoted(std::string_view s, std::size_t& pos, std::string& out) {
    out.clear();
    ++pos;
    while (pos < s.size()) {
        char c = s[pos++];
        if (c == '"') return true;
        if (c != '\\') {
            out += c;
        } else if (!ParseEscape(s, pos, out)) {
            return false;
        }
    }
    // The text ran out before a closing quote.
    return false;
}

// s[pos] is the opening bracket, and pos ends past the closing one. Items are appended to out
// without clearing it, so it must come in empty.
bool ParseList(std::string_view s, std::size_t& pos, std::vector<std::string>& out) {
    ++pos;
    SkipBlanks(s, pos);
    if (pos < s.size() && s[pos] == ']') {
        ++pos;
        return true;
    }
    std::string item;
    while (pos < s.size() && s[pos] == '"') {
        if (!ParseQuoted(s, pos, item)) return false;
        out.push_back(item);
        SkipBlanks(s, pos);
        if (pos >= s.size()) return false;
        char c = s[pos++];
        if (c == ']') return true;
        if (c != ',') return false;
        // After a comma another quoted item has to follow: in ["a",] the loop stops at the bracket
        // and the list is refused.
        SkipBlanks(s, pos);
    }
    return false;
}

// Expects s already trimmed. The first character picks the kind, and a quote or bracket commits to
// it: a malformed text or list is an error, not an Unknown. Anything else succeeds, as an Integer
// or an Unknown.
bool ParseValue(std::string_view s, Value& value) {
    std::size_t pos = 0;
    bool ok = true;
    if (!s.empty() && s[0] == '"') {
        value.kind = ValueKind::String;
        ok = ParseQuoted(s, pos, value.text);
    } else if (!s.empty() && s[0] == '[') {
        value.kind = ValueKind::MultiString;
        ok = ParseList(s, pos, value.strings);
    } else {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value.integer);
        // The number must use up all of s and fit in 64 bits. "12" is an Integer, while "12a",
        // "+5" (from_chars takes no plus sign), an empty value and an overflowing number become
        // Unknown with their text kept.
        bool integer = !s.empty() && ec == std::errc() && end == s.data() + s.size();
        value.kind = integer ? ValueKind::Integer : ValueKind::Unknown;
        if (!integer) value.text = std::string(s);
        return true;
    }
    // Nothing may follow the closing quote or bracket, so "a" b fails although its quoted part is
    // well formed.
    return ok && pos == s.size();
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// A name is written bare unless reading it back bare would change it; a
// leading U+FEFF would be taken for the file's byte order mark.
bool NeedsQuotes(std::string_view name) {
    // ParseEntry refuses an empty bare name, and it trims bare names, so outer blanks survive only
    // inside quotes.
    if (name.empty() || name != Trim(name) || name.starts_with(kBom)) return true;
    // At the start of a line these characters would make ParseIni or ParseEntry see a quoted name,
    // a header or a comment.
    if (name[0] == '"' || name[0] == '[' || name[0] == ';' || name[0] == '#') return true;
    for (char c : name) {
        // ParseEntry ends a bare name at the first "=", so a=b written bare would come back as the
        // name a.
        if (c == '=' || c == ']' || IsControl(static_cast<unsigned char>(c))) return true;
    }
    return false;
}

void AppendName(std::string& out, std::string_view raw) {
    const std::string name = ValidUtf8(raw);
    if (NeedsQuotes(name)) {
        AppendQuoted(out, name);
    } else {
        out += name;
    }
}

// A value of another kind is written as it was read, so that it reads back
// the same and of its kind (never as a text); a CR at its end gets the one
// the line end takes. One that would not read back bare (a line feed, blanks
// around it, the form of a number, a text or a list), which no file gives,
// is written as a text.
void AppendUnknown(std::string& out, std::string_view raw) {
    const std::string text = ValidUtf8(raw);
    bool bare = text == Trim(text) && text.find('\n') == std::string::npos;
    Value reread;
    if (bare && ParseValue(text, reread) && reread.kind == ValueKind::Unknown) {
        out += text;
        // ParseIni drops one CR before the line feed: a text ending in one CR is written with two,
        // and one is left after reading.
        if (!text.empty() && text.back() == '\r') out += '\r';
    } else {
        AppendQuoted(out, text);
    }
}

void AppendValue(std::string& out, const Value& value) {
    switch (value.kind) {
        case ValueKind::Integer: {
            // The longest 64-bit value, -9223372036854775808, has 20 characters, so to_chars
            // cannot run out of room and ec needs no test.
            char buf[24];
            auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value.integer);
            out.append(buf, end);
            break;
        }
        case ValueKind::String: AppendQuoted(out, value.text); break;
        case ValueKind::MultiString:
            out += '[';
            for (std::size_t i = 0; i < value.strings.size(); ++i) {
                if (i > 0) out += ", ";
                AppendQuoted(out, value.strings[i]);
            }
            out += ']';
            break;
        case ValueKind::Unknown: AppendUnknown(out, value.text); break;
    }
}

void AppendEntries(std::string& out, const Section& section) {
    for (const Entry& e : section.entries) {
        AppendName(out, e.name);
        out += '=';
        AppendValue(out, e.value);
        out += '\n';
    }
}

// The line must be trimmed and start with "[". name may have been overwritten even when the result
// is false.
bool ParseHeader(std::string_view line, std::string& name) {
    std::size_t pos = 1;
    SkipBlanks(line, pos);
    if (pos < line.size() && line[pos] == '"') {
        if (!ParseQuoted(line, pos, name)) return false;
        SkipBlanks(line, pos);
        // The bracket must be the last character. The size comparison comes first and keeps
        // line[pos] in range.
        return pos + 1 == line.size() && line[pos] == ']';
    }
    // This also stops a lone "[", for which size() - 2 below would wrap around.
    if (line.back() != ']') return false;
    name = std::string(Trim(line.substr(1, line.size() - 2)));
    return true;
}

// The line must not be empty. Both branches leave pos on the "=", so the value starts at pos + 1.
// A bare name ends at the first one: a = b = 3 gives the name a and the Unknown value b = 3.
bool ParseEntry(std::string_view line, std::string& name, Value& value) {
    std::size_t pos = 0;
    if (line[0] == '"') {
        if (!ParseQuoted(line, pos, name)) return false;
        SkipBlanks(line, pos);
        if (pos >= line.size() || line[pos] != '=') return false;
    } else {
        pos = line.find('=');
        if (pos == std::string_view::npos) return false;
        name = std::string(Trim(line.substr(0, pos)));
        if (name.empty()) return false;
    }
    return ParseValue(Trim(line.substr(pos + 1)), value);
}

// Creates the file with mode 0600 when missing, and makes an existing one 0600.
bool MakePrivateFile(const std::string& path) {
    // There is no O_TRUNC, so an existing file keeps its bytes. O_NOFOLLOW makes the open fail
    // when the last part of the path is a link.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The mode given to open counts only for a new file, so an existing one needs this call.
    bool ok = ::fchmod(fd, 0600) == 0;
    // close stands first so that the descriptor is released even when fchmod failed.
    return ::close(fd) == 0 && ok;
}

// An empty part is not tested here; LocateKey has dropped those before it calls.
bool IsPlainFileName(std::string_view part) {
    return part != "." && part != ".." && part.find('/') == std::string_view::npos &&
           part.find('\0') == std::string_view::npos;
}

}  // namespace

Value Value::Integer(std::int64_t v) {
    Value r;
    r.kind = ValueKind::Integer;
    r.integer = v;
    return r;
}

Value Value::String(std::string v) {
    Value r;
    // kind stays at its default, which is String.
    r.text = std::move(v);
    return r;
}

Value Value::MultiString(std::vector<std::string> v) {
    Value r;
    r.kind = ValueKind::MultiString;
    r.strings = std::move(v);
    return r;
}

// The pointer leads into entries and is void once an entry is added to the section. A null result
// means the name is absent.
const Value* Section::Find(std::string_view valueName) const {
    for (const Entry& e : entries) {
        if (cp1252::EqualNoCase(e.name, valueName)) return &e.value;
    }
    return nullptr;
}

const Section* Content::FindSection(std::string_view name) const {
    for (const Section& s : sections_) {
        if (cp1252::EqualNoCase(s.name, name)) return &s;
    }
    return nullptr;
}

const Value* Content::Find(std::string_view section, std::string_view valueName) const {
    const Section* s = FindSection(section);
    return s ? s->Find(valueName) : nullptr;
}

// The reference holds until another section is appended, since the vector may then move its
// elements. A section found keeps its first spelling.
Section& Content::Ensure(std::string_view name) {
    for (Section& s : sections_) {
        if (cp1252::EqualNoCase(s.name, name)) return s;
    }
    sections_.push_back(Section{std::string(name), {}});
    return sections_.back();
}

// A repeated name replaces the value but keeps the place and spelling of the first entry: A=1
// followed by a=2 leaves one entry, A=2.
void Content::Set(std::string_view section, std::string_view valueName, Value value) {
    Section& s = Ensure(section);
    for (Entry& e : s.entries) {
        if (cp1252::EqualNoCase(e.name, valueName)) {
            e.value = std::move(value);
            return;
        }
    }
    s.entries.push_back(Entry{std::string(valueName), std::move(value)});
}

std::string FormatIni(const Content& content) {
    std::string out;
    // The unnamed section has to come first: it has no header, so after another section its
    // entries would be read as part of that one.
    if (const Section* root = content.FindSection("")) AppendEntries(out, *root);
    for (const Section& s : content.Sections()) {
        if (s.name.empty()) continue;
        if (!out.empty()) out += '\n';
        out += '[';
        AppendName(out, s.name);
        out += "]\n";
        AppendEntries(out, s);
    }
    return out;
}

Content ParseIni(std::string_view raw, std::size_t* badLines) {
    std::string decoded = cp1252::DecodeTextFile(raw);
    std::string_view text = decoded;
    Content content;
    std::string section, name;
    std::size_t bad = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        // On the last line without a line feed end is npos, and substr then takes all that
        // remains.
        std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // A second Trim is needed because blanks before the CR were out of reach of the first.
        if (!line.empty() && line.back() == '\r') line = Trim(line.substr(0, line.size() - 1));
        // Comments and empty lines do not enter Content, so FormatIni does not write them back.
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        Value value;
        if (line[0] == '[') {
            if (ParseHeader(line, section)) {
                // Entered at once, so that a section without entries is kept too. A header seen
                // again continues the earlier section.
                content.Ensure(section);
            } else {
                ++bad;
            }
        } else if (ParseEntry(line, name, value)) {
            content.Set(section, name, std::move(value));
        } else {
            ++bad;
        }
    }
    if (badLines) *badLines = bad;
    return content;
}

SettingsStore::SettingsStore(std::string path, Access access) : path_(std::move(path)), access_(access) {
    std::string bytes;
    // A file that cannot be read leaves the content empty and does not count as damaged.
    if (!files::ReadWholeFile(path_, bytes)) return;
    std::size_t bad = 0;
    content_ = ParseIni(bytes, &bad);
    if (bad > 0) {
        damaged_ = true;
        // The original bytes are kept because content_ lacks the lines that failed and could not
        // restore them.
        damagedBytes_ = std::move(bytes);
    }
}

bool SettingsStore::PrepareFolder() const {
    std::string folder = std::filesystem::path(path_).parent_path().string();
    // A bare file name has no parent folder, so there is nothing to create.
    return folder.empty() || files::MakeDirectories(folder);
}

// Writes the bytes read by the constructor, not what is on disk now. The flag is cleared only
// after the copy is written, so after a failure the next Update tries again.
bool SettingsStore::KeepDamagedFile() {
    if (!damaged_) return true;
    std::string bad = path_ + ".bad";
    if (access_ == Access::Private && !MakePrivateFile(bad)) return false;
    if (!files::WriteFileAtomically(bad, damagedBytes_)) return false;
    damaged_ = false;
    damagedBytes_.clear();
    return true;
}

bool SettingsStore::Update(const std::function<void(Content&)>& change) {
    Content next = content_;
    change(next);
    // The damaged file must be copied before the write below replaces it. Each failure returns
    // ahead of the assignment to content_, so memory keeps the old state.
    if (!PrepareFolder() || !KeepDamagedFile()) return false;
    if (access_ == Access::Private && !MakePrivateFile(path_)) return false;
    if (!files::WriteFileAtomically(path_, FormatIni(next))) return false;
    content_ = std::move(next);
    return true;
}

bool LocateKey(const std::string& folder, std::string_view keyPath, KeyLocation& location) {
    std::vector<std::string_view> parts;
    while (!keyPath.empty()) {
        std::size_t end = keyPath.find('\\');
        std::string_view part = keyPath.substr(0, end);
        // Empty parts are dropped, so leading, trailing and doubled backslashes make no
        // difference.
        if (!part.empty()) parts.push_back(part);
        keyPath.remove_prefix(end == std::string_view::npos ? keyPath.size() : end + 1);
    }
    // A leading "Software" is optional. With it first is 1 and three parts are needed; without it
    // two are enough.
    std::size_t first = !parts.empty() && cp1252::EqualNoCase(parts[0], "Software") ? 1 : 0;
    if (folder.empty() || parts.size() < first + 2) return false;
    std::string_view maker = parts[first], product = parts[first + 1];
    // Only these two parts go into the file path; the later ones just form the section name and
    // may hold any character. Up to here location is untouched, so a false result leaves it as it
    // was.
    if (!IsPlainFileName(maker) || !IsPlainFileName(product)) return false;
    location.file = folder;
    if (location.file.back() != '/') location.file += '/';
    location.file.append(maker).append("/").append(product).append(".ini");
    location.section.clear();
    for (std::size_t i = first + 2; i < parts.size(); ++i) {
        if (!location.section.empty()) location.section += '\\';
        location.section.append(parts[i]);
    }
    return true;
}

std::string UserConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative path is ignored and HOME is tried next.
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.config";
    struct passwd pw;
    struct passwd* found = nullptr;
    char buf[4096];
    // getpwuid_r also returns 0 when the user has no entry, and found is then null. pw_dir points
    // into buf, so the string is built before returning.
    if (::getpwuid_r(::getuid(), &pw, buf, sizeof buf, &found) == 0 && found && found->pw_dir)
        return std::string(found->pw_dir) + "/.config";
    // LocateKey refuses an empty folder, so this result ends in false there.
    return {};
}

std::string MachineConfigFolder() { return "/etc/xdg"; }

}  // namespace settings
