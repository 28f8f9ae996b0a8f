#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/LogCapture.h"
#include "match/flow/GameManager.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/MatchReport.h"
#include "tables/BasicsTeamTBL.h"
#include "tests/match/core/ShippedTablesSuite.h"

namespace {

// Under the sanitizers a whole match takes minutes: there each plays its last inning.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kStartInning = 9;
#else
constexpr int kStartInning = 1;
#endif

struct Fixture {
    uint32_t seed;
    int away;
    int home;
};

// What the command line prints of the match: its box score and its report.
std::string Play(const Fixture& f) {
    engine::LogCapture quiet;
    Match::HeadlessMatch match;
    if (!match.Start({f.seed, f.away, f.home, kStartInning})) return "did not start";
    if (!match.Run()) return "did not end";
    const Match::MatchReport report = Match::MatchReport::Gather(*match.gameMgr(), f.seed);
    nlohmann::json json;
    report.ToJson(json);
    return report.Text() + json.dump();
}

// Each fixture played on a thread of its own, all at once.
std::vector<std::string> PlaySideBySide(const std::vector<Fixture>& fixtures) {
    std::vector<std::string> printed(fixtures.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < fixtures.size(); ++i)
        threads.emplace_back([&, i] {
            printed[i] = Play(fixtures[i]);
            Match::HeadlessMatch::ReleaseThread();
        });
    for (std::thread& thread : threads) thread.join();
    return printed;
}

class SideBySideTest : public ShippedTablesSuite<> {
  protected:
    void SetUp() override {
        for (const auto& entry : BasicsTeamTBL::Inst().dicData) clubs.push_back(entry.first);
        ASSERT_GE(clubs.size(), 2u);
    }
    std::vector<int> clubs;
};

TEST_F(SideBySideTest, TwoMatchesOnTwoThreadsEachPrintWhatTheyPrintAlone) {
    const std::vector<Fixture> fixtures = {{21, clubs[0], clubs[1]}, {22, clubs[1], clubs[0]}};
    const std::vector<std::string> together = PlaySideBySide(fixtures);
    for (size_t i = 0; i < fixtures.size(); ++i) {
        EXPECT_EQ(together[i], Play(fixtures[i])) << "seed " << fixtures[i].seed;
        EXPECT_EQ(together[i].find("did not"), std::string::npos) << together[i];
    }
    EXPECT_NE(together[0], together[1]);
}

// The same seed on both threads at once: neither draws from the other's random source.
TEST_F(SideBySideTest, OneSeedOnTwoThreadsAtOncePlaysOneMatch) {
    const Fixture fixture{23, clubs[0], clubs[1]};
    const std::vector<std::string> together = PlaySideBySide({fixture, fixture});
    EXPECT_EQ(together[0], together[1]);
    EXPECT_EQ(together[0], Play(fixture));
}

}  // namespace
