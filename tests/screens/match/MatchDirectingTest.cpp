#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Transform.h"
#include "foundation/GameSetting.h"
#include "match/core/GameInfo.h"
#include "match/core/GameManager.h"
#include "match/core/HeadlessMatch.h"
#include "match/presentation/CameraActionType.h"
#include "match/presentation/GameCamera.h"
#include "screens/match/MatchScenes.h"
#include "tests/match/core/ShippedTablesSuite.h"
#include "tests/support/World.h"
#include "ui/AppMaster.h"

namespace {

using S = GameStateType;

// What the camera and the directing did: each scene played ("scene (group)") and each shot
// taken ("shot TYPE as KIND").
struct Staging {
    std::vector<std::string> steps;
    bool sawTraceHit = false;
    engine::Vector3 start;
    bool cameraMoved = false;
};

// Seed 6 between the first two clubs: the third batter of the match singles to right field and a
// runner scores, as the play-by-play of `baseball --seed 6 --log` shows.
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
    // Plays seed 6 up to the batter after the single and keeps what was staged from the single's
    // batter on.
    Staging StageTheSingle() {
        Staging staged;
        engine::LogCapture log;
        EXPECT_TRUE(match.Start({6, clubs[0], clubs[1]})) << match.startFault();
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
                if (batters == 3 && line.rfind("[DIRECTION] ", 0) == 0 && line.find("motion") == std::string::npos)
                    staged.steps.push_back(line.substr(12));
            }
            const GameCamera& camera = *gm->gameCamera;
            if (batters == 3 && !camera.cameraType().empty() && camera.cameraType() != shot) {
                shot = camera.cameraType();
                staged.steps.push_back("shot " + shot + " as " + std::string(EnumToName(camera.actionType())));
                staged.start = camera.cameraObject()->transform()->position();
            }
            if (batters == 3 && camera.actionType() == CameraActionType::TraceHit) {
                staged.sawTraceHit = true;
                staged.cameraMoved |= camera.cameraObject()->transform()->position() != staged.start;
            }
            match.Step();
        }
        EXPECT_EQ(batters, 4) << "the batter after the single came up";
        EXPECT_GE(gm->gameInfo->awayScore(), 2) << "the single drove a runner in";
        return staged;
    }

    testsupport::TempDataDir dir;
    std::vector<int> clubs;
    Match::HeadlessMatch match;
    void (*ensureData)() = nullptr;
};

TEST_F(MatchDirectingTest, ASingleToRightWithARunnerScoringIsStagedAsTheTablesGiveForTheSeed) {
    const Staging staged = StageTheSingle();
    // The right-handed batter's admission (group 1 of 2, drawn), the pitcher's view while he
    // waits for the pitch (the computer bats), then the defence camera's low trace (group 1 of 2,
    // drawn) for the ball in play; its runner scoring has no scene of its own.
    const std::vector<std::string> expected = {"BatterAdmission_R (1)", "shot CAM_BATTER_FRONT as TraceTarget",
                                               "PitcherView (1)",       "shot CAM_PITCHER_VIEW as PitcherView",
                                               "DefenseCamera (1)",     "shot CAM_DEFENSE_LOW as TraceHit"};
    EXPECT_EQ(staged.steps, expected);
    EXPECT_TRUE(staged.sawTraceHit) << "the defence camera follows the ball";
    EXPECT_TRUE(staged.cameraMoved) << "and moves while it does";
    match.Stop();
    EXPECT_EQ(StageTheSingle().steps, expected) << "the same seed stages the same play";
}

}  // namespace
