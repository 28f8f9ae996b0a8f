#include "tests/match/core/ShippedTablesSuite.h"

#include "BuildPaths.h"
#include "app/AppTables.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"

namespace testsupport {

void LoadShippedTables() {
    engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
    AssetLoader::UnLoadResc();
    engine::LogCapture quiet;
    AppTables::Initialize();
}

void UnloadShippedTables() {
    AppTables::Destroy();
    AssetLoader::UnLoadResc();
}

}  // namespace testsupport
