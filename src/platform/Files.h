#pragma once
// Whole-file reads and atomic writes: a file is written to a temporary name in
// its own folder, flushed and renamed over the target only after a complete
// write, so a failed save leaves the old file as it was.
#include <string>
#include <string_view>

#include "platform/ByteStream.h"

namespace files {

// A file written under a temporary name in its target's folder and put in
// place by Commit; dropped unless committed. It keeps the old file's mode.
class AtomicFileWriter : public ByteSink {
public:
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter() override;
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    bool Append(std::string_view bytes) override;
    bool Patch(std::size_t offset, std::string_view bytes) override;
    // Flushes to disk and renames over the target; false (old file intact) on failure.
    bool Commit();
    // Why the last step failed, naming the file.
    const std::string& Error() const { return error_; }
    // The system's error number of that failure; 0 when none.
    int ErrorNumber() const { return errorNumber_; }

private:
    bool Fail(const char* what);
    bool FailRemoving(const char* what);
    void Discard();

    std::string path_;
    std::string tmp_;
    int fd_ = -1;
    bool failed_ = false;
    std::string error_;
    int errorNumber_ = 0;
};

// The system's reason for a failed file operation: a Spanish text (which the
// interface translates) for the usual error numbers, the C library's otherwise.
std::string MotivoError(int errorNumber);

bool ReadWholeFile(const std::string& path, std::string& bytes);

// A whole file read with one read() of its size into memory taken in large
// pages where the system gives them, for files read once and parsed; a file
// that grows meanwhile, or has no size to tell, is read as ReadWholeFile does.
class WholeFile {
public:
    WholeFile() = default;
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // False when the file cannot be read; the bytes are then empty.
    bool Read(const std::string& path);
    std::string_view Bytes() const;
    // For a reader that only goes forward: the whole pages before the offset
    // go back to the system as it parses, and read as zeros afterwards.
    void DropBefore(std::size_t offset);

private:
    void Release();

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t mapped_ = 0;
    std::size_t dropped_ = 0;  // the bytes already given back, from the start
    std::string read_;  // the bytes when they are not in data_
};
// On failure *error (when given) says why, naming the file.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr);
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates the folder and its parents; true when it exists afterwards.
bool MakeDirectories(const std::string& path);

}  // namespace files
