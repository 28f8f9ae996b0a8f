#pragma once
#include <gtest/gtest.h>

namespace testsupport {
// The shipped content folder made the content root and its tables loaded, quietly; and unloaded.
void LoadShippedTables();
void UnloadShippedTables();
}  // namespace testsupport

// The tables the game ships with, loaded once for a whole suite of tests that play on them.
template <typename Base = ::testing::Test>
class ShippedTablesSuite : public Base {
  protected:
    static void SetUpTestSuite() { testsupport::LoadShippedTables(); }
    static void TearDownTestSuite() { testsupport::UnloadShippedTables(); }
};
