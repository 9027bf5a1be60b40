/*
 * Finds the system's temporary path, makes or reuses a private folder there and clears it away.
 * CreatePrivateFolder tries the fixed name first and falls back to a unique one, which
 * MadeForOneRun recognises later by its name alone. The folder in use is held in one static
 * string, empty until FijarCarpetaTemporal sets it.
 */
#include "platform/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tempfolder {
namespace {

const char kFixedName[] = "KCX6";

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A real folder (no link) of ours that only we can enter; a folder of ours with
// a looser mode is tightened.
bool IsOwnPrivateFolder(const std::string& path) {
    struct stat st {};
    // lstat looks at a link itself, so a link to a folder fails the S_ISDIR test.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
    if ((st.st_mode & 0777) != 0700 && ::chmod(path.c_str(), 0700) != 0) return false;
    return ::access(path.c_str(), R_OK | W_OK | X_OK) == 0;
}

std::string WithSlash(const std::string& path) { return path.back() == '/' ? path : path + "/"; }

}  // namespace

std::string SystemTempPath() {
    const char* env = std::getenv("TMPDIR");
    std::string path = env != nullptr ? env : "";
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return !path.empty() && IsFolder(path) ? path : "/tmp";
}

std::string CreatePrivateFolder(const std::string& base) {
    if (base.empty()) return {};
    const std::string fixed = WithSlash(base) + kFixedName;
    // An existing entry is no failure yet: IsOwnPrivateFolder decides whether it can be reused.
    if (::mkdir(fixed.c_str(), 0700) == 0 || errno == EEXIST) {
        if (IsOwnPrivateFolder(fixed)) return fixed + "/";
    }
    std::string unique = fixed + "-XXXXXX";
    // mkdtemp replaces the six X in place, so unique then holds the real name.
    if (::mkdtemp(unique.data()) == nullptr) return {};
    return unique + "/";
}

void DeleteFiles(const std::string& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        if (it->is_regular_file(ignored) || it->is_symlink(ignored)) std::filesystem::remove(it->path(), ignored);
    }
}

bool MadeForOneRun(const std::string& folder) {
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    const std::string name = std::filesystem::path(path).filename().string();
    // sizeof counts the closing NUL, which makes up for the "-": 5 + 6 = 11, the length of "KCX6-"
    // and six characters.
    return name.size() == sizeof(kFixedName) + 6 && name.rfind(std::string(kFixedName) + "-", 0) == 0;
}

void RemoveFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace tempfolder

namespace {

std::string& Carpeta() {
    static std::string carpeta;
    return carpeta;
}

}  // namespace

const std::string& CarpetaTemporal() { return Carpeta(); }

void FijarCarpetaTemporal(const std::string& carpeta) { Carpeta() = carpeta; }
