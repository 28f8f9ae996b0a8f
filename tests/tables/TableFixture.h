#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "BuildPaths.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "tables/TableManager.h"
#include "tests/support/World.h"

// Tables read in-memory assets only: a fresh world whose content folder is pointed at nothing,
// fresh tables, and the loader's cache empty.
class TableFixture : public ::testing::Test {
  protected:
    TableFixture() { testsupport::FreshWorld(); }
    void SetUp() override {
        engine::Resources::SetContentRoot(std::filesystem::path(BASEBALL_TEST_DIR) / "tables" / "no-content");
        AssetLoader::UnLoadResc();
    }
    void TearDown() override {
        AssetLoader::UnLoadResc();
        testsupport::FreshWorld();
    }
    // Empties the registered tables, the in-memory assets and the loader's cache mid-test.
    static void Reset() {
        TableManager::Inst().Destroy();
        engine::Resources::ClearOverrides();
        AssetLoader::UnLoadResc();
    }
};
