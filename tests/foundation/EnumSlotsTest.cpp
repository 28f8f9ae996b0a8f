/*
 * Checks a table with one slot per enum member through filling, erasing, clearing and walking. The
 * int tests look at order and lookup; the shared_ptr test reads use counts to see whether a slot
 * still holds its copy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/EnumSlots.h"

namespace {

enum class Role { None = 0, A = 1, B = 2, C = 3, Count = 4 };
using Slots = EnumSlots<Role, int, static_cast<std::size_t>(Role::Count)>;

std::vector<int> Walk(Slots& slots) {
    std::vector<int> seen;
    slots.forEach([&](int v) { seen.push_back(v); });
    return seen;
}

TEST(EnumSlotsTest, KeepsOneValuePerMemberInMemberOrder) {
    Slots slots;
    slots.set(Role::C, 30);
    slots.set(Role::A, 10);
    // Replaces the 10, so the walk gives 11, and gives it before the 30 that was stored first.
    slots.set(Role::A, 11);
    EXPECT_EQ(Walk(slots), (std::vector<int>{11, 30}));
    ASSERT_NE(slots.find(Role::C), nullptr);
    EXPECT_EQ(*slots.find(Role::C), 30);
    EXPECT_EQ(slots.find(Role::B), nullptr);
    slots.erase(Role::C);
    EXPECT_EQ(slots.find(Role::C), nullptr);
    slots.clear();
    EXPECT_TRUE(Walk(slots).empty());
}

TEST(EnumSlotsTest, ClearReleasesEveryFilledSlotUpToTheLast) {
    EnumSlots<Role, std::shared_ptr<int>, static_cast<std::size_t>(Role::Count)> slots;
    auto first = std::make_shared<int>(0), last = std::make_shared<int>(3), gone = std::make_shared<int>(2);
    slots.set(Role::None, first);
    slots.set(Role::B, gone);
    slots.set(Role::C, last);
    slots.erase(Role::B);
    slots.clear();
    // A count of 1 leaves just the local pointer; None and C are slots 0 and 3 of 4, the two ends.
    EXPECT_EQ(first.use_count(), 1);
    EXPECT_EQ(last.use_count(), 1);
    EXPECT_EQ(gone.use_count(), 1);
    EXPECT_TRUE(slots.empty());
    EXPECT_EQ(slots.find(Role::C), nullptr);
    slots.set(Role::C, last);
    EXPECT_EQ(last.use_count(), 2);
}

TEST(EnumSlotsTest, AWalkSeesSlotsFilledAheadOfItAndNotBehind) {
    Slots slots;
    slots.set(Role::B, 20);
    const int* kept = slots.find(Role::B);
    std::vector<int> seen;
    slots.forEach([&](int& v) {
        seen.push_back(v);
        if (v == 20) {
            // A (1) lies behind the walk, now at B (2); C (3) lies ahead and is still met.
            slots.set(Role::A, 10);
            slots.set(Role::C, 30);
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{20, 30}));
    EXPECT_EQ(slots.find(Role::B), kept);
}

}  // namespace
