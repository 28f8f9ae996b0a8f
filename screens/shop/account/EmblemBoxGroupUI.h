#pragma once
#include <functional>
#include <vector>

#include "engine/Authored.h"
#include "model/EmblemBase.h"
#include "screens/shop/account/EmblemItemUI.h"
#include "ui/UIBase.h"

class EmblemDataList;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The owned emblems of one layer, highest id first, four to a row. Only the own account's box
// marks what is worn and answers a tap.
class EmblemBoxGroupUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Clear() override;
    // The layer's title and tip, and one item per row of the list.
    void Apply(const EmblemDataList& list, bool own);
    void SetTitle(int layer);
    void SetTip(int layer);
    // Marks the worn emblems (only for the own account).
    void SetSelected(const EmblemBase& worn);
    // The emblem's item shows its take-on button unless its layer wears it; every other hides it.
    void SetButton(int emblemID);
    void OnClickItem(int emblemID);
    EmblemItemUI* FindItem(int emblemID) const;

    const std::vector<engine::Handle<EmblemItemUI>>& items() const { return lstEmblemItem; }

    std::function<void(int)> onClickItem, onChangeEmblem;
    std::function<void(const EmblemData&)> onClickNew;

    void Fields(engine::FieldVisitor& v) override;

  private:
    void ClearPool();

    engine::Handle<engine::GameObject> goRoot, itemTemplate;
    engine::Handle<engine::Text> label_Title, label_Tip;
    std::vector<engine::Handle<EmblemItemUI>> lstEmblemItem;
    EmblemBase emBase;
    bool isMyInfo = false;
};
