#pragma once
#include <memory>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class PlayerBase;
class StatDetailBatterGroupUI;
class StatDetailPitcherGroupUI;
namespace engine {
class ScrollRect;
class Text;
}  // namespace engine

// The popup of every detailed stat of one card, in themed boxes with the next level's gains; a
// pitcher's adds his pitch table. There is one at a time, reached through uiBox.
class StatDetailPopupUI : public UIBase, public engine::Authored {
  public:
    // Opens (or reuses) the popup on the overlay and shows the card, when there is one.
    static StatDetailPopupUI* Open(std::shared_ptr<PlayerBase> pBase);
    static StatDetailPopupUI* uiBox() { return uiBox_.get(); }

    void Init() override;
    bool Shuts() override;
    void OnClose();
    // Nothing for no card.
    void Apply(const std::shared_ptr<PlayerBase>& pBase);

    engine::Handle<engine::Text> label_Title, label_Close;
    engine::Handle<StatDetailPitcherGroupUI> pitcherGroupUI;
    engine::Handle<StatDetailBatterGroupUI> batterGroupUI;
    engine::Handle<engine::ScrollRect> scroll;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    static inline engine::Handle<StatDetailPopupUI> uiBox_;
};
