#pragma once
// Whole-file reads and atomic writes: a file is written to a temporary name in
// its own folder, flushed and renamed over the target only after a complete
// write, so a failed save leaves the old file as it was.
#include <string>
#include <string_view>

namespace files {

bool ReadWholeFile(const std::string& path, std::string& bytes);
// On failure *error (when given) says why, naming the file.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr);
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates the folder and its parents; true when it exists afterwards.
bool MakeDirectories(const std::string& path);

}  // namespace files
