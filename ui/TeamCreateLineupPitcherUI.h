#pragma once
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class PlayerBase;
class PlayerSmallCard;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The starting pitcher, the bench pitcher and the bench batter of the starting squad, one card
// each in its holder.
class TeamCreateLineupPitcherUI : public UIBase, public engine::Authored {
  public:
    // Makes the cards missing from their holders and sets the titles.
    void Init() override;
    void SetTitle();
    // Each player on the card of its position; a later one of a position replaces an earlier one.
    void Apply(const std::vector<std::shared_ptr<PlayerBase>>& players);

    engine::Handle<engine::Text> label_PitcherTitle, label_SubTitle;
    engine::Handle<engine::GameObject> go_Pitcher, go_SubPitcher, go_SubBatter;
    engine::Handle<PlayerSmallCard> pitcherCardUI, subPitcherCardUI, subBatterCardUI;

    void Fields(engine::FieldVisitor& v) override;
};
