/*
 * Checks how the situation log numbers its entries, what its indexer returns out of range and that
 * a clone grows on its own. Happend keeps a positive sequence and replaces zero or a negative one
 * with the next free number.
 */
#include <gtest/gtest.h>

#include "match/flow/GameSituation.h"

namespace {

using Match::GameSituation;
using Match::GameSituationInfo;

GameSituationInfo Numbered(int sequence) {
    GameSituationInfo info;
    info.sequence = sequence;
    return info;
}

TEST(GameSituationTest, NumberingContinuesAfterTheHighestSeen) {
    struct Case {
        std::vector<int> given;
        std::vector<int> numbered;
    };
    // The highest number counts, not the last: after 3 and 2 comes 4. In the last row 0 becomes 1,
    // 5 is kept, and -1 and 0 become 6 and 7.
    const Case cases[] = {
        {{0, 0, 0}, {1, 2, 3}},
        {{7, 0}, {7, 8}},
        {{3, 2, 0}, {3, 2, 4}},
        {{0, 5, -1, 0}, {1, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        GameSituation log;
        for (int sequence : c.given) log.Happend(Numbered(sequence));
        ASSERT_EQ(log.count(), static_cast<int>(c.numbered.size()));
        for (int i = 0; i < log.count(); ++i) EXPECT_EQ(log.Item(i)->sequence, c.numbered[i]);
    }
}

TEST(GameSituationTest, IndexerOutsideTheLogAndClones) {
    GameSituation log(4);
    log.Happend(Numbered(0));
    log.Happend(Numbered(0));
    EXPECT_EQ(log.Item(-1), nullptr);
    EXPECT_EQ(log.Item(log.count()), nullptr);
    const auto clone = log.Clone();
    ASSERT_EQ(clone->count(), 2);
    EXPECT_EQ(clone->Item(1)->sequence, 2);
    clone->Happend(Numbered(0));
    EXPECT_EQ(clone->Item(2)->sequence, 3);
    EXPECT_EQ(log.count(), 2);
    log.Initialize();
    EXPECT_EQ(log.count(), 0);
    // Initialize also restarts the numbering, so this entry gets 1 and not 3.
    log.Happend(Numbered(0));
    EXPECT_EQ(log.Item(0)->sequence, 1);
}

}  // namespace
