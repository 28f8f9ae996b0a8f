/*
 * Plays whole seeded matches in which the away side is driven through the batting and pitching
 * panels, then checks the batting totals of both sides. Play starts one match, hands the away side
 * over to the panels, steps it to its end and gathers a report. The test adds each report's two
 * sides to separate Rates, prints them, and compares strike-out share and runs per game with fixed
 * bands when the sample is large enough.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "foundation/GameSetting.h"
#include "match/characters/Team.h"
#include "match/characters/TeamInfo.h"
#include "match/flow/GameManager.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/Instance.h"
#include "match/flow/MatchReport.h"
#include "screens/match/GamePlayScene.h"
#include "screens/match/MatchBatterUI.h"
#include "screens/match/MatchPitcherUI.h"
#include "screens/match/MatchScenes.h"
#include "screens/match/PanelBatterPlayer.h"
#include "screens/match/PitcherPanelAI.h"
#include "tests/screens/match/DrawnMatchSuite.h"
#include "tests/support/World.h"
#include "ui/AppMaster.h"
#include "ui/GamePlaySceneUI.h"
#include "ui/UIComponentTypes.h"

namespace {

// One side's batting totals over many matches.
struct Rates {
    int games = 0, PA = 0, SO = 0, R = 0;

    // Plate appearances are counted as at-bats plus walks, so a batter with 4 AB, 1 BB and 1 SO
    // adds 5 to PA and 1 to SO.
    void Add(const Match::MatchReport::Side& side) {
        ++games;
        R += side.R;
        for (const auto& b : side.batters) PA += b.AB + b.BB, SO += b.SO;
    }
    double strikeOutShare() const { return PA > 0 ? static_cast<double>(SO) / PA : 0.0; }
    double runsPerGame() const { return games > 0 ? static_cast<double>(R) / games : 0.0; }
};

// An unset or empty variable gives the fallback; text that does not start with a number reads as
// 0, as atoi has it.
int EnvInt(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

// Seeded matches with the away side the device user's, played through its panels by the two
// computer players: it bats by taps and pitches with the stick. Its batting, and the computer's
// against its pitching, are held to the league bands of the match's own computer.
// BASEBALL_PANEL_MATCHES sets how many (one by default; the bands are checked from 100 on) and
// BASEBALL_PANEL_FIRST_SEED the first seed.
class PanelRatesTest : public DrawnMatchSuite {
  protected:
    // One match through the panels; false when it did not end.
    bool Play(uint32_t seed, Match::MatchReport& report) {
        engine::LogCapture quiet;
        if (!StartMatch(seed)) return false;
        engine::GameObject* events = engine::GameObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::StandaloneInputModule>();
        engine::GameObject* scene = engine::GameObject::Find("GamePlayScene");
        // A missing scene leaves root null, which leaves pitcher null, so one check below covers
        // both.
        GamePlaySceneUI* root = scene ? scene->GetComponent<GamePlayScene>()->sceneUI() : nullptr;
        MatchPitcherUI* pitcher = root ? root->At<MatchPitcherUI>(GamePlaySceneUI::Pitcher) : nullptr;
        if (!pitcher) return false;
        Match::Team* away = Match::Instance::awayTeam();
        away->teamInfo->myTeam = true;
        away->controlType = ControlType::Player;
        auto* batter = events->AddComponent<PanelBatterPlayer>();
        batter->batterUI = root->At<MatchBatterUI>(GamePlaySceneUI::Batter);
        auto* thrower = pitcher->gameObject()->AddComponent<PitcherPanelAI>();
        thrower->SetPanel(pitcher);
        // The pitching player gets the match's own seed, so it is seeded differently from match to
        // match.
        thrower->Seed(seed);
        // The loop can also end at the frame limit or on a failed Step; only isOver counts as a
        // finished match.
        for (int frame = 0; frame < Match::HeadlessMatch::kFrameLimit && !match.isOver(); ++frame)
            if (!match.Step()) break;
        const bool over = match.isOver();
        // Gathered before Stop, while the match still has its manager to read from.
        if (over) report = Match::MatchReport::Gather(*match.gameMgr(), seed);
        engine::Input::Reset();
        // Taken before Stop because the object may be gone afterwards: the handle can then be
        // asked, where the raw pointer could not.
        const engine::Handle<engine::GameObject> left(events);
        match.Stop();
        if (engine::GameObject* go = left.get()) engine::GameObject::Destroy(go);
        return over;
    }
};

TEST_F(PanelRatesTest, AMatchPlayedThroughThePanelsKeepsTheLeagueRates) {
    const int matches = EnvInt("BASEBALL_PANEL_MATCHES", 1);
    const int first = EnvInt("BASEBALL_PANEL_FIRST_SEED", 1);
    Rates panels, computer;
    for (int i = 0; i < matches; ++i) {
        Match::MatchReport report;
        // Seeds run on from the first: three matches from seed 10 play 10, 11 and 12. The first
        // unfinished one ends the test.
        ASSERT_TRUE(Play(static_cast<uint32_t>(first + i), report)) << "seed " << first + i;
        panels.Add(report.away);
        computer.Add(report.home);
    }
    std::printf(
        "%d matches from seed %d: through the panels %d PA, %d K (%.1f %%), %.2f runs a game; "
        "the computer's side %d PA, %d K (%.1f %%), %.2f runs a game\n",
        matches, first, panels.PA, panels.SO, 100.0 * panels.strikeOutShare(), panels.runsPerGame(),
        computer.PA, computer.SO, 100.0 * computer.strikeOutShare(), computer.runsPerGame());
    EXPECT_GT(panels.PA, 30 * matches);
    // A few matches scatter too widely for the bands, so short runs check only the plate
    // appearances.
    if (matches < 100) return;
    for (const Rates* side : {&panels, &computer}) {
        EXPECT_GE(side->strikeOutShare(), 0.18);
        EXPECT_LT(side->strikeOutShare(), 0.27);
        EXPECT_GE(side->runsPerGame(), 3.5);
        EXPECT_LE(side->runsPerGame(), 5.2);
    }
}

}  // namespace
