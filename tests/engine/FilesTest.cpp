#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Files.h"
#include "tests/support/World.h"

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
  protected:
    fs::path Write(const std::string& name, const std::string& bytes) {
        const fs::path path = dir.path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    testsupport::TempDataDir dir;
};

// A file is read whole at any size, around the sizes of one read and of the first guess alike, and
// its bytes are the same mapped or read whole.
TEST_F(FilesTest, ReadsEveryByteOfFilesOfAnySize) {
    for (const std::size_t size : {0u, 1u, 4095u, 4096u, 4097u, 8193u, 100000u}) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 26);
        const fs::path path = Write("file" + std::to_string(size), bytes);
        EXPECT_EQ(engine::Files::ReadAll(path), bytes) << size;
        bool isRegular = false;
        EXPECT_EQ(engine::Files::ReadIfRegular(path.c_str(), isRegular), bytes) << size;
        EXPECT_TRUE(isRegular) << size;
        for (const bool whole : {false, true}) {
            std::optional<engine::MappedFile> file = engine::MappedFile::Open(path, whole);
            ASSERT_TRUE(file) << size;
            const engine::MappedFile moved = std::move(*file);
            EXPECT_EQ(moved.bytes(), bytes) << size << (whole ? " read whole" : " mapped");
        }
    }
}

// The head of a file and its whole size; a folder or a missing name is no regular file, and a
// regular file that cannot be opened still is.
TEST_F(FilesTest, ReadsTheHeadOfRegularFilesOnly) {
    const fs::path path = Write("head", std::string(1000, 'x') + "tail");
    struct Case {
        const char* what;
        fs::path path;
        std::size_t most;
        std::optional<std::string> head;
        std::uint64_t size;
        bool isRegular;
    };
    const Case cases[] = {
        {"a head", path, 10, std::string(10, 'x'), 1004, true},
        {"the whole", path, 5000, std::string(1000, 'x') + "tail", 1004, true},
        {"a folder", dir.path(), 10, std::nullopt, 0, false},
        {"missing", dir.path() / "none", 10, std::nullopt, 0, false},
    };
    for (const Case& c : cases) {
        std::uint64_t size = 7;
        bool isRegular = !c.isRegular;
        EXPECT_EQ(engine::Files::ReadHead(c.path.c_str(), c.most, size, isRegular), c.head) << c.what;
        EXPECT_EQ(size, c.size) << c.what;
        EXPECT_EQ(isRegular, c.isRegular) << c.what;
    }
    if (::geteuid() != 0) {
        fs::permissions(path, fs::perms::none);
        std::uint64_t size = 0;
        bool isRegular = false;
        EXPECT_EQ(engine::Files::ReadHead(path.c_str(), 10, size, isRegular), std::nullopt);
        EXPECT_TRUE(isRegular);
    }
}

}  // namespace
