/*
 * Checks how character materials get from table text to engine objects, along with clip events,
 * head look and shader detail levels. Rows are loaded through PartsMaterialTBL, which brings older
 * layouts up to the current one, and Graphics::SetMaterial then puts flagged values on a material.
 * Much of the state involved is global: the table, the loader, the moment router, the texture
 * cache and the shaders. The fixture resets the table and the loader, while tests that touch the
 * others clean up themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/Shader.h"
#include "engine/Texture.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "foundation/AssetLoader.h"
#include "match/characters/AnimationEventHandler.h"
#include "match/characters/Graphics.h"
#include "match/characters/ModelController.h"
#include "match/characters/PartsMaterialTBL.h"
#include "match/characters/headIK.h"
#include "match/sim/actors/ActorAnimation.h"
#include "match/sim/actors/AnimatorEvent.h"
#include "startup/Resource.h"
#include "tests/support/World.h"

namespace {

using Zelt::Models::Graphics;

// Matches a fragment anywhere in a captured line, so callers need not know the full message.
bool Logged(const engine::LogCapture& log, const std::string& text) {
    for (const engine::LogLine& line : log.lines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

// Builds one comma-separated row: seven fixed columns, then textures, colours and values. Colours
// count from 1 and values run 0.5, 1.5 and so on, so each number reveals its original position;
// with 18 values the last is 17.5.
std::string Row(int tid, const std::vector<std::string>& textures, int colors, int values) {
    std::string row = std::to_string(tid) + ",Glove,250,Glove_301_A,0,M_Glove,Zelt Shader/Character";
    for (const std::string& t : textures) row += "," + t;
    for (int i = 0; i < colors; ++i) row += "," + std::to_string(i + 1);
    for (int i = 0; i < values; ++i) row += "," + std::to_string(i) + ".5";
    return row + "\n";
}

class PartsMaterialTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The table and the loader are both shared between tests, so each test starts with neither
        // holding earlier data.
        AssetLoader::UnLoadResc();
        PartsMaterialTBL::Inst().Destroy();
    }
    void TearDown() override {
        PartsMaterialTBL::Inst().Destroy();
        AssetLoader::UnLoadResc();
        WorldTest::TearDown();
    }
    static bool Load(const std::string& text) {
        // The key must match the path that LoadData forms from its two arguments, including the
        // spelling of the middle folder.
        engine::Resources::AddText("TBL/Machanism/PartsMaterialCase", text);
        // Unloading between the add and the read keeps a second Load in the same test from getting
        // the first text.
        AssetLoader::UnLoadResc();
        return PartsMaterialTBL::Inst().LoadData("TBL", "PartsMaterialCase");
    }
};

TEST_F(PartsMaterialTest, OldRowsAreReadIntoTheCurrentLayout) {
    const std::vector<std::string> seven = {"A", "B", "C", "D", "E", "F", "G"};
    // Id 7 appears twice to show that rows with the same id are collected together rather than
    // replaced. Id 8 has too few columns.
    ASSERT_TRUE(Load("Ver.0\n" + Row(7, seven, 7, 18) + Row(7, seven, 7, 18) + Row(8, {"A", "B"}, 0, 0)));
    const std::vector<PartsMaterialData>* rows = PartsMaterialTBL::GetData(7);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 2u);
    const PartsMaterialData& row = rows->front();
    // The old layout has seven textures and the current one eight. An empty slot goes in at index
    // 3, so D moves from 3 to 4 and G ends at 7.
    EXPECT_EQ(row.textures, (std::vector<std::string>{"A", "B", "C", "", "D", "E", "F", "G"}));
    // Colours shift the same way, with 0 in the new slot: the old fourth colour, 4, is now at
    // index 4. The 18 values keep their places.
    EXPECT_EQ(row.colors, (std::vector<int>{1, 2, 3, 0, 4, 5, 6, 7}));
    ASSERT_EQ(row.values.size(), 18u);
    EXPECT_FLOAT_EQ(row.values[17], 17.5f);
    EXPECT_EQ(row.shader, "Zelt Shader/Character");
    EXPECT_EQ(PartsMaterialTBL::GetData(8), nullptr);  // a short row is skipped
}

TEST_F(PartsMaterialTest, CurrentRowsAreKeptAndAnUnknownVersionLoadsNothing) {
    const std::vector<std::string> eight = {"A", "B", "C", "D", "E", "F", "G", "H"};
    ASSERT_TRUE(Load("Ver.1\n" + Row(3, eight, 8, 18)));
    EXPECT_EQ(PartsMaterialTBL::GetData(3)->front().textures, eight);
    // Without this the row loaded above would still be in the table and the final count could not
    // show that the second load added nothing.
    PartsMaterialTBL::Inst().Destroy();
    engine::LogCapture log;
    EXPECT_FALSE(Load("Ver.2\n" + Row(3, eight, 8, 18)));
    EXPECT_TRUE(Logged(log, "ShaderConvert find failed! Now.Ver(1), Find.Ver(2)"));
    EXPECT_EQ(PartsMaterialTBL::Inst().count(), 0);
}

TEST(ShaderConvert, GroupsOfTheWrongSizeDoNotConvert) {
    std::vector<int> out;
    // Converter 0 reads the seven-entry layout and converter 1 the eight-entry one, so three and
    // seven entries are each the wrong size. A refused group leaves the output untouched.
    EXPECT_FALSE(Graphics::GetShaderConvert(0)->ConvertShaderColor({1, 2, 3}, out, 0));
    EXPECT_FALSE(Graphics::GetShaderConvert(1)->ConvertShaderColor({1, 2, 3, 4, 5, 6, 7}, out, 0));
    EXPECT_TRUE(out.empty());
    std::vector<float> values;
    EXPECT_TRUE(
        Graphics::GetShaderConvert(0)->ConvertShaderValue(std::vector<float>(18, 2.0f), values, 0.0f));
    // Values have the same length in both layouts, so they come through converter 0 unchanged.
    EXPECT_EQ(values, std::vector<float>(18, 2.0f));
}

TEST_F(PartsMaterialTest, TheShippedTableLoads) {
    engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
    engine::LogCapture log;
    ASSERT_TRUE(PartsMaterialTBL::Inst().Initialize());
    EXPECT_GT(PartsMaterialTBL::Inst().count(), 0);
    // Relies on the shipped table having a row with id 1.
    EXPECT_EQ(PartsMaterialTBL::GetData(1)->front().textures.size(), 8u);
    // Any line logged during the load, even a warning, fails the test.
    EXPECT_TRUE(log.lines().empty());
}

// A clip event added by the relay component reaches the simulation's moment router.
TEST_F(PartsMaterialTest, AClipEventReachesTheSimulationThroughTheRelay) {
    engine::Resources::AddText("Clip/Catch", R"({"length": 1.0})");
    Zelt::Mechanism::AnimatorEvent& router = Zelt::Mechanism::ActorAnimation::AnimEvent();
    // The router is shared, so handlers registered elsewhere are dropped before counting begins.
    router.Remove();
    int moments = 0;
    router.Register(Zelt::Mechanism::AnimatorEvent::Type::AttachBall2Hand, [&moments] { ++moments; });
    std::vector<AnimationEventHandler*> relays;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* fielder = engine::GameObject::Create("Fielder");
        // Kept inactive while the clip, event time and listener are filled in, so that they are
        // all in place when activation starts the components.
        fielder->SetActive(false);
        auto* animation = fielder->AddComponent<engine::Animation>();
        animation->clip = "Clip/Catch";
        auto* relay = fielder->AddComponent<AnimationEventHandler>();
        relay->eventTime = 0.5f;
        relay->groupNo = 3;
        // The chain under test runs from the clip's event to the relay, through this listener to
        // the router, and from there to the counter.
        relay->aniEvent.AddListener([] {
            Zelt::Mechanism::ActorAnimation::AnimEvent().OnEvent(
                Zelt::Mechanism::AnimatorEvent::Type::AttachBall2Hand);
        });
        fielder->SetActive(true);
        relays.push_back(relay);
    }
    // Both fielders name the same clip, yet after both relays are active the first one's clip
    // holds a single event, not one per relay.
    EXPECT_EQ(relays[0]->animation->defaultClip()->events().size(), 1u);
    // The event sits at 0.5 seconds. Twenty frames must stop short of it and forty must pass it,
    // which needs a frame step of roughly 0.0125 to 0.025 seconds.
    Frames(20);
    EXPECT_EQ(moments, 0);
    Frames(20);
    EXPECT_EQ(moments, 2);
    // The handler holds a reference to the local counter, so it must leave the router before this
    // function returns.
    router.Remove();
}

TEST_F(PartsMaterialTest, HeadLookSetsWeightAndTargetInTheLookAtPass) {
    engine::GameObject* character = engine::GameObject::Create("Character");
    auto* animator = character->AddComponent<engine::Animator>();
    auto* look = character->AddComponent<headIK>();
    Frames(1);
    // The pass is called directly, so the expectations do not depend on when the engine would run
    // it.
    look->OnAnimatorIK(0);
    EXPECT_FLOAT_EQ(animator->lookAtWeight(), 0.0f);  // no target: nothing set
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition({1, 2, 3});
    look->Apply(target->transform(), 0.6f);
    look->OnAnimatorIK(0);
    EXPECT_FLOAT_EQ(animator->lookAtWeight(), 0.6f);
    EXPECT_FLOAT_EQ(animator->lookAtPosition().z, 3.0f);
    look->ikActive = false;
    look->fweight = 0.2f;
    // Switching ikActive off does not hold the weight at 0.6 or reset it to zero; the pass still
    // hands fweight to the animator.
    look->OnAnimatorIK(0);
    EXPECT_FLOAT_EQ(animator->lookAtWeight(), 0.2f);
}

// A material row: textures by cached name, colours and numbers, each only where flagged.
TEST_F(PartsMaterialTest, SetMaterialPutsTheFlaggedPropertiesOnTheMaterial) {
    using Zelt::Models::Resource;
    auto skin = std::make_shared<const engine::Texture>("T_Skin_01", 4, 4);
    // Rows hold texture names, not textures, and SetMaterial resolves them through this cache.
    // Only T_Skin_01 is put in it.
    Resource::TextureTable().Add<engine::Texture>("T_Skin_01", skin, true);
    engine::Material material("M_Glove");
    Graphics::ShaderProperty flags;
    Graphics::ShaderMaterial row;
    // Slots 1 and 4 are named in the row but left unflagged, while slot 2 is flagged with a name
    // the cache lacks. Each combination is checked below.
    flags.textures[0] = flags.textures[2] = flags.textures[3] = true;
    row.textures = {"T_Skin_01", "T_Normal", "T_Missing", "", "T_Skin_01"};
    flags.colors[1] = true;
    row.colors[1] = engine::Color32(255, 0, 51, 255);
    row.colors[2] = engine::Color32(1, 2, 3, 4);
    flags.values[0] = flags.values[17] = true;
    row.values[0] = 0.5f;
    row.values[17] = 2.0f;
    row.values[1] = 9.0f;
    engine::LogCapture log;
    // A texture that cannot be found is logged but does not make the call fail, and the remaining
    // properties are still set.
    EXPECT_TRUE(Graphics::SetMaterial(&material, &flags, &row));
    EXPECT_EQ(material.GetTexture("_MainTex"), skin);
    EXPECT_EQ(material.GetTexture("_NMGTex"), nullptr);   // not flagged
    EXPECT_EQ(material.GetTexture("_SubTex1"), nullptr);  // not cached
    EXPECT_TRUE(Logged(log, "texture find failed! : T_Missing"));
    EXPECT_EQ(material.GetTexture("_VarTex1"), nullptr);  // named but not flagged
    // Byte channels become fractions of 255, so 51 turns into 0.2.
    EXPECT_EQ(material.GetColor("_SubCol1"), engine::Color(1.0f, 0.0f, 0.2f, 1.0f));
    // The row has a colour at index 2, but its flag is off, so the material keeps its default.
    EXPECT_EQ(material.GetColor("_SubCol2"), engine::Color::clear());
    EXPECT_FLOAT_EQ(material.GetFloat("_Cutoff"), 0.5f);
    // Values map to properties by position: index 0 is _Cutoff, 1 is _Emission and 17, the last,
    // is _VarCont8.
    EXPECT_FLOAT_EQ(material.GetFloat("_VarCont8"), 2.0f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Emission"), 0.0f);
    // The cache outlives the test, so the texture added above is removed here.
    Resource::cacheMgr().Clear();
}

TEST_F(PartsMaterialTest, SetMaterialWithoutFlagsChangesNothingAndNeedsAllThree) {
    engine::Material material("M_Cap");
    material.SetFloat("_Cutoff", 0.25f);
    Graphics::ShaderProperty none;
    Graphics::ShaderMaterial row;
    // Every value differs from the 0.25 already on the material, so a write that ignored the flags
    // would show up in _Cutoff.
    row.values.fill(1.0f);
    EXPECT_TRUE(Graphics::SetMaterial(&material, &none, &row));
    EXPECT_FLOAT_EQ(material.GetFloat("_Cutoff"), 0.25f);
    engine::LogCapture log;
    EXPECT_FALSE(Graphics::SetMaterial(nullptr, &none, &row));
    EXPECT_FALSE(Graphics::SetMaterial(&material, nullptr, &row));
    EXPECT_FALSE(Graphics::SetMaterial(&material, &none, nullptr));
    // Each of the three refused calls logs exactly one line.
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_TRUE(Logged(log, "material set failed!"));
}

TEST(ShaderQuality, OnlyTheGamesOwnShadersAreCapped) {
    auto character = engine::Shader::Find("Zelt Shader/Character");
    // The shared part of the name is not at the start here, so matching on a prefix alone would
    // miss this shader.
    auto ball = engine::Shader::Find("Legacy/Zelt Shader Ball");
    auto other = engine::Shader::Find("Game/Lit");
    // Shaders are shared objects, so all start from -1; a shader that the quality call skips still
    // shows it afterwards.
    for (auto& shader : engine::Shader::FindAll()) shader->SetMaximumLOD(-1);
    Graphics::SetShaderQuality(Graphics::shaderQuality::_Medium);
    EXPECT_EQ(character->maximumLOD(), 200);
    EXPECT_EQ(ball->maximumLOD(), 200);
    EXPECT_EQ(other->maximumLOD(), -1);
    Graphics::SetShaderQuality(Graphics::shaderQuality::_High);
    // High raises the cap from 200 to 250, so a later call replaces the earlier limit rather than
    // keeping the lower one.
    EXPECT_EQ(character->maximumLOD(), 250);
    // Lifts the caps again so that they do not carry over into other tests.
    for (auto& shader : engine::Shader::FindAll()) shader->SetMaximumLOD(-1);
}

}  // namespace
