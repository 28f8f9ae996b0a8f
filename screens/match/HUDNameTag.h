#pragma once
#include <vector>

#include "engine/Object.h"
#include "match/flow/HUDManager.h"

enum class E_PLAYER_POSITION;
class GameManager;
class HeadupNameTagItem;

namespace Match {

class Player;

// The name tags over the fielders, the batter and the runners while a batted ball is in play.
// A tag is made once under each character's head-up anchor and filled again at every batter.
class HUDNameTag : public HUDManager::NameTag {
  public:
    explicit HUDNameTag(GameManager& gm) : gameMgr(&gm) {}

    // Installs the tags as the drawn match's name tags.
    static void Install();

    void SetItem() override;
    void SetActive(bool value) override;
    // A new tag under the player's anchor, filled and hidden; null without an anchor or template.
    HeadupNameTagItem* CreateItem(const Player& player);
    // The player standing at that position: a defender, the batter or a runner; null when none.
    Player* GetPlayer(E_PLAYER_POSITION position) const;
    // The batter the simulation has running at that base; null without a runner.
    Player* GetRunner(E_PLAYER_POSITION position) const;

    std::vector<engine::Handle<HeadupNameTagItem>> lstItem;
    GameManager* gameMgr;

  private:
    bool IsMyTeam(const Player& player) const;
};

}  // namespace Match
