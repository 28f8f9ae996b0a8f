#pragma once
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Authored.h"
#include "screens/management/StatSetInfo.h"
#include "ui/UIBase.h"

class GameObjectPool;
class PlayerBase;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One themed box of the stat detail popup (stamina, defence, throwing, contact, catcher, power,
// batting eye, speed): a row per stat with its value and the next level's, the theme set by the
// template.
class StatDetailBoxUI : public UIBase, public engine::Authored {
  public:
    enum class StatType {
        Stamina = 0,
        Defense = 1,
        Throw = 2,
        Contact = 3,
        Catcher = 4,
        Power = 5,
        BattingEye = 6,
        Speed = 7,
        StealSense = 8,
        Max = 9
    };
    static constexpr std::array<std::string_view, 10> StatTypeNames{
        "Stamina", "Defense",    "Throw", "Contact",    "Catcher",
        "Power",   "BattingEye", "Speed", "StealSense", "Max"};

    void Init() override;
    // Nothing for no card.
    void Apply(const std::shared_ptr<PlayerBase>& pBase);
    // The next level's value of the stat; 0 unless the card can level up by tokens.
    int GetLevelUpData(StatSetInfo::StatDetailType type) const;

    StatType statType = StatType::Max;
    std::shared_ptr<PlayerBase> playerBase;
    std::vector<StatSetInfo> lstInfo;
    engine::Handle<engine::Text> label_Title;
    engine::Handle<engine::GameObject> root;
    engine::Handle<GameObjectPool> goPool;

    void Fields(engine::FieldVisitor& v) override;

  private:
    void SetAddInfo();
    void Add(StatSetInfo::StatDetailType type, int value);
};
