#include <gtest/gtest.h>

#include <vector>

#include "match/fielding/acts/DActMove.h"
#include "match/fielding/acts/DActPool.h"

using namespace Zelt::Mechanism;

namespace {

// Counts how often acts of its kind are torn down, and holds a heap member that must be freed.
struct CountedAct : DAct {
    static inline int destroyed = 0;
    CountedAct() : DAct(D_ACT_TYPE::None) {}
    ~CountedAct() override { ++destroyed; }
    std::vector<int> owned = std::vector<int>(32, 7);
};

}  // namespace

TEST(DActPoolTest, AnActsBlockIsReusedByTheNextActOfAnyKindAndEveryActIsTornDownOnce) {
    CountedAct::destroyed = 0;
    DActPool pool;
    DActPool::Ptr first = pool.Make<CountedAct>();
    const DAct* firstBlock = first.get();
    first.reset();
    EXPECT_EQ(CountedAct::destroyed, 1);

    DActPool::Ptr move = pool.Make<DActMove>();
    EXPECT_EQ(move.get(), firstBlock);
    EXPECT_EQ(move->type, D_ACT_TYPE::Move);
    EXPECT_FALSE(move->End);

    // Blocks in use are never handed out twice.
    std::vector<DActPool::Ptr> live;
    for (int i = 0; i < 5; ++i) live.push_back(pool.Make<CountedAct>());
    for (const auto& act : live) EXPECT_NE(act.get(), move.get());
    live.clear();
    move.reset();
    EXPECT_EQ(CountedAct::destroyed, 6);
}
