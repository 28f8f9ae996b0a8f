#include <gtest/gtest.h>

#include <set>

#include "match/flow/HeadlessMatch.h"
#include "match/flow/MatchReport.h"
#include "match/skill/SkillDataManager.h"
#include "tables/PlayerDataManager.h"
#include "tests/match/core/ShippedMatchFixture.h"

namespace {

class ShippedSkillsTest : public ShippedMatchFixture {};

// Every skill a shipped card carries is one the skill tables define: it fires at a state, in a
// place, and each effect row is of a kind the match applies.
TEST_F(ShippedSkillsTest, EverySkillTheCardsCarryIsDefined) {
    std::set<int> carried;
    PlayerDataManager::Inst().ForEachLevelData([&](const PlayerLevelData& level) {
        for (int id : level.skill)
            if (id > 0) carried.insert(id);
    });
    ASSERT_FALSE(carried.empty());
    bool steals = false;
    for (int id : carried) {
        const SkillData& data = SkillDataManager::Inst().GetData(id);
        EXPECT_NE(data.invokeState(), GameStateType::None) << id;
        EXPECT_NE(data.position(), Skill::Position::None) << id;
        EXPECT_NE(data.listData.nameTID, 0) << id;
        EXPECT_FALSE(data.effectDatas.empty()) << id;
        for (const SkillEffectData& effect : data.effectDatas)
            steals |= effect.effectType == Skill::EffectType::STEAL;
        if (data.directionType() == Skill::DirectionType::CutScene) {
            EXPECT_FALSE(data.directionDatas.empty()) << id;
        }
    }
    EXPECT_TRUE(steals) << "the computer's runners steal only through skills";
}

TEST_F(ShippedSkillsTest, LoadingTheTablesAgainReplacesTheirRows) {
    const SkillData& data = SkillDataManager::Inst().GetData(5201);
    const size_t conditions = data.conditionDatas.size(), effects = data.effectDatas.size();
    ASSERT_GT(conditions, 0u);
    engine::LogCapture quiet;
    TableManager::Inst().Initialize();
    EXPECT_EQ(data.conditionDatas.size(), conditions);
    EXPECT_EQ(data.effectDatas.size(), effects);
    EXPECT_EQ(data.myFxDatas.size(), 1u);
}

class ShippedSkillsMatchTest : public ShippedTablesSuite<> {};

// Seed 6 of the first two clubs: the away leadoff man walks and steals second on the next batter's
// first pitch, his card's running skill firing as the pitch is thrown.
TEST_F(ShippedSkillsMatchTest, AComputerMatchFiresSkillsOnBothSidesAndItsRunnersSteal) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a whole match takes far too long under the sanitizers";
#endif
    engine::LogCapture quiet;
    Match::HeadlessMatch match;
    ASSERT_TRUE(match.Start({6, 1, 2})) << match.startFault();
    ASSERT_TRUE(match.Run());
    const Match::MatchReport report = Match::MatchReport::Gather(*match.gameMgr(), 6);
    match.Stop();
    EXPECT_GT(report.away.skills, 0);
    EXPECT_GT(report.home.skills, 0);
    ASSERT_TRUE(report.away.plays.contains("SB"));
    EXPECT_GE(report.away.plays.at("SB"), 1);
}

}  // namespace
