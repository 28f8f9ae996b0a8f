/*
 * Checks that DropAll destroys the live singletons, dependents first, and that the next Inst call
 * builds a new one. The registry is shared, so each test empties it before and after.
 */
#include <gtest/gtest.h>

#include "foundation/Singleton.h"
#include "foundation/SingletonRegistry.h"

namespace {

class Tally : public Singleton<Tally> {
  public:
    int count = 0;
};

// Stays -1 if the destructor never runs; a Tally rebuilt too late would give 0.
int g_seenWhenDropped = -1;

class Dependent : public Singleton<Dependent> {
  public:
    // Using Tally here completes it first, so it is dropped later and the destructor can still
    // read it.
    Dependent() { Tally::Inst().count += 100; }
    ~Dependent() { g_seenWhenDropped = Tally::Inst().count; }
};

TEST(SingletonRegistry, DropAllMakesEverySingletonFreshOnItsNextUse) {
    SingletonRegistry::DropAll();
    Tally::Inst().count = 7;
    EXPECT_EQ(SingletonRegistry::count(), 1u);
    SingletonRegistry::DropAll();
    EXPECT_EQ(SingletonRegistry::count(), 0u);
    EXPECT_EQ(Tally::Inst().count, 0);
    SingletonRegistry::DropAll();
}

TEST(SingletonRegistry, ASingletonGoesBeforeTheOnesItWasMadeFrom) {
    SingletonRegistry::DropAll();
    Dependent::Inst();
    EXPECT_EQ(Tally::Inst().count, 100);
    SingletonRegistry::DropAll();
    EXPECT_EQ(g_seenWhenDropped, 100);
    EXPECT_EQ(SingletonRegistry::count(), 0u);
    EXPECT_EQ(Tally::Inst().count, 0);
    SingletonRegistry::DropAll();
}

}  // namespace
