#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "app/AppTables.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Transform.h"
#include "foundation/AssetLoader.h"
#include "foundation/EnumName.h"
#include "match/ball/BallManager.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/PlayerRecorder.h"
#include "match/characters/Team.h"
#include "match/flow/BasePlayModule.h"
#include "match/flow/BoxScoreTally.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameModule.h"
#include "match/flow/GameSituation.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/MatchReport.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAnimation.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/actors/AnimatorEvent.h"
#include "match/sim/core/DInvokeManager.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/GameInfo.h"
#include "match/situation/GameScoreboard.h"
#include "match/situation/InningType.h"
#include "model/BatterRecord.h"
#include "tables/BasicsTeamTBL.h"
#include "tests/match/core/ShippedTablesSuite.h"

namespace {

using S = GameStateType;
using ST = Match::GameSituationType;
using P = E_PLAYER_POSITION;

// Three hundred seeded matches in thirty shards of ten, so that ctest runs the shards side by
// side. ctest sets BASEBALL_SEEDED_MATCHES (the matches per shard); run directly, the program
// plays the first match of the first two shards. Under the sanitizers a match takes minutes:
// there the first two shards play the last inning of their first seed.
constexpr int kShards = 30;
constexpr int kMatchesPerShard = 10;
constexpr uint32_t kFirstSeed = 1000;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

int MatchesInShard(int shard) {
    const char* all = std::getenv("BASEBALL_SEEDED_MATCHES");
    if (!kSanitized && all && std::atoi(all) > 0) return std::min(std::atoi(all), kMatchesPerShard);
    return shard < 2 ? 1 : 0;
}

bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// What the test saw of one half-inning.
struct Half {
    int inning = 0;
    InningType type = InningType::Top;
    int outs = 0;
};

// Plays one match frame by frame and checks every rule the match must keep.
class SeededMatch {
  public:
    SeededMatch(Match::HeadlessMatch& match, uint32_t seed, int away, int home) : match(match), seed(seed) {
        engine::LogCapture quiet;
        started = match.Start({seed, away, home, kSanitized ? 9 : 1});
    }
    ~SeededMatch() { deliveries->gm = nullptr; }

    void Play() {
        ASSERT_TRUE(started) << seed;
        GameManager& gm = *match.gameMgr();
        S last = S::None;
        while (!match.isOver() && match.frames < Match::HeadlessMatch::kFrameLimit) {
            match.Step();
            tally.Observe(gm);
            const S state = gm.GetGameState();
            ASSERT_LE(gm.gameInfo->outCount, 3) << seed;
            if (state == last) continue;
            last = state;
            if (state == S::ThrowWait && !deliveries->gm) WatchDeliveries(gm);
            if (state == S::Throw) OnThrow(gm);
            if (state == S::TurnEnd) {
                CheckRunnersAccounted(gm);
                OnTurnEnd(gm);
            }
            if (state == S::BatterAdmission || state == S::Ready2Hit) CheckScorersLeft(gm);
            if (state == S::ChangeInning || state == S::GameEnd) OnHalfEnd(gm);
        }
        ASSERT_TRUE(match.isOver()) << "seed " << seed << " stuck in " << EnumToName(gm.GetGameState());
        CheckNothingWaits(gm);
        CheckDeliveries();
        CheckHalves(gm);
        CheckBoxScore(gm);
        CheckOutsInTheLog(gm);
        CheckRunsAgainstReaches(gm);
    }

  private:
    // Watched from the first pitch on: loading the players empties the handlers. The handler
    // outlives this match, so it keeps only what it shares.
    void WatchDeliveries(GameManager& gm) {
        deliveries->gm = &gm;
        Zelt::Mechanism::ActorAnimation::AnimEvent().Register(
            Zelt::Mechanism::AnimatorEvent::Type::ThrowStart, [watched = deliveries] {
                if (!watched->gm) return;
                const S state = watched->gm->GetGameState();
                if (state != S::ThrowStart && state != S::ThrowDirecting) watched->offCall.push_back(state);
            });
    }
    // The pitcher delivers only when a pitch is called: once it is over, caught or hit, he waits
    // for the next call however long the play or the turn's end takes.
    void CheckDeliveries() const {
        std::string states;
        for (S state : deliveries->offCall) states += " " + std::string(EnumToName(state));
        EXPECT_TRUE(deliveries->offCall.empty()) << "seed " << seed << ": deliveries in" << states;
    }
    void OnThrow(GameManager& gm) {
        onBaseAtPitch.clear();
        for (P role : {P::ePP_RUNNER_1B, P::ePP_RUNNER_2B, P::ePP_RUNNER_3B})
            if (const Match::Player* player = RunnerPlayer(gm, role);
                player && Zelt::Mechanism::Instance::GetRunner(role))
                onBaseAtPitch.emplace_back(role, player);
    }
    // Every runner on base at the pitch ends its play out, home or on a base; on a walk only the
    // runners forced along by those behind them move up, unless ball four got away.
    void CheckRunnersAccounted(GameManager& gm) {
        const Match::GameInfo& info = *gm.gameInfo;
        const bool walk = (info.hitResult() == HitResult::Balls && !info.isWildPitch()) ||
                          info.hitResult() == HitResult::HitByPitch;
        int behind = 0;
        for (const auto& [role, player] : onBaseAtPitch) {
            const Zelt::Mechanism::RunnerAI* runner = Zelt::Mechanism::Instance::GetRunner(role);
            const std::string who = std::to_string(seed) + " inning " + std::to_string(info.inning()) + ": " +
                                    player->name() + " from " + std::string(EnumToName(role));
            ASSERT_NE(runner, nullptr) << who << " vanished";
            const bool onBase = runner->targetBase >= Zelt::Mechanism::MBaseType::Base1 &&
                                runner->targetBase <= Zelt::Mechanism::MBaseType::Base3;
            EXPECT_TRUE(runner->isOut || runner->isScore || onBase || info.outCount >= 3)
                << who << " neither scored, is out nor on a base";
            // Forced when every base behind him is taken: the first so many runners of the list.
            const bool forced = static_cast<int>(role) - static_cast<int>(P::ePP_RUNNER_1B) == behind++;
            if (walk && !forced && !runner->isOut) {
                EXPECT_EQ(runner->targetBase, runner->startBase()) << who << " moved up on a walk unforced";
            }
        }
    }
    void OnTurnEnd(GameManager& gm) {
        const Match::GameInfo& info = *gm.gameInfo;
        if (info.IsNextBatter()) ++platesDone[gm.attackTeam()->curBatter()];
        scoredThisPlay.clear();
        staying.clear();
        int left = 0;
        for (P role : {P::ePP_BATTER, P::ePP_RUNNER_1B, P::ePP_RUNNER_2B, P::ePP_RUNNER_3B}) {
            const Zelt::Mechanism::RunnerAI* runner = Zelt::Mechanism::Instance::GetRunner(role);
            const Match::Player* player = RunnerPlayer(gm, role);
            if (!runner || !player) continue;
            if (runner->isScore) scoredThisPlay.push_back(player);
            if (!runner->isOut && !runner->isScore &&
                runner->targetBase >= Zelt::Mechanism::MBaseType::Base1 &&
                runner->targetBase <= Zelt::Mechanism::MBaseType::Base3)
                staying.push_back(player->name() + " to " + std::string(EnumToName(runner->targetBase)));
            // He reached a base and stays on (or comes around): a time on base.
            const bool onBase = runner->isScore || runner->targetBase >= Zelt::Mechanism::MBaseType::Base1;
            left += onBase && !runner->isOut && !runner->isScore;
            if (role == P::ePP_BATTER && !runner->isOut && onBase) ++timesOnBase[player];
        }
        // The runners on base as the half ends are left there, one still running home at the third
        // out among them: at the third out, or at the run that wins the match in its last half.
        if (info.outCount >= 3 || info.IsGameEnd()) {
            leftOnBase[info.inningType()] += left;
            if (info.outCount < 3) walkOffLeft = left;
        }
        if (info.outCount >= 3) staying.clear();
        if (gm.ballMgr) {
            EXPECT_TRUE(Finite(gm.ballMgr->GetBallPos())) << seed;
        }
        EXPECT_TRUE(std::isfinite(info.impactDistance)) << seed;
        for (int role = 1; role <= static_cast<int>(P::ePP_RUNNER_3B); ++role) {
            const Zelt::Mechanism::Actor* actor = Zelt::Mechanism::Instance::GetActor(static_cast<P>(role));
            if (actor && actor->model && actor->model->gameObject) {
                EXPECT_TRUE(Finite(actor->model->gameObject->transform()->position()))
                    << seed << " " << EnumToName(static_cast<P>(role));
            }
        }
    }
    static const Match::Player* RunnerPlayer(GameManager& gm, P role) {
        if (!gm.playerMgr) return nullptr;
        return role == P::ePP_BATTER ? gm.playerMgr->batter() : gm.playerMgr->GetRunner(role);
    }
    // A runner who scored leaves the bases: none of them is on a base for the next pitch. Every
    // runner who stayed on a base after the play is on one for the next pitch: two runners never
    // end on one base.
    void CheckScorersLeft(GameManager& gm) {
        int onBase = 0;
        for (P role : {P::ePP_RUNNER_1B, P::ePP_RUNNER_2B, P::ePP_RUNNER_3B})
            onBase += Zelt::Mechanism::Instance::GetRunner(role) ? 1 : 0;
        if (!staying.empty()) {
            std::string who;
            for (const std::string& s : staying) who += " " + s + ";";
            EXPECT_EQ(onBase, static_cast<int>(staying.size()))
                << seed << ": stayed on after the play:" << who;
        }
        staying.clear();
        for (P role : {P::ePP_RUNNER_1B, P::ePP_RUNNER_2B, P::ePP_RUNNER_3B}) {
            if (!Zelt::Mechanism::Instance::GetRunner(role)) continue;
            const Match::Player* player = RunnerPlayer(gm, role);
            for (const Match::Player* scored : scoredThisPlay)
                EXPECT_NE(player, scored) << seed << ": " << (player ? player->name() : "?")
                                          << " scored and is still on " << EnumToName(role);
        }
        scoredThisPlay.clear();
    }
    // Every out of a half is named by an entry of the play log.
    void CheckOutsInTheLog(GameManager& gm) {
        std::map<std::pair<int, InningType>, int> outs;
        for (const Match::GameSituationInfo& entry : gm.gameSituation->lstInfo) {
            int n = 0;
            switch (entry.situation) {
                case ST::SO:
                case ST::GO:
                case ST::AO:
                case ST::SF:
                case ST::SAC:
                case ST::OOB:
                case ST::CS:
                    n = 1;
                    break;
                case ST::GDP:
                    n = 2;
                    break;
                case ST::TP:
                    n = 3;
                    break;
                default:
                    break;
            }
            outs[{entry.inning, entry.inningType}] += n;
        }
        for (const Half& h : halves) {
            const int logged = outs[{h.inning, h.type}];
            EXPECT_EQ(logged, h.outs)
                << seed << ": the log of " << (h.type == InningType::Top ? "top " : "bottom ") << h.inning;
        }
    }
    // No batter scores more often than he reaches base.
    void CheckRunsAgainstReaches(GameManager& gm) {
        for (const Match::Team* team : {gm.awayTeam.get(), gm.homeTeam.get()}) {
            for (const Match::Player* batter : team->batters) {
                if (!batter || !batter->recorder) continue;
                const auto reached = timesOnBase.find(batter);
                EXPECT_LE(batter->recorder->GetRecord(BatterRecord::Type::Runs),
                          reached == timesOnBase.end() ? 0 : reached->second)
                    << seed << " " << batter->name();
            }
        }
    }
    void OnHalfEnd(GameManager& gm) {
        const Match::GameInfo& info = *gm.gameInfo;
        halves.push_back({info.inning(), info.inningType(), info.outCount});
    }

    void CheckNothingWaits(GameManager& gm) {
        const auto* module = dynamic_cast<const Match::BasePlayModule*>(gm.gameModule->curModule.get());
        ASSERT_NE(module, nullptr);
        EXPECT_FALSE(module->IsInvoking()) << seed;
        const std::vector<std::string> pending = Zelt::Mechanism::DInvokeManager::PendingKeys();
        EXPECT_TRUE(pending.empty()) << seed << ": " << (pending.empty() ? "" : pending.front());
    }

    // Three outs in every half but a walk-off, the halves in turn, a winner or a tie at the limit.
    void CheckHalves(GameManager& gm) {
        const Match::GameInfo& info = *gm.gameInfo;
        ASSERT_FALSE(halves.empty()) << seed;
        for (size_t i = 0; i + 1 < halves.size(); ++i) {
            EXPECT_EQ(halves[i].outs, 3) << seed << " half " << i;
            const Half& next = halves[i + 1];
            if (halves[i].type == InningType::Top)
                EXPECT_TRUE(next.type == InningType::Bottom && next.inning == halves[i].inning) << seed;
            else
                EXPECT_TRUE(next.type == InningType::Top && next.inning == halves[i].inning + 1) << seed;
        }
        const Half& end = halves.back();
        const bool walkOff = end.type == InningType::Bottom && info.homeScore() > info.awayScore();
        EXPECT_TRUE(walkOff || end.outs == 3) << seed;
        EXPECT_TRUE(end.type == InningType::Bottom || info.homeScore() > info.awayScore()) << seed;
        EXPECT_TRUE(info.homeScore() != info.awayScore() || end.inning == info.inningLimit()) << seed;
        EXPECT_GE(end.inning, kSanitized ? 9 : GameScoreboard::regulationInning) << seed;
    }

    // Outs the side's pitchers must have recorded: those of the halves the other side batted.
    int OutsAgainst(InningType batting) const {
        int outs = 0;
        for (const Half& h : halves) outs += h.type == batting ? h.outs : 0;
        return outs;
    }

    void CheckBoxScore(GameManager& gm) {
        Match::MatchReport report = Match::MatchReport::Gather(gm, seed);
        tally.Fill(report);
        std::map<InningType, std::map<ST, int>> logged;
        for (const Match::GameSituationInfo& entry : gm.gameSituation->lstInfo)
            ++logged[entry.inningType][entry.situation];
        struct Sides {
            const Match::MatchReport::Side& bat;
            const Match::MatchReport::Side& field;
            const Match::Team& team;
            InningType half;
        };
        for (const Sides& s : {Sides{report.away, report.home, *gm.awayTeam, InningType::Top},
                               Sides{report.home, report.away, *gm.homeTeam, InningType::Bottom}}) {
            const auto sumBat = [&](int Match::MatchReport::Batter::*f) {
                return std::accumulate(s.bat.batters.begin(), s.bat.batters.end(), 0,
                                       [&](int n, const auto& b) { return n + b.*f; });
            };
            const auto sumPitch = [&](int Match::MatchReport::Pitcher::*f) {
                return std::accumulate(s.field.pitchers.begin(), s.field.pitchers.end(), 0,
                                       [&](int n, const auto& p) { return n + p.*f; });
            };
            const std::string side = s.bat.club + ", seed " + std::to_string(seed);
            EXPECT_EQ(std::accumulate(s.bat.innings.begin(), s.bat.innings.end(), 0), s.bat.R) << side;
            EXPECT_EQ(sumBat(&Match::MatchReport::Batter::R), s.bat.R) << side;
            EXPECT_EQ(sumPitch(&Match::MatchReport::Pitcher::R), s.bat.R) << side;
            EXPECT_EQ(sumBat(&Match::MatchReport::Batter::H), s.bat.H) << side;
            EXPECT_EQ(sumPitch(&Match::MatchReport::Pitcher::H), s.bat.H) << side;
            EXPECT_EQ(sumPitch(&Match::MatchReport::Pitcher::BB),
                      sumBat(&Match::MatchReport::Batter::BB) + sumBat(&Match::MatchReport::Batter::HBP))
                << side;
            // Every plate appearance was faced by one pitcher; no more strikes than pitches.
            EXPECT_EQ(sumPitch(&Match::MatchReport::Pitcher::BF), sumBat(&Match::MatchReport::Batter::PA))
                << side;
            EXPECT_LE(sumPitch(&Match::MatchReport::Pitcher::strikes),
                      sumPitch(&Match::MatchReport::Pitcher::pitches))
                << side;
            EXPECT_EQ(sumBat(&Match::MatchReport::Batter::GDP), logged[s.half][ST::GDP]) << side;
            EXPECT_LE(s.bat.LOB, 3 * static_cast<int>(s.bat.innings.size())) << side;
            EXPECT_EQ(s.bat.LOB, leftOnBase[s.half]) << side;
            EXPECT_EQ(sumPitch(&Match::MatchReport::Pitcher::SO), sumBat(&Match::MatchReport::Batter::SO))
                << side;
            EXPECT_EQ(sumPitch(&Match::MatchReport::Pitcher::HR), sumBat(&Match::MatchReport::Batter::HR))
                << side;
            EXPECT_EQ(sumPitch(&Match::MatchReport::Pitcher::outs), OutsAgainst(s.half)) << side;
            // A batter who homers has scored.
            for (const Match::MatchReport::Batter& b : s.bat.batters)
                EXPECT_GE(b.R, b.HR) << side << " " << b.name;
            // The play log holds one entry per plate appearance's result.
            std::map<ST, int>& log = logged[s.half];
            EXPECT_EQ(log[ST::HIT] + log[ST::HIT_2B] + log[ST::HIT_3B] + log[ST::HR], s.bat.H) << side;
            EXPECT_EQ(log[ST::HR], sumBat(&Match::MatchReport::Batter::HR)) << side;
            EXPECT_EQ(log[ST::BB], sumBat(&Match::MatchReport::Batter::BB)) << side;
            EXPECT_EQ(log[ST::HBP], sumBat(&Match::MatchReport::Batter::HBP)) << side;
            EXPECT_EQ(log[ST::SO], sumBat(&Match::MatchReport::Batter::SO)) << side;
            // Every plate appearance that ended was recorded once.
            for (const Match::Player* batter : s.team.batters) {
                if (!batter || !batter->recorder) continue;
                const auto done = platesDone.find(batter);
                EXPECT_EQ(batter->recorder->GetRecord(BatterRecord::Type::Bat),
                          done == platesDone.end() ? 0 : done->second)
                    << side << " " << batter->name();
            }
        }
    }

    Match::HeadlessMatch& match;
    uint32_t seed;
    bool started = false;
    std::vector<Half> halves;
    std::map<const Match::Player*, int> platesDone;
    Match::BoxScoreTally tally;
    std::map<const Match::Player*, int> timesOnBase;
    std::vector<const Match::Player*> scoredThisPlay;
    // The runners who ended the last play on a base, and the base.
    std::vector<std::string> staying;
    std::vector<std::pair<P, const Match::Player*>> onBaseAtPitch;
    std::map<InningType, int> leftOnBase;
    struct Deliveries {
        const GameManager* gm = nullptr;
        std::vector<S> offCall;  // the game's state at each delivery made with no pitch called
    };
    std::shared_ptr<Deliveries> deliveries = std::make_shared<Deliveries>();

  public:
    // Runners left on base by the play that won the match before its half's third out.
    int walkOffLeft = 0;
};

class SeededMatchesTest : public ShippedTablesSuite<::testing::TestWithParam<int>> {
  protected:
};

TEST_P(SeededMatchesTest, EachEndsByTheRulesAndItsBoxScoreBalances) {
    const int shard = GetParam();
    const int matches = MatchesInShard(shard);
    if (matches == 0) GTEST_SKIP() << "ctest plays this shard (BASEBALL_SEEDED_MATCHES)";
    std::vector<int> clubs;
    for (const auto& entry : BasicsTeamTBL::Inst().dicData) clubs.push_back(entry.first);
    ASSERT_GE(clubs.size(), 2u);
    Match::HeadlessMatch match;
    for (int n = 0; n < matches; ++n) {
        const uint32_t seed = kFirstSeed + static_cast<uint32_t>(shard * kMatchesPerShard + n);
        // Clubs in turn, each side home and away.
        const size_t a = seed % clubs.size();
        const size_t h = (a + 1 + seed / clubs.size() % (clubs.size() - 1)) % clubs.size();
        SeededMatch(match, seed, clubs[a], clubs[h]).Play();
        match.Stop();
        EXPECT_TRUE(Zelt::Mechanism::DInvokeManager::PendingKeys().empty()) << seed;
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, SeededMatchesTest, ::testing::Range(0, kShards));

struct NamedMatch {
    uint32_t seed;
    int away;
    int home;
};

class NamedMatchesTest : public ShippedTablesSuite<::testing::TestWithParam<NamedMatch>> {};

// Matches that once broke the rules: runners who scored on a two-out home run stayed on their
// bases and scored again (66, 3, 430); a runner put out after a pitch got away was never named
// in the play log (91 to 934); a batter ran on to a base where the runner ahead had stopped, and
// one of the two vanished (120, 133, 162); a club against itself, whose two sides field the same
// cards, counted both sides' pitchers' strikes and batters faced as one (12); a runner on third
// neither scored nor stayed on a pitch that got away (323, 1238, 1243); a lone runner on second
// took third on ball four (570, 598, 1256); a run home on a wild pitch that won the match in
// the ninth gave the batter a single and an at-bat, though his plate appearance never ended
// (2135, 2255).
TEST_P(NamedMatchesTest, KeepsTheRules) {
    if (kSanitized) GTEST_SKIP() << "a whole match takes minutes under the sanitizers";
    const NamedMatch& named = GetParam();
    Match::HeadlessMatch match;
    SeededMatch(match, named.seed, named.away, named.home).Play();
    match.Stop();
}

// Seed 204 ends on a hit in the bottom of the ninth with the bases loaded after the winning run:
// the box score counts those three left on base.
class WalkOffTest : public ShippedTablesSuite<::testing::Test> {};

TEST_F(WalkOffTest, CountsItsRunnersLeftOnBase) {
    if (kSanitized) GTEST_SKIP() << "a whole match takes minutes under the sanitizers";
    Match::HeadlessMatch match;
    SeededMatch walkOff(match, 204, 4, 3);
    walkOff.Play();
    EXPECT_EQ(walkOff.walkOffLeft, 3);
    match.Stop();
}

INSTANTIATE_TEST_SUITE_P(
    Regressions, NamedMatchesTest,
    ::testing::Values(NamedMatch{66, 2, 4}, NamedMatch{3, 1, 4}, NamedMatch{430, 4, 1}, NamedMatch{91, 3, 1},
                      NamedMatch{127, 3, 1}, NamedMatch{182, 1, 3}, NamedMatch{223, 3, 1},
                      NamedMatch{741, 3, 4}, NamedMatch{856, 2, 1}, NamedMatch{934, 4, 1},
                      NamedMatch{120, 1, 2}, NamedMatch{133, 1, 2}, NamedMatch{162, 1, 2},
                      NamedMatch{12, 2, 2}, NamedMatch{323, 4, 2}, NamedMatch{1238, 1, 3},
                      NamedMatch{1243, 3, 1}, NamedMatch{570, 2, 4}, NamedMatch{598, 4, 1},
                      NamedMatch{1256, 3, 2}, NamedMatch{2135, 4, 3}, NamedMatch{2255, 4, 3}),
    [](const ::testing::TestParamInfo<NamedMatch>& info) {
        return "seed" + std::to_string(info.param.seed);
    });

}  // namespace
