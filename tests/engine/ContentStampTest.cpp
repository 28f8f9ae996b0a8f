#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/ContentStamp.h"

namespace {

// The sums run four words side by side: a change in any lane, in the bytes past the last whole
// block, or a word moved into another lane or another block must each show.
TEST(ContentStampTest, TheFormChecksumSeesEveryLaneTheTailAndMovedWords) {
    std::string bytes(100, '\0');  // three blocks of 32 bytes and a tail of 4
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37 + 11);
    const uint64_t original = engine::FormChecksum(bytes);
    auto swapped = [&bytes](size_t a, size_t b) {
        std::string copy = bytes;
        for (size_t i = 0; i < 8; ++i) std::swap(copy[a + i], copy[b + i]);
        return copy;
    };
    auto flipped = [&bytes](size_t at) {
        std::string copy = bytes;
        copy[at] ^= 0x04;
        return copy;
    };
    const std::pair<const char*, std::string> cases[] = {
        {"first lane", flipped(3)},
        {"second lane", flipped(8 + 3)},
        {"third lane", flipped(16 + 3)},
        {"fourth lane", flipped(24 + 7)},
        {"tail", flipped(98)},
        {"words of two lanes swapped", swapped(32, 40)},
        {"words of one lane in two blocks swapped", swapped(0, 64)},
        {"cut by a byte", bytes.substr(0, bytes.size() - 1)},
        {"a zero byte added", bytes + '\0'},
    };
    for (const auto& [what, changed] : cases) EXPECT_NE(engine::FormChecksum(changed), original) << what;
    // Any one byte changed, in its low bits or its high ones.
    for (size_t at = 0; at < bytes.size(); ++at) {
        for (char bits : {'\x41', '\x80'}) {
            std::string changed = bytes;
            changed[at] ^= bits;
            EXPECT_NE(engine::FormChecksum(changed), original) << at << " " << int{bits};
        }
    }
    EXPECT_EQ(engine::FormChecksum(std::string(bytes)), original);
    EXPECT_NE(engine::FormChecksum(""), engine::FormChecksum(std::string(1, '\0')));
}

}  // namespace
