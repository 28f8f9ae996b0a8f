#pragma once
#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "app/AppTables.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"

// The tables the game ships with, loaded once for a whole suite of tests that play on them.
template <typename Base = ::testing::Test>
class ShippedTablesSuite : public Base {
  protected:
    static void SetUpTestSuite() {
        engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
        AssetLoader::UnLoadResc();
        engine::LogCapture quiet;
        AppTables::Initialize();
    }
    static void TearDownTestSuite() {
        AppTables::Destroy();
        AssetLoader::UnLoadResc();
    }
};
