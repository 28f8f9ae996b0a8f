#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "net/LeagueMessages.h"
#include "tables/PlayerTypes.h"
#include "ui/UIBase.h"

class LeagueCardItemUI;
class PlayerBase;
namespace Unit {
class EmblemBaseUI;
class UnitUserUI;
}  // namespace Unit
namespace engine {
class Text;
}

// One side's stored lineup: the user with emblem and points, and eleven cells: the starting
// pitcher, the relief pitcher, the bench batter and the batters of slots 0 to 7.
class LeagueRosterUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Clear() override;
    void Apply(const Net::LeagueMessages::LeagueUser& user,
               const std::vector<Net::LeagueMessages::LeaguePlayer>& lineup);
    std::shared_ptr<PlayerBase> FindPlayerBase(PlayerPosition type) const;
    std::shared_ptr<PlayerBase> FindPlayerBatter(int index) const;

    std::vector<Net::LeagueMessages::LeaguePlayer> lstPlayers;
    std::vector<std::shared_ptr<PlayerBase>> lstLineup;

    engine::Handle<engine::Text> label_Pitcher, label_Backup, label_Batter, label_LeaguePoint;
    engine::Handle<Unit::UnitUserUI> unitUser;
    engine::Handle<Unit::EmblemBaseUI> unitEmblem;
    std::array<engine::Handle<LeagueCardItemUI>, 11> cards;

    void Fields(engine::FieldVisitor& v) override;
};
