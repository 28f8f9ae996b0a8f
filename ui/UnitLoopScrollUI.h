#pragma once
#include <vector>

#include "engine/Authored.h"
#include "engine/Event.h"
#include "ui/UIBase.h"

namespace engine {
class GameObject;
class HorizontalScrollSnap;
}  // namespace engine
namespace Zelt::UI {
class LoopScrollRect;
}

namespace Unit {

class UnitLoopScrollItem;
class UnitScrollRectUI;

// A paged carousel: one page centred at a time, the pages wrapping around endlessly, advancing by
// itself every animationTime seconds unless a drag is under way (the count starts again when the
// drag ends), and reporting the item index of the page about to be and the page now centred.
class UnitLoopScrollUI : public UIBase, public engine::Authored {
  public:
    bool isAnimation = true;
    float animationTime = 2.0f;
    engine::Event<int> onChangingItem;
    engine::Event<int> onChangeItem;

    // Sets the carousel up over `count` pages (made through the scroll list when there is one,
    // else the pages already in the content) and returns their items.
    std::vector<UnitLoopScrollItem*> Apply(int count, bool dragLock);
    // Replaces the content's pages with copies of the given items.
    void SetupItem(const std::vector<UnitLoopScrollItem*>& items);
    // The item index of the content's child `page`, or -1.
    int GetCenterIndex(int page);
    void ChangePage(int page, bool immediate);
    void ResetPage();
    void NextScreen();
    void SetAnimation(bool value) { isAnimation = value; }
    void OnChangeingPage(int page);
    void OnChangedPage(int page);
    void OnBeginDrag();
    void OnEndDrag();

    Zelt::UI::LoopScrollRect* loopScroll() const { return uiLoopScroll.get(); }
    engine::HorizontalScrollSnap* snap() const { return uiSnap.get(); }
    engine::GameObject* centerObject() const { return centerObject_.get(); }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Update() override;

  private:
    engine::Handle<UnitScrollRectUI> unitScroll;
    engine::Handle<Zelt::UI::LoopScrollRect> uiLoopScroll;
    engine::Handle<engine::HorizontalScrollSnap> uiSnap;
    engine::Handle<engine::GameObject> centerObject_;
    bool mInit = false;
    bool isStop = false;
    float deltaTime = 0.0f;
};

}  // namespace Unit
