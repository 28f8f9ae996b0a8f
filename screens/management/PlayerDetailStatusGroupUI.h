#pragma once
#include <functional>
#include <memory>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class BatterStateGroupUI;
class PitcherStateGroupUI;
class PlayerBase;
namespace engine {
class Text;
}

// The status block of the detail popup and of the level-up presentation: a pitcher's pitches and
// sliders, or a batter's strike-zone grid and sliders. Its next button (the presentation's) moves
// on only once the block has shown for 2.5 s.
class PlayerDetailStatusGroupUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Apply(const std::shared_ptr<PlayerBase>& pBase);
    bool IsCloseTime() const;
    void OnNext();

    bool isWorld = false;  // every tooltip's world flag
    double startTime = 0.0;
    float closeTime = 0.0f;
    std::function<void()> onClickNext;
    engine::Handle<engine::Text> label_Title, label_StatusView;
    engine::Handle<PitcherStateGroupUI> pitcherGroupUI;
    engine::Handle<BatterStateGroupUI> batterGroupUI;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
