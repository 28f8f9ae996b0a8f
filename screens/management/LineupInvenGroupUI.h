#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "screens/management/LineupChangeInfo.h"
#include "screens/management/LineupSetInfo.h"
#include "ui/UIBase.h"

class GameObjectPool;
class LineupCardItemUI;
class PlayerBase;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The lineup screen's card inventory: the inventory list in the order in force, four cards a
// row, the count against 100, and the filter button that steps through the five orders.
class LineupInvenGroupUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    // With refresh every card item is made anew from the list; without, the items already
    // showing a card only renew their looks.
    void Apply(const LineupSetInfo& setInfo, bool bRefresh);
    // Text 901048 to 901052 for the five orders; 901050 for any other value.
    static int GetFilterLabel(LineUpFilterType filterType);
    // The order after the one shown: Pitcher (and None) go back to Rarity.
    static LineUpFilterType NextFilter(LineUpFilterType filterType);
    void OnClickFilter();

    LineUpFilterType filterType = LineUpFilterType::Rarity;
    std::vector<engine::Handle<LineupCardItemUI>> lstCard;
    std::function<void(std::shared_ptr<PlayerBase>, SelectType)> onClickItem;
    std::function<void(SelectType)> onClickChange;
    std::function<void(const std::shared_ptr<PlayerBase>&)> onClickDetail;
    std::function<void(LineUpFilterType)> onClickFilter;
    std::function<bool(const std::shared_ptr<PlayerBase>&)> onClickNew;

    engine::Handle<engine::GameObject> cardRoot;
    engine::Handle<engine::Text> label_CharacterList, label_CharacterCount, label_caption;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    LineupCardItemUI* FindListItem(const PlayerBase& p) const;
    engine::Handle<GameObjectPool> goPool;
};
