#include <gtest/gtest.h>

#include <set>

#include "match/core/HeadlessMatch.h"
#include "match/core/MatchReport.h"
#include "match/presentation/SkillDataManager.h"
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

}  // namespace
