#pragma once
#include <vector>

#include "engine/Authored.h"
#include "tables/SlotListData.h"
#include "ui/UIBase.h"

class SlotViewItem;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The slot's prize list (overlay slot SlotListViewBoxUI, depth 910): every prize with its chance,
// rare prizes first; the event's own list keeps its order.
class SlotListViewBoxUI : public UIBase, public engine::Authored {
  public:
    static SlotListViewBoxUI* Open(const std::vector<SlotListData>& list);
    static void Close();

    void Init() override;
    void Apply(const std::vector<SlotListData>& list);
    bool Shuts() override {
        SetActive(false);
        return true;
    }

    engine::Handle<engine::Text> label_Close;
    engine::Handle<engine::GameObject> itemRoot;
    std::vector<SlotListData> lstData;
    std::vector<engine::Handle<SlotViewItem>> lstItem;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
