#pragma once
// The settings store that stands in for the registry: one INI file per product
// key, parsed once into memory and rewritten atomically after each change.
// Section and value names compare without regard to case. Values keep their kind:
//   name=12            an integer
//   name="text"        a text (\\ \" \n \r \t and \xHH escapes)
//   name=["a", "b"]    a multi-string
// Anything else after "=" is a value of an unknown kind: kept as written, never
// read as an integer or a text. Names that need it are quoted like texts.
// Values before the first section header lie directly under the product key.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

enum class ValueKind { Integer, String, MultiString, Unknown };

struct Value {
    ValueKind kind = ValueKind::String;
    std::int64_t integer = 0;
    // The text of a String; the written form of an Unknown.
    std::string text;
    std::vector<std::string> strings;

    static Value Integer(std::int64_t v);
    static Value String(std::string v);
    static Value MultiString(std::vector<std::string> v);
    bool operator==(const Value&) const = default;
};

struct Entry {
    std::string name;
    Value value;
    bool operator==(const Entry&) const = default;
};

struct Section {
    std::string name;
    std::vector<Entry> entries;

    const Value* Find(std::string_view valueName) const;
    bool operator==(const Section&) const = default;
};

// Sections in the order they were first written; "" is the product key itself.
class Content {
public:
    const std::vector<Section>& Sections() const { return sections_; }
    const Section* FindSection(std::string_view name) const;
    const Value* Find(std::string_view section, std::string_view valueName) const;
    // The section, appended empty when missing.
    Section& Ensure(std::string_view name);
    void Set(std::string_view section, std::string_view valueName, Value value);
    bool operator==(const Content&) const = default;

private:
    std::vector<Section> sections_;
};

// The INI text of content, UTF-8 with LF line ends.
std::string FormatIni(const Content& content);
// Reads INI text (UTF-8, or Windows-1252 when not valid UTF-8; LF or CR LF). Lines
// that do not parse are skipped and counted in *badLines.
Content ParseIni(std::string_view text, std::size_t* badLines = nullptr);

class SettingsStore {
public:
    // Private files are created with mode 0600 before anything is written to them.
    enum class Access { Shared, Private };

    explicit SettingsStore(std::string path, Access access = Access::Shared);

    const std::string& Path() const { return path_; }
    const Content& Data() const { return content_; }
    // Some lines of the file on disk did not parse when it was read.
    bool Damaged() const { return damaged_; }

    // Applies change to a copy of the content and writes the result; the store
    // changes only when the file was written. A damaged file is first kept beside
    // as "<file>.bad". Missing folders are created.
    bool Update(const std::function<void(Content&)>& change);

private:
    bool PrepareFolder() const;
    bool KeepDamagedFile();

    std::string path_;
    Access access_;
    Content content_;
    bool damaged_ = false;
    std::string damagedBytes_;
};

// Where a registry-style key path lives: "\Software\Vurn\Quorva Celvane 6.0\Internes"
// under folder is the file folder/Vurn/Quorva Celvane 6.0.ini and the section
// "Internes" ("" for the product key itself).
struct KeyLocation {
    std::string file;
    std::string section;
};
// False when the path has fewer than a maker and a product, or a part that is not
// a plain file name ("..", a "/").
bool LocateKey(const std::string& folder, std::string_view keyPath, KeyLocation& location);

// $XDG_CONFIG_HOME, or ~/.config.
std::string UserConfigFolder();
// The machine-wide settings, /etc/xdg.
std::string MachineConfigFolder();

}  // namespace settings
