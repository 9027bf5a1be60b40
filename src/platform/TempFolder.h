#pragma once
// The program's private temporary folder "KCX6": mode 0700 under $TMPDIR
// (default /tmp), owned by the user. When the fixed name is taken by someone
// else (another user's folder, a link, a file) a unique "KCX6-XXXXXX" is made.
#include <string>

namespace tempfolder {

// The system's temporary path: $TMPDIR when it names a folder, else /tmp; no trailing "/".
std::string SystemTempPath();
// Makes or reuses the private folder under base; its path with a trailing "/",
// or "" when none can be made.
std::string CreatePrivateFolder(const std::string& base);
// Deletes the plain files directly inside folder (not sub-folders, not the folder).
void DeleteFiles(const std::string& folder);
// True for a unique "KCX6-XXXXXX" folder, made for one run only.
bool MadeForOneRun(const std::string& folder);
// Deletes the folder with everything in it.
void RemoveFolder(const std::string& folder);

}  // namespace tempfolder

// The program's temporary folder with its trailing "/"; "" until set.
const std::string& CarpetaTemporal();
void FijarCarpetaTemporal(const std::string& carpeta);
