/*
 * Spawns skill effects from single table rows and checks where they hang, how long they show and
 * when nothing is made. SetUp gives the home pitcher a model with two attachment points, and most
 * tests pass a row straight to OnSkillEffect and read the spawned effects back from dicFXs under
 * the pitcher's key. Two later tests reach the same spawning from further out, through a fired
 * skill and through the steps of a cut-scene. Clip lengths are tested by running the engine loop
 * for a number of seconds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "match/flow/GameInterface.h"
#include "match/sim/actors/ActorObject.h"
#include "match/skill/GameEffect.h"
#include "match/skill/SkillDirection.h"
#include "match/skill/SkillEffectFX.h"
#include "tests/match/skill/SkillFixture.h"

namespace {

using GS = GameStateType;
using FX = Skill::FXPosition;
using P = E_PLAYER_POSITION;

// The skill fixture's pitcher with a model of two attachment points (his feet's ring and his
// throwing hand) and the shipped effects.
class GameEffectTest : public SkillFixture {
  protected:
    void SetUp() override {
        // Comes first because the base set-up gives the pitcher the actor that the model below is
        // attached to.
        SkillFixture::SetUp();
        // Effects run on the match's clock: seconds here are seconds of play.
        engine::Time::SetTimeScale(1.0f);
        // Effects are made only where frames are drawn.
        wasDrawn = engine::Screen::framesDrawn();
        // This flag is static and outlives the test, so the value read just before is put back in
        // TearDown.
        engine::Screen::SetFramesDrawn(true);
        effects = gm->gameEffect.get();
        owner = home().pitcher();
        // The model is filled while it is still local. After the move this pointer is empty, so
        // the tests reach the model through owner->actor->model.
        auto model = std::make_unique<Zelt::Mechanism::ActorObject>();
        engine::GameObject* body = engine::GameObject::Create("PitcherModel");
        model->gameObject = body;
        model->downsideFX = Child(body, "FX_Down");
        model->throwHand = Child(body, "Hand");
        owner->actor->model = std::move(model);
        // Built from the same player id and side as the owner passed to OnSkillEffect, so Spawned
        // and First look in the list his effects go to.
        key = SkillInfo::MakeKey(owner->playerTID(), owner->isHomeTeam);
    }
    void TearDown() override {
        engine::Screen::SetFramesDrawn(wasDrawn);
        SkillFixture::TearDown();
    }
    static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // The row carries skill id 9201 and the flag true. Tests that pass it straight to
    // OnSkillEffect define no such skill, since the row alone is enough to spawn an effect.
    static SkillFXData Row(FX place, const char* name, int order = 0) {
        return {9201, true, order, place, name};
    }
    // Uses find so that asking adds no entry for the key. Hidden effects count too, because an
    // effect stays in its list after its clip has ended.
    int Spawned() const {
        auto found = effects->dicFXs.find(key);
        return found == effects->dicFXs.end() ? 0 : static_cast<int>(found->second.size());
    }
    // Needs at least one spawned effect: at throws for a missing key, and front on an empty list
    // is undefined. Assert Spawned() before calling it.
    SkillEffectFX* First() const { return effects->dicFXs.at(key).front().get(); }
    static void Seconds(double s) { engine::Engine::Run(s, 1.0 / 60.0); }

    GameEffect* effects = nullptr;
    Match::Player* owner = nullptr;
    std::int32_t key = 0;
    bool wasDrawn = false;
};

TEST_F(GameEffectTest, AnEffectShowsOnItsPointForItsClipAndTheSameEffectAgainRestartsIt) {
    ASSERT_NE(effects, nullptr) << "a match with presentation has its effects";
    effects->OnSkillEffect(Row(FX::DownSide, "FX_SKILL_BUFF"), owner, key);
    ASSERT_EQ(Spawned(), 1);
    SkillEffectFX* fx = First();
    EXPECT_EQ(fx->fxName, "FX_SKILL_BUFF");
    EXPECT_EQ(fx->transform()->parent(), owner->actor->model->downsideFX->transform());
    EXPECT_FLOAT_EQ(fx->length(), 1.2f) << "its clip's length";
    EXPECT_TRUE(fx->gameObject()->activeSelf());
    ASSERT_NE(fx->ani.get(), nullptr);
    EXPECT_TRUE(fx->ani->isPlaying());

    // The clip lasts 1.2 s: at 1.0 s it is still showing, and the further 0.3 s brings it to 1.3
    // s, past its end.
    Seconds(1.0);
    EXPECT_TRUE(fx->gameObject()->activeSelf());
    Seconds(0.3);
    EXPECT_FALSE(fx->gameObject()->activeSelf()) << "hidden once its clip has played";
    EXPECT_FALSE(fx->ani->isPlaying());

    effects->OnSkillEffect(Row(FX::DownSide, "FX_SKILL_BUFF"), owner, key);
    EXPECT_EQ(Spawned(), 1) << "the same effect is shown again, not added";
    EXPECT_TRUE(fx->gameObject()->activeSelf());
    Seconds(1.0);
    // Restarted 1.0 s into its clip. After another second 2.0 s have passed since it was first
    // shown again, more than 1.2, but just 1.0 s since the restart, so it must still be visible.
    effects->OnSkillEffect(Row(FX::DownSide, "FX_SKILL_BUFF"), owner, key);
    Seconds(1.0);
    EXPECT_TRUE(fx->gameObject()->activeSelf()) << "restarting gives it its whole length again";

    effects->OnSkillEffect(Row(FX::ThrowHand, "FX_SKILL_RIVAL"), owner, key);
    EXPECT_EQ(Spawned(), 2) << "another effect of the same owner";
}

TEST_F(GameEffectTest, WhereNoFrameIsDrawnNoEffectIsMade) {
    engine::Screen::SetFramesDrawn(false);
    effects->OnSkillEffect(Row(FX::DownSide, "FX_SKILL_BUFF"), owner, key);
    EXPECT_EQ(Spawned(), 0);
    EXPECT_EQ(owner->actor->model->downsideFX->transform()->childCount(), 0);
}

TEST_F(GameEffectTest, AMissingEffectPlaceOrModelAddsNothing) {
    engine::LogCapture log;
    effects->OnSkillEffect(Row(FX::DownSide, "FX_NOT_SHIPPED"), owner, key);
    EXPECT_TRUE(log.Contains("[FX] Not exist : path(Effect/Skill), fxName(FX_NOT_SHIPPED)"));
    // The name holds a real effect's name behind a path step. It must be reported as missing, not
    // resolved to a file outside the effects' folder.
    effects->OnSkillEffect(Row(FX::DownSide, "../FX_SKILL_BUFF"), owner, key);
    EXPECT_TRUE(log.Contains("fxName(../FX_SKILL_BUFF)")) << "an effect name is no path";
    // SetUp fills the feet and throwing-hand points of the model but no bat, so the place itself
    // cannot be found although the effect exists.
    effects->OnSkillEffect(Row(FX::Bat, "FX_SKILL_BUFF"), owner, key);
    EXPECT_TRUE(log.Contains("[ERROR] Not Find FXPosition(Bat)"));
    EXPECT_EQ(Spawned(), 0);
    // Runs a little more than one frame of 1/60 s before counting children, so that a holder whose
    // removal waits for the end of a frame is gone as well.
    Seconds(0.02);
    EXPECT_EQ(owner->actor->model->downsideFX->transform()->childCount(), 0) << "no empty holder is left";

    effects->OnSkillEffect(Row(FX::Overlay, "FX_SKILL_BUFF"), owner, key);
    EXPECT_EQ(Spawned(), 0) << "no overlay layer without the UI";
    // The catcher has an actor from the base fixture, but SetUp gives a model to the pitcher
    // alone.
    Match::Player* catcher = home().catcher();
    effects->OnSkillEffect(Row(FX::DownSide, "FX_SKILL_BUFF"), catcher,
                           SkillInfo::MakeKey(catcher->playerTID(), true));
    // The index operator makes an empty list for a missing key, so this holds whether or not the
    // call left an entry behind.
    EXPECT_EQ(effects->dicFXs[SkillInfo::MakeKey(catcher->playerTID(), true)].size(), 0u)
        << "a player without a model shows nothing";
}

TEST_F(GameEffectTest, UILayersTakeTheCameraAndOverlayEffects) {
    engine::GameObject* overlay = engine::GameObject::Create("Overlay");
    engine::GameObject* camera = engine::GameObject::Create("Camera901");
    // Static storage lets the lambda below read the array without capturing it.
    static engine::GameObject* layers[2];
    layers[0] = overlay;
    layers[1] = camera;
    GameEffect::uiLayer = [](bool onCamera) { return layers[onCamera ? 1 : 0]; };
    // Must be built while uiLayer is set: the hook is cleared on the next line, yet the effects
    // below still find their layers. Clearing it at once also keeps these layers away from later
    // tests.
    GameEffect onScreen;
    GameEffect::uiLayer = nullptr;
    onScreen.OnSkillEffect(Row(FX::Overlay, "FX_SKILL_BUFF"), owner, key);
    onScreen.OnSkillEffect(Row(FX::Camera, "FX_SKILL_RIVAL"), owner, key);
    ASSERT_EQ(onScreen.dicFXs[key].size(), 2u);
    EXPECT_EQ(onScreen.dicFXs[key][0]->transform()->parent(), overlay->transform());
    EXPECT_EQ(onScreen.dicFXs[key][1]->transform()->parent(), camera->transform());
}

TEST_F(GameEffectTest, ControlEndsEverySpawnedEffectAtOnce) {
    effects->OnSkillEffect(Row(FX::DownSide, "FX_SKILL_BUFF"), owner, key);
    effects->OnSkillEffect(Row(FX::ThrowHand, "FX_SKILL_RIVAL"), owner, key);
    // The call goes to the skill manager, not to the effects, so this also covers the link between
    // them. The effects stay in their list, hidden and stopped.
    skills->OnForceFinish();
    for (const auto& fx : effects->dicFXs[key]) {
        EXPECT_FALSE(fx->gameObject()->activeSelf());
        EXPECT_FALSE(fx->ani->isPlaying());
    }
}

TEST_F(GameEffectTest, AFiredEffectSkillSpawnsItsRowsForTheViewingSide) {
    SkillData& data = Define(9201, Skill::Position::Pitcher, GS::Ready2Hit, Skill::ActionType::Throw);
    data.myFxDatas.push_back(Row(FX::DownSide, "FX_SKILL_BUFF"));
    // The two lists name different effects, so the name of the one spawned tells which list was
    // read. The user plays the away side, and the home pitcher's skill therefore takes the other
    // side's row.
    data.otherFxDatas.push_back({9201, false, 0, FX::DownSide, "FX_SKILL_RIVAL"});
    Own(*owner, {9201});
    // Firing the skill and showing its effects are separate calls, and the second works on what
    // the first has set running.
    skills->OnEffectSkill(GS::Ready2Hit);
    skills->OnEffectSkillFX();
    ASSERT_EQ(Spawned(), 1);
    EXPECT_EQ(First()->fxName, "FX_SKILL_RIVAL") << "the computer's pitcher is the other side's";
}

TEST_F(GameEffectTest, ACutSceneStepSpawnsTheEffectsOfItsOrder) {
    SkillData& data = Define(9201, Skill::Position::Pitcher, GS::ThrowDirecting, Skill::ActionType::Throw);
    data.listData.directionType = Skill::DirectionType::CutScene;
    // Gives order 0 and order 1 a step and an effect each, with different names, so that a step
    // spawning the other's effect would show.
    for (int order = 0; order < 2; ++order) {
        data.directionDatas.push_back({9201, order, "None", 1.0f, "", false});
        data.otherFxDatas.push_back(
            {9201, false, order, FX::DownSide, order == 0 ? "FX_SKILL_5101_0" : "FX_SKILL_5101_1"});
    }
    SkillDirection direction;
    direction.SetDirection(SkillCutSceneInfo(owner, data, false));
    direction.PlayDirection(0);
    ASSERT_EQ(Spawned(), 1);
    EXPECT_EQ(First()->fxName, "FX_SKILL_5101_0");
    // The second step adds its effect behind the first one's, which stays in the list, so the new
    // effect is found at index 1.
    direction.PlayDirection(1);
    ASSERT_EQ(Spawned(), 2);
    EXPECT_EQ(effects->dicFXs[key][1]->fxName, "FX_SKILL_5101_1");
}

}  // namespace
