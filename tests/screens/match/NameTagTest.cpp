#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "foundation/GameSetting.h"
#include "match/characters/ETCActiveUnits.h"
#include "match/characters/Team.h"
#include "match/core/GameManager.h"
#include "match/core/HUDManager.h"
#include "match/core/HeadlessMatch.h"
#include "match/core/Player.h"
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

}  // namespace
