#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "foundation/EnumName.h"
#include "foundation/GameSetting.h"
#include "match/flow/GameManager.h"
#include "match/flow/HeadlessMatch.h"
#include "match/presentation/CameraActionType.h"
#include "match/presentation/GameCamera.h"
#include "match/presentation/ProjectorItem.h"
#include "match/presentation/TeamProjectorManager.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/Instance.h"
#include "match/situation/GameInfo.h"
#include "screens/match/MatchScenes.h"
#include "tests/match/core/ShippedTablesSuite.h"
#include "tests/support/World.h"
#include "ui/AppMaster.h"

namespace {

using S = GameStateType;
using P = E_PLAYER_POSITION;

// What the camera and the directing did: each scene played ("scene (group)") and each shot
// taken ("shot TYPE as KIND").
struct Staging {
    std::vector<std::string> steps;
    // The markers shown when the ball went live: in the attacking side's colour, in the fielding side's.
    int runnerMarkers = -1;
    int fielderMarkers = -1;
    // The most fielders' markers shown at once while the ball was live.
    int mostFielderMarkers = 0;
    bool sawTraceHit = false;
    engine::Vector3 start;
    bool cameraMoved = false;
};

// Seed 1917 between the first two clubs: the third batter of the match singles to right field and a
// runner scores, as the play-by-play of `baseball --seed 1917 --log` shows.
class MatchDirectingTest : public ShippedTablesSuite<> {
  protected:
    void SetUp() override {
        ensureData = std::exchange(AppMaster::ensureData, nullptr);
        engine::LogCapture quiet;
        GameSetting::Initialize();
        MatchScenes::Register();
        clubs = Match::HeadlessMatch::Clubs();
        ASSERT_GE(clubs.size(), 2u);
    }
    void TearDown() override {
        engine::LogCapture quiet;
        match.Stop();
        AppMaster::ensureData = ensureData;
    }
    // Plays seed 1917 up to the batter after the single and keeps what was staged from the single's
    // batter on.
    Staging StageTheSingle() {
        Staging staged;
        engine::LogCapture log;
        EXPECT_TRUE(match.Start({1917, clubs[0], clubs[1]})) << match.startFault();
        GameManager* gm = match.gameMgr();
        if (!gm || !gm->gameCamera) return staged;
        int batters = 0;
        size_t seen = 0;
        std::string shot;
        S last = S::None;
        for (int frame = 0; frame < 50 * 60 * 20 && !match.isOver(); ++frame) {
            const S state = gm->GetGameState();
            if (state != last && state == S::BatterAdmission && ++batters == 4) break;
            last = state;
            for (; seen < log.lines().size(); ++seen) {
                const std::string& line = log.lines()[seen].text;
                if (batters == 3 && line.rfind("[DIRECTION] ", 0) == 0 &&
                    line.find("motion") == std::string::npos)
                    staged.steps.push_back(line.substr(12));
            }
            const GameCamera& camera = *gm->gameCamera;
            if (batters == 3 && !camera.cameraType().empty() && camera.cameraType() != shot) {
                shot = camera.cameraType();
                staged.steps.push_back("shot " + shot + " as " +
                                       std::string(EnumToName(camera.actionType())));
                staged.start = camera.cameraObject()->transform()->position();
            }
            if (batters == 3 && state == S::Control && staged.runnerMarkers < 0) {
                staged.runnerMarkers = Markers("Projector_Order");
                staged.fielderMarkers = Markers("Projector_My");
            }
            if (batters == 3 && state == S::Control)
                staged.mostFielderMarkers = std::max(staged.mostFielderMarkers, Markers("Projector_My"));
            if (batters == 3 && camera.actionType() == CameraActionType::TraceHit) {
                staged.sawTraceHit = true;
                staged.cameraMoved |= camera.cameraObject()->transform()->position() != staged.start;
            }
            match.Step();
        }
        EXPECT_EQ(batters, 4) << "the batter after the single came up";
        EXPECT_GE(gm->gameInfo->awayScore(), 1) << "the single drove a runner in";
        return staged;
    }

    // Shown markers under the players whose projector carries that material.
    static int Markers(const std::string& material) {
        int n = 0;
        for (P role : kRoles) {
            const ProjectorItem* item = ItemOf(role);
            if (item && item->gameObject()->activeSelf() && item->projector->material &&
                item->projector->material->name == material)
                ++n;
        }
        return n;
    }
    static ProjectorItem* ItemOf(P role) {
        const Zelt::Mechanism::Actor* actor = Zelt::Mechanism::Instance::GetActor(role);
        engine::GameObject* mount = actor && actor->model ? actor->model->projectorRoot.get() : nullptr;
        if (!mount || mount->transform()->childCount() == 0) return nullptr;
        return mount->transform()->GetChild(0)->gameObject()->GetComponent<ProjectorItem>();
    }
    static constexpr P kRoles[] = {
        P::ePP_P,  P::ePP_C,  P::ePP_1B,     P::ePP_2B,        P::ePP_3B,        P::ePP_SS,       P::ePP_LF,
        P::ePP_CF, P::ePP_RF, P::ePP_BATTER, P::ePP_RUNNER_1B, P::ePP_RUNNER_2B, P::ePP_RUNNER_3B};

    testsupport::TempDataDir dir;
    std::vector<int> clubs;
    Match::HeadlessMatch match;
    void (*ensureData)() = nullptr;
};

TEST_F(MatchDirectingTest, ASingleToRightWithARunnerScoringIsStagedAsTheTablesGiveForTheSeed) {
    const Staging staged = StageTheSingle();
    // The right-handed batter's admission (group 1 of 2, drawn: the shot from in front of him),
    // the pitcher's view while he waits for each of his two pitches (the computer bats; the
    // shot is taken once), then the defence camera's low trace (group 1 of 2, drawn) for the ball
    // in play; its runner scoring has no scene of its own.
    const std::vector<std::string> expected = {"BatterAdmission_R (1)",
                                               "shot CAM_BATTER_FRONT as TraceTarget",
                                               "PitcherView (1)",
                                               "shot CAM_PITCHER_VIEW as PitcherView",
                                               "PitcherView (1)",
                                               "DefenseCamera (1)",
                                               "shot CAM_DEFENSE_LOW as TraceHit"};
    EXPECT_EQ(staged.steps, expected);
    EXPECT_TRUE(staged.sawTraceHit) << "the defence camera follows the ball";
    EXPECT_TRUE(staged.cameraMoved) << "and moves while it does";
    // Neither side is the user's: the runners' markers take the other side's colour, the
    // fielder's the opposite one. The batter and the runner on second, and the right fielder.
    EXPECT_EQ(staged.runnerMarkers, 2);
    EXPECT_EQ(staged.fielderMarkers, 1);
    match.Stop();
    EXPECT_EQ(StageTheSingle().steps, expected) << "the same seed stages the same play";
}

TEST_F(MatchDirectingTest, WhereFramesAreDrawnTheFielderTheBallIsThrownToIsMarkedToo) {
    const Staging headless = StageTheSingle();
    match.Stop();
    engine::Screen::SetFramesDrawn(true);
    const Staging drawn = StageTheSingle();
    engine::Screen::SetFramesDrawn(false);
    EXPECT_EQ(drawn.steps, headless.steps) << "drawing changes nothing of the play";
    // Headless only the fielder who fields the ball is marked, as the ball goes live; drawn, the
    // marker follows his throw to the next one.
    EXPECT_EQ(headless.mostFielderMarkers, 1);
    EXPECT_EQ(drawn.mostFielderMarkers, 2);
}

TEST_F(MatchDirectingTest, TheLastThreeFieldersWithTheBallKeepTwoMarkersShown) {
    StageTheSingle();
    TeamProjectorManager* projectors = match.gameMgr()->teamProjectorMgr.get();
    ASSERT_NE(projectors, nullptr);
    projectors->ClearThrowCather();
    projectors->SetCatcher(P::ePP_1B);
    projectors->SetCatcher(P::ePP_1B);
    EXPECT_EQ(projectors->prevCatcher, P::ePP_NONE) << "the same fielder twice changes nothing";
    projectors->SetCatcher(P::ePP_2B);
    projectors->SetCatcher(P::ePP_3B);
    ASSERT_NE(ItemOf(P::ePP_1B), nullptr);
    EXPECT_FALSE(ItemOf(P::ePP_1B)->gameObject()->activeSelf())
        << "the third fielder hides the first's marker";
    EXPECT_TRUE(ItemOf(P::ePP_2B)->gameObject()->activeSelf());
    EXPECT_TRUE(ItemOf(P::ePP_3B)->gameObject()->activeSelf());
    projectors->SetActive(false);
    projectors->ClearThrowCather();
    EXPECT_FALSE(ItemOf(P::ePP_3B)->gameObject()->activeSelf());
}

}  // namespace
