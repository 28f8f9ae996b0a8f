/*
 * Plays cut-scene skills step by step and checks their timing, title cards, camera target and the
 * game state they lead to. The first tests drive a SkillDirection by hand with chosen times, so
 * that step boundaries can be hit exactly. The later ones register a play module and change game
 * states on the manager, which makes the module fire skills, pick a waiting cut-scene and stop it
 * again. There the skill must be defined and owned before the state that fires it is entered.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameState.h"
#include "match/flow/SinglePlayModule.h"
#include "match/flow/TutorialPlayModule.h"
#include "match/presentation/GameCamera.h"
#include "match/presentation/GameDirection.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorObject.h"
#include "match/skill/SkillDirection.h"
#include "tests/match/skill/SkillFixture.h"

namespace {

using GS = GameStateType;

class SkillDirectionTest : public SkillFixture {
  protected:
    void SetUp() override {
        SkillFixture::SetUp();
        // Keeps the arguments of every title call, so the size of titles is the number of cards
        // asked for so far.
        gm->gameInterface->uiDelegaters.AttachDelegate("OnSkillCutSceneUI", this,
                                                       [this](const auto& args) { titles.push_back(args); });
        SkillData& data =
            Define(9101, Skill::Position::Pitcher, GS::ThrowDirecting, Skill::ActionType::Throw);
        // Define makes a plain effect skill, so the kind is changed here to get a cut-scene.
        data.listData.directionType = Skill::DirectionType::CutScene;
        // Three steps of 1 s, with the title flag set on the middle one alone.
        for (int order = 0; order < 3; ++order)
            data.directionDatas.push_back({9101, order, "None", 1.0f, "", order == 1});
    }
    const SkillData& data() const { return SkillDataManager::Inst().GetData(9101); }

    std::vector<std::vector<std::any>> titles;
    SkillDirection direction;
};

TEST_F(SkillDirectionTest, APitchersThreeStepsOfASecondEndTheThrowDirectingAfterTwoSeconds) {
    // The steps add up to 3 s, but a pitcher's last step is left out of the time: 3.0 - 1.0 = 2.0.
    direction.SetDirection(SkillCutSceneInfo(home().pitcher(), data(), false));
    EXPECT_FLOAT_EQ(direction.time, 2.0f) << "his last step runs into the pitch";
    direction.PlayThrowDirectingDirection();
    // The update at time 0 starts the first step, which moves nextOrder from 0 to 1.
    direction.OnUpdateThrowDirecting(0.0f);
    EXPECT_EQ(direction.nextOrder, 1);
    direction.Update(0.5f);
    EXPECT_EQ(direction.nextOrder, 1);
    EXPECT_TRUE(titles.empty());
    // 0.5 + 0.6 = 1.1 s passes the first step's 1 s, so the second step starts and brings its
    // title card.
    direction.Update(0.6f);
    EXPECT_EQ(direction.nextOrder, 2);
    ASSERT_EQ(titles.size(), 1u) << "the title card comes with the step that asks for it";
    EXPECT_EQ(std::any_cast<SkillInfo>(titles[0][0]).player, home().pitcher());
    // Just under the time of 2.0 the state must hold; at exactly 2.0 it must change.
    direction.OnUpdateThrowDirecting(1.9f);
    EXPECT_NE(gm->GetGameState(), GS::ThrowDirectingEnd);
    direction.OnUpdateThrowDirecting(2.0f);
    EXPECT_EQ(gm->GetGameState(), GS::ThrowDirectingEnd);
    // Another 1.1 s ends the second step. Starting the last step clears the list and isPlay at
    // once, without waiting for that step's own second to pass.
    direction.Update(1.1f);
    EXPECT_EQ(direction.nextOrder, 3) << "the third step starts about when the throw directing ends";
    EXPECT_FALSE(direction.isPlay);
    EXPECT_TRUE(direction.lstDirData.empty());
    EXPECT_EQ(titles.size(), 1u);
}

// A step's shot follows the skill's owner: a tracing shot aimed at nothing would look past him.
TEST_F(SkillDirectionTest, AStepsShotIsAimedAtTheOwner) {
    ASSERT_NE(gm->gameCamera, nullptr);
    gm->gameCamera->SetLock(false);  // as a league match has it
    SkillData& shot = Define(9102, Skill::Position::Pitcher, GS::ThrowDirecting, Skill::ActionType::Throw);
    shot.listData.directionType = Skill::DirectionType::CutScene;
    shot.directionDatas.push_back({9102, 0, "CAM_PITCHER_FRONT", 1.0f, "", false});
    // With this second step the time is 1.0. A single step, being a pitcher's last, would leave 0,
    // and the update at 0 below would already be at the end.
    shot.directionDatas.push_back({9102, 1, "None", 1.0f, "", false});
    direction.SetDirection(SkillCutSceneInfo(home().pitcher(), shot, false));
    ASSERT_NE(direction.targetPlayer, nullptr);
    // The fixture's actors have no figures: the pitcher gets one.
    auto& model = direction.targetPlayer->model;
    if (!model) model = std::make_unique<Zelt::Mechanism::ActorObject>();
    model->Setting(engine::GameObject::Create("Pitcher"), false);
    direction.OnUpdateThrowDirecting(0.0f);
    EXPECT_EQ(gm->gameCamera->goTarget.get(), model->body ? model->body.get() : model->gameObject.get());
    // The comparison above would also hold if both sides were null, so the target is checked on
    // its own.
    EXPECT_NE(gm->gameCamera->goTarget.get(), nullptr);
}

// The catcher is neither pitcher nor batter, so no target is set. PlayDirection then returns a
// length of 0 and leaves nextOrder alone, while the time still counts all three steps.
TEST_F(SkillDirectionTest, ACutSceneOfAFielderPlaysNoStepsAndIsOverAtOnce) {
    direction.SetDirection(SkillCutSceneInfo(home().catcher(), data(), false));
    EXPECT_EQ(direction.targetPlayer, nullptr);
    EXPECT_FLOAT_EQ(direction.time, 3.0f);
    EXPECT_FLOAT_EQ(direction.PlayDirection(0), 0.0f);
    EXPECT_EQ(direction.nextOrder, 0);
}

// The user bats: a cut-scene skill of his batter fired by the swing.
class HitCutSceneTest : public SkillFixture {
  protected:
    void SetUp() override {
        SkillFixture::SetUp();
        SkillData& data = Define(9102, Skill::Position::Batter, GS::HitDirecting, Skill::ActionType::Swing);
        data.listData.directionType = Skill::DirectionType::CutScene;
        // Four steps of 0.5 s make the 2.0 s expected later, since a batter's last step is counted
        // too.
        for (int order = 0; order < 4; ++order)
            data.directionDatas.push_back({9102, order, "None", 0.5f, "", order == 2});
        Own(*away().curBatter(), {9102});
        // The factory has to be registered before ChangeModule asks for a module of this type.
        GameModule::Register(PlayModuleType::SinglePlay,
                             [] { return std::make_unique<Match::SinglePlayModule>(); });
        gm->ChangeModule(PlayModuleType::SinglePlay, true);
    }
    void TearDown() override {
        // The match goes first, so that no state of its module can change the speed after it is
        // set back.
        SkillFixture::TearDown();
        engine::Time::SetTimeScale(1.0f);  // the module's states set the game speed
    }
};

TEST_F(HitCutSceneTest, TheSwingFiresItsSkillsAndTheBattedBallsDirectingPlaysTheWaitingCutScene) {
    // Writes the field directly, so the state is in place without the work that SetGameState does
    // on entry.
    gm->gameState->state = GS::Throw;
    gm->gameInterface->OnPlaySwing(0);
    ASSERT_EQ(Running(), 1) << "the swing fires the batter's swing skills";
    // The swing leaves the cut-scene skill enabled but not yet played. That waiting skill is what
    // the next state entry picks up.
    EXPECT_EQ(skills->effectInfos[0]->skillState, Skill::State::Enable);

    gm->SetGameState(GS::HitDirecting, true);
    ASSERT_NE(gm->skillDirection, nullptr);
    EXPECT_EQ(gm->direction, static_cast<Match::Direction*>(gm->skillDirection.get()))
        << "the cut-scene plays in place of the common directing";
    EXPECT_EQ(skills->effectInfos[0]->skillState, Skill::State::Action);
    EXPECT_FLOAT_EQ(gm->skillDirection->time, 2.0f) << "a batter's steps all count";
    gm->PhysicsTick();
    EXPECT_TRUE(gm->skillDirection->isPlay) << "its first step started with the state's first update";

    gm->SetGameState(GS::HitDirectingEnd, true);
    EXPECT_FALSE(gm->skillDirection->isPlay) << "leaving the batted ball's directing stops the cut-scene";
    // The skill went to Action when it was picked, so the second entry finds none waiting,
    // although the same state is entered.
    gm->SetGameState(GS::HitDirecting, true);
    EXPECT_EQ(gm->direction, static_cast<Match::Direction*>(gm->gameDirection.get()))
        << "no cut-scene waits: the common directing";
}

// The tutorial's match fires the skills of its admissions and ends them by state as single play does.
class TutorialSkillTest : public SkillFixture {
  protected:
    void SetUp() override {
        SkillFixture::SetUp();
        GameModule::Register(PlayModuleType::TutorialPlay,
                             [] { return std::make_unique<Match::TutorialPlayModule>(); });
        gm->ChangeModule(PlayModuleType::TutorialPlay, true);
    }
    void TearDown() override {
        SkillFixture::TearDown();
        engine::Time::SetTimeScale(1.0f);
    }
};

TEST_F(TutorialSkillTest, TheAdmissionsFireTheirSkillsAndAStateEntryEndsTheOnesWhoseTimeIsOver) {
    Define(9103, Skill::Position::Pitcher, GS::PitcherAdmission, Skill::ActionType::Match);
    Define(9104, Skill::Position::Batter, GS::BatterAdmission, Skill::ActionType::InBat);
    Own(*home().pitcher(), {9103});
    Own(*away().curBatter(), {9104});
    gm->SetGameState(GS::PitcherAdmission, true);
    ASSERT_EQ(Running(), 1) << "the pitcher's admission skill";
    EXPECT_EQ(skills->effectInfos[0]->skillTID(), 9103);
    gm->SetGameState(GS::BatterAdmission, true);
    // Still one, not two: the pitcher's skill is taken out on the same entry that fires the
    // batter's.
    ASSERT_EQ(Running(), 1) << "a skill for the match's state ends at the next entry; the batter's fires";
    EXPECT_EQ(skills->effectInfos[0]->skillTID(), 9104);
}

}  // namespace
