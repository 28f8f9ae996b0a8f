/*
 * Gives table tests a content root in the test tree and drops loaded assets around each test.
 * Reset also empties the tables and removes the added texts.
 */
#include "tests/tables/TableFixture.h"

#include <filesystem>

#include "BuildPaths.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"

void TableFixture::SetUp() {
    engine::Resources::SetContentRoot(std::filesystem::path(BASEBALL_TEST_DIR) / "tables" / "no-content");
    AssetLoader::UnLoadResc();
}

void TableFixture::TearDown() {
    AssetLoader::UnLoadResc();
    testsupport::FreshWorld();
}

void TableFixture::Reset() {
    TableManager::Inst().Destroy();
    engine::Resources::ClearOverrides();
    AssetLoader::UnLoadResc();
}
