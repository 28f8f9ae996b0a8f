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
class Text;
}  // namespace engine

// One corner of the batter's strike-zone grid, against fastballs or breaking balls: the mean of
// the pitch kind's and the corner's detailed stats, its bar coloured by the stat colour table,
// the next level's gain, and a tooltip with value, gain and description.
class PlayerDetailRectItemUI : public UIBase, public engine::Authored {
  public:
    enum class DetailCource { CourceLT = 0, CourceRT = 1, CourceLB = 2, CourceRB = 3, Max = 4 };
    static constexpr std::array<std::string_view, 5> DetailCourceNames{"CourceLT", "CourceRT", "CourceLB",
                                                                       "CourceRB", "Max"};

    // Nothing for no card; f: against fastballs; w: the tooltip's world flag.
    void Apply(const std::shared_ptr<PlayerBase>& pBase, bool f, bool w);
    // (pitch kind + corner) / 2, rounded half away from zero; 0 for Max or no card.
    int CalcStat(bool fast, const PlayerBase* pBase) const;
    void OnShowToolTip();

    DetailCource type = DetailCource::Max;
    int levelupResult = 0;
    bool isWorld = false;
    bool isFast = false;
    std::shared_ptr<PlayerBase> playerBase;
    engine::Handle<engine::Image> img_StatBar;
    engine::Handle<engine::Text> label_Value, label_Levelup;
    engine::Handle<engine::GameObject> tooltipRoot;
    engine::Handle<ToolTipUI> uiTooltip;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void SetLevelup(bool fast);
    void ApplyToolTip(bool fast, bool w);
    void DropToolTip();
};
