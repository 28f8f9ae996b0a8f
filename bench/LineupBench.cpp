/*
 * Times the lineup screen's filtered card list over 500 generated cards. BuildCards replaces the
 * player table with generated text and rebuilds the singletons from it before the timed loop; the
 * benchmark removes the text and the player data afterwards, so later benchmarks do not see them.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "foundation/SingletonRegistry.h"
#include "model/CardManager.h"
#include "model/PlayerBase.h"
#include "model/RosterManager.h"
#include "screens/management/LineupSetInfo.h"
#include "tables/PlayerDataManager.h"
#include "tables/PlayerTBL.h"

namespace {

// 400 batters and 100 pitchers, most owned and open, with levels and tokens spread so every
// tie-break is used; the inventory the lineup screen sorts on every refresh.
void BuildCards() {
    engine::Engine::Reset();
    SingletonRegistry::DropAll();
    PlayerDataManager::Inst().Destory();
    std::string rows;
    for (int id = 1; id <= 500; ++id)
        rows += std::to_string(id) + ",p," + std::to_string(id % 5 + 1) + ",2," +
                (id > 400 ? "Pitcher" : "Batter") + ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,Normal\n";
    engine::Resources::AddText("TBL/KQ/Player", rows);
    PlayerTBL::Inst().Initialize();
    CardManager::Inst().Initialize(100);
    CardManager::Inst().BuildAll();
    for (const auto& card : CardManager::Inst().GetPlayers()) {
        const int id = card->playerTID();
        // The moduli overlap on purpose-made ids: 7 is not owned, 11 is not open and 77 is
        // neither. Level and token repeat every 12 ids, so 1 and 13 tie at level 2 with 1 token.
        card->isHave = id % 7 != 0;
        card->openUnit.btOpen = id % 11 != 0 ? 1 : 0;
        card->level = id % 4 + 1;
        card->totalToken = id % 3;
    }
    RosterManager::Inst().BuildRoster(0);
}

void BM_InventoryOrder(benchmark::State& state) {
    BuildCards();
    LineupSetInfo info;
    const auto filter = static_cast<LineUpFilterType>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(info.GetList(filter).size());
    state.SetLabel(std::to_string(info.lstInven.size()) + " cards");
    engine::Resources::ClearOverrides();
    PlayerDataManager::Inst().Destory();
    engine::Engine::Reset();
}
BENCHMARK(BM_InventoryOrder)->DenseRange(1, 5)->ArgName("filter");

}  // namespace
