#pragma once
#include <functional>

#include "engine/Authored.h"
#include "engine/Object.h"
#include "foundation/MoneyType.h"
#include "ui/UIBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One plan of the costume buy box: its icon, how long it lasts, its money and its price.
class CostumeBuyItem : public UIBase, public engine::Authored {
  public:
    // The plan codes, also the plan byte of the rent request.
    enum class Type { None = 0, Day = 1, Week = 2, AllDay = 3 };

    void Apply(Type day, MoneyType moneyType, int value);
    // "C_ICON_001" a day, "C_ICON_002" a week, "C_ICON_003" for good.
    void SetImg(Type day);
    void OnClickBuy();

    Type dayType = Type::None;
    std::function<void(int day)> onClickBuyDay;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    engine::Handle<engine::Image> img_Icon, img_MoenyType;
    engine::Handle<engine::Text> label_Day, label_CostValue;
};
