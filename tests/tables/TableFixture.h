#pragma once
#include <gtest/gtest.h>

#include "tables/TableManager.h"
#include "tests/support/World.h"

// Tables read in-memory assets only: a fresh world whose content folder is pointed at nothing,
// fresh tables, and the loader's cache empty.
class TableFixture : public ::testing::Test {
  protected:
    TableFixture() { testsupport::FreshWorld(); }
    void SetUp() override;
    void TearDown() override;
    // Empties the registered tables, the in-memory assets and the loader's cache mid-test.
    static void Reset();
};
