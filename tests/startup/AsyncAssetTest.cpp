/*
 * Exercises batches of asynchronous asset requests and the moment at which each one answers.
 * Requests are queued with an index and a callback, StartAsyncLoad begins them, and a request
 * either answers inside that call or, when its asset is already cached, one frame later through a
 * routine on the host component. The fixture therefore controls three things: what is in the
 * cache, whether patch mode is on, and whether the host is still alive. Frames are stepped by hand
 * to tell an immediate answer from a late one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/AssetBundle.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "engine/SpriteAtlas.h"
#include "engine/animation/AnimatorController.h"
#include "foundation/AssetLoader.h"
#include "foundation/AsyncAsset.h"
#include "startup/AssetManager.h"
#include "tests/support/World.h"

namespace {

class Host : public engine::Component {};

// Read through the function below, so a test can switch the mode after the loader has been given
// the hook.
bool patchMode = false;
bool PatchMode() { return patchMode; }

// Batches of asynchronous requests as the 3D viewers make them, on a host component of the test.
class AsyncAssetTest : public testsupport::WorldTest {
  protected:
    AsyncAssetTest() : host(engine::GameObject::Create("Viewer")->AddComponent<Host>()), batch(host) {
        patchMode = false;
        AssetLoader::isPatchMode = &PatchMode;
        // Starts from an empty cache. Anything left from an earlier test would answer a frame late
        // and break the checks for immediate answers.
        AssetLoader::Destroy();
        engine::Resources::AddText("Lobby/Lobby_01", R"({"name": "Lobby_01"})");
        engine::Resources::AddText("Player/Model/Kim/Body", R"({"name": "Body"})");
    }
    ~AsyncAssetTest() override {
        AssetLoader::Destroy();
        AssetLoader::isPatchMode = nullptr;
        engine::Resources::ClearOverrides();
    }

    // Must stay declared above batch: members are built in declaration order, and batch is
    // constructed from host.
    Host* host;
    AsyncAsset batch;
    std::vector<int> answered;
    // Collects indices in the order the answers arrive, so the tests can compare order as well as
    // count.
    AsyncAssetData::dgOnAsyncLoadResult record = [this](AsyncAssetData& data) {
        answered.push_back(data.index);
    };
};

TEST_F(AsyncAssetTest, LoadsThatCompleteAtOnceAnswerInsideTheStartAndTheCacheAFrameLater) {
    batch.RequestAsset(0, "Lobby", "Lobby_01", record);
    batch.RequestAsset(1, "Player/Model/Kim", "Body", record);
    batch.RequestAsset(2, "Player/Model/Kim", "Missing", record);
    batch.StartAsyncLoad();
    EXPECT_EQ(answered, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(batch.IsDone());
    ASSERT_NE(batch.FindAsset(1)->LoadAsset<engine::GameObject>(), nullptr);
    engine::GameObject* copy = batch.FindAsset(1)->LoadAssetInstance();
    ASSERT_NE(copy, nullptr);
    // An instance is a separate copy, while LoadAsset hands out the shared original.
    EXPECT_NE(copy, batch.FindAsset(1)->LoadAsset<engine::GameObject>());
    EXPECT_FALSE(batch.FindAsset(2)->hasData()) << "a missing asset still answers, with no object";
    EXPECT_EQ(batch.FindAsset(2)->LoadAssetInstance(), nullptr);

    batch.Reset();
    answered.clear();
    // The lower-case names still hit the entry cached under "Lobby/Lobby_01", which is what delays
    // this answer.
    batch.RequestAsset(0, "lobby", "lobby_01", record);
    batch.StartAsyncLoad();
    EXPECT_TRUE(answered.empty()) << "a cached asset answers one frame later";
    EXPECT_FALSE(batch.IsDone());
    Frames(1);
    EXPECT_EQ(answered, (std::vector<int>{0}));
    EXPECT_TRUE(batch.IsDone());
}

TEST_F(AsyncAssetTest, ACachedObjectThatWasDestroyedIsReadAgain) {
    batch.RequestAsset(0, "Player/Model/Kim", "Body", record);
    batch.StartAsyncLoad();
    engine::GameObject* original = batch.FindAsset(0)->LoadAsset<engine::GameObject>();
    ASSERT_NE(original, nullptr);
    // The cache still has an entry for this asset, but its object is gone. The next request must
    // notice that and load again, where a plain cache hit would hand out a dead object.
    engine::GameObject::DestroyImmediate(original);

    batch.Reset();
    answered.clear();
    batch.RequestAsset(0, "Player/Model/Kim", "Body", record);
    batch.StartAsyncLoad();
    EXPECT_EQ(answered, (std::vector<int>{0})) << "read again at once, as a first load is";
    EXPECT_NE(batch.FindAsset(0)->LoadAssetInstance(), nullptr);
}

TEST_F(AsyncAssetTest, AnEmptyBatchIsDoneAndTheFirstOfTwoEqualIndicesIsFound) {
    batch.StartAsyncLoad();
    EXPECT_TRUE(batch.IsDone());
    EXPECT_TRUE(answered.empty());
    batch.RequestAsset(7, "Lobby", "Lobby_01", record);
    batch.RequestAsset(7, "Player/Model/Kim", "Body", record);
    EXPECT_EQ(batch.FindAsset(7)->assetName, "Lobby_01");
    EXPECT_EQ(batch.FindAsset(8), nullptr);
}

TEST_F(AsyncAssetTest, ARoutineStartedBeforeResetStillAnswersAndARoutineOfAGoneOwnerNever) {
    // Loaded beforehand so that the batch takes the cached path, and a routine is still waiting
    // when Reset is called.
    AssetLoader::LoadAsset<engine::GameObject>("Lobby", "Lobby_01");
    batch.RequestAsset(0, "Lobby", "Lobby_01", record);
    batch.StartAsyncLoad();
    batch.Reset();
    Frames(1);
    EXPECT_EQ(answered, (std::vector<int>{0}));
    // Reset does not cancel a running routine: its answer still arrives and is counted, although
    // the batch holds no request by then. Callbacks must cope with that.
    EXPECT_EQ(batch.responses(), 1);

    answered.clear();
    batch.Reset();
    batch.RequestAsset(0, "Lobby", "Lobby_01", record);
    batch.StartAsyncLoad();
    // The waiting routine lives on the host and ends with it, so the request stays unanswered and
    // the batch never becomes done, even after two frames.
    engine::GameObject::DestroyImmediate(host->gameObject());
    Frames(2);
    EXPECT_TRUE(answered.empty());
    EXPECT_FALSE(batch.IsDone());
}

TEST_F(AsyncAssetTest, InPatchModeABundleThatLacksTheAssetAnswersWithNoObject) {
    patchMode = true;
    std::string error;
    // The bundle's name is the folder in lower case with underscores: "Player/Model/Kim" becomes
    // "player_model_kim". It holds Head but not Body.
    auto bundle = engine::AssetBundle::LoadFromMemory(
        "player_model_kim", engine::AssetBundle::Build({{"Head.json", R"({"name": "Head"})"}}).value(),
        error);
    AssetLoader::LoadBundls("player_model_kim", bundle);
    batch.RequestAsset(0, "Player/Model/Kim", "Head", record);
    batch.RequestAsset(1, "Player/Model/Kim", "Body", record);
    batch.StartAsyncLoad();
    EXPECT_TRUE(batch.IsDone());
    EXPECT_TRUE(batch.FindAsset(0)->hasData());
    EXPECT_FALSE(batch.FindAsset(1)->hasData()) << "the built-in Body is not taken for a bundled folder";
}

TEST_F(AsyncAssetTest, TheAssetManagerWritesRegisteredAtlasesAndHandsNoLateAtlasOver) {
    // The manager has to exist before the atlas is registered, since it is the one that writes the
    // log line checked below.
    AssetManager::Inst();
    engine::LogCapture log;
    engine::SpriteAtlas::Register(std::make_shared<engine::SpriteAtlas>("Lobby", nullptr));
    EXPECT_TRUE(log.Contains("Registered Lobby."));
    EXPECT_EQ(engine::SpriteAtlas::Load("SpriteAtlas/Nowhere"), nullptr);
    EXPECT_EQ(AssetManager::Inst().mode(), BundleMode::full);
    patchMode = true;
    EXPECT_TRUE(AssetManager::Inst().isPatchMode());
}

}  // namespace
