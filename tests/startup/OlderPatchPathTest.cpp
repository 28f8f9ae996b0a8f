/*
 * Walks the state machine of the older bundle patcher without downloading anything. ExecutePatch
 * puts the transport in its first state, and the tests push it on with Next. Sorting then places
 * each entry of the patch list in the static lists of PatchAnalisysManager, as cached, to be
 * downloaded or optional. Those lists, the manager and the patch mode hook are shared by the whole
 * process, so the fixture clears or unhooks what it touches on both sides of a test.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/Files.h"
#include "foundation/AssetLoader.h"
#include "startup/AssetBundleLoader.h"
#include "startup/AssetBundle_HTTP.h"
#include "startup/AssetManager.h"
#include "startup/CachingUtility.h"
#include "startup/PatchAnalisysManager.h"
#include "tests/support/World.h"

namespace {

bool patchMode = false;
bool PatchMode() { return patchMode; }

// The older patch path, which nothing in the game starts: its transport's states, its sorting of a
// patch list against the bundle cache, and its completion.
class OlderPatchPathTest : public testsupport::WorldTest {
  protected:
    OlderPatchPathTest() {
        patchMode = false;
        AssetLoader::isPatchMode = &PatchMode;
        PatchAnalisysManager::Clear();
    }
    ~OlderPatchPathTest() override {
        AssetLoader::isPatchMode = nullptr;
        PatchAnalisysManager::Clear();
    }
    // The ASSERT leaves just this helper on a failure; the calling test goes on.
    static void ReadList(const std::string& text) {
        std::istringstream reader(text);
        ASSERT_TRUE(AssetManager::Inst().ReadPatchList(reader));
    }

    testsupport::TempDataDir data;
};

TEST_F(OlderPatchPathTest, TheTransportStepsThroughTheListStatesAndThenCompletes) {
    AssetManager& mgr = AssetManager::Inst();
    int completed = 0;
    // Must be on before ExecutePatch, which otherwise completes at once and does not wait in the
    // first state.
    patchMode = true;
    ReadList(R"([{"name": "ui_a", "hash": "h1", "phase": 2}, {"name": "ui_b", "hash": "h2", "phase": 3}])");
    mgr.ExecutePatch(
        nullptr, PatchState::AnalisysPatchList, [&] { ++completed; }, PatchPhase::Base);
    // The cast to a reference throws if the transport is of another type, so the test fails here
    // and not later on a wrong object.
    auto& http = dynamic_cast<AssetBundle_HTTP&>(*mgr.downloader().downloadProtocol);
    EXPECT_EQ(http.stateMgr.currentState, PatchState::AnalisysPatchList);
    http.Next();
    EXPECT_EQ(http.stateMgr.currentState, PatchState::AnalisysCacheList);
    EXPECT_EQ(completed, 1) << "sorting finishes at once, and a finish after state 1 completes the patch";
    // Phase 2 goes to the ordinary list and phase 3 to the optional one, so each holds one of the
    // two entries.
    ASSERT_EQ(PatchAnalisysManager::downList.size(), 1u);
    EXPECT_EQ(PatchAnalisysManager::downList[0].name, "ui_a");
    ASSERT_EQ(PatchAnalisysManager::downList_Optional.size(), 1u);
    EXPECT_TRUE(mgr.existOptionalPatch());
    http.Next();
    EXPECT_EQ(completed, 2);
}

TEST_F(OlderPatchPathTest, ACachedVersionIsSortedAsCachedAndADownloadWithNothingListedCompletes) {
    // Puts a five-byte file where the cache looks for this name and hash; that length is what
    // Verify compares below.
    ASSERT_TRUE(engine::Files::WriteAtomic(CachingUtility::DataFile("ui_a", "h1"), "12345"));
    ReadList(R"([{"name": "ui_a", "hash": "h1", "phase": 2}, {"name": "../x", "hash": "h", "phase": 2}])");
    patchMode = true;
    int completed = 0;
    AssetManager::Inst().ExecutePatch(
        nullptr, PatchState::AnalisysPatchList, [&] { ++completed; }, PatchPhase::Base);
    auto& http = dynamic_cast<AssetBundle_HTTP&>(*AssetManager::Inst().downloader().downloadProtocol);
    http.Next();
    ASSERT_EQ(PatchAnalisysManager::cacheList.size(), 1u);
    EXPECT_EQ(PatchAnalisysManager::cacheList[0].name, "ui_a");
    EXPECT_EQ(PatchAnalisysManager::downList.size(), 1u) << "a name that is no plain name is never cached";
    EXPECT_TRUE(CachingUtility::Verify("ui_a", "5", "h1"));
    EXPECT_FALSE(CachingUtility::Verify("ui_a", "6", "h1"));
    // Nothing is cached under this name, and an expected size of "0" does not make the missing
    // file pass.
    EXPECT_FALSE(CachingUtility::Verify("ui_b", "0", "h1"));
    ASSERT_EQ(CachingUtility::GetCachingFolder().size(), 1u);
    EXPECT_EQ(CachingUtility::GetCachingFolder()[0].hash, "h1");

    // With the lists emptied, the download state has no work. The callback handed to ExecutePatch
    // earlier is still in place and counts the completion.
    PatchAnalisysManager::Clear();
    completed = 0;
    AssetManager::Inst().downloader().Excute(PatchState::DownloadPatch, PatchPhase::Base);
    EXPECT_EQ(completed, 1) << "nothing to download completes the patch";
}

TEST_F(OlderPatchPathTest, TheBundleLoaderKeepsTheFirstBundleOfANameAndVerifiesPathsAgainstItsBundles) {
    AssetBundleLoader& loader = AssetManager::Inst().assetloader();
    // A null bundle is enough, as VerifyPath is asked about names and not contents.
    loader.Add("ui_common", nullptr);
    std::string path, name;
    // The folder's slashes become underscores to give the bundle name, and the asset name loses
    // its subfolder: "Sub/Card" becomes "Card".
    EXPECT_TRUE(loader.VerifyPath("ui/common", "Sub/Card", path, name));
    EXPECT_EQ(path, "ui_common");
    EXPECT_EQ(name, "Card");
    EXPECT_FALSE(loader.VerifyPath("ui/other", "Card/", path, name));
    EXPECT_EQ(name, "Card/");
    EXPECT_EQ(AssetBundleLoader::GetTypeOfFirstPath(RESOURCE_TYPE::PlayerPhoto), "PlayerPhoto");
    EXPECT_EQ(loader.mode(), BundleMode::full);
    // The loader belongs to the singleton, so the null entry would otherwise stay for later tests.
    loader.hashBundle.clear();
}

}  // namespace
