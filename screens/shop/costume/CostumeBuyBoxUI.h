#pragma once
#include <functional>

#include "engine/Authored.h"
#include "engine/Object.h"
#include "ui/UIBase.h"

class CostumeBuyItem;
class CostumeSetInfo;
namespace engine {
class Text;
}

// The costume buy box (main-registry slot CostumeBuyBoxUI, overlay depth 920): the shown costume's
// three plans, a day, a week and for good, each with its money and price. A plan's click goes up
// with its code; the close button and the back key hide the box.
class CostumeBuyBoxUI : public UIBase, public engine::Authored {
  public:
    static CostumeBuyBoxUI* Open(const CostumeSetInfo* info);
    static void Close();

    void Init() override;
    void Apply(const CostumeSetInfo* info);
    void OnClickBuy(int day);
    void OnClose();
    bool Shuts() override;

    std::function<void(int day)> onClickBuyDay;
    CostumeBuyItem* itemDay() const { return item_Day.get(); }
    CostumeBuyItem* itemWeek() const { return item_Week.get(); }
    CostumeBuyItem* itemAllDay() const { return item_AllDay.get(); }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    engine::Handle<CostumeBuyItem> item_Day, item_Week, item_AllDay;
    engine::Handle<engine::Text> label_Title, label_Select, label_Desc;
    const CostumeSetInfo* info = nullptr;
};
