/*
 * Drives the AssetManager singleton through loading, patch lists and download callbacks without
 * any network. Patch lists are fed in as text through a string stream, and the records they give
 * are looked up by index, name, CRC and hash. The downloader is reached through the manager, and
 * its notifications come back out through three optional callbacks on the manager. Because the
 * manager and the asset cache outlive a single test, the fixture resets both before and after each
 * one.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "startup/AssetBundlePatchList.h"
#include "startup/AssetDownloader.h"
#include "startup/AssetManager.h"
#include "tests/support/World.h"

namespace {

bool Logged(const engine::LogCapture& log, const std::string& text) {
    for (const engine::LogLine& line : log.lines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

// Reads into the singleton's own list, so what one call leaves is what patchData() shows until a
// later good read replaces it. The result is false when the text holds no list.
bool Read(const std::string& text) {
    std::istringstream reader(text);
    return AssetManager::Inst().ReadPatchList(reader);
}

class AssetManagerTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        AssetLoader::UnLoadResc();
        Read("[]");
    }
    void TearDown() override {
        AssetLoader::UnLoadResc();
        Read("[]");
        // Tests set these to lambdas that capture their local variables by reference, so a
        // callback left behind would write to dead stack memory when a later test triggers it.
        AssetManager::Inst().onDownLoading = nullptr;
        AssetManager::Inst().onCachedAssetLoading = nullptr;
        AssetManager::Inst().onDownLoadAgreementPopup = nullptr;
        WorldTest::TearDown();
    }
};

TEST_F(AssetManagerTest, LoadsThroughTheAssetLoaderAndCompletesAPatchAtOnce) {
    engine::Resources::AddText("Fixture/Manager/Note", "hello");
    AssetManager& mgr = AssetManager::Inst();
    auto note = mgr.LoadAsset<TextAsset>("Fixture/Manager", "Note");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, "hello");
    // Other letter case gives the same pointer, so the cache takes "fixture/manager/note" and
    // "Fixture/Manager/Note" as one asset.
    EXPECT_EQ(AssetLoader::LoadAsset<TextAsset>("fixture/manager", "note"), note);
    EXPECT_EQ(mgr.LoadAsset<TextAsset>("Fixture/Manager", "Missing"), nullptr);
    EXPECT_EQ(mgr.mode(), BundleMode::full);
    EXPECT_FALSE(mgr.isPatchMode());
    auto* owner = engine::GameObject::Create("Patcher");
    int completed = 0;
    // With patch mode off the completion runs before ExecutePatch returns, and the download phase
    // is back at None. The owner is still kept as the host for routines.
    mgr.ExecutePatch(
        owner, PatchState::AnalisysPatchList, [&] { ++completed; }, PatchPhase::Base);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(mgr.routineHost(), owner);
    EXPECT_EQ(mgr.downloader().downLoadPhase, PatchPhase::None);
    EXPECT_EQ(mgr.downloader().patchFile, "PatchList.json");
    EXPECT_EQ(mgr.downloader().serverConfig, "server_config.json");
}

TEST_F(AssetManagerTest, APatchListIsReadWithItsEntriesInFileOrder) {
    // The first entry fills every field; the second leaves most out to show the defaults: not
    // obsolete, no dependencies, and phase 2, which is Base. An empty name stays empty and gets no
    // ".abf" added.
    ASSERT_TRUE(Read(R"([
        {"url": "u", "name": "ui_common", "bytes": "2048", "crc": "77", "hash": "ab12", "revision": "3",
         "obsolete": 1, "desc": "Common panels", "phase": 1, "dependencies": ["texture_icon"], "isStatic": true},
        {"name": "", "crc": "78", "hash": "cd34"}])"));
    const AssetBundlePatchList& list = AssetManager::Inst().patchData();
    ASSERT_EQ(list.patchListCount(), 2);
    const AssetBundlePatchData* first = list.Get(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->fileName(), "ui_common.abf");
    EXPECT_EQ(first->bytes, "2048");
    EXPECT_EQ(first->revision, "3");
    EXPECT_TRUE(first->isObsolete());
    EXPECT_TRUE(first->onDependencie());
    EXPECT_EQ(first->downLoadPhase(), PatchPhase::Essential);
    EXPECT_TRUE(first->isStatic);
    const AssetBundlePatchData* second = list.Get(1);
    EXPECT_EQ(second->fileName(), "");
    EXPECT_FALSE(second->isObsolete());
    EXPECT_FALSE(second->onDependencie());
    EXPECT_EQ(second->downLoadPhase(), PatchPhase::Base);
    // An index outside 0 to 1 gives null and does not throw, on both sides of the list.
    EXPECT_EQ(list.Get(2), nullptr);
    EXPECT_EQ(list.Get(-1), nullptr);
    EXPECT_EQ(list.Get2Name("ui_common"), first);
    // Unlike asset loading, this lookup minds letter case, and the hash lookup below wants the
    // whole value: "ab1" does not find "ab12".
    EXPECT_EQ(list.Get2Name("UI_COMMON"), nullptr);
    EXPECT_EQ(list.Get2CRC("78"), second);
    EXPECT_EQ(list.Get2Hash("ab12"), first);
    EXPECT_EQ(list.Get2Hash("ab1"), nullptr);
}

TEST_F(AssetManagerTest, ATextWithoutAListIsLoggedAndKeepsTheListItHad) {
    engine::LogCapture log;
    // A field of the wrong kind does not spoil the list: it is logged, and the entry is kept.
    ASSERT_TRUE(Read(R"([{"name": "kept", "phase": "late"}])"));
    EXPECT_TRUE(Logged(log, "\"phase\" is not readable"));
    // Both texts fail, one for being an object and one for being malformed, and neither touches
    // the list read before, which is why one entry is still there below.
    EXPECT_FALSE(Read(R"({"name": "not a list"})"));
    EXPECT_FALSE(Read("[{broken"));
    EXPECT_TRUE(Logged(log, "[ JSON LOADER ] jsonClass is Null!"));
    ASSERT_EQ(AssetManager::Inst().patchData().patchListCount(), 1);
    const AssetBundlePatchData* kept = AssetManager::Inst().patchData().Get(0);
    EXPECT_EQ(kept->name, "kept");
    EXPECT_EQ(kept->downLoadPhase(), PatchPhase::Base);  // a phase of the wrong kind keeps the default
}

TEST(AssetBundlePatchData, DefaultsFullFormAndSharedDependencies) {
    AssetBundlePatchData empty;
    EXPECT_EQ(empty.phase, 2);
    EXPECT_EQ(empty.obsolete, 0);
    EXPECT_FALSE(empty.isStatic);
    EXPECT_FALSE(empty.onDependencie());
    std::vector<std::string> deps = {"a"};
    AssetBundlePatchData full("u", "n", "1", "c", "h", "0", 0, "d", 3, deps, false);
    deps.push_back("b");
    EXPECT_EQ(full.dependencies->size(), 1u);  // copied on construction
    AssetBundlePatchData copy;
    copy.Set(full);
    EXPECT_EQ(copy.name, "n");
    EXPECT_EQ(copy.downLoadPhase(), PatchPhase::Optional);
    full.dependencies->push_back("b");
    EXPECT_EQ(copy.dependencies->size(), 2u);  // shared by Set
}

TEST(AssetDownloader, AddressesByRevision) {
    // With the flag true the revision picks the folder: "0" gives the Src path and "12" a folder
    // of that number. With it false the revision does not appear in the address.
    EXPECT_EQ(AssetDownloader::GetURL(true, "PatchList.json", "0"), "/Src/AOS/PatchList.json");
    EXPECT_EQ(AssetDownloader::GetURL(true, "PatchList.json", "12"), "//AOS/12/PatchList.json");
    EXPECT_EQ(AssetDownloader::GetURL(false, "ui_common.abf", "12"), "//AOS/ui_common.abf");
}

TEST_F(AssetManagerTest, TheDownloadersProgressReachesTheManagersCallbacksWhenSet) {
    AssetManager& mgr = AssetManager::Inst();
    mgr.downloader().OnDownLoading(1, 4, "ui_common", 0.5f);  // nothing set: nothing happens
    std::string seen;
    mgr.onDownLoading = [&](int count, int maxCount, const std::string& name, float rate) {
        seen =
            std::to_string(count) + "/" + std::to_string(maxCount) + " " + name + " " + std::to_string(rate);
    };
    float percent = -1;
    mgr.onCachedAssetLoading = [&](float p) { percent = p; };
    std::string size;
    mgr.onDownLoadAgreementPopup = [&](std::function<void()> onOk, const std::string& text) {
        size = text;
        // Accepting inside the callback sets the flag before OnDownLoadAgreementPopup returns, so
        // no frame has to run.
        onOk();
    };
    mgr.downloader().OnDownLoading(2, 4, "texture_icon", 0.25f);
    mgr.downloader().OnCachedAssetLoading(40.0f);
    bool accepted = false;
    mgr.downloader().OnDownLoadAgreementPopup([&] { accepted = true; }, "1.5MB");
    // std::to_string prints a float with six decimals, hence 0.250000.
    EXPECT_EQ(seen, "2/4 texture_icon 0.250000");
    EXPECT_FLOAT_EQ(percent, 40.0f);
    EXPECT_EQ(size, "1.5MB");
    EXPECT_TRUE(accepted);
}

}  // namespace
