#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Resources.h"
#include "startup/AssetLoader.h"
#include "tables/TableManager.h"

// Tables read in-memory assets only: the content folder is pointed at nothing, and the loader's
// cache and the registry start and end empty.
class TableFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        savedRoot_ = engine::Resources::contentRoot();
        engine::Resources::SetContentRoot(std::filesystem::path(BASEBALL_TEST_DIR) / "tables" / "no-content");
        Reset();
    }
    void TearDown() override {
        Reset();
        engine::Resources::SetContentRoot(savedRoot_);
    }
    static void Reset() {
        TableManager::Inst().Destroy();
        engine::Resources::ClearOverrides();
        AssetLoader::UnLoadResc();
    }

  private:
    std::filesystem::path savedRoot_;
};
