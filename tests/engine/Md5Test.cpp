/*
 * Checks MD5 digests against known values, and a file's digest against that of the same bytes in
 * memory.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Files.h"
#include "engine/Md5.h"
#include "tests/support/World.h"

namespace {

TEST(Md5Test, DigestsOfTextAndOfFilesReadBlockByBlockAgree) {
    EXPECT_EQ(engine::Md5::Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(engine::Md5::Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    testsupport::TempDataDir folder;
    // Longer than one read block, and not a whole number of them.
    std::string bytes(200001, '\0');
    // The i / 251 term keeps the pattern from repeating every 256 bytes, so a block skipped or
    // read out of order would change the digest.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
    ASSERT_TRUE(engine::Files::WriteAtomic(folder.path() / "big", bytes));
    EXPECT_EQ(engine::Md5::FileHex(folder.path() / "big"), engine::Md5::Hex(bytes));
    EXPECT_EQ(engine::Md5::FileHex(folder.path() / "missing"), std::nullopt);
}

}  // namespace
