/*
 * Exercises the model, animation, material and texture tables behind Resource, and the finders of
 * ResourceCacheManager. Fixture assets are registered as in-memory text, loaded through a table,
 * then found, cloned or loaded again to show that a key keeps its first object. The tables, the
 * loader and the built templates outlive a single test, so the fixture empties them on both sides
 * of each one. InGameMaterialTest adds player kinds, whose rows decide how many grade materials
 * and textures load. Failures are checked by the returned value and, where one is written, the
 * captured log line.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/Shader.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationClip.h"
#include "engine/templates/Template.h"
#include "foundation/AssetLoader.h"
#include "match/flow/ResourceCacheManager.h"
#include "startup/Resource.h"
#include "startup/SwapAnimationClipInfo.h"
#include "tables/PlayerKindTBL.h"
#include "tests/support/World.h"

namespace {

using Zelt::Models::Resource;

// Searches for a fragment anywhere in a captured line, so a test can leave out prefixes and
// details it does not care about.
bool Logged(const engine::LogCapture& log, const std::string& text) {
    for (const engine::LogLine& line : log.lines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

class ResourceCacheTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Three stores are emptied, because a leftover in any of them could satisfy a load that
        // the test expects to reach the fixture text.
        AssetLoader::UnLoadResc();
        engine::Template::ClearCache();
        Resource::cacheMgr().Clear();
        // Both folders hold an asset called Body, but the objects inside carry different names, so
        // loading the wrong one would show.
        engine::Resources::AddText("Fixture/Model/A/Body", R"({"name": "Body"})");
        engine::Resources::AddText("Fixture/Model/B/Body", R"({"name": "OtherBody"})");
        engine::Resources::AddText("Fixture/Clips/Swing_Star", R"({"length": 0.9})");
    }
    void TearDown() override {
        // Entries are dropped before the base class takes the world down; otherwise the next test
        // could find this one's objects.
        Resource::cacheMgr().Clear();
        AssetLoader::UnLoadResc();
        engine::Template::ClearCache();
        WorldTest::TearDown();
    }
};

TEST_F(ResourceCacheTest, AKeyIsLoadedOnceWhateverPathALaterLoadNames) {
    Resource::CacheTable& models = Resource::ModelTable();
    engine::GameObject* first = models.Load<engine::GameObject>("Fixture/Model/A", "Body", true);
    ASSERT_NE(first, nullptr);
    // The key alone decides: folder B has its own Body, yet the object stored from A comes back.
    EXPECT_EQ(models.Load<engine::GameObject>("Fixture/Model/B", "Body", true), first);
    // With the text removed and the loader emptied, the table is the only place left that can
    // supply the object.
    engine::Resources::RemoveText("Fixture/Model/A/Body");
    AssetLoader::UnLoadResc();
    EXPECT_EQ(models.Load<engine::GameObject>("Fixture/Model/A", "Body", true), first);
    EXPECT_EQ(models.Count(), 1);
    EXPECT_EQ(models.Find<engine::GameObject>("Body"), first);
    EXPECT_EQ(models.Find<engine::AnimationClip>("Body"), nullptr);  // stored as another type
    // Add refuses a key that is already taken, even when it is given the very object stored there.
    EXPECT_FALSE(models.Add<engine::GameObject>("Body", first, true));
    engine::GameObject* copy = models.Clone("Body");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, first);
    EXPECT_EQ(copy->name(), "Body");
}

// The parts of two trees a copy must agree on.
void ExpectSameTree(const engine::GameObject& a, const engine::GameObject& b) {
    EXPECT_EQ(a.name(), b.name());
    EXPECT_EQ(a.layer(), b.layer());
    EXPECT_EQ(a.activeSelf(), b.activeSelf());
    EXPECT_EQ(a.transform()->localPosition(), b.transform()->localPosition());
    // Fatal because the loop indexes b's children by a's count. It leaves only this call, so a
    // caller higher in the tree goes on with the next sibling.
    ASSERT_EQ(a.transform()->childCount(), b.transform()->childCount());
    for (int i = 0; i < a.transform()->childCount(); ++i)
        ExpectSameTree(*a.transform()->GetChild(i)->gameObject(), *b.transform()->GetChild(i)->gameObject());
}

TEST_F(ResourceCacheTest, AModelLoadedForCopiesIsBuiltWhenFoundAndItsCopiesAgreeWithIt) {
    // Arm has a non-default layer, active flag and position, so a copy that loses one of them is
    // noticed. Torso comes from another template and overrides its name, which covers nesting.
    engine::Resources::AddText("Fixture/Model/C/Kid", R"({"name": "Kid", "children": [
        {"name": "Arm", "layer": 3, "active": false, "transform": {"position": [1, 2, 3]}},
        {"template": "Fixture/Model/A/Body", "name": "Torso"}]})");
    Resource::CacheTable& models = Resource::ModelTable();
    ASSERT_TRUE(models.LoadCopied("Kid", "Fixture/Model/C", "Kid", true));
    // The key is taken, so this reports success without replacing anything; the checks below still
    // find the asset from folder C.
    EXPECT_TRUE(models.LoadCopied("Kid", "Fixture/Model/B", "Body", true));
    EXPECT_EQ(engine::Template::BuiltObject("Fixture/Model/C/Kid"), nullptr);
    // A copy made before the first Find leaves the shared object unbuilt.
    engine::GameObject* early = models.Clone("Kid");
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(engine::Template::BuiltObject("Fixture/Model/C/Kid"), nullptr);
    // Find is what builds the shared object; later finds return the same one.
    engine::GameObject* found = models.Find<engine::GameObject>("Kid");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(engine::Template::BuiltObject("Fixture/Model/C/Kid"), found);
    EXPECT_EQ(models.Find<engine::GameObject>("Kid"), found);
    engine::GameObject* late = models.Clone("Kid");
    ASSERT_NE(late, nullptr);
    // One copy was made before the build and one after it, so both ways of copying are held to the
    // same tree.
    ExpectSameTree(*early, *found);
    ExpectSameTree(*early, *late);
    EXPECT_FALSE(early->transform()->GetChild(0)->gameObject()->activeSelf());
    // Once built, copies are of the object as it stands.
    found->transform()->GetChild(0)->gameObject()->SetName("Changed");
    EXPECT_EQ(models.Clone("Kid")->transform()->GetChild(0)->gameObject()->name(), "Changed");

    engine::LogCapture log;
    EXPECT_FALSE(models.LoadCopied("Nope", "Fixture/Model/C", "Nope", true));
    EXPECT_TRUE(Logged(log, "[M.RESC][CACHE] resource load failed! : Fixture/Model/C, Nope"));
    EXPECT_FALSE(models.ContainsKey("Nope"));
}

TEST_F(ResourceCacheTest, AMissingAssetIsLoggedAndAbsent) {
    engine::LogCapture log;
    EXPECT_EQ(Resource::ModelTable().Load<engine::GameObject>("Fixture/Model/A", "Nope", true), nullptr);
    EXPECT_TRUE(Logged(log, "[M.RESC][CACHE] resource load failed! : Fixture/Model/A, Nope"));
    EXPECT_FALSE(Resource::ModelTable().ContainsKey("Nope"));
    // Cloning an absent key returns null and logs a message of its own, separate from the load
    // failure.
    EXPECT_EQ(Resource::ModelTable().Clone("Nope"), nullptr);
    EXPECT_TRUE(Logged(log, "resource clone failed! : Nope"));
    Resource::cacheMgr().Clear();
    EXPECT_EQ(ResourceCacheManager::FindModel("Body"), nullptr);
}

TEST_F(ResourceCacheTest, ASwapRecordFindsItsClipInTheCacheThenThroughTheLoader) {
    // The length tells the sources apart: 1.1 here against 0.9 in the fixture text.
    auto cached = std::make_shared<const engine::AnimationClip>("Swing_Star", 1.1f, false);
    Resource::AnimationTable().Add<engine::AnimationClip>("Swing_Star", cached, true);
    SwapAnimationClipInfo fromCache("B_swing", "Swing_Star", "Fixture/Clips");
    EXPECT_EQ(fromCache.swapClip, cached);
    // Emptying the table forces the next record to go through the loader. The local pointer keeps
    // the old clip alive for the last check.
    Resource::cacheMgr().Clear();
    SwapAnimationClipInfo loaded("B_swing", "Swing_Star", "Fixture/Clips");
    ASSERT_NE(loaded.swapClip, nullptr);
    EXPECT_FLOAT_EQ(loaded.swapClip->length(), 0.9f);
    // A clip that cannot be found leaves swapClip null while the record still counts as valid, so
    // isValid does not replace a null check.
    SwapAnimationClipInfo unknown("B_swing", "Nothing", "Fixture/Clips");
    EXPECT_EQ(unknown.swapClip, nullptr);
    EXPECT_TRUE(unknown.isValid());
    EXPECT_FALSE(SwapAnimationClipInfo("", "Nothing", "").isValid());
    SwapAnimationClipInfo byClip("B_swing", cached);
    EXPECT_EQ(byClip.swapName, "Swing_Star");
}

// Loads the match's materials and textures with the given player kinds in the table.
class InGameMaterialTest : public ResourceCacheTest {
  protected:
    // Call this before loading through cache: the grade materials and textures follow the rows
    // present at that moment.
    void LoadKinds(const std::string& rows) {
        engine::Resources::AddText("TBL/KQ/PlayerKind", rows);
        // A match cannot play without player kinds, so an empty table loads as a failure.
        ASSERT_EQ(PlayerKindTBL::Inst().Initialize(), !rows.empty());
    }
    void TearDown() override {
        // The player-kind table is a single shared instance, so its rows would otherwise carry
        // over into the next test.
        PlayerKindTBL::Inst().Destroy();
        ResourceCacheTest::TearDown();
    }
    // Loads through this object land in the shared Resource tables, which is where the static
    // finders look.
    ResourceCacheManager cache;
};

TEST_F(InGameMaterialTest, NameTagAndProjectorMaterialsAndGradeTexturesLoadOnceFromTheShippedContent) {
    LoadKinds("1,Regular,1,3,S,L,B,I,,10,1,1,1\n2,Rare,2,5,S,L,B,I,,10,1,1,1\n");
    EXPECT_TRUE(cache.Load_Material());
    EXPECT_TRUE(cache.Load_Texture());
    // Two kinds give two grade materials beside three that need no kind, 2 + 3 = 5. Textures come
    // from the kinds alone, hence 2.
    EXPECT_EQ(Resource::MaterialTable().Count(), 5);
    EXPECT_EQ(Resource::TextureTable().Count(), 2);
    std::shared_ptr<engine::Material> rare = ResourceCacheManager::FindMaterial("FX_Grade_2");
    ASSERT_NE(rare, nullptr);
    EXPECT_EQ(rare->name, "FX_Grade_2");
    EXPECT_EQ(rare->shader, engine::Shader::Find("Zelt Shader/FX/NameTag"));
    ASSERT_NE(rare->GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(rare->GetTexture("_MainTex")->name(), "Texture/InGameTexture/NameTag/FX_Grade_2");
    EXPECT_FLOAT_EQ(rare->GetColor("_MainCol").b, 0.95f);
    EXPECT_FLOAT_EQ(rare->GetFloat("_Cutoff"), 0.1f);
    EXPECT_NE(ResourceCacheManager::FindMaterial("FX_NameBG"), nullptr);
    EXPECT_NE(ResourceCacheManager::FindMaterial("Projector_My"), nullptr);
    EXPECT_NE(ResourceCacheManager::FindMaterial("Projector_Order"), nullptr);
    // The rows end at kind 2, so no material exists for a third grade.
    EXPECT_EQ(ResourceCacheManager::FindMaterial("FX_Grade_3"), nullptr);
    std::shared_ptr<const engine::Texture> grade = ResourceCacheManager::FindTexture("FX_Grade_1");
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->width(), 128);
    // Loaded once: a second pass keeps the stored objects.
    cache.Load_Material();
    cache.Load_Texture();
    // Comparing pointers, not contents, shows that the second pass did not swap in equal new
    // objects.
    EXPECT_EQ(ResourceCacheManager::FindMaterial("FX_Grade_2"), rare);
    EXPECT_EQ(ResourceCacheManager::FindTexture("FX_Grade_1"), grade);
    EXPECT_EQ(Resource::MaterialTable().Count(), 5);
}

TEST_F(InGameMaterialTest, WithoutPlayerKindsOnlyTheNameBackgroundLoads) {
    LoadKinds("");
    cache.Load_Material();
    cache.Load_Texture();
    EXPECT_NE(ResourceCacheManager::FindMaterial("FX_NameBG"), nullptr);
    EXPECT_EQ(ResourceCacheManager::FindMaterial("FX_Grade_1"), nullptr);
    // This is the 5 of the two-kind case less its two grade materials.
    EXPECT_EQ(Resource::MaterialTable().Count(), 3);
    EXPECT_EQ(Resource::TextureTable().Count(), 0);
}

TEST_F(ResourceCacheTest, AMalformedMaterialIsLoggedAndItsBadPropertiesStayUnset) {
    // Each section is wrong in its own way: a colour with two numbers, a text in place of a
    // number, and an array in place of an object. The valid _SubCol1 shows that a bad neighbour
    // does not discard it.
    engine::Resources::AddText("Fixture/Mat/Half",
                               R"({"colors": {"_MainCol": [1, 2], "_SubCol1": [0, 0.5, 1, 1]},
                                                      "floats": {"_Cutoff": "high"}, "textures": []})");
    engine::Resources::AddText("Fixture/Mat/Broken", "[1, 2]");
    engine::LogCapture log;
    std::shared_ptr<engine::Material> half =
        Resource::MaterialTable().Load<engine::Material>("Fixture/Mat", "Half", true);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->shader, nullptr);
    // A property that could not be read gives the same value as one never set: clear for a colour,
    // 0 for a float.
    EXPECT_EQ(half->GetColor("_MainCol"), engine::Color::clear());
    EXPECT_EQ(half->GetColor("_SubCol1"), engine::Color(0, 0.5f, 1, 1));
    EXPECT_FLOAT_EQ(half->GetFloat("_Cutoff"), 0.0f);
    EXPECT_TRUE(Logged(log, "colors \"_MainCol\" is not readable"));
    EXPECT_TRUE(Logged(log, "floats \"_Cutoff\" is not readable"));
    EXPECT_TRUE(Logged(log, "\"textures\" is not an object"));
    // When the root itself is not an object no material is made, and two lines are logged: the
    // parse error and the table's load failure.
    EXPECT_EQ(Resource::MaterialTable().Load<engine::Material>("Fixture/Mat", "Broken", true), nullptr);
    EXPECT_TRUE(Logged(log, "\"Fixture/Mat/Broken\": not a JSON object"));
    EXPECT_TRUE(Logged(log, "resource load failed! : Fixture/Mat, Broken"));
}

}  // namespace
