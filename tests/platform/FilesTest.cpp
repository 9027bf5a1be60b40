#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

#include "platform/ByteStream.h"
#include "platform/Files.h"

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        char plantilla[] = "/tmp/files-XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        folder_ = plantilla;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Path(const std::string& name) const { return folder_ + "/" + name; }

    std::string folder_;
};

// Both whole-file readers give every byte, for files small, empty and larger
// than any buffer, and refuse a file that is not there.
TEST_F(FilesTest, WholeFilesReadEveryByte) {
    std::string large(5 * 1024 * 1024 + 7, '\0');
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 31 % 251);
    for (const std::string& contents : {std::string("abc\0def", 7), std::string(), large}) {
        const std::string path = Path("f.bin");
        ASSERT_TRUE(files::WriteFileAtomically(path, contents));
        std::string bytes = "old";
        EXPECT_TRUE(files::ReadWholeFile(path, bytes));
        EXPECT_EQ(bytes, contents);
        files::WholeFile whole;
        EXPECT_TRUE(whole.Read(path));
        EXPECT_EQ(whole.Bytes(), contents);
    }
    files::WholeFile missing;
    EXPECT_FALSE(missing.Read(Path("missing")));
    EXPECT_TRUE(missing.Bytes().empty());
}

// Dropping the bytes already parsed keeps every byte from the page that holds
// the offset on; a pipe's bytes, not in pages of their own, all stay.
TEST_F(FilesTest, DroppedBytesLeaveTheRestWhole) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    std::string contents(10 * page + 123, '\0');
    for (std::size_t i = 0; i < contents.size(); ++i) contents[i] = static_cast<char>(i * 31 % 251 + 1);
    const std::string path = Path("f.bin");
    ASSERT_TRUE(files::WriteFileAtomically(path, contents));
    files::WholeFile whole;
    ASSERT_TRUE(whole.Read(path));
    struct Case {
        std::size_t offset;
        std::size_t keptFrom;  // the first byte that must stay
    } cases[] = {{page - 1, 0}, {3 * page + 5, 3 * page}, {2 * page, 3 * page}, {contents.size() + page, 10 * page}};
    for (const Case& c : cases) {
        whole.DropBefore(c.offset);
        EXPECT_EQ(whole.Bytes().size(), contents.size()) << c.offset;
        EXPECT_EQ(whole.Bytes().substr(c.keptFrom), std::string_view(contents).substr(c.keptFrom)) << c.offset;
    }
}

// A file with no size to tell (a pipe) is read to its end.
TEST_F(FilesTest, APipeIsReadToItsEnd) {
    const std::string path = Path("pipe");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const std::string contents(200000, 'x');
    std::thread writer([&] {
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return;
        std::fwrite(contents.data(), 1, contents.size(), f);
        std::fclose(f);
    });
    files::WholeFile whole;
    EXPECT_TRUE(whole.Read(path));
    writer.join();
    EXPECT_EQ(whole.Bytes(), contents);
    whole.DropBefore(contents.size());
    EXPECT_EQ(whole.Bytes(), contents);
}

// Columns built straight from the bytes hold what was written, and a count
// larger than the bytes left fails without reading.
TEST(ByteReaderArraysTest, ArraysReadBackAndRefuseShortInput) {
    ByteWriter w;
    const std::vector<double> d = {1.5, -0.0, 1.0E300, -2.25};
    const std::vector<std::int32_t> i = {7, -1, 2147483647};
    w.WriteDoubles(d.data(), d.size());
    w.WriteI32s(i.data(), i.size());
    w.WriteBytes("\x01\x02\xff");
    ByteReader r(w.Bytes());
    std::vector<double> dd;
    std::vector<std::int32_t> ii;
    std::vector<std::uint8_t> bb;
    ASSERT_TRUE(r.ReadDoubles(dd, d.size()));
    ASSERT_TRUE(r.ReadI32s(ii, i.size()));
    ASSERT_TRUE(r.ReadBytes(bb, 3));
    EXPECT_EQ(dd, d);
    EXPECT_EQ(ii, i);
    EXPECT_EQ(bb, (std::vector<std::uint8_t>{1, 2, 255}));
    ByteReader corto(w.Bytes());
    EXPECT_FALSE(corto.ReadDoubles(dd, 1000));
    EXPECT_TRUE(corto.Failed());
    EXPECT_EQ(corto.FailOffset(), 0U);
}

}  // namespace
