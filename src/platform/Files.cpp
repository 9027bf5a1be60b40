#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Memory.h"

namespace files {
namespace {

// The replacement keeps the old file's mode; a new file gets the usual one.
mode_t ModeFor(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)), tmp_(path_ + ".XXXXXX") {
    fd_ = ::mkstemp(tmp_.data());
    if (fd_ < 0) {
        Fail("cannot create a temporary file");
        return;
    }
    ::fchmod(fd_, ModeFor(path_));
}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

bool AtomicFileWriter::Fail(const char* what) {
    if (!failed_) {
        errorNumber_ = errno;
        error_ = path_ + ": " + what + " (" + std::strerror(errorNumber_) + ")";
    }
    failed_ = true;
    return false;
}

// The temporary file goes; the failure keeps the reason of the step.
bool AtomicFileWriter::FailRemoving(const char* what) {
    const int reason = errno;
    std::remove(tmp_.c_str());
    errno = reason;
    return Fail(what);
}

void AtomicFileWriter::Discard() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    std::remove(tmp_.c_str());
}

bool AtomicFileWriter::Append(std::string_view bytes) {
    if (fd_ < 0 || failed_) return false;
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd_, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail("write failed");
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool AtomicFileWriter::Patch(std::size_t offset, std::string_view bytes) {
    if (fd_ < 0 || failed_) return false;
    ssize_t n = ::pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (n != static_cast<ssize_t>(bytes.size())) return Fail("write failed");
    return true;
}

bool AtomicFileWriter::Commit() {
    if (fd_ < 0 || failed_) return false;
    if (::fsync(fd_) != 0) return Fail("write failed");
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return FailRemoving("write failed");
    if (std::rename(tmp_.c_str(), path_.c_str()) != 0) return FailRemoving("cannot replace the file");
    return true;
}

std::string MotivoError(int errorNumber) {
    switch (errorNumber) {
        case ENOENT: return "No existe el archivo o la carpeta.";
        case ENOTDIR: return "Una parte de la ruta no es una carpeta.";
        case EACCES:
        case EPERM: return "No tiene permiso para acceder al archivo o a su carpeta.";
        case EROFS: return "La carpeta está en un disco de sólo lectura.";
        case ENOSPC: return "No queda espacio en el disco.";
        case EDQUOT: return "Se ha agotado la cuota de disco.";
        case EISDIR: return "El nombre es el de una carpeta.";
        case ENAMETOOLONG: return "El nombre del archivo es demasiado largo.";
        case EIO: return "Error de lectura o escritura en el disco.";
        case EFBIG: return "El archivo es demasiado grande.";
        default: return std::strerror(errorNumber);
    }
}

namespace {

// Reads into the buffer until it is full or the file ends; false on an error.
bool ReadInto(int fd, char* buffer, std::size_t size, std::size_t& read) {
    read = 0;
    while (read < size) {
        const ssize_t n = ::read(fd, buffer + read, size - read);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        read += static_cast<std::size_t>(n);
    }
    return true;
}

// Everything left to read from the open file; closes it.
bool ReadRest(int fd, std::string& bytes) {
    struct stat st;
    const bool sized = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
    bytes.clear();
    bytes.resize(sized ? static_cast<std::size_t>(st.st_size) : 0);
    std::size_t read = 0;
    bool ok = ReadInto(fd, bytes.data(), bytes.size(), read);
    bytes.resize(read);
    char more[1 << 16];
    while (ok) {
        ok = ReadInto(fd, more, sizeof more, read);
        bytes.append(more, read);
        if (read < sizeof more) break;
    }
    ::close(fd);
    if (!ok) bytes.clear();
    return ok;
}

}  // namespace

// The size the file has when opened is read in one step into a buffer of that
// size; whatever follows (a file that grew, or one with no size to tell, such
// as a pipe) is appended until the end.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return fd >= 0 && ReadRest(fd, bytes);
}

WholeFile::~WholeFile() { Release(); }

void WholeFile::Release() {
    if (data_) ::munmap(data_, mapped_);
    data_ = nullptr;
    size_ = mapped_ = dropped_ = 0;
    read_.clear();
}

void WholeFile::DropBefore(std::size_t offset) {
    if (!data_) return;
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t end = std::min(offset, mapped_) / page * page;
    if (end <= dropped_) return;
    if (::madvise(data_ + dropped_, end - dropped_, MADV_DONTNEED) == 0) dropped_ = end;
}

std::string_view WholeFile::Bytes() const { return data_ ? std::string_view(data_, size_) : std::string_view(read_); }

bool WholeFile::Read(const std::string& path) {
    Release();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    const bool sized = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
    void* memory = sized ? ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ | PROT_WRITE,
                                  MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                         : MAP_FAILED;
    // A pipe is read from the descriptor already open: opened again, its
    // writer could meet a moment with no reader and lose what it writes.
    if (memory == MAP_FAILED) return ReadRest(fd, read_);
    data_ = static_cast<char*>(memory);
    mapped_ = static_cast<std::size_t>(st.st_size);
    memory::AdviseHugePages(data_, mapped_);
    char probe = 0;
    std::size_t more = 0;
    bool ok = ReadInto(fd, data_, mapped_, size_) && ReadInto(fd, &probe, 1, more);
    ::close(fd);
    if (ok && more == 0) return true;
    // It grew while being read: read it again as a whole.
    Release();
    return ok && ReadWholeFile(path, read_);
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
    AtomicFileWriter file(path);
    bool ok = file.Append(bytes) && file.Commit();
    if (!ok && error) *error = file.Error();
    return ok;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool DirectoryExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

bool MakeDirectories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return DirectoryExists(path);
}

}  // namespace files
