#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class PlayerBase;
class ToolTipUI;
namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

// One ability of the detail stats as a slider over the status limit: its bar coloured by the
// stat colour table, the next level's value as a second layer when the card can level up by
// tokens, and a tooltip with value, gain and description.
class PlayerDetailSliderItemUI : public UIBase, public engine::Authored {
  public:
    enum class DetailStatItemType {
        Speed = 0,
        Power = 1,
        BattingEye = 2,
        Catcher = 3,
        Sense = 4,
        Defense = 5,
        Throw = 6,
        Stamina = 7,
        Max = 8
    };
    static constexpr std::array<std::string_view, 9> DetailStatItemTypeNames{
        "Speed", "Power", "BattingEye", "Catcher", "Sense", "Defense", "Throw", "Stamina", "Max"};

    // Nothing for no card; w is the tooltip's world flag.
    void Apply(const std::shared_ptr<PlayerBase>& pBase, bool w);
    // The shown value of this type for the card; 0 for none.
    int GetStatValue(const PlayerBase* pBase) const;
    void SetSliderType(DetailStatItemType sliderType) { type = sliderType; }
    void OnShowToolTip();

    DetailStatItemType type = DetailStatItemType::Max;
    int levelupResult = 0;
    std::shared_ptr<PlayerBase> playerBase;
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Image> img_Levelup, img_StatBar;
    engine::Handle<engine::Text> label_Name;
    engine::Handle<engine::GameObject> tooltipRoot;
    engine::Handle<ToolTipUI> uiTooltip;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void SetLevelupStat();
    void SetTooltip(bool w);
};
