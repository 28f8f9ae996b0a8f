#pragma once
#include "engine/Authored.h"
#include "ui/UIBase.h"

class ItemRescUI;
namespace engine {
class Text;
}

// One item tied to the player in the detail popup: icon, name on one line, description, count.
class PlayerDetailItemUI : public UIBase, public engine::Authored {
  public:
    // Nothing for an id the item table lacks.
    void Apply(int itemID, int count);

    engine::Handle<ItemRescUI> itemResc;
    engine::Handle<engine::Text> label_ItemName, label_ItemDesc, label_ItemValue;

    void Fields(engine::FieldVisitor& v) override;
};
