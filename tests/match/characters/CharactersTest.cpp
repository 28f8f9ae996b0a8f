/*
 * Checks how the players of a match get their models, parts, motions and roles, using the real
 * content directory and a match loaded by the fixture. Loading prepares a hidden character for
 * each card; the Create calls of the player manager then put characters on the field under a role,
 * dressing them and choosing their animator controller. Tests read the outcome through the
 * simulation's actors, the object tree and the log. The frames-drawn switch is set before loading,
 * because it decides whether costume items are loaded, and a derived fixture turns it on.
 */
#include <gtest/gtest.h>

#include <string>

#include "BuildPaths.h"
#include "app/AppTables.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/templates/Template.h"
#include "foundation/AssetLoader.h"
#include "foundation/EnumName.h"
#include "foundation/GameObjectUtil.h"
#include "match/characters/PartsActiveUnits.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAnimation.h"
#include "match/characters/PlayerBiped.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/PlayerObject.h"
#include "match/characters/PlayerParts.h"
#include "match/characters/Team.h"
#include "match/characters/TeamFactory.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameManager.h"
#include "match/flow/Instance.h"
#include "match/flow/RescLoader.h"
#include "match/flow/ResourceCacheManager.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAnimation.h"
#include "match/sim/actors/AnimatorEvent.h"
#include "match/sim/actors/PlayerStateMachineBase.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "model/PlayerBase.h"
#include "startup/Resource.h"
#include "tests/support/World.h"

namespace {

using P = E_PLAYER_POSITION;
using Zelt::Models::Resource;

// Matches part of a line, so a test can name the telling words of a message without its prefix or
// the values around them.
bool Logged(const engine::LogCapture& log, const std::string& text) {
    for (const engine::LogLine& line : log.lines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

// The two first ready-made clubs loaded into a presented match: the Harbor Gulls away, the Ridge
// Foxes at home, with the scene's side roots in place.
class CharactersTest : public testsupport::WorldTest {
  protected:
    // Each test has a fresh world and fresh singletons, so the tables load per test.
    void SetUp() override {
        // The order matters: the drawing switch and content root come first, then the tables, the
        // side roots, the teams and last the match, each step using what was set before it.
        WorldTest::SetUp();
        engine::Screen::SetFramesDrawn(drawn);
        engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
        // Drops assets cached earlier, so that lookups go to the content root just set.
        AssetLoader::UnLoadResc();
        {
            // Keeps the messages of the table loading in a capture of their own, which ends with
            // this block.
            engine::LogCapture quiet;
            AppTables::Initialize();
        }
        engine::Template::ClearCache();
        // Both roots must exist before the match loads, since the prepared characters are parented
        // to them.
        home = engine::GameObject::Create("[_HOME]");
        away = engine::GameObject::Create("[_AWAY]");
        auto data = std::make_shared<DataManager>(GameMode::Editor, GameSubMode::None);
        data->Initialize();
        data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(1, 0, 1, FieldType::Away, "away", true));
        data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(2, 0, 2, FieldType::Home, "home", false));
        // Loading prepares the characters and needs the teams already added. If Initialize fails,
        // the assertion leaves gm null and the test body is not run.
        ASSERT_TRUE(Match::Instance::Initialize(data, nullptr, false));
        Match::Instance::Loading();
        gm = Match::Instance::gameMgr();
    }
    // Takes things down in the reverse sense of SetUp: the match and simulation go before the
    // tables and cached assets they were built from, and the world last. A test may already have
    // destroyed the match, so Destroy is called a second time there.
    void TearDown() override {
        Match::Instance::Destroy();
        Zelt::Mechanism::Instance::Destroy();
        AppTables::Destroy();
        AssetLoader::UnLoadResc();
        engine::Template::ClearCache();
        WorldTest::TearDown();
    }
    // Valid only between a successful SetUp and the destruction of the match, as it goes through
    // gm.
    PlayerManager& players() { return *gm->playerMgr; }
    static engine::GameObject* Slot(engine::GameObject* character, const char* name) {
        return GameObjectUtil::FindChildByName(character, std::string("Parts/") + name);
    }
    // Searches below the "Parts" object only, so an object of the same name elsewhere in the
    // character is not picked up. Gives null when the character has no "Parts".
    static engine::GameObject* Part(engine::GameObject* character, const char* name) {
        engine::GameObject* parts = GameObjectUtil::FindChildByName(character, "Parts");
        return parts ? GameObjectUtil::FindChildByName(parts, name) : nullptr;
    }

    // The item objects bound to a part's slot (beside its drawn gear).
    static std::vector<engine::GameObject*> Items(engine::GameObject* slot, std::string_view item) {
        // Collects every direct child of that name instead of stopping at the first, so that a
        // double binding shows up as a size of 2.
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* child : slot->childObjects())
            if (child->name() == item) found.push_back(child);
        return found;
    }

    bool drawn = false;  // the characters are built with what only shapes the picture
    // Plain pointers set in SetUp; the fixture does not delete what they point to.
    engine::GameObject* home = nullptr;
    engine::GameObject* away = nullptr;
    GameManager* gm = nullptr;
};

// The flag has to be set before the base SetUp, which hands it to the screen and then loads the
// match; set later, the costume items would already have been left out.
class DrawnCharactersTest : public CharactersTest {
  protected:
    void SetUp() override {
        drawn = true;
        CharactersTest::SetUp();
    }
};

// No Create call is made here: the lists, the hidden objects and the cached models all come from
// the loading step in SetUp.
TEST_F(CharactersTest, EveryCardOfBothSidesIsPreparedOnceAndHidden) {
    // Eleven cards a club, each batter or pitcher once: the pitchers are not in the batting order.
    EXPECT_EQ(players().listHomePlayer.size(), 11u);
    EXPECT_EQ(players().listAwayPlayer.size(), 11u);
    for (const PlayerHash& hash : players().listHomePlayer) {
        ASSERT_TRUE(hash.go) << hash.playerTID;
        EXPECT_FALSE(hash.go->activeSelf());
        // Even while hidden, a character hangs under its own side's root.
        EXPECT_EQ(hash.go->transform()->parent(), home->transform());
    }
    EXPECT_EQ(players().listAwayPlayer.front().go->transform()->parent(), away->transform());
    // Models are cached once by file name: one per card (the costume items only where frames are
    // drawn).
    EXPECT_NE(ResourceCacheManager::FindModel("P101_01"), nullptr);
    EXPECT_EQ(ResourceCacheManager::FindModel("Bat_01_A"), nullptr);
    // Source animators are kept by role; the first-base coach has none.
    EXPECT_NE(ResourceCacheManager::FindSrcAnimator(P::ePP_P), nullptr);
    EXPECT_EQ(ResourceCacheManager::FindSrcAnimator(P::ePP_COACH_1B), nullptr);
}

// The handles are copied while the match still exists, because the lists are reached through its
// game manager. A handle turns false once its object is gone.
TEST_F(CharactersTest, TheCharacterCopiesGoWithTheMatch) {
    players().CreatePitcher();
    players().CreateDefender();
    std::vector<engine::Handle<engine::GameObject>> copies;
    for (const auto* list : {&players().listHomePlayer, &players().listAwayPlayer})
        for (const PlayerHash& hash : *list) copies.push_back(hash.go);
    // Both clubs' eleven cards are counted, including those never put on the field.
    ASSERT_EQ(copies.size(), 22u);
    Match::Instance::Destroy();
    // Lets a frame pass before the check, leaving room for destruction that takes effect at the
    // end of a frame.
    Frames(1);
    for (const auto& copy : copies) EXPECT_FALSE(copy);
}

// The object itself is renamed to its role, so a character can be found in the tree by role as
// well as through the simulation's actor.
TEST_F(CharactersTest, TheDefenceAndBatterTakeTheFieldNamedByRoleWithTheirParts) {
    players().CreatePitcher();
    players().CreateDefender();
    players().CreateBatter();
    // Top of the first: the home side fields.
    for (P role : {P::ePP_P, P::ePP_C, P::ePP_1B, P::ePP_SS, P::ePP_CF}) {
        Zelt::Mechanism::Actor* actor = Zelt::Mechanism::Instance::GetActor(role);
        ASSERT_NE(actor, nullptr) << EnumToName(role);
        engine::GameObject* go = actor->model->gameObject.get();
        EXPECT_EQ(go->name(), EnumToName(role));
        EXPECT_EQ(go->transform()->parent(), home->transform());
        EXPECT_TRUE(go->activeSelf());
    }
    // With the home side fielding, the batter comes from the away club and stays under the away
    // root.
    Match::Player* batter = players().batter();
    ASSERT_NE(batter, nullptr);
    engine::GameObject* batterGo = batter->actor->model->gameObject.get();
    EXPECT_EQ(batterGo->name(), "ePP_BATTER");
    EXPECT_EQ(batterGo->transform()->parent(), away->transform());

    // A character carries parts for several roles at once and the role decides which are active:
    // the pitcher has a bat, but switched off. He also gets the projector shadow where the catcher
    // gets the plane.
    engine::GameObject* pitcher = Zelt::Mechanism::Instance::GetActor(P::ePP_P)->model->gameObject.get();
    EXPECT_TRUE(Part(pitcher, "Glove_Pitcher")->activeSelf());
    EXPECT_FALSE(Part(pitcher, "Bat")->activeSelf());
    EXPECT_FALSE(GameObjectUtil::FindChildByName(pitcher, "ShadowPlane")->activeSelf());
    EXPECT_TRUE(GameObjectUtil::FindChildByName(pitcher, "SHProjector")->activeSelf());
    engine::GameObject* catcher = Zelt::Mechanism::Instance::GetActor(P::ePP_C)->model->gameObject.get();
    EXPECT_TRUE(Part(catcher, "Glove_Catcher")->activeSelf());
    EXPECT_FALSE(Part(catcher, "Glove_Pitcher")->activeSelf());
    EXPECT_TRUE(Part(batterGo, "Bat")->activeSelf());
    EXPECT_TRUE(GameObjectUtil::FindChildByName(catcher, "ShadowPlane")->activeSelf());

    // The pitcher becomes a runner's role: the plane replaces the projector.
    players().GetPlayer(P::ePP_P)->playerObject->SwitchPartsRole(P::ePP_RUNNER_1B);
    // The role switch acts on the same object, so the pointer taken before it still shows the new
    // state.
    EXPECT_TRUE(GameObjectUtil::FindChildByName(pitcher, "ShadowPlane")->activeSelf());
    EXPECT_FALSE(GameObjectUtil::FindChildByName(pitcher, "SHProjector")->activeSelf());
}

TEST_F(CharactersTest, TheShadowIsPutUnderThePlayerOnlyWhereFramesAreDrawn) {
    players().CreateDefender();
    Zelt::Mechanism::Actor* catcher = Zelt::Mechanism::Instance::GetActor(P::ePP_C);
    ASSERT_NE(catcher, nullptr);
    engine::GameObject* go = catcher->model->gameObject.get();
    engine::Transform* shadow = GameObjectUtil::FindChildByName(go, "ShadowPlane")->transform();
    const engine::Transform* pelvis = catcher->model->footStep_byPelvis->transform();
    // Both states are tried on one character. The switch is read at each call to
    // RepositionFootStep, so it can be changed after the match was loaded.
    for (bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "drawn" : "headless");
        engine::Screen::SetFramesDrawn(drawn);
        const engine::Vector3 before = shadow->position();
        // The move gives the shadow a position that differs from its proper place. Without drawing
        // it must stay there, 2 higher than before; with drawing it must be brought under the
        // pelvis, at a height of 0.005.
        go->transform()->SetPosition(go->transform()->position() + engine::Vector3{3, 2, 5});
        const engine::Vector3 carried = shadow->position();  // a child, it moves with him
        EXPECT_NEAR(carried.y, before.y + 2, 1e-4f);
        players().GetPlayer(P::ePP_C)->playerObject->RepositionFootStep(true);
        const engine::Vector3 after = shadow->position();
        EXPECT_NEAR(after.x, drawn ? pelvis->position().x : carried.x, 1e-4f);
        EXPECT_NEAR(after.y, drawn ? 0.005f : carried.y, 1e-4f);
        EXPECT_NEAR(after.z, drawn ? pelvis->position().z : carried.z, 1e-4f);
    }
}

// A bound item must follow the skeleton of the character wearing it, so its bones have to lie in
// the batter's own tree and not in the item's template.
TEST_F(DrawnCharactersTest, CostumeItemsAreBoundToTheCharactersOwnBonesByName) {
    players().CreateBatter();
    engine::GameObject* batter = players().batter()->actor->model->gameObject.get();
    engine::GameObject* bat = Part(batter, "Bat");
    ASSERT_NE(bat, nullptr);
    ASSERT_EQ(Items(bat, "Bat_01_A").size(), 1u);
    auto* skin = Items(bat, "Bat_01_A")[0]->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->bones.size(), 2u);
    for (const auto& bone : skin->bones) {
        ASSERT_TRUE(bone);
        EXPECT_TRUE(GameObjectUtil::IsParentObject(batter, bone->gameObject()));
    }
    // The order of the bones counts as well as their number, since a skinned mesh refers to its
    // bones by index.
    EXPECT_EQ(skin->bones[0]->gameObject()->name(), "Bip001 Prop2");
    EXPECT_TRUE(skin->updateWhenOffscreen);
}

// The batter is dressed three times in all: twice as batter and once as a runner. The same object
// is used throughout, so a binding that did not check for an earlier copy would leave several bats
// in the slot.
TEST_F(DrawnCharactersTest, ACharacterDressedAgainKeepsOneCopyOfEachItem) {
    players().CreateBatter();
    engine::GameObject* batter = players().batter()->actor->model->gameObject.get();
    // Each time he comes up to bat (or runs) he is dressed for the role again.
    players().CreateBatter();
    players().SetRunner(P::ePP_RUNNER_1B, 0);
    ASSERT_EQ(players().batter()->actor->model->gameObject.get(), batter);
    EXPECT_EQ(Items(Part(batter, "Bat"), "Bat_01_A").size(), 1u);
    // The item's template is read, never copied or changed.
    engine::GameObject* templ = ResourceCacheManager::FindModel("Bat_01_A");
    // The cached template serves later bindings too, so it must stay outside the character and
    // keep its own bones.
    ASSERT_NE(templ, nullptr);
    EXPECT_FALSE(GameObjectUtil::IsParentObject(batter, templ));
    EXPECT_EQ(GameObjectUtil::FindChildInComponent<engine::SkinnedMeshRenderer>(templ->transform())
                  ->bones[0]
                  ->gameObject()
                  ->name(),
              "Bip001 Prop2");
}

// The items are skinned meshes only: a host that draws no frames neither loads nor binds them,
// and the slots they would hang from are still there.
TEST_F(CharactersTest, CostumeItemsAreLeftOutWhereNoFramesAreDrawn) {
    // The default fixture draws no frames. The bat slot must still exist, because the role code
    // switches it on and off, but it holds no item.
    players().CreateBatter();
    engine::GameObject* batter = players().batter()->actor->model->gameObject.get();
    engine::GameObject* bat = Part(batter, "Bat");
    ASSERT_NE(bat, nullptr);
    EXPECT_TRUE(bat->childObjects().empty());
    EXPECT_EQ(ResourceCacheManager::FindModel("Bat_01_A"), nullptr);
    EXPECT_TRUE(batter->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true).empty());
}

// Dressed again for another role, a character's figure takes its colours again, whatever was
// done to them in between.
TEST_F(DrawnCharactersTest, EachDressingColoursTheFigureAgain) {
    // The colour is wiped between two dressings, so only a fresh colouring can bring it back.
    players().CreateBatter();
    engine::GameObject* batter = players().batter()->actor->model->gameObject.get();
    engine::GameObject* figure = GameObjectUtil::FindChildByName(batter, "Figure");
    ASSERT_NE(figure, nullptr);
    auto* uniform = GameObjectUtil::FindChildByName(figure, "Uniform")->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(uniform && uniform->material());
    const engine::Color dressed = uniform->material()->GetColor("_MainCol");
    // Guards the final comparison: had the uniform been clear from the start, wiping it would
    // change nothing and the test would pass without any colouring.
    ASSERT_NE(dressed, engine::Color::clear());
    uniform->material()->SetColor("_MainCol", engine::Color::clear());
    players().SetRunner(P::ePP_RUNNER_1B, 0);
    // Makes sure the runner is the same object, as the uniform looked up earlier belongs to it.
    ASSERT_EQ(players().GetPlayer(P::ePP_RUNNER_1B)->actor->model->gameObject.get(), batter);
    EXPECT_EQ(uniform->material()->GetColor("_MainCol"), dressed);
}

// The batting order is moved on by hand, from batter 0 to batter 1, before the second call. The
// role name passes to the new batter and the previous one is hidden, so two batters are not
// visible together.
TEST_F(CharactersTest, TheNextBatterTakesThePreviousOnesPlace) {
    players().CreateBatter();
    engine::GameObject* first = players().batter()->actor->model->gameObject.get();
    gm->attackTeam()->curBattingOrder = 1;
    players().CreateBatter();
    engine::GameObject* second = players().batter()->actor->model->gameObject.get();
    ASSERT_NE(first, second);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(second->name(), "ePP_BATTER");
}

// Builds a small item by hand with two bones, one the player's skeleton lacks and one it has, to
// see a partial match.
TEST_F(CharactersTest, ABoneTheModelLacksIsLoggedAndLeftEmpty) {
    players().CreateBatter();
    engine::GameObject* batter = players().batter()->actor->model->gameObject.get();
    engine::GameObject* item = engine::GameObject::Create("Tail_01");
    engine::GameObject* mesh = engine::GameObject::Create("Mesh", item->transform());
    engine::GameObject* tail = engine::GameObject::Create("Bip001 Tail", item->transform());
    engine::GameObject* hand = engine::GameObject::Create("Bip001 R Hand", item->transform());
    auto* source = mesh->AddComponent<engine::SkinnedMeshRenderer>();
    // The missing bone comes first, so a binding that skipped it would move the hand from index 1
    // to index 0.
    source->bones = {tail->transform(), hand->transform()};
    engine::LogCapture log;
    engine::GameObject* bound = PlayerParts::AttachPlayerBone(batter, Part(batter, "Hand"), item);
    ASSERT_NE(bound, nullptr);
    EXPECT_TRUE(Logged(log, "bone Bip001 Tail not found"));
    const auto& bones = bound->GetComponent<engine::SkinnedMeshRenderer>()->bones;
    // The unmatched bone keeps its place as an empty handle, which leaves the indexes of the
    // others right.
    EXPECT_FALSE(bones[0]);
    ASSERT_TRUE(bones[1]);
    EXPECT_TRUE(GameObjectUtil::IsParentObject(batter, bones[1]->gameObject()));
    // This object has no skinned mesh, so there is nothing to bind and the result is null.
    EXPECT_EQ(PlayerParts::AttachPlayerBone(batter, Part(batter, "Hand"), hand), nullptr);
}

// The simulation asks for a length by role and clip name. The swapped clip answers under the name
// of the one it replaces, so the simulation's timing follows the motion actually played.
TEST_F(CharactersTest, ASpecialMotionIsSwappedInAndItsLengthSeenBySimulation) {
    players().CreatePitcher();
    players().CreateDefender();
    // The home starter 251 throws his own delivery; the catcher keeps the defaults.
    EXPECT_FLOAT_EQ(Zelt::Mechanism::Utility::GetPlayerAnimationPlayTime(P::ePP_P, "P_throw_2"), 1.55f);
    EXPECT_FLOAT_EQ(Zelt::Mechanism::Utility::GetPlayerAnimationPlayTime(P::ePP_P, "P_throw_1"), 1.0f);
    EXPECT_FLOAT_EQ(Zelt::Mechanism::Utility::GetPlayerAnimationPlayTime(P::ePP_C, "HD_wait"), 1.6f);
}

// Each role has its own override controller, kept for the player when he leaves the role.
// Returning must restore the identical controller, not an equal new one, or his swapped motions
// would be lost.
TEST_F(CharactersTest, APlayerBackInARoleTakesBackItsControllerWithHisMotionsAndBehaviours) {
    players().CreatePitcher();
    Match::Player* pitcher = players().GetPlayer(P::ePP_P);
    Zelt::Mechanism::Actor* actor = pitcher->actor;
    const auto pitching = actor->actorAnim->animOverrideCtrl();
    ASSERT_TRUE(players().CreatePlayer(pitcher, P::ePP_BATTER, false, true));
    EXPECT_NE(actor->actorAnim->animOverrideCtrl(), pitching);
    ASSERT_TRUE(players().CreatePlayer(pitcher, P::ePP_P, false, false));
    EXPECT_EQ(actor->actorAnim->animOverrideCtrl(), pitching);
    // The animator must run the restored controller too, not merely have it recorded in the
    // actor's animation.
    EXPECT_EQ(actor->animator()->runtimeAnimatorController().get(), pitching.get());
    EXPECT_FLOAT_EQ(Zelt::Mechanism::Utility::GetPlayerAnimationPlayTime(P::ePP_P, "P_throw_2"), 1.55f);
    // State behaviours act on the actor they hold. The non-empty check matters because the loop
    // after it would pass on an empty list.
    const auto behaviours = actor->animator()->GetBehaviours<Zelt::Mechanism::PlayerStateMachineBase>();
    ASSERT_FALSE(behaviours.empty());
    for (const Zelt::Mechanism::PlayerStateMachineBase* behaviour : behaviours)
        EXPECT_EQ(behaviour->actor(), actor);
}

// A second pelvis is nested below the first to show which of two bones with one name is found.
TEST_F(CharactersTest, TheSkeletonIsListedBelowTheRootDummyAtTheFirstLookup) {
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    engine::GameObject* model = engine::GameObject::Create("Model");
    engine::GameObject* root = engine::GameObject::Create("Root_Dummy", model->transform());
    engine::GameObject* pelvis = engine::GameObject::Create("Bip001 Pelvis", root->transform());
    engine::GameObject::Create("Bip001 Pelvis", pelvis->transform());
    PlayerBiped biped;
    // Without a "Root_Dummy" nothing is loaded, and the same object can then be given a proper
    // model.
    biped.LoadBiped(bare, true);
    EXPECT_FALSE(biped.loaded());
    EXPECT_EQ(biped.count(), 0);
    biped.LoadBiped(model, true);
    ASSERT_TRUE(biped.loaded());
    // Added after LoadBiped but before the first FindBone, and still found: the list is made at
    // that first lookup, not at loading.
    engine::GameObject* spine = engine::GameObject::Create("Bip001 Spine", pelvis->transform());
    EXPECT_EQ(biped.FindBone("Root_Dummy"), root);
    EXPECT_EQ(biped.FindBone("Bip001 Pelvis"), pelvis);
    EXPECT_EQ(biped.FindBone("Bip001 Spine"), spine);
    // The list starts at the root dummy, so the object above it is not a bone.
    EXPECT_EQ(biped.FindBone("Model"), nullptr);
    // Root dummy, pelvis and spine: the nested pelvis shares a name with the outer one, which was
    // kept, and adds no entry.
    EXPECT_EQ(biped.count(), 3);
}

// The player's own clip is in place after his first dressing, and applying the motions again must
// leave it there.
TEST_F(CharactersTest, AClipPutOverASwappedOneIsSwappedBackAtTheNextDressing) {
    players().CreatePitcher();
    Match::Player* pitcher = players().GetPlayer(P::ePP_P);
    engine::AnimatorOverrideController* overrides = pitcher->playerAnimation->animOverrideCtrl();
    const auto own = overrides->GetClip("P_throw_2");
    pitcher->playerAnimation->ApplyAnimationClip();  // swaps nothing now
    ASSERT_EQ(overrides->GetClip("P_throw_2"), own);
    // Puts another clip over his own, as a temporary motion would. Taking the pitcher's role again
    // has to restore the clip and with it the length of 1.55 the simulation reads.
    overrides->SetClip("P_throw_2", overrides->GetClip("P_throw_1"));
    ASSERT_TRUE(players().CreatePlayer(pitcher, P::ePP_P, false, false));
    EXPECT_EQ(overrides->GetClip("P_throw_2"), own);
    EXPECT_FLOAT_EQ(Zelt::Mechanism::Utility::GetPlayerAnimationPlayTime(P::ePP_P, "P_throw_2"), 1.55f);
}

// Goes through three ways a swap can fail: an unknown costume, a motion set without an animation
// unit, and a set that cannot be read. Each leaves its own message, and the catcher's default
// length is checked after all three.
TEST_F(CharactersTest, AClipSwapWithoutCostumeSetOrUnitIsLoggedAndKeepsTheDefaults) {
    players().CreateDefender();
    Zelt::Mechanism::Actor* catcher = Zelt::Mechanism::Instance::GetActor(P::ePP_C);
    PlayerAnimation* animation = players().GetPlayer(P::ePP_C)->playerAnimation.get();
    ASSERT_NE(animation, nullptr);
    {
        engine::LogCapture log;
        catcher->uniformTID = 9;  // no such costume
        animation->ApplyAnimationClip();
        EXPECT_TRUE(Logged(log, "default motions kept"));
    }
    // The valid costume is put back first, so that the next two cases get past the costume lookup
    // and fail on the motion set itself.
    catcher->uniformTID = 1;
    const PlayerCostumeData* row = players().GetPlayer(P::ePP_C)->playerBase->partsData();
    // The path is built from the costume row, so the replaced text is the very set this catcher
    // would load.
    const std::string set = "Player/Animator/SpecialMotion/" + row->charName + "/" + row->aniPlayMotionName;
    engine::Resources::AddText(set, R"({"name": "Play_Default"})");
    // Both caches are emptied after each change of the text; otherwise the set read earlier could
    // be used again and the new text would go unseen.
    AssetLoader::UnLoadResc();
    engine::Template::ClearCache();
    {
        engine::LogCapture log;
        animation->ApplyAnimationClip();
        EXPECT_TRUE(Logged(log, "has no animation unit"));
    }
    engine::Resources::AddText(set, "not a template");
    AssetLoader::UnLoadResc();
    engine::Template::ClearCache();
    {
        engine::LogCapture log;
        animation->ApplyAnimationClip();
        EXPECT_TRUE(Logged(log, "no special motion"));
    }
    EXPECT_FLOAT_EQ(Zelt::Mechanism::Utility::GetPlayerAnimationPlayTime(P::ePP_C, "HD_wait"), 1.6f);
}

// The three throw events leave no failure line. StealBase does, which also shows that the capture
// would have caught such a line for the others.
TEST_F(CharactersTest, TheLoadStepWiresTheBallToHandMomentOnly) {
    Zelt::Mechanism::AnimatorEvent& events = Zelt::Mechanism::ActorAnimation::AnimEvent();
    engine::LogCapture log;
    events.OnEvent(Zelt::Mechanism::AnimatorEvent::Type::AttachBall2Hand);
    EXPECT_FALSE(Logged(log, "(AttachBall2Hand) event action failed!"));
    events.OnEvent(Zelt::Mechanism::AnimatorEvent::Type::ThrowStart);
    events.OnEvent(Zelt::Mechanism::AnimatorEvent::Type::ThrowEnd);
    EXPECT_FALSE(Logged(log, "event action failed!"));
    events.OnEvent(Zelt::Mechanism::AnimatorEvent::Type::StealBase);
    EXPECT_TRUE(Logged(log, "(StealBase) event action failed!"));
}

// With the home side fielding, the pitcher is looked up in the home team and the batter in the
// away team's batting order, starting at index 0.
TEST_F(CharactersTest, LookupsByRole) {
    players().CreatePitcher();
    players().CreateDefender();
    players().CreateBatter();
    EXPECT_EQ(players().pitcher(), gm->homeTeam->pitcher());
    EXPECT_EQ(players().batter(), gm->awayTeam->batters[0]);
    // Roles nobody has taken give null, so callers have to check the result.
    EXPECT_EQ(players().GetPlayer(P::ePP_JUDGE_H), nullptr);
    EXPECT_EQ(players().GetPlayer(P::ePP_RUNNER_1B), nullptr);
    // No batter has the index 9999, so the call creates no runner and the role stays empty.
    players().CreateRunner(P::ePP_RUNNER_1B, 9999);
    EXPECT_EQ(players().GetPlayer(P::ePP_RUNNER_1B), nullptr);
    EXPECT_EQ(PlayerManager::GetPlayerParents(P::ePP_COACH_1B, true), nullptr);
    EXPECT_EQ(PlayerManager::GetPlayerParents(P::ePP_JUDGE_H, true), nullptr);
}

}  // namespace
