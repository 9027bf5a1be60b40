// Every test program runs with settings and temporary files of its own, so no
// test reads or changes the user's settings and parallel runs do not meet.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class IsolatedEnvironment {
public:
    IsolatedEnvironment() {
        std::string pattern = (std::filesystem::temp_directory_path() / "celvane-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        root_ = pattern;
        std::filesystem::create_directories(root_ / "config");
        std::filesystem::create_directories(root_ / "tmp");
        ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        ::setenv("TMPDIR", (root_ / "tmp").c_str(), 1);
    }
    ~IsolatedEnvironment() {
        std::error_code ec;
        if (!root_.empty()) std::filesystem::remove_all(root_, ec);
    }

private:
    std::filesystem::path root_;
};

const IsolatedEnvironment kEnvironment;

}  // namespace
