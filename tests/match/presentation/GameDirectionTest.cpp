/*
 * Checks how GameDirection chooses a scene from a weighted condition table and chains the scene
 * that follows. Rows with the same scene and link number form one group, while link -1 marks a
 * lead-in that plays ahead of the chosen group. PlayDirection returns the length of what it chose,
 * or 0 for nothing, and leaves any follow-up in nextDirectionType. The caller stores that length
 * in directionTime, and Update starts the follow-up once the engine's time has passed it. Group
 * lengths in the table differ on purpose, so a returned time tells which group was drawn.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "match/presentation/GameDirection.h"
#include "tables/E_PLAYER_POSITION.h"
#include "tables/IngameDirectionConditionTBL.h"
#include "tests/support/World.h"

namespace {

// Writes one table row; columns the tests do not vary are filled with 0 or "-". A follow-up of "-"
// names none, and a condition of 0 leaves the row unconditional.
std::string Row(const std::string& type, int link, const std::string& cam, float time,
                const std::string& next, int weight, int condition = 0, int value = 0) {
    return type + "," + std::to_string(link) + "," + cam + ",0," + std::to_string(time) + ",0,-,0,0,0," +
           std::to_string(condition) + "," + std::to_string(value) + ",0,0,0,0," + next + "," +
           std::to_string(weight) + "\n";
}

class GameDirectionTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        // A fixed seed keeps the draws the same from run to run, so the count checks cannot fail
        // now and then.
        engine::Random::InitState(7);
        // In Wait_01 and Wait_02 a group's seconds equal its link number, which Draws relies on.
        // Start's first group holds a row with an unknown condition, and Lineup_Att's longer row
        // has weight 0.
        engine::Resources::AddText(
            "TBL/Machanism/IngameDirectionCondition",
            Row("Wait_01", 1, "CAM_FIRST", 1, "-", 30) + Row("Wait_01", 2, "CAM_SECOND", 2, "-", 20) +
                Row("Wait_02", 1, "CAM_FIRST", 1, "-", 150) + Row("Wait_02", 2, "CAM_SECOND", 2, "-", 50) +
                Row("Wait_03", -1, "CAM_LEAD", 1, "-", 100) + Row("Start", 1, "CAM_FIRST", 1, "-", 100) +
                Row("Start", 1, "CAM_FIRST", 1, "-", 100, 7, 0) + Row("Start", 2, "CAM_SECOND", 3, "-", 100) +
                Row("Lineup_Att", 1, "CAM_A", 1, "abc", 100) +
                Row("Lineup_Att", 1, "CAM_LONGER", 2.5f, "-", 0) +
                Row("Lineup_Def", 1, "CAM_FIRST", 1, "Default", 100) +
                Row("Default", 1, "CAM_SECOND", 2, "-", 100) +
                Row("Balls", -1, "CAM_LEAD", 0.5f, "Default", 100) +
                Row("Balls", 1, "CAM_FIRST", 1.5f, "-", 100) +
                Row("GameEnd", 1, "CAM_FIRST", 1, "-", 100, 99, 123));
        AssetLoader::UnLoadResc();
        // The table is a shared instance, so rows from an earlier test are dropped before it reads
        // this text.
        IngameDirectionConditionTBL::Inst().Destroy();
        ASSERT_TRUE(IngameDirectionConditionTBL::Inst().Initialize());
    }
    // How often each group of the scene was chosen in n requests; -1 counts nothing played.
    std::map<int, int> Draws(IngameDirectionType type, int n) {
        std::map<int, int> chosen;
        for (int i = 0; i < n; ++i) {
            const float time = direction.PlayDirection(type, E_PLAYER_POSITION::TOTAL);
            // The length, cut to a whole number, serves as the group's key. This works for scenes
            // whose groups last 1 s and 2 s; a group of 0.5 s would be counted under 0.
            ++chosen[time == 0.0f ? -1 : static_cast<int>(time)];
        }
        return chosen;
    }

    GameDirection direction;
};

TEST_F(GameDirectionTest, WeightsUnderAHundredAreChancesWithRoomForNothing) {
    std::map<int, int> chosen = Draws(IngameDirectionType::Wait_01, 4000);
    // Weights of 30 and 20 leave 50 of 100 for nothing: 4000 requests give about 2000 empty, 1200
    // of group 1 and 800 of group 2.
    EXPECT_NEAR(chosen[-1], 2000, 150);
    EXPECT_NEAR(chosen[1], 1200, 120);
    EXPECT_NEAR(chosen[2], 800, 100);
}

TEST_F(GameDirectionTest, WeightsOverAHundredAlwaysPlayOneInProportion) {
    std::map<int, int> chosen = Draws(IngameDirectionType::Wait_02, 4000);
    // With a total of 200, the weights 150 and 50 become shares of 3/4 and 1/4, and no room is
    // left for nothing.
    EXPECT_EQ(chosen.count(-1), 0u);
    EXPECT_NEAR(chosen[1], 3000, 150);
    EXPECT_NEAR(chosen[2], 1000, 150);
}

TEST_F(GameDirectionTest, AScenesOnlyLeadInPlaysNothing) {
    // The lead-in's own length of 1 s must not be returned, as there is no group for it to lead
    // into.
    EXPECT_EQ(direction.PlayDirection(IngameDirectionType::Wait_03, E_PLAYER_POSITION::TOTAL), 0.0f);
    EXPECT_EQ(direction.PlayDirection("NoSuchScene", E_PLAYER_POSITION::TOTAL), 0.0f);
}

TEST_F(GameDirectionTest, AValueOfNoMemberNamesNoScene) {
    // Takes Contend_home as the last member; a member added after it would make the middle value a
    // valid scene.
    for (const int value : {-1, static_cast<int>(IngameDirectionType::Contend_home) + 1, 1000})
        EXPECT_EQ(direction.PlayDirection(static_cast<IngameDirectionType>(value), E_PLAYER_POSITION::TOTAL),
                  0.0f)
            << value;
}

TEST_F(GameDirectionTest, AGroupWithAFailingRowIsSkippedWholeAndAnUnknownConditionIsLogged) {
    engine::LogCapture log;
    // Both groups weigh 100, so if the failing group could still be drawn, its 1 s would almost
    // surely turn up within 20 requests.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(direction.PlayDirection(IngameDirectionType::Start, E_PLAYER_POSITION::TOTAL), 3.0f);
    EXPECT_TRUE(log.Contains("not exist direction condition : 7"));
    EXPECT_EQ(direction.PlayDirection(IngameDirectionType::GameEnd, E_PLAYER_POSITION::TOTAL), 0.0f)
        << "no player stands at the position";
}

TEST_F(GameDirectionTest, AGroupLastsItsLongestRowAndShortNamesCountForNothing) {
    // Set beforehand, so that an empty name afterwards proves the request cleared it.
    direction.nextDirectionType = "Pending";
    // The two rows form one group that lasts 2.5 s, the longer of 1 and 2.5, even though the
    // longer row has no weight of its own.
    EXPECT_EQ(direction.PlayDirection(IngameDirectionType::Lineup_Att, E_PLAYER_POSITION::TOTAL), 2.5f);
    EXPECT_TRUE(direction.nextDirectionType.empty()) << "a follow-up of 3 characters is none";
}

TEST_F(GameDirectionTest, TheLeadInPlaysBeforeTheChosenGroup) {
    engine::LogCapture log;
    // The result is the chosen group's 1.5 s, not the lead-in's 0.5 s and not their sum of 2 s.
    EXPECT_EQ(direction.PlayDirection(IngameDirectionType::Balls, E_PLAYER_POSITION::TOTAL), 1.5f);
    EXPECT_EQ(direction.nextDirectionType, "Default")
        << "the lead-in's follow-up, the chosen one naming none";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "[DIRECTION] Balls (1)"));
}

TEST_F(GameDirectionTest, AFollowUpPlaysOnceTheSceneHasRunOut) {
    direction.directionTime =
        direction.PlayDirection(IngameDirectionType::Lineup_Def, E_PLAYER_POSITION::TOTAL);
    EXPECT_EQ(direction.nextDirectionType, "Default");
    engine::LogCapture log;
    // The scene lasts 1 s: after 0.5 s the follow-up must wait, and after another 0.6 s, 1.1 s in
    // all, it starts.
    engine::Engine::Step(0.5);
    direction.Update();
    EXPECT_FALSE(log.Contains("[DIRECTION] Default"));
    engine::Engine::Step(0.6);
    direction.Update();
    EXPECT_TRUE(log.Contains("[DIRECTION] Default (1)"));
    // For a follow-up, Update stores the new length itself and sets the played time back to zero;
    // the first scene's length was stored by the test.
    EXPECT_EQ(direction.directionTime, 2.0f);
    EXPECT_EQ(direction.directionPlayTime, 0.0f);
    EXPECT_TRUE(direction.nextDirectionType.empty());
}

TEST_F(GameDirectionTest, TheSameSeedDrawsTheSameScenesAndLeavesTheMatchsDrawsAlone) {
    const auto draws = [] {
        engine::Random::InitState(7);
        // Built after the reseeding, so both runs begin with a new object under the same seed.
        GameDirection seeded;
        std::vector<float> times;
        for (int i = 0; i < 200; ++i)
            times.push_back(seeded.PlayDirection(IngameDirectionType::Wait_01, E_PLAYER_POSITION::TOTAL));
        return times;
    };
    const std::vector<float> first = draws();
    // Taken right after the 200 requests. If these had used the match's source, this would not be
    // the first number after the seed, and the last check would fail.
    const uint32_t next = engine::Random::NextUInt();
    EXPECT_EQ(draws(), first);
    engine::Random::InitState(7);
    EXPECT_EQ(engine::Random::NextUInt(), next) << "the match's source never moved";
}

}  // namespace
