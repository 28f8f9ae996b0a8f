#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "match/characters/IGameManager.h"
#include "match/characters/IUtility.h"
#include "match/characters/Player.h"
#include "match/characters/Team.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameRecorder.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/Instance.h"
#include "match/flow/Match.h"
#include "match/flow/MatchReport.h"
#include "match/sim/core/DInvokeManager.h"
#include "match/sim/core/Instance.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InfoContainer.h"
#include "startup/Resource.h"
#include "tables/BasicsTeamTBL.h"
#include "tests/match/core/ShippedTablesSuite.h"

namespace {

// Under the sanitizers a whole match takes minutes: there each plays its last inning.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kStartInning = 9;
#else
constexpr int kStartInning = 1;
#endif

using Sim = Zelt::Mechanism::Instance;

std::string Printed(Match::HeadlessMatch& match, uint32_t seed) {
    const Match::MatchReport report = Match::MatchReport::Gather(*match.gameMgr(), seed);
    nlohmann::json json;
    report.ToJson(json);
    return report.Text() + json.dump();
}

class MatchOwnershipTest : public ShippedTablesSuite<> {
  protected:
    void SetUp() override {
        for (const auto& entry : BasicsTeamTBL::Inst().dicData) clubs.push_back(entry.first);
        ASSERT_GE(clubs.size(), 2u);
    }
    void TearDown() override { Match::Match::SetCurrent(nullptr); }

    Match::HeadlessMatch::Setup SetupOf(uint32_t seed) const {
        return {seed, clubs[0], clubs[1], kStartInning};
    }

    std::string PlayAlone(uint32_t seed) {
        Match::HeadlessMatch match;
        if (!match.Start(SetupOf(seed)) || !match.Run()) return "did not play";
        return Printed(match, seed);
    }

    std::vector<int> clubs;
    engine::LogCapture quiet;
};

TEST_F(MatchOwnershipTest, TwoMatchesOnOneThreadEachOwnTheirPartsAndTheFacadesAnswerFromTheCurrentOne) {
    using Cache = Zelt::Models::Resource::CacheType;
    Match::HeadlessMatch first;
    Match::HeadlessMatch second;
    ASSERT_TRUE(first.Start(SetupOf(31)));
    const int controllers = first.match()->caches().Item(Cache::Animation).Count();
    EXPECT_GT(controllers, 0);
    ASSERT_TRUE(second.Start(SetupOf(32)));
    Match::Match* a = first.match();
    Match::Match* b = second.match();
    ASSERT_TRUE(a && b);
    ASSERT_NE(a, b);
    EXPECT_NE(a->gameMgr(), b->gameMgr());
    EXPECT_NE(a->gameMgr()->gameRecorder.get(), b->gameMgr()->gameRecorder.get());
    EXPECT_NE(a->simulation().ballManager.get(), b->simulation().ballManager.get());
    EXPECT_NE(&a->invokes(), &b->invokes());
    EXPECT_NE(&a->random(), &b->random());
    EXPECT_NE(&a->caches(), &b->caches());

    // Each side hands its players the match they play in, whichever is current.
    for (const Match::Match* m : {a, b})
        for (const Match::Team* side : {m->gameMgr()->awayTeam.get(), m->gameMgr()->homeTeam.get()})
            for (const Match::Player* player : side->batters) {
                ASSERT_NE(player, nullptr);
                EXPECT_EQ(player->gameMgr, m->gameMgr());
            }

    // The one started last is current; a scope makes the other current and back.
    EXPECT_EQ(Match::Match::Current(), b);
    EXPECT_EQ(Match::Instance::gameMgr(), b->gameMgr());
    {
        const Match::Match::Scope current(a);
        EXPECT_EQ(Match::Instance::gameMgr(), a->gameMgr());
        EXPECT_EQ(static_cast<GameManager*>(IUtility::gameMgr), a->gameMgr());
        EXPECT_EQ(static_cast<GameManager*>(Match::GameRecorder::gameMgr), a->gameMgr());
        EXPECT_EQ(IGameManager::Current(), a->gameMgr());
        EXPECT_EQ(Sim::BALL_MANAGER(), a->simulation().ballManager.get());
        EXPECT_EQ(Sim::DEFENSE_MANAGER(), a->simulation().defenseManager.get());
        // The records beneath the flow find the current match's too.
        EXPECT_EQ(Match::GameInfo::Current(), a->gameMgr()->gameInfo.get());
        EXPECT_EQ(Zelt::Mechanism::InfoContainer::Current(), a->simulation().Info.get());
    }
    EXPECT_EQ(Match::GameInfo::Current(), b->gameMgr()->gameInfo.get());
    EXPECT_EQ(Zelt::Mechanism::InfoContainer::Current(), b->simulation().Info.get());
    EXPECT_EQ(Match::Match::Current(), b);
    EXPECT_EQ(Sim::BALL_MANAGER(), b->simulation().ballManager.get());

    // Draws and delayed calls go to the current match alone.
    const engine::Random::Source untouched = a->random();
    engine::Random::NextUInt();
    EXPECT_TRUE(untouched == a->random());
    Zelt::Mechanism::DInvokeManager::Invoke(
        "Second", [] {}, 60.0f);
    EXPECT_TRUE(Zelt::Mechanism::DInvokeManager::IsInvoking("Second"));
    {
        const Match::Match::Scope current(a);
        EXPECT_FALSE(Zelt::Mechanism::DInvokeManager::IsInvoking("Second"));
        Zelt::Mechanism::DInvokeManager::Invoke(
            "First", [] {}, 60.0f);
    }

    // Destroying the second leaves none current and the first whole.
    GameManager* const manager = a->gameMgr();
    Match::GameRecorder* const recorder = manager->gameRecorder.get();
    const Match::Team* const away = manager->awayTeam.get();
    second.Stop();
    EXPECT_EQ(second.match(), nullptr);
    EXPECT_EQ(Match::Match::Current(), nullptr);
    EXPECT_EQ(Match::Instance::gameMgr(), nullptr);
    EXPECT_EQ(Match::GameInfo::Current(), nullptr);
    EXPECT_EQ(Sim::BALL_MANAGER(), nullptr);
    ASSERT_EQ(first.match(), a);
    EXPECT_EQ(a->gameMgr(), manager);
    EXPECT_EQ(manager->gameRecorder.get(), recorder);
    EXPECT_EQ(manager->awayTeam.get(), away);
    EXPECT_EQ(a->caches().Item(Cache::Animation).Count(), controllers);
    EXPECT_TRUE(untouched == a->random());
    const Match::Match::Scope current(a);
    EXPECT_EQ(Match::Instance::gameMgr(), manager);
    EXPECT_TRUE(Zelt::Mechanism::DInvokeManager::IsInvoking("First"));
    EXPECT_EQ(Sim::BALL_MANAGER(), a->simulation().ballManager.get());
}

// Only the current match is stepped: the host world is the thread's, and a match finds its ball
// and players there by name, so two matches are played side by side on two threads
// (SideBySideTest), not on one.
TEST_F(MatchOwnershipTest, AMatchOfItsOwnPlaysAsTheSeedPlaysAndLeavesNoneCurrent) {
    const std::string alone = PlayAlone(35);
    EXPECT_EQ(alone.find("did not"), std::string::npos);
    EXPECT_EQ(Match::Match::Current(), nullptr);
    EXPECT_EQ(PlayAlone(35), alone);
}

// A scope sets a match only when it changes one; whatever its block made current, the match before
// comes back with its draws, and a scope of none leaves no match's source drawn from.
TEST(MatchScopeTest, TheMatchBeforeComesBackWithItsDrawsWhateverTheBlockMadeCurrent) {
    const engine::Random::Source thread = engine::Random::ThreadSource();
    {
        Match::Match a;
        Match::Match b;
        auto drawsFrom = [](Match::Match& match) {
            const engine::Random::Source before = match.random();
            engine::Random::NextUInt();
            return !(before == match.random());
        };
        Match::Match::SetCurrent(&a);
        {
            const Match::Match::Scope same(&a);
            EXPECT_EQ(Match::Match::Current(), &a);
            EXPECT_TRUE(drawsFrom(a));
            Match::Match::SetCurrent(&b);
            EXPECT_TRUE(drawsFrom(b));
            EXPECT_FALSE(drawsFrom(a));
        }
        EXPECT_EQ(Match::Match::Current(), &a);
        EXPECT_TRUE(drawsFrom(a));
        {
            const Match::Match::Scope none(nullptr);
            EXPECT_EQ(Match::Match::Current(), nullptr);
            EXPECT_FALSE(drawsFrom(a));
            EXPECT_FALSE(drawsFrom(b));
        }
        EXPECT_EQ(Match::Match::Current(), &a);
        EXPECT_TRUE(drawsFrom(a));
        Match::Match::SetCurrent(nullptr);
    }
    engine::Random::ThreadSource() = thread;
}

}  // namespace
