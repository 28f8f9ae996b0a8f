#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class AtlasImage;
class PlayerBase;
class RosterListItem;
class RosterSetInfo;
namespace engine {
class Dropdown;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine
namespace Zelt::UI {
class RecycleScrollRect;
class UITweener;
}  // namespace Zelt::UI

// The roster screen's left half: the roster dropdown, the shown roster's players as a list, and
// the selected player's block (name, level, slot and position, position marks, the token gauge
// towards the next level, the detail and costume buttons). It reads the screen state and passes
// touches up; it changes nothing itself.
//
// The list recycles: it makes only the items that cover its view and re-fills them as they scroll,
// so a long roster costs no more per frame than a short one. The list and the block slide in and
// out with their tweens (the list's forward play opens it, the block's forward play closes it).
class PlayerListGroupUI : public UIBase, public engine::Authored {
  public:
    enum class ClickBtnType { ListBtn = 0, InfoBtn = 1 };
    // The selected marks of at most this many first items are refreshed when the list opens.
    static constexpr int kSelectTweenItems = 14;

    void Init() override;
    // The list made anew.
    void Apply(const RosterSetInfo& setInfo);
    // The list's items reused; a roster of another size makes the list anew.
    void Adjust(const RosterSetInfo& setInfo);

    void OnClickFilter();
    void OnClickDetailPopup();
    void OnClickCostume();
    void OnClickItem(const std::shared_ptr<PlayerBase>& pb);
    // Slides the list open or shut, the character's place with it.
    void OnClickRosterList();
    // Slides the information block in or out; the block's automatic slide on an item click
    // follows what the button last did.
    void OnClickPlayerInfo();
    void InfoPlayerForwad();
    // The recycling list brought row realIndex into the item under rectTrans.
    void OnItemUpdated(engine::RectTransform* rectTrans, int realIndex);
    // The card of the first row with that player id, or null (rows outside the view too).
    std::shared_ptr<PlayerBase> SetFindPlayerBase(int playerTID) const;
    bool IsMaxLevel() const;
    bool IsPosition() const;

    std::shared_ptr<PlayerBase> selectPB;
    int rosterNo = 0;
    std::vector<std::shared_ptr<PlayerBase>> lstRoster;
    std::vector<engine::Handle<RosterListItem>> lstItem;
    bool isOpenListTween = false;
    bool isOpenInfoTween = true;
    bool isInfoAuto = true;
    ClickBtnType clickType = ClickBtnType::ListBtn;
    std::function<void(const std::shared_ptr<PlayerBase>&)> onClickItem, onClickDetailPopup, onClickCostume;
    std::function<void(int)> onClickFilter;

    engine::Handle<engine::Dropdown> dropDown;
    engine::Handle<Zelt::UI::RecycleScrollRect> scroll;
    engine::Handle<Zelt::UI::UITweener> rosterListTween, playerInfoTween, charPosTween;
    engine::Handle<engine::GameObject> goRoot, positionGroup, btn_Info, btn_Open, btn_Close;
    engine::Handle<engine::Text> label_Name, label_Lv, label_Position, label_Piece, label_Costume;
    engine::Handle<AtlasImage> img_NameBG, img_fill;
    engine::Handle<engine::Slider> PicesSlider;
    std::vector<engine::Handle<engine::GameObject>> positionMark;  // mark i for position i + 1

    // The list made anew over lstRoster, from its first row.
    void SetList();

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    void Keep(const RosterSetInfo& setInfo);
    // Items enough to cover the scroll view once more than it shows, as the recycling needs.
    int ViewItemCount(engine::GameObject* first) const;
    void SetItem(RosterListItem* item, int row);
    bool IsSelected(const std::shared_ptr<PlayerBase>& pb) const;
    void SetOnOffIcon();
    void ActiveSelectItemTween();
    void SetItemAdjust();
    void SetLabel();
    void SetSlider();
    void SetPosition();
    void SetNameBGColor();
    void SetPositionMark();
    void SetBtnPosition();
};
