/*
 * Plays level-up presentations through the event queue and checks the panel's steps against game
 * time. Each test pushes an event holding a card before and after the level-up, lets a set number
 * of seconds pass, and reads the gauge, groups or model from the panel the queue opened. Tables,
 * queue and UI are shared singletons, so what a test puts into them is taken out again at its end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/AppData.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/GameObjectUtil.h"
#include "model/ExpupDirectInfo.h"
#include "screens/management/EffectCharacterGroupUI.h"
#include "screens/management/EffectLevelupGroupUI.h"
#include "screens/management/EffectPlayerLevelupUI.h"
#include "screens/management/PlayerDetailStatusGroupUI.h"
#include "tables/PlayerCostumeTBL.h"
#include "tables/PlayerLevelTBL.h"
#include "tests/screens/management/LineupFixture.h"
#include "ui/BatterStateGroupUI.h"
#include "ui/ContentsColorTBL.h"
#include "ui/FuncEventManager.h"
#include "ui/MainUI.h"

namespace {

// A level-up of batter 3 from level 1 (10 tokens to the next level) to 2, played by the queue.
class LevelupEffectTest : public LineupFixture {
  protected:
    void SetUp() override {
        LoadPlayers(4, 0);
        // Each row starts with the player and the level, and its fourth value is the tokens to the
        // next level. Player 3 needs 10 at level 1, which fills the gauge; player 4 needs 0, which
        // gives the empty gauge.
        engine::Resources::AddText("TBL/KQ/PlayerLevel",
                                   "3,1,p3,10,0,100,0,0,0,0,0,0\n3,2,p3,0,0,0,0,0,0,0,0,0\n"
                                   "4,1,p4,0,0,0,0,0,0,0,0,0\n4,2,p4,0,0,0,0,0,0,0,0,0\n");
        ASSERT_TRUE(PlayerLevelTBL::Inst().Initialize());
        BuildCards();
        // The cards of this league stand for the shared data: the panels must not load the app's.
        AppData::SetIsValid(true);
        MainUI::SettingUI();
        EffectPlayerLevelupUI::Bind();
    }
    // The queue and the action hook are static and would carry over into the next test. They are
    // cleared before the base fixture takes down the cards that queued events were made from.
    void TearDown() override {
        FuncEventManager::Inst().Clear();
        ExpupDirectInfo::onAction = nullptr;
        AppData::SetIsValid(false);
        LineupFixture::TearDown();
    }
    static std::shared_ptr<ExpupDirectInfo> LevelUp(int id) {
        auto expup = std::make_shared<ExpupDirectInfo>();
        // Two separate clones, so setting level 2 on one leaves both the earlier state and the
        // fixture's card as they were.
        expup->prevBase = Card(id)->Clone();
        expup->currBase = Card(id)->Clone();
        expup->currBase->SetLevel(2);
        return expup;
    }
    static EffectPlayerLevelupUI* Panel() {
        return MainUI::GetUI<EffectPlayerLevelupUI>(UI::EffectLevelUpUI);
    }
    static float Gauge() { return Panel()->levelupGroupUI->slider_Token->value(); }
};

TEST_F(LevelupEffectTest, TheGaugeDrainsInAboutASecondThenTheSecondStepShowsAndTwoNextsClose) {
    std::shared_ptr<ExpupDirectInfo> expup = LevelUp(3);
    int finished = 0;
    FuncEventManager::Inst().PushEvent(expup);
    // The queue wraps the finish; count it on top.
    EventActionFinish queued = expup->onFinish();
    expup->SetOnFinish([&, queued](const std::shared_ptr<IEventAction>& ev) {
        ++finished;
        if (queued) queued(ev);
    });
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->isActive());
    EXPECT_EQ(Gauge(), 10.0f);
    EXPECT_EQ(Panel()->levelupGroupUI->slider_Token->maxValue(), 10.0f);
    // The gauge holds for about a second and then drains for about another. At 0.9 s it is still
    // 10; at 1.5 s it is near 5, hence the bounds 3 and 7; at 2.1 s it is 0. The second step
    // follows after one more second, before 3.2 s.
    Seconds(0.9);
    EXPECT_EQ(Gauge(), 10.0f);
    Seconds(0.6);
    // About half-way down half a second into the drain.
    EXPECT_GT(Gauge(), 3.0f);
    EXPECT_LT(Gauge(), 7.0f);
    EXPECT_EQ(Panel()->levelupGroupUI->label_Token->color(), ContentsColorTBL::GetColor(1));
    Seconds(0.6);
    EXPECT_EQ(Gauge(), 0.0f);
    EXPECT_EQ(Panel()->levelupGroupUI->label_Token->color(), ContentsColorTBL::GetColor(3));
    EXPECT_FALSE(Panel()->secondGroupUI->activeSelf());
    Seconds(1.1);
    EXPECT_FALSE(Panel()->levelupGroupUI->isActive());
    EXPECT_TRUE(Panel()->secondGroupUI->activeSelf());
    EXPECT_FALSE(Panel()->firstGroupUI->activeSelf());
    // The second step shows the card's status as it was; its next waits until it has shown a while.
    PlayerDetailStatusGroupUI* status = Panel()->detailStatusGroupUI.get();
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->isActive());
    EXPECT_TRUE(status->batterGroupUI->isActive());
    // Pressed too early on purpose: the status must stay. The same call 2.6 s later hides it but
    // leaves the panel open for its own next.
    status->OnNext();
    EXPECT_TRUE(status->isActive());
    Seconds(2.6);
    status->OnNext();
    EXPECT_FALSE(status->isActive());
    EXPECT_TRUE(Panel()->isActive());
    Panel()->OnNext();
    EXPECT_FALSE(Panel()->isActive());
    // The panel is already closed here. The count is read after both calls, so together they must
    // finish the event once, not twice.
    EffectPlayerLevelupUI::CloseBox();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(FuncEventManager::Inst().lstEvents.empty());
}

TEST_F(LevelupEffectTest, AnEmptyGaugeEndsAtOnceAndTheGroupHidesAfterTheTwoWaits) {
    FuncEventManager::Inst().PushEvent(LevelUp(4));
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Gauge(), 0.0f);
    // Without a drain just the two waits of about a second remain, so the second step is there by
    // 2.1 s instead of 3.2 s.
    Seconds(2.1);
    EXPECT_FALSE(Panel()->levelupGroupUI->isActive());
    EXPECT_TRUE(Panel()->secondGroupUI->activeSelf());
}

// Player 3 wears a shipped costume: its model stands under the presentation facing the viewer, on
// the UI layer, playing the touch animation; player 4 has no costume row and shows no model.
TEST_F(LevelupEffectTest, ThePlayersModelInItsCostumeStandsThroughThePresentation) {
    engine::Resources::AddText("TBL/KQ/PlayerCostume",
                               "3,1,960001,961001,0,0,0,0,0,0,0,0,0,0,0,P101,P101_01,Contents_Default,"
                               "Play_Default,ICON_P101_01,1\n");
    ASSERT_TRUE(PlayerCostumeTBL::Inst().Initialize());
    FuncEventManager::Inst().PushEvent(LevelUp(3));
    ASSERT_NE(Panel(), nullptr);
    EffectCharacterGroupUI* character = Panel()->characterGroupUI.get();
    ASSERT_NE(character, nullptr);
    Seconds(0.2);
    engine::GameObject* model = character->player();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->transform()->parent(), character->transform());
    EXPECT_NEAR(model->transform()->localEulerAngles().y, 180.0f, 0.01f);
    EXPECT_EQ(model->layer(), static_cast<int>(LAYER::DEFAULT_UI));
    ASSERT_NE(character->ani(), nullptr);
    EXPECT_EQ(character->ani()->GetInteger("i"), 1);
    EXPECT_EQ(character->modelPath, "Player/Model/P101");

    // The first presentation is closed before the next is pushed. The character pointer is kept
    // across both, so the group is reused and must have dropped the old model for a player without
    // a costume.
    Panel()->OnClose();
    FuncEventManager::Inst().PushEvent(LevelUp(4));
    Seconds(0.2);
    EXPECT_EQ(character->player(), nullptr);
    EXPECT_TRUE(Panel()->isActive());
    // The costume table is a singleton too, and the fixture's TearDown above does not name it, so
    // its row is removed here.
    PlayerCostumeTBL::Inst().Destroy();
}

}  // namespace
