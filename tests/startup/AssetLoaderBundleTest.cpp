/*
 * Checks which source an asset is read from when content bundles are laid over built-in resources,
 * and how strictly a pack's bytes are parsed. The fixture adds built-in texts, then its tests
 * build packs in memory, register them with the loader under a folder key and ask for assets by
 * folder and name. The loader, the built-in resources and the patch mode flag are static state
 * shared between tests, so the fixture resets them on both sides of each test. The last test does
 * without the fixture and works on pack bytes alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/AssetBundle.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "engine/SpriteAtlas.h"
#include "engine/Texture.h"
#include "foundation/ABBundle.h"
#include "foundation/AssetLoader.h"
#include "tests/support/World.h"

namespace {

// The loader reads this through a function pointer, so a test can flip it after bundles are
// registered. The fixture's constructor sets it back to true.
bool patchMode = true;
bool PatchMode() { return patchMode; }

// The asset loader with bundles registered by folder key, laid over built-in assets of the same
// folders.
class AssetLoaderBundleTest : public testsupport::WorldTest {
  protected:
    AssetLoaderBundleTest() {
        patchMode = true;
        AssetLoader::isPatchMode = &PatchMode;
        // Drops whatever is still registered, so that a test can use a key such as tbl_kq again
        // without meeting an earlier bundle.
        AssetLoader::Destroy();
        engine::Resources::AddText("TBL/KQ/Emblem", "built-in emblem");
        engine::Resources::AddText("TBL/KQ/Only", "built-in only");
        engine::Resources::AddText("Texture/Icon/Star", R"({"width": 4, "height": 4})");
    }
    ~AssetLoaderBundleTest() override {
        AssetLoader::Destroy();
        AssetLoader::isPatchMode = nullptr;
        engine::Resources::ClearOverrides();
    }

    // Builds the pack bytes and reads them straight back. The file list must be one that Build
    // accepts, since value() throws on an empty result. A failed load is only recorded with
    // EXPECT, because gtest's fatal assertions need a function returning void, so the caller then
    // gets null.
    static std::shared_ptr<engine::AssetBundle> Pack(const std::string& name,
                                                     const std::vector<engine::AssetBundle::Entry>& files) {
        std::string error;
        auto bundle =
            engine::AssetBundle::LoadFromMemory(name, engine::AssetBundle::Build(files).value(), error);
        EXPECT_NE(bundle, nullptr) << error;
        return bundle;
    }
};

TEST_F(AssetLoaderBundleTest, AFolderWithABundleIsServedFromItAndWhatItLacksFromTheBuiltInContent) {
    // The key is the folder in lower case with "/" turned into "_", so TBL/KQ is found under
    // tbl_kq.
    AssetLoader::LoadBundls("tbl_kq", Pack("tbl_kq", {{"Emblem.txt", "bundled emblem"}}));
    engine::LogCapture log;
    EXPECT_EQ(AssetLoader::LoadAsset("TBL/KQ", "Emblem")->text, "bundled emblem");
    // The pack holds only Emblem, so this falls through to the built-in text and logs the miss.
    EXPECT_EQ(AssetLoader::LoadAsset("TBL/KQ", "Only")->text, "built-in only");
    EXPECT_TRUE(log.Contains("LoadAsset from Bundle Error path:TBL/KQ/Only asset:Only"));
    // Case and "/" against "_" share one cache entry.
    EXPECT_EQ(AssetLoader::LoadAsset("tbl/kq", "emblem")->text, "bundled emblem");
}

TEST_F(AssetLoaderBundleTest, OutsidePatchModeOrWithoutABundleOnlyTheBuiltInContentIsRead) {
    AssetLoader::LoadBundls("tbl_kq", Pack("tbl_kq", {{"Emblem.txt", "bundled emblem"}}));
    // The bundle stays registered here; the flag alone makes the loader pass over it.
    patchMode = false;
    EXPECT_EQ(AssetLoader::LoadAsset("TBL/KQ", "Emblem")->text, "built-in emblem");
    patchMode = true;
    AssetLoader::UnLoadResc();
    engine::LogCapture log;
    EXPECT_NE(AssetLoader::LoadAsset<engine::Texture>("Texture/Icon", "Star"), nullptr);
    EXPECT_FALSE(log.Contains("LoadAsset from Bundle Error")) << "a folder without a bundle logs nothing";
}

TEST_F(AssetLoaderBundleTest, TypedAssetsComeOutOfABundle) {
    AssetLoader::LoadBundls(
        "ui_sample",
        Pack("ui_sample", {{"Box.json", R"({"name": "Box", "children": [{"name": "Title"}]})"},
                           {"Star.json", R"({"width": 8, "height": 2})"},
                           {"Atlas.json", R"({"texture": "Texture/Icon/Star", "sprites": {}})"}}));
    engine::GameObject* box = AssetLoader::LoadAsset<engine::GameObject>("UI/Sample", "Box");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->activeInHierarchy()) << "a template object never wakes";
    auto star = AssetLoader::LoadAsset<engine::Texture>("UI/Sample", "Star");
    ASSERT_NE(star, nullptr);
    // A width of 8 comes from the bundle's Star.json; the fixture's built-in Star is 4 wide.
    EXPECT_EQ(star->width(), 8);
    // Another type than the one remembered gives none.
    EXPECT_EQ(AssetLoader::LoadAsset<engine::SpriteAtlas>("UI/Sample", "Star"), nullptr);
}

TEST_F(AssetLoaderBundleTest, LoadAllAssetsTakesExactlyWhatTheBundleHolds) {
    engine::Resources::AddText("TBL/Machanism/Skip", "built-in");
    AssetLoader::LoadBundls("tbl_kq", Pack("tbl_kq", {{"A.txt", "a"}, {"B.txt", "b"}}));
    auto all = AssetLoader::LoadAllAssets("TBL/KQ");
    // The fixture also has built-in Emblem and Only in this folder, so a count of 2 shows they are
    // not mixed in. It is an ASSERT because the lines below index the result.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->text, "a");
    EXPECT_EQ(all[1]->name, "TBL/KQ/B");
    // A pack without files is valid, and its folder yields an empty list.
    AssetLoader::LoadBundls("texture_empty", Pack("texture_empty", {}));
    EXPECT_TRUE(AssetLoader::LoadAllAssets<engine::Texture>("Texture/Empty").empty());
}

TEST_F(AssetLoaderBundleTest, ASecondRegistrationKeepsTheFirstAndDestroyUnloadsEveryBundle) {
    // Held here so that the bundle can still be asked about its state after the loader has let go
    // of it.
    auto first = Pack("tbl_kq", {{"Emblem.txt", "first"}});
    AssetLoader::LoadBundls("tbl_kq", first);
    engine::LogCapture log;
    AssetLoader::LoadBundls("tbl_kq", Pack("tbl_kq", {{"Emblem.txt", "second"}}));
    EXPECT_TRUE(log.Contains("AssetBundle already Loaded tbl_kq"));
    EXPECT_EQ(AssetLoader::FindBundle("TBL/KQ/Emblem")->get(), first);
    AssetLoader::LoadBundls("ui_sample", Pack("ui_sample", {{"Box.json", R"({"name": "Box"})"}}));
    // A handle, unlike a raw pointer, can be tested after its object is destroyed.
    engine::Handle<engine::GameObject> box = AssetLoader::LoadAsset<engine::GameObject>("UI/Sample", "Box");
    ASSERT_TRUE(box);

    AssetLoader::Destroy();
    Frames(1);
    EXPECT_TRUE(first->unloaded());
    EXPECT_FALSE(box) << "objects made from a bundle go with it";
    EXPECT_EQ(AssetLoader::FindBundle("TBL/KQ/Emblem"), nullptr);
    // Patch mode is still on, but with no bundle left the folder reads as built-in again.
    EXPECT_EQ(AssetLoader::LoadAsset("TBL/KQ", "Emblem")->text, "built-in emblem");
}

TEST(AssetBundleTest, APackIsReadWholeOrRefusedWithAReason) {
    const std::string pack = engine::AssetBundle::Build({{"A.txt", "alpha"}, {"B.json", "{}"}}).value();
    std::string error;
    auto bundle = engine::AssetBundle::LoadFromMemory("x", pack, error);
    ASSERT_NE(bundle, nullptr) << error;
    // Assets are looked up without their extension, while fileName keeps it.
    EXPECT_EQ(bundle->FindAsset("A")->bytes, "alpha");
    EXPECT_EQ(bundle->FindAsset("B")->fileName, "B.json");
    EXPECT_EQ(bundle->FindAsset("C"), nullptr);
    // One byte less and one byte more are both refused, so the length has to match exactly.
    // Cutting at 14 bytes stops inside the index.
    const std::pair<std::string, const char*> broken[] = {{pack.substr(0, pack.size() - 1), "is cut short"},
                                                          {pack + "x", "bytes after the last entry"},
                                                          {pack.substr(0, 14), "the index ends early"},
                                                          {"BBPACK2\n", "not a content pack"},
                                                          {"", "not a content pack"}};
    for (const auto& [bytes, why] : broken) {
        // Cleared so that a reason left by the previous case cannot satisfy the search below.
        error.clear();
        EXPECT_EQ(engine::AssetBundle::LoadFromMemory("x", bytes, error), nullptr) << why;
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
    // Build refuses names that climb out of the folder, and a name given twice, by returning an
    // empty result.
    EXPECT_FALSE(engine::AssetBundle::Build({{"../A.txt", ""}}).has_value());
    EXPECT_FALSE(engine::AssetBundle::Build({{"A.txt", ""}, {"A.txt", ""}}).has_value());
}

}  // namespace
