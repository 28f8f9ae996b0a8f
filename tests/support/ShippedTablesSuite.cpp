#include "tests/match/core/ShippedTablesSuite.h"

#include "BuildPaths.h"
#include "app/AppTables.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "tables/TableManager.h"

namespace testsupport {

void LoadShippedTables() {
    engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
    AssetLoader::UnLoadResc();
    engine::LogCapture quiet;
    AppTables::Initialize();
    // As the whole content, not table by table when a test first reads it: a test may move the
    // content folder after.
    TableManager::Inst().LoadDeferred();
}

void UnloadShippedTables() {
    AppTables::Destroy();
    AssetLoader::UnLoadResc();
}

}  // namespace testsupport
