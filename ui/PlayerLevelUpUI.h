#pragma once
#include <vector>

#include "engine/Object.h"

class PlayerBase;

namespace engine {
class FieldVisitor;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Unit::UnitSub {

// One level status's gauge: the token count, the bar, the pulsing level-up mark and its glow.
struct GaugeBase {
    engine::Handle<engine::GameObject> gaugeGroup;
    engine::Handle<engine::Text> label_Count;
    engine::Handle<engine::Slider> slider_Gauge;
    engine::Handle<engine::Image> sprite_LevelUp;
    engine::Handle<engine::GameObject> go_LevelUpEff;

    void Fields(engine::FieldVisitor& v);
};

// The level-up block of a card: one gauge per level status (0 collecting tokens, 1 tokens full,
// 2 top level), of which only the card's own shows.
struct LevelUpBase {
    engine::Handle<engine::GameObject> levelUpGroup;
    std::vector<GaugeBase> gaugeGroup;

    void Fields(engine::FieldVisitor& v);
};

// The card's level-up marker, authored inside the panel that shows it (its block's fields
// directly in the marker's record).
class PlayerLevelUpUI {
  public:
    LevelUpBase levelUpBase;

    void Apply(const PlayerBase& player);
    // The bar shows fValue in place of the card's token share.
    void Apply(const PlayerBase& player, float fValue);
    void SetLevelState(const PlayerBase& player);
    // The mark pulses from its start and the glow shows while the account can pay the upgrade.
    void SetLevelUp(const PlayerBase& player);
    // Full at the top level, else the share of the tokens needed.
    void SetLevelSider(const PlayerBase& player);
    void SetLevelSider(const PlayerBase& player, float fValue);
    void SetLevelPiece(const PlayerBase& player);
    void SetAcitve(bool isActive);
    void SetLevelMask(bool) {}

    void Fields(engine::FieldVisitor& v);

  private:
    // The gauge of the card's level status, or null when the block has none for it.
    GaugeBase* Gauge(const PlayerBase& player);
};

}  // namespace Unit::UnitSub
