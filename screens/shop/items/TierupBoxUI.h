#pragma once
#include <memory>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class TierupEventData;
namespace engine {
class Slider;
class Text;
}  // namespace engine

// The account level-up box (main-registry slot TierupBoxUI, overlay depth 920): the new level,
// the experience gained and the bar of the new level. A tap or the back key closes it and lets the
// presentation queue go on.
class TierupBoxUI : public UIBase, public engine::Authored {
  public:
    static TierupBoxUI* Open(std::shared_ptr<TierupEventData> event);
    static void Close();
    static TierupBoxUI* main();

    void Init() override;
    void Apply(std::shared_ptr<TierupEventData> event);
    // Full at the top level; else the experience left over within the level, of its need.
    void SetSlider(const TierupEventData& event, bool isLevelMax);
    void OnClose();
    bool Shuts() override;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    engine::Handle<engine::Text> label_LevelTitle, label_Level, label_SliderVal, label_GetExpVal, label_Close;
    engine::Handle<engine::Slider> slider_Exp;
    std::shared_ptr<TierupEventData> tierInfo;
};
