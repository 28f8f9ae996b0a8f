#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "tables/BasicsTeamTBL.h"
#include "tables/PlayerDataManager.h"
#include "tables/PlayerTBL.h"
#include "tables/StringTBL.h"

namespace {

// A box score names players by their names alone ("L: K. Osei"), so no two players of the
// built-in clubs may share one.
TEST(PlayerNames, EveryBuiltInPlayerHasANameOfHisOwn) {
    engine::Resources::ClearOverrides();
    AssetLoader::UnLoadResc();
    ASSERT_TRUE(StringTBL::Inst().Initialize());
    ASSERT_TRUE(PlayerTBL::Inst().Initialize());
    ASSERT_TRUE(BasicsTeamTBL::Inst().Initialize());
    std::map<std::string, int> holder;
    for (int tid : PlayerDataManager::Inst().GetTIDList()) {
        const auto player = PlayerTBL::GetData(tid);
        const std::string name(StringTBL::GetString(player->name_string, 0));
        EXPECT_FALSE(name.empty()) << tid;
        const auto [it, fresh] = holder.emplace(name, tid);
        EXPECT_TRUE(fresh) << name << " names both " << it->second << " and " << tid;
    }
    // Every player of every club is among them.
    for (const auto& [club, rows] : BasicsTeamTBL::Inst().dicData)
        for (const BasicsTeamData& row : rows) EXPECT_NE(PlayerTBL::GetData(row.playerTID), nullptr);
    EXPECT_GE(holder.size(), 80u);
    BasicsTeamTBL::Inst().Destroy();
    PlayerDataManager::Inst().Destory();
    StringTBL::Inst().Destroy();
}

}  // namespace
