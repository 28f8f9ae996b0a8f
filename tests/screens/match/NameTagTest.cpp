#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Screen.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "foundation/GameSetting.h"
#include "match/characters/ETCActiveUnits.h"
#include "match/characters/Player.h"
#include "match/characters/Team.h"
#include "match/flow/GameManager.h"
#include "match/flow/HUDManager.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/Instance.h"
#include "match/presentation/GameCamera.h"
#include "screens/match/HUDNameTag.h"
#include "screens/match/HeadupNameTagItem.h"
#include "screens/match/MatchScenes.h"
#include "tests/screens/match/DrawnMatchSuite.h"
#include "ui/AppMaster.h"
#include "ui/UIComponentTypes.h"

namespace {

using S = GameStateType;

// A computer match drawn through the match scene.
class NameTagTest : public DrawnMatchSuite {
  protected:
    void SetUp() override {
        engine::LogCapture quiet;
        DrawnMatchSuite::SetUp();
        ASSERT_TRUE(StartMatch(5));
    }
    // The suite's world outlives a test: what one turns on is off again for the next.
    void TearDown() override {
        engine::Screen::SetFramesDrawn(false);
        DrawnMatchSuite::TearDown();
    }
    Match::HUDNameTag* Tags() {
        HUDManager* hud = match.gameMgr() ? match.gameMgr()->hudManager.get() : nullptr;
        return hud ? dynamic_cast<Match::HUDNameTag*>(hud->nameTag.get()) : nullptr;
    }
    bool Shown() {
        Match::HUDNameTag* tags = Tags();
        return tags && !tags->lstItem.empty() && tags->lstItem.front() &&
               tags->lstItem.front()->gameObject()->activeSelf();
    }
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 50 * 60 * 20 && !match.isOver(); ++i) {
            if (done()) return true;
            match.Step();
        }
        return false;
    }
    // Expects every shown tag to face the camera; how many were checked.
    int CheckFacing(int frame) {
        const engine::Transform& eye = *Match::Instance::Cam::gameCamera()->cam()->transform();
        int checked = 0;
        for (const auto& item : Tags()->lstItem) {
            if (!item || !item->gameObject()->activeInHierarchy()) continue;
            EXPECT_NEAR(engine::Vector3::Dot(item->transform()->forward(), eye.forward()), -1.0f, 1e-4f)
                << "frame " << frame;
            ++checked;
        }
        return checked;
    }
    static engine::Transform* Anchor(const Match::Player& player) {
        Unit::Character::ETCActiveUnits* units = player.unit_ETCActive();
        return units ? units->transform_hud() : nullptr;
    }
};

// Over every fielder and the batter (and the runners) a tag with level and name hangs, under the
// player's head-up anchor; the tags show only while a batted ball is in play, and each character
// keeps its one tag from batter to batter.
TEST_F(NameTagTest, TagsHangOverTheFieldersAndTheBatterWhileABallIsInPlayAndAreMadeOnce) {
    Match::HUDNameTag* tags = Tags();
    ASSERT_NE(tags, nullptr) << "a drawn match has its name tags";
    ASSERT_TRUE(StepUntil([&] { return match.gameMgr()->GetGameState() == S::Ready2Hit; }));
    ASSERT_GE(tags->lstItem.size(), 10u);
    ASSERT_LE(tags->lstItem.size(), 13u);
    const Match::Team* defense = match.gameMgr()->defenseTeam();
    std::set<const Match::Player*> tagged;
    for (const auto& item : tags->lstItem) {
        ASSERT_TRUE(item);
        EXPECT_FALSE(item->gameObject()->activeSelf()) << "hidden until a ball is in play";
        ASSERT_NE(item->player, nullptr);
        tagged.insert(item->player);
        EXPECT_EQ(item->text_Name->text, item->player->name());
        EXPECT_EQ(item->transform()->parent(), Anchor(*item->player));
    }
    for (int at = 1; at <= 9; ++at)
        EXPECT_TRUE(tagged.count(defense->GetDefender(static_cast<PlayerPosition>(at)))) << at;
    EXPECT_TRUE(tagged.count(match.gameMgr()->attackTeam()->curBatter()));

    ASSERT_TRUE(StepUntil([&] { return Shown(); })) << "a fair ball shows them";
    for (const auto& item : tags->lstItem) EXPECT_TRUE(item->gameObject()->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return !Shown(); })) << "the turn's end hides them";
    ASSERT_TRUE(StepUntil([&] { return match.gameMgr()->GetGameState() == S::Ready2Hit; }));
    for (const auto& item : tags->lstItem) {
        ASSERT_TRUE(item);
        EXPECT_EQ(Anchor(*item->player)->childCount(), 1) << "one tag a character";
    }
}

// While shown and frames are drawn, every tag faces the camera, frame after frame, as the camera
// and the players move.
TEST_F(NameTagTest, ShownTagsKeepFacingTheCameraInDrawnFrames) {
    engine::Screen::SetFramesDrawn(true);
    Match::HUDNameTag* tags = Tags();
    ASSERT_NE(tags, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Shown(); }));
    int checked = 0;
    for (int frame = 0; frame < 120 && Shown(); ++frame, match.Step()) checked += CheckFacing(frame);
    EXPECT_GT(checked, 100);
}

// A host that draws no frames leaves the tags as they stand; once it draws, the next frame turns
// every shown tag to the camera, and they keep facing it.
TEST_F(NameTagTest, TagsTurnToTheCameraFromTheFirstDrawnFrame) {
    ASSERT_FALSE(engine::Screen::framesDrawn()) << "a headless host draws no frames";
    ASSERT_TRUE(StepUntil([&] { return Shown(); }));
    for (int frame = 0; frame < 30 && Shown(); ++frame) match.Step();
    ASSERT_TRUE(Shown());
    const engine::Transform& eye = *Match::Instance::Cam::gameCamera()->cam()->transform();
    int away = 0;
    for (const auto& item : Tags()->lstItem)
        if (item && item->gameObject()->activeInHierarchy() &&
            engine::Vector3::Dot(item->transform()->forward(), eye.forward()) > -1.0f + 1e-4f)
            ++away;
    EXPECT_GT(away, 0) << "undrawn, the tags were not turned";

    engine::Screen::SetFramesDrawn(true);
    match.Step();
    int checked = 0;
    for (int frame = 0; frame < 60 && Shown(); ++frame, match.Step()) checked += CheckFacing(frame);
    EXPECT_GT(checked, 10);
}

}  // namespace
